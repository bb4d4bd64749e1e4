// Particle textures: the light smoke puff that the show's smoke and dust
// emitters draw as small squares, added to the picture or darkening it, so
// the puff lies on black and fades to black well before the square's edge.
#include "content.h"

#include "util.h"

#include <cmath>

namespace cg {

// ---- local helpers -----------------------------------------------------

// A billowing puff: a few round lobes around the centre, given body by
// noise, then windowed by a radial falloff that reaches 0 inside the
// square, so neither the edges nor the corners ever show.
static Image smokePuff(int size, unsigned seed) {
    struct Lobe { float x, y, r, w; };
    Rng rng(seed);
    Lobe lobes[8];
    lobes[0] = {0.5f, 0.5f, 0.15f, 0.9f};
    for (int i = 1; i < 8; ++i) {
        float ang = (i - 1) * (2 * kPi / 7) + rng.range(-0.3f, 0.3f);
        float dist = rng.range(0.12f, 0.18f);
        lobes[i] = {0.5f + dist * std::cos(ang), 0.5f + dist * std::sin(ang), rng.range(0.08f, 0.12f),
                    rng.range(0.55f, 0.85f)};
    }
    Image img(size, size);
    paint(img, [&](float u, float v, int, int) {
        // density of the lobes, and the same a little higher up: the
        // difference lights each billow from above
        float density = 0, above = 0;
        for (const Lobe& l : lobes) {
            float dx = (u - l.x) / l.r, dy = (v - l.y) / l.r, dy2 = (v + 0.03f - l.y) / l.r;
            density += l.w * std::exp(-(dx * dx + dy * dy));
            above += l.w * std::exp(-(dx * dx + dy2 * dy2));
        }
        float wisps = fbm(u * 6, v * 6, 5, seed + 11);
        float body = clampf(0.25f + 1.1f * wisps, 0.0f, 1.2f);
        float du = u - 0.5f, dv = v - 0.5f;
        float window = 1.0f - smoothstepf(0.22f, 0.47f, std::sqrt(du * du + dv * dv));
        float k = (1.0f - std::exp(-1.5f * density * body)) * window;
        float light = clampf(0.8f + 1.4f * (above - density), 0.55f, 1.0f);
        return hex(0xf2ebe0) * (k * light);  // warm light grey: the emitters tint it
    });
    return img;
}

// ---- public ------------------------------------------------------------

void generateParticleTextures(Output& out) {
    out.tga("tex/fust_vilagos.tga", smokePuff(128, 4711));
}

}  // namespace cg
