// The render target picture "1024b.tga": the frame of the picture-in-picture
// passes is copied into it at up to 1024 x 1024, so it must be exactly that
// size and a plain uncompressed TGA that starts black.
#include "mini_readers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

TEST(RenderTarget, IsAnUncompressedBlack1024Square) {
    mini::Picture p = mini::readTGA(std::string(CG_DATA_DIR) + "/tex/1024b.tga");
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(p.w, 1024);
    EXPECT_EQ(p.h, 1024);
    EXPECT_EQ(p.bpp, 24);
    EXPECT_EQ(p.header.substr(0, 12), std::string("\0\0\2\0\0\0\0\0\0\0\0\0", 12));
    EXPECT_TRUE(std::all_of(p.rgb.begin(), p.rgb.end(), [](uint8_t v) { return v == 0; }));
}
