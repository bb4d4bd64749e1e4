// The combat model sets: every pose file lands in its own number of the
// block (checked against the same file loaded on its own), the ninth number
// of each block is cleared, unnamed slots look up the bare prefixes, names
// that would leave the model folder or fill their whole entry load nothing
// and read nothing past it, and deleting the block leaves its neighbours.
// Built with AddressSanitizer and UBSan: a name read past its 256 bytes
// fails the run.
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "glm_test_util.h"
#include "resources/combat_models.h"
#include "resources/fight_teams.h"
#include "resources/model_delete.h"

using glmtest::Loader;
using glmtest::triangle;

namespace {

const char* const kPoses[8] = {"harc_normal_",   "harc_faradt_",   "harc_vedekezik_",  "harc_megtamadva_",
                               "harc_tamad_",    "harc_osszeesik_", "harc_tamad_tech_", "harc_tamad_varazsol_"};
const char* const kFighters[3] = {"kardos.glm", "ijasz.glm", "torpe.glm"};

bool loaded(int m) { return ModellekTulajdonsagai[m][0] == 1; }

// Every vertex (all eight floats) of a model, limb by limb.
std::vector<float> vertices(int m) {
    std::vector<float> v;
    for (uint32_t l = 1; l <= ModellekTulajdonsagai[m][1]; ++l)
        for (uint64_t p = ModellekLimbTulajdonsagaiO[m][l][3]; p <= ModellekLimbTulajdonsagaiO[m][l][4]; ++p)
            v.insert(v.end(), Modellek[p]->v, Modellek[p]->v + 24);
    return v;
}

void setFileName(int team, int slot, const std::string& name) {
    snprintf(Csapat_KarakterFilenev[team][slot], sizeof(Csapat_KarakterFilenev[team][slot]), "%s", name.c_str());
}

class CombatModels : public Loader {
protected:
    void SetUp() override {
        Loader::SetUp();
        for (const char* f : kFighters)
            for (const char* p : kPoses) tree.copyFixture(std::string("fight/glm/") + p + f, std::string("DATA/glm/") + p + f);
    }
};

}  // namespace

TEST_F(CombatModels, EachPoseFileLandsInItsNumberAndTheNinthIsCleared) {
    // the three fighters in team 0, the archer again in slot 15 of team 1
    const struct {
        int team, slot;
        const char* name;
    } slots[] = {{0, 0, kFighters[0]}, {0, 1, kFighters[1]}, {0, 2, kFighters[2]}, {1, 15, kFighters[1]}};
    for (const auto& s : slots) setFileName(s.team, s.slot, s.name);
    load(triangle(), 2008);  // stands where slot 0's ninth number is
    load(triangle(), 2640);  // just past the block
    ASSERT_TRUE(loaded(2008));

    KarakterCsapatModellekBetolt();

    for (const auto& s : slots) {
        const int b = 2000 + 320 * s.team + 20 * s.slot;
        EXPECT_EQ(b, vx_harcModellAlap(s.team, s.slot));
        for (int k = 0; k < 8; ++k) {
            SCOPED_TRACE(std::string(kPoses[k]) + s.name);
            ASSERT_TRUE(loaded(b + k));
            ModellBetolt((std::string(kPoses[k]) + s.name).c_str(), 100);
            EXPECT_EQ(vertices(b + k), vertices(100));
            ModellTorol(100);
        }
        EXPECT_FALSE(loaded(b + 8));
    }
    // the poses differ, so the order above is a real check
    EXPECT_NE(vertices(2000), vertices(2004));
    // slots without a name find no bare-prefix files here
    EXPECT_FALSE(loaded(2060));
    EXPECT_FALSE(loaded(2320));
    EXPECT_TRUE(loaded(2640));
}

TEST_F(CombatModels, AnEmptyNameLooksUpTheBarePrefixes) {
    // pose k's bare-prefix file is a triangle at (k + 1, k + 1, k + 1)
    for (int k = 0; k < 8; ++k) tree.write(std::string("DATA/glm/") + kPoses[k], triangle(k + 1.0f, k + 1.0f, k + 1.0f));
    KarakterCsapatModellekBetolt();
    for (int b : {2000, 2300, 2620})
        for (int k = 0; k < 8; ++k) {
            ASSERT_TRUE(loaded(b + k)) << b + k;
            EXPECT_FLOAT_EQ(vert(b + k, 1, 0)[5], k + 1.0f) << b + k;
        }
}

TEST_F(CombatModels, NamesThatLeaveTheFolderOrFillTheirEntryLoadNothing) {
    // a pose file two folders up from a folder named like the prefix: a
    // name starting with a separator would climb out to it
    ASSERT_EQ(mkdir(tree.path("DATA/glm/harc_normal_").c_str(), 0755), 0);
    tree.write("DATA/harc_normal_x.glm", triangle());
    setFileName(0, 0, "/../../harc_normal_x.glm");
    setFileName(0, 1, "\\..\\..\\harc_normal_x.glm");
    // the last entry of the table filled to its end with no terminating zero
    memset(Csapat_KarakterFilenev[1][15], 'a', sizeof(Csapat_KarakterFilenev[1][15]));
    KarakterCsapatModellekBetolt();
    for (int b : {2000, 2020, 2620}) EXPECT_FALSE(loaded(b)) << b;
}

TEST_F(CombatModels, DeletingTheBlockLeavesItsNeighbours) {
    // an empty block first: nothing to do, nothing moves
    load(triangle(1, 1, 1), 1999);
    const uint32_t cursor = OsszesBetoltottSokszog;
    KarakterCsapatModellekTorol();
    EXPECT_EQ(OsszesBetoltottSokszog, cursor);
    EXPECT_TRUE(loaded(1999));

    for (int f = 0; f < 3; ++f) setFileName(f / 2, f, kFighters[f]);
    KarakterCsapatModellekBetolt();
    load(triangle(2, 2, 2), 2015);  // one of slot 0's reserved numbers
    load(triangle(3, 3, 3), 2640);
    ASSERT_TRUE(loaded(2000));
    ASSERT_TRUE(loaded(2320 + 40));

    KarakterCsapatModellekTorol();
    for (int m = 2000; m < 2640; ++m) ASSERT_FALSE(loaded(m)) << m;
    ASSERT_TRUE(loaded(1999));
    ASSERT_TRUE(loaded(2640));
    EXPECT_FLOAT_EQ(vert(1999, 1, 0)[5], 1.0f);
    EXPECT_FLOAT_EQ(vert(2640, 1, 0)[5], 3.0f);
}
