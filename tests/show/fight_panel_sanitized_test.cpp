// The fight start and the fight panel through the overlay and text tables:
// HarcKezd's 8-bit slot numbers, places and hidden models; the plate and the
// rows for named, unnamed and summoned slots; every row overlay's picture,
// size, colour and slide-in target; bar widths and numbers, the kept slot;
// texts that follow their overlays; teams, slots and numbers outside their
// tables. Built with AddressSanitizer and UBSan, so a name read past its 256
// bytes or a number past a table fails the run.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "render/overlays.h"
#include "render/texts.h"
#include "resources/fight_teams.h"
#include "resources/resource_tables.h"
#include "show/fight_panel.h"
#include "test_support.h"
#include "world/instances.h"

namespace {

// Fields of AtfedesekInf.
enum { X, Y, R, G, B, A, TX, TY, SPEED, W, H, TR, TG, TB };

// The plate's overlay number, with the default overlay base of 100; a base of 1000 puts it at
// 1001, as the out-of-table case shows.
constexpr unsigned kPlate = 101;                         // initAtfedesekEltolas + 1
// Overlay k (1 to 13) of row r: rows start 20 past the base and take 20 numbers each, so row 2's
// overlay 4 is 120 + 40 + 4 = 164.
unsigned rowOverlay(int r, int k) { return 120 + 20 * r + k; }
// Text i of row r (0 the name, 1 and 2 the two number texts): five numbers a row, starting 5 past
// the text base of 10, so row 1's first number text is 15 + 5 + 1 = 21.
unsigned rowText(int r, int i) { return 15 + 5 * r + i; }

// An overlay counts as shown when entry 0 of its AtfedesekInfS row is nonzero; picture() reads the
// texture index from entry 1 of the same row.
bool shown(unsigned n) { return AtfedesekInfS[n][0] != 0; }
// Entry 0 of EgyeniSzovegekB says whether the text is on; entry 1 is checked as the shadow flag
// further down.
bool textOn(unsigned t) { return EgyeniSzovegekB[t][0] != 0; }
std::string text(unsigned t) { return EgyeniSzovegekC[t]; }
std::string picture(unsigned n) { return betoltottexturaknevei[AtfedesekInfS[n][1]]; }

// Counts over the whole overlay table, so an overlay turned on anywhere beyond the plate and the
// rows shows up as a wrong total.
int visibleOverlays() {
    int c = 0;
    for (unsigned n = 0; n < static_cast<unsigned>(MAX_ATFEDES); ++n) c += shown(n);
    return c;
}
int textsOn() {
    int c = 0;
    for (unsigned t = 0; t < static_cast<unsigned>(MAX_SZOVEG); ++t) c += textOn(t);
    return c;
}

// snprintf cuts the name to the entry's size and always writes a closing zero, unlike the memset
// in the last test.
void name(int team, int slot, const char* n) {
    snprintf(Csapat_KarakterNeve[team][slot], sizeof(Csapat_KarakterNeve[team][slot]), "%s", n);
}

// The RunTree member is built before SetUp and destroyed after each test, so every test starts
// from a fresh tree.
class FightPanel : public ::testing::Test {
protected:
    void SetUp() override { vxtest::ensureGLWindow(); }
    vxtest::RunTree tree;  // no pictures: the overlays get slots without GL textures
};

}  // namespace

TEST_F(FightPanel, StartRecordsEightBitModelsTheirPlacesAndHidesThem) {
    // Models 300, 7 and 45 get places; the slot given 300 must take model 300's place even though
    // it stores 44.
    Modellelhelyez(300, 1, 2, 3);
    Modellelhelyez(7, -4, 5, 6);
    Modellelhelyez(45, 8, 9, -10);
    // Every model a slot could touch is shown first, including 46 and 300, which no slot stores,
    // so the check afterwards can tell hidden models from ones left alone.
    for (uint32_t m : {7u, 44u, 45u, 46u, 255u, 300u}) Modelllatszik(m, true);
    for (int t = 0; t < 2; ++t)
        for (int s = 0; s < 16; ++s)
            for (int i = 0; i < 3; ++i) Csapat_KarakterHelye[t][s][i] = 99;

    // Sixteen numbers for team 0, then sixteen for team 1; 256 fits no 8-bit slot and is stored as
    // 0, and -1 becomes 255.
    HarcKezd(300, 256, 7, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // team 0
             0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 45);   // team 1

    const struct {
        int team, slot;
        uint8_t stored;
        float x, y, z;  // 99: the place the slot had
    } slots[] = {
        {0, 0, 44, 1, 2, 3},       // 300 mod 256, at model 300's place
        {0, 1, 0, 99, 99, 99},     // 256: empty, no place taken
        {0, 2, 7, -4, 5, 6},
        {0, 3, 255, 99, 99, 99},   // -1: no model of that number to take a place from
        {0, 4, 0, 99, 99, 99},
        {1, 15, 45, 8, 9, -10},
    };
    // The trace adds team and slot to any failure inside the loop.
    for (const auto& s : slots) {
        SCOPED_TRACE("team " + std::to_string(s.team) + " slot " + std::to_string(s.slot));
        EXPECT_EQ(Csapat_KarakterekSzama[s.team][s.slot], s.stored);
        EXPECT_FLOAT_EQ(Csapat_KarakterHelye[s.team][s.slot][0], s.x);
        EXPECT_FLOAT_EQ(Csapat_KarakterHelye[s.team][s.slot][1], s.y);
        EXPECT_FLOAT_EQ(Csapat_KarakterHelye[s.team][s.slot][2], s.z);
    }
    // the recorded models are hidden, the others keep showing
    for (uint32_t m : {7u, 44u, 45u, 255u}) EXPECT_EQ(ModellekTulajdonsagai[m][2], 0u) << m;
    // Model 300 stays shown because its slot stored 44: model 44 is hidden in its place.
    for (uint32_t m : {46u, 300u}) EXPECT_EQ(ModellekTulajdonsagai[m][2], 1u) << m;
}

TEST_F(FightPanel, BuiltRowsHaveTheirPicturesSizesColoursAndTargets) {
    // Three named slots with full HP and MP, 10 of 10, so every bar has its whole length.
    for (int s = 0; s < 3; ++s) {
        name(0, s, ("Harcos" + std::to_string(s)).c_str());
        Csapat_KarakterMaxEletero[0][s] = Csapat_KarakterMaxMP[0][s] = 10;
        Csapat_KarakterMostEletero[0][s] = Csapat_KarakterMostMP[0][s] = 10;
    }
    // Only the build runs here; no pass follows it.
    SpriteokEsIrasokKerpenyoreHelyezInit(0);

    // the plate: 0.06 a character and 0.01, along the bottom edge
    EXPECT_EQ(picture(kPlate), "../DATA/harcrendszer/rgba_harc1bg.bmp");
    EXPECT_FLOAT_EQ(AtfedesekInf[kPlate][X], 0.0f);
    // Three rows give a plate height of 3 x 0.06 + 0.01 = 0.19, and Y = 1 - 0.19 = 0.81 puts its
    // lower edge on the screen's.
    EXPECT_NEAR(AtfedesekInf[kPlate][Y], 0.81f, 1e-6);
    EXPECT_FLOAT_EQ(AtfedesekInf[kPlate][W], 1.0f);
    EXPECT_NEAR(AtfedesekInf[kPlate][H], 0.19f, 1e-6);
    EXPECT_FLOAT_EQ(AtfedesekInf[kPlate][R], 0.8f);
    EXPECT_FLOAT_EQ(AtfedesekInf[kPlate][A], 2.0f);
    // Speed 0: unlike the rows, the plate does not slide.
    EXPECT_FLOAT_EQ(AtfedesekInf[kPlate][SPEED], 0.0f);

    // Each bar's back (3, 5, 7) sits 0.01 left of its front and is 0.02 wider, 0.16 against 0.14,
    // so it frames the front.
    const struct {
        int k;
        const char* file;
        float w, h;  // after the pass: the bars take their lengths
        float grey, alpha, targetX, targetGrey;
        bool bar;
    } row[] = {
        {1, "nyekk", 0.05f, 0.056f, 0.8f, 1.0f, 0.015f, 0.8f, false},
        {2, "../DATA/harcrendszer/rgba_idocsik_eloter.bmp", 0.14f, 0.02f, 0.8f, 2.0f, 0.349f, 0.8f, true},
        {3, "../DATA/harcrendszer/rgba_idocsik_hatter.bmp", 0.16f, 0.02f, 0.8f, 2.0f, 0.339f, 0.8f, true},
        {4, "../DATA/harcrendszer/rgba_hpcsik_eloter.bmp", 0.14f, 0.02f, 0.8f, 2.0f, 0.584f, 0.8f, true},
        {5, "../DATA/harcrendszer/rgba_hpcsik_hatter.bmp", 0.16f, 0.02f, 0.8f, 2.0f, 0.574f, 0.8f, true},
        {6, "../DATA/harcrendszer/rgba_mpcsik_eloter.bmp", 0.14f, 0.02f, 0.8f, 2.0f, 0.819f, 0.8f, true},
        {7, "../DATA/harcrendszer/rgba_mpcsik_hatter.bmp", 0.16f, 0.02f, 0.8f, 2.0f, 0.809f, 0.8f, true},
        {8, "../DATA/harcrendszer/rgba_mpl.bmp", 0.04f, 0.05f, 0.7f, 2.0f, 0.764f, 0.6f, false},
        {9, "../DATA/harcrendszer/rgba_mpiras.bmp", 0.04f, 0.04f, 0.7f, 2.0f, 0.814f, 0.7f, false},
        {10, "../DATA/harcrendszer/rgba_hpl.bmp", 0.04f, 0.05f, 0.7f, 2.0f, 0.529f, 0.6f, false},
        {11, "../DATA/harcrendszer/rgba_hpiras.bmp", 0.04f, 0.04f, 0.7f, 2.0f, 0.58f, 0.7f, false},
        {12, "../DATA/harcrendszer/rgba_ipl.bmp", 0.04f, 0.05f, 0.7f, 2.0f, 0.294f, 0.6f, false},
        {13, "../DATA/harcrendszer/rgba_ipiras.bmp", 0.04f, 0.04f, 0.7f, 2.0f, 0.344f, 0.7f, false},
    };
    for (int r = 0; r < 3; ++r) {
        for (const auto& o : row) {
            const unsigned n = rowOverlay(r, o.k);
            SCOPED_TRACE("row " + std::to_string(r) + " overlay +" + std::to_string(o.k));
            // ASSERT leaves the whole test on failure, so the picture of an overlay that is not
            // shown is never looked up.
            ASSERT_TRUE(shown(n));
            EXPECT_EQ(picture(n), o.file);
            EXPECT_EQ(AtfedesekAttetszoseg[n], 0);
            EXPECT_FLOAT_EQ(AtfedesekInf[n][X], 1.0f);  // built off the right edge
            // Rows are built 0.07 apart but aim 0.06 apart, so they also move vertically: row 1's
            // bars start at 0.90 and head for 0.91.
            EXPECT_NEAR(AtfedesekInf[n][Y], (o.k == 1 ? 0.94f : 0.97f) - 0.07f * r, 1e-6);
            EXPECT_NEAR(AtfedesekInf[n][W], o.w, 1e-6);
            EXPECT_NEAR(AtfedesekInf[n][H], o.h, 1e-6);
            EXPECT_FLOAT_EQ(AtfedesekInf[n][R], o.grey);
            EXPECT_FLOAT_EQ(AtfedesekInf[n][A], o.alpha);
            // Every row overlay slides at 0.2, while the plate stays at 0.
            EXPECT_FLOAT_EQ(AtfedesekInf[n][SPEED], 0.2f);
            EXPECT_FLOAT_EQ(AtfedesekInf[n][TX], o.targetX);
            EXPECT_NEAR(AtfedesekInf[n][TY], (o.bar ? 0.97f : 0.94f) - 0.06f * r, 1e-6);
            EXPECT_FLOAT_EQ(AtfedesekInf[n][TB], o.targetGrey);
        }
        // name left of the time bar, numbers right of the bar backs, all at
        // the overlays' current (built) places
        const std::string who = "Harcos" + std::to_string(r);
        const struct {
            int i;
            std::string text;
            int at;
            float dx, dy;
            int font;
        } texts[] = {{0, who, 2, -0.27f, 0.007f, 3}, {1, "10/10", 5, 0.05f, -0.007f, 4}, {2, "10/10", 7, 0.05f, -0.007f, 4}};
        for (const auto& t : texts) {
            const unsigned s = rowText(r, t.i);
            SCOPED_TRACE("text " + std::to_string(s));
            ASSERT_TRUE(textOn(s));
            EXPECT_EQ(text(s), t.text);
            EXPECT_NE(EgyeniSzovegekB[s][1], 0);  // shadow
            // The name is placed from the time bar's current X, so while the row sits at 1.0 the
            // name starts at 0.73.
            EXPECT_FLOAT_EQ(EgyeniSzovegekFloat[s][0], AtfedesekInf[rowOverlay(r, t.at)][X] + t.dx);
            EXPECT_FLOAT_EQ(EgyeniSzovegekFloat[s][1], AtfedesekInf[rowOverlay(r, t.at)][Y] + t.dy);
            for (int c = 2; c < 6; ++c) EXPECT_FLOAT_EQ(EgyeniSzovegekFloat[s][c], 0.9f);
            EXPECT_EQ(EgyeniSzovegekTipus[s], t.font);
        }
    }
    // Only three slots are named, so row 3 must not be built at all.
    EXPECT_FALSE(shown(rowOverlay(3, 1)));
    EXPECT_FALSE(textOn(rowText(3, 0)));
    // The plate plus 13 overlays for each of three rows is 40; three texts a row is 9.
    EXPECT_EQ(visibleOverlays(), 1 + 3 * 13);
    EXPECT_EQ(textsOn(), 3 * 3);
}

TEST_F(FightPanel, RowsFollowTheNamedSlotsAndSkipTheSummoned) {
    const struct {
        const char* what;
        int team;
        std::vector<int> named, summoned;
        float plateH;
        std::vector<std::string> rows;  // the names the rows show, in row order
    } cases[] = {
        {"three named", 0, {0, 1, 2}, {}, 0.19f, {"n0", "n1", "n2"}},
        {"team 1 on the same numbers", 1, {0, 1, 2}, {}, 0.19f, {"n0", "n1", "n2"}},
        {"a name only in slot 5: unnamed slot 0 is shown", 0, {5}, {}, 0.07f, {""}},
        {"slot 1 summoned", 0, {0, 1, 2}, {1}, 0.19f, {"n0", "n2"}},
        {"no names", 1, {}, {}, 0.01f, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture resets only between tests, so each case clears the names, summon marks,
        // overlays and texts left by the case before it.
        memset(Csapat_KarakterNeve, 0, sizeof(Csapat_KarakterNeve));
        memset(Csapat_EzAKarakterUgyLettIdezveEzAltal, 0, sizeof(Csapat_EzAKarakterUgyLettIdezveEzAltal));
        memset(AtfedesekInfS, 0, sizeof(AtfedesekInfS));
        memset(EgyeniSzovegekB, 0, sizeof(EgyeniSzovegekB));
        for (int s : c.named) name(c.team, s, ("n" + std::to_string(s)).c_str());
        for (int s : c.summoned) Csapat_EzAKarakterUgyLettIdezveEzAltal[c.team][s] = 1;
        // The count includes summoned slots: the summoned case still counts 3.
        EXPECT_EQ(OsszesLetezoAcsapatban(c.team), static_cast<int>(c.named.size()));

        SpriteokEsIrasokKerpenyoreHelyezInit(c.team);
        // The plate follows that count, summoned slots included: one named slot gives 0.06 + 0.01
        // = 0.07, none gives 0.01, and the summoned case keeps 0.19 with only two rows.
        EXPECT_NEAR(AtfedesekInf[kPlate][H], c.plateH, 1e-6);
        EXPECT_NEAR(AtfedesekInf[kPlate][Y], 1.0f - c.plateH, 1e-6);
        const int rows = static_cast<int>(c.rows.size());
        for (int r = 0; r < rows; ++r) {
            EXPECT_TRUE(shown(rowOverlay(r, 1))) << "row " << r;
            EXPECT_EQ(text(rowText(r, 0)), c.rows[r]) << "row " << r;
        }
        // Only the listed rows may have overlays and texts on.
        EXPECT_EQ(visibleOverlays(), 1 + 13 * rows);
        EXPECT_EQ(textsOn(), 3 * rows);
    }
}

TEST_F(FightPanel, BarsShowTheirValuesExceptTheKeptSlotsAndTextsFollowTheOverlays) {
    for (int s = 0; s < 3; ++s) name(0, s, "x");
    // 30 of 120 HP gives the front bar 0.14 x 30 / 120 = 0.035.
    Csapat_KarakterMaxEletero[0][0] = 120, Csapat_KarakterMostEletero[0][0] = 30;
    Csapat_KarakterMaxMP[0][0] = 0, Csapat_KarakterMostMP[0][0] = 1;      // no maximum: taken as 1
    Csapat_KarakterMaxEletero[0][1] = 0, Csapat_KarakterMostEletero[0][1] = 7;  // kept: stays 0
    // A negative maximum is set to 1 like a zero one, so 1 of 1 gives the full 0.14.
    Csapat_KarakterMaxEletero[0][2] = -5, Csapat_KarakterMostEletero[0][2] = 1;
    Csapat_KarakterMaxMP[0][2] = 4, Csapat_KarakterMostMP[0][2] = 2;

    // With true the pass builds the rows itself, with no build call before it; slot 1 is the kept
    // slot.
    SpriteokEsIrasokKerpenyoreCiklus(0, true, 1, 0);

    EXPECT_NEAR(AtfedesekInf[rowOverlay(0, 4)][W], 0.035f, 1e-7);
    // The HP text reads maximum, then current value.
    EXPECT_EQ(text(rowText(0, 1)), "120/30");
    EXPECT_EQ(Csapat_KarakterMaxMP[0][0], 1);
    EXPECT_NEAR(AtfedesekInf[rowOverlay(0, 6)][W], 0.14f, 1e-7);
    EXPECT_EQ(text(rowText(0, 2)), "1/1");
    // the kept slot's row is built but neither moves nor takes new lengths
    EXPECT_EQ(Csapat_KarakterMaxEletero[0][1], 0);
    EXPECT_EQ(text(rowText(1, 1)), "0/7");
    // Every overlay of the kept row keeps speed 0.
    for (int k = 1; k <= 13; ++k) EXPECT_FLOAT_EQ(AtfedesekInf[rowOverlay(1, k)][SPEED], 0.0f) << k;
    // The kept row's HP front keeps 0.16, not a length worked from its numbers.
    EXPECT_NEAR(AtfedesekInf[rowOverlay(1, 4)][W], 0.16f, 1e-7);
    EXPECT_EQ(Csapat_KarakterMaxEletero[0][2], 1);
    EXPECT_NEAR(AtfedesekInf[rowOverlay(2, 4)][W], 0.14f, 1e-7);
    // 2 of 4 MP gives half of 0.14, 0.07.
    EXPECT_NEAR(AtfedesekInf[rowOverlay(2, 6)][W], 0.07f, 1e-7);

    // Later passes move nothing themselves; the texts go where the overlays now are.
    AtfedesHelye(rowOverlay(2, 2), 0.5f, 0.6f);
    AtfedesHelye(rowOverlay(2, 5), 0.3f, 0.2f);
    // A current value of 0 takes the bar to width 0 and the text to "1/0".
    Csapat_KarakterMostEletero[0][2] = 0;
    SpriteokEsIrasokKerpenyoreCiklus(0, false, 16, 0);  // a slot past the team keeps nothing
    EXPECT_FLOAT_EQ(AtfedesekInf[rowOverlay(2, 2)][X], 0.5f);
    EXPECT_FLOAT_EQ(EgyeniSzovegekFloat[rowText(2, 0)][0], 0.5f - 0.27f);
    EXPECT_FLOAT_EQ(EgyeniSzovegekFloat[rowText(2, 0)][1], 0.6f + 0.007f);
    EXPECT_FLOAT_EQ(EgyeniSzovegekFloat[rowText(2, 1)][0], 0.3f + 0.05f);
    EXPECT_FLOAT_EQ(EgyeniSzovegekFloat[rowText(2, 1)][1], 0.2f - 0.007f);
    EXPECT_EQ(text(rowText(2, 1)), "1/0");
    EXPECT_FLOAT_EQ(AtfedesekInf[rowOverlay(2, 4)][W], 0.0f);
    // the slot kept before now moves and gets its bar
    EXPECT_EQ(Csapat_KarakterMaxEletero[0][1], 1);
    EXPECT_FLOAT_EQ(AtfedesekInf[rowOverlay(1, 1)][SPEED], 0.2f);
    // The length is not clamped: 7 over a maximum of 1 gives 0.14 x 7 = 0.98.
    EXPECT_NEAR(AtfedesekInf[rowOverlay(1, 4)][W], 0.98f, 1e-6);
}

// Names are set for two slots in each of the two teams, so every case has rows it could build.
TEST_F(FightPanel, TeamsAndNumbersOutsideTheirTablesDoNothing) {
    for (int t = 0; t < 2; ++t)
        for (int s = 0; s < 2; ++s) name(t, s, "y");
    const struct {
        const char* what;
        int team;
        uint32_t overlayBase, textBase;
        bool checkOverlays;
        std::vector<unsigned> overlays;  // the overlays shown afterwards
        std::vector<unsigned> texts;     // the texts on afterwards
    } cases[] = {
        {"team 2", 2, 100, 10, true, {}, {}},
        {"team -1", -1, 100, 10, true, {}, {}},
        {"rows past the overlay table", 0, 1000, 10, true, {1001, 1021, 1022, 1023}, {15}},
        {"an overlay base that would wrap", 0, UINT32_MAX - 5, 10, true, {}, {}},
        {"texts past the text table", 0, 100, 505, false, {}, {510, 511}},
        {"a text base that would wrap", 0, 100, UINT32_MAX - 2, false, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        memset(AtfedesekInfS, 0, sizeof(AtfedesekInfS));
        memset(EgyeniSzovegekB, 0, sizeof(EgyeniSzovegekB));
        initAtfedesekEltolas = c.overlayBase;
        osszesszovegeltolas = c.textBase;
        // Each case runs a building pass (true) from the bases it sets just before.
        SpriteokEsIrasokKerpenyoreCiklus(c.team, true, -1, 0);
        // The pass reads the base but must leave it as it was.
        EXPECT_EQ(initAtfedesekEltolas, c.overlayBase);
        // In the text-table cases the overlays come on as usual, so only the texts are compared.
        if (c.checkOverlays) {
            std::vector<unsigned> on;
            for (unsigned n = 0; n < static_cast<unsigned>(MAX_ATFEDES); ++n)
                if (shown(n)) on.push_back(n);
            EXPECT_EQ(on, c.overlays);
        }
        std::vector<unsigned> on;
        for (unsigned t = 0; t < static_cast<unsigned>(MAX_SZOVEG); ++t)
            if (textOn(t)) on.push_back(t);
        EXPECT_EQ(on, c.texts);
    }
    // Teams outside 0 and 1 count as having no slots.
    EXPECT_EQ(OsszesLetezoAcsapatban(2), 0);
    EXPECT_EQ(OsszesLetezoAcsapatban(-1), 0);
}

TEST_F(FightPanel, ANameFillingItsWholeEntryIsReadWithinIt) {
    // every slot of team 1 named, so the last entry of the table gets a row
    for (int s = 0; s < 16; ++s) name(1, s, "z");
    // All of the entry's bytes are set to 'b' with no closing zero, so only the entry's own size
    // can stop the read; the sanitizers catch one byte past it.
    memset(Csapat_KarakterNeve[1][15], 'b', sizeof(Csapat_KarakterNeve[1][15]));
    SpriteokEsIrasokKerpenyoreHelyezInit(1);
    // Row 15's name is text 15 + 75 = 90.
    EXPECT_EQ(text(rowText(15, 0)), std::string(254, 'b'));  // the text table keeps 254 characters
}
