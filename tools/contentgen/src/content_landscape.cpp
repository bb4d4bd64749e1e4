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

// Hill field, 0..1, with a few broad ridges.
static float hillField(int x, int z) {
    float f = fbm(x / 48.0f, z / 48.0f, 5, 401);
    float ridge = 1.0f - std::fabs(gradientNoise(x / 36.0f, z / 36.0f, 977) * 2 - 1);
    return clampf(0.65f * f + 0.45f * ridge * ridge - 0.1f, 0, 1);
}

// Height before rounding, 128..235.
static float heightValue(int x, int z) {
    float d = plainDistance(x, z);
    float hill = 140 + 95 * hillField(x, z);
    float rise = smoothstepf(1.5f, 16.0f, d);
    // the western pass along row 64 keeps low, through the rim as well
    float valley = 0;
    if (x < kPlainX0 + 2) {
        float across = std::fabs(static_cast<float>(z - kPassZ));
        valley = 1.0f - smoothstepf(3.0f, 13.0f, across);
        float floor = 128 + 0.28f * (hill - 128);
        hill = lerpf(hill, floor, valley);
    }
    float h = 128 + (hill - 128) * rise;
    // a rim along the map edges
    int edge = std::min(std::min(x, kMapSize - 1 - x), std::min(z - 1, kMapSize - z));
    float rim = (1.0f - smoothstepf(2.0f, 14.0f, static_cast<float>(edge))) * (1.0f - valley);
    float rimHeight = 205 + 30 * valueNoise(x / 9.0f, z / 9.0f, 313);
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
    // slope from the neighbours
    float hx = kavrelHeight(std::min(x + 1, kMapSize - 1), z) - kavrelHeight(std::max(x - 1, 0), z);
    float hz = kavrelHeight(x, std::min(z + 1, kMapSize)) - kavrelHeight(x, std::max(z - 1, 1));
    float slope = clampf(std::sqrt(hx * hx + hz * hz) / 24.0f, 0, 1);
    float patch = fbm(x / 14.0f, z / 14.0f, 3, 55);
    float fleck = valueNoise(x / 2.5f, z / 2.5f, 91);
    Color meadow = mix(hex(0x9cc860), hex(0xc8c464), smoothstepf(0.45f, 0.7f, patch));
    meadow = mix(meadow, hex(0x7fb25a), smoothstepf(0.6f, 0.2f, patch) * 0.6f);
    Color earth = hex(0xd8a45e);
    Color rock = hex(0xb4a2b8);
    Color snowish = hex(0xefe2d0);
    Color c = mix(meadow, earth, smoothstepf(0.25f, 0.7f, slope));
    c = mix(c, rock, smoothstepf(175, 210, h) * (0.4f + 0.6f * slope));
    c = mix(c, snowish, smoothstepf(222, 234, h) * 0.6f);
    c = c * (0.93f + 0.14f * fleck);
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
        for (int i = 0; i < 900; ++i) {
            float x = rng.range(0, S), y = rng.range(0, S), len = rng.range(2.5f, 6.0f);
            float ang = -kPi / 2 + rng.range(-0.6f, 0.6f);
            float shade = rng.uniform() < 0.5f ? 0.88f : 1.1f;
            float ex = x + std::cos(ang) * len, ey = y + std::sin(ang) * len;
            for (int py = static_cast<int>(std::min(y, ey)) - 2; py <= static_cast<int>(std::max(y, ey)) + 2; ++py)
                for (int pxi = static_cast<int>(std::min(x, ex)) - 2; pxi <= static_cast<int>(std::max(x, ex)) + 2; ++pxi) {
                    float c = softCapsule(pxi + 0.5f, py + 0.5f, x, y, ex, ey, 0.6f, 1.2f);
                    if (c <= 0) continue;
                    Color& d = g.at(((pxi % S) + S) % S, ((py % S) + S) % S);
                    d = mix(d, d * shade, c * 0.6f);
                }
        }
        out.tga("tex/talaj91.tga", g);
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
                // a few stars high up
                float st = valueNoise(u * 700, v * 700, 55, 700);
                c = c + Color{1, 1, 1} * (smoothstepf(0.93f, 0.99f, st) * smoothstepf(0.45f, 0.8f, k) * 0.7f);
            } else {
                float k = -lat / 90.0f;
                c = mix(hex(0x9a6a7a), hex(0x2a2236), smoothstepf(0.0f, 0.5f, k));
            }
            // distant mountains on the horizon, two layers of violet
            float far = 0.5f - (0.035f + 0.03f * fbm(u * 8, 0.5f, 4, 77, 8));
            float near = 0.5f - (0.015f + 0.028f * fbm(u * 14, 2.5f, 4, 78, 14));
            if (v > far) c = mix(hex(0xa07a9e), hex(0x8c6e9e), smoothstepf(far, 0.5f, v));
            if (v > near) c = mix(hex(0x6e5680), hex(0x5e4a72), smoothstepf(near, 0.5f, v));
            if (v > 0.5f) c = mix(hex(0x4e3e62), c, smoothstepf(0.5f, 0.62f, v));
            return c;
        });
        out.tga("tex/panor.tga", p);
    }
}

}  // namespace cg
