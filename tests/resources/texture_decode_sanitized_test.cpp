// TGA and BMP decoding and the pixel helpers, run under AddressSanitizer:
// header checks before allocation, run-length overruns, short files, the
// alpha rule and alpha maps, shrink, flip and contrast.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "resources/resource_tables.h"
#include "resources/texture_files.h"
#include "test_support.h"
#include "texture_fixtures.h"

using namespace texfix;

// AddressSanitizer's allocation hooks (its runtime exports them).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t),
                                                         void (*)(const volatile void*));

namespace {

// Largest single allocation seen while the hook is installed.
size_t g_largest = 0;
// Keeps only the running maximum of the sizes seen, so a test can compare the single largest
// request against a bound after the decoder has returned.
void onMalloc(const volatile void*, size_t size) {
    if (size > g_largest) g_largest = size;
}
// Installing the hooks takes a free hook as well as a malloc hook, so this one does nothing.
void onFree(const volatile void*) {}

// Scoped watcher: the constructor zeroes the maximum and then installs the hooks, and the
// destructor removes them by passing nulls. Construct it after writing the fixture so that only
// the allocations made by the decoder are measured.
struct LargestAllocation {
    LargestAllocation() {
        g_largest = 0;
        __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree);
    }
    ~LargestAllocation() { __sanitizer_install_malloc_and_free_hooks(nullptr, nullptr); }
};

// Copies n bytes starting at p. Under AddressSanitizer, asking for more than the decoder allocated
// would abort the test rather than read stray memory.
std::vector<uint8_t> bytes(const uint8_t* p, size_t n) { return std::vector<uint8_t>(p, p + n); }

}  // namespace

// ---- TGA ------------------------------------------------------------------------------

TEST(TgaDecode, UncompressedAndRunLengthGiveTheSamePixels) {
    vxtest::RunTree tree;
    // indexed(2) makes a 2 x 2 image, so each case below must decode to exactly 4 pixels.
    auto px = indexed(2);  // 4 pixels
    std::string raw = bgr(px);
    // Run-length: a raw packet of one pixel, then pixel 1 repeated three times.
    std::vector<std::vector<uint8_t>> runPx = {px[0], px[1], px[1], px[1]};
    // TGA packet headers: with the high bit clear, 0x00 is a raw packet of 0 + 1 = 1 pixel; with
    // it set, 0x82 is a run of 2 + 1 = 3 copies. That gives 1 + 3 = 4 pixels, the whole image.
    std::string rle = std::string(1, '\x00') + bgr({px[0]}) + std::string(1, '\x82') + bgr({px[1]});
    // Image type 2 is uncompressed and type 10 is run-length; both are written at depth 24.
    tree.write("bin/plain.tga", tga(2, 2, 2, 24, raw));
    tree.write("bin/rle.tga", tga(10, 2, 2, 24, rle));
    tree.write("bin/rgba.tga", tga(2, 2, 2, 32, bgr({{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}})));
    // 0x83 is one run of 4 copies of a single BGRA pixel, so alpha 200 must reach every pixel.
    tree.write("bin/rgba_rle.tga", tga(10, 2, 2, 32, std::string(1, '\x83') + bgr({{1, 2, 3, 200}})));

    struct { const char* file; std::vector<uint8_t> want; } cases[] = {
        {"plain.tga", flat(px)},
        {"rle.tga", flat(runPx)},
        {"rgba.tga", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        {"rgba_rle.tga", {1, 2, 3, 200, 1, 2, 3, 200, 1, 2, 3, 200, 1, 2, 3, 200}},
    };
    for (const auto& c : cases) {
        // On success the decoder reports 1 and leaves its results in the globals TGAwidth,
        // TGAheight and KepPixelek. The expected bytes are the pixels in file row order with B and
        // R swapped back, so the decoder itself does no flip.
        ASSERT_EQ(TGAbetolt(c.file), 1) << c.file;
        EXPECT_EQ(TGAwidth, 2u);
        EXPECT_EQ(TGAheight, 2u);
        EXPECT_EQ(bytes(KepPixelek, c.want.size()), c.want) << c.file;
        // After a successful decode the caller owns KepPixelek and releases it with free.
        free(KepPixelek);
    }
}

// Each header is one the decoder turns down: image type 3, a non-zero image ID length, depth 16,
// width 0, a non-square size, 32768 x 32768, or a header of 15 bytes when 18 are needed. The check
// is that it refuses before sizing a buffer from the header; 1024 x 1024 x 3 alone would be far
// above the 8192-byte limit.
TEST(TgaDecode, RejectedHeadersNeverAllocatePixels) {
    vxtest::RunTree tree;
    std::string body(64, '\x10');
    struct { const char* what; std::string file; } cases[] = {
        {"grey type 3", tga(3, 1024, 1024, 24, body)},
        {"image ID length 1", tga(2, 1024, 1024, 24, body, 1)},
        {"16 bits", tga(2, 1024, 1024, 16, body)},
        {"width 0", tga(2, 0, 1024, 24, body)},
        {"512 x 256", tga(2, 512, 256, 24, body)},
        {"32768 x 32768", tga(2, 32768, 32768, 24, body)},
        {"32768 x 32768 RLE", tga(10, 32768, 32768, 32, body)},
        {"header cut short", tga(2, 4, 4, 24, "").substr(0, 15)},
    };
    for (const auto& c : cases) {
        tree.write("bin/bad.tga", c.file);
        LargestAllocation watch;
        EXPECT_EQ(TGAbetolt("bad.tga"), 0) << c.what;
        // A refused file must also leave KepPixelek null, so a caller never frees or reads a stale
        // buffer.
        EXPECT_EQ(KepPixelek, nullptr) << c.what;
        EXPECT_LE(g_largest, 8192u) << c.what;  // stdio's own buffers only
    }
}

// Every case is a 2 x 2 image that needs exactly 4 pixels. 0x84 runs 5; 0x04 is raw 5; 0x82 then
// 0x81 makes 3 + 2 = 5; 0x81 stops at 2; 0x03 promises 4 raw pixels and supplies 2; the plain body
// holds only 3. Any write past the 4-pixel buffer would abort under AddressSanitizer.
TEST(TgaDecode, OverrunsAndShortBodiesAreRefused) {
    vxtest::RunTree tree;
    std::string px = bgr({{1, 2, 3}});
    struct { const char* what; std::string file; } cases[] = {
        {"run past the last pixel", tga(10, 2, 2, 24, std::string(1, '\x84') + px)},
        {"raw packet past the last pixel", tga(10, 2, 2, 24, std::string(1, '\x04') + px + px + px + px + px)},
        {"second packet past the end", tga(10, 2, 2, 24, std::string(1, '\x82') + px + std::string(1, '\x81') + px)},
        {"stream ends early", tga(10, 2, 2, 24, std::string(1, '\x81') + px)},
        {"raw packet cut short", tga(10, 2, 2, 24, std::string(1, '\x03') + px + px)},
        {"uncompressed body short", tga(2, 2, 2, 24, px + px + px)},
    };
    for (const auto& c : cases) {
        tree.write("bin/bad.tga", c.file);
        EXPECT_EQ(TGAbetolt("bad.tga"), 0) << c.what;
        EXPECT_EQ(KepPixelek, nullptr) << c.what;
    }
}

// ---- BMP --------------------------------------------------------------------------------

TEST(BmpDecode, PlainBmpKeepsFileRowsAndSwapsToRgb) {
    vxtest::RunTree tree;
    // The 27-byte body is read as contiguous 9-byte rows, and the expected result is those bytes
    // in the same order with only B and R swapped.
    auto px = indexed(3);  // 3 x 3: rows of 9 bytes, no padding
    tree.write("bin/a.bmp", bmp(3, 3, bgr(px)));
    vxImage img;
    ASSERT_TRUE(vx_decodeBmp("a.bmp", img));
    EXPECT_EQ(img.side, 3);
    EXPECT_EQ(img.bpp, 3);
    EXPECT_EQ(bytes(img.pixels, 27), flat(px));
    EXPECT_EQ(kepmereta, 40u);
    free(img.pixels);
}

// Each file is tried through both the plain decoder and the alpha decoder: a non-square size, a
// huge size, negative dimensions, a zero size, a short body, and a header of 20 bytes when 54 are
// needed.
TEST(BmpDecode, RejectedBmpsNeverAllocatePixels) {
    vxtest::RunTree tree;
    std::string body(300, '\x20');
    struct { const char* what; std::string file; } cases[] = {
        {"512 x 256", bmp(512, 256, body)},
        {"32768 x 32768", bmp(32768, 32768, body)},
        {"top-down -8 x -8", bmp(-8, -8, body)},
        {"0 x 0", bmp(0, 0, body)},
        {"8 x 8 with a short body", bmp(8, 8, body.substr(0, 100))},
        {"header cut short", bmp(2, 2, "").substr(0, 20)},
    };
    for (const auto& c : cases) {
        for (bool alpha : {false, true}) {
            tree.write("bin/bad.bmp", c.file);
            vxImage img;
            LargestAllocation watch;
            bool ok = alpha ? vx_decodeAlphaBmp("bad.bmp", img) : vx_decodeBmp("bad.bmp", img);
            EXPECT_FALSE(ok) << c.what << (alpha ? " (alpha)" : "");
            EXPECT_EQ(img.pixels, nullptr);
            // The 8 x 8 file passes the header checks, so the allocation limit is not applied to
            // it. For that case only the failure and the null pixels are checked.
            if (strncmp(c.what, "8 x 8", 5) != 0) {
                EXPECT_LE(g_largest, 8192u) << c.what;
            }
        }
    }
}

// The alpha values are pinned as they are, not as a formula. They are checked first through
// vx_alphaFromSum and then through a decoded file.
TEST(BmpDecode, AlphaFromColourSumKeepsItsPinnedValues) {
    struct { int sum; int alpha; } cases[] = {
        {0, 0}, {6, 0}, {7, 234}, {8, 239}, {9, 243}, {10, 247},
        {11, 251}, {12, 0}, {13, 4}, {765, 90},
    };
    for (const auto& c : cases) EXPECT_EQ(vx_alphaFromSum(c.sum), c.alpha) << "sum " << c.sum;

    // The same values through the file path: one pixel per sum, sums split over r, g, b.
    vxtest::RunTree tree;
    std::vector<std::vector<uint8_t>> px;
    for (const auto& c : cases) {
        // Splits a sum into three channels of at most 255 each. Sum 10 gives r = 3, rest = 7, g =
        // 3, b = 4. Sum 765 gives r = 255, rest = 510, g = 255, b = 255.
        int r = c.sum > 510 ? 255 : c.sum / 3, rest = c.sum - r;
        int g = rest > 255 ? 255 : rest / 2;
        px.push_back({static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(rest - g)});
    }
    while (px.size() < 16) px.push_back({0, 0, 0});
    tree.write("bin/rgba_sums.bmp", bmp(4, 4, bgr(px)));
    vxImage img;
    ASSERT_TRUE(vx_decodeAlphaBmp("rgba_sums.bmp", img));
    ASSERT_EQ(img.bpp, 4);
    // Each output pixel is 4 bytes. Byte 0 must still be the red channel, and byte 3 the pinned
    // alpha for that sum.
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
        EXPECT_EQ(img.pixels[i * 4 + 0], px[i][0]);
        EXPECT_EQ(img.pixels[i * 4 + 3], cases[i].alpha) << "sum " << cases[i].sum;
    }
    free(img.pixels);
}

TEST(BmpDecode, AlphaMapBesideTheImageGivesTheAlpha) {
    vxtest::RunTree tree;
    // A file with the same name plus _alphamap supplies the alpha. The expected values match the
    // integer mean of the map pixel's channels: (30+60+91)/3 = 60 and (1+1+2)/3 = 1.
    tree.write("bin/rgba_m.bmp", bmp(2, 2, bgr({{0, 0, 0}, {10, 20, 30}, {255, 255, 255}, {1, 2, 3}})));
    tree.write("bin/rgba_m.bmp_alphamap", bmp(2, 2, bgr({{255, 255, 255}, {0, 0, 0}, {30, 60, 91}, {1, 1, 2}})));
    vxImage img;
    ASSERT_TRUE(vx_decodeAlphaBmp("rgba_m.bmp", img));
    EXPECT_EQ(bytes(img.pixels, 16),
              (std::vector<uint8_t>{0, 0, 0, 255, 10, 20, 30, 0, 255, 255, 255, 60, 1, 2, 3, 1}));
    free(img.pixels);

    // A map with fewer pixels than the image abandons the texture.
    tree.write("bin/rgba_m.bmp_alphamap", bmp(2, 2, bgr({{255, 255, 255}})));
    // The map's header claims 2 x 2 but its body holds a single pixel, so the decode as a whole
    // fails.
    EXPECT_FALSE(vx_decodeAlphaBmp("rgba_m.bmp", img));
}

// ---- pixel helpers ------------------------------------------------------------------

TEST(PixelHelpers, ShrinkTakesEverySecondPixelOfEverySecondRow) {
    // Both shrinkers work in place, writing the 32 x 32 result at the start of the same buffer:
    // KepAttMeretez for 3-byte pixels, vx_shrinkImage for 4-byte pixels. The channels x, y, x^y
    // and x+y name each source pixel; output (3, 5) must hold 6, 10, 12 and 16.
    for (int bpp : {3, 4}) {
        std::vector<uint8_t> img(64 * 64 * bpp);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                uint8_t* p = &img[(y * 64 + x) * bpp];
                p[0] = static_cast<uint8_t>(x);
                p[1] = static_cast<uint8_t>(y);
                p[2] = static_cast<uint8_t>(x ^ y);
                if (bpp == 4) p[3] = static_cast<uint8_t>(x + y);
            }
        if (bpp == 3) {
            KepAttMeretez(img.data(), 64, 64, 32, 32);
        } else {
            vx_shrinkImage(img.data(), 64, 64, 32, 32, 4);
        }
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const uint8_t* p = &img[(y * 32 + x) * bpp];
                ASSERT_EQ(p[0], 2 * x) << bpp;
                ASSERT_EQ(p[1], 2 * y) << bpp;
                ASSERT_EQ(p[2], (2 * x) ^ (2 * y)) << bpp;
                if (bpp == 4) {
                    ASSERT_EQ(p[3], 2 * x + 2 * y);
                }
            }
    }
}

// Sides 1 and 3 have a middle row that must stay where it is. The later calls, with side 0, bpp 0
// and a null pointer, must touch nothing.
TEST(PixelHelpers, FlipSwapsRowsAndIgnoresEmptyImages) {
    struct { int side, bpp; } cases[] = {{1, 3}, {2, 3}, {3, 3}, {4, 4}};
    for (const auto& c : cases) {
        std::vector<uint8_t> img(c.side * c.side * c.bpp);
        for (size_t i = 0; i < img.size(); ++i) img[i] = static_cast<uint8_t>(i);
        std::vector<uint8_t> want = flipped(img, c.side, c.bpp);
        TexturaTukrozY(img.data(), c.side, c.bpp);
        EXPECT_EQ(img, want) << c.side << "x" << c.bpp;
    }
    uint8_t one[3] = {1, 2, 3};
    TexturaTukrozY(one, 0, 3);
    TexturaTukrozY(one, 1, 0);
    TexturaTukrozY(nullptr, 4, 3);
    EXPECT_EQ(bytes(one, 3), (std::vector<uint8_t>{1, 2, 3}));
}

TEST(PixelHelpers, ContrastSaturatesAndTruncates) {
    uint8_t px[] = {0, 1, 100, 127, 128, 200, 255};
    // Each byte is multiplied, then clamped at 255 and truncated. 127 x 2 = 254, 128 x 2 = 256
    // becomes 255, and 3 x 1.5 = 4.5 becomes 4.
    TexturaKontraszt(px, 7, 2.0f);
    EXPECT_EQ(bytes(px, 7), (std::vector<uint8_t>{0, 2, 200, 254, 255, 255, 255}));
    uint8_t q[] = {3, 10};
    TexturaKontraszt(q, 2, 1.5f);
    EXPECT_EQ(bytes(q, 2), (std::vector<uint8_t>{4, 15}));
}
