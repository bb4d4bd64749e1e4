// Post-processing: render targets, numbered post steps (viewport reset,
// shadow-map copies, blur, render-to-texture copy), the glow ring, the
// composite of the rendered square onto the window and the off-screen buffer.
#pragma once

#include <cstdint>

// Creates the render targets once at engine load (nothing when post-processing is forbidden).
void EmulaltTexturaElokeszit();
// One post step by code (3, 4, 5, 15, 19); other codes do nothing.
void brvoUtomuveletGLszakasz(int32_t code);
// The frame's post section: extra blur, glow ring, frame copy, glow capture
// and the composite onto the screen.
void vx_postProcessFrame();
// Sets whether model m may be blurred by depth of field and its two distances.
void ModellDofParam(uint32_t model, bool on, uint8_t focus, uint8_t second);
// Switches rendering into (true) or out of (false) the off-screen buffer.
void PBufferKepCsere(bool on);
