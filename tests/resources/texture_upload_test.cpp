// Texture upload under a real GL context (Mesa under Xvfb): size, internal
// format, filters and mipmap levels per kind and renderer, orientation read
// back with glGetTexImage, alpha from an alpha map, and a draw that shows the
// software renderer's textures are complete.
#include <gtest/gtest.h>

#include <GL/glew.h>
#include <malloc.h>

#include "core/core_globals.h"
#include "resources/resource_tables.h"
#include "resources/texture_files.h"
#include "test_support.h"
#include "texture_fixtures.h"

using namespace texfix;

namespace {

struct TexInfo {
    int width;
    int levels;  // levels with a non-zero width
    int internalFormat;
    int minFilter, magFilter;
};

TexInfo describe(GLuint name) {
    TexInfo t{};
    glBindTexture(GL_TEXTURE_2D, name);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &t.width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &t.internalFormat);
    for (int level = 0; level < 16; ++level) {
        GLint w = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, &w);
        if (w == 0) break;
        t.levels = level + 1;
    }
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &t.minFilter);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &t.magFilter);
    return t;
}

std::vector<uint8_t> level0(GLuint name, GLenum format, int side) {
    std::vector<uint8_t> px(side * side * (format == GL_RGBA ? 4 : 3));
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, format, GL_UNSIGNED_BYTE, px.data());
    return px;
}

// Draws the texture over the whole window in white and reads the centre.
std::vector<uint8_t> drawCentre(GLuint name) {
    glViewport(0, 0, 800, 600);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, name);
    glColor3f(1, 1, 1);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0); glVertex2f(-1, -1);
    glTexCoord2f(1, 0); glVertex2f(1, -1);
    glTexCoord2f(1, 1); glVertex2f(1, 1);
    glTexCoord2f(0, 1); glVertex2f(-1, 1);
    glEnd();
    glDisable(GL_TEXTURE_2D);
    glReadBuffer(GL_BACK);
    return vxtest::readPixelsRGB(400, 300, 1, 1);
}

std::vector<std::vector<uint8_t>> solid(int side, std::vector<uint8_t> rgb) {
    return std::vector<std::vector<uint8_t>>(side * side, rgb);
}

}  // namespace

TEST(TextureUpload, HardwareRendererFiltersLevelsAndOrientation) {
    vxtest::ensureGLWindow();
    vxtest::RunTree tree;
    auto px = indexed(8);
    tree.write("DATA/tex/t.tga", tga(2, 8, 8, 24, bgr(px)));
    tree.write("DATA/tex/t.bmp", bmp(8, 8, bgr(px)));
    tree.write("DATA/tex/u.bmp", bmp(3, 3, bgr(indexed(3))));  // 9-byte rows
    std::vector<std::vector<uint8_t>> rgba;
    for (auto p : px) rgba.push_back({p[0], p[1], p[2], static_cast<uint8_t>(255 - p[1])});
    tree.write("DATA/tex/v.tga", tga(10, 8, 8, 32, std::string(1, '\x3f') + bgr(rgba)));

    TexturaBetolt("t.tga", 17);
    TexturaBetolt("t.bmp", 18);
    TexturaBetolt("u.bmp", 19);
    TexturaBetolt("v.tga", 20);

    struct { unsigned slot; int side, levels, format, minF, magF; } cases[] = {
        {17, 8, 4, GL_RGB, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR},
        {18, 8, 1, GL_RGB, GL_LINEAR, GL_LINEAR},
        {19, 3, 1, GL_RGB, GL_LINEAR, GL_LINEAR},
        {20, 8, 4, GL_RGBA, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR},
    };
    for (const auto& c : cases) {
        ASSERT_NE(texture[c.slot], 0u) << c.slot;
        TexInfo t = describe(texture[c.slot]);
        EXPECT_EQ(t.width, c.side) << c.slot;
        EXPECT_EQ(t.levels, c.levels) << c.slot;
        // Component counts 3 and 4 are reported as the base formats.
        EXPECT_TRUE(t.internalFormat == c.format || t.internalFormat == (c.format == GL_RGB ? 3 : 4))
            << c.slot << ": " << std::hex << t.internalFormat;
        EXPECT_EQ(t.minFilter, c.minF) << c.slot;
        EXPECT_EQ(t.magFilter, c.magF) << c.slot;
    }
    // The TGA's last file row is GL's first; the BMP keeps its file order.
    EXPECT_EQ(level0(texture[17], GL_RGB, 8), flipped(flat(px), 8, 3));
    EXPECT_EQ(level0(texture[18], GL_RGB, 8), flat(px));
    EXPECT_EQ(level0(texture[19], GL_RGB, 3), flat(indexed(3)));
    EXPECT_EQ(level0(texture[20], GL_RGBA, 8), flipped(flat(rgba), 8, 4));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(TextureUpload, AlphaBmpTakesItsAlphaFromTheMap) {
    vxtest::ensureGLWindow();
    vxtest::RunTree tree;
    auto px = indexed(4);
    std::vector<std::vector<uint8_t>> map;
    for (int i = 0; i < 16; ++i) {
        uint8_t v = static_cast<uint8_t>(i * 17);
        map.push_back({v, v, v});
    }
    tree.write("DATA/tex/rgba_w.bmp", bmp(4, 4, bgr(px)));
    tree.write("DATA/tex/rgba_w.bmp_alphamap", bmp(4, 4, bgr(map)));
    TexturaBetolt("rgba_w.bmp", 21);
    ASSERT_NE(texture[21], 0u);
    TexInfo t = describe(texture[21]);
    EXPECT_EQ(t.levels, 3);
    EXPECT_EQ(t.minFilter, GL_LINEAR_MIPMAP_NEAREST);
    std::vector<uint8_t> want;
    for (int i = 0; i < 16; ++i) {
        want.insert(want.end(), px[i].begin(), px[i].end());
        want.push_back(static_cast<uint8_t>(i * 17));
    }
    EXPECT_EQ(level0(texture[21], GL_RGBA, 4), want);
}

TEST(TextureUpload, SoftwareRendererTexturesAreCompleteAndDraw) {
    vxtest::ensureGLWindow();
    vxtest::RunTree tree;
    szoftveresvideokartya = 1;
    tree.write("DATA/tex/red.bmp", bmp(64, 64, bgr(solid(64, {255, 0, 0}))));
    tree.write("DATA/tex/rgba_green.bmp", bmp(8, 8, bgr(solid(8, {0, 255, 0}))));
    tree.write("DATA/tex/blue.tga", tga(2, 64, 64, 24, bgr(solid(64, {0, 0, 255}))));
    TexturaBetolt("red.bmp", 22);
    TexturaBetolt("rgba_green.bmp", 23);
    TexturaBetolt("blue.tga", 24);

    struct { unsigned slot; int side, levels, minF, magF; std::vector<uint8_t> colour; } cases[] = {
        {22, 32, 1, GL_LINEAR, GL_NEAREST, {255, 0, 0}},
        {23, 8, 1, GL_LINEAR, GL_NEAREST, {0, 255, 0}},
        {24, 32, 6, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR, {0, 0, 255}},
    };
    for (const auto& c : cases) {
        ASSERT_NE(texture[c.slot], 0u) << c.slot;
        TexInfo t = describe(texture[c.slot]);
        EXPECT_EQ(t.width, c.side) << c.slot;
        EXPECT_EQ(t.levels, c.levels) << c.slot;
        EXPECT_EQ(t.minFilter, c.minF) << c.slot;
        EXPECT_EQ(t.magFilter, c.magF) << c.slot;
        EXPECT_EQ(drawCentre(texture[c.slot]), c.colour) << c.slot;
    }

    // Forcing mipmaps brings the hardware filters back.
    BUGFIX_nincsmipmap = 1;
    TexturaBetolt("red.bmp", 25);
    TexInfo t = describe(texture[25]);
    EXPECT_EQ(t.minFilter, GL_LINEAR);
    EXPECT_EQ(t.magFilter, GL_LINEAR);
    EXPECT_EQ(t.width, 32);
}

// A mipmapped texture holds its levels once: loaded ahead of its first draw,
// it must not also keep a superseded copy of level 0 (which under Mesa's
// default filter it would until drawn, a third more memory per texture).
TEST(TextureUpload, MipmappedTextureLoadedAheadHoldsItsLevelsOnce) {
    vxtest::ensureGLWindow();
    vxtest::RunTree tree;
    szoftveresvideokartya = 0;  // full size, every level
    const int side = 512;
    tree.write("DATA/tex/big.tga", tga(2, side, side, 24, bgr(solid(side, {10, 200, 30}))));
    TexturaBetolt("big.tga", 26);  // the first load also warms up the driver
    glFinish();
    const auto heap = [] {
        const struct mallinfo2 m = mallinfo2();
        return static_cast<double>(m.uordblks + m.hblkhd);
    };
    const double before = heap();
    TexturaBetolt("big.tga", 27);
    glFinish();
    const double grown = heap() - before;
    ASSERT_NE(texture[27], 0u);
    const TexInfo t = describe(texture[27]);
    ASSERT_GT(t.levels, 1);
    const double levels = t.width * t.width * 4 * 4.0 / 3.0;  // every level, 4 bytes a texel
    EXPECT_LT(grown, levels * 1.15) << "grew " << grown << " bytes for " << levels << " bytes of levels";
}
