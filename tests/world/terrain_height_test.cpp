// Terrain height: where the map is, the bilinear height between cell
// corners, the slope angles with their neighbours at the grid's edges, and
// the map-cell conversions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "resources/resource_tables.h"
#include "world/terrain_height.h"

namespace {

void fill(uint8_t h) {
    for (auto& cell : talaj) cell[0] = h;
}
void setHeight(int x, int z, uint8_t h) { talaj[x * TALAJ_MERET + z][0] = h; }

// A landscape of the given extent, every height byte h.
void landscape(uint16_t w, uint16_t d, uint8_t h) {
    fill(h);
    talajmax = w;
    talajmaz = d;
    VanBetoltottTalaj = 1;
}

constexpr float kUnwritten = -1234.5f;

struct Query {
    float h = kUnwritten, sz = kUnwritten, sx = kUnwritten;
};
Query query(float x, float z) {
    Query q;
    TalajMagassaga(x, z, q.h, q.sz, q.sx);
    return q;
}

// The slope of a height step d towards the lower neighbour, as the level
// loader tilts its models: atan in degrees, then divided by 3.14.
float slopeOf(int d) { return static_cast<float>(std::atan(d * 0.5) * 57.29577 / 3.14); }

}  // namespace

TEST(TerrainHeight, OutputsAreLeftAloneOffTheMap) {
    EXPECT_EQ(query(4, -4).h, kUnwritten);  // nothing loaded yet
    landscape(8, 8, 200);
    const struct {
        float x, z;
        bool on;
    } cases[] = {
        {-0.1f, -4, false}, {4, 0.1f, false}, {0, 0, true},    {32, -32, true},
        {32.1f, -4, false}, {4, -32.1f, false}, {NAN, -4, false}, {4, NAN, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << " z " << c.z);
        Query q = query(c.x, c.z);
        EXPECT_EQ(q.h != kUnwritten, c.on);
        EXPECT_EQ(q.sz != kUnwritten, c.on);
        EXPECT_EQ(q.sx != kUnwritten, c.on);
        // off the map the plain query answers 0
        if (!c.on) {
            EXPECT_EQ(TalajMagassagaY(c.x, c.z), 0.0f);
        }
    }
}

TEST(TerrainHeight, HeightIsTheHalvedByteAboveTheWaterLine) {
    const struct {
        uint8_t byte;
        float height;
    } cases[] = {{128, 0.0f}, {255, 63.5f}, {100, 0.0f}, {0, 0.0f}, {129, 0.5f}};
    for (const auto& c : cases) {
        landscape(16, 16, c.byte);
        EXPECT_EQ(TalajMagassagaY(10, -10), c.height) << int(c.byte);
    }
    // Halfway between a corner of 200 and one of 100 along x.
    landscape(16, 16, 200);
    setHeight(3, 2, 100);
    setHeight(3, 3, 100);
    EXPECT_FLOAT_EQ(TalajMagassagaY(10, -8), 11.0f);
    EXPECT_FLOAT_EQ(TalajMagassagaY(10, -9), 11.0f);  // the same a quarter cell on in z
}

TEST(TerrainHeight, SlopesLookAtTheLowerNeighboursWithinTheGrid) {
    landscape(16, 16, 150);
    setHeight(5, 4, 170);  // 20 higher at lower z than cell (5, 5)
    setHeight(4, 5, 140);  // 10 lower at lower x
    Query q = query(21, -21);
    EXPECT_FLOAT_EQ(q.sz, slopeOf(20));
    EXPECT_NEAR(q.sz, 26.8f, 0.05f);
    EXPECT_FLOAT_EQ(q.sx, slopeOf(-10));

    // Column 0 and row 0 have no lower neighbour: their own height, no slope.
    setHeight(0, 0, 10);
    q = query(0, 0);
    EXPECT_EQ(q.sz, 0.0f);
    EXPECT_EQ(q.sx, 0.0f);

    // A 1024-wide map answers up to its far edge; the corner beyond it is
    // the cell's own height.
    landscape(1024, 1023, 128);
    setHeight(1023, 1022, 228);
    q = query(4096, -4088);
    EXPECT_EQ(q.h, 50.0f);
    EXPECT_FLOAT_EQ(q.sx, slopeOf(-100));
    EXPECT_EQ(query(4096.5f, -4088).h, kUnwritten);
}

TEST(TerrainHeight, MapNumbersAndWorldCoordinates) {
    EXPECT_EQ(KonvertKordinataBolMapBaX(7.9f), 2);
    EXPECT_EQ(KonvertKordinataBolMapBaX(0.0f), 1);
    EXPECT_EQ(KonvertKordinataBolMapBaX(-3.9f), 1);  // toward zero
    EXPECT_EQ(KonvertKordinataBolMapBaX(-4.0f), 0);
    EXPECT_EQ(KonvertKordinataBolMapBaY(-7.9f), 2);
    EXPECT_EQ(KonvertKordinataBolMapBaY(4.0f), 0);
    EXPECT_EQ(KonvertMapBolKordinataBaX(2), 4.0);
    EXPECT_EQ(KonvertMapBolKordinataBaX(64), 252.0);
    EXPECT_EQ(KonvertMapBolKordinataBaX(0), -4.0);  // i - 1 is signed
    EXPECT_EQ(KonvertMapBolKordinataBaY(64), -252.0);
    EXPECT_EQ(KonvertMapBolKordinataBaY(0), 4.0);
    // every map number comes back to its own column and row
    for (uint32_t i = 1; i <= 1024; i += 37) {
        EXPECT_EQ(KonvertKordinataBolMapBaX(static_cast<float>(KonvertMapBolKordinataBaX(i))), static_cast<int32_t>(i));
        EXPECT_EQ(KonvertKordinataBolMapBaY(static_cast<float>(KonvertMapBolKordinataBaY(i))), static_cast<int32_t>(i));
    }
}

TEST(TerrainHeight, ModelStandsOnAMapCell) {
    landscape(16, 16, 160);
    const float* root = ModellekLimbTulajdonsagai[50][0];
    ModellHelyePalyan(50, 1, 1, 2.0f);  // x 0, z 0, 2 above the ground
    EXPECT_EQ(root[0], 0.0f);
    EXPECT_EQ(root[1], 18.0f);
    EXPECT_EQ(root[2], 0.0f);
    ModellHelyePalyan(50, 3, 2, -1.0f);
    EXPECT_EQ(root[0], 8.0f);
    EXPECT_EQ(root[1], 15.0f);
    EXPECT_EQ(root[2], 4.0f);
    ModellHelyePalyan(50, 0, 1, 0.5f);  // column 0 lies off the map: height 0
    EXPECT_EQ(root[0], -4.0f);
    EXPECT_EQ(root[1], 0.5f);
}

TEST(TerrainHeight, TextureStretchIgnoresValuesBelowOne) {
    EXPECT_EQ(TALAJTEXTURASZETHUZASint, 32);
    TalajTexturaSzethuzas(16);
    EXPECT_EQ(TALAJTEXTURASZETHUZASint, 16);
    EXPECT_EQ(TALAJTEXTURASZETHUZASfloat, 16.0f);
    for (int n : {0, -3}) {
        TalajTexturaSzethuzas(n);
        EXPECT_EQ(TALAJTEXTURASZETHUZASint, 16);
        EXPECT_EQ(TALAJTEXTURASZETHUZASfloat, 16.0f);
    }
}
