// The general camera around the hero: the follow modes with their boom and
// targets, the mouse turning the hero, the first-person view, and hero and
// view-model numbers out of range (checked under the sanitizers).
#include <gtest/gtest.h>

#include "core/input.h"
#include "core/frame_clock.h"
#include "core/view_angles.h"
#include "resources/resource_tables.h"
#include "world/cameras.h"
#include "world/hero_state.h"
#include "world/instances.h"

namespace {

constexpr uint32_t kHero = 200, kView = 201;

// The follow and first-person steps place and turn models through the
// instance operations; until those exist there is nothing to observe.
bool instanceOperationsBuilt() {
    Modellelhelyez(3999, 1.0f, 2.0f, 3.0f);
    ModellIve(3999, 10.0f, 20.0f, 30.0f);
    const float* r = ModellekLimbTulajdonsagai[3999][0];
    const bool built = r[0] == 1.0f && r[2] == -3.0f && r[4] == 340.0f;
    for (int i = 0; i < 6; ++i) ModellekLimbTulajdonsagai[3999][0][i] = 0.0f;
    return built;
}
#define REQUIRE_INSTANCE_OPERATIONS()                                       \
    if (!instanceOperationsBuilt())                                        \
    GTEST_SKIP() << "model placement and turning are not built yet"

// Root record of a model at world (x, y, z) with the given angles.
void putModel(uint32_t m, float x, float y, float z, float pitch, float yaw, float roll) {
    float* r = ModellekLimbTulajdonsagai[m][0];
    r[0] = x, r[1] = y, r[2] = -z;
    r[3] = 360.0f - pitch, r[4] = 360.0f - yaw, r[5] = 360.0f - roll;
}
float wx(uint32_t m) { return ModellekLimbTulajdonsagai[m][0][0]; }
float wy(uint32_t m) { return ModellekLimbTulajdonsagai[m][0][1]; }
float wz(uint32_t m) { return -ModellekLimbTulajdonsagai[m][0][2]; }
float pitchOf(uint32_t m) { return 360.0f - ModellekLimbTulajdonsagai[m][0][3]; }
float yawOf(uint32_t m) { return 360.0f - ModellekLimbTulajdonsagai[m][0][4]; }
float rollOf(uint32_t m) { return 360.0f - ModellekLimbTulajdonsagai[m][0][5]; }

void generalCameraOnly() {
    diagcamera = 0;
    fohosszam = kHero;
    egermozgasvoltx = egermozgasvolty = 0.0f;
}

}  // namespace

// ---- follow modes -------------------------------------------------------------------

TEST(FollowCamera, BoomLengthAndTargetsOfEveryMode) {
    REQUIRE_INSTANCE_OPERATIONS();
    // Hero at (10, 1, 20) facing +z; nothing to touch, so the boom runs its
    // whole length straight back: Q = (10, 1, 20 - 0.1 n).
    struct {
        uint8_t mode;
        float boom;                 // 0.1 n
        float ex, ey, ez;           // eye target
        float lx, ly, lz;           // look-at target
        float speed;
    } cases[] = {
        {1, 6, 10, 8, 14, 10, 7.1f, 20, 0.18f},
        {2, 6, 10, 9, 14, 10, 8.1f, 20, 0.18f},
        {3, 4, 10, 7, 16, 10, 6.1f, 20, 0.06f},
        {4, 2, 10, 4, 18, 10, 4.1f, 20, 0.18f},
        {5, 6, -1, 2, 3, 10, 1, 20, 0.1f},
        {6, 6, -1, 2, 3, 10, 3, 20, 0.1f},
        {7, 6, -1, 2, 3, 10, 4, 20, 0.1f},
        {8, 6, 10, 3, 14, 10, 1, 14, 0.08f},
        {9, 6, 10, 5, 14, 10, 1, 14, 0.08f},
    };
    generalCameraOnly();
    kameraallas = 2;
    kameraYmagassag = 0.5f;  // lifts the look-at point of modes 1..4
    fhkx = -1, fhky = 2, fhkz = 3;
    fpss = 100;
    for (const auto& c : cases) {
        putModel(kHero, 10, 1, 20, 0, 0, 0);
        kamerax = kameray = kameraz = 0;
        kameranezx = kameranezy = kameranezz = 0;
        KameraVektorokTorol();
        fohoskamera = c.mode;
        AltalanosKamera();
        const int mode = c.mode;
        EXPECT_NEAR(-ujkamerax, c.ex, 1e-3) << "mode " << mode;
        EXPECT_NEAR(-ujkameray, c.ey, 1e-3) << "mode " << mode;
        EXPECT_NEAR(ujkameraz, c.ez, 1e-3) << "mode " << mode << ", boom " << c.boom;
        EXPECT_NEAR(ujkameranezx, c.lx, 1e-3) << "mode " << mode;
        EXPECT_NEAR(-ujkameranezy, c.ly, 1e-3) << "mode " << mode;
        EXPECT_NEAR(ujkameranezz, c.lz, 1e-3) << "mode " << mode;
        EXPECT_FLOAT_EQ(static_cast<float>(kameraseb), c.speed) << "mode " << mode;
        EXPECT_FLOAT_EQ(static_cast<float>(kameralassulas), 0.9f);
        EXPECT_NE(kameraleszzgy, 0.0) << "one glide step ran, mode " << mode;
        // The hero is back where it was.
        EXPECT_EQ(wx(kHero), 10.0f);
        EXPECT_EQ(wy(kHero), 1.0f);
        EXPECT_EQ(wz(kHero), 20.0f);
    }
}

TEST(FollowCamera, BoomRunsBackAlongPitchAndYaw) {
    REQUIRE_INSTANCE_OPERATIONS();
    // Pitch 30, yaw 90: each boom step is (-0.1 cos 30, -0.1 sin 30, 0);
    // mode 4 takes 20 of them.
    generalCameraOnly();
    kameraallas = 2;
    fohoskamera = 4;
    kameraYmagassag = 0;
    fpss = 100;
    putModel(kHero, 10, 1, 20, 30, 90, 0);
    AltalanosKamera();
    EXPECT_NEAR(-ujkamerax, 10 - 1.7320508, 1e-3);
    EXPECT_NEAR(-ujkameray, 1 - 1.0 + 3.0, 1e-3);
    EXPECT_NEAR(ujkameraz, 20, 1e-3);
    EXPECT_NEAR(-ujkameranezy, 1 + 2.6, 1e-3);
    EXPECT_EQ(wx(kHero), 10.0f);
    EXPECT_NEAR(pitchOf(kHero), 30.0f, 1e-4);
    EXPECT_NEAR(yawOf(kHero), 90.0f, 1e-4);
}

TEST(FollowCamera, ModeZeroKeepsTheCameraModesAboveNineOnlyGlide) {
    REQUIRE_INSTANCE_OPERATIONS();
    generalCameraOnly();
    kameraallas = 2;
    fpss = 100;
    for (uint8_t mode : {0, 10, 255}) {
        putModel(kHero, 10, 1, 20, 0, 0, 0);
        kamerax = kameray = kameraz = 0;
        kameranezx = kameranezy = kameranezz = 0;
        KameraVektorokTorol();
        KameraIdeUsztat(0, 0, 50, 0, 0, 60, 1, 0.9f);
        fohoskamera = mode;
        AltalanosKamera();
        EXPECT_EQ(ujkameraz, 50.0) << "targets unchanged, mode " << int(mode);
        EXPECT_EQ(ujkameranezz, 60.0);
        EXPECT_NEAR(kameraz, mode == 0 ? 0.0 : 0.9, 1e-6) << "mode " << int(mode);
        EXPECT_EQ(wz(kHero), 20.0f) << "the hero is put back, mode " << int(mode);
    }
}

// ---- the mouse turns the hero ------------------------------------------------------------

TEST(HeroTurn, HorizontalMouseTurnsTheHero) {
    REQUIRE_INSTANCE_OPERATIONS();
    struct {
        float mouseX, turnSpeed, yaw;
    } cases[] = {
        {2, 1, 39.8f},   // halved to 1: -8 / 40 degrees
        {2, 2, 39.6f},
        {-4, 1, 40.4f},
        {0, 1, 40.0f},
    };
    generalCameraOnly();
    fpss = 40;
    for (const auto& c : cases) {
        putModel(kHero, 0, 0, 0, 10, 40, 5);
        egermozgasvoltx = c.mouseX;
        fohossebessegfrd = c.turnSpeed;
        AltalanosKamera();
        EXPECT_NEAR(yawOf(kHero), c.yaw, 1e-4) << c.mouseX << " x " << c.turnSpeed;
        EXPECT_NEAR(pitchOf(kHero), 10.0f, 1e-4);
        EXPECT_NEAR(rollOf(kHero), 5.0f, 1e-4);
    }
}

// ---- first person ---------------------------------------------------------------------

TEST(FirstPerson, ViewModelAtTheHeroAndTheEyeAtItsHead) {
    REQUIRE_INSTANCE_OPERATIONS();
    generalCameraOnly();
    fpsnezetvan = 1;
    fpshosszama = kView;
    fpss = 40;  // the mouse turns by -24 / 40 = -0.6 per unit
    putModel(kHero, 5, 1, -7, 0, 40, 0);
    putModel(kView, 0, 0, 0, 0, 0, 8);
    egermozgasvoltx = 10;   // halved to 5: yaw -3
    egermozgasvolty = -10;  // halved to -5: pitch +3
    // Neither the glide nor the look-at lift runs in first person.
    kameraallas = 1;
    KameraIdeUsztat(0, 0, 50, 0, 0, 60, 1, 0.9f);
    kameraYmagassag = 1;

    AltalanosKamera();
    EXPECT_NEAR(yawOf(kView), 37.0f, 1e-4);
    EXPECT_NEAR(pitchOf(kView), 3.0f, 1e-4);
    EXPECT_NEAR(yawOf(kHero), 37.0f, 1e-4) << "the hero takes the view's yaw";
    EXPECT_NEAR(rollOf(kHero), 8.0f, 1e-4) << "and its roll";
    EXPECT_NEAR(pitchOf(kHero), 0.0f, 1e-4);
    EXPECT_EQ(kamerax, -5.0);
    EXPECT_EQ(kameray, -4.0) << "head height 3";
    EXPECT_EQ(kameraz, -7.0);
    EXPECT_NEAR(xrot, 3.0f, 1e-4);
    EXPECT_NEAR(yrot, 37.0f, 1e-4);
    EXPECT_NEAR(zrot, 8.0f, 1e-4);
    EXPECT_EQ(wx(kView), 5.0f);
    EXPECT_EQ(wy(kView), 4.0f) << "raised by the head height";
    EXPECT_EQ(wz(kView), -7.0f);
    EXPECT_EQ(kameranezz, 0.0);
    EXPECT_EQ(kameraYmagassag, 1.0f);

    // Crouching: the eye sits at the crouching head height.
    fohoseppengugol = 1;
    fohosgugolfejemagassag = 1.5f;
    AltalanosKamera();
    EXPECT_EQ(kameray, -2.5);
    EXPECT_EQ(wy(kView), 2.5f);
}

TEST(FirstPerson, PitchStaysWithinStraightDownAndUp) {
    REQUIRE_INSTANCE_OPERATIONS();
    struct {
        float pitch, kept;
    } cases[] = {{120, 90}, {180, 90}, {200, 270}, {269, 270}, {300, 300}, {45, 45}, {90, 90}};
    generalCameraOnly();
    fpsnezetvan = 1;
    fpshosszama = kView;
    for (const auto& c : cases) {
        putModel(kHero, 0, 0, 0, 0, 0, 0);
        putModel(kView, 0, 0, 0, c.pitch, 0, 0);
        AltalanosKamera();
        EXPECT_NEAR(pitchOf(kView), c.kept, 1e-4) << c.pitch;
        EXPECT_NEAR(xrot, c.kept, 1e-4) << c.pitch;
    }
}

// ---- numbers out of range ----------------------------------------------------------------------

TEST(HeroNumbers, OutOfRangeSkipTheirStep) {
    // Numbers that would index past the model tables (they can come from the
    // command file): the step is skipped, nothing is read or written.
    struct {
        const char* label;
        uint32_t hero;
        uint16_t view;
        uint8_t firstPerson;
    } cases[] = {
        {"view model 4000", kHero, 4000, 1},
        {"view model 65535", kHero, 65535, 1},
        {"hero 4000 in first person", 4000, kView, 1},
        {"hero 4000 followed", 4000, kView, 0},
        {"hero 0xFFFFFFFF followed", 0xFFFFFFFFu, kView, 0},
    };
    diagcamera = 0;
    kameraallas = 2;
    fohoskamera = 3;
    fpss = 100;
    for (const auto& c : cases) {
        fohosszam = c.hero;
        fpshosszama = c.view;
        fpsnezetvan = c.firstPerson;
        kamerax = 1, kameray = 2, kameraz = 3;
        KameraIdeUsztat(0, 0, 50, 0, 0, 60, 1, 0.9f);
        egermozgasvoltx = 4;  // a strong turn still counts
        ereggerlfordulasvolt = 0;
        AltalanosKamera();
        EXPECT_EQ(kamerax, 1.0) << c.label;
        EXPECT_EQ(kameray, 2.0) << c.label;
        EXPECT_EQ(kameraz, 3.0) << c.label;
        EXPECT_EQ(ujkameraz, 50.0) << c.label;
        if (!c.firstPerson) {
            EXPECT_EQ(ereggerlfordulasvolt, 1) << c.label;
        }
    }
}
