// First light: a small textured cube of three limbs, placed in front of the
// camera through its table fields, cel-shaded in the view of light 1 above
// and left of the eye, drawn by one real engine frame (model pass, per-limb
// steps, limb drawer) and compared with a golden picture, once from the pool
// and once from the cube's vertex buffers.
//
// Regenerating the golden picture after an intended change of the drawing
// (from the source tree, after a build), in one command:
//   VEXEL_UPDATE_GOLDEN=1 VEXEL_FIXTURES=$PWD/tests/fixtures xvfb-run -a -s "-screen 0 800x600x24" build/tests/test_render_first_light_test --gtest_filter=FirstLight.CelShadedCubeWithOutlinesMatchesGolden
// rewrites tests/fixtures/golden/first_light.png in the source tree; look at
// it before committing.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <string>
#include <vector>

#include "app/engine_init.h"
#include "core/core_globals.h"
#include "core/polygon_pool.h"
#include "render/frame.h"
#include "render/shadows.h"
#include "resources/resource_tables.h"
#include "resources/vertex_upload.h"
#include "cube_model.h"
#include "test_support.h"

namespace {

constexpr uint32_t kModel = 60;  // below the lit, tessellated and box-culled numbers
constexpr int kW = 800, kH = 600;
constexpr int kCropX = 240, kCropY = 180, kCropW = 320, kCropH = 240;

// One engine frame straight into the window; returns the whole picture.
std::vector<uint8_t> renderFrame() {
    glClearColor(0.30f, 0.45f, 0.65f, 1.0f);
    BrvoMindentRenderel();
    return vxtest::grabBackBuffer(0, 0, kW, kH);
}

int blackPixels(const std::vector<uint8_t>& frame) {
    int n = 0;
    for (size_t i = 0; i < frame.size(); i += 3)
        if (frame[i] < 16 && frame[i + 1] < 16 && frame[i + 2] < 16) ++n;
    return n;
}

class FirstLight : public ::testing::Test {
protected:
    void SetUp() override {
        vxtest::ensureGLWindow();
        glgyarto = reinterpret_cast<const char*>(glGetString(GL_VENDOR));
        glrenderelo = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        vxtest::loadEngineQuietly();
        felbontasx = kW;
        felbontasy = kH;
        RENDERELESPRECIZITAS = 1024;
        LehetHDR = 255;  // straight into the window: no composite in the picture
        Celllathatosag = 480.0f;
        KorvonalSzelessegeAlap = 3.87f;
        const uint8_t orange[3] = {230, 140, 40}, cream[3] = {250, 235, 200};
        const uint8_t green[3] = {60, 170, 80}, white[3] = {240, 240, 240};
        vxcube::checkerTexture(17, orange, cream);
        vxcube::checkerTexture(18, green, white);
        // Half edge 1, 7.5 ahead of the eye, pitched 25 and turned 35 degrees;
        // limbs 1 and 2 share one texture, limb 3 has its own.
        vxcube::placeCube(kModel, 1.0f, 0.0f, 0.0f, -7.5f, 25.0f, 35.0f, 17, 18);
        // Light 1 above and to the left of the eye, aimed at the cube: its
        // view is the frame of the cel shading.
        ArnyekoloFenyHelyeX = -4.0f;
        ArnyekoloFenyHelyeY = 5.0f;
        ArnyekoloFenyHelyeZ = 0.0f;
        ArnyekoloFenyIdeX = 0.0f;
        ArnyekoloFenyIdeY = 0.0f;
        ArnyekoloFenyIdeZ = 7.5f;
    }

    vxtest::RunTree tree_;
};

}  // namespace

TEST_F(FirstLight, CelShadedCubeWithOutlinesMatchesGolden) {
    // The centre 320 x 240 of the frame, halved to 160 x 120.
    vxtest::expectMatchesGolden("first_light", kCropW / 2, kCropH / 2,
                                vxtest::cropAndShrink(renderFrame(), kW, kCropX, kCropY, kCropW, kCropH, 2));
}

TEST_F(FirstLight, BufferedCubeMatchesTheSameGolden) {
    // The same first frame from the cube's vertex buffers. A limb is drawn
    // without its ramp until its cel buffer is first built, which the frame
    // schedules by the frame rate; marked for a rebuild every frame, the cube
    // gets its cel buffers in its first frame already.
    HwVertexM = 1;
    ModellVidekoratyabaTolt(kModel);
    ModelltKoronkentAVGARambaKellOptimizalni[kModel] = 1;
    const std::vector<uint8_t> frame = renderFrame();
    for (uint32_t l = 1; l <= 3; ++l) {
        EXPECT_NE(ModellekVideoH[kModel][l].w[3], 0u) << "limb " << l << " has buffers";
        EXPECT_EQ(ModellekVideoH[kModel][l].w[5], 1u) << "limb " << l << " has its cel buffer";
    }
    vxtest::expectMatchesGolden("first_light", kCropW / 2, kCropH / 2,
                                vxtest::cropAndShrink(frame, kW, kCropX, kCropY, kCropW, kCropH, 2));
}

TEST_F(FirstLight, OutlinesFollowTheOutlineMode) {
    // The background has no black, so black pixels are the outline.
    const int outlined = blackPixels(renderFrame());
    EXPECT_GT(outlined, 300);
    ModellekTulajdonsagai[kModel][3] = 2;  // cel shading only
    EXPECT_LT(blackPixels(renderFrame()), outlined / 20);
}
