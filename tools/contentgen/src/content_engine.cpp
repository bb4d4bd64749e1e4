// Engine files: the three sky pieces, the default ground texture, the black
// and white textures and the dim boot logo.
#include "content.h"

#include "util.h"

#include <cmath>

namespace cg {

// ---- local helpers -----------------------------------------------------

// One band of the sky sphere between two latitudes (degrees), seen from
// inside: faces wound towards the centre, normals pointing in, and the
// panorama's equirectangular coordinates (t = 1 at the zenith).
static Mesh skyBand(float radius, float lat0, float lat1, int rings, int segments) {
    std::vector<float> rr, hh;
    for (int i = 0; i <= rings; ++i) {
        float lat = (lat0 + (lat1 - lat0) * i / rings) * kPi / 180;
        float r = radius * std::cos(lat);
        rr.push_back(std::fabs(r) < 1e-3f ? 0.0f : r);
        hh.push_back(radius * std::sin(lat));
    }
    Mesh m = lathe(rr, hh, segments, false, false);
    for (Tri& t : m.tris) {
        std::swap(t.v[1], t.v[2]);
        for (Vert& v : t.v) {
            v.n = normalize(v.p) * -1.0f;
            v.t = std::asin(clampf(v.p.y / radius, -1, 1)) / kPi + 0.5f;
        }
    }
    return m;
}

// A tileable painted ground: soft mottling around a light grey with short
// grass strokes, so the colour map below it decides the hue.
static Image paintedGround(int size, unsigned seed, Color base, float strokeAmount) {
    Image img(size, size);
    const int period = 4;
    paint(img, [&](float u, float v, int, int) {
        float big = fbm(u * period, v * period, 4, seed, period);
        float fine = valueNoise(u * 32, v * 32, seed + 7, 32);
        float k = 0.86f + 0.22f * (big - 0.5f) + 0.05f * (fine - 0.5f);
        return base * k;
    });
    // grass strokes: short slanted dabs
    Rng rng(seed * 31 + 5);
    paintStrokes(img, rng, static_cast<int>(size * size / 90 * strokeAmount), 3, 7, 0.5f, 0.9f, 1.08f, 0.7f, 0.7f);
    return img;
}

// ---- public ------------------------------------------------------------

void generateEngineFiles(Output& out) {
    // sky: upper dome, horizon band, lower bowl; together a closed sphere
    const float R = 2000;
    struct Piece { const char* file; float lat0, lat1; int rings; };
    const Piece pieces[3] = {{"engine/egbolt1.glm", 12, 90, 10},
                             {"engine/egbolt2.glm", -12, 12, 4},
                             {"engine/egbolt3.glm", -90, -12, 10}};
    for (const Piece& p : pieces) {
        GlmModel m;
        m.keywords = {"nincscellshading"};
        m.limbs.push_back(meshLimb("egbolt", skyBand(R, p.lat0, p.lat1, p.rings, 40), "fekete.tga"));
        out.glm(p.file, m);
    }

    out.tga("tex/fekete.tga", Image(16, 16, Color{0, 0, 0}));
    out.tga("tex/feher.tga", Image(16, 16, Color{1, 1, 1}));
    out.sceneTga("engine/alaptalaj.tga", paintedGround(256, 17, hex(0xd2cbb8), 1.2f));

    // boot logo: a thin ring and the word, dim, on black; the window
    // stretches it to 4:3, so the drawing is narrowed by 3/4
    const int S = 512;
    Image logo(S, S);
    Plane ring(S, S);
    paintPlane(ring, [&](float u, float v, int, int) {
        float dx = (u - 0.5f) / 0.75f, dy = v - 0.44f;
        float d = std::sqrt(dx * dx + dy * dy);
        return 1.0f - smoothstepf(0.004f, 0.012f, std::fabs(d - 0.16f));
    });
    Plane word(S, S);
    float w = textWidth("DejaVuSans-Bold.ttf", "vexel", 64, 0.75f);
    drawText(word, "DejaVuSans-Bold.ttf", "vexel", 64, (S - w) / 2, S * 0.44f + 22, 0.75f);
    Plane glow = word;
    blur(glow, 6);
    addLight(logo, ring, hex(0x6a5aa0), 0.55f);
    addLight(logo, glow, hex(0x8a70c0), 0.35f);
    addLight(logo, word, hex(0xcfc2e8), 0.5f);
    out.tga("engine/initlogo.tga", logo);
}

}  // namespace cg
