// Animation frames: numbered frame files beside a model file, read through
// the scratch model into per-limb heap arrays.
// Not written yet: the body below is empty.
#include "resources/animation_frames.h"

void vx_loadAnimationFrames(uint32_t, const char*) {}
