// Water: the eight frames of dusk water "viz_fr1.tga" .. "viz_fr8.tga", a
// seamless loop of tileable ripples; and the tiny level the engine's tests
// load: a 12 x 10 landscape, its level grid and two small models.
#include "content.h"

#include "util.h"

#include <cmath>

namespace cg {

// ---- local helpers -----------------------------------------------------

// One travelling ripple: a whole number of waves across the tile (so the
// picture tiles) and a whole number of cycles over the eight frames (so the
// sequence loops).
struct Ripple {
    int kx, ky, cycles;
    float amplitude, phase;
};

constexpr int kWaterFrames = 8;

// Ripple height and its slope along u and v at (u, v) in frame f.
static void rippleField(const Ripple* rs, int n, float u, float v, int f, float& h, float& du, float& dv) {
    h = du = dv = 0;
    for (int i = 0; i < n; ++i) {
        const Ripple& r = rs[i];
        float a = 2 * kPi * (r.kx * u + r.ky * v) - 2 * kPi * r.cycles * f / kWaterFrames + r.phase;
        h += r.amplitude * std::sin(a);
        du += r.amplitude * 2 * kPi * r.kx * std::cos(a);
        dv += r.amplitude * 2 * kPi * r.ky * std::cos(a);
    }
}

static Image waterFrame(int f) {
    static const Ripple ripples[] = {
        {3, 1, 1, 0.9f, 0.3f},  {-2, 3, 1, 0.8f, 1.7f},  {5, -2, 2, 0.5f, 4.1f}, {1, 6, 2, 0.45f, 2.2f},
        {-7, -3, 3, 0.3f, 0.9f}, {8, 5, 3, 0.25f, 5.3f}, {-4, 9, 2, 0.2f, 3.3f}, {11, 2, 4, 0.15f, 0.4f},
    };
    const int n = sizeof(ripples) / sizeof(ripples[0]);
    const int S = 128;
    Image img(S, S);
    // Noise drifts by whole periods over the loop, in two directions.
    const float drift = static_cast<float>(f) / kWaterFrames;
    const Color deep = hex(0x3a3470), mid = hex(0x55599c), light = hex(0x9aa0d8), glint = hex(0xf6bc84);
    paint(img, [&](float u, float v, int, int) {
        float h, du, dv;
        rippleField(ripples, n, u, v, f, h, du, dv);
        float mottle = fbm((u + drift) * 4, v * 4, 3, 611, 4) * 0.6f + fbm(u * 8, (v - drift) * 8, 2, 612, 8) * 0.4f;
        // light from the low sun ahead: slopes that face it brighten
        float facing = clampf(0.5f + (0.6f * du - 0.8f * dv) / 110.0f + 0.3f * (mottle - 0.5f), 0, 1);
        // flat painted fields: a broad mid tone, dark troughs, thin light ridges
        Color c = mix(deep, mid, smoothstepf(0.22f, 0.3f, facing));
        c = mix(c, light, smoothstepf(0.7f, 0.76f, facing));
        // warm glints on the highest crests that face the sun
        float crest = smoothstepf(0.74f, 0.82f, facing) * smoothstepf(0.4f, 1.4f, h);
        return mix(c, glint, crest * 0.85f);
    });
    return img;
}

// ---- public ------------------------------------------------------------

void generateWaterFrames(Output& out) {
    for (int f = 0; f < kWaterFrames; ++f) out.sceneTga("tex/viz_fr" + std::to_string(f + 1) + ".tga", waterFrame(f));
}

// Height byte of the test level's cell (x, z): rising by 10 a column and 4 a row.
uint8_t levelFixtureHeight(int x, int z) { return static_cast<uint8_t>(128 + 10 * x + 4 * z); }

bool writeLevelFixture(const std::string& dir) {
    if (!makeDirs(dir + "/map/" + kLevelFixtureName) || !makeDirs(dir + "/glm")) return false;
    Output out;
    out.data = dir;
    const std::string map = "map/" + std::string(kLevelFixtureName) + "/";
    out.check(writeLandscapeMap(out.path(map + "hma1.dat"), kLevelFixtureW, kLevelFixtureH,
                                [](int x, int z) {
                                    uint8_t h = levelFixtureHeight(x, z);
                                    return MapCell{h, 0, 0};
                                }),
              map + "hma1.dat");
    out.check(writeLandscapeMap(out.path(map + "hma2.dat"), kLevelFixtureW, kLevelFixtureH,
                                [](int x, int z) {
                                    return MapCell{static_cast<uint8_t>(20 * z), static_cast<uint8_t>(200),
                                                   static_cast<uint8_t>(20 * x)};
                                }),
              map + "hma2.dat");
    // The grid, written out byte for byte: its rows exercise the reader's
    // edge cases (empty and two-character cells, an inherited flag, a
    // carriage return with text after it, a missing model, no final line feed).
    const std::string grid =
        "3kocka\t0oszlop\n"
        "\t2kocka\tx\t7oszlop\n"
        "\t1kocka\rjunk\t3oszlop\n"
        "\t\t4nincsilyen\n"
        "\t\t\t\t\t0kocka";
    out.check(writeFile(out.path(map + "hma3.dat"), grid), map + "hma3.dat");

    GlmModel cube;
    cube.limbs.push_back(meshLimb("kocka", transformed(box(2, 2, 2), translate(v3(0, 1, 0))), ""));
    out.glm("glm/kocka.glm", cube);
    GlmModel pillar;
    pillar.limbs.push_back(meshLimb("oszlop", cylinder(0.5f, 3, 6), ""));
    out.glm("glm/oszlop.glm", pillar);
    return out.failed.empty();
}

}  // namespace cg
