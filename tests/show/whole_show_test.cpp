// The whole show as the program plays it, from the run tree: the loading
// stage, the pre-roll and every segment to the end of the show, on a fake
// clock that moves half a second with every frame (about 1200 frames). Its
// ctest label is "whole_show"; it runs with the rest of the suite. The world
// steps before the links change none of the show's models.
#include <gtest/gtest.h>

#include <GL/glew.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "app/engine_init.h"
#include "core/console.h"
#include "core/core_globals.h"
#include "core/polygon_pool.h"
#include "render/frame.h"
#include "resources/resource_tables.h"
#include "show/loading_stage.h"
#include "show/show_runner.h"
#include "test_support.h"

namespace {

std::map<int, int> framesOf;  // frames drawn per segment (0: the pre-roll)

// The show moves, turns, shows and hides its models itself; the world steps
// before the links (walk orders, physics, the swimming and first-person
// automata, with the hero as built) must leave every loaded model as the
// show left it. Visible flag and root record per model at the first step.
struct Pose {
    uint32_t visible;
    float root[6];
};
std::vector<Pose> before(MAX_MODELL);
std::string firstChange;  // "segment s: model m", or empty

void snapshot() {
    for (int m = 0; m < MAX_MODELL; ++m) {
        before[m].visible = ModellekTulajdonsagai[m][2];
        std::memcpy(before[m].root, ModellekLimbTulajdonsagai[m][0], sizeof before[m].root);
    }
}
void compare() {
    if (!firstChange.empty()) return;
    for (int m = 0; m < MAX_MODELL; ++m) {
        if (ModellekTulajdonsagai[m][0] != 1) continue;
        if (before[m].visible != ModellekTulajdonsagai[m][2] ||
            std::memcmp(before[m].root, ModellekLimbTulajdonsagai[m][0], sizeof before[m].root) != 0) {
            firstChange = "segment " + std::to_string(vx_showSegment()) + ": model " + std::to_string(m);
            return;
        }
    }
}

void countFrame(const char* step) {
    const std::string s(step);
    if (s == "KarakterekMozgatC") snapshot();
    if (s == "LinkelesAutomata") compare();
    if (s == "tint fade") ++framesOf[vx_showSegment()];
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
    EXPECT_EQ(firstChange, "") << "the world steps moved, turned, showed or hid a show model";
}
