// Skinned figures: skeletons, bone influences, posing and lofted tubes.
#include "rig.h"

#include "util.h"

#include <cmath>
#include <stdexcept>

namespace cg {

// ---- skeleton and influences ---------------------------------------------

int Skeleton::add(const std::string& name, int parent, V3 joint) {
    // The new bone's index is returned. skinning() walks the bones in index order, so a parent
    // must be added before its children.
    bones.push_back(Bone{name, parent, joint});
    return static_cast<int>(bones.size()) - 1;
}

// The search is linear, and with duplicate names the first bone wins.
int Skeleton::find(const std::string& name) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == name) return static_cast<int>(i);
    throw std::runtime_error("no bone " + name);
}

Influence only(int bone) {
    Influence f;
    f.bone[0] = bone;
    return f;
}

// The clamp keeps t outside 0..1 from giving negative weights.
Influence blend(int a, int b, float t) {
    t = clampf(t, 0, 1);
    Influence f;
    f.bone[0] = a;
    f.bone[1] = b;
    f.w[0] = 1 - t;
    f.w[1] = t;
    return f;
}

// The weights are divided by their sum so they add to 1; a sum of zero or less falls back to bone
// a alone.
Influence blend3(int a, float wa, int b, float wb, int c, float wc) {
    float sum = wa + wb + wc;
    Influence f;
    if (sum <= 0) return only(a);
    f.bone[0] = a; f.bone[1] = b; f.bone[2] = c;
    f.w[0] = wa / sum; f.w[1] = wb / sum; f.w[2] = wc / sum;
    return f;
}

// The weight function is called once for every triangle corner on its rest position, so a position
// shared by several triangles is weighed once per triangle.
SkinPart skinPart(const std::string& name, const Mesh& rest, const std::string& texture, const WeightFn& weights) {
    SkinPart p;
    p.name = name;
    p.texture = texture;
    for (const Tri& t : rest.tris) {
        SkinTri st;
        for (int i = 0; i < 3; ++i) {
            st.v[i].p = t.v[i].p;
            st.v[i].n = t.v[i].n;
            st.v[i].s = t.v[i].s;
            st.v[i].t = t.v[i].t;
            st.v[i].inf = weights(t.v[i].p);
        }
        p.tris.push_back(st);
    }
    return p;
}

// ---- posing ------------------------------------------------------------------

std::vector<Xform> Rig::skinning(const RigPose& pose) const {
    size_t n = skel.bones.size();
    std::vector<Xform> world(n), skin(n);
    for (size_t i = 0; i < n; ++i) {
        const Bone& b = skel.bones[i];
        // A pose with fewer rotations than bones leaves the remaining joints unrotated.
        Xform r = i < pose.rot.size() ? pose.rot[i] : Xform{};
        if (b.parent < 0) {
            // A root is rotated about its own joint and moved by the pose offset.
            world[i] = translate(b.joint + pose.offset) * r;
        } else {
            // A child takes the parent's world transform, steps from the parent's joint to its own
            // and rotates there. This reads world[b.parent], which is only ready when the parent
            // has the lower index.
            world[i] = world[b.parent] * translate(b.joint - skel.bones[b.parent].joint) * r;
        }
        // The joint position is subtracted first, so a rest point is rotated about its joint. In
        // the rest pose, with identity rotations and no offset, world is translate(joint) and skin
        // comes out as the identity.
        skin[i] = world[i] * translate(b.joint * -1.0f);
    }
    return skin;
}

// Each call rebuilds every bone transform, so callers asking for many points can call skinning()
// once themselves.
V3 Rig::posedPoint(const RigPose& pose, int bone, V3 rest) const { return skinning(pose)[bone].apply(rest); }

GlmModel Rig::model(const RigPose& pose, const std::vector<std::string>& modelKeywords) const {
    std::vector<Xform> skin = skinning(pose);
    GlmModel m;
    m.keywords = modelKeywords;
    for (const SkinPart& part : parts) {
        GlmLimb l;
        l.name = part.name;
        l.texture = part.texture;
        l.keywords = part.keywords;
        for (const SkinTri& t : part.tris) {
            V3 pos[3], nor[3];
            for (int i = 0; i < 3; ++i) {
                const SkinVert& v = t.v[i];
                V3 p, n;
                for (int k = 0; k < 3; ++k) {
                    // Influence slots with zero weight are skipped, so their default bone 0 has no
                    // effect.
                    if (v.inf.w[k] == 0) continue;
                    const Xform& x = skin[v.inf.bone[k]];
                    p = p + x.apply(v.p) * v.inf.w[k];
                    n = n + x.applyLinear(v.n) * v.inf.w[k];
                }
                pos[i] = p;
                // When the weighted normals cancel out, the rest normal is kept instead of
                // normalising a zero vector.
                nor[i] = length(n) > 1e-9f ? normalize(n) : v.n;
            }
            // a blend that folds a triangle over keeps its normals on the
            // side it now faces
            V3 face = cross(pos[1] - pos[0], pos[2] - pos[0]);
            for (int i = 0; i < 3; ++i) {
                // Only a normal pointing against the posed face is replaced, and only when the
                // face has an area.
                if (dot(nor[i], face) < 0 && length(face) > 1e-9f) nor[i] = normalize(face);
                l.verts.push_back({pos[i].x, pos[i].y, pos[i].z, nor[i].x, nor[i].y, nor[i].z, t.v[i].s, t.v[i].t});
            }
        }
        m.limbs.push_back(l);
    }
    return m;
}

// Xform::m is indexed row by row here, so a, b and c fill the first, second and third columns.
Xform columns(V3 a, V3 b, V3 c) {
    Xform x;
    x.m[0] = a.x; x.m[1] = b.x; x.m[2] = c.x;
    x.m[3] = a.y; x.m[4] = b.y; x.m[5] = c.y;
    x.m[6] = a.z; x.m[7] = b.z; x.m[8] = c.z;
    return x;
}

// For a pure rotation the transpose is its inverse.
Xform transposed(const Xform& r) {
    Xform x;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) x.m[i * 3 + j] = r.m[j * 3 + i];
    return x;
}

// Rest frame (along, front, side) to the posed one: R = P * Q^T.
static Xform aimFrom(V3 restAlong, V3 dir, V3 front) {
    V3 d = normalize(dir);
    // The front hint loses its component along dir. When the hint is parallel to dir, world up is
    // used instead, or +z when dir itself is nearly vertical.
    V3 f = front - d * dot(front, d);
    if (length(f) < 1e-6f) f = std::fabs(d.y) < 0.9f ? V3{0, 1, 0} - d * d.y : V3{0, 0, 1} - d * d.z;
    f = normalize(f);
    V3 restFront{0, 0, 1};
    Xform P = columns(d, f, cross(d, f)), Q = columns(restAlong, restFront, cross(restAlong, restFront));
    // Q^T takes the rest frame (along, +z, their cross) to the standard axes, and P takes those to
    // (dir, front, their cross). The product therefore turns restAlong into dir and +z into front.
    return P * transposed(Q);
}

Xform aimDown(V3 dir, V3 front) { return aimFrom(V3{0, -1, 0}, dir, front); }
Xform aimUp(V3 dir, V3 front) { return aimFrom(V3{0, 1, 0}, dir, front); }

// This is the axis-angle (Rodrigues) rotation matrix, laid out row by row like columns().
Xform rotAxis(V3 a, float deg) {
    a = normalize(a);
    float c = std::cos(deg * kPi / 180), s = std::sin(deg * kPi / 180), k = 1 - c;
    Xform x;
    x.m[0] = c + a.x * a.x * k;       x.m[1] = a.x * a.y * k - a.z * s; x.m[2] = a.x * a.z * k + a.y * s;
    x.m[3] = a.y * a.x * k + a.z * s; x.m[4] = c + a.y * a.y * k;       x.m[5] = a.y * a.z * k - a.x * s;
    x.m[6] = a.z * a.x * k - a.y * s; x.m[7] = a.z * a.y * k + a.x * s; x.m[8] = c + a.z * a.z * k;
    return x;
}

void reachAngles(float a, float b, float d, float& rootDeg, float& middleDeg) {
    // The distance is clamped just inside |a − b| .. a + b so that the triangle exists and acos
    // stays defined. For example, a = 3, b = 4, d = 5 gives 90° at the middle joint and acos(0.6)
    // ≈ 53.13° at the root.
    d = clampf(d, std::fabs(a - b) + 1e-4f, a + b - 1e-4f);
    float cm = clampf((a * a + b * b - d * d) / (2 * a * b), -1, 1);
    float cr = clampf((a * a + d * d - b * b) / (2 * a * d), -1, 1);
    middleDeg = std::acos(cm) * 180 / kPi;
    rootDeg = std::acos(cr) * 180 / kPi;
}

// ---- lofted tubes -----------------------------------------------------------

std::vector<V3> ring(V3 centre, V3 u, V3 v, float ru, float rv, int n, float start) {
    std::vector<V3> r;
    for (int k = 0; k < n; ++k) {
        float a = start + 2 * kPi * k / n;
        r.push_back(centre + u * (ru * std::cos(a)) + v * (rv * std::sin(a)));
    }
    return r;
}

static V3 centroid(const std::vector<V3>& pts) {
    V3 c;
    for (V3 p : pts) c = c + p;
    return c * (1.0f / pts.size());
}

// A zero-area triangle is dropped. Otherwise corners 1 and 2, texture coordinates included, are
// swapped when the face normal points against outward.
static void addOriented(Mesh& m, V3 a, V3 b, V3 c, float sa, float ta, float sb, float tb, float sc, float tc,
                        V3 outward) {
    Tri t;
    t.v[0].p = a; t.v[1].p = b; t.v[2].p = c;
    t.v[0].s = sa; t.v[0].t = ta; t.v[1].s = sb; t.v[1].t = tb; t.v[2].s = sc; t.v[2].t = tc;
    V3 fn = cross(b - a, c - a);
    if (length(fn) < 1e-9f) return;
    if (dot(fn, outward) < 0) std::swap(t.v[1], t.v[2]);
    m.tris.push_back(t);
}

Mesh loft(const std::vector<std::vector<V3>>& rings, bool capStart, bool capEnd, const std::vector<float>& tAlong) {
    Mesh m;
    size_t nr = rings.size();
    // Fewer than two rings give an empty mesh; every ring is read with the size of the first.
    if (nr < 2) return m;
    size_t n = rings[0].size();
    std::vector<V3> cen(nr);
    for (size_t i = 0; i < nr; ++i) cen[i] = centroid(rings[i]);
    // tAlong is used only when it has one value per ring; otherwise t is spaced evenly from 0 to
    // 1.
    auto T = [&](size_t i) { return tAlong.size() == nr ? tAlong[i] : static_cast<float>(i) / (nr - 1); };
    for (size_t i = 0; i + 1 < nr; ++i) {
        V3 mid = (cen[i] + cen[i + 1]) * 0.5f;
        for (size_t k = 0; k < n; ++k) {
            size_t k1 = (k + 1) % n;
            // The last quad of a ring uses s = 1 on ring point 0, which gives the texture a seam
            // there instead of wrapping back to 0.
            float s0 = static_cast<float>(k) / n, s1 = static_cast<float>(k + 1) / n;
            V3 a = rings[i][k], b = rings[i][k1], c = rings[i + 1][k1], d = rings[i + 1][k];
            // Each quad's outward direction runs from the midpoint of the two ring centroids to
            // the quad's centre.
            V3 q = (a + b + c + d) * 0.25f - mid;
            addOriented(m, a, b, c, s0, T(i), s1, T(i), s1, T(i + 1), q);
            addOriented(m, a, c, d, s0, T(i), s1, T(i + 1), s0, T(i + 1), q);
        }
    }
    if (capStart) {
        // A cap faces away from its neighbouring ring.
        V3 dir = cen[0] - cen[1];
        for (size_t k = 0; k < n; ++k) {
            V3 a = rings[0][k], b = rings[0][(k + 1) % n];
            // The fan's centre always gets s = 0.5 at the ring's t, which is the corner that
            // capsTo() looks for.
            addOriented(m, cen[0], a, b, 0.5f, T(0), static_cast<float>(k) / n, T(0), static_cast<float>(k + 1) / n,
                        T(0), dir);
        }
    }
    if (capEnd) {
        V3 dir = cen[nr - 1] - cen[nr - 2];
        for (size_t k = 0; k < n; ++k) {
            V3 a = rings[nr - 1][k], b = rings[nr - 1][(k + 1) % n];
            addOriented(m, cen[nr - 1], a, b, 0.5f, T(nr - 1), static_cast<float>(k) / n, T(nr - 1),
                        static_cast<float>(k + 1) / n, T(nr - 1), dir);
        }
    }
    // Normals are filled in only here, after the side and cap triangles all exist.
    smoothNormals(m, 70.0f);
    return m;
}

}  // namespace cg
