// What loading and deleting a model tell the world: the view boxes follow
// the polygon pool, and a freshly loaded animated model takes its first pose.
// Callback routes: the resource layer calls up into the world here. The
// functions are declared here and defined by the world (world/visibility.cpp,
// world/animation.cpp), whose headers include this one.
#pragma once

#include <cstdint>

// Recomputes the pool-block and limb view boxes that model m touches, then
// its shadow stretch.
void ModellLathatosagUjraszamolKonkret(uint32_t m);
// Recomputes the view boxes of every loaded model 1..3999.
void ModellLathatosagUjraSzamol();
// Writes the blend of frames trunc(t) and trunc(t)+1 into model m; full also blends normals and texcoords.
void ModellMozgas(uint32_t m, double t, bool full);
