// The hero's record: which model is the hero, its swimming and first-person
// models, its follow-camera mode and head heights, and what it does this frame.
// State only, and nothing else from world is included: hero control writes it,
// and cameras and physics, which hero control calls, read it from below.
#pragma once

#include <cstdint>

extern uint32_t fohosszam;             // model number of the hero
extern uint8_t fohosiranyithatosag;    // hero control runs each frame
extern float fohossebessegfrd;         // turning speed factor
extern uint8_t fohoskamera;            // follow-camera mode 0..9
extern uint8_t fohoseppengugol;        // the hero crouches now
extern float fohosfejemagassag;        // head height above the hero's origin
extern float fohosgugolfejemagassag;   // current head height while crouching
extern uint8_t lehetuszni;             // swimming enabled
extern uint32_t fohosuszasmodell;      // model shown instead of the hero while swimming
extern uint8_t fohoseppenuszik;        // the hero swims this frame
extern uint16_t fpshosszama;           // model of the first-person view
extern uint8_t fpsnezetvan;            // first-person view is on
