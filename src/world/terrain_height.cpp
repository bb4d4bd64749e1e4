// Terrain height: bilinear height of the ground grid between the four cell
// corners around a point, the two slope angles towards the lower neighbours,
// and the map-cell conversions. The map covers world x >= 0 and z <= 0.
#include "world/terrain_height.h"

#include <cmath>

#include "resources/resource_tables.h"
#include "world/instances.h"

int32_t TALAJTEXTURASZETHUZASint = 32;
float TALAJTEXTURASZETHUZASfloat = 32.0f;

// ---- local helpers -----------------------------------------------------------------

// Height byte of cell (cx, cz); a neighbour outside the grid is the cell's own
// height (ox, oz), so the edge cells have a flat slope and no read leaves the grid.
static int heightByte(int cx, int cz, int ox, int oz) {
    if (cx < 0 || cx >= TALAJ_MERET || cz < 0 || cz >= TALAJ_MERET) {
        cx = ox;
        cz = oz;
    }
    return talaj[cx * TALAJ_MERET + cz][VX_GROUND_HEIGHT];
}

// trunc(v) + 1 as a map number, saturated where it would not fit.
static int32_t mapNumber(float v) {
    const float t = std::trunc(v);
    if (!(t > -2147483648.0f)) return INT32_MIN + 1;  // also NaN
    if (t >= 2147483520.0f) return INT32_MAX;
    return static_cast<int32_t>(t) + 1;
}

// ---- public functions --------------------------------------------------------------

// Ground height and slopes at world (x, z).
void TalajMagassaga(float x, float z, float& height, float& slopeZ, float& slopeX) {
    if (!VanBetoltottTalaj) return;
    if (!(x >= 0.0f) || !(-z >= 0.0f)) return;
    if (!(x * 0.25f <= talajmax) || !(-z * 0.25f <= talajmaz)) return;

    // The extents are at most 1024, so the cell lies in 0..1024; a point on
    // the far edge of a 1024-wide map reads the last column.
    int cx = static_cast<int>(x * 0.25f);
    int cz = static_cast<int>(-z * 0.25f);
    const float fx = x * 0.25f - static_cast<float>(cx);
    const float fz = -z * 0.25f - static_cast<float>(cz);
    if (cx > TALAJ_MERET - 1) cx = TALAJ_MERET - 1;
    if (cz > TALAJ_MERET - 1) cz = TALAJ_MERET - 1;

    const int h00 = heightByte(cx, cz, cx, cz);
    // 57.29577 turns radians into degrees; the further 3.14 is part of the
    // tilt the level loader gives its models.
    slopeZ = static_cast<float>(std::atan((heightByte(cx, cz - 1, cx, cz) - h00) * 0.5) * 57.29577 / 3.14);
    slopeX = static_cast<float>(std::atan((heightByte(cx - 1, cz, cx, cz) - h00) * 0.5) * 57.29577 / 3.14);

    const float H00 = static_cast<float>(h00);
    const float H10 = static_cast<float>(heightByte(cx + 1, cz, cx, cz));
    const float H01 = static_cast<float>(heightByte(cx, cz + 1, cx, cz));
    const float H11 = static_cast<float>(heightByte(cx + 1, cz + 1, cx, cz));
    float h = ((1.0f - fz) * ((1.0f - fx) * H00 + fx * H10) + fz * ((1.0f - fx) * H01 + fx * H11)) * 0.5f - 64.0f;
    if (h < 0.0f) h = 0.0f;
    height = h;
}

// Ground height at world (x, z), 0 off the map.
float TalajMagassagaY(float x, float z) {
    float h = 0.0f, sz = 0.0f, sx = 0.0f;
    TalajMagassaga(x, z, h, sz, sx);
    return h;
}

// Model standing on map cell (i, j).
void ModellHelyePalyan(int model, int i, int j, float dy) {
    const float x = static_cast<float>((static_cast<double>(i) - 1.0) * 4.0);
    const float z = static_cast<float>((static_cast<double>(j) - 1.0) * -4.0);
    const float y = TalajMagassagaY(x, z) + dy;
    Modellelhelyez(static_cast<uint32_t>(model), x, y, z);
}

// Column i starts at world x = (i - 1) * 4.
double KonvertMapBolKordinataBaX(uint32_t i) {
    return static_cast<double>(static_cast<int32_t>(i - 1)) * 4.0;
}

// Row j starts at world z = (j - 1) * -4.
double KonvertMapBolKordinataBaY(uint32_t j) {
    return static_cast<double>(static_cast<int32_t>(j - 1)) * -4.0;
}

// Column of world x, 1-based.
int32_t KonvertKordinataBolMapBaX(float x) { return mapNumber(x * 0.25f); }

// Row of world z, 1-based.
int32_t KonvertKordinataBolMapBaY(float z) { return mapNumber(z * -0.25f); }

// Texture stretch; the drawer divides by it, so values below 1 are ignored.
void TalajTexturaSzethuzas(int n) {
    if (n < 1) return;
    TALAJTEXTURASZETHUZASint = n;
    TALAJTEXTURASZETHUZASfloat = static_cast<float>(n);
}
