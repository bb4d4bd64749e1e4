// Text drawing and its fonts: every listed font opens and draws, and a font
// that is missing or not on the list stops the generator with the file's
// name instead of leaving the text out of a picture.
#include "image.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <stdexcept>
#include <string>

namespace {

TEST(Fonts, EveryListedFontDrawsText) {
    for (const cg::FontFile& f : cg::fontFiles()) {
        cg::Plane cov(64, 32);
        EXPECT_GT(cg::drawText(cov, f.name, "Ag", 20, 2, 24), 5.0f) << f.name;
        float ink = 0;
        for (float v : cov.v) ink += v;
        EXPECT_GT(ink, 20.0f) << f.name << " drew nothing";
    }
}

// The message of the error that drawing with `font` throws ("" when none).
std::string failure(const std::string& font) {
    cg::Plane cov(8, 8);
    try {
        cg::drawText(cov, font, "A", 8, 0, 8);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

TEST(Fonts, AMissingOrUnlistedFontStopsWithItsName) {
    char tmpl[] = "/tmp/contentgen_fonts_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::string empty = tmpl, saved = cg::fontFolder;
    struct Case {
        std::string folder, font;
        std::string named;  // the text the error must hold
    } cases[] = {
        {empty, "DejaVuSerif-Italic.ttf", empty + "/DejaVuSerif-Italic.ttf"},
        {empty, "DejaVuSerif-Italic.ttf", "fonts-dejavu-extra"},
        {empty, "DejaVuSans.ttf", "fonts-dejavu-core"},
        {saved, "DejaVuSerif-BoldItalic.ttf", ""},  // found where the build looked
        {saved, "NoSuchFont.ttf", "NoSuchFont.ttf"},
    };
    for (const Case& c : cases) {
        cg::fontFolder = c.folder;
        const std::string message = failure(c.font);
        if (c.named.empty()) EXPECT_EQ(message, "") << c.font;
        else EXPECT_NE(message.find(c.named), std::string::npos) << c.font << ": " << message;
    }
    // textWidth goes the same way
    cg::fontFolder = empty;
    EXPECT_THROW(cg::textWidth("DejaVuSerif-Bold.ttf", "A", 8), std::runtime_error);
    cg::fontFolder = saved;
    rmdir(empty.c_str());
}

}  // namespace
