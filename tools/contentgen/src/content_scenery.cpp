// The hard things of the show: the flying ship, the rocks (two of them one
// composition on the cell they share), the castle on its floating crag, the
// round hall whose mosaic floor falls apart, and the two ribbons (one split
// into many limbs for the cloth wave). Faceted and coarse, so the engine's
// outline on every edge draws them like ink; detail is in the textures.
#include "person.h"
#include "show_models.h"
#include "util.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <cstring>

namespace cg {

namespace {

float sm(float e0, float e1, float x) { return smoothstepf(e0, e1, x); }

// A point moved by a fixed pseudo-random offset of its own position, so that
// every copy of a shared corner moves alike and meshes stay closed.
V3 jitter(V3 p, float amount, unsigned seed) {
    auto h = [&](int axis) {
        long a = std::lround(p.x * 1000), b = std::lround(p.y * 1000), c = std::lround(p.z * 1000);
        uint32_t x = static_cast<uint32_t>(a * 73856093L ^ b * 19349663L ^ c * 83492791L) + seed * 2654435761u +
                     static_cast<uint32_t>(axis) * 40503u;
        x ^= x >> 15;
        x *= 2246822519u;
        x ^= x >> 13;
        x *= 3266489917u;
        x ^= x >> 16;
        return (x & 0xFFFFFF) / 16777215.0f * 2 - 1;
    };
    return p + V3{h(0), h(1), h(2)} * amount;
}

Mesh jittered(const Mesh& m, float amount, unsigned seed) {
    Mesh r = m;
    for (Tri& t : r.tris)
        for (Vert& v : t.v) v.p = jitter(v.p, amount, seed);
    return r;
}

// Texture coordinates projected along the axis each face looks along most,
// `unit` file units per texture repeat; t follows the height on walls.
void boxMap(Mesh& m, float unit) {
    for (Tri& t : m.tris) {
        V3 n = cross(t.v[1].p - t.v[0].p, t.v[2].p - t.v[0].p);
        float ax = std::fabs(n.x), ay = std::fabs(n.y), az = std::fabs(n.z);
        for (Vert& v : t.v) {
            if (ay >= ax && ay >= az) {
                v.s = v.p.x / unit;
                v.t = v.p.z / unit;
            } else if (ax >= az) {
                v.s = v.p.z / unit;
                v.t = v.p.y / unit;
            } else {
                v.s = v.p.x / unit;
                v.t = v.p.y / unit;
            }
        }
    }
}

// boxMap for walls: texture rows follow the height everywhere.
void boxMapWalls(Mesh& m, float unit) { boxMap(m, unit); }

// A faceted pillar of rock: rings of rough polygons up its height, a peak
// on top; s around, t = height / strata.
struct Level {
    float y, r, cx, cz;
};
Mesh rockPillar(const std::vector<Level>& levels, int sides, float rough, unsigned seed, float strata) {
    Rng rng(seed);
    std::vector<std::vector<V3>> rings;
    std::vector<float> t;
    std::vector<float> phase(sides), scaleR(sides);
    for (int k = 0; k < sides; ++k) {
        phase[k] = rng.range(-0.25f, 0.25f);
        scaleR[k] = rng.range(0.82f, 1.15f);
    }
    for (size_t i = 0; i < levels.size(); ++i) {
        const Level& l = levels[i];
        std::vector<V3> r;
        for (int k = 0; k < sides; ++k) {
            float a = 2 * kPi * (k + phase[k] * (0.6f + 0.4f * rng.uniform())) / sides;
            float rr = l.r * scaleR[k] * (1 + rough * rng.range(-1, 1));
            r.push_back(v3(l.cx + rr * std::sin(a), l.y + rough * l.r * rng.range(-0.5f, 0.5f), l.cz + rr * std::cos(a)));
        }
        rings.push_back(r);
        t.push_back(l.y / strata);
    }
    Mesh m = loft(rings, true, true, t);
    for (Tri& tr : m.tris)
        for (Vert& v : tr.v) v.s *= sides / 4.0f;
    flatNormals(m);
    return m;
}

// A lumpy boulder around c.
Mesh boulder(V3 c, float rx, float ry, float rz, unsigned seed, float strata) {
    Mesh m = transformed(sphere(1, 6, 4), translate(c) * scale(rx, ry, rz));
    m = jittered(m, 0.22f * std::min({rx, ry, rz}), seed);
    for (Tri& t : m.tris)
        for (Vert& v : t.v) {
            v.s = std::atan2(v.p.x - c.x, v.p.z - c.z) / (2 * kPi) * 2;
            v.t = v.p.y / strata;
        }
    flatNormals(m);
    return m;
}

// Sandstone in layers: bands along t, lighter ledges, a few cracks; wraps in
// both directions.
Image rockTexture(Color light, Color mid, Color dark, unsigned seed) {
    Image img(256, 256);
    paint(img, [&](float u, float v, int, int) {
        float warp = 0.06f * fbm(u * 4, v * 2, 3, seed, 4);
        float band = fractf((1 - v) * 4 + warp);
        float layer = fbm(0.5f, (1 - v) * 16 + warp * 8, 2, seed + 1, 16);
        Color c = mix(mid, light, sm(0.35f, 0.8f, layer));
        c = mix(c, dark, 0.55f * (1 - sm(0.0f, 0.08f, band)) + 0.25f * sm(0.85f, 1.0f, band));
        float crack = 1 - sm(0.0f, 0.012f, std::fabs(fbm(u * 6, v * 3, 3, seed + 2, 6) - 0.5f));
        c = mix(c, dark * 0.8f, crack * 0.6f);
        return c * (0.92f + 0.16f * fbm(u * 16, v * 16, 2, seed + 3, 16));
    });
    return img;
}

// ---- the ship -----------------------------------------------------------------

const UVRect kHull{0, 0.5f, 1, 1};
const UVRect kWing{0, 0.25f, 0.5f, 0.5f};
const UVRect kSail{0.5f, 0.25f, 0.75f, 0.5f};
const UVRect kCabin{0.75f, 0.25f, 1, 0.5f};
const UVRect kStone{0, 0, 0.25f, 0.25f};
const UVRect kMast{0.25f, 0, 0.5f, 0.25f};

// Hull: stations along x; each a ring starting at the deck's middle.
Mesh hullMesh() {
    struct S { float x, b, d, k; };
    const S st[] = {{-3.55f, 0.5f, 0.55f, 0.3f},  {-2.8f, 0.82f, 0.45f, 0.62f}, {-1.3f, 1.0f, 0.4f, 0.88f},
                    {0.4f, 0.98f, 0.4f, 0.92f},   {1.9f, 0.78f, 0.46f, 0.8f},   {3.0f, 0.42f, 0.62f, 0.55f},
                    {3.7f, 0.06f, 0.9f, 0.16f}};
    std::vector<std::vector<V3>> rings;
    std::vector<float> t;
    for (const S& s : st) {
        const float pts[8][2] = {{0, s.d + 0.06f},       {-s.b * 0.92f, s.d},   {-s.b, s.d - 0.4f},
                                 {-s.b * 0.7f, -s.k * 0.6f}, {0, -s.k},          {s.b * 0.7f, -s.k * 0.6f},
                                 {s.b, s.d - 0.4f},      {s.b * 0.92f, s.d}};
        std::vector<V3> r;
        for (const auto& p : pts) r.push_back(v3(s.x, p[1], p[0]));
        rings.push_back(r);
        t.push_back((s.x + 3.7f) / 7.4f);
    }
    Mesh m = loft(rings, true, true, t);
    smoothNormals(m, 35);
    return inRegion(m, kHull);
}

// A thin slab between a root outline and a tip outline (four points each,
// leading edge, top, trailing edge, bottom); texture s along the chord,
// t along the span.
Mesh slab(const V3 root[4], const V3 tip[4], UVRect region) {
    Mesh m = loft({std::vector<V3>(root, root + 4), std::vector<V3>(tip, tip + 4)}, true, true);
    flatNormals(m);
    V3 r0 = root[0], span = tip[0] - root[0];
    float spanLen2 = dot(span, span);
    for (Tri& t : m.tris)
        for (Vert& v : t.v) {
            float along = clampf(dot(v.p - r0, span) / spanLen2, 0, 1);
            V3 le = root[0] + (tip[0] - root[0]) * along, te = root[2] + (tip[2] - root[2]) * along;
            float chord = length(te - le);
            v.s = clampf(length(v.p - le) / std::max(chord, 1e-3f), 0, 1);
            v.t = along;
        }
    return inRegion(m, region);
}

GlmModel shipModel() {
    GlmModel m;
    // mostly seen from thirty units and more, where an outline on every
    // edge would ink the whole hull: the plates are painted instead
    m.keywords = {"nincskorvonal"};
    const std::string tex = "hajo.tga";
    m.limbs.push_back(meshLimb("test", hullMesh(), tex));
    // swept wings with a little dihedral
    Mesh wings;
    for (int side = 0; side < 2; ++side) {
        float sz = side == 0 ? 1.0f : -1.0f;
        V3 root[4] = {v3(1.3f, 0.0f, sz * 0.85f), v3(-0.2f, 0.1f, sz * 0.85f), v3(-1.8f, 0.0f, sz * 0.85f),
                      v3(-0.2f, -0.1f, sz * 0.85f)};
        V3 tip[4] = {v3(-1.1f, 0.5f, sz * 3.9f), v3(-1.9f, 0.54f, sz * 3.9f), v3(-2.7f, 0.5f, sz * 3.9f),
                     v3(-1.9f, 0.46f, sz * 3.9f)};
        wings.append(slab(root, tip, kWing));
    }
    m.limbs.push_back(meshLimb("szarny", wings, tex));
    // tail fin, keel fin and a sail on a short mast
    Mesh fins;
    {
        V3 root[4] = {v3(-2.3f, 0.5f, 0), v3(-2.9f, 0.52f, 0.09f), v3(-3.5f, 0.55f, 0), v3(-2.9f, 0.52f, -0.09f)};
        V3 tip[4] = {v3(-3.15f, 1.45f, 0), v3(-3.4f, 1.46f, 0.05f), v3(-3.7f, 1.5f, 0), v3(-3.4f, 1.46f, -0.05f)};
        fins.append(slab(root, tip, kSail));
        V3 kr[4] = {v3(1.2f, -0.7f, 0), v3(-0.4f, -0.75f, 0.1f), v3(-2.0f, -0.5f, 0), v3(-0.4f, -0.75f, -0.1f)};
        V3 kt[4] = {v3(0.2f, -1.15f, 0), v3(-0.5f, -1.17f, 0.05f), v3(-1.2f, -1.12f, 0), v3(-0.5f, -1.17f, -0.05f)};
        fins.append(slab(kr, kt, kSail));
        V3 sr[4] = {v3(0.75f, 0.55f, 0), v3(-0.3f, 0.55f, 0.05f), v3(-1.4f, 0.55f, 0), v3(-0.3f, 0.55f, -0.05f)};
        V3 stp[4] = {v3(0.72f, 1.6f, 0), v3(0.6f, 1.6f, 0.03f), v3(0.45f, 1.6f, 0), v3(0.6f, 1.6f, -0.03f)};
        fins.append(slab(sr, stp, kSail));
    }
    m.limbs.push_back(meshLimb("vitorla", fins, tex));
    Mesh mast = inRegion(cylinder(0.07f, 1.25f, 5), kMast);
    mast = transformed(mast, translate(v3(0.8f, 0.4f, 0)));
    flatNormals(mast);
    m.limbs.push_back(meshLimb("arboc", mast, tex));
    // cabin on deck, and the glowing lift stone below the hull
    Mesh cabin = transformed(lathe({0.01f, 0.75f, 0.7f, 0.45f, 0.01f}, {0, 0.02f, 0.32f, 0.55f, 0.62f}, 8, true, true),
                             translate(v3(-0.9f, 0.4f, 0)) * scale(1.5f, 1, 0.85f));
    flatNormals(cabin);
    m.limbs.push_back(meshLimb("kabin", inRegion(cabin, kCabin), tex));
    Mesh stone = transformed(sphere(1, 4, 2), translate(v3(-0.3f, -1.0f, 0)) * scale(0.32f, 0.3f, 0.32f));
    flatNormals(stone);
    m.limbs.push_back(meshLimb("ko", inRegion(stone, kStone), tex));
    return m;
}

Image shipTexture() {
    Image img(512, 512);
    const Color rust = hex(0xc4582e), rustDark = hex(0x7a2e1c), bone = hex(0xf0e2c0), boneDark = hex(0xc0a880);
    // hull: the deck (s near 0 and 1) bone planks, a bone band at the
    // gunwale, rust plates below with rivets
    paintRegion(img, kHull, [&](float s, float t) {
        float side = std::min(s, 1 - s);  // 0 on the deck's middle, 0.5 at the keel
        Color c;
        if (side < 0.12f) {
            float plank = fractf(s * 40);
            c = mix(bone, boneDark, 0.4f * (1 - sm(0.0f, 0.12f, plank)));
        } else {
            float plate = fractf(t * 9), row = fractf(side * 8);
            c = mix(rust, rustDark, 0.25f + 0.25f * fbm(s * 8, t * 8, 2, 601));
            c = mix(c, rustDark, 0.6f * (1 - sm(0.0f, 0.05f, plate)) + 0.4f * (1 - sm(0.0f, 0.06f, row)));
            c = mix(c, bone, 1 - sm(0.01f, 0.02f, std::fabs(side - 0.17f)));
            float rivet = softEllipse(fractf(t * 9 + 0.5f), fractf(side * 8 + 0.5f), 0.5f, 0.5f, 0.06f, 0.08f, 0.04f);
            c = mix(c, hex(0xe8a070), rivet * 0.45f * sm(0.2f, 0.25f, side));
        }
        return c;
    });
    // wings: bone membranes between rust ribs running out along the span
    paintRegion(img, kWing, [&](float s, float t) {
        Color c = mix(bone, hex(0xf8f0dc), t) * (0.93f + 0.1f * fbm(s * 6, t * 6, 2, 602));
        float rib = 1 - sm(0.015f, 0.035f, std::fabs(fractf(s * 3 + 0.5f) - 0.5f) / 3);
        c = mix(c, rustDark, std::max(rib, 1 - sm(0.0f, 0.06f, s)));
        return mix(c, rust, sm(0.9f, 0.97f, t));
    });
    paintRegion(img, kSail, [&](float s, float t) {
        Color c = bone * (0.92f + 0.1f * fbm(s * 5, t * 5, 2, 603));
        float emblem = softEllipse(s, t, 0.5f, 0.5f, 0.18f, 0.18f, 0.02f) - softEllipse(s, t, 0.5f, 0.5f, 0.1f, 0.1f, 0.02f);
        c = mix(c, rust, clampf(emblem, 0, 1));
        return mix(c, rustDark, 1 - sm(0.0f, 0.06f, std::min(s, 1 - s)));
    });
    paintRegion(img, kCabin, [&](float s, float t) {
        Color c = mix(hex(0xe8c070), boneDark, 0.3f * fbm(s * 4, t * 4, 2, 604));
        float win = softEllipse(fractf(s * 4), t, 0.5f, 0.55f, 0.22f, 0.16f, 0.05f);
        return mix(c, hex(0x2a6a8a), win);
    });
    paintRegion(img, kStone, [&](float s, float t) {
        return mix(hex(0xb070f0), hex(0xf0d8ff), softEllipse(s, t, 0.5f, 0.6f, 0.3f, 0.3f, 0.3f));
    });
    paintRegion(img, kMast, [&](float s, float t) { return hex(0x9a6a40) * (0.85f + 0.25f * fbm(s * 3, t * 20, 2, 605)); });
    return img;
}


// ---- rocks --------------------------------------------------------------------------

// Rocks are in file units at the load scale 0.2 (5 file units a world unit);
// texture bands every 10 units of height.
constexpr float kStrata = 40;

// The main spire of the shared cell with a smaller one grown onto it.
Mesh spireComposition() {
    Mesh m = rockPillar({{-6, 23, 0, 0}, {16, 19, 2, 1}, {40, 13.5f, 3, 2}, {62, 9.5f, 0, 3}, {78, 5, -2, 2},
                         {87, 0.8f, -3, 1}},
                        6, 0.1f, 701, kStrata);
    m.append(rockPillar({{-6, 14, 19, -8}, {18, 11, 20, -8}, {38, 6.5f, 21, -9}, {50, 0.6f, 21, -9}}, 5, 0.12f,
                        702, kStrata));
    return m;
}

// Boulders, and a low third spire round the main spire's foot.
Mesh spireRubble() {
    Mesh m;
    const float b[][6] = {{-31, 4, 15, 11, 9, 9},  {26, 3, 27, 9, 7, 8},    {-13, 5, -33, 12, 11, 10},
                          {37, 2, -17, 8, 6, 7},   {-41, 1, -11, 7, 5, 6},  {12, 1, 40, 6, 4, 6}};
    unsigned seed = 711;
    for (const auto& r : b) m.append(boulder(v3(r[0], r[1], r[2]), r[3], r[4], r[5], seed++, kStrata));
    m.append(rockPillar({{-6, 13, -25, -20}, {16, 10.5f, -26, -21}, {36, 6.5f, -27, -21}, {52, 2.5f, -28, -22},
                         {57, 0.6f, -28, -22}},
                        5, 0.12f, 720, kStrata));
    return m;
}

// ---- the castle ------------------------------------------------------------------

// A round tower of `sides` faces from y0 to y1, a wider gallery at the top
// and a cone roof; walls in `wall`, roof in `roof`.
void tower(Mesh& wall, Mesh& roof, V3 base, float r, float h, float roofH, int sides, float unit) {
    // one long face per side and a widening gallery: no thin bands, whose
    // outlines would crowd the tower seen from afar
    Mesh body = lathe({r, r, r * 1.22f}, {0, h - 4, h}, sides, true, true);
    for (Tri& t : body.tris)
        for (Vert& v : t.v) {
            v.s = std::atan2(v.p.x, v.p.z) / (2 * kPi) * (2 * kPi * r / unit);
            v.t = v.p.y / unit;
        }
    // the seam: keep each triangle on one side of the wrap
    for (Tri& t : body.tris) {
        float span = 2 * kPi * r / unit;
        for (int i = 1; i < 3; ++i) {
            if (t.v[i].s - t.v[0].s > span / 2) t.v[i].s -= span;
            if (t.v[0].s - t.v[i].s > span / 2) t.v[i].s += span;
        }
    }
    flatNormals(body);
    wall.append(transformed(body, translate(base)));
    Mesh cone = lathe({r * 1.35f, 0.01f}, {0, roofH}, sides, true, false);
    for (Tri& t : cone.tris)
        for (Vert& v : t.v) {
            v.s = std::atan2(v.p.x, v.p.z) / (2 * kPi) * 4;
            v.t = v.p.y / unit;
        }
    for (Tri& t : cone.tris)
        for (int i = 1; i < 3; ++i) {
            if (t.v[i].s - t.v[0].s > 2) t.v[i].s -= 4;
            if (t.v[0].s - t.v[i].s > 2) t.v[i].s += 4;
        }
    flatNormals(cone);
    roof.append(transformed(cone, translate(base + v3(0, h, 0))));
}

// A box between two points on the ground (a wall) of height h and thickness d.
Mesh wallBetween(V3 a, V3 b, float y0, float h, float d) {
    V3 mid = (a + b) * 0.5f;
    float len = length(b - a);
    float ang = std::atan2(b.x - a.x, b.z - a.z) * 180 / kPi;
    return transformed(box(d, h, len), translate(v3(mid.x, y0 + h / 2, mid.z)) * rotY(ang));
}

// Window slits on a round tower facing outwards at the given angles.
Mesh slits(V3 base, float r, float y, std::initializer_list<float> angles) {
    Mesh m;
    for (float a : angles) {
        float rad = a * kPi / 180;
        m.append(transformed(box(1.0f, 3.2f, 0.6f), translate(base + v3(r * std::sin(rad), y, r * std::cos(rad))) * rotY(a)));
    }
    return m;
}

GlmModel castleModel() {
    GlmModel m;
    Mesh walls, roofs, dark;
    const float unit = 8;
    // the crag: a flat top, then six large faces down to a point off the
    // middle. The show first films it from 140 below, where the outline of
    // every triangle edge is drawn about four pixels wide: each face is one
    // triangle, so the lines are the rim and six ridges, and the painted
    // strata carry the rest.
    {
        Rng rng(801);
        const int sides = 6;
        const V3 apex = v3(14, -46, -2);
        std::vector<V3> rim;
        for (int k = 0; k < sides; ++k) {
            float a = 2 * kPi * (k + rng.range(-0.3f, 0.3f)) / sides;
            float r = rng.range(37.0f, 41.0f);
            rim.push_back(v3(r * std::sin(a), 0, r * std::cos(a)));
        }
        Mesh crag;
        float along = 0;  // texture s runs along the rim
        for (int k = 0; k < sides; ++k) {
            V3 p = rim[k], q = rim[(k + 1) % sides];
            float len = length(q - p);
            Tri tr;
            tr.v[0].p = p;
            tr.v[1].p = apex;
            tr.v[2].p = q;
            tr.v[0].s = along / 40;
            tr.v[2].s = (along + len) / 40;
            tr.v[1].s = (along + len / 2) / 40;
            for (Vert& v : tr.v) v.t = v.p.y / 40;
            V3 out = (p + q) * 0.5f;
            if (dot(cross(tr.v[1].p - tr.v[0].p, tr.v[2].p - tr.v[0].p), v3(out.x, 0, out.z)) < 0)
                std::swap(tr.v[1], tr.v[2]);
            crag.tris.push_back(tr);
            along += len;
        }
        flatNormals(crag);
        m.limbs.push_back(meshLimb("szikla", crag, "kastely_szikla.tga"));
        // the grass on top, a fan over the rim
        Mesh top;
        for (int k = 0; k < sides; ++k) {
            Tri tr;
            tr.v[0].p = v3(0, 0, 0);
            tr.v[1].p = rim[k];
            tr.v[2].p = rim[(k + 1) % sides];
            if (cross(tr.v[1].p - tr.v[0].p, tr.v[2].p - tr.v[0].p).y < 0) std::swap(tr.v[1], tr.v[2]);
            for (Vert& v : tr.v) {
                v.s = v.p.x / 16;
                v.t = v.p.z / 16;
            }
            top.tris.push_back(tr);
        }
        flatNormals(top);
        m.limbs.push_back(meshLimb("gyep", top, "kastely_fu.tga"));
    }
    // the curtain wall: an octagon with a face towards +z, merlons on top
    const int n = 8;
    const float R = 30, wallH = 12;
    std::vector<V3> corner;
    for (int k = 0; k < n; ++k) {
        float a = 2 * kPi * (k + 0.5f) / n;
        corner.push_back(v3(R * std::sin(a), 0, R * std::cos(a)));
    }
    for (int k = 0; k < n; ++k) {
        V3 a = corner[k], b = corner[(k + 1) % n];
        walls.append(wallBetween(a, b, 0, wallH, 3));
        int merlons = 2;  // few and broad: small blocks read as outline only
        for (int j = 0; j < merlons; ++j) {
            float f = (j + 0.5f) / merlons;
            V3 p = a + (b - a) * f;
            float ang = std::atan2(b.x - a.x, b.z - a.z) * 180 / kPi;
            walls.append(transformed(box(3.2f, 2.6f, 5.5f), translate(v3(p.x, wallH + 1.3f, p.z)) * rotY(ang)));
        }
    }
    // four round towers on alternate corners, the gate between two square
    // towers on the +z face
    for (int k = 0; k < n; k += 2) {
        tower(walls, roofs, corner[k], 5.5f, 26, 15, 8, unit);
        dark.append(slits(corner[k], 5.6f, 17, {std::atan2(corner[k].x, corner[k].z) * 180 / kPi,
                                                 std::atan2(corner[k].x, corner[k].z) * 180 / kPi + 50}));
    }
    for (int s = -1; s <= 1; s += 2) {
        V3 c = v3(s * 7.5f, 0, R * std::cos(kPi / n) + 0.5f);
        walls.append(transformed(box(6, 19, 6), translate(c + v3(0, 9.5f, 0))));
        Mesh cap = lathe({4.6f, 0.01f}, {0, 8}, 4, true, false);
        flatNormals(cap);
        for (Tri& t : cap.tris)
            for (Vert& v : t.v) {
                v.s = std::atan2(v.p.x, v.p.z) / (2 * kPi) * 4;
                v.t = v.p.y / unit;
            }
        roofs.append(transformed(cap, translate(c + v3(0, 19, 0)) * rotY(45)));
    }
    dark.append(transformed(box(7, 9, 1.2f), translate(v3(0, 4.5f, R * std::cos(kPi / n) + 1.2f))));
    // the keep with its tall spire, and a second tower beside it
    tower(walls, roofs, v3(0, 0, -2), 9, 52, 33, 10, unit);
    dark.append(slits(v3(0, 0, -2), 9.1f, 30, {0, 60, 120, 180, 240, 300}));
    dark.append(slits(v3(0, 0, -2), 9.1f, 42, {30, 150, 270}));
    tower(walls, roofs, v3(-13, 0, -9), 5, 38, 19, 8, unit);
    dark.append(slits(v3(-13, 0, -9), 5.1f, 28, {0, 90, 200}));
    // a hall against the keep: a block with a gabled roof
    walls.append(transformed(box(18, 13, 12), translate(v3(14, 6.5f, -6))));
    {
        Mesh gable = loft({{v3(5, 13, -12.5f), v3(5, 21, -6), v3(5, 13, 0.5f)},
                           {v3(23, 13, -12.5f), v3(23, 21, -6), v3(23, 13, 0.5f)}},
                          true, true);
        flatNormals(gable);
        boxMap(gable, unit);
        roofs.append(gable);
    }
    dark.append(transformed(box(2, 4, 0.6f), translate(v3(9, 7, 0.1f))));
    dark.append(transformed(box(2, 4, 0.6f), translate(v3(14, 7, 0.1f))));
    dark.append(transformed(box(2, 4, 0.6f), translate(v3(19, 7, 0.1f))));
    boxMapWalls(walls, unit);
    m.limbs.push_back(meshLimb("fal", walls, "kastely_fal.tga"));
    m.limbs.push_back(meshLimb("teto", roofs, "kastely_teto.tga"));
    m.limbs.push_back(meshLimb("ablak", dark, "fekete.tga"));
    return m;
}

Image wallTexture() {
    Image img(256, 256);
    paint(img, [](float u, float v, int, int) {
        float row = (1 - v) * 4, rowF = fractf(row);
        float shift = static_cast<int>(row) % 2 ? 0.5f : 0.0f;
        float col = fractf(u * 2 + shift);
        float mortar = std::max(1 - sm(0.0f, 0.05f, std::min(rowF, 1 - rowF)), 1 - sm(0.0f, 0.025f, std::min(col, 1 - col)));
        float stone = fbm(u * 8, v * 8, 3, 811, 8);
        Color c = mix(hex(0xf0e2c4), hex(0xd8c098), stone) * (0.95f + 0.1f * valueNoise(u * 2 + shift, row, 812, 0));
        return mix(c, hex(0xa08a6a), mortar * 0.8f);
    });
    return img;
}

// The castle's underside, seen from below and far: large masses of warm
// stone in light and shadow, a few deep cracks and faint beds; fine detail
// would only blur at that distance.
Image castleRockTexture() {
    Image img(256, 256);
    paint(img, [](float u, float v, int, int) {
        float mass = fbm(u * 3, v * 3, 3, 861, 3);
        Color c = mix(hex(0xa87a4e), hex(0xe8c08a), sm(0.3f, 0.75f, mass));
        float bed = fractf((1 - v) * 3 + 0.15f * fbm(u * 2, v * 2, 2, 862, 2));
        c = mix(c, hex(0x8a6040), 0.35f * (1 - sm(0.0f, 0.06f, bed)));
        float crack = 1 - sm(0.0f, 0.02f, std::fabs(fbm(u * 4, v * 4, 3, 863, 4) - 0.5f));
        c = mix(c, hex(0x6a4630), crack * 0.7f);
        float lichen = sm(0.62f, 0.7f, fbm(u * 10, v * 10, 2, 864, 10));
        c = mix(c, hex(0x9aa060), lichen * 0.5f);
        return c * (0.94f + 0.12f * fbm(u * 24, v * 24, 2, 865, 24));
    });
    return img;
}

Image roofTexture() {
    Image img(256, 256);
    paint(img, [](float u, float v, int, int) {
        float row = (1 - v) * 8, rowF = fractf(row);
        float shift = static_cast<int>(row) % 2 ? 0.5f : 0.0f;
        float col = fractf(u * 8 + shift);
        float edge = 1 - sm(0.0f, 0.18f, rowF);
        float gap = 1 - sm(0.0f, 0.06f, std::min(col, 1 - col));
        Color c = mix(hex(0xd25a34), hex(0xa8402a), fbm(u * 6, v * 6, 2, 821, 6));
        return mix(c, hex(0x6a2418), std::max(edge * 0.7f, gap * 0.6f));
    });
    return img;
}

Image grassTexture() {
    Image img(256, 256);
    paint(img, [](float u, float v, int, int) {
        float n = fbm(u * 4, v * 4, 4, 831, 4);
        Color c = mix(hex(0x7ab04a), hex(0xb8c860), sm(0.4f, 0.7f, n));
        return c * (0.9f + 0.15f * valueNoise(u * 64, v * 64, 832, 64));
    });
    Rng rng(833);
    paintStrokes(img, rng, 700, 3, 6, 0.4f, 0.85f, 1.12f, 0.7f, 0.6f);
    return img;
}


// ---- the hall -------------------------------------------------------------------

// File units at the load scale 0.15: the floor within 26.7 units (4 world
// units) of the centre is a mosaic of triangles at most 3.3 units (0.5
// world units) across, rings of 6i tiles, so that it can fall apart.
constexpr int kRings = 12, kRim = 6 * kRings;
const float kMosaicR = 27.0f, kTile = kMosaicR / kRings;
const UVRect kSwatches{0, 0.5f, 1, 1};
const UVRect kSlabs{0, 0, 1, 0.5f};

// Texture point of mosaic colour c (0..7) in the swatch row.
void swatch(Tri& t, int c) {
    float s = kSwatches.s0 + (c % 4 + 0.5f) / 4 * (kSwatches.s1 - kSwatches.s0);
    float tt = kSwatches.t0 + (1 - c / 4 + 0.5f) / 2 * (kSwatches.t1 - kSwatches.t0);
    const float off[3][2] = {{-0.04f, -0.06f}, {0.04f, -0.06f}, {0, 0.06f}};
    for (int i = 0; i < 3; ++i) {
        t.v[i].s = s + off[i][0];
        t.v[i].t = tt + off[i][1];
    }
}

void addUp(Mesh& m, V3 a, V3 b, V3 c, int colour) {
    Tri t;
    t.v[0].p = a; t.v[1].p = b; t.v[2].p = c;
    if (cross(b - a, c - a).y < 0) std::swap(t.v[1], t.v[2]);
    swatch(t, colour);
    m.tris.push_back(t);
}

// Ring i of the mosaic: 6i points at radius i * tile (one point at i = 0),
// every other ring turned by half a step.
float mosaicAngle(int i, int k) {
    int n = 6 * i;
    return 2 * kPi * k / n + (i % 2 ? 0.0f : kPi / n);
}
V3 mosaicPoint(int i, int k) {
    if (i == 0) return v3(0, 0, 0);
    float a = mosaicAngle(i, k);
    return v3(i * kTile * std::sin(a), 0, i * kTile * std::cos(a));
}

Mesh mosaicFloor() {
    Mesh m;
    for (int k = 0; k < 6; ++k) addUp(m, mosaicPoint(0, 0), mosaicPoint(1, k), mosaicPoint(1, (k + 1) % 6), 0);
    for (int i = 1; i < kRings; ++i) {
        int n0 = 6 * i, n1 = 6 * (i + 1);
        // walk both rings by angle, always advancing the one whose next
        // point comes first
        int a = 0, b = 0;
        while (a < n0 || b < n1) {
            float ta = mosaicAngle(i, a + 1), tb = mosaicAngle(i + 1, b + 1);
            V3 pa = mosaicPoint(i, a % n0), pb = mosaicPoint(i + 1, b % n1);
            int sector = (b * 12) / n1;
            int colour;
            if (i < 3) colour = 0;                                        // gold heart
            else if (i % 4 == 3) colour = sector % 2 ? 1 : 2;             // rust and teal band
            else colour = (sector + i / 2) % 4 == 0 ? 3 : 4 + (i % 2);  // bone, with ochre rays
            if (a >= n0 || (tb <= ta && b < n1)) {
                addUp(m, pa, pb, mosaicPoint(i + 1, (b + 1) % n1), colour);
                ++b;
            } else {
                addUp(m, pa, pb, mosaicPoint(i, (a + 1) % n0), colour == 3 ? 3 : colour ^ 1);
                ++a;
            }
        }
    }
    // The last triangle of a limb is left out when the floor breaks, and a
    // triangle breaks by the distance of its first corner: the last one (on
    // the rim ring) starts at its corner on the rim, outside the breaking
    // radius anyway.
    Tri& last = m.tris.back();
    while (length(last.v[0].p) < kMosaicR - 0.01f) std::rotate(last.v, last.v + 1, last.v + 3);
    flatNormals(m);
    return m;
}

// The rest of the floor: a ring of slabs as many as the mosaic's rim, then
// rings of larger slabs out to the wall, each quad cut along alternating
// diagonals; then the slab's edge and its underside.
Mesh outerFloor(float outerR, float depth) {
    Mesh m;
    auto P = [](float rad, int k, int n) {
        float a = 2 * kPi * k / n;
        return v3(rad * std::sin(a), 0, rad * std::cos(a));
    };
    auto up = [&](V3 a, V3 b, V3 c) {
        Tri t;
        t.v[0].p = a; t.v[1].p = b; t.v[2].p = c;
        if (cross(b - a, c - a).y < 0) std::swap(t.v[1], t.v[2]);
        m.tris.push_back(t);
    };
    auto quads = [&](float r0, float r1, int n, bool innerIsRim) {
        for (int k = 0; k < n; ++k) {
            V3 a = innerIsRim ? mosaicPoint(kRings, k) : P(r0, k, n);
            V3 b = innerIsRim ? mosaicPoint(kRings, (k + 1) % n) : P(r0, k + 1, n);
            V3 c = P(r1, k + 1, n), d = P(r1, k, n);
            if (k % 2) {
                up(a, b, c);
                up(a, c, d);
            } else {
                up(a, b, d);
                up(b, c, d);
            }
        }
    };
    const int half = kRim / 2;
    quads(kMosaicR, 38, kRim, true);
    // from the rim's slabs to half as many: each outer slab meets two inner ones
    for (int k = 0; k < half; ++k) {
        V3 i0 = P(38, 2 * k, kRim), i1 = P(38, 2 * k + 1, kRim), i2 = P(38, 2 * k + 2, kRim);
        V3 o0 = P(52, k, half), o1 = P(52, k + 1, half);
        up(i0, i1, o0);
        up(i1, o1, o0);
        up(i1, i2, o1);
    }
    quads(52, 72, half, false);
    quads(72, 90, half, false);
    quads(90, outerR, half, false);
    Mesh under = lathe({outerR, outerR, 0.01f}, {0, -depth, -depth}, half, false, false);
    m.append(under);
    for (Tri& t : m.tris)
        for (Vert& v : t.v) {
            v.s = v.p.x / 40;
            v.t = (v.p.z + v.p.y) / 40;
        }
    flatNormals(m);
    return m;
}

GlmModel hallModel() {
    GlmModel m;
    // the mosaic alone is some five hundred small triangles: an outline on
    // every edge would cover it in black
    m.keywords = {"nincskorvonal"};
    const float outerR = 104, colR = 89, wallR = 101, height = 104;
    Mesh mosaic = inRegion(mosaicFloor(), UVRect{0, 0, 1, 1});
    m.limbs.push_back(meshLimb("padlo", mosaic, "terem_padlo.tga"));
    m.limbs.push_back(meshLimb("lapok", outerFloor(outerR, 6), "terem_lap.tga"));
    Mesh stone;
    const int n = 12;
    for (int k = 0; k < n; ++k) {
        float a = 2 * kPi * k / n;
        V3 c = v3(colR * std::sin(a), 0, colR * std::cos(a));
        stone.append(transformed(box(10, 6, 10), translate(c + v3(0, 3, 0)) * rotY(a * 180 / kPi)));
        Mesh col = lathe({4.8f, 4.2f, 4.4f}, {6, height / 2, height - 8}, 8, false, false);
        stone.append(transformed(col, translate(c)));
        stone.append(transformed(box(10, 5, 10), translate(c + v3(0, height - 5.5f, 0)) * rotY(a * 180 / kPi)));
        // wall panel behind, with a tall window between two piers
        float a0 = 2 * kPi * (k + 0.5f) / n, a1 = 2 * kPi * (k + 1.5f) / n;
        V3 p0 = v3(wallR * std::sin(a0), 0, wallR * std::cos(a0)), p1 = v3(wallR * std::sin(a1), 0, wallR * std::cos(a1));
        V3 dir = (p1 - p0) * (1.0f / length(p1 - p0));
        float len = length(p1 - p0), pier = (len - 22) / 2;
        stone.append(wallBetween(p0, p0 + dir * pier, 0, height, 6));
        stone.append(wallBetween(p1 - dir * pier, p1, 0, height, 6));
        stone.append(wallBetween(p0 + dir * pier, p1 - dir * pier, 0, 22, 6));
        stone.append(wallBetween(p0 + dir * pier, p1 - dir * pier, 78, height - 78, 6));
    }
    // the ring beam over the columns
    {
        Mesh beam = lathe({colR - 7, colR + 15, colR + 15, colR - 7}, {height - 3, height - 3, height + 7, height + 7},
                          n * 2, false, false);
        stone.append(beam);
    }
    boxMap(stone, 24);
    flatNormals(stone);
    m.limbs.push_back(meshLimb("fal", stone, "terem_ko.tga"));
    return m;
}

Image mosaicTexture() {
    Image img(256, 256);
    const Color sw[8] = {hex(0xf0c050), hex(0xd0603a), hex(0x3e9aa0), hex(0xf2e6cc),
                         hex(0xe0b070), hex(0xe8d2a8), hex(0x9a70c0), hex(0xf0e0b0)};
    paintRegion(img, kSwatches, [&](float s, float t) {
        int c = std::min(3, static_cast<int>(s * 4)) + (t < 0.5f ? 4 : 0);
        return sw[c] * (0.92f + 0.12f * fbm(s * 16, t * 16, 2, 851));
    });
    paintRegion(img, kSlabs, [&](float s, float t) { return hex(0xe8dcc4) * (0.9f + 0.15f * fbm(s * 8, t * 8, 2, 852)); });
    return img;
}

Image slabTexture() {
    Image img(256, 256);
    paint(img, [](float u, float v, int, int) {
        float gu = std::min(fractf(u * 2), 1 - fractf(u * 2)), gv = std::min(fractf(v * 2), 1 - fractf(v * 2));
        float joint = 1 - sm(0.0f, 0.03f, std::min(gu, gv));
        Color c = mix(hex(0xd8c8a8), hex(0xc4ae88), fbm(u * 6, v * 6, 3, 861, 6));
        return mix(c, hex(0x8a7458), joint * 0.7f);
    });
    return img;
}

Image hallStoneTexture() {
    Image img(256, 256);
    paint(img, [](float u, float v, int, int) {
        float row = (1 - v) * 3, rowF = fractf(row);
        float shift = static_cast<int>(row) % 2 ? 0.5f : 0.0f;
        float col = fractf(u * 1.5f + shift);
        float mortar = std::max(1 - sm(0.0f, 0.04f, std::min(rowF, 1 - rowF)), 1 - sm(0.0f, 0.03f, std::min(col, 1 - col)));
        Color c = mix(hex(0xe6c89a), hex(0xc89a70), fbm(u * 6, v * 6, 3, 871, 6));
        return mix(c, hex(0x8a6448), mortar * 0.75f);
    });
    return img;
}

// ---- the ribbons --------------------------------------------------------------

// The ribbon's centre line and its turn about the length at height y (file
// units from the top end, 0..50).
V3 ribbonCentre(float y) { return v3(0.5f * std::sin(y / 50 * kPi), y, 2.4f * std::sin(y / 50 * 1.6f * kPi)); }

// The cross-section at height y: a thin rectangle 6 wide turned by `twist`.
std::vector<V3> ribbonSection(float y, float twist) {
    V3 c = ribbonCentre(y);
    float a = twist * kPi / 180;
    V3 across = v3(std::cos(a), 0, std::sin(a)), thick = v3(-std::sin(a), 0, std::cos(a));
    const float hw = 3.0f, ht = 0.15f;
    return {c - across * hw - thick * ht, c + across * hw - thick * ht, c + across * hw + thick * ht,
            c - across * hw + thick * ht};
}

// Texture: s across from one edge, t along from the top end.
void ribbonUV(Mesh& m, float y0, float y1, float twist0, float twist1) {
    for (Tri& t : m.tris)
        for (Vert& v : t.v) {
            float f = clampf((v.p.y - y0) / std::max(y1 - y0, 1e-3f), 0, 1);
            float a = lerpf(twist0, twist1, f) * kPi / 180;
            V3 c = ribbonCentre(v.p.y);
            float across = (v.p.x - c.x) * std::cos(a) + (v.p.z - c.z) * std::sin(a);
            v.s = clampf(across / 6 + 0.5f, 0.02f, 0.98f);
            v.t = v.p.y / 50;
        }
}

Image ribbonTexture() {
    Image img(256, 512);
    img = Image(512, 512);
    paint(img, [](float u, float v, int, int) {
        float t = 1 - v;
        Color c = mix(hex(0xfff6e4), hex(0xf2e0c0), fbm(u * 4, t * 16, 2, 881));
        // embroidered diamonds down the middle, gold borders
        float d = std::fabs(u - 0.5f) * 2.2f + std::fabs(fractf(t * 10) - 0.5f) * 2;
        float diamond = 1 - sm(0.55f, 0.62f, d);
        float inner = 1 - sm(0.28f, 0.34f, d);
        c = mix(c, hex(0xe07050), diamond - inner * 0.6f);
        float border = 1 - sm(0.06f, 0.1f, std::min(u, 1 - u));
        return mix(c, hex(0xf0c060), border);
    });
    return img;
}

}  // namespace

void generateScenery(Output& out, std::vector<ModelRecord>& records) {
    {
        out.sceneTga("tex/hajo.tga", shipTexture());
        ModelRecord r;
        r.file = "hajo_k.glm";
        r.base = shipModel();
        r.front = v3(1, 0, 0);
        writeShowModel(out, records, r);
    }
    // rocks: the main spire and the rubble at its foot stand on one cell, so
    // they are one composition split in two; then a lone spire, and the
    // needle the camera skims
    out.sceneTga("tex/szikla.tga", rockTexture(hex(0xf2d49a), hex(0xd8a866), hex(0x9a6a44), 721));
    auto rock = [&](const char* file, const Mesh& mesh) {
        ModelRecord r;
        r.file = file;
        // seen from sixty units and more, an outline on each facet would
        // turn a rock into a black lattice; flat facets and painted layers
        // read as stone
        r.base.keywords = {"nincskorvonal"};
        r.base.limbs.push_back(meshLimb("szikla", mesh, "szikla.tga"));
        writeShowModel(out, records, r);
    };
    rock("1szik1.glm", spireComposition());
    rock("2szik.glm", spireRubble());
    rock("1szik2.glm", rockPillar({{-6, 18, 0, 0}, {18, 14, 3, -1}, {40, 9, 1, -3}, {56, 5, -3, -2}, {64, 0.7f, -3, -1}},
                                  6, 0.12f, 731, kStrata));
    rock("3szik.glm", rockPillar({{-4, 16, 0, 0}, {20, 12, 1, 0}, {50, 8.5f, 1, 2}, {78, 6, -1, 2}, {98, 3, -2, 1},
                                  {110, 0.5f, -2, 0}},
                                 6, 0.1f, 741, kStrata));
    // the hall
    {
        out.sceneTga("tex/terem_padlo.tga", mosaicTexture());
        out.sceneTga("tex/terem_lap.tga", slabTexture());
        out.sceneTga("tex/terem_ko.tga", hallStoneTexture());
        ModelRecord r;
        r.file = "terem.glm";
        r.base = hallModel();
        writeShowModel(out, records, r);
    }
    // the ribbons: one turns slowly along its length; the other is flat and cut
    // into 30 limbs, each closed by a degenerate triangle because the cloth
    // wave leaves a limb's last triangle where it was. Both begin 8 units
    // down from their origin: the origin sits on the top edge of the one
    // shot that shows them, and so the strip's end shows, just below the
    // hands.
    {
        const Xform down = translate(v3(0, 8, 0));
        out.sceneTga("tex/szalag.tga", ribbonTexture());
        const std::vector<std::string> soft = {"nincskorvonal"};
        ModelRecord a;
        a.file = "szalagcs.glm";
        a.base.keywords = soft;
        std::vector<std::vector<V3>> rings;
        for (int i = 0; i <= 10; ++i) rings.push_back(ribbonSection(5.0f * i, 110.0f * i / 10));
        Mesh twisted = loft(rings, true, true);
        ribbonUV(twisted, 0, 50, 0, 110);
        a.base.limbs.push_back(meshLimb("szalag", transformed(twisted, down), "szalag.tga"));
        writeShowModel(out, records, a);
        ModelRecord b;
        b.file = "szalag.glm";
        b.base.keywords = soft;
        const int limbs = 30;
        for (int i = 0; i < limbs; ++i) {
            float y0 = 50.0f * i / limbs, y1 = 50.0f * (i + 1) / limbs;
            Mesh piece = loft({ribbonSection(y0, 0), ribbonSection(y1, 0)}, true, true);
            ribbonUV(piece, y0, y1, 0, 0);
            Tri last = piece.tris.back();
            for (Vert& v : last.v) v = last.v[0];
            piece.tris.push_back(last);
            char name[16];
            std::snprintf(name, sizeof name, "szalag%02d", i);
            b.base.limbs.push_back(meshLimb(name, transformed(piece, down), "szalag.tga"));
        }
        writeShowModel(out, records, b);
    }
    // the castle on its crag
    {
        out.sceneTga("tex/kastely_fal.tga", wallTexture());
        out.sceneTga("tex/kastely_teto.tga", roofTexture());
        out.sceneTga("tex/kastely_fu.tga", grassTexture());
        out.sceneTga("tex/kastely_szikla.tga", castleRockTexture());
        ModelRecord r;
        r.file = "kastely.glm";
        r.base = castleModel();
        writeShowModel(out, records, r);
    }
}

}  // namespace cg
