// Global state of the show subsystem (tables are added as its parts land).
#pragma once

#include <cstdint>

// ---- command-file interface: script line state --------------------------------
constexpr int MAX_SCRIPT = 64;
extern uint32_t JelenlegiSor[MAX_SCRIPT];  // current line of each running script
extern uint32_t ScriptSzamlaloOssz;        // running scripts minus one (at most 63)
extern uint32_t SorOssz;                   // total lines
// ---- start-up screen -------------------------------------------------------------
extern uint8_t EngineEloinitFoStub;   // 1 while the start-up screen is shown
extern uint32_t enginefostubhelye;    // line cursor: a line at c uses text slots c + 10, c + 11
extern uint8_t lehetintrozene;        // switch: play the intro music
