// Point lights, under AddressSanitizer and UBSan: the light table, which
// table entries reach a point and which GL lights they become, the ambient
// colour of record 0, the added light of environments 1 and 2 and the shadow
// light that follows it. GL lights are read back with an identity camera, so
// their positions are the engine's (x, y, -z).
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <cstdint>
#include <cstring>
#include <limits>

#include "render/lights.h"
#include "render/shadows.h"
#include "resources/resource_tables.h"
#include "test_support.h"
#include "world/cameras.h"
#include "world/hero_state.h"

namespace {

void identityView() {
    vxtest::ensureGLWindow();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_LIGHTING);
}

bool lightOn(int u) { return glIsEnabled(GL_LIGHT0 + static_cast<GLenum>(u)) == GL_TRUE; }

// GL lights in use, as the number of the lowest GL light that is off.
int lightsInUse() {
    int u = 0;
    while (u < 8 && lightOn(u)) ++u;
    return u;
}

void expectLight(int u, float x, float y, float z, float r, float g, float b, float quadratic) {
    GLfloat pos[4], amb[4], q = 0.0f, cut = 0.0f;
    const GLenum l = GL_LIGHT0 + static_cast<GLenum>(u);
    glGetLightfv(l, GL_POSITION, pos);
    glGetLightfv(l, GL_AMBIENT, amb);
    glGetLightfv(l, GL_QUADRATIC_ATTENUATION, &q);
    glGetLightfv(l, GL_SPOT_CUTOFF, &cut);
    EXPECT_TRUE(lightOn(u)) << "GL light " << u;
    EXPECT_FLOAT_EQ(pos[0], x) << "GL light " << u;
    EXPECT_FLOAT_EQ(pos[1], y) << "GL light " << u;
    EXPECT_FLOAT_EQ(pos[2], z) << "GL light " << u;
    EXPECT_FLOAT_EQ(pos[3], 1.0f) << "GL light " << u;
    EXPECT_FLOAT_EQ(amb[0], r) << "GL light " << u;
    EXPECT_FLOAT_EQ(amb[1], g) << "GL light " << u;
    EXPECT_FLOAT_EQ(amb[2], b) << "GL light " << u;
    EXPECT_FLOAT_EQ(q, quadratic) << "GL light " << u;
    EXPECT_FLOAT_EQ(cut, 180.0f) << "GL light " << u;
}

void ambientModel(GLfloat out[4]) { glGetFloatv(GL_LIGHT_MODEL_AMBIENT, out); }

}  // namespace

TEST(Lights, TableStoresRecordsAndIgnoresNumbersOutsideIt) {
    FenyMegad(5, true, 1, 2, 3, 0.5f, 0.25f, 0.125f, 9);
    const float want[8] = {1.0f, 1, 2, 3, 0.5f, 0.25f, 0.125f, 9};
    for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(FenyParameterekGlobal[5][i], want[i]) << i;
    FenyMegad(5, false, 1, 2, 3, 0.5f, 0.25f, 0.125f, 9);
    EXPECT_FLOAT_EQ(FenyParameterekGlobal[5][0], 0.0f);
    FenyMegad(127, true, 0, 0, 0, 1, 1, 1, 1);
    EXPECT_FLOAT_EQ(FenyParameterekGlobal[127][0], 1.0f);

    // Numbers outside 0..127 (from a command file) change nothing.
    float before[MAX_FENY][8];
    std::memcpy(before, FenyParameterekGlobal, sizeof before);
    for (int32_t n : {128, 255, 256, 300, -1, std::numeric_limits<int32_t>::min()})
        FenyMegad(n, true, 7, 7, 7, 7, 7, 7, 7);
    EXPECT_EQ(std::memcmp(before, FenyParameterekGlobal, sizeof before), 0);
}

TEST(Lights, WhichEntriesReachAPoint) {
    identityView();
    // One entry at a time at (3, 0, 0) against the point (0, 0, 0).
    struct {
        const char* what;
        float on, radius;
        bool lit;
    } cases[] = {
        {"inside its radius", 1.0f, 3.5f, true},
        {"exactly at its radius", 1.0f, 3.0f, false},
        {"on value 0.5", 0.5f, 10.0f, false},
        {"on value 2", 2.0f, 10.0f, false},
        {"radius 0", 1.0f, 0.0f, false},
        {"negative radius", 1.0f, -10.0f, false},  // r * r would reach
        {"NaN radius", 1.0f, std::numeric_limits<float>::quiet_NaN(), false},
    };
    for (auto& c : cases) {
        FenyMegad(3, true, 3, 0, 0, 1, 1, 1, c.radius);
        FenyParameterekGlobal[3][0] = c.on;
        glDisable(GL_LIGHTING);
        FenyIttEloallit(0, 0, 0);
        EXPECT_EQ(lightsInUse(), c.lit ? 1 : 0) << c.what;
        EXPECT_EQ(glIsEnabled(GL_LIGHTING) == GL_TRUE, c.lit) << c.what;
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << c.what;
    }
}

TEST(Lights, EightGlLightsTakeTheEarliestEntries) {
    identityView();
    // Nine reaching lights at entries 10, 12, ..., 26; entry 11 is off.
    for (int i = 0; i < 9; ++i)
        FenyMegad(10 + 2 * i, true, static_cast<float>(i), 1, static_cast<float>(i + 1), 0.1f * i, 0.5f, 1, 20);
    FenyMegad(11, false, 0, 0, 0, 1, 1, 1, 50);
    FenyIttEloallit(0, 0, 0);
    EXPECT_EQ(lightsInUse(), 8);
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    EXPECT_TRUE(glIsEnabled(GL_COLOR_MATERIAL));
    for (int u = 0; u < 8; ++u)
        expectLight(u, static_cast<float>(u), 1, -static_cast<float>(u + 1), 0.1f * u, 0.5f, 1, 3.0f / 20);
    GLfloat pos[4];
    glGetLightfv(GL_LIGHT7, GL_POSITION, pos);
    EXPECT_FLOAT_EQ(pos[0], 7.0f) << "the ninth entry is not used";

    // A later call with fewer lights switches the rest off.
    for (int i = 1; i < 9; ++i) FenyParameterekGlobal[10 + 2 * i][0] = 0.0f;
    FenyIttEloallit(0, 0, 0);
    EXPECT_EQ(lightsInUse(), 1);
    for (int u = 1; u < 8; ++u) EXPECT_FALSE(lightOn(u)) << u;
}

TEST(Lights, RecordZeroGivesTheAmbientColourInEnvironmentZero) {
    identityView();
    FenyMegad(9, true, 4, 0, 0, 0.7f, 0.8f, 0.9f, 100);
    // Record 0 off: the table light is GL light 0, with its own parameters.
    FenyIttEloallit(0, 0, 0);
    expectLight(0, 4, 0, 0, 0.7f, 0.8f, 0.9f, 0.03f);

    // Record 0 on but far away: the ambient colour, GL light 0 switched on
    // with what it had (the earlier call's light), table lights from 1.
    FenyMegad(0, true, 500, 0, 0, 0.1f, 0.2f, 0.3f, 5);
    FenyIttEloallit(0, 0, 0);
    GLfloat amb[4];
    ambientModel(amb);
    EXPECT_FLOAT_EQ(amb[0], 0.1f);
    EXPECT_FLOAT_EQ(amb[1], 0.2f);
    EXPECT_FLOAT_EQ(amb[2], 0.3f);
    EXPECT_FLOAT_EQ(amb[3], 1.0f);
    EXPECT_TRUE(lightOn(0));
    expectLight(0, 4, 0, 0, 0.7f, 0.8f, 0.9f, 0.03f);  // left over, not set anew
    expectLight(1, 4, 0, 0, 0.7f, 0.8f, 0.9f, 0.03f);
    EXPECT_FALSE(lightOn(2));

    // Record 0 reaching the point is also a table light, before entry 9.
    FenyParameterekGlobal[0][1] = 1.0f;
    FenyIttEloallit(0, 0, 0);
    expectLight(1, 1, 0, 0, 0.1f, 0.2f, 0.3f, 3.0f / 5);
    expectLight(2, 4, 0, 0, 0.7f, 0.8f, 0.9f, 0.03f);
}

TEST(Lights, NothingReachingLeavesLightingAsItWas) {
    identityView();
    FenyMegad(1, true, 100, 0, 0, 1, 1, 1, 2);
    glEnable(GL_LIGHTING);
    FenyIttEloallit(0, 0, 0);
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    EXPECT_EQ(lightsInUse(), 0);
    glDisable(GL_LIGHTING);
    FenyIttEloallit(0, 0, 0);
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
}

TEST(Lights, EnvironmentsAddALightAtTheHeroOrTheEye) {
    identityView();
    fohosszam = 200;
    float* hero = ModellekLimbTulajdonsagai[200][0];
    hero[0] = 10;
    hero[1] = 2;
    hero[2] = 30;  // stored (x, y, -z): the hero stands at world z = -30
    kamerax = -5;  // eye at (5, 6, 7)
    kameray = -6;
    kameraz = 7;
    ArnyekoloFenyIdeX = 11;
    FenyMegad(0, true, 0, 0, 0, 0.5f, 0.5f, 0.5f, 50);
    FenyMegad(4, true, 1, 0, 0, 1, 0, 0, 10);

    struct {
        uint8_t env;
        float lx, ly, lz;     // added GL light 0
        float sx, sy, sz;     // shadow light 1 afterwards
    } cases[] = {
        {1, 10, 2, 30, 5 - 1.2f, 0, 7},
        {2, 5, 6, -7, 10 - 1.2f, 0, -30},
    };
    for (auto& c : cases) {
        jatekkornyezettipus = c.env;
        ArnyekoloFenyHelyeX = ArnyekoloFenyHelyeY = ArnyekoloFenyHelyeZ = 99;
        FenyIttEloallit(0, 0, 0);
        expectLight(0, c.lx, c.ly, c.lz, 2.0f, 2.0f, 1.9f, 0.10101f);
        EXPECT_FALSE(lightOn(1)) << "the GL light after the added one stays off";
        // Record 0 is an ordinary table light here, then entry 4.
        expectLight(2, 0, 0, 0, 0.5f, 0.5f, 0.5f, 3.0f / 50);
        expectLight(3, 1, 0, 0, 1, 0, 0, 0.3f);
        GLfloat amb[4];
        ambientModel(amb);
        EXPECT_FLOAT_EQ(amb[0], 0.0f) << int(c.env);
        EXPECT_FLOAT_EQ(amb[3], 1.0f) << int(c.env);
        EXPECT_FLOAT_EQ(ArnyekoloFenyHelyeX, c.sx) << int(c.env);
        EXPECT_FLOAT_EQ(ArnyekoloFenyHelyeY, c.sy) << int(c.env);
        EXPECT_FLOAT_EQ(ArnyekoloFenyHelyeZ, c.sz) << int(c.env);
        EXPECT_FLOAT_EQ(ArnyekoloFenyIdeX, 11.0f) << "the aim point stays";
    }

    // Environment 0 leaves shadow light 1 alone.
    jatekkornyezettipus = 0;
    ArnyekoloFenyHelyeX = 99;
    FenyIttEloallit(0, 0, 0);
    EXPECT_FLOAT_EQ(ArnyekoloFenyHelyeX, 99.0f);

    // A hero number outside the model table is not read; shadow light 1
    // stays where it was.
    fohosszam = 4000;
    jatekkornyezettipus = 1;
    FenyIttEloallit(0, 0, 0);
    jatekkornyezettipus = 2;
    ArnyekoloFenyHelyeX = 99;
    FenyIttEloallit(0, 0, 0);
    EXPECT_FLOAT_EQ(ArnyekoloFenyHelyeX, 99.0f);
}
