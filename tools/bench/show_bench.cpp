// The whole show as the program plays it, timed frame by frame: the program's
// start-up in its 800 x 600 window (render square 512, glow as configured),
// the loading stage, then every segment on a fake clock that moves a fixed
// step per engine frame, so every run draws the same frames. Prints per
// segment the frames shown and the median and 95th-percentile frame time,
// then each stretch of segments, the totals, the time from program start to
// the first frame of segment 1, the peak resident memory, and a bare frame
// (clear and swap) of the same window as the machine's yardstick.
// Run: xvfb-run -a -s "-screen 0 800x600x24" build/tools/bench/show_bench [options]
//   --cores N      pin the process (and llvmpipe's threads) to N processors
//   --step S       fake-clock seconds per engine frame (default 1/60)
//   --segments A-B play segments A..B only (the earlier set-ups run frameless)
//   --steps        also time each traced step of the frame, with a GL finish
//                  at each (slower frames; shows where a frame's time goes)
#include <GL/glew.h>
#include <GL/freeglut.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "app/engine_init.h"
#include "core/console.h"
#include "core/core_globals.h"
#include "core/frame_clock.h"
#include "render/frame.h"
#include "render/projection.h"
#include "show/loading_stage.h"
#include "show/show_runner.h"
#include "show/startup_screen.h"
#include "show_program.h"

namespace {

double now() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

// Seconds since the kernel started this process (the dynamic loader and
// everything before main included), to 1/CLK_TCK.
double sinceProcessStart() {
    FILE* f = std::fopen("/proc/self/stat", "r");
    if (!f) return -1.0;
    char buf[1024];
    const size_t n = std::fread(buf, 1, sizeof buf - 1, f);
    std::fclose(f);
    buf[n] = '\0';
    const char* p = std::strrchr(buf, ')');  // the command name may hold blanks
    if (!p) return -1.0;
    unsigned long long startTicks = 0;
    // Field 22 (starttime); the text after ')' starts at field 3.
    if (std::sscanf(p + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %*u %*u %*d %*d %*d %*d %*d %*d %llu",
                    &startTicks) != 1)
        return -1.0;
    timespec boot;
    clock_gettime(CLOCK_BOOTTIME, &boot);
    return boot.tv_sec + boot.tv_nsec * 1e-9 - static_cast<double>(startTicks) / sysconf(_SC_CLK_TCK);
}

// Resident memory now, in MB (a read of /proc/self/statm).
double residentNow() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1048576.0);
}

// Processor time of the whole process (all threads), seconds.
double processorTime() {
    rusage u;
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_utime.tv_usec * 1e-6 + u.ru_stime.tv_sec + u.ru_stime.tv_usec * 1e-6;
}

struct Options {
    int cores = 0;
    double step = 1.0 / 60.0;
    int first = 1, last = VX_SHOW_SEGMENTS;
    bool steps = false;
};

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
        if (a == "--cores" && v) {
            o.cores = std::atoi(v);
            ++i;
        } else if (a == "--step" && v) {
            o.step = std::atof(v);
            ++i;
        } else if (a == "--steps") {
            o.steps = true;
        } else if (a == "--segments" && v) {
            if (std::sscanf(v, "%d-%d", &o.first, &o.last) != 2) return false;
            ++i;
        } else {
            return false;
        }
    }
    return o.cores >= 0 && o.step > 0.0 && o.first >= 1 && o.first <= o.last && o.last <= VX_SHOW_SEGMENTS;
}

// Keeps the first n processors of the allowed set; llvmpipe starts as many
// rasteriser threads as LP_NUM_THREADS says, so it is set to n unless given.
bool pinToCores(int n) {
    cpu_set_t allowed, pinned;
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return false;
    CPU_ZERO(&pinned);
    int kept = 0;
    for (int c = 0; c < CPU_SETSIZE && kept < n; ++c)
        if (CPU_ISSET(c, &allowed)) {
            CPU_SET(c, &pinned);
            ++kept;
        }
    if (kept < n || sched_setaffinity(0, sizeof pinned, &pinned) != 0) return false;
    setenv("LP_NUM_THREADS", std::to_string(n).c_str(), 0);
    return true;
}

// ---- frame timing --------------------------------------------------------------------
// A frame is a picture shown: the time from one buffer swap to the next, with
// the show's own steps, set-ups and any render-to-texture pass in between.
std::vector<double> frameMs[VX_SHOW_SEGMENTS + 1];  // per segment; 0 = pre-roll
double residentMB[VX_SHOW_SEGMENTS + 1];             // resident memory at its last frame
double cpuMs[VX_SHOW_SEGMENTS + 1];                  // processor time of its frames, all threads
double lastSwap = 0.0, lastCpu = 0.0;
int firstSegment = 1;            // the first segment played
double firstShowFrameAt = -1.0;  // process time of its first swap
double showStart = 0.0, showEnd = 0.0;

// With --steps: time from each traced step to the next, by step name, over
// the whole run (the show's own steps count with the step before them).
bool timeSteps = false;
struct StepTime {
    const char* name;
    double ms;
};
std::vector<StepTime> stepTimes;
const char* currentStep = nullptr;
double stepStart = 0.0;

void timeStep(const char* step) {
    glFinish();
    const double t = now();
    if (currentStep) {
        auto it = std::find_if(stepTimes.begin(), stepTimes.end(),
                               [](const StepTime& s) { return std::strcmp(s.name, currentStep) == 0; });
        if (it == stepTimes.end()) stepTimes.push_back({currentStep, 0.0});
        else it->ms += (t - stepStart) * 1e3;
    }
    currentStep = step;
    stepStart = t;
}

void trace(const char* step) {
    if (timeSteps) timeStep(step);
    if (std::strcmp(step, "swap") != 0) return;
    const double t = now(), cpu = processorTime();
    const int seg = vx_showSegment();
    if (lastSwap > 0.0 && seg >= 0 && seg <= VX_SHOW_SEGMENTS) {
        frameMs[seg].push_back((t - lastSwap) * 1e3);
        cpuMs[seg] += (cpu - lastCpu) * 1e3;
        residentMB[seg] = residentNow();
    }
    if (seg >= firstSegment && firstShowFrameAt < 0.0) firstShowFrameAt = sinceProcessStart();
    lastSwap = t;
    lastCpu = cpu;
}

double showStartCpu = 0.0, showEndCpu = 0.0;
void showEnded() {
    showEnd = now();
    showEndCpu = processorTime();
}

struct Figures {
    size_t frames = 0;
    double median = 0, p95 = 0;
};

Figures figures(std::vector<double> v) {
    Figures f;
    f.frames = v.size();
    if (v.empty()) return f;
    std::sort(v.begin(), v.end());
    f.median = v[v.size() / 2];
    f.p95 = v[static_cast<size_t>(std::ceil(0.95 * v.size())) - 1];
    return f;
}

// A row of figures; mb and the processor time a frame (cpu, with its share
// of `processors`) are printed for segments only.
void printRow(const char* label, const Figures& f, double mb = 0.0, double cpu = 0.0, int processors = 0) {
    if (f.frames == 0) {
        std::printf("%-14s %7s\n", label, "0");
        return;
    }
    std::printf("%-14s %7zu %9.2f %9.2f %9.1f", label, f.frames, f.median, f.p95, 1e3 / f.median);
    if (mb > 0.0) std::printf(" %9.0f", mb);
    if (cpu > 0.0 && processors > 0) std::printf(" %9.1f %9.1f", cpu, cpu / processors);
    std::printf("\n");
}

// The same window cleared and swapped, nothing else: what a frame costs the
// machine before the engine draws anything.
Figures bareFrames(int n) {
    std::vector<double> v;
    glViewport(0, 0, felbontasx, felbontasy);
    double last = now();
    for (int i = 0; i < n; ++i) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glutSwapBuffers();
        const double t = now();
        v.push_back((t - last) * 1e3);
        last = t;
    }
    return figures(v);
}

double loadAverage() {
    double l = -1.0;
    if (FILE* f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf", &l) != 1) l = -1.0;
        std::fclose(f);
    }
    return l;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr, "usage: %s [--cores N] [--step seconds] [--segments A-B]\n", argv[0]);
        return 2;
    }
    if (o.cores > 0 && !pinToCores(o.cores)) {
        std::fprintf(stderr, "show_bench: cannot pin to %d processors\n", o.cores);
        return 1;
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // the fake clock runs ahead of any music
    if (!vxtool_enterRunTree("show_bench")) return 1;
    const double load = loadAverage();

    // The engine's console goes nowhere while it runs; the figures follow.
    const int console = vxtool_silenceStdout();

    // The program's start-up from the display on, in its order, with the
    // window of its last fall-back on an 800 x 600 screen.
    vxtool_openShowWindow(800, 600, o.step, "show_bench");
    const double windowAt = sinceProcessStart();
    BrvoLoadEngine();
    engineSzovegStubInicializal();
    const double engineAt = sinceProcessStart();
    BetoltesSzakasz();
    const double loadedAt = sinceProcessStart();

    firstSegment = o.first;
    timeSteps = o.steps;
    vx_frameTrace = trace;
    const double startAt = o.first > 1 ? VX_SHOW_TIMELINE[o.first - 2].end : 0.0;
    vx_showOptions = {startAt, o.last, showEnded};
    showStart = now();
    showStartCpu = processorTime();
    ScriptMainLoop();
    vx_frameTrace = nullptr;
    const Figures bare = bareFrames(200);

    vxtool_restoreStdout(console);

    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    const char* lp = std::getenv("LP_NUM_THREADS");
    std::printf("\nshow, %dx%d window, render square %d, glow %s, %s\n", felbontasx, felbontasy,
                vx_renderSquareSize(), LehetHDR == 1 ? "on" : "off", glrenderelo ? glrenderelo : "?");
    std::printf("segments %d-%d, fake clock %.4f s a frame, %s processors%s%s, load average %.2f at start\n",
                o.first, o.last, o.step, o.cores ? std::to_string(o.cores).c_str() : "all",
                lp ? ", LP_NUM_THREADS=" : "", lp ? lp : "", load);
    // The processors this process may run on: llvmpipe draws with as many
    // threads, so a frame takes at least its processor time shared by them.
    cpu_set_t allowed;
    const int processors = sched_getaffinity(0, sizeof allowed, &allowed) == 0 ? CPU_COUNT(&allowed) : 0;
    std::printf("\n%-14s %7s %9s %9s %9s %9s %9s %9s\n", "segment", "frames", "median ms", "p95 ms", "fps",
                "RSS MB", "cpu ms", "cpu/P ms");

    std::vector<double> all;
    int slowest = 0;
    double slowestMedian = 0.0;
    for (int seg = o.first; seg <= o.last; ++seg) {
        const Figures f = figures(frameMs[seg]);
        char label[32];
        std::snprintf(label, sizeof label, "%2d  to %6.1f", seg, VX_SHOW_TIMELINE[seg - 1].end);
        printRow(label, f, residentMB[seg], f.frames ? cpuMs[seg] / f.frames : 0.0, processors);
        all.insert(all.end(), frameMs[seg].begin(), frameMs[seg].end());
        if (f.frames && f.median > slowestMedian) {
            slowestMedian = f.median;
            slowest = seg;
        }
    }

    // The stretches of the timeline.
    static const int stretches[][2] = {{1, 5}, {6, 26}, {27, 38}, {39, 52}, {53, 57}};
    std::printf("\n");
    for (const auto& s : stretches) {
        std::vector<double> v;
        for (int seg = std::max(s[0], o.first); seg <= std::min(s[1], o.last); ++seg)
            v.insert(v.end(), frameMs[seg].begin(), frameMs[seg].end());
        if (v.empty()) continue;
        char label[32];
        std::snprintf(label, sizeof label, "%d-%d", s[0], s[1]);
        printRow(label, figures(v));
    }
    printRow("all", figures(all));
    printRow("bare frame", bare);
    std::printf("cpu ms: processor time a frame, all threads; cpu/P: the same shared by the %d processors,\n"
                "        the least a frame can take\n",
                processors);

    if (o.steps) {
        double total = 0.0;
        for (const StepTime& st : stepTimes) total += st.ms;
        std::sort(stepTimes.begin(), stepTimes.end(), [](const StepTime& a, const StepTime& b) { return a.ms > b.ms; });
        std::printf("\n%-26s %10s %6s\n", "step (and what follows it)", "ms", "share");
        for (const StepTime& st : stepTimes)
            std::printf("%-26s %10.0f %5.1f%%\n", st.name, st.ms, total > 0 ? 100.0 * st.ms / total : 0.0);
    }

    std::printf("\nslowest segment median  %.2f ms (%.1f fps), segment %d\n", slowestMedian,
                slowestMedian > 0 ? 1e3 / slowestMedian : 0.0, slowest);
    std::printf("show wall time          %.1f s for %.1f s of show\n", showEnd - showStart,
                VX_SHOW_TIMELINE[o.last - 1].end - startAt);
    std::printf("processor time          %.2f ms a frame (all threads)\n",
                all.empty() ? 0.0 : (showEndCpu - showStartCpu) * 1e3 / all.size());
    std::printf("start to first frame    %.3f s (segment %d): window and GL %.3f, engine files %.3f,\n"
                "                        loading stage %.3f, then %.3f\n",
                firstShowFrameAt, o.first, windowAt, engineAt - windowAt, loadedAt - engineAt,
                firstShowFrameAt - loadedAt);
    std::printf("peak resident memory    %.1f MB\n", usage.ru_maxrss / 1024.0);
    return 0;
}
