// Global state of the show subsystem (tables are added as its parts land).
#pragma once

#include <cstdint>

// (The command file's script line state is in command_file.h.)
// ---- start-up screen -------------------------------------------------------------
extern uint8_t EngineEloinitFoStub;   // 1 while the start-up screen is shown
extern uint32_t enginefostubhelye;    // line cursor: a line at c uses text slots c + 10, c + 11
extern uint8_t lehetintrozene;        // switch: play the intro music
