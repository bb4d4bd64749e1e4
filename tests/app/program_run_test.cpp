// The real program under an X server of its own: start-up lines, the
// 800 x 600 window of the last fall-back, the start-up screen that is its
// first picture, and the keys that end it (sent with xdotool through the
// keyboard grab). Also the missing-display exit, and the pointer moves,
// which need a server whose pointer no one else moves. Every wait is for
// what the test needs (a window, a line, a file opened, the program stopped
// after a frame), bounded by one generous deadline, never a fixed time: a
// busy machine only makes them slower.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/input.h"
#include "core/platform.h"
#include "linux_platform.h"
#include "program_run.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace {

using vxtest::kDeadline;
using vxtest::grabScreen;
using vxtest::spawn;
using vxtest::stop;
using vxtest::waitFor;
using vxtest::waitForWindow;
using vxtest::xdotool;

// A run tree with a copy of the program.
struct ProgramTree : vxtest::ProgramTree {
    ProgramTree() : vxtest::ProgramTree("vexel") {}
};

// Lets a program started with holdEachFrame go on to its next shown frame
// (resume is false for the first one) and waits until it has stopped
// there; false when it ended or the deadline passed.
bool nextFrame(pid_t pid, bool resume, std::chrono::steady_clock::time_point deadline) {
    if (resume) kill(pid, SIGCONT);
    while (std::chrono::steady_clock::now() < deadline) {
        int status;
        const pid_t r = waitpid(pid, &status, WNOHANG | WUNTRACED);
        if (r == pid) return WIFSTOPPED(status) && WSTOPSIG(status) == SIGSTOP;
        if (r < 0) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

// Pixels brighter than a dark grey in any channel.
int litPixels(const std::vector<uint8_t>& rgb) {
    int n = 0;
    for (size_t i = 0; i < rgb.size(); i += 3)
        if (rgb[i] > 32 || rgb[i + 1] > 32 || rgb[i + 2] > 32) ++n;
    return n;
}

// Pixels of a strong green (the used extensions of the start-up screen's grid).
int greenPixels(const std::vector<uint8_t>& rgb) {
    int n = 0;
    for (size_t i = 0; i < rgb.size(); i += 3)
        if (rgb[i + 1] > 150 && rgb[i] < 100 && rgb[i + 2] < 100) ++n;
    return n;
}

// Pixels brighter than a dark grey in the rectangle [x0, x1) x [y0, y1).
int litIn(const std::vector<uint8_t>& rgb, int w, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const uint8_t* p = &rgb[(static_cast<size_t>(y) * w + x) * 3];
            if (p[0] > 40 || p[1] > 40 || p[2] > 40) ++n;
        }
    return n;
}

const std::string FAIL = " SIKERTELEN\a\ng_Int: A DEPTH_BUFFER, DOUBLE_BUFFER, RGBA sikertelen\n";

}  // namespace

TEST(Program, StartsInAWindowAndEndsOnEscapeOrQ) {
    vxtest::PrivateX x("800x600x24");
    ASSERT_FALSE(x.display().empty()) << "Xvfb did not start";
    ProgramTree t;
    const std::string out = t.tree.path("INFO/out.txt");
    const std::string tool = t.tree.path("INFO/tool.txt");

    struct Run {
        std::vector<std::string> harmless;  // keys after which it must still run
        std::string ending;                 // the key that ends it
    } runs[] = {
        {{"w", "Left", "Return", "F5", "KP_0"}, "Escape"},
        {{}, "q"},
        {{}, "shift+q"},  // the pump reads the unshifted symbol
    };
    for (const Run& r : runs) {
        pid_t pid = spawn({t.exe}, x.display(), out);
        if (!waitForWindow(x.display(), pid, tool)) {
            stop(pid);
            FAIL() << "no window: " << vxtest::readFile(out);
        }
        for (const std::string& key : r.harmless) xdotool(x.display(), {"key", key}, tool);
        if (!r.harmless.empty()) {
            EXPECT_EQ(waitFor(pid, 0.5), -1) << "ended by one of the ordinary keys";
            const std::string geometry =
                xdotool(x.display(), {"search", "--name", "^Brenvolt$", "getwindowgeometry"}, tool);
            EXPECT_NE(geometry.find("Geometry: 800x600"), std::string::npos) << geometry;
        }
        xdotool(x.display(), {"key", r.ending}, tool);
        int status = waitFor(pid);
        if (status == -1) stop(pid);
        EXPECT_EQ(status, 0) << r.ending;
    }

    // the start-up lines of the last run, up to the graphics card
    const std::string text = vxtest::plainText(vxtest::readFile(out));
    const std::string expected =
        "\ne_Int: A grafikus motor elindult (CPU: x86), be\xa0ll\xa1t\xa0sok alkalmaz\xa0sa...";
    EXPECT_EQ(text.compare(0, expected.size(), expected), 0) << text;
    const std::string chain =
        "e_Int: PRE_g_Init... \n"
        "g_Int: Beallitasok alkalmazasa... \n"
        "g_Int: Nincs CONFIG, folytatas az eloredefinialt ertekekkel... \n"
        "g_Int: Aktiv\xe1l\xe1s: 1280x1024:32" + FAIL + "g_Int: Aktiv\xe1l\xe1s: 1024x768:32" + FAIL +
        "g_Int: Aktiv\xe1l\xe1s: 800x600:16" + FAIL +
        "g_Int: Nincs hardveres gyors\xedt\xe1s.\n"
        "g_Int: K\xeds\xe9rlet a folytat\xe1sra ablakos m\xf3" "dban...\n"
        "g_Int: GPU: ";
    EXPECT_NE(text.find(chain), std::string::npos) << text;
    EXPECT_NE(text.find("llvmpipe"), std::string::npos);
    EXPECT_NE(text.find("\ng_Int: Az OpenGL verzi\xf3ja "), std::string::npos);
    EXPECT_NE(text.find("  [OK]\ng_Int: ...RGBA\n       ...FRQ "), std::string::npos) << text;

    // Engine load's capability table: on llvmpipe only PN triangles are
    // missing, the unit count follows, and shadow maps need no warning.
    const size_t table = text.find("\ng_Int: GL_ARB_MULTITEXTURE ");
    ASSERT_NE(table, std::string::npos) << text;
    const std::string rest = text.substr(table);
    size_t failures = 0;
    for (size_t at = rest.find("[HIBA]"); at != std::string::npos; at = rest.find("[HIBA]", at + 1))
        ++failures;
    EXPECT_EQ(failures, 1u) << rest;
    EXPECT_NE(rest.find("g_Int: GL_ATI_PN_TRIANGLES" + std::string(46, ' ') + "[HIBA]\n"),
              std::string::npos) << rest;
    EXPECT_NE(rest.find("\ng_Int: Egy menetben felfesziheto texturak szama: "), std::string::npos) << rest;
    EXPECT_EQ(rest.find("arnyek"), std::string::npos) << rest;
}

// Runs a program started with holdEachFrame frame by frame and hands each
// shown frame's screen (800 x 600) to look while the program is held, until
// look returns false, the program ends or `seconds` pass. The program is
// stopped at the end.
template <class Look>
void stepFrames(pid_t pid, Display* d, Look look, double seconds = kDeadline) {
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                              std::chrono::duration<double>(seconds));
    for (bool resume = false; nextFrame(pid, resume, deadline); resume = true)
        if (!look(grabScreen(d, 800, 600))) break;
    kill(pid, SIGCONT);
    stop(pid);
}

// The window's first picture is the start-up screen: the diagnostic lines and
// the extension grid with its green entries. It lasts only a few frames, so
// the program stops itself after every frame and the screen is grabbed while
// it is held: no picture can slip by, however busy the machine. The grab
// with the most green is written to <build>/golden-diff/program_startup_screen.png
// (a copy from this machine is docs/screenshots/startup_screen.png).
TEST(Program, FirstPictureIsTheStartupScreen) {
    vxtest::PrivateX x("800x600x24");
    ASSERT_FALSE(x.display().empty()) << "Xvfb did not start";
    Display* d = XOpenDisplay(x.display().c_str());
    ASSERT_NE(d, nullptr);
    ProgramTree t;
    const std::string out = t.tree.path("INFO/out.txt");
    pid_t pid = spawn({t.exe}, x.display(), out, true);

    constexpr int kW = 800, kH = 600;
    std::vector<uint8_t> first, best;
    int bestGreen = -1;
    bool lit = false;
    stepFrames(pid, d, [&](std::vector<uint8_t> rgb) {
        const int green = greenPixels(rgb);
        if (!lit && litPixels(rgb) >= 1000) {
            lit = true;
            first = rgb;
        }
        if (green > bestGreen) {
            bestGreen = green;
            best = std::move(rgb);
        }
        return !(bestGreen > 500 && green < bestGreen / 2);  // on until the grid has faded or gone
    });
    XCloseDisplay(d);

    ASSERT_TRUE(lit) << "the window stayed black: " << vxtest::readFile(out);
    // The first picture already holds the opening lines (the sound line's frame).
    EXPECT_GT(litPixels(first), 3000);
    EXPECT_LT(greenPixels(first), 100) << "the grid comes with the second frame";
    EXPECT_GT(litPixels(best), 30000) << "too little drawn for the start-up screen";
    EXPECT_GT(bestGreen, 500) << "no green extension names";
    if (const char* dir = std::getenv("VEXEL_GOLDEN_OUT")) {
        fs::create_directories(dir);
        EXPECT_TRUE(vxtest::writePNG(std::string(dir) + "/program_startup_screen.png", kW, kH, best));
    }
}

TEST(Program, ConsoleLinesReachAFileBeforeTheProgramEnds) {
    vxtest::PrivateX x("800x600x24");
    ASSERT_FALSE(x.display().empty()) << "Xvfb did not start";
    ProgramTree t;
    const std::string out = t.tree.path("INFO/out.txt");
    pid_t pid = spawn({t.exe}, x.display(), out);
    // Read while it runs (engine load prints its table after the window
    // opens), then end it as a terminal's Ctrl+C would.
    std::string text;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(kDeadline);
    while (std::chrono::steady_clock::now() < end) {
        text = vxtest::plainText(vxtest::readFile(out));
        if (text.find("\ng_Int: GL_ARB_MULTITEXTURE ") != std::string::npos) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(pid, SIGINT);
    const int status = waitFor(pid);
    if (status == -1) stop(pid);
    EXPECT_NE(text.find("\ng_Int: GPU: "), std::string::npos) << text;
    EXPECT_NE(text.find("\ng_Int: GL_ARB_MULTITEXTURE "), std::string::npos) << text;
    // whole lines only: nothing is left in a buffer half written
    EXPECT_EQ(text.back(), '\n') << text;
}

// Waits until the program opens the file `name` in the watched folder; false
// when it has not within the time limit.
bool waitForOpen(int watch, const std::string& name, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    alignas(inotify_event) char buf[4096];
    while (std::chrono::steady_clock::now() < end) {
        pollfd p = {watch, POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) continue;
        const ssize_t n = read(watch, buf, sizeof buf);
        for (ssize_t at = 0; at < n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(buf + at);
            if (e->len > 0 && name == e->name) return true;
            at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
        }
    }
    return false;
}

// Esc while the show plays ends the program with status 0. The show has
// begun once it looks for its music "kavrel" (the loading stage plays
// another file), which a watch on the music folder sees.
TEST(Program, EscapeDuringTheShowEndsItWithStatusZero) {
    vxtest::PrivateX x("800x600x24");
    ASSERT_FALSE(x.display().empty()) << "Xvfb did not start";
    ProgramTree t;
    t.tree.write("DATA/aud/kavrel.ogg", "not music: only looked for");
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, t.tree.path("DATA/aud").c_str(), IN_OPEN), 0);
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // the music is looked for only where audio opens

    const std::string out = t.tree.path("INFO/out.txt");
    pid_t pid = spawn({t.exe}, x.display(), out);
    const bool showing = waitForOpen(watch, "kavrel.ogg", kDeadline);
    close(watch);
    if (!showing) {
        stop(pid);
        FAIL() << "the show never began: " << vxtest::readFile(out);
    }
    EXPECT_EQ(waitFor(pid, 1.0), -1) << "the show ended by itself";
    xdotool(x.display(), {"key", "Escape"}, t.tree.path("INFO/tool.txt"));
    const int status = waitFor(pid);
    if (status == -1) stop(pid);
    EXPECT_EQ(status, 0);
    EXPECT_NE(vxtest::plainText(vxtest::readFile(out)).find("e_Int: Program lez\xe1r\xe1sa..."), std::string::npos);
}

TEST(Program, NoDisplayEndsWithAnError) {
    ProgramTree t;
    const std::string out = t.tree.path("INFO/out.txt");
    pid_t pid = spawn({t.exe, "NOLOGO"}, "", out);
    int status = waitFor(pid);
    if (status == -1) stop(pid);
    EXPECT_NE(status, 0);
    EXPECT_NE(status, -1);
    const std::string text = vxtest::plainText(vxtest::readFile(out));
    EXPECT_NE(text.find("\ng_Int: Az X megjelen\xedt\xf5 nem nyithat\xf3 meg (DISPLAY)"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("[HIBA]\n"), std::string::npos);
}

// The program runs as it was started: under its own name (what ps, pgrep
// and killall look for) and with the environment it was given, which the
// processes it starts inherit.
TEST(Program, RunsUnderItsOwnNameWithTheEnvironmentGiven) {
    vxtest::PrivateX x("800x600x24");
    ASSERT_FALSE(x.display().empty()) << "Xvfb did not start";
    ProgramTree t;
    const std::string out = t.tree.path("INFO/out.txt");
    // A mark to find in the child's environment, and no glibc tunables:
    // the program must not add any.
    const char* tunables = getenv("GLIBC_TUNABLES");
    const std::string keptTunables = tunables ? tunables : "";
    unsetenv("GLIBC_TUNABLES");
    setenv("VEXEL_TEST_MARK", "as-given", 1);
    const pid_t pid = spawn({t.exe}, x.display(), out, true);
    unsetenv("VEXEL_TEST_MARK");
    if (tunables) setenv("GLIBC_TUNABLES", keptTunables.c_str(), 1);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(static_cast<int>(kDeadline));
    const bool held = nextFrame(pid, false, deadline);
    const std::string proc = "/proc/" + std::to_string(pid);
    const std::string name = vxtest::readFile(proc + "/comm");
    const std::string environ = vxtest::readFile(proc + "/environ");
    kill(pid, SIGCONT);
    stop(pid);
    ASSERT_TRUE(held) << "no frame shown: " << vxtest::readFile(out);
    EXPECT_EQ(name, "vexel\n");
    EXPECT_NE(environ.find(std::string("VEXEL_TEST_MARK=as-given") + '\0'), std::string::npos);
    EXPECT_EQ(environ.find("GLIBC_TUNABLES"), std::string::npos) << "the environment was changed";
    const std::string text = vxtest::readFile(out);
    const std::string first = "A grafikus motor elindult";
    const size_t line = text.find(first);
    ASSERT_NE(line, std::string::npos) << text;
    EXPECT_EQ(text.find(first, line + 1), std::string::npos) << "started twice: " << text;
}

TEST(PointerMoves, ToARootPositionAndByAnOffset) {
    vxtest::PrivateX x("800x600x24");
    ASSERT_FALSE(x.display().empty()) << "Xvfb did not start";
    setenv("DISPLAY", x.display().c_str(), 1);
    Display* d = XOpenDisplay(nullptr);
    ASSERT_NE(d, nullptr);
    auto pointer = [d] {
        Window root, child;
        int rootX = 0, rootY = 0, winX, winY;
        unsigned mask;
        XQueryPointer(d, DefaultRootWindow(d), &root, &child, &rootX, &rootY, &winX, &winY, &mask);
        return std::make_pair(rootX, rootY);
    };
    EgerMozgatAbszolut(100, 200);
    EXPECT_EQ(pointer(), std::make_pair(100, 200));
    EgerMozgatRelativ(5, -7);
    EXPECT_EQ(pointer(), std::make_pair(105, 193));
    EgerMozgatRelativ(-105, 0);
    EXPECT_EQ(pointer(), std::make_pair(0, 193));
    XCloseDisplay(d);
}

// The loading screen of a real run with the generated content. The program
// stops itself after every frame and the screen is grabbed while it is held.
// A grab shows the loading screen when the band along the bottom holds at
// least the title picture, without the start-up screen's green extension
// names; the first grab after them that does not ends the loading screen
// (the show begins with black frames). The regions hold for the frame drawn
// straight into the window and for the rendered square stretched over it:
// the rabbit stands in the middle, above the band, where no picture lies;
// the cover uncovers more of the band with every step. A grab from the
// middle of the loading is written to <build>/golden-diff/program_loading_screen.png
// (a copy from this machine is docs/screenshots/loading_screen.png).
TEST(Program, LoadingScreenShowsTheRabbitAndTheCoverMovingRight) {
    vxtest::PrivateX x("800x600x24");
    ASSERT_FALSE(x.display().empty()) << "Xvfb did not start";
    Display* d = XOpenDisplay(x.display().c_str());
    ASSERT_NE(d, nullptr);
    const char* dist = std::getenv("VEXEL_DIST");
    ASSERT_NE(dist, nullptr);
    vxtest::RunTree scratch;  // for the console text
    const std::string out = scratch.path("INFO/out.txt");
    pid_t pid = spawn({std::string(dist) + "/bin/vexel"}, x.display(), out, true);

    constexpr int kW = 800, kH = 600;
    auto rabbit = [](const std::vector<uint8_t>& rgb) { return litIn(rgb, kW, 200, 240, 600, 385); };
    auto band = [](const std::vector<uint8_t>& rgb) { return litIn(rgb, kW, 0, 430, kW, 560); };
    std::vector<std::vector<uint8_t>> loading;
    bool ended = false;
    stepFrames(pid, d, [&](std::vector<uint8_t> rgb) {
        if (greenPixels(rgb) <= 500 && band(rgb) > 1000) {
            loading.push_back(std::move(rgb));
            return true;
        }
        ended = !loading.empty();
        return !ended;
    }, 270);  // the whole loading stage: the longest wait here, still within the suite's 300 s a test
    XCloseDisplay(d);

    EXPECT_TRUE(ended) << "the loading screen never ended: " << vxtest::readFile(out);
    ASSERT_GE(loading.size(), 2u) << "no loading screen seen";
    if (const char* dir = std::getenv("VEXEL_GOLDEN_OUT")) {
        fs::create_directories(dir);
        EXPECT_TRUE(vxtest::writePNG(std::string(dir) + "/program_loading_screen.png", kW, kH,
                                     loading[loading.size() / 2]));
    }
    int withoutRabbit = 0;
    for (const auto& grab : loading) withoutRabbit += rabbit(grab) <= 300;
    EXPECT_EQ(withoutRabbit, 0) << "of " << loading.size() << " loading grabs";
    EXPECT_GT(band(loading.back()), band(loading.front()) + 5000) << "the cover did not move right";
}

// The Linux process of a Windows program under wine: the one whose first
// argument ends in `name` (wine names its processes by their Windows command
// line); -1 when there is none. Not a child of ours: wine starts it.
static pid_t windowsProcess(const std::string& name) {
    for (const auto& e : fs::directory_iterator("/proc")) {
        const std::string pidText = e.path().filename().string();
        if (pidText.find_first_not_of("0123456789") != std::string::npos) continue;
        const std::string cmd = vxtest::readFile(e.path().string() + "/cmdline");
        const std::string first = cmd.substr(0, cmd.find('\0'));
        if (first.size() >= name.size() && first.compare(first.size() - name.size(), name.size(), name) == 0)
            return static_cast<pid_t>(std::stoi(pidText));
    }
    return -1;
}

// The Windows program under wine (VEXEL_WINDOWS_EXE, run by VEXEL_WINE) in a
// run tree with the content of the Linux build (VEXEL_DIST). Run by the
// Windows leg of build.sh; skipped elsewhere.
// The start-up screen (its green extension names) and the loading screen (the
// band along the bottom) must appear, the show must begin (it opens its music,
// named "kavrel.mp3" and shipped as "kavrel.ogg", which a watch on the music
// folder sees), and Esc, polled once a frame, ends it with status 0. The
// console is code page 852. The grabs go to <golden-diff>/wine_*.png.
TEST(WindowsProgram, StartsUnderWineAndEndsOnEscape) {
    const char* exe = std::getenv("VEXEL_WINDOWS_EXE");
    const char* wine = std::getenv("VEXEL_WINE");
    const char* dist = std::getenv("VEXEL_DIST");
    if (!exe || !wine || !dist) GTEST_SKIP() << "no Windows build to run (VEXEL_WINDOWS_EXE, VEXEL_WINE)";
    vxtest::PrivateX x("800x600x24");
    ASSERT_FALSE(x.display().empty()) << "Xvfb did not start";
    Display* d = XOpenDisplay(x.display().c_str());
    ASSERT_NE(d, nullptr);

    // Its own tree: the program and links to the content's files, the folders
    // real; the watched music file is a copy (an open through a link is seen
    // in the folder of the link's target).
    vxtest::RunTree t;
    std::error_code ec;
    fs::copy_file(exe, t.path("bin/vexel.exe"), ec);
    ASSERT_FALSE(ec) << ec.message();
    for (const auto& e : fs::recursive_directory_iterator(std::string(dist) + "/DATA")) {
        const fs::path to = fs::path(t.path("DATA")) / fs::relative(e.path(), std::string(dist) + "/DATA");
        if (e.is_directory()) fs::create_directories(to);
        else fs::create_symlink(e.path(), to);
    }
    const std::string music = t.path("DATA/aud/kavrel.ogg");
    fs::remove(music);
    fs::copy_file(std::string(dist) + "/DATA/aud/kavrel.ogg", music, ec);
    ASSERT_FALSE(ec) << ec.message();
    for (const auto& e : fs::directory_iterator(std::string(dist) + "/INFO"))
        fs::copy_file(e.path(), fs::path(t.path("INFO")) / e.path().filename(),
                      fs::copy_options::overwrite_existing);
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, t.path("DATA/aud").c_str(), IN_OPEN), 0);

    const std::string out = t.path("INFO/out.txt");
    // wine needs DISPLAY, the program must not see it: freeglut would take it
    // for the name of a Windows display device and fail its mode changes.
    // Wine's own command interpreter empties it between the two.
    pid_t pid = spawn({wine, "cmd", "/c", "set DISPLAY=&& vexel.exe"}, x.display(), out);
    constexpr int kW = 800, kH = 600;
    auto band = [](const std::vector<uint8_t>& rgb) { return litIn(rgb, kW, 0, 430, kW, 560); };
    std::vector<uint8_t> startup, loading;
    int bestGreen = 0, bestBand = 0;
    bool showing = false;
    // The start-up screen lasts a few frames: the screen is grabbed as often
    // as the grab allows (wine's process is not ours to hold between grabs).
    const auto start = std::chrono::steady_clock::now();
    while (!showing && std::chrono::steady_clock::now() - start < std::chrono::seconds(300)) {
        if (waitFor(pid, 0.01) != -1) break;  // ended early
        std::vector<uint8_t> rgb = grabScreen(d, kW, kH);
        const int green = greenPixels(rgb);
        if (green > bestGreen) {
            bestGreen = green;
            startup = rgb;
        } else if (green <= 500 && band(rgb) > bestBand) {
            bestBand = band(rgb);
            loading = std::move(rgb);
        }
        alignas(inotify_event) char buf[4096];
        for (ssize_t n = read(watch, buf, sizeof buf), at = 0; n > 0 && at < n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(buf + at);
            if (e->len > 0 && std::string("kavrel.ogg") == e->name) showing = true;
            at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
        }
    }
    close(watch);
    int status = -1;
    if (showing) {
        const std::string tool = t.path("INFO/tool.txt");
        xdotool(x.display(), {"search", "--name", "^Brenvolt$", "windowfocus"}, tool);
        xdotool(x.display(), {"keydown", "Escape"}, tool);  // held: the key is polled, not an event
        status = waitFor(pid, 60);
        xdotool(x.display(), {"keyup", "Escape"}, tool);
    }
    if (status == -1) {
        stop(pid);
        if (const pid_t left = windowsProcess("vexel.exe"); left > 0) kill(left, SIGKILL);
    }
    XCloseDisplay(d);
    const std::string text = vxtest::readFile(out);

    EXPECT_TRUE(showing) << "the show never began: " << text;
    EXPECT_EQ(status, 0) << text;
    EXPECT_NE(text.find("llvmpipe"), std::string::npos) << "not wine's GL on the software rasteriser: " << text;
    EXPECT_NE(text.find("e_Int: Program lez\xa0r\xa0sa..."), std::string::npos) << text;
    EXPECT_GT(bestGreen, 500) << "no start-up screen with green extension names";
    EXPECT_GT(litPixels(startup), 30000) << "too little drawn for the start-up screen";
    EXPECT_GT(bestBand, 1000) << "no loading screen";
    if (const char* dir = std::getenv("VEXEL_GOLDEN_OUT")) {
        fs::create_directories(dir);
        if (!startup.empty()) vxtest::writePNG(std::string(dir) + "/wine_startup_screen.png", kW, kH, startup);
        if (!loading.empty()) vxtest::writePNG(std::string(dir) + "/wine_loading_screen.png", kW, kH, loading);
    }
}
