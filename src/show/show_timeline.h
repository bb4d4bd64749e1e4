// The show's timeline: 57 segments, each a row of {end time, set-up, frame
// step}, and the state the show keeps from its start to its end. The runner
// (show_runner.cpp) plays the rows in order; the segments live in files of
// their own by stretch and keep their phases in the state's member of the
// same stretch, so a stretch is filled in without touching the runner.
#pragma once

#include <cstdint>

#include "show/segments_01_05.h"
#include "show/segments_06_26.h"
#include "show/segments_27_38.h"
#include "show/segments_39_52.h"
#include "show/segments_53_57.h"

constexpr int VX_SHOW_SEGMENTS = 57;

// A cue of the show clock written as minutes and seconds: the arithmetic of
// IdoAttszamit (the seconds as a float), usable in constant expressions.
constexpr double vx_cue(int minutes, float seconds) { return minutes * 60.0 + seconds; }

// Segment 42 ends nine seconds after segment 41 and nine before segment 43,
// so both hall shots are seen.
constexpr double VX_SEGMENT42_END = vx_cue(5, 55);
// The last segment ends here; the program ends at the first test from then on.
constexpr double VX_SHOW_END = vx_cue(9, 59);

// ---- state of the recipes (phases shared by several segments) -----------------

// Picture in picture (segments 23 to 25).
struct vxPipState {
    uint8_t savedGlow;     // glow permission before the passage
    uint32_t targetSlot;   // texture slot of "1024b.tga", 0 until first asked
};

// The greeting logo cycle (segment 27).
struct vxLogoCycleState {
    float p;               // logo phase: which logo is lit
};

// The smoke ring around the floating figure and its hall (segments 38 to 47).
struct vxSmokeRingState {
    float a, b;            // ring angles, degrees
    float e;               // bob of the floating figure
    float d;               // camera orbit of segments 38 and 39
    float c;               // shadow light orbit
    float s[6], co[6];     // sin and cos of the six emitters' angles this frame
    float sinB, cosB;      // sin b and cos b this frame
};

// Everything the show keeps between its steps. One instance lives for the
// whole show (the step's locals); nothing else holds show state.
struct ShowState {
    // ---- runner ----
    double start;              // clock reading when the music started
    int segment;               // 0 in the pre-roll, then 1..57
    uint64_t frames;           // frames drawn since the show began (pre-roll included)
    uint32_t framesThisPass;   // frames drawn by the current loop pass
    uint32_t i;                // the shared counter (the loop over emitters 1..383)
    double X64, Z64;           // world x of map column 64 and world z of map row 64

    // ---- recipes ----
    vxPipState pip;
    vxLogoCycleState logos;
    vxSmokeRingState ring;

    // ---- segments, one member per stretch ----
    vxOpeningPhases opening;   // 1..5
    vxPhases06To26 s06;        // 6..26
    vxPhases27To38 s27;        // 27..38
    vxPhases39To52 s39;        // 39..52
};

// One row of the timeline.
struct ShowSegment {
    double end;                       // frames are drawn while the show clock is below this
    void (*setUp)(ShowState&);        // once, before the first test; null when none
    void (*frame)(ShowState&);        // each loop pass, before the frame; null when none
};

// The timeline, segments 1..57 at indices 0..56.
extern const ShowSegment VX_SHOW_TIMELINE[VX_SHOW_SEGMENTS];
