// The draw list and the model pass of one frame: sorting by distance, the
// shadow-map capture, depth of field, terrain hooks and the per-limb steps.
#pragma once

// Builds and sorts the draw list and draws it, then closes the pass.
void vx_modelPass();
