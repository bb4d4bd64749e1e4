// The generated DATA tree, read back file by file: the landscape's
// constraints cell by cell, picture sizes and kinds, the sky pieces, the
// mascot and its frames, the loading music, and the contact sheet.
#include "audio.h"
#include "content.h"
#include "mini_readers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

std::string dataPath(const std::string& rel) { return std::string(CG_DATA_DIR) + "/" + rel; }

TEST(Content, LandscapeHoldsThePlainThePassAndTheHills) {
    mini::Map h = mini::readMap(dataPath("map/kavrel/hma1.dat"));
    mini::Map c = mini::readMap(dataPath("map/kavrel/hma2.dat"));
    ASSERT_TRUE(h.ok);
    ASSERT_TRUE(c.ok);
    EXPECT_EQ(h.w, 256);
    EXPECT_EQ(h.h, 256);
    EXPECT_EQ(c.w, 256);
    EXPECT_EQ(c.h, 256);
    EXPECT_EQ(h.dataOffset, 54u);
    int hills = 0, highRim = 0, rimCells = 0;
    for (int x = 0; x < 256; ++x)
        for (int z = 1; z <= 256; ++z) {
            int col = x + 1, row = z + 1, b = h.blue(x, z);
            ASSERT_GE(b, 128) << "column " << col << " row " << row;  // never below the waterline
            ASSERT_LE(b, 235) << "column " << col << " row " << row;
            if (col >= 35 && col <= 110 && row >= 45 && row <= 100) {
                ASSERT_EQ(b, 128) << "plain at column " << col << " row " << row;
            }
            if (row == 64 && col >= 4 && col <= 35) {
                ASSERT_LE(b, 180) << "pass at column " << col;
            }
            if (b >= 140) ++hills;
            bool edge = x < 3 || x > 252 || z < 4 || z > 253;
            if (edge && std::abs(row - 64) > 16) {
                ++rimCells;
                highRim += b >= 190;
            }
            // painted colour, bright enough for the ground's light factor
            int sum = c.red(x, z) + c.green(x, z) + c.blue(x, z);
            ASSERT_GT(sum, 250) << "column " << col << " row " << row;
        }
    EXPECT_GT(hills, 256 * 256 / 3);        // hills around the plain
    EXPECT_GT(highRim, rimCells * 9 / 10);  // a rim along the edges
}

TEST(Content, PicturesAreSquarePowersOfTwoOfTheirKind) {
    struct Case { const char* file; int minSide, maxSide; } tgas[] = {
        {"engine/alaptalaj.tga", 256, 512}, {"engine/initlogo.tga", 64, 1024}, {"tex/fekete.tga", 16, 16},
        {"tex/feher.tga", 16, 16},          {"tex/talaj91.tga", 128, 512},     {"tex/panor.tga", 512, 4096},
        {"tex/nyulbazmeg.tga", 64, 512},    {"tex/kavrelfel.tga", 128, 1024}, {"tex/brvologo.tga", 128, 1024},
        {"tex/loadmus.tga", 64, 512},       {"tex/nyuf_bunda.tga", 256, 512},  {"tex/nyuf_reszek.tga", 256, 512},
    };
    for (const Case& c : tgas) {
        mini::Picture p = mini::readTGA(dataPath(c.file));
        ASSERT_TRUE(p.ok) << c.file;
        EXPECT_EQ(p.w, p.h) << c.file;
        EXPECT_EQ(p.w & (p.w - 1), 0) << c.file;
        EXPECT_GE(p.w, c.minSide) << c.file;
        EXPECT_LE(p.w, c.maxSide) << c.file;
        EXPECT_EQ(p.header.substr(0, 12), std::string("\0\0\2\0\0\0\0\0\0\0\0\0", 12)) << c.file;
    }
    mini::Picture black = mini::readTGA(dataPath("tex/fekete.tga")), white = mini::readTGA(dataPath("tex/feher.tga"));
    for (size_t i = 0; i < black.rgb.size(); ++i) {
        ASSERT_EQ(black.rgb[i], 0);
        ASSERT_EQ(white.rgb[i], 255);
    }
    for (const char* f : {"tex/rgba_nepmes.bmp", "tex/rgba_sotetito.bmp"}) {
        mini::Picture p = mini::readBMP(dataPath(f)), a = mini::readBMP(dataPath(std::string(f) + "_alphamap"));
        ASSERT_TRUE(p.ok) << f;
        ASSERT_TRUE(a.ok) << f;
        EXPECT_EQ(p.w, p.h) << f;
        EXPECT_EQ(p.w & (p.w - 1), 0) << f;
        EXPECT_EQ(a.w, p.w) << f;
        EXPECT_EQ(a.h, p.h) << f;
        for (size_t i = 0; i < a.rgb.size(); i += 3) ASSERT_TRUE(a.rgb[i] == a.rgb[i + 1] && a.rgb[i] == a.rgb[i + 2]) << f;
    }
    // the progress cover: transparent at its left edge, opaque and dark beyond
    mini::Picture cover = mini::readBMP(dataPath("tex/rgba_sotetito.bmp"));
    mini::Picture coverA = mini::readBMP(dataPath("tex/rgba_sotetito.bmp_alphamap"));
    for (int y = 0; y < coverA.h; y += 17) {
        EXPECT_LT(coverA.r(0, y), 10);
        EXPECT_EQ(coverA.r(coverA.w / 2, y), 255);
        EXPECT_LT(cover.r(coverA.w / 2, y) + cover.g(coverA.w / 2, y) + cover.b(coverA.w / 2, y), 90);
    }
    // the maker's logo keeps its top 23% empty (it lies above the screen)
    mini::Picture logo = mini::readTGA(dataPath("tex/brvologo.tga"));
    for (int y = 0; y < logo.h * 23 / 100; ++y)
        for (int x = 0; x < logo.w; ++x) ASSERT_LT(logo.r(x, y) + logo.g(x, y) + logo.b(x, y), 12) << x << "," << y;
}

TEST(Content, GroundTexturesTileWithoutSeams) {
    struct Case { const char* file; bool grey200; } cases[] = {{"tex/talaj91.tga", true}, {"engine/alaptalaj.tga", false}};
    for (const Case& c : cases) {
        const char* f = c.file;
        mini::Picture p = mini::readTGA(dataPath(f));
        ASSERT_TRUE(p.ok) << f;
        // the step across the wrap, in both directions, is no larger than a
        // typical step between neighbouring pixels
        double inside = 0, acrossX = 0, acrossY = 0;
        for (int i = 0; i < p.w; ++i) {
            acrossX += std::abs(p.g(p.w - 1, i) - p.g(0, i));
            acrossY += std::abs(p.g(i, p.h - 1) - p.g(i, 0));
            for (int x = 0; x + 1 < p.w; ++x) inside += std::abs(p.g(x + 1, i) - p.g(x, i));
        }
        inside /= p.w - 1;
        EXPECT_LE(acrossX, inside * 1.5 + p.w) << f;
        EXPECT_LE(acrossY, inside * 1.5 + p.w) << f;
        if (!c.grey200) continue;
        // the general ground: light detail around a grey of about 200, written
        // at the scene exposure
        double mean = 0;
        for (size_t i = 1; i < p.rgb.size(); i += 3) mean += p.rgb[i];
        mean /= p.rgb.size() / 3;
        EXPECT_NEAR(mean, 200 * cg::kSceneExposure, 25 * cg::kSceneExposure) << f;
    }
}

// Bounding box of all vertices of a model.
struct Box { float lo[3] = {1e9f, 1e9f, 1e9f}, hi[3] = {-1e9f, -1e9f, -1e9f}; };
Box bounds(const mini::Model& m) {
    Box b;
    for (const mini::Limb& l : m.limbs)
        for (size_t i = 0; i + 2 < l.coords.size(); i += 3)
            for (int k = 0; k < 3; ++k) {
                b.lo[k] = std::min(b.lo[k], l.coords[i + k]);
                b.hi[k] = std::max(b.hi[k], l.coords[i + k]);
            }
    return b;
}

// Shape checks shared by every model: whole triangles, a normal and a
// texture coordinate for every vertex, unit normals.
void expectWellFormed(const mini::Model& m, const std::string& file) {
    ASSERT_TRUE(m.ok) << file;
    ASSERT_FALSE(m.limbs.empty()) << file;
    for (const mini::Limb& l : m.limbs) {
        ASSERT_EQ(l.coords.size() % 9, 0u) << file << " " << l.name;
        ASSERT_EQ(l.normals.size(), l.coords.size()) << file << " " << l.name;
        ASSERT_EQ(l.texcoords.size() * 3, l.coords.size() * 2) << file << " " << l.name;
        ASSERT_FALSE(l.texture.empty()) << file << " " << l.name;
        for (size_t i = 0; i < l.normals.size(); i += 3) {
            float n = std::sqrt(l.normals[i] * l.normals[i] + l.normals[i + 1] * l.normals[i + 1] +
                                l.normals[i + 2] * l.normals[i + 2]);
            ASSERT_NEAR(n, 1.0f, 2e-3f) << file << " " << l.name;
        }
    }
}

TEST(Content, SkyPiecesCloseASphereOfRadius2000AroundTheEye) {
    float lowest = 0, highest = 0;
    for (const char* f : {"engine/egbolt1.glm", "engine/egbolt2.glm", "engine/egbolt3.glm"}) {
        mini::Model m = mini::readGLM(dataPath(f));
        expectWellFormed(m, f);
        ASSERT_EQ(m.limbs.size(), 1u) << f;
        EXPECT_EQ(m.limbs[0].texture, "fekete.tga") << f;
        bool flat = false;
        for (const std::string& l : m.headerLines) flat = flat || l.find("nincscellshading") != std::string::npos;
        EXPECT_TRUE(flat) << f;
        const mini::Limb& l = m.limbs[0];
        for (size_t i = 0; i < l.coords.size(); i += 3) {
            float x = l.coords[i], y = l.coords[i + 1], z = l.coords[i + 2];
            float r = std::sqrt(x * x + y * y + z * z);
            ASSERT_NEAR(r, 2000.0f, 1.0f) << f;
            // seen from the centre: normals point inward
            ASSERT_LT(l.normals[i] * x + l.normals[i + 1] * y + l.normals[i + 2] * z, 0) << f;
            // the panorama's t follows the height: 1 at the zenith, 0 at the nadir
            ASSERT_NEAR(l.texcoords[i / 3 * 2 + 1], std::asin(y / r) / 3.14159265f + 0.5f, 2e-3f) << f;
            lowest = std::min(lowest, y);
            highest = std::max(highest, y);
        }
    }
    EXPECT_NEAR(lowest, -2000.0f, 1.0f);
    EXPECT_NEAR(highest, 2000.0f, 1.0f);
}

TEST(Content, MascotLoopsThroughFramesOfOneShape) {
    mini::Model base = mini::readGLM(dataPath("glm/nyuf.glm"));
    expectWellFormed(base, "nyuf.glm");
    EXPECT_LT(base.limbs.size(), 128u);
    Box b = bounds(base);
    EXPECT_NEAR(b.lo[1], 0.0f, 0.05f);  // stands on the origin
    EXPECT_GE(b.hi[1], 4.0f);
    EXPECT_LE(b.hi[1], 6.0f);
    // it faces the camera along +z: the nose is the front-most limb
    for (const mini::Limb& l : base.limbs)
        if (l.name == "orr") {
            EXPECT_GT(bounds(mini::Model{true, {}, {l}}).hi[2], 0.6f);
        }
    int frames = 0;
    while (mini::exists(dataPath("glm/nyuf.glm." + std::to_string(frames)))) ++frames;
    EXPECT_GE(frames, 2);
    EXPECT_LE(frames, 9);  // the engine reads at most nine frame files
    for (int k = 0; k < frames; ++k) {
        std::string f = "glm/nyuf.glm." + std::to_string(k);
        mini::Model m = mini::readGLM(dataPath(f));
        expectWellFormed(m, f);
        ASSERT_EQ(m.limbs.size(), base.limbs.size()) << f;
        for (size_t i = 0; i < m.limbs.size(); ++i) {
            EXPECT_EQ(m.limbs[i].name, base.limbs[i].name) << f;
            EXPECT_EQ(m.limbs[i].coords.size(), base.limbs[i].coords.size()) << f;
        }
    }
    // the loop closes on the base pose, and the middle frames move
    EXPECT_EQ(mini::slurp(dataPath("glm/nyuf.glm." + std::to_string(frames - 1))), mini::slurp(dataPath("glm/nyuf.glm")));
    EXPECT_NE(mini::slurp(dataPath("glm/nyuf.glm.2")), mini::slurp(dataPath("glm/nyuf.glm")));
}

TEST(Content, LoadingMusicIsALongStereoLoop) {
    mini::Ogg o = mini::readOgg(dataPath("aud/betoltz.ogg"));
    ASSERT_TRUE(o.ok);
    EXPECT_EQ(o.channels, 2);
    EXPECT_EQ(o.rate, 44100);
    double seconds = static_cast<double>(o.lastGranule) / o.rate;
    EXPECT_GE(seconds, 20.0);
    EXPECT_LE(seconds, 40.0);
    // seamless: the step from the last sample to the first is no larger
    // than the steps inside the piece
    cg::LoopBuffer buf = cg::composeLoadingLoop();
    float biggest = 0;
    for (size_t i = 1; i < buf.frames(); ++i) biggest = std::max(biggest, std::fabs(buf.l[i] - buf.l[i - 1]));
    EXPECT_LE(std::fabs(buf.l.front() - buf.l.back()), biggest);
    EXPECT_LE(std::fabs(buf.r.front() - buf.r.back()), biggest);
    float peak = 0, quiet = 0;
    for (size_t i = 0; i < buf.frames(); ++i) peak = std::max(peak, std::fabs(buf.l[i]));
    for (size_t i = 0; i < buf.frames(); i += buf.frames() / 64)
        quiet += std::fabs(buf.l[i]) < 1e-4f;  // no silent stretches
    EXPECT_LE(peak, 1.0f);
    EXPECT_LT(quiet, 4);
}

TEST(Content, NamesAreSafeAndNothingStopsTheMusic) {
    std::vector<std::string> files = mini::listTree(std::string(CG_DATA_DIR));
    EXPECT_GT(files.size(), 20u);
    for (const std::string& f : files) {
        EXPECT_EQ(f.find_first_of(" \t\"'`$;&|<>*?()\\"), std::string::npos) << f;
        EXPECT_EQ(f.find(".pak"), std::string::npos) << f;
        std::string base = f.substr(f.rfind('/') + 1);
        EXPECT_NE(base, "STOP") << f;
    }
}

TEST(Content, ContactSheetIsAPng) {
    std::string s = mini::slurp(std::string(CG_SHEET_PATH));
    ASSERT_GT(s.size(), 1000u);
    EXPECT_EQ(s.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
}

}  // namespace
