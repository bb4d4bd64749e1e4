// The real program under an X server of its own: start-up lines, the
// 800 x 600 window of the last fall-back, and the keys that end it (sent
// with xdotool through the keyboard grab). Also the missing-display exit,
// and the pointer moves, which need a server whose pointer no one else moves.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/input.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace {

// Starts argv with stdout (and stderr) into outPath, DISPLAY set to display
// (unset when empty). No shell.
pid_t spawn(const std::vector<std::string>& args, const std::string& display,
            const std::string& outPath) {
    pid_t pid = fork();
    if (pid != 0) return pid;
    int fd = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd >= 0) {
        dup2(fd, 1);
        dup2(fd, 2);
        close(fd);
    }
    if (display.empty()) unsetenv("DISPLAY");
    else setenv("DISPLAY", display.c_str(), 1);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
}

// Exit status of pid within the time limit, or -1 when it still runs.
int waitFor(pid_t pid, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        int status;
        if (waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return -1;
}

void stop(pid_t pid) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// A private X server, so that the keyboard grab meets no other test.
class PrivateX {
public:
    PrivateX() {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            int devnull = open("/dev/null", O_WRONLY);
            dup2(devnull, 1);
            dup2(devnull, 2);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "800x600x24",
                   "-nolisten", "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        pollfd p = {fds[0], POLLIN, 0};
        std::string number;
        char c;
        while (poll(&p, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (!number.empty()) display_ = ":" + number;
    }
    ~PrivateX() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

// Runs xdotool with the arguments and returns what it printed.
std::string xdotool(const std::string& display, const std::vector<std::string>& args,
                    const std::string& outPath) {
    std::vector<std::string> all = {"xdotool"};
    all.insert(all.end(), args.begin(), args.end());
    pid_t pid = spawn(all, display, outPath);
    EXPECT_EQ(waitFor(pid, 10), 0) << "xdotool " << args[0];
    return vxtest::readFile(outPath);
}

// A run tree with a copy of the program (its folder is found from its own path).
struct ProgramTree {
    vxtest::RunTree tree;
    std::string exe;
    ProgramTree() {
        const char* dist = std::getenv("VEXEL_DIST");
        exe = tree.path("bin/vexel");
        std::error_code ec;
        fs::copy_file(std::string(dist ? dist : "build/dist") + "/bin/vexel", exe, ec);
        EXPECT_FALSE(ec) << "cannot copy the program: " << ec.message();
    }
};

// Waits until this program's window exists. The search names the process, because the window of a run that
// just ended can outlive its process for a moment on the X server.
bool waitForWindow(const std::string& display, pid_t program, const std::string& outPath) {
    pid_t pid = spawn({"xdotool", "search", "--sync", "--pid", std::to_string(program), "--name", "^Brenvolt$"},
                      display, outPath);
    const int status = waitFor(pid, 15);
    if (status == -1) stop(pid);
    return status == 0;
}


const std::string FAIL = " SIKERTELEN\a\ng_Int: A DEPTH_BUFFER, DOUBLE_BUFFER, RGBA sikertelen\n";

}  // namespace

TEST(Program, StartsInAWindowAndEndsOnEscapeOrQ) {
    PrivateX x;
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
        int status = waitFor(pid, 10);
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

TEST(Program, ConsoleLinesReachAFileBeforeTheProgramEnds) {
    PrivateX x;
    ASSERT_FALSE(x.display().empty()) << "Xvfb did not start";
    ProgramTree t;
    const std::string out = t.tree.path("INFO/out.txt");
    pid_t pid = spawn({t.exe}, x.display(), out);
    // Read while it runs (engine load prints its table after the window
    // opens), then end it as a terminal's Ctrl+C would.
    std::string text;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < end) {
        text = vxtest::plainText(vxtest::readFile(out));
        if (text.find("\ng_Int: GL_ARB_MULTITEXTURE ") != std::string::npos) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(pid, SIGINT);
    const int status = waitFor(pid, 10);
    if (status == -1) stop(pid);
    EXPECT_NE(text.find("\ng_Int: GPU: "), std::string::npos) << text;
    EXPECT_NE(text.find("\ng_Int: GL_ARB_MULTITEXTURE "), std::string::npos) << text;
    // whole lines only: nothing is left in a buffer half written
    EXPECT_EQ(text.back(), '\n') << text;
}

TEST(Program, NoDisplayEndsWithAnError) {
    ProgramTree t;
    const std::string out = t.tree.path("INFO/out.txt");
    pid_t pid = spawn({t.exe, "NOLOGO"}, "", out);
    int status = waitFor(pid, 10);
    if (status == -1) stop(pid);
    EXPECT_NE(status, 0);
    EXPECT_NE(status, -1);
    const std::string text = vxtest::plainText(vxtest::readFile(out));
    EXPECT_NE(text.find("\ng_Int: Az X megjelen\xedt\xf5 nem nyithat\xf3 meg (DISPLAY)"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("[HIBA]\n"), std::string::npos);
}

TEST(PointerMoves, ToARootPositionAndByAnOffset) {
    PrivateX x;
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
