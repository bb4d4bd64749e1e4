// Input state: key and special-key handlers with the F-key latches, the
// joystick dead zone, mouse buttons and mouse look, and the key mapping of
// the X event pump.
#include <gtest/gtest.h>

#include <GL/freeglut.h>
#include <X11/keysym.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/main_loop.h"
#include "core/core_globals.h"
#include "x11_display.h"
#include "core/input.h"
#include "core/platform.h"
#include "core/view_angles.h"
#include "linux_platform.h"
#include "test_support.h"

namespace {

// Every byte of the input state that a handler may write, in one string, so
// that a case can show exactly what changed.
std::string inputSnapshot() {
    // Raw bytes of gombok followed by one char per flag, always in the same order, so two
    // snapshots differ whenever any listed byte changed.
    std::string s(reinterpret_cast<const char*>(gombok), sizeof gombok);
    for (uint8_t v : {balragomb, felfelegomb, jobbragomb, lefelegomb, f1gomb, f2gomb, f3gomb, f4gomb,
                      f5gomb, f6gomb, f7gomb, f8gomb, f9gomb, f10gomb, f11gomb, f12gomb, f1gombn,
                      f2gombn, f3gombn, f4gombn, f5gombn, f6gombn, f7gombn, f8gombn, f9gombn,
                      f10gombn, f11gombn, f12gombn, diagnosztika, SzabadKiirniSTUB})
        s += static_cast<char>(v);
    return s;
}

// Puts the input state into a known start: zeroes gombok, releases codes 1 to 12 through
// GombElenged, calls GombCacheTorol, then zeroes the arrow and diagnostic flags directly.
void clearKeys() {
    memset(gombok, 0, sizeof gombok);
    for (int k = 1; k <= 12; ++k) {
        GombElenged(k, 0, 0);
    }
    GombCacheTorol();
    balragomb = felfelegomb = jobbragomb = lefelegomb = 0;
    diagnosztika = SzabadKiirniSTUB = 0;
}

// Records how many times vx_warpPointer was called and the last position it was given.
struct Warp {
    int count = 0, x = 0, y = 0;
};
Warp warp;

// Installed as vx_warpPointer so no real pointer moves; each call counts and overwrites the last
// position.
void recordWarp(int x, int y) {
    ++warp.count;
    warp.x = x;
    warp.y = y;
}

}  // namespace

// ---- special keys and latches -------------------------------------------------------

TEST(SpecialKeys, PressSetsAndReleaseClearsTheHeldFlag) {
    // Indexed by F-key code 1 to 12; entry 0 is null so code k maps directly to held[k] and
    // latch[k].
    uint8_t* const held[13] = {nullptr, &f1gomb, &f2gomb, &f3gomb, &f4gomb, &f5gomb, &f6gomb,
                               &f7gomb, &f8gomb, &f9gomb, &f10gomb, &f11gomb, &f12gomb};
    uint8_t* const latch[13] = {nullptr, &f1gombn, &f2gombn, &f3gombn, &f4gombn, &f5gombn, &f6gombn,
                                &f7gombn, &f8gombn, &f9gombn, &f10gombn, &f11gombn, &f12gombn};
    struct Case {
        int code;
        uint8_t* flag;
        uint8_t* latch;
    } cases[] = {
        {GLUT_KEY_LEFT, &balragomb, nullptr}, {GLUT_KEY_UP, &felfelegomb, nullptr},
        {GLUT_KEY_RIGHT, &jobbragomb, nullptr}, {GLUT_KEY_DOWN, &lefelegomb, nullptr},
        {1, held[1], latch[1]}, {5, held[5], latch[5]}, {11, held[11], latch[11]},
        {12, held[12], latch[12]},
    };
    // For each case a press sets the held flag and, for F keys, the latch; a release clears the
    // held flag but leaves the latch at 1. Arrow keys have no latch.
    for (const Case& c : cases) {
        clearKeys();
        GombMegnyom(c.code, 0, 0);
        EXPECT_EQ(*c.flag, 1) << c.code;
        if (c.latch) {
            EXPECT_EQ(*c.latch, 1) << c.code;
        }
        GombElenged(c.code, 0, 0);
        EXPECT_EQ(*c.flag, 0) << c.code;
        if (c.latch) {
            EXPECT_EQ(*c.latch, 1) << "release keeps the latch of " << c.code;
        }
    }
}

TEST(SpecialKeys, CodesOutsideTheTableChangeNothing) {
    // Besides zero and values past 12, the list includes negative and out-of-byte codes; a press
    // and a release must leave every snapshot byte as it was.
    for (int code : {0, 13, 99, 104, 108, -1, 256}) {
        clearKeys();
        const std::string before = inputSnapshot();
        GombMegnyom(code, 0, 0);
        GombElenged(code, 0, 0);
        EXPECT_EQ(inputSnapshot(), before) << code;
    }
}

TEST(SpecialKeys, F5LatchLastsUntilTheNextPass) {
    vxtest::ensureGLWindow();  // a pass draws a frame
    vx_scriptStep = [] {};     // a script step that returns, not the show
    // After a press and a release of F5, f5gomb is 0 and f5gombn is 1. One FoCiklus pass clears
    // the latch, while F7, still held across a pass, keeps f7gomb at 1 with f7gombn at 0. So a
    // pass clears latches, not held flags.
    clearKeys();
    GombMegnyom(5, 0, 0);
    GombElenged(5, 0, 0);
    EXPECT_EQ(f5gomb, 0);
    EXPECT_EQ(f5gombn, 1);
    FoCiklus();
    EXPECT_EQ(f5gombn, 0);
    // a key still held keeps its held flag across the pass
    GombMegnyom(7, 0, 0);
    FoCiklus();
    EXPECT_EQ(f7gomb, 1);
    EXPECT_EQ(f7gombn, 0);
}

// ---- character keys -------------------------------------------------------------------

TEST(Keys, HeldTableAndDiagnostics) {
    // Releasing '0' clears diagnosztika and gombok['0'] but leaves SzabadKiirniSTUB at 1. Code 255
    // reaches the last entry of gombok.
    clearKeys();
    GombGepel('Q', 3, 4);  // upper case is an ordinary key
    EXPECT_EQ(gombok['Q'], 1);
    GombGepel('0', 0, 0);
    EXPECT_EQ(diagnosztika, 1);
    EXPECT_EQ(SzabadKiirniSTUB, 1);
    GombElengedg('0', 0, 0);
    EXPECT_EQ(diagnosztika, 0);
    EXPECT_EQ(SzabadKiirniSTUB, 1);
    EXPECT_EQ(gombok['0'], 0);
    GombGepel(255, 0, 0);
    EXPECT_EQ(gombok[255], 1);
    GombElengedg('Q', 0, 0);
    EXPECT_EQ(gombok['Q'], 0);
}

// Shutdown exits with status 0, which a test process would also report as a
// pass; a key that must not end the program therefore runs in a child that
// ends with RETURNED only when the handler came back.
constexpr int RETURNED = 3;

// Keys that end the program must exit with 0; the others must return so the child reaches
// std::_Exit(RETURNED). std::_Exit ends the child without running exit handlers.
TEST(Keys, OnlyLowerQAndEscapeEndTheProgram) {
    struct Case {
        unsigned char key;
        bool ends;
    } cases[] = {{'q', true}, {27, true}, {'Q', false}, {'0', false}, {'w', false}};
    for (const Case& c : cases) {
        if (c.ends) {
            EXPECT_EXIT(GombGepel(c.key, 0, 0), ::testing::ExitedWithCode(0), "") << int(c.key);
        } else {
            EXPECT_EXIT(
                {
                    GombGepel(c.key, 0, 0);
                    std::_Exit(RETURNED);
                },
                ::testing::ExitedWithCode(RETURNED), "")
                << int(c.key);
        }
    }
}

// ---- joystick ------------------------------------------------------------------------------

TEST(Joystick, DeadZoneAndButtons) {
    // Worked bounds from the table: an axis value of 50 or -50 sets nothing, while 51 or -51 sets
    // one direction. Positive x sets jJobbGomb and negative x sets jBalGomb; positive y sets
    // jLeGomb and negative y sets jFelGomb. Each call rewrites all four flags, so {0, 50} after
    // {0, -51} expects up back at 0.
    struct Case {
        int x, y;
        uint8_t right, left, down, up;
    } cases[] = {
        {50, 0, 0, 0, 0, 0},   {51, 0, 1, 0, 0, 0},   {-50, 0, 0, 0, 0, 0},
        {-51, 0, 0, 1, 0, 0},  {0, 51, 0, 0, 1, 0},   {0, -51, 0, 0, 0, 1},
        {0, 50, 0, 0, 0, 0},   {1000, -1000, 1, 0, 0, 1},
    };
    // Axes are read only while joystickbekapcsolva is 1.
    joystickbekapcsolva = 1;
    for (const Case& c : cases) {
        JoystickIranyithat(0, c.x, c.y, 0);
        EXPECT_EQ(jJobbGomb, c.right) << c.x << "," << c.y;
        EXPECT_EQ(jBalGomb, c.left) << c.x << "," << c.y;
        EXPECT_EQ(jLeGomb, c.down) << c.x << "," << c.y;
        EXPECT_EQ(jFelGomb, c.up) << c.x << "," << c.y;
    }
}

TEST(Joystick, AxesOffKeepDirectionsButReadButtons) {
    joystickbekapcsolva = 1;
    // With axes on, (500, -500) sets right and up; with axes off, the next call's (-500, 500) is
    // ignored, so those two flags stay set.
    JoystickIranyithat(0, 500, -500, 0);
    joystickbekapcsolva = 0;
    // 0x16 is binary 10110, setting bits 1, 2 and 4; bit 4 is beyond the buttons read, so
    // jNyomoGomb[4] stays 0.
    JoystickIranyithat(0x16, -500, 500, 0);  // buttons 1, 2 and 4
    EXPECT_EQ(jJobbGomb, 1);
    EXPECT_EQ(jFelGomb, 1);
    EXPECT_EQ(jBalGomb, 0);
    EXPECT_EQ(jLeGomb, 0);
    const uint8_t expected[5] = {0, 1, 1, 0, 0};  // only buttons 0..3 are read
    EXPECT_EQ(0, memcmp(jNyomoGomb, expected, 5));
}

// ---- mouse -----------------------------------------------------------------------------------

TEST(Mouse, ButtonsLeftAndRightOnly) {
    struct Case {
        int button, state;
        uint8_t left, right;
    } cases[] = {
        {GLUT_LEFT_BUTTON, GLUT_DOWN, 1, 0},   {GLUT_RIGHT_BUTTON, GLUT_DOWN, 1, 1},
        {GLUT_MIDDLE_BUTTON, GLUT_UP, 1, 1},   {GLUT_LEFT_BUTTON, 7, 1, 1},
        {GLUT_LEFT_BUTTON, GLUT_UP, 0, 1},     {GLUT_RIGHT_BUTTON, GLUT_UP, 0, 0},
    };
    // Flags carry over between cases: only GLUT_DOWN sets and GLUT_UP clears, while the middle
    // button and the unknown state 7 leave both flags unchanged.
    for (const Case& c : cases) {
        EgerNyomkod(c.button, c.state, 10, 10);
        EXPECT_EQ(egerbalgomb, c.left) << c.button << "/" << c.state;
        EXPECT_EQ(egerjobbgomb, c.right) << c.button << "/" << c.state;
    }
}

// The centre is (w/2, h/2) with integer division, so 801 by 601 gives (400, 300). Each pixel of
// offset turns 0.125: x 390, y 316 gives dx 10 and dy -16, so yrot = -10 * 0.125 = -1.25 and xrot
// = 16 * 0.125 = 2.0. The view turns only when egermozgathat is exactly 1. A nonzero offset is
// warped back to the centre unless KURZORTTILOSELREJTENI_ES_UJRAPOZICIONALNI is set.
TEST(Mouse, LookTurnsTheViewAndRecentres) {
    struct Case {
        const char* label;
        int w, h;
        uint8_t look;
        int32_t keepPointer;
        int x, y;
        float xrot, yrot;
        int warps;
        int cx, cy;
    } cases[] = {
        {"at the centre", 800, 600, 1, 0, 400, 300, 0, 0, 0, 0, 0},
        {"odd width, centre rounded down", 801, 601, 1, 0, 400, 300, 0, 0, 0, 0, 0},
        {"offset", 800, 600, 1, 0, 390, 316, 2.0f, -1.25f, 1, 400, 300},
        {"look off still recentres", 800, 600, 0, 0, 390, 316, 0, 0, 1, 400, 300},
        {"only exactly 1 turns", 800, 600, 2, 0, 390, 316, 0, 0, 1, 400, 300},
        {"pointer kept", 800, 600, 1, 1, 390, 316, 2.0f, -1.25f, 0, 0, 0},
        {"odd width offset", 801, 601, 1, 0, 401, 300, 0, 0.125f, 1, 400, 300},
    };
    // Replaced so the warps are recorded instead of moving the real pointer.
    vx_warpPointer = recordWarp;
    for (const Case& c : cases) {
        felbontasx = c.w;
        felbontasy = c.h;
        egermozgathat = c.look;
        KURZORTTILOSELREJTENI_ES_UJRAPOZICIONALNI = c.keepPointer;
        xrot = yrot = 0;
        warp = Warp();
        regiegerx = regiegery = 0;
        eredetiegerhelyeX = eredetiegerhelyeY = 0;
        egermozgasvoltx = egermozgasvolty = 0;
        EgerMozgat(c.x, c.y);
        EXPECT_EQ(egerhelyeigaziX, c.x) << c.label;
        EXPECT_EQ(egerhelyeigaziY, c.y) << c.label;
        EXPECT_FLOAT_EQ(egerhelyeigaziX_attszamolva, static_cast<float>(c.x) / c.w) << c.label;
        EXPECT_FLOAT_EQ(egerhelyeigaziY_attszamolva, static_cast<float>(c.y) / c.h) << c.label;
        EXPECT_FLOAT_EQ(xrot, c.xrot) << c.label;
        EXPECT_FLOAT_EQ(yrot, c.yrot) << c.label;
        EXPECT_EQ(warp.count, c.warps) << c.label;
        if (c.warps) {
            EXPECT_EQ(warp.x, c.cx) << c.label;
            EXPECT_EQ(warp.y, c.cy) << c.label;
        }
        // offsets accumulate whether or not the view turned
        const int dx = c.w / 2 - c.x, dy = c.h / 2 - c.y;
        // regiegerx and regiegery were zeroed before the call, so after one event they equal that
        // event's offset.
        EXPECT_EQ(regiegerx, dx) << c.label;
        EXPECT_EQ(regiegery, dy) << c.label;
        EXPECT_FLOAT_EQ(eredetiegerhelyeX, static_cast<float>(dx)) << c.label;
        EXPECT_FLOAT_EQ(egermozgasvolty, static_cast<float>(dy)) << c.label;
    }
}

TEST(Mouse, OffsetsAccumulateAndKeepTheLastNonZero) {
    vx_warpPointer = recordWarp;
    felbontasx = 800;
    felbontasy = 600;
    // Trace: dx 20 turns yrot by -2.5; the next event gives dy 10, turning xrot by -1.25; the
    // centred third event adds nothing and is not warped, so there are two warps in all.
    EgerMozgat(380, 300);  // dx 20
    EgerMozgat(400, 290);  // dy 10, dx 0 keeps 20
    EgerMozgat(400, 300);  // the re-centring event changes nothing
    EXPECT_EQ(regiegerx, 20);
    EXPECT_EQ(regiegery, 10);
    EXPECT_FLOAT_EQ(eredetiegerhelyeX, 20.0f);
    EXPECT_FLOAT_EQ(eredetiegerhelyeY, 10.0f);
    EXPECT_FLOAT_EQ(egermozgasvoltx, 20.0f);
    EXPECT_FLOAT_EQ(egermozgasvolty, 10.0f);
    EXPECT_FLOAT_EQ(yrot, -2.5f);
    EXPECT_FLOAT_EQ(xrot, -1.25f);
    EXPECT_EQ(warp.count, 2);
}

// ---- X key mapping of the event pump -------------------------------------------------------

TEST(EventPump, KeySymbolsReachTheHandlers) {
    // vx_pumpKey(press, sym) feeds an X key symbol to the handlers; each case lists every flag a
    // press must set, including the gombok entry and any special-key flag.
    struct Case {
        const char* label;
        KeySym sym;
        std::vector<uint8_t*> set;  // flags a press sets and its release clears
        uint8_t* latch;             // latch that the release keeps
    } cases[] = {
        {"Return", XK_Return, {&gombok[13]}, nullptr},
        {"Left", XK_Left, {&balragomb, &gombok[0x51]}, nullptr},
        {"Up", XK_Up, {&felfelegomb, &gombok[0x52]}, nullptr},
        {"Right", XK_Right, {&jobbragomb, &gombok[0x53]}, nullptr},
        {"Down", XK_Down, {&lefelegomb, &gombok[0x54]}, nullptr},
        {"F1", XK_F1, {&f1gomb, &gombok[0xbe]}, &f1gombn},
        {"F10", XK_F10, {&f10gomb, &gombok[0xc7]}, &f10gombn},
        {"F11 has no special code", XK_F11, {&gombok[0xc8]}, nullptr},
        {"F12 has no special code", XK_F12, {&gombok[0xc9]}, nullptr},
        {"keypad 0", XK_KP_0, {&diagnosztika, &gombok['0'], &gombok[0xb0]}, nullptr},
        // without NumLock the key's unshifted symbol is KP_Insert
        {"keypad 0, NumLock off", XK_KP_Insert, {&diagnosztika, &gombok['0'], &gombok[0x9e]}, nullptr},
        {"a", XK_a, {&gombok['a']}, nullptr},
        {"0", XK_0, {&diagnosztika, &gombok['0']}, nullptr},
    };
    // After the release the latch is checked and cleared by hand and SzabadKiirniSTUB is zeroed,
    // so the snapshot equal to the one taken before proves no other byte was left changed.
    for (const Case& c : cases) {
        clearKeys();
        std::string before = inputSnapshot();
        vx_pumpKey(true, c.sym);
        for (uint8_t* f : c.set) EXPECT_EQ(*f, 1) << c.label;
        if (c.latch) {
            EXPECT_EQ(*c.latch, 1) << c.label;
        }
        vx_pumpKey(false, c.sym);
        for (uint8_t* f : c.set) EXPECT_EQ(*f, 0) << c.label;
        if (c.latch) {
            EXPECT_EQ(*c.latch, 1) << c.label;
            *c.latch = 0;
        }
        // SzabadKiirniSTUB stays set by '0'; nothing else is left behind
        SzabadKiirniSTUB = 0;
        EXPECT_EQ(inputSnapshot(), before) << c.label;
    }
}

TEST(EventPump, EscapeEndsOnPressNotOnRelease) {
    clearKeys();
    gombok[27] = 1;
    // The child exits with RETURNED only if the release returned and cleared gombok[27], with
    // RETURNED + 1 if it returned but left the entry set, and with 0 if the program ended.
    EXPECT_EXIT(
        {
            vx_pumpKey(false, XK_Escape);
            std::_Exit(gombok[27] == 0 ? RETURNED : RETURNED + 1);
        },
        ::testing::ExitedWithCode(RETURNED), "");
    EXPECT_EXIT(vx_pumpKey(true, XK_Escape), ::testing::ExitedWithCode(0), "");
    // the unshifted symbol of Shift+q is q
    EXPECT_EXIT(vx_pumpKey(true, XK_q), ::testing::ExitedWithCode(0), "");
}

// With displaydd null, vx_pumpEvents must return; reaching SUCCEED is the check.
TEST(EventPump, NoConnectionNoEvents) {
    displaydd = nullptr;
    vx_pumpEvents();  // returns without touching X
    SUCCEED();
}
