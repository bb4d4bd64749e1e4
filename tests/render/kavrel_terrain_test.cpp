// The show's landscape in a real frame: the generated sky, general ground
// and "kavrel" maps from the run tree, loaded as the loading stage loads
// them, seen from the camera of the show's formation flight over cell
// (58, 84), looking west across the plain to the hills; compared with a
// golden picture.
//
// Regenerating the golden picture after an intended change of the drawing
// (from the source tree, after a build), in one command:
//   VEXEL_UPDATE_GOLDEN=1 VEXEL_FIXTURES=$PWD/tests/fixtures VEXEL_DIST=$PWD/build/dist xvfb-run -a -s "-screen 0 800x600x24" build/tests/test_render_kavrel_terrain_test --gtest_filter=KavrelTerrain.HillsUnderADuskSkyMatchGolden
// rewrites tests/fixtures/golden/kavrel_terrain.png; look at it before
// committing.
//
// The frame time: with VEXEL_TERRAIN_FRAMES=<n> set, the same command with
// --gtest_filter=KavrelTerrain.FrameTimeMedian prints the median time of n
// frames at 800 x 600, with and without the landscape.
#include <gtest/gtest.h>

#include <GL/glew.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/engine_init.h"
#include "core/core_globals.h"
#include "core/polygon_pool.h"
#include "core/view_angles.h"
#include "render/frame.h"
#include "render/terrain_drawer.h"
#include "resources/landscape.h"
#include "resources/resource_tables.h"
#include "resources/texture_cache.h"
#include "world/cameras.h"
#include "test_support.h"

namespace {

constexpr int kW = 800, kH = 600;

std::string distDir() {
    const char* d = std::getenv("VEXEL_DIST");
    return d ? d : "../dist";
}

// The eye as the show's camera cut stores it, and the look angles towards
// the look-at point as the glide step works them out (pi as 3.14).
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

// The three sky pieces around the eye, where the frame's sky step puts them.
void placeSky() {
    const float Y = yrot / 180.0f * 3.14f;
    const float X = xrot / 180.0f * 3.14f;
    for (uint32_t m = 3; m <= 5; ++m) {
        float* root = ModellekLimbTulajdonsagai[m][0];
        root[0] = -static_cast<float>(kamerax + 0.2f * std::sin(Y) * std::cos(X));
        root[1] = static_cast<float>(-kameray);
        root[2] = -static_cast<float>(kameraz - std::cos(Y) * std::cos(X));
    }
}

class KavrelTerrain : public ::testing::Test {
protected:
    void SetUp() override {
        vxtest::ensureGLWindow();
        ASSERT_EQ(chdir((distDir() + "/bin").c_str()), 0) << distDir();
        glgyarto = reinterpret_cast<const char*>(glGetString(GL_VENDOR));
        glrenderelo = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        vxtest::loadEngineQuietly();
        felbontasx = kW;
        felbontasy = kH;
        RENDERELESPRECIZITAS = 1024;
        LehetHDR = 255;  // straight into the window
        // What the loading stage loads and sets for the show's landscape.
        EgboltTexturaz("panor.tga");
        AltalanosTalajTextura("talaj91.tga");
        TajBetolt("kavrel");
        ASSERT_EQ(VanBetoltottTalaj, 1);
        viztukrozodesvan = 0;
        // The formation of segment 20 flies 30 above cell (58, 84); the cut
        // puts the eye 34 east of the lead ship and 11 below it.
        const float x205 = 228.0f, y205 = 30.0f, z205 = -332.0f;
        cutCamera(x205 + 34, y205 - 11, z205, x205, y205 - 13, z205);
        placeSky();
    }
};

}  // namespace

TEST_F(KavrelTerrain, HillsUnderADuskSkyMatchGolden) {
    glClearColor(0, 0, 0, 1);
    BrvoMindentRenderel();
    std::vector<uint8_t> frame = vxtest::grabBackBuffer(0, 0, kW, kH);
    vxtest::expectMatchesGolden("kavrel_terrain", kW / 5, kH / 5, vxtest::cropAndShrink(frame, kW, 0, 0, kW, kH, 5));
}

TEST_F(KavrelTerrain, FrameTimeMedian) {
    const char* n = std::getenv("VEXEL_TERRAIN_FRAMES");
    if (!n) GTEST_SKIP() << "set VEXEL_TERRAIN_FRAMES=<frames> to measure";
    const int frames = std::max(1, std::atoi(n));
    auto median = [&]() {
        std::vector<double> ms;
        for (int k = 0; k < frames; ++k) {
            const auto t0 = std::chrono::steady_clock::now();
            BrvoMindentRenderel();
            glFinish();
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        }
        std::sort(ms.begin(), ms.end());
        return ms[ms.size() / 2];
    };
    const double withTerrain = median();
    VanBetoltottTalaj = 0;
    const double skyOnly = median();
    std::printf("kavrel frame at %d x %d, median of %d: %.2f ms with the landscape, %.2f ms without (ratio %.2f)\n",
                kW, kH, frames, withTerrain, skyOnly, withTerrain / skyOnly);
}
