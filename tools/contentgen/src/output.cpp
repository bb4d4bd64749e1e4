// The output tree: folder creation, writers that keep a list of failures and
// of pictures, and the contact sheet that shows every picture at once.
#include "content.h"

#include "util.h"

#include <algorithm>
#include <stdexcept>

namespace cg {

bool makeDataFolders(const std::string& data) {
    static const char* const kFolders[] = {"glm", "tex", "engine", "map/kavrel", "aud"};
    bool ok = true;
    for (const char* f : kFolders) ok = makeDirs(data + "/" + f) && ok;
    return ok;
}

void Output::check(bool ok, const std::string& rel) {
    if (!ok) failed.push_back(rel);
}

// The sheet's thumbnails are small: large pictures are kept at 512 pixels.
static Image forSheet(const Image& img) { return img.w > 512 ? resized(img, 512, 512 * img.h / img.w) : img; }

void Output::tga(const std::string& rel, const Image& img, const SheetView& view) {
    check(writeTGA(path(rel), img), rel);
    sheet.push_back({rel.substr(rel.rfind('/') + 1), forSheet(img), Plane(), view});
}

void Output::sceneTga(const std::string& rel, const Image& img) {
    Image dim = img;
    for (Color& c : dim.px) c = c * kSceneExposure;
    check(writeTGA(path(rel), dim), rel);
    sheet.push_back({rel.substr(rel.rfind('/') + 1), forSheet(img), Plane(), SheetView()});
}

void Output::bmpAlpha(const std::string& rel, const Image& img, const Plane& alpha, const SheetView& view) {
    check(writeBMPWithAlpha(path(rel), img, alpha), rel);
    sheet.push_back({rel.substr(rel.rfind('/') + 1), forSheet(img), alpha, view});
}

void Output::glm(const std::string& rel, const GlmModel& m) {
    try {
        check(writeGLM(path(rel), m), rel);
    } catch (const std::exception& e) {
        failed.push_back(rel + ": " + e.what());
    }
}

void Output::animated(const std::string& rel, const GlmModel& base, const std::vector<GlmModel>& frames) {
    try {
        check(writeAnimatedGLM(path(rel), base, frames), rel);
    } catch (const std::exception& e) {
        failed.push_back(rel + ": " + e.what());
    }
}

// Text on the page at (x, y) through a small plane, not one the page's size.
static void pageText(Image& page, const std::string& text, const char* font, float px, int x, int y, Color c) {
    int w = static_cast<int>(textWidth(font, text, px)) + 4, h = static_cast<int>(px * 1.6f);
    Plane p(w, h);
    drawText(p, font, text, px, 1, px * 1.2f);
    for (int yy = 0; yy < h; ++yy)
        for (int xx = 0; xx < w; ++xx) {
            int X = x + xx, Y = y - static_cast<int>(px * 1.2f) + yy;
            if (X >= 0 && Y >= 0 && X < page.w && Y < page.h) page.at(X, Y) = mix(page.at(X, Y), c, p.at(xx, yy));
        }
}

// The part of a picture the show displays, box-filtered to w x h.
static Image viewOf(const Image& img, const SheetView& v, int w, int h) {
    int x0 = static_cast<int>(v.u0 * img.w), x1 = std::max(x0 + 1, static_cast<int>(v.u1 * img.w));
    int y0 = static_cast<int>(v.v0 * img.h), y1 = std::max(y0 + 1, static_cast<int>(v.v1 * img.h));
    Image crop(x1 - x0, y1 - y0);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) crop.at(x - x0, y - y0) = img.at(x, y);
    return resized(crop, w, h);
}

// Thumbnails on a dark page, each as the show draws it: the part that
// shows, at its on-screen shape, additive pictures at the brightness they
// add, pictures with alpha over a checkerboard; below them the model bands.
bool writeContactSheet(const std::string& path, const std::vector<SheetEntry>& entries,
                       const std::vector<Image>& bands) {
    const int thumb = 176, pad = 14, label = 22, cols = 6;
    int rows = static_cast<int>((entries.size() + cols - 1) / cols);
    int W = cols * (thumb + pad) + pad, H = rows * (thumb + pad + label) + pad + 40;
    Image page(W, H, hex(0x1c1a22));
    pageText(page, "vexel content, as drawn", "DejaVuSans-Bold.ttf", 22, pad, 30, hex(0xe8dcc8));
    for (size_t i = 0; i < entries.size(); ++i) {
        const SheetEntry& e = entries[i];
        const SheetView& v = e.view;
        int cx = pad + static_cast<int>(i % cols) * (thumb + pad);
        int cy = 40 + pad + static_cast<int>(i / cols) * (thumb + pad + label);
        float shown = v.aspect * (v.u1 - v.u0) / (v.v1 - v.v0);
        int tw = shown >= 1 ? thumb : std::max(1, static_cast<int>(thumb * shown));
        int th = shown >= 1 ? std::max(1, static_cast<int>(thumb / shown)) : thumb;
        int ox = cx + (thumb - tw) / 2, oy = cy + (thumb - th) / 2;
        Image t = viewOf(e.img, v, tw, th);
        Image a;
        if (!e.alpha.v.empty()) {
            Image ai(e.alpha.w, e.alpha.h);
            for (size_t k = 0; k < ai.px.size(); ++k) ai.px[k] = Color{e.alpha.v[k], e.alpha.v[k], e.alpha.v[k]};
            a = viewOf(ai, v, tw, th);
        }
        for (int y = 0; y < th; ++y)
            for (int x = 0; x < tw; ++x) {
                Color c = t.at(x, y) * v.gain;
                c = Color{std::min(c.r, 1.0f), std::min(c.g, 1.0f), std::min(c.b, 1.0f)};
                if (!a.px.empty()) {
                    float cover = a.at(x, y).r;
                    if (v.twice) cover = 1 - (1 - cover) * (1 - cover);
                    Color chk = ((x / 11 + y / 11) & 1) ? hex(0x6a6a6a) : hex(0x9a9a9a);
                    c = mix(chk, c, cover);
                }
                page.at(ox + x, oy + y) = c;
            }
        pageText(page, e.name, "DejaVuSans.ttf", 12, cx, cy + thumb + 15, hex(0xd8d0c0));
    }
    if (bands.empty()) return writePNG(path, page);
    int total = H;
    for (const Image& b : bands) total += b.h;
    Image whole(W, total, hex(0x1c1a22));
    std::copy(page.px.begin(), page.px.end(), whole.px.begin());
    for (const Image& b : bands) {
        for (int y = 0; y < b.h; ++y)
            for (int x = 0; x < b.w && x < W; ++x) whole.at(x, H + y) = b.at(x, y);
        H += b.h;
    }
    return writePNG(path, whole);
}

}  // namespace cg
