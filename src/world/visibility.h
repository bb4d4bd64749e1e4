// View boxes of models and pool blocks, the behind-the-eye view test and the
// line of fire.
#pragma once

#include <cstdint>

// ModellLathatosagUjraszamolKonkret and ModellLathatosagUjraSzamol are
// declared with the other calls the resource layer makes up into the world.
#include "resources/model_events.h"

// 1 when the box (minimum x, y, z, maximum x, y, z) may be seen from the eye
// (x, y, z) looking along the angles (degrees); 0 when it lies wholly behind.
int latszikEezaHely(float cx, float cy, float cz, float ax, float ay, float az,
                    float minx, float miny, float minz, float maxx, float maxy, float maxz);
