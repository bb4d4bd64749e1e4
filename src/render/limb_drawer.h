// The limb drawer: draws pool triangles first..last of the current model and
// limb with blend mode, texture layers, cel shading and outline.
#pragma once

#include <cstdint>

void BrvoRenderModell(uint32_t first, uint32_t last);
