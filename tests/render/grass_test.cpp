// Grass: the counts, backups, restore and sway of the blade models 1 and 2 on
// a private pool (ranges, the 4096 limit, heights and the phase), and a tuft
// of blades at two sway phases in real engine frames, drawn from the pool and
// from vertex buffers, compared with golden pictures.
//
// Regenerating the golden pictures after an intended change (from the build
// folder):
//   VEXEL_UPDATE_GOLDEN=1 xvfb-run -a -s "-screen 0 800x600x24" ctest -R GrassFrames
// then look at tests/fixtures/golden/grass_*.png before committing them.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "core/core_globals.h"
#include "core/frame_clock.h"
#include "render/frame.h"
#include "render/grass.h"
#include "render/terrain_drawer.h"
#include "resources/resource_tables.h"
#include "resources/vertex_upload.h"
#include "test_support.h"

namespace {

// ---- tables on a private pool -------------------------------------------------

class GrassTables : public ::testing::Test {
protected:
    std::vector<tagSOKSZOG> records_;
    std::vector<tagSOKSZOG*> pointers_;

    void SetUp() override {
        records_.assign(12000, tagSOKSZOG{});
        for (auto& r : records_) pointers_.push_back(&r);
        Modellek = pointers_.data();
        MAX_SOKSZOGEK = static_cast<uint32_t>(records_.size());
    }

    // Model m of two limbs covering pool records first..last; every vertex of
    // record i at (i, y, -i) with y above both thresholds unless given.
    void blades(uint32_t m, uint32_t first, uint32_t last, float y = 1.0f) {
        ModellekTulajdonsagai[m][0] = 1;
        ModellekTulajdonsagai[m][1] = 2;
        ModellekTulajdonsagai[m][9] = 1;
        const uint32_t split = first + (last - first) / 2;
        ModellekLimbTulajdonsagaiO[m][1][3] = first;
        ModellekLimbTulajdonsagaiO[m][1][4] = split;
        ModellekLimbTulajdonsagaiO[m][2][3] = split + 1;
        ModellekLimbTulajdonsagaiO[m][2][4] = last;
        for (uint32_t i = first; i <= last; ++i)
            for (int k = 0; k < 3; ++k) {
                records_[i].v[8 * k + 5] = static_cast<float>(i);
                records_[i].v[8 * k + 6] = y;
                records_[i].v[8 * k + 7] = -static_cast<float>(i);
            }
    }

    float x(uint32_t record, int vertex = 0) const { return records_[record].v[8 * vertex + 5]; }
};

}  // namespace

TEST_F(GrassTables, CountsBackupsRestoreAndSwayRange) {
    struct {
        const char* what;
        bool loaded;
        uint32_t polygons;  // records first..first + polygons
        uint32_t count;
    } cases[] = {
        {"empty models", false, 0, 0},
        {"one polygon", true, 1, 1},
        {"two polygons", true, 2, 2},
        {"three polygons", true, 3, 3},
        {"more than 4096", true, 5000, 4096},
    };
    const uint32_t first[2] = {1, 6001};  // model 1, model 2
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (uint32_t m : {1u, 2u}) {
            memset(ModellekTulajdonsagai[m], 0, sizeof ModellekTulajdonsagai[m]);
            memset(ModellekLimbTulajdonsagaiO[m], 0, sizeof ModellekLimbTulajdonsagaiO[m]);
            if (c.loaded) blades(m, first[m - 1], first[m - 1] + c.polygons);
        }
        memset(FuvekTavoli, 0, sizeof FuvekTavoli);
        memset(FuvekKozeli, 0, sizeof FuvekKozeli);
        const std::vector<tagSOKSZOG> before = records_;

        FuszalakFelkeszit();
        EXPECT_EQ(atmasolmeret, c.count);
        EXPECT_EQ(atmasolmeretm, c.count);
        const float* backup[2] = {FuvekTavoli, FuvekKozeli};
        for (int b = 0; b < 2; ++b) {
            // Saved from 3 polygons on, 9 floats each; nothing beyond the count.
            const uint32_t saved = c.count >= 3 ? c.count : 0;
            const uint32_t last = saved ? saved - 1 : 0;
            EXPECT_EQ(backup[b][9 * last + 3], saved ? static_cast<float>(first[b] + last) : 0.0f);
            EXPECT_EQ(backup[b][9 * last + 8], saved ? -static_cast<float>(first[b] + last) : 0.0f);
            EXPECT_EQ(backup[b][9 * saved], 0.0f);
        }

        Szelero = 1.0;
        SzelX = 0.0;
        SzelXjelenleg = 90.0;
        const float step = static_cast<float>(14.0 * std::sin(90.0 / 180.0 * 3.14));
        FuszalakUjraAnimal();
        for (uint32_t m : {1u, 2u}) {
            const uint32_t f = first[m - 1];
            if (c.count) {
                EXPECT_NEAR(x(f + c.count - 1, 2), f + c.count - 1 + step, 1e-3) << "model " << m;
                EXPECT_EQ(ModellekTulajdonsagai[m][9], 0u) << "model " << m << ": buffers out of date";
            }
            EXPECT_EQ(x(f + c.count), before[f + c.count].v[5]) << "model " << m << ": first polygon past the range";
        }

        FuszalakEredeti();
        for (uint32_t m : {1u, 2u}) {
            const uint32_t f = first[m - 1];
            if (c.count >= 3) {
                EXPECT_EQ(memcmp(&records_[f], &before[f], sizeof(tagSOKSZOG) * c.count), 0) << "model " << m;
            } else if (c.count) {
                EXPECT_NE(x(f), before[f].v[5]) << "model " << m << ": nothing saved, nothing restored";
            }
        }
        if (!c.loaded) {
            EXPECT_EQ(memcmp(records_.data(), before.data(), sizeof(tagSOKSZOG) * records_.size()), 0);
        }
    }
}

TEST_F(GrassTables, SwayByHeightWithThePhaseMovingTwicePerCall) {
    // Records 1..5 and 11..15 at the heights below; 6 and 16 end the models.
    const float heights[] = {0.1f, 0.3f, 0.4f, 0.5f, -1.0f};
    const double factor[] = {0, 4, 4, 14, 0};
    for (uint32_t m : {1u, 2u}) {
        const uint32_t f = m == 1 ? 1 : 11;
        blades(m, f, f + 5);
        for (int h = 0; h < 5; ++h)
            for (int k = 0; k < 3; ++k) {
                records_[f + h].v[8 * k + 5] = 0.0f;
                records_[f + h].v[8 * k + 6] = heights[h];
            }
    }
    FuszalakFelkeszit();
    ASSERT_EQ(atmasolmeret, 5u);

    // With 3.14 for pi, half a turn still leaves sin(p) at 0.0016; the frame
    // rate plays no part.
    fps = fpss = 7.0f;
    Szelero = 1.0;
    SzelX = 0.005;
    SzelXjelenleg = 179.36;
    FuszalakUjraAnimal();
    const double phase[2] = {180.0, 180.64};
    for (uint32_t m : {1u, 2u}) {
        const double s = std::sin(phase[m - 1] / 180.0 * 3.14);
        for (int h = 0; h < 5; ++h)
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(x((m == 1 ? 1 : 11) + h, k), factor[h] * s, 1e-7)
                    << "model " << m << " at y " << heights[h];
    }
    EXPECT_NEAR(SzelXjelenleg, 180.64, 1e-9);

    // The phase wraps into 0..360.
    SzelXjelenleg = 359.5;
    FuszalakUjraAnimal();
    EXPECT_NEAR(SzelXjelenleg, 0.78, 1e-9);
}

// ---- a tuft in engine frames ---------------------------------------------------

namespace {

constexpr int kW = 800, kH = 600;
// The centre 480 x 360 of the frame, shrunk three times to 160 x 120.
constexpr int kCropX = 160, kCropY = 120, kCropW = 480, kCropH = 360, kShrink = 3;

// Appends a triangle of three (x, y, z) corners facing +z.
void addTriangle(const float (&c)[3][3]) {
    tagSOKSZOG* rec = Modellek[++OsszesBetoltottSokszog];
    for (int k = 0; k < 3; ++k) {
        float* p = &rec->v[8 * k];
        p[0] = p[1] = p[2] = p[3] = 0.0f;
        p[4] = 1.0f;
        p[5] = c[k][0];
        p[6] = c[k][1];
        p[7] = c[k][2];
    }
}

// A blade standing at (x, 0, z): a tapering stem up to 0.3 (two triangles)
// and a tip triangle up to `height`.
void addBlade(float x, float z, float height) {
    const float w = 0.035f, m = 0.025f;
    addTriangle({{x - w, 0, z}, {x + w, 0, z}, {x + m, 0.3f, z}});
    addTriangle({{x - w, 0, z}, {x + m, 0.3f, z}, {x - m, 0.3f, z}});
    addTriangle({{x - m, 0.3f, z}, {x + m, 0.3f, z}, {x, height, z}});
}

// Blade model m: limb 1 the blades, limb 2 a strip of soil at their feet
// (its last triangle closes the model and stays out of the sway anyway).
void tuftModel(uint32_t m, float z, const std::vector<std::pair<float, float>>& blades, uint32_t slot) {
    ModellekTulajdonsagai[m][0] = 1;
    ModellekTulajdonsagai[m][1] = 2;
    ModellekTulajdonsagai[m][2] = 1;
    ModellekTulajdonsagai[m][3] = 1;  // plain textures
    float* root = ModellekLimbTulajdonsagai[m][0];
    root[0] = 0.0f;
    root[1] = -0.35f;
    root[2] = -1.7f;
    root[3] = 360.0f - 30.0f;
    root[4] = root[5] = 360.0f;
    uint64_t* limb = ModellekLimbTulajdonsagaiO[m][1];
    limb[3] = OsszesBetoltottSokszog + 1;
    for (const auto& b : blades) addBlade(b.first, z, b.second);
    limb[4] = OsszesBetoltottSokszog;
    limb[5] = slot;
    limb = ModellekLimbTulajdonsagaiO[m][2];
    limb[3] = OsszesBetoltottSokszog + 1;
    addTriangle({{-0.75f, 0, z - 0.1f}, {0.75f, 0, z - 0.1f}, {0.75f, 0, z + 0.15f}});
    addTriangle({{-0.75f, 0, z - 0.1f}, {0.75f, 0, z + 0.15f}, {-0.75f, 0, z + 0.15f}});
    limb[4] = OsszesBetoltottSokszog;
    limb[5] = 19;
    for (uint32_t l = 1; l <= 2; ++l)
        for (int a = 0; a < 3; ++a) {
            SokszogekKiterjedeseREV2[m][l][a] = -50.0f;
            SokszogekKiterjedeseREV2[m][l][3 + a] = 50.0f;
        }
    ++OsszesBetoltottSokszog;  // the empty record that closes a model
}

void placeTuft() {
    vxtest::slotTexture(17, 1, 1, {46, 110, 38});   // far blades
    vxtest::slotTexture(18, 1, 1, {120, 190, 60});  // near blades
    vxtest::slotTexture(19, 1, 1, {96, 70, 44});    // soil
    tuftModel(1, -0.15f, {{-0.5f, 0.62f}, {-0.3f, 0.75f}, {-0.1f, 0.68f}, {0.1f, 0.8f}, {0.3f, 0.66f}, {0.5f, 0.72f}},
              17);
    tuftModel(2, 0.1f, {{-0.4f, 0.55f}, {-0.2f, 0.7f}, {0.0f, 0.85f}, {0.2f, 0.6f}, {0.4f, 0.74f}}, 18);
    for (uint32_t b = 0; b <= OsszesBetoltottSokszog / SOKSZOG_BLOKK; ++b)
        for (int a = 0; a < 3; ++a) {
            SokszogekKiterjedese[b][a] = -50.0f;
            SokszogekKiterjedese[b][3 + a] = 50.0f;
        }
}

std::vector<uint8_t> picture() {
    glClearColor(0.55f, 0.72f, 0.86f, 1.0f);
    BrvoMindentRenderel();
    return vxtest::cropAndShrink(vxtest::grabBackBuffer(0, 0, kW, kH), kW, kCropX, kCropY, kCropW, kCropH,
                                 kShrink);
}

class GrassFrames : public ::testing::Test {
protected:
    void SetUp() override {
        vxtest::startEngineOnFakeClock(0.02);
        felbontasx = kW;
        felbontasy = kH;
        RENDERELESPRECIZITAS = 1024;
        LehetHDR = 255;  // straight into the window
    }

    vxtest::RunTree tree_;
};

}  // namespace

// The sway is drawn the same from the pool (right after the sway, which puts
// the buffers out of date) and from buffers filled again with the moved blades.
TEST_F(GrassFrames, TuftSwaysAlikeFromPoolAndBuffers) {
    ASSERT_EQ(HwVertexM, 1);
    placeTuft();
    ModellVidekoratyabaTolt(1);
    ModellVidekoratyabaTolt(2);
    FuszalakFelkeszit();
    ASSERT_EQ(atmasolmeret, 19u);
    ASSERT_EQ(atmasolmeretm, 16u);
    const std::vector<uint8_t> rest = picture();
    SzelX = 0.005;  // the terrain pass's wind
    Szelero = 0.01;

    const struct {
        const char* golden;
        double phase;  // before the call: models 1 and 2 sway at phase + 0.64 and + 1.28
    } phases[] = {{"grass_tuft_sway_right", 89.36}, {"grass_tuft_sway_left", 269.36}};
    for (const auto& p : phases) {
        SCOPED_TRACE(p.golden);
        FuszalakEredeti();
        SzelXjelenleg = p.phase;
        FuszalakUjraAnimal();
        const std::vector<uint8_t> fromPool = picture();
        ModellVidekoratyabaTolt(1);
        ModellVidekoratyabaTolt(2);
        ASSERT_EQ(ModellekTulajdonsagai[1][9], 1u);
        const std::vector<uint8_t> fromBuffers = picture();
        EXPECT_NE(fromPool, rest);
        EXPECT_EQ(fromPool, fromBuffers);
        vxtest::expectMatchesGolden(p.golden, kCropW / kShrink, kCropH / kShrink, fromBuffers);
    }
}
