// The loading screen: the rabbit mascot (nyuf.glm with its looping frames)
// and its textures, the pictures drawn as overlays over the progress band,
// and the loading music.
#include "content.h"

#include "audio.h"
#include "util.h"

#include <cmath>

namespace cg {

// ---- local helpers -------------------------------------------------------

// Additive overlays are drawn twice, so they are painted at about half the
// brightness they show with.
constexpr float kAdditive = 0.47f;
// The dark cartouche of the band, behind the title (band units, X = 4.44 u).
constexpr float kCartouche0 = 0.2f * 4.44f + 0.33f, kCartouche1 = 0.5f * 4.44f - 0.33f;

// An ellipsoid: a unit sphere scaled per axis.
static Mesh ellipsoid(float rx, float ry, float rz, int seg = 16, int rings = 10) {
    return transformed(sphere(1.0f, seg, rings), scale(rx, ry, rz));
}

// Atlas quadrants of the rabbit's small parts texture (with a margin so
// that mipmaps do not bleed): 0 eye, 1 pink, 2 scarf, 3 cream.
static Mesh inQuadrant(Mesh m, int q) {
    float s0 = (q % 2) * 0.5f + 0.04f, s1 = s0 + 0.42f;
    float t0 = (q < 2 ? 0.5f : 0.0f) + 0.04f, t1 = t0 + 0.42f;
    remapUV(m, s0, t0, s1, t1);
    return m;
}

// The rabbit: 5.3 units tall standing on the origin, facing +z.
struct Rabbit {
    Figure fig;
    int body, head, earL, earR, armL, armR, footL, footR, tail, eyeL, eyeR, nose, scarf;
};

static Rabbit buildRabbit() {
    Rabbit r;
    const std::string fur = "nyuf_bunda.tga", parts = "nyuf_reszek.tga";
    auto part = [&](const char* name, int parent, V3 joint, const Mesh& m, const std::string& tex) {
        FigurePart p;
        p.name = name;
        p.parent = parent;
        p.joint = joint;
        p.mesh = m;
        p.texture = tex;
        return r.fig.add(p);
    };
    // body: a pear-shaped lathe, hips wide, pivot at the hips
    Mesh body = lathe({0.0f, 0.72f, 0.92f, 0.9f, 0.74f, 0.42f, 0.0f}, {-0.15f, 0.0f, 0.45f, 0.95f, 1.45f, 1.8f, 1.9f}, 12, false, false);
    body = transformed(body, scale(1.0f, 1.0f, 0.86f));
    r.body = part("test", -1, v3(0, 0.5f, 0), body, fur);
    Mesh head = ellipsoid(0.74f, 0.68f, 0.7f, 12, 8);
    r.head = part("fej", r.body, v3(0, 2.35f, 0.05f), head, fur);
    // ears: long flattened capsules hung on the top of the head
    Mesh ear = transformed(capsule(0.2f, 1.25f, 8, 6), scale(1.0f, 1.0f, 0.45f));
    r.earL = part("fulbal", r.head, v3(-0.3f, 0.5f, -0.05f), transformed(ear, rotZ(8)), fur);
    r.earR = part("fuljobb", r.head, v3(0.3f, 0.5f, -0.05f), transformed(ear, rotZ(-8)), fur);
    // arms: short capsules hanging from the shoulders, pointing down
    Mesh arm = transformed(capsule(0.17f, 0.7f, 8, 4), rotZ(180));
    r.armL = part("karbal", r.body, v3(-0.7f, 1.45f, 0.1f), arm, fur);
    r.armR = part("karjobb", r.body, v3(0.7f, 1.45f, 0.1f), arm, fur);
    // feet: long ovals reaching forward
    Mesh foot = transformed(ellipsoid(0.3f, 0.2f, 0.52f, 8, 5), translate(v3(0, 0.2f, 0.18f)));
    r.footL = part("labbal", -1, v3(-0.42f, 0, 0), foot, fur);
    r.footR = part("labjobb", -1, v3(0.42f, 0, 0), foot, fur);
    r.tail = part("farok", r.body, v3(0, 0.35f, -0.74f), inQuadrant(sphere(0.27f, 6, 4), 3), parts);
    // face: eyes, nose
    Mesh eye = inQuadrant(ellipsoid(0.12f, 0.16f, 0.08f, 8, 5), 0);
    r.eyeL = part("szembal", r.head, v3(-0.28f, 0.12f, 0.6f), eye, parts);
    r.eyeR = part("szemjobb", r.head, v3(0.28f, 0.12f, 0.6f), eye, parts);
    r.nose = part("orr", r.head, v3(0, -0.1f, 0.7f), inQuadrant(ellipsoid(0.11f, 0.08f, 0.07f, 5, 3), 1), parts);
    // scarf: a rust ring around the neck with a hanging end
    std::vector<V3> ring;
    std::vector<float> radii;
    for (int i = 0; i <= 14; ++i) {
        float a = 2 * kPi * i / 14 + 0.3f;
        ring.push_back(v3(0.55f * std::sin(a), 0.02f * std::sin(3 * a), 0.5f * std::cos(a)));
        radii.push_back(0.14f);
    }
    Mesh scarf = extrude(ring, radii, 6);
    Mesh tail = extrude({v3(0.25f, 0, 0.45f), v3(0.35f, -0.3f, 0.55f), v3(0.38f, -0.65f, 0.5f)}, {0.11f, 0.1f, 0.08f}, 5);
    scarf.append(tail);
    cylindricalUV(scarf, -0.7f, 0.2f);
    r.scarf = part("sal", r.body, v3(0, 1.78f, 0.02f), inQuadrant(scarf, 2), parts);
    return r;
}

// Pose at phase a (radians): a little hop, ears swinging, right arm waving.
static Pose rabbitPose(const Rabbit& r, float a) {
    Pose p(r.fig.parts.size());
    float s = std::sin(a), c = std::cos(a);
    float hop = std::fabs(std::sin(a));
    p.offset = v3(0, 0.18f * hop, 0);
    p.angles[r.body] = v3(3 * s, 0, 2 * c);
    p.angles[r.head] = v3(-4 + 3 * c, 6 * s, 5 * s);
    p.angles[r.earL] = v3(-8 - 6 * c, 0, 10 + 10 * s);
    p.angles[r.earR] = v3(-8 - 6 * std::cos(a + 0.8f), 0, -10 + 10 * std::sin(a + 0.8f));
    p.angles[r.armL] = v3(-10, 0, -12 + 4 * s);
    p.angles[r.armR] = v3(-20, 0, 130 + 25 * s);  // waving above the shoulder
    p.angles[r.footL] = v3(-6 * hop, 0, 0);
    p.angles[r.footR] = v3(-6 * hop, 0, 0);
    p.angles[r.tail] = v3(0, 12 * s, 0);
    return p;
}

// Soft painted fur: cream with a warm back and a pale belly near s = 0 / 1.
static Image furTexture() {
    Image img(256, 256);
    paint(img, [](float u, float v, int, int) {
        float belly = 1.0f - smoothstepf(0.1f, 0.24f, std::min(u, 1 - u));
        float strokes = fbm(u * 8, v * 32, 3, 611, 8);
        Color back = hex(0xf2d8b0), pale = hex(0xfffaf0);
        Color c = mix(back, pale, belly);
        return c * (0.92f + 0.14f * strokes);
    });
    return img;
}

// The small parts: eye (dark violet, white catch-light), pink, rust scarf
// with cream stripes, cream.
static Image partsTexture() {
    Image img(256, 256);
    paint(img, [](float u, float v, int, int) {
        int q = (u < 0.5f ? 0 : 1) + (v < 0.5f ? 0 : 2);  // v = 0 is the top: quadrants 0, 1 on top
        float lu = std::fmod(u, 0.5f) * 2, lv = std::fmod(v, 0.5f) * 2;
        switch (q) {
        case 0: {
            // sphere u wraps around; the front is at lu = 0 and 1
            float du = std::min(lu, 1 - lu);
            float hl = softEllipse(du, lv, 0.08f, 0.38f, 0.06f, 0.08f, 0.04f);
            return mix(hex(0x2a1e3a), hex(0xfff8f0), hl);
        }
        case 1: return hex(0xf0a0a8);
        case 2: {
            float stripe = smoothstepf(0.1f, 0.16f, std::fabs(std::fmod(lu * 5, 1.0f) - 0.5f));
            return mix(hex(0xf0e0c0), hex(0xb8482e), stripe);
        }
        default: return hex(0xfbf1df);
        }
    });
    return img;
}

// A coverage plane of text centred horizontally at y (baseline).
static Plane centredText(int S, const std::string& font, const std::string& text, float px, float y, float xscale) {
    Plane p(S, S);
    float w = textWidth(font, text, px, xscale);
    drawText(p, font, text, px, (S - w) / 2, y, xscale);
    return p;
}

// ---- public --------------------------------------------------------------

void generateLoadingScreen(Output& out) {
    // the mascot and its eight-frame loop; the last frame is the base pose
    Rabbit r = buildRabbit();
    // Seen small from 20 units, the engine's outline pass (black edges of
    // every front triangle) would ink the whole figure, so it keeps its cel
    // shading without the outline.
    const std::vector<std::string> look = {"nincskorvonal"};
    GlmModel base = figureModel(r.fig, rabbitPose(r, 0), look);
    std::vector<GlmModel> frames;
    for (int k = 1; k <= 8; ++k)
        frames.push_back(figureModel(r.fig, rabbitPose(r, k == 8 ? 0 : 2 * kPi * k / 8), look));
    out.animated("glm/nyuf.glm", base, frames);
    // The mascot stands alone on black under the loading screen's tint: its
    // textures keep their painted brightness, so it reads white, not grey.
    out.tga("tex/nyuf_bunda.tga", furTexture());
    out.tga("tex/nyuf_reszek.tga", partsTexture());

    // nyulbazmeg: a rabbit in the moon, on black (drawn additively, 4:3
    // stretch, so circles are drawn 3/4 as wide)
    {
        const int S = 256;
        Image img(S, S);
        const float ax = 0.75f;
        Plane moon(S, S), rabbit(S, S), halo(S, S);
        paintPlane(moon, [&](float u, float v, int, int) {
            return softEllipse(u, v, 0.5f, 0.5f, 0.36f * ax, 0.36f, 0.012f);
        });
        // rabbit silhouette, sitting in profile: haunch, chest, head, two
        // long ears, a front paw, the hind foot and a round tail
        paintPlane(rabbit, [&](float u, float v, int, int) {
            float x = (u - 0.5f) / ax + 0.5f;
            float c = softEllipse(x, v, 0.45f, 0.64f, 0.13f, 0.12f, 0.01f);
            c = std::max(c, softEllipse(x, v, 0.53f, 0.6f, 0.085f, 0.12f, 0.01f));
            c = std::max(c, softEllipse(x, v, 0.59f, 0.45f, 0.078f, 0.062f, 0.01f));
            c = std::max(c, softEllipse(x, v, 0.66f, 0.465f, 0.03f, 0.025f, 0.01f));
            c = std::max(c, softCapsule(x, v, 0.56f, 0.42f, 0.52f, 0.31f, 0.026f, 0.01f));
            c = std::max(c, softCapsule(x, v, 0.52f, 0.31f, 0.5f, 0.22f, 0.022f, 0.01f));
            c = std::max(c, softCapsule(x, v, 0.6f, 0.41f, 0.63f, 0.3f, 0.022f, 0.01f));
            c = std::max(c, softCapsule(x, v, 0.63f, 0.3f, 0.66f, 0.23f, 0.018f, 0.01f));
            c = std::max(c, softCapsule(x, v, 0.57f, 0.66f, 0.6f, 0.745f, 0.02f, 0.01f));
            c = std::max(c, softEllipse(x, v, 0.47f, 0.75f, 0.11f, 0.028f, 0.01f));
            c = std::max(c, softEllipse(x, v, 0.31f, 0.66f, 0.036f, 0.036f, 0.01f));
            return c;
        });
        halo = moon;
        blur(halo, 14);
        paint(img, [&](float u, float v, int x, int y) {
            float shade = 0.85f + 0.15f * fbm(u * 5, v * 5, 3, 21);
            Color m = mix(hex(0xf6d6a0), hex(0xfff2d8), 1 - v) * shade;
            Color c = m * (moon.at(x, y) * (1 - rabbit.at(x, y))) + hex(0x8a5a7a) * (halo.at(x, y) * 0.45f);
            float st = valueNoise(u * 90, v * 90, 8);
            c = c + Color{1, 1, 1} * (smoothstepf(0.94f, 0.99f, st) * (1 - halo.at(x, y)) * 0.6f);
            return c * kAdditive;
        });
        out.tga("tex/nyulbazmeg.tga", img, SheetView{4.0f / 3, 0, 0, 1, 1, 2.0f, false});
    }

    // nepmes: a folk-art band of tulips and hearts on an indigo ribbon; the
    // engine shows it 4.4 times as wide as tall, so shapes are drawn in
    // band units X = 4.44 u, Y = v
    {
        const int S = 512;
        const float A = 4.44f;
        Image img(S, S);
        Plane alpha(S, S);
        paint(img, [&](float u, float v, int x, int y) {
            float X = u * A, Y = v;
            float lx = fractf(X) - 0.5f, ly = Y - 0.52f;
            // ribbon with soft top and bottom edges
            float ribbon = smoothstepf(0.06f, 0.14f, Y) * (1 - smoothstepf(0.86f, 0.94f, Y));
            Color c = mix(hex(0x2c2450), hex(0x3a2e5e), fbm(X * 3, Y * 3, 3, 5));
            // border rows of dots
            float dots = std::max(softEllipse(fractf(X * 8) , Y, 0.5f, 0.2f, 0.12f, 0.025f, 0.02f),
                                  softEllipse(fractf(X * 8), Y, 0.5f, 0.8f, 0.12f, 0.025f, 0.02f));
            float lines = (1 - smoothstepf(0.004f, 0.01f, std::fabs(Y - 0.16f))) + (1 - smoothstepf(0.004f, 0.01f, std::fabs(Y - 0.84f)));
            c = mix(c, hex(0xe8b048), clampf(dots + lines, 0, 1));
            // tulip: cup with three petals, stem, two leaves
            float cup = softEllipse(lx, ly, 0.0f, -0.1f, 0.11f, 0.13f, 0.02f) * (1 - softEllipse(lx, ly, 0, -0.27f, 0.05f, 0.08f, 0.02f));
            float petals = std::max(softEllipse(lx, ly, -0.08f, -0.2f, 0.035f, 0.09f, 0.02f), softEllipse(lx, ly, 0.08f, -0.2f, 0.035f, 0.09f, 0.02f));
            float stem = softCapsule(lx, ly, 0, 0.0f, 0, 0.26f, 0.012f, 0.01f);
            float leaves = std::max(softCapsule(lx, ly, -0.02f, 0.22f, -0.16f, 0.08f, 0.03f, 0.02f),
                                    softCapsule(lx, ly, 0.02f, 0.22f, 0.16f, 0.08f, 0.03f, 0.02f));
            // hearts between the tulips
            float hx = std::fabs(fractf(X + 0.5f) - 0.5f), hy = Y - 0.5f;
            float heart = std::max(softEllipse(hx, hy, 0.035f, -0.03f, 0.04f, 0.05f, 0.015f),
                                   softCapsule(hx, hy, 0.035f, -0.02f, 0.0f, 0.1f, 0.03f, 0.015f));
            c = mix(c, hex(0x6aa84e), leaves + stem * 0.9f);
            c = mix(c, hex(0xe04a3a), clampf(cup + petals, 0, 1));
            c = mix(c, hex(0xf6dca8), softEllipse(lx, ly, 0, -0.12f, 0.03f, 0.05f, 0.02f) * 0.8f);
            c = mix(c, hex(0xf0a040), heart);
            // a calm dark cartouche where the title lies over the band (the
            // band is added ten more times for its glow): band u 0.2..0.5
            float px = clampf(X, kCartouche0, kCartouche1), dd = std::sqrt((X - px) * (X - px) + (Y - 0.5f) * (Y - 0.5f)) - 0.31f;
            float inside = 1 - smoothstepf(-0.01f, 0.01f, dd);
            float rim = 1 - smoothstepf(0.006f, 0.014f, std::fabs(dd + 0.03f));
            c = mix(c, hex(0x140f26) * (0.9f + 0.2f * fbm(X * 4, Y * 4, 2, 6)), inside);
            c = mix(c, hex(0xc89a44), rim);
            alpha.at(x, y) = ribbon * 0.95f;
            return c;
        });
        out.bmpAlpha("tex/rgba_nepmes.bmp", img, alpha, SheetView{A, 0, 0, 0.85f, 1, 1.0f, true});
    }

    // sotetito: the progress cover, opaque near-black with a soft left edge
    {
        const int S = 256;
        Image img(S, S);
        Plane alpha(S, S);
        paint(img, [&](float u, float v, int x, int y) {
            alpha.at(x, y) = smoothstepf(0.0f, 0.09f, u);
            return hex(0x0c0a12) * (0.9f + 0.2f * valueNoise(u * 16, v * 16, 3));
        });
        out.bmpAlpha("tex/rgba_sotetito.bmp", img, alpha, SheetView{10.0f / 3, 0, 0, 1, 1, 1.0f, true});
    }

    // kavrelfel: the loading title, warm gold over a soft glow, on black
    {
        const int S = 512;
        const float ax = 0.75f;
        Plane word = centredText(S, "DejaVuSerif-BoldItalic.ttf", "kavrel", 150, 250, ax);
        Plane sub = centredText(S, "DejaVuSans-Bold.ttf", "bet\xc3\xb6lt\xc3\xa9s", 64, 345, ax);
        Plane glow = word;
        blur(glow, 10);
        Image img(S, S);
        paint(img, [&](float, float v, int x, int y) {
            Color grad = mix(hex(0xffe2a0), hex(0xe0704a), smoothstepf(0.3f, 0.52f, v));
            Color c = hex(0x7a3a6a) * (glow.at(x, y) * 0.8f) + grad * word.at(x, y) + hex(0xe0d4f4) * sub.at(x, y);
            return c * kAdditive;
        });
        out.tga("tex/kavrelfel.tga", img, SheetView{4.0f / 3, 0, 0, 1, 1, 2.0f, false});
    }

    // brvologo: the maker's mark in the lower 77%: a chevron in a ring over
    // the name; shown a little narrower than tall
    {
        const int S = 512;
        const float ax = 1.07f;
        Plane mark(S, S);
        paintPlane(mark, [&](float u, float v, int, int) {
            float x = (u - 0.5f) * ax + 0.5f;
            float dx = x - 0.5f, dy = v - 0.5f;
            float d = std::sqrt(dx * dx + dy * dy);
            float ring = 1 - smoothstepf(0.008f, 0.016f, std::fabs(d - 0.2f));
            float chev = std::max(softCapsule(x, v, 0.4f, 0.42f, 0.5f, 0.6f, 0.03f, 0.01f),
                                  softCapsule(x, v, 0.6f, 0.42f, 0.5f, 0.6f, 0.03f, 0.01f));
            return std::max(ring, chev);
        });
        Plane name = centredText(S, "DejaVuSans-Bold.ttf", "vexel", 76, 830 * S / 1024, ax);
        Plane glow = mark;
        for (size_t i = 0; i < glow.v.size(); ++i) glow.v[i] = std::max(glow.v[i], name.v[i]);
        blur(glow, 8);
        Image img(S, S);
        paint(img, [&](float, float v, int x, int y) {
            Color c = mix(hex(0xf0c888), hex(0xd07060), smoothstepf(0.3f, 0.7f, v));
            return (hex(0x4a3a7a) * (glow.at(x, y) * 0.9f) + c * mark.at(x, y) + hex(0xefe4d0) * name.at(x, y)) * kAdditive;
        });
        out.tga("tex/brvologo.tga", img, SheetView{0.21f * 4 / (0.3f * 3), 0, 0.23f, 1, 1, 2.0f, false});
    }

    // loadmus: a small "music" label, shown 2.2 times as wide as tall: a
    // badge that fills its square, the note large on the left, the word
    // filling the rest, drawn in on-screen proportions
    {
        const int S = 256;
        const float A = 0.115f * 4 / (0.07f * 3);
        Plane badge(S, S);
        paintPlane(badge, [&](float u, float v, int, int) {
            float X = u * A, px = clampf(X, 0.45f, A - 0.45f);
            float d = std::sqrt((X - px) * (X - px) + (v - 0.5f) * (v - 0.5f)) - 0.42f;
            return 1 - smoothstepf(0.012f, 0.03f, std::fabs(d));
        });
        const char* font = "DejaVuSans-Bold.ttf";
        Plane note(S, S), word(S, S);
        float noteW = textWidth(font, "\xe2\x99\xaa", 0.78f * S, 1.0f / A) / S * A;
        drawText(note, font, "\xe2\x99\xaa", 0.78f * S, (0.5f - noteW / 2) / A * S, 0.8f * S, 1.0f / A);
        float room = A - 1.05f, h = 0.62f;
        float w = textWidth(font, "zene", h * S, 1.0f / A) / S * A;
        if (w > room) h *= room / w;
        w = textWidth(font, "zene", h * S, 1.0f / A) / S * A;
        drawText(word, font, "zene", h * S, (0.9f + (room - w) / 2) / A * S, (0.5f + 0.26f * h / 0.62f) * S, 1.0f / A);
        Plane glow = word;
        for (size_t i = 0; i < glow.v.size(); ++i) glow.v[i] = std::max({glow.v[i], note.v[i], badge.v[i]});
        blur(glow, 5);
        Image img(S, S);
        paint(img, [&](float, float, int x, int y) {
            Color c = hex(0x6a4a8a) * (glow.at(x, y) * 0.8f) + hex(0xf4dcb0) * std::max(word.at(x, y), note.at(x, y)) +
                      hex(0xc89a54) * (badge.at(x, y) * 0.8f);
            return c * kAdditive;
        });
        out.tga("tex/loadmus.tga", img, SheetView{A, 0, 0, 1, 1, 2.0f, false});
    }

    // the loading music
    LoopBuffer music = composeLoadingLoop();
    out.check(writeOgg(out.path("aud/betoltz.ogg"), music, 0.25f, 0x6b617672), "aud/betoltz.ogg");
}

}  // namespace cg
