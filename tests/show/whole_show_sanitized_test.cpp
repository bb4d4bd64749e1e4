// The whole program run under AddressSanitizer and UndefinedBehaviorSanitizer:
// start-up in the 800 x 600 window of the last display fall-back, the
// start-up screen, the loading stage, the pre-roll and all 57 segments on a
// fake clock at half a second a frame, then shutdown. Once with the show's
// data and once with DATA emptied (every model, texture, landscape and music
// missing). Each run must end by itself with status 0: a sanitizer report
// ends it with another status, and a crash with a signal. Label "whole_show".
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/engine_init.h"
#include "core/console.h"
#include "core/core_globals.h"
#include "core/frame_clock.h"
#include "core/polygon_pool.h"
#include "show/loading_stage.h"
#include "show/show_runner.h"
#include "show/startup_screen.h"
#include "test_support.h"

namespace {

// Everything from the engine's start to shutdown, which exits. Runs in the
// death test's child; its console goes nowhere (a sanitizer writes to stderr).
void playToShutdown() {
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) dup2(null, 1);
    vx_useFakeClock(1000.0, 0.5);
    vxtest::ensureGLWindow();
    brvoablak = 1;  // the window ensureGLWindow made, which shutdown closes
    AblakosMod = 1;
    vx_life.glutReady = vx_life.windowOpen = vx_life.glReady = true;
    ModellekMemoriaElokeszul();
    BrvoLoadEngine();
    felbontasx = 800;
    felbontasy = 600;
    RENDERELESPRECIZITAS = 512;
    engineSzovegStubInicializal();
    BetoltesSzakasz();
    ScriptMainLoop();  // ends with shutdown
    std::fprintf(stderr, "the show returned\n");
    std::_Exit(3);
}

}  // namespace

TEST(WholeShowSanitized, PlaysToShutdownWithTheShowsData) {
    const char* dist = std::getenv("VEXEL_DIST");
    ASSERT_EQ(chdir((std::string(dist ? dist : "../dist") + "/bin").c_str()), 0);
    EXPECT_EXIT(playToShutdown(), ::testing::ExitedWithCode(0), "");
}

TEST(WholeShowSanitized, PlaysToShutdownWithDataEmptied) {
    vxtest::RunTree tree;
    for (const char* sub : {"glm", "tex", "engine", "map", "aud", "shd", "config"})
        ASSERT_EQ(rmdir(tree.path(std::string("DATA/") + sub).c_str()), 0) << sub;
    EXPECT_EXIT(playToShutdown(), ::testing::ExitedWithCode(0), "");
}
