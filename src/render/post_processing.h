// Post-processing: render targets, blur, depth of field, glow and the
// composite of the rendered square onto the window.
#pragma once

#include <cstdint>

// Creates the render targets once at engine load (nothing when post-processing is forbidden).
void EmulaltTexturaElokeszit();
// Sets whether model m may be blurred by depth of field and its two distances.
void ModellDofParam(uint32_t model, bool on, uint8_t focus, uint8_t second);
