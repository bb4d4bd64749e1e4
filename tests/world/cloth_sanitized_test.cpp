// Cloth wave and falling apart on a small private polygon pool: the wave's
// displacement and its exact undo, the save buffer's reuse and failures,
// ranges past the pool, and triangles pushed apart over several frames.
// Built with AddressSanitizer so that a read outside the sine table, the
// save buffer or the pool shows.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

#include "app/engine_init.h"
#include "resources/resource_tables.h"
#include "world/cloth.h"

namespace {

constexpr uint32_t kPool = 64;
tagSOKSZOG records[kPool];
tagSOKSZOG* pointers[kPool];

// Counts allocations of the save buffer; fails the next `failures` of them.
int g_allocations = 0;
int g_failures = 0;
void* countingMalloc(size_t n) {
    ++g_allocations;
    if (g_failures > 0) {
        --g_failures;
        return nullptr;
    }
    return std::malloc(n);
}

// Record p: three vertices, vertex j at (x0 + j, y0 + 0.5 j, z0 - j), with
// distinct texture coordinates and normals so that changes to them show.
void setTriangle(uint32_t p, float x0, float y0, float z0) {
    float* v = records[p].v;
    for (int j = 0; j < 3; ++j) {
        float* q = &v[8 * j];
        q[0] = 0.1f * j;
        q[1] = 0.2f * j;
        q[2] = 0.0f;
        q[3] = 0.6f;
        q[4] = 0.8f;
        q[5] = x0 + j;
        q[6] = y0 + 0.5f * j;
        q[7] = z0 - j;
    }
}

class Cloth : public ::testing::Test {
protected:
    void SetUp() override {
        vx_buildLookupTables();
        for (uint32_t i = 0; i < kPool; ++i) {
            pointers[i] = &records[i];
            setTriangle(i, 0.37f * i, 0.11f * i - 2.0f, -0.23f * i);
        }
        Modellek = pointers;
        MAX_SOKSZOGEK = kPool;
        OsszesBetoltottSokszog = kPool - 1;
        vx_clothMalloc = countingMalloc;
        g_allocations = g_failures = 0;
    }

    std::vector<tagSOKSZOG> snapshot() const { return {records, records + kPool}; }
    static bool same(const tagSOKSZOG& a, const tagSOKSZOG& b) {
        return std::memcmp(&a, &b, sizeof a) == 0;
    }
    // Indices of the records that differ from the snapshot.
    std::vector<uint32_t> changed(const std::vector<tagSOKSZOG>& before) const {
        std::vector<uint32_t> out;
        for (uint32_t i = 0; i < kPool; ++i)
            if (!same(before[i], records[i])) out.push_back(i);
        return out;
    }
};

std::vector<uint32_t> range(uint32_t a, uint32_t b) {
    std::vector<uint32_t> out;
    for (uint32_t i = a; i < b; ++i) out.push_back(i);
    return out;
}

}  // namespace

TEST_F(Cloth, SwitchesStoreTheWaveParameters) {
    RuhaSzimulacioLehet(300, 0.2f, 0.1f, 0.0f, 90.0f, 0.25, 3.0);
    EXPECT_EQ(Ruhaszim_vane[300], 1.0f);
    const long double want[6] = {0.2f, 0.1f, 0.0L, 90.0L, 90.0L, 3.0L};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Ruhaszim_param[300][i], want[i]) << i;

    // A limb's switch leaves the model's own off but shares its parameters.
    RuhaSzimulacioLehetLimb(301, 254, 0.5f, 0.5f, 10.0f, 20.0f, 0.5, 1.0);
    EXPECT_EQ(Ruhaszim_vane[301], 0.0f);
    EXPECT_EQ(Ruhaszim_vane_limb[301 * 255 + 254], 1.0f);
    EXPECT_EQ(Ruhaszim_param[301][4], 180.0L);

    // Numbers outside the tables change nothing (the sanitizer watches the writes).
    RuhaSzimulacioLehetLimb(301, 255, 1, 1, 1, 1, 1, 1);
    EXPECT_EQ(Ruhaszim_vane_limb[302 * 255 + 0], 0.0f);
    RuhaSzimulacioLehet(4000, 1, 1, 1, 1, 1, 1);
    RuhaSzimulacioLehetLimb(4000, 0, 1, 1, 1, 1, 1, 1);
    RuhaSzimulacioLehet(UINT32_MAX, 1, 1, 1, 1, 1, 1);
}

TEST_F(Cloth, WaveShiftsByTheSineOfHeight) {
    // One vertex at height y; x moves by ampX sin(phaseX + f y), z by ampZ sin(phaseZ + f y).
    struct Case {
        float phaseX, phaseZ, f, y, dx, dz;
    } cases[] = {
        {0, 90, 90, 1, 0.2f, 0.0f},           // the example: sin 90 and sin 180
        {0, 0, 0, 5, 0.0f, 0.0f},             // no phase, no frequency
        {-90, 0, 0, 0, -0.2f, 0.0f},          // negative angle: -90 is 270
        {0, 0, 90, -1, -0.2f, -0.1f},         // negative height: -90 is 270
        {720 + 30, 0, 0, 0, 0.1f, 0.0f},      // above 360: 750 is 30
        {NAN, INFINITY, 0, 0, 0.0f, 0.0f},    // not a number: sine of 0
    };
    for (auto& c : cases) {
        SetUp();
        float* v = records[5].v;
        v[6] = c.y;
        const float x = v[5], z = v[7];
        const std::vector<tagSOKSZOG> before = snapshot();
        BRVO_ruhaszim_BE(5, 6, 0.2f, 0.1f, c.phaseX, c.phaseZ, c.f);
        EXPECT_NEAR(v[5] - x, c.dx, 1e-6) << c.phaseX << " " << c.y;
        EXPECT_NEAR(v[7] - z, c.dz, 1e-6) << c.phaseZ << " " << c.y;
        // Heights, normals and texture coordinates stay.
        for (int j = 0; j < 3; ++j)
            for (int i : {0, 1, 2, 3, 4, 6}) EXPECT_EQ(v[8 * j + i], before[5].v[8 * j + i]);
        for (uint32_t i : changed(before)) EXPECT_EQ(i, 5u);
        BRVO_ruhaszim_KI(5, 6);
    }
    // A phase that ran for ages still lands in the table, promptly.
    const float x = records[5].v[5];
    BRVO_ruhaszim_BE(5, 6, 0.2f, 0.1f, 1.0e30f, -1.0e30f, 1.0e20);
    EXPECT_LE(std::fabs(records[5].v[5] - x), 0.2f + 1e-6f);
    BRVO_ruhaszim_KI(5, 6);
    EXPECT_EQ(records[5].v[5], x);
}

TEST_F(Cloth, UndoRestoresEveryCoordinateExactly) {
    const std::vector<tagSOKSZOG> before = snapshot();
    BRVO_ruhaszim_BE(10, 20, 0.37f, 0.29f, 33.3f, 271.7f, 47.1);
    // [first, end): the end record is not waved.
    EXPECT_EQ(changed(before), range(10, 20));
    BRVO_ruhaszim_KI(10, 20);
    EXPECT_TRUE(changed(before).empty());
}

TEST_F(Cloth, EmptyOrReversedRangeDoesNothing) {
    const std::vector<tagSOKSZOG> before = snapshot();
    for (auto r : {std::pair<uint64_t, uint64_t>{7, 7}, {9, 3}, {UINT64_MAX, 0}}) {
        BRVO_ruhaszim_BE(r.first, r.second, 1, 1, 45, 45, 10);
        BRVO_ruhaszim_KI(r.first, r.second);
    }
    EXPECT_EQ(g_allocations, 0);
    EXPECT_EQ(ruhaAtmenetiStream, nullptr);
    EXPECT_TRUE(changed(before).empty());
}

TEST_F(Cloth, ReusedBufferGrowsOnlyForLargerRanges) {
    ASSERT_EQ(ruhaszimnemdinamikusmemoria, 1);
    const std::vector<tagSOKSZOG> before = snapshot();
    // range, allocations so far, recorded size
    struct { uint64_t first, end; int allocations; uint32_t size; } steps[] = {
        {1, 11, 1, 10},   // first use
        {2, 6, 1, 10},    // smaller: reused
        {1, 11, 1, 10},   // same: reused
        {0, 30, 2, 30},   // larger: replaced
        {40, 50, 2, 30},  // smaller again
    };
    for (auto& s : steps) {
        BRVO_ruhaszim_BE(s.first, s.end, 0.5f, 0.5f, 10, 20, 30);
        EXPECT_EQ(g_allocations, s.allocations) << s.first << ".." << s.end;
        EXPECT_EQ(betoltottstreammeret, s.size);
        BRVO_ruhaszim_KI(s.first, s.end);
        EXPECT_NE(ruhaAtmenetiStream, nullptr);  // kept between waves
        EXPECT_TRUE(changed(before).empty());
    }
}

TEST_F(Cloth, WithoutReuseEveryWaveAllocatesAndFrees) {
    ruhaszimnemdinamikusmemoria = 0;
    const std::vector<tagSOKSZOG> before = snapshot();
    for (int i = 1; i <= 3; ++i) {
        BRVO_ruhaszim_BE(3, 8, 0.5f, 0.5f, 10, 20, 30);
        EXPECT_EQ(g_allocations, i);
        EXPECT_NE(ruhaAtmenetiStream, nullptr);
        BRVO_ruhaszim_KI(3, 8);
        EXPECT_EQ(ruhaAtmenetiStream, nullptr);
        EXPECT_EQ(betoltottstreammeret, 0u);
    }
    EXPECT_TRUE(changed(before).empty());
}

TEST_F(Cloth, FailedAllocationLeavesThePoolAndTriesAgainNextTime) {
    // A small buffer first, then a larger range whose three attempts all fail.
    BRVO_ruhaszim_BE(1, 4, 0.5f, 0.5f, 10, 20, 30);
    BRVO_ruhaszim_KI(1, 4);
    const std::vector<tagSOKSZOG> before = snapshot();
    g_allocations = 0;
    g_failures = 3;
    BRVO_ruhaszim_BE(1, 20, 0.5f, 0.5f, 10, 20, 30);
    EXPECT_EQ(g_allocations, 3);
    EXPECT_TRUE(changed(before).empty());
    EXPECT_EQ(ruhaAtmenetiStream, nullptr);
    EXPECT_EQ(betoltottstreammeret, 0u);  // no size without a buffer
    BRVO_ruhaszim_KI(1, 20);
    EXPECT_TRUE(changed(before).empty());

    // Two failures are survived by the third attempt.
    g_allocations = 0;
    g_failures = 2;
    BRVO_ruhaszim_BE(1, 2, 0.5f, 0.5f, 10, 20, 30);
    EXPECT_EQ(g_allocations, 3);
    EXPECT_EQ(changed(before), std::vector<uint32_t>{1});
    BRVO_ruhaszim_KI(1, 2);
    EXPECT_TRUE(changed(before).empty());
}

TEST_F(Cloth, RangesStopAtTheEndOfThePool) {
    const std::vector<tagSOKSZOG> before = snapshot();
    BRVO_ruhaszim_BE(kPool - 3, UINT64_MAX, 0.5f, 0.5f, 10, 20, 30);
    EXPECT_EQ(changed(before), range(kPool - 3, kPool));
    EXPECT_EQ(betoltottstreammeret, 3u);
    BRVO_ruhaszim_KI(kPool - 3, UINT64_MAX);
    EXPECT_TRUE(changed(before).empty());

    BRVO_ruhaszim_BE(kPool + 5, kPool + 9, 0.5f, 0.5f, 10, 20, 30);
    BRVO_ruhaszim_KI(kPool + 5, kPool + 9);
    EXPECT_TRUE(changed(before).empty());
}

TEST_F(Cloth, UndoPutsBackOnlyWhatTheWaveSaved) {
    // A reused buffer holds stale slots past the last wave; an undo over a
    // longer range must not write them into the pool.
    BRVO_ruhaszim_BE(1, 30, 0.5f, 0.5f, 10, 20, 30);
    BRVO_ruhaszim_KI(1, 30);
    for (uint32_t i = 1; i < 30; ++i) records[i].v[5] += 100.0f;  // the mesh moved on
    const std::vector<tagSOKSZOG> before = snapshot();
    BRVO_ruhaszim_BE(1, 3, 0.5f, 0.5f, 10, 20, 30);
    BRVO_ruhaszim_KI(1, 30);
    EXPECT_TRUE(changed(before).empty());
    BRVO_ruhaszim_KI(1, 30);  // a second undo has nothing left to put back
    EXPECT_TRUE(changed(before).empty());
}

namespace {

constexpr uint32_t kModel = 230;

// Limb l of model kModel holds records first..last; the effect stops before last.
void addLimb(uint32_t l, uint32_t first, uint32_t last) {
    ModellekTulajdonsagai[kModel][0] = 1;
    if (ModellekTulajdonsagai[kModel][1] < l) ModellekTulajdonsagai[kModel][1] = l;
    ModellekTulajdonsagai[kModel][9] = 1;
    ModellekLimbTulajdonsagaiO[kModel][l][3] = first;
    ModellekLimbTulajdonsagaiO[kModel][l][4] = last;
}

// A strip of flat triangles along x at height y: triangle i sits at x = i.
void flatStrip(uint32_t first, uint32_t count, float y) {
    for (uint32_t i = 0; i < count; ++i) {
        float* v = records[first + i].v;
        const float xs[3] = {0.0f, 1.0f, 0.0f}, zs[3] = {0.0f, 0.0f, 1.0f};
        for (int j = 0; j < 3; ++j) {
            v[8 * j + 5] = static_cast<float>(i) + xs[j];
            v[8 * j + 6] = y;
            v[8 * j + 7] = zs[j];
        }
    }
}

float edge(const float* v, int a, int b) {
    float d = 0.0f;
    for (int i = 5; i < 8; ++i) d += (v[8 * a + i] - v[8 * b + i]) * (v[8 * a + i] - v[8 * b + i]);
    return std::sqrt(d);
}

}  // namespace

TEST_F(Cloth, FallingApartLeavesFarTrianglesButMarksTheMeshChanged) {
    addLimb(1, 1, 20);
    const std::vector<tagSOKSZOG> before = snapshot();
    ModellSokszogekreEsik(kModel, 0, -7, 0, 500, 500, 500, 10, 4, -9999999.0f, false, false, false);
    EXPECT_TRUE(changed(before).empty());
    EXPECT_EQ(ModellekTulajdonsagai[kModel][9], 0u);

    // Numbers outside the model table and a strength that is not a number move nothing.
    ModellekTulajdonsagai[kModel][9] = 1;
    for (int32_t m : {-1, 4000, INT32_MAX})
        ModellSokszogekreEsik(m, 0, -7, 0, 0, 0, 0, 10, 400, -9999999.0f, false, false, false);
    ModellSokszogekreEsik(kModel, 0, -7, 0, 0, 0, 0, NAN, 400, -9999999.0f, false, false, false);
    EXPECT_TRUE(changed(before).empty());
}

TEST_F(Cloth, FallingApartRespectsTheFloor) {
    // Vertex 0 of the only moved triangle at height y0; impulse straight
    // down; what becomes of each vertex's height.
    struct Case {
        float y0;
        bool ignoreFloor, perVertex;
        bool moves[3];
    } cases[] = {
        {0.0f, false, false, {false, false, false}},   // on the floor: stays
        {-1.0f, false, false, {false, false, false}},  // below it: stays
        {0.0f, true, false, {true, true, true}},       // ignored floor: moves, clamped
        {0.5f, false, false, {true, true, true}},      // above: moves, clamped
        {0.0f, false, true, {false, true, true}},      // per vertex: 1 and 2 are above
    };
    for (auto& c : cases) {
        SetUp();
        addLimb(1, 1, 2);  // one triangle (the last-polygon word is not moved)
        float* v = records[1].v;
        for (int j = 0; j < 3; ++j) v[8 * j + 6] = c.y0 + 0.1f * j;
        const std::vector<tagSOKSZOG> before = snapshot();
        ModellSokszogekreEsik(kModel, 0, -100000, 0, v[5], v[6], v[7], 1, 1, 0.0f, c.ignoreFloor,
                              false, c.perVertex);
        for (int j = 0; j < 3; ++j) {
            const float y = v[8 * j + 6], was = before[1].v[8 * j + 6];
            if (c.moves[j]) EXPECT_EQ(y, 0.0f) << c.y0 << " vertex " << j;  // pushed to the floor
            else EXPECT_EQ(y, was) << c.y0 << " vertex " << j;
        }
        EXPECT_EQ(changed(before).size(), (c.moves[0] || c.moves[1] || c.moves[2]) ? 1u : 0u);
    }
}

TEST_F(Cloth, FallingApartPushesTrianglesApartOverFrames) {
    // Two limbs of 10 triangles in a row along x, each followed by one more
    // record (their last-polygon word), then the separator. Centre at the
    // row's start, radius 12: every triangle within the radius moves.
    flatStrip(1, 11, 1.0f);
    flatStrip(12, 11, 1.0f);
    for (uint32_t i = 0; i < 11; ++i)
        for (int j = 0; j < 3; ++j) records[12 + i].v[8 * j + 5] += 11.0f;
    addLimb(1, 1, 11);
    addLimb(2, 12, 22);
    const std::vector<tagSOKSZOG> start = snapshot();

    // The push shrinks with the distance from the centre, so the triangle at
    // the centre rises away from the one 9 units out, a little more each frame.
    std::srand(7);
    float gap = 0.0f;
    for (int frame = 0; frame < 4; ++frame) {
        ModellSokszogekreEsik(kModel, 30, 50, -20, 0.0f, 1.0f, 0.0f, 1.0f, 12.0f, 0.0f, false,
                              false, false);
        const float now = records[1].v[6] - records[10].v[6];
        EXPECT_GT(now, gap + 0.2f) << "frame " << frame;
        gap = now;
    }

    for (uint32_t p = 0; p < kPool; ++p) {
        const bool inLimb = (p >= 1 && p < 11) || (p >= 12 && p < 22);
        const float* v = records[p].v;
        const float* s = start[p].v;
        const float dx = s[5], dy = s[6] - 1.0f, dz = s[7];
        const bool inRadius = std::sqrt(dx * dx + dy * dy + dz * dz) < 12.0f;
        if (!inLimb || !inRadius) {
            EXPECT_TRUE(same(records[p], start[p])) << p;  // last words, separator, far ones
            continue;
        }
        // Near triangles moved up, away from the centre, as rigid wholes.
        EXPECT_GT(v[6], s[6]) << p;
        EXPECT_GT(v[5], s[5]) << p;
        EXPECT_LT(v[7], s[7]) << p;
        for (auto e : {std::pair<int, int>{0, 1}, {1, 2}, {0, 2}})
            EXPECT_NEAR(edge(v, e.first, e.second), edge(s, e.first, e.second), 1e-4) << p;
        for (int i = 0; i < 24; ++i) EXPECT_TRUE(std::isfinite(v[i]));
        for (int i : {0, 1, 2, 3, 4, 8, 9, 10, 11, 12}) EXPECT_EQ(v[i], s[i]);  // no texture or normal change
    }
}

TEST_F(Cloth, DisplacementGrowsTowardsTheCentreWithABoundedSpread) {
    // s = k (r - d); each axis moves by s x impulse x 0.001 x a factor in 0.80..1.19.
    flatStrip(1, 9, 0.0f);
    addLimb(1, 1, 9);
    const std::vector<tagSOKSZOG> start = snapshot();
    std::srand(11);
    ModellSokszogekreEsik(kModel, 1000, 1000, 1000, 0.0f, 0.0f, 0.0f, 2.0f, 8.0f, -1.0f, true, false,
                          false);
    for (uint32_t p = 1; p < 9; ++p) {
        const float s = 2.0f * (8.0f - static_cast<float>(p - 1));
        for (int a = 5; a < 8; ++a) {
            const float moved = records[p].v[a] - start[p].v[a];
            EXPECT_GE(moved, 0.80f * s - 1e-4f) << p;
            EXPECT_LE(moved, 1.19f * s + 1e-4f) << p;
        }
    }
}

TEST_F(Cloth, SeamsSnapToTheNextTriangle) {
    // Vertex 2 of triangle 1 against vertex 2 of triangle 2 after the push.
    struct Case { float gapX, gapZ; bool snapX, snapZ; } cases[] = {
        {0.1f, 0.15f, true, true}, {0.1f, 0.3f, true, false}, {0.25f, -0.19f, false, true}};
    for (auto& c : cases) {
        SetUp();
        addLimb(1, 1, 2);
        flatStrip(1, 2, 0.0f);
        records[2].v[21] = records[1].v[21] + c.gapX;
        records[2].v[23] = records[1].v[23] + c.gapZ;
        // A push too weak to matter, so the gaps are those set here.
        ModellSokszogekreEsik(kModel, 0, 0, 0, 0, 0, 0, 1, 5, -10, false, true, false);
        EXPECT_EQ(records[1].v[21] == records[2].v[21], c.snapX) << c.gapX;
        EXPECT_EQ(records[1].v[23] == records[2].v[23], c.snapZ) << c.gapZ;
    }
}
