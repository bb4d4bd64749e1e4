// The show's pictures: the title, the six credit images, the six greeting
// logos, the frame of the picture in picture, the final and the ending
// pictures, the green sky and the fire puff of the title letters.
#include "content.h"

#include "show/show_pictures.h"
#include "util.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace cg {

namespace {

// ---- drawing in on-screen proportions -------------------------------------------

// Overlays stretch their square texture to their on-screen shape, so a
// picture is drawn in on-screen proportions: x runs 0..aspect across, y 0..1
// down, and text is narrowed by 1 / aspect to read right once stretched.
struct Canvas {
    int S;
    float A;
    Image img;
    Plane alpha;
    Canvas(int size, float aspect) : S(size), A(aspect), img(size, size), alpha(size, size) {}
    float X(int px) const { return (px + 0.5f) / S * A; }
    float Y(int py) const { return (py + 0.5f) / S; }
    // Text of em height h (fraction of the picture's height), its baseline
    // at y, centred on x (align 0), starting at x (align 1) or ending there
    // (align -1).
    void write(Plane& into, const char* font, const std::string& s, float h, float x, float y, int align = 0) const {
        float w = textWidth(font, s, h * S, 1.0f / A);
        float px = x / A * S - (align == 0 ? w / 2 : align < 0 ? w : 0);
        drawText(into, font, s, h * S, px, y * S, 1.0f / A);
    }
    // The em height at most h at which the text is at most w wide.
    float fit(const char* font, const std::string& s, float h, float w) const {
        float width = textWidth(font, s, h * S, 1.0f / A) / S * A;
        return width > w ? h * w / width : h;
    }
    Plane text(const char* font, const std::string& s, float h, float x, float y, int align = 0) const {
        Plane p(S, S);
        write(p, font, s, h, x, y, align);
        return p;
    }
    // Paints every pixel from f(x, y) in canvas units.
    template <class F>
    void paint(F f) {
        for (int py = 0; py < S; ++py)
            for (int px = 0; px < S; ++px) img.at(px, py) = f(X(px), Y(py));
    }
};

// Max of two coverage planes, in place.
void unite(Plane& a, const Plane& b) {
    for (size_t i = 0; i < a.v.size(); ++i) a.v[i] = std::max(a.v[i], b.v[i]);
}

// Blur radius in pixels for a size given in picture heights.
int px(const Canvas& c, float h) { return std::max(1, static_cast<int>(h * c.S)); }

// Text over a soft dark halo: the colour where the text is, a deep violet
// halo around it, and alpha covering both (the halo at `halo`).
void inkWithHalo(Canvas& c, const Plane& ink, Color colour, float halo, int radius) {
    Plane soft = ink;
    blur(soft, radius);
    for (size_t i = 0; i < c.img.px.size(); ++i) {
        float t = ink.v[i], h = std::min(1.0f, soft.v[i] * 2.2f) * halo;
        float a = std::max(c.alpha.v[i], t + (1 - t) * h);
        if (a <= 0) continue;
        Color under = c.alpha.v[i] > 0 ? c.img.px[i] : hex(0x140c1c);
        Color mixed = mix(mix(hex(0x140c1c), under, c.alpha.v[i] / a), colour, t);
        c.img.px[i] = mixed;
        c.alpha.v[i] = a;
    }
}

// ---- the title ------------------------------------------------------------------

// Overlay 30 at (-0.1, 0.1), 1.2 x 1.2 of the screen, over the burning
// letters: columns 8-92% and the top 75% show. The fire letters burn in a
// band along the bottom of the screen (from about 0.78 of its height down at
// 1024 x 768, 0.85 at 800 x 600), so the title, its rule and the line under
// it all stand in the upper half of the screen, clear of the flames.
void titlePicture(Output& out) {
    Canvas c(1024, 4.0f / 3.0f);
    const float cx = c.A / 2;
    const char* serif = "DejaVuSerif-BoldItalic.ttf";
    Plane word = c.text(serif, "kavrel", 0.17f, cx, 0.215f);
    Plane glow = word;
    blur(glow, px(c, 0.02f));
    // an ornament under the title: two tapering rules and a diamond
    Plane rule(c.S, c.S);
    paintPlane(rule, [&](float u, float v, int, int) {
        float x = u * c.A, dx = std::fabs(x - cx);
        float taper = 1 - smoothstepf(0.05f, 0.34f, dx);
        float line = (1 - smoothstepf(0.0015f, 0.003f, std::fabs(v - 0.262f))) * taper * (dx > 0.03f ? 1.0f : 0.0f);
        float diamond = 1 - smoothstepf(0.011f, 0.014f, dx + std::fabs(v - 0.262f));
        return std::max(line, diamond);
    });
    Plane tag = c.text("DejaVuSerif-Italic.ttf", "a tale told in fire and smoke", 0.038f, cx, 0.315f);
    // letters: pale gold at the top, ember below
    for (int y = 0; y < c.S; ++y)
        for (int x = 0; x < c.S; ++x) {
            float v = c.Y(y);
            Color fill = mix(hex(0xfff2c4), hex(0xe2622e), smoothstepf(0.1f, 0.23f, v));
            float w = word.at(x, y), r = rule.at(x, y), t = tag.at(x, y), g = glow.at(x, y);
            Color col = mix(hex(0x2a0c08), fill, w);
            col = mix(col, hex(0xe8b060), r * (1 - w));
            col = mix(col, hex(0xf4e2c0), t * (1 - w));
            c.img.at(x, y) = col;
            // a dark ember glow seats the letters on the flickering picture
            c.alpha.at(x, y) = std::max({w, r * 0.9f, t, std::min(1.0f, g * 1.6f) * 0.45f});
        }
    Plane tagHalo = tag;
    blur(tagHalo, px(c, 0.008f));
    for (size_t i = 0; i < c.alpha.v.size(); ++i) c.alpha.v[i] = std::max(c.alpha.v[i], std::min(1.0f, tagHalo.v[i] * 2) * 0.35f);
    SheetView view{c.A, 0.083f, 0.0f, 0.917f, 0.75f, 1.0f, true};
    out.bmpAlpha("tex/rgba_titl.bmp", c.img, c.alpha, view);
}

// ---- credits --------------------------------------------------------------------

struct Credit {
    float aspect;            // on-screen width / height of the overlay
    float u0, v0, u1, v1;    // the part that shows
    const char* small;       // the role, in italics
    const char* large;       // the names
    bool bigName;            // the name set larger (the maker's mark)
    float textRight = 1;     // the text stays left of this (picture width)
};

// The credit images, as the show places them: 1 at (0.1, 0.7) 0.6 x 0.5,
// 2 at (0.6, 0.2) 0.5 x 0.5, 3 and 4 at 0.8 x 0.8, 5 at 0.5 x 0.5, 6 at
// 0.6 x 0.5. Drawn in alpha mode over the moving picture, fading in and out.
const Credit kCredits[6] = {
    {1.6f, 0, 0, 1, 0.6f, "", "vexel", true},
    {4.0f / 3, 0, 0, 0.8f, 1, "a film", "in real time", false},
    {4.0f / 3, 0, 0, 1, 0.75f, "direction", "Pellundra", false},
    {4.0f / 3, 0, 0, 1, 0.875f, "engine", "Quillarno \xc2\xb7 Brevosk", false},
    {4.0f / 3, 0, 0, 1, 0.6f, "music", "Oskavire", false},
    // over the picture in picture: left of the frame's divider at the
    // screen's middle (0.62 of the picture is 0.472 of the screen)
    {1.6f, 0, 0, 1, 1, "pictures and models", "Imarrel \xc2\xb7 Zentolo", false, 0.62f},
};

void creditPicture(Output& out, int k) {
    const Credit& cr = kCredits[k];
    Canvas c(512, cr.aspect);
    const float right = std::min(cr.u1, cr.textRight);
    float cx = (cr.u0 + right) / 2 * c.A, cy = (cr.v0 + cr.v1) / 2;
    const float room = (right - cr.u0 - 0.06f) * c.A;  // the widest line, with a margin
    Plane role(c.S, c.S), name(c.S, c.S);
    if (cr.bigName) {
        // the maker's mark: the name large, "presents" beneath
        name = c.text("DejaVuSerif-Bold.ttf", cr.large, 0.24f, cx, cy + 0.05f);
        role = c.text("DejaVuSerif-Italic.ttf", "presents", 0.085f, cx + 0.12f, cy + 0.17f);
    } else {
        role = c.text("DejaVuSerif-Italic.ttf", cr.small, c.fit("DejaVuSerif-Italic.ttf", cr.small, 0.075f, room), cx,
                      cy - 0.05f);
        name = c.text("DejaVuSerif.ttf", cr.large, c.fit("DejaVuSerif.ttf", cr.large, 0.12f, room), cx, cy + 0.09f);
    }
    // a dark soft backing wide and deep enough to read over the brightest sky
    inkWithHalo(c, role, hex(0xf0c070), 0.8f, px(c, 0.035f));
    inkWithHalo(c, name, hex(0xfff4e0), 0.8f, px(c, 0.04f));
    SheetView view{c.A, cr.u0, cr.v0, cr.u1, cr.v1, 1.0f, true};
    out.bmpAlpha(std::string("tex/") + VX_CREDIT_IMAGES[k], c.img, c.alpha, view);
}

// ---- greeting logos -------------------------------------------------------------

// Six invented groups, each its own mark. The logos are drawn additively in
// a row under the greetings (overlays 50..55: widths 0.12, 0.2, 0.2, 0.2,
// 0.12, 0.12 of the screen, height 0.12), added twice when lit, so they are
// painted at about half the brightness they show with.
void greetingLogo(Output& out, int k) {
    static const float kAspect[6] = {4.0f / 3, 20.0f / 9, 20.0f / 9, 20.0f / 9, 4.0f / 3, 4.0f / 3};
    Canvas c(256, kAspect[k]);
    const float cx = c.A / 2;
    Plane mark(c.S, c.S), name(c.S, c.S);
    Color tint, tint2;
    // Logos 1 and 2 overlap by 0.02 of the screen (logo 1 spans 0.01-0.13,
    // logo 2 0.11-0.31): logo 1 keeps its right sixth and logo 2 its left
    // eighth clear, so the two names stand apart.
    switch (k) {
    case 0: {  // Qorvanth: a ring with a comet through it, left of centre
        const float mx = c.A * 0.42f;
        paintPlane(mark, [&](float u, float v, int, int) {
            float x = u * c.A, dx = x - mx, dy = v - 0.38f, d = std::sqrt(dx * dx + dy * dy);
            float ring = 1 - smoothstepf(0.016f, 0.028f, std::fabs(d - 0.25f));
            float comet = softCapsule(x, v, mx - 0.36f, 0.58f, mx + 0.18f, 0.22f, 0.012f, 0.02f);
            float head = softEllipse(x, v, mx + 0.18f, 0.22f, 0.05f, 0.05f, 0.03f);
            return std::max({ring, comet * 0.8f, head});
        });
        name = c.text("DejaVuSans-Bold.ttf", "QORVANTH", c.fit("DejaVuSans-Bold.ttf", "QORVANTH", 0.2f, c.A * 0.72f), mx, 0.92f);
        tint = hex(0x9ad0ff);
        tint2 = hex(0xc090ff);
        break;
    }
    case 1: {  // Ysselmar: an italic wordmark on a swash, right of centre
        const float mx = c.A * 0.57f;
        name = c.text("DejaVuSerif-BoldItalic.ttf", "Ysselmar", c.fit("DejaVuSerif-BoldItalic.ttf", "Ysselmar", 0.6f, c.A * 0.74f), mx, 0.64f);
        paintPlane(mark, [&](float u, float v, int, int) {
            float x = u * c.A;
            float curve = 0.78f - 0.06f * std::sin((x / c.A) * kPi);
            return (1 - smoothstepf(0.008f, 0.018f, std::fabs(v - curve))) * smoothstepf(c.A * 0.15f, c.A * 0.24f, x) *
                   (1 - smoothstepf(c.A - 0.3f, c.A - 0.1f, x));
        });
        tint = hex(0x70e0e0);
        tint2 = hex(0xb080ff);
        break;
    }
    case 2:  // Brodvenka: heavy letters in chrome bands
        name = c.text("DejaVuSans-Bold.ttf", "BRODVENKA", c.fit("DejaVuSans-Bold.ttf", "BRODVENKA", 0.5f, c.A * 0.88f), cx, 0.66f);
        paintPlane(mark, [&](float u, float v, int, int) {
            float x = u * c.A;
            float bar = (1 - smoothstepf(0.01f, 0.02f, std::fabs(v - 0.24f))) + (1 - smoothstepf(0.01f, 0.02f, std::fabs(v - 0.76f)));
            return bar * smoothstepf(0.05f, 0.15f, x) * (1 - smoothstepf(c.A - 0.15f, c.A - 0.05f, x));
        });
        tint = hex(0xffb060);
        tint2 = hex(0xff7040);
        break;
    case 3:  // Tilvaro: outlined letters with a glow
        name = c.text("DejaVuSansCondensed-Bold.ttf", "tilvaro", c.fit("DejaVuSansCondensed-Bold.ttf", "tilvaro", 0.62f, c.A * 0.84f), cx, 0.7f);
        {
            Plane fat = name;
            blur(fat, 5);
            paintPlane(mark, [&](float, float, int x, int y) {
                float f = fat.at(x, y);
                return (1 - smoothstepf(0.06f, 0.16f, std::fabs(f - 0.3f))) * 0.9f;  // the outline band
            });
            name = Plane(c.S, c.S);  // the outline carries the word
        }
        tint = hex(0x90ff90);
        tint2 = hex(0x40d0a0);
        break;
    case 4: {  // Ekkrund: a mountain in a triangle over the name
        paintPlane(mark, [&](float u, float v, int, int) {
            float x = u * c.A, dx = std::fabs(x - cx);
            float tri = std::fabs(v - 0.62f) < 0.015f && dx < 0.3f ? 1.0f : 0.0f;
            float sideL = std::fabs((v - 0.62f) + (0.48f / 0.3f) * (0.3f - dx)) < 0.022f && dx < 0.3f && v < 0.63f ? 1.0f : 0.0f;
            float peak = v > 0.14f + dx * 1.6f && v < 0.6f && v > 0.34f + std::fabs(x - cx - 0.05f) * 0.9f ? 0.7f : 0.0f;
            return std::max({tri, sideL, peak});
        });
        blur(mark, 1);
        name = c.text("DejaVuSans-Bold.ttf", "EKKRUND", c.fit("DejaVuSans-Bold.ttf", "EKKRUND", 0.2f, c.A * 0.9f), cx, 0.92f);
        tint = hex(0xffd870);
        tint2 = hex(0xffa040);
        break;
    }
    default: {  // Hazmelin: an eight-petal star
        paintPlane(mark, [&](float u, float v, int, int) {
            float x = u * c.A, dx = x - cx, dy = v - 0.4f;
            float r = std::sqrt(dx * dx + dy * dy), a = std::atan2(dy, dx);
            float petal = 0.14f + 0.13f * std::pow(std::fabs(std::cos(a * 4)), 3.0f);
            float star = 1 - smoothstepf(petal - 0.015f, petal + 0.01f, r);
            float hole = softEllipse(x, v, cx, 0.4f, 0.05f, 0.05f, 0.02f);
            return star * (1 - hole * 0.8f);
        });
        name = c.text("DejaVuSerif-Bold.ttf", "Hazmelin", c.fit("DejaVuSerif-Bold.ttf", "Hazmelin", 0.22f, c.A * 0.9f), cx, 0.93f);
        tint = hex(0xff90c8);
        tint2 = hex(0xffd0a0);
        break;
    }
    }
    Plane all = mark;
    unite(all, name);
    Plane glow = all;
    blur(glow, 6);
    for (int y = 0; y < c.S; ++y)
        for (int x = 0; x < c.S; ++x) {
            Color col = mix(tint, tint2, c.Y(y));
            // about half brightness: the overlay adds it twice
            c.img.at(x, y) = col * (0.46f * all.at(x, y)) + tint2 * (0.16f * glow.at(x, y));
        }
    SheetView view{c.A, 0, 0, 1, 1, 2.0f, false};
    out.tga(std::string("tex/") + VX_GREETING_LOGOS[k], c.img, view);
}

// ---- the frame over the picture in picture ---------------------------------------------

// Overlay 15, the whole screen in alpha mode over the inset (the left half)
// and the main picture: a dark frame with a gold line along the screen's
// edges and down the middle, where the inset ends; clear elsewhere.
void insetFrame(Output& out) {
    Canvas c(1024, 4.0f / 3.0f);
    const float edge = 0.028f, divide = c.A / 2, half = 0.012f, soft = 1.5f / c.S;
    for (int y = 0; y < c.S; ++y)
        for (int x = 0; x < c.S; ++x) {
            float X = c.X(x), Y = c.Y(y);
            float toEdge = std::min({X, c.A - X, Y, 1 - Y});
            float toDivide = std::fabs(X - divide);
            // the frame's solid part, then the gold line just inside it
            float solid = std::max(1 - smoothstepf(edge - soft, edge + soft, toEdge),
                                   1 - smoothstepf(half - soft, half + soft, toDivide));
            float dEdge = std::fabs(toEdge - (edge - 0.007f)), dDivide = std::fabs(toDivide - (half - 0.004f));
            float inside = smoothstepf(edge - 0.009f, edge - 0.006f, toEdge);
            float gold = std::max(1 - smoothstepf(0.0015f, 0.003f, dEdge), (1 - smoothstepf(0.0015f, 0.003f, dDivide)) * inside);
            // a soft shadow inside the frame seats both pictures
            float shade = (1 - smoothstepf(0, 0.03f, std::min(toEdge - edge, toDivide - half))) * 0.35f;
            float grain = 0.9f + 0.2f * fbm(X * 40, Y * 6, 2, 303);
            Color wood = mix(hex(0x241828), hex(0x3a2838), grain - 0.9f) * grain;
            c.img.at(x, y) = mix(solid > 0 ? wood : hex(0x0c0810), hex(0xd8a850), gold * solid);
            c.alpha.at(x, y) = std::max(solid, shade * (1 - solid));
        }
    SheetView view{c.A, 0, 0, 1, 1, 1.0f, true};
    out.bmpAlpha("tex/rgba_soveny.bmp", c.img, c.alpha, view);
}

// ---- the final picture ---------------------------------------------------------------

// Hooded figure on a hill under the dusk sky, the castle afloat: overlay 30
// at (0.1, 0.3), 1.2 x 1.2 of the screen, so only the top-left 75% x 58%
// shows, reaching the screen's right and bottom edges. Soft edges on the
// other two sides let it sit in the dark.
void finalPicture(Output& out) {
    Canvas c(1024, 4.0f / 3.0f);
    const float W = 0.75f * c.A, H = 7.0f / 12.0f;  // the window that shows, in canvas units
    auto castleShape = [&](float x, float y) {
        // towers and walls (bone), roofs (rust), the rock below (violet)
        float ox = 0.68f * W, oy = 0.36f * H, s = 0.16f;
        float lx = (x - ox) / s, ly = (y - oy) / s;
        float wall = std::fabs(lx) < 0.55f && ly > -0.15f && ly < 0.2f ? 1.0f : 0.0f;
        float tower = 0;
        const float towers[4][3] = {{-0.5f, -0.55f, 0.12f}, {-0.15f, -0.85f, 0.14f}, {0.22f, -0.7f, 0.12f}, {0.5f, -0.4f, 0.1f}};
        float roof = 0;
        for (const auto& t : towers) {
            if (std::fabs(lx - t[0]) < t[2] && ly > t[1] && ly < 0.2f) tower = 1;
            float rh = ly - (t[1] - 0.28f);
            if (rh > 0 && ly <= t[1] && std::fabs(lx - t[0]) < t[2] * 1.25f * rh / 0.28f) roof = 1;
        }
        float rockTop = 0.18f, depth = 0.95f - 0.25f * std::fabs(std::sin(lx * 5.0f));
        float rock = ly > rockTop && ly < rockTop + depth * (1 - std::pow(std::fabs(lx) / 0.75f, 1.5f)) && std::fabs(lx) < 0.75f ? 1.0f : 0.0f;
        return std::array<float, 4>{std::max(wall, tower), roof, rock, lx};
    };
    for (int py = 0; py < c.S; ++py)
        for (int pxl = 0; pxl < c.S; ++pxl) {
            float x = c.X(pxl), y = c.Y(py);
            float wx = x / W, wy = y / H;  // window coordinates 0..1
            // sky
            Color col = wy < 0.55f ? mix(hex(0x221c4e), hex(0x6e4e9a), wy / 0.55f)
                                   : mix(hex(0x6e4e9a), hex(0xf2a070), smoothstepf(0.55f, 0.8f, wy));
            float sun = std::exp(-((wx - 0.28f) * (wx - 0.28f) * 9 + (wy - 0.8f) * (wy - 0.8f) * 30));
            col = col + hex(0xffd8a0) * (sun * 0.45f);
            float st = valueNoise(wx * 260, wy * 260, 91);
            col = col + Color{1, 0.95f, 0.9f} * (smoothstepf(0.965f, 0.995f, st) * (1 - smoothstepf(0.2f, 0.5f, wy)) * 0.7f);
            // far hills
            float far = 0.76f + 0.04f * fbm(wx * 5, 0.3f, 3, 92);
            if (wy > far) col = mix(hex(0x7a5a8e), hex(0x5a4272), smoothstepf(far, far + 0.15f, wy));
            // the castle with its cel light from the sunset side (left)
            auto cs = castleShape(x, y);
            if (cs[2] > 0) col = cs[3] < -0.1f ? hex(0x7a4a5a) : hex(0x4e2e44);
            if (cs[0] > 0) col = cs[3] < 0.0f ? hex(0xf0e0c0) : hex(0xb8a890);
            if (cs[1] > 0) col = cs[3] < 0.0f ? hex(0xc8623a) : hex(0x8a3a2a);
            // lit windows
            // lit windows in rows, a few dark
            {
                float gx = fractf((cs[3] + 2) * 9.0f), gy = fractf((y / 0.16f) * 6.0f);
                bool window = gx > 0.4f && gx < 0.6f && gy > 0.35f && gy < 0.75f;
                if (cs[0] > 0 && window && valueNoise(std::floor((cs[3] + 2) * 9.0f), std::floor(y / 0.16f * 6.0f), 93) > 0.35f)
                    col = cs[3] < 0.0f ? hex(0xffd070) : hex(0xe0a850);
            }
            // the near hill, green with an ochre rim of sunset light
            float hill = 0.8f - 0.12f * std::exp(-(wx - 0.25f) * (wx - 0.25f) * 14) + 0.03f * fbm(wx * 8, 0.7f, 2, 94);
            if (wy > hill) {
                float rim = 1 - smoothstepf(0.0f, 0.015f, wy - hill);
                col = mix(mix(hex(0x5e8a46), hex(0x3e6236), smoothstepf(hill, 1.0f, wy)), hex(0xe0a85a), rim * 0.8f);
            }
            // the hooded figure on the hilltop, seen from behind, its staff
            float fx = 0.25f, fy = 0.68f - 0.005f;
            float cloak = (wy > fy - 0.13f && wy < fy + 0.005f) ? 1.0f : 0.0f;
            float halfW = 0.012f + (wy - (fy - 0.13f)) * 0.22f;
            cloak *= std::fabs(wx - fx) < halfW * 0.75f ? 1.0f : 0.0f;
            float hood = softEllipse(wx, wy, fx, fy - 0.145f, 0.017f * 0.75f, 0.022f, 0.003f);
            float staff = softCapsule(wx, wy, fx + 0.03f, fy - 0.2f, fx + 0.045f, fy + 0.005f, 0.0025f, 0.002f);
            float figure = std::max({cloak, hood, staff});
            if (figure > 0) {
                float lit = wx < fx - halfW * 0.45f ? 1.0f : 0.0f;
                col = mix(col, mix(hex(0x2a1e34), hex(0x9a5a48), lit * 0.7f), figure);
            }
            c.img.at(pxl, py) = col;
            // visible window only, soft on the left and top edges
            float a = smoothstepf(0.0f, 0.05f, wx) * smoothstepf(0.0f, 0.07f, wy);
            c.alpha.at(pxl, py) = wx <= 1.0f && wy <= 1.0f ? a : 0.0f;
        }
    SheetView view{c.A, 0, 0, 0.75f, 7.0f / 12.0f, 1.0f, true};
    out.bmpAlpha("tex/rgba_fin.bmp", c.img, c.alpha, view);
}

// ---- the ending picture ----------------------------------------------------------------

// The end titles: overlay 30 in opaque mode, 1 x 5 screens, scrolling up
// until rows 72-92% rest on the screen. Authored squashed: on screen a
// texel is 3.75 times taller than wide, so x runs 0..0.267 (one screen
// width) and text is widened 3.75 times.
void endingPicture(Output& out) {
    Canvas c(2048, 4.0f / 15.0f);
    const float screen = 0.2f;  // one screen height in picture heights
    Plane gold(c.S, c.S), cream(c.S, c.S), dim(c.S, c.S);
    const char* serif = "DejaVuSerif.ttf";
    const char* italic = "DejaVuSerif-Italic.ttf";
    auto at = [&](float screensDown) { return screensDown * screen; };
    auto line = [&](Plane& p, const char* font, const std::string& s, float h, float x, float y, int align) {
        c.write(p, font, s, h * screen, x * c.A, y, align);
    };
    // the scroll: title, crew, cast, greetings
    float y = at(0.45f);
    line(gold, "DejaVuSerif-BoldItalic.ttf", "kavrel", 0.13f, 0.5f, y, 0);
    y += at(0.09f);
    line(dim, italic, "a film in real time", 0.045f, 0.5f, y, 0);
    y += at(0.3f);
    struct Row { const char* role; const char* name; };
    const Row crew[] = {
        {"direction", "Pellundra"},       {"story", "Pellundra, Oskavire"}, {"engine", "Quillarno"},
        {"", "Brevosk"},                  {"cameras and timing", "Taskaveln"}, {"models and motion", "Imarrel"},
        {"pictures", "Zentolo"},          {"landscape", "Ombrevia"},      {"smoke and fire", "Firnaluk"},
        {"music", "Oskavire"},
    };
    for (const Row& r : crew) {
        if (*r.role) line(dim, italic, r.role, 0.04f, 0.47f, y, -1);
        line(cream, serif, r.name, 0.05f, 0.53f, y, 1);
        y += at(0.085f);
    }
    y += at(0.25f);
    line(gold, "DejaVuSerif-Bold.ttf", "the cast", 0.06f, 0.5f, y, 0);
    y += at(0.12f);
    const Row cast[] = {
        {"the wanderer", "in the hooded cloak"}, {"the runner", "on four legs"}, {"the sky ships", "three of them"},
        {"the floating one", "in the hall"},     {"the castle", "as itself"},
    };
    for (const Row& r : cast) {
        line(cream, serif, r.role, 0.05f, 0.47f, y, -1);
        line(dim, italic, r.name, 0.04f, 0.53f, y, 1);
        y += at(0.085f);
    }
    y += at(0.25f);
    line(gold, "DejaVuSerif-Bold.ttf", "greetings to", 0.06f, 0.5f, y, 0);
    y += at(0.12f);
    for (const char* g : {"Qorvanth", "Ysselmar", "Brodvenka", "Tilvaro", "Ekkrund", "Hazmelin"}) {
        line(cream, serif, g, 0.05f, 0.5f, y, 0);
        y += at(0.08f);
    }
    // the resting view, rows 72-92%: the title again, the mark and thanks.
    // The overlay stops with the screen's top at 71.8 % of the picture, so
    // the last scrolling line ends, descenders and all, a little above it.
    const float rest = 0.72f;
    y = std::min(y + at(0.25f), rest - at(0.1f));
    line(dim, italic, "made with vexel, drawn as you watched", 0.04f, 0.5f, y, 0);
    line(gold, "DejaVuSerif-BoldItalic.ttf", "kavrel", 0.2f, 0.5f, rest + at(0.42f), 0);
    line(dim, italic, "thank you for watching", 0.05f, 0.5f, rest + at(0.56f), 0);
    line(cream, "DejaVuSans-Bold.ttf", "vexel", 0.045f, 0.5f, rest + at(0.815f), 0);  // inside its ring
    // ornaments: a rule under the thanks and a ring round the mark
    for (int py = 0; py < c.S; ++py)
        for (int pxl = 0; pxl < c.S; ++pxl) {
            size_t i = static_cast<size_t>(py) * c.S + pxl;
            float x = c.X(pxl) / screen, yy = c.Y(py) / screen;  // in screen units
            float dy = yy - (rest / screen + 0.80f), d = std::sqrt((x - 0.667f) * (x - 0.667f) + dy * dy);
            float ring = 1 - smoothstepf(0.003f, 0.006f, std::fabs(d - 0.115f));
            float rule = (1 - smoothstepf(0.002f, 0.004f, std::fabs(yy - (rest / screen + 0.63f)))) *
                         (1 - smoothstepf(0.1f, 0.25f, std::fabs(x - 0.667f)));
            Color col = mix(hex(0x000000), hex(0xb0a2c0), dim.v[i]);
            col = mix(col, hex(0xf0e4cc), cream.v[i]);
            col = mix(col, hex(0xf0b860), gold.v[i]);
            c.img.px[i] = mix(col, hex(0xb08848), std::max(ring, rule) * 0.8f);
        }
    SheetView view{c.A, 0, 0, 1, 1, 1.0f, false};
    out.tga("tex/ending.tga", c.img, view);
}

// ---- the green sky -----------------------------------------------------------------------

// The sky of the hands and ribbons: equirectangular like the dusk panorama
// (row 0 the zenith), deep green overhead to a pale glowing horizon, with
// soft painted cloud bands; tileable around.
void greenSky(Output& out) {
    const int S = 1024;
    Image img(S, S);
    paint(img, [&](float u, float v, int, int) {
        float lat = (0.5f - v) * 180;
        Color c;
        if (lat >= 0) {
            float k = lat / 90;
            c = k < 0.1f ? mix(hex(0xd8f4b0), hex(0x8ad0a0), k / 0.1f)
                         : k < 0.45f ? mix(hex(0x8ad0a0), hex(0x2e8a72), (k - 0.1f) / 0.35f)
                                     : mix(hex(0x2e8a72), hex(0x0c3032), (k - 0.45f) / 0.55f);
            float cl = fbm(u * 5, v * 18, 4, 515, 5);
            float band = smoothstepf(0.52f, 0.62f, cl) * smoothstepf(0.02f, 0.1f, k) * (1 - smoothstepf(0.4f, 0.65f, k));
            c = mix(c, mix(hex(0xc8f0c0), hex(0xf8ffe0), cl), band * 0.6f);
            // a pale glow low in the sky, wrapping around
            float du = std::fabs(u - 0.62f);
            du = std::min(du, 1 - du) * 2;
            c = c + hex(0xf0ffd0) * (std::exp(-(du * du * 30 + (k - 0.08f) * (k - 0.08f) * 80)) * 0.35f);
        } else {
            float k = -lat / 90;
            c = mix(hex(0x5e9a78), hex(0x0e2a24), smoothstepf(0.0f, 0.7f, k)) * (0.94f + 0.12f * fbm(u * 8, v * 50, 3, 516, 8));
        }
        return c;
    });
    out.sceneTga("tex/zoldes.tga", img);
}

// ---- the fire puff of the title letters -----------------------------------------------

// A small soft flame on black. The title's 106 emitters lay 64 of these
// over each other per letter cell, added into the frame, which the screen
// tint then multiplies (red flickering up to 3.8, green and blue 0.9): so a
// single puff is very dark, red with less green and next to no blue. The
// sums stay orange and yellow under the strongest tint; only where many
// cores overlap does blue come up and the fire turn white.
constexpr float kFireRed = 0.075f, kFireGreen = 0.036f, kFireBlue = 0.008f;  // the core of one puff

void firePuff(Output& out) {
    const int S = 64;
    Image img(S, S);
    paint(img, [&](float u, float v, int, int) {
        float dx = (u - 0.5f) * 2, dy = (v - 0.56f) * 2;
        // a teardrop: narrower towards the top, with a little flicker
        float wob = 0.12f * (gradientNoise(u * 5, v * 5, 717) - 0.5f);
        float r = std::sqrt(dx * dx / (0.55f + 0.45f * smoothstepf(-1.0f, 0.6f, dy)) + dy * dy) + wob;
        float heat = 1 - smoothstepf(0.0f, 0.95f, r);
        return Color{kFireRed * heat, kFireGreen * std::pow(heat, 1.5f), kFireBlue * std::pow(heat, 4.0f)};
    });
    out.tga("tex/fust_tuzes.tga", img, SheetView{1, 0, 0, 1, 1, 1.0f, false});
}

}  // namespace

void generateShowPictures(Output& out) {
    titlePicture(out);
    for (int k = 0; k < 6; ++k) creditPicture(out, k);
    for (int k = 0; k < 6; ++k) greetingLogo(out, k);
    insetFrame(out);
    finalPicture(out);
    endingPicture(out);
    greenSky(out);
    firePuff(out);
}

}  // namespace cg
