// Cost of the per-frame physics step: 50, 200 and 1000 movable models with
// gravity and collisions, ten stacked limb boxes each, standing side by side
// in contact on the "kavrel" landscape, so every frame lifts them off the
// ground and pushes each out of its neighbours. Printed as milliseconds per
// step and steps per second beside a bare frame (clear and swap at 800 x 600)
// timed in the same run, and as the frame rate of a bare frame plus the step.
// Run: xvfb-run -a -s "-screen 0 800x600x24" build/tools/bench/physics_bench
#include <GL/glew.h>
#include <GL/freeglut.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <string>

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
constexpr int kRounds = 3;            // the fastest round counts
constexpr double kRoundSeconds = 1.0; // each round runs at least this long

double now() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

// n models in a square grid 0.95 apart (their boxes are 1 wide, so each
// overlaps its neighbours), standing on the ground around (gx, gz).
void placeModels(int n, float gx, float gz) {
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
    for (int i = 0; i < n; ++i) {
        const uint32_t m = kFirstModel + static_cast<uint32_t>(i);
        const float x = gx + 0.95f * static_cast<float>(i % side);
        const float z = gz - 0.95f * static_cast<float>(i / side);
        Modellelhelyez(m, x, TalajMagassagaY(x, z), z);
        ModellekVektor[m][0] = ModellekVektor[m][1] = ModellekVektor[m][2] = 0.0f;
    }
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

// Seconds per call of body, the fastest of several rounds; before each round
// prepare() runs untimed.
template <class P, class F>
double perCall(P prepare, F body) {
    double best = 1e9;
    for (int round = 0; round < kRounds; ++round) {
        prepare();
        int calls = 0;
        const double start = now();
        double t = start;
        while (calls < 3 || t - start < kRoundSeconds) {
            body();
            ++calls;
            t = now();
        }
        best = std::min(best, (t - start) / calls);
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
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

    const double bare = perCall([] {}, [] {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glutSwapBuffers();
        glFinish();
    });
    std::printf("\nphysics step, movable gravity models of %d limbs in contact on kavrel (%s)\n", kLimbs,
                glrenderelo);
    std::printf("bare frame (clear and swap, 800 x 600): %.3f ms, %.0f frames a second\n", bare * 1e3, 1.0 / bare);
    std::printf("%8s %12s %12s %14s %18s\n", "models", "ms a step", "steps a s", "bare frames", "bare + step fps");
    for (int n : {50, 200, 1000}) {
        makeModels(n);
        const double step = perCall([n, gx, gz] { placeModels(n, gx, gz); }, [] { MindenUtkozes(); });
        std::printf("%8d %12.3f %12.1f %14.2f %18.1f\n", n, step * 1e3, 1.0 / step, step / bare,
                    1.0 / (bare + step));
    }
    std::printf("fastest round of %d; bare frames = the step's time in bare frames\n", kRounds);
    return 0;
}
