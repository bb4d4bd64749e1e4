// Cost of the per-frame physics step: 50, 200 and 1000 movable models with
// gravity and collisions, ten stacked limb boxes each, standing side by side
// in contact on the "kavrel" landscape, so every frame lifts them off the
// ground and pushes each out of its neighbours; then, as the worst cases for
// the engine's short cuts, 200 models all on one spot (everything in contact
// with everything) and a single pair. For each scene the engine's
// step and the plain step (tools/common/physics_reference: every contact
// repeated up to 255 times, every pass over all model slots) run the same 20
// steps from the same start, in turns, several rounds; printed are the first
// step and the mean of the 20 (the best round of each), the plain step's time
// over the engine's, whether both left the same world, and the frame rate of
// a bare frame (clear and swap at 800 x 600, timed in the same run) plus the
// engine's step.
// Run: xvfb-run -a -s "-screen 0 800x600x24" build/tools/bench/physics_bench [--rounds N]
#include <GL/glew.h>
#include <GL/freeglut.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "physics_reference.h"
#include "show_program.h"
#include "app/engine_init.h"
#include "core/core_globals.h"
#include "core/frame_clock.h"
#include "core/polygon_pool.h"
#include "resources/landscape.h"
#include "resources/resource_tables.h"
#include "world/instances.h"
#include "world/physics.h"
#include "world/terrain_height.h"

namespace {

constexpr uint32_t kFirstModel = 1000;
constexpr int kLimbs = 10;
constexpr int kSteps = 20;  // the same for every size, so that sizes compare

double now() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

std::string loadAverage() {
    double l[3] = {0, 0, 0};
    if (getloadavg(l, 3) != 3) return "unknown";
    char text[64];
    std::snprintf(text, sizeof text, "%.2f %.2f %.2f", l[0], l[1], l[2]);
    return text;
}

// n models in a square grid `gap` apart (their boxes are 1 wide, so at 0.95
// each overlaps its neighbours, at 0 all overlap all), standing on the
// ground around (gx, gz), at rest, with no last faces; the continuation limb
// at 0.
void placeModels(int n, float gap, float gx, float gz) {
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
    for (int i = 0; i < n; ++i) {
        const uint32_t m = kFirstModel + static_cast<uint32_t>(i);
        const float x = gx + gap * static_cast<float>(i % side);
        const float z = gz - gap * static_cast<float>(i / side);
        Modellelhelyez(m, x, TalajMagassagaY(x, z), z);
        ModellekVektor[m][0] = ModellekVektor[m][1] = ModellekVektor[m][2] = 0.0f;
        std::memset(ModellLimbEzAzOldalUtkozottUtoljara[m], 0, sizeof ModellLimbEzAzOldalUtkozottUtoljara[m]);
    }
    UtolsoVizsgaltKettesLimb = 0;
}

// Models kFirstModel.. switched on for movement, gravity and collisions; the
// first n loaded, the rest not.
void makeModels(int n) {
    for (int i = 0; i < 1000; ++i) {
        const uint32_t m = kFirstModel + static_cast<uint32_t>(i);
        ModellekTulajdonsagai[m][0] = i < n ? 1 : 0;
        ModellekTulajdonsagai[m][1] = kLimbs;
        ModellekUtkozesVanE[m] = ModellekMozoghatE[m] = ModellGravitacioB[m] = 1;
        for (int l = 1; l <= kLimbs; ++l) {
            float* b = ModellekUtkozes[m][l];
            b[0] = b[2] = 0.5f;
            b[3] = b[5] = -0.5f;
            b[1] = 0.2f * static_cast<float>(l);
            b[4] = 0.2f * static_cast<float>(l - 1);
        }
    }
}

// Roots, velocities and last faces of the n models, to see that both steps
// end in the same world.
std::vector<unsigned char> worldOf(int n) {
    std::vector<unsigned char> w;
    for (int i = 0; i < n; ++i) {
        const uint32_t m = kFirstModel + static_cast<uint32_t>(i);
        const auto add = [&w](const void* p, size_t size) {
            const auto* b = static_cast<const unsigned char*>(p);
            w.insert(w.end(), b, b + size);
        };
        add(ModellekLimbTulajdonsagai[m][0], 9 * sizeof(float));
        add(ModellekVektor[m], sizeof ModellekVektor[m]);
        add(ModellLimbEzAzOldalUtkozottUtoljara[m], sizeof ModellLimbEzAzOldalUtkozottUtoljara[m]);
    }
    w.push_back(static_cast<unsigned char>(UtolsoVizsgaltKettesLimb & 0xFF));
    w.push_back(static_cast<unsigned char>(UtolsoVizsgaltKettesLimb >> 8));
    return w;
}

struct Run {
    double first = 1e9, mean = 1e9;  // seconds, the best of the rounds
    std::vector<unsigned char> world;
};

// kSteps steps of `step` from the placed models; keeps the best first step
// and the best mean seen so far.
template <class F>
void timeSteps(int n, float gap, float gx, float gz, F step, Run& run) {
    placeModels(n, gap, gx, gz);
    double total = 0;
    for (int s = 0; s < kSteps; ++s) {
        const double start = now();
        step();
        const double t = now() - start;
        if (s == 0) run.first = std::min(run.first, t);
        total += t;
    }
    run.mean = std::min(run.mean, total / kSteps);
    run.world = worldOf(n);
}

// Seconds per bare frame, the fastest of three rounds of at least a second.
double bareFrame() {
    double best = 1e9;
    for (int round = 0; round < 3; ++round) {
        int calls = 0;
        const double start = now();
        double t = start;
        while (calls < 3 || t - start < 1.0) {
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            glutSwapBuffers();
            glFinish();
            ++calls;
            t = now();
        }
        best = std::min(best, (t - start) / calls);
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = 2;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--rounds") == 0) rounds = std::max(1, std::atoi(argv[i + 1]));
    vxtool_openGLWindow(&argc, argv, 800, 600, "physics bench");
    if (!vxtool_enterRunTree("physics_bench")) return 1;
    glgyarto = reinterpret_cast<const char*>(glGetString(GL_VENDOR));
    glrenderelo = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    ModellekMemoriaElokeszul();
    BrvoLoadEngine();
    TajBetolt("kavrel");
    if (!VanBetoltottTalaj) std::printf("warning: no kavrel landscape under %s/DATA: flat ground\n", VEXEL_DIST);
    fps = fpss = 100.0;
    const float gx = 236.0f, gz = -332.0f;

    std::printf("\nphysics step, movable gravity models of %d limbs in contact on kavrel (%s)\n", kLimbs, glrenderelo);
    std::printf("load average at start: %s\n", loadAverage().c_str());
    const double bare = bareFrame();
    std::printf("bare frame (clear and swap, 800 x 600): %.3f ms, %.0f frames a second\n", bare * 1e3, 1.0 / bare);
    std::printf("%6s | %10s %10s | %10s %10s | %12s %12s | %5s | %14s %14s\n", "", "plain", "plain", "engine",
                "engine", "plain/engine", "plain/engine", "same", "bare + engine", "bare + engine");
    std::printf("%6s | %10s %10s | %10s %10s | %12s %12s | %5s | %14s %14s\n", "models", "first ms", "mean ms",
                "first ms", "mean ms", "first", "mean", "world", "fps (first)", "fps (mean)");
    const struct {
        const char* what;
        int models;
        float gap;
    } scenes[] = {
        {"", 50, 0.95f}, {"", 200, 0.95f}, {"", 1000, 0.95f}, {"one spot", 200, 0.0f}, {"a pair", 2, 0.95f},
    };
    for (const auto& scene : scenes) {
        const int n = scene.models;
        if (*scene.what) std::printf("%s:\n", scene.what);
        makeModels(n);
        Run plain, engine;
        for (int round = 0; round < rounds; ++round) {
            timeSteps(n, scene.gap, gx, gz, vxtool_plainPhysicsStep, plain);
            timeSteps(n, scene.gap, gx, gz, MindenUtkozes, engine);
        }
        std::printf("%6d | %10.4f %10.4f | %10.4f %10.4f | %12.1f %12.1f | %5s | %14.1f %14.1f\n", n,
                    plain.first * 1e3, plain.mean * 1e3, engine.first * 1e3, engine.mean * 1e3,
                    plain.first / engine.first, plain.mean / engine.mean, plain.world == engine.world ? "yes" : "NO",
                    1.0 / (bare + engine.first), 1.0 / (bare + engine.mean));
        std::fflush(stdout);
    }
    std::printf("the first step and the mean of the first %d, the best of %d rounds; load average at the end: %s\n",
                kSteps, rounds, loadAverage().c_str());
    return 0;
}
