// The built-in show: the script step that plays every timed segment against
// its music, draws every frame itself and ends the program.
#pragma once

#include "show/show_state.h"
#include "show/show_timeline.h"

// The script step of the per-frame function: the pre-roll, segments 1..57,
// then shutdown. The program never comes back from it.
void ScriptMainLoop();

// ---- test seams ------------------------------------------------------------------
// What to play. The program plays everything and ends with shutdown.
struct vxShowOptions {
    double startAt;    // show time the clock starts from: the set-ups of the
                       // segments that end before it run without frames (0)
    int lastSegment;   // the last segment played (57)
    void (*end)();     // called after the last segment (shutdown)
};
extern vxShowOptions vx_showOptions;
// The segment being played: 0 until the first set-up, then 1..57.
int vx_showSegment();
// The show's state while it plays (null before and after).
const ShowState* vx_showRunning();
