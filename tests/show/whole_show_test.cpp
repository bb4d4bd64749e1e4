// The whole show as the program plays it, from the run tree: the loading
// stage, the pre-roll and every segment to the end of the show, on a fake
// clock that moves half a second with every frame (about 1200 frames). Its
// ctest label is "whole_show"; it runs with the rest of the suite.
#include <gtest/gtest.h>

#include <GL/glew.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <string>

#include "app/engine_init.h"
#include "core/console.h"
#include "core/core_globals.h"
#include "core/polygon_pool.h"
#include "render/frame.h"
#include "show/loading_stage.h"
#include "show/show_runner.h"
#include "test_support.h"

namespace {

std::map<int, int> framesOf;  // frames drawn per segment (0: the pre-roll)
void countFrame(const char* step) {
    if (std::string(step) == "tint fade") ++framesOf[vx_showSegment()];
}

double endedAt = -1.0;
void recordEnd() { endedAt = vx_showTime(*vx_showRunning()); }

}  // namespace

TEST(WholeShow, EverySegmentDrawsAndTheShowEndsAt599Seconds) {
    const char* dist = std::getenv("VEXEL_DIST");
    ASSERT_EQ(chdir((std::string(dist ? dist : "../dist") + "/bin").c_str()), 0);
    vxtest::startEngineOnFakeClock(0.5);
    {
        vxtest::StdoutCapture quiet;
        felbontasx = 800;
        felbontasy = 600;
        RENDERELESPRECIZITAS = 1024;
        BetoltesSzakasz();
    }
    vx_frameTrace = countFrame;
    vx_showOptions = {0.0, VX_SHOW_SEGMENTS, recordEnd};
    ScriptMainLoop();

    EXPECT_EQ(framesOf[0], 4);
    for (int seg = 1; seg <= VX_SHOW_SEGMENTS; ++seg) EXPECT_GT(framesOf[seg], 0) << "segment " << seg;
    EXPECT_GE(endedAt, VX_SHOW_END);
    EXPECT_LT(endedAt, VX_SHOW_END + 0.5);
    EXPECT_EQ(vx_showSegment(), VX_SHOW_SEGMENTS);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}
