// The show runner on a fake clock that moves a fixed step with every frame:
// the pre-roll, segments that pass before their set-up is done, the title's
// emitters, the music's end and the outro, the end of the show and the exit,
// the picture-in-picture passes, and the title's picture. The whole show is
// played in whole_show_test.cpp.
#include <gtest/gtest.h>

#include <GL/glew.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/engine_init.h"
#include "core/console.h"
#include "core/core_globals.h"
#include "core/frame_clock.h"
#include "core/music.h"
#include "core/polygon_pool.h"
#include "core/shutdown.h"
#include "render/frame.h"
#include "render/overlays.h"
#include "render/post_processing.h"
#include "resources/resource_tables.h"
#include "show/segments_01_05.h"
#include "show/show_model_numbers.h"
#include "show/show_pictures.h"
#include "show/show_recipes.h"
#include "show/show_runner.h"
#include "test_support.h"
#include "world/cameras.h"
#include "world/particles.h"
#include "world/physics.h"
#include "world/screen_tint.h"

namespace {

// ---- a recording mixer ----------------------------------------------------------------

std::vector<std::string> music;  // "<segment> <show time>: <call>"
char streams[8];
int nextStream = 0;

// The segment and show time of a call; the pre-roll runs before the clock starts.
std::string when() {
    char buf[64];
    const ShowState* s = vx_showRunning();
    if (vx_showSegment() == 0 || !s) return "pre-roll: ";
    snprintf(buf, sizeof buf, "%d %.2f: ", vx_showSegment(), vx_showTime(*s));
    return buf;
}
bool fakeOpen() { return true; }
_Mix_Music* fakeLoad(const char* path) {
    music.push_back(when() + "load " + path);
    return reinterpret_cast<_Mix_Music*>(&streams[nextStream++ % 8]);
}
void fakePlay(_Mix_Music* m, int loops) {
    music.push_back(when() + "play " + std::to_string(reinterpret_cast<char*>(m) - streams) + " loops " +
                    std::to_string(loops));
}
void fakeRelease(_Mix_Music* m) {
    music.push_back(when() + "free " + std::to_string(reinterpret_cast<char*>(m) - streams));
}

// ---- watching the frames ----------------------------------------------------------------

// Called at the tint step of every frame: after the world steps and the event
// pump, before the tint moves and the frame rate is measured.
std::function<void()> onFrame;
std::map<int, int> framesOf;  // frames drawn per segment (0: the pre-roll)
void watch(const char* step) {
    if (std::string(step) != "tint fade") return;
    ++framesOf[vx_showSegment()];
    if (onFrame) onFrame();
}

double t() { return vx_showTime(*vx_showRunning()); }

// The end of the show as the tests see it: the time of the last test.
double endedAt = -1.0;
void recordEnd() { endedAt = t(); }

bool visible(uint32_t m) { return ModellekTulajdonsagai[m][2] != 0; }

std::string overlayPicture(unsigned n) {
    const uint16_t slot = AtfedesekInfS[n][1];
    return slot < MAX_TEXTURANEV ? betoltottexturaknevei[slot] : "";
}

// The engine as the program has it when the show begins, drawn in an
// 800 x 600 window, on a fake clock that moves `step` seconds a frame.
void startEngine(double step) {
    vxtest::startEngineOnFakeClock(step);
    felbontasx = 800;
    felbontasy = 600;
    RENDERELESPRECIZITAS = 1024;
    framesOf.clear();
    onFrame = nullptr;
    vx_frameTrace = watch;
}

// In a run tree of its own, with music files that the recording mixer "plays".
class Show : public ::testing::Test {
protected:
    void SetUp() override {
        tree_.write("DATA/aud/kavrel.ogg", "ogg");
        tree_.write("DATA/aud/outroz.ogg", "ogg");
        vx_mixer = {fakeOpen, fakeLoad, fakePlay, fakeRelease};
        music.clear();
        startEngine(0.25);
        vx_showOptions = {0.0, VX_SHOW_SEGMENTS, recordEnd};
    }
    vxtest::RunTree tree_;
};

}  // namespace

// Four black frames with the walker shown on cell (64, 64), the camera 100
// behind it; then the music loops in slot 1 and the clock starts at 0; the
// frame rate is preset to 100 before the pre-roll and again after it, so
// the first frames of segment 1 ignore what the pre-roll measured.
TEST_F(Show, PreRollDrawsFourBlackFramesAndStartsTheMusic) {
    idofpsszamit = 5;  // the pre-roll's third frame measures the rate
    struct Seen {
        int segment;
        float r, g, b;
        double fps, fpss, time;
        bool walker;
        double eyeX, eyeY, eyeZ;
    };
    std::vector<Seen> seen;
    onFrame = [&] {
        seen.push_back({vx_showSegment(), renderelessziner, renderelesszineg, renderelesszineb, fps, fpss, t(),
                        visible(VX_MODEL_HERO_WALKING), -kamerax, -kameray, kameraz});
    };
    vx_showOptions.lastSegment = 1;
    ScriptMainLoop();

    ASSERT_EQ(framesOf[0], 4);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(seen[k].r + seen[k].g + seen[k].b, 0.0f) << "pre-roll frame " << k;
        EXPECT_TRUE(seen[k].walker);
        EXPECT_DOUBLE_EQ(seen[k].eyeX, 252.0);  // column 64
        EXPECT_DOUBLE_EQ(seen[k].eyeY, 1.0);    // no landscape: ground height 0
        EXPECT_DOUBLE_EQ(seen[k].eyeZ, -152.0); // row 64 at -252, plus 100
    }
    EXPECT_EQ(seen[0].fps, 100.0);
    EXPECT_EQ(seen[0].fpss, 100.0);
    EXPECT_NEAR(seen[3].fps, 35.0, 1e-9) << "the pre-roll measured a rate of its own";

    const Seen& first = seen[4];
    EXPECT_EQ(first.segment, 1);
    EXPECT_EQ(first.time, 0.0) << "the clock starts with the music, after the fourth frame";
    EXPECT_EQ(first.fps, 100.0);
    EXPECT_EQ(first.fpss, 100.0);
    EXPECT_TRUE(first.walker);

    const std::vector<std::string> expected = {"pre-roll: load ../DATA/aud/kavrel.ogg", "pre-roll: play 0 loops -1"};
    EXPECT_EQ(music, expected);
    EXPECT_NE(SDLaudd[1], nullptr);
    EXPECT_EQ(framesOf[1], 44);  // 0 .. 10.75 in quarter seconds
    EXPECT_EQ(endedAt, 11.0);
}

// With three seconds a frame, segment 2 gets one frame and segment 3 none: it
// is already over when its set-up is done. Its set-up runs all the same: the
// walker is back at the kneeling hero and the camera cut to it.
TEST_F(Show, ASegmentOverBeforeItsFirstTestStillSetsUp) {
    vx_useFakeClock(1000.0, 3.0);
    tagVEKTOR walker{}, kneeling{};
    double eyeX = 0, eyeY = 0, eyeZ = 0;
    static std::function<void()> atEnd;  // the end hook is a plain function
    atEnd = [&] {
        walker = vx_pos(VX_MODEL_HERO_WALKING);
        kneeling = vx_pos(VX_MODEL_HERO_KNEELING);
        eyeX = -kamerax;
        eyeY = -kameray;
        eyeZ = kameraz;
    };
    vx_showOptions = {0.0, 3, [] {
                          recordEnd();
                          atEnd();
                      }};
    tagVEKTOR walkedTo{};
    onFrame = [&] { walkedTo = vx_pos(VX_MODEL_HERO_WALKING); };
    ScriptMainLoop();

    EXPECT_EQ(framesOf[1], 4);  // 0, 3, 6, 9
    EXPECT_EQ(framesOf[2], 1);  // 12
    EXPECT_EQ(framesOf[3], 0);  // 15 is its end
    EXPECT_EQ(endedAt, 15.0);
    EXPECT_NE(walkedTo.z, kneeling.z) << "segment 2's frame walked the hidden walker on";
    EXPECT_EQ(walker.x, kneeling.x);
    EXPECT_EQ(walker.z, kneeling.z);
    EXPECT_DOUBLE_EQ(eyeX, kneeling.x);
    EXPECT_DOUBLE_EQ(eyeY, walker.y + 2.0);
    EXPECT_DOUBLE_EQ(eyeZ, kneeling.z - 4.0);
    EXPECT_FALSE(visible(VX_MODEL_HERO_WALKING));
    EXPECT_TRUE(visible(VX_MODEL_HERO_KNEELING));
}

// A jump into the title: the set-ups of segments 1 to 4 run without frames.
// The lit cells get emitters 1..106 in reading order, 0.125 per column
// towards -x and 0.2 per row towards +z, 2 above the walker; the red of
// the tint flickers in tenths; from 27 s every emitter 1..383 is moved to the
// origin and the tint is white; segment 6 deletes them all.
TEST_F(Show, TitleEmittersAreLaidOutMovedAndDeleted) {
    vx_showOptions = {25.0, 6, recordEnd};
    std::vector<float> reds;
    bool laidOut = false, moved = false, deleted = false;
    const float x201 = 252.0f, z201 = -242.0f;  // segment 4 put the walker 10 on from the kneeling hero
    onFrame = [&] {
        const int seg = vx_showSegment();
        if (seg == 5 && t() <= 27.0) {
            reds.push_back(renderelessziner);
            if (laidOut) return;
            laidOut = true;
            EXPECT_EQ(vx_showRunning()->opening.titleEmitters, 106u);
            EXPECT_EQ(ygravitacio, -0.1f);
            EXPECT_EQ(overlayPicture(30), "rgba_titl.bmp");
            uint32_t n = 0;
            for (int r = 0; r < VX_TITLE_ROWS; ++r)
                for (int c = 0; c < VX_TITLE_COLUMNS; ++c) {
                    if (VX_TITLE_BITMAP.row[r][c] != '1') continue;
                    ++n;
                    const float* init = ReszecskekInit[n];
                    const float x = static_cast<float>(x201 + 2.5 - 0.125 * c);
                    EXPECT_EQ(Reszecskeki[n], 2) << n;
                    EXPECT_FLOAT_EQ(init[1], x) << "emitter " << n;
                    EXPECT_FLOAT_EQ(init[2], 2.0f) << "emitter " << n;
                    EXPECT_FLOAT_EQ(-init[3], z201 - 8.0f + 0.2f * r) << "emitter " << n;
                    EXPECT_STREQ(betoltottexturaknevei[ReszecskekTextr[n]], "fust_tuzes.tga");
                }
            EXPECT_EQ(n, 106u);
            for (uint32_t m = 107; m < MAX_RESZECSKERENDSZER; ++m) EXPECT_EQ(Reszecskeki[m], 0) << m;
        } else if (seg == 5 && !moved) {
            moved = true;
            for (uint32_t m = 1; m <= 383; ++m) {
                EXPECT_EQ(ReszecskekInit[m][1], 0.0f) << m;
                EXPECT_EQ(ReszecskekInit[m][2], 0.0f) << m;
                EXPECT_EQ(ReszecskekInit[m][3], 0.0f) << m;
            }
            EXPECT_EQ(renderelessziner, 1.0f);
            EXPECT_EQ(renderelesszineg, 1.0f);
        } else if (seg == 6 && !deleted) {
            deleted = true;
            for (uint32_t m = 1; m <= 383; ++m) EXPECT_EQ(Reszecskeki[m], 0) << m;
            EXPECT_EQ(ygravitacio, -0.3f);
            EXPECT_EQ(overlayPicture(30), VX_CREDIT_IMAGES[2]) << "the title picture gave way to credit image 3";
        }
    };
    ScriptMainLoop();

    for (int seg = 1; seg <= 4; ++seg) EXPECT_EQ(framesOf[seg], 0) << seg;
    EXPECT_EQ(framesOf[5], 20);  // 25 .. 29.75
    EXPECT_TRUE(laidOut && moved && deleted);
    bool tenths = false;
    for (float red : reds) {
        const float k = (red - 0.9f) * 10.0f;
        EXPECT_NEAR(k, std::round(k), 1e-3) << red;
        EXPECT_GE(red, 0.9f);
        EXPECT_LE(red, 3.8f + 1e-5f);
        tenths = tenths || static_cast<int>(std::round(k)) % 10 != 0;
    }
    EXPECT_TRUE(tenths) << "the flicker moves in tenths, not whole steps";
}

// "STOP" empties slot 1 at the first test at or after 7:20.2, so the music
// stops; the outro starts from silence at 7:24.
TEST_F(Show, MusicStopsAt7m20s2AndTheOutroStartsAt7m24) {
    vx_showOptions = {439.0, 56, recordEnd};
    bool silentThrough55 = true;
    onFrame = [&] {
        if (vx_showSegment() == 55) silentThrough55 = silentThrough55 && SDLaudd[1] == nullptr;
    };
    ScriptMainLoop();

    const std::vector<std::string> expected = {
        "pre-roll: load ../DATA/aud/kavrel.ogg", "pre-roll: play 0 loops -1",
        "55 440.25: free 0",
        "56 444.00: load ../DATA/aud/outroz.ogg", "56 444.00: play 1 loops -1",
    };
    EXPECT_EQ(music, expected);
    EXPECT_EQ(framesOf[54], 5);   // 439 .. 440
    EXPECT_EQ(framesOf[55], 15);  // 440.25 .. 443.75
    EXPECT_TRUE(silentThrough55);
    EXPECT_EQ(overlayPicture(30), "ending.tga");
    EXPECT_EQ(endedAt, 580.0);
}

// After segment 57 the program shuts down with status 0, at the first test
// at or after 9:59 of the show clock.
void playTheLastSecondAndShutDown() {
    vx_useFakeClock(1000.0, 0.3);
    vx_showOptions = {598.0, VX_SHOW_SEGMENTS, [] {
                          fprintf(stderr, "show ended at %.2f after %d frames of segment 57\n", t(), framesOf[57]);
                          Leallit();
                      }};
    ScriptMainLoop();
}

TEST_F(Show, EndsWithStatusZeroAtTheFirstTestFrom599Seconds) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // the child draws in a window of its own
    EXPECT_EXIT(playTheLastSecondAndShutDown(), ::testing::ExitedWithCode(0),
                "show ended at 599.20 after 4 frames of segment 57");
}

// ---- picture in picture -------------------------------------------------------------------

// Each loop pass draws the inner shot into "1024b.tga" (a slot that gets an
// empty texture of its own when the file is missing, filtered from level 0
// only) and then the main shot with the inset and its frame on top. The glow
// permission of each pass is the saved one or 0, except that a saved 255 (no
// render targets) stays 255 for every pass.
TEST_F(Show, PictureInPicturePassesAndTheirGlow) {
    struct Pass {
        int glow, blur, target;
        bool inset;
        float eyeX;
        float insetX, insetW;
    };
    struct Case {
        const char* label;
        uint8_t saved;
        vxPipPass inner, main;
        int height;
        Pass innerSeen, mainSeen;
    } cases[] = {
        {"glow in the inner pass, blurred", 1, {true, 20}, {false, 0}, 600,
         {1, 20, -1, false, 10.0f, 0, 0}, {0, 0, 0, true, 20.0f, -0.5f, 1.0f}},
        {"glow and blur in the main pass", 1, {false, 0}, {true, 20}, 600,
         {0, 0, -1, false, 10.0f, 0, 0}, {1, 20, 0, true, 20.0f, -0.5f, 1.0f}},
        {"no render targets: 255 throughout", 255, {true, 20}, {false, 0}, 600,
         {255, 20, -1, false, 10.0f, 0, 0}, {255, 0, 0, true, 20.0f, -0.5f, 1.0f}},
        {"a screen 768 high takes the larger inset", 0, {true, 0}, {true, 0}, 768,
         {0, 0, -1, false, 10.0f, 0, 0}, {0, 0, 0, true, 20.0f, -0.7f, 1.28f}},
    };
    for (const Case& c : cases) {
        ShowState s{};
        LehetHDR = c.saved;
        felbontasy = c.height;
        std::vector<Pass> seen;
        onFrame = [&] {
            seen.push_back({LehetHDR, UtolagosBLUR, TexturabaRenderelj, AtfedesekInfS[14][0] != 0,
                            static_cast<float>(-kamerax), AtfedesekInf[14][0], AtfedesekInf[14][9]});
        };
        vx_pipBegin(s);
        EXPECT_EQ(LehetHDR, c.saved == 255 ? 255 : 0) << c.label;
        const vxShot inner = {{10, 2, -10}, {10, 2, -20}, 0.7f};
        const vxShot main = {{20, 2, -10}, {20, 2, -20}, 0.9f};
        vx_pipFrame(s, inner, c.inner, main, c.main);
        ASSERT_EQ(seen.size(), 2u) << c.label;
        const uint32_t slot = s.pip.targetSlot;
        ASSERT_NE(slot, 0u);
        EXPECT_STREQ(betoltottexturaknevei[slot], "1024b.tga");
        const Pass* want[2] = {&c.innerSeen, &c.mainSeen};
        for (int k = 0; k < 2; ++k) {
            const int target = want[k]->target < 0 ? static_cast<int>(slot) : want[k]->target;
            EXPECT_EQ(seen[k].glow, want[k]->glow) << c.label << " pass " << k;
            EXPECT_EQ(seen[k].blur, want[k]->blur) << c.label << " pass " << k;
            EXPECT_EQ(seen[k].target, target) << c.label << " pass " << k;
            EXPECT_EQ(seen[k].inset, want[k]->inset) << c.label << " pass " << k;
            EXPECT_FLOAT_EQ(seen[k].eyeX, want[k]->eyeX) << c.label << " pass " << k;
        }
        EXPECT_FLOAT_EQ(seen[1].insetX, c.mainSeen.insetX) << c.label;
        EXPECT_FLOAT_EQ(seen[1].insetW, c.mainSeen.insetW) << c.label;
        EXPECT_EQ(AtfedesekInfS[14][0], 0) << c.label;
        EXPECT_EQ(AtfedesekInfS[15][0], 0) << c.label;
        EXPECT_EQ(UtolagosBLUR, 0) << c.label;
        EXPECT_EQ(TexturabaRenderelj, 0) << c.label;
        vx_pipEnd(s);
        EXPECT_EQ(LehetHDR, c.saved) << c.label;

        // The missing file's slot holds a 1024 x 1024 texture, minified from level 0.
        ASSERT_NE(texture[slot], 0u) << c.label;
        glBindTexture(GL_TEXTURE_2D, texture[slot]);
        GLint w = 0, minFilter = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
        glBindTexture(GL_TEXTURE_2D, 0);
        EXPECT_EQ(w, 1024) << c.label;
        EXPECT_EQ(minFilter, GL_LINEAR) << c.label;
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// The target is as large as the inner pass's copy: a 1024 target file keeps
// its picture with 1024 targets, and below 768 lines, where the targets are
// 512, the slot is given an empty 512 x 512 texture, so that the inset, which
// shows the target whole, shows the inner picture and not the file's black.
// On a screen 768 lines high, where the inset lies at x -0.7 .. 0.58, the
// target is wider than the copy, so that the copied columns end on the
// screen's middle (the frame picture's divider), and transparent beyond it:
// the main picture fills the right half.
TEST_F(Show, PictureInPictureTargetIsAsLargeAsTheCopy) {
    // A 1024 x 1024 target file of one grey.
    std::string tga(18, '\0');
    tga[2] = 2;
    tga[13] = tga[15] = 4;  // 1024
    tga[16] = 24;
    tga[17] = 0x20;
    tga += std::string(1024 * 1024 * 3, '\x50');
    tree_.write("DATA/tex/1024b.tga", tga);
    struct Case {
        int32_t R, screenX, screenY;
        GLint width, height;
        uint8_t grey;
    } cases[] = {
        // In this order: each later case replaces the picture.
        {1024, 1280, 1024, 1024, 1024, 0x50},
        {512, 800, 600, 512, 512, 0},
        {1024, 1024, 768, 1092, 1024, 0},
    };
    for (const Case& c : cases) {
        RENDERELESPRECIZITAS = c.R;
        felbontasx = c.screenX;
        felbontasy = c.screenY;
        ShowState s{};
        const uint32_t slot = vx_pipTarget(s);
        ASSERT_NE(slot, 0u);
        EXPECT_STREQ(betoltottexturaknevei[slot], "1024b.tga");
        glBindTexture(GL_TEXTURE_2D, texture[slot]);
        GLint w = 0, h = 0, minFilter = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
        std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
        glBindTexture(GL_TEXTURE_2D, 0);
        EXPECT_EQ(w, c.width) << "R " << c.R << ", " << c.screenY << " lines";
        EXPECT_EQ(h, c.height) << "R " << c.R << ", " << c.screenY << " lines";
        EXPECT_EQ(minFilter, GL_LINEAR) << "R " << c.R;
        ASSERT_FALSE(px.empty());
        const size_t middle = (static_cast<size_t>(h / 2) * w + w / 2) * 4;
        EXPECT_EQ(px[middle], c.grey) << "R " << c.R;
        if (w == h) {
            EXPECT_EQ(px[middle + 3], 255) << "R " << c.R;  // opaque
            continue;
        }
        // The copied R columns end within a pixel of the middle of the screen;
        // the last column is transparent.
        const double copyEnd = -0.7 + 1.28 * c.R / w;
        EXPECT_NEAR(copyEnd * c.screenX, c.screenX / 2.0, 1.0);
        EXPECT_EQ(px[(static_cast<size_t>(h / 2) * w + w - 1) * 4 + 3], 0);
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// ---- the title's picture -------------------------------------------------------------------

namespace {

// A 16 x 16 24-bit BMP of one grey.
std::string greyBMP(uint8_t v) {
    std::string s = "BM";
    auto put32 = [&s](uint32_t x) {
        for (int k = 0; k < 4; ++k) s += static_cast<char>((x >> (8 * k)) & 0xff);
    };
    put32(54 + 16 * 16 * 3);
    put32(0);
    put32(54);
    put32(40);
    put32(16);
    put32(16);
    s += '\1';
    s += '\0';
    s += static_cast<char>(24);
    s += '\0';
    s += std::string(24, '\0');
    return s + std::string(16 * 16 * 3, static_cast<char>(v));
}

}  // namespace

// The title from its camera at 26.9 s, just before its flames are sent to the
// origin: "VEXEL" reads left to right in fire (a soft orange flame texture,
// a title picture that is wholly transparent, no landscape or sky).
//
// Regenerating the golden picture after an intended change (from the source
// tree, after a build), in one command:
//   VEXEL_UPDATE_GOLDEN=1 VEXEL_FIXTURES=$PWD/tests/fixtures xvfb-run -a -s "-screen 0 800x600x24" build/tests/test_show_show_runner_test --gtest_filter=Show.TitleReadsLeftToRightInFire
// rewrites tests/fixtures/golden/show_title.png; look at it before committing.
TEST_F(Show, TitleReadsLeftToRightInFire) {
    tree_.write("DATA/tex/fust_tuzes.tga", vxtest::tga(32, [](int x, int y, uint8_t* c) {
                    const float d = std::hypot(x - 15.5f, y - 15.5f) / 16.0f;
                    const float k = d < 1.0f ? (1.0f - d) * (1.0f - d) : 0.0f;
                    c[0] = static_cast<uint8_t>(255 * k);
                    c[1] = static_cast<uint8_t>(140 * k);
                    c[2] = static_cast<uint8_t>(40 * k);
                }));
    tree_.write("DATA/tex/rgba_titl.bmp", greyBMP(0));
    tree_.write("DATA/tex/rgba_titl.bmp_alphamap", greyBMP(0));
    LehetHDR = 255;  // straight into the window
    MinFPS = 2.0f;   // as the loading stage leaves it
    // The particle pass draws with the culling that the terrain's last pass
    // leaves (off); with no landscape here, engine load's culling would stand.
    glDisable(GL_CULL_FACE);
    vx_useFakeClock(1000.0, 0.1);
    vx_showOptions = {20.0, 5, recordEnd};
    static std::vector<uint8_t> shot;
    shot.clear();
    vx_frameTrace = [](const char* step) {
        watch(step);
        if (std::string(step) == "swap" && vx_showSegment() == 5 && std::lround(t() * 10) == 269)
            shot = vxtest::grabBackBuffer(0, 0, 800, 600);
    };
    ScriptMainLoop();

    ASSERT_FALSE(shot.empty());
    vxtest::expectMatchesGolden("show_title", 200, 150, vxtest::cropAndShrink(shot, 800, 0, 0, 800, 600, 4));
}
