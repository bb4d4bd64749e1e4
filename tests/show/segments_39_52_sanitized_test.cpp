// Segment 48 under the address and undefined-behaviour sanitizers: emitters
// 13 and 14 are deleted in its set-up and still moved every frame. Deletion
// only switches an emitter off, so the moves land in its own record and
// nowhere else, and the emitter stays off with its own wind kept.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/engine_init.h"
#include "core/console.h"
#include "core/core_globals.h"
#include "core/frame_clock.h"
#include "core/polygon_pool.h"
#include "render/frame.h"
#include "show/show_model_numbers.h"
#include "show/show_recipes.h"
#include "show/show_runner.h"
#include "world/particles.h"
#include "test_support.h"

namespace {

std::function<void()> onFrame;
void watch(const char* step) {
    if (std::string(step) == "tint fade" && onFrame) onFrame();
}

}  // namespace

TEST(FallSanitized, DeletedEmittersAreMovedInPlace) {
    vxtest::RunTree tree;
    vxtest::startEngineOnFakeClock(0.25);
    felbontasx = 800;
    felbontasy = 600;
    RENDERELESPRECIZITAS = 1024;
    MinFPS = 2.0f;
    vx_frameTrace = watch;
    vx_showOptions = {vx_cue(6, 33), 48, nullptr};

    int frames = 0;
    float figureY = 0.0f;  // the set-up stands the figure at height 0
    onFrame = [&] {
        if (vx_showSegment() != 48) return;
        ++frames;
        // Moved 4 below the figure before it sank this frame.
        const float y = figureY - 4.0f;
        figureY = vx_pos(VX_MODEL_FLOATER).y;
        for (uint32_t n : {13u, 14u}) {
            EXPECT_EQ(Reszecskeki[n], 0) << n;
            EXPECT_FLOAT_EQ(ReszecskekInit[n][2], y) << "emitter " << n << " moved below the figure";
            EXPECT_EQ(ReszecskeSajatSzele[n][1], 10.0f) << n;
        }
        // Word 0 of an emitter's record is the count of the one before it.
        EXPECT_EQ(ReszecskekInit[12][0], 40.0f) << "emitter 11's count";
        EXPECT_EQ(ReszecskekInit[13][0], 40.0f) << "emitter 12's count";
        for (uint32_t n : {11u, 12u}) {
            EXPECT_EQ(Reszecskeki[n], 2) << n;
            EXPECT_EQ(ReszecskekInit[n][2], -60.0f) << "the columns stay where they were made";
            EXPECT_EQ(ReszecskeSajatSzele[n][1], 60.0f) << n;
        }
        for (uint32_t n : {15u, 16u}) EXPECT_EQ(Reszecskeki[n], 0) << n;
    };
    ScriptMainLoop();
    EXPECT_EQ(frames, 44);  // 6:33 .. 6:43.75
}
