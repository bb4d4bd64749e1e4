// Whole engine frames through post-processing, compared with golden pictures:
// depth of field (a far cube blurred behind a sharp near one), the glow as a
// halo (small glow size), and the glow at its default size at 1280 x 1024
// with 1024 render targets; and the picture's border as bright as inside.
//
// Regenerating the golden pictures after an intended change (from the source
// tree, after a build), one process per test as ctest runs them, in one command:
//   for t in DepthOfFieldBlursTheFarCubeOnly GlowAroundABrightCube GlowAt1280x1024WithFullSizeTargets; do VEXEL_UPDATE_GOLDEN=1 VEXEL_FIXTURES=$PWD/tests/fixtures xvfb-run -a -s "-screen 0 800x600x24" build/tests/test_render_post_golden_test --gtest_filter=PostGolden.$t; done
// rewrites tests/fixtures/golden/post_*.png in the source tree; look at them
// before committing.
#include <gtest/gtest.h>

#include <GL/glew.h>
#include <GL/glx.h>

#include <string>
#include <vector>

#include "app/engine_init.h"
#include "core/core_globals.h"
#include "core/frame_clock.h"
#include "core/polygon_pool.h"
#include "cube_model.h"
#include "render/frame.h"
#include "render/model_pass.h"
#include "render/post_processing.h"
#include "resources/resource_tables.h"
#include "test_support.h"

namespace {

constexpr uint32_t kFar = 60, kNear = 61;  // below the lit, tessellated and box-culled numbers

// Loads the engine into the test window at w x h with R x R render targets.
void loadEngine(int w, int h, int32_t R, uint8_t glow) {
    vxtest::ensureGLWindow();
    if (w != 800 || h != 600) {
        // The window is never mapped; its buffers take the new size at the next swap.
        Display* dpy = glXGetCurrentDisplay();
        XResizeWindow(dpy, glXGetCurrentDrawable(), w, h);
        XSync(dpy, False);
        glXSwapBuffers(dpy, glXGetCurrentDrawable());
    }
    glgyarto = reinterpret_cast<const char*>(glGetString(GL_VENDOR));
    glrenderelo = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    felbontasx = w;
    felbontasy = h;
    RENDERELESPRECIZITAS = R;
    LehetHDR = glow;
    vxtest::loadEngineQuietly();
    Celllathatosag = 480.0f;
    KorvonalSzelessegeAlap = 3.87f;
    // A steady 100 frames per second: no measurement during the test.
    ennyitvarfpsszamelott = 1000000;
    fps = fpss = 100.0;
    const uint8_t orange[3] = {230, 140, 40}, cream[3] = {250, 235, 200};
    const uint8_t green[3] = {60, 170, 80}, white[3] = {240, 240, 240};
    vxcube::checkerTexture(17, orange, cream);
    vxcube::checkerTexture(18, green, white);
}

// n engine frames on the engine's black: the composite adds the picture to
// the cleared window, so another clear colour would show through it.
std::vector<uint8_t> renderFrames(int n, int w, int h) {
    for (int i = 0; i < n; ++i) {
        glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
        BrvoMindentRenderel();
    }
    return vxtest::grabBackBuffer(0, 0, w, h);
}

class PostGolden : public ::testing::Test {
protected:
    vxtest::RunTree tree_;
};

}  // namespace

TEST_F(PostGolden, DepthOfFieldBlursTheFarCubeOnly) {
    // The blur needs post-processing with glow; a black glow keeps the
    // picture to depth of field alone.
    loadEngine(800, 600, 512, 1);
    brvoUtoFeldolgozas(1, 1, 1, 1, 0, 0, 0, 0.45f, 512, true);
    vxcube::placeCube(kFar, 1.0f, -1.6f, 0.6f, -12.0f, 20.0f, 325.0f, 17, 18);
    vxcube::placeCube(kNear, 1.0f, 1.2f, -0.4f, -6.0f, 25.0f, 325.0f, 17, 18);
    ModellDofLehetE[kFar] = 1;
    ModellDofTavolsagok[kFar][0] = 0;  // focus 0: always blurred
    DOFelmosas = 3;  // the show's strongest
    vxtest::expectMatchesGolden("post_depth_of_field", 200, 150,
                                vxtest::cropAndShrink(renderFrames(1, 800, 600), 800, 240, 190, 400, 300, 2));
}

TEST_F(PostGolden, GlowAroundABrightCube) {
    loadEngine(800, 600, 512, 1);
    // A small glow size: the ring's 64 x 64 copies, stretched back over the
    // square, spread the light of the bright face into a halo.
    brvoUtoFeldolgozas(1, 1, 1, 1, 0.45f, 0.45f, 0.45f, 0.45f, 64, true);
    vxcube::placeCube(kNear, 1.0f, 0.0f, 0.0f, -6.5f, 25.0f, 325.0f, 17, 18);
    vxtest::expectMatchesGolden("post_glow", 200, 150,
                                vxtest::cropAndShrink(renderFrames(8, 800, 600), 800, 200, 150, 400, 300, 2));
}

TEST_F(PostGolden, GlowAt1280x1024WithFullSizeTargets) {
    loadEngine(1280, 1024, 1024, 1);
    vxcube::placeCube(kNear, 1.0f, 0.0f, 0.0f, -6.5f, 25.0f, 325.0f, 17, 18);
    const std::vector<uint8_t> frame = renderFrames(8, 1280, 1024);
    vxtest::expectMatchesGolden("post_glow_1280", 160, 128, vxtest::cropAndShrink(frame, 1280, 320, 256, 640, 512, 4));
}

// Mean brightness of rows y0..y0+n-1 (columns x0..x0+m-1) of an RGB frame.
static double meanOf(const std::vector<uint8_t>& rgb, int w, int x0, int y0, int m, int n) {
    double sum = 0.0;
    for (int y = y0; y < y0 + n; ++y)
        for (int x = x0; x < x0 + m; ++x)
            for (int c = 0; c < 3; ++c) sum += rgb[(static_cast<size_t>(y) * w + x) * 3 + c];
    return sum / (3.0 * m * n);
}

// A face of one colour fills the view; with the glow at its default size the
// picture's outer three rows and columns are as bright as the three inside
// them. Where the render square is smaller than the targets (1024 x 768) the
// texels past the square are black, and where the glow capture falls short
// of the kept corner (512 targets) the ring's top rows were black: both
// darkened a band along the border.
TEST_F(PostGolden, PictureBorderIsAsBrightAsInside) {
    struct Screen {
        int w, h;
        int32_t R;
    };
    for (const Screen& sc : {Screen{800, 600, 512}, Screen{1024, 768, 1024}}) {
        SCOPED_TRACE(std::to_string(sc.w) + "x" + std::to_string(sc.h));
        loadEngine(sc.w, sc.h, sc.R, 1);
        brvoUtoFeldolgozas(1, 1, 1, 1, 0.45f, 0.45f, 0.45f, 0.45f, 512, true);
        const uint8_t grey[3] = {150, 150, 150};
        vxcube::checkerTexture(19, grey, grey);
        vxcube::placeCube(kNear, 30.0f, 0.0f, 0.0f, -40.0f, 0.0f, 0.0f, 19, 19);
        const std::vector<uint8_t> f = renderFrames(8, sc.w, sc.h);
        const int W = sc.w, H = sc.h;
        // Row 0 of the grabbed picture is its top.
        const double top = meanOf(f, W, 0, 0, W, 3), belowTop = meanOf(f, W, 0, 3, W, 3);
        const double bottom = meanOf(f, W, 0, H - 3, W, 3), aboveBottom = meanOf(f, W, 0, H - 6, W, 3);
        const double left = meanOf(f, W, 0, 0, 3, H), insideLeft = meanOf(f, W, 3, 0, 3, H);
        const double right = meanOf(f, W, W - 3, 0, 3, H), insideRight = meanOf(f, W, W - 6, 0, 3, H);
        ASSERT_GT(belowTop, 40.0);  // the face fills the view
        EXPECT_GT(top / belowTop, 0.97);
        EXPECT_GT(bottom / aboveBottom, 0.97);
        EXPECT_GT(left / insideLeft, 0.97);
        EXPECT_GT(right / insideRight, 0.97);
    }
}
