// The remote-controlled program driven as another program drives it: each
// "engine.in" is written only when the previous one is gone (under another
// name, then renamed, so the engine never reads half a file), and answers
// are read from "engine.out" once they are complete. One session: a model
// loaded, placed, turned and read back, the camera set and read back, a walk
// order followed to its end, contact and line-of-fire queries on two boxes,
// an overlay and a text, a screenshot of the placed model, then the tests'
// level with model 200 as the hero walking while 'w' is held, and "LA"
// ending the program with status 0. Every wait is bounded by a generous
// deadline; none races the program.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "program_run.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

// The driver's side of the two files.
class Driver {
public:
    explicit Driver(const std::string& bin) : bin_(bin) {}

    // Waits until the engine has taken the previous command, then hands it
    // this one in whole.
    bool send(const std::string& command) {
        if (!waitGone()) return false;
        const std::string tmp = bin_ + "/engine.in.part";
        FILE* f = std::fopen(tmp.c_str(), "wb");
        if (!f) return false;
        std::fwrite(command.data(), 1, command.size(), f);
        std::fclose(f);
        return std::rename(tmp.c_str(), (bin_ + "/engine.in").c_str()) == 0;
    }

    // Sends a query and returns its answer once it holds `lines` lines;
    // empty when none came within the deadline.
    std::string query(const std::string& command, int lines) {
        std::remove((bin_ + "/engine.out").c_str());
        if (!send(command) || !waitGone()) return "";
        const auto end = Clock::now() + std::chrono::duration<double>(vxtest::kDeadline);
        while (Clock::now() < end) {
            const std::string s = vxtest::readFile(bin_ + "/engine.out");
            int n = 0;
            for (char c : s) n += c == '\n';
            if (n >= lines) return s;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return "";
    }

    // The numbers of an answer.
    std::vector<double> numbers(const std::string& command, int lines) {
        std::istringstream in(query(command, lines));
        std::vector<double> v;
        for (double d; in >> d;) v.push_back(d);
        return v;
    }

    // Lets at least one whole frame be drawn after the commands so far: the
    // engine takes the second "AA" only after the frame that the first asked
    // for; the third makes sure that frame has reached the X server.
    bool frame() { return send("AA\n") && send("AA\n") && send("AA\n") && waitGone(); }

    bool waitGone() {
        const auto end = Clock::now() + std::chrono::duration<double>(vxtest::kDeadline);
        while (Clock::now() < end) {
            if (!vxtest::fileExists(bin_ + "/engine.in")) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

private:
    std::string bin_;
};

constexpr int kW = 800, kH = 600;

// Centre of the pixels that differ between two grabs, and how many do.
struct Change {
    int count = 0;
    double x = 0, y = 0;
};
Change changed(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int x0, int y0, int x1, int y1) {
    Change c;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const size_t i = (static_cast<size_t>(y) * kW + x) * 3;
            if (std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) + std::abs(a[i + 2] - b[i + 2]) > 30) {
                ++c.count;
                c.x += x;
                c.y += y;
            }
        }
    if (c.count) c.x /= c.count, c.y /= c.count;
    return c;
}

std::string lines(std::initializer_list<std::string> l) {
    std::string s;
    for (const std::string& x : l) s += x + "\n";
    return s;
}

}  // namespace

TEST(RemoteProgram, WholeSessionThroughTheCommandFile) {
    vxtest::PrivateX x("800x600x24");
    ASSERT_FALSE(x.display().empty()) << "Xvfb did not start";
    Display* d = XOpenDisplay(x.display().c_str());
    ASSERT_NE(d, nullptr);
    vxtest::ProgramTree t("vexel-remote");
    t.tree.copyLevelFixture();
    t.tree.write("DATA/tex/piros.tga", vxtest::tga(16, [](int, int, uint8_t* c) { c[0] = 255; }));
    const std::string out = t.tree.path("INFO/out.txt");
    const std::string tool = t.tree.path("INFO/tool.txt");
    Driver drv(t.tree.path("bin"));

    const pid_t pid = vxtest::spawn({t.exe, "NOLOGO"}, x.display(), out);
    struct Reaper {
        pid_t pid;
        bool done = false;
        ~Reaper() {
            if (!done) vxtest::stop(pid);
        }
    } reaper{pid};
    ASSERT_TRUE(vxtest::waitForWindow(x.display(), pid, tool)) << vxtest::readFile(out);

    // A model loaded, placed, turned and read back.
    ASSERT_TRUE(drv.send("BA\nkocka.glm\n300\n"));
    ASSERT_TRUE(drv.send("VA\n300\n0\n1\n0\n"));  // no collision or gravity while it walks
    ASSERT_TRUE(drv.send("MA\n300\n0\n0\n10\n"));
    ASSERT_TRUE(drv.send("RA\n300\n0\n30\n0\n"));
    EXPECT_EQ(drv.query("ZA\n300\n", 3), "0.000000\n0.000000\n10.000000\n");
    EXPECT_EQ(drv.query("AB\n300\n", 3), "0.000000\n30.000000\n0.000000\n");

    // The camera: at (0, 1, 0), unturned, looking along +z at the model.
    ASSERT_TRUE(drv.send("FC\n0\n1\n0\n0\n0\n0\n"));
    EXPECT_EQ(drv.query("GC\n", 6), "0.000000\n1.000000\n0.000000\n0.000000\n0.000000\n0.000000\n");

    // An overlay at the top left and a text near the bottom, then a
    // screenshot with the model and one without it.
    ASSERT_TRUE(drv.send("EA\n5\n0.02\n0.02\n0.15\n0.15\npiros.tga\n1\n1\n1\n1\n"));
    ASSERT_TRUE(drv.send("GA\n6\nvexel-remote\n1\n0.4\n0.9\n1\n1\n0\n1\n2\n"));
    ASSERT_TRUE(drv.send("RA\n300\n0\n0\n0\n"));
    ASSERT_TRUE(drv.frame());
    const std::vector<uint8_t> shown = vxtest::grabScreen(d, kW, kH);
    ASSERT_TRUE(drv.send("TB\n300\n0\n"));
    ASSERT_TRUE(drv.frame());
    const std::vector<uint8_t> hidden = vxtest::grabScreen(d, kW, kH);
    ASSERT_TRUE(drv.send("TB\n300\n1\n"));
    ASSERT_TRUE(drv.send("MA\n300\n3\n0\n10\n"));
    ASSERT_TRUE(drv.frame());
    const std::vector<uint8_t> right = vxtest::grabScreen(d, kW, kH);
    ASSERT_TRUE(drv.send("IA\n5\n"));
    ASSERT_TRUE(drv.send("FA\n6\n"));
    ASSERT_TRUE(drv.frame());
    const std::vector<uint8_t> bare = vxtest::grabScreen(d, kW, kH);
    if (const char* dir = std::getenv("VEXEL_GOLDEN_OUT")) {
        fs::create_directories(dir);
        EXPECT_TRUE(vxtest::writePNG(std::string(dir) + "/remote_session.png", kW, kH, shown));
    }
    // The cube (2 high, from the ground up) 10 ahead of the eye at height 1:
    // in the middle of the picture.
    const Change model = changed(shown, hidden, 0, 0, kW, kH);
    EXPECT_GT(model.count, 300);
    EXPECT_NEAR(model.x, kW / 2, 40);
    EXPECT_NEAR(model.y, kH / 2, 40);
    // Moved 3 to the right.
    const Change moved = changed(right, hidden, 0, 0, kW, kH);
    EXPECT_GT(moved.x, model.x + 60);
    // The overlay's red square and the text went with their commands.
    const Change overlay = changed(right, bare, 0, 0, kW / 4, kH / 4);
    EXPECT_GT(overlay.count, 2000);
    const Change text = changed(right, bare, kW / 3, kH * 4 / 5, kW, kH);
    EXPECT_GT(text.count, 50);

    // A walk order, followed until the model has arrived: it stands still
    // near the target (an order ends within a radius that shrinks with the
    // frame rate, about a unit at 4 units a second).
    ASSERT_TRUE(drv.send("GB\n300\n0\n0\n16\n4\n20\n"));
    std::vector<double> p, last;
    const auto walkEnd = Clock::now() + std::chrono::duration<double>(vxtest::kDeadline);
    bool arrived = false;
    while (!arrived && Clock::now() < walkEnd) {
        ASSERT_TRUE(drv.frame());
        p = drv.numbers("ZA\n300\n", 3);
        ASSERT_EQ(p.size(), 3u);
        arrived = p == last && std::hypot(p[0] - 0, p[2] - 16) < 2.0;
        last = p;
    }
    EXPECT_TRUE(arrived) << "last seen at " << p[0] << ", " << p[2];
    EXPECT_GT(p[2], 14.0) << "it walked towards the target";

    // Two boxes touching, then apart: contact and line-of-fire queries.
    ASSERT_TRUE(drv.send("BA\nkocka.glm\n301\n"));
    ASSERT_TRUE(drv.send("BA\nkocka.glm\n302\n"));
    ASSERT_TRUE(drv.send("VA\n301\n1\n0\n0\n"));
    ASSERT_TRUE(drv.send("VA\n302\n1\n0\n0\n"));
    ASSERT_TRUE(drv.send("MA\n301\n0\n0\n40\n"));
    ASSERT_TRUE(drv.send("MA\n302\n1.5\n0\n40\n"));
    EXPECT_EQ(drv.query("TA\n301\n302\n", 1), "1\n");
    EXPECT_EQ(drv.query("UA\n301\n", 1), "1\n");
    ASSERT_TRUE(drv.send("MA\n302\n6\n0\n40\n"));
    EXPECT_EQ(drv.query("TA\n301\n302\n", 1), "0\n");
    EXPECT_EQ(drv.query("UA\n301\n", 1), "0\n");
    // From (0, 1, 30) along +z: 301 stands in the way, 302 beside it.
    const std::string fire = lines({"0", "1", "30", "0", "0", "0", "1", "40", "0.5", "0"});
    EXPECT_EQ(drv.query("CC\n" + fire, 1), "301\n");
    EXPECT_EQ(drv.query("DC\n301\n" + fire, 1), "1\n");
    EXPECT_EQ(drv.query("DC\n302\n" + fire, 1), "0\n");
    // Backwards, nothing.
    EXPECT_EQ(drv.query("CC\n" + lines({"0", "1", "30", "0", "180", "0", "1", "40", "0.5", "0"}), 1), "-1\n");

    // The tests' level, model 200 the hero facing -z down an empty column,
    // 'w' held: it walks forward.
    ASSERT_TRUE(drv.send("BA\nkocka.glm\n200\n"));
    ASSERT_TRUE(drv.send("WA\n200\n"));
    ASSERT_TRUE(drv.send("SA\nkispalya\n9.5\n2.5\n"));
    ASSERT_TRUE(drv.send("RA\n200\n0\n180\n0\n"));
    ASSERT_TRUE(drv.send("JB\n1\n"));
    ASSERT_TRUE(drv.frame());
    const std::vector<double> before = drv.numbers("ZA\n200\n", 3);
    ASSERT_EQ(before.size(), 3u);
    // The key stays down until the hero has gone more than half a unit (or
    // the deadline passes): how far a second of walking takes it depends on
    // the frame rate, which a busy machine lowers.
    vxtest::xdotool(x.display(), {"keydown", "w"}, tool);
    std::vector<double> after = before;
    const auto heroEnd = Clock::now() + std::chrono::duration<double>(vxtest::kDeadline);
    while (Clock::now() < heroEnd && after.size() == 3u && after[2] >= before[2] - 0.5) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        after = drv.numbers("ZA\n200\n", 3);
    }
    vxtest::xdotool(x.display(), {"keyup", "w"}, tool);
    ASSERT_TRUE(drv.frame());
    after = drv.numbers("ZA\n200\n", 3);
    ASSERT_EQ(after.size(), 3u);
    EXPECT_LT(after[2], before[2] - 0.5) << "the hero did not walk forward (-z)";
    EXPECT_NEAR(after[0], before[0], 0.01);

    // "LA" ends the program with status 0.
    ASSERT_TRUE(drv.send("LA\n"));
    const int status = vxtest::waitFor(pid);
    reaper.done = status != -1;
    EXPECT_EQ(status, 0) << vxtest::readFile(out);
    XCloseDisplay(d);
}
