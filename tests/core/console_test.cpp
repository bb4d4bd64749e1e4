// Console line convention, colour codes, error log and clock.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

#include "core/console.h"
#include "core/frame_clock.h"
#include "core/platform.h"
#include "render/frame.h"
#include "test_support.h"

TEST(Console, ColourCodesOutsideTableWriteNothing) {
    vxtest::StdoutCapture cap;
    szincsere(0);
    szincsere(8);
    szincsere(-1);
    EXPECT_EQ(cap.take(), "");
}

TEST(Console, ColourSequences) {
    struct { int code; const char* bytes; } cases[] = {
        {1, "\x1b[32m"}, {2, "\x1b[1m\x1b[39m"}, {3, "\x1b[0m\x1b[39m"}, {4, "\x1b[31m"},
        {5, "\x1b[31m"}, {6, "\x1b[32m"},        {7, "\x1b[34m"},
    };
    for (auto& c : cases) {
        vxtest::StdoutCapture cap;
        szincsere(c.code);
        EXPECT_EQ(cap.take(), c.bytes) << "code " << c.code;
    }
}


TEST(Console, ResultBracketsEndInOneColumn) {
    vxtest::StdoutCapture cap;
    con_prefix("g_Int:");
    con_messagePadded(" GL_ARB_MULTITEXTURE");
    con_result(true);
    con_prefix("g_Int:");
    con_messagePadded(" GL_ATI_PN_TRIANGLES");
    con_result(false);
    con_prefix("g_Int:");
    con_messagePadded(" WGL_3DFX_GAMMA_CONTROL");
    con_notApplicable();
    std::string out = vxtest::plainText(cap.take());
    EXPECT_EQ(out,
              "g_Int: GL_ARB_MULTITEXTURE" + std::string(66 - 20, ' ') + "  [OK]\n"
              "g_Int: GL_ATI_PN_TRIANGLES" + std::string(66 - 20, ' ') + "[HIBA]\n"
              "g_Int: WGL_3DFX_GAMMA_CONTROL" + std::string(66 - 23, ' ') + " [N/A]\n");
}

TEST(Console, PrefixOpensNewLineOnlyWhenPreviousLineIsOpen) {
    vxtest::StdoutCapture cap;
    con_prefix("e_Int: ");
    con_message("egy");
    con_prefix("g_Int: ");
    con_message("ketto\n");
    con_prefix("e_Int: ");
    con_failed();
    EXPECT_EQ(vxtest::plainText(cap.take()), "e_Int: egy\ng_Int: ketto\ne_Int:  SIKERTELEN\a\n");
}

TEST(ErrorLog, WritesDataUnchangedAndKeepsOrder) {
    vxtest::RunTree tree;
    hiba("50% %s %n\n");
    hiba("masodik");
    EXPECT_EQ(vxtest::readFile(tree.path("INFO/hibakezel.txt")), "50% %s %n\nmasodik");
}

TEST(ErrorLog, NewRunTruncatesOldLog) {
    vxtest::RunTree tree;
    tree.write("INFO/hibakezel.txt", "an earlier run's long message\n");
    hiba("uj");
    EXPECT_EQ(vxtest::readFile(tree.path("INFO/hibakezel.txt")), "uj");
}

TEST(ErrorLog, MissingFolderDropsMessageAndRetriesLater) {
    vxtest::RunTree tree;
    rmdir(tree.path("INFO").c_str());
    hiba("lost");
    mkdir(tree.path("INFO").c_str(), 0755);
    hiba("kept");
    EXPECT_EQ(vxtest::readFile(tree.path("INFO/hibakezel.txt")), "kept");
}

TEST(Clock, ReadingsKeepSubMillisecondResolution) {
    // Compared with an independent clock read around the same interval, so a
    // loaded machine that oversleeps cannot make the test fail.
    using Steady = std::chrono::steady_clock;
    struct { int micros; } cases[] = {{250000}, {300}};
    for (auto& c : cases) {
        auto t0 = Steady::now();
        double a = jelenlegi_ido();
        usleep(static_cast<useconds_t>(c.micros));
        double b = jelenlegi_ido();
        auto t1 = Steady::now();
        double outer = std::chrono::duration<double>(t1 - t0).count();
        EXPECT_GE(b - a, c.micros / 1e6) << c.micros << " us";
        EXPECT_LE(b - a, outer + 1e-6) << c.micros << " us";  // whole seconds would fail both ways
    }
}

TEST(Clock, CueConversion) {
    EXPECT_DOUBLE_EQ(IdoAttszamit(2, 45), 165.0);
    EXPECT_DOUBLE_EQ(IdoAttszamit(0, 1.5f), 1.5);
}

// One clock: the time readings, the frame-rate measurement and the random
// seed all follow a fake clock once it is installed, and a fake clock moves
// only with the frames, so two runs from the same start agree exactly.
TEST(Clock, FakeClockDrivesTimeFrameRateAndSeed) {
    struct Run {
        std::vector<double> readings;
        double fps;
        unsigned seed;
        std::vector<int> draws;
    };
    auto run = [] {
        Run r;
        vx_useFakeClock(1234.5, 0.25);
        r.seed = vx_clockSeed();
        srand(r.seed);
        for (int k = 0; k < 4; ++k) r.draws.push_back(rand());
        idofpsszamit = 0;
        regiido = 0.0;
        for (int frame = 0; frame < 16; ++frame) {  // two measurements, 8 frames apart
            r.readings.push_back(jelenlegi_ido());
            vx_measureFrameRate();
            vx_clockFrameDone();
        }
        r.fps = fps;
        return r;
    };
    const Run a = run();
    EXPECT_EQ(a.readings.front(), 1234.5);
    EXPECT_EQ(a.readings.back(), 1234.5 + 15 * 0.25);
    EXPECT_EQ(a.seed, 1234500u);
    EXPECT_DOUBLE_EQ(a.fps, 7.0 / (8 * 0.25));  // 7/8 of the true 4 frames per second

    const Run b = run();
    EXPECT_EQ(b.readings, a.readings);
    EXPECT_EQ(b.draws, a.draws);
    EXPECT_EQ(b.fps, a.fps);

    // The system clock again: it moves on its own, and frames do not move it.
    vx_useSystemClock();
    const double t0 = jelenlegi_ido();
    usleep(2000);
    const double t1 = jelenlegi_ido();
    EXPECT_GT(t1, t0);
    EXPECT_NE(t0, 1234.5 + 16 * 0.25);
}
