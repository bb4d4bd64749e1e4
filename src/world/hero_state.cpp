// The hero's record: the definitions of what world/hero_state.h declares,
// with the values the engine starts with.
#include "world/hero_state.h"

uint32_t fohosszam = 200;
uint8_t fohosiranyithatosag = 1;
float fohossebessegfrd = 1.0f;
uint8_t fohoskamera = 3;
uint8_t fohoseppengugol = 0;
float fohosfejemagassag = 3.0f;
float fohosgugolfejemagassag = 3.0f;
uint8_t lehetuszni = 0;
uint32_t fohosuszasmodell = 0;
uint8_t fohoseppenuszik = 0;
uint16_t fpshosszama = 0;
uint8_t fpsnezetvan = 0;
