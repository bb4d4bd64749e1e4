// The show's timeline: 57 segments, each a row of {end time, set-up, frame
// step}. The runner (show_runner.cpp) plays the rows in order; the segments
// live in files of their own by stretch and keep their phases in the state's
// member of the same stretch (show_state.h).
#pragma once

#include "show/show_state.h"

constexpr int VX_SHOW_SEGMENTS = 57;

// Segment 42 ends nine seconds after segment 41 and nine before segment 43,
// so both hall shots are seen.
constexpr double VX_SEGMENT42_END = vx_cue(5, 55);
// The last segment ends here; the program ends at the first test from then on.
constexpr double VX_SHOW_END = vx_cue(9, 59);

// One row of the timeline.
struct ShowSegment {
    double end;                       // frames are drawn while the show clock is below this
    void (*setUp)(ShowState&);        // once, before the first test; null when none
    void (*frame)(ShowState&);        // each loop pass, before the frame; null when none
};

// The timeline, segments 1..57 at indices 0..56.
extern const ShowSegment VX_SHOW_TIMELINE[VX_SHOW_SEGMENTS];
