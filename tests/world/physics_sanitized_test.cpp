// Physics and collision under AddressSanitizer and UBSan: falling, landing and
// hard landings, push-out onto the faces of another limb box, the box test's
// continuation, the model scans, the step-up test, and model numbers, angles
// and positions from "engine.in" that must neither index past a table nor
// reach an integer conversion.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <vector>

#include "app/engine_init.h"
#include "core/frame_clock.h"
#include "resources/resource_tables.h"
#include "world/instances.h"
#include "world/physics.h"
#include "world/screen_tint.h"
#include "world/world_frame.h"

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// A limb box in model coordinates (z as stored: the negated world z).
struct Box {
    float lo[3], hi[3];
};
constexpr Box kUnit{{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}};
constexpr Box kBig{{-1, -1, -1}, {1, 1, 1}};

// A loaded collision model at world (x, y, z) with the given limb boxes.
void model(uint32_t m, float x, float y, float z, std::vector<Box> limbs) {
    ModellekTulajdonsagai[m][0] = 1;
    ModellekTulajdonsagai[m][1] = static_cast<uint32_t>(limbs.size());
    for (size_t i = 0; i < limbs.size(); ++i) {
        float* c = ModellekUtkozes[m][i + 1];
        const Box& b = limbs[i];
        const float w[6] = {b.hi[0], b.hi[1], b.hi[2], b.lo[0], b.lo[1], b.lo[2]};
        std::memcpy(c, w, sizeof w);
    }
    Modellelhelyez(m, x, y, z);
    ModellekUtkozesVanE[m] = 1;
}

// A model the physics step moves.
void mover(uint32_t m, float x, float y, float z, bool gravity) {
    model(m, x, y, z, {kUnit});
    ModellekMozoghatE[m] = 1;
    ModellGravitacioB[m] = gravity ? 1 : 0;
}

const float* root(uint32_t m) { return ModellekLimbTulajdonsagai[m][0]; }

class Physics : public ::testing::Test {
protected:
    void SetUp() override {
        vx_buildLookupTables();
        fpss = 100;
    }
};

}  // namespace

TEST_F(Physics, StartValues) {
    EXPECT_FLOAT_EQ(ygravitacio, -0.3f);
    EXPECT_EQ(xgravitacio, 0.0f);
    EXPECT_EQ(zgravitacio, 0.0f);
    EXPECT_FLOAT_EQ(fohosmeguthetimagathanagyotesik, 2.3f);
    EXPECT_EQ(utkozesekbe, 1);
    EXPECT_EQ(afohoseppmostesettnagyot, 0);
}

TEST_F(Physics, FallingAndComingToRestOnTheGround) {
    // High above flat ground at 100 frames a second: -0.018 more speed each
    // frame, and a fall of 0.06 times the speed.
    mover(300, 2, 10, -3, true);
    float y = 10, vy = 0;
    for (int frame = 1; frame <= 3; ++frame) {
        MindenUtkozes();
        vy += -0.018f;
        y += vy * 0.06f;
        EXPECT_NEAR(ModellekVektor[300][1], vy, 1e-6) << "frame " << frame;
        EXPECT_NEAR(root(300)[1], y, 1e-5) << "frame " << frame;
    }
    EXPECT_FLOAT_EQ(root(300)[0], 2);  // no sideways drift
    EXPECT_FLOAT_EQ(root(300)[2], 3);

    // Just above the ground and falling: the next frame takes it below, the
    // one after lifts it, stops it and puts it back where that frame began;
    // there it stays.
    mover(301, 0, 0.001f, 0, true);
    ModellekVektor[301][1] = -0.5f;
    MindenUtkozes();
    const float below = root(301)[1];
    EXPECT_LT(below, 0.0f);
    for (int frame = 0; frame < 20; ++frame) MindenUtkozes();
    EXPECT_EQ(root(301)[1], below);
    EXPECT_EQ(ModellekVektor[301][1], 0.0f);

    // Not movable, or not loaded exactly as 1: never moved.
    mover(302, 0, 5, 0, true);
    ModellekMozoghatE[302] = 0;
    mover(303, 0, 5, 0, true);
    ModellekTulajdonsagai[303][0] = 2;
    MindenUtkozes();
    EXPECT_EQ(root(302)[1], 5.0f);
    EXPECT_EQ(root(303)[1], 5.0f);
}

TEST_F(Physics, HardLandings) {
    // A model just under the ground, its speed not changed by gravity: the
    // landing speed alone decides. Every model lands hard, not only the hero.
    struct {
        float vy, threshold;
        bool hard;
    } cases[] = {
        {-2.4f, 2.3f, true},
        {-2.2f, 2.3f, false},
        {-2.4f, 0.0f, false},   // threshold 0: no landing is hard
        {-50.0f, -1.0f, false},
    };
    for (const auto& c : cases) {
        mover(310, 0, -0.01f, 0, false);
        ModellekVektor[310][1] = c.vy;
        fohosmeguthetimagathanagyotesik = c.threshold;
        renderelesszineg = renderelesszineb = renderelessziner = 1.0f;
        afohoseppmostesettnagyot = 0;
        MindenUtkozes();
        const float tint = c.hard ? 0.5f : 1.0f;
        EXPECT_EQ(renderelesszineg, tint) << c.vy << " " << c.threshold;
        EXPECT_EQ(renderelesszineb, tint) << c.vy << " " << c.threshold;
        EXPECT_EQ(renderelessziner, 1.0f);
        EXPECT_EQ(afohoseppmostesettnagyot, c.hard ? 1 : 0) << c.vy << " " << c.threshold;
        EXPECT_EQ(ModellekVektor[310][1], 0.0f);
        EXPECT_EQ(root(310)[1], 0.0f);  // lifted onto the ground, not moved by speed
    }
}

TEST_F(Physics, PushOutOntoTheFacesOfAnotherBox) {
    // Model 30 (a unit cube, step 0.05) pushed out of model 20 (the cube
    // -1..1 at the origin).
    struct {
        const char* what;
        float x, y, z;       // start, world coordinates
        uint8_t lastFace;    // face the limb was pushed onto before
        bool noSlide;        // vertical phase switched off
        float sx, sy, sz;    // root afterwards, as stored
        uint8_t face;        // last face afterwards
    } cases[] = {
        {"onto the top", 0, 1.2f, 0, 0, false, 0, 1.5f, 0, 2},
        {"no vertical phase: stays", 0, 1.2f, 0, 0, true, 0, 1.2f, 0, 0},
        {"near the edge: the narrowed top is missed, pushed out along x", 1.47f, 1.2f, 0, 0, false,
         1.5f, 1.2f, 0, 4},
        {"near the edge after resting on top: the widened top is met", 1.47f, 1.2f, 0, 2, false,
         1.47f, 1.5f, 0, 2},
        {"touching the bottom: no vertical push, pushed along x", -1.2f, -1.2f, 0, 0, false, -1.5f,
         -1.2f, 0, 3},
        {"inside in y: pushed out along stored z", 0, 0, -0.9f, 0, false, 0, 0, 1.5f, 6},
        {"low stored-z side", 0, 0, 0.9f, 0, false, 0, 0, -1.5f, 5},
    };
    for (const auto& c : cases) {
        model(20, 0, 0, 0, {kBig});
        model(30, c.x, c.y, c.z, {kUnit});
        ModellLimbEzAzOldalUtkozottUtoljara[30][1] = c.lastFace;
        AModellMostNemCsuszhatFelEsLe[30] = c.noSlide;
        EXPECT_EQ(ModellekMegnezUtkozikE(30, 20, true, false, 1), 1) << c.what;
        EXPECT_FLOAT_EQ(root(30)[0], c.sx) << c.what;
        EXPECT_FLOAT_EQ(root(30)[1], c.sy) << c.what;
        EXPECT_FLOAT_EQ(root(30)[2], c.sz) << c.what;
        EXPECT_EQ(ModellLimbEzAzOldalUtkozottUtoljara[30][1], c.face) << c.what;
        EXPECT_EQ(root(20)[1], 0.0f) << c.what;  // the other model never moves
        // testOnly or no resolve: a contact, nothing moved.
        model(30, c.x, c.y, c.z, {kUnit});
        EXPECT_EQ(ModellekMegnezUtkozikE(30, 20, true, true, 1), 1) << c.what;
        EXPECT_EQ(ModellekMegnezUtkozikE(30, 20, false, false, 1), 1) << c.what;
        EXPECT_FLOAT_EQ(root(30)[1], c.y) << c.what;
    }
    // The faces are tested without writing the probe model.
    EXPECT_EQ(ModellekTulajdonsagai[UTKOZES_SZONDA][1], 0u);
}

TEST_F(Physics, BoxTestContinuation) {
    // Model 40 overlaps limbs 1 and 3 of model 41 but not limb 2 (which it
    // meets in x and y only, 5 apart in z).
    model(40, 0, 0, 0, {kUnit});
    model(41, 0, 0, 0, {kUnit, {{-1, -1, 4}, {1, 1, 6}}, kUnit});
    struct {
        uint32_t a, b;
        int first;
        uint16_t before;
        int result;
        uint16_t after;
    } cases[] = {
        {40, 41, 1, 0, 1, 1},
        {40, 41, 2, 0, 1, 3},     // limb 2 misses, limb 3 hits
        {40, 41, 4, 9, 0, 9},     // nothing left to visit: untouched
        {40, 41, -7, 0, 1, 1},    // below 1 counts as 1
        {42, 41, 1, 77, 0, 77},   // a without limbs
        {40, 42, 1, 77, 0, 77},   // b without limbs
        {40, UTKOZES_SZONDA, 1, 77, 1, 77},  // the probe never records a limb
        {UTKOZES_SZONDA, 40, 1, 77, 1, 77},
        {40, 4000, 1, 77, 0, 77},            // past the table
        {4000, 40, 1, 77, 0, 77},
        {std::numeric_limits<uint32_t>::max(), 40, 1, 77, 0, 77},
    };
    model(42, 0, 0, 0, {});
    model(UTKOZES_SZONDA, 0, 0, 0, {kUnit});
    for (const auto& c : cases) {
        UtolsoVizsgaltKettesLimb = c.before;
        EXPECT_EQ(ModellekMegnezUtkozikE(c.a, c.b, false, false, c.first), c.result)
            << c.a << " " << c.b << " from " << c.first;
        EXPECT_EQ(UtolsoVizsgaltKettesLimb, c.after) << c.a << " " << c.b << " from " << c.first;
    }
    // A miss leaves the last limb visited.
    Modellelhelyez(40, 0, 0, -100);
    UtolsoVizsgaltKettesLimb = 0;
    EXPECT_EQ(ModellekMegnezUtkozikE(40, 41, false, false, 1), 0);
    EXPECT_EQ(UtolsoVizsgaltKettesLimb, 3);
}

TEST_F(Physics, ModelScans) {
    // Model 100 sits inside the big boxes of the models listed; being deep
    // inside, push-out leaves it where it is, so each stays a contact.
    struct {
        const char* what;
        std::vector<uint32_t> around;
        bool resolve, reverse;
        int result;
    } cases[] = {
        {"forward, resolving four contacts", {10, 11, 12, 13}, true, false, 0},
        {"forward, a fifth contact", {10, 11, 12, 13, 14}, true, false, 1},
        {"forward contact test", {13}, false, false, 1},
        {"forward finds model 0", {0}, false, false, 1},
        {"reverse never looks at model 0", {0}, false, true, 0},
        {"reverse, resolving, first contact", {10}, true, true, 1},
        {"reverse contact test", {3999}, false, true, 1},
        {"nothing around", {}, true, false, 0},
    };
    const Box huge{{-5, -5, -5}, {5, 5, 5}};
    for (const auto& c : cases) {
        for (uint32_t n : {0u, 10u, 11u, 12u, 13u, 14u, 3999u}) ModellekUtkozesVanE[n] = 0;
        for (uint32_t n : c.around) model(n, 0, 0, 0, {huge});
        model(100, 0, 0, 0, {kUnit});
        EXPECT_EQ(ModellMegnezUtkozikE(100, c.resolve, false, c.reverse), c.result) << c.what;
    }
    // A model switched off for collisions, or not loaded, is passed over.
    for (uint32_t n : {0u, 10u, 11u, 12u, 13u, 14u, 3999u}) ModellekUtkozesVanE[n] = 0;
    model(15, 0, 0, 0, {huge});
    ModellekTulajdonsagai[15][0] = 0;
    EXPECT_EQ(ModellMegnezUtkozikE(100, false, false, false), 0);
    EXPECT_EQ(ModellMegnezUtkozikE(4000, true, false, false), 0);
    EXPECT_EQ(ModellMegnezUtkozikE(4000, true, false, true), 0);

    // Resolving does push out: model 101 on the edge of model 16 ends on its top.
    model(16, 0, 0, 0, {kBig});
    model(101, 0, 1.2f, 0, {kUnit});
    EXPECT_EQ(ModellMegnezUtkozikE(101, true, false, false), 0);
    EXPECT_FLOAT_EQ(root(101)[1], 1.5f);
}

TEST_F(Physics, MovingModelsArePushedOutByTheStep) {
    // Dropped onto a platform (-1..1, top at 1): it stops at the height of
    // its first overlap and never falls through.
    model(20, 0, 0, 0, {kBig});
    mover(300, 0, 1.6f, 0, true);
    for (int frame = 0; frame < 300; ++frame) MindenUtkozes();
    EXPECT_GT(root(300)[1], 1.4f);
    EXPECT_LE(root(300)[1], 1.5f);
    EXPECT_EQ(ModellekVektor[300][1], 0.0f);

    // Without gravity it is only pushed, and stays pushed; the platform,
    // not movable, stays put.
    mover(301, 1.47f, 0.2f, 0, false);
    MindenUtkozes();
    EXPECT_FLOAT_EQ(root(301)[0], 1.5f);
    EXPECT_FLOAT_EQ(root(301)[1], 0.2f);
    EXPECT_EQ(root(20)[0], 0.0f);
    EXPECT_EQ(root(20)[1], 0.0f);
}

TEST_F(Physics, StepUp) {
    // Model 200 (0.5 either side, 0..2 high) at the origin facing world +z
    // (yaw 0) or -z (yaw 180), against one obstacle model 50.
    const Box body{{-0.5f, 0, -0.5f}, {0.5f, 2, 0.5f}};
    struct {
        const char* what;
        std::vector<Box> obstacle;  // stored z
        float yaw;
        bool hop;
    } cases[] = {
        {"nothing in the way", {}, 0, false},
        {"a step 0.6 high", {{{-1, -1, -3}, {1, 0.6f, -0.3f}}}, 0, true},
        {"too low to matter: free 0.4 higher", {{{-1, -1, -3}, {1, 0.3f, -0.3f}}}, 0, false},
        {"a wall: still hit 1.0 higher", {{{-1, -1, -3}, {1, 5, -0.3f}}}, 0, false},
        {"a ledge left behind by the step ahead", {{{-1, 1, 0.1f}, {1, 1.5f, 1}}}, 0, true},
        {"the same ledge ahead", {{{-1, 1, 0.1f}, {1, 1.5f, 1}}}, 180, false},
    };
    for (const auto& c : cases) {
        model(50, 0, 0, 0, c.obstacle);
        model(200, 0, 0, 0, {body});
        ModellIve(200, 0, c.yaw, 0);
        ModellekVektor[200][1] = -0.1f;
        ModellLepcsoztetes(200);
        EXPECT_EQ(ModellekVektor[200][1], c.hop ? 0.6f : -0.1f) << c.what;
        EXPECT_EQ(root(200)[0], 0.0f) << c.what;
        EXPECT_EQ(root(200)[1], 0.0f) << c.what;
        EXPECT_EQ(root(200)[2], -0.0f) << c.what;
    }
}

TEST_F(Physics, OutsideNumbersAndNonFiniteValues) {
    // Model numbers past the table do nothing and answer 0.
    for (int m : {-1, 4000, 1 << 30}) ModellLepcsoztetes(m);
    EXPECT_EQ(ModellekMegnezUtkozikE(4000, 4000, true, false, 1), 0);

    // Non-finite positions, boxes and angles: no table index, no integer
    // conversion (UBSan stops on either), no contact, no hang.
    model(20, 0, 0, 0, {kBig});
    for (float bad : {kNaN, kInf, -kInf}) {
        mover(300, bad, bad, bad, true);
        model(301, 0, 0, 0, {{{bad, bad, bad}, {bad, bad, bad}}});
        ModellekMozoghatE[301] = 1;
        MindenUtkozes();
        EXPECT_EQ(ModellMegnezUtkozikE(301, true, false, false), 0);
        model(200, 0, 0, 0, {kUnit});
        ModellekLimbTulajdonsagai[200][0][3] = bad;
        ModellekLimbTulajdonsagai[200][0][4] = bad;
        ModellLepcsoztetes(200);
        EXPECT_EQ(root(200)[1], 0.0f);
    }
    // A limb count past the limb table stops at its end.
    model(302, 0, 0, 0, {kUnit});
    ModellekTulajdonsagai[302][1] = 100000;
    EXPECT_EQ(ModellekMegnezUtkozikE(302, 20, true, false, 1), 1);
    EXPECT_EQ(ModellekMegnezUtkozikE(20, 302, true, false, 300), 0);
}
