// Segments 6 to 26: the hero looking up at a ship, the ships in formation
// over the landscape, rocks, the running animal with its dust, the fade to
// black and back, the kneeling hero, and the picture in picture.
#pragma once

struct ShowState;

// Phases of segments 6 to 26 (each set in the set-up that names it).
struct vxPhases06To26 {
    float u;      // 13: how far the look-at point runs ahead of the lead ship
    float v;      // 15, 17, 19: how far the camera hung on the ships has sunk
    float w;      // 16: how far the camera has drifted back beside the animal
    float p, q;   // 21: orbit angle (degrees) and rise of the camera
    float s;      // 23 to 25: drift of both picture-in-picture cameras, carried through all three
    float g;      // 26: sideways drift of the camera beside the figure
};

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
void vx_segment15SetUp(ShowState& s);
void vx_segment15Frame(ShowState& s);
void vx_segment16SetUp(ShowState& s);
void vx_segment16Frame(ShowState& s);
void vx_segment17SetUp(ShowState& s);
void vx_segment17Frame(ShowState& s);
void vx_segment18SetUp(ShowState& s);
void vx_segment18Frame(ShowState& s);
void vx_segment19SetUp(ShowState& s);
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
