// Walk orders stepped by the frame function on the fake clock: arrival,
// the final turn and its snap window, steering, speed 0, the walk cycle's
// rewind and run-on; and the fight poses: the pose per hit points, the
// restart of two poses, and living characters turning to the nearest enemy.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/core_globals.h"
#include "core/frame_clock.h"
#include "render/frame.h"
#include "resources/fight_teams.h"
#include "resources/resource_tables.h"
#include "test_support.h"
#include "world/instances.h"
#include "world/walk_orders.h"

namespace {

// Used as the walker in most tests: a number below 600, so it walks with a cycle, unlike the model
// past 599 further down.
constexpr uint32_t kWalker = 300;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// A model counts as shown when its header word 2 is non-zero; the pose tests read this to see
// which one of a slot's twenty models is left visible.
bool visible(uint32_t m) { return ModellekTulajdonsagai[m][2] != 0; }

// The engine on a fake clock with the clamped rate held at 25: a speed of 1
// walks 0.04 a frame and the arrival radius is 1/3.
class WalkOrders : public ::testing::Test {
protected:
    // Holding MinFPS, MaxFPS and fpss at 25 fixes the per-frame step at value / 25 whatever the
    // fake clock does: speed 1 gives 0.04, a turn of 60 gives 2.4 degrees.
    void SetUp() override {
        vxtest::startEngineOnFakeClock(0.04);
        felbontasx = 800;
        felbontasy = 600;
        MinFPS = MaxFPS = 25.0f;
        fpss = 25.0;
    }
    // The walker at (0, 0, 0) with the given yaw.
    static void putWalker(float yaw) {
        // Pitch and roll are set to 0, so only the yaw from the case affects steering.
        Modellelhelyez(kWalker, 0.0f, 0.0f, 0.0f);
        ModellIve(kWalker, 0.0f, yaw, 0.0f);
    }
    // Each call renders one whole frame, and that frame steps every pending walk order once.
    static void frames(int n) {
        for (int i = 0; i < n; ++i) BrvoMindentRenderel();
    }
    vxtest::RunTree tree_;
};

}  // namespace

TEST_F(WalkOrders, OneFrameOfAnOrder) {
    struct {
        const char* label;
        float yaw;                 // walker's yaw at the start
        float tx, tz, speed, turn, facing;
        float x, z, yawAfter;      // after one frame
        bool pending;
    } cases[] = {
        {"own place, no facing: done at once", 30, 0, 0, 1, 1, -1, 0, 0, 30, false},
        {"inside the radius 1/3", 0, 0, 0.33f, 1, 1, -1, 0, 0, 0, false},
        {"outside it: 0.04 a frame", 0, 0, 0.34f, 1, 1, -1, 0, 0.04f, 0, true},
        {"2 degrees short snaps", 88, 0, 0, 1, 1, 90, 0, 0, 90, false},
        {"359 to 1 snaps across 0", 359, 0, 0, 1, 1, 1, 0, 0, 1, false},
        {"10 short turns on the spot by 60 / 25", 80, 0, 0, 1, 1, 90, 0, 0, 82.4f, true},
        {"turn rate 4 widens the window to 12", 80, 0, 0, 1, 4, 90, 0, 0, 90, false},
        {"speed 0 at distance 0 turns and stays", 0, 0, 0, 0, 1, -1, 0, 0, 2.4f, true},
        {"speed 0 never arrives", 0, 0, 5, 0, 1, -1, 0, 0, 0, true},
        // Target to the right (+x): the +3 trial comes nearer, so it turns
        // +2.4 first and then walks 0.04 along yaw 2.4 (table degree 2).
        {"steers towards the target", 0, 10, 10, 1, 1, -1, 0.04f * 0.0348995f, 0.04f * 0.9993908f, 2.4f, true},
    };
    // Each case places the walker afresh and gives a new order, so no position or yaw carries over
    // from the case before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        putWalker(c.yaw);
        MozgasIde(kWalker, c.tx, 0.0f, c.tz, c.speed, c.turn, c.facing);
        frames(1);
        const tagVEKTOR p = vx_modelPosition(kWalker);
        EXPECT_NEAR(p.x, c.x, 1e-5);
        EXPECT_NEAR(p.z, c.z, 1e-5);
        // The yaw is compared modulo 360, so a stored 361 after turning from 359 across 0 still
        // matches the expected 1.
        EXPECT_NEAR(std::fmod(vx_yawOf(kWalker), 360.0f), c.yawAfter, 1e-4);
        EXPECT_EQ(KarakterekIdeLep[kWalker], c.pending ? 1 : 0);
        // The pending flag is cleared so an unfinished order from this case does not run in the
        // next one.
        KarakterekIdeLep[kWalker] = 0;
    }
}

TEST_F(WalkOrders, WalksToItsTargetAndTurnsToItsFacing) {
    putWalker(0.0f);
    MozgasIde(kWalker, 3.0f, 0.0f, 4.0f, 2.0f, 1.0f, 270.0f);
    // Speed 2 covers 0.08 a frame, so the distance of 5 takes about 60 frames; the cap of 1000
    // makes a never-ending order fail instead of hang.
    int frame = 0;
    while (KarakterekIdeLep[kWalker] && frame < 1000) {
        frames(1);
        ++frame;
    }
    ASSERT_LT(frame, 1000);
    const tagVEKTOR p = vx_modelPosition(kWalker);
    const double d = std::hypot(p.x - 3.0, p.z - 4.0);
    // The arrival radius grows with speed: 1/3 at speed 1, so 2/3 at speed 2.
    EXPECT_LT(d, 2.0 / 3.0) << "inside the arrival radius of speed 2";
    EXPECT_FLOAT_EQ(vx_yawOf(kWalker), 270.0f);
}

TEST_F(WalkOrders, FacingAbove360IsStoredAs360AndNaNChangesNothing) {
    MozgasIde(kWalker, 1, 2, 3, 4, 5, 400);
    // Order words as the tests use them: 0 and 2 hold the target x and z, 3 the facing, 4 the
    // speed and 5 the turn rate.
    const float* o = KarakterekIdeLepParameterek[kWalker];
    EXPECT_EQ(o[3], 360.0f);
    EXPECT_EQ(KarakterekIdeLep[kWalker], 1);
    for (float bad : {kNaN, std::numeric_limits<float>::infinity()}) {
        MozgasIde(kWalker, 9, 9, 9, bad, 1, -1);
        MozgasIde(kWalker, 9, 9, 9, 1, bad, -1);
        MozgasIde(kWalker, bad, 9, 9, 1, 1, -1);
    }
    MozgasIde(kWalker, 9, 9, 9, 1, 1, kNaN);
    // After the NaN and infinite calls the words still hold the first order's x 1, speed 4 and
    // turn 5, so none of those calls wrote anything.
    EXPECT_EQ(o[0], 1.0f);
    EXPECT_EQ(o[4], 4.0f);
    EXPECT_EQ(o[5], 5.0f);
}

TEST_F(WalkOrders, RestingCycleRewindsBeforeItsMiddleAndRunsOnAfterIt) {
    // n = 8: +-2 / 25 = 0.08 a step; below 4 it rewinds, from 4 on it runs
    // on to the wrap at 7.999 and then rests at 1.001.
    struct {
        float start;
        int steps;
        float after;
    } cases[] = {
        {3.9f, 1, 3.82f}, {3.9f, 50, 1.001f}, {4.1f, 1, 4.18f},
        {4.1f, 48, 7.94f}, {4.1f, 49, 1.001f}, {4.1f, 60, 1.001f},
    };
    // n = 8 is the cycle length: KarakterMozgatasIde is called directly with the target at the
    // walker's own place, so each call is one resting step of 0.08.
    ModellekAnimKulcs[kWalker] = 8;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " after " << c.steps);
        putWalker(0.0f);
        AtmenetiLepAnim[kWalker] = c.start;
        MozgasIde(kWalker, 0, 0, 0, 1, 1, -1);
        // Worked cases: 3.9 is below the middle 4, so one step gives 3.82. 4.1 is not, so 48 steps
        // give 4.1 + 3.84 = 7.94, and the 49th gives 8.02, which is past 7.999 and rests at 1.001.
        for (int i = 0; i < c.steps; ++i) KarakterMozgatasIde(kWalker);
        EXPECT_NEAR(AtmenetiLepAnim[kWalker], c.after, 1e-4);
        EXPECT_NEAR(ModellekAnimTart[kWalker][0], c.after, 1e-4);
        // Word 1 of the animation state stays at 0.001 in every case.
        EXPECT_FLOAT_EQ(static_cast<float>(ModellekAnimTart[kWalker][1]), 0.001f);
    }
    // Walking: +3 / 25 a frame, wrapping to the standing pose.
    putWalker(0.0f);
    // At 7.9 a walking frame of +0.12 reaches 8.02, so it wraps to 1.001; the next frame gives
    // 1.121.
    AtmenetiLepAnim[kWalker] = 7.9f;
    MozgasIde(kWalker, 0, 0, 10, 1, 1, -1);
    frames(1);
    EXPECT_NEAR(AtmenetiLepAnim[kWalker], 1.001f, 1e-6) << "7.9 + 0.12 is past 7.999";
    frames(1);
    EXPECT_NEAR(AtmenetiLepAnim[kWalker], 1.121f, 1e-5);
}

TEST_F(WalkOrders, ModelsPast599WalkWithoutACycleAndNumbersPast3999AreIgnored) {
    constexpr uint32_t kBig = 2100;
    Modellelhelyez(kBig, 0, 0, 0);
    ModellIve(kBig, 0, 0, 0);
    // Turn rate 0 with no facing: the model just walks 0.04 along +z and the order stays pending.
    MozgasIde(kBig, 0, 0, 10, 1, 0, -1);
    frames(1);
    EXPECT_NEAR(vx_modelPosition(kBig).z, 0.04f, 1e-6);
    EXPECT_EQ(KarakterekIdeLep[kBig], 1);

    // Number 4000 is out of range in every call: as the walker, as the looker, or as the model
    // looked at. None of them may change kBig's order.
    MozgasIde(4000, 0, 0, 10, 1, 0, -1);
    KarakterMozgatasIde(4000);
    InnetOdaNezKarakterModell(4000, kBig, 1);
    InnetOdaNezKarakterModell(kBig, 4000, 1);
    EXPECT_EQ(KarakterekIdeLepParameterek[kBig][2], 10.0f) << "the order stays";
}

TEST_F(WalkOrders, TurnsOnTheSpotTowardsAnotherModel) {
    putWalker(0.0f);
    Modellelhelyez(kWalker + 1, -5.0f, 3.0f, 0.0f);
    // Model kWalker + 1 lies at -x, 3 units up. The order keeps the walker's own place with speed
    // 1 and turn rate 2, and the height does not affect the facing of 270.
    InnetOdaNezKarakterModell(kWalker, kWalker + 1, 2.0f);
    const float* o = KarakterekIdeLepParameterek[kWalker];
    EXPECT_EQ(o[0], 0.0f);
    EXPECT_EQ(o[2], 0.0f);
    EXPECT_EQ(o[4], 1.0f);
    EXPECT_EQ(o[5], 2.0f);
    EXPECT_FLOAT_EQ(o[3], 270.0f) << "-x lies at yaw 270";
    frames(100);
    EXPECT_EQ(KarakterekIdeLep[kWalker], 0);
    EXPECT_FLOAT_EQ(vx_yawOf(kWalker), 270.0f);
    EXPECT_EQ(vx_modelPosition(kWalker).x, 0.0f);
}

// ---- fight poses -------------------------------------------------------------------------

TEST_F(WalkOrders, PoseFollowsHitPoints) {
    struct {
        int32_t most, now;
        int pose;
        int32_t nowAfter;
    } cases[] = {
        {100, 11, 1, 11}, {100, 12, 0, 12}, {100, 0, 5, 0},
        {100, -5, 5, 0},  {5, 0, 0, 0},     {100, 150, 0, 100},
    };
    // Team 1's pose models start 320 after the base, with twenty per slot, so slot 3 starts at
    // base + 380.
    const uint32_t b = initModellekEltolas + 320 + 20 * 3;  // team 1, slot 3
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.now << " of " << c.most);
        // Cases: 11 of 100 gives pose 1 and 12 gives pose 0. Zero gives pose 5. Hit points of -5
        // are raised to 0 and 150 lowered to the maximum of 100.
        Csapat_KarakterMaxEletero[1][3] = c.most;
        Csapat_KarakterMostEletero[1][3] = c.now;
        Csapat_KarakterHelye[1][3][0] = 8.0f;
        Csapat_KarakterHelye[1][3][2] = -2.0f;
        // All twenty are shown first, so the check below proves the call hides every pose but one.
        for (uint32_t k = 0; k < 20; ++k) Modelllatszik(b + k, true);
        KarakterCsapatModellekKezel(-1, 0);
        EXPECT_EQ(Csapat_KarakterMostEletero[1][3], c.nowAfter);
        for (uint32_t k = 0; k < 20; ++k) {
            EXPECT_EQ(visible(b + k), static_cast<int>(k) == c.pose) << "pose " << k;
            EXPECT_EQ(vx_modelPosition(b + k).x, 8.0f);
            EXPECT_EQ(vx_modelPosition(b + k).z, -2.0f);
        }
    }
}

TEST_F(WalkOrders, RestartsTheTiredAndCollapsePosesOfOneSlot) {
    struct {
        int team, slot;
        uint32_t restarted;  // first pose model, 0 for none
    } cases[] = {{0, 3, 2060}, {1, 15, 2620}, {-1, 3, 0}, {2, 0, 0}, {0, 16, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.team << "/" << c.slot);
        // All flags are cleared before each case, so only models this call restarts are seen as
        // set.
        for (uint32_t m = 2000; m < 2660; ++m) ModellLoopolhatLetilt[m] = 0;
        KarakterCsapatModellekKezel(c.team, c.slot);
        for (uint32_t m = 2000; m < 2660; ++m) {
            // 2060 is 2000 + 20 × 3 for team 0 slot 3, and 2620 is 2000 + 320 + 20 × 15. Only the
            // poses at offsets 1 and 5 of that slot are restarted. Team -1, team 2 and slot 16
            // restart nothing.
            const bool expected = c.restarted && (m == c.restarted + 1 || m == c.restarted + 5);
            ASSERT_EQ(ModellLoopolhatLetilt[m] != 0, expected) << "model " << m;
        }
    }
}

TEST_F(WalkOrders, LivingCharactersFaceTheNearestLivingEnemy) {
    // Team 0 slot 0 at the origin; team 1: slot 0 far at (10, 10), slot 1
    // near at (0, -5), slot 2 nearest but dead.
    const struct {
        int team, slot;
        float x, z;
        int32_t now;
    } slots[] = {{0, 0, 0, 0, 50}, {1, 0, 10, 10, 50}, {1, 1, 0, -5, 50}, {1, 2, 1, 0, 0}, {0, 1, 20, 20, 0}};
    for (const auto& s : slots) {
        Csapat_KarakterHelye[s.team][s.slot][0] = s.x;
        Csapat_KarakterHelye[s.team][s.slot][2] = s.z;
        Csapat_KarakterMaxEletero[s.team][s.slot] = 100;
        Csapat_KarakterMostEletero[s.team][s.slot] = s.now;
    }
    KarakterCsapatModellekKezel(-1, 0);
    const struct {
        uint32_t first;
        bool turns;
        float facing;
    } expect[] = {
        {2000, true, 180},  // towards (0, -5)
        {2320, true, 225},  // from (10, 10): the origin is the only living enemy
        {2340, true, 0},    // from (0, -5) to the origin
        {2360, false, 0},   // dead
        {2020, false, 0},   // dead
    };
    for (const auto& e : expect) {
        SCOPED_TRACE(e.first);
        for (uint32_t k = 0; k < 20; ++k) {
            ASSERT_EQ(KarakterekIdeLep[e.first + k], e.turns ? 1 : 0);
            if (e.turns) {
                EXPECT_NEAR(KarakterekIdeLepParameterek[e.first + k][3], e.facing, 0.1f);
            }
        }
    }
}
