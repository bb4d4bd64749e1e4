// Key-frame playback on hand-made frames in a private pool: frame f holds the
// value f in every position (10 f in the normals, 100 f in the texture
// coordinates), so the blend at position t writes t itself. Built with
// AddressSanitizer and UBSan: positions, slots and models come from
// "engine.in" unchecked and must never index past the frame arrays or pool.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "core/frame_clock.h"
#include "resources/animation_frames.h"
#include "resources/resource_tables.h"
#include "world/animation.h"

namespace {

constexpr int kPool = 512;
tagSOKSZOG records[kPool];
tagSOKSZOG* pointers[kPool];
uint32_t nextRecord = 1;

void fill(tagSOKSZOG& r, float value) {
    for (int j = 0; j < 3; ++j) {
        float* v = &r.v[8 * j];
        v[0] = v[1] = 100 * value;
        v[2] = v[3] = v[4] = 10 * value;
        v[5] = v[6] = v[7] = value;
    }
}

// A loaded, visible model of `limbs` limbs of `tris` triangles each, with
// frames 1..frames stored for every limb; the pool holds 0 afterwards.
void animatedModel(uint32_t m, uint32_t limbs, uint32_t frames, uint32_t tris = 1) {
    ModellekTulajdonsagai[m][0] = 1;
    ModellekTulajdonsagai[m][1] = limbs;
    ModellekTulajdonsagai[m][2] = 1;
    for (uint32_t l = 1; l <= limbs; ++l) {
        ModellekLimbTulajdonsagaiO[m][l][3] = nextRecord;
        ModellekLimbTulajdonsagaiO[m][l][4] = nextRecord + tris - 1;
        nextRecord += tris;
    }
    const uint64_t first = ModellekLimbTulajdonsagaiO[m][1][3], last = nextRecord - 1;
    for (uint32_t f = 1; f <= frames; ++f) {
        for (uint64_t p = first; p <= last; ++p) fill(records[p], static_cast<float>(f));
        ModellAnimacioPufferel(m, m, f);
    }
    for (uint64_t p = first; p <= last; ++p) fill(records[p], 0.0f);
    ModellekAnimKulcs[m] = static_cast<uint8_t>(frames);
    ModellekAnimTart[m][0] = 1.0;
    ModellekAnimTart[m][1] = 0.0;
}

const float* vertex0(uint32_t m, uint32_t l, uint32_t k = 0) {
    return records[ModellekLimbTulajdonsagaiO[m][l][3] + k].v;
}

class Playback : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < kPool; ++i) pointers[i] = &records[i];
        Modellek = pointers;
        MAX_SOKSZOGEK = kPool;
        nextRecord = 1;
        fpss = 60.0;
        // A clean slate also when all cases run in one process.
        for (uint32_t m = 0; m < MAX_ANIM_MODELL; ++m) {
            AnimTorol(m);
            ModellekAnimKulcs[m] = 0;
            ModellLoopolhatLetilt[m] = 0;
        }
        std::memset(ModellekTulajdonsagai, 0, sizeof ModellekTulajdonsagai);
    }
    void TearDown() override { Modellek = nullptr; }
};

}  // namespace

TEST_F(Playback, BlendOfTheTwoNeighbouringFrames) {
    animatedModel(50, 2, 5);
    ModellekTulajdonsagai[50][9] = 1;
    ModellMozgas(50, 2.25, false);  // frame 2 at 0.75, frame 3 at 0.25
    EXPECT_FLOAT_EQ(vertex0(50, 1)[5], 2.25f);
    EXPECT_FLOAT_EQ(vertex0(50, 2)[23], 2.25f);
    EXPECT_EQ(vertex0(50, 1)[2], 0.0f);  // positions only
    EXPECT_EQ(vertex0(50, 1)[0], 0.0f);
    EXPECT_EQ(ModellekTulajdonsagai[50][9], 0u);  // buffers stale

    ModellMozgas(50, 2.25, true);
    EXPECT_FLOAT_EQ(vertex0(50, 1)[4], 22.5f);
    EXPECT_FLOAT_EQ(vertex0(50, 2)[17], 225.0f);

    // A model without limbs is still marked stale.
    animatedModel(51, 0, 5);
    ModellekTulajdonsagai[51][9] = 1;
    ModellMozgas(51, 2.0, true);
    EXPECT_EQ(ModellekTulajdonsagai[51][9], 0u);
}

TEST_F(Playback, PerFrameStepLoopsOrClamps) {
    const struct {
        const char* what;
        uint32_t frames;
        uint8_t clamp;
        double t, speed, rate, after;
        bool played;
    } cases[] = {
        {"loop past the end", 5, 0, 3.9, 0.2, 60, 1.01, true},
        {"loop before the start", 5, 0, 1.15, -0.2, 60, 3.99, true},
        {"clamp at the end", 5, 1, 3.9, 0.2, 60, 3.99, true},
        {"clamp stays at the end", 5, 1, 3.99, 0.2, 60, 3.99, true},
        {"clamp at the start", 5, 1, 1.05, -0.1, 60, 1.01, true},
        {"speed scaled by the clamped rate", 5, 0, 1.0, 1.0, 100, 1.6, true},
        {"two frames never play", 2, 0, 1.0, 0.5, 60, 1.0, false},
        {"a stopped model", 5, 0, 2.0, 0.00001, 60, 2.0, false},
    };
    uint32_t m = 60;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        animatedModel(m, 1, c.frames);
        ModellLoopolhatLetilt[m] = c.clamp;
        AnimacioIdeteker(m, static_cast<float>(c.t));
        ModellekAnimTart[m][0] = c.t;  // exactly, not through a float
        AnimacioSebessege(m, static_cast<float>(c.speed));
        ModellekAnimTart[m][1] = c.speed;
        fpss = c.rate;
        MindenMozgasElvegez();
        EXPECT_NEAR(ModellekAnimTart[m][0], c.after, 1e-9);
        EXPECT_FLOAT_EQ(vertex0(m, 1)[5], c.played ? static_cast<float>(c.after) : 0.0f);
        ++m;
    }

    // A hidden model keeps its position.
    animatedModel(m, 1, 5);
    ModellekTulajdonsagai[m][2] = 0;
    ModellekAnimTart[m][1] = 0.5;
    MindenMozgasElvegez();
    EXPECT_EQ(ModellekAnimTart[m][0], 1.0);
}

TEST_F(Playback, PositionsAndNumbersOutsideTheFramesAreIgnored) {
    const double inf = std::numeric_limits<double>::infinity();
    animatedModel(70, 1, 5);
    for (double t : {std::nan(""), inf, -inf, 1e300, -1e300, -5.0, 0.0, 0.99, 5.0, 11.5, 65537.5}) {
        ModellekTulajdonsagai[70][9] = 1;
        ModellMozgas(70, t, true);
        EXPECT_EQ(vertex0(70, 1)[5], 0.0f) << t;
        EXPECT_EQ(ModellekTulajdonsagai[70][9], 1u) << t;
    }
    ModellMozgas(70, 4.5, true);  // frames 4 and 5 both exist
    EXPECT_FLOAT_EQ(vertex0(70, 1)[5], 4.5f);

    // An unloaded model is not played; numbers past the slots are ignored.
    animatedModel(71, 1, 5);
    ModellekTulajdonsagai[71][0] = 0;
    ModellekAnimTart[71][1] = 0.5;
    MindenMozgasElvegez();
    ModellMozgas(71, 2.0, true);
    EXPECT_EQ(vertex0(71, 1)[5], 0.0f);
    for (uint32_t slot : {600u, 3999u, 0xFFFFFFFFu}) {
        AnimacioSebessege(slot, 1.0f);
        AnimacioIdeteker(slot, 2.0f);
        EXPECT_EQ(OsszesFrame(slot), 0);
        ModellMozgas(slot, 2.0, true);
    }
    EXPECT_EQ(OsszesFrame(70), 5);

    // A non-finite position does not reach the slot.
    AnimacioIdeteker(70, std::numeric_limits<float>::quiet_NaN());
    AnimacioIdeteker(70, std::numeric_limits<float>::infinity());
    EXPECT_EQ(ModellekAnimTart[70][0], 1.0);
}

TEST_F(Playback, BlendsOnlyWhatLimbAndBothFramesHold) {
    // Limbs from 128 on have no frames and are left as they are.
    animatedModel(80, 130, 3);
    ModellMozgas(80, 1.5, true);
    EXPECT_FLOAT_EQ(vertex0(80, 127)[5], 1.5f);
    EXPECT_EQ(vertex0(80, 128)[5], 0.0f);
    EXPECT_EQ(vertex0(80, 129)[5], 0.0f);

    // Frame 3 of limb 1 holds one of the limb's two triangles, limb 2 has
    // no frame 3 at all: only what both frames hold is blended.
    animatedModel(81, 2, 3, 2);
    ModellLimbAnimacioPufferel(81, 1, ModellekLimbTulajdonsagaiO[81][1][3], ModellekLimbTulajdonsagaiO[81][1][3], 3);
    for (int k = 0; k < 3; ++k) {
        std::free(ModellekAnimpontok[81][3][2][k]);
        ModellekAnimpontok[81][3][2][k] = nullptr;
    }
    ModellMozgas(81, 2.5, true);
    EXPECT_FLOAT_EQ(vertex0(81, 1, 0)[5], 1.0f);  // 0.5 * 2 + 0.5 * frame 3's copy of the pool (0)
    EXPECT_EQ(vertex0(81, 1, 1)[5], 0.0f);
    EXPECT_EQ(vertex0(81, 2, 0)[5], 0.0f);
}
