// Music of the Windows build through the multimedia command-string
// interface: a file is opened as a named device of a type chosen by its
// name, then played once or repeated, paused, resumed and closed by text
// commands. Replies and error answers are not used.

#include "windows_platform.h"

#include <mmsystem.h>

#include <cstdio>
#include <cstring>

#include "core/core_globals.h"
#include "core/platform.h"

namespace {

void mciSendText(const char* command) { mciSendStringA(command, nullptr, 0, nullptr); }

bool readable(const char* path) {
    FILE* f = fopen(path, "rb");
    if (!f) return false;
    fclose(f);
    return true;
}

// Device type text by the substrings of the name, or null.
const char* deviceType(const char* file) {
    static const struct {
        const char* marks[4];
        const char* type;
    } types[] = {
        {{".mp3", ".MP3", ".ogg", ".OGG"}, "MPEGVideo alias "},
        {{".wav", ".WAV", nullptr, nullptr}, "waveaudio alias "},
        {{".mid", ".MID", nullptr, nullptr}, "sequencer alias "},
    };
    for (const auto& t : types)
        for (const char* mark : t.marks)
            if (mark && strstr(file, mark)) return t.type;
    return nullptr;
}

// Sends word + alias (+ tail) when it fits the command buffer.
void sendWith(const char* word, const char* alias, const char* tail = "") {
    char command[1024];
    const int n = snprintf(command, sizeof command, "%s%s%s", word, alias, tail);
    if (n >= 0 && static_cast<size_t>(n) < sizeof command) vx_mciSend(command);
}

}  // namespace

void (*vx_mciSend)(const char* command) = mciSendText;

bool MMBetolt(const char* file, const char* alias) {
    if (!file || !alias) return false;
    // A quote would end the path word early and let the rest of the name
    // read as options of the command: such names are refused.
    if (strchr(file, '"') || strchr(alias, '"') || strchr(alias, ' ')) return false;
    // Each folder in turn: the name as given, then, for a name ending in
    // "mp3" when the switch asks for it, the ".ogg" file beside it (the
    // content ships its music as Ogg Vorbis, which the MPEGVideo device
    // plays where a decoder is installed).
    static const char* const folders[] = {"", "..\\DATA\\aud\\", "..\\DATA\\engine\\"};
    const size_t len = strlen(file);
    const bool oggSibling = NINCSMP3SDLEL && len > 5 && strcmp(file + len - 3, "mp3") == 0;
    char name[1024];
    const char* folder = nullptr;
    for (const char* f : folders) {
        for (int ogg = 0; ogg <= (oggSibling ? 1 : 0) && !folder; ++ogg) {
            const int n = snprintf(name, sizeof name, "%s", file);
            if (n < 0 || static_cast<size_t>(n) >= sizeof name) return false;
            if (ogg) memcpy(name + len - 3, "ogg", 3);
            char path[1024];
            const int m = snprintf(path, sizeof path, "%s%s", f, name);
            if (m < 0 || static_cast<size_t>(m) >= sizeof path) return false;
            if (readable(path)) folder = f;
        }
        if (folder) break;
    }
    if (!folder) return false;
    const char* type = deviceType(name);
    if (!type) return false;
    // A path with blanks is quoted so that it stays one word of the command.
    const char* quote = strchr(name, ' ') || strchr(folder, ' ') ? "\"" : "";
    char command[1024];
    const int n = snprintf(command, sizeof command, "open %s%s%s%s type %s%s", quote, folder, name, quote,
                           type, alias);
    if (n < 0 || static_cast<size_t>(n) >= sizeof command) return false;
    vx_mciSend(command);
    return true;
}

void MMLejatszik(const char* alias) { sendWith("play ", alias); }
void MMVegtelen(const char* alias) { sendWith("play ", alias, " repeat"); }
void MMSzunetel(const char* alias) { sendWith("pause ", alias); }
void MMFolytat(const char* alias) { sendWith("resume ", alias); }
void MMTorol(const char* alias) { sendWith("close ", alias); }

void HangfileLejatszik(const char* name, uint8_t slot, bool loop) {
    if (Hanglehet != 1 || !name) return;
    char alias[8];
    snprintf(alias, sizeof alias, "%d", slot);
    MMTorol(alias);  // a stream still open in this channel ends
    if (!MMBetolt(name, alias)) return;
    if (loop) MMVegtelen(alias);
    else MMLejatszik(alias);
}

void ZeneLejatszik(const char* file) {
    if (Hanglehet == 1 && MMBetolt(file, "aaa")) MMLejatszik("aaa");
}
