// Writers read back by the independent mini readers: TGA, BMP with alphamap,
// landscape maps, level grids, .glm text and Ogg Vorbis, on small fixtures.
#include "audio.h"
#include "formats.h"
#include "mini_readers.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <stdexcept>

namespace {

// A scratch folder removed at the end of the test.
struct TempDir {
    std::string path;
    // mkdtemp fills in the trailing XXXXXX of the local buffer, creates the folder and returns
    // that same buffer, so path must copy it before the buffer goes out of scope.
    TempDir() {
        char tmpl[] = "/tmp/contentgen_test_XXXXXX";
        path = mkdtemp(tmpl);
    }
    // Removes the folder along with everything the test wrote, so each test starts from an empty
    // folder of its own.
    ~TempDir() { mini::removeTree(path); }
    std::string operator/(const std::string& f) const { return path + "/" + f; }
};

// 4 x 4 picture: each pixel's colour encodes its position, top-left red.
cg::Image positionImage() {
    // Red runs 0, 1/3, 2/3, 1 along x and green runs the same way down y, with blue fixed at 0.5.
    // After scaling by 255 the readers see red 85·x, green 85·y and blue 128.
    cg::Image img(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) img.at(x, y) = cg::Color{x / 3.0f, y / 3.0f, 0.5f};
    return img;
}

TEST(Writers, TgaIsUncompressed24BitTopRowFirst) {
    TempDir d;
    ASSERT_TRUE(cg::writeTGA(d / "a.tga", positionImage()));
    mini::Picture p = mini::readTGA(d / "a.tga");
    ASSERT_TRUE(p.ok);
    // the engine compares the first 12 bytes with the plain true-colour template
    EXPECT_EQ(p.header.substr(0, 12), std::string("\0\0\2\0\0\0\0\0\0\0\0\0", 12));
    EXPECT_EQ(p.w, 4);
    EXPECT_EQ(p.h, 4);
    // The 18-byte header has no image ID field, so pixel data starts at byte 18.
    std::string raw = mini::slurp(d / "a.tga");
    // first stored pixel is the top-left one, blue-green-red
    EXPECT_EQ(static_cast<uint8_t>(raw[18]), 128);  // blue 0.5
    EXPECT_EQ(static_cast<uint8_t>(raw[19]), 0);    // green: row 0
    EXPECT_EQ(static_cast<uint8_t>(raw[20]), 0);    // red: column 0
    // All 16 pixels must survive the round trip: x = 2 gives 2/3 · 255 = 170 red, and y = 3 gives
    // 255 green.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(p.r(x, y), static_cast<uint8_t>(x * 85));
            EXPECT_EQ(p.g(x, y), static_cast<uint8_t>(y * 85));
        }
}

TEST(Writers, PicturesThatTheEngineWouldRejectAreNotWritten) {
    TempDir d;
    // The cases are a non-square picture, a square whose side is not a power of two, a 2 x 2
    // picture and an empty one. Both writers must return false for each.
    struct Case { int w, h; } cases[] = {{8, 4}, {6, 6}, {2, 2}, {0, 0}};
    for (const Case& c : cases) {
        cg::Image img(c.w, c.h);
        EXPECT_FALSE(cg::writeTGA(d / "x.tga", img)) << c.w << "x" << c.h;
        EXPECT_FALSE(cg::writeBMP(d / "x.bmp", img)) << c.w << "x" << c.h;
    }
    // A refused picture leaves no file behind.
    EXPECT_FALSE(mini::exists(d / "x.tga"));
}

TEST(Writers, BmpIsBottomUpWithAGreyAlphamapBesideIt) {
    TempDir d;
    cg::Plane alpha(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) alpha.at(x, y) = (x + 4 * y) / 15.0f;
    ASSERT_TRUE(cg::writeBMPWithAlpha(d / "rgba_a.bmp", positionImage(), alpha));
    mini::Picture p = mini::readBMP(d / "rgba_a.bmp");
    mini::Picture a = mini::readBMP(d / "rgba_a.bmp_alphamap");
    ASSERT_TRUE(p.ok);
    ASSERT_TRUE(a.ok);
    std::string raw = mini::slurp(d / "rgba_a.bmp");
    // The file is a 54-byte header plus 4 rows of 12 bytes. Since 12 is already a multiple of 4,
    // there is no row padding.
    EXPECT_EQ(raw.size(), 54u + 4 * 4 * 3);
    EXPECT_EQ(static_cast<uint8_t>(raw[10]), 54);  // data offset
    // first stored pixel is the bottom-left one: green of row 3 = 255
    EXPECT_EQ(static_cast<uint8_t>(raw[55]), 255);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(p.r(x, y), static_cast<uint8_t>(x * 85));
            EXPECT_EQ(p.g(x, y), static_cast<uint8_t>(y * 85));
            // For example, x = 1 and y = 2 gives 9/15 · 255 = 153 in all three alphamap channels.
            uint8_t want = static_cast<uint8_t>(std::lround((x + 4 * y) / 15.0 * 255));
            EXPECT_EQ(a.r(x, y), want);
            EXPECT_EQ(a.g(x, y), want);
            EXPECT_EQ(a.b(x, y), want);
        }
    // an alpha plane of another size writes nothing
    EXPECT_FALSE(cg::writeBMPWithAlpha(d / "rgba_b.bmp", positionImage(), cg::Plane(8, 8)));
}

TEST(Writers, LandscapeMapStoresColumnRunsFromTheTopCell) {
    TempDir d;
    // the stream 1..16 for a 4 x 4 map belongs to cells (0,4)=1, (0,3)=2, ..., (1,4)=5
    ASSERT_TRUE(cg::writeLandscapeMap(d / "hma1.dat", 4, 4, [](int x, int z) {
        // The value numbers cells in stored order: x = 0, z = 4 gives 1; x = 0, z = 1 gives 4; and
        // x = 1, z = 4 gives 5.
        uint8_t v = static_cast<uint8_t>(x * 4 + (4 - z) + 1);
        return cg::MapCell{v, static_cast<uint8_t>(v + 100), static_cast<uint8_t>(v + 200)};
    }));
    std::string raw = mini::slurp(d / "hma1.dat");
    // A 54-byte header plus 16 cells of three bytes, with no padding between columns.
    ASSERT_EQ(raw.size(), 54u + 16 * 3);
    // The first byte of each stored cell is its blue value, and these must count 1 to 16.
    for (int n = 0; n < 16; ++n) EXPECT_EQ(static_cast<uint8_t>(raw[54 + n * 3]), n + 1) << n;
    mini::Map m = mini::readMap(d / "hma1.dat");
    ASSERT_TRUE(m.ok);
    EXPECT_EQ(m.w, 4);
    EXPECT_EQ(m.h, 4);
    EXPECT_EQ(m.blue(0, 4), 1);
    EXPECT_EQ(m.blue(0, 1), 4);
    EXPECT_EQ(m.blue(1, 4), 5);
    // Cell (3, 1) has v = 12 + 3 + 1 = 16, so green is 116 and red is 216.
    EXPECT_EQ(m.green(3, 1), 116);
    EXPECT_EQ(m.red(3, 1), 216);
    // the engine's grid holds at most 1024 x 1023 cells
    EXPECT_FALSE(cg::writeLandscapeMap(d / "big.dat", 1025, 4, [](int, int) { return cg::MapCell{}; }));
    EXPECT_FALSE(cg::writeLandscapeMap(d / "big.dat", 4, 1024, [](int, int) { return cg::MapCell{}; }));
}

TEST(Writers, LevelGridKeepsEmptyCellsAsColumns) {
    TempDir d;
    // Cells are joined with tabs and each row ends in a newline. An empty cell gives two adjacent
    // tabs, an empty row gives an empty line, and a leading empty cell gives a leading tab.
    ASSERT_TRUE(cg::writeLevelGrid(d / "hma3.dat", {{"3kocka", "", "0fa"}, {}, {"", "1ko"}}));
    EXPECT_EQ(mini::slurp(d / "hma3.dat"), "3kocka\t\t0fa\n\n\t1ko\n");
    // a cell holding a separator would shift the grid
    EXPECT_FALSE(cg::writeLevelGrid(d / "bad.dat", {{"1a\tb"}}));
    EXPECT_FALSE(cg::writeLevelGrid(d / "bad.dat", {{"1a\nb"}}));
}

// Each vertex is eight floats: position, normal (0, 0, 1) and texture coordinate. dx shifts the
// triangle along x, and the third vertex's y of -150 and z of 0.25 are read back in the next test.
cg::GlmLimb triangleLimb(const std::string& name, const std::string& tex, float dx) {
    cg::GlmLimb l;
    l.name = name;
    l.texture = tex;
    l.verts = {{dx, 0, 0, 0, 0, 1, 0, 0}, {dx + 1, 0, 0, 0, 0, 1, 1, 0}, {dx, -1.5e2f, 0.25f, 0, 0, 1, 0, 1}};
    return l;
}

TEST(Writers, GlmLimbsCarryKeywordsTextureAndBlocks) {
    TempDir d;
    cg::GlmModel m;
    m.keywords = {"nincscellshading"};
    m.limbs.push_back(triangleLimb("elso", "a.tga", 0));
    m.limbs.push_back(triangleLimb("masodik", "b.bmp", 5));
    // The limb keyword must come back as that limb's only line, kept apart from its texture line.
    m.limbs[1].keywords = {"alphablending1"};
    ASSERT_TRUE(cg::writeGLM(d / "m.glm", m));
    mini::Model r = mini::readGLM(d / "m.glm");
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(r.limbs.size(), 2u);
    EXPECT_EQ(r.limbs[0].name, "elso");
    EXPECT_EQ(r.limbs[0].texture, "a.tga");  // the whole line, no blanks
    EXPECT_EQ(r.limbs[1].texture, "b.bmp");
    EXPECT_EQ(r.limbs[1].lines, std::vector<std::string>{"alphablending1"});
    bool header = false;
    for (const std::string& l : r.headerLines) header = header || l == "nincscellshading";
    EXPECT_TRUE(header);
    ASSERT_EQ(r.limbs[1].coords.size(), 9u);
    ASSERT_EQ(r.limbs[1].normals.size(), 9u);
    ASSERT_EQ(r.limbs[1].texcoords.size(), 6u);
    // The second vertex of the limb shifted by 5 has x = 5 + 1 = 6.
    EXPECT_FLOAT_EQ(r.limbs[1].coords[3], 6.0f);
    EXPECT_FLOAT_EQ(r.limbs[1].coords[7], -150.0f);
    EXPECT_FLOAT_EQ(r.limbs[1].coords[8], 0.25f);
    EXPECT_FLOAT_EQ(r.limbs[1].texcoords[5], 1.0f);
    // no data line may end a block early or hold more than one vertex
    std::string text = mini::slurp(d / "m.glm");
    size_t braces = 0;
    // Two limbs, each with coords, normals and texcoords blocks, close six blocks.
    for (char c : text) braces += c == '}';
    EXPECT_EQ(braces, 6u);
}

TEST(Writers, GlmRefusesNamesTheReaderWouldMisread) {
    // texture selects whether the name is judged as a texture file name or as a limb name. For
    // example, kar.tga fails as a limb name but a.tga passes as a texture.
    struct Case { const char* name; bool texture; bool safe; } cases[] = {
        {"torzs", false, true},          {"kez_bal2", false, true},
        {"a.tga", true, true},           {"rgba_x.bmp", true, true},
        {"dof_kar", false, false},       {"kozflip", false, false},
        {"kar.tga", false, false},       {"cullface.tga", true, false},
        {"szalag_MULTI_.tga", true, false}, {"van ures.tga", true, false},
        {"a;rm.tga", true, false},       {"notexture", true, false},
        {"x}", false, false},            {"", false, false},
        {"alphablending", false, false}, {"sotetblending1", false, false},
    };
    for (const Case& c : cases) EXPECT_EQ(cg::glmNameIsSafe(c.name, c.texture), c.safe) << c.name;
    cg::GlmModel m;
    m.limbs.push_back(triangleLimb("dof_kar", "a.tga", 0));
    EXPECT_THROW(cg::glmText(m), std::runtime_error);
    m.limbs[0] = triangleLimb("kar", "a.tga", 0);
    // Dropping the third vertex leaves two, which is not a whole triangle, and glmText throws for
    // that too.
    m.limbs[0].verts.pop_back();
    EXPECT_THROW(cg::glmText(m), std::runtime_error);
}

TEST(Writers, AnimatedGlmWritesNumberedFramesOfTheSameShape) {
    TempDir d;
    cg::GlmModel base;
    base.limbs.push_back(triangleLimb("kar", "a.tga", 0));
    cg::GlmModel moved = base;
    moved.limbs[0].verts[0].y = 2;
    ASSERT_TRUE(cg::writeAnimatedGLM(d / "m.glm", base, {moved, base}));
    // One file is written per frame, numbered from 0 by appending the index to the path, so two
    // frames make no .2.
    EXPECT_TRUE(mini::exists(d / "m.glm.0"));
    EXPECT_TRUE(mini::exists(d / "m.glm.1"));
    EXPECT_FALSE(mini::exists(d / "m.glm.2"));
    EXPECT_FLOAT_EQ(mini::readGLM(d / "m.glm.0").limbs[0].coords[1], 2.0f);
    cg::GlmModel shorter = base;
    shorter.limbs[0].verts.resize(0);
    shorter.limbs[0].verts = {};
    cg::GlmModel extraLimb = base;
    extraLimb.limbs.push_back(triangleLimb("lab", "a.tga", 1));
    cg::GlmModel renamed = base, retextured = base, reworded = base;
    renamed.limbs[0].name = "lab";
    retextured.limbs[0].texture = "b.tga";
    reworded.keywords = {"nincskorvonal"};
    // Each model differs from the base in exactly one way: vertex count, limb count, limb name,
    // texture or model keywords. Each must make the call throw.
    for (const cg::GlmModel* bad : {&shorter, &extraLimb, &renamed, &retextured, &reworded})
        EXPECT_THROW(cg::writeAnimatedGLM(d / "n.glm", base, {base, *bad}), std::runtime_error);
    EXPECT_FALSE(mini::exists(d / "n.glm"));
}

TEST(Writers, OggHoldsStereoAt44100WithEveryFrame) {
    TempDir d;
    cg::LoopBuffer buf(44100, 1.5);
    for (size_t i = 0; i < buf.frames(); ++i) buf.add(static_cast<long long>(i), 0.3f * std::sin(i * 0.05f), 0);
    ASSERT_TRUE(cg::writeOgg(d / "a.ogg", buf, 0.1f, 1234));
    mini::Ogg o = mini::readOgg(d / "a.ogg");
    ASSERT_TRUE(o.ok);
    EXPECT_EQ(o.channels, 2);
    EXPECT_EQ(o.rate, 44100);
    // In Vorbis, the last page's granule position is the total sample count per channel, so
    // equality shows no frame was dropped or added.
    EXPECT_EQ(o.lastGranule, static_cast<int64_t>(buf.frames()));
    EXPECT_TRUE(o.lastPageEos);
}

}  // namespace
