// The show's models on the contact sheet (a band per model: three views and
// the animation frames), the model writer that records them, texture-region
// helpers shared by the model groups, and the entry point of the groups.
#include "raster.h"
#include "show_models.h"
#include "util.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace cg {

void writeShowModel(Output& out, std::vector<ModelRecord>& records, const ModelRecord& r) {
    // Models without frames go to out.glm, those with frames to out.animated. Every written model
    // is kept in records so the contact sheet can draw it.
    if (r.frames.empty()) out.glm("glm/" + r.file, r.base);
    else out.animated("glm/" + r.file, r.base, r.frames);
    records.push_back(r);
}

Mesh inRegion(Mesh m, UVRect r, int texSize) {
    // Texture coordinates are squeezed into the region inset by 3 texels on each side, keeping
    // sampled texels away from the neighbouring regions. At texSize 256 the inset is about 0.0117.
    float pad = 3.0f / texSize;
    remapUV(m, r.s0 + pad, r.t0 + pad, r.s1 - pad, r.t1 - pad);
    return m;
}

void paintRegion(Image& img, UVRect r, const std::function<Color(float s, float t)>& f) {
    int x0 = static_cast<int>(r.s0 * img.w + 0.5f), x1 = static_cast<int>(r.s1 * img.w + 0.5f);
    // Texture t runs upward while image rows run downward, so rows come from 1 - t1 down to 1 -
    // t0. The region must lie within 0..1, because pixels are not clipped.
    int y0 = static_cast<int>((1 - r.t1) * img.h + 0.5f), y1 = static_cast<int>((1 - r.t0) * img.h + 0.5f);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // f receives the pixel centre relative to the region, in 0..1. For example, with s0 =
            // 0.25 and s1 = 0.5 on a 256-wide image, columns run 64..127 and column 64 gives s of
            // about 0.0078.
            float s = (x + 0.5f - x0) / (x1 - x0), t = 1 - (y + 0.5f - y0) / (y1 - y0);
            img.at(x, y) = f(s, t);
        }
}

void generateShowModels(Output& out) {
    std::vector<ModelRecord> records;
    generateCharacters(out, records);
    generateAnimals(out, records);
    generateScenery(out, records);
    // Bands follow the order in which the groups recorded their models. The textures come from
    // out.sheet, so the show pictures must already be generated, as main does before this.
    out.bands = modelSheetBands(records, out.sheet, 1154);
}

namespace {

size_t triangleCount(const GlmModel& m) {
    size_t n = 0;
    // Three vertices make one triangle, matching how meshLimb writes them.
    for (const GlmLimb& l : m.limbs) n += l.verts.size() / 3;
    return n;
}

// A direction turned about the vertical by `deg` and raised by `lift`.
V3 around(V3 front, float deg, float lift) {
    // The horizontal part of front is turned about y, then the lift is added to the unit result
    // and renormalised. A lift of 0.18 raises the view by about 10 degrees.
    V3 d = rotY(deg).applyLinear(V3{front.x, 0, front.z});
    return normalize(normalize(d) + V3{0, lift, 0});
}

void blit(Image& page, const Image& img, int x0, int y0) {
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x)
            if (x0 + x < page.w && y0 + y < page.h) page.at(x0 + x, y0 + y) = img.at(x, y);
}

void label(Image& page, const std::string& text, int x, int y, float px, Color c) {
    // The text is drawn into a separate plane the size of the page and then composited onto it in
    // colour c.
    Plane p(page.w, page.h);
    drawText(p, "DejaVuSans.ttf", text, px, static_cast<float>(x), static_cast<float>(y));
    composite(page, p, c);
}

}  // namespace

std::vector<Image> modelSheetBands(const std::vector<ModelRecord>& records, const std::vector<SheetEntry>& pictures,
                                   int width) {
    std::map<std::string, const Image*> tex;
    for (const SheetEntry& e : pictures) tex[e.name] = &e.img;
    // Picture names map to images in `pictures`; unknown texture names give nullptr.
    TextureLookup lookup = [&](const std::string& name) -> const Image* {
        auto it = tex.find(name);
        return it == tex.end() ? nullptr : it->second;
    };
    // A band is 212 pixels high. The three views sit at x 14, 204 and 394, and the frames start at
    // 584 in two rows of six on a 90-pixel pitch, the last column ending at 1120.
    const int big = 176, small = 86, pad = 14, gap = 4, labelH = 22;
    const Color panel = hex(0x4c5262);
    std::vector<Image> bands;
    for (const ModelRecord& r : records) {
        Image band(width, big + labelH + pad, hex(0x1c1a22));
        Bounds b = modelBounds(r.base);
        // Each pair is a yaw in degrees and a lift: front, side, and a steeper three-quarter view.
        const float views[3][2] = {{0, 0.18f}, {90, 0.12f}, {40, 0.4f}};
        for (int v = 0; v < 3; ++v) {
            View view = fitView(b, around(r.front, views[v][0], views[v][1]));
            blit(band, renderModel(r.base, lookup, view, big, panel), pad + v * (big + pad), 0);
        }
        char text[160];
        std::snprintf(text, sizeof text, "%s  %zu triangles, %zu limbs%s", r.file.c_str(), triangleCount(r.base),
                      r.base.limbs.size(),
                      r.frames.empty() ? "" : (", " + std::to_string(r.frames.size()) + " frame files").c_str());
        label(band, text, pad, big + 16, 12, hex(0xd8d0c0));
        // the frames, all framed alike from the three-quarter view
        Bounds all = b;
        // Bounds cover the base and every frame, so all frames share one camera and show motion
        // instead of each being refitted.
        for (const GlmModel& f : r.frames) {
            Bounds fb = modelBounds(f);
            all.lo = {std::min(all.lo.x, fb.lo.x), std::min(all.lo.y, fb.lo.y), std::min(all.lo.z, fb.lo.z)};
            all.hi = {std::max(all.hi.x, fb.hi.x), std::max(all.hi.y, fb.hi.y), std::max(all.hi.z, fb.hi.z)};
        }
        View fview = fitView(all, around(r.front, 60, 0.15f));
        int x0 = pad + 3 * (big + pad);
        // At most the first 12 frames are drawn, six to a row.
        for (size_t i = 0; i < r.frames.size() && i < 12; ++i) {
            int cx = x0 + static_cast<int>(i % 6) * (small + gap), cy = static_cast<int>(i / 6) * (small + gap);
            blit(band, renderModel(r.frames[i], lookup, fview, small, panel), cx, cy);
            label(band, std::to_string(i), cx + 3, cy + 12, 10, hex(0xf0e8d8));
        }
        bands.push_back(band);
    }
    return bands;
}

}  // namespace cg
