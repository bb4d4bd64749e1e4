// Start-up decisions: working directory, arguments, the configuration file,
// the display-mode choice with its fall-backs (through a fake GLUT table),
// the GL strings and the render-target and drawing-size rules.
#include <gtest/gtest.h>

#include <GL/freeglut.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "app/startup.h"
#include "core/config_file.h"
#include "core/console.h"
#include "core/core_globals.h"
#include "core/display_mode.h"
#include "core/platform.h"
#include "linux_platform.h"
#include "test_support.h"

namespace {

// Puts the settings of the start-up record back to their values at the
// configuration step (the mode string as preset just before it).
void resetSettings() {
    // Every test calls this first, because the vx_ functions read and write these shared globals.
    // Without it, the values one case leaves behind would feed the next case. The mode string
    // "1280x1024:32" is what vx_readConfig keeps when no file exists, as its missing-file case
    // expects.
    btlAPI = 0;
    Hanglehet = 1;
    vx_setModeString("1280x1024:32");
    felbontasx = 640;
    felbontasy = 480;
    RENDERELESPRECIZITAS = 1024;
    LehetHDR = 1;
    VanCellShading = 1;
    szoftveresvideokartya = 0;
    AblakosMod = 0;
    brvoablak = 0;
    ARNYEK_SPECIALIS_NEMXYMINOSEG_LEHET = 0;
    NINCSFELBONTASALLITAS = 0;
    NINCSFELBONTASALLITAS_NESZARJAOSSZEARENDSZERT = 1;
    ablakosfelbontasx = ablakosfelbontasy = 0;
    glverzio = glrenderelo = glgyarto = nullptr;
    glverziosz = 0;
    // A case may end with a console line still open, for example after its own con_printf("x").
    // This closes it so the next capture does not begin with a stray newline.
    if (con_lineOpen()) con_printf("\n");
}

// Returns an empty string when getcwd fails, so the comparisons that use it fail instead of
// reading an unset buffer.
std::string cwd() {
    char buf[PATH_MAX];
    return getcwd(buf, sizeof buf) ? std::string(buf) : std::string();
}

// The literal is split after "\xe1" because an adjacent 'f' is a hex digit and would be swallowed
// into the escape. "m\xf3" "dban" below is split for the same reason.
const std::string WARNING_1 =
    "Hiba az el\xe9r\xe9si \xfat kiolvas\xe1sakor (/proc/PID/exe) vagy az \xe1tmeleti "
    "\xe1llom\xe1nyhoz val\xf3 hozz\xe1" "f\xe9r\xe9skor (/tmp/PID_PID.txt)";
// The second warning line, printed right after WARNING_1 on every failure path in the cases below.
const std::string WARNING_2 =
    "Elk\xe9pzelhet\xf5, hogy a program k\xe9ptelen lesz beolvasni a saj\xe1t \xe1llom\xe1nyait!";

}  // namespace

// ---- working directory ---------------------------------------------------------

TEST(WorkingDirectory, FolderOfTheLinkedExecutable) {
    vxtest::RunTree tree;
    // INFO/self links to bin/vexel, so a working call must end up in bin.
    ASSERT_EQ(symlink(tree.path("bin/vexel").c_str(), tree.path("INFO/self").c_str()), 0);
    // Starts from DATA so that staying put and moving to bin can be told apart.
    ASSERT_EQ(chdir(tree.path("DATA").c_str()), 0);
    vxtest::StdoutCapture cap;
    vx_setWorkingDirectory(tree.path("INFO/self").c_str());
    // Success prints nothing at all.
    EXPECT_EQ(cap.take(), "");
    char real[PATH_MAX];
    // getcwd returns a resolved path, so the expected folder is resolved too; the tree may sit
    // under a symlinked directory.
    ASSERT_TRUE(realpath(tree.path("bin").c_str(), real));
    EXPECT_EQ(cwd(), real);
}

TEST(WorkingDirectory, OwnExecutableFolder) {
    char exe[PATH_MAX];
    // Reads at most sizeof exe - 1 bytes, which leaves room for the terminating NUL that readlink
    // does not write.
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    ASSERT_GT(n, 0);
    exe[n] = '\0';
    std::string dir(exe);
    // Cuts the file name, leaving the folder of the test binary itself.
    dir.erase(dir.rfind('/'));
    vxtest::RunTree tree;  // starts elsewhere
    // The real /proc/self/exe is the test binary, so the expected folder comes from the same link.
    vx_setWorkingDirectory("/proc/self/exe");
    EXPECT_EQ(cwd(), dir);
}

TEST(WorkingDirectory, FailuresWarnAndKeepTheDirectory) {
    struct Case {
        const char* target;  // link target; null: no link at all
        std::string output;
    } cases[] = {
        {nullptr, "\x1b[H\x1b[2J" + WARNING_1 + " \n" + WARNING_2 + "\n"},
        {"vexel", WARNING_1 + "\n" + WARNING_2 + "\n"},  // no folder in the path
        {"/nonexistent-folder/vexel", WARNING_1 + "\n" + WARNING_2 + "\n"},
    };
    // Each case gets a fresh tree, so a link made by one case cannot leak into the next.
    for (const Case& c : cases) {
        vxtest::RunTree tree;
        const std::string link = tree.path("INFO/self");
        // With no target, INFO/self does not exist. That case's output starts with a
        // screen-clearing escape, and its first line ends in a space before the newline.
        if (c.target) {
            ASSERT_EQ(symlink(c.target, link.c_str()), 0);
        }
        // Taken after the tree is set up. A failed call must leave the directory exactly as it
        // found it.
        const std::string before = cwd();
        vxtest::StdoutCapture cap;
        vx_setWorkingDirectory(link.c_str());
        EXPECT_EQ(cap.take(), c.output) << (c.target ? c.target : "(missing)");
        EXPECT_EQ(cwd(), before);
    }
}

// ---- arguments -------------------------------------------------------------------

TEST(Arguments, OnlyAnExactArgumentOneCounts) {
    // Only argv[1] is looked at, and only an exact, case-sensitive "NOLOGO" or "CHAIN" counts.
    // "NOLOGOX", "CHAI", lowercase spellings, an empty string or "NOLOGO" in third place all leave
    // the picture on.
    struct Case {
        std::vector<const char*> argv;
        bool picture, chained;
    } cases[] = {
        {{"vexel"}, true, false},
        {{"vexel", "NOLOGO"}, false, false},
        {{"vexel", "CHAIN"}, false, true},
        {{"vexel", "NOLOGOX"}, true, false},
        {{"vexel", "nologo"}, true, false},
        {{"vexel", "chain"}, true, false},
        {{"vexel", "CHAI"}, true, false},
        {{"vexel", ""}, true, false},
        {{"vexel", "x", "NOLOGO"}, true, false},
    };
    for (const Case& c : cases) {
        std::vector<char*> argv;
        // vx_parseArguments takes char**, like main's argv, hence the const_cast on the literals.
        for (const char* a : c.argv) argv.push_back(const_cast<char*>(a));
        vxStartArgs a = vx_parseArguments(static_cast<int>(argv.size()), argv.data());
        std::string label = c.argv.size() > 1 ? c.argv[1] : "(none)";
        EXPECT_EQ(a.picture, c.picture) << label;
        EXPECT_EQ(a.chained, c.chained) << label;
        // exepath holds argv[0] in every case.
        EXPECT_STREQ(exepath, "vexel");
    }
}

TEST(Arguments, ProgramNameIsCutTo255Characters) {
    // 300 characters go in and 255 come out, so the copy is cut rather than rejected.
    std::string name(300, 'a');
    char* argv[] = {name.data(), nullptr};
    vx_parseArguments(1, argv);
    EXPECT_EQ(std::string(exepath), std::string(255, 'a'));
}

// ---- the tool run at start-up ------------------------------------------------------

TEST(TruformTool, RunsOnlyWhenPresentAndIsWaitedFor) {
    // Both branches use a fresh tree, so the absent case cannot see the ran.txt written by the
    // present one.
    for (bool present : {true, false}) {
        vxtest::RunTree tree;
        const std::string tool = tree.path("DATA/config/TruformTurnOn.exe");
        if (present) {
            // The script sleeps 0.2 s before writing ran.txt. The file therefore exists right
            // after the call only if truformBekapcsolRegistry waited for the script to finish. The
            // file lands in bin because that is the working directory the run starts from.
            tree.write("DATA/config/TruformTurnOn.exe", "#!/bin/sh\nsleep 0.2\necho ran > ran.txt\n");
            // Without the execute bit the tool could not run, and the present case would look like
            // the absent one.
            ASSERT_EQ(chmod(tool.c_str(), 0755), 0);
        }
        truformBekapcsolRegistry();
        // finished by the time the call returns (it writes into the working directory)
        EXPECT_EQ(vxtest::fileExists(tree.path("bin/ran.txt")), present);
    }
}

// ---- configuration file -----------------------------------------------------------

TEST(Config, LinesSetInterfaceModeSoundAndRefresh) {
    struct Case {
        const char* file;  // null: no file
        uint8_t api;
        const char* mode;
        uint8_t hdr, sound, cel, software;
        const char* console;
    } cases[] = {
        {"3\n2\n0\n75\n", 2, "1024x768:16@75", 255, 0, 1, 0, ""},
        {"2\n2\n0\n75\n", 1, "1024x768:32@75", 255, 0, 1, 0, ""},
        {"1\n1\n1\n0\n", 0, "800x600:32", 255, 1, 1, 0, ""},
        {"3\n1\n1\n0\n", 2, "800x600:16", 255, 1, 1, 0, ""},
        {"1\n3\n1\n0\n", 0, "1024x768:32", 1, 1, 1, 0, ""},
        {"3\n4\n1\n0\n", 2, "1152x864:32", 1, 1, 1, 0, ""},
        {"3\n5\n1\n0\n", 2, "1280x960:32", 1, 1, 1, 0, ""},
        {"1\n6\n1\n0\n", 0, "1280x1024:32", 1, 1, 1, 0, ""},
        {"1\n0\n1\n0\n", 0, "1280x1024:32", 1, 1, 1, 0, ""},
        // the refresh value is a signed byte: 300 is 44, 200 is -56
        {"1\n5\n1\n300\n", 0, "1280x960:32", 1, 1, 1, 0, ""},
        {"1\n5\n1\n200\n", 0, "1280x960:32", 1, 1, 1, 0, ""},
        {"1\n5\n1\n59\n", 0, "1280x960:32", 1, 1, 1, 0, ""},
        {"1\n5\n1\n60\n", 0, "1280x960:32@60", 1, 1, 1, 0, ""},
        {"1\n7\n1\n127\n", 0, "1280x1024:32@127", 1, 1, 1, 0, ""},
        // leading blanks are skipped, trailing text ignored
        {"  2 hw\n4x\n1 on\n100 Hz\n", 1, "1152x864:32@100", 1, 1, 1, 0, ""},
        // two lines: line 2 repeats for lines 3 and 4
        {"1\n3\n", 0, "1024x768:32", 1, 3, 1, 0, ""},
        // software interface
        {"4\n3\n1\n75\n", 3, "320x240:16", 255, 1, 0, 1, "\ne_Int: API=Software "},
        // numbers past a long's range saturate and keep their low byte
        {"-99999999999999999999\n5\n99999999999999999999\n4294967372\n", 255, "1280x960:32@76", 1,
         255, 1, 0, ""},
        // an empty file reads 0 everywhere: interface 255, sound off
        {"", 255, "1280x1024:32", 1, 0, 1, 0, ""},
        {nullptr, 0, "1280x1024:32", 1, 1, 1, 0,
         "\ng_Int: Nincs CONFIG, folytatas az eloredefinialt ertekekkel... "},
    };
    // Example: -99999999999999999999 saturates to LONG_MIN, whose low byte is 0, and 0 - 1 gives
    // interface 255. 99999999999999999999 saturates to LONG_MAX, whose low byte gives sound 255.
    // 4294967372 is 2^32 + 76, which keeps 76 and yields "@76". For 300, the byte is 44, below 60,
    // so no suffix.
    for (const Case& c : cases) {
        vxtest::RunTree tree;
        resetSettings();
        // Because of this open line, every expected console text that is not empty starts with
        // "\n".
        con_printf("x");  // an open line, as the previous start-up step leaves it
        if (c.file) tree.write("INFO/config.nfo", c.file);
        // The old log must vanish when a config file exists and survive when it is missing.
        tree.write("bin/rediruz.log", "old");
        vxtest::StdoutCapture cap;
        vx_readConfig();
        const std::string label = c.file ? c.file : "(missing)";
        EXPECT_EQ(vxtest::plainText(cap.take()), c.console) << label;
        EXPECT_EQ(btlAPI, c.api) << label;
        EXPECT_STREQ(felbontaslegyen, c.mode) << label;
        EXPECT_EQ(LehetHDR, c.hdr) << label;
        EXPECT_EQ(Hanglehet, c.sound) << label;
        EXPECT_EQ(VanCellShading, c.cel) << label;
        EXPECT_EQ(szoftveresvideokartya, c.software) << label;
        // The configuration never changes the render precision.
        EXPECT_EQ(RENDERELESPRECIZITAS, 1024) << label;
        // the old redirection log goes only when the file was read
        EXPECT_EQ(vxtest::fileExists(tree.path("bin/rediruz.log")), c.file == nullptr) << label;
    }
}

TEST(Config, LongLineIsReadIn63CharacterPieces) {
    vxtest::RunTree tree;
    resetSettings();
    // 63 characters of line 1, then its rest "5" counts as line 2.
    tree.write("INFO/config.nfo", "1" + std::string(62, ' ') + "5\n0\n75\n");
    vx_readConfig();
    EXPECT_EQ(btlAPI, 0);
    EXPECT_STREQ(felbontaslegyen, "1280x960:32@75");
    EXPECT_EQ(Hanglehet, 0);
}

// ---- display mode through a fake GLUT ------------------------------------------------

namespace {

// Records what the start-up code asked of GLUT and supplies the answers it reads back.
struct FakeDisplay {
    int failures = 0;           // game-mode requests GLUT refuses before one succeeds
    int gameModeRequests = 0;
    bool inGameMode = false;
    std::string gameModeString;
    int windowId = 0, windowW = 0, windowH = 0, windowX = 0, windowY = 0;
    bool fullScreen = false;
    int destroyed = 0;
    int screenW = 1920, screenH = 1080;
    int gameW = 1280, gameH = 1024, gameDepth = 32, gameRefresh = 60;
    std::string title;
    int swaps = 0;
};
// The fake operations are captureless lambdas, which cannot hold state, so they all reach this one
// global.
FakeDisplay fake;

vxDisplayOps fakeOps() {
    // The entries fill vxDisplayOps by position, so one put in the wrong place binds to a
    // different operation.
    return {
        [](const char* mode) { fake.gameModeString = mode; },
        [](int q) -> int {
            switch (q) {
                // Counts every query. With failures = 2, queries 0 and 1 answer false and query 2
                // answers true.
                case GLUT_GAME_MODE_POSSIBLE: return fake.gameModeRequests++ >= fake.failures;
                case GLUT_GAME_MODE_WIDTH: return fake.gameW;
                case GLUT_GAME_MODE_HEIGHT: return fake.gameH;
                case GLUT_GAME_MODE_PIXEL_DEPTH: return fake.gameDepth;
                case GLUT_GAME_MODE_REFRESH_RATE: return fake.gameRefresh;
                default: return 0;
            }
        },
        [] { fake.inGameMode = true; },
        [](const char* title, int x, int y, int w, int h) {
            fake.title = title;
            fake.windowX = x;
            fake.windowY = y;
            fake.windowW = w;
            fake.windowH = h;
            // Ids start at 1. The first window made is id 1, which is what brvoablak is expected
            // to hold.
            return ++fake.windowId;
        },
        [] { fake.fullScreen = true; },
        [](int) { ++fake.destroyed; },
        [](int q) -> int {
            switch (q) {
                case GLUT_SCREEN_WIDTH: return fake.screenW;
                case GLUT_SCREEN_HEIGHT: return fake.screenH;
                // Window size queries return the size of the last created window, which is what
                // vx_readScreenSize reads on the windowed path.
                case GLUT_WINDOW_WIDTH: return fake.windowW;
                case GLUT_WINDOW_HEIGHT: return fake.windowH;
                default: return 0;
            }
        },
        [](const char* t) { fake.title = t; },
        [] { ++fake.swaps; },
    };
}

void useFake() {
    // Clears counters and sizes from the previous case before installing the operations.
    fake = FakeDisplay();
    vx_display = fakeOps();
}

// Printed after each refused game-mode request, before the next mode is tried.
const std::string FAIL_LINES =
    " SIKERTELEN\a\ng_Int: A DEPTH_BUFFER, DOUBLE_BUFFER, RGBA sikertelen\n";

}  // namespace

TEST(DisplayMode, GameModeFallbackChain) {
    struct Case {
        int failures;
        const char* mode;  // mode string after the choice
        int32_t precision;
        uint8_t windowed;
        int32_t window;
        std::string console;
    } cases[] = {
        {0, "1280x1024:32", 1024, 0, 0, "g_Int: Aktiv\xe1l\xe1s: 1280x1024:32"},
        {1, "1024x768:32", 1024, 0, 0,
         "g_Int: Aktiv\xe1l\xe1s: 1280x1024:32" + FAIL_LINES + "g_Int: Aktiv\xe1l\xe1s: 1024x768:32"},
        {2, "800x600:16", 512, 0, 0,
         "g_Int: Aktiv\xe1l\xe1s: 1280x1024:32" + FAIL_LINES + "g_Int: Aktiv\xe1l\xe1s: 1024x768:32" +
             FAIL_LINES + "g_Int: Aktiv\xe1l\xe1s: 800x600:16"},
        {3, "800x600:16", 512, 1, 1,
         "g_Int: Aktiv\xe1l\xe1s: 1280x1024:32" + FAIL_LINES + "g_Int: Aktiv\xe1l\xe1s: 1024x768:32" +
             FAIL_LINES + "g_Int: Aktiv\xe1l\xe1s: 800x600:16" + FAIL_LINES +
             "g_Int: Nincs hardveres gyors\xedt\xe1s.\n"
             "g_Int: K\xeds\xe9rlet a folytat\xe1sra ablakos m\xf3" "dban..."},
    };
    for (const Case& c : cases) {
        resetSettings();
        useFake();
        fake.failures = c.failures;
        vxtest::StdoutCapture cap;
        vx_chooseDisplayMode();
        const std::string out = cap.take();
        EXPECT_EQ(vxtest::plainText(out), c.console) << c.failures << " failures";
        EXPECT_STREQ(felbontaslegyen, c.mode) << c.failures;
        EXPECT_EQ(RENDERELESPRECIZITAS, c.precision) << c.failures;
        EXPECT_EQ(LehetHDR, 1) << c.failures;
        EXPECT_EQ(AblakosMod, c.windowed) << c.failures;
        EXPECT_EQ(brvoablak, c.window) << c.failures;
        // Game mode is entered only when some request was granted.
        EXPECT_EQ(fake.inGameMode, c.failures < 3) << c.failures;
        EXPECT_EQ(fake.title, "Brenvolt");
        EXPECT_TRUE(vx_life.windowOpen);
        if (c.failures == 3) {
            EXPECT_EQ(fake.windowW, 800);
            EXPECT_EQ(fake.windowH, 600);
        } else {
            EXPECT_EQ(fake.gameModeString, c.mode);
        }
    }
}

TEST(DisplayMode, FailureLineBytes) {
    resetSettings();
    useFake();
    fake.failures = 1;
    vxtest::StdoutCapture cap;
    vx_chooseDisplayMode();
    const std::string out = cap.take();
    // red " SIKERTELEN" with the bell, then back to bold for the next prefix
    EXPECT_NE(out.find("1280x1024:32\x1b[31m SIKERTELEN\a\n\x1b[1m\x1b[39m"), std::string::npos);
}

TEST(DisplayMode, WindowSizeForTheWindowedPath) {
    struct Case {
        int32_t overrideW, overrideH, precision;
        int w, h;
    } cases[] = {
        {0, 0, 1024, 1024, 768},
        {0, 0, 512, 800, 600},
        {0, 0, 128, 800, 600},
        {640, 400, 1024, 640, 400},
    };
    for (const Case& c : cases) {
        resetSettings();
        useFake();
        AblakosMod = 1;
        ablakosfelbontasx = c.overrideW;
        ablakosfelbontasy = c.overrideH;
        RENDERELESPRECIZITAS = c.precision;
        vxtest::StdoutCapture cap;
        vx_chooseDisplayMode();
        EXPECT_EQ(vxtest::plainText(cap.take()), "g_Int: Aktiv\xe1l\xe1s: 1280x1024:32");
        EXPECT_EQ(fake.windowW, c.w);
        EXPECT_EQ(fake.windowH, c.h);
        // The windowed path never asks GLUT about game mode.
        EXPECT_EQ(fake.gameModeRequests, 0);
        EXPECT_EQ(brvoablak, 1);
        EXPECT_EQ(AblakosMod, 1);
    }
}

TEST(DisplayMode, DesktopSizeWindow) {
    struct Case {
        int screenW, screenH;
        uint8_t keepUnsupported;
        bool kept;
        uint8_t hdr;
    } cases[] = {
        {1280, 1024, 0, true, 1},
        {800, 600, 1, true, 1},
        {1920, 1080, 1, true, 255},  // unsupported, kept without glow
        {1920, 1080, 0, false, 1},   // unsupported, given up: game mode
    };
    for (const Case& c : cases) {
        resetSettings();
        useFake();
        NINCSFELBONTASALLITAS = 1;
        NINCSFELBONTASALLITAS_NESZARJAOSSZEARENDSZERT = c.keepUnsupported;
        fake.screenW = c.screenW;
        fake.screenH = c.screenH;
        vxtest::StdoutCapture cap;
        vx_chooseDisplayMode();
        EXPECT_EQ(vxtest::plainText(cap.take()), "g_Int: 3D grafika aktiv\xe1l\xe1sa ...");
        EXPECT_EQ(fake.windowX, 99999);
        EXPECT_EQ(fake.windowW, 640);
        EXPECT_TRUE(fake.fullScreen);
        EXPECT_EQ(LehetHDR, c.hdr) << c.screenW;
        EXPECT_EQ(fake.destroyed, c.kept ? 0 : 1) << c.screenW;
        EXPECT_EQ(AblakosMod, c.kept ? 1 : 0) << c.screenW;
        EXPECT_EQ(NINCSFELBONTASALLITAS, c.kept ? 1 : 0) << c.screenW;
        EXPECT_EQ(fake.inGameMode, !c.kept) << c.screenW;
        if (c.kept) {
            // the window covers the screen: it draws at the screen's size
            vx_readScreenSize();
            EXPECT_EQ(felbontasx, c.screenW);
            EXPECT_EQ(felbontasy, c.screenH);
        }
    }
}

TEST(DisplayMode, ClearOnStartSwapsOnce) {
    resetSettings();
    useFake();
    inditasnalkepernyotorol = 1;
    vxtest::StdoutCapture cap;
    vx_chooseDisplayMode();
    // Clearing at start-up draws exactly one buffer swap.
    EXPECT_EQ(fake.swaps, 1);
}

// ---- drawing size, texture limit, GL strings -------------------------------------------

TEST(ScreenSize, DrawingSizeModeStringAndLimits) {
    struct Case {
        uint8_t windowed;
        int w, h;  // game mode's or window's size
        int32_t precisionBefore;
        const char* mode;
        int32_t precision;
        uint8_t lowShadow;
    } cases[] = {
        {0, 1280, 1024, 1024, "1280x1024:32", 1024, 0},
        {0, 1280, 1023, 1024, "1280x1023:32", 1024, 1},
        {0, 1024, 768, 1024, "1024x768:32", 1024, 1},
        {0, 800, 600, 1024, "800x600:32", 512, 1},
        {0, 1024, 767, 128, "1024x767:32", 128, 1},
        // a window draws at the window's size, not the 1920 x 1080 screen's
        {1, 800, 600, 1024, "800x600", 512, 1},
        {1, 1024, 768, 1024, "1024x768", 1024, 1},
        {1, 801, 601, 1024, "801x601", 512, 1},
    };
    for (const Case& c : cases) {
        resetSettings();
        useFake();
        AblakosMod = c.windowed;
        RENDERELESPRECIZITAS = c.precisionBefore;
        // Sets both sizes so one table serves the game-mode and windowed paths.
        fake.gameW = fake.windowW = c.w;
        fake.gameH = fake.windowH = c.h;
        vx_readScreenSize();
        EXPECT_EQ(felbontasx, c.w);
        EXPECT_EQ(felbontasy, c.h);
        EXPECT_STREQ(felbontaslegyen, c.mode);
        EXPECT_EQ(RENDERELESPRECIZITAS, c.precision) << c.mode;
        EXPECT_EQ(ARNYEK_SPECIALIS_NEMXYMINOSEG_LEHET, c.lowShadow) << c.mode;
    }
}

TEST(TextureLimit, RenderTargetsAndGlow) {
    struct Case {
        int maxTexture;
        int32_t before;
        int32_t precision;
        uint8_t hdr;
    } cases[] = {
        {16384, 1024, 1024, 1}, {1024, 1024, 1024, 1}, {1023, 1024, 512, 1}, {800, 1024, 512, 1},
        {512, 1024, 512, 1},    {511, 1024, 128, 255}, {256, 1024, 128, 255}, {800, 512, 512, 1},
    };
    for (const Case& c : cases) {
        resetSettings();
        RENDERELESPRECIZITAS = c.before;
        vx_applyTextureLimit(c.maxTexture);
        EXPECT_EQ(RENDERELESPRECIZITAS, c.precision) << c.maxTexture;
        EXPECT_EQ(LehetHDR, c.hdr) << c.maxTexture;
    }
}

TEST(TextureLimit, SmallTexturesOnA600PixelScreen) {
    resetSettings();
    useFake();
    AblakosMod = 1;
    fake.windowW = 800;
    fake.windowH = 600;
    // The screen-size step after the limit must not raise the 128 back up.
    vx_applyTextureLimit(256);
    vx_readScreenSize();
    EXPECT_EQ(RENDERELESPRECIZITAS, 128);
    EXPECT_EQ(LehetHDR, 255);
}

TEST(GLStrings, GPUAndVersionLines) {
    struct Case {
        uint8_t api;
        const char* version;
        float number;
        std::string console;
    } cases[] = {
        {0, "4.5 (Compatibility Profile) Mesa 22.3.6", 4.5f,
         "\ng_Int: GPU: Vendor Renderer\ng_Int: Az OpenGL verzi\xf3ja 4.5" + std::string(66 - 23, ' ') +
             "  [OK]"},
        {0, "1.9", 1.9f,
         "\ng_Int: GPU: Vendor Renderer\ng_Int: Az OpenGL verzi\xf3ja 1.9" + std::string(66 - 23, ' ') +
             "  [OK]"},
        {0, "1.2.1", 1.2f,
         "\ng_Int: GPU: Vendor Renderer\ng_Int: Az OpenGL verzi\xf3ja 1.2" + std::string(66 - 23, ' ') +
             "[HIBA]"},
        {0, "2", 2.0f,
         "\ng_Int: GPU: Vendor Renderer\ng_Int: Ismeretlen OpenGL verzi\xf3" + std::string(66 - 25, ' ') +
             "  [OK]"},
        {0, nullptr, 0.0f,
         "\ng_Int: GPU: Vendor Renderer\ng_Int: Ismeretlen OpenGL verzi\xf3?" + std::string(66 - 26, ' ') +
             "[HIBA]"},
        // other interfaces print neither line
        {3, "4.5", 4.5f, ""},
        {255, "4.5", 4.5f, ""},
    };
    for (const Case& c : cases) {
        resetSettings();
        con_printf("x");
        btlAPI = c.api;
        vxtest::StdoutCapture cap;
        vx_reportGPU("Renderer", "Vendor", c.version);
        vx_reportGLVersion();
        const std::string label = c.version ? c.version : "(none)";
        EXPECT_EQ(vxtest::plainText(cap.take()), c.console) << label;
        EXPECT_FLOAT_EQ(glverziosz, c.number) << label;
        EXPECT_STREQ(glrenderelo, "Renderer");
        EXPECT_STREQ(glgyarto, "Vendor");
    }
}

TEST(GLStrings, PixelFormatLines) {
    struct Case {
        uint8_t windowed;
        std::string console;
    } cases[] = {
        {1, "\ng_Int: ...RGBA\n       ...FRQ 60Hz\n"},
        {0, "\ng_Int: ...RGBA&32b/p\n       ...FRQ 60Hz\n"},
    };
    for (const Case& c : cases) {
        resetSettings();
        useFake();
        con_printf("x");
        AblakosMod = c.windowed;
        vxtest::StdoutCapture cap;
        vx_reportPixelFormat();
        EXPECT_EQ(vxtest::plainText(cap.take()), c.console);
    }
}

TEST(ScreenSize, RealWindowDrawsAtItsOwnSize) {
    int argc = 1;
    char arg0[] = "vexel-test";
    char* argv[] = {arg0, nullptr};
    // This case uses real GLUT, so it needs a reachable display. glutInit must come before any
    // window is made.
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE | GLUT_DEPTH);
    resetSettings();
    AblakosMod = 1;
    ablakosfelbontasx = 640;
    ablakosfelbontasy = 400;
    vxtest::StdoutCapture cap;
    vx_chooseDisplayMode();
    vx_readScreenSize();
    // Confirms the screen differs from the window, so the equalities below prove the window's size
    // was used.
    EXPECT_NE(glutGet(GLUT_SCREEN_WIDTH), 640);  // the screen is larger than the window
    EXPECT_EQ(felbontasx, 640);
    EXPECT_EQ(felbontasy, 400);
    EXPECT_STREQ(felbontaslegyen, "640x400");
}
