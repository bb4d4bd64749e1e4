// Segments 1 to 5: the walker on the ground with the first credits, the
// kneeling hero, and the title written in fire.
#pragma once

#include <cstdint>

struct ShowState;

// The title bitmap: 5 rows of 48 cells, '1' lit, 106 lit in all. Column c
// lies 0.125 c towards -x and row r 0.2 r towards +z; the title's camera looks
// along -z, where -x is its right, so the rows read left to right from it.
struct vxTitleRows {
    char row[5][49];
};
constexpr int VX_TITLE_ROWS = 5, VX_TITLE_COLUMNS = 48, VX_TITLE_LIT = 106;
extern const vxTitleRows VX_TITLE_BITMAP;

// The walker 201 stands on map cell (64, 64), the camera cut 100 behind it,
// and is shown (the pre-roll's start, repeated by segment 1).
void vx_walkerToStart(ShowState& s);

void vx_segment01SetUp(ShowState& s);
void vx_segment01Frame(ShowState& s);
void vx_segment02SetUp(ShowState& s);
void vx_segment02Frame(ShowState& s);
void vx_segment03SetUp(ShowState& s);
void vx_segment03Frame(ShowState& s);
void vx_segment04SetUp(ShowState& s);
void vx_segment04Frame(ShowState& s);
void vx_segment05SetUp(ShowState& s);
void vx_segment05Frame(ShowState& s);
