// Picture toolkit: float RGB images (row 0 is the top), value and gradient
// noise (optionally tileable), gradients, soft shapes, blur and glow, and
// text drawn with FreeType from the DejaVu fonts.
#pragma once

#include <string>
#include <vector>

namespace cg {

struct Color {
    float r = 0, g = 0, b = 0;
};
inline Color rgb(float r, float g, float b) { return Color{r, g, b}; }
// A colour from 0xRRGGBB.
inline Color hex(unsigned v) {
    return Color{((v >> 16) & 255) / 255.0f, ((v >> 8) & 255) / 255.0f, (v & 255) / 255.0f};
}
inline Color operator+(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline Color operator*(Color a, float k) { return {a.r * k, a.g * k, a.b * k}; }
inline Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b}; }
inline Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// One float plane (alpha, coverage, height).
struct Plane {
    int w = 0, h = 0;
    std::vector<float> v;
    Plane() = default;
    Plane(int w_, int h_, float fill = 0.0f) : w(w_), h(h_), v(static_cast<size_t>(w_) * h_, fill) {}
    float& at(int x, int y) { return v[static_cast<size_t>(y) * w + x]; }
    float at(int x, int y) const { return v[static_cast<size_t>(y) * w + x]; }
    // Bilinear sample at pixel coordinates, clamped at the border.
    float sample(float x, float y) const;
};

struct Image {
    int w = 0, h = 0;
    std::vector<Color> px;
    Image() = default;
    Image(int w_, int h_, Color fill = Color{}) : w(w_), h(h_), px(static_cast<size_t>(w_) * h_, fill) {}
    Color& at(int x, int y) { return px[static_cast<size_t>(y) * w + x]; }
    const Color& at(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
    // Bilinear sample at pixel coordinates, clamped at the border.
    Color sample(float x, float y) const;
};

// Noise in 0..1. With period > 0 the noise repeats every `period` units in
// x and y, which makes tileable textures.
float valueNoise(float x, float y, unsigned seed, int period = 0);
float gradientNoise(float x, float y, unsigned seed, int period = 0);
// Sum of octaves of gradient noise, 0..1; each octave doubles the period.
float fbm(float x, float y, int octaves, unsigned seed, int period = 0);

// Fills every pixel from f(u, v, x, y) with u, v in 0..1 (v = 0 at the top).
template <class F>
void paint(Image& img, F f) {
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x)
            img.at(x, y) = f((x + 0.5f) / img.w, (y + 0.5f) / img.h, x, y);
}
template <class F>
void paintPlane(Plane& p, F f) {
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) p.at(x, y) = f((x + 0.5f) / p.w, (y + 0.5f) / p.h, x, y);
}

// Soft disc/ellipse coverage: 1 inside, falling to 0 over `soft` (same units).
float softEllipse(float x, float y, float cx, float cy, float rx, float ry, float soft);
// Signed distance to a segment with round ends, as coverage with a soft rim.
float softCapsule(float x, float y, float ax, float ay, float bx, float by, float r, float soft);

struct Rng;
// Short dabs of darker or lighter paint leaning up to `lean` radians from
// vertical, wrapped at the edges so a tileable picture stays tileable: count
// strokes of length lenMin..lenMax and radius r, blended in by `strength`.
void paintStrokes(Image& img, Rng& rng, int count, float lenMin, float lenMax, float lean, float dark, float light,
                  float r, float strength);

// Separable box blur repeated `passes` times (three passes look Gaussian).
void blur(Plane& p, int radius, int passes = 3, bool wrap = false);
void blur(Image& img, int radius, int passes = 3, bool wrap = false);

// Blends colour c into img with per-pixel coverage `cov` times `alpha`.
void composite(Image& img, const Plane& cov, Color c, float alpha = 1.0f);
// Adds c times coverage (light on black).
void addLight(Image& img, const Plane& cov, Color c, float gain = 1.0f);

// The font files text is drawn with: a name inside fontFolder and the
// Debian package that installs it.
struct FontFile {
    const char* name;
    const char* package;
};
std::vector<FontFile> fontFiles();
// The folder of the fonts (the DejaVu folder the build was configured with).
extern std::string fontFolder;

// Text. `font` is one of fontFiles(). The text is UTF-8, drawn with its
// baseline's left end at (x, y) in pixels, into a coverage plane of the
// image's size. Returns the advance width in pixels. Throws
// std::runtime_error naming the file when the font is not on the list or
// cannot be opened. `xscale` widens glyphs (for pictures that the engine
// stretches or squashes).
float drawText(Plane& cov, const std::string& font, const std::string& text, float pixelHeight,
               float x, float y, float xscale = 1.0f);
// Width that drawText would advance, in pixels.
float textWidth(const std::string& font, const std::string& text, float pixelHeight, float xscale = 1.0f);

// Nearest-size box-filtered copy (for thumbnails).
Image resized(const Image& img, int w, int h);

}  // namespace cg
