// Segments 39 to 52: the smoke ring in the hall, the hall falling apart, and
// the figure sinking and tumbling between the smoke columns.
#pragma once

struct ShowState;

// Phases of segments 39 to 52 (each set in the set-up that names it; the
// ring, bob, orbit and shadow-light phases are the smoke ring's).
struct vxPhases39To52 {
};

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
