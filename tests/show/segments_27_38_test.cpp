// Segments 27 to 38 on the runner's fake clock: the greeting logo cycle's
// timing, the flash of figure 217 and its colour between flashes, the glow
// and tint pulse, state checkpoints of the greetings, the ribbons and the
// castle flights, the green sky of a segment 28 without frames, the castle
// shots with the kneeling hero standing by, and the hall's anchor with the
// ground off; golden pictures of three shots from the run tree.
//
// Regenerating the golden pictures (from the source tree, after a build):
//   for t in Greetings Ribbons CastleFromBelow; do VEXEL_UPDATE_GOLDEN=1 VEXEL_FIXTURES=$PWD/tests/fixtures VEXEL_DIST=$PWD/build/dist xvfb-run -a -s "-screen 0 800x600x24" build/tests/test_show_segments_27_38_test --gtest_filter="Segments27To38Pictures.${t}"; done
// rewrites tests/fixtures/golden/show_*.png; look at them before committing.
#include <gtest/gtest.h>

#include <GL/glew.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/engine_init.h"
#include "core/console.h"
#include "core/core_globals.h"
#include "core/frame_clock.h"
#include "core/polygon_pool.h"
#include "core/view_angles.h"
#include "render/frame.h"
#include "render/model_pass.h"
#include "render/overlays.h"
#include "render/post_processing.h"
#include "resources/resource_tables.h"
#include "show/loading_stage.h"
#include "show/show_model_numbers.h"
#include "show/show_pictures.h"
#include "show/show_recipes.h"
#include "show/show_runner.h"
#include "test_support.h"
#include "world/cameras.h"
#include "world/screen_tint.h"
#include "world/terrain_height.h"

namespace {

// ---- driving the show ------------------------------------------------------------------

// Called at the tint step of every frame of the show (after the segment's
// frame step and the world steps, before anything is drawn).
std::function<void()> onFrame;
std::function<void()> atEnd;
double step = 0.0;  // seconds the fake clock moves with every frame

void watch(const char* name) {
    if (std::string(name) == "tint fade" && vx_showSegment() > 0 && onFrame) onFrame();
}

const ShowState& show() { return *vx_showRunning(); }
double t() { return vx_showTime(show()); }

// Moves the show clock to show time `to`; from then on it steps as before.
void jumpTo(double to) { vx_useFakeClock(show().start + to, step); }
// Ends the segment being played: its next test fails, and the segments up
// to the last one played set up without frames.
void stopAfterThisFrame() { jumpTo(1.0e6); }

// The engine as the program has it when the show begins, on a fake clock.
// The pictures of the state tests are drawn at 320 x 240, which keeps their
// frames cheap; the golden pictures in the whole 800 x 600 window.
void startEngine(double frameStep, bool loadShow) {
    step = frameStep;
    vxtest::startEngineOnFakeClock(step);
    {
        vxtest::StdoutCapture quiet;
        felbontasx = loadShow ? 800 : 320;
        felbontasy = loadShow ? 600 : 240;
        RENDERELESPRECIZITAS = 512;  // what start-up chooses for a screen below 768
        if (loadShow) BetoltesSzakasz();
    }
    MinFPS = 2.0f;  // as the loading stage leaves it
    onFrame = nullptr;
    atEnd = nullptr;
    vx_frameTrace = watch;
}

// Plays from show time `from` through segment `last`.
void play(double from, int last) {
    vx_showOptions = {from, last, [] {
                          if (atEnd) atEnd();
                      }};
    ScriptMainLoop();
}

// ---- reading the state ------------------------------------------------------------------

bool visible(uint32_t m) { return ModellekTulajdonsagai[m][2] != 0; }

std::string textureName(uint64_t slot) { return slot < MAX_TEXTURANEV ? betoltottexturaknevei[slot] : ""; }
std::string sky() { return textureName(ModellekLimbTulajdonsagaiO[3][1][5]); }
std::string overlayPicture(unsigned n) { return textureName(AtfedesekInfS[n][1]); }

double eyeX() { return -kamerax; }
double eyeY() { return -kameray; }
double eyeZ() { return kameraz; }

// The logo the cycle lights: the one logo whose colour target is white.
// -1 in the dark beat, 6 once all six are given white.
int litLogo() {
    int lit = -1, count = 0;
    for (int k = 0; k < 6; ++k)
        if (AtfedesekInf[50 + k][11] == 1.0f) {
            lit = k;
            ++count;
        }
    return count == 6 ? 6 : lit;
}

}  // namespace

// ---- state on the fake clock (no content: a model whose file did not load is
// ---- still placed, shown and hidden) ----------------------------------------------------

namespace {

class Segments27To38 : public ::testing::Test {
protected:
    void SetUp() override { startEngine(0.25, false); }
    vxtest::RunTree tree_;
};

// A state checkpoint: play from `at` through `segment`, stopping after the
// first frame (none when the segment is already over at `at`).
struct Checkpoint {
    const char* name;
    double at;
    int segment;
    void (*check)();
};

void greetingsAt200() {
    for (uint32_t m : {VX_MODEL_ROCK_MAIN_SPIRE, VX_MODEL_GREETER_NEAR, VX_MODEL_GREETER_SMALL,
                       VX_MODEL_GREETER_MIDDLE, VX_MODEL_GREETER_LARGE})
        EXPECT_TRUE(visible(m)) << m;
    for (uint32_t m : {VX_MODEL_HERO_KNEELING, VX_MODEL_SHIP_LEFT, VX_MODEL_SHIP_LEAD, VX_MODEL_SHIP_RIGHT,
                       VX_MODEL_ROCK_RUBBLE, VX_MODEL_DECKHAND_HANGING})
        EXPECT_FALSE(visible(m)) << m;
    EXPECT_EQ(VanBetoltottTalaj, 0);
    EXPECT_EQ(sky(), "fekete.tga");
    for (unsigned k = 0; k < 6; ++k) {
        EXPECT_NE(AtfedesekInfS[50 + k][0], 0) << "logo " << k + 1;
        EXPECT_EQ(overlayPicture(50 + k), VX_GREETING_LOGOS[k]);
        EXPECT_EQ(AtfedesekAttetszoseg[50 + k], 0) << "additive";
    }
    EXPECT_EQ(eyeX(), 0.0);
    EXPECT_EQ(eyeY(), 2.0);
    EXPECT_EQ(eyeZ(), -3.0);
}

void ribbonsAt240() {
    for (uint32_t m : {VX_MODEL_ROCK_MAIN_SPIRE, VX_MODEL_HANDS, VX_MODEL_RIBBON_TWISTED, VX_MODEL_RIBBON_WAVING})
        EXPECT_TRUE(visible(m)) << m;
    for (uint32_t m : {VX_MODEL_GREETER_NEAR, VX_MODEL_GREETER_SMALL, VX_MODEL_GREETER_MIDDLE, VX_MODEL_GREETER_LARGE})
        EXPECT_FALSE(visible(m)) << m;
    for (unsigned n = 50; n <= 55; ++n) EXPECT_EQ(AtfedesekInfS[n][0], 0) << "logo overlay " << n;
    EXPECT_EQ(sky(), "zoldes.tga");
    EXPECT_EQ(VanBetoltottTalaj, 0);
    EXPECT_EQ(Ruhaszim_vane[VX_MODEL_RIBBON_WAVING], 1.0f);
    EXPECT_EQ(Ruhaszim_vane[VX_MODEL_RIBBON_TWISTED], 0.0f);
    EXPECT_EQ(DOFelmosas, 3);
    EXPECT_EQ(HDRalapvilagossag, 0.45f);
    EXPECT_EQ(hdrszinr, 0.45f);
    EXPECT_EQ(eyeX(), 0.0);
    EXPECT_EQ(eyeY(), 0.0);
    EXPECT_EQ(eyeZ(), 0.0);
    EXPECT_EQ(yrot, 0.0f);
    EXPECT_EQ(xrot, 0.0f);
}

// Segment 28 over before its first test: its set-up ends on the green sky.
void ribbonsWithoutFrames() {
    EXPECT_EQ(sky(), "zoldes.tga");
    EXPECT_EQ(VanBetoltottTalaj, 0);
    EXPECT_TRUE(visible(VX_MODEL_RIBBON_WAVING));
    EXPECT_EQ(show().s27.ribbon, 0.1f);
}

void castleAt285() {
    for (uint32_t m : {VX_MODEL_HERO_KNEELING, VX_MODEL_CASTLE}) EXPECT_TRUE(visible(m)) << m;
    for (uint32_t m : {VX_MODEL_CAMERA_ANCHOR, VX_MODEL_ROCK_NEEDLE, VX_MODEL_ROCK_MAIN_SPIRE, VX_MODEL_HANDS,
                       VX_MODEL_RIBBON_TWISTED, VX_MODEL_RIBBON_WAVING})
        EXPECT_FALSE(visible(m)) << m;
    EXPECT_EQ(VanBetoltottTalaj, 1);
    EXPECT_EQ(sky(), "panor.tga");
    EXPECT_EQ(DOFelmosas, 1);
}

const Checkpoint kCheckpoints[] = {
    {"GreetingsAt200", 200.0, 27, greetingsAt200},
    {"RibbonsAt240", 240.0, 28, ribbonsAt240},
    {"RibbonsWithoutFrames", 243.0, 28, ribbonsWithoutFrames},
    {"CastleAt285", 285.0, 33, castleAt285},
};

void PrintTo(const Checkpoint& c, std::ostream* os) { *os << c.name; }

class SegmentCheckpoint : public Segments27To38, public ::testing::WithParamInterface<Checkpoint> {};

}  // namespace

TEST_P(SegmentCheckpoint, State) {
    const Checkpoint& c = GetParam();
    int frames = 0;
    onFrame = [&frames] {
        ++frames;
        stopAfterThisFrame();
    };
    bool ended = false;
    atEnd = [&c, &ended] {
        ended = true;
        c.check();
    };
    play(c.at, c.segment);
    EXPECT_TRUE(ended);
    EXPECT_EQ(frames, VX_SHOW_TIMELINE[c.segment - 1].end > c.at ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Segments27To38, SegmentCheckpoint, ::testing::ValuesIn(kCheckpoints),
                         [](const ::testing::TestParamInfo<Checkpoint>& i) { return std::string(i.param.name); });

// The logos light one after another: before 3:41 each for 0.5 s of show
// time as the frame rate counts it, from 3:41 for 0.1 s; from 3:48 all six
// are given white and end lit, their alpha following. The measured rate runs
// 7/8 of the true one (a measurement divides 7 frames by the time of 8), so
// on the clock a logo is lit 7/8 of that.
TEST_F(Segments27To38, LogosLightInTurnFasterFrom341AndAllEndLit) {
    step = 0.02;
    vx_useFakeClock(1000.0, step);
    struct Run {
        int logo;
        double from;
        int frames;
        bool whole;  // not cut by a jump of the clock or by 3:41
    };
    std::vector<Run> runs;
    double settled = 0.0;  // the frame rate is measured afresh after a jump
    onFrame = [&] {
        const double now = t();
        const int lit = litLogo();
        if (runs.empty() || runs.back().logo != lit)
            runs.push_back({lit, now, 1, now > settled});
        else
            ++runs.back().frames;
        if (now < vx_cue(3, 41) && now + step >= vx_cue(3, 41)) runs.back().whole = false;
        // Three stretches of a second or two: before 3:41, after it, and the last second.
        double to = 0.0;
        if (now >= 220.5 && now < 221.0) to = 221.0;
        if (now >= 222.5 && now < 228.0) to = 228.0;
        if (to > 0.0) {
            runs.back().whole = false;
            jumpTo(to);
            settled = to + 0.5;
        }
    };
    bool allLit = false;
    atEnd = [&allLit] {
        allLit = true;
        for (unsigned n = 50; n <= 55; ++n) {
            const float* o = AtfedesekInf[n];
            allLit = allLit && o[2] == 1.0f && o[3] == 1.0f && o[4] == 1.0f && o[5] == 1.0f;
        }
    };
    play(218.5, 27);

    int slow = 0, fast = 0, dark = 0;
    for (size_t k = 1; k + 1 < runs.size(); ++k) {  // the first and last runs are cut
        const Run& r = runs[k];
        if (!r.whole || r.logo == 6) continue;
        if (r.logo < 0) {
            ++dark;
            continue;
        }
        const Run& before = runs[k - 1];
        if (before.whole && before.logo >= 0 && before.logo < 6) {
            EXPECT_EQ(r.logo, before.logo + 1) << "in turn, at " << r.from;
        }
        const bool afterCue = r.from > vx_cue(3, 41);
        EXPECT_NEAR(r.frames * step, (afterCue ? 0.1 : 0.5) * 7 / 8, step)
            << "logo " << r.logo + 1 << " from " << r.from;
        ++(afterCue ? fast : slow);
    }
    EXPECT_GE(slow, 3);
    EXPECT_GE(fast, 6);
    EXPECT_GT(dark, 0) << "a dark beat after the sixth";
    EXPECT_EQ(runs.back().logo, 6) << "all six given white from 3:48";
    EXPECT_GT(runs.back().from, vx_cue(3, 48));
    EXPECT_LT(runs.back().from, vx_cue(3, 48) + 2 * step);
    EXPECT_TRUE(allLit) << "all six white and opaque at 3:49";
}

// Figure 217 flashes while the phase f (300 degrees a second from 150) lies
// within 20 degrees of 0, (20 - f) / 20 on the way out and (f - 340) / 20 on
// the way in, and keeps the last colour between flashes. At a rate so low
// that one step of f crosses the 40-degree window the flash never comes.
struct FlashCase {
    const char* name;
    double step;   // seconds a frame
    double until;  // show time played from 200 s
    bool skips;    // steps of f wider than the window
};
void PrintTo(const FlashCase& c, std::ostream* os) { *os << c.name; }

class Flash : public Segments27To38, public ::testing::WithParamInterface<FlashCase> {};

TEST_P(Flash, ComesInTheWindowAndItsColourStaysBetween) {
    step = GetParam().step;
    vx_useFakeClock(1000.0, step);
    auto inWindow = [](float f) { return f < 20.0f || f > 340.0f; };
    float last = -1.0f;  // the colour set last, -1 before any
    int flashes = 0, skipped = 0;
    float previous = 150.0f, glowLow = 1.0f, glowHigh = 0.0f;
    onFrame = [&] {
        const float f = show().s27.flash;
        // f went round 0 between two frames, neither of them in the window.
        if (f < previous && !inWindow(f) && !inWindow(previous)) ++skipped;
        previous = f;
        if (f < 20.0f) last = (20.0f - f) * 0.05f;
        if (f > 340.0f) last = (f - 340.0f) * 0.05f;
        if (inWindow(f)) ++flashes;
        if (last < 0.0f) {
            EXPECT_EQ(modellekSpecialisSzinezes[VX_MODEL_GREETER_NEAR], 0) << "before the first flash, at " << t();
        } else {
            EXPECT_EQ(modellekSpecialisSzinezes[VX_MODEL_GREETER_NEAR], 1);
            EXPECT_FLOAT_EQ(modellekSpecialisSzinezesR[VX_MODEL_GREETER_NEAR], last) << "f " << f << " at " << t();
            EXPECT_EQ(modellekSpecialisSzinezesG[VX_MODEL_GREETER_NEAR],
                      modellekSpecialisSzinezesR[VX_MODEL_GREETER_NEAR]);
            EXPECT_EQ(modellekSpecialisSzinezesB[VX_MODEL_GREETER_NEAR],
                      modellekSpecialisSzinezesR[VX_MODEL_GREETER_NEAR]);
        }
        // Glow colour and base brightness pulse together, the tint with them.
        EXPECT_EQ(hdrszing, hdrszinr);
        EXPECT_EQ(HDRalapvilagossag, hdrszinr);
        EXPECT_FLOAT_EQ(renderelessziner, hdrszinr + 0.3f);
        glowLow = std::min(glowLow, hdrszinr);
        glowHigh = std::max(glowHigh, hdrszinr);
        if (t() >= GetParam().until) stopAfterThisFrame();
    };
    play(200.0, 27);
    if (GetParam().skips) {
        EXPECT_GT(skipped, 0);
    } else {
        EXPECT_EQ(skipped, 0);
        EXPECT_GE(flashes, 3 * 5) << "three flashes of several frames";
        EXPECT_GT(glowHigh, 0.7f);
        EXPECT_LT(glowLow, 0.1f);
    }
}

// At 0.02 s a frame the measured rate is 43.75 and f steps 6.9 degrees; at
// 0.2 s it is 4.4 and f steps 69 degrees.
INSTANTIATE_TEST_SUITE_P(Segments27To38, Flash,
                         ::testing::Values(FlashCase{"AtFortyFrames", 0.02, 204.0, false},
                                           FlashCase{"AtFourFrames", 0.2, 212.0, true}),
                         [](const ::testing::TestParamInfo<FlashCase>& i) { return std::string(i.param.name); });

// Through the five castle flights the castle floats 150 above cell (64, 64)
// and the kneeling hero stays shown on cell (100, 64); the hidden anchor 204
// and the rock 98 stay hidden.
TEST_F(Segments27To38, CastleShotsKeepTheKneelingHeroShown) {
    step = 0.5;
    vx_useFakeClock(1000.0, step);
    std::map<int, int> frames;
    onFrame = [&frames] {
        const int seg = vx_showSegment();
        ++frames[seg];
        if (seg < 32) return;
        EXPECT_TRUE(visible(VX_MODEL_HERO_KNEELING)) << "segment " << seg;
        EXPECT_TRUE(visible(VX_MODEL_CASTLE)) << "segment " << seg;
        EXPECT_FALSE(visible(VX_MODEL_CAMERA_ANCHOR)) << "segment " << seg;
        EXPECT_FALSE(visible(VX_MODEL_ROCK_NEEDLE)) << "segment " << seg;
        const tagVEKTOR c = vx_pos(VX_MODEL_CASTLE), k = vx_pos(VX_MODEL_HERO_KNEELING);
        EXPECT_EQ(c.x, KonvertMapBolKordinataBaX(64));
        EXPECT_EQ(c.y, 150.0f);
        EXPECT_EQ(c.z, KonvertMapBolKordinataBaY(64));
        EXPECT_EQ(k.x, KonvertMapBolKordinataBaX(100));
        EXPECT_EQ(k.z, KonvertMapBolKordinataBaY(64));
    };
    play(vx_cue(4, 27), 36);
    for (int seg = 32; seg <= 36; ++seg) EXPECT_GT(frames[seg], 0) << seg;
}

// The hall: the picture starts black and the tint rises at 0.1, at 0.3 from
// 5:21.5. With the ground switched off the anchor 204 stands on cell
// (100, 64) at height 0 every frame, while what was placed before the ground
// went off stands on the ground there; the camera circles the anchor at 3.5.
TEST_F(Segments27To38, HallFadesInAndTheAnchorStandsAtZeroWithTheGroundOff) {
    step = 0.05;
    vx_useFakeClock(1000.0, step);
    // A landscape 20 high everywhere (byte 168).
    talajmax = talajmaz = 256;
    for (int x = 0; x < 257; ++x)
        for (int z = 0; z < 257; ++z) talaj[x * TALAJ_MERET + z][0] = 168;
    const float X100 = static_cast<float>(KonvertMapBolKordinataBaX(100));
    const float Z64 = static_cast<float>(KonvertMapBolKordinataBaY(64));
    float previousTint = -1.0f;
    int frames = 0;
    onFrame = [&] {
        if (vx_showSegment() != 38) return;
        if (frames++ == 0) {
            EXPECT_LT(renderelessziner, 0.01f) << "black at first";
        }
        EXPECT_GT(renderelessziner, previousTint);
        previousTint = renderelessziner;
        EXPECT_EQ(renderelesszinevalt, t() > vx_cue(5, 21.5f) ? 0.3f : 0.1f) << t();
        EXPECT_EQ(VanBetoltottTalaj, 0);
        const tagVEKTOR a = vx_pos(VX_MODEL_CAMERA_ANCHOR);
        EXPECT_EQ(a.x, X100);
        EXPECT_EQ(a.y, 0.0f);
        EXPECT_EQ(a.z, Z64);
        EXPECT_EQ(vx_pos(VX_MODEL_HALL).y, 20.0f);
        EXPECT_EQ(vx_pos(VX_MODEL_HERO_WALKING).y, 20.0f);
        EXPECT_EQ(ujkameray, -3.5) << "eye target at 3.5";
        EXPECT_EQ(ujkameranezy, -3.5);
        EXPECT_NEAR(std::hypot(-ujkamerax - a.x, ujkameraz - (a.z - 0.3)), 1.0, 1e-4);
        for (uint32_t m : {VX_MODEL_HERO_WALKING, VX_MODEL_HALL}) EXPECT_TRUE(visible(m)) << m;
        for (uint32_t m : {VX_MODEL_HERO_KNEELING, VX_MODEL_HERO_LOOKING_UP, VX_MODEL_CAMERA_ANCHOR, VX_MODEL_FLOATER,
                           VX_MODEL_ROCK_NEEDLE})
            EXPECT_FALSE(visible(m)) << m;
    };
    play(vx_cue(5, 20), 38);
    EXPECT_GT(frames, 50);
    EXPECT_EQ(sky(), "fekete.tga");
    EXPECT_EQ(DOFelmosas, 2);
    EXPECT_EQ(ModellDofLehetE[VX_MODEL_HALL], 1);
    EXPECT_EQ(vx_pos(VX_MODEL_CAMERA_ANCHOR).y, 0.0f);
}

// ---- golden pictures from the run tree ---------------------------------------------------

namespace {

std::string distBin() {
    const char* d = std::getenv("VEXEL_DIST");
    return std::string(d ? d : "../dist") + "/bin";
}

// An 800 x 600 picture shrunk to 320 x 240: each pixel the mean of the
// 2.5 x 2.5 pixels it covers (every source pixel split into four halves).
std::vector<uint8_t> quarterVga(const std::vector<uint8_t>& rgb) {
    std::vector<uint8_t> out(320 * 240 * 3);
    for (int oy = 0; oy < 240; ++oy)
        for (int ox = 0; ox < 320; ++ox)
            for (int c = 0; c < 3; ++c) {
                int sum = 0;
                for (int dy = 0; dy < 5; ++dy)
                    for (int dx = 0; dx < 5; ++dx)
                        sum += rgb[((static_cast<size_t>(5 * oy + dy) / 2) * 800 + (5 * ox + dx) / 2) * 3 + c];
                out[(static_cast<size_t>(oy) * 320 + ox) * 3 + c] = static_cast<uint8_t>((sum + 12) / 25);
            }
    return out;
}

// The show loaded from the run tree by the loading stage and played from
// `from` in the 800 x 600 test window, as the program plays it in a window
// of that size; the frame drawn at `at`, shrunk to 320 x 240.
std::vector<uint8_t> shot(double from, double at, int segment) {
    EXPECT_EQ(chdir(distBin().c_str()), 0) << distBin();
    startEngine(1.0 / 30.0, true);
    std::vector<uint8_t> picture;
    onFrame = [at] {
        if (t() >= at) stopAfterThisFrame();
    };
    atEnd = [&picture] { picture = quarterVga(vxtest::grabBackBuffer(0, 0, 800, 600)); };
    play(from, segment);
    return picture;
}

}  // namespace

TEST(Segments27To38Pictures, Greetings) {
    vxtest::expectMatchesGolden("show_greetings", 320, 240, shot(209.0, 211.0, 27));
}

TEST(Segments27To38Pictures, Ribbons) {
    vxtest::expectMatchesGolden("show_ribbons", 320, 240, shot(233.0, 235.0, 28));
}

TEST(Segments27To38Pictures, CastleFromBelow) {
    vxtest::expectMatchesGolden("show_castle_from_below", 320, 240, shot(268.0, 271.0, 32));
}
