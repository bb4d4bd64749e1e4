// A small software rasteriser for the contact sheet: draws a model with its
// textures, a three-step light ramp and black outlines where depth jumps,
// the way the engine's cel shading reads, so every model and animation frame
// can be looked at without the engine.
#pragma once

#include "formats.h"
#include "image.h"
#include "mesh.h"

#include <functional>
#include <string>

namespace cg {

struct View {
    V3 eye, target;
    V3 up{0, 1, 0};
    float fovY = 30;  // degrees
};

// The picture of a texture by file name, or null (drawn light grey).
using TextureLookup = std::function<const Image*(const std::string&)>;

// Bounding box of every vertex of a model.
struct Bounds {
    V3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    V3 centre() const { return (lo + hi) * 0.5f; }
    float radius() const { return length(hi - lo) * 0.5f; }
};
Bounds modelBounds(const GlmModel& m);

// A view of a box from a direction (towards the eye), far enough that the
// whole box fits.
View fitView(const Bounds& b, V3 dir, float fovY = 30);

// The model drawn into a size x size picture over the background colour.
Image renderModel(const GlmModel& m, const TextureLookup& tex, const View& view, int size, Color background);

}  // namespace cg
