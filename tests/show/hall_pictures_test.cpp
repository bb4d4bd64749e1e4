// The hall and the fall as the show films them, against golden pictures:
// the smoke ring around the floating figure, the hall half fallen apart, the
// figure falling between the smoke columns. The show's models come from the
// run tree, loaded at the loading stage's scales; the engine is left as
// segment 38 leaves it, and the timeline's rows 39 onwards play from there on
// the fake clock at 25 frames a second.
//
// Regenerating the golden pictures after an intended change (from the
// source tree, after a build), in one command:
//   VEXEL_UPDATE_GOLDEN=1 VEXEL_FIXTURES=$PWD/tests/fixtures VEXEL_DIST=$PWD/build/dist xvfb-run -a -s "-screen 0 800x600x24" build/tests/test_show_hall_pictures_test
// rewrites tests/fixtures/golden/hall_*.png; look at them before committing.
#include <gtest/gtest.h>

#include <GL/glew.h>
#include <GL/glx.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/engine_init.h"
#include "core/console.h"
#include "core/core_globals.h"
#include "core/frame_clock.h"
#include "core/polygon_pool.h"
#include "render/frame.h"
#include "render/model_pass.h"
#include "render/post_processing.h"
#include "resources/glm_loader.h"
#include "resources/model_settings.h"
#include "resources/resource_tables.h"
#include "resources/texture_cache.h"
#include "show/show_model_numbers.h"
#include "show/show_recipes.h"
#include "show/show_runner.h"
#include "show/show_timeline.h"
#include "test_support.h"
#include "world/instances.h"

namespace {

constexpr int kW = 640, kH = 480;  // shrunk by 2 for the golden pictures
constexpr double kFrame = 0.04;

std::string distDir() {
    const char* d = std::getenv("VEXEL_DIST");
    return d ? d : "../dist";
}

class HallPictures : public ::testing::Test {
protected:
    void SetUp() override {
        vxtest::ensureGLWindow();
        // The window is never mapped; its buffers take the new size at the next swap.
        Display* dpy = glXGetCurrentDisplay();
        XResizeWindow(dpy, glXGetCurrentDrawable(), kW, kH);
        XSync(dpy, False);
        glXSwapBuffers(dpy, glXGetCurrentDrawable());
        ASSERT_EQ(chdir((distDir() + "/bin").c_str()), 0) << distDir();
        vx_useFakeClock(1000.0, kFrame);
        vxtest::loadEngineQuietly();
        felbontasx = kW;
        felbontasy = kH;
        RENDERELESPRECIZITAS = 512;  // what start-up chooses for a screen below 768
        MinFPS = 2.0f;
        // The hall, the floating figure and the figure below, as the
        // loading stage loads and hides them.
        const struct {
            const char* file;
            int model;
            double scale;
        } models[] = {{"terem.glm", VX_MODEL_HALL, 0.15}, {"lebeg.glm", VX_MODEL_FLOATER, 0.05},
                      {"elilyen.glm", VX_MODEL_FIGURE_BELOW, 1.8}};
        for (const auto& m : models) {
            atmeretezval = m.scale;
            ModellBetolt(m.file, m.model);
            ASSERT_EQ(ModellekTulajdonsagai[m.model][0], 1u) << m.file;
            Modelllatszik(m.model, false);
        }
        atmeretezval = 1.0;
        // What segment 38 leaves: a black sky and no ground, the hall tilted
        // and blurred by depth of field, the figure rolled.
        EgboltTexturaz("fekete.tga");
        VanBetoltottTalaj = 0;
        ModellIve(VX_MODEL_HALL, 6, 0, 0);
        ModellIve(VX_MODEL_FLOATER, 0, 0, 10);
        ModellDofParam(VX_MODEL_HALL, true, 1, 1);
        DOFelmosas = 2;
    }

    // Plays the timeline's rows from segment 39 on, from `from` seconds of the
    // show clock until `until`: rows that end before `from` only set up, as
    // in the show. Returns the last frame drawn.
    std::vector<uint8_t> play(double from, double until) {
        ShowState s{};
        s.start = jelenlegi_ido() - from;
        for (int k = 38; k < VX_SHOW_SEGMENTS; ++k) {
            const ShowSegment& seg = VX_SHOW_TIMELINE[k];
            s.segment = k + 1;
            if (seg.setUp) seg.setUp(s);
            while (vx_showTime(s) < seg.end) {
                if (vx_showTime(s) >= until) return vxtest::grabBackBuffer(0, 0, kW, kH);
                s.framesThisPass = 0;
                if (seg.frame) seg.frame(s);
                if (s.framesThisPass == 0) vx_showFrame(s);
            }
        }
        return vxtest::grabBackBuffer(0, 0, kW, kH);
    }

    static void expectGolden(const char* name, const std::vector<uint8_t>& frame) {
        vxtest::expectMatchesGolden(name, kW / 2, kH / 2, vxtest::cropAndShrink(frame, kW, 0, 0, kW, kH, 2));
    }
};

}  // namespace

TEST_F(HallPictures, SmokeRingAroundTheFloatingFigure) {
    expectGolden("hall_smoke_ring", play(vx_cue(5, 23), vx_cue(5, 27)));
}

TEST_F(HallPictures, HallHalfFallenApart) {
    expectGolden("hall_falling_apart", play(vx_cue(6, 26), vx_cue(6, 31.3f)));
}

TEST_F(HallPictures, FigureFallingBetweenTheSmokeColumns) {
    expectGolden("hall_fall_smoke_columns", play(vx_cue(6, 33), vx_cue(6, 42)));
}
