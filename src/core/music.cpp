// Music playback (no sound yet: the call is accepted and nothing plays).
#include "core/music.h"

void HangfileLejatszik(const char*, uint8_t, bool) {}
