// Post-processing: render targets, blur, depth of field, glow and the
// composite of the rendered square onto the window.
#pragma once

// Creates the render targets once at engine load (nothing when post-processing is forbidden).
void EmulaltTexturaElokeszit();
