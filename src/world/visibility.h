// View boxes of models and pool blocks, the behind-the-eye view test and the
// line of fire (a small probe box stepped along a direction).
#pragma once

#include <cstdint>

// Result variable of the all-model line of fire: 0 at each start, then the
// number of the model touched.
extern uint32_t ezzelutkozott;
// Model stepped along the line of fire; limb count 0 at the origin between probes.
constexpr uint32_t LOVES_SZONDA = 7;
// What the all-model line of fire answers when it touches nothing (model 0 is
// a model, so the answer is no model number).
constexpr int LOVES_NINCS_TALALAT = -1;

// ModellLathatosagUjraszamolKonkret (the view boxes model m touches, then
// its shadow stretch) and ModellLathatosagUjraSzamol (every loaded model) are
// declared with the other calls the resource layer makes up into the world.
#include "resources/model_events.h"

// 1 when the box (minimum x, y, z, maximum x, y, z) may be seen from the eye
// (x, y, z) looking along the angles (degrees); 0 when it lies wholly behind.
int latszikEezaHely(float cx, float cy, float cz, float ax, float ay, float az,
                    float minx, float miny, float minz, float maxx, float maxy, float maxz);

// 1 when a cube of half edge s, started d0 ahead of (x, y, z) along the angles
// and stepped n times by s, touches the target model's limb boxes.
int HaInnetElnezneEbbenAzIranybanLeTudnaEEztAModelltLoni(uint32_t target, float x, float y, float z,
                                                         float ax, float ay, float az, float d0,
                                                         uint32_t n, float s, float unused);
// The same against every loaded collision model but the probe: the number of
// the first model touched, LOVES_NINCS_TALALAT when none.
int HaInnetElnezneEbbenAzIranybanMelyikModelltTudnaLeloni(float x, float y, float z, float ax, float ay,
                                                          float az, float d0, uint32_t n, float s,
                                                          float unused);
