// Overlays: the per-frame move and fade (speed threshold, whole steps that
// land exactly on the target, frame rates that must not step), what the pass
// skips, the blend modes applied twice, draw order, the top-left origin and
// the untextured rectangle of a texture that did not load.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/frame_clock.h"
#include "render/overlays.h"
#include "resources/resource_tables.h"
#include "test_support.h"

namespace {

constexpr int kW = 800, kH = 600;

// Fields of AtfedesekInf.
enum { X, Y, R, G, B, A, TX, TY, SPEED, W, H, TR, TG, TB };

// A GL texture of w x h texels, rows bottom first, RGB.
GLuint makeTexture(int w, int h, const std::vector<uint8_t>& rgb) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, w, h, 0, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    return name;
}

GLuint greyTexture(uint8_t v) { return makeTexture(4, 4, std::vector<uint8_t>(48, v)); }

// Creates overlay n with a texture slot of its own (its file does not exist,
// so the slot's GL texture is 0) and puts the given GL texture into it.
void overlay(unsigned n, float x, float y, float w, float h, GLuint gl, float r, float g, float b, float a,
             char mode) {
    const std::string file = "overlay" + std::to_string(n) + ".tga";
    AtfedesCsinal(n, x, y, w, h, file.c_str(), r, g, b, a, mode);
    ASSERT_NE(AtfedesekInfS[n][1], 0);
    texture[AtfedesekInfS[n][1]] = gl;
}

// One overlay pass; pops the 2-D matrices that it leaves for the text pass.
void overlayPass() {
    AtfedesekMegjelenit();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}

void clearTo(float grey) {
    glClearColor(grey, grey, grey, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

// The pixel at screen fractions (fx, fy), y from the top.
std::vector<uint8_t> pixelAt(float fx, float fy) {
    glFinish();
    glReadBuffer(GL_BACK);
    return vxtest::readPixelsRGB(static_cast<int>(fx * kW), kH - 1 - static_cast<int>(fy * kH), 1, 1);
}

class Overlays : public ::testing::Test {
protected:
    void SetUp() override {
        vxtest::ensureGLWindow();
        glViewport(0, 0, kW, kH);
        glDisable(GL_DEPTH_TEST);
        fps = 100.0;
    }
    vxtest::RunTree tree_;  // texture lookups stay inside a throw-away tree
};

}  // namespace

TEST_F(Overlays, SpeedAtOrBelowTheThresholdMovesNothing) {
    const struct {
        float speed;
        bool moves;
    } cases[] = {{0.0f, false}, {0.002f, false}, {0.0021f, true}, {1.0f, true}};
    const GLuint tex = greyTexture(200);
    for (const auto& c : cases) {
        overlay(3, 0, 0, 0.1f, 0.1f, tex, 1, 1, 1, 1, 0);
        AtfedesIdeMozgat(3, 0.5f, 0.5f, c.speed, 0, 0, 0);
        overlayPass();
        EXPECT_EQ(AtfedesHelyeX(3) > 0.0f, c.moves) << c.speed;
        EXPECT_EQ(AtfedesekInf[3][R] < 1.0f, c.moves) << c.speed;
    }
}

TEST_F(Overlays, MovesInWholeStepsAndLandsExactlyOnTheTarget) {
    overlay(3, 0, 0.2f, 0.1f, 0.1f, greyTexture(200), 1, 1, 1, 1, 0);
    AtfedesIdeMozgat(3, 0.5f, 0.2f, 1.0f, 0.3f, -1, -1);  // 0.01 per frame at 100 fps
    float previous = 0.0f;
    int frames = 0;
    while (AtfedesHelyeX(3) != 0.5f && frames < 100) {
        overlayPass();
        ++frames;
        const float x = AtfedesHelyeX(3);
        ASSERT_LE(x, 0.5f);
        if (x != 0.5f) {
            EXPECT_NEAR(x - previous, 0.01f, 1e-5f) << "frame " << frames;
        } else {
            EXPECT_LE(x - previous, 0.01f + 1e-5f) << "the last step is at most one step";
        }
        previous = x;
    }
    EXPECT_EQ(AtfedesHelyeX(3), 0.5f);
    EXPECT_GE(frames, 49);
    EXPECT_LE(frames, 50);
    EXPECT_EQ(AtfedesHelyeY(3), 0.2f) << "a component at its target stays";
    for (int i = 0; i < 30; ++i) overlayPass();
    EXPECT_EQ(AtfedesekInf[3][R], 0.3f) << "red fades down to its target exactly";
    EXPECT_EQ(AtfedesekInf[3][G], 1.0f);
    EXPECT_EQ(AtfedesekInf[3][A], 1.0f) << "alpha takes part in no fade";
}

TEST_F(Overlays, AFrameRateThatIsNotAPositiveNumberMakesNoStep) {
    const double rates[] = {0.0, -5.0, std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::infinity()};
    const GLuint tex = greyTexture(200);
    for (double rate : rates) {
        overlay(3, 0.1f, 0.1f, 0.1f, 0.1f, tex, 1, 1, 1, 1, 0);
        AtfedesIdeMozgat(3, 0.5f, 0.5f, 1.0f, 0, 0, 0);
        fps = rate;
        overlayPass();
        EXPECT_EQ(AtfedesHelyeX(3), 0.1f) << rate;
        EXPECT_EQ(AtfedesekInf[3][R], 1.0f) << rate;
    }
}

// The pass of a frame that is never shown moves and fades exactly as the
// drawn pass does, and leaves the window alone.
TEST_F(Overlays, AnUnseenFrameMovesAndFadesWithoutDrawing) {
    const GLuint tex = greyTexture(200);
    overlay(3, 0, 0, 0.5f, 0.5f, tex, 1, 1, 1, 1, 0);
    overlay(4, 0, 0, 0.5f, 0.5f, tex, 1, 1, 1, 1, 0);
    AtfedesIdeMozgat(3, 0.5f, 0.5f, 1.0f, 0.3f, -1, -1);
    AtfedesIdeMozgat(4, 0.5f, 0.5f, 1.0f, 0.3f, -1, -1);
    clearTo(0.0f);
    for (int i = 0; i < 7; ++i) {
        AtfedesekInfS[4][0] = 0;  // 4 hidden while 3 takes the unseen pass
        vx_overlaysAdvance();
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
        glPopMatrix();
        AtfedesekInfS[4][0] = 1;
        AtfedesekInfS[3][0] = 0;  // and the other way round
        overlayPass();
        AtfedesekInfS[3][0] = 1;
    }
    EXPECT_EQ(AtfedesHelyeX(3), AtfedesHelyeX(4));
    EXPECT_EQ(AtfedesekInf[3][R], AtfedesekInf[4][R]);
    EXPECT_GT(AtfedesHelyeX(3), 0.0f);
    clearTo(0.0f);
    vx_overlaysAdvance();
    EXPECT_EQ(pixelAt(0.3f, 0.3f), (std::vector<uint8_t>{0, 0, 0})) << "nothing drawn";
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}

TEST_F(Overlays, MinusOneKeepsAColourTarget) {
    overlay(3, 0, 0, 0.1f, 0.1f, greyTexture(200), 0.1f, 0.2f, 0.3f, 1, 0);
    AtfedesIdeMozgat(3, 0.4f, 0.6f, 2.0f, -1.0f, 0.5f, -1.0f);
    EXPECT_EQ(AtfedesekInf[3][TX], 0.4f);
    EXPECT_EQ(AtfedesekInf[3][TY], 0.6f);
    EXPECT_EQ(AtfedesekInf[3][SPEED], 2.0f);
    EXPECT_EQ(AtfedesekInf[3][TR], 0.1f);
    EXPECT_EQ(AtfedesekInf[3][TG], 0.5f);
    EXPECT_EQ(AtfedesekInf[3][TB], 0.3f);
}

TEST_F(Overlays, HiddenAndUntexturedOverlaysNeitherMoveNorDraw) {
    AtfedesCsinal(4, 0, 0, 1, 1, "ab", 1, 1, 1, 1, 1);  // texture slot 0
    ASSERT_EQ(AtfedesekInfS[4][1], 0);
    AtfedesIdeMozgat(4, 0.5f, 0, 1.0f, -1, -1, -1);
    overlay(5, 0, 0, 1, 1, greyTexture(200), 1, 1, 1, 1, 1);
    AtfedesIdeMozgat(5, 0.5f, 0, 1.0f, -1, -1, -1);
    AtfedesLatszik(5, 0);

    clearTo(0.0f);
    overlayPass();
    EXPECT_EQ(AtfedesHelyeX(4), 0.0f);
    EXPECT_EQ(AtfedesHelyeX(5), 0.0f) << "a hidden overlay's move stands still";
    EXPECT_EQ(pixelAt(0.5f, 0.5f), (std::vector<uint8_t>{0, 0, 0}));

    AtfedesLatszik(5, 1);
    overlayPass();
    EXPECT_NEAR(AtfedesHelyeX(5), 0.01f, 1e-6f) << "and goes on when it is shown again";
    EXPECT_EQ(pixelAt(0.5f, 0.5f), (std::vector<uint8_t>{200, 200, 200}));
}

TEST_F(Overlays, AlphaFollowsAFadeOnlyWhenCompensated) {
    const GLuint tex = greyTexture(200);
    for (bool compensate : {false, true}) {
        overlay(3, 0, 0, 0.1f, 0.1f, tex, 1, 1, 1, 0.9f, 0);
        AtfedesIdeMozgat(3, 0, 0, 10.0f, 0, 0, 0);  // 0.1 per frame
        for (int i = 0; i < 12; ++i) {
            overlayPass();
            if (compensate) enginlvlAtfedesAlfaKompenzalMost(3);
        }
        EXPECT_EQ(AtfedesekInf[3][R], 0.0f);
        EXPECT_EQ(AtfedesekInf[3][A], compensate ? 0.0f : 0.9f);
    }
}

TEST_F(Overlays, ShownAgainAfterDeletionWithBlendModeZero) {
    overlay(3, 0.25f, 0.5f, 0.1f, 0.2f, greyTexture(200), 1, 1, 1, 1, 3);
    const uint16_t slot = AtfedesekInfS[3][1];
    AtfedesTorol(3);
    EXPECT_EQ(AtfedesekInfS[3][0], 0);
    AtfedesLatszik(3, 1);
    EXPECT_EQ(AtfedesekInfS[3][0], 1);
    EXPECT_EQ(AtfedesekInfS[3][1], slot);
    EXPECT_EQ(AtfedesHelyeX(3), 0.25f);
    EXPECT_EQ(AtfedesSzelessegeY(3), 0.2f);
    EXPECT_EQ(AtfedesekAttetszoseg[3], 0);
}

// Background S = 64, image I = 191 in a white overlay of alpha 0.25; every
// mode's blend applies twice, each time clamped.
TEST_F(Overlays, BlendModesApplyTwice) {
    const double S = 64 / 255.0, I = 191 / 255.0, a = 0.25;
    auto twice = [](double v, const std::function<double(double)>& f) { return f(f(v)); };
    const struct {
        int mode;
        int before;  // mode of an overlay drawn earlier in the pass elsewhere, -1 none
        double expected;
    } cases[] = {
        {0, -1, S + 2 * a * I},
        {1, -1, I},
        {2, -1, twice(S, [&](double d) { return a * I + (1 - a) * d; })},
        {3, -1, twice(S, [&](double d) { return 2 * d * I; })},
        {4, -1, S * (1 - I) * (1 - I)},
        {5, -1, S * (1 - I) * (1 - I)},
        {6, -1, 1.0},  // the pass's own (GL_ONE, GL_ONE): S + 2 I, clamped
        {6, 2, twice(S, [&](double d) { return a * I + (1 - a) * d; })},
        {9, 4, S * (1 - I) * (1 - I)},
    };
    const GLuint tex = greyTexture(191);
    for (const auto& c : cases) {
        for (unsigned n = 0; n < 8; ++n) AtfedesTorol(n);
        if (c.before >= 0) overlay(1, 0, 0, 0.2f, 0.2f, tex, 1, 1, 1, a, static_cast<char>(c.before));
        overlay(2, 0.4f, 0.4f, 0.2f, 0.2f, tex, 1, 1, 1, static_cast<float>(a), static_cast<char>(c.mode));
        clearTo(static_cast<float>(S));
        overlayPass();
        const double want = std::min(1.0, c.expected) * 255.0;
        EXPECT_NEAR(pixelAt(0.5f, 0.5f)[0], want, 3.0) << "mode " << c.mode << " after " << c.before;
    }
}

TEST_F(Overlays, HigherNumbersDrawOverLowerOnesFromTheTopLeft) {
    overlay(4, 0.1f, 0.1f, 0.4f, 0.4f, makeTexture(1, 1, {255, 0, 0}), 1, 1, 1, 1, 1);
    overlay(5, 0.3f, 0.3f, 0.4f, 0.4f, makeTexture(1, 1, {0, 255, 0}), 1, 1, 1, 1, 1);
    clearTo(0.0f);
    overlayPass();
    EXPECT_EQ(pixelAt(0.2f, 0.2f), (std::vector<uint8_t>{255, 0, 0})) << "near the top left";
    EXPECT_EQ(pixelAt(0.4f, 0.4f), (std::vector<uint8_t>{0, 255, 0})) << "5 over 4";
    EXPECT_EQ(pixelAt(0.6f, 0.6f), (std::vector<uint8_t>{0, 255, 0}));
    EXPECT_EQ(pixelAt(0.2f, 0.8f), (std::vector<uint8_t>{0, 0, 0}));
}

TEST_F(Overlays, AnImageStoredBottomRowFirstIsUpright) {
    // Row 0 (t = 0) red, row 1 (t = 1) blue.
    overlay(3, 0, 0, 1, 1, makeTexture(1, 2, {255, 0, 0, 0, 0, 255}), 1, 1, 1, 1, 1);
    clearTo(0.0f);
    overlayPass();
    EXPECT_EQ(pixelAt(0.5f, 0.25f), (std::vector<uint8_t>{0, 0, 255}));
    EXPECT_EQ(pixelAt(0.5f, 0.75f), (std::vector<uint8_t>{255, 0, 0}));
}

TEST_F(Overlays, ATextureThatDidNotLoadDrawsAPlainRectangle) {
    // Even when something has given the default texture object an image.
    glBindTexture(GL_TEXTURE_2D, 0);
    const uint8_t red[3] = {255, 0, 0};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 1, 1, 0, GL_RGB, GL_UNSIGNED_BYTE, red);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    overlay(3, 0.25f, 0.25f, 0.5f, 0.5f, 0, 0.2f, 0.4f, 0.6f, 1, 1);
    clearTo(0.0f);
    overlayPass();
    EXPECT_EQ(pixelAt(0.5f, 0.5f), (std::vector<uint8_t>{51, 102, 153}));
}
