// View tests of the limb drawer: a limb's view box and the 1000-triangle
// blocks of the pool against the view, moved by the current model's root
// (JelenlegiModell and egeszeltolas*, render/draw_inputs.h).
#pragma once

#include <cstdint>

// Models 0..199 and always-visible models are never culled by box.
bool vx_cullsByBox(uint32_t m);
// Box (min x, y, z, max x, y, z) of the current model, in its own
// coordinates, moved by its root, against the camera.
bool vx_boxVisible(const float box[6]);
// Whether the pool block (1000 indices) may be seen, its box moved by the
// model's root position; blocks past the table count as visible.
bool vx_blockVisible(uint32_t block);
