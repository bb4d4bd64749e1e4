// Segments 27 to 38 of the show (see segments_27_38.h).
// Each segment's set-up runs once; its frame step runs before each frame.
#include "show/segments_27_38.h"

void vx_segment27SetUp(ShowState&) {}
void vx_segment27Frame(ShowState&) {}
void vx_segment28SetUp(ShowState&) {}
void vx_segment28Frame(ShowState&) {}
void vx_segment29SetUp(ShowState&) {}
void vx_segment29Frame(ShowState&) {}
void vx_segment30SetUp(ShowState&) {}
void vx_segment30Frame(ShowState&) {}
void vx_segment31SetUp(ShowState&) {}
void vx_segment31Frame(ShowState&) {}
void vx_segment32SetUp(ShowState&) {}
void vx_segment32Frame(ShowState&) {}
void vx_segment33SetUp(ShowState&) {}
void vx_segment33Frame(ShowState&) {}
void vx_segment34SetUp(ShowState&) {}
void vx_segment34Frame(ShowState&) {}
void vx_segment35SetUp(ShowState&) {}
void vx_segment35Frame(ShowState&) {}
void vx_segment36SetUp(ShowState&) {}
void vx_segment36Frame(ShowState&) {}
void vx_segment37SetUp(ShowState&) {}
void vx_segment37Frame(ShowState&) {}
void vx_segment38SetUp(ShowState&) {}
void vx_segment38Frame(ShowState&) {}
