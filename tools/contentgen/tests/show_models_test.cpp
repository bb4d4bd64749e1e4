// The show's models as written: frame files with the base's limbs and
// shapes, loops that close on the base, textures that exist and are of a
// size the engine takes, the waving ribbon cut into limbs, and the hall's
// fine floor where it breaks.
#include "content.h"
#include "mini_readers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

std::string dataPath(const std::string& rel) { return std::string(CG_DATA_DIR) + "/" + rel; }

int frameFiles(const std::string& glm) {
    int n = 0;
    while (mini::exists(dataPath("glm/" + glm + "." + std::to_string(n)))) ++n;
    return n;
}

const char* const kModels[] = {"hos_megy.glm", "hos_terdel.glm", "hfelnez.glm", "hajo_k.glm", "1szik1.glm",
                               "1szik2.glm",   "2szik.glm",      "3szik.glm",   "futallat.glm", "felallat.glm",
                               "csiporetett.glm", "fegyemel.glm", "hadonaszik.glm", "hadonaszika.glm",
                               "kezei.glm",    "szalagcs.glm",   "szalag.glm",  "terem.glm", "lebeg.glm",
                               "elilyen.glm",  "kastely.glm"};

TEST(ShowModels, FrameFilesArePosesOfTheirBase) {
    struct Case { const char* file; int frames; bool loops; } cases[] = {
        {"hos_megy.glm", 9, true},     {"hos_terdel.glm", 8, false}, {"hfelnez.glm", 4, true},
        {"futallat.glm", 8, true},     {"felallat.glm", 4, false},   {"csiporetett.glm", 4, true},
        {"fegyemel.glm", 4, true},     {"hadonaszik.glm", 4, true},  {"lebeg.glm", 4, true},
        {"hajo_k.glm", 0, false},      {"szalag.glm", 0, false},     {"kastely.glm", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_EQ(frameFiles(c.file), c.frames);
        if (c.frames == 0) continue;
        mini::Model base = mini::readGLM(dataPath(std::string("glm/") + c.file));
        ASSERT_TRUE(base.ok);
        EXPECT_LT(base.limbs.size(), 128u);  // the engine animates limbs below 128 only
        std::string baseText = mini::slurp(dataPath(std::string("glm/") + c.file));
        int moving = 0;
        for (int k = 0; k < c.frames; ++k) {
            std::string f = std::string("glm/") + c.file + "." + std::to_string(k);
            mini::Model m = mini::readGLM(dataPath(f));
            ASSERT_EQ(m.limbs.size(), base.limbs.size()) << f;
            EXPECT_EQ(m.headerLines, base.headerLines) << f;
            for (size_t i = 0; i < m.limbs.size(); ++i) {
                EXPECT_EQ(m.limbs[i].name, base.limbs[i].name) << f;
                EXPECT_EQ(m.limbs[i].texture, base.limbs[i].texture) << f;
                ASSERT_EQ(m.limbs[i].coords.size(), base.limbs[i].coords.size()) << f << " " << m.limbs[i].name;
                // texture coordinates do not move: the skin stays on the body
                EXPECT_EQ(m.limbs[i].texcoords, base.limbs[i].texcoords) << f << " " << m.limbs[i].name;
            }
            moving += mini::slurp(dataPath(f)) != baseText;
        }
        // a loop snaps from its last frame file to the base: they are one pose
        std::string last = mini::slurp(dataPath(std::string("glm/") + c.file + "." + std::to_string(c.frames - 1)));
        if (c.loops) {
            EXPECT_EQ(last, baseText);
        }
        EXPECT_GE(moving, c.frames - 1);
    }
}

TEST(ShowModels, EveryTextureTheyNameExistsInASizeTheEngineTakes) {
    std::set<std::string> names;
    for (const char* f : kModels) {
        mini::Model m = mini::readGLM(dataPath(std::string("glm/") + f));
        ASSERT_TRUE(m.ok) << f;
        ASSERT_FALSE(m.limbs.empty()) << f;
        for (const mini::Limb& l : m.limbs) {
            ASSERT_FALSE(l.texture.empty()) << f << " " << l.name;
            names.insert(l.texture);
        }
    }
    for (const std::string& n : names) {
        mini::Picture p = mini::readTGA(dataPath("tex/" + n));
        ASSERT_TRUE(p.ok) << n;
        EXPECT_EQ(p.w, p.h) << n;
        EXPECT_EQ(p.w & (p.w - 1), 0) << n;
        if (n != "fekete.tga") {
            EXPECT_GE(p.w, 256) << n;
            EXPECT_LE(p.w, 512) << n;
            // bright enough for a light ramp that multiplies by at most 0.8,
            // written at the scene exposure
            double sum = 0;
            for (uint8_t v : p.rgb) sum += v;
            EXPECT_GT(sum / p.rgb.size(), 70 * cg::kSceneExposure) << n;
        }
    }
}

TEST(ShowModels, TheWavingRibbonIsCutIntoLimbsThatEachEndInAnEmptyTriangle) {
    mini::Model m = mini::readGLM(dataPath("glm/szalag.glm"));
    ASSERT_TRUE(m.ok);
    EXPECT_GE(m.limbs.size(), 20u);
    EXPECT_LE(m.limbs.size(), 40u);
    for (const mini::Limb& l : m.limbs) {
        ASSERT_GE(l.coords.size(), 18u) << l.name;
        for (size_t i = 1; i < l.coords.size(); i += 3) EXPECT_GE(l.coords[i], 0.0f) << l.name;
        // the wave leaves a limb's last triangle unmoved: it has no area
        const float* t = &l.coords[l.coords.size() - 9];
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(t[k], t[3 + k]) << l.name;
            EXPECT_EQ(t[k], t[6 + k]) << l.name;
        }
    }
}

TEST(ShowModels, TheHallFloorIsFineWhereItBreaks) {
    mini::Model m = mini::readGLM(dataPath("glm/terem.glm"));
    ASSERT_TRUE(m.ok);
    // 4 world units at the load scale 0.15 from the centre; at most 0.5 per
    // triangle there
    const float reach = 4 / 0.15f, longest = 0.5f / 0.15f;
    int near = 0;
    for (const mini::Limb& l : m.limbs)
        for (size_t i = 0; i + 8 < l.coords.size(); i += 9) {
            const float* t = &l.coords[i];
            bool inside = false;
            for (int k = 0; k < 3; ++k)
                inside = inside || (std::hypot(t[3 * k], t[3 * k + 2]) < reach && std::fabs(t[3 * k + 1]) < 0.01f);
            if (!inside) continue;
            ++near;
            for (int k = 0; k < 3; ++k) {
                const float* a = t + 3 * k;
                const float* b = t + 3 * ((k + 1) % 3);
                EXPECT_LE(std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]), longest * 1.01f) << l.name;
            }
        }
    EXPECT_GT(near, 300);
}

}  // namespace
