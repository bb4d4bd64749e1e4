// On-screen texts as drawn: the Hungarian accented letters (which the Latin-1
// bitmap fonts show as their own glyphs at those codes), bytes without a
// glyph skipped without a gap, the font fallback, start points outside the
// view, the drop shadow under a translucent text, and slot order.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <algorithm>
#include <string>
#include <vector>

#include "render/texts.h"
#include "test_support.h"

namespace {

constexpr int kW = 800, kH = 600;

struct Ink {
    int count = 0;
    int minX = kW, maxX = -1, minY = kH, maxY = -1;  // y from the top
};

std::vector<uint8_t> screen() { return vxtest::grabBackBuffer(0, 0, kW, kH); }

// Where the picture differs from the background grey.
Ink inkOf(const std::vector<uint8_t>& rgb, uint8_t background = 0) {
    Ink k;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const uint8_t* p = &rgb[(static_cast<size_t>(y) * kW + x) * 3];
            if (p[0] == background && p[1] == background && p[2] == background) continue;
            ++k.count;
            k.minX = std::min(k.minX, x);
            k.maxX = std::max(k.maxX, x);
            k.minY = std::min(k.minY, y);
            k.maxY = std::max(k.maxY, y);
        }
    return k;
}

void clearTo(uint8_t grey) {
    glClearColor(grey / 255.0f, grey / 255.0f, grey / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

// One string in white on black at (x, y) in the given font.
std::vector<uint8_t> draw(const std::string& text, float x = 0.1f, float y = 0.5f, unsigned font = 0) {
    clearTo(0);
    glColor4f(1, 1, 1, 1);
    SzovegGrafikusKiir(text.c_str(), x, y, font);
    return screen();
}

class Texts : public ::testing::Test {
protected:
    void SetUp() override {
        vxtest::ensureGLWindow();
        glViewport(0, 0, kW, kH);
        glDisable(GL_TEXTURE_2D);
    }
};

}  // namespace

// Each accented letter draws its base letter with a mark above it; the four
// double-acute letters (213, 219, 245, 251) come out as the Latin-1 glyphs at
// those codes (a tilde or a circumflex), since the fonts have no others.
TEST_F(Texts, HungarianAccentedLettersDrawWithTheirMarks) {
    const struct {
        unsigned char code;
        char base;
    } letters[] = {{193, 'A'}, {201, 'E'}, {205, 'I'}, {211, 'O'}, {213, 'O'}, {214, 'O'},
                   {218, 'U'}, {219, 'U'}, {220, 'U'}, {225, 'a'}, {233, 'e'}, {237, 'i'},
                   {243, 'o'}, {245, 'o'}, {246, 'o'}, {250, 'u'}, {251, 'u'}, {252, 'u'}};
    for (const auto& l : letters) {
        const Ink base = inkOf(draw(std::string(1, l.base)));
        const Ink accented = inkOf(draw(std::string(1, static_cast<char>(l.code))));
        EXPECT_GT(accented.count, base.count) << int(l.code);
        EXPECT_LT(accented.minY, base.minY) << int(l.code) << ": a mark above the letter";
        EXPECT_EQ(accented.maxY, base.maxY) << int(l.code) << ": on the same baseline";
    }

    // "BETÖLTÉS..." keeps the width of its unaccented spelling.
    const Ink plain = inkOf(draw("BETOLTES..."));
    const Ink loading = inkOf(draw("BET\xd6LT\xc9S..."));
    EXPECT_EQ(loading.minX, plain.minX);
    EXPECT_EQ(loading.maxX, plain.maxX);
    EXPECT_LT(loading.minY, plain.minY);
}

TEST_F(Texts, BytesWithoutAGlyphAreSkippedWithoutAGap) {
    const std::vector<uint8_t> ab = draw("AB");
    for (const char* text : {"A\xe4" "B", "A\xa1" "B", "A\x80\xff" "B"})
        EXPECT_EQ(draw(text), ab) << "byte " << int(static_cast<unsigned char>(text[1]));
}

TEST_F(Texts, FontNumbersOutsideOneToSixDrawHelvetica10) {
    auto slotPicture = [](char font) {
        clearTo(0);
        SzovegMegad(1, "Hg 123", false, 0.1f, 0.5f, 1, 1, 1, 1, font);
        EgyeniSzovegekFeldolgoz();
        return screen();
    };
    const std::vector<uint8_t> helvetica10 = slotPicture(0);
    ASSERT_GT(inkOf(helvetica10).count, 0);
    for (char font : {7, -3, 127, -128}) EXPECT_EQ(slotPicture(font), helvetica10) << int(font);
    for (char font = 1; font <= 6; ++font) EXPECT_NE(slotPicture(font), helvetica10) << int(font);
}

TEST_F(Texts, ATextStartingOutsideTheViewIsNotDrawn) {
    const struct {
        float x, y;
    } outside[] = {{-0.01f, 0.5f}, {1.01f, 0.5f}, {0.5f, -0.02f}, {0.5f, 1.01f}};
    for (const auto& p : outside) EXPECT_EQ(inkOf(draw("Outside", p.x, p.y)).count, 0) << p.x << ", " << p.y;

    // One that starts inside runs to the edge and is cut there.
    const Ink cut = inkOf(draw("A long text that runs past the right edge", 0.95f, 0.5f));
    EXPECT_GT(cut.count, 0);
    EXPECT_EQ(cut.maxX, kW - 1);
}

// White text at alpha 0.5 over its black shadow at alpha 0.5 on grey 128:
// the shadow alone gives 64, text over shadow 160, text alone 192.
TEST_F(Texts, ShadowAndTextAreTranslucentWithAlpha) {
    for (bool shadow : {false, true}) {
        clearTo(128);
        SzovegMegad(2, "Shadow test HHH", shadow, 0.25f, 0.5f, 1, 1, 1, 0.5f, 2);
        EgyeniSzovegekFeldolgoz();
        const std::vector<uint8_t> rgb = screen();
        int shadowOnly = 0, textOverShadow = 0, textAlone = 0, other = 0;
        for (size_t i = 0; i < rgb.size(); i += 3) {
            const int v = rgb[i];
            if (v == 128) continue;
            if (std::abs(v - 64) <= 2) ++shadowOnly;
            else if (std::abs(v - 160) <= 2) ++textOverShadow;
            else if (std::abs(v - 192) <= 2) ++textAlone;
            else ++other;
        }
        EXPECT_EQ(other, 0) << shadow;
        if (shadow) {
            EXPECT_GT(shadowOnly, 20);
            EXPECT_GT(textOverShadow, 100);
        } else {
            EXPECT_EQ(shadowOnly + textOverShadow, 0);
            EXPECT_GT(textAlone, 100);
        }
    }
}

TEST_F(Texts, SlotsDrawInNumberOrderAndOnlyWhileOn) {
    auto pass = [] {
        clearTo(0);
        EgyeniSzovegekFeldolgoz();
        return screen();
    };
    SzovegMegad(4, "WWWW", false, 0.3f, 0.5f, 1, 0, 0, 1, 3);
    SzovegMegad(511, "WWWW", false, 0.3f, 0.5f, 0, 1, 0, 1, 3);
    auto colours = [](const std::vector<uint8_t>& rgb) {
        int red = 0, green = 0;
        for (size_t i = 0; i < rgb.size(); i += 3) {
            red += rgb[i] > 0;
            green += rgb[i + 1] > 0;
        }
        return std::make_pair(red, green);
    };
    auto both = colours(pass());
    EXPECT_EQ(both.first, 0) << "slot 511 is drawn over slot 4";
    EXPECT_GT(both.second, 0);

    SzovegTorol(511);
    auto redOnly = colours(pass());
    EXPECT_GT(redOnly.first, 0);
    EXPECT_EQ(redOnly.second, 0);
    EXPECT_STREQ(EgyeniSzovegekC[511], "WWWW") << "the text stays";

    SzovegTorol(4);
    EXPECT_EQ(inkOf(pass()).count, 0);
}
