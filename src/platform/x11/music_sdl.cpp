// Music playback through SDL and SDL_mixer: audio opens at the first call
// that may play, each slot keeps its stream until the slot is reused, and
// ".mp3" names are played from the ".ogg" file beside them.
#include "core/music.h"

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>

#include <cstdio>
#include <cstring>

#include "core/core_globals.h"
#include "core/file_check.h"
#include "core/platform.h"

namespace {

bool sdlOpenAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    return Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 4096) == 0;
}
Mix_Music* sdlLoad(const char* path) { return Mix_LoadMUS(path); }
void sdlPlay(Mix_Music* music, int loops) { Mix_PlayMusic(music, loops); }
void sdlRelease(Mix_Music* music) { Mix_FreeMusic(music); }

// Writes prefix + name into out, turning a final "mp3" into "ogg" when the
// switch asks for it; false when the path does not fit.
bool candidate(char (&out)[256], const char* prefix, const char* name) {
    const int n = snprintf(out, sizeof out, "%s%s", prefix, name);
    if (n < 0 || static_cast<size_t>(n) >= sizeof out) return false;
    if (NINCSMP3SDLEL && n > 5 && strcmp(out + n - 3, "mp3") == 0) memcpy(out + n - 3, "ogg", 3);
    return true;
}

}  // namespace

vxMixer vx_mixer = {sdlOpenAudio, sdlLoad, sdlPlay, sdlRelease};

void HangfileLejatszik(const char* name, uint8_t slot, bool loop) {
    if (Hanglehet != 1 || SDLaudioINIT == 255) return;
    if (!name || slot >= VX_MUSIC_SLOTS) return;
    if (SDLaudioINIT == 0) {
        if (!vx_mixer.openAudio()) {
            SDLaudioINIT = 255;
            return;
        }
        SDLaudioINIT = 1;
    }
    if (SDLaudd[slot]) {
        vx_mixer.release(SDLaudd[slot]);
        SDLaudd[slot] = nullptr;
    }
    static const char* const folders[] = {"", "../DATA/aud/", "../DATA/engine/"};
    for (const char* folder : folders) {
        char path[256];
        if (!candidate(path, folder, name) || !FileLetezikE(path)) continue;
        SDLaudd[slot] = vx_mixer.load(path);
        // SDL_mixer 1.2 plays a stream `loops` times; 0 would play nothing.
        if (SDLaudd[slot]) vx_mixer.play(SDLaudd[slot], loop ? -1 : 1);
        return;
    }
}

// The multimedia-interface commands exist only in the Windows build.
bool MMBetolt(const char*, const char*) { return false; }
void MMLejatszik(const char*) {}
void MMVegtelen(const char*) {}
void MMSzunetel(const char*) {}
void MMFolytat(const char*) {}
void MMTorol(const char*) {}
void ZeneLejatszik(const char*) {}
