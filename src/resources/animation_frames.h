// Animation frames: numbered frame files beside a model file, read through
// the scratch model into per-limb heap arrays. Frame 1 and the last frame are the base pose.
#pragma once

#include <cstdint>

// Reads the frame files "<basePath>.0", ".1", ... of model m (below 600) into its animation slot.
void vx_loadAnimationFrames(uint32_t m, const char* basePath);
