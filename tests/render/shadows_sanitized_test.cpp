// Shadows, under AddressSanitizer and UBSan: the shadow-light setters, the
// per-model shadow flags and pipeline switches, the stretch of view boxes to
// the ground, the swap between depth maps and coloured shadow images, and
// the stamping and lookup of the cast-shadow voxel grid.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "app/engine_init.h"
#include "render/post_processing.h"
#include "render/shadows.h"
#include "resources/resource_tables.h"
#include "resources/shadow_boxes.h"
#include "test_support.h"

namespace {

// The four per-model shadow bytes, read together so each step of a test can compare all of them at
// once.
struct Flags {
    uint8_t planar, caster, receive, coloured;
};

Flags flagsOf(uint32_t m) {
    return {ModellnekVanNullabanArnyeka[m], ModellnekVanNullabanSpecialisArnyeka[m],
            ModellnekVanFelfogokepessegeSPECIALIS[m], EnnekAModellnekSzinesArnyekaVan[m]};
}

// Writes six floats spanning -1..1 in x and z and y0..y1 in y. The tests read index 1 as the box's
// bottom and index 4 as its top.
void setBox(float* box, float y0, float y1) {
    const float b[6] = {-1, y0, -1, 1, y1, 1};
    std::memcpy(box, b, sizeof b);
}

// A loaded model whose limb l covers pool indices first..last.
void loadedModel(uint32_t m, uint32_t limbs) {
    // The tests treat word 0 equal to exactly 1 as "loaded"; word 1 is the limb count that the
    // stretch walks.
    ModellekTulajdonsagai[m][0] = 1;
    ModellekTulajdonsagai[m][1] = limbs;
}

// Words 3 and 4 of a limb are its first and last polygon-pool index; the tests expect the last
// index itself not to count.
void limbRange(uint32_t m, uint32_t l, uint64_t first, uint64_t last) {
    ModellekLimbTulajdonsagaiO[m][l][3] = first;
    ModellekLimbTulajdonsagaiO[m][l][4] = last;
}

// Counts the nonzero cells of the cast-shadow grid, so a stamp shows as a rise in this number.
int markedCells() {
    int n = 0;
    for (int i = 0; i < ARNYEKTERKEP_MERET; ++i) n += ArnyekTerkep[i] != 0;
    return n;
}

}  // namespace

TEST(ShadowLights, SettersFillPositionAndAimPoint) {
    // Each six-argument setter fills one light's position and then its aim point, so lights 1 and
    // 2 together read back as 1..12 in order.
    Arnyek1(1, 2, 3, 4, 5, 6);
    Arnyek2(7, 8, 9, 10, 11, 12);
    const float got[12] = {ArnyekoloFenyHelyeX,  ArnyekoloFenyHelyeY,  ArnyekoloFenyHelyeZ,
                           ArnyekoloFenyIdeX,    ArnyekoloFenyIdeY,    ArnyekoloFenyIdeZ,
                           ArnyekoloFenyHelyeX2, ArnyekoloFenyHelyeY2, ArnyekoloFenyHelyeZ2,
                           ArnyekoloFenyIdeX2,   ArnyekoloFenyIdeY2,   ArnyekoloFenyIdeZ2};
    for (int i = 0; i < 12; ++i) EXPECT_FLOAT_EQ(got[i], static_cast<float>(i + 1)) << i;
    // The single setters change their own three values only.
    ArnyekoloFeny(-1, -2, -3);
    // Only light 2's aim changes here; light 1's aim X keeps the 4 set above, and light 2's
    // position keeps the 7.
    ArnyekoloFenyIde2(-4, -5, -6);
    EXPECT_FLOAT_EQ(ArnyekoloFenyHelyeZ, -3.0f);
    EXPECT_FLOAT_EQ(ArnyekoloFenyIdeX, 4.0f);
    EXPECT_FLOAT_EQ(ArnyekoloFenyIdeZ2, -6.0f);
    EXPECT_FLOAT_EQ(ArnyekoloFenyHelyeX2, 7.0f);
    ArnyekoloFenyIde(0, 0, 1);
    ArnyekoloFeny2(0, 1, 0);
    EXPECT_FLOAT_EQ(ArnyekoloFenyIdeZ, 1.0f);
    EXPECT_FLOAT_EQ(ArnyekoloFenyHelyeY2, 1.0f);
    EXPECT_FLOAT_EQ(ArnyekoloFenyHelyeX, -1.0f);
}

TEST(ShadowFlags, PlanarShadowOfOneModelOnly) {
    // Sets the planar-shadow byte of model 7 and of no other model; the tables start at zero, so
    // every other entry must still read 0.
    ModellArnyek(7, true);
    for (uint32_t m = 0; m < static_cast<uint32_t>(MAX_MODELL); ++m)
        ASSERT_EQ(ModellnekVanNullabanArnyeka[m], m == 7 ? 1 : 0) << m;
    RegiArnyek(7, false);
    EXPECT_EQ(ModellnekVanNullabanArnyeka[7], 0);
    // Index 3999 is the last model these tests treat as inside the table.
    RegiArnyek(3999, true);
    EXPECT_EQ(ModellnekVanNullabanArnyeka[3999], 1);
}

TEST(ShadowFlags, CombinationsOfTheSetters) {
    // The steps run in order on one model, so each expected row depends on the state the previous
    // step left.
    const uint32_t m = 230;
    struct Step {
        const char* what;
        void (*apply)(uint32_t);
        Flags want;
    } steps[] = {
        {"RegiArnyek on", [](uint32_t k) { RegiArnyek(k, true); }, {1, 0, 0, 0}},
        {"mode 1 keeps the planar shadow and casts", [](uint32_t k) { Arnyek(k, 1, 0); }, {1, 1, 0, 0}},
        {"mode 2 casts a coloured shadow and receives map 1", [](uint32_t k) { Arnyek(k, 2, 1); }, {1, 1, 1, 1}},
        {"mode 1 again: no longer coloured, receives both maps", [](uint32_t k) { Arnyek(k, 1, 2); }, {1, 1, 2, 0}},
        {"mode 0 clears planar and caster", [](uint32_t k) { Arnyek(k, 0, 0); }, {0, 0, 0, 0}},
        {"caster only, planar left alone", [](uint32_t k) { ModellNullbanVetettarnyekotHagyhat(k, false, true); }, {0, 1, 0, 0}},
        {"planar only, caster left alone", [](uint32_t k) { ModellNullbanVetettarnyekotHagyhat(k, true, false); }, {1, 1, 0, 0}},
        {"neither clears both", [](uint32_t k) { ModellNullbanVetettarnyekotHagyhat(k, false, false); }, {0, 0, 0, 0}},
        {"mode 1 receiving nothing", [](uint32_t k) { Arnyek(k, 1, 0); }, {0, 1, 0, 0}},
        {"mode -1 casts like mode 1", [](uint32_t k) { Arnyek(k, -1, 1); }, {0, 1, 1, 0}},
    };
    for (auto& s : steps) {
        s.apply(m);
        const Flags f = flagsOf(m);
        EXPECT_EQ(f.planar, s.want.planar) << s.what;
        EXPECT_EQ(f.caster, s.want.caster) << s.what;
        EXPECT_EQ(f.receive, s.want.receive) << s.what;
        EXPECT_EQ(f.coloured, s.want.coloured) << s.what;
    }
}

// A per-frame refresh is recorded only when the model casts, per-frame is requested and the model
// has animation frames. For example, model 40 with 3 frames and both flags on gives 1, while model
// 41 with no frames gives 0.
TEST(ShadowFlags, SevenArgumentFormSetsTheGridFlagsAndPerFrameRefresh) {
    // Model 40 has three animation frames, model 41 none.
    ModellekAnimKulcs[40] = 3;
    struct {
        uint32_t m;
        bool caster, perFrame;
        uint8_t wantPerFrame;
    } cases[] = {
        {40, true, true, 1}, {40, false, true, 0}, {40, true, false, 0}, {41, true, true, 0},
    };
    for (auto& c : cases) {
        Arnyek(c.m, false, c.caster, true, false, true, c.perFrame);
        EXPECT_EQ(ModellnekVanNullabanSpecialisArnyeka[c.m], c.caster ? 1 : 0);
        // These three bytes come out the same in every case, whatever the caster and per-frame
        // arguments are.
        EXPECT_EQ(ModellnekVanArnyeka[c.m], 1);
        EXPECT_EQ(ModellnekVanFelfogokepessege[c.m], 0);
        EXPECT_EQ(ModellnekCsakFelfogokepessegeVanCelljeNincs[c.m], 1);
        EXPECT_EQ(ModelltKoronkentAVGARambaKellOptimizalni[c.m], c.wantPerFrame)
            << "model " << c.m << " caster " << c.caster << " per frame " << c.perFrame;
    }
}

TEST(ShadowFlags, PipelineSwitchesAreStoredInverted) {
    struct {
        bool c1, r1, c2, r2;
        uint8_t want[4];
    } cases[] = {
        {true, true, true, true, {0, 0, 0, 0}},
        {false, true, true, true, {1, 0, 0, 0}},
        {true, false, true, false, {0, 1, 0, 1}},
        {false, false, false, false, {1, 1, 1, 1}},
    };
    for (auto& c : cases) {
        // A true switch is stored as 0 and a false one as 1, in argument order. For example,
        // false, true, true, true gives 1, 0, 0, 0.
        ArnyekFutoszalagokLetilt(12, c.c1, c.r1, c.c2, c.r2);
        EXPECT_EQ(std::memcmp(ModellArnyekozoParameterekREV2[12], c.want, 4), 0)
            << c.c1 << c.r1 << c.c2 << c.r2;
    }
}

TEST(ShadowFlags, ModelNumbersOutsideTheTableAreIgnored) {
    // Out-of-table numbers (as a command file may send) touch nothing; the
    // sanitizer catches a write past the tables.
    for (uint32_t m : {4000u, 4001u, 65535u, std::numeric_limits<uint32_t>::max()}) {
        RegiArnyek(m, true);
        ModellArnyek(m, true);
        ModellNullbanVetettarnyekotHagyhat(m, true, true);
        Arnyek(m, true, true, true, true, true, true);
        Arnyek(m, 2, 2);
        ArnyekFutoszalagokLetilt(m, false, false, false, false);
        VetettArnyekLathatosagREBUILDauto(m);
    }
    for (uint32_t m = 0; m < static_cast<uint32_t>(MAX_MODELL); ++m) {
        ASSERT_EQ(ModellnekVanNullabanArnyeka[m], 0) << m;
        ASSERT_EQ(ModellnekVanNullabanSpecialisArnyeka[m], 0) << m;
        ASSERT_EQ(ModellArnyekozoParameterekREV2[m][0], 0) << m;
    }
}

TEST(ShadowBoxes, CasterBoxesReachTheGround) {
    // Model 300: limb 1 over pool 10..3000 spans y 2..5, limb 2 over
    // 3500..3500 (one triangle) spans -3..-1, limb 3 spans -1..3.
    loadedModel(300, 3);
    // Limb 1 crosses the 1000-index blocks 0 to 3. Limb 2 is a single index inside block 3, and
    // limb 3 starts block 4.
    limbRange(300, 1, 10, 3000);
    limbRange(300, 2, 3500, 3500);
    limbRange(300, 3, 4000, 4001);
    setBox(SokszogekKiterjedeseREV2[300][0], 2, 5);
    setBox(SokszogekKiterjedeseREV2[300][1], 2, 5);
    setBox(SokszogekKiterjedeseREV2[300][2], -3, -1);
    setBox(SokszogekKiterjedeseREV2[300][3], -1, 3);
    // Blocks 0 to 4 sit above the ground and block 5 below it, so a stretch is visible as the
    // bottom or top moving to 0.
    for (int b : {0, 1, 2, 3, 4}) setBox(SokszogekKiterjedese[b], 2, 5);
    setBox(SokszogekKiterjedese[5], -3, -1);

    // Without a shadow flag nothing changes.
    VetettArnyekLathatosagREBUILDauto(300);
    EXPECT_FLOAT_EQ(SokszogekKiterjedeseREV2[300][1][1], 2.0f);
    EXPECT_FLOAT_EQ(SokszogekKiterjedese[0][1], 2.0f);

    // Switching the caster on stretches at once.
    ModellNullbanVetettarnyekotHagyhat(300, false, true);
    // Boxes above the ground have their bottom lowered to 0, boxes below have their top raised to
    // 0, and boxes across the ground stay as they are. Limb 0 and block 5 are outside every limb's
    // range and keep their values.
    struct {
        const float* box;
        float lo, hi;
        const char* what;
    } want[] = {
        {SokszogekKiterjedeseREV2[300][0], 2, 5, "limb 0 untouched"},
        {SokszogekKiterjedeseREV2[300][1], 0, 5, "limb above the ground"},
        {SokszogekKiterjedeseREV2[300][2], -3, 0, "one-triangle limb below the ground"},
        {SokszogekKiterjedeseREV2[300][3], -1, 3, "limb across the ground"},
        {SokszogekKiterjedese[0], 0, 5, "block 0 (indices 10..999)"},
        {SokszogekKiterjedese[2], 0, 5, "block 2 (indices 2000..2999)"},
        {SokszogekKiterjedese[3], 2, 5, "block 3: a last-polygon word and a one-triangle limb"},
        {SokszogekKiterjedese[4], 0, 5, "block 4 (index 4000)"},
        {SokszogekKiterjedese[5], -3, -1, "block 5: no limb there"},
    };
    for (auto& w : want) {
        EXPECT_FLOAT_EQ(w.box[1], w.lo) << w.what;
        EXPECT_FLOAT_EQ(w.box[4], w.hi) << w.what;
    }
}

TEST(ShadowBoxes, RangesPastTheBlockTableStayInsideIt) {
    // A pool grown past 7,000,000 records has no block boxes there; limbs
    // reaching into it, or with nonsense words, stretch only what exists and
    // finish at once.
    loadedModel(301, 3);
    RegiArnyek(301, true);
    // Limb 1 reaches past the last block, 6999, so only that block is stretched. Limb 2 lies
    // wholly past the table, so only its own limb box moves. Limb 3's last index is the largest
    // 64-bit value.
    limbRange(301, 1, 6999500, 7000600);
    limbRange(301, 2, 9000000, 9000500);
    limbRange(301, 3, 5, std::numeric_limits<uint64_t>::max());
    setBox(SokszogekKiterjedese[6999], 2, 5);
    setBox(SokszogekKiterjedeseREV2[301][2], 2, 5);
    VetettArnyekLathatosagREBUILDauto(301);
    EXPECT_FLOAT_EQ(SokszogekKiterjedese[6999][1], 0.0f);
    EXPECT_FLOAT_EQ(SokszogekKiterjedeseREV2[301][2][1], 0.0f);

    // A limb count beyond the limb table stops at its last limb.
    ModellekTulajdonsagai[301][1] = 100000;
    // This call has no expectation of its own; it passes when the walk stays inside the limb table
    // under the sanitizer.
    VetettArnyekLathatosagREBUILDauto(301);
}

TEST(ShadowBoxes, AllModelsFormTakesLoadedShadowModelsOnly) {
    struct {
        uint32_t m;
        uint32_t loaded;
        bool planar, caster;
        float wantLo;
    } cases[] = {
        {0, 1, true, false, 0},      // model 0 is included
        {500, 1, false, true, 0},
        {501, 1, false, false, 2},   // no shadow
        {502, 0, true, false, 2},    // not loaded
        {503, 2, true, false, 2},    // header word 0 must be exactly 1
        {3999, 1, true, false, 0},
    };
    // Every case has one limb whose box starts at 2..5, so a box bottom of 0 afterwards marks a
    // model the all-models form stretched.
    for (auto& c : cases) {
        ModellekTulajdonsagai[c.m][0] = c.loaded;
        ModellekTulajdonsagai[c.m][1] = 1;
        ModellnekVanNullabanArnyeka[c.m] = c.planar;
        ModellnekVanNullabanSpecialisArnyeka[c.m] = c.caster;
        setBox(SokszogekKiterjedeseREV2[c.m][1], 2, 5);
    }
    // A model is taken only when its header word 0 is 1 and it has a planar or caster flag. Model
    // 0 and the last index, 3999, are both included.
    VetettArnyekLathatosagREBUILDautoMindenModell();
    for (auto& c : cases) EXPECT_FLOAT_EQ(SokszogekKiterjedeseREV2[c.m][1][1], c.wantLo) << "model " << c.m;
}

TEST(ShadowTextures, BindingSwapsBetweenDepthMapsAndColouredImages) {
    vxtest::ensureGLWindow();
    GLuint names[4];
    glGenTextures(4, names);
    ArnyekTextura = names[0];
    ArnyekTextura2 = names[1];
    ArnyekKepTextura = names[2];
    ArnyekKepTextura2 = names[3];
    auto boundOn = [](GLenum unit, GLint& name, GLboolean& on) {
        glActiveTexture(unit);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
        on = glIsEnabled(GL_TEXTURE_2D);
    };
    struct {
        uint8_t dual;
        void (*swap)();
        GLuint unit2, unit3;
    } cases[] = {
        {1, ArnyekTexturaKicserelSzinesBindelesre, names[2], names[3]},
        {1, SzinesBindelesKicserelArnyekTexturara, names[0], names[1]},
        {0, ArnyekTexturaKicserelSzinesBindelesre, names[2], 0},  // unit 3 untouched
        {0, SzinesBindelesKicserelArnyekTexturara, names[0], 0},
    };
    for (auto& c : cases) {
        // Unit 3 is cleared before each case, so a case with DuplaArnyek off can show that unit 3
        // was left unbound and disabled.
        glActiveTexture(GL_TEXTURE3);
        glBindTexture(GL_TEXTURE_2D, 0);
        glDisable(GL_TEXTURE_2D);
        glActiveTexture(GL_TEXTURE0);
        DuplaArnyek = c.dual;
        // Both swaps leave unit 2 active and enabled. Unit 3 is bound and enabled only when
        // DuplaArnyek is nonzero.
        c.swap();
        GLint active = 0;
        glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
        EXPECT_EQ(active, GL_TEXTURE2) << "unit 2 stays active";
        GLint name = 0;
        GLboolean on = GL_FALSE;
        boundOn(GL_TEXTURE2, name, on);
        EXPECT_EQ(static_cast<GLuint>(name), c.unit2);
        EXPECT_TRUE(on);
        boundOn(GL_TEXTURE3, name, on);
        EXPECT_EQ(static_cast<GLuint>(name), c.unit3);
        EXPECT_EQ(on == GL_TRUE, c.unit3 != 0);
    }
    // The depth maps compare as intensity.
    glActiveTexture(GL_TEXTURE2);
    GLint mode = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_DEPTH_TEXTURE_MODE_ARB, &mode);
    EXPECT_EQ(mode, GL_INTENSITY);
    glActiveTexture(GL_TEXTURE0);
}

TEST(ShadowGrid, StampsEverySecondNewPointAwayFromTheLight) {
    vx_buildLookupTables();
    // With refresh on, each new point advances a counter and every second one stamps. A point in
    // the same whole units as the previous one is skipped without advancing the counter.
    VetettArnyekFrissithete = 1;
    arnyekkozpX = arnyekkozpY = arnyekkozpZ = 0.0f;
    ArnyekoloFeny(3.5f, 20.0f, -2.5f);  // straight above the second point (engine z 2.5)
    // (x, y, z) of each call and whether it stamps: a repeat (same whole
    // units) is skipped before the counter advances.
    struct {
        float x, y, z;
        bool stamps;
    } calls[] = {
        {0.5f, 5.2f, 0.5f, false},  // new point 1
        {0.9f, 5.9f, 0.1f, false},  // repeat of it
        {3.5f, 5.5f, 2.5f, true},   // new point 2
        {3.2f, 5.1f, 2.9f, false},  // repeat
        {-4.5f, 8.5f, 6.5f, false}, // new point 3
        {-6.5f, 8.5f, -6.5f, true}, // new point 4
    };
    int before = markedCells();
    for (auto& c : calls) {
        // Only the first three arguments decide stamping in these checks; the remaining six are
        // the same throughout.
        SokszogArnyekHozzaad(c.x, c.y, c.z, 9, 9, 9, 9, 9, 9);
        const int now = markedCells();
        EXPECT_EQ(now > before, c.stamps) << c.x << " " << c.y << " " << c.z;
        before = now;
    }
    // The stamped point (3.5, 5.5, 2.5) shades the cells below it, 2 to 9
    // units down, straight under the light.
    for (int k = 2; k <= 9; ++k) {
        // A stamped cell gives a factor of 0.1 and any unstamped cell gives 1.0. The cells run
        // from 2 to 9 units away from the point, along the light's direction.
        EXPECT_FLOAT_EQ(vx_arnyekTerkepTenyezo(3.5f, 5.5f - k, 2.5f), 0.1f) << k << " below";
    }
    EXPECT_FLOAT_EQ(vx_arnyekTerkepTenyezo(3.5f, 5.5f + 2, 2.5f), 1.0f) << "above is lit";
    EXPECT_FLOAT_EQ(vx_arnyekTerkepTenyezo(3.5f, 5.5f, 2.5f), 1.0f) << "the point itself";

    // With refresh off nothing is stamped.
    VetettArnyekFrissithete = 0;
    SokszogArnyekHozzaad(10, 10, 10, 0, 0, 0, 0, 0, 0);
    SokszogArnyekHozzaad(-10, 10, 10, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(markedCells(), before);
}

TEST(ShadowGrid, ShadowRunsFromTheLightThroughThePoint) {
    vx_buildLookupTables();
    VetettArnyekFrissithete = 1;
    // The grid is laid out around arnyekkozp, so with its centre at x 100, the point at x 100.5
    // falls near the grid's middle column.
    arnyekkozpX = 100.0f;  // the grid centre moves with the eye
    arnyekkozpY = 0.0f;
    arnyekkozpZ = 0.0f;
    // Light at world (100, 1.5, 30), so at engine z -30; the point lies level
    // with it at engine z -20: its shadow runs on towards -10.
    ArnyekoloFeny(100.0f, 1.5f, 30.0f);
    vx_gridStampCounter = 1;  // the next new point is stamped
    SokszogArnyekHozzaad(100.5f, 1.5f, -19.5f, 0, 0, 0, 0, 0, 0);
    // Eight cells: one for each distance from 2 to 9 units along the ray leading away from the
    // light.
    EXPECT_EQ(markedCells(), 8);
    for (int k = 2; k <= 9; ++k)
        EXPECT_FLOAT_EQ(vx_arnyekTerkepTenyezo(100.5f, 1.5f, -19.5f + k), 0.1f) << k;
    // Cells on the light's side of the point stay lit.
    EXPECT_FLOAT_EQ(vx_arnyekTerkepTenyezo(100.5f, 1.5f, -19.5f - 2), 1.0f);
}

TEST(ShadowGrid, PointsOutsideTheGridOrNotNumbersAreSafe) {
    vx_buildLookupTables();
    VetettArnyekFrissithete = 1;
    arnyekkozpX = arnyekkozpY = arnyekkozpZ = 0.0f;
    ArnyekoloFeny(0.0f, 20.0f, 0.0f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const float points[][3] = {{1e30f, 0, 0}, {0, -1e30f, 0}, {nan, 0, 0}, {0, 0, inf},
                               {200, 0, 0},   {0, 0, -200},   {47.5f, 0, 0}, {0, 30, 0}};
    for (int round = 0; round < 2; ++round)  // every point once stamped, once skipped
        for (auto& p : points) SokszogArnyekHozzaad(p[0], p[1], p[2], 0, 0, 0, 0, 0, 0);
    // None of these points may shade the grid: they are past its edges, non-finite, or cast
    // outside it.
    for (auto& p : points) EXPECT_FLOAT_EQ(vx_arnyekTerkepTenyezo(p[0], p[1], p[2]), 1.0f);
    // Cell 0 of each axis and anything past 95, 47, 95 lie outside.
    EXPECT_EQ(vx_arnyekTerkepCella(-48.0f, 0, 0), -1);
    EXPECT_EQ(vx_arnyekTerkepCella(47.0f, 0, 0), 95 * 48 * 96 + 24 * 96 + 48);
    EXPECT_EQ(vx_arnyekTerkepCella(48.0f, 0, 0), -1);
    // y 24 lands on layer 48, one past the 48 layers 0..47, so it is outside.
    EXPECT_EQ(vx_arnyekTerkepCella(0, 24.0f, 0), -1);
    EXPECT_EQ(vx_arnyekTerkepCella(0, 0, 0), 48 * 48 * 96 + 24 * 96 + 48);
}
