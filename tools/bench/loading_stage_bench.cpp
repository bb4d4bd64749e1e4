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
#include "show/show_model_numbers.h"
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

    // The show's models (26), whose files may not all exist yet.
    static const uint32_t showModels[] = {VX_MODEL_ROCK_NEEDLE, VX_MODEL_ROCK_RUBBLE, VX_MODEL_HERO_WALKING,
                                          VX_MODEL_HERO_KNEELING, VX_MODEL_HERO_LOOKING_UP, VX_MODEL_SHIP_LEFT,
                                          VX_MODEL_SHIP_LEAD, VX_MODEL_SHIP_RIGHT, VX_MODEL_ROCK_MAIN_SPIRE,
                                          VX_MODEL_ROCK_LONE_SPIRE, VX_MODEL_ANIMAL_RUNNING, VX_MODEL_ANIMAL_STANDING,
                                          VX_MODEL_DECKHAND_HANGING, VX_MODEL_DECKHAND_SPEAR, VX_MODEL_RIBBON_UNUSED,
                                          VX_MODEL_GREETER_NEAR, VX_MODEL_GREETER_SMALL, VX_MODEL_GREETER_MIDDLE,
                                          VX_MODEL_GREETER_LARGE, VX_MODEL_HALL, VX_MODEL_HANDS, VX_MODEL_FLOATER,
                                          VX_MODEL_RIBBON_TWISTED, VX_MODEL_RIBBON_WAVING, VX_MODEL_FIGURE_BELOW,
                                          VX_MODEL_CASTLE};
    int loaded = 0;
    for (uint32_t m : showModels) loaded += ModellekTulajdonsagai[m][0] == 1;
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
