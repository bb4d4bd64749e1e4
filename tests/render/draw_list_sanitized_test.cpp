// Draw list without GL: sort keys and their wrap-around, the halving-gap
// shell sort, caster copies and the move of far entries behind them, entry
// roles, the per-model limb order and the depth-of-field states.
// Built with AddressSanitizer so that a list outgrowing its arrays shows.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "core/core_globals.h"
#include "model_scene.h"
#include "render/shadows.h"
#include "resources/resource_tables.h"

using vxscene::addLimbTriangle;
using vxscene::addModel;

namespace {

// Stored x coordinate whose squared distance from the origin truncates to key.
float atKey(int key) { return std::sqrt(static_cast<float>(key) + 0.5f); }

std::vector<std::pair<uint32_t, int32_t>> listed(const vxDrawPlan& p) {
    std::vector<std::pair<uint32_t, int32_t>> out;
    for (int k = 0; k < p.total; ++k) out.push_back({ModellekSzamaFeloptim[k], ModellekTavolsagaFeloptim[k]});
    return out;
}

}  // namespace

TEST(DistanceKey, TruncatesAndKeepsLow32Bits) {
    struct { float d2; int32_t key; } cases[] = {
        {0.0f, 0},
        {100.7f, 100},
        {2147483520.0f, 2147483520},        // largest float below 2^31
        {3.0e9f, -1294967296},              // past 2^31: wraps like the 32-bit key
        {1.0e10f, 1410065408},              // 10^10 mod 2^32
        {5.0e18f, 0},                       // float this large: a multiple of 2^32
        {1.0e30f, 0},                       // beyond 64 bits: a multiple of 2^32
        {INFINITY, 0},
        {NAN, 0},
    };
    for (auto& c : cases) EXPECT_EQ(vx_distanceKey(c.d2), c.key) << c.d2;
}

TEST(DrawList, FarEntriesMoveBehindCasterCopies) {
    hwShadow = 1;
    addModel(300, 10.0f, 0, 0);            // key 100
    addModel(301, atKey(23999), 0, 0);     // key 23999
    addModel(302, atKey(24000), 0, 0);     // key 24000
    addModel(400, 20.0f, 0, 0);            // caster: 400 - 3,000,000
    ModellnekVanNullabanSpecialisArnyeka[400] = 1;

    vxDrawPlan p = vx_buildDrawList();
    EXPECT_EQ(p.n, 4);
    EXPECT_EQ(p.total, 5);
    EXPECT_EQ(p.B, 3);
    std::vector<std::pair<uint32_t, int32_t>> want = {
        {400, 400 - 3000000}, {300, 100}, {301, 23999}, {400, 100}, {302, 24000}};
    EXPECT_EQ(listed(p), want);
    std::vector<bool> roles;
    for (int k = 0; k < p.total; ++k) roles.push_back(vx_isCaptureEntry(p, k));
    EXPECT_EQ(roles, (std::vector<bool>{true, false, false, false, false}));
}

TEST(DrawList, CasterFlagWithoutShadowMapsGivesOneEntry) {
    struct { uint8_t hw, allowed; } cases[] = {{0, 1}, {1, 0}};
    for (auto& c : cases) {
        hwShadow = c.hw;
        ModellekNullbanSpecialisArnyeklehete = c.allowed;
        addModel(500, 30.0f, 0, 0);
        ModellnekVanNullabanSpecialisArnyeka[500] = 1;
        vxDrawPlan p = vx_buildDrawList();
        EXPECT_EQ(p.total, 1);
        EXPECT_EQ(p.B, 1);
        EXPECT_EQ(ModellekTavolsagaFeloptim[0], 900);
        EXPECT_FALSE(vx_isCaptureEntry(p, 0));
    }
}

TEST(DrawList, KeysForRoles) {
    // Camera eye at stored (0, 0, 0); each model 10 units away (key 100).
    struct { uint32_t m; float blend0, blend1; uint8_t planar, caster; int32_t key; } cases[] = {
        {300, 0, 0, 0, 0, 100},
        {301, 0.5f, 0, 0, 0, 300000},            // transparent
        {302, 0, -0.3f, 0, 0, 300000},           // limb 1's blend value counts too
        {303, 0.5f, 0, 1, 0, 2000000},           // planar shadow model overrides
        {304, 0.5f, 0, 0, 1, 60000 - 3000000},   // transparent caster
        {50, 0, 0, 0, 0, 100 - 300000},          // models below 100 come first
        {51, 0, 0, 1, 1, 2000000 - 3000000},
    };
    hwShadow = 1;
    for (auto& c : cases) {
        addModel(c.m, 0, 10.0f, 0);
        ModellekLimbTulajdonsagai[c.m][0][6] = c.blend0;
        ModellekLimbTulajdonsagai[c.m][1][6] = c.blend1;
        ModellnekVanNullabanArnyeka[c.m] = c.planar;
        ModellnekVanNullabanSpecialisArnyeka[c.m] = c.caster;
    }
    vxDrawPlan p = vx_buildDrawList();
    for (auto& c : cases) {
        bool found = false;  // first occurrence: a caster's copy comes later
        for (int k = 0; k < p.total; ++k)
            if (ModellekSzamaFeloptim[k] == c.m) {
                EXPECT_EQ(ModellekTavolsagaFeloptim[k], c.key) << "model " << c.m;
                found = true;
                break;
            }
        EXPECT_TRUE(found) << c.m;
    }
}

TEST(DrawList, OnlyLoadedVisibleModelsAreListed) {
    addModel(300, 1, 0, 0);
    addModel(301, 2, 0, 0);
    ModellekTulajdonsagai[301][2] = 0;  // hidden
    addModel(302, 3, 0, 0);
    ModellekTulajdonsagai[302][0] = 2;  // not the loaded mark
    vxDrawPlan p = vx_buildDrawList();
    ASSERT_EQ(p.total, 1);
    EXPECT_EQ(ModellekSzamaFeloptim[0], 300u);
}

TEST(DrawList, EqualKeysKeepTheShellSortOrder) {
    // Keys 1, 1, 0, 2 in model order: the gap-2 pass swaps the first and the
    // third entry, carrying model 300 behind its equal 301 for good.
    float xs[] = {1, 1, 0, atKey(2)};
    for (uint32_t i = 0; i < 4; ++i) addModel(300 + i, xs[i], 0, 0);
    vxDrawPlan p = vx_buildDrawList();
    std::vector<uint32_t> order(ModellekSzamaFeloptim, ModellekSzamaFeloptim + p.total);
    EXPECT_EQ(order, (std::vector<uint32_t>{302, 301, 300, 303}));
}

TEST(DrawList, HoldsEveryModelPlusItsCasterCopy) {
    hwShadow = 1;
    for (uint32_t m = 0; m < 4000; ++m) {
        addModel(m, static_cast<float>(m % 50), 0, 0);
        ModellnekVanNullabanSpecialisArnyeka[m] = 1;
    }
    vxDrawPlan p = vx_buildDrawList();
    EXPECT_EQ(p.n, 4000);
    EXPECT_EQ(p.total, 8000);
    EXPECT_EQ(p.B, 4000);
    for (int k = 4000; k < 8000; ++k) ASSERT_EQ(ModellekTavolsagaFeloptim[k], 100) << k;
    for (int k = 0; k < 4000; ++k) ASSERT_TRUE(vx_isCaptureEntry(p, k)) << k;
}

TEST(DrawList, DepthOfFieldFocus) {
    // Key 400 (20 units): focus 20 keeps it sharp (400 not below 400),
    // focus 19 blurs it (361 < 400), focus 0 always blurs.
    struct { uint32_t m; uint16_t focus; uint8_t inFocus; int32_t key; } cases[] = {
        {300, 20, 1, 400}, {301, 19, 0, 400 - 30000}, {302, 0, 0, 400 - 30000}};
    for (auto& c : cases) {
        addModel(c.m, 20.0f, 0, 0);
        ModellDofLehetE[c.m] = 1;
        ModellDofTavolsagok[c.m][0] = c.focus;
        ezenMostNehogyDOFlegyen[c.m] = 7;
    }
    vxDrawPlan p = vx_buildDrawList();
    for (auto& c : cases) {
        EXPECT_EQ(ezenMostNehogyDOFlegyen[c.m], c.inFocus) << c.m;
        for (int k = 0; k < p.n; ++k) {
            if (ModellekSzamaFeloptim[k] == c.m) {
                EXPECT_EQ(ModellekTavolsagaFeloptim[k], c.key) << c.m;
            }
        }
    }

    // Without post-processing depth of field is off: flags untouched, no offset.
    LehetHDR = 255;
    ezenMostNehogyDOFlegyen[301] = 7;
    p = vx_buildDrawList();
    EXPECT_EQ(ezenMostNehogyDOFlegyen[301], 7);
    for (int k = 0; k < p.n; ++k) EXPECT_EQ(ModellekTavolsagaFeloptim[k], 400);
}

TEST(DepthOfField, StateMachine) {
    // Sequence of models (blurred or not) -> blur steps run before each.
    struct { std::vector<bool> blurred; int32_t steps; std::vector<int> runs; uint8_t end; } cases[] = {
        {{false, true, true, false, true, false}, 3, {0, 0, 0, 3, 0, 0}, 2},
        {{true, true}, 1, {0, 0}, 1},              // pending: the pass blurs at its end
        {{true, false}, 0, {0, 0}, 2},             // no blur steps configured
        {{true, false}, -2, {0, 0}, 2},
        {{false, false}, 1, {0, 0}, 0},
    };
    for (auto& c : cases) {
        uint8_t state = 0;
        std::vector<int> runs;
        for (bool b : c.blurred) runs.push_back(vx_dofStep(state, b, c.steps));
        EXPECT_EQ(runs, c.runs);
        EXPECT_EQ(state, c.end);
    }
}

TEST(LimbOrder, OpaqueNearFirstTransparentFarFirst) {
    vxscene::usePool();
    addModel(300, 0, 0, 0, 5);
    addLimbTriangle(300, 1, 20, 0, 0);      // opaque, key 400
    addLimbTriangle(300, 2, 10, 0, 0);      // opaque, key 100
    addLimbTriangle(300, 3, 30, 0, 0);      // transparent, 300000 - 900
    addLimbTriangle(300, 4, 100, 0, 0);     // transparent, 300000 - 10000
    addLimbTriangle(300, 5, 600, 0, 0);     // transparent beyond ~547.7: wraps, last
    for (int l = 3; l <= 5; ++l) ModellekLimbTulajdonsagai[300][l][6] = 0.5f;
    ModellekLimbTulajdonsagai[300][2][6] = 0.02f;  // 0.02 still counts as opaque
    uint32_t order[256];
    ASSERT_EQ(vx_limbOrder(300, order), 5);
    EXPECT_EQ(std::vector<uint32_t>(order, order + 5), (std::vector<uint32_t>{2, 1, 4, 3, 5}));
}

TEST(LimbOrder, ReferencePointIsMidwayBetweenFirstAndLastPolygon) {
    vxscene::usePool();
    addModel(300, 5, 0, 0, 2);
    // Limb 1 spans two records: vertex 0 at x 0 and x 40, midpoint 20 (+5 root).
    addLimbTriangle(300, 1, 0, 0, 0);
    uint64_t first = ModellekLimbTulajdonsagaiO[300][1][3];
    addLimbTriangle(300, 1, 40, 0, 0);
    ModellekLimbTulajdonsagaiO[300][1][3] = first;
    addLimbTriangle(300, 2, 15, 0, 0);      // at 20 from the eye: nearer than 25
    uint32_t order[256];
    ASSERT_EQ(vx_limbOrder(300, order), 2);
    EXPECT_EQ(order[0], 2u);
    EXPECT_EQ(order[1], 1u);
}

TEST(LimbOrder, LimbCountAndPoolIndicesAreBounded) {
    vxscene::usePool();
    addModel(3999, 0, 0, 0, 70000);         // corrupt count: only limbs 1..254
    ModellekLimbTulajdonsagaiO[3999][1][3] = 1ull << 40;  // not a pool record
    uint32_t order[256];
    EXPECT_EQ(vx_limbOrder(3999, order), 254);
}
