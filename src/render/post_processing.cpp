// Post-processing (the post steps and the frame's post section; not written
// yet).
#include "render/post_processing.h"

// One post step.
void brvoUtomuveletGLszakasz(int32_t) {}
// The frame's post section.
void vx_postProcessFrame() {}
