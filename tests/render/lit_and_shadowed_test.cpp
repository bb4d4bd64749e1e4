// Lights and shadows in real engine frames, compared with golden pictures: a
// ball lit by two coloured point lights, red from the left and blue from the
// right; and a crate on the show's "kavrel" landscape casting a shadow-map
// shadow across the ground, the shadow light low to its south-east.
//
// Regenerating the golden pictures after an intended change of the drawing
// (from the source tree, after a build), one process per test as ctest runs
// them, in one command:
//   for t in BallLitByTwoPointLightsMatchesGolden CrateShadowOnTheKavrelGroundMatchesGolden; do VEXEL_UPDATE_GOLDEN=1 VEXEL_FIXTURES=$PWD/tests/fixtures VEXEL_DIST=$PWD/build/dist xvfb-run -a -s "-screen 0 800x600x24" build/tests/test_render_lit_and_shadowed_test --gtest_filter=LitAndShadowed.$t; done
// rewrites tests/fixtures/golden/two_point_lights.png and kavrel_shadow.png;
// look at them before committing.
#include <gtest/gtest.h>

#include <GL/glew.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/engine_init.h"
#include "core/core_globals.h"
#include "core/frame_clock.h"
#include "core/polygon_pool.h"
#include "cube_model.h"
#include "core/view_angles.h"
#include "render/frame.h"
#include "render/lights.h"
#include "render/shadows.h"
#include "render/terrain_drawer.h"
#include "resources/landscape.h"
#include "resources/resource_tables.h"
#include "resources/texture_cache.h"
#include "test_support.h"
#include "world/cameras.h"
#include "world/instances.h"
#include "world/terrain_height.h"

namespace {

constexpr int kW = 800, kH = 600;
constexpr uint32_t kModel = 150;  // lit (above 80), never distance-culled (up to 199)

std::string distDir() {
    const char* d = std::getenv("VEXEL_DIST");
    return d ? d : "../dist";
}

// Loads the engine into the test window; the caller picks the post-processing mode.
void loadEngine(uint8_t hdr) {
    vxtest::ensureGLWindow();
    glgyarto = reinterpret_cast<const char*>(glGetString(GL_VENDOR));
    glrenderelo = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    felbontasx = kW;
    felbontasy = kH;
    RENDERELESPRECIZITAS = 1024;
    ARNYEK_SPECIALIS_NEMXYMINOSEG_LEHET = 1;  // what a screen 600 pixels high sets
    LehetHDR = hdr;
    vxtest::loadEngineQuietly();
    Celllathatosag = 480.0f;
    KorvonalSzelessegeAlap = 3.87f;
    ennyitvarfpsszamelott = 1000000;  // a steady rate: no measurement in the test
    fps = fpss = 100.0;
}

// A ball of radius r at the stored root (x, y, -z): `rings` x `segments`
// quads of smooth-normal triangles in one limb, drawn by the immediate path.
void placeBall(uint32_t m, float r, float x, float y, float storedZ, uint32_t tex) {
    const int rings = 16, segments = 24;
    const float pi = 3.14159265f;
    auto vertex = [&](float* p, int ring, int seg) {
        const float th = pi * ring / rings, ph = 2 * pi * seg / segments;
        const float n[3] = {std::sin(th) * std::cos(ph), std::cos(th), std::sin(th) * std::sin(ph)};
        p[0] = static_cast<float>(seg) / segments * 4;
        p[1] = static_cast<float>(ring) / rings * 2;
        for (int a = 0; a < 3; ++a) {
            p[2 + a] = n[a];
            p[5 + a] = r * n[a];
        }
    };
    uint64_t* w = ModellekLimbTulajdonsagaiO[m][1];
    w[3] = OsszesBetoltottSokszog + 1;
    for (int i = 0; i < rings; ++i)
        for (int j = 0; j < segments; ++j) {
            // Counter-clockwise seen from outside.
            const int quad[2][3][2] = {{{i, j}, {i + 1, j + 1}, {i + 1, j}}, {{i, j}, {i, j + 1}, {i + 1, j + 1}}};
            for (auto& t : quad) {
                tagSOKSZOG* rec = Modellek[++OsszesBetoltottSokszog];
                for (int k = 0; k < 3; ++k) vertex(&rec->v[8 * k], t[k][0], t[k][1]);
            }
        }
    w[4] = OsszesBetoltottSokszog;
    w[5] = tex;
    ++OsszesBetoltottSokszog;  // the empty record that closes a model
    ModellekTulajdonsagai[m][0] = 1;
    ModellekTulajdonsagai[m][1] = 1;
    ModellekTulajdonsagai[m][2] = 1;
    ModellekTulajdonsagai[m][3] = 0;
    ModellekTulajdonsagai[m][9] = 0;
    MODELL_CULL_VANE[m] = 2;
    float* root = ModellekLimbTulajdonsagai[m][0];
    root[0] = x;
    root[1] = y;
    root[2] = storedZ;
}

// The eye and its look angles towards a point, as the show's camera cut
// stores them (pi as 3.14).
void cutCamera(float ex, float ey, float ez, float lx, float ly, float lz) {
    kamerax = -ex;
    kameray = -ey;
    kameraz = ez;
    const float dx = lx - ex, dz = lz - ez, dy = ey - ly;
    const float toDeg = 57.324840764f;
    const float a = dz == 0 ? 0.0f : static_cast<float>(std::atan(std::fabs(dx) / std::fabs(dz)) * toDeg);
    if (dz > 0)
        yrot = dx >= 0 ? a : 360 - a;
    else if (dz == 0)
        yrot = dx >= 0 ? 90.0f : 270.0f;
    else
        yrot = dx >= 0 ? 180 - a : 180 + a;
    const float h = std::sqrt(dx * dx + dz * dz);
    const float b = h == 0 ? 0.0f : static_cast<float>(std::atan(std::fabs(dy) / h) * toDeg);
    xrot = ly < ey ? b : (ly > ey ? 360 - b : 0.0f);
    zrot = 0.0f;
}

class LitAndShadowed : public ::testing::Test {};

}  // namespace

TEST_F(LitAndShadowed, BallLitByTwoPointLightsMatchesGolden) {
    vxtest::RunTree tree;
    loadEngine(255);  // straight into the window
    const uint8_t white[3] = {235, 235, 235}, grey[3] = {200, 200, 200};
    vxcube::checkerTexture(17, white, grey);
    placeBall(kModel, 1.5f, 0.0f, 0.0f, -7.0f, 17);
    ModellekTulajdonsagai[kModel][3] = 1;  // neither cel shading nor outline: the lights alone
    // A warm light left of the ball and a blue one right of it, a little in
    // front; both reach the ball's centre (world z 7, in front of the eye).
    // Each light also sets the material's ambient colour, and with colour
    // material on GL keeps the first, so the blue light is tinted by it.
    FenyMegad(1, true, -2.2f, 0.8f, 6.0f, 1.3f, 0.9f, 0.6f, 3.0f);
    FenyMegad(2, true, 2.2f, -0.4f, 6.0f, 0.2f, 0.6f, 3.2f, 3.0f);
    glClearColor(0, 0, 0, 1);
    BrvoMindentRenderel();
    const std::vector<uint8_t> frame = vxtest::grabBackBuffer(0, 0, kW, kH);

    // Along the ball's middle row: warm at the left rim, blue at the right
    // rim, both brighter than the middle between the lights.
    auto at = [&](int x) { return &frame[(static_cast<size_t>(kH / 2) * kW + x) * 3]; };
    auto sum = [](const uint8_t* c) { return c[0] + c[1] + c[2]; };
    const uint8_t *left = at(310), *middle = at(430), *right = at(492);
    EXPECT_GT(left[0], left[2]);
    EXPECT_GT(right[2], right[0] + 60);
    EXPECT_GT(sum(left), sum(middle));
    EXPECT_GT(sum(right), sum(middle));

    vxtest::expectMatchesGolden("two_point_lights", 160, 120, vxtest::cropAndShrink(frame, kW, 240, 180, 320, 240, 2));
}

TEST_F(LitAndShadowed, CrateShadowOnTheKavrelGroundMatchesGolden) {
    vxtest::ensureGLWindow();
    ASSERT_EQ(chdir((distDir() + "/bin").c_str()), 0) << distDir();
    loadEngine(0);  // shadow maps need the render square
    ASSERT_EQ(hwShadow, 1) << "the renderer has no depth textures";
    EgboltTexturaz("panor.tga");
    AltalanosTalajTextura("talaj91.tga");
    TajBetolt("kavrel");
    ASSERT_EQ(VanBetoltottTalaj, 1);
    viztukrozodesvan = 0;
    const uint8_t stone[3] = {200, 190, 170}, dark[3] = {150, 140, 125};
    vxcube::checkerTexture(17, stone, dark);

    // A crate on the ground west of the eye, the eye looking down at it.
    const float gx = 236.0f, gz = -332.0f;
    const float g = TalajMagassagaY(gx, gz);
    vxcube::placeCube(kModel, 1.2f, gx, g + 1.2f, -gz, 0.0f, 20.0f, 17, 17);
    Arnyek(kModel, 1, 0);  // casts into the shadow map
    cutCamera(gx + 16, g + 9, gz + 2, gx, g, gz);
    // Shadow light 1 low in the south-east, aimed past the crate.
    Arnyek1(gx + 9, g + 8, gz + 6, gx - 2, g, gz - 2);
    // The ground lets what lies behind it show where it is in shadow; with
    // the sky hidden that is the black of the cleared frame.
    for (uint32_t m = 3; m <= 5; ++m) Modelllatszik(m, false);

    // Dark pixels below the far hills (the terrain window leaves a gap to
    // the sky at the top right), with and without shadow maps.
    auto darkPixels = [](const std::vector<uint8_t>& f) {
        int n = 0;
        for (size_t i = static_cast<size_t>(100) * kW * 3; i < f.size(); i += 3)
            n += f[i] < 24 && f[i + 1] < 24 && f[i + 2] < 24;
        return n;
    };
    ModellekNullbanSpecialisArnyeklehete = 0;
    BrvoMindentRenderel();
    const int unshadowed = darkPixels(vxtest::grabBackBuffer(0, 0, kW, kH));
    ModellekNullbanSpecialisArnyeklehete = 1;
    BrvoMindentRenderel();
    const std::vector<uint8_t> frame = vxtest::grabBackBuffer(0, 0, kW, kH);
    EXPECT_GT(darkPixels(frame), unshadowed + 1000) << "the crate's shadow on the ground";

    // The middle 600 x 450 of the frame, shrunk by 3.
    vxtest::expectMatchesGolden("kavrel_shadow", 200, 150, vxtest::cropAndShrink(frame, kW, 100, 90, 600, 450, 3));
}
