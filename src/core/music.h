// Music playback: one stream at a time from a file, held in 64 numbered
// slots, through SDL_mixer on Linux. The mixer calls go through a small
// table of functions so that tests can record what is loaded and played.
#pragma once

#include <cstdint>

#include "core/core_globals.h"

// The mixer calls the music player makes; the default table calls SDL.
struct vxMixer {
    bool (*openAudio)();                        // audio subsystem and mixer, 44.1 kHz stereo
    _Mix_Music* (*load)(const char* path);      // null when the file cannot be loaded
    void (*play)(_Mix_Music* music, int loops); // loops: 1 once, -1 without end
    void (*release)(_Mix_Music* music);         // stops it first when it is playing
};
extern vxMixer vx_mixer;

// Loads the named file into a music slot (0..63) and plays it, once or
// repeating; every failure is silent. A name that finds no file ("STOP")
// only empties the slot, which stops its music.
void HangfileLejatszik(const char* name, uint8_t slot, bool loop);

// Multimedia-interface music of the Windows build; no effect here.
bool MMBetolt(const char* file, const char* alias);
void MMLejatszik(const char* alias);
void MMVegtelen(const char* alias);
void MMSzunetel(const char* alias);
void MMFolytat(const char* alias);
void MMTorol(const char* alias);
void ZeneLejatszik(const char* file);
