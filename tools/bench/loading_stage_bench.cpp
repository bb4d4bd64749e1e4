// Wall time of the loading stage with the generated content, from its start
// to its return, split into the time its frames take and the rest (model,
// texture, landscape and music loads, the smoke pre-warm). The stage runs
// once per process, as in the program; run it a few times and read the best:
//   SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 800x600x24" build/tools/bench/loading_stage_bench [run tree]
// The run tree (a folder holding bin/ and DATA/) defaults to the build's own.
#include <GL/glew.h>
#include <GL/freeglut.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/engine_init.h"
#include "core/core_globals.h"
#include "core/polygon_pool.h"
#include "render/frame.h"
#include "resources/resource_tables.h"
#include "show/loading_stage.h"
#include "show/startup_screen.h"

namespace {

double now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

int frames = 0;
double frameStart = 0, frameEnd = 0, inFrames = 0;
double beforeFrame[64];  // work between the end of frame i - 1 and the start of frame i

// The frame's first and last traced steps bracket its work.
void trace(const char* step) {
    if (std::strcmp(step, "cast-shadow grid") == 0) {
        frameStart = now();
        if (frames < 64) beforeFrame[frames] = frameStart - frameEnd;
    } else if (std::strcmp(step, "swap") == 0) {
        glFinish();
        frameEnd = now();
        inFrames += frameEnd - frameStart;
        ++frames;
    }
}

}  // namespace

int main(int argc, char** argv) {
    glutInit(&argc, argv);
    const std::string tree = argc > 1 ? argv[1] : VEXEL_DIST;
    if (chdir((tree + "/bin").c_str()) != 0) {
        std::fprintf(stderr, "loading_stage_bench: no run tree at %s\n", tree.c_str());
        return 1;
    }
    glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowSize(800, 600);
    glutCreateWindow("loading_stage_bench");
    glewExperimental = GL_TRUE;
    glewInit();
    glgyarto = reinterpret_cast<const char*>(glGetString(GL_VENDOR));
    glrenderelo = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    ModellekMemoriaElokeszul();
    BrvoLoadEngine();
    // The window of the program's last fall-back on an 800 x 600 screen.
    felbontasx = 800;
    felbontasy = 600;
    RENDERELESPRECIZITAS = 512;
    AblakosMod = 1;
    engineSzovegStubInicializal();
    glFinish();

    vx_frameTrace = trace;
    const double t0 = now();
    frameEnd = t0;
    BetoltesSzakasz();
    glFinish();
    const double total = now() - t0;
    vx_frameTrace = nullptr;

    // The show's model numbers (26), whose files may not all exist yet.
    static const int showModels[] = {98,  99,  201, 202, 203, 204, 205, 206, 207, 208, 211, 212, 213,
                                     214, 216, 217, 220, 221, 222, 230, 231, 232, 233, 234, 235, 240};
    int loaded = 0;
    for (int m : showModels) loaded += ModellekTulajdonsagai[m][0] == 1;
    const int models = static_cast<int>(sizeof showModels / sizeof showModels[0]);
    std::printf("\nloading stage, 800 x 600 window (%s)\n", glrenderelo);
    std::printf("  show models found %d of %d, %u texture slots in use\n", loaded, models, osszescachelttextura);
    std::printf("  whole stage                 %8.1f ms\n", total * 1e3);
    std::printf("  its %2d frames               %8.1f ms   %.1f ms each\n", frames, inFrames * 1e3,
                frames ? inFrames * 1e3 / frames : 0.0);
    std::printf("  loads, landscape, pre-warm  %8.1f ms\n", (total - inFrames) * 1e3);
    // Load step s comes before frame s + 3 (frames 1..3 frame the start-up screen and the empty loading screen).
    if (frames >= 3) std::printf("  mascot and pictures         %8.1f ms\n", beforeFrame[2] * 1e3);
    std::printf("  after the last frame        %8.1f ms\n", (t0 + total - frameEnd) * 1e3);
    std::printf("  load steps over 20 ms:");
    for (int s = 1; s <= 40 && s + 3 <= frames; ++s)
        if (beforeFrame[s + 2] > 0.02) std::printf(" %d (%.0f)", s, beforeFrame[s + 2] * 1e3);
    std::printf("\n");
    return 0;
}
