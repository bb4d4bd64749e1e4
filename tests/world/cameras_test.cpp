// Cameras: glide targets and steps (first step, damping, cut, standstill),
// the momentary look, the look angles and their cache, the ground clearance,
// the free camera from key bytes and mouse movement, and the general
// camera's mouse handling and modes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "app/main_loop.h"
#include "core/core_globals.h"
#include "core/frame_clock.h"
#include "core/input.h"
#include "core/view_angles.h"
#include "resources/resource_tables.h"
#include "test_support.h"
#include "world/cameras.h"
#include "world/hero_state.h"

namespace {

// Quiet NaN and infinity go into the damping, the angle wrap and the look-angle cache, to check
// that non-finite input either becomes a finite value or never matches.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Holds a copy of the look-at point, so a later check can show that placing the eye leaves the
// look-at point where it was.
struct Eye {
    double x, y, z;
};
// Reads the look-at point as stored, with y negated, not as a world position.
Eye lookAt() { return {kameranezx, kameranezy, kameranezz}; }

// Sets all six glide velocities, three for the eye and three for the look-at point, to one value.
// Zero starts a case at rest; a nonzero value shows whether a call clears them or leaves them
// alone.
void setVelocities(double v) {
    kameraleszxgy = kameraleszygy = kameraleszzgy = v;
    kameralesznezxgy = kameralesznezygy = kameralesznezzgy = v;
}
// The sum of absolute values is zero only when every velocity is zero, so one comparison checks
// all six.
double velocitySum() {
    return std::fabs(kameraleszxgy) + std::fabs(kameraleszygy) + std::fabs(kameraleszzgy) +
           std::fabs(kameralesznezxgy) + std::fabs(kameralesznezygy) + std::fabs(kameralesznezzgy);
}

}  // namespace

// ---- targets and the glide ------------------------------------------------------------

TEST(GlideTargets, StoredInTheCameraConventionsWithDampingKeptInRange) {
    // storedSpeed and storedDamping are what KameraIdeUsztat must leave in kameraseb and
    // kameralassulas. The speed is stored as given, and the damping is kept within 0..1. 0.9f
    // widened to double stays 0.9f, not 0.9.
    struct {
        float speed, damping;
        double storedSpeed, storedDamping;
    } cases[] = {
        {1.0f, 0.9f, 1.0, 0.9f},
        {2.5f, 1.5f, 2.5, 1.0},     // speed not limited, damping capped
        {-1.0f, -0.2f, -1.0, 0.0},  // a cut keeps its negative speed
        {0.5f, kNaN, 0.5, 0.0},     // a NaN damping would poison every velocity
    };
    for (const auto& c : cases) {
        // The eye, the look-at point and the velocities are preset to values the call must not
        // touch: it stores targets only.
        kamerax = 11.0;
        kameranezz = 12.0;
        setVelocities(0.25);
        KameraIdeUsztat(1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, c.speed, c.damping);
        // Eye targets are stored with x and y negated, look-at targets with y only negated. Eye
        // (1, 2, 3) becomes (-1, -2, 3) and look-at (4, 5, 6) becomes (4, -5, 6).
        EXPECT_EQ(ujkamerax, -1.0);
        EXPECT_EQ(ujkameray, -2.0);
        EXPECT_EQ(ujkameraz, 3.0);
        EXPECT_EQ(ujkameranezx, 4.0);
        EXPECT_EQ(ujkameranezy, -5.0);
        EXPECT_EQ(ujkameranezz, 6.0);
        EXPECT_EQ(kameraseb, c.storedSpeed);
        EXPECT_EQ(kameralassulas, c.storedDamping) << "damping " << c.damping;
        EXPECT_EQ(kamerax, 11.0) << "nothing moves before a step";
        EXPECT_EQ(kameranezz, 12.0);
        // The six velocities of 0.25 still add up to 1.5.
        EXPECT_EQ(velocitySum(), 6 * 0.25);
    }
}

// At 100 fps the added velocity is the distance over 20 and the step limit is 1. At 25 fps the
// limit is 4: distance 100 gives 20, which is clamped to 4 and damped to 3.6.
TEST(Glide, FirstStepIsTheClampedDampedVelocity) {
    // Eye and look-at point start at the origin, at rest; the targets lie
    // `dist` ahead along z. (Damping passes through a float: 0.9 is 0.9f.)
    struct {
        const char* label;
        double fpss;
        float dist, speed, damping;
        double moved;
    } cases[] = {
        {"100 away at 100 fps: velocity 5 clamped to 1, damped", 100, 100, 1, 0.9f, 0.9},
        {"behind: clamped to -1", 100, -100, 1, 0.9f, -0.9},
        {"25 fps: the step limit is 4", 25, 100, 1, 0.9f, 3.6},
        {"near: velocity 0.1 under the limit", 100, 2, 1, 0.9f, 0.09},
        {"half damping", 100, 2, 1, 0.5f, 0.05},
        {"no damping", 100, 2, 1, 1.0f, 0.1},
        {"full damping stops it", 100, 2, 1, 0.0f, 0.0},
    };
    for (const auto& c : cases) {
        kamerax = kameray = kameraz = 0.0;
        kameranezx = kameranezy = kameranezz = 0.0;
        setVelocities(0.0);
        fpss = c.fpss;
        // Eye and look-at targets are equally far along z, so both points move by the same amount,
        // as the next three checks expect.
        KameraIdeUsztat(0, 0, c.dist, 0, 0, c.dist, c.speed, c.damping);
        KameraIdeUsz();
        EXPECT_NEAR(kameraz, c.moved, 1e-6) << c.label;
        EXPECT_NEAR(kameraleszzgy, c.moved, 1e-6) << c.label;
        EXPECT_NEAR(kameranezz, c.moved, 1e-6) << c.label << " (look-at point)";
        EXPECT_EQ(kamerax, 0.0);
        EXPECT_EQ(kameray, 0.0);
    }
}

TEST(Glide, VelocityPersistsBetweenStepsUntilCleared) {
    fpss = 100;
    KameraIdeUsztat(0, 0, 2, 0, 0, 10, 1, 0.9f);
    KameraIdeUsz();
    EXPECT_NEAR(kameraz, 0.09, 1e-7);
    // Second step: 0.09 + (2 − 0.09) / 20 = 0.1855, damped by 0.9 to 0.16695. The eye then stands
    // at 0.09 + 0.16695.
    KameraIdeUsz();  // v = 0.09 + 1.91 / 20, damped
    EXPECT_NEAR(kameraleszzgy, 0.16695, 1e-7);
    EXPECT_NEAR(kameraz, 0.25695, 1e-7);

    // KameraVektorokTorol zeroes all six velocities but leaves the eye where it is. The next step
    // therefore starts from rest at the current position.
    KameraVektorokTorol();
    EXPECT_EQ(velocitySum(), 0.0);
    const double before = kameraz;
    KameraIdeUsz();  // from rest again
    EXPECT_NEAR(kameraz - before, (2.0 - before) / 20 * 0.9, 1e-7);
}

// Speed 0 clears the velocities and moves nothing. The angles are still recomputed from the
// current eye and look-at point: here straight ahead, so pitch 0 and yaw 0.
TEST(Glide, SpeedZeroStopsEverythingButRecomputesTheAngles) {
    fpss = 100;
    kameranezz = 10.0;  // the look-at point straight ahead of the eye
    KameraIdeUsztat(50, 60, 70, 80, 90, 100, 0.0f, 0.9f);
    // The velocities are set after the targets, so only the step itself can clear them.
    setVelocities(0.5);
    xrot = yrot = 123.0f;
    zrot = 7.0f;
    KameraIdeUsz();
    EXPECT_EQ(velocitySum(), 0.0);
    EXPECT_EQ(kamerax, 0.0);
    EXPECT_EQ(kameraz, 0.0);
    EXPECT_EQ(kameranezz, 10.0);
    EXPECT_EQ(xrot, 0.0f);
    EXPECT_EQ(yrot, 0.0f);
    EXPECT_EQ(zrot, 7.0f) << "the roll is not computed";
}

TEST(Glide, NegativeSpeedCutsToTheTargetsAtAnyFrameRate) {
    // Rates from 2 to 2000 fps give step limits from 50 down to 0.05. The same jump at every rate
    // shows that a cut ignores the limit.
    for (double rate : {2.0, 25.0, 100.0, 2000.0}) {
        fpss = rate;
        kamerax = kameray = kameraz = 0.0;
        kameranezx = kameranezy = kameranezz = 0.0;
        setVelocities(3.0);
        KameraIdeUsztat(0, 10, 0, 10, 0, 10, -1.0f, 0.9f);
        KameraIdeUsz();
        // Eye target (0, 10, 0) is stored negated; the look-at point's y becomes 0.
        EXPECT_EQ(kamerax, -0.0);
        EXPECT_EQ(kameray, -10.0) << "fpss " << rate;
        EXPECT_EQ(kameraz, 0.0);
        EXPECT_EQ(kameranezx, 10.0);
        EXPECT_EQ(kameranezy, 0.0);
        EXPECT_EQ(kameranezz, 10.0);
        EXPECT_EQ(velocitySum(), 0.0) << "fpss " << rate;
        // From 10 above, 10 right and 10 ahead of the look-at point.
        EXPECT_NEAR(yrot, 45.02282f, 1e-4);
        EXPECT_NEAR(xrot, 35.28228f, 1e-4);
    }
}

TEST(Glide, EyePlacedDuringAGlideGlidesOnFromThere) {
    fpss = 100;
    KameraIdeUsztat(0, 0, 100, 0, 0, 200, 1, 0.9f);
    // One step leaves an eye velocity of 0.9, which the next step keeps.
    KameraIdeUsz();
    ASSERT_NEAR(kameraz, 0.9, 1e-7);
    const Eye look = lookAt();
    Kamerahelye(0, 0, 50);
    EXPECT_EQ(kameraz, 50.0);
    EXPECT_EQ(lookAt().z, look.z) << "only the eye jumps";
    EXPECT_EQ(ujkameraz, 100.0) << "the target stays";
    // Velocity 0.9 + (100 − 50) / 20 = 3.4 is clamped to 1 and damped to 0.9, so z goes from 50 to
    // 50.9.
    KameraIdeUsz();
    EXPECT_NEAR(kameraz, 50.9, 1e-7);
}

TEST(DirectPlacement, EyeAndAnglesAsGiven) {
    // Kamerahelye negates x and y like the glide targets. Kameraive stores the angles exactly as
    // passed, so 400 stays 400.
    Kamerahelye(1.5f, -2.0f, 3.0f);
    EXPECT_EQ(kamerax, -1.5);
    EXPECT_EQ(kameray, 2.0);
    EXPECT_EQ(kameraz, 3.0);
    Kameraive(400.0f, -30.0f, 12.0f);  // not wrapped
    EXPECT_EQ(xrot, 400.0f);
    EXPECT_EQ(yrot, -30.0f);
    EXPECT_EQ(zrot, 12.0f);
}

// ---- the momentary look -----------------------------------------------------------------

TEST(MomentaryLook, EyeAndAnglesChangeEverythingElseIsKept) {
    // Every glide field gets a distinct value, so any field the momentary look touches shows up in
    // the checks below.
    kameranezx = 1, kameranezy = 2, kameranezz = 3;
    ujkamerax = 4, ujkameray = 5, ujkameraz = 6;
    ujkameranezx = 7, ujkameranezy = 8, ujkameranezz = 9;
    kameraleszxgy = 0.1, kameraleszygy = 0.2, kameraleszzgy = 0.3;
    kameralesznezxgy = 0.4, kameralesznezygy = 0.5, kameralesznezzgy = 0.6;
    kameraseb = 0.3;
    kameralassulas = 0.7;
    zrot = 11.0f;
    fpss = 2.0;  // a cut whatever the frame rate

    // From (5, 12, 3) at a point 10 below and 10 to the right.
    KameraIdeUsztatAtmenetiAzonnal(5, 12, 3, 15, 2, 3);
    // The eye is stored negated, like Kamerahelye; the roll in zrot is kept.
    EXPECT_EQ(kamerax, -5.0);
    EXPECT_EQ(kameray, -12.0);
    EXPECT_EQ(kameraz, 3.0);
    EXPECT_EQ(yrot, 90.0f);
    EXPECT_NEAR(xrot, 45.02282f, 1e-4);
    EXPECT_EQ(zrot, 11.0f);

    EXPECT_EQ(kameranezx, 1);
    EXPECT_EQ(kameranezy, 2);
    EXPECT_EQ(kameranezz, 3);
    EXPECT_EQ(ujkamerax, 4);
    EXPECT_EQ(ujkameray, 5);
    EXPECT_EQ(ujkameraz, 6);
    EXPECT_EQ(ujkameranezx, 7);
    EXPECT_EQ(ujkameranezy, 8);
    EXPECT_EQ(ujkameranezz, 9);
    EXPECT_EQ(kameraleszxgy, 0.1);
    EXPECT_EQ(kameraleszygy, 0.2);
    EXPECT_EQ(kameraleszzgy, 0.3);
    EXPECT_EQ(kameralesznezxgy, 0.4);
    EXPECT_EQ(kameralesznezygy, 0.5);
    EXPECT_EQ(kameralesznezzgy, 0.6);
    EXPECT_EQ(kameraseb, 0.3);
    EXPECT_EQ(kameralassulas, 0.7);
}

// ---- look angles --------------------------------------------------------------------------

TEST(LookAngles, YawAndPitchFromTwoPoints) {
    // First point: x and y negated; second point: y negated (the camera's
    // stored forms). Pitch: looking down is positive, up just below 360.
    struct {
        const char* label;
        float x1, y1, z1, x2, y2, z2;
        float pitch, yaw;
    } cases[] = {
        {"ahead", 0, 0, 0, 0, 0, 10, 0, 0},
        {"right", 0, 0, 0, 10, 0, 0, 0, 90},
        {"left", 0, 0, 0, -10, 0, 0, 0, 270},
        {"right and behind", 0, 0, 0, 10, 0, -10, 0, 134.97718f},
        {"left and behind", 0, 0, 0, -10, 0, -10, 0, 225.02282f},
        {"left and ahead", 0, 0, 0, -10, 0, 10, 0, 314.97718f},
        {"3 below and 4 ahead", 0, 0, 0, 0, 3, 4, 36.888599f, 0},
        {"3 above and 4 ahead", 0, 0, 0, 0, -3, 4, 323.11140f, 0},
        {"straight down", 0, 0, 0, 0, 5, 0, 90, 90},
        {"straight up", 0, 0, 0, 0, -5, 0, 270, 90},
        {"the same point", 0, 0, 0, 0, 0, 0, 0, 90},
        // Eye at world (1, 2, 3) stored (-1, -2, 3), looking at (1, 0, 7).
        {"eye in stored form", -1, -2, 3, 1, 0, 7, 26.578525f, 0},
    };
    for (const auto& c : cases) {
        // Pitch and yaw start at −1 so an output the call never writes would show. The roll must
        // come back exactly as passed.
        float pitch = -1, yaw = -1, roll = 7.5f;
        InnetOdaNez(c.x1, c.y1, c.z1, c.x2, c.y2, c.z2, pitch, yaw, roll);
        EXPECT_NEAR(pitch, c.pitch, 1e-4) << c.label;
        EXPECT_NEAR(yaw, c.yaw, 1e-4) << c.label;
        EXPECT_EQ(roll, 7.5f) << c.label;
    }
}

// A first call on all-zero points must be computed, not answered from an untouched cache entry.
// The pitch changing from 5 to 0 shows that it was computed.
TEST(LookAngles, EmptyCacheDoesNotAnswerAFreshCall) {
    float pitch = 5, yaw = 5, roll = 5;
    InnetOdaNez(0, 0, 0, 0, 0, 0, pitch, yaw, roll);
    EXPECT_EQ(pitch, 0.0f);
    EXPECT_EQ(yaw, 90.0f) << "computed, as for any point on one vertical line";
    EXPECT_EQ(roll, 5.0f);
}

// Two calls with the same points give the same angles. The roll comes from each call's own
// argument.
TEST(LookAngles, CacheHitGivesFreshResultsAndTheRollPassedNow) {
    float p1 = 0, y1 = 0, r1 = 1;
    InnetOdaNez(0, 0, 0, 10, 3, -10, p1, y1, r1);
    float p2 = 0, y2 = 0, r2 = 2;
    InnetOdaNez(0, 0, 0, 10, 3, -10, p2, y2, r2);
    EXPECT_EQ(p2, p1);
    EXPECT_EQ(y2, y1);
    EXPECT_EQ(r2, 2.0f) << "a hit may not hand back the roll of an earlier call";

    // A repeat is answered from the entry without computing: a planted entry
    // shows through.
    CACHEODANEZ_xrt = 11;
    CACHEODANEZ_yrt = 22;
    CACHEODANEZ_zrt = 33;
    float p3 = 0, y3 = 0, r3 = 3;
    InnetOdaNez(0, 0, 0, 10, 3, -10, p3, y3, r3);
    EXPECT_EQ(p3, 11.0f);
    EXPECT_EQ(y3, 22.0f);
    EXPECT_EQ(r3, 3.0f);

    // Other points replace the entry; a NaN input never hits.
    InnetOdaNez(1, 2, 3, 4, 5, 6, p3, y3, r3);
    EXPECT_EQ(CACHEODANEZ_innetx, 1.0f);
    EXPECT_EQ(CACHEODANEZ_idez, 6.0f);
    EXPECT_EQ(CACHEODANEZ_zrt, 3.0f);
    float pn = 0, yn = 0, rn = 0;
    // NaN never equals itself, so a NaN input cannot match the entry, and the planted 99 must not
    // come back.
    InnetOdaNez(kNaN, 0, 0, 0, 0, 0, pn, yn, rn);
    CACHEODANEZ_yrt = 99;
    InnetOdaNez(kNaN, 0, 0, 0, 0, 0, pn, yn, rn);
    EXPECT_NE(yn, 99.0f);
}

// ---- ground clearance -----------------------------------------------------------------------

namespace {
// State shared with fakeGround: whether the point lies on the map, the height to report, and the x
// and z it was asked for.
bool groundOnMap = true;
float groundHeight = 0, askedX = 0, askedZ = 0;
// Writes the height only on the map. Off the map h keeps whatever the caller put in it, so the
// caller's start value decides the result.
void fakeGround(float x, float z, float& h, float&, float&) {
    askedX = x;
    askedZ = z;
    if (groundOnMap) h = groundHeight;  // like the real query, nothing off the map
}
}  // namespace

TEST(Clearance, EyeKeptAboveTheGround) {
    struct {
        const char* label;
        bool onMap;
        // eyeY and expectY are world heights. On the map the result is the larger of the eye
        // height and ground plus clearance: 6.5 against 5 + 2 becomes 7, and exactly 7 stays.
        float ground, eyeY, clearance, expectY;
    } cases[] = {
        {"eye at 1 over ground 5, clearance 2", true, 5, 1, 2, 7},
        {"high enough", true, 5, 10, 2, 10},
        {"exactly the clearance above", true, 5, 7, 2, 7},
        {"a little short", true, 5, 6.5f, 2, 7},
        {"off the map", false, 5, 1, 2, 1},
    };
    // Routes the height query to the fake through the engine's hook.
    vx_cameraGroundHeight = fakeGround;
    for (const auto& c : cases) {
        groundOnMap = c.onMap;
        groundHeight = c.ground;
        // The query gets world x 12 and z −20; only x is stored negated.
        Kamerahelye(12, c.eyeY, -20);
        kameranezy = 4;
        ujkameray = 5;
        xrot = 6;
        KameraFoldFoleKenyszerit(c.clearance);
        EXPECT_EQ(askedX, 12.0f) << c.label;
        EXPECT_EQ(askedZ, -20.0f) << c.label;
        // kameray is stored negated, so the world height is −kameray.
        EXPECT_EQ(-kameray, c.expectY) << c.label;
        EXPECT_EQ(kamerax, -12.0) << c.label;
        EXPECT_EQ(kameraz, -20.0) << c.label;
        EXPECT_EQ(kameranezy, 4.0);
        EXPECT_EQ(ujkameray, 5.0);
        EXPECT_EQ(xrot, 6.0f);
    }
}

// With the engine's own query and no landscape loaded, the eye at world height −50 stays at stored
// 50.
TEST(Clearance, NoLandscapeLeavesTheEye) {
    // The engine's own height query, with no landscape loaded.
    Kamerahelye(12, -50, -20);
    KameraFoldFoleKenyszerit(2);
    EXPECT_EQ(kameray, 50.0);
}

// ---- free camera --------------------------------------------------------------------------------

TEST(FreeCamera, KeyBytesMoveTheEye) {
    // A key code and the byte stored for it in gombok. A zero code marks an unused slot.
    struct Key {
        int code;
        uint8_t byte;
    };
    struct {
        const char* label;
        float yaw, pitch;
        Key keys[2];
        // One key step is 0.2. A positive pitch (looking down) raises stored y, which lowers the
        // eye in world terms.
        double dx, dy, dz;  // change of kamerax, kameray, kameraz
    } cases[] = {
        {"W at rest view", 0, 0, {{'W', 1}}, 0, 0, 0.2},
        {"w", 0, 0, {{'w', 1}}, 0, 0, 0.2},
        {"S", 0, 0, {{'S', 1}}, 0, 0, -0.2},
        {"a byte of 2 is not held", 0, 0, {{'W', 2}}, 0, 0, 0},
        {"W and s cancel", 0, 0, {{'W', 1}, {'s', 1}}, 0, 0, 0},
        {"A strafes left", 0, 0, {{'a', 1}}, 0.19999994, 0, 0.00015925},
        {"D strafes right", 0, 0, {{'D', 1}}, -0.19999994, 0, 0.00015925},
        {"W at yaw 90", 90, 0, {{'w', 1}}, -0.19999994, 0, 0.00015925},
        {"W pitched 30", 0, 30, {{'w', 1}}, 0, 0.09995403, 0.17323162},
        {"yaw wrapped first: -30 is 330", -30, 0, {{'W', 1}}, 0.10050523, 0, 0.17291240},
    };
    for (const auto& c : cases) {
        // All keys are cleared each case, so a key from an earlier case cannot add to this step.
        std::fill(std::begin(gombok), std::end(gombok), 0);
        for (const Key& k : c.keys)
            if (k.code) gombok[k.code] = k.byte;
        kamerax = 1, kameray = 2, kameraz = 3;
        yrot = c.yaw;
        xrot = c.pitch;
        KameraIranyit();
        EXPECT_NEAR(kamerax - 1, c.dx, 1e-7) << c.label;
        EXPECT_NEAR(kameray - 2, c.dy, 1e-7) << c.label;
        EXPECT_NEAR(kameraz - 3, c.dz, 1e-7) << c.label;
    }
}

// Angles wrap into 0..360 with 360 itself kept. 725 becomes 5, 720 becomes 360, −360 becomes 0,
// and NaN or ±infinity become 0.
TEST(FreeCamera, AnglesWrapWithoutHangingOnHugeOrNonFiniteValues) {
    struct {
        float in, out;
    } cases[] = {
        {725, 5}, {-30, 330}, {360, 360}, {720, 360}, {-360, 0}, {0, 0},
        {kNaN, 0}, {kInf, 0}, {-kInf, 0},
    };
    for (const auto& c : cases) {
        xrot = yrot = zrot = c.in;
        KameraIranyit();
        EXPECT_EQ(xrot, c.out) << c.in;
        EXPECT_EQ(yrot, c.out) << c.in;
        EXPECT_EQ(zrot, c.out) << c.in;
    }
    // Even 1e30 and beyond must land in range, which a loop subtracting 360 at a time could not
    // finish in float.
    for (float huge : {1e30f, -1e30f, 3.4e38f}) {
        yrot = huge;
        KameraIranyit();
        EXPECT_GE(yrot, 0.0f) << huge;
        EXPECT_LE(yrot, 360.0f) << huge;
    }
}

namespace {
// Replaces the pointer warp, so the test never moves a real mouse pointer.
void noWarp(int, int) {}
}  // namespace

TEST(FreeCamera, MouseAndKeysThroughThePerFrameFunction) {
    // FoCiklus needs a current GL context, and these are the resolution globals the mouse code
    // reads.
    vxtest::ensureGLWindow();
    felbontasx = 800;
    felbontasy = 600;
    vx_warpPointer = noWarp;
    // The script step is replaced with one that returns at once, so the frame runs only the camera
    // work.
    vx_scriptStep = [] {};  // a script step that returns, not the show
    ASSERT_EQ(diagcamera, 1) << "the free camera is the one that runs as built";

    // A general-camera glide is set up but must not run while the free
    // camera does.
    kameraallas = 1;
    KameraIdeUsztat(0, 0, 100, 0, 0, 200, 1, 0.9f);
    // Centre x is 400. 240 pixels to the left gives yaw −30, so 8 pixels make one degree.
    EgerMozgat(400 - 240, 300);  // 240 pixels left: yaw -30
    ASSERT_EQ(yrot, -30.0f);
    gombok['w'] = 1;
    // One frame wraps yaw to 330 and takes the w step, matching the key-byte case at −30.
    FoCiklus();
    EXPECT_EQ(yrot, 330.0f);
    EXPECT_NEAR(kamerax, 0.10050523, 1e-6);
    EXPECT_NEAR(kameraz, 0.17291240, 1e-6);
    EXPECT_EQ(kameranezz, 0.0) << "no glide";

    // With the flag cleared the general camera runs instead: a glide step at
    // the frame's rate of 40 (step limit 2.5), no key step.
    diagcamera = 0;
    // The step limit follows 100 / fpss: 1 at 100, 4 at 25, 2.5 at 40.
    ASSERT_EQ(fpss, 40.0);
    const double z = kameraz;
    FoCiklus();
    EXPECT_GT(kameranezz, 0.0) << "the glide ran";
    EXPECT_GT(kameraz, z);
    // The x target is 0. The added velocity −x × 2.5 / 20 is under the limit and is damped by 0.9,
    // leaving x × 0.8875 ≈ 0.0892.
    EXPECT_NEAR(kamerax, 0.10050523 * (1 - 2.5 / 20 * 0.9), 1e-6) << "glided towards x 0";
}

// ---- general camera ----------------------------------------------------------------------------

TEST(GeneralCamera, MouseDecaysAndLiftsTheLookAtPointWithinItsRange) {
    struct {
        const char* label;
        float lift, mouseY;
        uint8_t yMouse, swimAllowed, swims;
        int frames;
        // Each frame halves the vertical mouse movement, even with vertical mouse off. The halved
        // value over 42 adds to the lift, which is capped at ±3: 2.5 + 1 becomes 3 and −2.9 − 1
        // becomes −3.
        float expect;
    } cases[] = {
        {"84 halved to 42 lifts by 1", 0, 84, 1, 0, 0, 1, 1},
        {"vertical mouse off", 0, 84, 0, 0, 0, 1, 0},
        {"capped at 3", 2.5f, 84, 1, 0, 0, 1, 3},
        {"capped at -3", -2.9f, -84, 1, 0, 0, 1, -3},
        {"5 becomes 3", 5, 0, 1, 0, 0, 1, 3},
        {"swimming halves it every frame", 2, 0, 1, 1, 1, 3, 0.25f},
        {"swimming allowed, not swimming", 2, 0, 1, 1, 0, 3, 2},
    };
    for (const auto& c : cases) {
        kameraYmagassag = c.lift;
        egermozgasvolty = c.mouseY;
        egermozgasvoltx = 0;
        fohoskameraegerymodosithat = c.yMouse;
        lehetuszni = c.swimAllowed;
        fohoseppenuszik = c.swims;
        // With swimming both allowed and active, the lift halves each frame: 2, 1, 0.5, 0.25.
        for (int i = 0; i < c.frames; ++i) AltalanosKamera();
        EXPECT_FLOAT_EQ(kameraYmagassag, c.expect) << c.label;
        EXPECT_FLOAT_EQ(egermozgasvolty, c.mouseY / static_cast<float>(1 << c.frames)) << c.label;
    }
}

TEST(GeneralCamera, StrongHorizontalTurnFlag) {
    struct {
        const char* label;
        float mouseX;
        // The horizontal movement is halved every call. With horizontal mouse and hero control
        // both on, a halved 1 sets the flag and 0.8 clears it; otherwise the flag keeps its value.
        uint8_t xMouse, heroControl, before, after;
    } cases[] = {
        {"2 halved to 1 is strong", 2, 1, 1, 0, 1},
        {"-2 likewise", -2, 1, 1, 0, 1},
        {"1.6 halved to 0.8 is not", 1.6f, 1, 1, 1, 0},
        {"no movement clears it", 0, 1, 1, 1, 0},
        {"horizontal mouse off keeps it", 2, 0, 1, 1, 1},
        {"hero control off keeps it", 0, 1, 0, 1, 1},
    };
    for (const auto& c : cases) {
        egermozgasvoltx = c.mouseX;
        fohoskameraegerxmodosithat = c.xMouse;
        fohosiranyithatosag = c.heroControl;
        ereggerlfordulasvolt = c.before;
        AltalanosKamera();
        EXPECT_EQ(ereggerlfordulasvolt, c.after) << c.label;
        EXPECT_FLOAT_EQ(egermozgasvoltx, c.mouseX / 2) << c.label;
    }
}

TEST(GeneralCamera, ModeOneGlidesOtherModesStandStill) {
    // Only mode 1 steps the glide: 100 / 20 = 5 is clamped to 1 and damped to 0.9. Modes 0, 3 and
    // 255 leave the eye at 0.
    for (uint8_t mode : {0, 1, 3, 255}) {
        fpss = 100;
        kamerax = kameray = kameraz = 0.0;
        kameranezx = kameranezy = kameranezz = 0.0;
        setVelocities(0.0);
        KameraIdeUsztat(0, 0, 100, 0, 0, 200, 1, 0.9f);
        kameraallas = mode;
        AltalanosKamera();
        EXPECT_NEAR(kameraz, mode == 1 ? 0.9 : 0.0, 1e-7) << "mode " << int(mode);
    }
}
