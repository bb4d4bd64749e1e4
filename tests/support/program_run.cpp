// Helpers for tests that run the real programs (see program_run.h).
#include "program_run.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace fs = std::filesystem;

namespace vxtest {

// Starts argv with stdout (and stderr) into outPath, DISPLAY set to display
// (unset when empty). With holdEachFrame the program stops itself after
// every frame it shows (see nextFrame). No shell.
pid_t spawn(const std::vector<std::string>& args, const std::string& display,
            const std::string& outPath, bool holdEachFrame) {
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
    if (holdEachFrame) setenv("VEXEL_STOP_EACH_FRAME", "1", 1);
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

// Runs xdotool with the arguments and returns what it printed.
std::string xdotool(const std::string& display, const std::vector<std::string>& args,
                    const std::string& outPath) {
    std::vector<std::string> all = {"xdotool"};
    all.insert(all.end(), args.begin(), args.end());
    pid_t pid = spawn(all, display, outPath);
    EXPECT_EQ(waitFor(pid), 0) << "xdotool " << args[0];
    return readFile(outPath);
}

ProgramTree::ProgramTree(const std::string& program) {
    const char* dist = std::getenv("VEXEL_DIST");
    exe = tree.path("bin/" + program);
    std::error_code ec;
    fs::copy_file(std::string(dist ? dist : "build/dist") + "/bin/" + program, exe, ec);
    EXPECT_FALSE(ec) << "cannot copy the program: " << ec.message();
}

// Waits until this program's window exists. The search names the process, because the window of a run that
// just ended can outlive its process for a moment on the X server.
bool waitForWindow(const std::string& display, pid_t program, const std::string& outPath) {
    pid_t pid = spawn({"xdotool", "search", "--sync", "--pid", std::to_string(program), "--name", "^Brenvolt$"},
                      display, outPath);
    const int status = waitFor(pid);
    if (status == -1) stop(pid);
    return status == 0;
}

// The screen of the X server as top-row-first RGB.
std::vector<uint8_t> grabScreen(Display* d, int w, int h) {
    std::vector<uint8_t> rgb(static_cast<size_t>(w) * h * 3);
    XImage* img = XGetImage(d, DefaultRootWindow(d), 0, 0, w, h, AllPlanes, ZPixmap);
    if (!img) return rgb;
    const bool direct = img->bits_per_pixel == 32 && img->byte_order == LSBFirst;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned long p =
                direct ? *reinterpret_cast<const uint32_t*>(img->data + y * img->bytes_per_line + x * 4)
                       : XGetPixel(img, x, y);
            uint8_t* o = &rgb[(static_cast<size_t>(y) * w + x) * 3];
            o[0] = static_cast<uint8_t>(p >> 16);
            o[1] = static_cast<uint8_t>(p >> 8);
            o[2] = static_cast<uint8_t>(p);
        }
    XDestroyImage(img);
    return rgb;
}

}  // namespace vxtest
