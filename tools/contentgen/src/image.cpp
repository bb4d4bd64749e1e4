// Picture toolkit: noise, soft shapes, blur, compositing and FreeType text.
#include "image.h"

#include "util.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdint>
#include <map>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace cg {

// ---- local helpers -----------------------------------------------------

// Integer hash of a lattice point; the period wraps the lattice for tiling.
static uint32_t latticeHash(int x, int y, unsigned seed, int period) {
    // Wraps with a positive remainder. For period 4, x = -1 becomes 3 and x = 4 becomes 0, so the
    // lattice repeats and noise that crosses an edge tiles.
    if (period > 0) {
        x = ((x % period) + period) % period;
        y = ((y % period) + period) % period;
    }
    // Unsigned arithmetic wraps mod 2^32, and the large odd multipliers spread x, y and seed over
    // all the bits.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 seed * 2246822519u;
    // The xor-shifts and the multiply mix high bits down into the low bits that callers mask out.
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// Computes 6t^5 - 15t^4 + 10t^3, which gives 0 at 0, 0.5 at 0.5 and 1 at 1. Its first and second
// derivatives are flat at both ends, so lattice seams do not show.
static float fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

// ---- sampling ----------------------------------------------------------

// Bilinear sample of a plane.
float Plane::sample(float x, float y) const {
    // Shifting by half a pixel puts pixel centres on whole numbers: x = 3.5 becomes 3.0, which
    // gives pixel 3 exactly. The clamp keeps x0 below w - 1, so x1 stays inside.
    x = clampf(x - 0.5f, 0, w - 1.001f);
    y = clampf(y - 0.5f, 0, h - 1.001f);
    int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
    // On a plane one pixel wide, x1 falls back to x0.
    int x1 = x0 + 1 < w ? x0 + 1 : x0, y1 = y0 + 1 < h ? y0 + 1 : y0;
    float fx = x - x0, fy = y - y0;
    return lerpf(lerpf(at(x0, y0), at(x1, y0), fx), lerpf(at(x0, y1), at(x1, y1), fx), fy);
}

// Bilinear sample of an image.
Color Image::sample(float x, float y) const {
    x = clampf(x - 0.5f, 0, w - 1.001f);
    y = clampf(y - 0.5f, 0, h - 1.001f);
    int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
    int x1 = x0 + 1 < w ? x0 + 1 : x0, y1 = y0 + 1 < h ? y0 + 1 : y0;
    float fx = x - x0, fy = y - y0;
    return mix(mix(at(x0, y0), at(x1, y0), fx), mix(at(x0, y1), at(x1, y1), fx), fy);
}

// ---- noise -------------------------------------------------------------

// Value noise: smooth interpolation of random lattice values.
float valueNoise(float x, float y, unsigned seed, int period) {
    // floor, not truncation, so a negative coordinate picks the cell to its left: -0.3 gives cell
    // -1 with fraction 0.7.
    int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
    float fx = fade(x - xi), fy = fade(y - yi);
    // The low 24 bits divided by 2^24 - 1 give a lattice value from 0 to 1 inclusive.
    auto v = [&](int a, int b) { return (latticeHash(a, b, seed, period) & 0xFFFFFF) / 16777215.0f; };
    return lerpf(lerpf(v(xi, yi), v(xi + 1, yi), fx), lerpf(v(xi, yi + 1), v(xi + 1, yi + 1), fx), fy);
}

// Gradient (Perlin-style) noise mapped to 0..1.
float gradientNoise(float x, float y, unsigned seed, int period) {
    int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
    float fx = x - xi, fy = y - yi;
    auto g = [&](int a, int b, float dx, float dy) {
        // The low 16 bits choose a gradient angle in [0, 2π). Its dot product with the offset from
        // that corner is the corner's contribution.
        float ang = (latticeHash(a, b, seed, period) & 0xFFFF) / 65536.0f * 2 * kPi;
        return std::cos(ang) * dx + std::sin(ang) * dy;
    };
    float u = fade(fx), v = fade(fy);
    float n = lerpf(lerpf(g(xi, yi, fx, fy), g(xi + 1, yi, fx - 1, fy), u),
                    lerpf(g(xi, yi + 1, fx, fy - 1), g(xi + 1, yi + 1, fx - 1, fy - 1), u), v);
    // The sum is scaled, centred on 0.5 and clamped into 0..1.
    return clampf(n * 0.7071f + 0.5f, 0.0f, 1.0f);
}

// Fractal sum of gradient noise octaves.
float fbm(float x, float y, int octaves, unsigned seed, int period) {
    float sum = 0, amp = 0.5f, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        // Each octave gets its own seed, seed + 101 * o, so the octaves are not copies of one
        // another.
        sum += amp * gradientNoise(x, y, seed + o * 101u, period);
        norm += amp;
        // The frequency doubles, and the period doubles with it, so every octave tiles over the
        // same span.
        x *= 2; y *= 2;
        if (period > 0) period *= 2;
        amp *= 0.5f;
    }
    // Dividing by the summed amplitudes keeps the result in 0..1. Three octaves sum to 0.5 + 0.25
    // + 0.125 = 0.875.
    return sum / norm;
}

// ---- shapes ------------------------------------------------------------

// Coverage of a soft-edged ellipse.
float softEllipse(float x, float y, float cx, float cy, float rx, float ry, float soft) {
    float dx = (x - cx) / rx, dy = (y - cy) / ry;
    // d is the distance outside the unit ellipse, scaled by the smaller radius. For a circle of
    // radius 10, a point 12 away gives d = 2.
    float d = (std::sqrt(dx * dx + dy * dy) - 1.0f) * std::min(rx, ry);
    // Coverage is 1 for d below -soft/2 and 0 above soft/2; it is 0.5 exactly on the rim.
    return 1.0f - smoothstepf(-soft * 0.5f, soft * 0.5f, d);
}

// Coverage of a soft-edged capsule (thick segment).
float softCapsule(float x, float y, float ax, float ay, float bx, float by, float r, float soft) {
    float px = x - ax, py = y - ay, vx = bx - ax, vy = by - ay;
    float len2 = vx * vx + vy * vy;
    // t is the projection onto the segment, clamped to its ends. A zero-length segment gives t =
    // 0, which makes a disc around a.
    float t = len2 > 0 ? clampf((px * vx + py * vy) / len2, 0, 1) : 0;
    float dx = px - vx * t, dy = py - vy * t;
    float d = std::sqrt(dx * dx + dy * dy) - r;
    return 1.0f - smoothstepf(-soft * 0.5f, soft * 0.5f, d);
}

// Wrapped paint strokes (see image.h).
void paintStrokes(Image& img, Rng& rng, int count, float lenMin, float lenMax, float lean, float dark, float light,
                  float r, float strength) {
    for (int i = 0; i < count; ++i) {
        // Each stroke draws from rng in a fixed order: x, y, length, angle, then shade. Reordering
        // these calls changes the strokes a given seed produces.
        float x = rng.range(0, static_cast<float>(img.w)), y = rng.range(0, static_cast<float>(img.h));
        // -π/2 points up the picture because y grows downward; lean tilts the stroke to either
        // side.
        float len = rng.range(lenMin, lenMax), ang = rng.range(-lean, lean) - kPi / 2;
        float shade = rng.uniform() < 0.5f ? dark : light;
        float ex = x + std::cos(ang) * len, ey = y + std::sin(ang) * len;
        // The scan covers the segment's bounding box widened by two pixels, and its coordinates
        // may lie outside the image.
        for (int py = static_cast<int>(std::min(y, ey)) - 2; py <= static_cast<int>(std::max(y, ey)) + 2; ++py)
            for (int px = static_cast<int>(std::min(x, ex)) - 2; px <= static_cast<int>(std::max(x, ex)) + 2; ++px) {
                float c = softCapsule(px + 0.5f, py + 0.5f, x, y, ex, ey, r, 1.2f);
                if (c <= 0) continue;
                // Positive remainders wrap px and py, so a stroke that crosses an edge continues
                // on the opposite side.
                Color& d = img.at(((px % img.w) + img.w) % img.w, ((py % img.h) + img.h) % img.h);
                // A shade below 1 darkens and above 1 lightens; the blend weight is coverage times
                // strength.
                d = mix(d, d * shade, c * strength);
            }
    }
}

// ---- blur and compositing ----------------------------------------------

// One box pass along rows (horizontal) of a generic float buffer.
template <class T>
static void boxPass(std::vector<T>& data, int w, int h, int radius, bool horizontal, bool wrap) {
    // n is the length of one line and lines is how many there are: rows for a horizontal pass,
    // columns for a vertical one.
    int n = horizontal ? w : h, lines = horizontal ? h : w;
    std::vector<T> line(n), out(n);
    float inv = 1.0f / (2 * radius + 1);
    for (int l = 0; l < lines; ++l) {
        // The line is copied out first, so results written back into data never feed later window
        // sums.
        for (int i = 0; i < n; ++i) line[i] = horizontal ? data[static_cast<size_t>(l) * w + i] : data[static_cast<size_t>(i) * w + l];
        auto get = [&](int i) -> T {
            // With wrap, reads go round the line; otherwise the edge pixels repeat, so the window
            // never reads outside.
            if (wrap) return line[((i % n) + n) % n];
            return line[i < 0 ? 0 : (i >= n ? n - 1 : i)];
        };
        T acc{};
        // Only + and multiplication by a float are used, which lets T be float or Color;
        // subtraction is written as * -1.0f.
        for (int i = -radius; i <= radius; ++i) acc = acc + get(i);
        // This is a running sum. For r = 1, out[0] averages get(-1), get(0) and get(1) at 1/3
        // each. The window then slides by adding i + r + 1 and dropping i - r.
        for (int i = 0; i < n; ++i) {
            out[i] = acc * inv;
            acc = acc + get(i + radius + 1) + get(i - radius) * -1.0f;
        }
        for (int i = 0; i < n; ++i) {
            if (horizontal) data[static_cast<size_t>(l) * w + i] = out[i];
            else data[static_cast<size_t>(i) * w + l] = out[i];
        }
    }
}

// Blurs a plane.
void blur(Plane& p, int radius, int passes, bool wrap) {
    if (radius <= 0) return;
    for (int k = 0; k < passes; ++k) {
        // Each pass blurs rows, then columns. A passes value of zero or less leaves the plane
        // unchanged.
        boxPass(p.v, p.w, p.h, radius, true, wrap);
        boxPass(p.v, p.w, p.h, radius, false, wrap);
    }
}

// Blurs an image.
void blur(Image& img, int radius, int passes, bool wrap) {
    if (radius <= 0) return;
    for (int k = 0; k < passes; ++k) {
        boxPass(img.px, img.w, img.h, radius, true, wrap);
        boxPass(img.px, img.w, img.h, radius, false, wrap);
    }
}

// Paints colour over the image where the coverage says.
void composite(Image& img, const Plane& cov, Color c, float alpha) {
    // cov must have the image's size, since index i addresses the same pixel in both. The weight
    // is clamped to 0..1.
    for (size_t i = 0; i < img.px.size(); ++i) img.px[i] = mix(img.px[i], c, clampf(cov.v[i] * alpha, 0, 1));
}

// Adds light where the coverage says.
void addLight(Image& img, const Plane& cov, Color c, float gain) {
    // Nothing is clamped here; channels may pass 1 and are clamped only when toByte writes them.
    for (size_t i = 0; i < img.px.size(); ++i) img.px[i] = img.px[i] + c * (cov.v[i] * gain);
}

// Box-filtered resize.
Image resized(const Image& img, int w, int h) {
    Image out(w, h);
    float sx = static_cast<float>(img.w) / w, sy = static_cast<float>(img.h) / h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Each source block is [x0, x1), and max makes it at least one pixel wide. Downscaling
            // 128 to 32 gives sx = 4, so x = 1 covers 4..7. Upscaling 4 to 8 gives sx = 0.5, so x
            // = 3 covers pixel 1.
            int x0 = static_cast<int>(x * sx), x1 = std::max(x0 + 1, static_cast<int>((x + 1) * sx));
            int y0 = static_cast<int>(y * sy), y1 = std::max(y0 + 1, static_cast<int>((y + 1) * sy));
            Color acc;
            for (int yy = y0; yy < y1 && yy < img.h; ++yy)
                for (int xx = x0; xx < x1 && xx < img.w; ++xx) acc = acc + img.at(xx, yy);
            out.at(x, y) = acc * (1.0f / ((x1 - x0) * (y1 - y0)));
        }
    return out;
}

// ---- text --------------------------------------------------------------

// Every font file the pictures are drawn with, and the Debian package that
// installs it. The build regenerates the content when one of them changes.
const FontFile kFontFiles[] = {
    {"DejaVuSans.ttf", "fonts-dejavu-core"},
    {"DejaVuSans-Bold.ttf", "fonts-dejavu-core"},
    {"DejaVuSerif.ttf", "fonts-dejavu-core"},
    {"DejaVuSerif-Bold.ttf", "fonts-dejavu-core"},
    {"DejaVuSansCondensed-Bold.ttf", "fonts-dejavu-extra"},
    {"DejaVuSerif-Italic.ttf", "fonts-dejavu-extra"},
    {"DejaVuSerif-BoldItalic.ttf", "fonts-dejavu-extra"},
};

// CG_FONT_DIR is a compile-time definition. The variable can be reassigned at run time, and faces
// are then looked up under the new folder.
std::string fontFolder = CG_FONT_DIR;

std::vector<FontFile> fontFiles() { return {std::begin(kFontFiles), std::end(kFontFiles)}; }

namespace {
// Faces by path, opened once. A font that is not on the list or cannot be
// opened stops the generator: a picture without its text must not be written.
struct FontCache {
    FT_Library lib = nullptr;
    std::map<std::string, FT_Face> faces;
    // Faces are released before the library that owns them.
    ~FontCache() {
        for (auto& f : faces) FT_Done_Face(f.second);
        if (lib) FT_Done_FreeType(lib);
    }
    FT_Face face(const std::string& name) {
        const FontFile* listed = nullptr;
        // The list is checked before the cache, so an unlisted name throws even if its file
        // exists.
        for (const FontFile& f : kFontFiles)
            if (name == f.name) listed = &f;
        if (!listed) throw std::runtime_error("the font " + name + " is not on the generator's list of font files");
        const std::string path = fontFolder + "/" + name;
        // The cache key is the full path, so each face is opened once per folder.
        auto it = faces.find(path);
        if (it != faces.end()) return it->second;
        // FreeType starts only when the first face is needed.
        if (!lib && FT_Init_FreeType(&lib) != 0) throw std::runtime_error("cannot start FreeType");
        FT_Face f = nullptr;
        if (FT_New_Face(lib, path.c_str(), 0, &f) != 0)
            throw std::runtime_error("cannot open the font file " + path + " (install the Debian package '" +
                                     listed->package + "')");
        faces[path] = f;
        return f;
    }
};
// One cache serves the whole program, and its destructor releases everything at exit.
FontCache g_fonts;

// Decodes one UTF-8 sequence; advances i.
uint32_t nextCodepoint(const std::string& s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i++]);
    if (c < 0x80) return c;
    // The lead byte sets how many continuation bytes follow, and the mask keeps its payload bits.
    // For é, C3 A9: 0xC3 & 0x1F = 0x03, then (0x03 << 6) | 0x29 = 0xE9. A truncated sequence stops
    // at the end of the string.
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
    uint32_t cp = c & (0x3F >> extra);
    for (int k = 0; k < extra && i < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    return cp;
}
}  // namespace

// Renders text into a coverage plane (max with what is there).
float drawText(Plane& cov, const std::string& font, const std::string& text, float pixelHeight, float x,
               float y, float xscale) {
    FT_Face f = g_fonts.face(font);
    // The pixel height is rounded to whole pixels, and a width of 0 means the same as the height.
    FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(pixelHeight + 0.5f));
    // 16.16 fixed point: an xscale of 1.25 becomes 81920, which widens x only.
    FT_Matrix m{static_cast<FT_Fixed>(xscale * 65536), 0, 0, 65536};
    float pen = x;
    for (size_t i = 0; i < text.size();) {
        uint32_t cp = nextCodepoint(text, i);
        float frac = pen - std::floor(pen);
        // The pen's fractional part, in 26.6 units, shifts the glyph so that text sits at
        // sub-pixel positions; the integer part goes into ox.
        FT_Vector delta{static_cast<FT_Pos>(frac * 64), 0};
        FT_Set_Transform(f, &m, &delta);
        // A character FreeType cannot load is skipped, and the pen does not move.
        if (FT_Load_Char(f, cp, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) continue;
        FT_GlyphSlot g = f->glyph;
        int ox = static_cast<int>(std::floor(pen)) + g->bitmap_left;
        // bitmap_top is the bitmap's height above the baseline, so its top row sits that far above
        // y.
        int oy = static_cast<int>(std::floor(y)) - g->bitmap_top;
        for (unsigned r = 0; r < g->bitmap.rows; ++r)
            for (unsigned c = 0; c < g->bitmap.width; ++c) {
                int px = ox + static_cast<int>(c), py = oy + static_cast<int>(r);
                if (px < 0 || py < 0 || px >= cov.w || py >= cov.h) continue;
                float a = g->bitmap.buffer[r * g->bitmap.pitch + c] / 255.0f;
                float& d = cov.at(px, py);
                // Max, not sum, so overlapping glyphs and earlier text never push coverage above
                // 1.
                d = std::max(d, a);
            }
        // advance.x is in 26.6 units, and no kerning is applied between characters.
        pen += g->advance.x / 64.0f;
    }
    // The face is shared through the cache, so the transform is cleared for the next caller.
    FT_Set_Transform(f, nullptr, nullptr);
    return pen - x;
}

// Advance width of a text.
float textWidth(const std::string& font, const std::string& text, float pixelHeight, float xscale) {
    Plane scratch(1, 1);
    // At y = -10000 every glyph pixel is clipped, so only the advance is measured.
    return drawText(scratch, font, text, pixelHeight, 0, -10000, xscale);
}

}  // namespace cg
