// The command step in-process: the line rules of "engine.in" (code line,
// line ends, line bounds, missing lines, number conversion), the non-blocking
// frame count, replies byte for byte, commands that are skipped for a number
// outside its table or a name that leaves the data folders, and what is not
// a regular file at "engine.in" or "engine.out".
#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/input.h"
#include "render/model_pass.h"
#include "render/terrain_drawer.h"
#include "program_run.h"
#include "resources/file_layer.h"
#include "resources/resource_tables.h"
#include "show/command_file.h"
#include "test_support.h"
#include "world/hero.h"
#include "world/hero_state.h"
#include "world/instances.h"

namespace {

// Writes "engine.in" in the run tree's bin folder and runs one step.
int step(vxtest::RunTree& t, const std::string& bytes) {
    t.write("bin/engine.in", bytes);
    return FileScriptMainLoop();
}

std::string reply(vxtest::RunTree& t) { return vxtest::readFile(t.path("bin/engine.out")); }

struct Case {
    const char* name;
    std::function<void()> before;  // sets the tables the command should (not) change
    std::string in;
    const char* reply;             // expected "engine.out", null: none written
    std::function<void()> check;
};

void expectAt(uint32_t m, float x, float y, float z) {
    const tagVEKTOR p = vx_modelPosition(m);
    EXPECT_FLOAT_EQ(p.x, x);
    EXPECT_FLOAT_EQ(p.y, y);
    EXPECT_FLOAT_EQ(p.z, z);
}

}  // namespace

// Each case: one command, the file gone afterwards, the reply byte for byte.
TEST(CommandFile, CommandsReadAndPerformedAsWritten) {
    // A line is read up to its bound; an end that does not fit is read as
    // the next line. 255 characters and their end fit only the wider bound.
    const std::string wideModel = std::string(254, ' ') + "7";
    const std::string longX = std::string(255, '0') + "8";
    const Case cases[] = {
        {"CR LF shifts every parameter", nullptr, "MA\r\n5\r\n1\r\n2\r\n3\r\n", nullptr,
         [] { expectAt(0, 5, 0, 1); }},
        {"LF alone", nullptr, "MA\n5\n1\n2\n3\n", nullptr, [] { expectAt(5, 1, 2, 3); }},
        {"CR alone", nullptr, "MA\r6\r1\r2\r3\r", nullptr, [] { expectAt(6, 1, 2, 3); }},
        {"NUL ends a line", nullptr, std::string("MA\n9\0001\n2\n3\n", 11), nullptr,
         [] { expectAt(9, 1, 2, 3); }},
        {"third code character: the rest of its line is the first parameter", nullptr,
         "MA95\n1\n2\n3\n", nullptr, [] { expectAt(5, 1, 2, 3); }},
        {"third code character ending its line: an empty first parameter", nullptr,
         "MA9\n1\n2\n3\n", nullptr, [] { expectAt(0, 1, 2, 3); }},
        {"MA's first line has the wider bound", nullptr, "MA\n" + wideModel + "\n1\n2\n3\n", nullptr,
         [] { expectAt(7, 1, 2, 3); }},
        {"other lines: what passes 255 is the next line", nullptr, "MA\n3\n" + longX + "\n2\n", nullptr,
         [] { expectAt(3, 0, 8, 2); }},
        {"missing lines read as 0xFF bytes: 0", [] { Modellelhelyez(4, 9, 9, 9); }, "MA\n4\n1.5\n", nullptr,
         [] { expectAt(4, 1.5f, 0, 0); }},
        {"C-library conversions", nullptr, "MA\n  12xyz\n-1.5e1\nabc\n 0x10\n", nullptr,
         [] { expectAt(12, -15, 0, 16); }},
        {"PA below 100 does nothing", [] { ModellekAnimTart[99][1] = 0.25; }, "PA\n99\n2\n", nullptr,
         [] { EXPECT_EQ(ModellekAnimTart[99][1], 0.25); }},
        {"PA 100 sets the speed", nullptr, "PA\n100\n2\n", nullptr,
         [] { EXPECT_EQ(ModellekAnimTart[100][1], 2.0); }},
        {"PA 4000 does nothing", nullptr, "PA\n4000\n2\n", nullptr, nullptr},
        {"NB inside the grid",
         [] {
             teleportModellSzam[1023 * TALAJ_MERET + 5] = 77;
             teleportModellSzam[5 * TALAJ_MERET + 1023] = 88;
             teleportModellSzam[0 * TALAJ_MERET + 5] = 99;
         },
         "NB\n1023\n5\n", "77\n", nullptr},
        {"NB past the last row", [] { teleportModellSzam[5 * TALAJ_MERET + 1023] = 88; }, "NB\n5\n1023\n", "0\n",
         nullptr},
        {"NB on column 0", [] { teleportModellSzam[5] = 99; }, "NB\n0\n5\n", "0\n", nullptr},
        {"NB far outside", nullptr, "NB\n-2000000000\n2000000000\n", "0\n", nullptr},
        {"OB 1 loops", [] { ModellLoopolhatLetilt[7] = 1; }, "OB\n7\n1\n", nullptr,
         [] { EXPECT_EQ(ModellLoopolhatLetilt[7], 0); }},
        {"OB 2 stops at the ends", nullptr, "OB\n7\n2\n", nullptr, [] { EXPECT_EQ(ModellLoopolhatLetilt[7], 1); }},
        {"DB", nullptr, "DB\n0\n0\n0\n3\n4\n0\n", "5.000000\n", nullptr},
        {"ZA after MA", [] { Modellelhelyez(42, 1.5f, -2, 3); }, "ZA\n42\n", "1.500000\n-2.000000\n3.000000\n",
         nullptr},
        {"AB after RA", [] { ModellIve(42, 10, 20, 30); }, "AB\n42\n", "10.000000\n20.000000\n30.000000\n",
         nullptr},
        {"EB", [] { Modellelhelyez(40, 0, 0, 0), Modellelhelyez(41, 0, 6, 8); }, "EB\n40\n41\n", "10.000000\n",
         nullptr},
        {"XB", [] { fpsnezetvan = 1, fohoseppenuszik = 0; }, "XB\n", "1\n0\n", nullptr},
        {"KC: the values go into the byte tables, low 8 bits",
         [] { TalajViz = 1, viztukrozodesvan = 1; },
         "KC\n300\n64\n256\n2\n", nullptr,
         [] {
             EXPECT_EQ(VanBetoltottTalaj, 44);
             EXPECT_EQ(talajlatotav, 64);
             EXPECT_EQ(Maximumlathatosag, 256);
             EXPECT_EQ(TalajViz, 0);  // 256
             EXPECT_EQ(viztukrozodesvan, 2);
         }},
        {"XA deletes the file and does nothing else", nullptr, "XA\n1\n2\n", nullptr, nullptr},
        {"an empty file reads as 0xFF 0xFF and matches nothing", nullptr, "", nullptr, nullptr},
        {"a code of two 0xFF bytes", nullptr, "\xff\xff\n", nullptr, nullptr},
    };
    vxtest::RunTree t;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::remove(t.path("bin/engine.out").c_str());
        if (c.before) c.before();
        osszesframe = 0;
        EXPECT_EQ(step(t, c.in), 0);
        EXPECT_FALSE(vxtest::fileExists(t.path("bin/engine.in")));
        if (c.reply) EXPECT_EQ(reply(t), c.reply);
        else EXPECT_FALSE(vxtest::fileExists(t.path("bin/engine.out")));
        if (c.check) c.check();
        EXPECT_FALSE(vxtest::fileExists(t.path("INFO/hibakezel.txt"))) << vxtest::readFile(t.path("INFO/hibakezel.txt"));
    }
}

// A query deletes "engine.in" either before it puts its reply in place or
// only after; the folder's change events show which came first.
TEST(CommandFile, QueriesDeleteTheInputBeforeOrAfterTheReply) {
    const struct {
        const char* in;
        bool before;
    } queries[] = {
        {"TA\n1\n2\n", true}, {"UA\n1\n", true},  {"NB\n5\n5\n", true}, {"CC\n", true},
        {"DC\n1\n", true},     {"GC\n", true},      {"ZA\n1\n", false},    {"AB\n1\n", false},
        {"BB\n", false},        {"CB\n", false},     {"DB\n", false},        {"EB\n1\n2\n", false},
        {"XB\n", false},        {"YB\n", false},     {"ZB\n", false},
    };
    vxtest::RunTree t;
    for (const auto& q : queries) {
        SCOPED_TRACE(q.in);
        t.write("bin/engine.in", q.in);
        const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        ASSERT_GE(watch, 0);
        ASSERT_GE(inotify_add_watch(watch, t.path("bin").c_str(), IN_DELETE | IN_MOVED_TO), 0);
        FileScriptMainLoop();
        alignas(inotify_event) char buf[4096];
        const ssize_t n = read(watch, buf, sizeof buf);
        close(watch);
        int order = 0, deleted = 0, written = 0;
        for (ssize_t at = 0; at < n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(buf + at);
            ++order;
            if ((e->mask & IN_DELETE) && std::strcmp(e->name, "engine.in") == 0) deleted = order;
            if ((e->mask & IN_MOVED_TO) && std::strcmp(e->name, "engine.out") == 0) written = order;
            at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
        }
        ASSERT_TRUE(deleted && written);
        EXPECT_EQ(deleted < written, q.before);
    }
}

TEST(CommandFile, AAReturnsAFrameAndKeepsTheCounter) {
    vxtest::RunTree t;
    osszesframe = 17;
    EXPECT_EQ(step(t, "AA\n"), 1);
    EXPECT_FALSE(vxtest::fileExists(t.path("bin/engine.in")));
    EXPECT_EQ(osszesframe, 17u);
}

// Without a file every 51st call is a frame; commands count as calls too.
TEST(CommandFile, NonBlockingModeGivesAFrameEvery51Calls) {
    vxtest::RunTree t;
    osszesframe = 0;
    for (int round = 0; round < 2; ++round) {
        for (int call = 1; call <= 50; ++call) ASSERT_EQ(FileScriptMainLoop(), 0) << call;
        EXPECT_EQ(FileScriptMainLoop(), 1);
        EXPECT_EQ(osszesframe, 0u);
    }
    EXPECT_EQ(step(t, "XA\n"), 0);
    EXPECT_EQ(osszesframe, 1u);
}

// "KA" 0 applies from the next call: that call counts nothing and returns 0.
TEST(CommandFile, BlockingModeFromTheNextCall) {
    vxtest::RunTree t;
    osszesframe = 50;
    EXPECT_EQ(step(t, "KA\n0\n"), 1);  // still non-blocking: the 51st call
    EXPECT_EQ(mindenkeppensyncel, 0);
    EXPECT_EQ(step(t, "MA\n8\n1\n1\n1\n"), 0);
    EXPECT_EQ(osszesframe, 0u);
    EXPECT_EQ(step(t, "AA\n"), 1);
    EXPECT_EQ(step(t, "KA\n1\n"), 0);
    EXPECT_EQ(mindenkeppensyncel, 1);
}

TEST(CommandFile, CameraSetThenReadBack) {
    vxtest::RunTree t;
    step(t, "FC\n1\n2\n3\n10\n20\n30\n");
    step(t, "GC\n");
    EXPECT_EQ(reply(t), "1.000000\n2.000000\n3.000000\n10.000000\n20.000000\n30.000000\n");
}

// 32 water models fill the list's first 32 entries; the rest becomes 0.
TEST(CommandFile, WaterListOf32ModelsEndsWithZero) {
    vxtest::RunTree t;
    for (uint32_t& w : VizModellekUszashoz) w = 3000;
    std::string in = "WB\n210\n1\n1\n211\n1\n";
    for (int k = 0; k < 32; ++k) in += std::to_string(500 + k) + "\n";
    step(t, in);
    for (int k = 0; k < 32; ++k) EXPECT_EQ(VizModellekUszashoz[k], 500u + k) << k;
    for (int k = 32; k < VIZMODELL_DB; ++k) ASSERT_EQ(VizModellekUszashoz[k], 0u) << k;
    EXPECT_EQ(fpsnezetvan, 1);
    EXPECT_EQ(fohosuszasmodell, 211u);
    EXPECT_EQ(fpshosszama, 210u);
}

// The key state: 256 raw bytes, eight digits, eight raw joystick bytes.
TEST(CommandFile, KeyStateReplyLayout) {
    vxtest::RunTree t;
    gombok['w'] = 1;
    felfelegomb = 1;
    jJobbGomb = 1;
    jNyomoGomb[2] = 1;
    step(t, "BB\n");
    std::string want(256, '\0');
    want['w'] = 1;
    want += "10000001";
    want += std::string("\0\0\1\0\0\0\0\0", 8);
    EXPECT_EQ(reply(t), want);
}

// A number past its table or a name leaving the data folders: nothing
// changes, the file is deleted, one line goes to the error log; a query
// still answers (zeros) so that its driver does not wait for ever.
TEST(CommandFile, OutOfRangeNumbersAndEscapingNamesSkipTheCommand) {
    struct Skip {
        const char* in;
        const char* reply;
        std::function<void()> check;
    } skips[] = {
        {"HC\n500\n5\n", nullptr, [] { EXPECT_EQ(ModellreShaderAkasztva[5], 0); }},
        {"HC\n-1\n5\n", nullptr, [] { EXPECT_EQ(ModellreShaderAkasztva[5], 0); }},
        {"JC\n4000\n1\n", nullptr, nullptr},
        {"NC\n5\n70000\n1\n1\n1\n", nullptr, [] { EXPECT_EQ(EzAModellEhhezVanLinkelve[5], 0); }},
        {"TA\n4000\n1\n", "0\n", nullptr},
        {"UA\n-5\n", "0\n", nullptr},
        {"ZA\n4000\n", "0.000000\n0.000000\n0.000000\n", nullptr},
        {"AB\n-1\n", "0.000000\n0.000000\n0.000000\n", nullptr},
        {"EB\n1\n99999\n", "0.000000\n", nullptr},
        {"DC\n4000\n0\n0\n0\n0\n0\n0\n0\n5\n1\n0\n", "0\n", nullptr},
        {"VB\n200\n1\n0\n0\n0\n1\n1\n1\n5\n", nullptr, nullptr},
        {"WB\n210\n1\n1\n211\n1\n4000\n", nullptr, [] { EXPECT_EQ(VizModellekUszashoz[0], 0u); }},
        {"HB\n5\n256\ntex.tga\n", nullptr, nullptr},
        {"QC\ntex.tga\n1024\n0\n", nullptr, nullptr},
        {"GA\n512\nszoveg\n", nullptr, nullptr},
        {"EA\n1024\n", nullptr, nullptr},
        {"RB\n128\nfust.tga\n", nullptr, nullptr},
        {"SB\n384\n", nullptr, nullptr},
        {"BA\n../x.glm\n300\n", nullptr, nullptr},
        {"BA\n/tmp/x.glm\n300\n", nullptr, nullptr},
        {"EA\n1\n0\n0\n1\n1\n../DATA/tex/../../INFO/x.tga\n", nullptr, nullptr},
        {"DA\n..\\..\\zene.ogg\n1\n", nullptr, nullptr},
        {"IC\n../DATA/shd/a.vs\n/etc/b.ps\n3\n", nullptr, nullptr},
        {"SA\n../map\n1\n1\n", nullptr, nullptr},
        {"SA\nsub/level\n1\n1\n", nullptr, nullptr},
    };
    // The error log stays open in the first tree's INFO folder: one tree.
    vxtest::RunTree t;
    size_t logged = 0;
    for (const Skip& s : skips) {
        SCOPED_TRACE(s.in);
        std::remove(t.path("bin/engine.out").c_str());
        EXPECT_EQ(step(t, s.in), 0);
        EXPECT_FALSE(vxtest::fileExists(t.path("bin/engine.in")));
        if (s.reply) EXPECT_EQ(reply(t), s.reply);
        else EXPECT_FALSE(vxtest::fileExists(t.path("bin/engine.out")));
        if (s.check) s.check();
        const std::string log = vxtest::readFile(t.path("INFO/hibakezel.txt"));
        ASSERT_GT(log.size(), logged);
        const std::string line = log.substr(logged);
        logged = log.size();
        EXPECT_EQ(line.rfind("engine.in: a(z) ", 0), 0u) << line;
        EXPECT_EQ(line.find('\n'), line.size() - 1) << "one line: " << line;
    }
}

TEST(CommandFile, OutsideNamesStayInTheDataFolders) {
    const struct {
        const char* name;
        bool ok;
    } names[] = {
        {"kocka.glm", true},          {"sub/kocka.glm", true},         {"../DATA/glm/kocka.glm", true},
        {"..\\DATA\\tex\\a.tga", true}, {"", true},                      {"..a/b..", true},
        {"../kocka.glm", false},      {"..", false},                   {"/etc/passwd", false},
        {"\\etc", false},             {"a/../../b", false},            {"../DATA/../INFO/x", false},
        {"../DATA/glm/..", false},    {"..\\x", false},                {"../DATAX/a", false},
        {"../DATA", false},
    };
    for (const auto& n : names) EXPECT_EQ(vx_nameStaysInData(n.name), n.ok) << n.name;
    EXPECT_FALSE(vx_nameStaysInData(nullptr));
}

// A reply file that cannot be created (a folder of that name) is retried for
// the bounded time, then one error line is logged and the engine goes on.
TEST(CommandFile, UnopenableReplyGivesUpWithOneLogLine) {
    vxtest::RunTree t;
    ASSERT_EQ(mkdir(t.path("bin/engine.out").c_str(), 0700), 0);
    vx_replyOpenSeconds = 0.2;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(step(t, "ZA\n1\n"), 0);
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(took, 0.2);
    EXPECT_LT(took, 30);
    EXPECT_FALSE(vxtest::fileExists(t.path("bin/engine.in")));
    const std::string log = vxtest::readFile(t.path("INFO/hibakezel.txt"));
    EXPECT_NE(log.find("engine.out"), std::string::npos) << log;
    EXPECT_EQ(log.find('\n'), log.size() - 1) << log;
    rmdir(t.path("bin/engine.out").c_str());
}

TEST(CommandFile, ScriptStepMovesTheRunningScriptsOn) {
    for (uint32_t& l : JelenlegiSor) l = 5;
    ScriptSzamlaloOssz = 2;
    SorOssz = 9;
    SCRIPTRENDSZER_LEP();
    EXPECT_EQ(JelenlegiSor[0], 6u);
    EXPECT_EQ(JelenlegiSor[2], 6u);
    EXPECT_EQ(JelenlegiSor[3], 5u);
    EXPECT_EQ(SorOssz, 0u);
    EXPECT_EQ(ScriptSzamlaloOssz, 0u);
    ScriptSzamlaloOssz = 1000;  // past the table: only the 64 scripts move
    SCRIPTRENDSZER_LEP();
    EXPECT_EQ(JelenlegiSor[63], 6u);
}

namespace {

// One step in a child process, bounded by a generous deadline, so that a
// step that never returns (an open that waits for a pipe's writer) fails
// the case instead of holding the test. The step's result, or -1 when the
// child had to be stopped.
int boundedStep() {
    const pid_t pid = fork();
    if (pid == 0) _exit(FileScriptMainLoop());
    const int status = vxtest::waitFor(pid);
    if (status == -1) vxtest::stop(pid);
    return status;
}

bool standsThere(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

size_t lines(const std::string& s) { return static_cast<size_t>(std::count(s.begin(), s.end(), '\n')); }

// Lines in the run tree's error log so far. The log stays open once written,
// so a test that runs several cases counts each case's new lines.
size_t errorLogLines(const vxtest::RunTree& t) { return lines(vxtest::readFile(t.path("INFO/hibakezel.txt"))); }

// While it lives, this process has given up the right to read and search
// what its permission bits forbid (root's CAP_DAC_OVERRIDE and
// CAP_DAC_READ_SEARCH), as an engine run by an ordinary user has not.
class WithoutReadingRights {
public:
    WithoutReadingRights() {
        if (syscall(SYS_capget, &head_, saved_) != 0) return;
        __user_cap_data_struct less[2] = {saved_[0], saved_[1]};
        less[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        dropped_ = syscall(SYS_capset, &head_, less) == 0;
    }
    ~WithoutReadingRights() {
        if (dropped_) syscall(SYS_capset, &head_, saved_);
    }

private:
    __user_cap_header_struct head_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool dropped_ = false;
};

}  // namespace

// Anything at "engine.in" but a regular file or a folder (a named pipe, a
// link, a loop of links) is removed, never read or followed, with one line
// in the error log; the step does not wait on it.
TEST(CommandFile, OddThingsAtTheInputAreRemovedNotRead) {
    const struct {
        const char* name;
        std::function<void(vxtest::RunTree&)> make;
    } odd[] = {
        {"named pipe", [](vxtest::RunTree& t) { ASSERT_EQ(mkfifo(t.path("bin/engine.in").c_str(), 0600), 0); }},
        {"loop of links",
         [](vxtest::RunTree& t) {
             ASSERT_EQ(symlink("engine.loop", t.path("bin/engine.in").c_str()), 0);
             ASSERT_EQ(symlink("engine.in", t.path("bin/engine.loop").c_str()), 0);
         }},
        {"link to a command outside",
         [](vxtest::RunTree& t) { ASSERT_EQ(symlink("../INFO/outside.txt", t.path("bin/engine.in").c_str()), 0); }},
        {"link to nothing",
         [](vxtest::RunTree& t) { ASSERT_EQ(symlink("../INFO/none.txt", t.path("bin/engine.in").c_str()), 0); }},
        {"link to a folder outside",
         [](vxtest::RunTree& t) { ASSERT_EQ(symlink("../INFO", t.path("bin/engine.in").c_str()), 0); }},
    };
    vxtest::RunTree t;
    const std::string outside = "XB\n";  // a query: a reply would show that it was read
    t.write("INFO/outside.txt", outside);
    for (const auto& o : odd) {
        SCOPED_TRACE(o.name);
        // Each step runs in a child, whose error log starts anew.
        std::remove(t.path("INFO/hibakezel.txt").c_str());
        o.make(t);
        osszesframe = 0;
        EXPECT_EQ(boundedStep(), 0);
        EXPECT_FALSE(standsThere(t.path("bin/engine.in")));
        EXPECT_FALSE(standsThere(t.path("bin/engine.out"))) << "read through the link";
        EXPECT_EQ(vxtest::readFile(t.path("INFO/outside.txt")), outside);
        const std::string log = vxtest::readFile(t.path("INFO/hibakezel.txt"));
        EXPECT_EQ(lines(log), 1u) << log;
        EXPECT_TRUE(std::all_of(log.begin(), log.end(), [](char c) { return c == '\n' || (c >= 0x20 && c < 0x7f); }))
            << "ASCII: " << log;
        // What a step left behind does not spoil the next case.
        std::remove(t.path("bin/engine.in").c_str());
        std::remove(t.path("bin/engine.loop").c_str());
        std::remove(t.path("bin/engine.out").c_str());
    }
    // The next command is read as usual.
    osszesframe = 0;
    EXPECT_EQ(boundedStep(), 0) << "nothing there";
    t.write("bin/engine.in", "AA\n");
    EXPECT_EQ(boundedStep(), 1);
}

// In the blocking mode the step removes what stands at "engine.in" and goes
// on waiting for a command.
TEST(CommandFile, BlockingModeRemovesAPipeAndWaitsForTheCommand) {
    vxtest::RunTree t;
    ASSERT_EQ(mkfifo(t.path("bin/engine.in").c_str(), 0600), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        mindenkeppensyncel = 0;
        _exit(FileScriptMainLoop());
    }
    bool gone = false;
    for (auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(vxtest::kDeadline);
         !gone && std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(std::chrono::milliseconds(2)))
        gone = !standsThere(t.path("bin/engine.in"));
    EXPECT_TRUE(gone);
    // The command handed over whole, as a driver does.
    t.write("bin/engine.part", "AA\n");
    ASSERT_EQ(std::rename(t.path("bin/engine.part").c_str(), t.path("bin/engine.in").c_str()), 0);
    const int status = vxtest::waitFor(pid);
    if (status == -1) vxtest::stop(pid);
    EXPECT_EQ(status, 1);
}

// A file this process may not read (mode 000, with the root's right to read
// anything given up for the test) is removed like the rest.
TEST(CommandFile, UnreadableInputIsRemoved) {
    vxtest::RunTree t;
    t.write("bin/engine.in", "XB\n");
    ASSERT_EQ(chmod(t.path("bin/engine.in").c_str(), 0), 0);
    WithoutReadingRights plain;
    if (FILE* f = std::fopen(t.path("bin/engine.in").c_str(), "rb")) {
        std::fclose(f);
        GTEST_SKIP() << "this process may still read a file of mode 000 (root that cannot give the right up)";
    }
    osszesframe = 0;
    EXPECT_EQ(FileScriptMainLoop(), 0);
    EXPECT_FALSE(standsThere(t.path("bin/engine.in")));
    EXPECT_FALSE(standsThere(t.path("bin/engine.out")));
    EXPECT_EQ(lines(vxtest::readFile(t.path("INFO/hibakezel.txt"))), 1u);
}

// A link at "engine.out" is replaced by the reply, never written through,
// and nothing but the reply is left beside it.
TEST(CommandFile, ReplyReplacesALinkAtTheOutput) {
    const struct {
        const char* name;
        const char* target;
    } links[] = {
        {"link to a file outside", "../INFO/outside.txt"},
        {"link to a file not yet there", "../INFO/created.txt"},
    };
    for (const auto& l : links) {
        SCOPED_TRACE(l.name);
        vxtest::RunTree t;
        t.write("INFO/outside.txt", "keep");
        ASSERT_EQ(symlink(l.target, t.path("bin/engine.out").c_str()), 0);
        fpsnezetvan = 1, fohoseppenuszik = 0;
        step(t, "XB\n");
        EXPECT_EQ(vxtest::readFile(t.path("INFO/outside.txt")), "keep");
        EXPECT_FALSE(vxtest::fileExists(t.path("INFO/created.txt")));
        struct stat st;
        ASSERT_EQ(lstat(t.path("bin/engine.out").c_str(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode));
        EXPECT_EQ(reply(t), "1\n0\n");
        std::vector<std::string> left;
        for (const auto& e : std::filesystem::directory_iterator(t.path("bin"))) left.push_back(e.path().filename());
        EXPECT_EQ(left, std::vector<std::string>{"engine.out"});
    }
}

// A folder at "engine.in" is never entered, emptied or removed, whatever it
// holds (files, links to folders outside): it stays as it was, with one line
// in the error log while it stays, and the next command is read once it is
// gone.
TEST(CommandFile, AFolderAtTheInputIsLeftAlone) {
    vxtest::RunTree t;
    ASSERT_EQ(mkdir(t.path("DATA/outside").c_str(), 0700), 0);
    t.write("DATA/outside/keep.txt", "keep");
    const struct {
        const char* name;
        std::function<void()> fill;
        std::vector<const char*> left;  // what must still stand, under bin/engine.in
    } folders[] = {
        {"empty", [] {}, {}},
        {"holding a command file", [&t] { t.write("bin/engine.in/engine.in", "XB\n"); }, {"engine.in"}},
        {"holding a file and a folder",
         [&t] {
             ASSERT_EQ(mkdir(t.path("bin/engine.in/sub").c_str(), 0700), 0);
             t.write("bin/engine.in/sub/x", "x");
         },
         {"sub", "sub/x"}},
        {"holding a link to a folder outside",
         [&t] { ASSERT_EQ(symlink("../../DATA/outside", t.path("bin/engine.in/outside").c_str()), 0); },
         {"outside", "outside/keep.txt"}},
    };
    for (const auto& f : folders) {
        SCOPED_TRACE(f.name);
        const size_t logBefore = errorLogLines(t);
        ASSERT_EQ(mkdir(t.path("bin/engine.in").c_str(), 0700), 0);
        f.fill();
        osszesframe = 0;
        for (int call = 0; call < 120; ++call) FileScriptMainLoop();
        struct stat st;
        ASSERT_EQ(lstat(t.path("bin/engine.in").c_str(), &st), 0);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        for (const char* rel : f.left) EXPECT_TRUE(standsThere(t.path("bin/engine.in/") + rel)) << rel;
        EXPECT_EQ(vxtest::readFile(t.path("DATA/outside/keep.txt")), "keep");
        EXPECT_FALSE(standsThere(t.path("bin/engine.out"))) << "a command was read from inside";
        EXPECT_EQ(errorLogLines(t), logBefore + 1) << vxtest::readFile(t.path("INFO/hibakezel.txt"));
        std::filesystem::remove_all(t.path("bin/engine.in"));
        EXPECT_EQ(FileScriptMainLoop(), 0) << "nothing there";
    }
    t.write("bin/engine.in", "AA\n");
    EXPECT_EQ(FileScriptMainLoop(), 1);
}

namespace {

// While it lives, the run tree's bin folder may not be changed by this
// process (mode 555, root's right to override that given up), as for an
// ordinary user whose engine folder is read-only. ok() is false where the
// right cannot be given up.
class ReadOnlyBin {
public:
    explicit ReadOnlyBin(const vxtest::RunTree& t) : t_(t) {
        t.write("bin/probe", "");
        chmod(t.path("bin").c_str(), 0555);
        plain_ = std::make_unique<WithoutReadingRights>();
        ok_ = unlink(t.path("bin/probe").c_str()) != 0;
    }
    ~ReadOnlyBin() {
        plain_.reset();
        chmod(t_.path("bin").c_str(), 0755);
        std::remove(t_.path("bin/probe").c_str());
    }
    bool ok() const { return ok_; }

private:
    const vxtest::RunTree& t_;
    std::unique_ptr<WithoutReadingRights> plain_;
    bool ok_ = false;
};

}  // namespace

// What cannot be removed either (a named pipe in a folder this process may
// not change) is logged once while it stays, not at every call.
TEST(CommandFile, AnInputThatCannotBeRemovedIsLoggedOnce) {
    vxtest::RunTree t;
    ASSERT_EQ(mkfifo(t.path("bin/engine.in").c_str(), 0600), 0);
    {
        ReadOnlyBin readOnly(t);
        if (!readOnly.ok()) GTEST_SKIP() << "this process may still change any folder (root that cannot give the right up)";
        for (int call = 0; call < 120; ++call) FileScriptMainLoop();
    }
    EXPECT_TRUE(standsThere(t.path("bin/engine.in")));
    EXPECT_EQ(lines(vxtest::readFile(t.path("INFO/hibakezel.txt"))), 1u);
    // Once it is gone, the next command is read.
    std::remove(t.path("bin/engine.in").c_str());
    t.write("bin/engine.in", "AA\n");
    EXPECT_EQ(FileScriptMainLoop(), 1);
}

// A command file that cannot be deleted (the engine's folder read-only, the
// command placed there by someone who may) is performed once, with one line
// saying it could not be deleted; the same file is not read again while it
// stands there, and a new file at that name is read as usual.
TEST(CommandFile, ACommandThatCannotBeRemovedIsPerformedOnce) {
    const struct {
        const char* name;
        std::string in;
        size_t logLines;  // the command's own lines and the one on the deletion
        std::function<void()> undo;   // undoes what the command did, so that a second run would show
        std::function<void()> check;  // after all calls
    } cases[] = {
        {"a rejected command", "CA\n5000\n", 2, [] {}, [] {}},
        {"a move", "MA\n300\n1\n2\n3\n", 1, [] { Modellelhelyez(300, 0, 0, 0); },
         [] { expectAt(300, 0, 0, 0); }},
        {"a query whose reply cannot be written", "XB\n", 2, [] {}, [] {}},
        {"a frame", "AA\n", 1, [] {}, [] {}},
    };
    vx_replyOpenSeconds = 0.05;
    vxtest::RunTree t;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t logBefore = errorLogLines(t);
        t.write("bin/engine.in", c.in);
        int frames = 0;
        {
            ReadOnlyBin readOnly(t);
            if (!readOnly.ok())
                GTEST_SKIP() << "this process may still change any folder (root that cannot give the right up)";
            osszesframe = 0;
            frames += FileScriptMainLoop();
            c.undo();
            for (int call = 0; call < 200; ++call) frames += FileScriptMainLoop();
        }
        EXPECT_TRUE(standsThere(t.path("bin/engine.in")));
        EXPECT_EQ(frames, 3 + (c.in == "AA\n")) << "every 51st call, and AA once";
        EXPECT_EQ(errorLogLines(t), logBefore + c.logLines) << vxtest::readFile(t.path("INFO/hibakezel.txt"));
        c.check();
        // A new file at that name is a new command (written beside it and
        // renamed over, as a driver does).
        t.write("bin/engine.part", "MA\n301\n4\n5\n6\n");
        ASSERT_EQ(std::rename(t.path("bin/engine.part").c_str(), t.path("bin/engine.in").c_str()), 0);
        {
            ReadOnlyBin readOnly(t);
            FileScriptMainLoop();
            expectAt(301, 4, 5, 6);
            Modellelhelyez(301, 0, 0, 0);
            FileScriptMainLoop();
            expectAt(301, 0, 0, 0);
        }
        EXPECT_EQ(errorLogLines(t), logBefore + c.logLines + 1);
        std::remove(t.path("bin/engine.in").c_str());
    }
}
