// The frame function: world steps, event pump, tint fade, frame-rate
// measurement, the model pass, particles, post-processing, 2-D passes, swap.
#pragma once

void BrvoMindentRenderel();
