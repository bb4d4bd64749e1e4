// Animation slots of models 0..599: frames stored from the polygon pool into
// per-limb heap arrays, and freed. The frame files themselves are read by the
// model loader (glm_loader.cpp).
#pragma once

#include <cstdint>

// Stores every limb of model src as frame n of animation slot m.
void ModellAnimacioPufferel(uint32_t m, uint32_t src, uint32_t n);
// Copies pool polygons first..last (inclusive) as frame n of slot m, limb l.
void ModellLimbAnimacioPufferel(uint32_t m, uint32_t l, uint64_t first, uint64_t last, uint32_t n);
// Frees every frame array of slot m; numbers above 599 do nothing.
void AnimTorol(uint32_t m);
