// Animation frames read from files beside a model: which files count, the
// frame order (base, files 0, 1, ..., base), the frame limit, and frame files
// that do not match their base. Built with AddressSanitizer and UBSan: a
// frame file with other limbs or polygon counts must not make a load or a
// later playback touch memory outside its arrays.
#include <cstdlib>
#include <set>
#include <vector>

#include "core/polygon_pool.h"
#include "glm_test_util.h"
#include "resources/animation_frames.h"
#include "world/animation.h"

using glmtest::block;
using glmtest::Loader;

namespace {

// A limb of `tris` triangles with every coordinate equal to `value`.
std::string limb(int tris, float value) {
    std::string v = std::to_string(value);
    return block("coords", std::vector<std::string>(3 * tris, v + ", " + v + ", " + v + ","));
}

// x of vertex 0 of triangle k in a frame's position array.
float frameX(int m, int f, int l, int k = 0) { return ModellekAnimpontok[m][f][l][2][9 * k]; }

float poolX(int m, int l, int k = 0) { return Modellek[ModellekLimbTulajdonsagaiO[m][l][3] + k]->v[5]; }

bool noneStored(int m) {
    for (int f = 0; f < MAX_ANIM_KULCS; ++f)
        for (int l = 0; l < MAX_ANIM_LIMB; ++l)
            for (int k = 0; k < 3; ++k)
                if (ModellekAnimpontok[m][f][l][k]) return false;
    return true;
}

}  // namespace

TEST_F(Loader, FrameFilesBesideTheBase) {
    const struct {
        const char* what;
        std::vector<int> files;  // frame file numbers written; -1 a file that is no model
        int frames;
    } cases[] = {
        {"no frame files", {}, 0},
        {"files 0 and 1", {0, 1}, 4},
        {"file 1 without file 0", {1}, 0},
        {"files 0 to 11: only 0 to 8 are read", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 11},
    };
    int m = 40;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = "anim" + std::to_string(m) + ".glm";
        for (int f : c.files) tree.write("DATA/glm/" + name + "." + std::to_string(f), limb(1, 100.0f * (f + 1)));
        load(limb(1, 5), m, name);
        ASSERT_EQ(OsszesFrame(m), c.frames);
        if (c.frames) {
            EXPECT_EQ(ModellekAnimTart[m][0], 1.0);
            EXPECT_EQ(ModellekAnimTart[m][1], 0.01);
            EXPECT_EQ(frameX(m, 1, 1), 5.0f);
            for (int f = 2; f < c.frames; ++f) EXPECT_EQ(frameX(m, f, 1), 100.0f * (f - 1)) << "frame " << f;
            EXPECT_EQ(frameX(m, c.frames, 1), 5.0f);
            EXPECT_EQ(ModellekAnimpontok[m][c.frames + 1 < MAX_ANIM_KULCS ? c.frames + 1 : 0][1][2], nullptr);
        } else {
            EXPECT_TRUE(noneStored(m));
        }
        // Every scratch load was deleted again, one-triangle files included,
        // its separator record with it: the pool ends with the model.
        EXPECT_EQ(ModellekTulajdonsagai[3999][0], 0u);
        EXPECT_EQ(OsszesBetoltottSokszog, ModellekLimbTulajdonsagaiO[m][1][4]);
        ++m;
    }
}

TEST_F(Loader, FramesOnlyForLoadedModelsBelow600) {
    tree.write("DATA/glm/big.glm.0", limb(1, 100));
    load(limb(1, 5), 600, "big.glm");
    EXPECT_EQ(ModellekTulajdonsagai[600][0], 1u);
    EXPECT_EQ(OsszesFrame(600), 0);
    EXPECT_EQ(OsszesBetoltottSokszog, ModellekLimbTulajdonsagaiO[600][1][4]);  // no scratch loads

    // A base file without coordinates is no model: its frame files are not read.
    tree.write("DATA/glm/empty.glm.0", limb(1, 100));
    load("// no coordinates\n", 41, "empty.glm");
    EXPECT_EQ(ModellekTulajdonsagai[41][0], 0u);
    EXPECT_TRUE(noneStored(41));

    // A frame file that is no model ends the list; the base closes it.
    tree.write("DATA/glm/gap.glm.0", limb(1, 100));
    tree.write("DATA/glm/gap.glm.1", "// nothing here\n");
    tree.write("DATA/glm/gap.glm.2", limb(1, 300));
    load(limb(1, 5), 42, "gap.glm");
    EXPECT_EQ(OsszesFrame(42), 3);
    EXPECT_EQ(frameX(42, 2, 1), 100.0f);
    EXPECT_EQ(frameX(42, 3, 1), 5.0f);
}

TEST_F(Loader, FramesThatDoNotMatchTheirBasePlayInsideTheirArrays) {
    // Base: limbs of 2 and 1 triangles. File 0: one limb of one triangle.
    // File 1: three limbs of 3, 2 and 1 triangles.
    tree.write("DATA/glm/odd.glm.0", limb(1, 100));
    tree.write("DATA/glm/odd.glm.1", limb(3, 200) + limb(2, 210) + limb(1, 220));
    load(limb(2, 5) + limb(1, 6), 50, "odd.glm");
    load(limb(1, 77), 51, "after.glm");
    ASSERT_EQ(OsszesFrame(50), 4);
    EXPECT_EQ(vx_animFramePolys[50][2][1], 1u);
    EXPECT_EQ(ModellekAnimpontok[50][2][2][2], nullptr);
    EXPECT_EQ(vx_animFramePolys[50][3][1], 3u);
    EXPECT_EQ(vx_animFramePolys[50][3][3], 1u);  // a limb the base lacks is stored, never played

    // Exactly frame 2: the one triangle that file holds moves, the rest stays.
    ModellMozgas(50, 2.0, true);
    EXPECT_EQ(poolX(50, 1, 0), 100.0f);
    EXPECT_EQ(poolX(50, 1, 1), 5.0f);
    EXPECT_EQ(poolX(50, 2, 0), 6.0f);

    // Every position along the loop, both blends and the per-frame step.
    for (double t = 0.0; t < 6.0; t += 0.05) ModellMozgas(50, t, true);
    AnimacioSebessege(50, 0.5f);
    for (int i = 0; i < 40; ++i) MindenMozgasElvegez();
    EXPECT_EQ(poolX(51, 1), 77.0f);  // the next model's records are untouched
}

TEST(AnimationFrameStore, CountsAndNumbersOutsideTheTable) {
    tagSOKSZOG records[8] = {};
    tagSOKSZOG* pointers[8];
    for (int i = 0; i < 8; ++i) {
        records[i].v[5] = static_cast<float>(i);
        pointers[i] = &records[i];
    }
    Modellek = pointers;
    MAX_SOKSZOGEK = 8;

    // A zero count still gets arrays, without ever asking for zero bytes.
    static std::set<size_t> sizes;
    vx_poolMalloc = [](size_t n) -> void* {
        sizes.insert(n);
        return n ? std::malloc(n) : nullptr;
    };
    ModellLimbAnimacioPufferel(5, 1, 4, 3, 1);
    ModellLimbAnimacioPufferel(5, 2, 4, 1, 1);
    EXPECT_EQ(sizes.count(0), 0u);
    for (int l = 1; l <= 2; ++l) {
        EXPECT_NE(ModellekAnimpontok[5][1][l][2], nullptr);
        EXPECT_EQ(vx_animFramePolys[5][1][l], 0u);
    }

    // A range past the pool stores the records that exist; storing again replaces.
    ModellLimbAnimacioPufferel(5, 3, 6, ~0ull, 2);
    ModellLimbAnimacioPufferel(5, 3, 6, ~0ull, 2);
    EXPECT_EQ(vx_animFramePolys[5][2][3], 2u);
    EXPECT_EQ(ModellekAnimpontok[5][2][3][2][9], 7.0f);

    // Slots past 599, limbs from 128 on and frames above 11 store nothing.
    ModellLimbAnimacioPufferel(600, 1, 1, 2, 1);
    ModellLimbAnimacioPufferel(5, 128, 1, 2, 1);
    ModellLimbAnimacioPufferel(5, 1, 1, 2, 12);
    ModellLimbAnimacioPufferel(5, 1, 1, 2, 0xFFFFFFFFu);
    ModellAnimacioPufferel(600, 1, 1);
    ModellAnimacioPufferel(5, 4000, 1);
    ModellAnimacioPufferel(5, 1, 12);
    AnimTorol(600);
    AnimTorol(0xFFFFFFFFu);

    AnimTorol(5);
    EXPECT_EQ(ModellekAnimpontok[5][2][3][2], nullptr);
    EXPECT_EQ(vx_animFramePolys[5][2][3], 0u);
    vx_poolMalloc = std::malloc;
    Modellek = nullptr;
}
