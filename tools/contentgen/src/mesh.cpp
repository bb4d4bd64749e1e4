// Mesh toolkit: vector maths, primitives, normals, texture mapping and
// posed jointed figures.
#include "mesh.h"

#include "util.h"

#include <cmath>
#include <map>
#include <tuple>

namespace cg {

// ---- vectors and transforms ----------------------------------------------

// Euclidean length.
float length(V3 a) { return std::sqrt(dot(a, a)); }

// Unit vector (zero stays zero).
V3 normalize(V3 a) {
    // Vectors of length up to 1e-12 come back as the zero vector instead of being divided by
    // almost nothing. This lets degenerate face normals fall through to the callers' zero checks.
    float l = length(a);
    return l > 1e-12f ? a * (1.0f / l) : V3{};
}

// Point transform.
V3 Xform::apply(V3 p) const { return applyLinear(p) + t; }

// Direction transform.
V3 Xform::applyLinear(V3 d) const {
    // Multiplies the row-major 3x3 by the column vector: rows are m[0..2], m[3..5] and m[6..8].
    // The translation t is left out, so directions ignore position.
    return {m[0] * d.x + m[1] * d.y + m[2] * d.z, m[3] * d.x + m[4] * d.y + m[5] * d.z,
            m[6] * d.x + m[7] * d.y + m[8] * d.z};
}

// Normal transform by the cofactor matrix (inverse transpose times det).
V3 Xform::applyNormal(V3 n) const {
    // c is the cofactor matrix, row-major. Multiplying by it gives det times the inverse transpose
    // without any division. Example: for scale(2,1,1) the normal (1,1,0) becomes (1,2,0) before
    // normalising, which is correct for a surface stretched along x.
    float c[9] = {m[4] * m[8] - m[5] * m[7], m[5] * m[6] - m[3] * m[8], m[3] * m[7] - m[4] * m[6],
                  m[2] * m[7] - m[1] * m[8], m[0] * m[8] - m[2] * m[6], m[1] * m[6] - m[0] * m[7],
                  m[1] * m[5] - m[2] * m[4], m[2] * m[3] - m[0] * m[5], m[0] * m[4] - m[1] * m[3]};
    // Determinant, expanded along the first row with the cofactors just computed.
    float det = m[0] * c[0] + m[1] * c[1] + m[2] * c[2];
    V3 r{c[0] * n.x + c[1] * n.y + c[2] * n.z, c[3] * n.x + c[4] * n.y + c[5] * n.z,
         c[6] * n.x + c[7] * n.y + c[8] * n.z};
    // The cofactor product carries the sign of det, so a mirroring transform would turn the normal
    // inward. Flipping it keeps the direction of the true inverse transpose. A singular matrix can
    // yield a zero vector here.
    return normalize(det < 0 ? r * -1.0f : r);
}

// Composition: a after b.
Xform operator*(const Xform& a, const Xform& b) {
    // r starts as identity; its linear part is fully overwritten by the product a.m * b.m.
    Xform r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i * 3 + j] = a.m[i * 3] * b.m[j] + a.m[i * 3 + 1] * b.m[3 + j] + a.m[i * 3 + 2] * b.m[6 + j];
    // With this translation, (a*b).apply(p) == a.apply(b.apply(p)), because a.m*b.t + a.t is b's
    // offset carried through a.
    r.t = a.apply(b.t);
    return r;
}

Xform translate(V3 t) {
    Xform x;
    x.t = t;
    return x;
}

Xform scale(float sx, float sy, float sz) {
    Xform x;
    x.m[0] = sx; x.m[4] = sy; x.m[8] = sz;
    return x;
}

// Right-handed about x: 90 degrees takes (0,1,0) to (0,0,1).
Xform rotX(float deg) {
    float c = std::cos(deg * kPi / 180), s = std::sin(deg * kPi / 180);
    Xform x;
    x.m[4] = c; x.m[5] = -s; x.m[7] = s; x.m[8] = c;
    return x;
}

// Right-handed about y: 90 degrees takes (0,0,1) to (1,0,0).
Xform rotY(float deg) {
    float c = std::cos(deg * kPi / 180), s = std::sin(deg * kPi / 180);
    Xform x;
    x.m[0] = c; x.m[2] = s; x.m[6] = -s; x.m[8] = c;
    return x;
}

// Right-handed about z: 90 degrees takes (1,0,0) to (0,1,0).
Xform rotZ(float deg) {
    float c = std::cos(deg * kPi / 180), s = std::sin(deg * kPi / 180);
    Xform x;
    x.m[0] = c; x.m[1] = -s; x.m[3] = s; x.m[4] = c;
    return x;
}

// Because operator* means "left after right", points are turned about z first, then x, then y.
Xform rotEuler(V3 deg) { return rotY(deg.y) * rotX(deg.x) * rotZ(deg.z); }

// ---- local helpers -----------------------------------------------------

static V3 faceNormal(const Tri& t) { return cross(t.v[1].p - t.v[0].p, t.v[2].p - t.v[0].p); }

// Only positions and texture coordinates are set; normals stay zero until flatNormals or
// smoothNormals runs, as every primitive here does last.
static Tri makeTri(V3 a, V3 b, V3 c, float sa, float ta, float sb, float tb, float sc, float tc) {
    Tri t;
    t.v[0].p = a; t.v[1].p = b; t.v[2].p = c;
    t.v[0].s = sa; t.v[0].t = ta; t.v[1].s = sb; t.v[1].t = tb; t.v[2].s = sc; t.v[2].t = tc;
    return t;
}

// Drops triangles whose corners coincide or lie on a line. For example, at a lathe pole of radius
// 0, one triangle of each quad collapses to a point pair and is skipped, which leaves a fan.
static void pushIfArea(Mesh& m, const Tri& t) {
    if (length(faceNormal(t)) > 1e-9f) m.tris.push_back(t);
}

// Makes a triangle face along `outward` by swapping two corners if needed.
static void orient(Tri& t, V3 outward) {
    // Swapping two corners reverses the winding and so negates the face normal.
    if (dot(faceNormal(t), outward) < 0) std::swap(t.v[1], t.v[2]);
}

// ---- normals and mapping -------------------------------------------------

Mesh transformed(const Mesh& m, const Xform& x) {
    Mesh r = m;
    // Determinant of the linear part. A negative value means the transform mirrors, which would
    // otherwise turn every face inside out.
    float det = x.m[0] * (x.m[4] * x.m[8] - x.m[5] * x.m[7]) - x.m[1] * (x.m[3] * x.m[8] - x.m[5] * x.m[6]) +
                x.m[2] * (x.m[3] * x.m[7] - x.m[4] * x.m[6]);
    for (Tri& t : r.tris) {
        for (Vert& v : t.v) {
            v.p = x.apply(v.p);
            v.n = x.applyNormal(v.n);
        }
        if (det < 0) std::swap(t.v[1], t.v[2]);  // a mirror keeps the faces outward
    }
    return r;
}

// Each corner gets its own triangle's unit normal, so corners shared with neighbours differ and
// edges show as facets.
void flatNormals(Mesh& m) {
    for (Tri& t : m.tris) {
        V3 n = normalize(faceNormal(t));
        for (Vert& v : t.v) v.n = n;
    }
}

void smoothNormals(Mesh& m, float creaseDeg) {
    using Key = std::tuple<long, long, long>;
    // Positions are matched after rounding to 1/1000 of a unit. Corners computed separately, such
    // as a lathe's k = 0 and k = segments seam points, therefore count as one position despite
    // float noise.
    auto key = [](V3 p) {
        return Key{std::lround(p.x * 1000.0f), std::lround(p.y * 1000.0f), std::lround(p.z * 1000.0f)};
    };
    std::map<Key, std::vector<V3>> faces;  // area-weighted face normals at each position
    for (const Tri& t : m.tris) {
        V3 fn = faceNormal(t);
        for (const Vert& v : t.v) faces[key(v.p)].push_back(fn);
    }
    // A neighbour face contributes only if its unit normal is within creaseDeg of this triangle's
    // own. With 50 degrees the limit is about 0.643, so a cylinder cap (90 degrees from its side)
    // stays flat while side faces 30 degrees apart blend.
    float cosLimit = std::cos(creaseDeg * kPi / 180);
    for (Tri& t : m.tris) {
        V3 own = normalize(faceNormal(t));
        for (Vert& v : t.v) {
            V3 sum;
            for (V3 fn : faces[key(v.p)])
                if (dot(normalize(fn), own) >= cosLimit) sum = sum + fn;
            // Falls back to the triangle's own normal when the sum cancels to nothing.
            v.n = length(sum) > 1e-12f ? normalize(sum) : own;
        }
    }
}

// Maps x0..x1 to s 0..1 and y0..y1 to t 0..1 linearly. Points outside the box go outside 0..1. The
// box needs x0 != x1 and y0 != y1.
void planarUV(Mesh& m, float x0, float x1, float y0, float y1) {
    for (Tri& t : m.tris)
        for (Vert& v : t.v) {
            v.s = (v.p.x - x0) / (x1 - x0);
            v.t = (v.p.y - y0) / (y1 - y0);
        }
}

void cylindricalUV(Mesh& m, float y0, float y1) {
    for (Tri& t : m.tris) {
        float ang[3];
        // The angle is measured from +z toward +x and shifted into 0..1: +z gives 0.5, +x gives
        // 0.75, and the seam lies at -z (0 or 1).
        for (int i = 0; i < 3; ++i) ang[i] = (std::atan2(t.v[i].p.x, t.v[i].p.z) / (2 * kPi)) + 0.5f;
        // keep one triangle on one side of the seam
        for (int i = 1; i < 3; ++i) {
            // Example: corners at 0.98 and 0.02 give a difference of -0.96, so the second becomes
            // 1.02. The triangle then spans 0.98..1.02 rather than sweeping back across
            // 0.02..0.98.
            if (ang[i] - ang[0] > 0.5f) ang[i] -= 1;
            if (ang[0] - ang[i] > 0.5f) ang[i] += 1;
        }
        for (int i = 0; i < 3; ++i) {
            t.v[i].s = ang[i];
            t.v[i].t = (t.v[i].p.y - y0) / (y1 - y0);
        }
    }
}

// Linear map of 0..1 onto s0..s1 and t0..t1. For example, s = 0.5 into 0.5..0.75 becomes 0.625.
void remapUV(Mesh& m, float s0, float t0, float s1, float t1) {
    for (Tri& t : m.tris)
        for (Vert& v : t.v) {
            v.s = s0 + (s1 - s0) * v.s;
            v.t = t0 + (t1 - t0) * v.t;
        }
}

// ---- primitives ------------------------------------------------------------

Mesh box(float sx, float sy, float sz) {
    Mesh m;
    // Half extents, so the box spans -sx/2..sx/2 and so on, centred on the origin.
    float hx = sx / 2, hy = sy / 2, hz = sz / 2;
    // each face: normal axis and two in-plane axes chosen so that u x v = n
    struct Face { V3 n, u, v; float hn, hu, hv; };
    // Order is +x, -x, +y, -y, +z, -z; hn, hu and hv are the half sizes along n, u and v.
    const Face faces[6] = {
        {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}, hx, hz, hy}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}, hx, hz, hy},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}, hy, hx, hz}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}, hy, hx, hz},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}, hz, hx, hy}, {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}, hz, hx, hy}};
    for (const Face& f : faces) {
        V3 c = f.n * f.hn;
        // Corners a, b, d, e go counter-clockwise seen from outside because u x v = n. Each face
        // gets the whole 0..1 texture square.
        V3 a = c - f.u * f.hu - f.v * f.hv, b = c + f.u * f.hu - f.v * f.hv;
        V3 d = c + f.u * f.hu + f.v * f.hv, e = c - f.u * f.hu + f.v * f.hv;
        m.tris.push_back(makeTri(a, b, d, 0, 0, 1, 0, 1, 1));
        m.tris.push_back(makeTri(a, d, e, 0, 0, 1, 1, 0, 1));
    }
    flatNormals(m);
    return m;
}

Mesh lathe(const std::vector<float>& radii, const std::vector<float>& heights, int segments, bool capBottom,
           bool capTop) {
    Mesh m;
    // The shorter list sets the profile length. Fewer than two points or fewer than three segments
    // give an empty mesh.
    size_t n = std::min(radii.size(), heights.size());
    if (n < 2 || segments < 3) return m;
    // t is the profile's cumulative arc length normalised to 0..1, so texture spreads evenly over
    // the surface rather than per profile point. For a cone the base ring is 0 and the tip is 1.
    std::vector<float> tcoord(n, 0);
    for (size_t i = 1; i < n; ++i)
        tcoord[i] = tcoord[i - 1] + std::hypot(radii[i] - radii[i - 1], heights[i] - heights[i - 1]);
    // A profile of zero total length leaves every t at 0 instead of dividing by zero.
    for (float& t : tcoord) t /= tcoord[n - 1] > 0 ? tcoord[n - 1] : 1;
    auto P = [&](size_t i, int k) {
        // k = 0 lies on +z and angles grow toward +x. k = segments is computed again rather than
        // reusing k = 0, giving the same point up to rounding.
        float a = 2 * kPi * k / segments;
        return V3{radii[i] * std::sin(a), heights[i], radii[i] * std::cos(a)};
    };
    for (size_t i = 0; i + 1 < n; ++i)
        for (int k = 0; k < segments; ++k) {
            float s0 = static_cast<float>(k) / segments, s1 = static_cast<float>(k + 1) / segments;
            // With heights rising from first to last profile point, these windings face away from
            // the y axis; a falling profile would wind them inward. On a ring of radius 0 one of
            // the two triangles collapses and pushIfArea drops it.
            pushIfArea(m, makeTri(P(i, k), P(i, k + 1), P(i + 1, k + 1), s0, tcoord[i], s1, tcoord[i], s1, tcoord[i + 1]));
            pushIfArea(m, makeTri(P(i, k), P(i + 1, k + 1), P(i + 1, k), s0, tcoord[i], s1, tcoord[i + 1], s0, tcoord[i + 1]));
        }
    for (int k = 0; k < segments; ++k) {
        float a0 = 2 * kPi * k / segments, a1 = 2 * kPi * (k + 1) / segments;
        // Caps are skipped where the end ring has radius 0, such as a cone tip or a sphere pole.
        // The bottom fan faces -y and the top +y, with texture coordinates on a disc of radius 0.5
        // around (0.5, 0.5).
        if (capBottom && radii[0] > 0) {
            V3 c{0, heights[0], 0};
            pushIfArea(m, makeTri(c, P(0, k + 1), P(0, k), 0.5f, 0.5f, 0.5f + 0.5f * std::sin(a1),
                                  0.5f + 0.5f * std::cos(a1), 0.5f + 0.5f * std::sin(a0), 0.5f + 0.5f * std::cos(a0)));
        }
        if (capTop && radii[n - 1] > 0) {
            V3 c{0, heights[n - 1], 0};
            pushIfArea(m, makeTri(c, P(n - 1, k), P(n - 1, k + 1), 0.5f, 0.5f, 0.5f + 0.5f * std::sin(a0),
                                  0.5f + 0.5f * std::cos(a0), 0.5f + 0.5f * std::sin(a1), 0.5f + 0.5f * std::cos(a1)));
        }
    }
    smoothNormals(m, 50.0f);
    return m;
}

Mesh cylinder(float r, float h, int segments) { return lathe({r, r}, {0, h}, segments, true, true); }

Mesh cone(float r, float h, int segments) { return lathe({r, 0}, {0, h}, segments, true, false); }

// rings + 1 profile points run from the south pole (height -r) to the north (+r). The ends are
// forced to radius exactly 0 so the poles close instead of leaving a tiny ring from rounding in
// sin.
Mesh sphere(float r, int segments, int rings) {
    std::vector<float> rr, hh;
    for (int i = 0; i <= rings; ++i) {
        float phi = kPi * i / rings;
        rr.push_back(i == 0 || i == rings ? 0.0f : r * std::sin(phi));
        hh.push_back(-r * std::cos(phi));
    }
    return lathe(rr, hh, segments, false, false);
}

// Two quarter-circle profiles of half + 1 points each: one from y = 0 up to the equator at y = r,
// and one from y = r + len up to y = len + 2r. The lathe band between the two equator points forms
// the straight side. With rings = 8, half = 4, giving 10 points.
Mesh capsule(float r, float len, int segments, int rings) {
    std::vector<float> rr, hh;
    int half = std::max(2, rings / 2);
    for (int i = 0; i <= half; ++i) {
        float phi = 0.5f * kPi * i / half;
        rr.push_back(i == 0 ? 0.0f : r * std::sin(phi));
        hh.push_back(r - r * std::cos(phi));
    }
    for (int i = 0; i <= half; ++i) {
        float phi = 0.5f * kPi + 0.5f * kPi * i / half;
        rr.push_back(i == half ? 0.0f : r * std::sin(phi));
        hh.push_back(r + len - r * std::cos(phi));
    }
    return lathe(rr, hh, segments, false, false);
}

Mesh extrude(const std::vector<V3>& path, const std::vector<float>& radii, int segments) {
    Mesh m;
    size_t n = path.size();
    // Needs at least two points, a radius for each point, and three segments; otherwise the result
    // is an empty mesh.
    if (n < 2 || radii.size() < n || segments < 3) return m;
    // parallel-transported frames along the path
    std::vector<V3> tang(n), side(n), up(n);
    for (size_t i = 0; i < n; ++i) {
        // Interior tangents use the central difference; the ends use the one-sided difference.
        V3 d = i == 0 ? path[1] - path[0] : i == n - 1 ? path[n - 1] - path[n - 2] : path[i + 1] - path[i - 1];
        tang[i] = normalize(d);
    }
    // The starting side vector is crossed with y-up unless the tangent is nearly vertical (|y| >=
    // 0.9), in which case x is used so the cross product stays well away from zero.
    V3 ref = std::fabs(tang[0].y) < 0.9f ? V3{0, 1, 0} : V3{1, 0, 0};
    side[0] = normalize(cross(tang[0], ref));
    for (size_t i = 1; i < n; ++i) {
        // The previous side vector is projected onto the plane across the new tangent, so the
        // frame twists as little as possible from point to point. If the projection vanishes, the
        // previous side is kept.
        V3 s = side[i - 1] - tang[i] * dot(side[i - 1], tang[i]);
        side[i] = length(s) > 1e-6f ? normalize(s) : side[i - 1];
    }
    for (size_t i = 0; i < n; ++i) up[i] = cross(tang[i], side[i]);
    auto P = [&](size_t i, int k) {
        float a = 2 * kPi * k / segments;
        // Ring point at angle a in the plane spanned by side and up, scaled by that point's
        // radius.
        return path[i] + side[i] * (radii[i] * std::cos(a)) + up[i] * (radii[i] * std::sin(a));
    };
    for (size_t i = 0; i + 1 < n; ++i)
        for (int k = 0; k < segments; ++k) {
            float s0 = static_cast<float>(k) / segments, s1 = static_cast<float>(k + 1) / segments;
            // Unlike lathe, t runs along the path by point index, not by length.
            float t0 = static_cast<float>(i) / (n - 1), t1 = static_cast<float>(i + 1) / (n - 1);
            V3 mid = (path[i] + path[i + 1]) * 0.5f;
            Tri a = makeTri(P(i, k), P(i, k + 1), P(i + 1, k + 1), s0, t0, s1, t0, s1, t1);
            Tri b = makeTri(P(i, k), P(i + 1, k + 1), P(i + 1, k), s0, t0, s1, t1, s0, t1);
            // Each wall triangle is turned to face away from its segment's midpoint. The winding
            // is therefore outward whatever the handedness of the frame.
            orient(a, (a.v[0].p + a.v[1].p + a.v[2].p) * (1.0f / 3) - mid);
            orient(b, (b.v[0].p + b.v[1].p + b.v[2].p) * (1.0f / 3) - mid);
            pushIfArea(m, a);
            pushIfArea(m, b);
        }
    for (int k = 0; k < segments; ++k) {
        // Both end caps are fans around the path ends. The start faces against its tangent and the
        // end along it. Every cap corner gets (0.5, 0.5), so a cap shows a single texel's colour.
        Tri a = makeTri(path[0], P(0, k), P(0, k + 1), 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f);
        orient(a, tang[0] * -1.0f);
        pushIfArea(m, a);
        Tri b = makeTri(path[n - 1], P(n - 1, k), P(n - 1, k + 1), 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f);
        orient(b, tang[n - 1]);
        pushIfArea(m, b);
    }
    smoothNormals(m, 60.0f);
    return m;
}

Mesh plane(float sx, float sz, int nx, int nz) {
    Mesh m;
    // Zero nx or nz gives an empty mesh. Each quad's corners are wound so the face normal points
    // +y, and the texture coordinates equal the grid fractions.
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < nz; ++j) {
            float u0 = static_cast<float>(i) / nx, u1 = static_cast<float>(i + 1) / nx;
            float w0 = static_cast<float>(j) / nz, w1 = static_cast<float>(j + 1) / nz;
            V3 a{(u0 - 0.5f) * sx, 0, (w0 - 0.5f) * sz}, b{(u0 - 0.5f) * sx, 0, (w1 - 0.5f) * sz};
            V3 c{(u1 - 0.5f) * sx, 0, (w1 - 0.5f) * sz}, d{(u1 - 0.5f) * sx, 0, (w0 - 0.5f) * sz};
            m.tris.push_back(makeTri(a, b, c, u0, w0, u0, w1, u1, w1));
            m.tris.push_back(makeTri(a, c, d, u0, w0, u1, w1, u1, w0));
        }
    flatNormals(m);
    return m;
}

float signedVolume(const Mesh& m) {
    double v = 0;
    // Each triangle forms a tetrahedron with the origin of volume dot(a, b x c) / 6, accumulated
    // in double. For a closed mesh these sum to the enclosed volume, e.g. 8 for an outward box(2,
    // 2, 2). For an open mesh the result depends on where the origin lies.
    for (const Tri& t : m.tris) v += dot(t.v[0].p, cross(t.v[1].p, t.v[2].p));
    return static_cast<float>(v / 6.0);
}

// ---- figures -----------------------------------------------------------------

GlmLimb meshLimb(const std::string& name, const Mesh& m, const std::string& texture,
                 const std::vector<std::string>& keywords) {
    GlmLimb l;
    l.name = name;
    l.texture = texture;
    l.keywords = keywords;
    for (const Tri& t : m.tris)
        for (const Vert& v : t.v) l.verts.push_back({v.p.x, v.p.y, v.p.z, v.n.x, v.n.y, v.n.z, v.s, v.t});
    return l;
}

GlmModel figureModel(const Figure& f, const Pose& pose, const std::vector<std::string>& modelKeywords) {
    GlmModel model;
    model.keywords = modelKeywords;
    // World transforms are filled in part order, so every parent must come before its children;
    // adding the parent to Figure first gives that.
    std::vector<Xform> world(f.parts.size());
    for (size_t i = 0; i < f.parts.size(); ++i) {
        const FigurePart& p = f.parts[i];
        // Parts without an angle in the pose stay unrotated.
        V3 ang = i < pose.angles.size() ? pose.angles[i] : V3{};
        // The part's mesh is built around its joint, so it is rotated there first and then moved
        // to the joint in the parent's frame. Example: joint (0,1,0) with rotX(90) takes the mesh
        // point (0,1,0) to (0,0,1) and then to (0,1,1) before the parent's transform applies.
        Xform local = translate(p.joint) * rotEuler(ang);
        world[i] = p.parent < 0 ? translate(pose.offset) * local : world[p.parent] * local;
        // Only vertex positions and normals change with the pose, so every pose of a figure has
        // the same limbs and triangle order.
        model.limbs.push_back(meshLimb(p.name, transformed(p.mesh, world[i]), p.texture, p.keywords));
    }
    return model;
}

}  // namespace cg
