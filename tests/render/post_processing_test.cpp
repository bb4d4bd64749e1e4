// Post-processing on a real picture: what each glow permission draws, the
// blur, the composite, the render targets (made on demand, black, never
// texture 0), render-to-texture and shadow copies, and the off-screen buffer.
// Pictures are painted straight into the window's lower-left square, as the
// model pass would leave them.
#include <gtest/gtest.h>

#include <GL/glew.h>
#include <GL/glx.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/core_globals.h"
#include "core/frame_clock.h"
#include "core/platform.h"
#include "render/model_pass.h"
#include "render/post_processing.h"
#include "render/projection.h"
#include "render/shaders.h"
#include "render/shadows.h"
#include "resources/resource_tables.h"
#include "resources/texture_cache.h"
#include "test_support.h"
#include "world/screen_tint.h"

namespace {

// kR is the side of the lower-left square each picture is painted into, and SetUp also stores it
// in RENDERELESPRECIZITAS, so the steps under test work on a 512 x 512 corner of the 800 x 600
// window.
constexpr int kW = 800, kH = 600, kR = 512;

struct Rgb {
    uint8_t r, g, b;
};

// Clears the window to `outside` and the lower-left s x s square to `inside`,
// then leaves the square as the viewport, as the frame does before post-processing.
void paint(Rgb outside, Rgb inside, int s = kR) {
    // The full window is cleared first, so everything outside the square has a known colour that
    // the composite tests can prove was left out.
    glViewport(0, 0, kW, kH);
    glClearColor(outside.r / 255.0f, outside.g / 255.0f, outside.b / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, s, s);
    glClearColor(inside.r / 255.0f, inside.g / 255.0f, inside.b / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    // The clear colour goes back to transparent black so later clears inside the code under test
    // do not pick up the painted colour.
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    // The viewport is left on the square because the checked steps are expected to find it there;
    // expectViewport later compares against this value.
    glViewport(0, 0, s, s);
}

// Left half of the square black, right half white.
void paintEdge() {
    paint({0, 0, 0}, {0, 0, 0});
    glEnable(GL_SCISSOR_TEST);
    glScissor(kR / 2, 0, kR / 2, kR);
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
}

// topFirst holds rows from the top down, so a row counted from the bottom is turned around first:
// with h 600, yFromBottom 0 is row 599, at byte (599 * 800 + x) * 3.
Rgb pixel(const std::vector<uint8_t>& topFirst, int w, int x, int yFromBottom, int h) {
    const size_t i = (static_cast<size_t>(h - 1 - yFromBottom) * w + x) * 3;
    return {topFirst[i], topFirst[i + 1], topFirst[i + 2]};
}

// Returns the whole back buffer, top row first, as pixel() expects.
std::vector<uint8_t> window() { return vxtest::grabBackBuffer(0, 0, kW, kH); }

// Level 0 of a 2-D texture as RGB bytes, bottom row first.
std::vector<uint8_t> texturePixels(GLuint name, int& w, int& h) {
    glBindTexture(GL_TEXTURE_2D, name);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 3);
    // Rows are packed with no padding, so w * 3 bytes per row matches the vector size even when
    // that is not a multiple of four.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // A texture with no level 0 reports 0 x 0, so the vector stays empty and no read is made into
    // it.
    if (w > 0 && h > 0) glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, px.data());
    return px;
}

// A new RGBA texture of side n (black) in texture slot `slot`.
GLuint slotTexture(uint32_t slot, int n) {
    std::vector<uint8_t> black(static_cast<size_t>(n) * n * 4, 0);
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, n, n, 0, GL_RGBA, GL_UNSIGNED_BYTE, black.data());
    // Storing the name in texture[slot] is what lets a step that is given only a slot number,
    // through TexturabaRenderelj, find this texture.
    texture[slot] = name;
    return name;
}

// Texture 0 has width 0 unless something was uploaded into it, so a nonzero result means a copy
// landed in the default texture.
GLint defaultTextureWidth() {
    glBindTexture(GL_TEXTURE_2D, 0);
    GLint w = -1;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
    return w;
}

void expectViewport(int w, int h) {
    GLint vp[4];
    glGetIntegerv(GL_VIEWPORT, vp);
    EXPECT_EQ(vp[0], 0);
    EXPECT_EQ(vp[1], 0);
    EXPECT_EQ(vp[2], w);
    EXPECT_EQ(vp[3], h);
}

class Post : public ::testing::Test {
protected:
    // The shared globals are reset before each test because the code under test reads them
    // directly, and earlier tests may have changed them.
    void SetUp() override {
        vxtest::ensureGLWindow();
        felbontasx = kW;
        felbontasy = kH;
        RENDERELESPRECIZITAS = kR;
        hwShadow = 0;
        fpss = 100.0;
    }
    vxtest::RunTree tree_;
};

}  // namespace

TEST_F(Post, ForbiddenPostProcessingDrawsNothingButSquareStepsAct) {
    // A LehetHDR of 255 forbids post-processing, and UtolagosBLUR asks for a blur anyway, to show
    // that the ban still holds.
    LehetHDR = 255;
    UtolagosBLUR = 3;
    paint({20, 40, 60}, {200, 100, 50});
    const std::vector<uint8_t> before = window();
    vx_postProcessFrame();
    EXPECT_EQ(window(), before) << "no blur, glow or composite";
    // Slot 7 of EmulaltTextura staying 0 shows that no render target was made while nothing needed
    // one.
    EXPECT_EQ(EmulaltTextura[7], 0u) << "no render target needed yet";
    EXPECT_EQ(sorostextura, 0);
    EXPECT_EQ(novekedhet, 0);

    glViewport(0, 0, kW, kH);
    // Step 3 is one of the steps that still act: from a full-window viewport it narrows the
    // viewport back to the square.
    brvoUtomuveletGLszakasz(3);
    expectViewport(kR, kR);

    // Step 19 still copies the window's lower-left corner into the slot.
    const GLuint target = slotTexture(40, kR);
    TexturabaRenderelj = 40;
    glViewport(0, 0, kW, kH);
    brvoUtomuveletGLszakasz(19);
    expectViewport(kR, kR);
    int w = 0, h = 0;
    const std::vector<uint8_t> copied = texturePixels(target, w, h);
    ASSERT_EQ(w, kR);
    // The first byte is the red of the texture's bottom-left texel (200). The blue of its last,
    // top-right texel must be 50, so the whole 512 square was copied and none of the outside
    // colour came with it.
    EXPECT_EQ(copied[0], 200);
    EXPECT_EQ(copied[(static_cast<size_t>(kR) * kR - 1) * 3 + 2], 50);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(Post, WithoutGlowTheSquareIsStretchedOverTheWindowTwice) {
    LehetHDR = 0;
    paint({0, 0, 0}, {200, 0, 0});
    // With LehetHDR 0 the blur step does no blurring, but it still leaves the viewport on the
    // square.
    brvoUtomuveletGLszakasz(4);  // no blur without glow permission
    expectViewport(kR, kR);

    paint({250, 250, 250}, {51, 77, 102});
    vx_postProcessFrame();
    expectViewport(kW, kH);
    const std::vector<uint8_t> shown = window();
    // Exact and enlarged copy add up: twice the colour, edge to edge, and
    // nothing of what lay outside the square.
    for (auto [x, y] : {std::pair{400, 300}, {0, 0}, {799, 599}, {799, 0}, {0, 599}}) {
        const Rgb p = pixel(shown, kW, x, y, kH);
        // The inside colour doubled: 51 * 2 = 102, 77 * 2 = 154, 102 * 2 = 204. The window corners
        // also get it, so the enlarged copy covers the window edge to edge and none of the 250
        // grey outside the square remains.
        EXPECT_EQ(p.r, 102) << x << "," << y;
        EXPECT_EQ(p.g, 154) << x << "," << y;
        EXPECT_EQ(p.b, 204) << x << "," << y;
    }
    EXPECT_EQ(sorostextura, 0) << "no glow ring";
    EXPECT_EQ(novekedhet, 0);
    // The targets were made on demand; slot 1 names the frame copy.
    EXPECT_NE(EmulaltTextura[7], 0u);
    // Slot 1 and slot 3 of texture are expected to name render targets 7 and 8, which lets other
    // code reach the frame copies by slot number.
    EXPECT_EQ(texture[1], EmulaltTextura[7]);
    EXPECT_EQ(texture[3], EmulaltTextura[8]);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(Post, TintColoursTheComposite) {
    LehetHDR = 0;
    renderelessziner = 0.5f;
    renderelesszineg = 0.0f;
    renderelesszineb = 1.0f;
    paint({0, 0, 0}, {100, 100, 100});
    vx_postProcessFrame();
    const Rgb p = pixel(window(), kW, 400, 300, kH);
    // A grey of 100 scaled per channel by the tint (0.5, 0, 1) and doubled by the composite gives
    // 100, 0 and 200.
    EXPECT_EQ(p.r, 100);
    EXPECT_EQ(p.g, 0);
    EXPECT_EQ(p.b, 200);
}

TEST_F(Post, GlowCapturesTheFrameAndAddsTheRing) {
    LehetHDR = 1;
    const Rgb colour{100, 60, 20};
    paint({0, 0, 0}, colour);
    vx_postProcessFrame();
    EXPECT_EQ(novekedhet, 1);
    EXPECT_EQ(sorostextura, 0) << "the first glow frame does not advance the ring";
    // Ring texture 0 holds the frame in the glow colour (0.45).
    int w = 0, h = 0;
    const std::vector<uint8_t> ring = texturePixels(EmulaltTextura[0], w, h);
    ASSERT_EQ(w, 512);
    const size_t mid = (static_cast<size_t>(256) * w + 256) * 3;
    // The glow colour is 0.45 of the frame: 100, 60, 20 becomes 45, 27, 9. A tolerance of 1 allows
    // for rounding. Byte (256 * 512 + 256) * 3 is the texel at the centre of the ring texture.
    EXPECT_NEAR(ring[mid], 45, 1);
    EXPECT_NEAR(ring[mid + 1], 27, 1);
    EXPECT_NEAR(ring[mid + 2], 9, 1);

    // Without glow, the composite is twice the painted colour (100, 60, 20).
    const Rgb plain = {200, 120, 40};  // the composite without glow
    for (int frame = 2; frame <= 4; ++frame) {
        paint({0, 0, 0}, colour);
        vx_postProcessFrame();
        // The counter trails the frame number by one, so after frames 2 to 4 the ring has advanced
        // three times.
        EXPECT_EQ(sorostextura, frame - 1) << "one ring texture per frame from the second on";
    }
    const Rgb p = pixel(window(), kW, 400, 300, kH);
    // The accumulated glow must lift red and green clearly above the plain composite. Blue is only
    // required not to drop, since the glow adds little blue (20 * 0.45 = 9).
    EXPECT_GT(p.r, plain.r + 40) << "the glow brightens the picture";
    EXPECT_GT(p.g, plain.g + 25);
    EXPECT_GE(p.b, plain.b);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(Post, BlurLeavesAUniformPictureAsItIs) {
    LehetHDR = 1;
    // The shaders are loaded first so the shader path of the blur has a program. The assert checks
    // that the entry the blur uses is there.
    BRVO_AlapshaderekBetolt();
    ASSERT_NE(Shaderek[4][3], 0u);
    // HwShader 1 and 0 run the shader path and the fixed-function path of the same step over the
    // same picture.
    for (uint8_t shader : {1, 0}) {
        HwShader = shader;
        paint({0, 0, 0}, {90, 140, 210});
        brvoUtomuveletGLszakasz(4);
        expectViewport(kR, kR);
        const std::vector<uint8_t> square = vxtest::grabBackBuffer(0, 0, kR, kR);
        for (size_t i = 0; i < square.size(); i += 3) {
            // ASSERT stops at the first wrong texel instead of reporting up to 262144 failures.
            ASSERT_EQ(square[i], 90) << "shader " << int(shader) << " pixel " << i / 3;
            ASSERT_EQ(square[i + 1], 140);
            ASSERT_EQ(square[i + 2], 210);
        }
    }
}

TEST_F(Post, BlurSoftensAnEdge) {
    LehetHDR = 1;
    BRVO_AlapshaderekBetolt();
    for (uint8_t shader : {1, 0}) {
        HwShader = shader;
        paintEdge();
        brvoUtomuveletGLszakasz(4);
        // One row across the middle of the square, taken after the blur, crosses the
        // black-to-white edge at x = 256.
        const std::vector<uint8_t> row = vxtest::grabBackBuffer(0, kR / 2, kR, 1);
        int between = 0;
        for (int x = kR / 2 - 4; x < kR / 2 + 4; ++x)
            between += row[x * 3] > 10 && row[x * 3] < 245;
        EXPECT_GE(between, 1) << "shader " << int(shader);
        EXPECT_EQ(row[10 * 3], 0) << "far from the edge stays black";
        EXPECT_EQ(row[(kR - 10) * 3], 255) << "and white";
    }
}

TEST_F(Post, TargetsAreMadeOnceOnDemandAndStartBlack) {
    LehetHDR = 255;
    // With post-processing forbidden, preparing the targets at load time must make none of them.
    EmulaltTexturaElokeszit();
    EXPECT_EQ(EmulaltTextura[7], 0u) << "not at load while forbidden";

    LehetHDR = 1;
    hwShadow = 1;
    EmulaltTexturaElokeszit();
    // With post-processing allowed and hwShadow set, targets 0 to 4, 7 and 8 are made, while 5 and
    // 6 stay empty.
    for (int i : {0, 1, 2, 3, 4, 7, 8}) EXPECT_NE(EmulaltTextura[i], 0u) << i;
    EXPECT_EQ(EmulaltTextura[5], 0u);
    EXPECT_EQ(EmulaltTextura[6], 0u);
    // The off-screen buffer's targets only when it first takes their place.
    EXPECT_EQ(EmulaltTextura[9], 0u);
    EXPECT_EQ(EmulaltTextura[10], 0u);
    const GLuint seven = EmulaltTextura[7], eight = EmulaltTextura[8];
    // vx_offscreenSizesIn makes targets 9 and 10 only now and puts them in slots 7 and 8.
    // vx_offscreenSizesOut must hand the original 7 and 8 back and keep the new ones in 9 and 10.
    vx_offscreenSizesIn();
    const GLuint nine = EmulaltTextura[7], ten = EmulaltTextura[8];
    vx_offscreenSizesOut();
    EXPECT_EQ(EmulaltTextura[7], seven);
    EXPECT_EQ(EmulaltTextura[8], eight);
    EXPECT_NE(nine, 0u);
    EXPECT_NE(ten, 0u);
    EXPECT_EQ(EmulaltTextura[9], nine);
    EXPECT_EQ(EmulaltTextura[10], ten);
    EXPECT_EQ(RENDERELESPRECIZITAS, kR);
    EXPECT_NE(texture[4], 0u);
    EXPECT_NE(texture[5], 0u);
    EXPECT_NE(ArnyekTextura, 0u);
    EXPECT_NE(ArnyekKepTextura2, 0u);
    EXPECT_STREQ(betoltottexturaknevei[1], "K\xc9PERNY\xd5NMEGJELEN\xcdTETT");
    EXPECT_STREQ(betoltottexturaknevei[3], "K\xc9PERNY\xd5NMEGJELEN\xcdTETT_\xc1RNY\xc9K_FIX");
    EXPECT_STREQ(betoltottexturaknevei[10], "K\xc9PERNY\xd5NMEGJELEN\xcdTETT_BLEND_\xc1RNY\xc9K_MIRROR");

    // Each target's expected side: 512 for ring texture 0, the square side for the frame copy and
    // the shadow picture, and 2048 for the off-screen buffer's target.
    struct { GLuint name; int size; } sizes[] = {
        {EmulaltTextura[0], 512}, {EmulaltTextura[7], kR}, {EmulaltTextura[9], 2048}, {ArnyekKepTextura, kR}};
    for (const auto& c : sizes) {
        int w = 0, h = 0;
        const std::vector<uint8_t> px = texturePixels(c.name, w, h);
        EXPECT_EQ(w, c.size);
        EXPECT_EQ(h, c.size);
        EXPECT_TRUE(std::all_of(px.begin(), px.end(), [](uint8_t v) { return v == 0; })) << c.size;
    }
    glBindTexture(GL_TEXTURE_2D, ArnyekTextura);
    // The depth buffer is prefilled with -1, so a read that wrote nothing could not pass as all
    // zeros.
    std::vector<float> depth(static_cast<size_t>(kR) * kR, -1.0f);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT, GL_FLOAT, depth.data());
    EXPECT_TRUE(std::all_of(depth.begin(), depth.end(), [](float v) { return v == 0.0f; }));

    const GLuint first = EmulaltTextura[7];
    // A second call must keep the existing names rather than make new textures.
    EmulaltTexturaElokeszit();
    EXPECT_EQ(EmulaltTextura[7], first) << "made once";
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(Post, NeverCopiesIntoTextureZero) {
    LehetHDR = 1;
    hwShadow = 1;
    paint({0, 0, 0}, {255, 255, 255});
    // Slot 41 is set to 0 so step 19 has no texture to copy into. Later, step 15 gets a zeroed
    // ArnyekTextura2 for the same reason.
    TexturabaRenderelj = 41;  // a slot without a texture
    texture[41] = 0;
    brvoUtomuveletGLszakasz(19);
    EmulaltTexturaElokeszit();
    ArnyekTextura2 = 0;  // a missing shadow map
    brvoUtomuveletGLszakasz(15);
    // Width 0 on texture 0 shows that neither copy fell through to the default texture, and the
    // error check shows that neither call raised a GL error.
    EXPECT_EQ(defaultTextureWidth(), 0);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(Post, RenderToTextureCopiesAtMostTheTexturesOwnSize) {
    LehetHDR = 0;
    paint({0, 0, 0}, {10, 20, 30});
    glEnable(GL_SCISSOR_TEST);
    // Only the lower-left 256 x 256 is repainted, so a copy limited to the texture's size sees a
    // single colour.
    glScissor(0, 0, 256, 256);
    glClearColor(0.2f, 0.4f, 0.6f, 1.0f);  // the part that fits a 256 texture
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    const GLuint small = slotTexture(42, 256);
    TexturabaRenderelj = 42;
    brvoUtomuveletGLszakasz(19);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    int w = 0, h = 0;
    const std::vector<uint8_t> px = texturePixels(small, w, h);
    ASSERT_EQ(w, 256);
    for (size_t i = 0; i < px.size(); i += 3) {
        // 0.2 and 0.6 of 255 are 51 and 153. Every texel must have them, so nothing of the 512
        // square beyond the 256 corner, or of the window, spills in.
        ASSERT_EQ(px[i], 51) << i / 3;
        ASSERT_EQ(px[i + 2], 153) << i / 3;
    }
}

// The show renders its inset into the texture cached from the generated
// "1024b.tga" and shows it smaller than its size: the copied picture, not the
// file's black mipmaps, must appear.
TEST_F(Post, RenderTargetPictureShowsTheFrameWhenDrawnSmaller) {
    const char* dist = std::getenv("VEXEL_DIST");
    // The generated "1024b.tga" is found relative to the dist bin directory: VEXEL_DIST if it is
    // set, otherwise ../dist.
    ASSERT_EQ(chdir((std::string(dist ? dist : "../dist") + "/bin").c_str()), 0);
    const uint32_t slot = ModellTexturaFelcachel("1024b.tga");
    ASSERT_NE(texture[slot], 0u);
    LehetHDR = 0;
    paint({0, 0, 0}, {40, 160, 220});
    TexturabaRenderelj = static_cast<uint16_t>(slot);
    brvoUtomuveletGLszakasz(19);

    // The copied 512 x 512 corner drawn into 128 x 128 pixels.
    glViewport(0, 0, kW, kH);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, kW, 0, kH, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture[slot]);
    glColor4f(1, 1, 1, 1);
    glBegin(GL_QUADS);
    // Texture coordinates 0 to 0.5 pick the 512 x 512 corner of the 1024 texture that step 19
    // filled. Drawing it into 128 x 128 pixels shrinks it four times, so any smaller mipmap levels
    // the filter reads come into play.
    glTexCoord2f(0, 0);
    glVertex2f(0, 0);
    glTexCoord2f(0.5f, 0);
    glVertex2f(128, 0);
    glTexCoord2f(0.5f, 0.5f);
    glVertex2f(128, 128);
    glTexCoord2f(0, 0.5f);
    glVertex2f(0, 128);
    glEnd();
    glDisable(GL_TEXTURE_2D);
    // The centre of the 128 square, away from the quad's edges, must show the painted colour
    // exactly.
    const Rgb p = pixel(vxtest::grabBackBuffer(0, 0, 128, 128), 128, 64, 64, 128);
    EXPECT_EQ(p.r, 40);
    EXPECT_EQ(p.g, 160);
    EXPECT_EQ(p.b, 220);
}

TEST_F(Post, ShadowCopyTakesTheDepthOfTheSquare) {
    LehetHDR = 1;
    hwShadow = 1;
    EmulaltTexturaElokeszit();
    glViewport(0, 0, kW, kH);
    // The depth clear value goes back to 1.0 straight after this clear, so later clears in the
    // frame code are not affected.
    glClearDepth(0.25);
    glClear(GL_DEPTH_BUFFER_BIT);
    glClearDepth(1.0);
    brvoUtomuveletGLszakasz(5);
    expectViewport(kR, kR);
    glBindTexture(GL_TEXTURE_2D, ArnyekTextura);
    std::vector<float> depth(static_cast<size_t>(kR) * kR);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT, GL_FLOAT, depth.data());
    // The first and last texels of the shadow map both carry the 0.25 depth, so the full square
    // was copied.
    EXPECT_NEAR(depth[0], 0.25f, 1e-4);
    EXPECT_NEAR(depth.back(), 0.25f, 1e-4);

    hwShadow = 0;  // without shadow maps the step does nothing
    glViewport(0, 0, kW, kH);
    brvoUtomuveletGLszakasz(5);
    // The viewport is still the full window, which shows that step 5 did not act at all without
    // hwShadow.
    expectViewport(kW, kH);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(Post, UnknownCodesDoNothing) {
    LehetHDR = 1;
    paint({0, 0, 0}, {1, 2, 3});
    const std::vector<uint8_t> before = window();
    // Each of these codes must leave both the picture and the square viewport as they were,
    // including negative and very large codes.
    for (int32_t code : {0, 1, 2, 6, 14, 16, 18, 20, -4, 1000}) brvoUtomuveletGLszakasz(code);
    EXPECT_EQ(window(), before);
    expectViewport(kR, kR);
}

// ---- off-screen buffer -------------------------------------------------------------

TEST(OffscreenBuffer, FailsWithoutItsSwitchOrAContext) {
    // This TEST has no fixture, so no GL window is made here. The buffer must fail both with its
    // switch off and with the switch on but no context.
    pbufferthasznalnikellazarnyekokhoz = 0;
    EXPECT_FALSE(ElokeszitPBuffer());
    pbufferthasznalnikellazarnyekokhoz = 1;
    EXPECT_FALSE(ElokeszitPBuffer()) << "no GL context in this process";
    van_pbuffer = 1;
    RENDERELESPRECIZITAS = 512;
    // van_pbuffer is set but no buffer exists, so the swap must leave RENDERELESPRECIZITAS at 512.
    PBufferKepCsere(true);  // no buffer: nothing to switch to
    EXPECT_EQ(RENDERELESPRECIZITAS, 512);
}

TEST_F(Post, OffscreenBufferSwapsSizesAndTargets) {
    LehetHDR = 1;
    EmulaltTexturaElokeszit();
    pbufferthasznalnikellazarnyekokhoz = 0;
    EXPECT_FALSE(ElokeszitPBuffer());
    pbufferthasznalnikellazarnyekokhoz = 1;
    // The test is skipped, not failed, where the X server offers no pbuffers.
    if (!ElokeszitPBuffer()) GTEST_SKIP() << "no GLX pbuffers here";

    const GLXDrawable windowDrawable = glXGetCurrentDrawable();
    const GLuint t7 = EmulaltTextura[7], t8 = EmulaltTextura[8];
    van_pbuffer = 0;
    // With van_pbuffer 0 the swap does nothing, even though the buffer exists.
    PBufferKepCsere(true);  // dormant until the buffer is in use
    EXPECT_EQ(RENDERELESPRECIZITAS, kR);

    van_pbuffer = 1;
    PBufferKepCsere(true);
    // Switching in sets the precision and both resolution globals to the buffer's 2048 and puts
    // targets 9 and 10 in slots 7 and 8.
    EXPECT_EQ(RENDERELESPRECIZITAS, 2048);
    EXPECT_EQ(felbontasx, 2048);
    EXPECT_EQ(felbontasy, 2048);
    EXPECT_EQ(EmulaltTextura[7], EmulaltTextura[9]);
    EXPECT_EQ(EmulaltTextura[8], EmulaltTextura[10]);
    EXPECT_NE(glXGetCurrentDrawable(), windowDrawable);
    EXPECT_TRUE(glIsTexture(t7)) << "the buffer's context shares the window's textures";
    // A second switch-in must not save the buffer's values over the saved window values, or the
    // switch-out below would restore the wrong ones.
    PBufferKepCsere(true);  // already switched: nothing saved over
    PBufferKepCsere(false);
    EXPECT_EQ(RENDERELESPRECIZITAS, kR);
    EXPECT_EQ(felbontasx, kW);
    EXPECT_EQ(felbontasy, kH);
    EXPECT_EQ(EmulaltTextura[7], t7);
    EXPECT_EQ(EmulaltTextura[8], t8);
    EXPECT_EQ(glXGetCurrentDrawable(), windowDrawable);
    PBufferKepCsere(false);  // not switched: nothing restored twice
    EXPECT_EQ(felbontasx, kW);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}
