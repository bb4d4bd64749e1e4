// Definitions of the show subsystem's global state (see show_state.h).
#include "show/show_state.h"

// command-file interface: script line state
uint32_t JelenlegiSor[MAX_SCRIPT];
uint32_t ScriptSzamlaloOssz = 0;
uint32_t SorOssz = 0;
