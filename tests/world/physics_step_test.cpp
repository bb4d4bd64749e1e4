// The physics step against the same step written out plainly (every contact
// repeated up to 255 times, every pass over all 4000 model slots, in
// tools/common/physics_reference): after every step of scenes in contact,
// apart, stacked, a fast mover against a wall, hard landings and a random
// mix, at a few sizes, every model's root record, velocity and last faces,
// the continuation limb, the screen tint and the fall flag must be the same
// bit for bit. The model scans and the box test are held against their plain
// forms the same way.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "app/engine_init.h"
#include "core/frame_clock.h"
#include "physics_reference.h"
#include "resources/resource_tables.h"
#include "world/hero_state.h"
#include "world/instances.h"
#include "world/physics.h"
#include "world/screen_tint.h"

namespace {

// A limb box in model coordinates (z as stored: the negated world z).
struct Box {
    float lo[3], hi[3];
};
constexpr Box kUnit{{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}};

// A loaded collision model at world (x, y, z) with the given limb boxes.
void model(uint32_t m, float x, float y, float z, const std::vector<Box>& limbs) {
    ModellekTulajdonsagai[m][0] = 1;
    ModellekTulajdonsagai[m][1] = static_cast<uint32_t>(limbs.size());
    for (size_t i = 0; i < limbs.size(); ++i) {
        const Box& b = limbs[i];
        const float w[6] = {b.hi[0], b.hi[1], b.hi[2], b.lo[0], b.lo[1], b.lo[2]};
        std::memcpy(ModellekUtkozes[m][i + 1], w, sizeof w);
    }
    Modellelhelyez(m, x, y, z);
    ModellekUtkozesVanE[m] = 1;
}

void mover(uint32_t m, float x, float y, float z, const std::vector<Box>& limbs, bool gravity = true) {
    model(m, x, y, z, limbs);
    ModellekMozoghatE[m] = 1;
    ModellGravitacioB[m] = gravity ? 1 : 0;
}

// Ten boxes 1 wide and 0.2 high stacked from the model's root up to 2.
std::vector<Box> column() {
    std::vector<Box> limbs;
    for (int l = 0; l < 10; ++l)
        limbs.push_back({{-0.5f, 0.2f * static_cast<float>(l), -0.5f}, {0.5f, 0.2f * static_cast<float>(l + 1), 0.5f}});
    return limbs;
}

// Uneven ground over the first 64 x 64 cells (heights 1 to 4 above 0 with a
// slope and bumps), so that neighbours stand at different heights.
void unevenGround() {
    VanBetoltottTalaj = 1;
    talajmax = talajmaz = 64;
    for (int x = 0; x < 64; ++x)
        for (int z = 0; z < 64; ++z)
            talaj[x * TALAJ_MERET + z][0] = static_cast<uint8_t>(130 + (x + z) / 16 + (x * 7 + z * 13) % 5);
}

// What a physics step can change.
struct World {
    float roots[MAX_MODELL][9];
    float velocities[MAX_MODELL][6];
    uint8_t lastFaces[MAX_MODELL][256];
    uint16_t continuation;
    float tint[3];
    uint8_t fell;
};
static_assert(sizeof World::velocities == sizeof ModellekVektor);
static_assert(sizeof World::lastFaces == sizeof ModellLimbEzAzOldalUtkozottUtoljara);

void capture(World& w) {
    for (int m = 0; m < MAX_MODELL; ++m) std::memcpy(w.roots[m], ModellekLimbTulajdonsagai[m][0], sizeof w.roots[m]);
    std::memcpy(w.velocities, ModellekVektor, sizeof w.velocities);
    std::memcpy(w.lastFaces, ModellLimbEzAzOldalUtkozottUtoljara, sizeof w.lastFaces);
    w.continuation = UtolsoVizsgaltKettesLimb;
    w.tint[0] = renderelessziner;
    w.tint[1] = renderelesszineg;
    w.tint[2] = renderelesszineb;
    w.fell = afohoseppmostesettnagyot;
}

void restore(const World& w) {
    for (int m = 0; m < MAX_MODELL; ++m) std::memcpy(ModellekLimbTulajdonsagai[m][0], w.roots[m], sizeof w.roots[m]);
    std::memcpy(ModellekVektor, w.velocities, sizeof w.velocities);
    std::memcpy(ModellLimbEzAzOldalUtkozottUtoljara, w.lastFaces, sizeof w.lastFaces);
    UtolsoVizsgaltKettesLimb = w.continuation;
    renderelessziner = w.tint[0];
    renderelesszineg = w.tint[1];
    renderelesszineb = w.tint[2];
    afohoseppmostesettnagyot = w.fell;
}

// Empty when the two tables are the same bit for bit, else the first
// difference.
template <class T, size_t N>
std::string firstDifference(const char* what, const T (&a)[MAX_MODELL][N], const T (&b)[MAX_MODELL][N]) {
    if (std::memcmp(a, b, sizeof a) == 0) return "";
    for (int m = 0; m < MAX_MODELL; ++m)
        for (size_t i = 0; i < N; ++i)
            if (std::memcmp(&a[m][i], &b[m][i], sizeof(T)) != 0)
                return std::string(what) + " of model " + std::to_string(m) + ", word " + std::to_string(i) + ": " +
                       std::to_string(+a[m][i]) + " plainly, " + std::to_string(+b[m][i]);
    return "";
}

std::string difference(const World& a, const World& b) {
    std::string d = firstDifference("root", a.roots, b.roots);
    if (d.empty()) d = firstDifference("velocity", a.velocities, b.velocities);
    if (d.empty()) d = firstDifference("last face", a.lastFaces, b.lastFaces);
    if (d.empty() && a.continuation != b.continuation)
        d = "continuation limb " + std::to_string(a.continuation) + " plainly, " + std::to_string(b.continuation);
    if (d.empty() && std::memcmp(a.tint, b.tint, sizeof a.tint) != 0) d = "screen tint";
    if (d.empty() && a.fell != b.fell) d = "fall flag";
    return d;
}

World before, plain, engine;  // scratch worlds of the comparisons

// Runs `action` plainly and through the engine from the same world and
// leaves the engine's result in place; empty when the two agree.
std::string compare(const std::function<int()>& plainly, const std::function<int()>& byEngine) {
    capture(before);
    const int plainAnswer = plainly();
    capture(plain);
    restore(before);
    const int engineAnswer = byEngine();
    capture(engine);
    std::string d = difference(plain, engine);
    if (d.empty() && plainAnswer != engineAnswer)
        d = "answer " + std::to_string(plainAnswer) + " plainly, " + std::to_string(engineAnswer);
    return d;
}

// Steps the scene 20 times (at changing frame rates), comparing after each;
// true when every step agreed. `moved` is set when a step changed anything.
bool stepsAgree(const std::string& scene, bool* moved = nullptr) {
    const double rates[] = {100, 60, 25, 144};
    for (int step = 0; step < 20; ++step) {
        fpss = rates[step % 4];
        const std::string d = compare([] { vxtool_plainPhysicsStep(); return 0; }, [] { MindenUtkozes(); return 0; });
        if (!d.empty()) {
            ADD_FAILURE() << scene << ", step " << step + 1 << ": " << d;
            return false;
        }
        if (moved && !difference(before, engine).empty()) *moved = true;
    }
    return true;
}

class PhysicsStep : public ::testing::Test {
protected:
    void SetUp() override {
        vx_buildLookupTables();
        unevenGround();
    }
};

// n models of ten boxes in a square grid `gap` apart from (x, z), every
// third without gravity, every fifth unable to slide vertically, with some
// last faces already set; non-movable models of the same kind in between.
void grid(int n, float gap, float x, float z, float lift) {
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
    for (int i = 0; i < n; ++i) {
        const uint32_t m = 1000 + static_cast<uint32_t>(i);
        const float mx = x + gap * static_cast<float>(i % side), mz = z - gap * static_cast<float>(i / side);
        mover(m, mx, lift + static_cast<float>(i % 3) * 0.1f, mz, column(), i % 3 != 0);
        AModellMostNemCsuszhatFelEsLe[m] = i % 5 == 0;
        ModellLimbEzAzOldalUtkozottUtoljara[m][1 + i % 10] = static_cast<uint8_t>(i % 7);
        if (i % 4 == 0) model(100 + static_cast<uint32_t>(i), mx + gap / 2, 0, mz - gap / 2, column());
    }
}

}  // namespace

TEST_F(PhysicsStep, ModelsInContactAndApart) {
    struct {
        const char* what;
        float gap, lift;
    } scenes[] = {
        {"in contact", 0.95f, 0.0f},
        {"apart, falling", 3.0f, 5.0f},
    };
    for (const auto& s : scenes)
        for (int n : {9, 60, 150}) {
            for (uint32_t m = 0; m < MAX_MODELL; ++m) ModellekUtkozesVanE[m] = 0;
            grid(n, s.gap, 20, -20, s.lift);
            bool moved = false;
            EXPECT_TRUE(stepsAgree(std::string(s.what) + ", " + std::to_string(n) + " models", &moved));
            EXPECT_TRUE(moved) << s.what << ", " << n << " models";
        }
}

TEST_F(PhysicsStep, StacksAndTheProbeAsAnObstacle) {
    // Columns of unit cubes 0.9 apart in height (each overlaps the next)
    // over a platform; the probe model is one of the platform's pillars.
    for (int columns : {1, 6, 20}) {
        for (uint32_t m = 0; m < MAX_MODELL; ++m) ModellekUtkozesVanE[m] = 0;
        model(50, 30, 2, -30, {{{-8, -1, -8}, {8, 0, 8}}});
        model(UTKOZES_SZONDA, 29, 3, -29, {kUnit, kUnit});
        for (int c = 0; c < columns; ++c)
            for (int level = 0; level < 8; ++level)
                mover(2000 + static_cast<uint32_t>(c * 8 + level), 24 + 1.1f * static_cast<float>(c % 10),
                      3 + 0.9f * static_cast<float>(level), -30 + 1.3f * static_cast<float>(c / 10), {kUnit});
        EXPECT_TRUE(stepsAgree("stack of " + std::to_string(columns) + " columns"));
    }
}

TEST_F(PhysicsStep, FastMoversAgainstAWall) {
    // A wall of 40 boxes along z at x = 40; movers rush at it along x, some
    // through several boxes' widths a frame, one as the swimming hero.
    for (int movers : {1, 12, 60}) {
        for (uint32_t m = 0; m < MAX_MODELL; ++m) ModellekUtkozesVanE[m] = 0;
        std::vector<Box> wall;
        for (int i = 0; i < 40; ++i)
            wall.push_back({{-0.3f, 0, 0.5f * static_cast<float>(i)}, {0.3f, 3, 0.5f * static_cast<float>(i) + 0.6f}});
        model(700, 40, 2, -10, wall);
        for (int i = 0; i < movers; ++i) {
            const uint32_t m = 3000 + static_cast<uint32_t>(i);
            mover(m, 30 + 0.2f * static_cast<float>(i % 5), 3, -10 - 0.35f * static_cast<float>(i), column());
            ModellekVektor[m][0] = 2.0f + 3.0f * static_cast<float>(i % 7);
        }
        fohosszam = 3000;
        fohoseppenuszik = 1;
        EXPECT_TRUE(stepsAgree(std::to_string(movers) + " movers against a wall"));
    }
}

TEST_F(PhysicsStep, HardLandings) {
    // Fast falls onto the ground and onto one another: every hard landing
    // halves the tint and raises the fall flag, in the same order.
    for (int n : {4, 40}) {
        for (uint32_t m = 0; m < MAX_MODELL; ++m) ModellekUtkozesVanE[m] = 0;
        renderelessziner = renderelesszineg = renderelesszineb = 1.0f;
        afohoseppmostesettnagyot = 0;
        for (int i = 0; i < n; ++i) {
            const uint32_t m = 400 + static_cast<uint32_t>(i);
            mover(m, 12 + 0.7f * static_cast<float>(i % 6), 3 + 0.5f * static_cast<float>(i), -12 - 0.7f * static_cast<float>(i / 6),
                  {kUnit});
            ModellekVektor[m][1] = -2.0f - 0.2f * static_cast<float>(i % 5);
        }
        EXPECT_TRUE(stepsAgree(std::to_string(n) + " hard landings"));
        EXPECT_EQ(afohoseppmostesettnagyot, 1);
        EXPECT_LT(renderelesszineg, 1.0f);
    }
}

TEST_F(PhysicsStep, ContinuationLimbOfPairsFarApart) {
    // The last box test of a step, of a pair far apart, leaves the
    // continuation at the other model's last limb, unless either is the
    // probe or the moving model has no limbs.
    struct {
        const char* what;
        uint32_t moving;
        size_t movingLimbs;
        uint32_t far;
        uint16_t after;
    } cases[] = {
        {"a model of seven limbs", 300, 2, 3999, 7},
        {"the probe", 1, 2, UTKOZES_SZONDA, 0},
        {"seen by the probe", UTKOZES_SZONDA, 2, 40, 0},
        {"seen by a model without limbs", 3000, 0, 3500, 0},
    };
    for (const auto& c : cases) {
        for (uint32_t m = 0; m < MAX_MODELL; ++m) ModellekUtkozesVanE[m] = 0;
        mover(c.moving, 10, 5, -10, std::vector<Box>(c.movingLimbs, kUnit));
        model(c.far, 50, 5, -50, std::vector<Box>(7, kUnit));
        UtolsoVizsgaltKettesLimb = 99;
        EXPECT_TRUE(stepsAgree(c.what));
        EXPECT_EQ(UtolsoVizsgaltKettesLimb, c.after) << c.what;
    }
}

TEST_F(PhysicsStep, RandomMix) {
    // Random boxes (some inverted, some empty models, some not finite),
    // random flags and last faces, crowded into a small space.
    const float inf = std::numeric_limits<float>::infinity();
    for (unsigned seed : {1u, 2u, 3u}) {
        for (uint32_t m = 0; m < MAX_MODELL; ++m) ModellekUtkozesVanE[m] = 0;
        std::mt19937 rng(seed);
        auto u = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
        for (int i = 0; i < 80; ++i) {
            const uint32_t m = static_cast<uint32_t>(std::uniform_int_distribution<int>(1, 3999)(rng));
            std::vector<Box> limbs(static_cast<size_t>(std::uniform_int_distribution<int>(0, 12)(rng)));
            for (Box& b : limbs)
                for (int a = 0; a < 3; ++a) {
                    b.lo[a] = u(-1.5f, 0.5f);
                    b.hi[a] = b.lo[a] + u(-0.2f, 1.5f);  // now and then inverted
                }
            if (i % 17 == 0 && !limbs.empty()) limbs[0].lo[i % 3] = i % 2 ? inf : -inf;
            mover(m, u(8, 14), u(0, 6), u(-14, -8), limbs, rng() % 4 != 0);
            ModellekMozoghatE[m] = rng() % 5 != 0;
            AModellMostNemCsuszhatFelEsLe[m] = rng() % 6 == 0;
            for (size_t l = 1; l <= limbs.size(); ++l) ModellLimbEzAzOldalUtkozottUtoljara[m][l] = static_cast<uint8_t>(rng() % 7);
            for (int a = 0; a < 3; ++a) ModellekVektor[m][a] = u(-1, 1);
        }
        EXPECT_TRUE(stepsAgree("random mix " + std::to_string(seed)));
    }
}

TEST_F(PhysicsStep, ScansAndBoxTestsMatchThePlainOnes) {
    // On a crowded scene: the box test with every flag and continuation,
    // and the model scans forward and in reverse, resolving or not.
    grid(60, 0.95f, 20, -20, 0);
    model(UTKOZES_SZONDA, 21, 0.5f, -21, {kUnit});
    std::mt19937 rng(7);
    std::vector<uint32_t> models;
    for (uint32_t m = 0; m < MAX_MODELL; ++m)
        if (ModellekUtkozesVanE[m]) models.push_back(m);
    for (int i = 0; i < 400; ++i) {
        const uint32_t a = models[rng() % models.size()], b = models[rng() % models.size()];
        const bool resolve = rng() % 2, testOnly = rng() % 3 == 0;
        const int first = static_cast<int>(rng() % 12) - 1;
        UtolsoVizsgaltKettesLimb = static_cast<uint16_t>(rng() % 300);
        const std::string d = compare([&] { return vxtool_plainBoxTest(a, b, resolve, testOnly, first); },
                                      [&] { return ModellekMegnezUtkozikE(a, b, resolve, testOnly, first); });
        EXPECT_EQ(d, "") << "box test " << a << ", " << b << ", " << resolve << testOnly << " from " << first;
    }
    for (uint32_t m : models)
        for (bool resolve : {false, true})
            for (bool reverse : {false, true}) {
                const std::string d = compare([&] { return vxtool_plainModelScan(m, resolve, reverse); },
                                              [&] { return ModellMegnezUtkozikE(m, resolve, false, reverse); });
                EXPECT_EQ(d, "") << "scan of " << m << (resolve ? ", resolving" : "") << (reverse ? ", reverse" : "");
            }
}
