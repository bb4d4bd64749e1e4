// Animation frames: numbered frame files beside a model file, read through
// the scratch model into per-limb heap arrays. Frame 1 and the last frame are the base pose.
#pragma once

#include <cstdint>

// Reads the frame files "<basePath>.0", ".1", ... of model m (below 600) into its animation slot.
void vx_loadAnimationFrames(uint32_t m, const char* basePath);
// Stores every limb of model src as frame n of animation slot m.
void ModellAnimacioPufferel(uint32_t m, uint32_t src, uint32_t n);
// Copies pool polygons first..last (inclusive) as frame n of slot m, limb l.
void ModellLimbAnimacioPufferel(uint32_t m, uint32_t l, uint64_t first, uint64_t last, uint32_t n);
// Frees every frame array of slot m; numbers above 599 do nothing.
void AnimTorol(uint32_t m);
