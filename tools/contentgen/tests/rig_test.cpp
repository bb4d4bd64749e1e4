// Skinned rigs: vertices follow their bones about the joints, blends lie
// between the bones' transforms, the reach solver's angles, aiming, and a
// person's legs placed by their ankles; lofted tubes are closed.
#include "person.h"
#include "raster.h"
#include "rig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>

namespace {

void expectNear(cg::V3 a, cg::V3 b, float tol, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
    EXPECT_NEAR(a.z, b.z, tol) << what;
}

// A rod from y = 0 to y = 2 on two bones jointed at y = 1: the lower half
// on the first bone, the upper on the second, the joint ring half and half.
cg::Rig rod() {
    cg::Rig r;
    int a = r.skel.add("a", -1, cg::v3(0, 0, 0));
    int b = r.skel.add("b", a, cg::v3(0, 1, 0));
    cg::Mesh m = cg::cylinder(0.1f, 2, 6);
    r.parts.push_back(cg::skinPart("rod", m, "t.tga", [=](cg::V3 v) {
        if (std::fabs(v.y - 1) < 1e-4f) return cg::blend(a, b, 0.5f);
        return cg::only(v.y < 1 ? a : b);
    }));
    return r;
}

TEST(Rig, VerticesTurnWithTheirBonesAboutTheJoint) {
    cg::Rig r = rod();
    // cylinder() has rings only at its ends, so add the joint ring by hand
    cg::SkinTri t;
    for (int i = 0; i < 3; ++i) {
        t.v[i].p = cg::v3(i == 0 ? 0.1f : 0, 1, i == 1 ? 0.1f : 0);
        t.v[i].n = cg::v3(0, 0, 1);
        t.v[i].inf = cg::blend(0, 1, 0.5f);
    }
    r.parts[0].tris.push_back(t);
    cg::RigPose rest(2), bent(2);
    bent.rot[1] = cg::rotZ(90);  // the upper half turns to point along -x
    bent.offset = cg::v3(0, 0, 3);
    cg::GlmModel m0 = r.model(rest), m1 = r.model(bent);
    ASSERT_EQ(m0.limbs[0].verts.size(), m1.limbs[0].verts.size());
    for (size_t i = 0; i < m0.limbs[0].verts.size(); ++i) {
        const cg::GlmVertex &v0 = m0.limbs[0].verts[i], &v1 = m1.limbs[0].verts[i];
        cg::V3 p0 = cg::v3(v0.x, v0.y, v0.z), p1 = cg::v3(v1.x, v1.y, v1.z);
        cg::V3 moved = p0 + bent.offset;
        if (p0.y > 1.001f) moved = cg::v3(-(p0.y - 1), 1 + p0.x, p0.z) + bent.offset;
        else if (p0.y > 0.999f) moved = (moved + cg::v3(-(p0.y - 1), 1 + p0.x, p0.z) + bent.offset) * 0.5f;
        expectNear(p1, moved, 1e-4f, "vertex " + std::to_string(i));
        EXPECT_NEAR(std::sqrt(v1.nx * v1.nx + v1.ny * v1.ny + v1.nz * v1.nz), 1.0f, 1e-4f);
    }
}

TEST(Rig, ReachAnglesSolveTheTriangleAndClampWhatCannotBeReached) {
    struct Case { float a, b, d, root, middle, tol; } cases[] = {
        {3, 4, 5, 53.130f, 90.0f, 0.01f},  // right angle at the middle joint
        {1, 1, 2, 0.0f, 180.0f, 1.5f},     // just straight (kept a hair short of it)
        {1, 1, 3, 0.0f, 180.0f, 1.5f},     // too far: straight towards the target
        {2, 1, 0, 0.0f, 0.0f, 1.5f},       // too near: folded
    };
    for (const Case& c : cases) {
        float root, middle;
        cg::reachAngles(c.a, c.b, c.d, root, middle);
        EXPECT_NEAR(root, c.root, c.tol) << c.a << " " << c.b << " " << c.d;
        EXPECT_NEAR(middle, c.middle, c.tol) << c.a << " " << c.b << " " << c.d;
    }
}

TEST(Rig, AimingTurnsTheRestFrameOntoTheGivenOne) {
    cg::V3 dir = cg::normalize(cg::v3(1, -2, 0.5f)), front = cg::v3(0, 0.3f, 1);
    cg::Xform r = cg::aimDown(dir, front);
    expectNear(r.applyLinear(cg::v3(0, -1, 0)), dir, 1e-5f, "along");
    cg::V3 f = r.applyLinear(cg::v3(0, 0, 1));
    EXPECT_NEAR(cg::dot(f, dir), 0, 1e-5f);
    EXPECT_GT(cg::dot(f, front), 0.9f);  // as close to the hint as a right angle allows
    cg::Xform up = cg::aimUp(dir, front);
    expectNear(up.applyLinear(cg::v3(0, 1, 0)), dir, 1e-5f, "up");
}

TEST(Rig, LegsReachTheirAnklesWithKneesForward) {
    cg::Person p = cg::buildPerson(cg::Build{}, "t");
    cg::RigPose pose = cg::restPose(p);
    pose.rot[p.pelvis] = cg::rotY(12) * cg::rotX(-5);
    pose.offset = cg::v3(0, -6, 2);
    const cg::V3 targets[2] = {cg::v3(6, 8, 14), cg::v3(-5, 4.6f, -18)};
    for (int side = 0; side < 2; ++side) {
        cg::setLeg(pose, p, side, targets[side], cg::v3(0, 0, 1), 20);
        std::vector<cg::Xform> skin = p.rig.skinning(pose);
        const cg::Skeleton& s = p.rig.skel;
        expectNear(skin[p.foot[side]].apply(s.bones[p.foot[side]].joint), targets[side], 1e-3f, "ankle");
        cg::V3 hip = skin[p.thigh[side]].apply(s.bones[p.thigh[side]].joint);
        cg::V3 knee = skin[p.shin[side]].apply(s.bones[p.shin[side]].joint);
        cg::V3 mid = (hip + targets[side]) * 0.5f;
        EXPECT_GT(knee.z, mid.z) << "the knee bends forwards";
        EXPECT_NEAR(cg::length(knee - hip), p.thighLen, 1e-3f);
    }
}

TEST(Rig, LoftedTubesAreClosedAndWoundOutward) {
    std::vector<std::vector<cg::V3>> rings = {
        cg::ring(cg::v3(0, 0, 0), cg::v3(1, 0, 0), cg::v3(0, 0, 1), 1, 0.6f, 7),
        cg::ring(cg::v3(0.3f, 1, 0), cg::v3(1, 0, 0), cg::v3(0, 0, 1), 0.8f, 0.8f, 7),
        cg::ring(cg::v3(0, 2, 0.2f), cg::v3(1, 0, 0), cg::v3(0, 0, 1), 0.4f, 0.5f, 7)};
    cg::Mesh m = cg::loft(rings, true, true);
    EXPECT_EQ(m.tris.size(), 2u * 7 * 2 + 2 * 7);
    EXPECT_GT(cg::signedVolume(m), 0);
    // every directed edge has its opposite: closed and consistently wound
    std::map<std::pair<std::tuple<long, long, long>, std::tuple<long, long, long>>, int> edges;
    auto key = [](cg::V3 p) { return std::make_tuple(std::lround(p.x * 1e4), std::lround(p.y * 1e4), std::lround(p.z * 1e4)); };
    for (const cg::Tri& t : m.tris)
        for (int i = 0; i < 3; ++i) edges[{key(t.v[i].p), key(t.v[(i + 1) % 3].p)}]++;
    for (const auto& e : edges) {
        EXPECT_EQ(e.second, 1);
        EXPECT_EQ(edges.count({e.first.second, e.first.first}), 1u);
    }
}

TEST(Raster, DrawsTheModelInsideTheViewOverTheBackground) {
    cg::GlmModel m;
    m.limbs.push_back(cg::meshLimb("kocka", cg::box(2, 2, 2), "t.tga"));
    cg::Image tex(4, 4, cg::hex(0xff0000));
    cg::TextureLookup lookup = [&](const std::string&) { return &tex; };
    const cg::Color bg = cg::hex(0x0000ff);
    cg::Bounds b = cg::modelBounds(m);
    cg::Image img = cg::renderModel(m, lookup, cg::fitView(b, cg::v3(1, 0.7f, 1.4f)), 64, bg);
    ASSERT_EQ(img.w, 64);
    const cg::Color centre = img.at(32, 32), corner = img.at(1, 1);
    EXPECT_GT(centre.r, 0.4f);   // lit red cube
    EXPECT_LT(centre.b, 0.05f);
    EXPECT_EQ(corner.b, 1.0f);   // background
    int dark = 0;
    for (const cg::Color& c : img.px) dark += c.r + c.g + c.b < 0.2f;
    EXPECT_GT(dark, 40);  // an outline round the silhouette
}

}  // namespace
