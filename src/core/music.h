// Music playback on Linux: one stream at a time from a file, held in 64
// numbered slots, through SDL_mixer. The mixer calls go through a small table
// of functions so that tests can record what is loaded and played. (The
// playback functions have a body per platform: core/platform.h.)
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
