// Particle textures: the light smoke puff that the show's smoke and dust
// emitters draw as small squares, added to the picture or darkening it, so
// the puff lies on black and fades to black well before the square's edge.
#include "content.h"

#include "util.h"

#include <cmath>

namespace cg {

// ---- local helpers -----------------------------------------------------

// A billowing puff: a few round lobes in the upper half of the square,
// given body by noise, then windowed by a falloff that reaches 0 inside the
// square. The emitters stand on the ground (the running animal's dust) with
// squares larger than the animal: the lower half of a square lies in the
// ground, where the depth test cuts it along a straight line, so the puff
// has faded to black before the middle of the square and no edge shows.
// Soft and dim: the dust is drawn additively, eight squares over each other
// and the frame added twice into the window, so it must read as dust, not
// as light.
static Image smokePuff(int size, unsigned seed) {
    struct Lobe { float x, y, r, w; };
    Rng rng(seed);
    const float cy = 0.31f;  // the puff's centre, from the top
    Lobe lobes[8];
    lobes[0] = {0.5f, cy, 0.11f, 0.9f};
    for (int i = 1; i < 8; ++i) {
        float ang = (i - 1) * (2 * kPi / 7) + rng.range(-0.3f, 0.3f);
        float dist = rng.range(0.08f, 0.12f);
        lobes[i] = {0.5f + dist * std::cos(ang), cy + dist * std::sin(ang), rng.range(0.06f, 0.09f),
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
        float du = u - 0.5f, dv = v - cy;
        float window = (1.0f - smoothstepf(0.08f, 0.3f, std::sqrt(du * du + dv * dv))) * (1.0f - smoothstepf(0.36f, 0.49f, v));
        float k = (1.0f - std::exp(-1.5f * density * body)) * window;
        float light = clampf(0.8f + 1.4f * (above - density), 0.55f, 1.0f);
        return hex(0xb8b0a4) * (k * light);  // warm grey: the emitters tint it
    });
    return img;
}

// ---- public ------------------------------------------------------------

void generateParticleTextures(Output& out) {
    out.tga("tex/fust_vilagos.tga", smokePuff(128, 4711));
}

}  // namespace cg
