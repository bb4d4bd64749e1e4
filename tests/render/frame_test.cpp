// The frame function: frame-rate measurement on a fake clock, the cel-refresh
// interval, the tint fade, the frame stamp, the cast-shadow grid ageing, the
// order of one frame's steps, the switches it holds around the model pass,
// the light-1 view and the camera's round trip through it, and the sky.
#include <gtest/gtest.h>

#include <GL/glew.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "core/console.h"
#include "core/core_globals.h"
#include "core/frame_clock.h"
#include "x11_display.h"
#include "core/view_angles.h"
#include "render/draw_inputs.h"
#include "render/frame.h"
#include "render/model_pass.h"
#include "render/post_processing.h"
#include "render/shadows.h"
#include "resources/resource_tables.h"
#include "test_support.h"
#include "world/cameras.h"
#include "world/instances.h"
#include "world/screen_tint.h"
#include "world/world_frame.h"

namespace {

double fakeNow = 0.0;
int clockReads = 0;
double fakeClock() {
    ++clockReads;
    return fakeNow;
}

std::vector<std::string> trace;
void record(const char* stepName) { trace.emplace_back(stepName); }

// Runs the measurement step n times.
void measure(int n) {
    for (int i = 0; i < n; ++i) vx_measureFrameRate();
}

// A GL window of 800 x 600 drawn straight into; a render square of 600.
class Frame : public ::testing::Test {
protected:
    void SetUp() override {
        vxtest::ensureGLWindow();
        felbontasx = 800;
        felbontasy = 600;
        RENDERELESPRECIZITAS = 1024;
        vx_clockSource = fakeClock;
        fakeNow = 100.0;
    }
};

}  // namespace

// ---- frame-rate measurement -------------------------------------------------------

TEST(FrameRate, FirstMeasurementOnEighthFrameGives35) {
    vx_clockSource = fakeClock;
    fakeNow = 100.0;
    measure(7);
    EXPECT_EQ(clockReads, 0) << "the clock is read only on measuring frames";
    EXPECT_EQ(fps, 40.0);
    measure(1);
    EXPECT_EQ(clockReads, 1);
    EXPECT_NEAR(fps, 35.0, 1e-9);  // 7 frames over a virtual 0.2 s
    EXPECT_NEAR(benchmarkfps, 35.0, 1e-9);
    EXPECT_NEAR(fpss, 35.0, 1e-9);

    // Each later measurement: 7 / time of the last 8 frames.
    fakeNow = 100.5;
    measure(7);
    EXPECT_NEAR(fps, 35.0, 1e-9);
    measure(1);
    EXPECT_EQ(clockReads, 2);
    EXPECT_NEAR(fps, 14.0, 1e-9);
    EXPECT_DOUBLE_EQ(fpss, 25.0);
}

TEST(FrameRate, ZeroIntervalKeepsFps) {
    vx_clockSource = fakeClock;
    fakeNow = 100.0;
    measure(8);
    ASSERT_NEAR(fps, 35.0, 1e-9);
    measure(8);  // the clock has not moved
    EXPECT_EQ(clockReads, 2);
    EXPECT_NEAR(fps, 35.0, 1e-9);
    EXPECT_DOUBLE_EQ(regiido, 100.0);
}

TEST(FrameRate, CountLimitZeroCountsAsOne) {
    vx_clockSource = fakeClock;
    fakeNow = 50.0;
    ennyitvarfpsszamelott = 0;
    measure(2);
    EXPECT_EQ(clockReads, 0);
    measure(1);  // every third frame: 2 frames over the interval
    EXPECT_EQ(ennyitvarfpsszamelott, 1u);
    EXPECT_EQ(clockReads, 1);
    EXPECT_NEAR(fps, 10.0, 1e-9);
    fakeNow = 50.1;
    measure(3);
    EXPECT_EQ(clockReads, 2);
    EXPECT_NEAR(fps, 20.0, 1e-9);
}

TEST(FrameRate, ClampOnEveryFrame) {
    struct { double fps; float minFps; double fpss; } cases[] = {
        {10.0, 25.0f, 25.0},       // raised to MinFPS, fps itself stays
        {10.0, 2.0f, 10.0},        // after the loading stage lowers MinFPS
        {1.0, 2.0f, 2.0},
        {60.0, 25.0f, 60.0},
        {5000.0, 25.0f, 2000.0},   // lowered to MaxFPS
    };
    for (const auto& c : cases) {
        fps = c.fps;
        MinFPS = c.minFps;
        idofpsszamit = 0;  // not a measuring frame
        vx_measureFrameRate();
        EXPECT_EQ(fps, c.fps);
        EXPECT_EQ(fpss, c.fpss) << "fps " << c.fps << " MinFPS " << c.minFps;
    }
}

// ---- cel-refresh interval ---------------------------------------------------------

TEST(CelInterval, IntervalFromFps) {
    struct { double fps; uint32_t interval; } cases[] = {
        {0.0, 3},     {40.0, 3},   {40.001, 4}, {60.0, 4},   {60.5, 5},
        {100.0, 6},   {100.5, 8},  {300.5, 26}, {1000.0, 60}, {1000.5, 80},
        {99999.0, 80},
    };
    for (const auto& c : cases) {
        fps = c.fps;
        vx_celRefreshInterval();
        EXPECT_EQ(CellShadingIdo, c.interval) << "fps " << c.fps;
    }
}

TEST(CelInterval, CounterReachesIntervalOnceInIntervalPlusOneFrames) {
    fps = 40.0;  // interval 3
    std::vector<uint32_t> seen;
    for (int i = 0; i < 9; ++i) {
        vx_celRefreshInterval();
        seen.push_back(CellShadingEltelt);
    }
    EXPECT_EQ(seen, (std::vector<uint32_t>{1, 2, 3, 0, 1, 2, 3, 0, 1}));

    // A counter left above a shorter interval falls back to 0 at once.
    CellShadingEltelt = 70;
    vx_celRefreshInterval();
    EXPECT_EQ(CellShadingEltelt, 0u);
}

// ---- tint fade ----------------------------------------------------------------------

TEST(TintFade, OneStep) {
    struct { float c, t, speed; double fpss; float after; const char* what; } cases[] = {
        {0.5f, 0.5f, 1.0f, 100.0, 0.5f, "equal target never moves"},
        {0.0f, 1.0f, 1.0f, 100.0, 0.002f, "up by 0.2 / fpss x speed"},
        {1.0f, 0.0f, 1.0f, 100.0, 0.998f, "down"},
        {0.0f, 0.05f, 1.0f, 2.0, 0.0f, "target closer than a step: overshoot taken back"},
        {0.1f, 0.05f, 1.0f, 2.0, 0.0f, "from above, closer than a step"},
        {0.0f, 1.0f, -1.0f, 100.0, 0.002f, "negative speed steps towards the target"},
        {1.0f, 0.0f, -3.0f, 100.0, 0.994f, "negative speed, downwards"},
        {0.3f, 1.0f, 0.0f, 100.0, 0.3f, "speed 0 holds"},
    };
    for (const auto& c : cases) {
        renderelessziner = renderelesszineg = renderelesszineb = c.c;
        renderelesszinerlesz = renderelesszineglesz = renderelesszineblesz = c.t;
        renderelesszinevalt = c.speed;
        fpss = c.fpss;
        vx_tintFade();
        EXPECT_NEAR(renderelessziner, c.after, 1e-6) << c.what;
        EXPECT_NEAR(renderelesszineg, c.after, 1e-6) << c.what;
        EXPECT_NEAR(renderelesszineb, c.after, 1e-6) << c.what;
    }
}

TEST(TintFade, ChannelsFadeIndependentlyAndSettleWithinOneStep) {
    for (float speed : {1.0f, -1.0f}) {
        renderelessziner = 0.0f;
        renderelesszineg = 1.0f;
        renderelesszineb = 0.5f;
        renderelesszinerlesz = 1.0f;
        renderelesszineglesz = 0.0f;
        renderelesszineblesz = 0.5f;
        renderelesszinevalt = speed;
        fpss = 100.0;
        for (int i = 0; i < 499; ++i) vx_tintFade();
        EXPECT_LT(renderelessziner, 0.999f) << "a full change takes 500 frames";
        for (int i = 0; i < 200; ++i) vx_tintFade();
        EXPECT_NEAR(renderelessziner, 1.0f, 0.002f + 1e-5) << "speed " << speed;
        EXPECT_NEAR(renderelesszineg, 0.0f, 0.002f + 1e-5) << "speed " << speed;
        EXPECT_EQ(renderelesszineb, 0.5f);
    }
}

// ---- cast-shadow grid -------------------------------------------------------------------

TEST(CastShadowGrid, AgesEverySecondFrame) {
    struct { uint8_t before, after; } cells[] = {
        {0, 0}, {1, 193}, {63, 255}, {64, 0}, {191, 0}, {192, 128}, {255, 191},
    };
    for (size_t i = 0; i < std::size(cells); ++i) ArnyekTerkep[i * 4608] = cells[i].before;
    VetettArnyekLehete = 1;
    VetettArnyekFrissithete = 1;
    kamerax = 3.0;
    kameray = -2.0;
    kameraz = 7.5;

    vx_castShadowGridStep();
    EXPECT_EQ(arnyekkozpX, -3.0f);
    EXPECT_EQ(arnyekkozpY, 2.0f);
    EXPECT_EQ(arnyekkozpZ, -7.5f);
    for (size_t i = 0; i < std::size(cells); ++i)
        EXPECT_EQ(ArnyekTerkep[i * 4608], cells[i].before) << "first frame: no ageing";

    vx_castShadowGridStep();
    for (size_t i = 0; i < std::size(cells); ++i)
        EXPECT_EQ(ArnyekTerkep[i * 4608], cells[i].after) << "cell value " << int(cells[i].before);
    EXPECT_EQ(ArnyekTerkep[ARNYEKTERKEP_MERET - 1], 0);
}

TEST(CastShadowGrid, OffOrWithoutRefreshLeavesCells) {
    ArnyekTerkep[10] = 255;
    for (int i = 0; i < 4; ++i) vx_castShadowGridStep();  // grid off
    EXPECT_EQ(arnyekkozpX, 0.0f);
    VetettArnyekLehete = 1;
    kamerax = 1.0;
    for (int i = 0; i < 4; ++i) vx_castShadowGridStep();  // on, not refreshed
    EXPECT_EQ(arnyekkozpX, -1.0f);
    EXPECT_EQ(ArnyekTerkep[10], 255);
}

// ---- whole frames ---------------------------------------------------------------------------

TEST_F(Frame, FrameStampWrapsBefore255) {
    fenyszamlalo = 253;
    BrvoMindentRenderel();
    EXPECT_EQ(fenyszamlalo, 254);
    BrvoMindentRenderel();
    EXPECT_EQ(fenyszamlalo, 0);
}

TEST_F(Frame, FirstMeasurementThroughFrames) {
    for (int i = 0; i < 7; ++i) BrvoMindentRenderel();
    EXPECT_EQ(fps, 40.0);
    BrvoMindentRenderel();
    EXPECT_NEAR(fps, 35.0, 1e-9);
    EXPECT_EQ(clockReads, 1);
}

namespace {
const std::vector<std::string> kWorldSteps = {
    "cast-shadow grid", "KarakterekMozgatC", "MindenUtkozes", "unpacked-file removal",
    "UszasAutomata", "FPSNezetAutomata", "LinkelesAutomata", "ReszecskeSokszogCiklus",
    "MindenMozgasElvegez", "frame stamp",
};
std::vector<std::string> join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
}  // namespace

TEST_F(Frame, StepOrderOfOneFrame) {
    vx_frameTrace = record;
    BrvoMindentRenderel();
    EXPECT_EQ(trace, join(kWorldSteps, {
        "tint fade", "frame rate", "felkeszit", "sky", "cel interval", "shadow switches",
        "light view", "model pass", "ReszecskekFeldolgoz", "post-processing",
        "AtfedesekMegjelenit", "EgyeniSzovegekFeldolgoz", "state reset", "swap",
    }));
}

TEST_F(Frame, StepOrderWithSwitchesOffAndRenderToTexture) {
    utkozesekbe = 0;
    reszecskekbe = 0;
    fenyiranyoscell = 0;
    TexturabaRenderelj = 5;
    vx_frameTrace = record;
    BrvoMindentRenderel();
    EXPECT_EQ(trace, (std::vector<std::string>{
        "cast-shadow grid", "KarakterekMozgatC", "unpacked-file removal", "UszasAutomata",
        "FPSNezetAutomata", "LinkelesAutomata", "MindenMozgasElvegez", "frame stamp",
        "tint fade", "frame rate", "felkeszit", "sky", "cel interval", "shadow switches",
        "model pass", "post-processing", "render to texture", "AtfedesekMegjelenit",
        "EgyeniSzovegekFeldolgoz", "state reset",
    })) << "no physics, no particles, no light view, no swap";
}

TEST_F(Frame, EventPumpRunsOnlyWithDisplayConnection) {
    vx_frameTrace = record;
    ASSERT_EQ(displaydd, nullptr);
    BrvoMindentRenderel();  // no connection: skipped, no crash
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "event pump"), 0);

    displaydd = XOpenDisplay(nullptr);
    ASSERT_NE(displaydd, nullptr);
    trace.clear();
    BrvoMindentRenderel();
    ASSERT_GT(trace.size(), kWorldSteps.size());
    EXPECT_EQ(trace[kWorldSteps.size()], "event pump");
    EXPECT_EQ(trace[kWorldSteps.size() + 1], "tint fade");
    XCloseDisplay(displaydd);
    displaydd = nullptr;
}

namespace {
struct PassSeen {
    uint8_t shadowMaps = 99, duplaArnyek = 99, elso = 99;
    uint32_t celCounter = 99;
} seen;
void recordPass(const char* stepName) {
    if (std::string(stepName) != "model pass") return;
    seen.shadowMaps = ModellekNullbanSpecialisArnyeklehete;
    seen.duplaArnyek = DuplaArnyek;
    seen.elso = elsoArnyekRendereles;
    seen.celCounter = CellShadingEltelt;
}

// The view that the model pass and the particles leave for post-processing
// (which then draws its own flat views).
struct ViewSeen {
    GLint viewport[4] = {-1, -1, -1, -1};
    GLfloat modelview[16] = {};
} view;
void recordView(const char* stepName) {
    if (std::string(stepName) != "post-processing") return;
    glGetIntegerv(GL_VIEWPORT, view.viewport);
    glGetFloatv(GL_MODELVIEW_MATRIX, view.modelview);
}
}  // namespace

TEST_F(Frame, SwitchesHeldAroundTheModelPass) {
    struct {
        uint8_t hdr; int32_t units; uint8_t celHold;
        uint8_t shadowsInPass, duplaInPass; bool celZeroInPass;
    } cases[] = {
        {255, 4, 0, 0, 1, false},  // no post-processing: no shadow capture this frame
        {1, 4, 0, 1, 1, false},
        {0, 3, 1, 1, 0, true},     // too few texture units clear the second light
    };
    vx_frameTrace = recordPass;
    for (const auto& c : cases) {
        LehetHDR = c.hdr;
        texturazokEgymenetben = c.units;
        CellShadingFrissitesLetiltva = c.celHold;
        ModellekNullbanSpecialisArnyeklehete = 1;
        DuplaArnyek = 1;
        elsoArnyekRendereles = 1;
        CellShadingEltelt = 1;  // the frame makes it 2
        BrvoMindentRenderel();
        EXPECT_EQ(seen.shadowMaps, c.shadowsInPass) << "LehetHDR " << int(c.hdr);
        EXPECT_EQ(ModellekNullbanSpecialisArnyeklehete, 1) << "restored after the pass";
        EXPECT_EQ(seen.duplaArnyek, c.duplaInPass) << "units " << c.units;
        EXPECT_EQ(seen.elso, 0);
        EXPECT_EQ(seen.celCounter, c.celZeroInPass ? 0u : 2u);
        EXPECT_EQ(CellShadingEltelt, 2u) << "counter given back after the pass";
    }
}

TEST_F(Frame, ViewportOfTheFramesDrawing) {
    struct { uint8_t hdr; int32_t precision; GLint w, h; } cases[] = {
        {255, 1024, 800, 600},  // straight to the window
        {0, 1024, 600, 600},    // the render square
        {1, 512, 512, 512},
    };
    vx_frameTrace = recordView;
    for (uint8_t light : {0, 1}) {
        fenyiranyoscell = light;
        for (const auto& c : cases) {
            LehetHDR = c.hdr;
            RENDERELESPRECIZITAS = c.precision;
            BrvoMindentRenderel();
            const GLint* vp = view.viewport;
            EXPECT_EQ(vp[0], 0);
            EXPECT_EQ(vp[1], 0);
            EXPECT_EQ(vp[2], c.w) << "LehetHDR " << int(c.hdr) << " light view " << int(light);
            EXPECT_EQ(vp[3], c.h);
        }
    }
}

namespace {
// A point (GL coordinates) through the upper 3 x 4 of a column-major matrix.
void transform(const float m[16], const float p[3], float out[3]) {
    for (int r = 0; r < 3; ++r) out[r] = m[r] * p[0] + m[4 + r] * p[1] + m[8 + r] * p[2] + m[12 + r];
}
}  // namespace

TEST_F(Frame, LightViewLooksFromTheLightAndPutsTheCameraBack) {
    // Eye at world (1.5, 2.25, -4) in stored form, turned; a glide under way.
    kamerax = -1.5;
    kameray = -2.25;
    kameraz = -4.0;
    xrot = 20.0f;
    yrot = 30.0f;
    zrot = 0.0f;
    kameranezx = 1, kameranezy = 2, kameranezz = 3;
    ujkamerax = 4, ujkameray = 5, ujkameraz = 6;
    ujkameranezx = 7, ujkameranezy = 8, ujkameranezz = 9;
    kameraleszxgy = 0.25, kameralesznezzgy = -0.5;
    kameraseb = 0.3;
    kameralassulas = 0.7;
    // Light 1 high up to the right, aimed at a point ahead.
    ArnyekoloFenyHelyeX = 10, ArnyekoloFenyHelyeY = 20, ArnyekoloFenyHelyeZ = -5;
    ArnyekoloFenyIdeX = 2, ArnyekoloFenyIdeY = 0, ArnyekoloFenyIdeZ = 15;

    vx_frameTrace = recordView;
    BrvoMindentRenderel();

    // The light-1 matrix takes the light to the origin and its aim onto the
    // view axis (-z); world points are (x, y, -z) in GL. The look angles take
    // pi as 3.14, so the aim is off the axis by a few hundredths of a degree.
    const float light[3] = {10, 20, 5}, aim[3] = {2, 0, -15};
    float l[3], a[3];
    transform(FenyMatrixMD, light, l);
    transform(FenyMatrixMD, aim, a);
    for (float c : l) EXPECT_NEAR(c, 0.0f, 1e-4);
    const float dist = std::sqrt(8.0f * 8 + 20.0f * 20 + 20.0f * 20);
    EXPECT_NEAR(a[2], -dist, 0.01f);
    EXPECT_NEAR(a[0], 0.0f, 0.001f * dist);
    EXPECT_NEAR(a[1], 0.0f, 0.001f * dist);

    // The camera is back: eye, angles and the glide state; the view that the
    // frame draws with (post-processing then draws its own flat views) is the
    // camera's.
    EXPECT_EQ(kamerax, -1.5);
    EXPECT_EQ(kameray, -2.25);
    EXPECT_EQ(kameraz, -4.0);
    EXPECT_EQ(xrot, 20.0f);
    EXPECT_EQ(yrot, 30.0f);
    EXPECT_EQ(zrot, 0.0f);
    EXPECT_EQ(kameranezx, 1);
    EXPECT_EQ(kameranezy, 2);
    EXPECT_EQ(kameranezz, 3);
    EXPECT_EQ(ujkamerax, 4);
    EXPECT_EQ(ujkameranezz, 9);
    EXPECT_EQ(kameraleszxgy, 0.25);
    EXPECT_EQ(kameralesznezzgy, -0.5);
    EXPECT_EQ(kameraseb, 0.3);
    EXPECT_EQ(kameralassulas, 0.7);
    const GLfloat* mv = view.modelview;
    const float eyeGL[3] = {1.5f, 2.25f, 4.0f};
    float e[3];
    transform(mv, eyeGL, e);
    for (float c : e) EXPECT_NEAR(c, 0.0f, 1e-5);

    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    GLint depth = 0;
    glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &depth);
    EXPECT_EQ(depth, 1);
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
    EXPECT_EQ(depth, 1);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(Frame, EyePassesThroughFloatsOnceAFrame) {
    kamerax = -0.1;  // not a float
    kameray = 1.0 / 3.0;
    kameraz = 1e-9;
    BrvoMindentRenderel();
    EXPECT_EQ(kamerax, static_cast<double>(-0.1f));
    EXPECT_EQ(kameray, static_cast<double>(static_cast<float>(1.0 / 3.0)));
    EXPECT_EQ(kameraz, static_cast<double>(1e-9f));
}

TEST_F(Frame, SkyFollowsTheEye) {
    // The placement form writes the root as (-c, b, -a).
    Modellhelye(3999, 1.0f, 2.0f, 3.0f);
    ASSERT_EQ(ModellekLimbTulajdonsagai[3999][0][0], -3.0f);
    kamerax = -1.5;
    kameray = -2.25;
    kameraz = -4.0;
    xrot = 30.0f;
    yrot = 60.0f;
    BrvoMindentRenderel();
    // At the eye, pulled back along the view by cos(yaw) cos(pitch) in z and
    // by only 0.2 sin(yaw) cos(pitch) in x (pi taken as 3.14).
    const double Y = 60.0 / 180 * 3.14, X = 30.0 / 180 * 3.14;
    for (uint32_t m = 3; m <= 5; ++m) {
        const float* root = ModellekLimbTulajdonsagai[m][0];
        EXPECT_NEAR(root[0], 1.5 - 0.2 * std::sin(Y) * std::cos(X), 1e-5) << m;
        EXPECT_NEAR(root[1], 2.25, 1e-5) << m;
        EXPECT_NEAR(root[2], 4.0 + std::cos(Y) * std::cos(X), 1e-5) << m;
    }
}

TEST_F(Frame, RemovesOneUnpackedFilePerFrame) {
    vxtest::RunTree tree;
    tree.write("bin/a.tmp", "a");
    tree.write("bin/b.tmp", "b");
    std::strcpy(KicsomagoltFilenev[1], "a.tmp");
    std::strcpy(KicsomagoltFilenev[2], "b.tmp");
    osszesKicsomagoltFilenev = 2;
    BrvoMindentRenderel();
    EXPECT_FALSE(vxtest::fileExists(tree.path("bin/a.tmp")));
    EXPECT_TRUE(vxtest::fileExists(tree.path("bin/b.tmp")));
    EXPECT_EQ(osszesKicsomagoltFilenev, 1);
    EXPECT_STREQ(KicsomagoltFilenev[1], "b.tmp");
    BrvoMindentRenderel();
    BrvoMindentRenderel();  // empty queue: nothing to do
    EXPECT_FALSE(vxtest::fileExists(tree.path("bin/b.tmp")));
    EXPECT_EQ(osszesKicsomagoltFilenev, 0);
}
