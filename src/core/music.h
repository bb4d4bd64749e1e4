// Music playback: one music stream at a time, loaded from a file into one of
// 64 slots and started once or in a loop.
#pragma once

#include <cstdint>

// Loads the named music file into the slot and plays it; every failure is silent.
void HangfileLejatszik(const char* name, uint8_t slot, bool loop);
