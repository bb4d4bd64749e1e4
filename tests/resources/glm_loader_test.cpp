// The .glm model loader: keywords and their spellings, number format, pool
// layout of limbs and models, texture lines, file lookup and reloading.
#include <cmath>
#include <functional>

#include <sys/stat.h>

#include "core/core_globals.h"
#include "glm_test_util.h"
#include "resources/texture_cache.h"

using glmtest::block;
using glmtest::limbs;
using glmtest::Loader;
using glmtest::triangle;

namespace {

// A triangle at (1, 1, 1) with normals (1, 1, 1): shows every scale and flip.
std::string unitLimb() {
    return block("coords", {"1, 1, 1,", "1, 1, 1,", "1, 1, 1,"}) +
           block("normals", {"1, 1, 1,", "1, 1, 1,", "1, 1, 1,"});
}

}  // namespace

// Each keyword line comes before the triangle's block, so limb values land on limb 1 and model
// values on model m; where one line holds two keywords, the test expects the second keyword's
// value.
TEST_F(Loader, KeywordsApplyToModelAndNextLimb) {
    struct Case {
        const char* lines;
        std::function<void(int m)> check;
    };
    // Blend sits at slot 6 of the limb's float array; header word 3 takes the cell-shading and
    // outline keywords.
    auto blend = [](float want) { return [want](int m) { EXPECT_FLOAT_EQ(ModellekLimbTulajdonsagai[m][1][6], want); }; };
    auto header3 = [](uint32_t want) { return [want](int m) { EXPECT_EQ(ModellekTulajdonsagai[m][3], want); }; };
    const Case cases[] = {
        {"alphablending1", blend(0.15f)},
        {"ALPHABLENDINGL", blend(0.5f)},  // capital L is no spelling of the 0.99 row
        {"ALPHABLENDINGl", blend(0.99f)},
        {"AlphablendingM", blend(0.11f)},
        {"alphablending3", blend(0.75f)},
        {"sotetblending1", blend(-0.5f)},
        {"cullface", [](int m) { EXPECT_EQ(MODELL_CULL_VANE[m], 1); }},
        {"CULLFACE cullback", [](int m) { EXPECT_EQ(MODELL_CULL_VANE[m], 2); }},
        {"trueform1", [](int m) { EXPECT_EQ(ModellTrueformLehet[m], 1); }},
        {"TRUEFORM1 Trueform2", [](int m) { EXPECT_EQ(ModellTrueformLehet[m], 2); }},
        {"NINCSCELLSHADING", header3(1)},
        {"nincscellshading Nincskorvonal", header3(2)},
    };
    int m = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        load(std::string(c.lines) + "\n" + triangle(), m);
        c.check(m);
        ++m;
    }
}

TEST_F(Loader, BlendKeywordBetweenBlocksGoesToTheFollowingLimb) {
    load(triangle() + "alphablending2\n" + triangle(), 10);
    // A keyword between two blocks sets only the limb after it, so limb 1 keeps 0.
    EXPECT_EQ(blendOf(10, 1), 0.0f);
    EXPECT_FLOAT_EQ(blendOf(10, 2), 0.35f);
}

// Each vertex holds eight floats: texcoord at 0 and 1, normal at 2 to 4, position at 5 to 7.
TEST_F(Loader, ScaleAndFlipKeywords) {
    struct Case {
        const char* lines;
        double loadScale;
        float x, y, z, nx, ny, nz;
    };
    // Scales use a decimal comma, and the longer spelling wins, so RESCALE_0,11 is not read as
    // 0,1; RESCALE and RESCALEY multiply (y = 2 × 1.1 = 2.2), a second zflip undoes the first, and
    // zflip with mirrornormals gives a different normal z depending on which comes first.
    const Case cases[] = {
        {"", 1.0, 1, 1, 1, 1, 1, 1},
        {"RESCALE_0,11", 1.0, 0.11f, 0.11f, 0.11f, 1, 1, 1},  // not the 0,1 it contains
        {"RESCALE_0,1", 1.0, 0.1f, 0.1f, 0.1f, 1, 1, 1},
        {"RESCALE_0,001", 1.0, 0.001f, 0.001f, 0.001f, 1, 1, 1},
        {"RESCALEY_0,95", 1.0, 1, 0.95f, 1, 1, 1, 1},          // not the 0,9 it contains
        {"RESCALEY_0,9", 1.0, 1, 0.9f, 1, 1, 1, 1},
        {"RESCALE_2,0\nRESCALEY_1,1", 1.0, 2, 2.2f, 2, 1, 1, 1},
        {"RESCALE_2,5", 0.2, 0.5f, 0.5f, 0.5f, 1, 1, 1},      // load scale multiplies
        {"zflip", 1.0, 1, 1, -1, 1, 1, -1},
        {"zflip\nZFLIP", 1.0, 1, 1, 1, 1, 1, 1},
        {"zflip\nmirrornormals", 1.0, 1, 1, -1, -1, -1, -1},
        {"MIRRORNORMALS\nZflip", 1.0, 1, 1, -1, -1, -1, 1},
    };
    int m = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        // The load scale multiplies the keyword scale, so 2.5 × 0.2 gives 0.5.
        atmeretezval = c.loadScale;
        load(std::string(c.lines) + "\n" + unitLimb(), m);
        for (int k = 0; k < 3; ++k) {
            const float* v = vert(m, 1, k);
            EXPECT_FLOAT_EQ(v[5], c.x);
            EXPECT_FLOAT_EQ(v[6], c.y);
            EXPECT_FLOAT_EQ(v[7], c.z);
            EXPECT_FLOAT_EQ(v[2], c.nx);
            EXPECT_FLOAT_EQ(v[3], c.ny);
            EXPECT_FLOAT_EQ(v[4], c.nz);
        }
        ++m;
    }
}

TEST_F(Loader, ScaleKeywordsLastForTheRestOfTheFileOnly) {
    load("RESCALE_2,0\n" + triangle() + triangle(), 10);
    EXPECT_FLOAT_EQ(vert(10, 2, 0)[5], 2.0f);
    // A file without the keyword loads unscaled, because the scale does not carry over to the next
    // load.
    load(triangle(), 11);
    EXPECT_FLOAT_EQ(vert(11, 1, 0)[5], 1.0f);
}

TEST_F(Loader, NumberFormat) {
    struct Case {
        const char* line;
        float x, y, z;
    };
    const float inf = INFINITY;
    // Each line is one vertex: missing or unreadable fields give 0, fields past the third are
    // dropped, a letter before "-3" and a sign after "4" are skipped, a doubled sign reads as its
    // last one, and an exponent too large gives infinity.
    const Case cases[] = {
        {"  -1.5e2, 3, .25,", -150, 3, 0.25f},
        {"1.5f, +2, 7", 1.5f, 2, 7},
        {"abc, -, .", 0, 0, 0},
        {"12", 12, 0, 0},
        {"x-3, 4-, 1,2,3,4,5,6,7,8,9", -3, 4, 1},
        {"--7,-+8,0.0001", -7, -8, 0.0001f},
        {"-0.5e-1, 2.5E+1, 1e0", -0.05f, 25, 1},
        {"1e999999999, 1e-999999999, 5", inf, 0, 5},  // returns at once
    };
    std::vector<std::string> lines;
    for (const auto& c : cases) lines.push_back(c.line);
    // All the lines go into one block, so vertex k holds case k.
    load(block("coords", lines), 10);
    for (size_t k = 0; k < std::size(cases); ++k) {
        SCOPED_TRACE(cases[k].line);
        const float* v = vert(10, 1, static_cast<int>(k));
        EXPECT_FLOAT_EQ(v[5], cases[k].x);
        EXPECT_FLOAT_EQ(v[6], cases[k].y);
        EXPECT_FLOAT_EQ(v[7], cases[k].z);
    }
}

// Every line end reads alike, also where the file is read past its first
// 64 KB block: a CR LF split by the block edge is one line end, and a line
// split by it is one line.
TEST_F(Loader, LineEndsAlsoAcrossReadBlocks) {
    // The cases put crAt just before and just after the first block edge.
    const size_t kBlock = 65536;
    struct Case {
        const char* name;
        std::string end;      // every line's end
        long crAt;            // where the first CR of the triangle falls (-1: at the start)
        const char* tail;     // after the triangle
    };
    const Case cases[] = {
        {"LF", "\n", -1, ""},
        {"CR LF", "\r\n", -1, ""},
        {"CR", "\r", -1, ""},
        {"NUL", std::string("\0", 1), -1, ""},
        {"CR at the end of the file", "\r", -1, "x\r"},
        {"CR LF split by the block edge", "\r\n", static_cast<long>(kBlock) - 1, ""},
        {"CR last of a block, LF-less", "\r", static_cast<long>(kBlock) - 1, ""},
        {"a line split by the block edge", "\r\n", static_cast<long>(kBlock) + 20, ""},
    };
    int m = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string& end = c.end;
        std::string body = block("coords", {"1, 2, 3,", "1, 2, 3,", "1, 2, 3,"});
        std::string text;
        // Rebuilds the block text with every '\n' swapped for the case's line end; the loop stops
        // only when the last '\n' is the text's final character, so the block text must end with
        // one.
        for (size_t i = 0, j; i < body.size(); i = j + 1) {
            j = body.find('\n', i);
            text += body.substr(i, j - i) + end;
        }
        if (c.crAt >= 0) {
            // Padding lines ("// ...") put the end of the opening line at crAt.
            const size_t opening = text.find(end);
            // This is the padding length that makes the opening line's end start at byte crAt; for
            // example, crAt 65535 with a 14-character opening line needs 65521 bytes.
            const size_t want = static_cast<size_t>(c.crAt) - opening;
            std::string pad;
            while (pad.size() + 200 + end.size() < want) pad += "//" + std::string(197, '-') + end;
            // The last padding line takes whatever is left, so the padding totals exactly want
            // bytes.
            pad += "//" + std::string(want - pad.size() - 2 - end.size(), '-') + end;
            text = pad + text;
        }
        load(text + c.tail, m);
        // ASSERT stops the case before vert() reads limbs of a failed load.
        ASSERT_EQ(ModellekTulajdonsagai[m][1], 1u);
        for (int k = 0; k < 3; ++k) {
            EXPECT_FLOAT_EQ(vert(m, 1, k)[5], 1.0f);
            EXPECT_FLOAT_EQ(vert(m, 1, k)[6], 2.0f);
            EXPECT_FLOAT_EQ(vert(m, 1, k)[7], 3.0f);
        }
        ++m;
    }
}

// On an empty pool, record 1 separates model 10, its one limb takes records 2 and 3, and the pool
// cursor ends at 3.
TEST_F(Loader, PoolLayoutOfLimbsAndModels) {
    ASSERT_EQ(OsszesBetoltottSokszog, 0u);
    load(block("coords", {"1, 2, 3,", "-1, 5, 0,", "4, -2, -3,", "0, 0, 9,"}) +
             block("normals", {"0, 0, 1,", "0, 1, 0,", "1, 0, 0,", "0, 0, -1,", "9, 9, 9,"}) +
             block("texcoords", {"0.5, 0.25,", "1, 0,", "0, 1,", "0.75, 0.125,", "9, 9,"}),
         10);

    // Separator record 1, then two records for four vertices.
    for (float f : Modellek[1]->v) EXPECT_EQ(f, 0.0f);
    EXPECT_EQ(firstPoly(10, 1), 2u);
    EXPECT_EQ(lastPoly(10, 1), 3u);
    EXPECT_EQ(OsszesBetoltottSokszog, 3u);
    const uint32_t header[] = {ModellekTulajdonsagai[10][0], ModellekTulajdonsagai[10][1], ModellekTulajdonsagai[10][2]};
    EXPECT_EQ(header[0], 1u);
    EXPECT_EQ(header[1], 1u);
    EXPECT_EQ(header[2], 1u);
    const uint64_t* o = ModellekLimbTulajdonsagaiO[10][1];
    EXPECT_EQ(o[0], 0u);
    EXPECT_EQ(o[1], 1u);
    EXPECT_EQ(o[2], 0u);
    EXPECT_EQ(o[8], 0u);

    // Vertex 3 opens the second record; its other slots hold nothing.
    const float* v3 = vert(10, 1, 3);
    const float want3[8] = {0.75f, 0.125f, 0, 0, -1, 0, 0, 9};
    for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(v3[i], want3[i]) << "float " << i;
    // The fifth normal and texcoord lines, the 9s, have no vertex, so they show up nowhere in the
    // record.
    for (int i = 8; i < 24; ++i) EXPECT_EQ(Modellek[3]->v[i], 0.0f) << "float " << i;
    const float want0[8] = {0.5f, 0.25f, 0, 0, 1, 1, 2, 3};
    for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(vert(10, 1, 0)[i], want0[i]) << "float " << i;

    // Limb box: maximum x, y, z then minimum x, y, z.
    const float box[6] = {4, 5, 9, -1, -2, -3};
    // The maxima 4, 5, 9 and minima -1, -2, -3 are taken over the four positions.
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(ModellekUtkozes[10][1][i], box[i]) << "word " << i;

    // The next model: its own separator, then its limbs in file order.
    load(triangle() + limbs(2), 11);
    // Model 11's separator is record 4, so its triangle and its two limbs take records 5, 6 and 7,
    // one each.
    EXPECT_EQ(firstPoly(11, 1), 5u);
    EXPECT_EQ(firstPoly(11, 2), 6u);
    EXPECT_EQ(lastPoly(11, 3), 7u);
    EXPECT_EQ(ModellekTulajdonsagai[11][1], 3u);
    EXPECT_EQ(OsszesBetoltottSokszog, 7u);
}

// The 600 vertices need records 2 to 201, so the pool must grow while the block is read, and the
// last vertex still arrives whole.
TEST_F(Loader, PoolGrowsWhileALongBlockIsRead) {
    std::vector<std::string> lines(600, "1, 2, 3,");
    lines.back() = "7, 8, 9,";
    load(block("coords", lines), 10);
    EXPECT_EQ(lastPoly(10, 1), 201u);
    EXPECT_GE(MAX_SOKSZOGEK, 202u);
    EXPECT_FLOAT_EQ(vert(10, 1, 599)[7], 9.0f);
}

// Limbs 1 to 254 take records 2 to 255; limb 255 gets no record, and the cullface line after the
// blocks is not applied.
TEST_F(Loader, AtMost254LimbsAndNothingAfterThe255thBlock) {
    load(limbs(300) + "cullface\n", 10);
    EXPECT_EQ(ModellekTulajdonsagai[10][1], 254u);
    EXPECT_EQ(firstPoly(10, 254), 255u);
    EXPECT_EQ(OsszesBetoltottSokszog, 255u);
    EXPECT_EQ(ModellekLimbTulajdonsagaiO[10][255][3], 0u);
    EXPECT_EQ(MODELL_CULL_VANE[10], 0);
}

// Short names are found in DATA/glm, DATA/engine or bin; a relative path with backslashes works,
// text after a newline is dropped, a .pak copy counts, and DATA/tex is not searched.
TEST_F(Loader, FileLookup) {
    struct Case {
        const char* written;  // relative to the run tree; bin/ is the working directory
        const char* asked;
        bool found;
    };
    const Case cases[] = {
        {"DATA/glm/a.glm", "a.glm", true},
        {"DATA/engine/b.glm", "b.glm", true},
        {"bin/c.glm", "c.glm", true},
        {"DATA/glm/d.glm", "..\\DATA\\glm\\d.glm", true},
        {"DATA/glm/e.glm", "e.glm\nignored", true},
        {"DATA/glm/g.glm.pak", "g.glm", true},  // packed copy, unpacked on demand
        {"DATA/tex/f.glm", "f.glm", false},
        {nullptr, "missing.glm", false},
    };
    int m = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        if (c.written) tree.write(c.written, triangle());
        ModellBetolt(c.asked, m);
        // Header word 0 is 1 only for a model that loaded.
        EXPECT_EQ(ModellekTulajdonsagai[m][0], c.found ? 1u : 0u);
        ++m;
    }
}

TEST_F(Loader, FailedLookupKeepsTheLoadedModel) {
    // Plain alphablending gives blend 0.5, nincskorvonal sets header word 3 to 2, and keep.tga
    // fills limb 1's texture slot.
    load("nincskorvonal\nalphablending\nkeep.tga\n" + limbs(2), 10);
    const uint32_t cursor = OsszesBetoltottSokszog;
    const uint64_t slot = ModellekLimbTulajdonsagaiO[10][1][5];
    ASSERT_GE(slot, 17u);

    // Folders open for reading too; a name too long for the lookup is not cut
    // down to the name of some other file.
    mkdir(tree.path("DATA/glm/folder").c_str(), 0755);
    // A file named by 255 characters with no extension exists, so a lookup that cut the
    // 259-character name down could reach it.
    tree.write("DATA/glm/" + std::string(255, 'n'), triangle());
    const std::string tooLong = std::string(255, 'n') + ".glm";
    // A missing name, an empty one, a folder, a relative folder path and the overlong name must
    // each leave model 10, its texture and the pool cursor as they were.
    for (const char* name : {"nothere.glm", "", "folder", "..\\DATA\\glm", tooLong.c_str()}) {
        SCOPED_TRACE(name);
        ModellBetolt(name, 10);
        EXPECT_EQ(ModellekTulajdonsagai[10][0], 1u);
        EXPECT_EQ(ModellekTulajdonsagai[10][1], 2u);
        EXPECT_EQ(ModellekTulajdonsagai[10][3], 2u);
        EXPECT_FLOAT_EQ(blendOf(10, 1), 0.5f);
        EXPECT_EQ(ModellekLimbTulajdonsagaiO[10][1][5], slot);
        EXPECT_EQ(firstPoly(10, 2), 3u);
        EXPECT_EQ(OsszesBetoltottSokszog, cursor);
    }
}

// Loading a new file into the same model resets cell shading, blend and both texture slots, while
// limb 0's position and turn stay.
TEST_F(Loader, ReloadStartsFromCleanLimbSettings) {
    ModellekLimbTulajdonsagai[20][0][0] = 5.0f;    // placed at x = 5
    ModellekLimbTulajdonsagai[20][0][5] = 270.0f;  // and turned
    load("nincscellshading\nalphablending\ntukortextura\n" + triangle() + "alphablending3\nTUKORTEXTURB\n" + triangle(),
         20, "old.glm");
    ASSERT_EQ(ModellekTulajdonsagai[20][3], 1u);
    ASSERT_EQ(ModellekLimbTulajdonsagaiO[20][1][5], 2u);  // mirror texture, shadow/DOF variant
    ASSERT_EQ(ModellekLimbTulajdonsagaiO[20][2][7], 2u);

    load(limbs(2), 20, "new.glm");
    EXPECT_EQ(ModellekTulajdonsagai[20][3], 0u);
    for (int l = 0; l < 3; ++l) {
        SCOPED_TRACE(l);
        EXPECT_EQ(blendOf(20, l), 0.0f);
        EXPECT_EQ(ModellekLimbTulajdonsagaiO[20][l][5], 0u);
        EXPECT_EQ(ModellekLimbTulajdonsagaiO[20][l][7], 0u);
    }
    EXPECT_EQ(ModellekLimbTulajdonsagai[20][0][0], 5.0f);
    EXPECT_EQ(ModellekLimbTulajdonsagai[20][0][5], 270.0f);
}

// Layer 1 is texture slot 5 and layer 2 is slot 7; lowercase tukortextura gives 2 only under the
// build switch, and the ESARNYEK spellings give 2 in either layer.
TEST_F(Loader, MirrorTextureKeywords) {
    struct Case {
        const char* line;
        uint8_t variant;  // the shadow / depth-of-field build switch
        uint64_t layer1, layer2;
    };
    const Case cases[] = {
        {"TUKORTEXTURA", 0, 1, 0},
        {"tukortextura", 1, 2, 0},
        {"tukortexturb", 0, 0, 1},
        {"TUKORESARNYEKTEXTURA", 0, 2, 0},
        {"tukoresarnyektexturb", 0, 0, 2},
    };
    int m = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        ARNYEKSZAMITAS_VAGY_DOF_MIATT_MASIK_TEXTURA_KELL = c.variant;
        load(std::string(c.line) + "\n" + triangle(), m);
        EXPECT_EQ(ModellekLimbTulajdonsagaiO[m][1][5], c.layer1);
        EXPECT_EQ(ModellekLimbTulajdonsagaiO[m][1][7], c.layer2);
        ++m;
    }
}

TEST_F(Loader, TextureLines) {
    const std::string tc = block("texcoords", {"0, 0,", "1, 0,", "0, 1,"});
    // Each texture line applies to the limb after it; a name with _MULTI_ fills the second layer.
    load("one.tga\n" + triangle() + tc +                            // limb 1: line before the first block
             "two_MULTI_.tga\ntwo.bmp\n" + triangle() +              // limb 2: both layers
             "bump_BUMP_.TGA\n" + triangle() + tc +                  // limb 3: no texture of its own
             triangle() + "// diffuse texture \"Skin_B\" x\n" +     // limb 4: comment names it
             "five.BMP // diffuse texture \"Other\"\n" + triangle(),  // limb 5: the line wins
         10);
    const uint32_t one = ModellTexturaFelcachel("one.tga");
    ASSERT_GE(one, 17u);
    EXPECT_EQ(ModellekLimbTulajdonsagaiO[10][1][5], one);
    EXPECT_EQ(ModellekLimbTulajdonsagaiO[10][2][5], ModellTexturaFelcachel("two.bmp"));
    EXPECT_EQ(ModellekLimbTulajdonsagaiO[10][2][7], ModellTexturaFelcachel("two_MULTI_.tga"));
    // A name with _BUMP_ goes to the model's bump texture and turns bump mapping on.
    EXPECT_EQ(BumpTextura[10], ModellTexturaFelcachel("bump_BUMP_.TGA"));
    EXPECT_EQ(BumpmapModellLehete[10], 1);
    EXPECT_EQ(ModellekLimbTulajdonsagaiO[10][3][5], one);
    // The name from the comment is lowercased and gets ".tga" added.
    EXPECT_EQ(ModellekLimbTulajdonsagaiO[10][4][5], ModellTexturaFelcachel("skin_b.tga"));
    // A line that starts with a name takes the whole line, comment included, as the name.
    EXPECT_EQ(ModellekLimbTulajdonsagaiO[10][5][5],
              ModellTexturaFelcachel("five.BMP // diffuse texture \"Other\""));
    // Caching other.tga must add exactly one entry, which shows that limb 5's comment cached
    // nothing under that lowercased name.
    const uint32_t cached = osszescachelttextura;
    ModellTexturaFelcachel("other.tga");
    EXPECT_EQ(osszescachelttextura, cached + 1) << "the disabled comment cached a texture";
}
