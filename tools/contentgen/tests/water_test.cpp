// The water frames and the engine tests' tiny level: eight tileable dusk
// frames that loop without a jump, and a level fixture in the source tree
// that is exactly what the generator writes.
#include "content.h"
#include "mini_readers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

std::string dataPath(const std::string& rel) { return std::string(CG_DATA_DIR) + "/" + rel; }

// The committed fixture, found from this file's place in the source tree.
std::string fixtureDir() {
    std::string here = __FILE__;
    return here.substr(0, here.rfind("/tools/contentgen/")) + "/tests/fixtures/level";
}

// Mean absolute difference of the green channel of two pictures.
double meanDiff(const mini::Picture& a, const mini::Picture& b) {
    double d = 0;
    for (size_t i = 1; i < a.rgb.size(); i += 3) d += std::abs(a.rgb[i] - b.rgb[i]);
    return d / (a.rgb.size() / 3);
}

TEST(Water, EightTileableFramesLoopWithoutAJump) {
    mini::Picture frames[8];
    for (int k = 0; k < 8; ++k) {
        const std::string f = "tex/viz_fr" + std::to_string(k + 1) + ".tga";
        frames[k] = mini::readTGA(dataPath(f));
        ASSERT_TRUE(frames[k].ok) << f;
        EXPECT_EQ(frames[k].w, 128) << f;
        EXPECT_EQ(frames[k].h, 128) << f;
        EXPECT_EQ(frames[k].bpp, 24) << f;
        // tileable: the step across each wrap is no larger than a typical step inside
        const mini::Picture& p = frames[k];
        double insideX = 0, insideY = 0, acrossX = 0, acrossY = 0;
        for (int i = 0; i < p.w; ++i) {
            acrossX += std::abs(p.g(p.w - 1, i) - p.g(0, i));
            acrossY += std::abs(p.g(i, p.h - 1) - p.g(i, 0));
            for (int k = 0; k + 1 < p.w; ++k) {
                insideX += std::abs(p.g(k + 1, i) - p.g(k, i));
                insideY += std::abs(p.g(i, k + 1) - p.g(i, k));
            }
        }
        EXPECT_LE(acrossX, insideX / (p.w - 1) * 1.5 + p.w) << f;
        EXPECT_LE(acrossY, insideY / (p.h - 1) * 1.5 + p.w) << f;
        // dusk water: blue over red in the mean
        double r = 0, b = 0;
        for (size_t i = 0; i < p.rgb.size(); i += 3) {
            r += p.rgb[i];
            b += p.rgb[i + 2];
        }
        EXPECT_GT(b, r * 1.3) << f;
    }
    // Every frame moves on from the one before, and the last leads back to
    // the first by a step like the others.
    double steps[8];
    for (int k = 0; k < 8; ++k) {
        steps[k] = meanDiff(frames[k], frames[(k + 1) % 8]);
        EXPECT_GT(steps[k], 1.0) << "frame " << k + 1;
    }
    for (int k = 0; k < 7; ++k) EXPECT_NEAR(steps[7], steps[k], steps[k] * 0.5) << "frame " << k + 1;
}

TEST(Water, LevelFixtureIsWhatTheGeneratorWrites) {
    char tmpl[] = "/tmp/contentgen_level_XXXXXX";
    const std::string root = mkdtemp(tmpl);
    ASSERT_TRUE(cg::writeLevelFixture(root));
    EXPECT_EQ(mini::treeDifferences(root, fixtureDir()), std::vector<std::string>())
        << "regenerate with contentgen --level-fixture tests/fixtures/level";
    // the heights the level tests count on
    mini::Map h = mini::readMap(root + "/map/kispalya/hma1.dat");
    ASSERT_TRUE(h.ok);
    EXPECT_EQ(h.w, 12);
    EXPECT_EQ(h.h, 10);
    EXPECT_EQ(h.blue(5, 4), 128 + 50 + 16);
    mini::removeTree(root);
}

}  // namespace
