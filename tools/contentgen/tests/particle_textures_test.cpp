// The smoke puff that the show's smoke and dust emitters draw: a square,
// small, uncompressed TGA of a soft, nearly neutral puff in the upper half
// that lies on black and fades to black before the edges and the middle
// line, so that neither an added nor a darkening square, nor one cut by the
// ground, ever shows a straight edge.
#include "mini_readers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

std::string dataPath(const std::string& rel) { return std::string(CG_DATA_DIR) + "/" + rel; }

}  // namespace

TEST(ParticleTextures, SmokePuffIsLightInTheMiddleAndBlackAtItsEdges) {
    mini::Picture p = mini::readTGA(dataPath("tex/fust_vilagos.tga"));
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(p.w, p.h);
    EXPECT_EQ(p.w & (p.w - 1), 0);
    EXPECT_GE(p.w, 64);
    EXPECT_LE(p.w, 128);
    EXPECT_EQ(p.bpp, 24);
    EXPECT_EQ(p.header.substr(0, 12), std::string("\0\0\2\0\0\0\0\0\0\0\0\0", 12));

    // Mean brightness in rings around the puff's centre (in the upper half,
    // 0.31 of the height from the top): light in the middle, falling off,
    // black from well inside the edges. The lower half is black: squares
    // standing on the ground are cut there by the depth test.
    const int rings = 6;
    const double cx = p.w / 2.0, cy = 0.31 * p.h, radius = 0.3 * p.w;
    double sum[rings] = {}, count[rings] = {};
    int peak = 0;
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) {
            const int v = p.r(x, y) + p.g(x, y) + p.b(x, y);
            peak = std::max(peak, v / 3);
            // nearly neutral: the emitter's colour gives the hue
            ASSERT_LE(p.r(x, y) - p.b(x, y), 24) << x << "," << y;
            ASSERT_GE(p.r(x, y), p.b(x, y)) << x << "," << y;
            const double edge = std::hypot(x + 0.5 - p.w / 2.0, y + 0.5 - p.h / 2.0) / (p.w / 2.0);
            if (edge >= 0.96 || y >= p.h / 2) {
                ASSERT_EQ(v, 0) << "edge, corner or lower half at " << x << "," << y;
                continue;
            }
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / radius;
            if (d >= 1.0) {
                ASSERT_LT(v / 3, 6) << "outside the puff at " << x << "," << y;
                continue;
            }
            sum[static_cast<int>(d * rings)] += v / 3.0;
            count[static_cast<int>(d * rings)] += 1;
        }
    // light enough to show, dim enough that eight added squares read as dust
    EXPECT_GE(peak, 100);
    EXPECT_LE(peak, 190);
    EXPECT_GT(sum[0] / count[0], 80);
    for (int r = 2; r < rings; ++r) EXPECT_LT(sum[r] / count[r], sum[r - 1] / count[r - 1]) << "ring " << r;
    EXPECT_LT(sum[rings - 1] / count[rings - 1], 8);
}
