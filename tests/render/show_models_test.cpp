// Two of the show's generated models through the engine's own frame: the
// hooded hero mid-stride (its walk frames played by the frame's playback
// step) and the castle on its floating crag, each compared with a golden
// picture; and the walk loop closing on the pose it starts from.
//
// Regenerating the golden pictures after an intended change of the drawing
// or the models (from the source tree, after a build), one process per
// picture as ctest runs them (the engine's state is global):
//   for t in HeroMidStride Castle; do VEXEL_UPDATE_GOLDEN=1 VEXEL_FIXTURES=$PWD/tests/fixtures VEXEL_DIST=$PWD/build/dist xvfb-run -a -s "-screen 0 800x600x24" build/tests/test_render_show_models_test --gtest_filter=ShowModels.${t}MatchesGolden; done
// rewrites tests/fixtures/golden/hero_stride.png and castle.png in the source
// tree; look at them before committing.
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
#include "world/cameras.h"
#include "world/instances.h"

namespace {

constexpr int kW = 800, kH = 600;

std::string distDir() {
    const char* d = std::getenv("VEXEL_DIST");
    return d ? d : "../dist";
}

class ShowModels : public ::testing::Test {
protected:
    void SetUp() override {
        vxtest::ensureGLWindow();
        glgyarto = reinterpret_cast<const char*>(glGetString(GL_VENDOR));
        glrenderelo = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        vxtest::loadEngineQuietly();  // in the empty run tree: no sky behind the models
        HwVertexM = 0;
        felbontasx = kW;
        felbontasy = kH;
        RENDERELESPRECIZITAS = 1024;
        LehetHDR = 255;  // straight into the window: no composite in the picture
        Celllathatosag = 480.0f;
        KorvonalSzelessegeAlap = 3.87f;
        ASSERT_EQ(chdir((distDir() + "/bin").c_str()), 0) << distDir();
    }

    // Loads a model at a load scale and stands it at the world's origin.
    void load(const char* file, uint32_t m, double scale) {
        atmeretezval = scale;
        ModellBetolt(file, m);
        atmeretezval = 1.0;
        ASSERT_EQ(ModellekTulajdonsagai[m][0], 1u) << file;
        Modellelhelyez(m, 0.0f, 0.0f, 0.0f);
    }

    // The camera cut to `eye` looking at `at`, as the show cuts it, with
    // light 1 (the frame of the cel shading) at the eye and aimed the same
    // way, so that what faces the camera is lit.
    void look(float ex, float ey, float ez, float ax, float ay, float az) {
        KameraVektorokTorol();
        KameraIdeUsztat(ex, ey, ez, ax, ay, az, -1.0f, 0.9f);
        KameraIdeUsz();
        ArnyekoloFenyHelyeX = ex;
        ArnyekoloFenyHelyeY = ey;
        ArnyekoloFenyHelyeZ = ez;
        ArnyekoloFenyIdeX = ax;
        ArnyekoloFenyIdeY = ay;
        ArnyekoloFenyIdeZ = az;
    }

    // One engine frame with the playback step taking model m from key
    // position `from` to `to`; the whole picture.
    std::vector<uint8_t> frameAt(uint32_t m, double from, double to) {
        fpss = 60.0;  // one key frame per unit of speed
        AnimacioIdeteker(m, static_cast<float>(from));
        AnimacioSebessege(m, static_cast<float>(to - from));
        glClearColor(0.55f, 0.62f, 0.78f, 1.0f);
        BrvoMindentRenderel();
        EXPECT_DOUBLE_EQ(ModellekAnimTart[m][0], to);
        return vxtest::grabBackBuffer(0, 0, kW, kH);
    }

    vxtest::RunTree tree_;
};

}  // namespace

// Key 3 is frame file 1, two ninths into the cycle: the left heel comes down
// far ahead, the right foot pushes off behind, the arms swing against them.
TEST_F(ShowModels, HeroMidStrideMatchesGolden) {
    load("hos_megy.glm", VX_MODEL_HERO_WALKING, 0.05);
    ASSERT_EQ(OsszesFrame(VX_MODEL_HERO_WALKING), 11);
    look(-2.2f, 2.5f, -4.6f, 0.0f, 2.1f, 0.0f);
    const std::vector<uint8_t> stride = frameAt(VX_MODEL_HERO_WALKING, 2.5, 3.0);
    vxtest::expectMatchesGolden("hero_stride", 200, 270, vxtest::cropAndShrink(stride, kW, 200, 30, 400, 540, 2));
}

TEST_F(ShowModels, HeroWalkLoopClosesOnTheStandingPose) {
    load("hos_megy.glm", VX_MODEL_HERO_WALKING, 0.05);
    look(-2.2f, 2.5f, -4.6f, 0.0f, 2.1f, 0.0f);
    const std::vector<uint8_t> base = frameAt(VX_MODEL_HERO_WALKING, 1.0, 1.0);
    EXPECT_GT(vxtest::changedPixels(base, frameAt(VX_MODEL_HERO_WALKING, 2.5, 3.0), kW, 30).count, 3000);
    // key 10, the last frame file, is the base pose the loop snaps back to
    EXPECT_EQ(vxtest::changedPixels(base, frameAt(VX_MODEL_HERO_WALKING, 9.5, 10.0), kW, 30).count, 0);
}

// The castle from above its gate side, as its flights pass it.
TEST_F(ShowModels, CastleMatchesGolden) {
    load("kastely.glm", VX_MODEL_CASTLE, 1.0);
    look(-80.0f, 55.0f, -95.0f, 0.0f, 12.0f, 0.0f);
    const std::vector<uint8_t> frame = frameAt(VX_MODEL_CASTLE, 1.0, 1.0);
    vxtest::expectMatchesGolden("castle", 240, 200, vxtest::cropAndShrink(frame, kW, 160, 100, 480, 400, 2));
}
