// Segments 6 to 26 on a fake clock that moves a fixed step with every frame:
// the state at three moments of the stretch, the ship that finds its height
// on its first frame, the shaking look-at point, the camera hung on the ships
// with phases that start at one step, the fade to black that belongs to the
// frames of segment 20, and golden pictures of the formation and of the
// running animal played from the run tree after the loading stage.
//
// Regenerating the golden pictures after an intended change (from the source
// tree, after a build), in one command:
//   VEXEL_UPDATE_GOLDEN=1 VEXEL_FIXTURES=$PWD/tests/fixtures VEXEL_DIST=$PWD/build/dist xvfb-run -a -s "-screen 0 800x600x24" build/tests/test_show_segments_06_26_test --gtest_filter='SegmentsGolden.*'
// rewrites tests/fixtures/golden/show_ship_formation.png and
// show_running_animal.png; look at them before committing.
#include <gtest/gtest.h>

#include <GL/glew.h>
#include <GL/glx.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/engine_init.h"
#include "core/console.h"
#include "core/core_globals.h"
#include "core/frame_clock.h"
#include "core/polygon_pool.h"
#include "core/view_angles.h"
#include "render/frame.h"
#include "render/overlays.h"
#include "render/post_processing.h"
#include "resources/resource_tables.h"
#include "show/loading_stage.h"
#include "show/segments_06_26.h"
#include "show/show_model_numbers.h"
#include "show/show_recipes.h"
#include "show/show_runner.h"
#include "test_support.h"
#include "world/cameras.h"
#include "world/particles.h"
#include "world/screen_tint.h"
#include "world/terrain_height.h"

namespace {

// Called at the tint step of every frame: after the world steps, before the
// tint moves.
std::function<void()> onFrame;
void watch(const char* step) {
    if (std::string(step) == "tint fade" && onFrame) onFrame();
}

double t() { return vx_showTime(*vx_showRunning()); }

bool visible(uint32_t m) { return ModellekTulajdonsagai[m][2] != 0; }

std::string overlayPicture(unsigned n) {
    const uint16_t slot = AtfedesekInfS[n][1];
    return slot < MAX_TEXTURANEV ? betoltottexturaknevei[slot] : "";
}

// The eye as a world point (the camera stores (-x, -y, z)).
tagVEKTOR eye() {
    return {static_cast<float>(-kamerax), static_cast<float>(-kameray), static_cast<float>(kameraz)};
}

// The engine as the show finds it, drawn in the 800 x 600 test window, on a
// fake clock that moves `step` seconds a frame; no music.
void startEngine(double step) {
    vxtest::startEngineOnFakeClock(step);
    Hanglehet = 0;
    MinFPS = 2.0f;  // as the loading stage leaves it: motion keeps to the fake clock
    felbontasx = 800;
    felbontasy = 600;
    RENDERELESPRECIZITAS = 1024;
    onFrame = nullptr;
    vx_frameTrace = watch;
}

// A hillside that climbs towards -z: the ground under row j is about j / 2
// high, so every row of the stretch has a height of its own.
void loadHillside() {
    for (int x = 0; x < 256; ++x)
        for (int z = 0; z < 256; ++z) talaj[x * TALAJ_MERET + z][0] = static_cast<uint8_t>(z < 115 ? 140 + z : 255);
    talajmax = talajmaz = 256;
    VanBetoltottTalaj = 1;
}

// The show's state at show time `at`, for calling set-ups and frame steps
// one by one.
ShowState stateAt(double at) {
    ShowState s{};
    s.X64 = KonvertMapBolKordinataBaX(64);
    s.Z64 = KonvertMapBolKordinataBaY(64);
    s.start = jelenlegi_ido() - at;
    return s;
}

class Segments : public ::testing::Test {
protected:
    void SetUp() override {
        startEngine(0.25);
        vx_showOptions = {0.0, VX_SHOW_SEGMENTS, nullptr};
    }
    vxtest::RunTree tree_;
};

// ---- state checkpoints ----------------------------------------------------------------

struct Checkpoint {
    double at;
    int segment;
    std::vector<uint32_t> shown, hidden;
    bool dustOn;
    float roll;
};

void PrintTo(const Checkpoint& c, std::ostream* os) { *os << c.at << " s"; }

class Checkpoints : public Segments, public ::testing::WithParamInterface<Checkpoint> {};

}  // namespace

// A jump to a moment of the stretch: the set-ups before it run without
// frames; the first frame shows what the moment needs, and nothing of the
// shots before it. At 150 s the inner pass draws without the inset and its
// frame picture, the main pass with them, and both are gone after the pass.
TEST_P(Checkpoints, ModelsEmittersAndCamera) {
    const Checkpoint& c = GetParam();
    vx_showOptions = {c.at, c.segment, nullptr};
    bool seen = false;
    int passes = 0;
    onFrame = [&] {
        if (vx_showSegment() == 0) return;  // the pre-roll
        ASSERT_EQ(vx_showSegment(), c.segment);
        if (c.segment == 24) {
            const bool inner = TexturabaRenderelj != 0;
            EXPECT_EQ(AtfedesekInfS[14][0] != 0, !inner) << "inset at " << t();
            EXPECT_EQ(AtfedesekInfS[15][0] != 0, !inner) << "frame picture at " << t();
            if (!inner) {
                ++passes;
                EXPECT_EQ(overlayPicture(14), "1024b.tga");
                EXPECT_EQ(overlayPicture(15), "rgba_soveny.bmp");
            }
        }
        if (seen) return;
        seen = true;
        EXPECT_EQ(t(), c.at);
        for (uint32_t m : c.shown) EXPECT_TRUE(visible(m)) << "model " << m << " at " << c.at;
        for (uint32_t m : c.hidden) EXPECT_FALSE(visible(m)) << "model " << m << " at " << c.at;
        for (uint32_t n = 0; n < MAX_RESZECSKERENDSZER; ++n)
            EXPECT_EQ(Reszecskeki[n], n == 1 && c.dustOn ? 2 : 0) << "emitter " << n << " at " << c.at;
        EXPECT_EQ(zrot, c.roll);
    };
    ScriptMainLoop();
    EXPECT_TRUE(seen);
    if (c.segment == 24) {
        EXPECT_EQ(passes, 4);  // 150, 150.5, 151, 151.5: two frames a pass
        EXPECT_EQ(AtfedesekInfS[14][0], 0);
        EXPECT_EQ(AtfedesekInfS[15][0], 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Stretch, Checkpoints,
    ::testing::Values(
        // The hero looks up at the ship; the title's emitters are gone.
        Checkpoint{40.0, 6, {VX_MODEL_HERO_LOOKING_UP, VX_MODEL_SHIP_LEFT},
                   {VX_MODEL_HERO_WALKING, VX_MODEL_HERO_KNEELING, VX_MODEL_SHIP_LEAD, VX_MODEL_SHIP_RIGHT},
                   false, 0.0f},
        // The running animal with its dust, the camera rolled by 11 degrees.
        Checkpoint{75.0, 12, {VX_MODEL_ROCK_RUBBLE, VX_MODEL_ROCK_MAIN_SPIRE, VX_MODEL_ANIMAL_RUNNING},
                   {VX_MODEL_HERO_LOOKING_UP, VX_MODEL_SHIP_LEFT, VX_MODEL_SHIP_LEAD, VX_MODEL_SHIP_RIGHT,
                    VX_MODEL_ANIMAL_STANDING},
                   true, 11.0f},
        // Picture in picture: the kneeling hero, the ships with figure 213.
        Checkpoint{150.0, 24,
                   {VX_MODEL_ROCK_RUBBLE, VX_MODEL_HERO_KNEELING, VX_MODEL_SHIP_LEFT, VX_MODEL_SHIP_LEAD,
                    VX_MODEL_SHIP_RIGHT, VX_MODEL_ROCK_MAIN_SPIRE, VX_MODEL_DECKHAND_HANGING},
                   {VX_MODEL_HERO_LOOKING_UP, VX_MODEL_ANIMAL_RUNNING, VX_MODEL_ANIMAL_STANDING,
                    VX_MODEL_DECKHAND_SPEAR},
                   false, 0.0f}),
    [](const ::testing::TestParamInfo<Checkpoint>& info) {
        return "At" + std::to_string(static_cast<int>(info.param.at)) + "s";
    });

// ---- edge cases -------------------------------------------------------------------------

// Segment 6's ship starts 60 towards +z at the ground height of row 94; its
// first frame moves it 6 per second towards -z and puts it 30 above the
// ground where it then is.
TEST_F(Segments, ShipFindsItsHeightOnItsFirstFrame) {
    loadHillside();
    fpss = 50.0;
    ShowState s = stateAt(31.0);
    vx_segment06SetUp(s);
    const float x64 = static_cast<float>(s.X64), z64 = static_cast<float>(s.Z64);
    const tagVEKTOR start = vx_pos(VX_MODEL_SHIP_LEFT);
    EXPECT_EQ(start.x, x64);
    EXPECT_EQ(start.z, z64 + 60.0f);
    EXPECT_EQ(start.y, TalajMagassagaY(x64, static_cast<float>(KonvertMapBolKordinataBaY(94))));
    EXPECT_NE(start.y, TalajMagassagaY(start.x, start.z) + 30.0f);
    EXPECT_EQ(ModellDofLehetE[VX_MODEL_SHIP_LEFT], 1);

    vx_segment06Frame(s);
    const tagVEKTOR first = vx_pos(VX_MODEL_SHIP_LEFT);
    EXPECT_EQ(first.x, start.x);
    EXPECT_FLOAT_EQ(first.z, start.z - 6.0f / 50.0f);
    EXPECT_EQ(first.y, TalajMagassagaY(first.x, first.z) + 30.0f);
    EXPECT_TRUE(visible(VX_MODEL_SHIP_LEFT));
    EXPECT_TRUE(visible(VX_MODEL_HERO_LOOKING_UP));
}

// Segment 7's look-at target lies 5.0, 4.9, ... or 4.1 left of the lead ship,
// drawn anew every frame; the glide moves the look-at point towards it by no
// more than one step's clamp.
TEST_F(Segments, ShakeLooksAtOneOfTenPoints) {
    fpss = 100.0;
    ShowState s = stateAt(48.0);
    vx_segment07SetUp(s);
    std::set<int> tenths;
    for (int k = 0; k < 300; ++k) {
        const double before = kameranezx;
        vx_segment07Frame(s);
        const double offset = ujkameranezx - vx_pos(VX_MODEL_SHIP_LEAD).x;
        const double scaled = offset * 10.0;
        ASSERT_NEAR(scaled, std::round(scaled), 1e-3) << offset;
        ASSERT_GE(std::lround(scaled), -50);
        ASSERT_LE(std::lround(scaled), -41);
        tenths.insert(static_cast<int>(std::lround(scaled)));
        ASSERT_LE(std::fabs(kameranezx - before), 100.0 * 0.04 / 100.0 + 1e-9);
    }
    EXPECT_EQ(tenths.size(), 10u) << "every tenth from -5.0 to -4.1";
}

// Segments 15, 17, 19 and 26 cut the camera to the ships every frame, so it
// has no inertia; their phase starts at one frame's step, not at 0. In 19 the
// eye's height takes the new phase and its depth the old one.
TEST_F(Segments, CameraHungOnTheShipsStartsOneStepIn) {
    struct Case {
        int segment;
        void (*setUp)(ShowState&);
        void (*frame)(ShowState&);
        // Eye after the set-up and after the first frame, from lead, left ship and the step d = 1 / fpss.
        std::function<tagVEKTOR(tagVEKTOR, tagVEKTOR, float)> setUpEye, frameEye;
    };
    const Case cases[] = {
        {15, vx_carriedFigureSetUp, vx_segment15Frame,
         [](tagVEKTOR c, tagVEKTOR l, float d) { return tagVEKTOR{c.x + 10, l.y + 1 - d, c.z + 8}; },
         [](tagVEKTOR c, tagVEKTOR l, float d) { return tagVEKTOR{c.x + 16, l.y + 1 - (d + 0.8f * d), c.z + 8}; }},
        {17, vx_carriedFigureSetUp, vx_segment17Frame,
         [](tagVEKTOR c, tagVEKTOR l, float d) { return tagVEKTOR{c.x + 10, l.y + 1 - d, c.z + 8}; },
         [](tagVEKTOR c, tagVEKTOR l, float d) { return tagVEKTOR{c.x + 7, l.y + 1 - (d + 0.6f * d), c.z + 2}; }},
        {19, vx_carriedFigureSetUp, vx_segment19Frame,
         [](tagVEKTOR c, tagVEKTOR l, float d) { return tagVEKTOR{c.x + 10, l.y + 1 - d, c.z + 8}; },
         [](tagVEKTOR c, tagVEKTOR l, float d) {
             return tagVEKTOR{c.x + 7, l.y + 1 - (d + 0.5f * d), c.z + 3 - d / 3};
         }},
        {26, vx_segment26SetUp, vx_segment26Frame,
         [](tagVEKTOR c, tagVEKTOR, float d) { return tagVEKTOR{c.x + 6 - 0.1f * d, c.y - 1, c.z + 0.3f}; },
         [](tagVEKTOR c, tagVEKTOR, float d) {
             return tagVEKTOR{c.x + 6 - (0.1f * d + 0.07f * d), c.y - 0.7f, c.z + 0.18f};
         }},
    };
    loadHillside();
    fpss = 40.0;
    const float d = 1.0f / 40.0f;
    for (const Case& c : cases) {
        ShowState s = stateAt(100.0);
        s.segment = c.segment;
        // The glide left running by the shot before.
        kameraleszxgy = kameralesznezygy = 0.5;
        c.setUp(s);
        tagVEKTOR want = c.setUpEye(vx_pos(VX_MODEL_SHIP_LEAD), vx_pos(VX_MODEL_SHIP_LEFT), d);
        EXPECT_NEAR(eye().x, want.x, 1e-4) << "segment " << c.segment;
        EXPECT_NEAR(eye().y, want.y, 1e-4) << "segment " << c.segment;
        EXPECT_NEAR(eye().z, want.z, 1e-4) << "segment " << c.segment;
        c.frame(s);
        want = c.frameEye(vx_pos(VX_MODEL_SHIP_LEAD), vx_pos(VX_MODEL_SHIP_LEFT), d);
        EXPECT_NEAR(eye().x, want.x, 1e-4) << "segment " << c.segment;
        EXPECT_NEAR(eye().y, want.y, 1e-4) << "segment " << c.segment;
        EXPECT_NEAR(eye().z, want.z, 1e-4) << "segment " << c.segment;
        EXPECT_EQ(kameraleszxgy, 0.0) << "segment " << c.segment;
        EXPECT_EQ(kameralesznezygy, 0.0) << "segment " << c.segment;
    }
}

// The fade to black is a frame step of segment 20, set after its frame from
// 2:01 on: with frames of segment 20 the picture darkens before segment 21
// brings it back; when segment 20 passes without a frame, it never darkens.
TEST_F(Segments, FadeToBlackOnlyWithFramesOfSegment20) {
    struct Case {
        double startAt;
        int framesOf20;
        bool darkens;
    } cases[] = {{121.5, 6, true}, {123.25, 0, false}};
    for (const Case& c : cases) {
        vx_showOptions = {c.startAt, 21, nullptr};
        renderelessziner = renderelesszineg = renderelesszineb = 1.0f;
        renderelesszinerlesz = renderelesszineglesz = renderelesszineblesz = 1.0f;
        int frames20 = 0;
        float lowestTarget = 1.0f, tintAt21 = -1.0f;
        onFrame = [&] {
            lowestTarget = std::min(lowestTarget, renderelesszinerlesz);
            if (vx_showSegment() == 20) ++frames20;
            if (vx_showSegment() == 21 && tintAt21 < 0) tintAt21 = renderelessziner;
        };
        ScriptMainLoop();
        EXPECT_EQ(frames20, c.framesOf20) << c.startAt;
        if (c.darkens) {
            EXPECT_EQ(lowestTarget, 0.0f) << c.startAt;
            EXPECT_LT(tintAt21, 0.99f) << c.startAt;
        } else {
            EXPECT_EQ(lowestTarget, 1.0f) << c.startAt;
            EXPECT_EQ(tintAt21, 1.0f) << c.startAt;
        }
        EXPECT_EQ(renderelesszinerlesz, 1.0f) << "segment 21 brings the picture back";
    }
}

// ---- golden pictures ------------------------------------------------------------------

namespace {

constexpr int kW = 640, kH = 480;

// The program's run at 640 x 480 from the run tree: the loading stage, then
// the show from `from` to the end of `segment` on a clock of 25 frames per
// second; the frame drawn to the screen at show time `at` is kept.
std::vector<uint8_t> showPicture(double from, int segment, double at) {
    vxtest::ensureGLWindow();
    // The window is never mapped; its buffers take the new size at the next swap.
    Display* dpy = glXGetCurrentDisplay();
    XResizeWindow(dpy, glXGetCurrentDrawable(), kW, kH);
    XSync(dpy, False);
    glXSwapBuffers(dpy, glXGetCurrentDrawable());
    const char* dist = std::getenv("VEXEL_DIST");
    EXPECT_EQ(chdir((std::string(dist ? dist : "../dist") + "/bin").c_str()), 0);
    vx_useFakeClock(1000.0, 0.04);
    felbontasx = kW;
    felbontasy = kH;
    RENDERELESPRECIZITAS = 512;  // a screen below 768 lines
    LehetHDR = 0;                 // composited without glow: the shot as it is drawn
    {
        vxtest::StdoutCapture quiet;
        ModellekMemoriaElokeszul();
        BrvoLoadEngine();
        Hanglehet = 0;
        BetoltesSzakasz();
    }
    static std::vector<uint8_t> picture;
    static double moment;
    picture.clear();
    moment = at;
    vx_frameTrace = [](const char* step) {
        // The back buffer holds the finished frame just before the swap.
        if (std::string(step) != "swap" || !picture.empty() || TexturabaRenderelj != 0) return;
        if (vx_showSegment() == 0 || t() + 1e-9 < moment) return;
        picture = vxtest::grabBackBuffer(0, 0, kW, kH);
    };
    vx_showOptions = {from, segment, nullptr};
    ScriptMainLoop();
    return picture;
}

}  // namespace

// The formation of segment 11 over the plain, rock 99 below it.
TEST(SegmentsGolden, ShipFormation) {
    const std::vector<uint8_t> rgb = showPicture(70.0, 11, 72.5);
    ASSERT_FALSE(rgb.empty());
    vxtest::expectMatchesGolden("show_ship_formation", kW / 2, kH / 2, vxtest::cropAndShrink(rgb, kW, 0, 0, kW, kH, 2));
}

// The running animal of segment 12 with its dust behind it, the camera rolled.
TEST(SegmentsGolden, RunningAnimalWithDust) {
    const std::vector<uint8_t> rgb = showPicture(74.0, 12, 76.5);
    ASSERT_FALSE(rgb.empty());
    vxtest::expectMatchesGolden("show_running_animal", kW / 2, kH / 2, vxtest::cropAndShrink(rgb, kW, 0, 0, kW, kH, 2));
}
