// The command-file interface: script line state, and the restart of the
// scripts that a level change asks for.
#include "show/command_file.h"

#include "world/level.h"

uint32_t JelenlegiSor[MAX_SCRIPT];
uint32_t ScriptSzamlaloOssz = 0;
uint32_t SorOssz = 0;

// Only the running scripts' line counters are cleared.
void vx_resetCommandScripts() {
    const uint32_t last = ScriptSzamlaloOssz < MAX_SCRIPT ? ScriptSzamlaloOssz : MAX_SCRIPT - 1;
    for (uint32_t i = 0; i <= last; ++i) JelenlegiSor[i] = 0;
    SorOssz = 0;
    ScriptSzamlaloOssz = 0;
}
