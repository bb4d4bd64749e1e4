// Frame rate of one model drawn through the engine's real frame function, by
// the vertex-buffer path and by the immediate path, against a bare loop that
// draws the same buffers with glDrawArrays and nothing else, in one context.
//
//   xvfb-run -a -s "-screen 0 800x600x24" build/tools/bench/vertex_buffer_bench [frames] [rounds]
//
// Two scenes: the model cel-shaded with outlines (the bare loop draws the
// same fill with the ramp and the same antialiased lines), and plain textured
// (outline mode "neither": the bare loop draws one textured fill). The three
// take turns every 20 frames; with more than one round the best round of
// each is printed.
#include <GL/glew.h>
#include <GL/freeglut.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "app/engine_init.h"
#include "core/core_globals.h"
#include "core/frame_clock.h"
#include "core/polygon_pool.h"
#include "render/draw_inputs.h"
#include "render/frame.h"
#include "render/limb_drawer.h"
#include "render/limb_steps.h"
#include "resources/resource_tables.h"
#include "resources/vertex_upload.h"

namespace {

constexpr int kW = 800, kH = 600;
constexpr uint32_t kModel = 60;          // no lights, no tessellation, no box culling
constexpr int kBands = 4;                // limbs: latitude bands of the sphere
constexpr int kSlices = 64, kStacks = 48;  // 2 x 64 x 48 = 6144 triangles
constexpr uint32_t kTextureSlot = 17;

// A point of the unit sphere at slice i, stack j, as a vertex of 8 floats.
void sphereVertex(int i, int j, float* v) {
    const float pi = 3.14159265358979f;
    const float lon = 2.0f * pi * i / kSlices, lat = pi * j / kStacks;
    const float nx = std::sin(lat) * std::cos(lon), ny = std::cos(lat), nz = std::sin(lat) * std::sin(lon);
    v[0] = static_cast<float>(i) / kSlices * 4.0f;
    v[1] = static_cast<float>(j) / kStacks * 3.0f;
    v[2] = nx, v[3] = ny, v[4] = nz;
    v[5] = 2.0f * nx, v[6] = 2.0f * ny, v[7] = 2.0f * nz;
}

// The sphere written into the pool and the model's tables, counter-clockwise
// from outside; returns the triangle count.
uint32_t placeSphere() {
    ModellekTulajdonsagai[kModel][0] = 1;
    ModellekTulajdonsagai[kModel][1] = kBands;
    ModellekTulajdonsagai[kModel][2] = 1;
    MODELL_CULL_VANE[kModel] = 2;
    float* root = ModellekLimbTulajdonsagai[kModel][0];
    root[2] = -7.5f;
    root[3] = 20.0f;
    root[4] = 330.0f;
    ++OsszesBetoltottSokszog;  // the separator before the model
    uint32_t triangles = 0;
    for (int band = 0; band < kBands; ++band) {
        uint64_t* w = ModellekLimbTulajdonsagaiO[kModel][band + 1];
        w[3] = OsszesBetoltottSokszog + 1;
        w[5] = kTextureSlot;
        for (int j = band * kStacks / kBands; j < (band + 1) * kStacks / kBands; ++j)
            for (int i = 0; i < kSlices; ++i) {
                const int quad[2][3][2] = {{{i, j}, {i, j + 1}, {i + 1, j + 1}}, {{i, j}, {i + 1, j + 1}, {i + 1, j}}};
                for (const auto& t : quad) {
                    float* v = Modellek[++OsszesBetoltottSokszog]->v;
                    for (int k = 0; k < 3; ++k) sphereVertex(t[k][0], t[k][1], v + 8 * k);
                    ++triangles;
                }
            }
        w[4] = OsszesBetoltottSokszog;
        for (int a = 0; a < 3; ++a) {
            SokszogekKiterjedeseREV2[kModel][band + 1][a] = -2.0f;
            SokszogekKiterjedeseREV2[kModel][band + 1][3 + a] = 2.0f;
        }
    }
    ++OsszesBetoltottSokszog;  // the empty record that closes a model
    return triangles;
}

void checkerTexture() {
    uint8_t px[16 * 16 * 3];
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            for (int c = 0; c < 3; ++c) px[(y * 16 + x) * 3 + c] = ((x / 4 + y / 4) & 1) ? 230 - 80 * c : 250;
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 16, 16, 0, GL_RGB, GL_UNSIGNED_BYTE, px);
    texture[kTextureSlot] = name;
}

// Frames per second of each way of drawing a frame, `frames` frames each.
// The ways take turns in short stretches, so that the load of other work on
// the machine falls on all of them alike; each starts with a warm-up in which
// the software renderer compiles the state it meets.
std::vector<double> measure(int frames, const std::vector<std::function<void()>>& ways) {
    constexpr int kStretch = 20;
    std::vector<double> seconds(ways.size(), 0.0);
    for (const auto& way : ways)
        for (int i = 0; i < 20; ++i) way();
    for (int done = 0; done < frames; done += kStretch) {
        const int n = std::min(kStretch, frames - done);
        for (size_t w = 0; w < ways.size(); ++w) {
            glFinish();
            const auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < n; ++i) ways[w]();
            glFinish();
            seconds[w] += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
    }
    std::vector<double> fps;
    for (double t : seconds) fps.push_back(frames / t);
    return fps;
}

// The matrices the engine drew the model with, so that the bare loop covers
// the same pixels.
float drawnProjection[16], drawnModelview[16];

void recordingDrawer(uint32_t first, uint32_t last) {
    glGetFloatv(GL_PROJECTION_MATRIX, drawnProjection);
    glGetFloatv(GL_MODELVIEW_MATRIX, drawnModelview);
    BrvoRenderModell(first, last);
}

// One engine frame, the model drawn from its buffers or from the pool.
void engineFrame(bool buffered) {
    ModellekTulajdonsagai[kModel][9] = buffered ? 1 : 0;  // 0: not current, the pool is drawn
    glClearColor(0.30f, 0.45f, 0.65f, 1.0f);
    BrvoMindentRenderel();
    ModellekTulajdonsagai[kModel][9] = 1;
}

// The bare loop: clear, the engine's matrices for the model, per limb the same fill (and,
// with outlines, the same lines) from the same buffers, swap.
void bareFrame(bool cel) {
    glViewport(0, 0, kW, kH);
    glClearColor(0.30f, 0.45f, 0.65f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(drawnProjection);
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(drawnModelview);
    // The drawer's antialiased lines, whatever state the engine left.
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    glEnable(GL_LINE_SMOOTH);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    glColor4f(1, 1, 1, 1);
    for (int l = 1; l <= kBands; ++l) {
        const tagVPUFF& r = ModellekVideoH[kModel][l];
        const GLsizei n = static_cast<GLsizei>(r.w[3]);
        glActiveTexture(GL_TEXTURE0);
        glClientActiveTexture(GL_TEXTURE0);
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, texture[kTextureSlot]);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glBindBuffer(GL_ARRAY_BUFFER, r.w[1]);
        glTexCoordPointer(2, GL_FLOAT, 0, nullptr);
        if (cel) {
            glActiveTexture(GL_TEXTURE1);
            glClientActiveTexture(GL_TEXTURE1);
            glEnable(GL_TEXTURE_1D);
            glBindTexture(GL_TEXTURE_1D, shaderTexture[0]);
            glEnableClientState(GL_TEXTURE_COORD_ARRAY);
            glBindBuffer(GL_ARRAY_BUFFER, r.w[4]);
            glTexCoordPointer(1, GL_FLOAT, 0, nullptr);
        }
        glEnableClientState(GL_VERTEX_ARRAY);
        glBindBuffer(GL_ARRAY_BUFFER, r.w[0]);
        glVertexPointer(3, GL_FLOAT, 0, nullptr);
        glDrawArrays(GL_TRIANGLES, 0, n);
        if (cel) {
            glDisableClientState(GL_TEXTURE_COORD_ARRAY);
            glDisable(GL_TEXTURE_1D);
            glActiveTexture(GL_TEXTURE0);
            glClientActiveTexture(GL_TEXTURE0);
            glDisable(GL_TEXTURE_2D);
            glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
            glLineWidth(KorvonalSzelessegeAlap);
            glDepthFunc(GL_LEQUAL);
            glColor3f(0, 0, 0);
            glDrawArrays(GL_TRIANGLES, 0, n);
            glColor3f(1, 1, 1);
            glDepthFunc(GL_LESS);
            glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        }
        glDisableClientState(GL_VERTEX_ARRAY);
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    }
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glutSwapBuffers();
}

// Engine initialisation prints its start-up table; the figures are all this
// program has to say.
template <typename F>
void quietly(F&& f) {
    fflush(stdout);
    const int saved = dup(1);
    const int null = open("/dev/null", O_WRONLY);
    if (saved >= 0 && null >= 0) dup2(null, 1);
    f();
    fflush(stdout);
    if (saved >= 0) dup2(saved, 1), close(saved);
    if (null >= 0) close(null);
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "vertex_buffer_bench: no X display; run it under xvfb-run\n");
        return 1;
    }
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowSize(kW, kH);
    glutCreateWindow("vexel vertex-buffer bench");
    glutDisplayFunc([] {});
    for (int i = 0; i < 10; ++i) glutMainLoopEvent();  // let the window be mapped
    glewExperimental = GL_TRUE;
    glewInit();
    glgyarto = reinterpret_cast<const char*>(glGetString(GL_VENDOR));
    glrenderelo = reinterpret_cast<const char*>(glGetString(GL_RENDERER));

    quietly([] {
        ModellekMemoriaElokeszul();
        BrvoLoadEngine();
    });
    if (!HwVertexM) {
        std::fprintf(stderr, "vertex_buffer_bench: the driver offers no vertex buffer objects\n");
        return 1;
    }
    felbontasx = kW;
    felbontasy = kH;
    LehetHDR = 255;  // straight into the window
    Celllathatosag = 480.0f;
    KorvonalSzelessegeAlap = 3.87f;
    checkerTexture();
    const uint32_t triangles = placeSphere();
    ModellVidekoratyabaTolt(kModel);
    vx_limbDrawer = recordingDrawer;

    std::printf("vertex_buffer_bench: %u triangles in %d limbs, %d frames at %dx%d, best of %d, %s\n", triangles,
                kBands, frames, kW, kH, rounds, glrenderelo ? glrenderelo : "?");
    const struct {
        const char* name;
        uint32_t outlineMode;
    } scenes[] = {{"cel + outline", 0}, {"plain", 1}};
    for (const auto& s : scenes) {
        ModellekTulajdonsagai[kModel][3] = s.outlineMode;
        const bool cel = s.outlineMode == 0;
        double buffered = 0, immediate = 0, bare = 0;
        for (int r = 0; r < rounds; ++r) {
            const std::vector<double> fps = measure(
                frames, {[] { engineFrame(true); }, [] { engineFrame(false); }, [cel] { bareFrame(cel); }});
            buffered = std::max(buffered, fps[0]);
            immediate = std::max(immediate, fps[1]);
            bare = std::max(bare, fps[2]);
        }
        std::printf("  %-14s buffer path %8.1f fps   immediate path %8.1f fps   bare glDrawArrays %8.1f fps"
                    "   buffer/bare %.2f\n",
                    s.name, buffered, immediate, bare, buffered / bare);
    }
    return 0;
}
