// The loading-screen rabbit mid-hop: the generated mascot with its frame
// files, advanced by the engine's own frame (the playback step runs inside
// it) to the top of its hop, compared with a golden picture and with the
// base pose it started from.
//
// Regenerating the golden picture after an intended change of the drawing or
// the mascot (from the source tree, after a build), in one command:
//   VEXEL_UPDATE_GOLDEN=1 VEXEL_FIXTURES=$PWD/tests/fixtures VEXEL_DIST=$PWD/build/dist xvfb-run -a -s "-screen 0 800x600x24" build/tests/test_render_rabbit_hop_test --gtest_filter=RabbitHop.MidHopMatchesGolden
// rewrites tests/fixtures/golden/rabbit_hop.png in the source tree; look at
// it before committing.
#include <gtest/gtest.h>

#include <GL/glew.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/engine_init.h"
#include "core/core_globals.h"
#include "core/frame_clock.h"
#include "core/polygon_pool.h"
#include "render/frame.h"
#include "render/shadows.h"
#include "resources/glm_loader.h"
#include "resources/resource_tables.h"
#include "show/show_model_numbers.h"
#include "test_support.h"
#include "world/animation.h"
#include "world/instances.h"

namespace {

constexpr int kW = 800, kH = 600;
constexpr int kCropX = 240, kCropY = 180, kCropW = 320, kCropH = 240;

std::string distDir() {
    const char* d = std::getenv("VEXEL_DIST");
    return d ? d : "../dist";
}

class RabbitHop : public ::testing::Test {
protected:
    void SetUp() override {
        vxtest::ensureGLWindow();
        glgyarto = reinterpret_cast<const char*>(glGetString(GL_VENDOR));
        glrenderelo = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        vxtest::loadEngineQuietly();  // in the empty run tree: no sky around the rabbit
        HwVertexM = 0;
        felbontasx = kW;
        felbontasy = kH;
        RENDERELESPRECIZITAS = 1024;
        LehetHDR = 255;  // straight into the window: no composite in the picture
        Celllathatosag = 480.0f;
        KorvonalSzelessegeAlap = 3.87f;

        ASSERT_EQ(chdir((distDir() + "/bin").c_str()), 0) << distDir();
        ModellBetolt("nyuf.glm", VX_MODEL_MASCOT);
        ASSERT_EQ(OsszesFrame(VX_MODEL_MASCOT), 10);
        Modellelhelyez(VX_MODEL_MASCOT, 0.0f, -2.6f, 13.0f);
        ModellIve(VX_MODEL_MASCOT, 0.0f, 25.0f, 0.0f);
        // Light 1 above and to the left of the eye, aimed at the rabbit: its
        // view is the frame of the cel shading.
        ArnyekoloFenyHelyeX = -4.0f;
        ArnyekoloFenyHelyeY = 5.0f;
        ArnyekoloFenyHelyeZ = 0.0f;
        ArnyekoloFenyIdeX = 0.0f;
        ArnyekoloFenyIdeY = 0.0f;
        ArnyekoloFenyIdeZ = 13.0f;
    }

    // One engine frame with the playback step taking the rabbit from
    // `from` to `to` (speed 0: no step); the whole picture.
    std::vector<uint8_t> frameAt(double from, double to) {
        fpss = 60.0;  // one key frame per unit of speed
        AnimacioIdeteker(VX_MODEL_MASCOT, static_cast<float>(from));
        AnimacioSebessege(VX_MODEL_MASCOT, static_cast<float>(to - from));
        glClearColor(0.30f, 0.45f, 0.65f, 1.0f);
        BrvoMindentRenderel();
        EXPECT_DOUBLE_EQ(ModellekAnimTart[VX_MODEL_MASCOT][0], to);
        return vxtest::grabBackBuffer(0, 0, kW, kH);
    }

    vxtest::RunTree tree_;
};

}  // namespace

// Frame 3 is frame file 1: a quarter through the loop, the top of the hop
// with the right arm raised.
TEST_F(RabbitHop, MidHopMatchesGolden) {
    const std::vector<uint8_t> hop = frameAt(2.5, 3.0);
    vxtest::expectMatchesGolden("rabbit_hop", kCropW / 2, kCropH / 2,
                                vxtest::cropAndShrink(hop, kW, kCropX, kCropY, kCropW, kCropH, 2));
}

TEST_F(RabbitHop, MidHopDiffersFromTheBasePose) {
    const std::vector<uint8_t> base = frameAt(1.0, 1.0);
    const std::vector<uint8_t> hop = frameAt(2.5, 3.0);
    EXPECT_GT(vxtest::changedPixels(base, hop, kW, 30).count, 1500);
    // Frame 9, the last frame file, closes the loop in the base pose.
    EXPECT_EQ(vxtest::changedPixels(base, frameAt(8.5, 9.0), kW, 30).count, 0);
}
