// Texture loading without a GL context: the upload is replaced by a recorder,
// so these tests see exactly which pixels, size and kind each file becomes.
// Also the slot cache and the setters that hand slots to ground, limbs, sky.
#include <gtest/gtest.h>

#include <cstring>

#include "core/core_globals.h"
#include "resources/resource_tables.h"
#include "resources/texture_cache.h"
#include "resources/texture_files.h"
#include "resources/texture_upload.h"
#include "test_support.h"
#include "texture_fixtures.h"

using namespace texfix;

namespace {

// One captured upload: a copy of the pixels, the side length and the kind the loader chose.
struct Upload {
    std::vector<uint8_t> pixels;
    int side;
    vxTextureKind kind;
};
std::vector<Upload> g_uploads;

// Stands in for the GL upload. The pixel size comes from the kind, 4 bytes for the two alpha kinds
// and 3 otherwise, and side*side of those pixels are copied. It returns 1000 plus the count, so
// the first upload after a clear yields 1001, a non-zero name.
uint32_t recordUpload(const uint8_t* pixels, int side, vxTextureKind kind) {
    int bpp = (kind == VX_TEX_TGA_RGBA || kind == VX_TEX_ALPHA_BMP) ? 4 : 3;
    g_uploads.push_back({std::vector<uint8_t>(pixels, pixels + side * side * bpp), side, kind});
    return 1000 + static_cast<uint32_t>(g_uploads.size());
}

class TextureLoad : public ::testing::Test {
protected:
    // With the recorder installed, TexturaBetolt hands its decoded pixels here instead of to GL.
    void SetUp() override { vx_textureMaker = recordUpload; }
    vxtest::RunTree tree;
};

}  // namespace

// ---- loading by file kind ------------------------------------------------------------

TEST_F(TextureLoad, KindFollowsTheFoundPath) {
    // The kind follows the found path. ".bmp" anywhere in it, in any case and even in a folder
    // name, means BMP, and an rgba_ prefix makes it an alpha BMP. A TGA becomes the RGBA kind only
    // at depth 32, whatever its name, and a backslash in the name reaches the subfolder.
    mkdir(tree.path("DATA/tex/old.bmp.d").c_str(), 0755);
    auto px = indexed(2);
    std::string t = tga(2, 2, 2, 24, bgr(px)), b = bmp(2, 2, bgr(px));
    tree.write("DATA/tex/a.tga", t);
    tree.write("DATA/tex/b.bmp", b);
    tree.write("DATA/tex/c.Bmp", b);
    tree.write("DATA/tex/rgba_d.bmp", b);
    tree.write("DATA/tex/Rgba_e.BMP", b);
    tree.write("DATA/tex/rgba_f.tga", t);
    tree.write("DATA/tex/old.bmp.d/g", b);  // ".bmp" in a folder name counts
    tree.write("DATA/engine/h.tga", tga(2, 2, 2, 32, bgr({{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}})));

    struct { const char* name; vxTextureKind kind; } cases[] = {
        {"a.tga", VX_TEX_TGA},        {"b.bmp", VX_TEX_BMP},         {"c.Bmp", VX_TEX_BMP},
        {"rgba_d.bmp", VX_TEX_ALPHA_BMP}, {"Rgba_e.BMP", VX_TEX_ALPHA_BMP}, {"rgba_f.tga", VX_TEX_TGA},
        {"old.bmp.d\\g", VX_TEX_BMP}, {"h.tga", VX_TEX_TGA_RGBA},
    };
    // Each case uses its own slot from 20 up, and a successful load stores the recorder's name in
    // texture[slot].
    unsigned slot = 20;
    for (const auto& c : cases) {
        g_uploads.clear();
        TexturaBetolt(c.name, slot);
        ASSERT_EQ(g_uploads.size(), 1u) << c.name;
        EXPECT_EQ(g_uploads[0].kind, c.kind) << c.name;
        EXPECT_EQ(g_uploads[0].side, 2) << c.name;
        EXPECT_EQ(texture[slot], 1001u) << c.name;
        ++slot;
    }
}

TEST_F(TextureLoad, TgaRowsAreFlippedAndBmpRowsAreNot) {
    auto px = indexed(4);
    tree.write("DATA/tex/p.tga", tga(2, 4, 4, 24, bgr(px)));
    tree.write("DATA/tex/p.bmp", bmp(4, 4, bgr(px)));
    std::vector<std::vector<uint8_t>> rgba;
    // The alpha is red + 7, so the alpha bytes differ from every colour channel of the same pixel.
    for (auto p : px) rgba.push_back({p[0], p[1], p[2], static_cast<uint8_t>(p[0] + 7)});
    tree.write("DATA/tex/q.tga", tga(2, 4, 4, 32, bgr(rgba)));

    TexturaBetolt("p.tga", 17);
    TexturaBetolt("p.bmp", 18);
    TexturaBetolt("q.tga", 19);
    ASSERT_EQ(g_uploads.size(), 3u);
    EXPECT_EQ(g_uploads[0].pixels, flipped(flat(px), 4, 3));
    EXPECT_EQ(g_uploads[1].pixels, flat(px));
    EXPECT_EQ(g_uploads[2].pixels, flipped(flat(rgba), 4, 4));
}

TEST_F(TextureLoad, SoftwareRendererShrinksTgaAndBmpTo32) {
    // With the software renderer flag set, 64-wide TGA and plain BMP files are halved to 32. The
    // alpha BMP stays at 64, and an image already at 32 is left as it is.
    szoftveresvideokartya = 1;
    // The red channel is the low byte of the pixel index, so it wraps every 256 pixels.
    auto px = indexed(64);  // colour encodes the pixel index (low byte)
    std::string body = bgr(px);
    tree.write("DATA/tex/big.tga", tga(2, 64, 64, 24, body));
    tree.write("DATA/tex/big.bmp", bmp(64, 64, body));
    tree.write("DATA/tex/rgba_big.bmp", bmp(64, 64, body));
    tree.write("DATA/tex/small.tga", tga(2, 32, 32, 24, bgr(indexed(32))));

    struct { const char* name; int side; } cases[] = {
        {"big.tga", 32}, {"big.bmp", 32}, {"rgba_big.bmp", 64}, {"small.tga", 32},
    };
    for (const auto& c : cases) {
        g_uploads.clear();
        TexturaBetolt(c.name, 30);
        ASSERT_EQ(g_uploads.size(), 1u) << c.name;
        EXPECT_EQ(g_uploads[0].side, c.side) << c.name;
    }
    // The shrunk BMP holds source pixel (2x, 2y) at (x, y).
    g_uploads.clear();
    TexturaBetolt("big.bmp", 30);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            ASSERT_EQ(g_uploads[0].pixels[(y * 32 + x) * 3], static_cast<uint8_t>(2 * y * 64 + 2 * x));
}

// Each file fails in its own way: a short body, a non-square BMP, grey type 3, a missing file, a
// directory or an empty name. None may upload, and the slot must keep its earlier value.
TEST_F(TextureLoad, FailuresLeaveTheSlotAlone) {
    tree.write("DATA/tex/short.tga", tga(2, 4, 4, 24, std::string(20, 'x')));
    tree.write("DATA/tex/wide.bmp", bmp(8, 4, std::string(96, 'x')));
    tree.write("DATA/tex/grey.tga", tga(3, 2, 2, 24, std::string(12, 'x')));
    mkdir(tree.path("DATA/tex/dir.tga").c_str(), 0755);
    for (const char* name : {"short.tga", "wide.bmp", "grey.tga", "missing.tga", "dir.tga", ""}) {
        texture[40] = 77;
        TexturaBetolt(name, 40);
        EXPECT_EQ(texture[40], 77u) << name;
    }
    EXPECT_TRUE(g_uploads.empty());
}

// ---- slot cache ----------------------------------------------------------------------------

TEST_F(TextureLoad, SameNameLoadsOnceAndShortNamesGiveZero) {
    // New names take slots in order from 17. A repeated name returns its slot with no new upload.
    // A second path to the same file is a new key and loads again. Names under three characters
    // give 0 and take no slot.
    tree.write("DATA/tex/wood.tga", tga(2, 2, 2, 24, bgr(indexed(2))));
    tree.write("DATA/tex/rock.tga", tga(2, 2, 2, 24, bgr(indexed(2))));
    struct { const char* name; uint32_t slot; size_t uploads; } steps[] = {
        {"wood.tga", 17, 1}, {"wood.tga", 17, 1}, {"rock.tga", 18, 2},
        {"../DATA/tex/wood.tga", 19, 3},  // another key for the same file
        {"a", 0, 3}, {"ab", 0, 3}, {"", 0, 3}, {"wood.tga", 17, 3},
    };
    for (const auto& s : steps) {
        EXPECT_EQ(ModellTexturaFelcachel(s.name), s.slot) << s.name;
        EXPECT_EQ(g_uploads.size(), s.uploads) << s.name;
    }
    // The counter ends at the highest slot handed out, 19, and each slot keeps its name in
    // betoltottexturaknevei.
    EXPECT_EQ(osszescachelttextura, 19u);
    EXPECT_STREQ(betoltottexturaknevei[18], "rock.tga");
}

TEST_F(TextureLoad, MissingFileKeepsItsSlotAndIsNeverTriedAgain) {
    // A missing file still claims slot 17 with texture[17] left at 0. Because the name is already
    // cached, the file appearing later is never loaded.
    EXPECT_EQ(ModellTexturaFelcachel("abc"), 17u);
    EXPECT_EQ(texture[17], 0u);
    tree.write("DATA/tex/abc", tga(2, 2, 2, 24, bgr(indexed(2))));  // appears later
    EXPECT_EQ(ModellTexturaFelcachel("abc"), 17u);
    EXPECT_TRUE(g_uploads.empty());
    EXPECT_EQ(osszescachelttextura, 17u);
}

TEST_F(TextureLoad, EngineSlotNamesAreFoundAndTheNameTableBoundsTheCache) {
    // The lookup also searches slots below 17, so a name written there by hand is found.
    strcpy(betoltottexturaknevei[5], "ground");
    EXPECT_EQ(ModellTexturaFelcachel("ground"), 5u);

    // Names of files that are not there take slots too, up to the table's end.
    tree.write("DATA/tex/late.tga", tga(2, 2, 2, 24, bgr(indexed(2))));
    char name[32];
    // The names fill slots 17 through 2047, which is 2031 names for files that do not exist. This
    // alone writes nothing to the error log.
    for (uint32_t slot = 17; slot <= 2047; ++slot) {
        snprintf(name, sizeof name, "missing-%u.tga", slot);
        ASSERT_EQ(ModellTexturaFelcachel(name), slot);
    }
    EXPECT_FALSE(vxtest::fileExists(tree.path("INFO/hibakezel.txt"))) << "nothing to report yet";

    // A full table takes no further name and says so once in the error log.
    for (const char* more : {"late.tga", "one-too-many", "late.tga", "and-another"})
        EXPECT_EQ(ModellTexturaFelcachel(more), 0u) << more;
    EXPECT_TRUE(g_uploads.empty());
    EXPECT_EQ(osszescachelttextura, 2047u);
    EXPECT_EQ(vxtest::readFile(tree.path("INFO/hibakezel.txt")),
              "Text\xfar\xe1k: a n\xe9vt\xe1" "bla megtelt (2047 n\xe9v), \xfaj n\xe9vhez nem jut hely, "
              "a text\xfara nem t\xf6lt\xf5" "dik be\n");
    // Names already in the table are still found.
    EXPECT_EQ(ModellTexturaFelcachel("missing-17.tga"), 17u);
    EXPECT_EQ(ModellTexturaFelcachel("missing-2047.tga"), 2047u);
}

// ---- setters ------------------------------------------------------------------------------------

TEST_F(TextureLoad, SkyGetsOneSlotForModelsThreeToFive) {
    tree.write("DATA/tex/sky.tga", tga(2, 2, 2, 24, bgr(indexed(2))));
    // A single load serves all three models: slot 17 goes to field 5 of limb 1 in models 3, 4 and
    // 5, while limbs 0 and 2 keep 0.
    EgboltTexturaz("sky.tga");
    EXPECT_EQ(g_uploads.size(), 1u);
    for (int m : {3, 4, 5}) {
        EXPECT_EQ(ModellekLimbTulajdonsagaiO[m][1][5], 17u) << m;
        EXPECT_EQ(ModellekLimbTulajdonsagaiO[m][0][5], 0u) << m;
        EXPECT_EQ(ModellekLimbTulajdonsagaiO[m][2][5], 0u) << m;
    }
}

TEST_F(TextureLoad, LimbSettersTouchOneLimbOrAll) {
    // Limb 0 stands for every limb. A later setter for one limb overrides only that limb.
    LimbTexturaz(9, 0, "all");     // slot 17 on every limb's layer 1
    LimbTexturaz(9, 3, "three");   // slot 18 on limb 3 only
    LimbTexturaz2(9, 4, "second"); // slot 19 on limb 4's layer 2
    for (int l = 0; l < MAX_LIMB; ++l) {
        EXPECT_EQ(ModellekLimbTulajdonsagaiO[9][l][5], l == 3 ? 18u : 17u) << l;
        EXPECT_EQ(ModellekLimbTulajdonsagaiO[9][l][7], l == 4 ? 19u : 0u) << l;
    }
    // Numbers outside the tables (reachable from the command file) do nothing.
    for (auto [m, l] : {std::pair{-1, 1}, {4000, 1}, {9, 256}, {9, -1}}) {
        LimbTexturaz(m, l, "outside");
        LimbTexturaz2(m, l, "outside");
    }
    // The counter is still 19, so the out-of-range calls were turned away before "outside" took a
    // slot.
    EXPECT_EQ(osszescachelttextura, 19u);
}

TEST_F(TextureLoad, GroundSetters) {
    // AltalanosTalajTextura returns the slot and also stores it in altalanostalajtexturaszama.
    EXPECT_EQ(AltalanosTalajTextura("grass"), 17u);
    EXPECT_EQ(altalanostalajtexturaszama, 17u);
    // The cell index is i*1024 + j, so (1023, 5) is element 1047557, the last row of the grid.
    EXPECT_EQ(TalajTexturaItt("sand", 1023, 5), 18u);
    EXPECT_EQ(talajtex[1023 * 1024 + 5], 18u);
    EXPECT_EQ(TalajTexturaItt("grass", 0, 0), 17u);
    EXPECT_EQ(talajtex[0], 17u);
    // Indices outside 0..1023 give 0 without caching "mud", which is why the counter stops at 18.
    for (auto [i, j] : {std::pair{1024, 0}, {0, 1024}, {-1, 0}, {0, -1}})
        EXPECT_EQ(TalajTexturaItt("mud", i, j), 0u) << i << "," << j;
    EXPECT_EQ(osszescachelttextura, 18u);
}
