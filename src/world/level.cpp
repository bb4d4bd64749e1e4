// Levels. The level grid is tab-separated text, one model per cell: a flag
// digit and a model name from "../DATA/glm/". Models are placed on the
// landscape's ground and numbered from 1001 on.
#include "world/level.h"

#include <cstdio>
#include <cstring>

#include "resources/file_layer.h"
#include "resources/glm_loader.h"
#include "resources/landscape.h"
#include "resources/model_delete.h"
#include "resources/resource_tables.h"
#include "resources/texture_cache.h"
#include "world/cameras.h"
#include "world/hero_state.h"
#include "world/instances.h"
#include "world/terrain_height.h"

namespace {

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

// Landscape and level grid of `name`.
void PalyaBetolt(const char* name) {
    TajBetolt(name);
    char path[VX_PATH];
    if (!vx_mapPath(path, name, "hma3.dat")) return;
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
    vx_resetCommandScripts();
    MostPalya = level;
    PalyaBetolt(name);

    const float hx = (x - 1.0f) * 4.0f;
    const float hz = (y - 1.0f) * -4.0f;
    Modellelhelyez(fohosszam, hx, 0.0f, hz);
    KameraIdeUsztat(hx, 4.0f, hz, hx, 3.0f, hz, -1.0f, -1.0f);
    KameraIdeUsz();
}
