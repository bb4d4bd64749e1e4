// The landscape "kavrel": a 256 x 256 height map with a flat plain where the
// show's places lie, a low pass to the west, hills and a rim, painted
// colours; the general ground texture and the dusk sky panorama.
#include "content.h"

#include "util.h"

#include <cmath>

namespace cg {

// ---- constants -----------------------------------------------------------

constexpr int kMapSize = 256;
// The plain (cells; column i is cell x = i - 1, row r is cell z = r - 1):
// columns 35..110 and rows 45..100 at byte 128.
constexpr int kPlainX0 = 34, kPlainX1 = 109, kPlainZ0 = 44, kPlainZ1 = 99;
// The pass: row 64, columns 4..35, low enough for a camera at height 30.
constexpr int kPassZ = 63;

// ---- local helpers -------------------------------------------------------

// Distance in cells from the plain rectangle (0 inside).
static float plainDistance(int x, int z) {
    float dx = x < kPlainX0 ? kPlainX0 - x : (x > kPlainX1 ? x - kPlainX1 : 0);
    float dz = z < kPlainZ0 ? kPlainZ0 - z : (z > kPlainZ1 ? z - kPlainZ1 : 0);
    return std::sqrt(dx * dx + dz * dz);
}

// Hill field, 0..1: broad rolling hills with a few higher masses.
static float hillField(int x, int z) {
    float rolling = fbm(x / 70.0f, z / 70.0f, 4, 401);
    float masses = gradientNoise(x / 110.0f + 3.7f, z / 110.0f + 1.3f, 977);
    float detail = fbm(x / 18.0f, z / 18.0f, 2, 402);
    return clampf(0.9f * rolling + 0.7f * smoothstepf(0.45f, 0.8f, masses) + 0.15f * detail - 0.35f, 0, 1);
}

// Height before rounding, 128..235.
static float heightValue(int x, int z) {
    // the meadow reaches out irregularly beyond the flat rectangle
    float wobble = fbm(x / 20.0f, z / 20.0f, 3, 515);
    float d = plainDistance(x, z) - 10.0f * wobble;
    float hill = 140 + 95 * hillField(x, z);
    float rise = smoothstepf(1.0f, 22.0f, d);
    // the western pass along row 64 keeps low, through the rim as well
    float valley = 0;
    if (x < kPlainX0 + 2) {
        float across = std::fabs(static_cast<float>(z - kPassZ)) + 3.0f * (wobble - 0.5f);
        valley = 1.0f - smoothstepf(3.0f, 14.0f, across);
        float floor = 128 + 0.28f * (hill - 128);
        hill = lerpf(hill, floor, valley);
    }
    float h = 128 + (hill - 128) * rise;
    // a ragged rim along the map edges
    int edgeCells = std::min(std::min(x, kMapSize - 1 - x), std::min(z - 1, kMapSize - z));
    float edge = edgeCells + 9.0f * valueNoise(x / 11.0f, z / 11.0f, 312);
    float rim = (1.0f - smoothstepf(3.0f, 20.0f, edge)) * (1.0f - valley);
    float rimHeight = 200 + 35 * fbm(x / 14.0f, z / 14.0f, 3, 313);
    h = std::max(h, lerpf(128, rimHeight, rim));
    return clampf(h, 128, 235);
}

// ---- public --------------------------------------------------------------

uint8_t kavrelHeight(int x, int z) {
    if (x >= kPlainX0 && x <= kPlainX1 && z >= kPlainZ0 && z <= kPlainZ1) return 128;
    uint8_t h = static_cast<uint8_t>(std::lround(heightValue(x, z)));
    if (z == kPassZ && x >= 3 && x <= kPlainX0 && h > 170) h = 170;
    return h;
}

MapCell kavrelColour(int x, int z) {
    float h = kavrelHeight(x, z);
    // slope from the neighbours, and which way it faces (light from the south-west)
    float hx = kavrelHeight(std::min(x + 1, kMapSize - 1), z) - kavrelHeight(std::max(x - 1, 0), z);
    float hz = kavrelHeight(x, std::min(z + 1, kMapSize)) - kavrelHeight(x, std::max(z - 1, 1));
    float slope = clampf(std::sqrt(hx * hx + hz * hz) / 24.0f, 0, 1);
    float patch = fbm(x / 22.0f, z / 22.0f, 3, 55);
    float fine = fbm(x / 6.0f, z / 6.0f, 2, 91);
    // meadow: fresh green with lighter and yellower fields
    Color meadow = mix(hex(0x8cc45c), hex(0xc4c866), smoothstepf(0.45f, 0.68f, patch));
    meadow = mix(meadow, hex(0xa8d070), smoothstepf(0.5f, 0.3f, patch) * 0.5f);
    // woods on the middle hills: deeper green in clumps
    float wood = smoothstepf(0.56f, 0.64f, fbm(x / 16.0f, z / 16.0f, 3, 66)) * smoothstepf(140, 158, h) * (1 - smoothstepf(185, 200, h));
    Color c = mix(meadow, hex(0x5e9a52), wood * 0.85f);
    // bare earth on steep slopes, warm ochre
    c = mix(c, hex(0xd8a45e), smoothstepf(0.3f, 0.75f, slope) * 0.8f);
    // violet-grey rock and pale tops high up
    c = mix(c, hex(0xb8a4bc), smoothstepf(182, 212, h) * (0.5f + 0.5f * slope));
    c = mix(c, hex(0xf0e4d4), smoothstepf(222, 234, h) * 0.7f);
    c = c * (0.94f + 0.12f * fine);
    // a sandy path winding across the plain towards the middle
    float px = 40 + 24 * (z - 60) / 30.0f + 4 * std::sin(z / 6.0f);
    if (z >= 60 && z <= 99 && x >= kPlainX0) {
        float dpath = std::fabs(x - px);
        c = mix(c, hex(0xe6c07e), 1.0f - smoothstepf(0.6f, 1.6f, dpath));
    }
    return MapCell{toByte(c.b), toByte(c.g), toByte(c.r)};
}

void generateLandscape(Output& out) {
    out.check(writeLandscapeMap(out.path("map/kavrel/hma1.dat"), kMapSize, kMapSize,
                                [](int x, int z) {
                                    uint8_t h = kavrelHeight(x, z);
                                    return MapCell{h, h, h};
                                }),
              "map/kavrel/hma1.dat");
    out.check(writeLandscapeMap(out.path("map/kavrel/hma2.dat"), kMapSize, kMapSize, kavrelColour),
              "map/kavrel/hma2.dat");
    // pictures of both maps for the sheet (top = row 1, left = column 1)
    Image hm(kMapSize, kMapSize), cm(kMapSize, kMapSize);
    for (int z = 1; z <= kMapSize; ++z)
        for (int x = 0; x < kMapSize; ++x) {
            float h = kavrelHeight(x, z) / 255.0f;
            hm.at(x, z - 1) = Color{h, h, h};
            MapCell c = kavrelColour(x, z);
            cm.at(x, z - 1) = Color{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f} * (0.6f + 0.4f * (h - 0.5f) * 2);
        }
    out.sheet.push_back({"kavrel hma1", hm, Plane()});
    out.sheet.push_back({"kavrel hma2", cm, Plane()});

    // general ground: light grey with painted detail, tileable
    {
        const int S = 256, period = 4;
        Image g(S, S);
        paint(g, [&](float u, float v, int, int) {
            float big = fbm(u * period, v * period, 4, 919, period);
            float mid = fbm(u * 16, v * 16, 2, 920, 16);
            float k = 0.78f + 0.12f * (big - 0.5f) * 2 + 0.05f * (mid - 0.5f) * 2;
            return Color{k, k * 0.99f, k * 0.96f};
        });
        Rng rng(4242);
        paintStrokes(g, rng, 900, 2.5f, 6.0f, 0.6f, 0.88f, 1.1f, 0.6f, 0.6f);
        out.sceneTga("tex/talaj91.tga", g);
    }

    // the dusk panorama, equirectangular: row 0 is the zenith
    {
        const int S = 1024;
        Image p(S, S);
        const float sunU = 0.30f, sunV = 0.47f;
        paint(p, [&](float u, float v, int, int) {
            float lat = (0.5f - v) * 180.0f;  // +90 zenith
            Color c;
            if (lat >= 0) {
                float k = lat / 90.0f;
                Color horizon = hex(0xf2a66e), low = hex(0xd07a88), mid = hex(0x6c5aa6), top = hex(0x1e1d4a);
                c = k < 0.08f ? mix(horizon, low, k / 0.08f)
                              : k < 0.35f ? mix(low, mid, (k - 0.08f) / 0.27f) : mix(mid, top, (k - 0.35f) / 0.65f);
                // the sun's glow, wrapping around in u
                float du = std::fabs(u - sunU);
                du = std::min(du, 1 - du) * 2.0f;
                float dv = v - sunV;
                float g = std::exp(-(du * du + dv * dv) * 60.0f);
                c = c + hex(0xffd49a) * (g * 0.55f);
                // painted cloud bands, stepped into three tones
                float cl = fbm(u * 6, v * 20, 4, 733, 6);
                float band = smoothstepf(0.52f, 0.6f, cl) * smoothstepf(0.0f, 0.12f, k) * (1 - smoothstepf(0.45f, 0.7f, k));
                float tone = cl > 0.64f ? 1.0f : cl > 0.58f ? 0.75f : 0.5f;
                Color cloudLit = mix(hex(0x8a6aa8), hex(0xffc29a), tone * (1 - k));
                c = mix(c, cloudLit, band * 0.85f);
                // a few stars high up, of differing brightness
                float st = valueNoise(u * 700, v * 700, 55, 700);
                float tw = valueNoise(u * 97, v * 97, 56, 97);
                c = c + Color{1, 0.95f, 0.9f} * (smoothstepf(0.965f, 0.995f, st) * smoothstepf(0.5f, 0.85f, k) * (0.3f + 0.6f * tw));
            } else {
                // below the horizon: a hazy valley floor darkening downwards,
                // with long soft strokes and the sun's glow mirrored in the haze
                float k = -lat / 90.0f;
                c = mix(hex(0x7a5e86), hex(0x231b30), smoothstepf(0.0f, 0.75f, k));
                float strokes = fbm(u * 10, v * 70, 3, 808, 10);
                c = c * (0.92f + 0.16f * strokes);
                float du = std::fabs(u - sunU);
                du = std::min(du, 1 - du) * 2.0f;
                c = c + hex(0xc08070) * (std::exp(-du * du * 40.0f) * (1 - smoothstepf(0.0f, 0.25f, k)) * 0.35f);
            }
            // distant mountains on the horizon: a pale far range and a darker near one
            float far = 0.5f - (0.028f + 0.05f * fbm(u * 6, 0.5f, 4, 77, 6));
            float ridge = 1 - std::fabs(gradientNoise(u * 11, 2.5f, 78, 11) * 2 - 1);
            float near = 0.5f - (0.01f + 0.03f * ridge * ridge + 0.008f * fbm(u * 40, 3.5f, 2, 79, 40));
            float edge = 0.0015f;
            if (v > far - edge && v <= 0.5f)
                c = mix(c, mix(hex(0xb08aa8), hex(0x8a6c9c), smoothstepf(far, 0.5f, v)), smoothstepf(far - edge, far + edge, v));
            if (v > near - edge && v <= 0.5f)
                c = mix(c, mix(hex(0x6e5684), hex(0x54436c), smoothstepf(near, 0.5f, v)), smoothstepf(near - edge, near + edge, v));
            return c;
        });
        out.sceneTga("tex/panor.tga", p);
    }
}

}  // namespace cg
