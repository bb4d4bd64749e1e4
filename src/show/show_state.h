// Global state of the show subsystem (tables are added as its parts land).
#pragma once

#include <cstdint>

// ---- command-file interface: script line state --------------------------------
constexpr int MAX_SCRIPT = 64;
extern uint32_t JelenlegiSor[MAX_SCRIPT];  // current line of each running script
extern uint32_t ScriptSzamlaloOssz;        // running scripts minus one (at most 63)
extern uint32_t SorOssz;                   // total lines
