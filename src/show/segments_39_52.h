// Segments 39 to 52: the smoke ring in the hall, the hall falling apart, and
// the figure sinking and tumbling between the smoke columns.
#pragma once

#include <cstdint>

struct ShowState;

// The fall radius of segment 46 grows by 3 per second and stops at 3.
constexpr float VX_FALL_RADIUS_MAX = 3.0f;

void vx_segment39SetUp(ShowState& s);
void vx_segment39Frame(ShowState& s);
// Segments 40 to 45, one row of a table each (the row of the segment playing).
void vx_ringShotSetUp(ShowState& s);
void vx_ringShotFrame(ShowState& s);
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
