// Definitions of the show subsystem's global state (see show_state.h).
#include "show/show_state.h"

// command-file interface: script line state
uint32_t JelenlegiSor[MAX_SCRIPT];
uint32_t ScriptSzamlaloOssz = 0;
uint32_t SorOssz = 0;
// start-up screen
uint8_t EngineEloinitFoStub = 1;
uint32_t enginefostubhelye = 0;
uint8_t lehetintrozene = 0;
