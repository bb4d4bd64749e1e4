// The show's state: everything it keeps from its start to its end (one
// member per recipe and per stretch of segments), the cue notation of the
// show clock, and the two things every step asks: the clock and a frame.
#pragma once

#include <cstdint>

// A cue of the show clock written as minutes and seconds: the arithmetic of
// IdoAttszamit (the seconds as a float), usable in constant expressions.
constexpr double vx_cue(int minutes, float seconds) { return minutes * 60.0 + seconds; }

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

// ---- phases of the segments, one record per stretch -----------------------------

// Segments 1 to 5.
struct vxOpeningPhases {
    float zs;                 // the walker's z when segment 4 begins, kept for 5
    uint32_t titleEmitters;   // the title's emitter counter: the last emitter created
};

// Segments 6 to 26 (each set in the set-up that names it).
struct vxPhases06To26 {
    float u;      // 13: how far the look-at point runs ahead of the lead ship
    float v;      // 15, 17, 19: how far the camera hung on the ships has sunk
    float w;      // 16: how far the camera has drifted back beside the animal
    float p, q;   // 21: orbit angle (degrees) and rise of the camera
    float s;      // 23 to 25: drift of both picture-in-picture cameras, carried through all three
    float g;      // 26: sideways drift of the camera beside the figure
};

// Segments 27 to 38, each set in the set-up that names it. The logo phase is
// the logo cycle's (logos.p). The hall's bob and orbit phases of segment 38
// carry on into segment 39, so they are the smoke ring's: ring.e (bob,
// degrees) and ring.d (camera orbit, degrees; segment 39 goes on from d + 200).
struct vxPhases27To38 {
    // Greetings (27), degrees: the flash of figure 217 and the glow pulse.
    float flash;
    float glow;
    // Greetings, radians: the sway of the three figures about x, y and z.
    float swayX, swayY, swayZ;
    float lift;        // the camera's rise from 3:40, world units
    // Hands and ribbons (28): brightness of the waving ribbon.
    float ribbon;
};

// Segments 39 to 52 (each set in the set-up that names it; the ring, bob,
// orbit and shadow-light phases are the smoke ring's). Angles in degrees,
// lengths in world units.
struct vxPhases39To52 {
    float ringShot;                   // camera orbit of the ring shots 40 to 45 (42 and 43 go on from the shot before)
    float f;                          // camera orbit of segments 46 and 47
    float r46;                        // radius of the falling apart in 46, at most 3
    float tumbleX, tumbleY, tumbleZ;  // the sinking figure's turn, 48 to 51
    float g;                          // the camera's pull-back in segment 51
    uint8_t cut;                      // 1 once segment 48 has cut at 6:40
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

// Draws one engine frame of the show. A frame step that calls it (to run
// steps after the frame, or to draw two passes) draws its loop pass itself;
// otherwise the runner draws one frame after the step.
void vx_showFrame(ShowState& s);
// The show clock: seconds since the music started, read anew at each call.
double vx_showTime(const ShowState& s);
