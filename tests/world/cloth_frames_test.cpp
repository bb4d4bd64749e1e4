// Cloth wave and falling apart in real engine frames: a striped flag on a
// pole waving at two phases, and a wall half fallen apart into its
// triangles, each compared with a golden picture.
//
// Regenerating the golden pictures after an intended change (from the build
// folder; ctest runs each case in a fresh process, as the pictures need):
//   VEXEL_UPDATE_GOLDEN=1 xvfb-run -a -s "-screen 0 800x600x24" ctest -R ClothFrames
// then look at tests/fixtures/golden/cloth_*.png before committing them.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/engine_init.h"
#include "core/core_globals.h"
#include "core/polygon_pool.h"
#include "render/frame.h"
#include "resources/resource_tables.h"
#include "test_support.h"
#include "world/cloth.h"

namespace {

constexpr uint32_t kModel = 60;  // unlit, never tessellated or box-culled
constexpr int kW = 800, kH = 600;
// The centre 480 x 360 of the frame, shrunk three times to 160 x 120.
constexpr int kCropX = 160, kCropY = 120, kCropW = 480, kCropH = 360, kShrink = 3;

// Red, white and green bands along t, every other column a shade darker.
void flagTexture(uint32_t slot) {
    const uint8_t bands[3][3] = {{205, 42, 62}, {245, 245, 240}, {67, 111, 77}};
    std::vector<uint8_t> rgb;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 8; ++col)
            for (int c = 0; c < 3; ++c) rgb.push_back(static_cast<uint8_t>(bands[row][c] * (col % 2 ? 0.85 : 1.0)));
    vxtest::slotTexture(slot, 8, 3, rgb);
}

void solidTexture(uint32_t slot, uint8_t r, uint8_t g, uint8_t b) { vxtest::slotTexture(slot, 1, 1, {r, g, b}); }

// An 8 x 8 checker of two bricks' colours.
void checkerTexture(uint32_t slot) {
    std::vector<uint8_t> rgb;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool dark = (x + y) & 1;
            rgb.push_back(dark ? 150 : 225);
            rgb.push_back(dark ? 80 : 170);
            rgb.push_back(dark ? 50 : 110);
        }
    vxtest::slotTexture(slot, 8, 8, rgb);
}

// Appends a triangle whose corners are (x, y, z, s, t) each; the normal faces +z.
void addTriangle(const float* const corner[3]) {
    tagSOKSZOG* rec = Modellek[++OsszesBetoltottSokszog];
    for (int k = 0; k < 3; ++k) {
        float* p = &rec->v[8 * k];
        const float* c = corner[k];
        p[0] = c[3];
        p[1] = c[4];
        p[2] = 0.0f;
        p[3] = 0.0f;
        p[4] = 1.0f;
        p[5] = c[0];
        p[6] = c[1];
        p[7] = c[2];
    }
}

// A grid of nu x nv quads in the plane z = z0 spanning x0..x1 and y0..y1,
// facing +z; texture s follows y over 0..repeatS, t follows x over 0..repeatT.
void addGrid(uint32_t l, float x0, float x1, float y0, float y1, float z0, int nu, int nv,
             float repeatS, float repeatT, uint32_t slot) {
    uint64_t* w = ModellekLimbTulajdonsagaiO[kModel][l];
    w[3] = OsszesBetoltottSokszog + 1;
    for (int i = 0; i < nu; ++i)
        for (int j = 0; j < nv; ++j) {
            const float xa = x0 + (x1 - x0) * i / nu, xb = x0 + (x1 - x0) * (i + 1) / nu;
            const float ya = y0 + (y1 - y0) * j / nv, yb = y0 + (y1 - y0) * (j + 1) / nv;
            const float sa = repeatS * j / nv, sb = repeatS * (j + 1) / nv;
            const float ta = repeatT * i / nu, tb = repeatT * (i + 1) / nu;
            const float q[4][5] = {{xa, ya, z0, sa, ta}, {xb, ya, z0, sa, tb},
                                   {xb, yb, z0, sb, tb}, {xa, yb, z0, sb, ta}};
            const float* const lower[3] = {q[0], q[1], q[2]};
            const float* const upper[3] = {q[0], q[2], q[3]};
            addTriangle(lower);
            addTriangle(upper);
        }
    w[4] = OsszesBetoltottSokszog;
    w[5] = slot;
    for (int a = 0; a < 3; ++a) {
        SokszogekKiterjedeseREV2[kModel][l][a] = -50.0f;
        SokszogekKiterjedeseREV2[kModel][l][3 + a] = 50.0f;
    }
}

// Model kModel: loaded, visible, drawn without outlines from the pool.
void startModel(uint32_t limbs, float x, float y, float storedZ, float pitch, float yaw, float roll) {
    ModellekTulajdonsagai[kModel][0] = 1;
    ModellekTulajdonsagai[kModel][1] = limbs;
    ModellekTulajdonsagai[kModel][2] = 1;
    ModellekTulajdonsagai[kModel][3] = 1;  // plain textures: the shapes show as they are
    ModellekTulajdonsagai[kModel][9] = 0;
    float* root = ModellekLimbTulajdonsagai[kModel][0];
    root[0] = x;
    root[1] = y;
    root[2] = storedZ;
    root[3] = 360.0f - pitch;
    root[4] = 360.0f - yaw;
    root[5] = 360.0f - roll;
}

void finishModel() {
    ++OsszesBetoltottSokszog;  // the empty record that closes a model
    for (int b = 0; b < 2; ++b)
        for (int a = 0; a < 3; ++a) {
            SokszogekKiterjedese[b][a] = -50.0f;
            SokszogekKiterjedese[b][3 + a] = 50.0f;
        }
}

std::vector<uint8_t> renderFrame() {
    glClearColor(0.55f, 0.72f, 0.86f, 1.0f);
    BrvoMindentRenderel();
    return vxtest::grabBackBuffer(0, 0, kW, kH);
}

std::vector<uint8_t> picture() {
    return vxtest::cropAndShrink(renderFrame(), kW, kCropX, kCropY, kCropW, kCropH, kShrink);
}

std::vector<tagSOKSZOG> poolCopy() {
    std::vector<tagSOKSZOG> out;
    for (uint32_t p = 0; p <= OsszesBetoltottSokszog; ++p) out.push_back(*Modellek[p]);
    return out;
}

bool samePool(const std::vector<tagSOKSZOG>& a) {
    for (uint32_t p = 0; p < a.size(); ++p)
        if (std::memcmp(&a[p], Modellek[p], sizeof(tagSOKSZOG)) != 0) return false;
    return true;
}

class ClothFrames : public ::testing::Test {
protected:
    void SetUp() override {
        vxtest::ensureGLWindow();
        glgyarto = reinterpret_cast<const char*>(glGetString(GL_VENDOR));
        glrenderelo = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        vxtest::loadEngineQuietly();
        felbontasx = kW;
        felbontasy = kH;
        RENDERELESPRECIZITAS = 1024;
        LehetHDR = 255;  // straight into the window
    }

    vxtest::RunTree tree_;
};

// The flag: limb 1 a 4 x 2.5 cloth along the model's y (the wave runs along
// y), limb 2 the pole; rolled so that y points right and x down, then turned
// to be seen from the side and a little from above.
void placeFlag() {
    flagTexture(17);
    solidTexture(18, 90, 70, 50);
    startModel(2, -1.3f, -0.5f, -7.0f, 14.0f, -38.0f, 90.0f);
    addGrid(1, -3.0f, -0.5f, 0.0f, 4.0f, 0.0f, 4, 24, 1.0f, 1.0f, 17);
    addGrid(2, -3.2f, 1.8f, -0.12f, 0.0f, 0.0f, 1, 1, 1.0f, 1.0f, 18);
    finishModel();
    // The flag only: half a wave along its length, amplitude 0.35 across it.
    RuhaSzimulacioLehetLimb(kModel, 1, 0.0f, 0.35f, 0.0f, 0.0f, 0.25, 0.0);
}

}  // namespace

TEST_F(ClothFrames, FlagWavesAndTheStoredMeshStays) {
    placeFlag();
    const std::vector<tagSOKSZOG> before = poolCopy();
    Ruhaszim_param[kModel][3] = 0.0L;
    const std::vector<uint8_t> phase0 = picture();
    EXPECT_TRUE(samePool(before)) << "the wave is undone after the draw";
    Ruhaszim_param[kModel][3] = 150.0L;
    const std::vector<uint8_t> phase150 = picture();
    EXPECT_TRUE(samePool(before));
    EXPECT_NE(phase0, phase150);

    vxtest::expectMatchesGolden("cloth_flag_phase0", kCropW / kShrink, kCropH / kShrink, phase0);
    vxtest::expectMatchesGolden("cloth_flag_phase150", kCropW / kShrink, kCropH / kShrink, phase150);
}

TEST_F(ClothFrames, WallHalfFallenApart) {
    checkerTexture(17);
    // A wall of 12 x 9 squares (one checker field each) facing the eye, turned a little.
    startModel(1, -0.6f, 0.0f, -13.0f, 8.0f, 25.0f, 0.0f);
    addGrid(1, -4.0f, 4.0f, -3.0f, 3.0f, 0.0f, 12, 9, 9.0f / 8.0f, 12.0f / 8.0f, 17);
    finishModel();

    // Eight frames of falling apart around the wall's right half: the
    // triangles there fly towards the eye and drop to the floor below the
    // wall, the left half stands.
    std::srand(15);
    for (int frame = 0; frame < 8; ++frame)
        ModellSokszogekreEsik(kModel, 120, -160, 220, 3.0f, 0.5f, 0.0f, 1.0f, 3.6f, -3.0f, false,
                              false, false);
    vxtest::expectMatchesGolden("cloth_wall_half_fallen", kCropW / kShrink, kCropH / kShrink, picture());
}
