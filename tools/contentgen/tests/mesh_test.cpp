// Mesh toolkit: primitives are closed, wound outward, with unit normals on
// the outside; transforms and poses keep that, and poses keep the triangle
// count and order.
#include "mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>

namespace {

using Key = std::tuple<long, long, long>;
// Rounding to thousandths lets the same corner, computed in two triangles, give one key even when
// the floats differ slightly; for example, 0.99999 and 1.00001 both give 1000.
Key key(cg::V3 p) { return Key{std::lround(p.x * 1000), std::lround(p.y * 1000), std::lround(p.z * 1000)}; }

// Every directed edge must be matched by exactly one opposite edge.
bool closedAndConsistent(const cg::Mesh& m, std::string& why) {
    std::map<std::pair<Key, Key>, int> edges;
    for (const cg::Tri& t : m.tris)
        for (int i = 0; i < 3; ++i) edges[{key(t.v[i].p), key(t.v[(i + 1) % 3].p)}]++;
    for (const auto& e : edges) {
        // A count of 2 means, for example, two neighbouring triangles wound the same way across
        // that edge.
        if (e.second != 1) { why = "edge used twice in one direction"; return false; }
        auto back = edges.find({e.first.second, e.first.first});
        // A directed edge with no reverse is a hole in the surface.
        if (back == edges.end()) { why = "open edge"; return false; }
    }
    return true;
}

struct Prim {
    const char* name;
    cg::Mesh mesh;
    float volume;  // analytic volume
};

std::vector<Prim> primitives() {
    const float pi = 3.14159265f;
    // Expected volumes: box 2·3·4 = 24; cylinder π·1²·2; cone π·1²·3/3 = π; sphere 4/3·π·2³;
    // capsule a cylinder of radius 0.5 and length 2 plus one whole sphere of radius 0.5. lathe and
    // extrude get 0, which skips the volume check.
    return {
        {"box", cg::box(2, 3, 4), 24},
        {"cylinder", cg::cylinder(1, 2, 24), pi * 2},
        {"cone", cg::cone(1, 3, 24), pi},
        {"sphere", cg::sphere(2, 24, 16), 4.0f / 3 * pi * 8},
        {"capsule", cg::capsule(0.5f, 2, 16, 10), pi * 0.25f * 2 + 4.0f / 3 * pi * 0.125f},
        {"lathe", cg::lathe({0.5f, 1.0f, 0.3f}, {0, 1, 2}, 20, true, true), 0},
        {"extrude", cg::extrude({cg::v3(0, 0, 0), cg::v3(1, 1, 0), cg::v3(2, 1, 1)}, {0.3f, 0.2f, 0.25f}, 10), 0},
    };
}

TEST(Mesh, PrimitivesAreClosedAndWoundOutward) {
    for (const Prim& p : primitives()) {
        std::string why;
        EXPECT_TRUE(closedAndConsistent(p.mesh, why)) << p.name << ": " << why;
        float v = cg::signedVolume(p.mesh);
        // A positive signed volume means the faces point outward.
        EXPECT_GT(v, 0) << p.name;
        if (p.volume > 0) {
            EXPECT_NEAR(v, p.volume, p.volume * 0.06f) << p.name;
        }
    }
}

TEST(Mesh, NormalsAreUnitAndOnTheFaceSide) {
    for (const Prim& p : primitives()) {
        for (const cg::Tri& t : p.mesh.tris) {
            // The face normal comes from the winding. Only its sign against each vertex normal
            // matters, so it is left unnormalised.
            cg::V3 fn = cg::cross(t.v[1].p - t.v[0].p, t.v[2].p - t.v[0].p);
            for (const cg::Vert& v : t.v) {
                ASSERT_NEAR(cg::length(v.n), 1.0f, 1e-3f) << p.name;
                ASSERT_GT(cg::dot(v.n, fn), 0) << p.name;
            }
        }
    }
}

TEST(Mesh, TransformsKeepOutsideOutEvenWhenMirrored) {
    cg::Mesh s = cg::sphere(1, 16, 10);
    struct Case { const char* name; cg::Xform x; } cases[] = {
        {"rotate+move", cg::translate(cg::v3(3, 1, 2)) * cg::rotEuler(cg::v3(30, 45, 60))},
        {"squash", cg::scale(2, 0.5f, 1)},
        {"mirror x", cg::scale(-1, 1, 1)},
    };
    for (const Case& c : cases) {
        cg::Mesh m = cg::transformed(s, c.x);
        // Mirroring turns the signed volume negative unless transformed also reverses each
        // triangle's winding.
        EXPECT_GT(cg::signedVolume(m), 0) << c.name;
        for (const cg::Tri& t : m.tris) {
            cg::V3 fn = cg::cross(t.v[1].p - t.v[0].p, t.v[2].p - t.v[0].p);
            for (const cg::Vert& v : t.v) ASSERT_GT(cg::dot(v.n, fn), 0) << c.name;
        }
    }
}

TEST(Mesh, RotationsFollowTheRightHandRule) {
    // The last case shows that a product applies its right factor first: scaling (1, 1, 1) by 2,
    // then moving by (1, 2, 3), gives (3, 4, 5).
    struct Case { cg::Xform x; cg::V3 in, out; } cases[] = {
        {cg::rotX(90), cg::v3(0, 1, 0), cg::v3(0, 0, 1)},
        {cg::rotY(90), cg::v3(0, 0, 1), cg::v3(1, 0, 0)},
        {cg::rotZ(90), cg::v3(1, 0, 0), cg::v3(0, 1, 0)},
        {cg::translate(cg::v3(1, 2, 3)) * cg::scale(2, 2, 2), cg::v3(1, 1, 1), cg::v3(3, 4, 5)},
    };
    for (const Case& c : cases) {
        cg::V3 r = c.x.apply(c.in);
        EXPECT_NEAR(r.x, c.out.x, 1e-5f);
        EXPECT_NEAR(r.y, c.out.y, 1e-5f);
        EXPECT_NEAR(r.z, c.out.z, 1e-5f);
    }
}

TEST(Mesh, PosesOfAFigureKeepCountsAndFollowTheirJoints) {
    cg::Figure f;
    cg::FigurePart body;
    body.name = "test";
    body.mesh = cg::box(1, 2, 1);
    body.texture = "a.tga";
    // add returns the part's index, which serves as the arm's parent and as the arm's slot in a
    // pose.
    int b = f.add(body);
    cg::FigurePart arm;
    arm.name = "kar";
    arm.parent = b;
    arm.joint = cg::v3(0, 1, 0);
    arm.mesh = cg::transformed(cg::cylinder(0.1f, 1, 8), cg::rotZ(0));
    arm.texture = "a.tga";
    int a = f.add(arm);
    cg::Pose rest(f.parts.size()), bent(f.parts.size());
    bent.angles[a] = cg::v3(0, 0, -90);  // the arm turns from +y to +x
    // The offset moves the whole figure, which is checked on the body's first vertex below.
    bent.offset = cg::v3(0, 0.5f, 0);
    cg::GlmModel m0 = cg::figureModel(f, rest), m1 = cg::figureModel(f, bent);
    ASSERT_EQ(m0.limbs.size(), 2u);
    ASSERT_EQ(m1.limbs.size(), 2u);
    // Equal vertex counts per limb let both poses serve as frames of one animated model.
    for (size_t i = 0; i < 2; ++i) EXPECT_EQ(m0.limbs[i].verts.size(), m1.limbs[i].verts.size());
    float maxY0 = -1e9f, maxX1 = -1e9f;
    for (const cg::GlmVertex& v : m0.limbs[1].verts) maxY0 = std::max(maxY0, v.y);
    for (const cg::GlmVertex& v : m1.limbs[1].verts) maxX1 = std::max(maxX1, v.x);
    EXPECT_NEAR(maxY0, 2.0f, 1e-4f);  // joint at 1, one unit long
    EXPECT_NEAR(maxX1, 1.0f, 1e-4f);  // turned to point along +x
    EXPECT_NEAR(m1.limbs[0].verts[0].y - m0.limbs[0].verts[0].y, 0.5f, 1e-5f);
}

}  // namespace
