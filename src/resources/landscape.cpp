// Landscapes and levels. A map file is a BMP-like header followed by W runs
// of H three-byte pixels; run x holds the cells (x, H) down to (x, 1). The
// level grid is tab-separated text, one model per cell: a flag digit and a
// model name from "../DATA/glm/".
#include "resources/landscape.h"

#include <climits>
#include <cstdio>
#include <cstring>

#include "render/terrain_drawer.h"
#include "resources/file_layer.h"
#include "resources/glm_loader.h"
#include "resources/model_delete.h"
#include "resources/resource_tables.h"
#include "resources/texture_cache.h"
#include "show/show_state.h"
#include "world/cameras.h"
#include "world/instances.h"
#include "world/terrain_height.h"
#include "world/world_state.h"

namespace {

// Cells along z run 1..H, so the grid holds at most 1023 of them.
constexpr int kMaxMapZ = TALAJ_MERET - 1;

uint32_t le32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

// A landscape is one folder name: no separators and no "..", so every map
// and level is read from inside "../DATA/map/".
bool isFolderName(const char* name) {
    if (!name || !name[0]) return false;
    if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) return false;
    return !std::strpbrk(name, "/\\");
}

// "../DATA/map/<name>/<file>", bounded; false when the name is not a folder
// name or the path would not fit.
bool mapPath(char (&out)[VX_PATH], const char* name, const char* file) {
    out[0] = '\0';
    if (!isFolderName(name)) return false;
    int len = std::snprintf(out, sizeof(out), "../DATA/map/%s/%s", name, file);
    if (len < 0 || static_cast<size_t>(len) >= sizeof(out)) {
        out[0] = '\0';
        return false;
    }
    return true;
}

// Reads the pixel stream of a map. Past the end of the file every pixel is
// 0, so a short file leaves the rest of the map at 0.
struct PixelStream {
    FILE* f;
    bool end = false;

    PixelStream(FILE* file, uint32_t dataOffset) : f(file) {
        if (dataOffset > static_cast<uint32_t>(LONG_MAX) || std::fseek(f, static_cast<long>(dataOffset), SEEK_SET) != 0)
            end = true;
    }
    void next(uint8_t (&px)[3]) {
        if (!end && std::fread(px, 1, 3, f) == 3) return;
        end = true;
        px[0] = px[1] = px[2] = 0;
    }
};

// Runs `store(cellIndex, pixel)` over the map's stream in file order: for x
// from 0 to W - 1, for j from 0 to H - 1, cell (x, H - j). Cells outside the
// grid are read past, not stored; once the file has ended the remaining
// cells inside the grid get zero pixels without reading on.
template <class Store>
void readMap(FILE* f, uint32_t dataOffset, int32_t w, int32_t h, Store store) {
    PixelStream in(f, dataOffset);
    uint8_t px[3];
    for (int64_t x = 0; x < w && x < TALAJ_MERET; ++x) {
        for (int64_t j = 0; j < h; ++j) {
            const int64_t z = h - j;
            if (in.end) {
                // Nothing more to read: the rest of this column from z down.
                for (int64_t zz = (z < kMaxMapZ ? z : kMaxMapZ); zz >= 1; --zz) {
                    px[0] = px[1] = px[2] = 0;
                    store(static_cast<int>(x * TALAJ_MERET + zz), px);
                }
                break;
            }
            in.next(px);
            if (z <= kMaxMapZ) store(static_cast<int>(x * TALAJ_MERET + z), px);
        }
    }
}

// Flags of a level cell.
struct CellFlags {
    bool collision, tilt, onGround;
};

// Flag digits 0..5; any other character keeps the flags of the previous
// non-empty cell (a first such cell is placed as digit 0).
bool flagsOf(char digit, CellFlags& flags) {
    static const CellFlags table[6] = {
        {false, false, true}, {true, false, true}, {false, true, true},
        {true, true, true},   {false, true, false}, {true, true, false},
    };
    if (digit < '0' || digit > '5') return false;
    flags = table[digit - '0'];
    return true;
}

// A model name of the level grid stays inside "../DATA/glm/": no ".." part.
bool isModelName(const char* name) {
    const char* part = name;
    for (const char* p = name;; ++p) {
        if (*p == '/' || *p == '\\' || *p == '\0') {
            if (p - part == 2 && part[0] == '.' && part[1] == '.') return false;
            if (*p == '\0') return true;
            part = p + 1;
        }
    }
}

// Places the model of one non-empty cell at column c, row r. A name that
// cannot be a file (null: too long to keep) is a missing file: the number is
// taken and the empty model placed all the same.
void placeCell(const char* name, CellFlags flags, uint64_t c, uint64_t r) {
    const uint32_t m = ++osszeschbetoltott;

    char path[VX_PATH];
    int len = name && isModelName(name) ? std::snprintf(path, sizeof(path), "..\\DATA\\glm\\%s.glm", name) : -1;
    if (len >= 0 && static_cast<size_t>(len) < sizeof(path)) ModellBetolt(path, static_cast<int>(m));

    const float x = static_cast<float>(c) * 4.0f;
    const float z = static_cast<float>(r) * -4.0f;
    float h = 0.0f, slopeZ = 0.0f, slopeX = 0.0f;
    if (flags.onGround || flags.tilt) TalajMagassaga(x, z, h, slopeZ, slopeX);
    Modellelhelyez(m, x, flags.onGround ? h : 0.0f, z);
    if (c >= 1 && c <= 1022 && r >= 1 && r <= 1022)
        teleportModellSzam[(c + 1) * TALAJ_MERET + (r + 1)] = static_cast<uint16_t>(m);
    if (flags.tilt) ModellIve(m, slopeZ, 0.0f, slopeX);
    ModellekUtkozesVanE[m] = flags.collision ? 1 : 0;
}

// Reads the level grid cell by cell. Rows end at a line feed; a carriage
// return (or a NUL) also ends the row and the rest of that line is skipped;
// the end of the file or a byte 0xFF ends the grid. Lines may be of any
// length: only as much of a cell is kept as a model path can hold.
void readLevelGrid(FILE* f) {
    CellFlags flags = {false, false, true};
    uint64_t c = 0, r = 0;
    char cell[VX_PATH + 2];
    size_t len = 0;     // characters of the cell, counted in full
    bool skipLine = false;

    // Handles the cell just ended; false once the level has no model numbers left.
    auto endCell = [&]() {
        const size_t n = len;
        len = 0;
        if (n < 3) return true;
        if (osszeschbetoltott >= PALYA_UTOLSO_MODELL) return false;
        CellFlags own;
        if (flagsOf(cell[0], own)) flags = own;
        if (n > sizeof(cell) - 1) {
            placeCell(nullptr, flags, c, r);
        } else {
            cell[n] = '\0';
            placeCell(cell + 1, flags, c, r);
        }
        return true;
    };

    for (;;) {
        const int ch = std::fgetc(f);
        if (ch == EOF || ch == 0xFF) {
            if (!skipLine) endCell();
            return;
        }
        if (skipLine) {
            if (ch == '\n') {
                skipLine = false;
                ++r;
                c = 0;
            }
            continue;
        }
        bool more = true;
        if (ch == '\t') {
            more = endCell();
            ++c;
        } else if (ch == '\n') {
            more = endCell();
            ++r;
            c = 0;
        } else if (ch == '\r' || ch == '\0') {
            more = endCell();
            skipLine = true;
        } else {
            if (len < sizeof(cell) - 1) cell[len] = static_cast<char>(ch);
            if (len <= sizeof(cell) - 1) ++len;
        }
        if (!more) return;
    }
}

}  // namespace

// Landscape `name` into the ground grid.
void TajBetolt(const char* name) {
    char path1[VX_PATH], path2[VX_PATH];
    if (!mapPath(path1, name, "hma1.dat") || !mapPath(path2, name, "hma2.dat")) return;
    FILE* f1 = std::fopen(path1, "rb");
    FILE* f2 = f1 ? std::fopen(path2, "rb") : nullptr;
    if (!f1 || !f2) {
        if (f1) std::fclose(f1);
        return;
    }

    // Both headers are read and checked before any cell changes: a map that
    // cannot be read leaves the grid as it was.
    uint8_t h1[26], h2[14];
    const bool whole1 = std::fread(h1, 1, sizeof(h1), f1) == sizeof(h1);
    const bool whole2 = std::fread(h2, 1, sizeof(h2), f2) == sizeof(h2);
    int32_t w = 0, h = 0;
    bool loaded = false;
    if (whole1) {
        kepmeret = le32(h1 + 2);
        kepmereta = le32(h1 + 14);
        xkepm = w = static_cast<int32_t>(le32(h1 + 18));
        ykepm = h = static_cast<int32_t>(le32(h1 + 22));
    }
    if (whole1 && whole2 && w > 0 && h > 0) {
        talajmax = static_cast<uint16_t>(w < TALAJ_MERET ? w : TALAJ_MERET);
        talajmaz = static_cast<uint16_t>(h < kMaxMapZ ? h : kMaxMapZ);
        readMap(f1, le32(h1 + 10), w, h, [](int cell, const uint8_t* px) { talaj[cell][0] = px[0]; });
        kepmeret = le32(h2 + 2);
        readMap(f2, le32(h2 + 10), w, h, [](int cell, const uint8_t* px) {
            talaj[cell][1] = px[2];
            talaj[cell][2] = px[1];
            talaj[cell][3] = px[0];
        });
        VanBetoltottTalaj = 1;
        loaded = true;
    }
    std::fclose(f1);
    std::fclose(f2);
    if (!loaded) return;

    // The water frames, once per run.
    if (!vizbelettmartoltve) {
        for (int k = 1; k <= 8; ++k) {
            char frame[16];
            std::snprintf(frame, sizeof(frame), "viz_fr%d.tga", k);
            viztipus2adatok[k] = ModellTexturaFelcachel(frame);
        }
        vizbelettmartoltve = 1;
    }
}

// Landscape and level grid of `name`.
void PalyaBetolt(const char* name) {
    TajBetolt(name);
    char path[VX_PATH];
    if (!mapPath(path, name, "hma3.dat")) return;
    FILE* f = std::fopen(path, "rb");
    if (!f) return;
    readLevelGrid(f);
    std::fclose(f);
}

// Unloads the level, deleting its models from the highest number down (the
// cheapest order for the polygon pool).
void PalyaTorol() {
    VanBetoltottTalaj = 0;
    const uint32_t top = osszeschbetoltott < MAX_MODELL ? osszeschbetoltott : MAX_MODELL - 1;
    for (uint32_t m = top; m >= PALYA_ELSO_MODELL; --m) ModellTorol(static_cast<int32_t>(m));
    osszeschbetoltott = PALYA_ELSO_MODELL - 1;
    TalajSpecialisTexturazasKitorol();
}

// Into level `name`: unload, reset the command-file scripts, load, place the
// hero on map cell (x, y) and put the camera 4 units above it at once.
void Teleport(uint32_t level, const char* name, float x, float y) {
    PalyaTorol();
    std::memset(teleportModellSzam, 0, sizeof(teleportModellSzam));
    const uint32_t last = ScriptSzamlaloOssz < MAX_SCRIPT ? ScriptSzamlaloOssz : MAX_SCRIPT - 1;
    for (uint32_t i = 0; i <= last; ++i) JelenlegiSor[i] = 0;
    SorOssz = 0;
    ScriptSzamlaloOssz = 0;
    MostPalya = level;
    PalyaBetolt(name);

    const float hx = (x - 1.0f) * 4.0f;
    const float hz = (y - 1.0f) * -4.0f;
    Modellelhelyez(fohosszam, hx, 0.0f, hz);
    KameraIdeUsztat(hx, 4.0f, hz, hx, 3.0f, hz, -1.0f, -1.0f);
    KameraIdeUsz();
}
