// Particle systems: creation and its colours, the step's rebirth, gravity,
// wind and ageing, the level switches and the strip and delete operations,
// the pre-warm, polygon gluing, and the drawing of streaks and squares with
// their blend modes and fade. Random numbers come from a fixed seed.
#include <gtest/gtest.h>

#include <GL/glew.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/engine_init.h"
#include "core/frame_clock.h"
#include "core/polygon_pool.h"
#include "particle_scene.h"
#include "core/view_angles.h"
#include "render/particle_drawer.h"
#include "render/projection.h"
#include "resources/resource_tables.h"
#include "test_support.h"
#include "world/cameras.h"
#include "world/particles.h"
#include "world/physics.h"

namespace {

constexpr int kW = 800, kH = 600;

float* particle(int n, int i) { return Reszecskekf[n][i]; }

bool allZero(const void* p, size_t bytes) {
    const uint8_t* b = static_cast<const uint8_t*>(p);
    for (size_t i = 0; i < bytes; ++i)
        if (b[i]) return false;
    return true;
}

class Particles : public ::testing::Test {
protected:
    void SetUp() override {
        vxtest::ensureGLWindow();
        srand(20240611);
        fpss = 100.0;
        tree_.write("DATA/tex/feher_teszt.tga", vxpart::whiteTGA());
    }

    vxtest::RunTree tree_;
};

}  // namespace

// ---- creation ------------------------------------------------------------------

TEST_F(Particles, OnlyEmittersBelow128AreCreated) {
    const uint32_t osszes = osszescachelttextura;
    for (uint32_t n : {128u, 200u, 383u, 384u, 0xFFFFFFFFu}) {
        ReszecskeLetrehoz(n, 1, 2, 3, 1, 1, 1, 1, 0.5f, 0.5f, 0.5f, 2);
        TexturazottReszecskeLetrehoz(n, 1, 2, 3, 1, 1, 1, 1, 0.5f, 0.5f, 0.5f, 2, "feher_teszt.tga", 1, 8);
    }
    EXPECT_TRUE(allZero(Reszecskeki, sizeof Reszecskeki));
    EXPECT_TRUE(allZero(ReszecskekInit, sizeof ReszecskekInit));
    EXPECT_TRUE(allZero(ReszecskekTextr, sizeof ReszecskekTextr));
    EXPECT_TRUE(allZero(Reszecskekf[128], sizeof Reszecskekf[128] * (MAX_RESZECSKERENDSZER - 128)));
    EXPECT_EQ(osszescachelttextura, osszes) << "no texture is cached for a refused emitter";

    ReszecskeLetrehoz(127, 1, 2, 3, 1, 1, 1, 1, 0.5f, 0.5f, 0.5f, 2);
    EXPECT_EQ(Reszecskeki[127], 2);
}

TEST_F(Particles, CreationStoresParametersAndSeedsColours) {
    ReszecskeLetrehoz(4, 1.5f, 2.5f, 3.5f, 0.1f, 0.7f, 0.2f, 5, 0.6f, 0.6f, 0.3f, 2.5f);
    EXPECT_EQ(Reszecskeki[4], 6);
    const float want[9] = {0, 1.5f, 2.5f, -3.5f, 0.1f, 0.7f, 0.2f, 5.0f, 2.5f};
    for (int w = 0; w < 9; ++w) EXPECT_EQ(ReszecskekInit[4][w], want[w]) << "word " << w;
    for (int i = 0; i < MAX_RESZECSKE; ++i) {
        const float* p = particle(4, i);
        ASSERT_EQ(p[0], 1.5f);
        ASSERT_EQ(p[2], 3.5f) << "seeded at z as given; the first step moves it to the origin";
        ASSERT_EQ(p[6], 9999999.0f);
        ASSERT_EQ(p[7], 0.0f);
        ASSERT_EQ(p[8], 0.0f);
        ASSERT_EQ(p[9], 0.0f);
    }

    // Colours by type and brightness: fire takes one of two flame colours,
    // light colours jitter by -0.175..+0.0725, dark ones (sum <= 0.4) by a
    // tenth of that.
    struct Case { uint32_t type; float r, g, b, below, above; } cases[] = {
        {1, 0.6f, 0.6f, 0.3f, 0.175f, 0.0725f},
        {1, 0.12f, 0.12f, 0.1f, 0.0175f, 0.00725f},
        {3, 0.2f, 0.1f, 0.1f, 0.0175f, 0.00725f},  // sum exactly 0.4 counts as dark
    };
    uint32_t n = 10;
    for (const Case& c : cases) {
        ReszecskeLetrehoz(n, 0, 0, 0, 1, 1, 1, c.type, c.r, c.g, c.b, 1);
        const float base[3] = {c.r, c.g, c.b};
        float lo[3] = {9, 9, 9}, hi[3] = {-9, -9, -9};
        for (int i = 0; i < MAX_RESZECSKE; ++i)
            for (int ch = 0; ch < 3; ++ch) {
                const float v = particle(n, i)[3 + ch];
                lo[ch] = std::min(lo[ch], v);
                hi[ch] = std::max(hi[ch], v);
            }
        for (int ch = 0; ch < 3; ++ch) {
            EXPECT_NEAR(lo[ch], base[ch] - c.below, 1e-5f) << "emitter " << n << " channel " << ch;
            EXPECT_NEAR(hi[ch], base[ch] + c.above, 1e-5f) << "emitter " << n << " channel " << ch;
        }
        ++n;
    }

    ReszecskeLetrehoz(20, 0, 0, 0, 1, 1, 1, 0, 0.1f, 0.1f, 0.1f, 1);
    int yellow = 0;
    for (int i = 0; i < MAX_RESZECSKE; ++i) {
        const float* p = particle(20, i);
        ASSERT_EQ(p[3], 0.8f);
        ASSERT_TRUE(p[4] == 0.6f || p[4] == 0.3f) << p[4];
        ASSERT_EQ(p[5], 0.1f);
        yellow += p[4] == 0.6f;
    }
    EXPECT_GT(yellow, 900);
    EXPECT_LT(yellow, 1150);
}

TEST_F(Particles, RecreatingALiveEmitterKeepsItsParticlesDeletingFirstReseeds) {
    ReszecskeLetrehoz(3, 0, 0, 0, 1, 1, 1, 1, 0.6f, 0.6f, 0.6f, 5);
    ReszecskekInit[4][0] = MAX_RESZECSKE;  // every particle moves
    ReszecskekFeldolgoz(true);
    std::vector<float> before(&particle(3, 0)[0], &particle(3, 0)[0] + MAX_RESZECSKE * 11);

    ReszecskeLetrehoz(3, 7, 8, 9, 2, 2, 2, 2, 0.1f, 0.9f, 0.1f, 3);
    EXPECT_EQ(std::vector<float>(&particle(3, 0)[0], &particle(3, 0)[0] + MAX_RESZECSKE * 11), before);
    EXPECT_EQ(Reszecskeki[3], 3) << "the type is new";
    EXPECT_EQ(ReszecskekInit[3][1], 7.0f);
    EXPECT_EQ(ReszecskekInit[3][8], 3.0f);

    ReszecskeTorol(3);
    ReszecskeLetrehoz(3, 7, 8, 9, 2, 2, 2, 1, 0.1f, 0.9f, 0.1f, 3);
    for (int i = 0; i < MAX_RESZECSKE; ++i) {
        ASSERT_NEAR(particle(3, i)[4], 0.9f, 0.176f);
        ASSERT_EQ(particle(3, i)[6], 9999999.0f);
    }
}

TEST_F(Particles, TexturedCreationStoresSizeCountAndCachedTexture) {
    TexturazottReszecskeLetrehoz(5, 1, 2, 3, 0.1f, 0.7f, 0.1f, 7, 0.6f, 0.6f, 0.3f, 2.5f, "feher_teszt.tga",
                                 0.29f, 92);
    EXPECT_EQ(Reszecskeki[5], 2) << "always type 1";
    EXPECT_EQ(ReszecskekInit[5][7], 1.0f);
    EXPECT_EQ(ReszecskekInit[5][10], 0.29f);
    EXPECT_EQ(ReszecskekInit[6][0], 92.0f) << "the count lives in the next record";
    const uint32_t slot = ReszecskekTextr[5];
    EXPECT_GE(slot, 17u);
    EXPECT_NE(texture[slot], 0u);

    // A second emitter shares the slot; creating emitter 6 keeps 5's count,
    // and a caller's count above the pool is stored as given.
    TexturazottReszecskeLetrehoz(6, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, "feher_teszt.tga", 2, 5000);
    EXPECT_EQ(ReszecskekTextr[6], slot);
    EXPECT_EQ(ReszecskekInit[6][0], 92.0f);
    EXPECT_EQ(ReszecskekInit[7][0], 5000.0f);

    // A missing file still takes a slot, with no GL texture.
    TexturazottReszecskeLetrehoz(8, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, "nincs_ilyen.tga", 2, 4);
    EXPECT_GT(ReszecskekTextr[8], slot);
    EXPECT_EQ(texture[ReszecskekTextr[8]], 0u);
}

// ---- the step --------------------------------------------------------------------

TEST_F(Particles, FirstStepRebirthsEveryParticleAtTheOriginWithRandomSpeeds) {
    ReszecskeLetrehoz(2, 1, 2, 3, 1.0f, 2.0f, 0.5f, 0, 0.6f, 0.6f, 0.6f, 4.5f);  // plain
    ReszecskekFeldolgoz(true);
    const float g = -0.3f * 24 / 100, k = 0.005f;
    bool negX = false, negZ = false, posX = false;
    float maxY = 0;
    for (int i = 0; i < SIMA_RESZECSKE; ++i) {
        const float* p = particle(2, i);
        const float vx = p[7], vy = p[8] - g, vz = p[9];
        // speeds in whole hundredths below the spread
        ASSERT_NEAR(std::fabs(vx) * 100, std::round(std::fabs(vx) * 100), 1e-3f);
        ASSERT_LE(std::fabs(vx), 0.99f + 1e-6f);
        ASSERT_GE(vy, -1e-6f) << "y is never negated";
        ASSERT_LE(vy, 1.99f + 1e-6f);
        ASSERT_LE(std::fabs(vz), 0.49f + 1e-6f);
        negX = negX || vx < 0;
        posX = posX || vx > 0;
        negZ = negZ || vz < 0;
        maxY = std::max(maxY, vy);
        // reborn at the origin words (z negated), then one step
        ASSERT_NEAR(p[0], 1 + vx * k, 1e-5f);
        ASSERT_NEAR(p[1], 2 + (vy + g) * k, 1e-5f);
        ASSERT_NEAR(p[2], -3 + vz * k, 1e-5f);
        // a random part of the first third of the life is already spent
        ASSERT_GE(p[6], 0.02f - 1e-6f);
        ASSERT_LT(p[6], 4.5f / 3 + 0.02f);
    }
    EXPECT_TRUE(negX && posX && negZ);
    EXPECT_GT(maxY, 1.9f) << "the spread is a float: speeds reach its top";
    // a plain emitter moves only its first 1024 particles
    EXPECT_EQ(particle(2, SIMA_RESZECSKE)[6], 9999999.0f);
    EXPECT_EQ(particle(2, MAX_RESZECSKE - 1)[6], 9999999.0f);
}

TEST_F(Particles, GravityAccumulatesAcrossLivesWhenTheSpreadIsZero) {
    // Spread y 0: a reborn particle keeps its vertical speed, so it falls
    // ever faster life after life; 0.072 per frame at 100 frames a second.
    ReszecskeLetrehoz(1, 0, 10, 0, 0, 0, 0, 0, 0.6f, 0.6f, 0.6f, 0.05f);
    float* p = particle(1, 0);
    float y = 0;
    for (int frame = 1; frame <= 12; ++frame) {
        const bool reborn = p[6] > 0.05f;
        const float vy = p[8];
        ReszecskekFeldolgoz(true);
        EXPECT_NEAR(p[8], vy - 0.072f, 1e-5f) << "frame " << frame;
        const float from = reborn ? 10.0f : y;
        EXPECT_NEAR(p[1], from + p[8] * 0.005f, 1e-4f) << "frame " << frame;
        y = p[1];
    }
    EXPECT_NEAR(p[8], -12 * 0.072f, 1e-4f);
}

TEST_F(Particles, LifeZeroRebirthsEveryParticleOnEveryStep) {
    ReszecskeLetrehoz(9, 4, 5, 6, 0, 3, 0, 0, 0.6f, 0.6f, 0.6f, 0);
    ygravitacio = 0;
    for (int step = 0; step < 3; ++step) {
        ReszecskekFeldolgoz(true);
        for (int i = 0; i < SIMA_RESZECSKE; ++i) {
            const float* p = particle(9, i);
            ASSERT_FLOAT_EQ(p[6], 0.02f);
            ASSERT_NEAR(p[1], 5 + p[8] * 0.005f, 1e-5f);
            ASSERT_EQ(p[2], -6.0f);
        }
    }
}

TEST_F(Particles, WindOwnWindAndTheExemption) {
    // x moves by (wind + own wind) x 0.5 / fpss per step; plain emitters
    // take the second set of global winds.
    struct Case { int state; float wTex, wPlain, own; bool exempt; float dx; } cases[] = {
        {2, 3.0f, 0.0f, 0.0f, false, 0.015f},
        {2, 3.0f, 5.0f, 2.0f, false, 0.025f},
        {2, 3.0f, 0.0f, 2.0f, true, 0.010f},
        {1, 3.0f, 5.0f, 0.0f, false, 0.025f},
        {1, 3.0f, 5.0f, 1.0f, true, 0.005f},
        {3, 3.0f, 0.0f, 0.0f, false, 0.015f},  // moved like a textured emitter
    };
    for (const Case& c : cases) {
        ReszecskeLetrehoz(0, 0, 0, 0, 0, 0, 0, c.state - 1u, 0.5f, 0.5f, 0.5f, 100);
        ReszecskekInit[1][0] = 4;  // particle count of a textured emitter
        SzelReszecskekX = c.wTex;
        SzelReszecskekXregi = c.wPlain;
        ReszecskeSajatSzele[0][0] = c.own;
        ErreAReszecskereNemHatASzel[0] = c.exempt;
        ReszecskekFeldolgoz(true);  // rebirth at the origin and the first move
        const float x = particle(0, 3)[0];
        ReszecskekFeldolgoz(true);
        EXPECT_NEAR(particle(0, 3)[0] - x, c.dx, 1e-6f) << "state " << c.state << " own " << c.own;
        ReszecskeTorol(0);
    }
}

TEST_F(Particles, TexturedCountIsTruncatedAndZeroMovesNothing) {
    struct Case { float count; int moved; } cases[] = {{0.0f, 0}, {0.9f, 0}, {-5.0f, 0}, {2.9f, 2}, {92.0f, 92}};
    for (const Case& c : cases) {
        TexturazottReszecskeLetrehoz(40, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, "feher_teszt.tga", 1, c.count);
        ReszecskekFeldolgoz(true);
        int moved = 0;
        for (int i = 0; i < MAX_RESZECSKE; ++i) moved += particle(40, i)[6] != 9999999.0f;
        EXPECT_EQ(moved, c.moved) << "count " << c.count;
        EXPECT_EQ(Reszecskeki[40], 2);
        ReszecskeTorol(40);
    }
}

// ---- switches, strip and delete ------------------------------------------------------

TEST_F(Particles, OffAndOnMakesAPlainEmitterTextured) {
    ReszecskeLetrehoz(12, 0, 0, 0, 1, 1, 1, 0, 1, 1, 1, 1);
    EXPECT_EQ(Reszecskeki[12], 1);
    ReszecskeKikapcsolENGINELVL(12);
    EXPECT_EQ(Reszecskeki[12], 0);
    ReszecskeBekapcsolENGINELVL(12);
    EXPECT_EQ(Reszecskeki[12], 2);
    Reszecskeki[13] = 7;
    ReszecskeBekapcsolENGINELVL(13);
    EXPECT_EQ(Reszecskeki[13], 2);
    ReszecskeBekapcsolENGINELVL(300);  // slots above 127 take the level operations
    EXPECT_EQ(Reszecskeki[300], 2);
}

TEST_F(Particles, StripAndDeleteClearTheirOwnFields) {
    TexturazottReszecskeLetrehoz(30, 1, 2, 3, 4, 5, 6, 1, 1, 1, 1, 7, "feher_teszt.tga", 8, 9);
    ReszecskekInit[30][9] = 99;
    ReszecskeAlfaTipus(30, 1);
    ReszecskeSokszogreRagaszt(30, 50, 2, 3);
    ReszecskeSajatSzele[30][1] = 60;
    ErreAReszecskereNemHatASzel[30] = 1;
    ReszecskekFeldolgoz(true);
    const float x0 = particle(30, 0)[0];

    ReszecskeMegszuntet(30);
    const float stripped[11] = {0, 1, 2, -3, 0, 0, 0, 1, 0, 99, 0};
    for (int w = 0; w < 11; ++w) EXPECT_EQ(ReszecskekInit[30][w], stripped[w]) << "word " << w;
    EXPECT_EQ(ReszecskekInit[31][0], 0.0f) << "count";
    EXPECT_EQ(ReszecskekTextr[30], 0u);
    EXPECT_EQ(Reszecskeki[30], 2);
    EXPECT_EQ(ReszecskekSpecialisAlfazas[30], 1);
    EXPECT_EQ(ReszecskeRagasztas[30][0], 1);

    ReszecskeTorol(30);
    EXPECT_EQ(Reszecskeki[30], 0);
    EXPECT_EQ(ReszecskekSpecialisAlfazas[30], 0);
    EXPECT_EQ(ReszecskeRagasztas[30][0], 0);
    EXPECT_EQ(ReszecskeRagasztas[30][1], 50) << "only the flag";
    EXPECT_EQ(ReszecskeSajatSzele[30][1], 0.0f);
    EXPECT_EQ(ErreAReszecskereNemHatASzel[30], 0);
    EXPECT_EQ(ReszecskekInit[30][1], 1.0f) << "parameters stay";
    EXPECT_EQ(particle(30, 0)[0], x0) << "particles stay";

    ReszecskeElhelyez(200, 1, 2, 3);  // any slot below 384
    EXPECT_EQ(ReszecskekInit[200][3], -3.0f);
}

// ---- pre-warm ------------------------------------------------------------------------

TEST_F(Particles, PreWarmAgesWithoutDrawingAndRestoresTheFrameRate) {
    TexturazottReszecskeLetrehoz(11, 0, 0, -vxpart::kPlaneZ, 0, 0, 0, 1, 1, 1, 1, 1000, "feher_teszt.tga", 1, 4);
    ygravitacio = 0;  // the squares stay in view
    fpss = 61.7;  // not a float: it comes back rounded to one
    vxpart::farAxisCamera();
    glClearColor(0.2f, 0.2f, 0.2f, 1.0f);
    felkeszit();
    const std::vector<uint8_t> empty = vxtest::grabBackBuffer(0, 0, kW, kH);

    ReszecskekEloreCachel();
    EXPECT_EQ(fpss, static_cast<double>(static_cast<float>(61.7)));
    EXPECT_NE(fpss, 61.7);
    EXPECT_EQ(vxtest::grabBackBuffer(0, 0, kW, kH), empty) << "nothing drawn";
    // reborn at the first step (age 0 .. life/3), then 180 x 2/3 = 120 older
    for (int i = 0; i < 4; ++i) {
        EXPECT_GE(particle(11, i)[6], 120.0f - 0.01f);
        EXPECT_LT(particle(11, i)[6], 120.0f + 1000.0f / 3);
    }
    GLboolean mask = GL_FALSE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &mask);
    EXPECT_EQ(mask, GL_TRUE);
    ReszecskekFeldolgoz(false);
    EXPECT_NE(vxtest::grabBackBuffer(0, 0, kW, kH), empty) << "the same squares do show when drawn";
}

// ---- gluing ----------------------------------------------------------------------------

namespace {

// Model 50 at (10, 5, stored -20) unturned (angles 0 are stored as 360),
// limb 2 starting at pool record 100; record 103's vertex 0 is (1, 2, 3).
void gluedScene() {
    {
        vxtest::StdoutCapture quiet;
        ModellekMemoriaElokeszul();
    }
    float* root = ModellekLimbTulajdonsagai[50][0];
    root[0] = 10;
    root[1] = 5;
    root[2] = -20;
    root[3] = root[4] = root[5] = 360;
    ModellekLimbTulajdonsagaiO[50][2][3] = 100;
    float* v = Modellek[103]->v;
    v[5] = 1;
    v[6] = 2;
    v[7] = 3;
}

}  // namespace

TEST_F(Particles, GluedEmitterRidesOnVertexZeroOfItsTriangle) {
    gluedScene();
    ReszecskeSokszogreRagaszt(7, 50, 2, 3);
    ReszecskeSokszogCiklus();
    // model position plus the vertex; the third word is root z - vertex z
    EXPECT_NEAR(ReszecskekInit[7][1], 11.0f, 1e-4f);
    EXPECT_NEAR(ReszecskekInit[7][2], 7.0f, 1e-4f);
    EXPECT_NEAR(ReszecskekInit[7][3], -23.0f, 1e-4f);

    ModellekLimbTulajdonsagai[50][0][0] = 30;  // the model moves, the emitter follows
    ReszecskeSokszogCiklus();
    EXPECT_NEAR(ReszecskekInit[7][1], 31.0f, 1e-4f);

    ReszecskeSokszogreRagasztEngedelyez(7, false);
    ModellekLimbTulajdonsagai[50][0][0] = 50;
    ReszecskeSokszogCiklus();
    EXPECT_NEAR(ReszecskekInit[7][1], 31.0f, 1e-4f) << "unglued: stays";
    ReszecskeSokszogreRagasztEngedelyez(7, true);
    ReszecskeSokszogCiklus();
    EXPECT_NEAR(ReszecskekInit[7][1], 51.0f, 1e-4f);
}

TEST_F(Particles, GluingOutsideTheTablesIsSkipped) {
    gluedScene();
    struct Case { uint32_t emitter, model, limb, offset; uint16_t flag; const char* what; } cases[] = {
        {7, 50, 2, 3, 2, "flag other than 1"},
        {7, 4000, 2, 3, 1, "model past the table"},
        {7, 0xFFFF, 2, 3, 1, "model -1"},
        {7, 50, 256, 3, 1, "limb past 255"},
        {7, 50, 0xFFFF, 3, 1, "limb -1"},
        {7, 50, 2, 0x8000, 1, "negative offset"},
        {7, 50 + 0x10000, 2, 3 + 0x10000, 1, "kept in 16 bits: model 50, offset 3"},
        {128, 50, 2, 3, 1, "emitter above 127"},
    };
    for (const Case& c : cases) {
        ReszecskeElhelyez(c.emitter, -1, -1, -1);
        ReszecskeSokszogreRagaszt(c.emitter, c.model, c.limb, c.offset);
        ReszecskeRagasztas[c.emitter][0] = c.flag;
        ReszecskeSokszogCiklus();
        const bool followed = std::fabs(ReszecskekInit[c.emitter][1] - 11.0f) < 1e-4f;
        EXPECT_EQ(followed, std::string(c.what).rfind("kept", 0) == 0) << c.what;
    }
    // a triangle past the pool's end
    ReszecskeSokszogreRagaszt(7, 50, 2, 3);
    ModellekLimbTulajdonsagaiO[50][2][3] = MAX_SOKSZOGEK - 3;
    ReszecskeElhelyez(7, -1, -1, -1);
    ReszecskeSokszogCiklus();
    EXPECT_EQ(ReszecskekInit[7][1], -1.0f);
}

// ---- drawing ---------------------------------------------------------------------------

namespace {

const uint8_t kBg[3] = {51, 51, 51};

// One white square of half edge 1 straight ahead at distance 10, in
// colour (0.5, 0.25, 0.125), drawn by one step over a grey picture.
class Drawing : public Particles {
protected:
    void SetUp() override {
        Particles::SetUp();
        vxpart::farAxisCamera();
        ygravitacio = 0;
        glClearColor(0.2f, 0.2f, 0.2f, 1.0f);
    }
    void square(float life, float ageBefore) {
        TexturazottReszecskeLetrehoz(0, 0, 0, -vxpart::kPlaneZ, 0, 0, 0, 1, 0.5f, 0.25f, 0.125f, life,
                                     "feher_teszt.tga", 1, 1);
        ReszecskekFeldolgoz(true);
        float* p = particle(0, 0);
        p[3] = 0.5f;
        p[4] = 0.25f;
        p[5] = 0.125f;
        p[6] = ageBefore;
    }
    std::vector<uint8_t> draw() {
        felkeszit();
        ReszecskekFeldolgoz(false);
        return vxtest::grabBackBuffer(0, 0, kW, kH);
    }
};

}  // namespace

TEST_F(Drawing, SquareFacesTheCameraAtItsSizeInEveryBlendMode) {
    // Half edge 1 at distance 10 with a 65-degree view: 47 pixels each way.
    struct Case { int mode; float r, g, b; } cases[] = {
        {0, 0.7f, 0.45f, 0.325f},      // added
        {1, 0.1f, 0.15f, 0.175f},      // background x (1 - colour)
        {2, 0.5f, 0.25f, 0.125f},      // the function in force: here replace
    };
    for (const Case& c : cases) {
        square(0, 0);
        ReszecskeAlfaTipus(0, static_cast<uint8_t>(c.mode));
        glBlendFunc(GL_ONE, GL_ZERO);
        const std::vector<uint8_t> pic = draw();
        const vxpart::Box b = vxpart::litBox(pic, kW, kBg);
        EXPECT_NEAR(b.w(), 94, 2) << "mode " << c.mode;
        EXPECT_NEAR(b.h(), 94, 2) << "mode " << c.mode;
        EXPECT_NEAR((b.x0 + b.x1) / 2.0, 399.5, 1.0) << "mode " << c.mode;
        EXPECT_NEAR((b.y0 + b.y1) / 2.0, 299.5, 1.0) << "mode " << c.mode;
        const uint8_t* mid = vxpart::pixel(pic, kW, 400, 300);
        EXPECT_NEAR(mid[0], c.r * 255, 1.5) << "mode " << c.mode;
        EXPECT_NEAR(mid[1], c.g * 255, 1.5) << "mode " << c.mode;
        EXPECT_NEAR(mid[2], c.b * 255, 1.5) << "mode " << c.mode;
        ReszecskeTorol(0);
    }
    // The step leaves depth writes on and texturing and blending off, and
    // issues no unmatched GL call.
    GLboolean mask = GL_FALSE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &mask);
    EXPECT_EQ(mask, GL_TRUE);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(Drawing, FirstTwoAndEvenParticlesTurnToTheEyeOddOnesFromThreeDoNot) {
    // A square 3 to the right of the view axis, 10 ahead: turned to face the
    // eye its outer edge comes nearer, so it shows wider than when it lies
    // flat across the view. Each particle is drawn alone, the others parked
    // behind the eye.
    kamerax = kameray = kameraz = 0.0;
    TexturazottReszecskeLetrehoz(0, 0, 0, 0, 0, 0, 0, 1, 0.5f, 0.5f, 0.5f, 1000, "feher_teszt.tga", 1, 6);
    ReszecskekFeldolgoz(true);
    auto widthOf = [&](int shown) {
        for (int i = 0; i < 6; ++i) {
            float* p = particle(0, i);
            p[0] = i == shown ? 3.0f : 0.0f;
            p[1] = 0.0f;
            p[2] = i == shown ? -10.0f : 50.0f;
        }
        return vxpart::litBox(draw(), kW, kBg).w();
    };
    const int flat = widthOf(3);
    EXPECT_NEAR(flat, 94, 2);
    EXPECT_EQ(widthOf(5), flat);
    for (int i : {0, 1, 2, 4}) EXPECT_GE(widthOf(i), flat + 3) << "particle " << i;
}

TEST_F(Drawing, FadeFollowsAgeOnlyForLivesOfOneOrMore) {
    // Drawn after the step's own ageing of 0.02.
    struct Case { float life, ageBefore, f; } cases[] = {
        {0.0f, 0.0f, 1.0f},   // reborn every step, full strength
        {0.9f, 0.5f, 1.0f},   // a life below 1 is not faded
        {10.0f, 4.98f, 0.5f},
        {4.0f, 2.98f, 0.25f},
    };
    for (const Case& c : cases) {
        square(c.life, c.ageBefore);
        const std::vector<uint8_t> pic = draw();
        const uint8_t* mid = vxpart::pixel(pic, kW, 400, 300);
        EXPECT_NEAR(mid[0], (0.2f + 0.5f * c.f) * 255, 1.5) << "life " << c.life;
        EXPECT_NEAR(mid[2], (0.2f + 0.125f * c.f) * 255, 1.5) << "life " << c.life;
        ReszecskeTorol(0);
    }
}

// The squares of an emitter are drawn in one go from corners taken to clip
// space on the CPU. They must cover exactly the pixels of one draw per square
// under the GL's own matrices, for tiny far squares (whose coverage hangs on
// the last bit of a corner) and large near ones, turned and unturned, under a
// camera turned about all three axes; the title's far squares match to the bit.
TEST_F(Drawing, OneDrawOfAllSquaresCoversThePixelsOfOneDrawPerSquare) {
    tree_.write("DATA/tex/minta_teszt.tga", vxtest::tga(32, [](int x, int y, uint8_t* c) {
        c[0] = static_cast<uint8_t>(x * 8);
        c[1] = static_cast<uint8_t>(y * 8);
        c[2] = static_cast<uint8_t>((x ^ y) * 8);
    }));
    struct Case { float size, nearest, farthest, pitch, yaw, roll; uint8_t mode; bool exact; } cases[] = {
        {0.2f, 40.0f, 150.0f, 0.6f, 180.0f, 0.0f, 0, true},   // the fire title's squares, a few pixels each
        {1.0f, 3.0f, 20.0f, -12.0f, 37.5f, 9.0f, 0, false},   // large and near, camera rolled
        {1.0f, 3.0f, 20.0f, 0.0f, 0.0f, 0.0f, 0, false},      // large and near, camera straight
        {0.5f, 5.0f, 60.0f, 25.0f, 300.0f, -4.0f, 1, false},  // darkening
    };
    for (const Case& c : cases) {
        kamerax = 10.0;
        kameray = -2.0;
        kameraz = 20.0;
        xrot = c.pitch;
        yrot = c.yaw;
        zrot = c.roll;
        TexturazottReszecskeLetrehoz(0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 100, "minta_teszt.tga", c.size, 400);
        ReszecskeAlfaTipus(0, c.mode);
        ReszecskekFeldolgoz(true);
        // Particles spread over a cone ahead of the camera, of every age and
        // colour: placed in eye space and taken back to the world through the
        // camera's own (rigid) model-view matrix.
        felkeszit();
        GLfloat m[16];
        glGetFloatv(GL_MODELVIEW_MATRIX, m);
        for (int i = 0; i < 400; ++i) {
            float* p = particle(0, i);
            const float d = c.nearest + (c.farthest - c.nearest) * static_cast<float>(rand() % 1000) / 1000.0f;
            const float e[3] = {d * static_cast<float>(rand() % 1000 - 500) / 700.0f - m[12],
                                d * static_cast<float>(rand() % 1000 - 500) / 1000.0f - m[13], -d - m[14]};
            for (int k = 0; k < 3; ++k) p[k] = m[4 * k] * e[0] + m[4 * k + 1] * e[1] + m[4 * k + 2] * e[2];
            p[3] = static_cast<float>(rand() % 256) / 255.0f;
            p[4] = static_cast<float>(rand() % 256) / 255.0f;
            p[5] = static_cast<float>(rand() % 256) / 255.0f;
            p[6] = static_cast<float>(rand() % 100);
            p[7] = p[8] = p[9] = 0.0f;
        }
        ygravitacio = 0;
        const std::vector<uint8_t> batched = draw();

        // The same squares, each a draw of its own under its own matrix (the
        // step moved nothing: no speeds, no gravity; ages grew by its 0.02).
        felkeszit();
        glDepthMask(GL_FALSE);
        glEnable(GL_BLEND);
        glBlendFunc(c.mode == 0 ? GL_ONE : GL_ZERO, c.mode == 0 ? GL_ONE : GL_ONE_MINUS_SRC_COLOR);
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, texture[ReszecskekTextr[0]]);
        const float s = c.size;
        const GLfloat square[4][3] = {{-s, -s, 0}, {s, -s, 0}, {s, s, 0}, {-s, s, 0}};
        static const GLfloat corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glVertexPointer(3, GL_FLOAT, 0, square);
        glTexCoordPointer(2, GL_FLOAT, 0, corners);
        for (int i = 0; i < 400; ++i) {
            const float* p = particle(0, i);
            glPushMatrix();
            glTranslatef(p[0], p[1], p[2]);
            if (i < 2 || i % 2 == 0) {
                float pitch = 0, yaw = 0, roll = 0;
                InnetOdaNez(static_cast<float>(kamerax), static_cast<float>(kameray), static_cast<float>(kameraz),
                            -p[0], p[1], p[2], pitch, yaw, roll);
                if (yaw != 0.0f) glRotatef(-yaw, 0, 1, 0);
                if (roll != 0.0f) glRotatef(-roll, 0, 0, 1);
            }
            const float f = 1.0f - p[6] / 100.0f;
            glColor4f(f * p[3], f * p[4], f * p[5], f);
            glDrawArrays(GL_QUADS, 0, 4);
            glPopMatrix();
        }
        glDisableClientState(GL_VERTEX_ARRAY);
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
        const std::vector<uint8_t> single = vxtest::grabBackBuffer(0, 0, kW, kH);

        ASSERT_EQ(batched.size(), single.size());
        size_t differing = 0, lit = 0;
        int worst = 0;
        for (size_t k = 0; k < single.size(); ++k) {
            const int d = std::abs(batched[k] - single[k]);
            differing += d != 0;
            worst = std::max(worst, d);
            lit += single[k] != kBg[k % 3];
        }
        EXPECT_GT(lit, 1000u) << "size " << c.size;  // the squares are in view
        // Same coverage everywhere; the colour, interpolated across a square
        // instead of constant, may come out one level apart in a few pixels.
        EXPECT_LE(worst, 1) << "size " << c.size << " nearest " << c.nearest;
        EXPECT_LE(differing * 1000, lit) << "size " << c.size << " nearest " << c.nearest;
        if (c.exact) {
            EXPECT_EQ(differing, 0u) << "size " << c.size;
        }
        ReszecskeTorol(0);
    }
}

TEST_F(Drawing, PlainEmitterDrawsUpwardStreaksAndMovedOnlyStatesDrawNothing) {
    // Spread only upwards: every streak runs from the origin up along its
    // speed, in the particle's own colour.
    ReszecskeLetrehoz(5, 0, 0, -vxpart::kPlaneZ, 0, 5, 0, 0, 0.9f, 0.1f, 0.1f, 0);
    for (int i = 0; i < MAX_RESZECSKE; ++i) {
        particle(5, i)[3] = 0.9f;
        particle(5, i)[4] = 0.1f;
        particle(5, i)[5] = 0.1f;
    }
    glDisable(GL_TEXTURE_2D);
    ReszecskekFeldolgoz(true);
    std::vector<uint8_t> pic = draw();
    vxpart::Box b = vxpart::litBox(pic, kW, kBg);
    EXPECT_GE(b.x0, 397);
    EXPECT_LE(b.x1, 405) << "0.06 wide";
    EXPECT_LE(b.y1, 301) << "nothing below the origin";
    EXPECT_LT(b.y0, 300 - 30) << "up to 0.2 x 4.99 above it";
    const uint8_t* red = vxpart::pixel(pic, kW, 401, 290);
    EXPECT_NEAR(red[0], 230, 1);
    EXPECT_NEAR(red[1], 26, 1);

    Reszecskeki[5] = 3;  // moved like a textured emitter, never drawn
    ReszecskekInit[6][0] = 16;
    ReszecskekInit[5][8] = 100;  // a long life: the step ages them
    const float age = particle(5, 15)[6];
    pic = draw();
    EXPECT_EQ(vxpart::litBox(pic, kW, kBg).x1, -1);
    EXPECT_FLOAT_EQ(particle(5, 15)[6], age + 0.02f);
}

// ---- the table's memory ------------------------------------------------------------

TEST(ParticleMemory, TableIsUntouchedUntilAnEmitterIsCreated) {
    // The 34 MB particle table is zero-initialised static storage: starting
    // the engine must not bring its pages in; creating one emitter brings in
    // about that emitter's 90 KB.
    vxtest::RunTree tree;
    vxtest::ensureGLWindow();
    vxtest::loadEngineQuietly();
    const long page = sysconf(_SC_PAGESIZE);
    auto resident = [&] {
        const uintptr_t begin = (reinterpret_cast<uintptr_t>(Reszecskekf) + page - 1) / page * page;
        const uintptr_t end = (reinterpret_cast<uintptr_t>(Reszecskekf) + sizeof Reszecskekf) / page * page;
        std::vector<unsigned char> in((end - begin) / page);
        EXPECT_EQ(mincore(reinterpret_cast<void*>(begin), end - begin, in.data()), 0);
        long n = 0;
        for (unsigned char c : in) n += c & 1;
        return n;
    };
    const long tablePages = static_cast<long>(sizeof Reszecskekf / page);
    EXPECT_LT(resident(), 8) << "of " << tablePages << " pages";

    fpss = 100;
    ReszecskeLetrehoz(70, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1);
    ReszecskekFeldolgoz(true);
    const long perEmitter = static_cast<long>(sizeof Reszecskekf[0] / page);
    EXPECT_LE(resident(), perEmitter + 8);
    EXPECT_GE(resident(), perEmitter - 1);
}
