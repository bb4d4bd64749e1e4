// Segments 27 to 38: the greetings, the hands over the ribbons, the return
// to the landscape, the castle flights and the first shot of the hall.
#pragma once

struct ShowState;

// Phases of segments 27 to 38, each set in the set-up that names it. The
// logo phase is the logo cycle's (ShowState::logos.p). The hall's bob and
// orbit phases of segment 38 carry on into segment 39, so they are the smoke
// ring's: ShowState::ring.e (bob, degrees) and ShowState::ring.d (camera
// orbit, degrees; segment 39 goes on from d + 200).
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
