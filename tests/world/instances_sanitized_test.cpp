// Model instances: placement and rotation as stored in the root record, the
// angle wrap, links and the link step, the vector helpers and the pool-range
// thinning. Built with AddressSanitizer and UBSan: model numbers and angles
// reach these functions unchecked from "engine.in", so numbers past the
// tables and non-finite or huge angles must neither write outside a table
// nor hang.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "resources/resource_tables.h"
#include "world/instances.h"

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

const float* root(uint32_t m) { return ModellekLimbTulajdonsagai[m][0]; }

// A private pool of 32 records whose record i holds the value i everywhere.
struct SmallPool {
    tagSOKSZOG records[32];
    tagSOKSZOG* pointers[32];
    SmallPool() {
        for (int i = 0; i < 32; ++i) {
            for (float& f : records[i].v) f = static_cast<float>(i);
            pointers[i] = &records[i];
        }
        Modellek = pointers;
        MAX_SOKSZOGEK = 32;
    }
    ~SmallPool() { Modellek = nullptr; }
    float at(int i) const { return records[i].v[0]; }
};

}  // namespace

TEST(ModelInstance, PlacementStoresTheRootConvention) {
    Modellelhelyez(5, 1.0f, 2.0f, 3.0f);
    EXPECT_EQ(root(5)[0], 1.0f);
    EXPECT_EQ(root(5)[1], 2.0f);
    EXPECT_EQ(root(5)[2], -3.0f);
    Modellhelye(4, 1.0f, 2.0f, 3.0f);  // the sky's form: -c, b, -a
    EXPECT_EQ(root(4)[0], -3.0f);
    EXPECT_EQ(root(4)[1], 2.0f);
    EXPECT_EQ(root(4)[2], -1.0f);

    Modelllatszik(5, true);
    EXPECT_EQ(ModellekTulajdonsagai[5][2], 1u);
    Modellatszik(5, false);
    EXPECT_EQ(ModellekTulajdonsagai[5][2], 0u);
    ModellUtkozesEngedelyez(5);
    EXPECT_EQ(ModellekUtkozesVanE[5], 1);
    ModellUtkozesLetilt(5);
    EXPECT_EQ(ModellekUtkozesVanE[5], 0);
}

TEST(ModelInstance, NumbersPastTheTableAreIgnored) {
    for (uint32_t m : {4000u, 4001u, 65535u, 0xFFFFFFFFu}) {
        Modellelhelyez(m, 1, 2, 3);
        Modellhelye(m, 1, 2, 3);
        ModellIve(m, 10, 20, 30);
        Modelllatszik(m, true);
        Modellatszik(m, true);
        ModellUtkozesEngedelyez(m);
        ModellUtkozesLetilt(m);
        ModellUtkozesFelepit(m);
        ModellLinkel(m, 5, true, true, true);
    }
    // The parent is cut to 16 bits in the table: 65541 must not become model 5.
    ModellLinkel(7, 65541, true, true, true);
    ModellLinkel(7, 4000, true, true, true);
    EXPECT_EQ(EzAModellEhhezVanLinkelve[7], 0u);
    EXPECT_EQ(ModellIgyVanLinkelve[7][0], 0);
    LinkelesAutomata();
}

TEST(ModelInstance, RotationWrapsEachAngleIntoOneTurn) {
    const float maxF = std::numeric_limits<float>::max();
    ASSERT_EQ(std::fmod(maxF, 360.0f), 0.0f);
    const struct {
        float angle, stored;  // ModellIve stores 360 - wrapped angle
    } cases[] = {
        {0, 360},    {360, 0},    {-30, 30},    {725, 355},   {720, 0},      {-720, 360},
        {-360, 360}, {359.5f, 0.5f}, {kInf, 360}, {-kInf, 360}, {kNaN, 360},
        {1e30f, 360.0f - std::fmod(1e30f, 360.0f)},
        {maxF, 0},  // a whole number of turns: 360, as 720 gives
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        ModellIve(9, c.angle, c.angle, c.angle);
        for (int w = 3; w <= 5; ++w) EXPECT_FLOAT_EQ(root(9)[w], c.stored);
    }
    ModellIve(9, 360, -30, 725);
    EXPECT_EQ(root(9)[3], 0.0f);
    EXPECT_EQ(root(9)[4], 30.0f);
    EXPECT_EQ(root(9)[5], 355.0f);
}

TEST(ModelInstance, WrapKeepsOneTurnForFloatsAndDoubles) {
    const struct {
        double in, out;
    } cases[] = {
        {360, 360}, {0, 0},     {-720, 0},   {725, 5},     {720, 360}, {-30, 330},
        {-1, 359},  {1e30, std::fmod(1e30, 360.0)},         {INFINITY, 0}, {-INFINITY, 0}, {NAN, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        double d = c.in;
        wrap(d);
        EXPECT_DOUBLE_EQ(d, c.out);
        float f = static_cast<float>(c.in);
        wrap(f);
        EXPECT_NEAR(f, static_cast<float>(c.in == 1e30 ? std::fmod(1e30f, 360.0f) : c.out), 1e-4);
        EXPECT_FALSE(std::signbit(f));  // -720 gives +0, not -0
    }
}

TEST(ModelLinks, ChildrenFollowTheirParentAfterTheLinkStep) {
    Modellelhelyez(10, 4, 5, 6);
    ModellIve(10, 10, 20, 30);
    Modellelhelyez(11, -1, -1, -1);
    ModellIve(11, 1, 2, 3);
    ModellIve(12, 1, 2, 3);
    ModellIve(13, 1, 2, 3);
    ModellLinkel(11, 10, true, false, false);  // position only: the parent's exact origin
    ModellLinkel(12, 10, false, true, false);  // yaw only
    ModellLinkel(13, 10, false, false, true);  // pitch and roll
    EXPECT_EQ(root(11)[0], -1.0f);  // nothing moves before the step

    LinkelesAutomata();
    EXPECT_EQ(root(11)[0], 4.0f);
    EXPECT_EQ(root(11)[1], 5.0f);
    EXPECT_EQ(root(11)[2], -6.0f);
    EXPECT_FLOAT_EQ(root(11)[3], 359.0f);  // its own rotation stays
    EXPECT_FLOAT_EQ(root(12)[3], 359.0f);
    EXPECT_FLOAT_EQ(root(12)[4], 340.0f);
    EXPECT_FLOAT_EQ(root(12)[5], 357.0f);
    EXPECT_FLOAT_EQ(root(13)[3], 350.0f);
    EXPECT_FLOAT_EQ(root(13)[4], 358.0f);
    EXPECT_FLOAT_EQ(root(13)[5], 330.0f);

    // Moving the parent moves the child at the next step; parent 0 unlinks.
    Modellelhelyez(10, 7, 8, 9);
    LinkelesAutomata();
    EXPECT_EQ(root(11)[0], 7.0f);
    ModellLinkel(11, 0, true, true, true);
    Modellelhelyez(10, 0, 0, 0);
    LinkelesAutomata();
    EXPECT_EQ(root(11)[0], 7.0f);
}

TEST(ModelLinks, OnePassInAscendingOrder) {
    // 20 follows 21, which follows 22: 20 sees 21 as it was before this pass.
    Modellelhelyez(22, 3, 0, 0);
    Modellelhelyez(21, 2, 0, 0);
    ModellLinkel(20, 21, true, false, false);
    ModellLinkel(21, 22, true, false, false);
    LinkelesAutomata();
    EXPECT_EQ(root(21)[0], 3.0f);
    EXPECT_EQ(root(20)[0], 2.0f);
    LinkelesAutomata();
    EXPECT_EQ(root(20)[0], 3.0f);
}

TEST(VectorHelpers, MatrixTimesVectorUsesTheUpperLeftColumns) {
    tagMATRIX m;
    for (int i = 0; i < 16; ++i) m.m[i] = static_cast<float>(i + 1);
    tagVEKTOR v{1, 2, 3}, out{};
    VektorElforgat(m, v, out);
    EXPECT_EQ(out.x, 1 * 1 + 5 * 2 + 9 * 3);
    EXPECT_EQ(out.y, 2 * 1 + 6 * 2 + 10 * 3);
    EXPECT_EQ(out.z, 3 * 1 + 7 * 2 + 11 * 3);
    VektorElforgat(m, v, v);  // in place
    EXPECT_EQ(v.x, out.x);
    EXPECT_EQ(v.z, out.z);
}

TEST(VectorHelpers, PointRotationFollowsTheOrder) {
    const struct {
        float ax, ay, az;
        int8_t order;
        float x, y, z;  // (1, 0, 0) rotated
    } cases[] = {
        {90, 0, 90, 0, 0, 1, 0},    // x (no effect), then z
        {90, 0, 90, 2, 0, 0, 1},    // z, then x
        {0, 90, 0, 0, 0, 0, -1},    // y alone
        {0, -270, 0, 1, 0, 0, -1},  // negative angles come into one turn
        {90, 90, 0, 1, 0, 1, 0},    // y, then x
        {0, 0, 0, 1, 1, 0, 0},      // all zero: unchanged
        {30, 40, 50, 3, 1, 0, 0},   // unknown order: unchanged
        {kNaN, kInf, 0, 0, 1, 0, 0},  // non-finite angles count as 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ax << " " << c.ay << " " << c.az << " order " << int(c.order));
        float x = 1, y = 0, z = 0;
        PontElforgat3D(x, y, z, c.ax, c.ay, c.az, c.order);
        EXPECT_NEAR(x, c.x, 1e-6);
        EXPECT_NEAR(y, c.y, 1e-6);
        EXPECT_NEAR(z, c.z, 1e-6);
    }
}

TEST(VectorHelpers, ListSearchSkipsTheFirstEntry) {
    const uint32_t list[] = {5, 7, 9};
    const struct {
        int n;
        uint32_t value;
        int found;
    } cases[] = {{3, 9, 2}, {3, 7, 1}, {3, 5, 0}, {3, 4, 0}, {2, 9, 0}, {0, 7, 0}, {-1, 7, 0}};
    for (const auto& c : cases) EXPECT_EQ(linkereses(list, c.n, c.value), c.found) << c.n << " " << c.value;
    EXPECT_EQ(linkereses(nullptr, 3, 7), 0);
}

TEST(PoolThinning, KeepsEverySecondTriangle) {
    SmallPool pool;
    EXPECT_EQ(ModellFelfuzEngedely(10, 15), 3u);
    EXPECT_EQ(pool.at(10), 10.0f);
    EXPECT_EQ(pool.at(11), 12.0f);
    EXPECT_EQ(pool.at(12), 14.0f);
    EXPECT_EQ(pool.at(13), 13.0f);  // records behind the kept ones keep their contents
    EXPECT_EQ(pool.at(15), 15.0f);

    EXPECT_EQ(ModellFelfuzEngedely(10, 10), 0u);
    EXPECT_EQ(ModellFelfuzEngedely(11, 10), 0u);
    // An end past the pool stops at its last record (28, 30 kept).
    EXPECT_EQ(ModellFelfuzEngedely(28, 0xFFFFFFFFu), 2u);
    EXPECT_EQ(pool.at(29), 30.0f);
    EXPECT_EQ(ModellFelfuzEngedely(40, 0xFFFFFFFFu), 0u);
}
