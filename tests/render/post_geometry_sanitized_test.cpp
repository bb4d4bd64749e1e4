// Post-processing without a picture: the frame-quad and glow geometry for the
// screen setups (including degenerate sizes, under the sanitizers), the glow's
// reaction to camera motion frame by frame, and the frame-look and
// depth-of-field setters with values from "engine.in".
#include <gtest/gtest.h>

#include <cmath>

#include "core/frame_clock.h"
#include "core/view_angles.h"
#include "render/post_processing.h"
#include "render/shaders.h"
#include "resources/model_settings.h"
#include "resources/resource_tables.h"
#include "world/cameras.h"
#include "world/screen_tint.h"

TEST(PostGeometry, FrameQuadMapsTheSquareOntoTheView) {
    struct { int32_t R, Y, s, w, h; } cases[] = {
        {1024, 1024, 1024, 640, 480},  // 1280 x 1024: exactly the 640 x 480 view
        {1024, 768, 768, 853, 640},    // 1024 x 768: the picture part fills the view
        {512, 600, 512, 640, 480},     // 800 x 600 with 512 targets
        {1024, 600, 600, 1092, 819},
        {512, 0, 1, 512 * 640, 512 * 480},   // no height: s clamps to 1, no division by 0
        {512, -5, 1, 512 * 640, 512 * 480},
    };
    for (const auto& c : cases) {
        const vxFrameQuad q = vx_frameQuad(c.R, c.Y);
        EXPECT_EQ(q.s, c.s) << c.R << " " << c.Y;
        EXPECT_EQ(q.w, c.w) << c.R << " " << c.Y;
        EXPECT_EQ(q.h, c.h) << c.R << " " << c.Y;
    }
}

TEST(PostGeometry, GlowCaptureRectanglePerScreenSetup) {
    struct { int32_t R, s, X, Y, k; bool listed; float y0, x1; } cases[] = {
        {512, 512, 800, 600, 512, true, 512 - 864.0f * 512 / (1.7f * 600), 1152.0f * 512 / (2.25f * 800)},
        {512, 512, 800, 600, 256, true, 512 - 864.0f * 256 / (1.7f * 600), 1152.0f * 256 / (2.25f * 800)},
        {1024, 768, 1280, 768, 512, true, 1024 - 1.2f * 512 * 256 / 258, 512 / 1.4f * 256 / 172},
        {1024, 768, 1024, 768, 512, true, 1024 - 1.2f * 512 * 256 / 258, 512 / 1.12f * 256 / 172},
        {1024, 864, 1152, 864, 512, true, 1024 - 1.2f * 512 * 1, 512 / 1.12f * 160 / 135},  // (1024 - 864) div 137 = 1
        {1024, 960, 1280, 960, 512, true, 1024 - 1.2f * 512 * 64 / 117, 512 / 1.12f * 64 / 115},
        {1024, 1024, 1280, 1024, 512, true, 512, 512 / 1.25f},
        {1024, 600, 800, 600, 512, false, 0, 0},   // not a listed setup: no capture
        {128, 128, 800, 600, 512, false, 0, 0},
        {512, 1, 0, 0, 512, true, 512 - 864.0f * 512 / 1.7f, 1152.0f * 512 / 2.25f},  // X, Y clamp to 1
    };
    for (const auto& c : cases) {
        float y0 = -1, x1 = -1;
        ASSERT_EQ(vx_glowCaptureRect(c.R, c.s, c.X, c.Y, c.k, y0, x1), c.listed) << c.R << " s " << c.s;
        if (!c.listed) continue;
        EXPECT_NEAR(y0, c.y0, 1e-3) << c.R << " s " << c.s << " X " << c.X;
        EXPECT_NEAR(x1, c.x1, 1e-3) << c.R << " s " << c.s << " X " << c.X;
        EXPECT_TRUE(std::isfinite(y0) && std::isfinite(x1));
    }
}

TEST(PostGeometry, GlowRingRectanglePerScreenSetup) {
    struct { int32_t s, Y; uint8_t special; float x1, y0; } cases[] = {
        {512, 600, 1, 640, 0},     // 800 x 600
        {864, 864, 1, 640, -80},
        {960, 960, 1, 1100, -350},
        {1024, 1024, 1, 640, 0},
        {768, 768, 1, 640, -240},  // any other setup
        {600, 600, 1, 640, 0},     // a height of 600 comes first
        {768, 768, 0, 640, 0},     // plain glow: always the whole view
    };
    for (const auto& c : cases) {
        float r[4];
        vx_glowRingRect(c.s, c.Y, c.special, r);
        EXPECT_EQ(r[0], 0.0f);
        EXPECT_EQ(r[1], c.x1) << c.s;
        EXPECT_EQ(r[2], c.y0) << c.s;
        EXPECT_EQ(r[3], 480.0f);
    }
}

TEST(PostGlow, RestingCameraDimsAndSpreadsFrameByFrame) {
    fpss = 100.0;
    hdrmotvilagos = 1.3f * HDRalapvilagossag;  // brightest
    szethuzasertek = 0.0f;
    for (int frame = 1; frame <= 80; ++frame) {
        EXPECT_FALSE(vx_glowMotion());
        EXPECT_NEAR(szethuzasertek, std::min(1.5, 0.02 * frame), 1e-4) << frame;
        EXPECT_NEAR(hdrmotvilagos, std::max(0.45, 0.585 - 0.003 * frame), 1e-4) << frame;
        EXPECT_EQ(hdrprecizitas, 512);
    }
    // From 1.3 B down to B in 100 B frames, and the full spread after 75.
    EXPECT_FLOAT_EQ(hdrmotvilagos, 0.45f);
    EXPECT_FLOAT_EQ(szethuzasertek, 1.5f);
}

TEST(PostGlow, CameraStepOfFiveHundredthsCountsAsMoving) {
    struct { double dx; float dyaw; bool moving; } cases[] = {
        {0.05, 0, true},    // M = 0.8
        {0.02, 0, false},   // M = 0.32
        {0.0, 0.03f, true}, // angles count like the translation: M = 0.48
        {5.0, 0, true},     // M > 1 becomes 60 / fpss = 0.6
    };
    for (const auto& c : cases) {
        fpss = 100.0;
        kamerax = 10.0;
        yrot = 30.0f;
        vx_glowMotion();  // remember the camera
        hdrmotvilagos = 0.5f;
        szethuzasertek = 1.0f;
        kamerax += c.dx;
        yrot += c.dyaw;
        EXPECT_EQ(vx_glowMotion(), c.moving) << c.dx << " " << c.dyaw;
        EXPECT_EQ(hdrprecizitas, c.moving ? 512 : ALAPhdrprecizitas);
        EXPECT_NEAR(hdrmotvilagos, c.moving ? 0.503f : 0.497f, 1e-5);
        EXPECT_NEAR(szethuzasertek, c.moving ? 0.98f : 1.02f, 1e-5);
        EXPECT_FLOAT_EQ(xvolt, static_cast<float>(kamerax));
        EXPECT_FLOAT_EQ(yrotvolt, yrot);
    }
    // At 200 frames per second a big jump gives 60 / 200 = 0.3: not moving.
    fpss = 200.0;
    kamerax += 5.0;
    EXPECT_FALSE(vx_glowMotion());
}

TEST(PostGlow, WithoutMotionTheGlowOnlyStaysInItsRange) {
    GLOBALmotionblurlehet = 0;
    hdrmotvilagos = 0.9f;  // the initial value, twice the base
    szethuzasertek = 0.7f;
    kamerax = 50.0;
    EXPECT_FALSE(vx_glowMotion());
    EXPECT_FLOAT_EQ(hdrmotvilagos, 1.3f * 0.45f);
    EXPECT_FLOAT_EQ(szethuzasertek, 0.7f);
}

TEST(PostSetters, FrameLookTakesOnlyListedGlowSizes) {
    struct { uint32_t size; int32_t kept; } cases[] = {
        {256, 256}, {100, 256}, {8, 8}, {1024, 8}, {0, 8}, {512, 512}, {4, 512},
    };
    for (const auto& c : cases) {
        brvoUtoFeldolgozas(0.2f, 0.4f, 0.6f, 1.0f, 0.1f, 0.2f, 0.3f, 0.5f, c.size, false);
        EXPECT_EQ(ALAPhdrprecizitas, c.kept) << c.size;
    }
    EXPECT_FLOAT_EQ(renderelesszinerlesz, 0.2f);
    EXPECT_FLOAT_EQ(renderelesszineblesz, 0.6f);
    EXPECT_FLOAT_EQ(renderelessziner, 1.0f) << "a positive speed fades";
    EXPECT_FLOAT_EQ(hdrszing, 0.2f);
    EXPECT_FLOAT_EQ(HDRalapvilagossag, 0.5f);
    EXPECT_EQ(GLOBALmotionblurlehet, 0);

    // A still frame then uses the chosen size, a moving one 512.
    brvoUtoFeldolgozas(1, 1, 1, 1, 0.45f, 0.45f, 0.45f, 0.45f, 256, true);
    fpss = 100.0;
    vx_glowMotion();
    EXPECT_EQ(hdrprecizitas, 256);
    kamerax += 1.0;
    vx_glowMotion();
    EXPECT_EQ(hdrprecizitas, 512);
}

TEST(PostSetters, NegativeSpeedJumpsToTheTint) {
    brvoUtoFeldolgozas(0.1f, 0.2f, 0.3f, -1.0f, 0.45f, 0.45f, 0.45f, 0.45f, 512, true);
    EXPECT_FLOAT_EQ(renderelessziner, 0.1f);
    EXPECT_FLOAT_EQ(renderelesszineg, 0.2f);
    EXPECT_FLOAT_EQ(renderelesszineb, 0.3f);
    EXPECT_FLOAT_EQ(renderelesszinevalt, -1.0f);
}

TEST(PostSetters, ModelNumbersOutsideTheTableAreIgnored) {
    ModellDofParam(3999, true, 20, 40);
    EXPECT_EQ(ModellDofLehetE[3999], 1);
    EXPECT_EQ(ModellDofTavolsagok[3999][0], 20);
    EXPECT_EQ(ModellDofTavolsagok[3999][1], 40);
    ModellDofParam(4000, true, 1, 2);
    ModellDofParam(0xFFFFFFFFu, true, 1, 2);
    ModellShade(3999, 7);
    EXPECT_EQ(ModellreShaderAkasztva[3999], 7);
    ModellShade(4000, 7);
    ModellShade(0x80000000u, 7);
}

TEST(ShaderSlots, LightModelsSelectTheirPerPixelProgram) {
    struct { uint8_t model; int32_t slot; } cases[] = {
        {1, 0}, {2, -1}, {3, 1}, {4, 1}, {5, 2}, {0, -1}, {6, -1}, {255, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(vx_lightModelShaderSlot(c.model), c.slot) << int(c.model);
}
