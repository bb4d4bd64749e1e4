// Software rasteriser of models for the contact sheet: perspective, depth
// buffer, textured triangles lit by a three-step ramp, outlines from depth
// jumps, drawn at twice the size and shrunk.
#include "raster.h"

#include "util.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace cg {

// The result starts as the default inverted box and only grows towards the vertices, so a model
// without vertices returns that inverted box unchanged.
Bounds modelBounds(const GlmModel& m) {
    Bounds b;
    for (const GlmLimb& l : m.limbs)
        for (const GlmVertex& v : l.verts) {
            b.lo = {std::min(b.lo.x, v.x), std::min(b.lo.y, v.y), std::min(b.lo.z, v.z)};
            b.hi = {std::max(b.hi.x, v.x), std::max(b.hi.y, v.y), std::max(b.hi.z, v.z)};
        }
    return b;
}

View fitView(const Bounds& b, V3 dir, float fovY) {
    View v;
    v.fovY = fovY;
    v.target = b.centre();
    float dist = b.radius() / std::sin(fovY * 0.5f * kPi / 180) * 1.02f;
    v.eye = v.target + normalize(dir) * dist;
    return v;
}

namespace {

// One triangle corner after projection, in the doubled working picture.
struct Projected {
    float x, y, z;  // screen pixels and view depth
};

// Texture sample with wrap-around, t = 1 at the top row.
Color sampleTexture(const Image* img, float s, float t) {
    if (!img) return hex(0xc8c8c8);
    // Both coordinates are wrapped first, and v is flipped so that t = 1 lands on row 0; the
    // modulo and the negative fix keep an index of exactly w or h inside the picture.
    float u = fractf(s) * img->w, v = (1 - fractf(t)) * img->h;
    int x = static_cast<int>(u) % img->w, y = static_cast<int>(v) % img->h;
    if (x < 0) x += img->w;
    if (y < 0) y += img->h;
    return img->at(x, y);
}

}  // namespace

Image renderModel(const GlmModel& m, const TextureLookup& tex, const View& view, int size, Color background) {
    // Everything is drawn at twice the requested size and shrunk at the end, which softens the
    // triangle edges and the one-pixel outlines.
    const int S = size * 2;
    V3 f = normalize(view.target - view.eye);
    V3 r = normalize(cross(f, view.up));
    // When the view direction runs parallel to up, the cross product vanishes, so a fixed x axis
    // stands in as the right vector.
    if (length(r) < 1e-6f) r = V3{1, 0, 0};
    V3 u = cross(r, f);
    // This focal length maps a point at half the vertical field angle to the picture border, S / 2
    // pixels from the centre.
    float focal = (S * 0.5f) / std::tan(view.fovY * 0.5f * kPi / 180);
    // light from above, a little to the left and from the viewer's side
    V3 light = normalize(u * 0.75f - r * 0.45f - f * 0.5f);

    // Empty pixels keep 1e30 as their depth; the outline pass tells background apart by testing
    // against 1e29.
    std::vector<float> depth(static_cast<size_t>(S) * S, 1e30f);
    Image big(S, S, background);
    for (const GlmLimb& l : m.limbs) {
        const Image* img = tex(l.texture);
        // The vertices form a flat triangle list, three per triangle, and a trailing one or two
        // are ignored.
        for (size_t i = 0; i + 2 < l.verts.size(); i += 3) {
            Projected p[3];
            bool behind = false;
            for (int k = 0; k < 3; ++k) {
                const GlmVertex& v = l.verts[i + k];
                V3 q = V3{v.x, v.y, v.z} - view.eye;
                float z = dot(q, f);
                // No clipping is done: one corner at or behind the eye plane drops the whole
                // triangle.
                if (z < 1e-3f) behind = true;
                p[k] = {S * 0.5f + dot(q, r) / z * focal, S * 0.5f - dot(q, u) / z * focal, z};
            }
            if (behind) continue;
            // counter-clockwise as seen by the viewer faces it (y runs down)
            float area = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
            // Back faces give a positive area and degenerate triangles give zero; both are
            // skipped.
            if (area >= 0) continue;
            int x0 = std::max(0, static_cast<int>(std::floor(std::min({p[0].x, p[1].x, p[2].x}))));
            int x1 = std::min(S - 1, static_cast<int>(std::ceil(std::max({p[0].x, p[1].x, p[2].x}))));
            int y0 = std::max(0, static_cast<int>(std::floor(std::min({p[0].y, p[1].y, p[2].y}))));
            int y1 = std::min(S - 1, static_cast<int>(std::ceil(std::max({p[0].y, p[1].y, p[2].y}))));
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x) {
                    float px = x + 0.5f, py = y + 0.5f;
                    // These are screen-space barycentric weights of the pixel centre, normalised
                    // by the signed area, so all three are non-negative only inside the triangle.
                    float w0 = ((p[1].x - px) * (p[2].y - py) - (p[2].x - px) * (p[1].y - py)) / area;
                    float w1 = ((p[2].x - px) * (p[0].y - py) - (p[0].x - px) * (p[2].y - py)) / area;
                    float w2 = 1 - w0 - w1;
                    if (w0 < 0 || w1 < 0 || w2 < 0) continue;
                    // perspective-correct weights
                    float a0 = w0 / p[0].z, a1 = w1 / p[1].z, a2 = w2 / p[2].z, sum = a0 + a1 + a2;
                    // Depth is the reciprocal of the interpolated 1/z. For example, a pixel
                    // halfway between depths 10 and 30 gets 1 / (0.05 + 0.0167) = 15, not 20.
                    float z = 1 / sum;
                    size_t idx = static_cast<size_t>(y) * S + x;
                    if (z >= depth[idx]) continue;
                    depth[idx] = z;
                    // Scaling by z makes the perspective-corrected weights sum to 1 again, before
                    // they interpolate the normals and texture coordinates.
                    a0 *= z; a1 *= z; a2 *= z;
                    const GlmVertex &v0 = l.verts[i], &v1 = l.verts[i + 1], &v2 = l.verts[i + 2];
                    V3 n = normalize(V3{v0.nx * a0 + v1.nx * a1 + v2.nx * a2, v0.ny * a0 + v1.ny * a1 + v2.ny * a2,
                                        v0.nz * a0 + v1.nz * a1 + v2.nz * a2});
                    float s = v0.s * a0 + v1.s * a1 + v2.s * a2, t = v0.t * a0 + v1.t * a1 + v2.t * a2;
                    float d = dot(n, light);
                    // Three flat light levels stand in for smooth shading: full, 0.78 and 0.56.
                    float ramp = d > 0.55f ? 1.0f : d > 0.15f ? 0.78f : 0.56f;
                    Color c = sampleTexture(img, s, t) * ramp;
                    big.at(x, y) = Color{std::min(c.r, 1.0f), std::min(c.g, 1.0f), std::min(c.b, 1.0f)};
                }
        }
    }
    // outlines: the silhouette and every jump in depth
    Image inked = big;
    // A pixel is inked when any of its eight neighbours differs in depth by more than 3.5% of the
    // nearer one. For example, depths 100 and 104 differ by 4 > 3.5, so they make an edge. Two
    // background pixels never do, but background next to a surface always does, which draws the
    // silhouette.
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            float z = depth[static_cast<size_t>(y) * S + x];
            bool edge = false;
            for (int dy = -1; dy <= 1 && !edge; ++dy)
                for (int dx = -1; dx <= 1 && !edge; ++dx) {
                    int xx = x + dx, yy = y + dy;
                    if (xx < 0 || yy < 0 || xx >= S || yy >= S) continue;
                    float zn = depth[static_cast<size_t>(yy) * S + xx];
                    if (z >= 1e29f && zn >= 1e29f) continue;
                    if (std::fabs(zn - z) > 0.035f * std::min(z, zn)) edge = true;
                }
            if (edge) inked.at(x, y) = Color{0.04f, 0.03f, 0.05f};
        }
    return resized(inked, size, size);
}

}  // namespace cg
