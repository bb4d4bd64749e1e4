// Segments 39 to 52 on the show's fake clock, jumping into the show: what
// stands, burns and films at three moments of the hall and the fall; the fall
// radius of segment 46; the halved frame rate of 47; the one cut of 48; the
// still view of 52; segments that pass inside one frame; and the shadow
// settings and arc flags, which stay set to the end of the show.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "app/engine_init.h"
#include "core/console.h"
#include "core/core_globals.h"
#include "core/frame_clock.h"
#include "core/polygon_pool.h"
#include "core/view_angles.h"
#include "render/frame.h"
#include "resources/glm_loader.h"
#include "resources/resource_tables.h"
#include "show/segments_39_52.h"
#include "show/show_model_numbers.h"
#include "show/show_recipes.h"
#include "show/show_runner.h"
#include "world/cameras.h"
#include "world/particles.h"
#include "test_support.h"

namespace {

// ---- watching the frames -------------------------------------------------------------

// Called at the tint step of every frame of the segments (not of the
// pre-roll): after the segment's frame step and the world steps, before the
// frame rate is measured, so fpss is the value the frame step used.
std::function<void()> onFrame;
std::map<int, int> framesOf;
void watch(const char* step) {
    if (std::string(step) != "tint fade") return;
    ++framesOf[vx_showSegment()];
    if (onFrame && vx_showSegment() > 0) onFrame();
}

const ShowState& show() { return *vx_showRunning(); }
double t() { return vx_showTime(show()); }

// The end hook is a plain function; tests put what it should do here.
std::function<void()> atEnd;
void callAtEnd() {
    if (atEnd) atEnd();
}

bool visible(uint32_t m) { return ModellekTulajdonsagai[m][2] != 0; }
tagVEKTOR eye() { return {static_cast<float>(-kamerax), static_cast<float>(-kameray), static_cast<float>(kameraz)}; }

// ---- a floor for the hall ------------------------------------------------------------

// Model 230 is a floor of small triangles whose first corners lie on the x
// axis at these distances from the falling apart's centre (0, -1, 0): inside
// radius 3, just outside it, inside radius 4, outside both. A last triangle
// closes the limb (falling apart stops before it).
constexpr float kFloorX[] = {2.7f, 2.85f, 3.5f, 4.2f};
constexpr int kFloorTriangles = 4;
std::string floorModel() {
    std::string coords = "static float padlo_coords[] = {\n";
    auto tri = [&](float x) {
        coords += std::to_string(x) + ", 0, 0,\n" + std::to_string(x + 0.05f) + ", 0, 0,\n" +
                  std::to_string(x) + ", 0, -0.05,\n";
    };
    for (float x : kFloorX) tri(x);
    tri(6.0f);
    return coords + "};\n";
}
// Height of corner 0 of floor triangle k.
float floorY(int k) { return Modellek[ModellekLimbTulajdonsagaiO[VX_MODEL_HALL][1][3] + k]->v[6]; }

// ---- the engine as the show finds it -------------------------------------------------

class Hall : public ::testing::Test {
protected:
    // The engine after the loading stage, in an 800 x 600 window, on a fake
    // clock that moves `step` seconds a frame; the show jumps to `startAt`
    // and ends after segment `last`.
    void start(double startAt, int last, double step) {
        vxtest::startEngineOnFakeClock(step);
        felbontasx = 800;
        felbontasy = 600;
        RENDERELESPRECIZITAS = 1024;
        MinFPS = 2.0f;  // as the loading stage leaves it
        tree_.write("DATA/glm/padlo.glm", floorModel());
        ModellBetolt("padlo.glm", VX_MODEL_HALL);
        ASSERT_EQ(ModellekTulajdonsagai[VX_MODEL_HALL][0], 1u);
        framesOf.clear();
        onFrame = nullptr;
        atEnd = nullptr;
        vx_frameTrace = watch;
        vx_showOptions = {startAt, last, callAtEnd};
    }
    vxtest::RunTree tree_;
};

}  // namespace

// ---- three moments ---------------------------------------------------------------------

struct Moment {
    double at;
    int segment;
    std::vector<uint32_t> shown, hidden, burning, out;
    bool arcs;
    bool eyeFixed;
    tagVEKTOR eye;
};
void PrintTo(const Moment& m, std::ostream* os) { *os << m.at << " s"; }
class HallMoment : public Hall, public ::testing::WithParamInterface<Moment> {};

// At 5:30 the figure floats in the hall inside the ring of six; at 6:40 the
// hall is gone and the two columns burn; at 7:10 both figures turn on their
// arcs and the camera stands 4 above and 6 in front of 235.
TEST_P(HallMoment, ModelsEmittersAndCamera) {
    const Moment& m = GetParam();
    start(m.at, m.segment, 0.25);
    bool seen = false;
    onFrame = [&] {
        if (seen) return;
        seen = true;
        EXPECT_EQ(vx_showSegment(), m.segment);
        EXPECT_EQ(t(), m.at);
        for (uint32_t k : m.shown) EXPECT_TRUE(visible(k)) << "model " << k;
        for (uint32_t k : m.hidden) EXPECT_FALSE(visible(k)) << "model " << k;
        for (uint32_t k : m.burning) EXPECT_EQ(Reszecskeki[k], 2) << "emitter " << k;
        for (uint32_t k : m.out) EXPECT_EQ(Reszecskeki[k], 0) << "emitter " << k;
        EXPECT_EQ(IveltForgatas[VX_MODEL_FLOATER] == 1 && IveltForgatas[VX_MODEL_FIGURE_BELOW] == 1, m.arcs);
        if (m.eyeFixed) {
            EXPECT_FLOAT_EQ(eye().x, m.eye.x);
            EXPECT_FLOAT_EQ(eye().y, m.eye.y);
            EXPECT_FLOAT_EQ(eye().z, m.eye.z);
        }
    };
    ScriptMainLoop();
    EXPECT_TRUE(seen);
}

INSTANTIATE_TEST_SUITE_P(
    Segments39To52, HallMoment,
    ::testing::Values(Moment{330.0, 39, {VX_MODEL_HALL, VX_MODEL_FLOATER}, {VX_MODEL_HERO_WALKING},
                             {11, 12, 13, 14, 15, 16}, {}, false, false, {}},
                      Moment{400.0, 48, {VX_MODEL_FLOATER}, {VX_MODEL_HALL, VX_MODEL_FIGURE_BELOW}, {11, 12},
                             {13, 14, 15, 16}, false, false, {}},
                      Moment{430.0, 52, {VX_MODEL_FLOATER, VX_MODEL_FIGURE_BELOW}, {VX_MODEL_HALL}, {},
                             {11, 12, 13, 14, 15, 16}, true, true, {3, -4, -6}}),
    [](const ::testing::TestParamInfo<Moment>& info) { return "At" + std::to_string(static_cast<int>(info.param.at)) + "s"; });

// ---- segment 46: the fall radius -----------------------------------------------------

// The radius grows by 3 per second and stops at 3: the frame in which it
// would pass 3 already uses 3, so a triangle just outside 3 never moves,
// while one inside it sinks.
TEST_F(Hall, FallRadiusStopsAtThree) {
    start(vx_cue(6, 27), 46, 0.07);  // a rate at which 3 is not a whole number of steps
    float radius = 0.0f;
    bool overshot = false;
    int frames = 0;
    onFrame = [&] {
        const float r = show().s39.r46;
        const float grown = radius + static_cast<float>(3.0 / fpss);
        overshot = overshot || grown > 3.01f;
        EXPECT_FLOAT_EQ(r, std::fmin(grown, 3.0f)) << "frame " << frames;
        EXPECT_LE(r, 3.0f);
        EXPECT_EQ(floorY(1), 0.0f) << "triangle at 3.02 moved in frame " << frames;
        radius = r;
        ++frames;
    };
    ScriptMainLoop();
    EXPECT_TRUE(overshot) << "the steps should cross 3 with room to spare";
    EXPECT_EQ(radius, 3.0f);
    EXPECT_LT(floorY(0), 0.0f) << "the triangle at 2.88 sinks";
    EXPECT_EQ(floorY(2), 0.0f);
    EXPECT_EQ(floorY(3), 0.0f);
}

// ---- segment 47: the frame rate halved -----------------------------------------------

// The set-up halves fps and fpss (plus 1) once; the frames until the next
// measurement, at most eight, step with the halved rate, then the measured
// rate is back.
TEST_F(Hall, HalvedFrameRateLastsUntilTheNextMeasurement) {
    start(vx_cue(6, 30), 47, 1.0 / 64);  // a step the clock adds exactly
    std::vector<double> rates47;
    double rate46 = 0;
    onFrame = [&] {
        if (vx_showSegment() == 46) rate46 = fpss;
        if (vx_showSegment() == 47) rates47.push_back(fpss);
    };
    ScriptMainLoop();
    const double steady = 7.0 / (8.0 / 64);
    ASSERT_NEAR(rate46, steady, 1e-6);
    ASSERT_EQ(rates47.size(), 128u);
    size_t halved = 0;
    while (halved < rates47.size() && rates47[halved] == steady * 0.5 + 1.0) ++halved;
    EXPECT_GE(halved, 1u);
    EXPECT_LE(halved, 8u);
    for (size_t k = halved; k < rates47.size(); ++k) EXPECT_NEAR(rates47[k], steady, 1e-6) << "frame " << k;
}

// ---- segment 48: the cut at 6:40 --------------------------------------------------------

// Up to 6:40 the camera glides behind the sinking figure; at the first frame
// after it the camera cuts in front of it, and from then on glides back
// behind it: the cut happens once, however many frames follow.
TEST_F(Hall, FallCutsOnceAfter6m40) {
    start(vx_cue(6, 39), 48, 0.125);
    struct Seen {
        double t;
        float dz;  // eye z relative to the figure
        uint8_t cut;
    };
    std::vector<Seen> seen;
    onFrame = [&] { seen.push_back({t(), eye().z - vx_pos(VX_MODEL_FLOATER).z, show().s39.cut}); };
    ScriptMainLoop();
    ASSERT_EQ(seen.size(), 40u);
    int jumps = 0;
    for (size_t k = 0; k < seen.size(); ++k) {
        EXPECT_EQ(seen[k].cut, seen[k].t > vx_cue(6, 40) ? 1 : 0) << seen[k].t;
        if (k > 0 && seen[k].dz - seen[k - 1].dz > 3.0f) {
            ++jumps;
            EXPECT_GT(seen[k].t, vx_cue(6, 40));
            EXPECT_LE(seen[k - 1].t, vx_cue(6, 40));
            EXPECT_NEAR(seen[k].dz, 6.0f, 0.5f) << "in front of the figure";
        }
    }
    EXPECT_EQ(jumps, 1);
    EXPECT_LT(seen.back().dz, 0.0f) << "glided round behind it again";
}

// ---- segment 52: the still view ---------------------------------------------------------

// The camera is cut onto 235 every frame; 235 stands, so the view stands
// still while 232 sinks out of it.
TEST_F(Hall, ViewStandsStillWhileTheFigureSinks) {
    start(vx_cue(7, 6), 52, 0.25);
    std::vector<tagVEKTOR> eyes;
    std::vector<float> pitch, yaw, figure;
    onFrame = [&] {
        eyes.push_back(eye());
        pitch.push_back(xrot);
        yaw.push_back(yrot);
        figure.push_back(vx_pos(VX_MODEL_FLOATER).y);
    };
    ScriptMainLoop();
    ASSERT_EQ(eyes.size(), 32u);
    for (size_t k = 0; k < eyes.size(); ++k) {
        EXPECT_EQ(eyes[k].x, 3.0f);
        EXPECT_EQ(eyes[k].y, -4.0f);
        EXPECT_EQ(eyes[k].z, -6.0f);
        EXPECT_EQ(pitch[k], pitch[0]);
        EXPECT_EQ(yaw[k], yaw[0]);
        if (k > 0) {
            EXPECT_LT(figure[k], figure[k - 1]);
        }
    }
    EXPECT_LT(figure.back(), -2.0f) << "0.4 a second for eight seconds";
}

// ---- the floor smoke and the fall's start ------------------------------------------------

// Each frame of 46 and 47 scatters emitters 11..14 over the floor, 1 above
// it, in tenths from -2.5 to 2.4 on x and z (not in whole units).
TEST_F(Hall, FloorSmokeScattersInTenths) {
    start(vx_cue(6, 31), 47, 0.25);
    bool fractions = false;
    int frames = 0;
    onFrame = [&] {
        ++frames;
        for (uint32_t n = 11; n <= 14; ++n) {
            const float x = ReszecskekInit[n][1], y = ReszecskekInit[n][2], z = -ReszecskekInit[n][3];
            EXPECT_EQ(y, 1.0f) << n;
            for (float c : {x, z}) {
                EXPECT_GE(c, -2.5f) << n;
                EXPECT_LE(c, 2.4f + 1e-5f) << n;
                const float tenths = (c + 2.5f) * 10.0f;
                EXPECT_NEAR(tenths, std::round(tenths), 1e-3) << n;
                fractions = fractions || std::fabs(c - std::round(c)) > 0.05f;
            }
        }
    };
    ScriptMainLoop();
    EXPECT_EQ(frames, 8);
    EXPECT_TRUE(fractions);
}

// Segment 48 stands the figure on cell (0, 0), which lies off the map at
// (-4, 4): the ground there counts as height 0, whatever the landscape, and
// the camera is cut 3 above and 3 behind it.
TEST_F(Hall, FallStartsAtHeightZeroOffTheMap) {
    start(0, 0, 0.25);
    VanBetoltottTalaj = 1;  // a landscape of height 63.5 everywhere on the map
    talajmax = talajmaz = 64;
    for (auto& cell : talaj) cell[0] = 255;
    ShowState s{};
    vx_segment48SetUp(s);
    const tagVEKTOR p = vx_pos(VX_MODEL_FLOATER);
    EXPECT_EQ(p.x, -4.0f);
    EXPECT_EQ(p.y, 0.0f);
    EXPECT_EQ(p.z, 4.0f);
    EXPECT_TRUE(visible(VX_MODEL_FLOATER));
    EXPECT_EQ(eye().x, -4.0f);
    EXPECT_EQ(eye().y, 3.0f);
    EXPECT_EQ(eye().z, 1.0f);
    EXPECT_EQ(s.s39.cut, 0);
    EXPECT_EQ(s.s39.tumbleX, 150.0f);
}

// ---- segments that pass inside one frame ---------------------------------------------

// A frame of three seconds spans all of segment 47: it draws nothing, but its
// set-up has run when segment 48 draws: the frame-rate values are halved and
// the hall is dented out to radius 4.
TEST_F(Hall, SegmentPassedInOneFrameStillSetsUp) {
    start(vx_cue(6, 30), 48, 3.0);
    bool checked = false;
    onFrame = [&] {
        if (vx_showSegment() != 48 || checked) return;
        checked = true;
        EXPECT_EQ(fps, 100.0 * 0.5 + 1.0) << "no measurement since the show's preset";
        EXPECT_EQ(fpss, 100.0 * 0.5 + 1.0);
        EXPECT_LT(floorY(2), 0.0f) << "the triangle at 3.64 is only reached by radius 4";
        EXPECT_EQ(floorY(3), 0.0f);
    };
    ScriptMainLoop();
    EXPECT_EQ(framesOf[46], 1);
    EXPECT_EQ(framesOf[47], 0);
    EXPECT_TRUE(checked);
}

// A frame of twelve seconds from segment 50 spans all of segment 51: its
// set-up deleted the smoke, which stays gone in 52.
TEST_F(Hall, SmokeDeletedByASegmentWithoutFrames) {
    start(vx_cue(6, 55), 52, 12.0);
    bool burning50 = false, gone52 = false;
    onFrame = [&] {
        if (vx_showSegment() == 50) burning50 = Reszecskeki[11] == 2 && Reszecskeki[12] == 2;
        if (vx_showSegment() == 52) {
            gone52 = true;
            for (uint32_t n = 11; n <= 16; ++n) gone52 = gone52 && Reszecskeki[n] == 0;
        }
    };
    ScriptMainLoop();
    EXPECT_EQ(framesOf[50], 1);
    EXPECT_EQ(framesOf[51], 0);
    EXPECT_TRUE(burning50);
    EXPECT_TRUE(gone52);
}

// ---- to the end of the show --------------------------------------------------------------

// The shadow settings of segment 39 and the arc flags of 52 are never reset:
// they hold at the end of the show.
TEST_F(Hall, ShadowSettingsAndArcFlagsHoldToTheEnd) {
    start(vx_cue(5, 30), VX_SHOW_SEGMENTS, 2.0);
    bool ended = false;
    atEnd = [&] {
        ended = true;
        EXPECT_EQ(ModellnekVanNullabanSpecialisArnyeka[VX_MODEL_HALL], 1);
        EXPECT_EQ(ModellnekVanFelfogokepessegeSPECIALIS[VX_MODEL_HALL], 1);
        EXPECT_EQ(ModellnekVanNullabanSpecialisArnyeka[VX_MODEL_FLOATER], 1);
        EXPECT_EQ(ModellnekVanFelfogokepessegeSPECIALIS[VX_MODEL_FLOATER], 0);
        EXPECT_EQ(IveltForgatas[VX_MODEL_FLOATER], 1);
        EXPECT_EQ(IveltForgatas[VX_MODEL_FIGURE_BELOW], 1);
    };
    ScriptMainLoop();
    EXPECT_TRUE(ended);
    EXPECT_GE(framesOf[57], 1);
}
