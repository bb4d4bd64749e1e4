// Segments 6 to 26 of the show (see segments_06_26.h).
// Each segment's set-up runs once; its frame step runs before each frame.
#include "show/segments_06_26.h"

#include "render/overlays.h"
#include "render/render_state.h"
#include "show/show_recipes.h"
#include "show/show_timeline.h"
#include "world/particles.h"
#include "world/world_state.h"

// The title ends: gravity and tint back, its emitters deleted, its picture gone.
void vx_segment06SetUp(ShowState& s) {
    ygravitacio = -0.3f;
    renderelessziner = renderelesszineg = renderelesszineb = 1.0f;
    vx_hide(202);
    for (s.i = 1; s.i <= 383; ++s.i) ReszecskeTorol(s.i);
    AtfedesTorol(30);
}
void vx_segment06Frame(ShowState&) {}
void vx_segment07SetUp(ShowState&) {}
void vx_segment07Frame(ShowState&) {}
void vx_segment08SetUp(ShowState&) {}
void vx_segment08Frame(ShowState&) {}
void vx_segment09SetUp(ShowState&) {}
void vx_segment09Frame(ShowState&) {}
void vx_segment10SetUp(ShowState&) {}
void vx_segment10Frame(ShowState&) {}
void vx_segment11SetUp(ShowState&) {}
void vx_segment11Frame(ShowState&) {}
void vx_segment12SetUp(ShowState&) {}
void vx_segment12Frame(ShowState&) {}
void vx_segment13SetUp(ShowState&) {}
void vx_segment13Frame(ShowState&) {}
void vx_segment14SetUp(ShowState&) {}
void vx_segment14Frame(ShowState&) {}
void vx_segment15SetUp(ShowState&) {}
void vx_segment15Frame(ShowState&) {}
void vx_segment16SetUp(ShowState&) {}
void vx_segment16Frame(ShowState&) {}
void vx_segment17SetUp(ShowState&) {}
void vx_segment17Frame(ShowState&) {}
void vx_segment18SetUp(ShowState&) {}
void vx_segment18Frame(ShowState&) {}
void vx_segment19SetUp(ShowState&) {}
void vx_segment19Frame(ShowState&) {}
void vx_segment20SetUp(ShowState&) {}
void vx_segment20Frame(ShowState&) {}
void vx_segment21SetUp(ShowState&) {}
void vx_segment21Frame(ShowState&) {}
void vx_segment22SetUp(ShowState&) {}
void vx_segment22Frame(ShowState&) {}
void vx_segment23SetUp(ShowState&) {}
void vx_segment23Frame(ShowState&) {}
void vx_segment24SetUp(ShowState&) {}
void vx_segment24Frame(ShowState&) {}
void vx_segment25SetUp(ShowState&) {}
void vx_segment25Frame(ShowState&) {}
void vx_segment26SetUp(ShowState&) {}
void vx_segment26Frame(ShowState&) {}
