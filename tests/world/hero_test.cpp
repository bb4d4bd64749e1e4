// The hero from the keyboard, the arrows and the joystick through the
// per-frame function on the fake clock: walking, turning and side steps, the
// walk cycle with its run-out and rewind, the jump lock, crouching, the
// first-person switch, the setters, and the hero walking across the tests'
// level while 'w' is held.
#include <gtest/gtest.h>

#include <GL/freeglut.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/main_loop.h"
#include "core/console.h"
#include "core/core_globals.h"
#include "core/frame_clock.h"
#include "core/input.h"
#include "resources/glm_loader.h"
#include "resources/landscape.h"
#include "resources/resource_tables.h"
#include "test_support.h"
#include "world/cameras.h"
#include "world/hero.h"
#include "world/hero_state.h"
#include "world/instances.h"
#include "world/level.h"
#include "world/physics.h"
#include "world/terrain_height.h"

namespace {

constexpr uint32_t kHero = 200, kView = 210, kSwim = 211;

float yawOf(uint32_t m) { return 360.0f - ModellekLimbTulajdonsagai[m][0][4]; }
bool visible(uint32_t m) { return ModellekTulajdonsagai[m][2] != 0; }

// Pressing a key list through the key handlers: characters, and "<^>v" for
// the arrows.
void press(const std::string& keys) {
    for (char k : keys) {
        switch (k) {
            case '<': GombMegnyom(GLUT_KEY_LEFT, 0, 0); break;
            case '^': GombMegnyom(GLUT_KEY_UP, 0, 0); break;
            case '>': GombMegnyom(GLUT_KEY_RIGHT, 0, 0); break;
            case 'v': GombMegnyom(GLUT_KEY_DOWN, 0, 0); break;
            default: GombGepel(static_cast<unsigned char>(k), 0, 0);
        }
    }
}
void releaseAll() {
    for (int k = 0; k < 256; ++k)
        if (gombok[k]) GombElengedg(static_cast<unsigned char>(k), 0, 0);
    for (int k : {GLUT_KEY_LEFT, GLUT_KEY_UP, GLUT_KEY_RIGHT, GLUT_KEY_DOWN, 1, 2}) GombElenged(k, 0, 0);
    JoystickIranyithat(0, 0, 0, 0);
}

// Joystick "up", "down", "left", "right" or "" through the joystick handler.
void joystick(const std::string& direction) {
    const int x = direction == "left" ? -1000 : direction == "right" ? 1000 : 0;
    const int y = direction == "up" ? -1000 : direction == "down" ? 1000 : 0;
    JoystickIranyithat(0, x, y, 0);
}

// The engine in a run tree of its own, on a fake clock; the script step
// returns, so every pass of the per-frame function runs the hero step and
// then the frame. The hero stands at (10, 5, -10) facing +z.
class Hero : public ::testing::Test {
protected:
    void SetUp() override {
        vxtest::startEngineOnFakeClock(kClockStep);
        felbontasx = 800;
        felbontasy = 600;
        vx_scriptStep = [] {};
        joystickbekapcsolva = 1;
        pinRate(40.0f);
        putHero(0.0f);
    }
    // Holds the clamped rate at `rate` whatever the clock measures.
    static void pinRate(float rate) {
        MinFPS = MaxFPS = rate;
        fpss = rate;
    }
    static void putHero(float yaw) {
        Modellelhelyez(kHero, 10.0f, 5.0f, -10.0f);
        ModellIve(kHero, 0.0f, yaw, 0.0f);
    }
    static tagVEKTOR at() { return vx_modelPosition(kHero); }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) FoCiklus();
    }
    // 7 frames over 8 clock steps: the measured rate settles at 40.
    static constexpr double kClockStep = 7.0 / 320.0;
    vxtest::RunTree tree_;
};

}  // namespace

// ---- walking, turning, side steps ----------------------------------------------------

TEST_F(Hero, OneFrameOfEachInputAtFortyFramesASecond) {
    // 2 / 40 x 1.4 = 0.07 a step; 86 / 40 = 2.15 degrees a turn; an active
    // walk cycle moves from 1.001 by 3 / 40, an idle one stays at rest.
    constexpr double kActive = 1.001 + 3.0 / 40.0, kRest = 1.001;
    struct {
        const char* label;
        std::string keys, stick;
        uint8_t backwardAllowed, sideSteps, movable;
        float dx, dz, yaw;
        double anim;
    } cases[] = {
        {"w", "w", "", 0, 0, 0, 0, 0.07f, 0, kActive},
        {"8", "8", "", 0, 0, 0, 0, 0.07f, 0, kActive},
        {"up arrow", "^", "", 0, 0, 0, 0, 0.07f, 0, kActive},
        {"joystick up", "", "up", 0, 0, 0, 0, 0.07f, 0, kActive},
        {"W is not w", "W", "", 0, 0, 0, 0, 0, 0, kRest},
        {"w, movable: five sub-steps", "w", "", 0, 0, 1, 0, 0.07f, 0, kActive},
        {"s refused outside first person", "s", "", 0, 0, 0, 0, 0, 0, kRest},
        {"down arrow refused", "v", "", 0, 0, 0, 0, 0, 0, kRest},
        {"s allowed", "s", "", 1, 0, 0, 0, -0.07f, 0, kActive},
        {"joystick down allowed", "", "down", 1, 0, 0, 0, -0.07f, 0, kActive},
        {"w and s together: both steps", "ws", "", 1, 0, 0, 0, 0, 0, kActive},
        {"a turns left", "a", "", 0, 0, 0, 0, 0, 357.85f, kActive},
        {"left arrow turns left", "<", "", 0, 0, 0, 0, 0, 357.85f, kActive},
        {"d turns right", "d", "", 0, 0, 0, 0, 0, 2.15f, kActive},
        {"joystick right turns right", "", "right", 0, 0, 0, 0, 0, 2.15f, kActive},
        {"a side-steps", "a", "", 0, 1, 0, -0.07f, 0, 0, kActive},
        {"a side-steps, movable", "4", "", 0, 1, 1, -0.07f, 0, 0, kActive},
        {"d side-steps", "6", "", 0, 1, 0, 0.07f, 0, 0, kActive},
        {"joystick left side-steps", "", "left", 0, 1, 0, -0.07f, 0, 0, kActive},
    };
    ModellekAnimKulcs[kHero] = 11;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        lehettolatni = c.backwardAllowed;
        oldalragombraoldalralep = c.sideSteps;
        ModellekMozoghatE[kHero] = c.movable;
        fohosanim = kRest;
        putHero(0.0f);
        press(c.keys);
        joystick(c.stick);
        frames(1);
        releaseAll();
        EXPECT_NEAR(at().x - 10.0f, c.dx, 1e-5);
        EXPECT_NEAR(at().z + 10.0f, c.dz, 1e-5);
        EXPECT_FLOAT_EQ(at().y, 5.0f);
        EXPECT_NEAR(std::fmod(yawOf(kHero), 360.0f), c.yaw, 1e-4) << "360 and 0 are one facing";
        EXPECT_NEAR(fohosanim, c.anim, 1e-9);
        EXPECT_FLOAT_EQ(static_cast<float>(ModellekAnimTart[kHero][0]), static_cast<float>(c.anim));
        EXPECT_FLOAT_EQ(static_cast<float>(ModellekAnimTart[kHero][1]), 0.001f);
    }
}

TEST_F(Hero, FirstPersonWalksBackwardAndSideStepsWithoutTurning) {
    fpsnezetvan = 1;
    press("sa");
    frames(1);
    // Back 0.07 along +z, then yaw 90 for a side step of -0.07 along +x.
    EXPECT_NEAR(at().z + 10.0f, -0.07f, 1e-5);
    EXPECT_NEAR(at().x - 10.0f, -0.07f, 1e-5);
    EXPECT_NEAR(yawOf(kHero), 0.0f, 1e-4);
}

// ---- the walk cycle ------------------------------------------------------------------

TEST_F(Hero, WalkCycleRepeatsRunsOutAndRewinds) {
    // At 32 frames a second: held +3/32, released +-2/32, and a step of
    // 0.3 / 32 x 1.4 = 0.013125 forwards while a cycle from 3 on runs out,
    // backwards while one above 1.1 rewinds.
    pinRate(32.0f);
    constexpr double kStep = 0.013125;
    struct {
        const char* label;
        uint8_t frames;  // key frames of the hero
        double start;
        bool held;       // a strong mouse turn keeps the cycle going
        int passes;
        double anim, dz;
    } cases[] = {
        {"held below the wrap", 11, 8.9, true, 1, 8.99375, 0},
        {"held past n - 2.001 wraps", 11, 8.9, true, 2, 2.001, 0},
        // 64 frames run out to the wrap, 15 rewind, then it rests.
        {"released at 5", 11, 5.0, false, 100, 1.001, (64 - 15) * kStep},
        {"released at 2.5 rewinds at once", 11, 2.5, false, 100, 1.001, -23 * kStep},
        {"at rest", 11, 1.001, false, 5, 1.001, 0},
        {"no frames, held", 0, 1.001, true, 3, 2.001, 0},
        {"no frames, released: no creeping back", 0, 5.0, false, 40, 2.001, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ModellekAnimKulcs[kHero] = c.frames;
        ereggerlfordulasvolt = c.held;
        fohosanim = c.start;
        putHero(0.0f);
        frames(c.passes);
        EXPECT_NEAR(fohosanim, c.anim, 1e-6);
        EXPECT_NEAR(at().z + 10.0f, c.dz, 1e-4);
        EXPECT_FLOAT_EQ(at().x, 10.0f);
    }
}

// ---- collisions and swimming -------------------------------------------------------------

// A model of one limb whose box runs lo..hi around its root, at world (x, y, z).
void boxModel(uint32_t m, float x, float y, float z, const float lo[3], const float hi[3]) {
    ModellekTulajdonsagai[m][1] = 1;
    float* b = ModellekUtkozes[m][1];
    b[0] = hi[0], b[1] = hi[1], b[2] = hi[2];
    b[3] = lo[0], b[4] = lo[1], b[5] = lo[2];
    Modellelhelyez(m, x, y, z);
}

TEST_F(Hero, AMovableHeroWalksInPiecesThatStopAtAWall) {
    // The hero's front (stored z 9) stands 0.05 short of a wall's face: one
    // step of 0.07 goes into the wall; the fourth piece of 0.014 touches it
    // and is pushed back onto the face, and so is the fifth.
    const float heroLo[3] = {-1, 0, -1}, heroHi[3] = {1, 2, 1};
    const float wallLo[3] = {-5, -5, -0.5f}, wallHi[3] = {5, 5, 0};
    struct {
        uint8_t movable;
        float z;
    } cases[] = {{0, -9.93f}, {1, -9.95f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.movable ? "movable" : "not movable");
        boxModel(kHero, 10, 5, -10, heroLo, heroHi);
        ModellekMozoghatE[kHero] = c.movable;
        boxModel(300, 10, 5, -8.95f, wallLo, wallHi);
        ModellekTulajdonsagai[300][0] = 1;
        ModellekUtkozesVanE[300] = 1;
        press("w");
        frames(1);
        releaseAll();
        EXPECT_NEAR(at().z, c.z, 1e-4);
    }
}

TEST_F(Hero, SwimsWhileTouchingListedWater) {
    // Water 300 fills y 0..10 around the hero; the hero's box is 2 high.
    // Lifted by 1.5, a hero whose head stays in the water is under water; one
    // whose head comes out dives when the camera looks down.
    const float heroLo[3] = {-1, 0, -1}, heroHi[3] = {1, 2, 1};
    const float waterLo[3] = {-50, 0, -50}, waterHi[3] = {50, 10, 50};
    struct {
        const char* label;
        float y, lift;
        uint32_t swimModel;
        std::string keys;
        bool swims, headUnder;
        float yAfter;
    } cases[] = {
        {"deep: head under water", 7, -2, kSwim, "", true, true, 7},
        {"at the surface, looking down: dives", 9, -2, kSwim, "", true, false, 8.95f},
        {"at the surface, looking level", 9, 0, kSwim, "", true, false, 9},
        {"above the water", 11, -2, kSwim, "", false, false, 11},
        // pitch 330 (set below): sin 330 x -6 x 1.4 / 40 = +0.105 a frame
        {"swimming forward rises along the pitch", 7, 0, kSwim, "w", true, true, 7.21f},
        {"no swimming model", 9, -2, 0, "", true, false, 8.95f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        boxModel(kHero, 10, c.y, -10, heroLo, heroHi);
        boxModel(300, 10, 0, -10, waterLo, waterHi);
        const uint32_t water[] = {300};
        FohosUszasMegad(true, water, 1, static_cast<uint16_t>(c.swimModel));
        fohoseppenuszik = 0;
        Modellelhelyez(0, 1, 2, 3);  // model 0 as a level might hold it
        ModellIve(0, 4, 5, 6);
        Modellelhelyez(kSwim, 0, 0, 0);
        ModellIve(kSwim, 330, 0, 0);
        ModellIve(kHero, 0, 40, 0);
        kameraYmagassag = c.lift;
        press(c.keys);
        frames(2);
        releaseAll();
        EXPECT_EQ(fohoseppenuszik, c.swims ? 1 : 0);
        EXPECT_EQ(afohosfejeavizalatt, c.headUnder ? 1 : 0);
        EXPECT_NEAR(at().y, c.yAfter, 1e-4);
        EXPECT_EQ(visible(kHero), !c.swims);
        if (c.swimModel) {
            EXPECT_EQ(visible(kSwim), c.swims);
            EXPECT_NEAR(vx_modelPosition(kSwim).y, at().y, 1e-4) << "the swimming model stands in";
            EXPECT_NEAR(360.0f - ModellekLimbTulajdonsagai[kSwim][0][4], 40.0f, 1e-4) << "with the hero's yaw";
        }
        // Model 0 is never the swimming model: it stays as it was.
        EXPECT_EQ(vx_modelPosition(0).x, 1.0f);
        EXPECT_EQ(vx_modelPosition(0).z, 3.0f);
        EXPECT_FLOAT_EQ(360.0f - ModellekLimbTulajdonsagai[0][0][4], 5.0f);
    }
    // Switched off while swimming: the hero comes back into view.
    FohosUszasMegad(false, nullptr, 0, kSwim);
    frames(1);
    EXPECT_EQ(fohoseppenuszik, 0);
    EXPECT_TRUE(visible(kHero));
    EXPECT_FALSE(visible(kSwim));
}

TEST_F(Hero, SwimmingPitchStaysBetween315And359WhateverTheMouseStep) {
    // Swimming deep with 'w' held at 40 frames a second: the vertical mouse
    // offset tilts the swimming model by 16 / 40 x offset a frame.
    const float heroLo[3] = {-1, 0, -1}, heroHi[3] = {1, 2, 1};
    const float waterLo[3] = {-50, 0, -50}, waterHi[3] = {50, 10, 50};
    struct {
        const char* label;
        float startPitch, offset;
        std::vector<float> pitches;  // after each frame
    } cases[] = {
        {"offset 10 at the top stays at the top", 359, 10, {359, 359, 359, 359, 359, 359}},
        {"offset 100 at the top stays at the top", 359, 100, {359, 359, 359, 359, 359, 359}},
        {"offset 10 runs up to the top", 350, 10, {354, 358, 359, 359, 359, 359}},
        {"offset -10 runs down to the bottom", 325, -10, {321, 317, 315, 315, 315, 315}},
        {"offset -1000 at the bottom stays at the bottom", 330, -1000, {315, 315, 315, 315, 315, 315}},
        {"level when swimming starts: the top", 0, 10, {359, 359, 359, 359, 359, 359}},
        {"steep when swimming starts: the bottom", 250, 0, {315, 315, 315, 315, 315, 315}},
        {"upside down when swimming starts: the nearer end", 150, 0, {359, 359, 359, 359, 359, 359}},
        {"upside down, nearer the bottom", 170, 0, {315, 315, 315, 315, 315, 315}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        boxModel(kHero, 10, 7, -10, heroLo, heroHi);
        boxModel(300, 10, 0, -10, waterLo, waterHi);
        const uint32_t water[] = {300};
        FohosUszasMegad(true, water, 1, kSwim);
        fohoseppenuszik = 0;
        frames(1);  // starts swimming; the swimming model takes the hero's angles
        ASSERT_EQ(fohoseppenuszik, 1);
        ModellIve(kSwim, c.startPitch, 0, 0);
        kameraYmagassag = 0;
        press("w");
        for (size_t i = 0; i < c.pitches.size(); ++i) {
            const float y = at().y;
            egermozgasvolty = c.offset;
            frames(1);
            const float pitch = 360.0f - ModellekLimbTulajdonsagai[kSwim][0][3];
            EXPECT_NEAR(pitch, c.pitches[i], 1e-3) << "frame " << i + 1;
            // Swimming forward follows the pitch: up at 315, almost level at 359.
            EXPECT_GE(at().y, y) << "frame " << i + 1 << " sank";
        }
        releaseAll();
        egermozgasvolty = 0;
    }
}

// ---- jumping and crouching -----------------------------------------------------------

TEST_F(Hero, JumpNeedsAStandingHeroAndLocksForAboutOnePointThreeSeconds) {
    struct {
        const char* label;
        uint8_t allowed;
        std::string keys;
        unsigned buttons;
        float vy, lock;
        float vyAfter, lockAfter;  // lock after the frame's fall of 75 / 40
    } cases[] = {
        {"space, standing", 1, " ", 0, 0.0f, 0.0f, 1.05f, 98.125f},
        {"e, slowly rising", 1, "e", 0, 0.069f, 0.0f, 1.05f, 98.125f},
        {"E, falling: lock only", 1, "E", 0, -0.1f, 0.0f, -0.1f, 98.125f},
        {"joystick button 0", 1, "", 1, 0.0f, 0.0f, 1.05f, 98.125f},
        {"locked", 1, " ", 0, 0.0f, 1.0f, 0.0f, 0.0f},
        {"lock just below 1", 1, " ", 0, 0.0f, 0.99f, 1.05f, 98.125f},
        {"jumping not allowed", 0, " ", 0, 0.0f, 0.0f, 0.0f, 0.0f},
    };
    ugrasero = 1.5f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        UGRASlehetosegVANE = c.allowed;
        ModellekVektor[kHero][1] = c.vy;
        ugraslenyomvaido = c.lock;
        press(c.keys);
        JoystickIranyithat(c.buttons, 0, 0, 0);
        frames(1);
        releaseAll();
        EXPECT_FLOAT_EQ(ModellekVektor[kHero][1], c.vyAfter);
        EXPECT_NEAR(ugraslenyomvaido, c.lockAfter, 1e-4);
    }

    // A jump while falling still locks: with space held, the next jump comes
    // on the 54th frame (after 53, 100 - 53 x 1.875 is below 1).
    UGRASlehetosegVANE = 1;
    ModellekVektor[kHero][1] = -0.1f;
    ugraslenyomvaido = 0.0f;
    press(" ");
    frames(1);
    ModellekVektor[kHero][1] = 0.0f;
    int frame = 1;
    while (ModellekVektor[kHero][1] == 0.0f && frame < 200) {
        frames(1);
        ++frame;
    }
    EXPECT_EQ(frame, 54);
}

TEST_F(Hero, CrouchingAtFiftyFramesASecond) {
    // The head moves on the measured rate: settle the clock at 50.
    vx_useFakeClock(2000.0, 7.0 / 400.0);
    UGRASlehetosegVANE = 1;
    frames(16);
    ASSERT_NEAR(fps, 50.0, 1e-6);
    ASSERT_FLOAT_EQ(fohosgugolfejemagassag, 3.0f);

    std::vector<float> heads;
    press("c");
    for (int i = 0; i < 9; ++i) {
        frames(1);
        heads.push_back(fohosgugolfejemagassag);
        EXPECT_EQ(fohoseppengugol, 1);
    }
    const std::vector<float> down = {2.8f, 2.6f, 2.4f, 2.2f, 2.0f, 1.8f, 1.6f, 1.5f, 1.5f};
    for (size_t i = 0; i < down.size(); ++i) EXPECT_NEAR(heads[i], down[i], 1e-4) << "frame " << i;

    releaseAll();
    frames(7);
    EXPECT_NEAR(fohosgugolfejemagassag, 2.9f, 1e-4);
    EXPECT_EQ(fohoseppengugol, 1) << "crouching lasts until the head is fully up";
    frames(1);
    EXPECT_FLOAT_EQ(fohosgugolfejemagassag, 3.0f);
    EXPECT_EQ(fohoseppengugol, 0);

    // Locked by a jump, or not allowed: 'c' changes nothing.
    struct {
        uint8_t jumping, crouching;
        float lock;
    } refused[] = {{1, 1, 50.0f}, {1, 0, 0.0f}, {0, 1, 0.0f}};
    for (const auto& r : refused) {
        UGRASlehetosegVANE = r.jumping;
        fohosgugolhat = r.crouching;
        ugraslenyomvaido = r.lock;
        press("c");
        frames(1);
        releaseAll();
        EXPECT_FLOAT_EQ(fohosgugolfejemagassag, 3.0f);
        EXPECT_EQ(fohoseppengugol, 0);
    }
}

// ---- first-person view ---------------------------------------------------------------

TEST_F(Hero, F1SwitchesFirstPersonOnF2OffAndF2Wins) {
    struct {
        const char* label;
        bool allowed, f1, f2, before;
        bool after;
    } cases[] = {
        {"F1", true, true, false, false, true},
        {"F2", true, false, true, true, false},
        {"both: F2 wins", true, true, true, false, false},
        {"nothing held keeps it on", true, false, false, true, true},
        {"F1 not allowed", false, true, false, false, false},
        {"F2 not allowed", false, false, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        AutoFPSnezetMegad(c.allowed, kView);
        fpsnezetvan = c.before;
        if (c.f1) GombMegnyom(1, 0, 0);
        if (c.f2) GombMegnyom(2, 0, 0);
        frames(1);
        releaseAll();
        EXPECT_EQ(fpsnezetvan, c.after ? 1 : 0);
        EXPECT_EQ(visible(kView), c.after);
        EXPECT_EQ(visible(kHero), !c.after);
    }
    // Refusing keeps the view model's number.
    AutoFPSnezetMegad(false, 99);
    EXPECT_EQ(fpshosszama, kView);
}

// ---- setters ---------------------------------------------------------------------------

TEST_F(Hero, SettersKeepTheWaterListOnDisableAndIgnoreANaNStrength) {
    std::vector<uint32_t> water(300, 7);
    water[0] = 300;
    water[1] = 301;
    FohosUszasMegad(true, water.data(), 2, kSwim);
    EXPECT_EQ(lehetuszni, 1);
    EXPECT_EQ(fohosuszasmodell, kSwim);
    EXPECT_EQ(VizModellekUszashoz[0], 300u);
    EXPECT_EQ(VizModellekUszashoz[1], 301u);
    EXPECT_EQ(VizModellekUszashoz[2], 0u) << "the rest of the table is cleared";

    FohosUszasMegad(false, nullptr, 0, 12);
    EXPECT_EQ(lehetuszni, 0);
    EXPECT_EQ(fohosuszasmodell, 12u);
    EXPECT_EQ(VizModellekUszashoz[1], 301u) << "disabling keeps the list";

    FohosUszasMegad(true, water.data(), water.size(), kSwim);  // longer than the table
    EXPECT_EQ(VizModellekUszashoz[255], 7u);
    FohosUszasMegad(true, nullptr, 256, kSwim);
    EXPECT_EQ(VizModellekUszashoz[0], 0u);

    KarakterUgorhat(true, 2.0f);
    KarakterUgorhat(true, std::nanf(""));
    EXPECT_EQ(UGRASlehetosegVANE, 1);
    EXPECT_FLOAT_EQ(ugrasero, 2.0f);
    KarakterUgorhat(false, 0.5f);
    EXPECT_EQ(UGRASlehetosegVANE, 0);
    EXPECT_FLOAT_EQ(ugrasero, 0.5f);

    afohoseppmostesettnagyot = 1;  // as a hard landing leaves it
    EXPECT_EQ(MegnezFohosLeesettE(), 1);
    EXPECT_EQ(MegnezFohosLeesettE(), 0);
}

// ---- the hero on the level -------------------------------------------------------------

// The tests' level rises 2 a cell towards -z. The hero (the level's cube)
// faces -z down column 8, where no level model stands, and walks while 'w'
// is held: every frame covers 2 / fpss x 1.4 at the rate of the frame
// before it, and the ground clamp keeps it on the slope. Released, it stands.
TEST_F(Hero, WalksUpTheLevelWhileWIsHeld) {
    tree_.copyLevelFixture();
    {
        vxtest::StdoutCapture quiet;
        PalyaBetolt("kispalya");
        ModellBetolt("kocka.glm", kHero);
    }
    ASSERT_EQ(ModellekTulajdonsagai[kHero][0], 1u);
    MinFPS = 25.0f;  // the measured rate, clamped as the program clamps it
    MaxFPS = 2000.0f;
    Modellelhelyez(kHero, 34.0f, 0.0f, -6.0f);
    ModellIve(kHero, 0.0f, 180.0f, 0.0f);

    press("w");
    double expected = 0.0;
    for (int i = 0; i < 40; ++i) {
        expected += 2.0 / fpss * 1.4;
        frames(1);
        const tagVEKTOR p = at();
        ASSERT_NEAR(-6.0 - p.z, expected, 1e-4) << "frame " << i;
        ASSERT_NEAR(p.x, 34.0f, 1e-4);
        EXPECT_NEAR(p.y, TalajMagassagaY(p.x, p.z) - 0.01f, 1e-4) << "frame " << i;
        EXPECT_TRUE(visible(kHero));
    }
    EXPECT_GT(expected, 2.0) << "the walk crossed half a cell and more";
    releaseAll();
    const tagVEKTOR stop = at();
    frames(10);
    EXPECT_FLOAT_EQ(at().z, stop.z) << "a hero without a walk cycle does not drift back";
}
