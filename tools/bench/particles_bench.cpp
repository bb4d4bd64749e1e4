// Cost of the particle pass: the show's smoke ring, six textured emitters
// of 92 particles each, moved and drawn at 800 x 600, against a bare frame
// (clear, projection and finish only) timed in the same run. Also the cost of
// moving them alone. Run from anywhere under an X server; the smoke texture
// comes from the generated run tree.
#include <GL/glew.h>
#include <GL/freeglut.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "show_program.h"
#include "app/engine_init.h"
#include "core/core_globals.h"
#include "core/frame_clock.h"
#include "core/polygon_pool.h"
#include "core/view_angles.h"
#include "render/particle_drawer.h"
#include "render/projection.h"
#include "resources/resource_tables.h"
#include "world/cameras.h"
#include "world/particles.h"

namespace {

constexpr int kFrames = 40;
constexpr int kRounds = 25;  // short rounds: the best one misses other load

double now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The ring of the show's hall: six emitters on a circle of 2.6 at height 7.
void placeRing(double t) {
    const double a = 20 * t, b = -70 * t;
    for (int k = 0; k < 6; ++k) {
        const double r = (a + 60 * k) * 0.017453292519943295;
        ReszecskeElhelyez(11 + k, static_cast<float>(2.6 * std::sin(r) * std::sin(b * 0.0174533)), 7.0f,
                          static_cast<float>(2.6 * std::cos(r) * std::cos(b * 0.0174533)));
    }
}

// Seconds per frame of `body`, the best of several rounds.
template <class F>
double perFrame(F body, int frames) {
    double best = 1e9;
    for (int round = 0; round < kRounds; ++round) {
        const double t0 = now();
        for (int i = 0; i < frames; ++i) {
            body(i);
            glFinish();  // each frame's drawing done before the next
        }
        best = std::min(best, (now() - t0) / frames);
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    if (chdir(VEXEL_DIST "/bin") != 0) {
        std::fprintf(stderr, "particles_bench: no run tree at %s\n", VEXEL_DIST);
        return 1;
    }
    vxtool_openGLWindow(&argc, argv, 800, 600, "particles_bench");
    glgyarto = reinterpret_cast<const char*>(glGetString(GL_VENDOR));
    glrenderelo = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    ModellekMemoriaElokeszul();
    BrvoLoadEngine();
    felbontasx = 800;
    felbontasy = 600;
    LehetHDR = 255;

    // Eye 10.2 in front of the ring's axis at height 3, looking at it.
    kamerax = 0;
    kameray = -3;
    kameraz = 10.2;
    yrot = 180;
    srand(1);
    for (uint32_t n = 11; n <= 16; ++n)
        TexturazottReszecskeLetrehoz(n, 0, -20, 0, 0.1f, 0.7f, 0.1f, 1, 0.6f, 0.6f, 0.3f, 2.5f,
                                     "fust_vilagos.tga", 0.29f, 92);
    if (texture[ReszecskekTextr[11]] == 0)
        std::printf("warning: fust_vilagos.tga not found under %s/DATA: squares drawn untextured\n", VEXEL_DIST);
    ReszecskekEloreCachel();
    fpss = 100;

    const double bare = perFrame([](int) { felkeszit(); }, kFrames);
    const double drawn = perFrame(
        [](int i) {
            felkeszit();
            placeRing(i / 100.0);
            ReszecskekFeldolgoz(false);
        },
        kFrames);
    const double moved = perFrame(
        [](int i) {
            placeRing(i / 100.0);
            ReszecskekFeldolgoz(true);
        },
        kFrames * 10);

    std::printf("\nparticle pass, 6 emitters x 92 textured particles, 800 x 600 (%s)\n", glrenderelo);
    std::printf("  bare frame (clear, projection, finish)%8.3f ms\n", bare * 1e3);
    std::printf("  frame with the particle pass        %8.3f ms   ratio %.2f\n", drawn * 1e3, drawn / bare);
    std::printf("  particle pass alone                 %8.3f ms   %.2f bare frames\n", (drawn - bare) * 1e3,
                (drawn - bare) / bare);
    std::printf("  moving only (no drawing)            %8.3f ms   %.3f bare frames\n", moved * 1e3, moved / bare);
    return 0;
}
