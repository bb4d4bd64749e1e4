// Malformed model files, run under AddressSanitizer and UBSan: blocks in the
// wrong place or left open, overlong lines, odd vertex counts, too many limbs,
// broken quotes and numbers. Each loads what is whole and touches nothing else.
#include <cmath>
#include <cstring>
#include <functional>

#include "glm_test_util.h"
#include "resources/texture_cache.h"

using glmtest::block;
using glmtest::limbs;
using glmtest::Loader;
using glmtest::triangle;

namespace {

// One malformed file: its label for SCOPED_TRACE, its full text, and a check that is handed the
// model index the text was loaded into.
struct Case {
    const char* what;
    std::string text;
    std::function<void(int m)> check;
};

// Counts the pool records that limb l of model m spans, from its first record (slot 3) to its last
// (slot 4) inclusive; first 2 and last 3 give 2.
uint64_t records(int m, int l) {
    return ModellekLimbTulajdonsagaiO[m][l][4] - ModellekLimbTulajdonsagaiO[m][l][3] + 1;
}

}  // namespace

TEST_F(Loader, MalformedFilesLoadWhatIsWhole) {
    // Record 0 never holds a polygon; no file may write into it.
    std::memset(Modellek[0], 0x5a, sizeof(tagSOKSZOG));
    // The copy is taken after the fill, so the memcmp at the end catches any write, even a write
    // of zeros.
    const tagSOKSZOG record0 = *Modellek[0];

    const std::string longNumbers = std::string(1000, '7');
    std::string longLine;
    while (longLine.size() < 1000) longLine += "1,2,3,";

    // The literal is split after "\0" so the following '2' is not read into the octal escape; the
    // text holds a NUL after "1," and two 0xFF bytes before ",4".
    static const char nulText[] = "x_coords[] = {\n1,\0" "2,3\n\xff\xff,4\n};\n";
    const Case cases[] = {
        {"attribute blocks before any coordinate block",
         block("normals", {"5, 5, 5,", "5, 5, 5,", "5, 5, 5,"}) + block("texcoords", {"5, 5,", "5, 5,"}) +
             triangle(),
         [](int m) {
             // Normal and texcoord blocks ahead of any coordinate block open no limb, so only the
             // triangle counts, and its first vertex keeps texcoord u and normal x at zero instead
             // of the fives.
             EXPECT_EQ(ModellekTulajdonsagai[m][1], 1u);
             const float* v = &Modellek[ModellekLimbTulajdonsagaiO[m][1][3]]->v[0];
             EXPECT_EQ(v[2], 0.0f);
             EXPECT_EQ(v[0], 0.0f);
         }},
        {"file ends inside a coordinate block, last line unterminated",
         "x_coords[] = {\n1, 2, 3,\n4, 5, 6,\n7, 8, 9", [](int m) {
             EXPECT_EQ(ModellekTulajdonsagai[m][0], 1u);
             EXPECT_EQ(records(m, 1), 1u);
             // Offset 23 is the third vertex (16) plus the z slot (7), so the unterminated "7, 8,
             // 9" still reaches the pool.
             EXPECT_EQ(Modellek[ModellekLimbTulajdonsagaiO[m][1][3]]->v[23], 9.0f);
         }},
        {"file ends right after a coordinate block opens", "x_coords[] = {\n", [](int m) {
             EXPECT_EQ(ModellekTulajdonsagai[m][0], 1u);
             EXPECT_EQ(records(m, 1), 1u);  // an empty limb still owns one record
         }},
        {"file ends inside normal and index blocks",
         triangle() + "x_normals[] = {\n0, 1, 0,\n" + "x_indices[] = {\n1, 2,\n", [](int m) {
             // The open normal block still gives vertex 0 its y normal of 1, and the open index
             // block adds no limb.
             EXPECT_EQ(ModellekTulajdonsagai[m][1], 1u);
             EXPECT_EQ(Modellek[ModellekLimbTulajdonsagaiO[m][1][3]]->v[3], 1.0f);
         }},
        {"vertex count not a multiple of three", block("coords", {"1,1,1", "2,2,2", "3,3,3", "4,4,4", "5,5,5"}) +
                                                     block("normals", {"0,0,1", "0,0,1", "0,0,1", "0,0,1", "0,0,1",
                                                                       "0,0,1", "0,0,1", "0,0,1"}),
         [](int m) {
             // Records hold three vertices each: 0 to 2 go in the first record and 3 to 4 in the
             // second.
             EXPECT_EQ(records(m, 1), 2u);
             // Slot 4 names the limb's last record; each vertex takes eight floats, so vertex 4
             // starts at 8 and vertex 5 would start at 16.
             const float* second = Modellek[ModellekLimbTulajdonsagaiO[m][1][4]]->v;
             EXPECT_EQ(second[8 + 4], 1.0f);   // vertex 4's normal
             EXPECT_EQ(second[16 + 4], 0.0f);  // no vertex 5: its normal line is dropped
         }},
        {"overlong lines outside and inside a block",
         std::string(600, ' ') + "alphablending1\n" + block("coords", {longLine}) + longNumbers + ".tga\n" +
             triangle(),
         [](int m) {
             // 1000 characters come in as four lines of at most 254.
             EXPECT_EQ(records(m, 1), 2u);
             EXPECT_FLOAT_EQ(ModellekLimbTulajdonsagai[m][1][6], 0.15f);
             // There are two limbs, the long coordinate block and the triangle; the line with the
             // 1000-digit name opens none.
             EXPECT_EQ(ModellekTulajdonsagai[m][1], 2u);
         }},
        {"300 coordinate blocks", limbs(300) + block("normals", {"0,1,0"}), [](int m) {
             // The normals block that follows the 300th coordinate block does not reach limb 254.
             EXPECT_EQ(ModellekTulajdonsagai[m][1], 254u);
             EXPECT_EQ(Modellek[ModellekLimbTulajdonsagaiO[m][254][3]]->v[3], 0.0f);
         }},
        {"broken diffuse comments, then one whose closing quote is the line's last character",
         triangle() + "// diffuse texture \"unclosed\n// diffuse texture \"\"\n// diffuse texture \"" +
             std::string(233, 'Y') + "\"\n",
         [](int m) {
             // Only the last comment names a texture, lowercased and with ".tga" added.
             EXPECT_EQ(ModellekLimbTulajdonsagaiO[m][1][5], ModellTexturaFelcachel((std::string(233, 'y') + ".tga").c_str()));
         }},
        {"huge exponents and long digit runs",
         block("coords", {"1e99999999999999999999, -1e-99999999999999999999, " + std::string(200, '9'),
                          "." + std::string(240, '0') + "1, 0e999, 3"}),
         [](int m) {
             const float* v = Modellek[ModellekLimbTulajdonsagaiO[m][1][3]]->v;
             // The huge exponent makes x infinite and the tiny one makes y zero; in the second
             // vertex a 1 after 240 zeros reads as 0, and "0e999" is zero, so 3 lands in z.
             EXPECT_TRUE(std::isinf(v[5]));
             EXPECT_EQ(v[6], 0.0f);
             EXPECT_EQ(v[8 + 5], 0.0f);
             EXPECT_EQ(v[8 + 7], 3.0f);
         }},
        {"NUL and 0xFF bytes", std::string(nulText, sizeof nulText - 1), [](int m) {
             EXPECT_EQ(ModellekTulajdonsagai[m][0], 1u);
             const float* v = Modellek[ModellekLimbTulajdonsagaiO[m][1][3]]->v;
             EXPECT_EQ(v[5], 1.0f);      // the NUL ends the first line
             EXPECT_EQ(v[8 + 5], 2.0f);  // "2,3"
             // The 0xFF bytes give no number, so 4 lands in the third vertex's y.
             EXPECT_EQ(v[16 + 6], 4.0f);
         }},
    };
    // Each case gets its own model index, so no check sees a value left by an earlier case.
    int m = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        load(c.text, m);
        c.check(m);
        ++m;
    }
    EXPECT_EQ(std::memcmp(&record0, Modellek[0], sizeof record0), 0);
}

// The 3000 vertices take 1000 records, 2 to 1001, and each of the three limbs after them takes one
// more, so the pool must grow past 1004.
TEST_F(Loader, TinyPoolGrowsUnderALargeModel) {
    std::vector<std::string> lines(3000, "1, 2, 3,");
    load(block("coords", lines) + limbs(3), 10);
    EXPECT_EQ(ModellekLimbTulajdonsagaiO[10][1][4], 1001u);
    EXPECT_EQ(ModellekLimbTulajdonsagaiO[10][4][4], 1004u);
    EXPECT_GT(MAX_SOKSZOGEK, 1004u);
}
