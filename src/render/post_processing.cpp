// Post-processing: render targets, blur, depth of field, glow and the
// composite of the rendered square onto the window (not written yet).
#include "render/post_processing.h"

// Render targets.
void EmulaltTexturaElokeszit() {}
// One post step.
void brvoUtomuveletGLszakasz(int32_t) {}
// The frame's post section.
void vx_postProcessFrame() {}
void ModellDofParam(uint32_t, bool, uint8_t, uint8_t) {}
// Off-screen buffer switch.
void PBufferKepCsere(bool) {}
