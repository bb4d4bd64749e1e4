// Smoke columns: two textured emitters of soft puffs, pre-warmed, lifted by
// their own wind against gravity and fading as they rise, drawn by one real
// engine frame over a dusk background: the left one adds light, the right
// one darkens. Compared with a golden picture.
//
// Regenerating the golden picture after an intended change of the drawing
// (from the source tree, after a build), in one command:
//   VEXEL_UPDATE_GOLDEN=1 VEXEL_FIXTURES=$PWD/tests/fixtures xvfb-run -a -s "-screen 0 800x600x24" build/tests/test_world_smoke_column_test --gtest_filter=SmokeColumn.RisingLightAndDarkSmokeMatchesGolden
// rewrites tests/fixtures/golden/smoke_column.png in the source tree; look
// at it before committing.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "app/engine_init.h"
#include "core/core_globals.h"
#include "core/polygon_pool.h"
#include "particle_scene.h"
#include "render/draw_inputs.h"
#include "render/frame.h"
#include "test_support.h"
#include "render/particle_drawer.h"
#include "world/cameras.h"
#include "world/particles.h"
#include "world/world_frame.h"

namespace {

constexpr int kW = 800, kH = 600;
constexpr int kCropX = 200, kCropY = 60, kCropW = 400, kCropH = 480;

// Lumpy value noise from an integer hash, 0..1, on a grid of `cell` pixels.
float lumps(int x, int y, int cell, unsigned seed) {
    auto hash = [&](int i, int j) {
        unsigned h = static_cast<unsigned>(i) * 73856093u ^ static_cast<unsigned>(j) * 19349663u ^ seed * 83492791u;
        h ^= h >> 13;
        h *= 0x5bd1e995u;
        h ^= h >> 15;
        return (h & 0xffff) / 65535.0f;
    };
    const float fx = static_cast<float>(x) / cell, fy = static_cast<float>(y) / cell;
    const int i = static_cast<int>(fx), j = static_cast<int>(fy);
    const float u = fx - i, v = fy - j;
    const float su = u * u * (3 - 2 * u), sv = v * v * (3 - 2 * v);
    const float a = hash(i, j) + (hash(i + 1, j) - hash(i, j)) * su;
    const float b = hash(i, j + 1) + (hash(i + 1, j + 1) - hash(i, j + 1)) * su;
    return a + (b - a) * sv;
}

// A 64 x 64 soft puff on black: lumpy inside, gone well before the edge.
std::string puffTGA() {
    return vxpart::tga(64, [](int x, int y, uint8_t* c) {
        const float dx = (x + 0.5f) / 32 - 1, dy = (y + 0.5f) / 32 - 1;
        const float d = std::sqrt(dx * dx + dy * dy);
        const float t = std::fmin(std::fmax((d - 0.35f) / 0.55f, 0.0f), 1.0f);
        const float window = 1 - t * t * (3 - 2 * t);
        const float body = 0.45f + 0.35f * lumps(x, y, 16, 1) + 0.2f * lumps(x, y, 6, 2);
        c[0] = c[1] = c[2] = static_cast<uint8_t>(std::lround(235 * window * body));
    });
}

class SmokeColumn : public ::testing::Test {
protected:
    void SetUp() override {
        vxtest::ensureGLWindow();
        glgyarto = reinterpret_cast<const char*>(glGetString(GL_VENDOR));
        glrenderelo = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        vxtest::loadEngineQuietly();
        srand(4242);
        felbontasx = kW;
        felbontasy = kH;
        RENDERELESPRECIZITAS = 1024;
        LehetHDR = 255;       // straight into the window: no composite in the picture
        fenyiranyoscell = 0;  // no light view: the picture is the particles' alone
        tree_.write("DATA/tex/fust_teszt.tga", puffTGA());

        // Eye 12 units in front of the columns' plane, a little above their base.
        vxpart::farAxisCamera(0.5f);
        kameraz = -(vxpart::kPlaneZ + 12.0f);
        const float z = -vxpart::kPlaneZ;
        TexturazottReszecskeLetrehoz(11, -1.6f, -4.5f, z, 3.0f, 2.0f, 1.0f, 1, 0.08f, 0.076f, 0.068f, 3.0f,
                                     "fust_teszt.tga", 1.3f, 92);
        TexturazottReszecskeLetrehoz(12, 1.6f, -4.5f, z, 3.0f, 2.0f, 1.0f, 1, 0.07f, 0.07f, 0.075f, 3.0f,
                                     "fust_teszt.tga", 1.3f, 92);
        ReszecskeAlfaTipus(12, 1);
        ReszecskeSajatSzele[11][1] = 14.0f;
        ReszecskeSajatSzele[12][1] = 14.0f;
        ReszecskeSajatSzele[12][0] = 1.5f;  // drifts right as it rises
        ReszecskekEloreCachel();
        // The pre-warm's coarse steps leave the puffs in layers; four lives
        // at the frame's own rate spread them into a column.
        for (int i = 0; i < 240; ++i) ReszecskekFeldolgoz(true);
    }

    std::vector<uint8_t> renderFrame() {
        glClearColor(0.33f, 0.31f, 0.45f, 1.0f);
        BrvoMindentRenderel();
        return vxtest::grabBackBuffer(0, 0, kW, kH);
    }

    vxtest::RunTree tree_;
};

}  // namespace

TEST_F(SmokeColumn, RisingLightAndDarkSmokeMatchesGolden) {
    // The middle 400 x 480 of the frame, halved to 200 x 240.
    vxtest::expectMatchesGolden("smoke_column", kCropW / 2, kCropH / 2,
                                vxtest::cropAndShrink(renderFrame(), kW, kCropX, kCropY, kCropW, kCropH, 2));
}

TEST_F(SmokeColumn, FrameDrawsNoParticlesWithParticlesOff) {
    const uint8_t bg[3] = {84, 79, 115};
    const vxpart::Box on = vxpart::litBox(renderFrame(), kW, bg);
    EXPECT_GT(on.h(), 200) << "a column several units high";
    reszecskekbe = 0;
    const float age = Reszecskekf[11][0][6];
    EXPECT_EQ(vxpart::litBox(renderFrame(), kW, bg).x1, -1);
    EXPECT_EQ(Reszecskekf[11][0][6], age) << "nor moved";
}
