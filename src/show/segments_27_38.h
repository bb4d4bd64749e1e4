// Segments 27 to 38: the greetings, the hands over the ribbons, the return
// to the landscape, the castle flights and the first shot of the hall.
#pragma once

struct ShowState;

void vx_segment27SetUp(ShowState& s);
void vx_segment27Frame(ShowState& s);
void vx_segment28SetUp(ShowState& s);
void vx_segment28Frame(ShowState& s);
void vx_segment29SetUp(ShowState& s);
void vx_segment29Frame(ShowState& s);
void vx_segment30SetUp(ShowState& s);
void vx_segment30Frame(ShowState& s);
void vx_segment31SetUp(ShowState& s);
void vx_segment31Frame(ShowState& s);
void vx_segment32SetUp(ShowState& s);
void vx_segment32Frame(ShowState& s);
void vx_segment33SetUp(ShowState& s);
void vx_segment33Frame(ShowState& s);
void vx_segment34SetUp(ShowState& s);
void vx_segment34Frame(ShowState& s);
void vx_segment35SetUp(ShowState& s);
void vx_segment35Frame(ShowState& s);
void vx_segment36SetUp(ShowState& s);
void vx_segment36Frame(ShowState& s);
void vx_segment37SetUp(ShowState& s);
void vx_segment37Frame(ShowState& s);
void vx_segment38SetUp(ShowState& s);
void vx_segment38Frame(ShowState& s);
