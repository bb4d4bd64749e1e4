// The show's pictures as written into DATA: every name the show uses, of
// its kind and size; content only where the show's overlays let it show;
// additive pictures at about half brightness; the frame of the picture in
// picture; the ending's resting view.
#include "mini_readers.h"
#include "show/show_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

std::string tex(const std::string& name) { return std::string(CG_DATA_DIR) + "/tex/" + name; }

bool hasAlpha(const std::string& name) { return name.compare(0, 5, "rgba_") == 0; }

TEST(ShowPictures, EveryNameIsASquarePictureOfItsKind) {
    struct Case { std::string name; int minSide, maxSide; };
    std::vector<Case> cases = {
        {"rgba_titl.bmp", 512, 1024}, {"rgba_soveny.bmp", 512, 1024}, {"rgba_fin.bmp", 512, 1024},
        {"ending.tga", 2048, 2048},   {"zoldes.tga", 512, 2048},       {"fust_tuzes.tga", 64, 128},
    };
    for (const char* n : VX_CREDIT_IMAGES) cases.push_back({n, 256, 1024});
    for (const char* n : VX_GREETING_LOGOS) cases.push_back({n, 128, 512});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mini::Picture p = hasAlpha(c.name) ? mini::readBMP(tex(c.name)) : mini::readTGA(tex(c.name));
        ASSERT_TRUE(p.ok);
        EXPECT_EQ(p.w, p.h);
        EXPECT_EQ(p.w & (p.w - 1), 0);
        EXPECT_GE(p.w, c.minSide);
        EXPECT_LE(p.w, c.maxSide);
        if (!hasAlpha(c.name)) continue;
        // alpha comes from a grey alphamap of the same size
        mini::Picture a = mini::readBMP(tex(c.name + "_alphamap"));
        ASSERT_TRUE(a.ok);
        EXPECT_EQ(a.w, p.w);
        for (size_t i = 0; i < a.rgb.size(); i += 3) ASSERT_TRUE(a.rgb[i] == a.rgb[i + 1] && a.rgb[i] == a.rgb[i + 2]);
    }
    // the names the show chooses are all different (the cache keys on them)
    std::vector<std::string> names(VX_CREDIT_IMAGES, VX_CREDIT_IMAGES + 6);
    names.insert(names.end(), VX_GREETING_LOGOS, VX_GREETING_LOGOS + 6);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::unique(names.begin(), names.end()), names.end());
}

// The window of an overlay's texture that is on the screen, as fractions
// (v = 0 at the top), from where the show puts the overlay.
struct Window { std::string name; float u0, v0, u1, v1; };

TEST(ShowPictures, AlphaPicturesShowOnlyWhereTheScreenIs) {
    std::vector<Window> cases = {
        {"rgba_titl.bmp", 0.083f, 0, 0.917f, 0.75f},  // (-0.1, 0.1), 1.2 x 1.2
        {"rgba_fin.bmp", 0, 0, 0.75f, 0.583f},        // (0.1, 0.3), 1.2 x 1.2
        {VX_CREDIT_IMAGES[0], 0, 0, 1, 0.6f},         // (0.1, 0.7), 0.6 x 0.5
        {VX_CREDIT_IMAGES[1], 0, 0, 0.8f, 1},         // (0.6, 0.2), 0.5 x 0.5
        {VX_CREDIT_IMAGES[2], 0, 0, 1, 0.75f},        // (0.1, 0.4), 0.8 x 0.8
        {VX_CREDIT_IMAGES[3], 0, 0, 1, 0.875f},       // (0.1, 0.3), 0.8 x 0.8
        {VX_CREDIT_IMAGES[4], 0, 0, 1, 0.6f},         // (0.5, 0.7), 0.5 x 0.5
        {VX_CREDIT_IMAGES[5], 0, 0, 1, 1},            // (0.1, 0.2), 0.6 x 0.5
    };
    for (const Window& c : cases) {
        SCOPED_TRACE(c.name);
        mini::Picture a = mini::readBMP(tex(c.name + "_alphamap"));
        ASSERT_TRUE(a.ok);
        int inside = 0, outside = 0;
        for (int y = 0; y < a.h; ++y)
            for (int x = 0; x < a.w; ++x) {
                float u = (x + 0.5f) / a.w, v = (y + 0.5f) / a.h;
                bool shown = u >= c.u0 && u <= c.u1 && v >= c.v0 && v <= c.v1;
                int alpha = a.r(x, y);
                if (shown) inside = std::max(inside, alpha);
                else outside = std::max(outside, alpha);
            }
        EXPECT_GE(inside, 250);   // something opaque shows
        EXPECT_LE(outside, 2);    // nothing lies off the screen
    }
}

TEST(ShowPictures, AdditivePicturesAreAboutHalfBright) {
    // drawn twice and added: half brightness shows as full
    std::vector<std::string> names(VX_GREETING_LOGOS, VX_GREETING_LOGOS + 6);
    for (const char* n : {"nyulbazmeg.tga", "kavrelfel.tga", "brvologo.tga", "loadmus.tga"}) names.push_back(n);
    for (const std::string& n : names) {
        SCOPED_TRACE(n);
        mini::Picture p = mini::readTGA(tex(n));
        ASSERT_TRUE(p.ok);
        int brightest = *std::max_element(p.rgb.begin(), p.rgb.end());
        EXPECT_GE(brightest, 90);
        EXPECT_LE(brightest, 165);
    }
}

TEST(ShowPictures, TheInsetFrameCoversOnlyTheEdgesAndTheDivide) {
    mini::Picture a = mini::readBMP(tex("rgba_soveny.bmp_alphamap"));
    ASSERT_TRUE(a.ok);
    auto at = [&](float u, float v) { return static_cast<int>(a.r(static_cast<int>(u * a.w), static_cast<int>(v * a.h))); };
    struct Case { float u, v; bool covered; } cases[] = {
        {0.25f, 0.5f, false}, {0.75f, 0.5f, false}, {0.1f, 0.1f, false}, {0.9f, 0.9f, false},  // the two pictures
        {0.002f, 0.5f, true}, {0.998f, 0.5f, true}, {0.5f, 0.002f, true}, {0.3f, 0.998f, true},  // the screen's edges
        {0.5f, 0.5f, true},                                                                    // where the inset ends
    };
    for (const Case& c : cases) EXPECT_EQ(at(c.u, c.v) > 200, c.covered) << c.u << ", " << c.v;
    for (const Case& c : cases)
        if (!c.covered) {
            EXPECT_EQ(at(c.u, c.v), 0) << c.u << ", " << c.v;
        }
}

TEST(ShowPictures, TheEndingScrollsTextAndRestsOnItsLastScreen) {
    mini::Picture p = mini::readTGA(tex("ending.tga"));
    ASSERT_TRUE(p.ok);
    // brightest pixel of the rows between two fractions of the height
    auto brightest = [&](float v0, float v1) {
        int m = 0;
        for (int y = static_cast<int>(v0 * p.h); y < static_cast<int>(v1 * p.h); ++y)
            for (int x = 0; x < p.w; ++x) m = std::max({m, static_cast<int>(p.r(x, y)), static_cast<int>(p.g(x, y))});
        return m;
    };
    EXPECT_LT(brightest(0, 0.01f), 20);       // it enters from below the screen on black
    EXPECT_GT(brightest(0.05f, 0.7f), 200);   // the scrolling titles
    EXPECT_LT(brightest(0.705f, 0.72f), 20);  // the screen's top at rest (71.8 %) shows no end of a line
    EXPECT_GT(brightest(0.72f, 0.92f), 200);  // the resting view
    EXPECT_LT(brightest(0.93f, 1.0f), 20);    // what leaves last, fading, is black
}

}  // namespace
