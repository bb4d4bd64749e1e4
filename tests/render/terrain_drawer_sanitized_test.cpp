// Terrain and water drawing, under AddressSanitizer and UBSan. The passes
// draw into GL feedback mode, seen straight from above (or from below for
// the reflection), so every corner comes back with its position, colour and
// texture coordinate; the window and the colour query are checked directly.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "app/engine_init.h"
#include "core/core_globals.h"
#include "core/frame_clock.h"
#include "core/view_angles.h"
#include "render/draw_inputs.h"
#include "render/terrain_drawer.h"
#include "resources/resource_tables.h"
#include "world/cameras.h"
#include "test_support.h"

namespace {

constexpr float kSide = 8192.0f;  // feedback viewport: one unit a pixel

struct Corner {
    float x, y, z, r, g, b, a, s, t;
};
using Polygon = std::vector<Corner>;

// Draws one pass into GL feedback and returns its polygons in world units.
std::vector<Polygon> capture(char pass, bool fromBelow = false) {
    static std::vector<GLfloat> buf(1 << 23);
    glFeedbackBuffer(static_cast<GLsizei>(buf.size()), GL_3D_COLOR_TEXTURE, buf.data());
    glRenderMode(GL_FEEDBACK);
    glViewport(0, 0, static_cast<GLsizei>(kSide), static_cast<GLsizei>(kSide));
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    if (fromBelow)
        glOrtho(0, kSide, 0, kSide, -1000, 1000);
    else
        glOrtho(0, kSide, -kSide, 0, -1000, 1000);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotatef(fromBelow ? -90.0f : 90.0f, 1, 0, 0);
    TalajKirajzol(pass);
    const GLint n = glRenderMode(GL_RENDER);
    EXPECT_GE(n, 0) << "feedback buffer overflow";

    std::vector<Polygon> polys;
    for (GLint i = 0; i < n;) {
        const GLfloat token = buf[i++];
        if (token != GL_POLYGON_TOKEN) {
            ADD_FAILURE() << "unexpected feedback token " << token;
            break;
        }
        const int count = static_cast<int>(buf[i++]);
        Polygon p;
        for (int k = 0; k < count; ++k, i += 11) {
            const GLfloat* v = &buf[i];
            Corner c;
            c.x = v[0];
            c.z = fromBelow ? v[1] : kSide - v[1];
            c.y = fromBelow ? 1000.0f * (2.0f * v[2] - 1.0f) : 1000.0f * (1.0f - 2.0f * v[2]);
            c.r = v[3], c.g = v[4], c.b = v[5], c.a = v[6];
            c.s = v[7], c.t = v[8];
            p.push_back(c);
        }
        polys.push_back(p);
    }
    return polys;
}

// Quads drawn: a quad may come back as one polygon or as two triangles.
int quads(const std::vector<Polygon>& polys) {
    int corners = 0;
    for (const Polygon& p : polys) corners += static_cast<int>(p.size()) - 2;
    return corners / 2;
}

// The corner at world (x, z) of the quad whose first corner is (qx, qz)
// (cells, so the quad spans 4 qx .. 4 qx + 4); null when not drawn. `tol`
// allows for the reflection's waves.
const Corner* cornerOf(const std::vector<Polygon>& polys, int qx, int qz, int i, int j, float tol = 0.01f) {
    for (const Polygon& p : polys) {
        float minx = 1e9f, minz = 1e9f;
        for (const Corner& c : p) {
            minx = std::fmin(minx, c.x);
            minz = std::fmin(minz, c.z);
        }
        if (std::fabs(minx - 4.0f * qx) > 1.0f || std::fabs(minz - 4.0f * qz) > 1.0f) continue;
        for (const Corner& c : p)
            if (std::fabs(c.x - 4.0f * i) < tol && std::fabs(c.z - 4.0f * j) < tol) return &c;
    }
    return nullptr;
}

uint8_t* cell(int x, int z) { return talaj[x * TALAJ_MERET + z]; }

class TerrainDrawer : public ::testing::Test {
protected:
    void SetUp() override {
        vxtest::ensureGLWindow();
        vx_buildLookupTables();
        multitexturing = 1;
        fpss = 40.0;
        // A 64 x 64 landscape at byte 140, colour red 100, green 150, blue 200.
        for (auto& c : talaj) {
            c[0] = 140;
            c[1] = 100;
            c[2] = 150;
            c[3] = 200;
        }
        talajmax = talajmaz = 64;
        VanBetoltottTalaj = 1;
        talajlatotav = 4.0f;
        lookAt(32, 10);
    }
    // Puts the window's centre on the middle of cell (cx, cz), looking along
    // +z with no pitch: the window holds cells cx - 3 .. cx + 3, cz - 3 .. cz + 3.
    static void lookAt(int cx, int cz) {
        xrot = yrot = zrot = 0.0f;
        kamerax = -(4.0 * cx + 2.0);
        kameray = -10.0;
        kameraz = -(4.0 * cz + 2.0) - 3.8 * talajlatotav;
    }
    // Gives every row of column x the height byte h.
    static void column(int x, uint8_t h) {
        for (int z = 0; z < TALAJ_MERET; ++z) cell(x, z)[0] = h;
    }
};

}  // namespace

TEST_F(TerrainDrawer, GroundCornersTakeHeightShadeAlphaAndTexture) {
    cell(30, 10)[0] = 0;    // a hole
    cell(31, 10)[0] = 128;  // the water line: y = 0
    cell(32, 10)[0] = 120;
    cell(33, 10)[0] = 121;
    cell(34, 10)[0] = 150;
    cell(34, 11)[0] = 147;  // 2 % lower than the cell before it in z: ratio 0.98
    cell(35, 10)[0] = 150;
    cell(35, 11)[0] = 144;  // 4 % lower: the shade's floor

    std::vector<Polygon> polys = capture(0);
    EXPECT_EQ(quads(polys), 8 * 8 - 1);  // cells 28..35 by 6..13, less the hole
    EXPECT_EQ(cornerOf(polys, 30, 10, 30, 10), nullptr);  // the hole's own quad
    const Corner* c = cornerOf(polys, 29, 10, 30, 10);   // its corner in the quad beside it
    ASSERT_NE(c, nullptr);
    EXPECT_NEAR(c->y, -64.0f, 1e-3f);
    EXPECT_FLOAT_EQ(c->g, 150 * 0.7f / 255);  // a zero-height corner takes the full shade

    const struct {
        int i, j;
        float y, shade, alpha;
    } corners[] = {
        {31, 10, 0.0f, 0.7f, 1.0f}, {32, 10, -4.0f, 0.7f, 0.4f}, {33, 10, -3.5f, 0.7f, 1.0f},
        {34, 10, 11.0f, 0.406f, 1.0f}, {35, 10, 11.0f, 0.35f, 1.0f}, {33, 12, 6.0f, 0.7f, 1.0f},
    };
    for (const auto& e : corners) {
        SCOPED_TRACE(testing::Message() << "corner " << e.i << ", " << e.j);
        c = cornerOf(polys, e.i, e.j, e.i, e.j);
        ASSERT_NE(c, nullptr);
        EXPECT_NEAR(c->y, e.y, 1e-3f);
        EXPECT_NEAR(c->r, 100 * e.shade / 255, 1e-5f);
        EXPECT_NEAR(c->b, 200 * e.shade / 255, 1e-5f);
        EXPECT_FLOAT_EQ(c->a, e.alpha);
    }

    // The texture repeats every 32 cells: s runs 31/32 .. 1 over x = 31 and
    // 0 .. 1/32 over x = 32; t likewise in z.
    EXPECT_FLOAT_EQ(cornerOf(polys, 31, 11, 31, 11)->s, 31.0f / 32);
    EXPECT_FLOAT_EQ(cornerOf(polys, 31, 11, 32, 11)->s, 1.0f);
    EXPECT_FLOAT_EQ(cornerOf(polys, 32, 11, 32, 11)->s, 0.0f);
    EXPECT_FLOAT_EQ(cornerOf(polys, 32, 11, 33, 12)->s, 1.0f / 32);
    EXPECT_FLOAT_EQ(cornerOf(polys, 32, 11, 33, 12)->t, 12.0f / 32);

    // Opaque in pass 3, and in pass 0 without water.
    for (char pass : {3, 0}) {
        TalajViz = pass == 0 ? 0 : 1;
        polys = capture(pass);
        EXPECT_FLOAT_EQ(cornerOf(polys, 32, 10, 32, 10)->a, 1.0f) << int(pass);
        EXPECT_EQ(quads(polys), 8 * 8 - 1) << int(pass);  // no water while it is switched off
    }
}

TEST_F(TerrainDrawer, ReflectionMirrorsTheGroundAboveTheWaterLine) {
    const uint8_t heights[] = {128, 128, 129, 130, 131, 140, 128, 128};  // columns 28..35
    for (int k = 0; k < 8; ++k) column(28 + k, heights[k]);
    std::vector<Polygon> polys = capture(5, true);
    EXPECT_EQ(quads(polys), 4 * 8);  // columns 30..33: a byte of 128 is not mirrored

    // A corner's alpha comes from its own cell (first and fourth corner) or
    // from the cell one further in z (second and third); y is mirrored and
    // the wave moves it sideways by (h - 128) / 20.
    const struct {
        int qx, i, j;  // quad (qx, 10), its corner (i, j)
        float y, alpha;
    } corners[] = {
        {30, 30, 10, -0.5f, 0.0f},  // first corner: its own 129
        {30, 31, 10, -1.0f, 0.0f},  // second: 130 at (31, 11)
        {31, 32, 11, -1.5f, 1.0f},  // third: 131 at (32, 12)
        {32, 32, 11, -1.5f, 1.0f},  // fourth: its own 131
        {32, 33, 10, -6.0f, 1.0f},  {33, 33, 11, -6.0f, 1.0f},
        {33, 34, 11, 0.0f, 0.0f},   // third: 128 at (34, 12), unmoved on the water line
    };
    for (const auto& e : corners) {
        SCOPED_TRACE(testing::Message() << "corner " << e.i << ", " << e.j << " of quad " << e.qx);
        const Corner* c = cornerOf(polys, e.qx, 10, e.i, e.j, 0.7f);
        ASSERT_NE(c, nullptr);
        EXPECT_NEAR(c->y, e.y, 1e-3f);
        EXPECT_NEAR(c->a, 0.85f * e.alpha, 1e-6f);
        const float moved = std::hypot(c->x - 4.0f * e.i, c->z - 4.0f * e.j);
        EXPECT_NEAR(moved, -e.y / 10, 1e-3f);
    }

    viztukrozodesvan = 0;
    EXPECT_TRUE(capture(5, true).empty());
}

TEST_F(TerrainDrawer, WaterLiesOverLowCellsInFrames) {
    const uint8_t heights[] = {140, 100, 105, 112, 118, 123, 127, 132};  // columns 28..35
    for (int k = 0; k < 8; ++k) column(28 + k, heights[k]);
    EXPECT_TRUE(capture(1).empty());  // switched off as built

    vizkivankapcsolva = 0;
    GLuint frames[9];
    glGenTextures(9, frames);
    for (int k = 1; k <= 8; ++k) {
        viztipus2adatok[k] = 100 + k;
        texture[100 + k] = frames[k];
    }
    viztipus2ittart = 8.9f;  // 20 frames a second at 40 frames: the next step passes 9
    std::vector<Polygon> polys = capture(1);
    EXPECT_EQ(viztipus2ittart, 1.0f);
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(static_cast<GLuint>(bound), frames[1]);

    // Water lies over cells of 131 or less near the reference cell (32, 6),
    // or not behind the window's centre (32.5, 10.5) along the view (-z).
    const struct {
        int x, z;
        bool water;
    } cells[] = {{28, 10, false}, {35, 10, false}, {29, 6, true}, {34, 13, false},
                 {32, 12, false}, {32, 13, false}, {29, 13, true}, {29, 12, true}};
    for (const auto& e : cells)
        EXPECT_EQ(cornerOf(polys, e.x, e.z, e.x, e.z) != nullptr, e.water) << "cell " << e.x << ", " << e.z;
    const int water = quads(polys);
    const struct {
        int i, j;
        bool fourth;
        float g, a;
    } corners[] = {
        {29, 10, false, 0.7f, 0.8f},   {29, 11, true, 0.7f, 0.8f},    {30, 10, false, 0.7f, 0.8f},
        {30, 11, true, 0.75f, 0.68f},  {31, 10, false, 0.75f, 0.68f}, {32, 10, false, 0.8f, 0.63f},
        {33, 10, false, 0.85f, 0.6f},  {34, 10, false, 0.9f, 0.4f},
    };
    for (const auto& e : corners) {
        SCOPED_TRACE(testing::Message() << "corner " << e.i << ", " << e.j);
        // the fourth corner of quad (i, j - 1), else the first corner of quad (i, j)
        const Corner* c = e.fourth ? cornerOf(polys, e.i, e.j - 1, e.i, e.j) : cornerOf(polys, e.i, e.j, e.i, e.j);
        ASSERT_NE(c, nullptr);
        EXPECT_NEAR(c->y, -0.5f, 1e-3f);
        EXPECT_FLOAT_EQ(c->g, e.g);
        EXPECT_FLOAT_EQ(c->a, e.a);
        EXPECT_FLOAT_EQ(c->s, 0.1f);
        EXPECT_FLOAT_EQ(c->t, e.fourth ? 0.7f : 0.1f);
    }

    // Pass 3: the ground, then the water.
    polys = capture(3);
    EXPECT_EQ(quads(polys), 8 * 8 + water);
    EXPECT_EQ(viztipus2ittart, 1.5f);

    // The frame table has 256 entries, whatever the frame count says.
    viztipus2ennyi = 100000;
    viztipus2ittart = 255.9f;
    capture(1);
    EXPECT_EQ(viztipus2ittart, 1.0f);
}

TEST_F(TerrainDrawer, WindowKeepsClearOfTheEdges) {
    const struct {
        const char* what;
        uint16_t extentX, extentZ;
        int cx, cz;
        float pitch, yaw;
        int x0, x1, z0, z1;
    } cases[] = {
        {"camera at the map's corner", 64, 64, 0, 0, 0, 0, 2, 4, 2, 4},
        {"camera past the far corner", 64, 64, 70, 70, 0, 0, 66, 62, 66, 62},
        {"two cells from the far edges", 64, 64, 61, 61, 0, 0, 57, 62, 57, 62},
        {"a grid-wide map stops at 1022", 1024, 1023, 1022, 1022, 0, 0, 1018, 1022, 1018, 1021},
        {"an extent past the grid stops at 1022 too", 5000, 5000, 1022, 1022, 0, 0, 1018, 1022, 1018, 1022},
        {"an empty grid", 4, 4, 2, 2, 0, 0, 2, 2, 2, 2},
        {"angles beyond a turn", 64, 64, 30, 30, -360, 720, 26, 34, 26, 34},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        talajmax = c.extentX;
        talajmaz = c.extentZ;
        lookAt(c.cx, c.cz);
        xrot = c.pitch;
        yrot = c.yaw;
        vxTerrainWindow w = vx_terrainWindow();
        EXPECT_EQ(w.x0, c.x0);
        EXPECT_EQ(w.x1, c.x1);
        EXPECT_EQ(w.z0, c.z0);
        EXPECT_EQ(w.z1, c.z1);
    }
    // A turned view reads the tables at the wrapped angle.
    talajmax = talajmaz = 1000;
    talajlatotav = 64;
    lookAt(500, 500);
    xrot = 30.5f;
    yrot = 100.2f;
    const vxTerrainWindow a = vx_terrainWindow();
    xrot = 30.5f - 720.0f;
    yrot = 100.2f + 1080.0f;
    const vxTerrainWindow b = vx_terrainWindow();
    EXPECT_EQ(a.x0, b.x0);
    EXPECT_EQ(a.z0, b.z0);
    EXPECT_NEAR(a.Kx, b.Kx, 1e-3);
    EXPECT_NEAR(a.Kz, b.Kz, 1e-3);
    // Cameras off any scale draw an empty window rather than read elsewhere.
    for (double v : {1e30, -1e30, static_cast<double>(NAN), static_cast<double>(INFINITY)}) {
        kamerax = kameraz = v;
        xrot = yrot = static_cast<float>(v);
        EXPECT_EQ(quads(capture(0)), 0) << v;
    }
}

TEST_F(TerrainDrawer, EveryPassPutsCameraAndStateBack) {
    for (char pass : {5, 0, 3, 1, 7}) {
        SCOPED_TRACE(int(pass));
        lookAt(20, 20);
        const double x = kamerax, y = kameray, z = kameraz;
        regitexr1 = 9;
        SzelX = Szelero = 1.0;
        KorvonalKirajzolhat = IttMultiTexturazasVan = 1;
        vizkivankapcsolva = 0;
        capture(pass);
        EXPECT_EQ(kamerax, x);
        EXPECT_EQ(kameray, y);
        EXPECT_EQ(kameraz, z);
        EXPECT_EQ(regitexr1, 0u);
        EXPECT_EQ(SzelX, 0.005);
        EXPECT_EQ(Szelero, 0.01);
        EXPECT_EQ(KorvonalKirajzolhat, 0);
        EXPECT_EQ(IttMultiTexturazasVan, 0);
        GLint depthFunc = 0;
        GLboolean depthMask = GL_FALSE;
        glGetIntegerv(GL_DEPTH_FUNC, &depthFunc);
        glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask);
        EXPECT_EQ(depthFunc, GL_LESS);
        EXPECT_EQ(depthMask, GL_TRUE);
        EXPECT_FALSE(glIsEnabled(GL_BLEND));
        EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));
        EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
        EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
    }
}

TEST_F(TerrainDrawer, GroundColourQuery) {
    cell(3, 5)[0] = 0;
    cell(4, 6)[0] = 150;
    cell(4, 7)[0] = 147;  // 2 % lower than the cell before it in z: shade 0.406
    cell(63, 63)[1] = 10;
    const struct {
        const char* what;
        float x, z;
        bool answers;
        float red;
    } cases[] = {
        {"a cell", 17.5f, 27.9f, true, 100 * 0.406f / 255},
        {"x below 0", -0.1f, 4, false, 0},
        {"z below 0", 4, -0.1f, false, 0},
        {"a hole", 12, 20, false, 0},
        {"the last cell of the extent", 255.9f, 255.9f, true, 10 * 0.7f / 255},
        {"past the extent", 256, 4, false, 0},
        {"off any scale", 1e30f, NAN, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        float r = -1, g = -1, b = -1;
        TalajSzine(c.x, c.z, r, g, b);
        EXPECT_NEAR(r, c.answers ? c.red : -1.0f, 1e-6f);
    }
    VanBetoltottTalaj = 0;
    float r = -1, g = -1, b = -1;
    TalajSzine(17.5f, 27.9f, r, g, b);
    EXPECT_EQ(r, -1.0f);
}
