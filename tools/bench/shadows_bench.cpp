// Cost of shadows per frame at 800 x 600 (render targets 1024, the fixed
// 512 x 512 shadow map of a screen 600 pixels high): whole engine frames of
// crates on the "kavrel" landscape, with shadow maps (capture of the casters,
// projection onto the ground) or planar shadows, printed against the same
// frames without them. Frames with and without alternate, each timed on its
// own; the fastest of each kind counts (a frame that another process slowed
// down does not), and the medians show the spread.
// Run: xvfb-run -a -s "-screen 0 800x600x24" build/tools/bench/shadows_bench [frames]
#include <GL/glew.h>
#include <GL/freeglut.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "show_program.h"
#include "app/engine_init.h"
#include "core/core_globals.h"
#include "core/frame_clock.h"
#include "core/polygon_pool.h"
#include "cube_model.h"
#include "render/frame.h"
#include "render/shadows.h"
#include "render/terrain_drawer.h"
#include "resources/landscape.h"
#include "resources/resource_tables.h"
#include "resources/texture_cache.h"
#include "world/cameras.h"
#include "world/terrain_height.h"

namespace {

constexpr uint32_t kFirstCrate = 150;
constexpr int kMaxCrates = 10;

double now() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

// One frame, finished, in milliseconds.
double frameMs() {
    const double start = now();
    BrvoMindentRenderel();
    glFinish();
    return (now() - start) * 1e3;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Crates 0..n-1 shown, the others hidden; each with the given shadow kind.
void crates(int n, bool caster, bool planar) {
    for (int i = 0; i < kMaxCrates; ++i) {
        const uint32_t m = kFirstCrate + static_cast<uint32_t>(i);
        ModellekTulajdonsagai[m][2] = i < n ? 1 : 0;
        ModellnekVanNullabanSpecialisArnyeka[m] = caster ? 1 : 0;
        ModellnekVanNullabanArnyeka[m] = planar ? 1 : 0;
    }
}

// Eye from the east looking down at the crates; light 1 low in the south-east.
void scene(float gx, float g, float gz) {
    KameraIdeUsztatAtmenetiAzonnal(gx + 16, g + 9, gz + 2, gx, g, gz);
    Arnyek1(gx + 9, g + 8, gz + 6, gx - 2, g, gz - 2);
}

}  // namespace

int main(int argc, char** argv) {
    vxtool_openGLWindow(&argc, argv, 800, 600, "shadows bench");
    if (!vxtool_enterRunTree("shadows_bench")) return 1;

    felbontasx = 800;
    felbontasy = 600;
    RENDERELESPRECIZITAS = 1024;
    ARNYEK_SPECIALIS_NEMXYMINOSEG_LEHET = 1;
    LehetHDR = 0;  // shadow maps need the render square
    glgyarto = reinterpret_cast<const char*>(glGetString(GL_VENDOR));
    glrenderelo = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    ModellekMemoriaElokeszul();
    BrvoLoadEngine();
    if (!hwShadow) {
        std::fprintf(stderr, "no shadow maps on this renderer\n");
        return 1;
    }
    Celllathatosag = 480.0f;
    KorvonalSzelessegeAlap = 3.87f;
    ennyitvarfpsszamelott = 1000000;  // steady 100 frames per second, no clock reads
    fps = fpss = 100.0;
    EgboltTexturaz("panor.tga");
    AltalanosTalajTextura("talaj91.tga");
    TajBetolt("kavrel");
    viztukrozodesvan = 0;
    const uint8_t stone[3] = {200, 190, 170}, dark[3] = {150, 140, 125};
    vxcube::checkerTexture(17, stone, dark);

    const float gx = 236.0f, gz = -332.0f;
    const float g = TalajMagassagaY(gx, gz);
    for (int i = 0; i < kMaxCrates; ++i) {
        const float x = gx - 3.0f * (i % 5), z = gz + 3.0f * (i / 5) - 1.5f;
        vxcube::placeCube(kFirstCrate + static_cast<uint32_t>(i), 0.8f, x, TalajMagassagaY(x, z) + 0.8f, -z, 0.0f,
                          20.0f * i, 17, 17);
    }
    scene(gx, g, gz);

    const int frames = argc > 1 ? std::atoi(argv[1]) : 300;
    std::printf("\nshadows, 800 x 600, kavrel ground, %d frames each way, alternating\n", frames);
    std::printf("%-28s %10s %10s %9s %8s   %s\n", "case", "with ms", "without ms", "cost ms", "ratio",
                "medians with / without");
    struct Case {
        const char* name;
        int n;
        bool caster, planar;
    } cases[] = {
        {"shadow map, 1 caster", 1, true, false},
        {"shadow map, 10 casters", 10, true, false},
        {"planar shadows, 10 crates", 10, false, true},
    };
    for (const Case& c : cases) {
        crates(c.n, c.caster, c.planar);
        for (int i = 0; i < 20; ++i) BrvoMindentRenderel();  // settles the driver
        glFinish();
        std::vector<double> with, without;
        for (int i = 0; i < frames; ++i) {
            crates(c.n, c.caster, c.planar);
            with.push_back(frameMs());
            crates(c.n, false, false);
            without.push_back(frameMs());
        }
        const double a = *std::min_element(with.begin(), with.end());
        const double b = *std::min_element(without.begin(), without.end());
        std::printf("%-28s %10.3f %10.3f %9.3f %7.3fx   %.3f / %.3f\n", c.name, a, b, a - b, a / b, median(with),
                    median(without));
    }
    std::printf("fastest frame of each kind; ratio = with the shadows / the same frame without them\n");
    return 0;
}
