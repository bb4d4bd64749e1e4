// Segments 6 to 26: the hero looking up at a ship, the ships in formation
// over the landscape, rocks, the running animal with its dust, the fade to
// black and back, the kneeling hero, and the picture in picture.
#pragma once

struct ShowState;

void vx_segment06SetUp(ShowState& s);
void vx_segment06Frame(ShowState& s);
void vx_segment07SetUp(ShowState& s);
void vx_segment07Frame(ShowState& s);
void vx_segment08SetUp(ShowState& s);
void vx_segment08Frame(ShowState& s);
void vx_segment09SetUp(ShowState& s);
void vx_segment09Frame(ShowState& s);
void vx_segment10SetUp(ShowState& s);
void vx_segment10Frame(ShowState& s);
void vx_segment11SetUp(ShowState& s);
void vx_segment11Frame(ShowState& s);
void vx_segment12SetUp(ShowState& s);
void vx_segment12Frame(ShowState& s);
void vx_segment13SetUp(ShowState& s);
void vx_segment13Frame(ShowState& s);
void vx_segment14SetUp(ShowState& s);
void vx_segment14Frame(ShowState& s);
// The set-up of segments 15, 17 and 19, one row of a table each (the row of
// the segment playing).
void vx_carriedFigureSetUp(ShowState& s);
void vx_segment15Frame(ShowState& s);
void vx_segment16SetUp(ShowState& s);
void vx_segment16Frame(ShowState& s);
void vx_segment17Frame(ShowState& s);
void vx_segment18SetUp(ShowState& s);
void vx_segment18Frame(ShowState& s);
void vx_segment19Frame(ShowState& s);
void vx_segment20SetUp(ShowState& s);
void vx_segment20Frame(ShowState& s);
void vx_segment21SetUp(ShowState& s);
void vx_segment21Frame(ShowState& s);
void vx_segment22SetUp(ShowState& s);
void vx_segment22Frame(ShowState& s);
void vx_segment23SetUp(ShowState& s);
void vx_segment23Frame(ShowState& s);
void vx_segment24SetUp(ShowState& s);
void vx_segment24Frame(ShowState& s);
void vx_segment25SetUp(ShowState& s);
void vx_segment25Frame(ShowState& s);
void vx_segment26SetUp(ShowState& s);
void vx_segment26Frame(ShowState& s);
