// The show clock and the show's frame: every step reads the one and draws
// through the other, so the frame counters stay true.
#include "show/show_state.h"

#include "core/frame_clock.h"
#include "render/frame.h"

void vx_showFrame(ShowState& s) {
    BrvoMindentRenderel();
    ++s.frames;
    ++s.framesThisPass;
}

double vx_showTime(const ShowState& s) { return jelenlegi_ido() - s.start; }
