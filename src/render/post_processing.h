// Post-processing: numbered post steps (viewport reset, shadow-map copies,
// blur, render to texture), glow, the composite and the off-screen buffer.
#pragma once

#include <cstdint>

// Runs one numbered post step; unknown codes do nothing.
void brvoUtomuveletGLszakasz(int32_t code);
// Switches rendering into (true) or out of (false) the off-screen buffer.
void PBufferKepCsere(bool on);
