// Helpers for tests that run the real programs: start one without a shell,
// wait for its exit, its window or xdotool, and grab the X server's screen.
// Every wait is bounded by one generous deadline, never a fixed time.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

#include "test_support.h"

// The X display connection (as Xlib declares it; Xlib itself is left out
// so that its macros do not meet GoogleTest's).
typedef struct _XDisplay Display;

namespace vxtest {

// Upper bound of every wait for the program, its X server or xdotool.
constexpr double kDeadline = 120;

// Starts argv with stdout (and stderr) into outPath, DISPLAY set to display
// (unset when empty). With holdEachFrame the program stops itself after
// every frame it shows. No shell.
pid_t spawn(const std::vector<std::string>& args, const std::string& display, const std::string& outPath,
            bool holdEachFrame = false);

// Exit status of pid within the time limit, or -1 when it still runs.
int waitFor(pid_t pid, double seconds = kDeadline);

// Kills pid and reaps it.
void stop(pid_t pid);

// Runs xdotool with the arguments and returns what it printed.
std::string xdotool(const std::string& display, const std::vector<std::string>& args,
                    const std::string& outPath);

// Waits until this program's window exists. The search names the process,
// because the window of a run that just ended can outlive its process for a
// moment on the X server.
bool waitForWindow(const std::string& display, pid_t program, const std::string& outPath);

// The screen of the X server as top-row-first RGB.
std::vector<uint8_t> grabScreen(Display* d, int w, int h);

// A run tree with a copy of a program of the run tree (build/dist/bin/<name>),
// which finds its folder from its own path.
struct ProgramTree {
    RunTree tree;
    std::string exe;
    explicit ProgramTree(const std::string& program);
};

}  // namespace vxtest
