// The configuration file "../INFO/config.nfo": graphics interface, display
// mode, sound and refresh rate, four decimal lines.
#pragma once

// Reads the file (or reports its absence) and applies it to the start-up
// settings, then the software-interface rules.
void vx_readConfig();

// Sets the game-mode string, cut to its 23 characters.
void vx_setModeString(const char* mode);
