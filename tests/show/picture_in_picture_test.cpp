// The picture in picture of segments 23 to 25 on a screen exactly 768 lines
// high, in an X server of its own with a 1024 x 768 screen: the inset takes
// the larger geometry, the inner pass is drawn without it, and the picture
// (the kneeling hero beside the ships in a blurred inset) matches a golden one.
//
// Regenerating the golden picture after an intended change (from the source
// tree, after a build), in one command:
//   VEXEL_UPDATE_GOLDEN=1 VEXEL_FIXTURES=$PWD/tests/fixtures VEXEL_DIST=$PWD/build/dist xvfb-run -a -s "-screen 0 800x600x24" build/tests/test_show_picture_in_picture_test
// rewrites tests/fixtures/golden/show_picture_in_picture.png; look at it
// before committing.
#include <gtest/gtest.h>

#include <GL/glew.h>
#include <GL/freeglut.h>
#include <GL/glx.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/engine_init.h"
#include "core/console.h"
#include "core/core_globals.h"
#include "core/display_mode.h"
#include "core/frame_clock.h"
#include "core/polygon_pool.h"
#include "render/frame.h"
#include "render/overlays.h"
#include "render/post_processing.h"
#include "resources/resource_tables.h"
#include "show/loading_stage.h"
#include "show/show_recipes.h"
#include "show/show_runner.h"
#include "test_support.h"

namespace {

// Closes GLUT's connection before the private server goes away, so that the
// process does not end on a broken connection.
struct GlutClosed {
    ~GlutClosed() { glutExit(); }
};

double t() { return vx_showTime(*vx_showRunning()); }

struct Pass {
    bool inner, inset, frame;
    float x, y, w, h;
};
std::vector<Pass> passes;
std::vector<uint8_t> picture;
constexpr double kMoment = 145.0;

// Each frame of the passage: which pass it is and where the inset lies; the
// main picture at the moment is kept.
// Only frames drawn to the screen reach the swap.
void trace(const char* step) {
    if (vx_showSegment() != 23) return;
    const std::string s = step;
    if (s == "tint fade")
        passes.push_back({TexturabaRenderelj != 0, AtfedesekInfS[14][0] != 0, AtfedesekInfS[15][0] != 0,
                          AtfedesekInf[14][0], AtfedesekInf[14][1], AtfedesekInf[14][9], AtfedesekInf[14][10]});
    else if (s == "swap" && picture.empty() && t() + 1e-9 >= kMoment)
        picture = vxtest::grabBackBuffer(0, 0, 1024, 768);
}

}  // namespace

TEST(PictureInPicture, ScreenOf768LinesTakesTheLargerInset) {
    vxtest::PrivateX x("1024x768x24");
    ASSERT_FALSE(x.display().empty()) << "Xvfb did not start";
    setenv("DISPLAY", x.display().c_str(), 1);
    GlutClosed closeFirst;
    vxtest::ensureGLWindow();
    // The desktop-size window covers the screen; the drawing size is read back
    // from the screen as the program reads it.
    Display* dpy = glXGetCurrentDisplay();
    XResizeWindow(dpy, glXGetCurrentDrawable(), 1024, 768);
    XSync(dpy, False);
    glXSwapBuffers(dpy, glXGetCurrentDrawable());
    AblakosMod = 1;
    NINCSFELBONTASALLITAS = 1;
    RENDERELESPRECIZITAS = 1024;
    vx_readScreenSize();
    ASSERT_EQ(felbontasy, 768);
    ASSERT_EQ(felbontasx, 1024);

    const char* dist = std::getenv("VEXEL_DIST");
    ASSERT_EQ(chdir((std::string(dist ? dist : "../dist") + "/bin").c_str()), 0);
    vx_useFakeClock(1000.0, 0.04);
    {
        vxtest::StdoutCapture quiet;
        ModellekMemoriaElokeszul();
        BrvoLoadEngine();
        Hanglehet = 0;
        BetoltesSzakasz();
    }
    vx_frameTrace = trace;
    vx_showOptions = {kMoment - 1.0, 23, nullptr};
    ScriptMainLoop();

    // Inner and main pass in turn; the inset and its frame only in the main pass.
    ASSERT_GE(passes.size(), 4u);
    for (size_t k = 0; k < passes.size(); ++k) {
        const Pass& p = passes[k];
        EXPECT_EQ(p.inner, k % 2 == 0) << "frame " << k;
        EXPECT_EQ(p.inset, !p.inner) << "frame " << k;
        EXPECT_EQ(p.frame, !p.inner) << "frame " << k;
        if (p.inner) continue;
        EXPECT_FLOAT_EQ(p.x, -0.7f);
        EXPECT_FLOAT_EQ(p.y, -0.4f);
        EXPECT_FLOAT_EQ(p.w, 1.28f);
        EXPECT_FLOAT_EQ(p.h, 1.61f);
    }
    ASSERT_FALSE(picture.empty());
    vxtest::expectMatchesGolden("show_picture_in_picture", 320, 240,
                                vxtest::cropAndShrink(picture, 1024, 32, 24, 960, 720, 3));
}
