// Model deletion and cloning on models loaded from small files: records of
// later models move down and their ranges follow, the cursor drops back to a
// deleted last model's separator, clones share their source's records and
// go with it. Built with AddressSanitizer and UBSan, so numbers past the
// tables and broken ranges must not touch memory outside them.
#include <climits>
#include <cstring>
#include <vector>

#include "glm_test_util.h"
#include "render/projection.h"
#include "resources/model_delete.h"
#include "resources/model_settings.h"
#include "world/animation.h"
#include "world/instances.h"

using glmtest::block;
using glmtest::Loader;

namespace {

// A limb of `tris` triangles whose vertex k sits at (base + k) on every axis.
std::string limb(int tris, float base) {
    std::vector<std::string> lines;
    for (int k = 0; k < 3 * tris; ++k) {
        std::string v = std::to_string(base + k);
        lines.push_back(v + ", " + v + ", " + v + ",");
    }
    return block("coords", lines);
}

uint32_t records(int m) {
    uint32_t n = 0;
    for (uint32_t l = 1; l <= ModellekTulajdonsagai[m][1]; ++l)
        n += static_cast<uint32_t>(ModellekLimbTulajdonsagaiO[m][l][4] - ModellekLimbTulajdonsagaiO[m][l][3] + 1);
    return n;
}

// Every vertex x of a model, limb by limb, read through its ranges.
std::vector<float> vertexXs(int m) {
    std::vector<float> xs;
    for (uint32_t l = 1; l <= ModellekTulajdonsagai[m][1]; ++l)
        for (uint64_t p = ModellekLimbTulajdonsagaiO[m][l][3]; p <= ModellekLimbTulajdonsagaiO[m][l][4]; ++p)
            for (int j = 0; j < 3; ++j) xs.push_back(Modellek[p]->v[8 * j + 5]);
    return xs;
}

std::vector<uint64_t> ranges(int m) {
    std::vector<uint64_t> r;
    for (uint32_t l = 1; l <= ModellekTulajdonsagai[m][1]; ++l) {
        r.push_back(ModellekLimbTulajdonsagaiO[m][l][3]);
        r.push_back(ModellekLimbTulajdonsagaiO[m][l][4]);
    }
    return r;
}

// Settings a deletion clears and a clone copies, set to something non-zero.
void giveSettings(int m) {
    ModellDofLehetE[m] = 1;
    ModellDofTavolsagok[m][1] = 30;
    MODELL_CULL_VANE[m] = 2;
    BumpTextura[m] = 19;
    ModellreShaderAkasztva[m] = 3;
    ModellEltakarasiInformacioI[m][7] = 5;
    ModellEltakarasiInformacioI[m][8] = 6;  // past the eight setting words: kept
    ModellArnyekozoParameterekREV2[m][3] = 1;
    ModellLoopolhatLetilt[m] = 1;
    ModellSpecialisSzinezes(m, 0.5f, 0.25f, 1.0f);
    ModellekUtkozesVanE[m] = 1;
    ModellekMozoghatE[m] = 1;
    ModellGravitacioB[m] = 1;          // neither cleared nor copied
    EzAModellEhhezVanLinkelve[m] = 9;  // neither cleared nor copied
}

}  // namespace

TEST_F(Loader, DeletingAModelMovesLaterRecordsDown) {
    const struct {
        const char* what;
        std::string middle;
    } cases[] = {
        {"four records in two limbs", limb(3, 100) + limb(1, 200)},
        {"a single record", limb(1, 100)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        load(limb(1, 10) + limb(2, 20), 10);
        load(c.middle, 11, "middle.glm");
        load(limb(2, 30) + limb(1, 40), 12, "last.glm");
        giveSettings(11);
        ModellekVideoH[12][1].w[0] = 77;
        // its records and the zeroed record the loader put before them
        const uint32_t removed = records(11) + 1, cursor = OsszesBetoltottSokszog;
        const std::vector<uint64_t> before = ranges(12), first = ranges(10);
        const std::vector<float> xs = vertexXs(12);

        ModellTorol(11);
        EXPECT_EQ(OsszesBetoltottSokszog, cursor - removed);
        const std::vector<uint64_t> after = ranges(12);
        ASSERT_EQ(after.size(), before.size());
        for (size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i], before[i] - removed);
        EXPECT_EQ(vertexXs(12), xs);  // the same polygons under the new numbers
        EXPECT_EQ(ranges(10), first);
        EXPECT_EQ(ModellekVideoH[12][1].w[0], 77u);

        EXPECT_EQ(ModellekTulajdonsagai[11][0], 0u);
        EXPECT_EQ(ModellekUtkozesVanE[11], 0);
        EXPECT_EQ(ModellDofLehetE[11] + ModellDofTavolsagok[11][1] + MODELL_CULL_VANE[11] + BumpTextura[11] +
                      ModellEltakarasiInformacioI[11][7] + ModellArnyekozoParameterekREV2[11][3] +
                      ModellLoopolhatLetilt[11] + modellekSpecialisSzinezes[11],
                  0u);
        EXPECT_EQ(ModellreShaderAkasztva[11], 0);
        EXPECT_EQ(modellekSpecialisSzinezesB[11], 0.0f);
        EXPECT_EQ(ModellEltakarasiInformacioI[11][8], 6u);
        EXPECT_EQ(ModellGravitacioB[11], 1);

        for (int m : {12, 10}) ModellTorol(m);
    }
}

TEST_F(Loader, DeletingTheLastModelGivesBackItsSeparator) {
    load(limb(2, 10), 10);
    const uint32_t before = OsszesBetoltottSokszog;
    load(limb(1, 20), 11, "one.glm");  // a file of a single triangle goes too
    const uint64_t first = ModellekLimbTulajdonsagaiO[11][1][3];
    ModellTorol(11);
    EXPECT_EQ(ModellekTulajdonsagai[11][0], 0u);
    EXPECT_EQ(OsszesBetoltottSokszog, before);
    load(limb(1, 30), 12, "next.glm");
    EXPECT_EQ(ModellekLimbTulajdonsagaiO[12][1][3], first);  // behind a new separator where the old one was

    // A second deletion, or one of a free number, changes nothing but the tint.
    const uint32_t cursor = OsszesBetoltottSokszog;
    ModellSpecialisSzinezes(11, 1, 1, 1);
    ModellTorol(11);
    EXPECT_EQ(OsszesBetoltottSokszog, cursor);
    EXPECT_EQ(modellekSpecialisSzinezes[11], 0);
}

TEST_F(Loader, BrokenRangesOnlyUnloadTheModel) {
    const struct {
        const char* what;
        void (*spoil)(int m);
    } cases[] = {
        {"first after last", [](int m) { ModellekLimbTulajdonsagaiO[m][1][3] = ModellekLimbTulajdonsagaiO[m][1][4] + 1; }},
        {"last past the cursor", [](int m) { ModellekLimbTulajdonsagaiO[m][1][4] = OsszesBetoltottSokszog + 5; }},
        {"last past the pool", [](int m) { ModellekLimbTulajdonsagaiO[m][1][4] = ~0ull; }},
        {"first at record 0", [](int m) { ModellekLimbTulajdonsagaiO[m][1][3] = 0; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        load(limb(1, 10), 10);
        load(limb(2, 20), 11, "b.glm");
        load(limb(1, 30), 12, "c.glm");
        c.spoil(11);
        const uint32_t cursor = OsszesBetoltottSokszog;
        const std::vector<uint64_t> later = ranges(12);
        ModellTorol(11);
        EXPECT_EQ(ModellekTulajdonsagai[11][0], 0u);
        EXPECT_EQ(OsszesBetoltottSokszog, cursor);
        EXPECT_EQ(ranges(12), later);
        ModellTorol(12);
        ModellTorol(10);
        OsszesBetoltottSokszog = 0;
    }
    for (int32_t m : {-1, 4000, INT_MAX, INT_MIN}) ModellTorol(m);

    // A limb count past the limb table reads no further than the table.
    load(limb(1, 10), 10);
    ModellekTulajdonsagai[10][1] = 100000;
    ModellTorol(10);
    EXPECT_EQ(ModellekTulajdonsagai[10][0], 0u);
}

TEST_F(Loader, ClonesShareTheSourceAndGoWithIt) {
    load(limb(1, 10), 10);
    load(limb(2, 20) + limb(1, 30), 11, "source.glm");
    giveSettings(11);
    Modellelhelyez(11, 1, 2, 3);
    ModellekVideoH[11][2].w[0] = 77;
    ModellekVideoH[11][2].w[3] = 3;
    SokszogekKiterjedeseREV2[11][1][0] = 5;

    ModellKlonoz(11, 20);
    EXPECT_EQ(std::memcmp(ModellekTulajdonsagai[20], ModellekTulajdonsagai[11], sizeof ModellekTulajdonsagai[20]), 0);
    EXPECT_EQ(ranges(20), ranges(11));
    EXPECT_EQ(ModellekLimbTulajdonsagai[20][0][2], -3.0f);  // starts at the source's place
    EXPECT_EQ(ModellekVideoH[20][2].w[0], 77u);
    EXPECT_EQ(klonvagyoke[20], 11u);
    EXPECT_EQ(ModellDofTavolsagok[20][1], 30);
    EXPECT_EQ(ModellreShaderAkasztva[20], 3);
    EXPECT_EQ(modellekSpecialisSzinezesG[20], 0.25f);
    EXPECT_EQ(ModellekMozoghatE[20], 1);
    EXPECT_EQ(ModellGravitacioB[20], 0);  // not copied: gravity, links, view boxes, playback mode
    EXPECT_EQ(EzAModellEhhezVanLinkelve[20], 0);
    EXPECT_EQ(SokszogekKiterjedeseREV2[20][1][0], 0.0f);
    EXPECT_EQ(ModellLoopolhatLetilt[20], 0);

    // A clone of a clone is marked with the model that owns the records.
    ModellKlonoz(20, 21);
    EXPECT_EQ(klonvagyoke[21], 11u);

    // An earlier model's deletion renumbers clone and source alike.
    ModellTorol(10);
    EXPECT_EQ(ranges(20), ranges(11));
    EXPECT_EQ(ranges(21), ranges(11));

    // Deleting a clone leaves the source drawing as before.
    const uint32_t cursor = OsszesBetoltottSokszog;
    const std::vector<uint64_t> source = ranges(11);
    ModellTorol(20);
    EXPECT_EQ(ModellekTulajdonsagai[20][0] + ModellekTulajdonsagai[20][1] + klonvagyoke[20], 0u);
    EXPECT_EQ(ModellekVideoH[20][2].w[0], 0u);  // the source's buffer names are forgotten, not deleted
    EXPECT_EQ(ModellekTulajdonsagai[11][0], 1u);
    EXPECT_EQ(ranges(11), source);
    EXPECT_EQ(ModellekVideoH[11][2].w[0], 77u);
    EXPECT_EQ(OsszesBetoltottSokszog, cursor);

    // Deleting the source unloads the clones still left, and only those:
    // model 0, whose number is the "no clone" mark, takes no other model along.
    load(limb(1, 50), 0, "zero.glm");
    ModellTorol(0);
    EXPECT_EQ(ModellekTulajdonsagai[11][0], 1u);
    EXPECT_EQ(ModellekTulajdonsagai[21][0], 1u);
    ModellTorol(11);
    EXPECT_EQ(ModellekTulajdonsagai[21][0] + ModellekTulajdonsagai[21][1] + klonvagyoke[21], 0u);
}

TEST_F(Loader, CloningIntoALoadedNumberDeletesItFirst) {
    load(limb(3, 10), 10);
    load(limb(1, 20), 11, "source.glm");
    const uint32_t cursor = OsszesBetoltottSokszog, removed = records(10) + 1;
    ModellKlonoz(11, 10);
    EXPECT_EQ(OsszesBetoltottSokszog, cursor - removed);  // 10's own records and separator do not stay behind
    EXPECT_EQ(ranges(10), ranges(11));
    EXPECT_EQ(vertexXs(10), vertexXs(11));
    EXPECT_EQ(klonvagyoke[10], 11u);
}

TEST_F(Loader, CloneCallsOutsideTheRulesChangeNothing) {
    load(limb(1, 10), 11);
    const struct {
        uint32_t src, dst;
    } cases[] = {{0, 20}, {11, 11}, {4000, 20}, {0xFFFFFFFFu, 20}, {11, 4000}, {11, 0xFFFFFFFFu}};
    for (const auto& c : cases) ModellKlonoz(c.src, c.dst);
    EXPECT_EQ(ModellekTulajdonsagai[20][0], 0u);
    EXPECT_EQ(klonvagyoke[20], 0u);
    EXPECT_EQ(klonvagyoke[11], 0u);
    EXPECT_EQ(ModellekTulajdonsagai[11][0], 1u);
}

TEST_F(Loader, ReloadingWithoutFrameFilesGivesNoAnimation) {
    tree.write("DATA/glm/walk.glm.0", limb(1, 50));
    load(limb(1, 10), 30, "walk.glm");
    ASSERT_EQ(OsszesFrame(30), 3);
    ModellTorol(30);
    EXPECT_EQ(OsszesFrame(30), 0);
    EXPECT_EQ(ModellekAnimpontok[30][2][1][2], nullptr);
    load(limb(1, 10), 30, "still.glm");
    EXPECT_EQ(OsszesFrame(30), 0);
    for (int f = 0; f < MAX_ANIM_KULCS; ++f) EXPECT_EQ(ModellekAnimpontok[30][f][1][2], nullptr) << f;
}
