// First light: a small textured cube of three limbs, placed in front of the
// camera through its table fields, cel-shaded in the view of light 1 above
// and left of the eye, drawn by one real engine frame (model pass, per-limb
// steps, limb drawer) and compared with a golden picture, once from the pool
// and once from the cube's vertex buffers.
//
// Regenerating the golden picture after an intended change of the drawing
// (from the source tree, after a build), in one command:
//   VEXEL_UPDATE_GOLDEN=1 VEXEL_FIXTURES=$PWD/tests/fixtures xvfb-run -a -s "-screen 0 800x600x24" build/tests/test_render_first_light_test --gtest_filter=FirstLight.CelShadedCubeWithOutlinesMatchesGolden
// rewrites tests/fixtures/golden/first_light.png in the source tree; look at
// it before committing.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <string>
#include <vector>

#include "app/engine_init.h"
#include "core/core_globals.h"
#include "core/polygon_pool.h"
#include "render/frame.h"
#include "render/shadows.h"
#include "resources/resource_tables.h"
#include "resources/vertex_upload.h"
#include "test_support.h"
#include "world/world_state.h"

namespace {

constexpr uint32_t kModel = 60;  // below the lit, tessellated and box-culled numbers
constexpr int kW = 800, kH = 600;
constexpr int kCropX = 240, kCropY = 180, kCropW = 320, kCropH = 240;

// An 8 x 8 checker of two colours as a GL texture in slot `slot`.
void checkerTexture(uint32_t slot, const uint8_t a[3], const uint8_t b[3]) {
    uint8_t px[8 * 8 * 3];
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            for (int c = 0; c < 3; ++c) px[(y * 8 + x) * 3 + c] = ((x / 2 + y / 2) & 1) ? a[c] : b[c];
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 8, 8, 0, GL_RGB, GL_UNSIGNED_BYTE, px);
    texture[slot] = name;
}

// Appends one quad face (two triangles, counter-clockwise seen from outside)
// of the cube of half edge 1 with outward normal n.
void addFace(float nx, float ny, float nz) {
    // Two axes spanning the face, chosen so that u x v = n.
    float u[3], v[3];
    if (nx != 0) {
        u[0] = 0; u[1] = 0; u[2] = -nx;
        v[0] = 0; v[1] = 1; v[2] = 0;
    } else if (ny != 0) {
        u[0] = 1; u[1] = 0; u[2] = 0;
        v[0] = 0; v[1] = 0; v[2] = -ny;
    } else {
        u[0] = nz; u[1] = 0; u[2] = 0;
        v[0] = 0; v[1] = 1; v[2] = 0;
    }
    const float corner[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    const int tri[2][3] = {{0, 1, 2}, {0, 2, 3}};
    for (auto& t : tri) {
        tagSOKSZOG* rec = Modellek[++OsszesBetoltottSokszog];
        for (int k = 0; k < 3; ++k) {
            const float* c = corner[t[k]];
            float* p = &rec->v[8 * k];
            p[0] = (c[0] + 1) / 2;
            p[1] = (c[1] + 1) / 2;
            p[2] = nx;
            p[3] = ny;
            p[4] = nz;
            for (int a = 0; a < 3; ++a) p[5 + a] = (a == 0 ? nx : a == 1 ? ny : nz) + c[0] * u[a] + c[1] * v[a];
        }
    }
}

// The cube: limb 1 front and back, limb 2 left and right, limb 3 top and
// bottom; limbs 1 and 2 share one texture, limb 3 has its own.
void placeCube() {
    ModellekTulajdonsagai[kModel][0] = 1;
    ModellekTulajdonsagai[kModel][1] = 3;
    ModellekTulajdonsagai[kModel][2] = 1;
    ModellekTulajdonsagai[kModel][3] = 0;  // cel shading and outline
    ModellekTulajdonsagai[kModel][9] = 0;  // no vertex buffers: immediate path
    MODELL_CULL_VANE[kModel] = 2;  // back faces culled
    float* root = ModellekLimbTulajdonsagai[kModel][0];
    root[0] = 0.0f;
    root[1] = 0.0f;
    root[2] = -7.5f;
    root[3] = 25.0f;
    root[4] = 360.0f - 35.0f;
    const float normals[3][2][3] = {{{0, 0, 1}, {0, 0, -1}}, {{-1, 0, 0}, {1, 0, 0}}, {{0, 1, 0}, {0, -1, 0}}};
    for (uint32_t l = 1; l <= 3; ++l) {
        uint64_t* w = ModellekLimbTulajdonsagaiO[kModel][l];
        w[3] = OsszesBetoltottSokszog + 1;
        for (auto& n : normals[l - 1]) addFace(n[0], n[1], n[2]);
        w[4] = OsszesBetoltottSokszog;
        w[5] = l == 3 ? 18 : 17;
        float* view = SokszogekKiterjedeseREV2[kModel][l];
        for (int a = 0; a < 3; ++a) {
            view[a] = -1.8f;
            view[3 + a] = 1.8f;
        }
        float* box = ModellekUtkozes[kModel][l];
        for (int a = 0; a < 3; ++a) {
            box[a] = 1.0f;
            box[3 + a] = -1.0f;
        }
    }
    ++OsszesBetoltottSokszog;  // the empty record that closes a model
    for (int a = 0; a < 3; ++a) {
        SokszogekKiterjedese[0][a] = -1.8f;
        SokszogekKiterjedese[0][3 + a] = 1.8f;
    }
}

// One engine frame straight into the window; returns the whole picture.
std::vector<uint8_t> renderFrame() {
    glClearColor(0.30f, 0.45f, 0.65f, 1.0f);
    BrvoMindentRenderel();
    return vxtest::grabBackBuffer(0, 0, kW, kH);
}

int blackPixels(const std::vector<uint8_t>& frame) {
    int n = 0;
    for (size_t i = 0; i < frame.size(); i += 3)
        if (frame[i] < 16 && frame[i + 1] < 16 && frame[i + 2] < 16) ++n;
    return n;
}

class FirstLight : public ::testing::Test {
protected:
    void SetUp() override {
        vxtest::ensureGLWindow();
        glgyarto = reinterpret_cast<const char*>(glGetString(GL_VENDOR));
        glrenderelo = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        vxtest::loadEngineQuietly();
        felbontasx = kW;
        felbontasy = kH;
        RENDERELESPRECIZITAS = 1024;
        LehetHDR = 255;  // straight into the window: no composite in the picture
        Celllathatosag = 480.0f;
        KorvonalSzelessegeAlap = 3.87f;
        const uint8_t orange[3] = {230, 140, 40}, cream[3] = {250, 235, 200};
        const uint8_t green[3] = {60, 170, 80}, white[3] = {240, 240, 240};
        checkerTexture(17, orange, cream);
        checkerTexture(18, green, white);
        placeCube();
        // Light 1 above and to the left of the eye, aimed at the cube: its
        // view is the frame of the cel shading.
        ArnyekoloFenyHelyeX = -4.0f;
        ArnyekoloFenyHelyeY = 5.0f;
        ArnyekoloFenyHelyeZ = 0.0f;
        ArnyekoloFenyIdeX = 0.0f;
        ArnyekoloFenyIdeY = 0.0f;
        ArnyekoloFenyIdeZ = 7.5f;
    }

    vxtest::RunTree tree_;
};

}  // namespace

TEST_F(FirstLight, CelShadedCubeWithOutlinesMatchesGolden) {
    // The centre 320 x 240 of the frame, halved to 160 x 120.
    vxtest::expectMatchesGolden("first_light", kCropW / 2, kCropH / 2,
                                vxtest::cropAndShrink(renderFrame(), kW, kCropX, kCropY, kCropW, kCropH, 2));
}

TEST_F(FirstLight, BufferedCubeMatchesTheSameGolden) {
    // The same first frame from the cube's vertex buffers. A limb is drawn
    // without its ramp until its cel buffer is first built, which the frame
    // schedules by the frame rate; marked for a rebuild every frame, the cube
    // gets its cel buffers in its first frame already.
    HwVertexM = 1;
    ModellVidekoratyabaTolt(kModel);
    ModelltKoronkentAVGARambaKellOptimizalni[kModel] = 1;
    const std::vector<uint8_t> frame = renderFrame();
    for (uint32_t l = 1; l <= 3; ++l) {
        EXPECT_NE(ModellekVideoH[kModel][l].w[3], 0u) << "limb " << l << " has buffers";
        EXPECT_EQ(ModellekVideoH[kModel][l].w[5], 1u) << "limb " << l << " has its cel buffer";
    }
    vxtest::expectMatchesGolden("first_light", kCropW / 2, kCropH / 2,
                                vxtest::cropAndShrink(frame, kW, kCropX, kCropY, kCropW, kCropH, 2));
}

TEST_F(FirstLight, OutlinesFollowTheOutlineMode) {
    // The background has no black, so black pixels are the outline.
    const int outlined = blackPixels(renderFrame());
    EXPECT_GT(outlined, 300);
    ModellekTulajdonsagai[kModel][3] = 2;  // cel shading only
    EXPECT_LT(blackPixels(renderFrame()), outlined / 20);
}
