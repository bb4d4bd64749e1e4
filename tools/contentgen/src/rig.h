// Skinned figures: a skeleton of joints, limb meshes whose vertices follow up
// to three bones each, poses as joint rotations, and the posed figure as a
// model. Every pose of one rig has the same limbs, triangles and vertex order,
// so poses are frame files of one animation. Also lofted tubes (the surfaces
// the limb meshes are made of) and a two-bone reach solver.
#pragma once

#include "mesh.h"

#include <functional>
#include <string>
#include <vector>

namespace cg {

struct Bone {
    std::string name;
    int parent = -1;
    V3 joint;  // rest position of the joint, model space
};

struct Skeleton {
    std::vector<Bone> bones;
    int add(const std::string& name, int parent, V3 joint);
    // Index of a bone by name; throws when there is none.
    int find(const std::string& name) const;
};

// Up to three bones per vertex; weights sum to 1.
struct Influence {
    int bone[3] = {0, 0, 0};
    float w[3] = {1, 0, 0};
};
Influence only(int bone);
// Bone a blended into bone b by t (0: all a, 1: all b).
Influence blend(int a, int b, float t);
// Three bones with the given weights (normalised).
Influence blend3(int a, float wa, int b, float wb, int c, float wc);

struct SkinVert {
    V3 p, n;
    float s = 0, t = 0;
    Influence inf;
};
struct SkinTri {
    SkinVert v[3];
};
// One limb of a skinned model: the rest mesh and each corner's bones.
struct SkinPart {
    std::string name, texture;
    std::vector<std::string> keywords;
    std::vector<SkinTri> tris;
};
using WeightFn = std::function<Influence(V3 rest)>;
SkinPart skinPart(const std::string& name, const Mesh& rest, const std::string& texture, const WeightFn& weights);

// Joint rotations (each a pure rotation about the joint, in the parent's
// frame) and a translation of the whole figure.
struct RigPose {
    std::vector<Xform> rot;
    V3 offset;
    explicit RigPose(size_t bones = 0) : rot(bones) {}
    // Sets a joint's rotation from Euler degrees (see rotEuler).
    void set(int bone, V3 deg) { rot[bone] = rotEuler(deg); }
};

struct Rig {
    Skeleton skel;
    std::vector<SkinPart> parts;
    // Bone transforms taking rest positions to posed positions.
    std::vector<Xform> skinning(const RigPose& pose) const;
    // Where a rest point bound to one bone lies in the pose.
    V3 posedPoint(const RigPose& pose, int bone, V3 rest) const;
    GlmModel model(const RigPose& pose, const std::vector<std::string>& modelKeywords = {}) const;
};

// The rotation matrix whose columns are a, b, c.
Xform columns(V3 a, V3 b, V3 c);
// Inverse of a rotation.
Xform transposed(const Xform& r);
// The rotation that turns a bone resting along -y with its front along +z
// so that it points along `dir` with its front towards `front` (made
// perpendicular to dir).
Xform aimDown(V3 dir, V3 front);
// The same for a bone resting along +y with its front along +z.
Xform aimUp(V3 dir, V3 front);
// Rotation by `deg` degrees about a unit axis (right-handed).
Xform rotAxis(V3 axis, float deg);

// Interior angle at the middle joint, and the angle at the root between the
// root-to-target line and the first bone, for bones of lengths a and b
// reaching a target at distance d (clamped to what the bones can reach).
void reachAngles(float a, float b, float d, float& rootDeg, float& middleDeg);

// A ring of n points around centre in the plane of unit axes u and v, radii
// ru and rv, starting at angle `start` (radians) and turning from u to v.
std::vector<V3> ring(V3 centre, V3 u, V3 v, float ru, float rv, int n, float start = 0);
// A tube through rings of equal size, optionally closed at either end by a
// fan to the ring's centroid; faces wound outward from the tube's axis.
// Texture s runs around (0 at the first point of each ring, 1 after the
// last), t along the rings by the given values (0..1 when empty).
Mesh loft(const std::vector<std::vector<V3>>& rings, bool capStart, bool capEnd,
          const std::vector<float>& tAlong = {});

}  // namespace cg
