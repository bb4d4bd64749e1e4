// Definitions of the show subsystem's global state (see show_state.h).
#include "show/show_state.h"

// start-up screen
uint8_t EngineEloinitFoStub = 1;
uint32_t enginefostubhelye = 0;
uint8_t lehetintrozene = 0;
