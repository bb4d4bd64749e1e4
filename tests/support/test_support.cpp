// Implementation of the shared test helpers (run tree, stdout capture, GL
// window, PNG files).
#include "test_support.h"

#include <GL/glew.h>
#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/engine_init.h"
#include "core/console.h"
#include "core/frame_clock.h"
#include "core/polygon_pool.h"
#include "resources/resource_tables.h"

namespace fs = std::filesystem;

#if defined(__SANITIZE_ADDRESS__)
// The engine's tables are large static arrays; the leak check at exit scans
// them all and takes seconds per process, also for gtest's test listing,
// which ctest runs without the test environment.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
#endif

namespace vxtest {

namespace {

// The run trees this process made and still has. A test that ends the
// process through exit() (the engine's shutdown, in a death test's child)
// never reaches their destructors, so they are removed when it exits. Only
// the process that made a tree removes it: a forked child leaves its
// parent's trees alone.
struct LiveTrees {
    // Pid of the process the list belongs to. It is 0 until this process, or one it was forked
    // from, makes its first tree, so a forked child starts out holding its parent's pid here.
    pid_t owner = 0;
    std::vector<std::string> roots;
};
LiveTrees& liveTrees() {
    static LiveTrees* trees = new LiveTrees;  // never destroyed: the exit handler reads it last
    return *trees;
}

// Exit handler. The owner check makes a forked child that calls exit() leave its parent's trees
// alone, as a fork-style death test's child does: with the parent as pid 100 and the child as 101,
// the child finds owner 100 and returns at once.
void removeLiveTrees() {
    LiveTrees& live = liveTrees();
    if (live.owner != getpid()) return;
    for (const std::string& root : live.roots) {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    live.roots.clear();
}

void keepTree(const std::string& root) {
    LiveTrees& live = liveTrees();
    if (live.owner != getpid()) {  // first tree of this process
        // atexit registrations are inherited across fork, so the handler is added only when no
        // process in this line has added it yet; a re-executed death test child starts again from
        // 0 and adds its own.
        if (live.owner == 0) std::atexit(removeLiveTrees);
        live.owner = getpid();
        live.roots.clear();  // a parent's trees, inherited by fork
    }
    live.roots.push_back(root);
}

// Called after the destructor has removed the tree, so the exit handler does not remove that path
// again; by then mkdtemp may have given the same name to a newer tree.
void forgetTree(const std::string& root) {
    LiveTrees& live = liveTrees();
    if (live.owner != getpid()) return;
    live.roots.erase(std::remove(live.roots.begin(), live.roots.end(), root), live.roots.end());
}

}  // namespace

RunTree::RunTree() {
    char tmpl[] = "/tmp/vexel-test-XXXXXX";
    char* dir = mkdtemp(tmpl);
    // On failure root_ stays empty: the working directory is not changed and the destructor does
    // nothing.
    if (!dir) {
        ADD_FAILURE() << "mkdtemp failed";
        return;
    }
    root_ = dir;
    // Noted before any folder is made, so the tree is removed at exit even if the test ends while
    // the tree is being filled.
    keepTree(root_);
    for (const char* sub : {"bin", "INFO", "DATA/glm", "DATA/tex", "DATA/engine", "DATA/map",
                            "DATA/aud", "DATA/shd", "DATA/config"})
        fs::create_directories(root_ + "/" + sub);
    oldCwd_ = fs::current_path().string();
    if (chdir((root_ + "/bin").c_str()) != 0) ADD_FAILURE() << "chdir into run tree failed";
}

RunTree::~RunTree() {
    if (root_.empty()) return;
    if (chdir(oldCwd_.c_str()) != 0) { /* the tree is removed regardless */ }
    std::error_code ec;
    fs::remove_all(root_, ec);
    forgetTree(root_);
}

void RunTree::write(const std::string& rel, const std::string& bytes) const {
    std::ofstream f(path(rel), std::ios::binary);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void RunTree::copyFixture(const std::string& fixture, const std::string& rel) const {
    std::error_code ec;
    // overwrite_existing lets a fixture replace a file the tree already holds. A failure marks the
    // test failed but lets it go on.
    fs::copy_file(fixturePath(fixture), path(rel), fs::copy_options::overwrite_existing, ec);
    if (ec) ADD_FAILURE() << "cannot copy fixture " << fixture << ": " << ec.message();
}

void RunTree::copyLevelFixture() const {
    fs::create_directories(path("DATA/map/kispalya"));
    for (const char* f : {"hma1.dat", "hma2.dat", "hma3.dat"})
        copyFixture(std::string("level/map/kispalya/") + f, std::string("DATA/map/kispalya/") + f);
    for (const char* f : {"kocka.glm", "oszlop.glm"})
        copyFixture(std::string("level/glm/") + f, std::string("DATA/glm/") + f);
}

std::string fixturePath(const std::string& name) {
    const char* dir = std::getenv("VEXEL_FIXTURES");
    return std::string(dir ? dir : "tests/fixtures") + "/" + name;
}

std::string plainText(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        // An escape sequence is skipped up to and including its closing 'm'. The inner loop stops
        // on the 'm' and the for loop's ++i steps past it, so "\x1b[31mA" gives "A". An escape
        // with no 'm' after it drops the rest of the text.
        if (s[i] == '\x1b') {
            while (i < s.size() && s[i] != 'm') ++i;
            continue;
        }
        out += s[i];
    }
    return out;
}

std::string readFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

bool fileExists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

StdoutCapture::StdoutCapture() {
    fflush(stdout);
    char tmpl[] = "/tmp/vexel-stdout-XXXXXX";
    int fd = mkstemp(tmpl);
    // When no temporary file can be made, nothing is redirected and savedFd_ stays -1, so take()
    // returns an empty string.
    if (fd < 0) return;
    tmpPath_ = tmpl;
    savedFd_ = dup(1);
    // Descriptor 1 itself now points at the file, so printf, std::cout and anything else writing
    // to descriptor 1 are all captured.
    dup2(fd, 1);
    close(fd);
}

std::string StdoutCapture::take() {
    if (taken_ || savedFd_ < 0) return {};
    fflush(stdout);
    dup2(savedFd_, 1);
    close(savedFd_);
    savedFd_ = -1;
    taken_ = true;
    std::string out = readFile(tmpPath_);
    unlink(tmpPath_.c_str());
    return out;
}

StdoutCapture::~StdoutCapture() { take(); }

void ensureGLWindow() {
    static bool ready = false;
    if (ready) return;
    if (!std::getenv("DISPLAY")) {
        // FAIL() returns from this function only, so ready stays false and the next call checks
        // the display again.
        FAIL() << "no X display: run the tests under xvfb-run";
    }
    int argc = 1;
    char arg0[] = "vexel-test";
    char* argv[] = {arg0, nullptr};
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowSize(800, 600);
    glutCreateWindow("vexel-test");
    glewExperimental = GL_TRUE;
    glewInit();
    glGetError();  // GLEW may leave an error behind on core-less contexts
    ready = true;
}

std::vector<uint8_t> readPixelsRGB(int x, int y, int w, int h) {
    std::vector<uint8_t> bottomUp(static_cast<size_t>(w) * h * 3);
    // Alignment 1 keeps the rows packed. With w = 5 a row is 15 bytes; the default alignment of 4
    // would pad it to 16 and shift every later row.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, w, h, GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<uint8_t> top(bottomUp.size());
    size_t row = static_cast<size_t>(w) * 3;
    // GL returns the bottom row first, so row r of the result is buffer row h - 1 - r: with h =
    // 600, the top row comes from buffer row 599.
    for (int r = 0; r < h; ++r)
        std::copy_n(&bottomUp[(h - 1 - r) * row], row, &top[r * row]);
    return top;
}

void slotTexture(uint32_t slot, int w, int h, const std::vector<uint8_t>& rgb) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, w, h, 0, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    texture[slot] = name;
}

std::vector<uint8_t> grabBackBuffer(int x, int y, int w, int h) {
    glFinish();
    glReadBuffer(GL_BACK);
    return readPixelsRGB(x, y, w, h);
}

PixelChange changedPixels(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int w, int threshold) {
    // The height follows from the shorter buffer: 800-wide buffers of 800 x 600 x 3 bytes give h =
    // 600. A w of 0 or less gives an empty rectangle, so nothing is counted.
    const int h = w > 0 ? static_cast<int>(std::min(a.size(), b.size()) / 3 / static_cast<size_t>(w)) : 0;
    return changedPixels(a, b, w, threshold, {0, 0, w, h});
}

PixelChange changedPixels(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int w, int threshold,
                          PixelRect r) {
    PixelChange c;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            const size_t i = (static_cast<size_t>(y) * w + x) * 3;
            // Pixels of the rectangle that lie past the end of either buffer are skipped, so only
            // what both pictures hold is counted.
            if (i + 2 >= a.size() || i + 2 >= b.size()) continue;
            // The sum of the three channel differences: (10, 20, 30) against (12, 20, 27) gives 2
            // + 0 + 3 = 5, which counts only when threshold is below 5. Coordinates are summed and
            // then divided by the count below; with no pixel counted, the centre stays at (0, 0).
            const int d = std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) + std::abs(a[i + 2] - b[i + 2]);
            if (d > threshold) {
                ++c.count;
                c.x += x;
                c.y += y;
            }
        }
    if (c.count) {
        c.x /= c.count;
        c.y /= c.count;
    }
    return c;
}

void expectMatchesGolden(const std::string& name, int w, int h, const std::vector<uint8_t>& rgb) {
    ASSERT_EQ(rgb.size(), static_cast<size_t>(w) * h * 3) << name << ": picture size";
    const std::string golden = fixturePath("golden/" + name + ".png");
    if (std::getenv("VEXEL_UPDATE_GOLDEN")) {
        ASSERT_TRUE(writePNG(golden, w, h, rgb)) << golden;
        GTEST_SKIP() << "golden picture rewritten: " << golden;
    }
    int gw = 0, gh = 0;
    std::vector<uint8_t> want;
    ASSERT_TRUE(readPNG(golden, gw, gh, want)) << "cannot read " << golden;
    ASSERT_EQ(gw, w) << golden;
    ASSERT_EQ(gh, h) << golden;

    int off = 0, worst = 0;
    long total = 0;
    int minX = w, minY = h, maxX = -1, maxY = -1;
    std::vector<uint8_t> diff(rgb.size());
    for (size_t i = 0; i < rgb.size(); ++i) {
        const int d = std::abs(int(rgb[i]) - int(want[i]));
        total += d;
        worst = std::max(worst, d);
        // Each channel difference is multiplied by 8 and capped at 255, so a difference of 32 or
        // more shows at full strength. off counts channels, not pixels.
        diff[i] = static_cast<uint8_t>(std::min(255, d * 8));
        if (d > 2) {
            ++off;
            // Byte i belongs to pixel i / 3: with w = 800, byte 2403 is pixel 801, at x 1, y 1.
            const int px = static_cast<int>(i / 3);
            minX = std::min(minX, px % w);
            maxX = std::max(maxX, px % w);
            minY = std::min(minY, px / w);
            maxY = std::max(maxY, px / w);
        }
    }
    const double mean = double(total) / double(rgb.size());
    // Both limits must hold to pass. Nine channels off fails even with a tiny mean, and so does a
    // mean of 0.2 with no channel off by more than 2.
    if (off <= 8 && mean < 0.2) return;

    std::string where = "(nowhere above 2)";
    if (maxX >= 0)
        where = "x " + std::to_string(minX) + ".." + std::to_string(maxX) + ", y " + std::to_string(minY) +
                ".." + std::to_string(maxY);
    std::string saved;
    if (const char* out = std::getenv("VEXEL_GOLDEN_OUT")) {
        std::error_code ec;
        fs::create_directories(out, ec);
        const std::string base = std::string(out) + "/" + name;
        if (writePNG(base + ".actual.png", w, h, rgb) && writePNG(base + ".diff.png", w, h, diff))
            saved = "; wrote " + base + ".actual.png and .diff.png";
    }
    ADD_FAILURE() << name << " differs from its golden picture: " << off
                  << " channels off by more than 2 (at most 8 allowed), mean difference " << mean
                  << " (below 0.2 allowed), largest " << worst << ", in " << where << saved;
}

void loadEngineQuietly() {
    ensureGLWindow();
    // Lives until the function returns, so the output of both loads is captured and dropped when
    // its destructor runs.
    StdoutCapture quiet;
    ModellekMemoriaElokeszul();
    BrvoLoadEngine();
}

void startEngineOnFakeClock(double clockStep) {
    ensureGLWindow();
    vx_useFakeClock(1000.0, clockStep);
    loadEngineQuietly();
}

PrivateX::PrivateX(const char* screen) {
    int fds[2];
    if (pipe(fds) != 0) return;
    // If fork fails, pid_ is -1. The parent path below then closes the write end, the read sees
    // end of file, and display_ stays empty.
    pid_ = fork();
    if (pid_ == 0) {
        close(fds[0]);
        const int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, 1);
        dup2(devnull, 2);
        const std::string fd = std::to_string(fds[1]);
        // -displayfd makes Xvfb pick a free display number and write it, followed by a newline, to
        // the inherited write end.
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen, "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    // With the parent's write end closed, the read end reports end of file as soon as the child's
    // copy closes, for example when exec fails. The read then ends at once rather than waiting out
    // the deadline.
    close(fds[1]);
    // The server writes its display number once it listens; a busy machine
    // only makes that slower, so the wait is bounded by a generous deadline.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    pollfd p = {fds[0], POLLIN, 0};
    std::string number;
    char c = 0;
    while (c != '\n') {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now()).count();
        // A passed deadline, a poll timeout or error, or end of file all discard what was read, so
        // a partial number is never used. A line "5\n" gives ":5".
        if (left <= 0 || poll(&p, 1, static_cast<int>(left)) <= 0 || read(fds[0], &c, 1) != 1) {
            number.clear();
            break;
        }
        if (c != '\n') number += c;
    }
    close(fds[0]);
    if (!number.empty()) display_ = ":" + number;
}

PrivateX::~PrivateX() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
}

}  // namespace vxtest
