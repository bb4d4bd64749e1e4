// Cost of the frame's post-processing section (blur, glow ring, frame copy,
// glow capture, composite) at 800 x 600 with 512 render targets: whole engine
// frames of a cube scene, with the section timed between GL finishes inside
// the same frames, printed against the same frame without it.
// Run: xvfb-run -a -s "-screen 0 800x600x24" build/tools/bench/post_processing_bench
#include <GL/glew.h>
#include <GL/freeglut.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "show_program.h"
#include "app/engine_init.h"
#include "core/core_globals.h"
#include "core/frame_clock.h"
#include "core/polygon_pool.h"
#include "cube_model.h"
#include "render/frame.h"
#include "render/model_pass.h"
#include "render/post_processing.h"
#include "resources/resource_tables.h"

namespace {

double now() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

// The frame's trace hook marks where the section starts and ends; a GL finish
// at each mark puts the drawing that the section queued inside its time.
double sectionStart = 0.0, sectionTime = 0.0;
bool inSection = false;
void mark(const char* step) {
    if (std::strcmp(step, "post-processing") == 0) {
        glFinish();
        inSection = true;
        sectionStart = now();
    } else if (inSection) {
        glFinish();
        sectionTime += now() - sectionStart;
        inSection = false;
    }
}

struct Result {
    double frameMs, sectionMs;
};

// The best of many short rounds: a round that a busy shared machine slowed
// down does not count.
Result measure(int rounds, int frames) {
    for (int i = 0; i < 30; ++i) BrvoMindentRenderel();  // fills the glow ring, settles the driver
    glFinish();
    Result best = {1e30, 0.0};
    for (int round = 0; round < rounds; ++round) {
        sectionTime = 0.0;
        const double start = now();
        for (int i = 0; i < frames; ++i) {
            glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
            BrvoMindentRenderel();
            glFinish();
        }
        const double frameMs = (now() - start) / frames * 1e3;
        if (frameMs < best.frameMs) best = {frameMs, sectionTime / frames * 1e3};
    }
    return best;
}

// The window cleared and swapped, nothing else, timed as the frames above:
// what a frame costs the machine before the engine draws anything.
double bareFrameMs(int rounds, int frames) {
    glViewport(0, 0, felbontasx, felbontasy);
    double best = 1e30;
    for (int round = 0; round < rounds; ++round) {
        const double start = now();
        for (int i = 0; i < frames; ++i) {
            glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            glutSwapBuffers();
            glFinish();
        }
        best = std::min(best, (now() - start) / frames * 1e3);
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    vxtool_openGLWindow(&argc, argv, 800, 600, "post-processing bench");

    felbontasx = 800;
    felbontasy = 600;
    RENDERELESPRECIZITAS = 512;
    LehetHDR = 1;
    glgyarto = reinterpret_cast<const char*>(glGetString(GL_VENDOR));
    glrenderelo = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    ModellekMemoriaElokeszul();
    BrvoLoadEngine();
    Celllathatosag = 480.0f;
    KorvonalSzelessegeAlap = 3.87f;
    ennyitvarfpsszamelott = 1000000;  // steady 100 frames per second, no clock reads
    fps = fpss = 100.0;
    const uint8_t orange[3] = {230, 140, 40}, cream[3] = {250, 235, 200};
    const uint8_t green[3] = {60, 170, 80}, white[3] = {240, 240, 240};
    vxcube::checkerTexture(17, orange, cream);
    vxcube::checkerTexture(18, green, white);
    vxcube::placeCube(60, 1.0f, -1.6f, 0.6f, -12.0f, 20.0f, 30.0f, 17, 18);
    vxcube::placeCube(61, 1.0f, 1.2f, -0.4f, -6.0f, 25.0f, 325.0f, 17, 18);
    vx_frameTrace = mark;

    const int rounds = argc > 1 ? std::atoi(argv[1]) : 25, frames = 10;
    std::printf("\npost-processing section, 800 x 600, render targets 512, best of %d rounds of %d frames\n",
                rounds, frames);
    std::printf("%-34s %9s %11s %9s\n", "case", "frame ms", "section ms", "ratio");
    struct Case {
        const char* name;
        uint8_t glow;
        int32_t blur;     // extra blur steps of the section
        uint8_t dof;      // far cube blurred by depth of field (model pass, not the section)
    } cases[] = {
        {"composite only (glow 0)", 0, 0, 0},
        {"glow (glow 1)", 1, 0, 0},
        {"glow + depth of field, 3 steps", 1, 0, 1},
        {"glow + 20 extra blur steps", 1, 20, 0},
    };
    double glowSection = 0.0, blurSection = 0.0;
    for (const Case& c : cases) {
        LehetHDR = c.glow;
        UtolagosBLUR = c.blur;
        ModellDofLehetE[60] = c.dof;
        DOFelmosas = 3;
        const Result r = measure(rounds, frames);
        const double without = r.frameMs - r.sectionMs;
        std::printf("%-34s %9.3f %11.3f %8.3fx\n", c.name, r.frameMs, r.sectionMs,
                    without > 0 ? r.frameMs / without : 0.0);
        if (c.glow == 1 && c.blur == 0 && c.dof == 0) glowSection = r.sectionMs;
        if (c.blur > 0) blurSection = r.sectionMs;
    }
    LehetHDR = 255;  // for scale: the frame drawn straight into the window, no section at all
    UtolagosBLUR = 0;
    ModellDofLehetE[60] = 0;
    const Result r = measure(rounds, frames);
    std::printf("%-34s %9.3f %11s %9s\n", "no post-processing (glow 255)", r.frameMs, "-", "-");
    const double bare = bareFrameMs(rounds, frames);
    std::printf("%-34s %9.3f %11s %9s\n", "bare frame (clear and swap)", bare, "-", "-");
    std::printf("ratio = frame / (frame without the section), same frames\n");
    // The blur steps a segment asks for are pixels the picture keeps: their
    // time alone, in bare frames, is a floor under that segment's frame.
    const double steps = (blurSection - glowSection) / 20.0;
    if (bare > 0.0)
        std::printf("one blur step %.3f ms = %.1f bare frames; 20 steps %.1f bare frames\n", steps, steps / bare,
                    20.0 * steps / bare);
    return 0;
}
