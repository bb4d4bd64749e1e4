// Key-frame animation playback: blends stored frames into the pool.
#pragma once

#include <cstdint>

// Writes the blend of frames trunc(t) and trunc(t)+1 into model m; full also blends normals and texcoords.
void ModellMozgas(uint32_t m, double t, bool full);
// The per-frame playback step.
void MindenMozgasElvegez();
