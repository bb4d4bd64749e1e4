// Key-frame animation playback: blends stored frames into the pool.
#pragma once

#include <cstdint>

// Sets the playback speed of an animation slot (key frames per 1/60 second).
void AnimacioSebessege(uint32_t slot, float speed);
// Sets the playback position of an animation slot (1-based key frame, fractional).
void AnimacioIdeteker(uint32_t slot, float position);
// Key-frame count of a slot; 0 for slots above 599.
uint8_t OsszesFrame(uint32_t slot);
// Writes the blend of frames trunc(t) and trunc(t)+1 into model m; full also blends normals and texcoords.
void ModellMozgas(uint32_t m, double t, bool full);
// The per-frame playback step.
void MindenMozgasElvegez();
