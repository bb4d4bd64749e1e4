// Landscapes: a map file is a BMP-like header followed by W runs of H
// three-byte pixels; run x holds the cells (x, H) down to (x, 1). The level
// grid that places models on a landscape is the world's (world/level.cpp).
#include "resources/landscape.h"

#include <climits>
#include <cstdio>
#include <cstring>

#include "resources/file_layer.h"
#include "resources/resource_tables.h"
#include "resources/texture_cache.h"

namespace {

// Cells along z run 1..H, so the grid holds at most 1023 of them.
constexpr int kMaxMapZ = TALAJ_MERET - 1;

uint32_t le32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

}  // namespace

// "../DATA/map/<name>/<file>", bounded; false when the name is not a folder
// name or the path would not fit.
bool vx_mapPath(char (&out)[VX_PATH], const char* name, const char* file) {
    out[0] = '\0';
    // A landscape is one folder name, so every map and level is read from
    // inside "../DATA/map/".
    if (!vx_isFolderName(name)) return false;
    int len = std::snprintf(out, sizeof(out), "../DATA/map/%s/%s", name, file);
    if (len < 0 || static_cast<size_t>(len) >= sizeof(out)) {
        out[0] = '\0';
        return false;
    }
    return true;
}

namespace {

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

}  // namespace

// Landscape `name` into the ground grid.
void TajBetolt(const char* name) {
    char path1[VX_PATH], path2[VX_PATH];
    if (!vx_mapPath(path1, name, "hma1.dat") || !vx_mapPath(path2, name, "hma2.dat")) return;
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
        readMap(f1, le32(h1 + 10), w, h,
                [](int cell, const uint8_t* px) { talaj[cell][VX_GROUND_HEIGHT] = px[0]; });
        kepmeret = le32(h2 + 2);
        readMap(f2, le32(h2 + 10), w, h, [](int cell, const uint8_t* px) {
            talaj[cell][VX_GROUND_RED] = px[2];
            talaj[cell][VX_GROUND_GREEN] = px[1];
            talaj[cell][VX_GROUND_BLUE] = px[0];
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
