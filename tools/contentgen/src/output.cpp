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

void Output::tga(const std::string& rel, const Image& img) {
    check(writeTGA(path(rel), img), rel);
    sheet.push_back({rel.substr(rel.rfind('/') + 1), img, Plane()});
}

void Output::bmpAlpha(const std::string& rel, const Image& img, const Plane& alpha) {
    check(writeBMPWithAlpha(path(rel), img, alpha), rel);
    sheet.push_back({rel.substr(rel.rfind('/') + 1), img, alpha});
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

// Thumbnails on a dark page; pictures with alpha lie over a checkerboard so
// that their transparent parts show.
bool writeContactSheet(const std::string& path, const std::vector<SheetEntry>& entries,
                       const std::vector<Image>& bands) {
    const int thumb = 176, pad = 14, label = 22, cols = 6;
    int rows = static_cast<int>((entries.size() + cols - 1) / cols);
    int W = cols * (thumb + pad) + pad, H = rows * (thumb + pad + label) + pad + 40;
    Image page(W, H, hex(0x1c1a22));
    Plane title(W, H);
    drawText(title, "DejaVuSans-Bold.ttf", "vexel content", 22, pad, 30);
    composite(page, title, hex(0xe8dcc8));
    for (size_t i = 0; i < entries.size(); ++i) {
        const SheetEntry& e = entries[i];
        int cx = pad + static_cast<int>(i % cols) * (thumb + pad);
        int cy = 40 + pad + static_cast<int>(i / cols) * (thumb + pad + label);
        Image t = resized(e.img, thumb, thumb);
        Image a;
        if (!e.alpha.v.empty()) {
            Image ai(e.alpha.w, e.alpha.h);
            for (size_t k = 0; k < ai.px.size(); ++k) ai.px[k] = Color{e.alpha.v[k], e.alpha.v[k], e.alpha.v[k]};
            a = resized(ai, thumb, thumb);
        }
        for (int y = 0; y < thumb; ++y)
            for (int x = 0; x < thumb; ++x) {
                Color c = t.at(x, y);
                if (!a.px.empty()) {
                    Color chk = ((x / 11 + y / 11) & 1) ? hex(0x6a6a6a) : hex(0x9a9a9a);
                    c = mix(chk, c, a.at(x, y).r);
                }
                page.at(cx + x, cy + y) = c;
            }
        // the label in a strip of its own: a page-sized plane per picture
        // made the sheet slow once it held many pictures
        Plane lab(thumb + pad, label);
        drawText(lab, "DejaVuSans.ttf", e.name, 12, 0, 15);
        for (int y = 0; y < lab.h; ++y)
            for (int x = 0; x < lab.w && cx + x < W; ++x) {
                Color& d = page.at(cx + x, cy + thumb + y);
                d = mix(d, hex(0xd8d0c0), clampf(lab.at(x, y), 0, 1));
            }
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
