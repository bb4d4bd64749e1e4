// Segments 39 to 52: the smoke ring in the hall, the hall falling apart, and
// the figure sinking and tumbling between the smoke columns.
#pragma once

#include <cstdint>

struct ShowState;

// Phases of segments 39 to 52 (each set in the set-up that names it; the
// ring, bob, orbit and shadow-light phases are the smoke ring's). Angles in
// degrees, lengths in world units.
struct vxPhases39To52 {
    float p;                          // camera orbit of segment 40
    float q;                          // camera orbit of segments 41 to 43
    float r44;                        // camera orbit of segment 44
    float u;                          // camera orbit of segment 45
    float f;                          // camera orbit of segments 46 and 47
    float r46;                        // radius of the falling apart in 46, at most 3
    float tumbleX, tumbleY, tumbleZ;  // the sinking figure's turn, 48 to 51
    float g;                          // the camera's pull-back in segment 51
    uint8_t cut;                      // 1 once segment 48 has cut at 6:40
};

// The fall radius of segment 46 grows by 3 per second and stops at 3.
constexpr float VX_FALL_RADIUS_MAX = 3.0f;

void vx_segment39SetUp(ShowState& s);
void vx_segment39Frame(ShowState& s);
void vx_segment40SetUp(ShowState& s);
void vx_segment40Frame(ShowState& s);
void vx_segment41SetUp(ShowState& s);
void vx_segment41Frame(ShowState& s);
void vx_segment42SetUp(ShowState& s);
void vx_segment42Frame(ShowState& s);
void vx_segment43SetUp(ShowState& s);
void vx_segment43Frame(ShowState& s);
void vx_segment44SetUp(ShowState& s);
void vx_segment44Frame(ShowState& s);
void vx_segment45SetUp(ShowState& s);
void vx_segment45Frame(ShowState& s);
void vx_segment46SetUp(ShowState& s);
void vx_segment46Frame(ShowState& s);
void vx_segment47SetUp(ShowState& s);
void vx_segment47Frame(ShowState& s);
void vx_segment48SetUp(ShowState& s);
void vx_segment48Frame(ShowState& s);
void vx_segment49SetUp(ShowState& s);
void vx_segment49Frame(ShowState& s);
void vx_segment50SetUp(ShowState& s);
void vx_segment50Frame(ShowState& s);
void vx_segment51SetUp(ShowState& s);
void vx_segment51Frame(ShowState& s);
void vx_segment52SetUp(ShowState& s);
void vx_segment52Frame(ShowState& s);
