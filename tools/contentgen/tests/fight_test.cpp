// The fight panel's pictures and the engine tests' fight fixture: every
// picture square, with an alpha map that leaves its surroundings clear;
// bars that keep one look however far the panel squeezes them, in their
// colours; the frame a gold ring round a black middle; captions with ink in
// their upper part; and a fixture in the source tree that is exactly what
// the generator writes, with eight different poses per fighter.
#include "content.h"
#include "mini_readers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

std::string dataPath(const std::string& rel) { return std::string(CG_DATA_DIR) + "/" + rel; }

std::string fixtureDir() {
    std::string here = __FILE__;
    return here.substr(0, here.rfind("/tools/contentgen/")) + "/tests/fixtures/fight";
}

struct Totals {
    double r = 0, g = 0, b = 0;
};
// Colour sums of a picture weighted by its alpha map, and the alpha's mean.
Totals weighted(const mini::Picture& p, const mini::Picture& a, double& meanAlpha) {
    Totals t;
    meanAlpha = 0;
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) {
            double w = a.r(x, y) / 255.0;
            t.r += p.r(x, y) * w, t.g += p.g(x, y) * w, t.b += p.b(x, y) * w;
            meanAlpha += w;
        }
    meanAlpha /= p.w * p.h;
    return t;
}

}  // namespace

TEST(FightPanelPictures, SquareWithAlphaInTheirColours) {
    enum Hue { Gold, Red, Blue, Cream, Violet, Trough };
    const struct {
        const char* file;
        int size;
        Hue hue;
    } pictures[] = {
        {"rgba_harc1bg.bmp", 256, Violet},       {"rgba_idocsik_hatter.bmp", 128, Trough},
        {"rgba_idocsik_eloter.bmp", 128, Gold},  {"rgba_hpcsik_hatter.bmp", 128, Trough},
        {"rgba_hpcsik_eloter.bmp", 128, Red},    {"rgba_mpcsik_hatter.bmp", 128, Trough},
        {"rgba_mpcsik_eloter.bmp", 128, Blue},   {"rgba_ipl.bmp", 128, Gold},
        {"rgba_hpl.bmp", 128, Red},              {"rgba_mpl.bmp", 128, Blue},
        {"rgba_ipiras.bmp", 128, Cream},         {"rgba_hpiras.bmp", 128, Cream},
        {"rgba_mpiras.bmp", 128, Cream},
    };
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.file);
        const std::string path = dataPath(std::string("harcrendszer/") + p.file);
        mini::Picture img = mini::readBMP(path), alpha = mini::readBMP(path + "_alphamap");
        ASSERT_TRUE(img.ok && alpha.ok);
        EXPECT_EQ(img.w, p.size);
        EXPECT_EQ(img.h, p.size);
        EXPECT_EQ(alpha.w, p.size);
        double mean;
        Totals t = weighted(img, alpha, mean);
        EXPECT_GT(mean, 0.02);
        switch (p.hue) {
        case Gold: EXPECT_TRUE(t.r > t.b * 1.5 && t.g > t.b * 1.2); break;
        case Red: EXPECT_TRUE(t.r > t.g * 1.8 && t.r > t.b * 1.8); break;
        case Blue: EXPECT_TRUE(t.b > t.r * 1.8 && t.b > t.g * 1.2); break;
        case Cream: EXPECT_TRUE(t.r > t.b && t.b > t.r * 0.7); break;
        case Violet: EXPECT_TRUE(t.b > t.g && t.r > t.g); break;
        case Trough: break;  // a gold rim round a wash of its bar's colour
        }
        const std::string name = p.file;
        if (name.find("eloter") != std::string::npos) {
            // a bar: clear above and below its band, the same in every column
            for (int x = 0; x < img.w; ++x) {
                EXPECT_EQ(alpha.r(x, 2), 0) << x;
                EXPECT_EQ(alpha.r(x, img.h - 3), 0) << x;
                for (int y = 0; y < img.h; ++y) ASSERT_EQ(alpha.r(x, y), alpha.r(0, y)) << x << "," << y;
            }
            EXPECT_GT(alpha.r(0, img.h / 2), 240);
        }
        if (name.find("iras") != std::string::npos) {
            // caption letters sit above the bar the caption overlaps: no ink
            // in the lower quarter
            double upper = 0, lower = 0;
            for (int y = 0; y < img.h; ++y)
                for (int x = 0; x < img.w; ++x) (y < img.h * 3 / 4 ? upper : lower) += alpha.r(x, y);
            EXPECT_GT(upper, 255.0 * img.w * img.h * 0.05);
            EXPECT_EQ(lower, 0);
        }
    }
    // the portrait frame, looked up by its bare name: a gold ring round a black middle
    mini::Picture frame = mini::readTGA(dataPath("tex/nyekk"));
    ASSERT_TRUE(frame.ok);
    EXPECT_EQ(frame.w, 64);
    EXPECT_EQ(frame.r(32, 32) + frame.g(32, 32) + frame.b(32, 32), 0);
    EXPECT_GT(frame.r(4, 32), frame.b(4, 32) + 40);
}

TEST(FightFixture, IsWhatTheGeneratorWritesWithEightDifferentPoses) {
    char tmpl[] = "/tmp/contentgen_fight_XXXXXX";
    const std::string root = mkdtemp(tmpl);
    ASSERT_TRUE(cg::writeFightFixture(root));
    EXPECT_EQ(mini::treeDifferences(root, fixtureDir()), std::vector<std::string>())
        << "regenerate with contentgen --fight-fixture tests/fixtures/fight";
    const char* const poses[8] = {"normal", "faradt", "vedekezik", "megtamadva",
                                  "tamad",  "osszeesik", "tamad_tech", "tamad_varazsol"};
    ASSERT_EQ(cg::fightFixtureNames().size(), 3u);
    for (const std::string& name : cg::fightFixtureNames()) {
        std::vector<std::vector<float>> seen;
        for (const char* pose : poses) {
            const std::string f = root + "/glm/harc_" + pose + "_" + name;
            mini::Model m = mini::readGLM(f);
            ASSERT_TRUE(m.ok) << f;
            EXPECT_EQ(m.limbs.size(), 3u) << f;
            std::vector<float> all;
            for (const mini::Limb& l : m.limbs) all.insert(all.end(), l.coords.begin(), l.coords.end());
            for (const auto& s : seen) EXPECT_NE(all, s) << f;
            seen.push_back(all);
        }
    }
    mini::removeTree(root);
}
