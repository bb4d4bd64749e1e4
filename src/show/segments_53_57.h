// Segments 53 to 57: the final picture fading to black, the music stopped,
// the outro with the ending picture scrolling up, and the last fade.
#pragma once

struct ShowState;

void vx_segment53SetUp(ShowState& s);
void vx_segment54Frame(ShowState& s);
void vx_segment55SetUp(ShowState& s);
void vx_segment55Frame(ShowState& s);
void vx_segment56SetUp(ShowState& s);
void vx_segment56Frame(ShowState& s);
void vx_segment57Frame(ShowState& s);
