// Mesh toolkit: triangle meshes with per-vertex normals and texture
// coordinates, primitives (box, cylinder, cone, sphere, capsule, lathe,
// extrusion along a path, subdivided plane), transforms, smooth and flat
// normals, and jointed figures whose poses keep triangle count and order.
#pragma once

#include "formats.h"

#include <string>
#include <vector>

namespace cg {

struct V3 {
    float x = 0, y = 0, z = 0;
};
inline V3 v3(float x, float y, float z) { return V3{x, y, z}; }
inline V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline V3 operator*(V3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
inline float dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline V3 cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
float length(V3 a);
V3 normalize(V3 a);

// Affine transform: 3x3 linear part (row-major) and translation.
struct Xform {
    float m[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    V3 t;
    V3 apply(V3 p) const;
    V3 applyLinear(V3 d) const;
    // Normal transform (inverse transpose), renormalised.
    V3 applyNormal(V3 n) const;
};
Xform operator*(const Xform& a, const Xform& b);  // a after b
Xform translate(V3 t);
Xform scale(float sx, float sy, float sz);
// Rotations in degrees about the x, y and z axes (right-handed).
Xform rotX(float deg);
Xform rotY(float deg);
Xform rotZ(float deg);
// Euler rotation applied in the order z, then x, then y.
Xform rotEuler(V3 deg);

struct Vert {
    V3 p, n;
    float s = 0, t = 0;
};
struct Tri {
    Vert v[3];
};
struct Mesh {
    std::vector<Tri> tris;
    void append(const Mesh& o) { tris.insert(tris.end(), o.tris.begin(), o.tris.end()); }
};

Mesh transformed(const Mesh& m, const Xform& x);
// Face normals on every vertex (faceted look).
void flatNormals(Mesh& m);
// Normals averaged over all faces meeting at a position (weighted by area),
// except across creases sharper than `creaseDeg`.
void smoothNormals(Mesh& m, float creaseDeg = 75.0f);
// Texture coordinates from a planar projection onto (x, y) scaled into 0..1
// over the given box; or cylindrical around y.
void planarUV(Mesh& m, float x0, float x1, float y0, float y1);
void cylindricalUV(Mesh& m, float y0, float y1);
// Multiplies/offsets every texture coordinate (to pick a region of an atlas).
void remapUV(Mesh& m, float s0, float t0, float s1, float t1);

// Primitives; all closed, counter-clockwise seen from outside, centred as
// noted. Texture coordinates run 0..1.
Mesh box(float sx, float sy, float sz);                     // centred at the origin
Mesh lathe(const std::vector<float>& radii, const std::vector<float>& heights, int segments,
           bool capBottom, bool capTop);                    // around y
Mesh cylinder(float r, float h, int segments);              // base at y = 0
Mesh cone(float r, float h, int segments);                  // base at y = 0
Mesh sphere(float r, int segments, int rings);              // centred
Mesh capsule(float r, float len, int segments, int rings);  // from y = 0 to y = len + 2r
// A tube of varying radius along a path of points, with closed ends.
Mesh extrude(const std::vector<V3>& path, const std::vector<float>& radii, int segments);
// A flat grid in the x-z plane facing +y, size sx by sz, nx by nz quads.
Mesh plane(float sx, float sz, int nx, int nz);

// Sum of signed tetrahedron volumes: positive for a closed mesh wound
// outward.
float signedVolume(const Mesh& m);

// Jointed figure: each part hangs on a joint of its parent.
struct FigurePart {
    std::string name;
    int parent = -1;         // index of the parent part, -1 for the root
    V3 joint;                // joint position in the parent's frame (root: in model space)
    Mesh mesh;               // geometry in the part's own frame, around its joint
    std::string texture;     // texture file name
    std::vector<std::string> keywords;
};
struct Figure {
    std::vector<FigurePart> parts;
    int add(const FigurePart& p) {
        parts.push_back(p);
        return static_cast<int>(parts.size()) - 1;
    }
};
// Joint angles (Euler degrees, see rotEuler) per part, plus a root offset.
struct Pose {
    std::vector<V3> angles;
    V3 offset;
    explicit Pose(size_t n = 0) : angles(n) {}
};
// The posed figure as a model, one limb per part in part order.
GlmModel figureModel(const Figure& f, const Pose& pose, const std::vector<std::string>& modelKeywords = {});
// A single mesh as a one-limb model.
GlmLimb meshLimb(const std::string& name, const Mesh& m, const std::string& texture,
                 const std::vector<std::string>& keywords = {});

}  // namespace cg
