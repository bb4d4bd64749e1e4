// The overlay and text tables under the address sanitizer: numbers and texts
// that arrive from scripts and "engine.in" (overlays from 1024, text slots
// from 512, null names and texts, overlong texts) must not reach memory
// outside the tables, and the bulk deletes stop where they should.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "render/overlays.h"
#include "render/texts.h"

namespace {

// Names shorter than three characters give texture slot 0: no file, no GL.
constexpr const char* kNoTexture = "ab";

}  // namespace

// Overlay 1023 is the last slot in the table; every setter must ignore 1024 and above, and every
// getter must return 0 for them instead of reading past the table.
TEST(OverlayTable, NumbersOutsideTheTableAndNullNamesAreIgnored) {
    AtfedesCsinal(1023, 0.1f, 0.2f, 0.3f, 0.4f, kNoTexture, 1, 1, 1, 1, 2);
    EXPECT_EQ(AtfedesekInfS[1023][0], 1);
    EXPECT_EQ(AtfedesekAttetszoseg[1023], 2);

    // 1024 is the first number past the table and UINT_MAX the largest unsigned value; a write
    // outside the table makes the sanitizer fail the test.
    for (unsigned n : {1024u, 5000u, UINT_MAX}) {
        AtfedesCsinal(n, 1, 1, 1, 1, kNoTexture, 1, 1, 1, 1, 3);
        AtfedesCsinalQ(n, 1, 1, 1, 1, kNoTexture);
        AtfedesIdeMozgat(n, 1, 1, 1, 1, 1, 1);
        AtfedesHelye(n, 1, 1);
        AtfedesSzine(n, 1, 1, 1, 1);
        AtfedesSzelessege(n, 1, 1);
        AtfedesLatszik(n, 1);
        AtfedesTorol(n);
        enginlvlAtfedesAlfaKompenzalMost(n);
        EXPECT_EQ(AtfedesHelyeX(n), 0.0f);
        EXPECT_EQ(AtfedesHelyeY(n), 0.0f);
        EXPECT_EQ(AtfedesMereteX(n), 0.0f);
        EXPECT_EQ(AtfedesSzelessegeY(n), 0.0f);
    }
    // Overlay 1023's values outlive all the calls above, so none of them touched its row.
    EXPECT_EQ(AtfedesHelyeX(1023), 0.1f);
    EXPECT_EQ(AtfedesMereteY(1023), 0.4f);

    // A null name on either constructor leaves overlay 7 unmade: its visible flag and first float
    // stay 0.
    AtfedesCsinal(7, 0.5f, 0.5f, 1, 1, nullptr, 1, 1, 1, 1, 0);
    AtfedesCsinalQ(7, 0.5f, 0.5f, 1, 1, nullptr);
    EXPECT_EQ(AtfedesekInfS[7][0], 0) << "a null name creates nothing";
    EXPECT_EQ(AtfedesekInf[7][0], 0.0f);
}

// The bulk delete clears only overlays 0 to 255. Overlays 256 and 1023 keep their visible flag and
// their mode of 2.
TEST(OverlayTable, DeletingAllStopsAtOverlay255) {
    for (unsigned n : {0u, 255u, 256u, 1023u}) AtfedesCsinal(n, 0, 0, 1, 1, kNoTexture, 1, 1, 1, 1, 2);
    MindenAtfedesTorol();
    EXPECT_EQ(AtfedesekInfS[0][0], 0);
    EXPECT_EQ(AtfedesekInfS[255][0], 0);
    EXPECT_EQ(AtfedesekAttetszoseg[255], 0);
    EXPECT_EQ(AtfedesekInfS[256][0], 1);
    EXPECT_EQ(AtfedesekAttetszoseg[256], 2);
    EXPECT_EQ(AtfedesekInfS[1023][0], 1);
}

// Slot 511 is the last text slot. The boolean argument shows up in EgyeniSzovegekB[n][1], and the
// six floats fill EgyeniSzovegekFloat[n][0..5].
TEST(TextTable, Slot511IsTheLastAndNullTextsAreIgnored) {
    SzovegMegad(511, "last", true, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 3);
    EXPECT_EQ(EgyeniSzovegekB[511][0], 1);
    EXPECT_EQ(EgyeniSzovegekB[511][1], 1);
    EXPECT_STREQ(EgyeniSzovegekC[511], "last");
    EXPECT_EQ(EgyeniSzovegekFloat[511][5], 0.6f);
    EXPECT_EQ(EgyeniSzovegekTipus[511], 3);

    for (unsigned n : {512u, 100000u, UINT_MAX}) {
        SzovegMegad(n, "outside", true, 1, 1, 1, 1, 1, 1, 1);
        SzovegTorol(n);
    }
    EXPECT_EQ(EgyeniSzovegekB[511][0], 1);

    SzovegMegad(3, nullptr, true, 1, 1, 1, 1, 1, 1, 1);
    EXPECT_EQ(EgyeniSzovegekB[3][0], 0) << "a null text fills nothing";
}

// Each case first fills slot 9 with 'x' and no NUL, so a text stored without its terminator would
// read as SZOVEG_HOSSZ long. For example, a 255-character text stores 254 characters and an empty
// one stores 0.
TEST(TextTable, TextsAreCutTo254CharactersAndEndInNul) {
    const struct {
        size_t length;
        size_t stored;
    } cases[] = {{0, 0}, {253, 253}, {254, 254}, {255, 254}, {300, 254}, {5000, 254}};
    for (const auto& c : cases) {
        memset(EgyeniSzovegekC[9], 'x', SZOVEG_HOSSZ);  // an old text without its NUL
        const std::string text(c.length, 'a');
        SzovegMegad(9, text.c_str(), false, 0, 0, 1, 1, 1, 1, 0);
        EXPECT_EQ(strnlen(EgyeniSzovegekC[9], SZOVEG_HOSSZ), c.stored) << c.length;
        EXPECT_EQ(std::string(EgyeniSzovegekC[9]), text.substr(0, c.stored)) << c.length;
    }
}

// The bulk delete clears the flag of slots 0 to 255 only, and leaves their text in place.
TEST(TextTable, DeletingAllStopsAtSlot255AndKeepsTheText) {
    for (unsigned n : {0u, 255u, 256u, 511u}) SzovegMegad(n, "t", false, 0, 0, 1, 1, 1, 1, 0);
    MindenSzovegTorol();
    EXPECT_EQ(EgyeniSzovegekB[0][0], 0);
    EXPECT_EQ(EgyeniSzovegekB[255][0], 0);
    EXPECT_STREQ(EgyeniSzovegekC[255], "t") << "the text stays";
    EXPECT_EQ(EgyeniSzovegekB[256][0], 1);
    EXPECT_EQ(EgyeniSzovegekB[511][0], 1);
}
