// View boxes, the behind-the-eye view test and the line of fire, under
// AddressSanitizer and UBSan: pool indices past the block table, model
// numbers past the model table and non-finite angles must neither index
// outside a table nor reach an integer conversion.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "app/engine_init.h"
#include "render/shadows.h"
#include "resources/shadow_boxes.h"
#include "resources/resource_tables.h"
#include "world/instances.h"
#include "world/physics.h"
#include "world/visibility.h"

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// A private pool of n record pointers; only the records given a vertex 0
// exist, the rest are null.
struct Pool {
    std::vector<tagSOKSZOG> records;
    std::vector<tagSOKSZOG*> pointers;
    explicit Pool(size_t n) : records(64), pointers(n, nullptr) {
        Modellek = pointers.data();
        MAX_SOKSZOGEK = static_cast<uint32_t>(n);
    }
    ~Pool() { Modellek = nullptr; }
    void put(size_t p, float x, float y, float z) {
        tagSOKSZOG& r = records.at(used++);
        for (float& f : r.v) f = 99.0f;  // other vertices never count
        r.v[5] = x;
        r.v[6] = y;
        r.v[7] = z;
        pointers.at(p) = &r;
    }
    size_t used = 0;
};

void limb(uint32_t m, uint32_t l, uint64_t first, uint64_t last) {
    ModellekLimbTulajdonsagaiO[m][l][3] = first;
    ModellekLimbTulajdonsagaiO[m][l][4] = last;
}

void loaded(uint32_t m, uint32_t limbs) {
    ModellekTulajdonsagai[m][0] = 1;
    ModellekTulajdonsagai[m][1] = limbs;
}

void expectBox(const float* box, std::vector<float> want, const char* what) {
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(box[i], want[i]) << what << " word " << i;
}

const float* root(uint32_t m) { return ModellekLimbTulajdonsagai[m][0]; }

void expectProbeAtRest(const char* what) {
    EXPECT_EQ(ModellekTulajdonsagai[LOVES_SZONDA][1], 0u) << what;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(root(LOVES_SZONDA)[i], 0.0f) << what;
    for (int i = 3; i < 6; ++i) EXPECT_EQ(root(LOVES_SZONDA)[i], 360.0f) << what;  // angle 0 as stored
}

// A loaded collision model with one limb box at world (x, y, z).
void target(uint32_t m, float x, float y, float z, float half) {
    loaded(m, 1);
    float* c = ModellekUtkozes[m][1];
    c[0] = c[1] = c[2] = half;
    c[3] = c[4] = c[5] = -half;
    Modellelhelyez(m, x, y, z);
    ModellekUtkozesVanE[m] = 1;
}

}  // namespace

TEST(ViewBoxes, RecomputedFromVertexZeroOfEachTriangle) {
    Pool pool(3000);
    // Model 300: limb 1 over 10..12 (13 is its last word, not counted),
    // limb 2 a single triangle (first = last), limb 3 over 1998..2001
    // across two blocks.
    loaded(300, 3);
    limb(300, 1, 10, 13);
    pool.put(10, 1, 2, 3);
    pool.put(11, -4, 5, 0);
    pool.put(12, 2, -1, 7);
    pool.put(13, 100, 100, 100);
    limb(300, 2, 20, 20);
    pool.put(20, 8, 8, 8);
    limb(300, 3, 1998, 2002);
    pool.put(1998, 0, 0, 0);
    pool.put(1999, 1, 1, 1);
    pool.put(2000, 2, 2, 2);
    pool.put(2001, 3, 3, 3);
    // Model 301 shares block 0 (indices 30..31).
    loaded(301, 1);
    limb(301, 1, 30, 32);
    pool.put(30, -50, -50, -50);
    pool.put(31, -40, -40, -40);
    pool.put(32, 77, 77, 77);

    ModellLathatosagUjraszamolKonkret(301);
    ModellLathatosagUjraszamolKonkret(300);
    expectBox(SokszogekKiterjedeseREV2[300][1], {-4, -1, 0, 2, 5, 7}, "limb 1");
    expectBox(SokszogekKiterjedeseREV2[300][2], {8, 8, 8, 8, 8, 8}, "one-triangle limb");
    expectBox(SokszogekKiterjedeseREV2[300][3], {0, 0, 0, 3, 3, 3}, "limb 3");
    // Block 0 holds triangles of both models: the one recomputed last wins.
    expectBox(SokszogekKiterjedese[0], {-4, -1, 0, 2, 5, 7}, "block 0 after model 300");
    expectBox(SokszogekKiterjedese[1], {0, 0, 0, 1, 1, 1}, "block 1");
    expectBox(SokszogekKiterjedese[2], {2, 2, 2, 3, 3, 3}, "block 2");
    ModellLathatosagUjraszamolKonkret(301);
    expectBox(SokszogekKiterjedese[0], {-50, -50, -50, -40, -40, -40}, "block 0 after model 301");
    expectBox(SokszogekKiterjedeseREV2[301][1], {-50, -50, -50, -40, -40, -40}, "model 301");

    // The recomputation ends with the shadow stretch: a planar shadow pulls
    // the boxes down to the ground.
    RegiArnyek(300, true);
    ModellLathatosagUjraszamolKonkret(300);
    expectBox(SokszogekKiterjedeseREV2[300][2], {8, 0, 8, 8, 8, 8}, "stretched limb");

    // The all-model form takes loaded models 1..3999.
    limb(302, 1, 40, 41);
    pool.put(40, 6, 6, 6);
    ModellekTulajdonsagai[302][1] = 1;
    ModellLathatosagUjraSzamol();
    expectBox(SokszogekKiterjedeseREV2[302][1], {0, 0, 0, 0, 0, 0}, "model not loaded");
    ModellekTulajdonsagai[302][0] = 2;  // any non-zero word counts here
    ModellLathatosagUjraSzamol();
    expectBox(SokszogekKiterjedeseREV2[302][1], {6, 6, 6, 6, 6, 6}, "model loaded");
}

TEST(ViewBoxes, IndicesPastTheTablesAreSkipped) {
    // A pool grown past 7,000,000 records: the triangles there have no block
    // box, and limb words past the pool or nonsense counts read nothing.
    Pool pool(7000005);
    loaded(310, 4);
    limb(310, 1, 6999999, 7000003);
    pool.put(6999999, 1, 1, 1);
    pool.put(7000000, 2, 2, 2);
    pool.put(7000002, -3, 3, 3);
    limb(310, 2, 7000004, 7000004);  // a one-triangle limb without a record
    limb(310, 3, 9000000, 9000100);
    limb(310, 4, 5, std::numeric_limits<uint64_t>::max());
    ModellLathatosagUjraszamolKonkret(310);
    expectBox(SokszogekKiterjedese[6999], {1, 1, 1, 1, 1, 1}, "last block");
    expectBox(SokszogekKiterjedeseREV2[310][1], {-3, 1, 1, 2, 3, 3}, "limb past the blocks");
    expectBox(SokszogekKiterjedeseREV2[310][2], {0, 0, 0, 0, 0, 0}, "no record");

    ModellekTulajdonsagai[310][1] = 100000;
    ModellLathatosagUjraszamolKonkret(310);
    for (uint32_t m : {4000u, std::numeric_limits<uint32_t>::max()}) ModellLathatosagUjraszamolKonkret(m);
}

TEST(ViewTest, RejectsOnlyBoxesWhollyBehindTheEye) {
    vx_buildLookupTables();
    // Mostly the box 2 x 2 x 2 around (0, 0, 5); the eye at the origin, with
    // all angles 0 looking towards -z. A box is rejected only when it lies
    // wholly behind the plane 0.02 ahead of the eye, whatever its shape.
    struct {
        const char* what;
        float eye[3];
        float ax, ay;
        float box[6];
        int visible;
    } cases[] = {
        {"behind: larger z, looking to -z", {0, 0, 0}, 0, 0, {-1, -1, 4, 1, 1, 6}, 0},
        {"turned round (yaw 180)", {0, 0, 0}, 0, 180, {-1, -1, 4, 1, 1, 6}, 1},
        {"yaw -180 wraps to 180", {0, 0, 0}, 0, -180, {-1, -1, 4, 1, 1, 6}, 1},
        {"yaw 540 wraps to 180", {0, 0, 0}, 0, 540, {-1, -1, 4, 1, 1, 6}, 1},
        {"in front: smaller z", {0, 0, 0}, 0, 0, {-1, -1, -6, 1, 1, -4}, 1},
        {"beside the eye, reaching past it", {0, 0, 0}, 0, 0, {0.5f, -1, -1, 2, 1, 6}, 1},
        {"eye inside, angles not looked at", {0, 0, 5}, kNaN, kInf, {-1, -1, 4, 1, 1, 6}, 1},
        {"eye on the back face, looking away", {0, 0, 6}, 0, 180, {-1, -1, 4, 1, 1, 6}, 0},
        {"eye on the back face, looking in", {0, 0, 6}, 0, 0, {-1, -1, 4, 1, 1, 6}, 1},
        {"non-finite angles count as 0", {0, 0, 0}, kNaN, -kInf, {-1, -1, 4, 1, 1, 6}, 0},
        {"a flat box behind", {0, 0, 0}, 0, 0, {-1, 0, 4, 1, 0, 6}, 0},
        {"a wide floor below, looking up and along +z", {0, 2, 0}, -26, 180, {-15, -1, -15, 15, 0, 15}, 1},
        {"the same floor, looking up and along -z", {0, 2, 0}, -26, 0, {-15, -1, -15, 15, 0, 15}, 1},
        {"beside the eye, just behind the near plane", {0, 0, 0}, 0, 0, {0.5f, -1, -0.01f, 2, 1, 3}, 0},
        {"beside the eye, reaching past the near plane", {0, 0, 0}, 0, 0, {0.5f, -1, -0.05f, 2, 1, 3}, 1},
        {"non-finite eye: kept", {kNaN, 0, 0}, 0, 0, {-1, -1, 4, 1, 1, 6}, 1},
    };
    for (const auto& c : cases) {
        const float* b = c.box;
        EXPECT_EQ(latszikEezaHely(c.eye[0], c.eye[1], c.eye[2], c.ax, c.ay, 0, b[0], b[1], b[2], b[3], b[4], b[5]),
                  c.visible)
            << c.what;
    }
}

TEST(LineOfFire, OneTarget) {
    vx_buildLookupTables();
    // Target 50: a box of half edge 1 at world z 10; angles 0 step along +z.
    target(50, 0, 0, 10, 1);
    struct {
        const char* what;
        uint32_t target;
        float ay, d0;
        uint32_t n;
        int hit;
    } cases[] = {
        {"straight at it", 50, 0, 0, 30, 1},
        {"no steps", 50, 0, 0, 0, 0},
        {"too few steps", 50, 0, 0, 10, 0},
        {"turned away", 50, 180, 0, 30, 0},
        {"started past it: the first test is a step beyond d0", 50, 0, 12, 30, 0},
        {"d0 brings it close", 50, 0, 6, 10, 1},
        {"target past the table", 4000, 0, 0, 30, 0},
        {"target without limbs", 51, 0, 0, 30, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HaInnetElnezneEbbenAzIranybanLeTudnaEEztAModelltLoni(c.target, 0, 0, 0, 0, c.ay, 0, c.d0, c.n,
                                                                       0.5f, 0),
                  c.hit)
            << c.what;
        expectProbeAtRest(c.what);
    }
    // The target need not be switched on for collisions.
    ModellekUtkozesVanE[50] = 0;
    EXPECT_EQ(HaInnetElnezneEbbenAzIranybanLeTudnaEEztAModelltLoni(50, 0, 0, 0, 0, 0, 0, 0, 30, 0.5f, 0), 1);
    // Non-finite start or step: no contact, no conversion, probe at rest.
    EXPECT_EQ(HaInnetElnezneEbbenAzIranybanLeTudnaEEztAModelltLoni(50, kNaN, 0, 0, kInf, kNaN, 0, 0, 5, kNaN, 0), 0);
    expectProbeAtRest("non-finite");
}

TEST(LineOfFire, AllModels) {
    vx_buildLookupTables();
    struct {
        const char* what;
        std::vector<uint32_t> along;  // models at world z 10
        uint32_t n;
        int result;
    } cases[] = {
        {"model 0 is a model", {0, 40}, 30, 0},
        {"the lowest number wins", {41, 40}, 30, 40},
        {"nothing there", {}, 30, LOVES_NINCS_TALALAT},
        {"no steps", {40}, 0, LOVES_NINCS_TALALAT},
        {"the probe itself is not a target", {LOVES_SZONDA}, 30, LOVES_NINCS_TALALAT},
    };
    for (const auto& c : cases) {
        for (uint32_t m : {0u, 40u, 41u, LOVES_SZONDA}) ModellekUtkozesVanE[m] = 0;
        for (uint32_t m : c.along) target(m, 0, 0, 10, 1);
        EXPECT_EQ(HaInnetElnezneEbbenAzIranybanMelyikModelltTudnaLeloni(0, 0, 0, 0, 0, 0, 0, c.n, 0.5f, 0), c.result)
            << c.what;
        EXPECT_EQ(ezzelutkozott, c.result == LOVES_NINCS_TALALAT ? 0u : static_cast<uint32_t>(c.result)) << c.what;
        expectProbeAtRest(c.what);
    }
    // A model switched off for collisions is not hit; nor one whose header
    // word 0 is not exactly 1.
    target(42, 0, 0, 10, 1);
    ModellekUtkozesVanE[42] = 0;
    target(43, 0, 0, 10, 1);
    ModellekTulajdonsagai[43][0] = 2;
    EXPECT_EQ(HaInnetElnezneEbbenAzIranybanMelyikModelltTudnaLeloni(0, 0, 0, 0, 0, 0, 0, 30, 0.5f, 0),
              LOVES_NINCS_TALALAT);
}
