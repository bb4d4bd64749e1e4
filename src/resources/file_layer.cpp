// The engine's file layer: tells whether an asset exists, unpacks ".pak"
// assets (gzip streams, through zlib) beside their plain name, keeps the queue
// of unpacked files, and reads whole text files and single lines.
// Every failure here is silent; a caller just finds no file.
#include "resources/file_layer.h"

#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdlib>
#include <cstring>

#include "core/platform.h"
#include "resources/builtin_shaders.h"
#include "resources/resource_tables.h"
#include "resources/unpacked_queue.h"

uint32_t strmpos = 0;

//----------------------------------------------------------------------------
// Local helpers
//----------------------------------------------------------------------------

// A temporary file beside target (same folder, so that replacing the target
// by it is one step) with the given mode. Returns its descriptor, or -1.
static int openTempBeside(const char* target, char (&tmp)[VX_PATH + 16], unsigned mode) {
    return vx_openTempBeside(target, tmp, sizeof tmp, mode);
}

// Writes all of buf to fd; false on any error.
static bool writeAll(int fd, const unsigned char* buf, size_t len) {
    while (len > 0) {
        ssize_t w = write(fd, buf, len);
        if (w <= 0) return false;
        buf += w;
        len -= static_cast<size_t>(w);
    }
    return true;
}

// Replaces a .pak file that still holds the raw asset by its gzip stream. The
// stream goes to a temporary file first and replaces the .pak only when it is
// complete, so a failure leaves the original file as it was.
static bool packInPlace(const char* pak) {
    FILE* src = fopen(pak, "rb");
    if (!src) return false;
    struct stat st;
    unsigned mode = 0644;
    if (fstat(fileno(src), &st) == 0) mode = st.st_mode & 0777;

    char tmp[VX_PATH + 16];
    int fd = openTempBeside(pak, tmp, mode);
    if (fd < 0) {
        fclose(src);
        return false;
    }
    gzFile gz = gzdopen(fd, "wb9");
    if (!gz) {
        close(fd);
        unlink(tmp);
        fclose(src);
        return false;
    }
    bool ok = true;
    unsigned char buf[16384];
    size_t got;
    while ((got = fread(buf, 1, sizeof(buf), src)) > 0) {
        if (gzwrite(gz, buf, static_cast<unsigned>(got)) != static_cast<int>(got)) {
            ok = false;
            break;
        }
    }
    if (ferror(src)) ok = false;
    fclose(src);
    if (gzclose(gz) != Z_OK) ok = false;  // closes fd too
    if (ok && vx_replaceFile(tmp, pak)) return true;
    unlink(tmp);
    return false;
}

// Writes the content of the gzip stream in pak to plain. The plain file
// appears only when the whole stream decoded without error.
static bool unpackTo(const char* pak, const char* plain) {
    gzFile gz = gzopen(pak, "rb");
    if (!gz) return false;
    struct stat st;
    unsigned mode = (stat(pak, &st) == 0) ? (st.st_mode & 0777) : 0644;

    char tmp[VX_PATH + 16];
    int fd = openTempBeside(plain, tmp, mode);
    if (fd < 0) {
        gzclose(gz);
        return false;
    }
    bool ok = true;
    unsigned char buf[16384];
    for (;;) {
        int got = gzread(gz, buf, sizeof(buf));
        if (got < 0) {
            ok = false;
            break;
        }
        if (got == 0) break;
        if (gzdirect(gz)) {  // not gzip data after all
            ok = false;
            break;
        }
        if (!writeAll(fd, buf, static_cast<size_t>(got))) {
            ok = false;
            break;
        }
    }
    if (gzclose(gz) != Z_OK) ok = false;  // reports a truncated stream
    if (close(fd) != 0) ok = false;
    if (ok && vx_replaceFile(tmp, plain)) return true;
    unlink(tmp);
    return false;
}

//----------------------------------------------------------------------------
// Names and paths
//----------------------------------------------------------------------------

// Normalised copy of an asset name (see file_layer.h).
bool vx_assetName(char (&out)[VX_PATH], const char* name) {
    out[0] = '\0';
    if (!name) return false;
    size_t len = 0;
    while (name[len] && name[len] != '\n') {
        if (len == VX_PATH - 1) return false;
        ++len;
    }
    for (size_t i = 0; i < len; ++i) out[i] = (name[i] == '\\') ? '/' : name[i];
    out[len] = '\0';
    return true;
}

// Outside names stay in the run tree's data (see file_layer.h).
bool vx_nameStaysInData(const char* name) {
    if (!name) return false;
    auto sep = [](char c) { return c == '/' || c == '\\'; };
    if (sep(name[0])) return false;
    const char* p = name;
    static const char kData[] = "../DATA/";
    size_t i = 0;  // stops at the first difference, so never past the name's end
    while (i + 1 < sizeof kData && (p[i] == kData[i] || (kData[i] == '/' && sep(p[i])))) ++i;
    if (i + 1 == sizeof kData) p += i;
    // No ".." part anywhere after the allowed prefix.
    for (const char* part = p;;) {
        const char* end = part;
        while (*end && !sep(*end)) ++end;
        if (end - part == 2 && part[0] == '.' && part[1] == '.') return false;
        if (!*end) return true;
        part = end + 1;
    }
}

bool vx_isFolderName(const char* name) {
    if (!name || !name[0]) return false;
    if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) return false;
    return !std::strpbrk(name, "/\\");
}

// Bounded prefix + name (see file_layer.h).
bool vx_joinPath(char (&out)[VX_PATH], const char* prefix, const char* name) {
    int len = snprintf(out, sizeof(out), "%s%s", prefix, name);
    if (len < 0 || static_cast<size_t>(len) >= sizeof(out)) {
        out[0] = '\0';
        return false;
    }
    return true;
}

// Asset lookup of the model and texture loaders (see file_layer.h).
bool vx_findAsset(char (&out)[VX_PATH], const char* name, const char* folder, bool unpackEngine) {
    char base[VX_PATH];
    if (!vx_assetName(base, name)) return false;

    KicsomagolFilenev(base);
    if (FileLetezikE(base)) {
        memcpy(out, base, sizeof(out));
        return true;
    }
    if (vx_joinPath(out, folder, base)) {
        KicsomagolFilenev(out);
        if (FileLetezikE(out)) return true;
    }
    if (vx_joinPath(out, "../DATA/engine/", base)) {
        if (unpackEngine) KicsomagolFilenev(out);
        if (FileLetezikE(out)) return true;
    }
    out[0] = '\0';
    return false;
}

//----------------------------------------------------------------------------
// Public functions
//----------------------------------------------------------------------------

// True when the file opens and does not start with the gzip signature.
bool FiletLeKellETomoriteni(const char* name) {
    if (!name) return false;
    FILE* f = fopen(name, "rb");
    if (!f) return false;
    int b0 = fgetc(f);
    int b1 = fgetc(f);
    fclose(f);
    return b0 != 0x1F || b1 != 0x8B;
}

// Makes the plain file exist when only its ".pak" does; lists what it made.
void KicsomagolFilenev(const char* name) {
    FileCacheTulcsordulasEllenoriz();
    if (!name || FileLetezikE(name)) return;

    char pak[VX_PATH];
    if (!vx_joinPath(pak, name, ".pak")) return;
    if (!FileLetezikE(pak)) return;

    // A .pak that is not gzip data yet is the asset itself: pack it first.
    if (FiletLeKellETomoriteni(pak) && !packInPlace(pak)) return;

    // Listed before unpacking, as the frame removes whatever is listed;
    // removing a file that never appeared is harmless. The eviction above
    // keeps the count at most 256 here.
    ++osszesKicsomagoltFilenev;
    snprintf(KicsomagoltFilenev[osszesKicsomagoltFilenev], VX_PATH, "%s", name);

    unpackTo(pak, name);
}

// Deletes the 16 oldest unpacked files once more than 256 are listed.
void FileCacheTulcsordulasEllenoriz() {
    if (osszesKicsomagoltFilenev <= 256) return;
    for (int i = 0; i < 16 && osszesKicsomagoltFilenev > 0; ++i) vx_removeOldestUnpacked();
}

// Copies src to dst byte for byte (the size measured when src was opened).
void brvo_copy_file(const char* src, const char* dst) {
    if (!src || !dst) return;
    FILE* in = fopen(src, "rb");
    if (!in) return;
    fseek(in, 0, SEEK_END);
    long size = ftell(in);
    fseek(in, 0, SEEK_SET);
    remove(dst);
    FILE* out = fopen(dst, "wb");
    if (!out) {
        fclose(in);
        return;
    }
    char buf[16384];
    while (size > 0) {
        size_t want = size < static_cast<long>(sizeof(buf)) ? static_cast<size_t>(size) : sizeof(buf);
        size_t got = fread(buf, 1, want, in);
        if (got == 0) break;
        fwrite(buf, 1, got, out);
        size -= static_cast<long>(got);
    }
    fclose(in);
    fclose(out);
}

// Size of the file in bytes, -1 when it cannot be opened.
int32_t filemerete(const char* name) {
    if (!name) return -1;
    FILE* f = fopen(name, "rb");
    if (!f) return -1;
    fseek(f, 0, SEEK_END);
    long size = ftell(f);
    fclose(f);
    return static_cast<int32_t>(size);
}

// Whole text file into a new NUL-terminated buffer (caller frees); the two
// built-in shader pairs are served from memory; null when missing or empty.
char* FileBetolt(const char* name) {
    char path[VX_PATH];
    if (!vx_assetName(path, name)) return nullptr;

    const struct { const char* key; const char* text; } builtin[] = {
        {"vcells.vs", vx_shaderVcellsVs},
        {"vcells.ps", vx_shaderVcellsPs},
        {"dof.vs", vx_shaderDofVs},
        {"dof.ps", vx_shaderDofPs},
    };
    for (const auto& b : builtin) {
        if (!strstr(path, b.key)) continue;
        char* text = static_cast<char*>(calloc(4096, 1));
        if (text) snprintf(text, 4096, "%s", b.text);
        return text;
    }

    FILE* f = fopen(path, "r");
    if (!f) return nullptr;
    struct stat st;
    if (fstat(fileno(f), &st) != 0 || !S_ISREG(st.st_mode)) {
        fclose(f);
        return nullptr;
    }
    fseek(f, 0, SEEK_END);
    long size = ftell(f);
    fseek(f, 0, SEEK_SET);
    if (size <= 0) {
        fclose(f);
        return nullptr;
    }
    char* text = static_cast<char*>(malloc(static_cast<size_t>(size) + 1));
    if (!text) {
        fclose(f);
        return nullptr;
    }
    size_t got = fread(text, 1, static_cast<size_t>(size), f);
    text[got] = '\0';
    fclose(f);
    return text;
}

// One line from a file into buf (n + 1 bytes): CR, LF or NUL ends it and is
// consumed. End of file is no line end: each read there yields 0xFF.
void brvofgets(char* buf, int n, FILE* file) {
    if (!file) return;
    if (n <= 0) {
        buf[0] = '\0';
        return;
    }
    for (int i = 0; i < n; ++i) {
        char c = static_cast<char>(fgetc(file));
        if (c == '\r' || c == '\n' || c == '\0') {
            buf[i] = '\0';
            return;
        }
        buf[i] = c;
    }
    buf[n] = '\0';
}

// One line from text at strmpos into buf (n + 1 bytes): CR or LF ends it and
// is consumed; the text's own NUL ends it and stays, so reads at the end
// return empty lines.
void brvosgets(char* buf, int n, const char* text) {
    if (!text) return;
    if (n <= 0) {
        buf[0] = '\0';
        return;
    }
    for (int i = 0; i < n; ++i) {
        char c = text[strmpos];
        if (c == '\0') {
            buf[i] = '\0';
            return;
        }
        ++strmpos;
        if (c == '\r' || c == '\n') {
            buf[i] = '\0';
            return;
        }
        buf[i] = c;
    }
    buf[n] = '\0';
}
