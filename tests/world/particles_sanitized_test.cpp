// Particle systems at the edges of their tables and numbers, built with
// AddressSanitizer and UBSan: spreads too small for a whole random step,
// the last emitter's particle count, counts beyond the pool, emitter,
// model, limb, offset and texture numbers outside their tables, and GL
// calls that must stay balanced.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <cmath>
#include <limits>

#include "core/frame_clock.h"
#include "core/polygon_pool.h"
#include "particle_scene.h"
#include "render/particle_drawer.h"
#include "render/projection.h"
#include "resources/resource_tables.h"
#include "test_support.h"
#include "world/particles.h"
#include "world/physics.h"

namespace {

class ParticleEdges : public ::testing::Test {
protected:
    void SetUp() override {
        vxtest::ensureGLWindow();
        srand(99);
        fpss = 100.0;
    }
    vxtest::RunTree tree_;
};

}  // namespace

TEST_F(ParticleEdges, SpreadBelowOneHundredthGivesNoRandomSpeed) {
    // A y spread above 0.001 but below 0.01 has no whole hundredth to draw
    // from: the speed is 0 (not a modulo by zero). 0.001 or less keeps the
    // old speed; huge and infinite spreads stay within rand's range.
    const float inf = std::numeric_limits<float>::infinity();
    struct Case { float spread, lo, hi; } cases[] = {
        {0.005f, 0.0f, 0.0f},
        {0.0099f, 0.0f, 0.0f},
        {0.01f, 0.0f, 0.0f},
        {0.001f, 0.5f, 0.5f},                          // kept
        {std::nanf(""), 0.5f, 0.5f},                   // kept
        {1e30f, 0.0f, 2147483647.0f / 100},
        {inf, 0.0f, 2147483647.0f / 100},
    };
    ygravitacio = 0;
    for (const Case& c : cases) {
        ReszecskeLetrehoz(0, 0, 0, 0, 0, c.spread, 0, 0, 1, 1, 1, 1);
        for (int i = 0; i < SIMA_RESZECSKE; ++i) Reszecskekf[0][i][8] = 0.5f;
        ReszecskekFeldolgoz(true);
        for (int i = 0; i < SIMA_RESZECSKE; ++i) {
            ASSERT_GE(Reszecskekf[0][i][8], c.lo) << "spread " << c.spread;
            ASSERT_LE(Reszecskekf[0][i][8], c.hi) << "spread " << c.spread;
        }
        ReszecskeTorol(0);
    }
}

TEST_F(ParticleEdges, LastEmitterCountsWithTheExtraRecord) {
    // Emitter 383's count is word 0 of a record past the last emitter.
    Reszecskeki[383] = 2;
    ReszecskekInit[383][8] = 10;
    ReszecskekInit[MAX_RESZECSKERENDSZER][0] = 3;
    ReszecskekFeldolgoz(true);
    EXPECT_GT(Reszecskekf[383][2][6], 0.0f);
    EXPECT_EQ(Reszecskekf[383][3][6], 0.0f);
    ReszecskeMegszuntet(383);
    EXPECT_EQ(ReszecskekInit[MAX_RESZECSKERENDSZER][0], 0.0f);
}

TEST_F(ParticleEdges, CountsBeyondThePoolAreClampedForMovingAndDrawing) {
    const float inf = std::numeric_limits<float>::infinity();
    for (float count : {2049.0f, 1e9f, inf}) {
        Reszecskeki[383] = 2;
        ReszecskekInit[383][8] = 1000;
        ReszecskekInit[383][10] = 0.1f;
        ReszecskekInit[MAX_RESZECSKERENDSZER][0] = count;
        for (int i = 0; i < MAX_RESZECSKE; ++i) Reszecskekf[383][i][6] = 0;
        vxpart::farAxisCamera();
        felkeszit();
        ReszecskekFeldolgoz(false);
        EXPECT_FLOAT_EQ(Reszecskekf[383][MAX_RESZECSKE - 1][6], 0.02f) << count;
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(ParticleEdges, EmitterNumbersOutsideTheTableAreIgnored) {
    for (uint32_t n : {384u, 385u, 1000u, 0x7FFFFFFFu, 0xFFFFFFFFu}) {
        ReszecskeLetrehoz(n, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);
        TexturazottReszecskeLetrehoz(n, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, "x.tga", 1, 1);
        ReszecskeElhelyez(n, 1, 2, 3);
        ReszecskeMegszuntet(n);
        ReszecskeTorol(n);
        ReszecskeKikapcsolENGINELVL(n);
        ReszecskeBekapcsolENGINELVL(n);
        ReszecskeAlfaTipus(n, 1);
        ReszecskeSokszogreRagaszt(n, 1, 1, 1);
        ReszecskeSokszogreRagasztEngedelyez(n, true);
    }
    for (int n = 0; n < MAX_RESZECSKERENDSZER; ++n) ASSERT_EQ(Reszecskeki[n], 0) << n;
    EXPECT_EQ(ReszecskekInit[MAX_RESZECSKERENDSZER][0], 0.0f);
}

TEST_F(ParticleEdges, GluedNumbersOutsideTheTablesAreSkipped) {
    {
        vxtest::StdoutCapture quiet;
        ReszecskeSokszogreRagaszt(1, 10, 1, 0);
        ReszecskeSokszogCiklus();  // no pool yet: nothing to read
        ModellekMemoriaElokeszul();
    }
    struct Case { uint32_t model, limb, offset; } cases[] = {
        {0xFFFF, 1, 0},     // model -1
        {0x8000, 1, 0},     // model -32768
        {4000, 1, 0},
        {10, 0xFFFF, 0},    // limb -1
        {10, 256, 0},
        {10, 0x7FFF, 0},
        {10, 1, 0xFFFF},    // offset -1
        {10, 1, 0x8000},
    };
    for (const Case& c : cases) {
        ReszecskeElhelyez(1, -1, -1, -1);
        ReszecskeSokszogreRagaszt(1, c.model, c.limb, c.offset);
        ReszecskeSokszogCiklus();
        EXPECT_EQ(ReszecskekInit[1][1], -1.0f) << c.model << " " << c.limb << " " << c.offset;
    }
    ModellekLimbTulajdonsagaiO[10][1][3] = ~0ull - 2;  // first polygon far past the pool
    ReszecskeSokszogreRagaszt(1, 10, 1, 5);
    ReszecskeSokszogCiklus();
    EXPECT_EQ(ReszecskekInit[1][1], -1.0f);
}

TEST_F(ParticleEdges, TextureSlotOutsideTheTableDrawsUntextured) {
    Reszecskeki[4] = 2;
    ReszecskekInit[4][8] = 10;
    ReszecskekInit[4][10] = 0.5f;
    ReszecskekInit[5][0] = 2;
    ReszecskekTextr[4] = 70000;
    vxpart::farAxisCamera();
    felkeszit();
    ReszecskekFeldolgoz(false);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}
