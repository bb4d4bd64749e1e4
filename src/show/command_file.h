// The command-file interface through which another program drives the
// engine: the line state of its running scripts. The interface's own
// functions join this module as they are written.
#pragma once

#include <cstdint>

constexpr int MAX_SCRIPT = 64;
extern uint32_t JelenlegiSor[MAX_SCRIPT];  // current line of each running script
extern uint32_t ScriptSzamlaloOssz;        // running scripts minus one (at most 63)
extern uint32_t SorOssz;                   // total lines
