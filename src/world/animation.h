// Key-frame animation playback: blends stored frames into the pool.
#pragma once

#include <cstdint>

// Sets the playback speed of an animation slot (key frames per 1/60 second).
void AnimacioSebessege(uint32_t slot, float speed);
// Sets the playback position of an animation slot (1-based key frame, fractional).
void AnimacioIdeteker(uint32_t slot, float position);
// Key-frame count of a slot; 0 for slots above 599.
uint8_t OsszesFrame(uint32_t slot);
// ModellMozgas, the blend of two frames into a model, is declared with the
// calls the resource layer makes up into the world.
#include "resources/model_events.h"
// The per-frame playback step.
void MindenMozgasElvegez();
