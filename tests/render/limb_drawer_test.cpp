// The limb drawer: blend modes, the cel coordinate, the cel-buffer refresh
// schedule, and (under Xvfb) the pixels of each vertex format, the outline and
// the GL state every draw leaves behind.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "app/engine_init.h"
#include "core/core_globals.h"
#include "core/view_angles.h"
#include "render/cel_shading.h"
#include "render/draw_inputs.h"
#include "render/immediate_draw.h"
#include "render/limb_culling.h"
#include "render/limb_drawer.h"
#include "resources/resource_tables.h"
#include "resources/vertex_upload.h"
#include "test_support.h"
#include "world/cameras.h"
#include "world/instances.h"

namespace {

// ---- cel coordinate and blend derivation (no GL) ---------------------------------

const float kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// A triangle whose three vertices share normal n.
tagSOKSZOG withNormal(float nx, float ny, float nz) {
    // Value-initialising the record zeroes every slot; each vertex takes 8 floats, and only slots
    // 2..4 of each are written here, so a caller that needs positions or other data fills the rest
    // afterwards, as tri does.
    tagSOKSZOG t{};
    for (int k = 0; k < 3; ++k) {
        t.v[8 * k + 2] = nx;
        t.v[8 * k + 3] = ny;
        t.v[8 * k + 4] = nz;
    }
    return t;
}

// Expected values stay within 0.05..0.99. For example, normal {0,0.6,0.8} against light {0,0,1}
// gives 0.8 unchanged, while {1,1,1} against {0.5,0.5,0} gives 1.0 and is held at 0.99.
TEST(CelCoordinate, ClampedTurnedNormalAgainstTheLight) {
    // 90 degrees about x: y turns into z.
    const float turnX[16] = {1, 0, 0, 0, 0, 0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1};
    // One row per case: the matrix applied to the normal, the shared normal, the light vector and
    // the value expected at all three vertices.
    struct {
        const float* M;
        float n[3];
        float light[3];
        float expected;
    } cases[] = {
        {kIdentity, {0, 0, 1}, {0, 0, 1}, 0.99f},     // facing the light
        {kIdentity, {0, 0, -1}, {0, 0, 1}, 0.05f},    // facing away
        {kIdentity, {0, 0.6f, 0.8f}, {0, 0, 1}, 0.8f},
        {kIdentity, {1, 1, 1}, {0.5f, 0.5f, 0}, 0.99f},
        {kIdentity, {-1, 0, 0}, {1, 1, 0}, 0.05f + 0.05f},  // every component clamps low
        {turnX, {0, 1, 0}, {0, 0, 1}, 0.99f},
        {turnX, {0, 0, 1}, {0, 0, 1}, 0.05f},
    };
    // The light reaches vx_celTriangle only through the global FenySzoge, so it is copied in
    // before each call.
    for (auto& c : cases) {
        std::copy(c.light, c.light + 3, FenySzoge);
        tagSOKSZOG t = withNormal(c.n[0], c.n[1], c.n[2]);
        float out[3];
        // Model index 300 is the same one the drawing fixture uses; out gets one value per vertex,
        // and all three must match because the normals are shared.
        vx_celTriangle(t, c.M, 300, out);
        for (float s : out) EXPECT_NEAR(s, c.expected, 1e-6f) << c.n[0] << "," << c.n[1] << "," << c.n[2];
    }
}

TEST(CelCoordinate, ShadowOnlyMarkIgnoredWhileTheGridIsOff) {
    // Only the z component is written; x and y keep whatever earlier code left in FenySzoge.
    FenySzoge[2] = 1.0f;
    // The mark stays set for model 300 after this test; nothing here clears it.
    ModellnekCsakFelfogokepessegeVanCelljeNincs[300] = 1;
    tagSOKSZOG t = withNormal(0, 0, 1);
    float out[3];
    vx_celTriangle(t, kIdentity, 300, out);
    EXPECT_FLOAT_EQ(out[0], 0.99f);
    EXPECT_EQ(ModellnekCsakFelfogokepessegeVanCelljeNincs[300], 1);
}

// Traced from the table: 0 and 0.02 become mode 0 with value 1.0, values above 0.02 up to 1.0 keep
// mode 1 and the value, 1.5 and 2.0 become mode 20, 2.5 falls back to mode 1, and -0.3 becomes
// mode 1 with 0.3.
TEST(BlendDerivation, LimbValueToModeAndValue) {
    struct {
        float a;
        int mode;
        float v;
    } cases[] = {
        {0.0f, 0, 1.0f}, {0.02f, 0, 1.0f}, {0.021f, 1, 0.021f}, {1.0f, 1, 1.0f}, {1.5f, 20, 1.5f},
        {2.0f, 20, 2.0f}, {2.5f, 1, 2.5f},  {-0.3f, 1, 0.3f},
    };
    for (auto& c : cases) {
        // Impossible starting values (mode 99, value -1) make an output that vx_blendFromLimbValue
        // never writes fail the check.
        uint8_t mode = 99;
        float v = -1;
        vx_blendFromLimbValue(c.a, mode, v);
        EXPECT_EQ(mode, c.mode) << c.a;
        EXPECT_FLOAT_EQ(v, c.v) << c.a;
    }
}

// ---- refresh schedule (no GL: only the decision) ---------------------------------

// Advances the frame stamps as the frame function does.
void nextFrame() {
    // fenyszamlalo wraps from 254 to 0, so it cycles through 255 values; CellShadingEltelt counts
    // 0..CellShadingIdo and then restarts, giving a period of CellShadingIdo + 1 frames.
    fenyszamlalo = fenyszamlalo == 254 ? 0 : fenyszamlalo + 1;
    CellShadingEltelt = CellShadingEltelt + 1 > CellShadingIdo ? 0 : CellShadingEltelt + 1;
}

// One refresh decision: the loop frame, the model being drawn, the limb, and the record that
// vx_celRefreshTarget named.
struct Refresh {
    int frame;
    uint32_t drawn, limb;
    int32_t target;
};

// Draws source then clone (limbs 1 and 2 each) for 200 frames and records every
// refresh decision that names a record.
std::vector<Refresh> run200(uint32_t source, uint32_t clone) {
    // Each frame draws the source before the clone, which is the order the clone tests rely on.
    std::vector<Refresh> out;
    for (int f = 0; f < 200; ++f) {
        nextFrame();
        for (uint32_t m : {source, clone})
            for (uint32_t l : {1u, 2u}) {
                // A negative result means no refresh this call; anything else names the record
                // whose cel data is recomputed.
                int32_t t = vx_celRefreshTarget(m, l);
                if (t >= 0) out.push_back({f, m, l, t});
            }
    }
    return out;
}

class RefreshSchedule : public ::testing::Test {
protected:
    // With CellShadingIdo 3 and CellShadingEltelt 0, the first nextFrame gives 1, so frames 0, 1,
    // 2, 3 see 1, 2, 3, 0. A due check (CellShadingEltelt equal to 3) falls on every frame f with
    // f % 4 == 2, which is 50 of the 200 frames.
    void SetUp() override {
        VanCellShading = 1;
        MostCellShadingLehet = 1;
        CellShadingIdo = 3;  // a due check every fourth frame
        CellShadingEltelt = 0;
    }
};

TEST_F(RefreshSchedule, CloneOfOppositeParityRefreshesTheSourceOnTheOtherDueFrames) {
    // The source must be marked in ModellekTulajdonsagai; the buffered clone test later clears
    // this flag to make its source count as gone.
    ModellekTulajdonsagai[201][0] = 1;
    // klonvagyoke links clone 202 to source 201; 201 is odd and 202 even, so their parities
    // differ.
    klonvagyoke[202] = 201;
    auto log = run200(201, 202);
    // 50 due frames: the source refreshes on every second, the clone (into the
    // source's record) on the others, both limbs in the same frame.
    std::map<std::pair<int, uint32_t>, int> perFrameLimb;
    // Each of the 50 due frames refreshes both limbs once, split evenly: 25 frames by the source
    // and 25 by the clone, giving 100 distinct frame-and-limb pairs.
    int bySource = 0, byClone = 0;
    for (auto& r : log) {
        // Even when the clone makes the decision, the record it names is the source's.
        EXPECT_EQ(r.target, 201);
        EXPECT_EQ(r.frame % 4, 2) << "refresh outside a due frame at " << r.frame;
        EXPECT_EQ(++perFrameLimb[std::make_pair(r.frame, r.limb)], 1) << "two refreshes of limb " << r.limb << " at " << r.frame;
        (r.drawn == 201 ? bySource : byClone)++;
    }
    EXPECT_EQ(bySource, 50);  // 25 frames x 2 limbs
    EXPECT_EQ(byClone, 50);
    EXPECT_EQ(perFrameLimb.size(), 100u);
}

TEST_F(RefreshSchedule, CloneDrawnAfterItsSourceSharesItsRefresh) {
    // 203 and 205 are both odd, so both reach a due check on the same frames; the clone, drawn
    // second, finds the work done, leaving 25 frames x 2 limbs = 50 entries, all made by the
    // source.
    ModellekTulajdonsagai[203][0] = 1;
    klonvagyoke[205] = 203;  // same parity as the source
    auto log = run200(203, 205);
    ASSERT_EQ(log.size(), 50u);
    for (auto& r : log) EXPECT_EQ(r.drawn, 203u) << "frame " << r.frame;
}

// Each row sets the switches for one call on limb 1 of model 400. A due check needs
// CellShadingEltelt equal to CellShadingIdo (3 from the fixture), and a refresh shows up as the
// model's own index being returned.
TEST_F(RefreshSchedule, SwitchesThatStopOrForceARefresh) {
    struct {
        const char* name;
        uint8_t celAllowed, noParity, perFrame, shaderLight;
        uint32_t eltelt;
        bool refresh;
    } cases[] = {
        {"due, parity odd", 1, 0, 0, 0, 3, true},
        {"not due", 1, 0, 0, 0, 2, false},
        {"not due but per frame", 1, 0, 1, 0, 0, true},
        {"cel shading not allowed", 0, 0, 1, 0, 3, false},
        {"parity refresh forbidden", 1, 1, 0, 0, 3, false},
        {"forbidden but per frame", 1, 1, 1, 0, 3, true},
        {"shader lighting", 1, 0, 1, 1, 3, false},
    };
    for (auto& c : cases) {
        // Model 400 is even, and its parity mark is reset to 0 in every case, so each case starts
        // from the same parity.
        const uint32_t m = 400;  // even: the first toggle makes the parity odd
        ParosModellUjraszamolMutato[m] = 0;
        // The uint8_t cast wraps at 256, unlike nextFrame, but each case only needs a value
        // different from the one before.
        fenyszamlalo = static_cast<uint8_t>(fenyszamlalo + 1);  // a new frame for every case
        MostCellShadingLehet = c.celAllowed;
        TMPmostnemlehetShadetUjraszamolni = c.noParity;
        ModelltKoronkentAVGARambaKellOptimizalni[m] = c.perFrame;
        ShaderFeny = c.shaderLight;
        CellShadingEltelt = c.eltelt;
        EXPECT_EQ(vx_celRefreshTarget(m, 1) == static_cast<int32_t>(m), c.refresh) << c.name;
    }
}

// ---- drawing under Xvfb ------------------------------------------------------------

constexpr int W = 800, H = 600;
// Pure blue background, with two layer colours whose channels differ, so a product of the layers
// or a shading factor can be told apart per channel.
const uint8_t kBackground[3] = {0, 0, 255};
const uint8_t kLayer1[3] = {200, 120, 40};
const uint8_t kLayer2[3] = {128, 255, 64};
// Slots in the global texture table; kModel is the model index that every drawing test sets as
// current.
constexpr uint32_t kSlot1 = 17, kSlot2 = 18;
constexpr uint32_t kModel = 300;

uint32_t solidTexture(const uint8_t rgb[3]) {
    // A 2x2 RGB image: 4 texels of 3 bytes each.
    uint8_t px[12];
    for (int i = 0; i < 4; ++i) std::copy(rgb, rgb + 3, px + 3 * i);
    GLuint name;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // A row of two RGB texels is 6 bytes, so without an alignment of 1 the upload would expect
    // padding after each row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Nearest filtering makes every sample the exact solid colour, which lets pixel checks use a
    // tolerance of 2.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 2, 2, 0, GL_RGB, GL_UNSIGNED_BYTE, px);
    return name;
}

// A ramp of 32 texels: 0.25 below the middle, 1.0 above, so a surface facing
// the light draws at full colour and one facing away at a quarter.
uint32_t rampTexture() {
    // With nearest filtering a coordinate of 0.99 reads texel floor(0.99 * 32) = 31, which is 1.0,
    // and 0.05 reads texel floor(1.6) = 1, which is 0.25; these are the lit and dark factors the
    // drawing tests expect.
    float ramp[32 * 3];
    for (int i = 0; i < 32; ++i) ramp[3 * i] = ramp[3 * i + 1] = ramp[3 * i + 2] = i < 16 ? 0.25f : 1.0f;
    GLuint name;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_1D, name);
    glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage1D(GL_TEXTURE_1D, 0, GL_RGB, 32, 0, GL_RGB, GL_FLOAT, ramp);
    return name;
}

// Triangle in window pixels (counter-clockwise), all normals n.
tagSOKSZOG tri(float x0, float y0, float x1, float y1, float x2, float y2, float nz) {
    // Slots 5 and 6 carry the pixel coordinates the tests read back under the fixture's ortho
    // projection; slots 0 and 1 are the same point scaled, e.g. (200, 300) gives 0.25 and 300 /
    // 600 * 1.2 = 0.6.
    tagSOKSZOG t = withNormal(0, 0, nz);
    const float xy[3][2] = {{x0, y0}, {x1, y1}, {x2, y2}};
    for (int k = 0; k < 3; ++k) {
        t.v[8 * k + 0] = xy[k][0] / W;
        t.v[8 * k + 1] = xy[k][1] / H * 1.2f;
        t.v[8 * k + 5] = xy[k][0];
        t.v[8 * k + 6] = xy[k][1];
    }
    return t;
}

class LimbDraw : public ::testing::Test {
protected:
    // Record 1 separates models; the limb is records 2 (facing the light, left)
    // and 3 (facing away, right); record 4 belongs to the next model.
    std::vector<tagSOKSZOG> records_;
    // pointers_ holds addresses inside records_, so records_ must not be resized after SetUp.
    std::vector<tagSOKSZOG*> pointers_;
    std::vector<uint8_t> frame_;

    void SetUp() override {
        vxtest::ensureGLWindow();
        // Eight zeroed records; record 0 and records 5..7 stay empty, and record 1 is the zero
        // record that separates models.
        records_.assign(8, tagSOKSZOG{});
        records_[2] = tri(100, 100, 300, 100, 200, 300, 1.0f);
        records_[3] = tri(500, 100, 700, 100, 600, 300, -1.0f);
        records_[4] = tri(350, 400, 450, 400, 400, 550, 1.0f);
        for (auto& r : records_) pointers_.push_back(&r);
        // The global Modellek points into this fixture's storage, so it is valid only for the
        // current test.
        Modellek = pointers_.data();
        MAX_SOKSZOGEK = static_cast<uint32_t>(records_.size());
        OsszesBetoltottSokszog = 4;

        multitexturing = 1;
        VanCellShading = 1;
        fenyiranyoscell = 0;
        // The light lies along +z, so record 2 (normal +z) faces it and record 3 (normal -z) faces
        // away.
        FenySzoge[0] = 0, FenySzoge[1] = 0, FenySzoge[2] = 1;
        texture[kSlot1] = solidTexture(kLayer1);
        texture[kSlot2] = solidTexture(kLayer2);
        shaderTexture[0] = rampTexture();
        // Clearing the cached unit-0 slot forces the next draw to bind its texture rather than
        // trust an earlier binding.
        regitexr1 = 0;  // as at the start of every frame

        JelenlegiModell = kModel;
        JelenlegiLimb = 1;
        ModellekTulajdonsagai[kModel][0] = 1;
        texturareteg1 = kSlot1;
        Alphablendelj = 0;
        AlphablendeljErtek = 1.0f;

        // One unit per window pixel with the origin bottom left, matching the pixel coordinates
        // tri stores and px reads.
        glViewport(0, 0, W, H);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, W, 0, H, -10, 10);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        // With lighting and alpha test off, a pixel's colour comes only from texture and shade.
        glDisable(GL_LIGHTING);
        glDisable(GL_ALPHA_TEST);
        glClearColor(kBackground[0] / 255.0f, kBackground[1] / 255.0f, kBackground[2] / 255.0f, 1);
        clear();
    }

    void clear() { glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT); }
    void grab() { frame_ = vxtest::readPixelsRGB(0, 0, W, H); }
    // Pixel at window coordinates (origin bottom left).
    const uint8_t* px(int x, int y) const { return &frame_[(static_cast<size_t>(H - 1 - y) * W + x) * 3]; }
    // A pixel counts as black when all three channels are under 16; neither the background nor
    // either layer colour qualifies.
    bool isBlack(int x, int y) const { return px(x, y)[0] < 16 && px(x, y)[1] < 16 && px(x, y)[2] < 16; }
    // Black pixels inside the window rectangle x0..x1, y0..y1.
    int blackIn(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) n += isBlack(x, y);
        return n;
    }
};

// Allows 2 levels per channel; the do-while wrapper lets the macro stand as a single statement,
// and what is streamed into each failure message.
#define EXPECT_RGB_NEAR(p, r, g, b, what)                                                       \
    do {                                                                                       \
        const uint8_t* q_ = (p);                                                               \
        EXPECT_NEAR(q_[0], (r), 2) << what;                                                    \
        EXPECT_NEAR(q_[1], (g), 2) << what;                                                    \
        EXPECT_NEAR(q_[2], (b), 2) << what;                                                    \
    } while (0)

// The state every draw must leave behind.
void expectRestingState(uint8_t cullFlag, const std::string& what) {
    // Face culling is expected on exactly when cullFlag is nonzero; depth func LESS with writes
    // on, back-face mode, fill on both sides, no blending, unit 0 active, white colour and no
    // pending GL error.
    GLint i = 0, modes[2] = {0, 0};
    GLboolean mask = GL_FALSE;
    glGetIntegerv(GL_DEPTH_FUNC, &i);
    EXPECT_EQ(i, GL_LESS) << what;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &mask);
    EXPECT_EQ(mask, GL_TRUE) << what;
    glGetIntegerv(GL_CULL_FACE_MODE, &i);
    EXPECT_EQ(i, GL_BACK) << what;
    EXPECT_EQ(glIsEnabled(GL_CULL_FACE), cullFlag ? GL_TRUE : GL_FALSE) << what;
    glGetIntegerv(GL_POLYGON_MODE, modes);
    EXPECT_EQ(modes[0], GL_FILL) << what;
    EXPECT_EQ(modes[1], GL_FILL) << what;
    EXPECT_FALSE(glIsEnabled(GL_BLEND)) << what;
    glGetIntegerv(GL_ACTIVE_TEXTURE_ARB, &i);
    EXPECT_EQ(i, GL_TEXTURE0_ARB) << what;
    float c[4];
    glGetFloatv(GL_CURRENT_COLOR, c);
    EXPECT_EQ(std::vector<float>(c, c + 4), std::vector<float>({1, 1, 1, 1})) << what;
    // glGetError also clears the error flag, so an error raised by one draw is reported once,
    // under this case's name.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << what;
}

TEST_F(LimbDraw, EachVertexFormatGivesTextureTimesShade) {
    // Rounded scaling of one channel; for example, 200 * 0.25 = 50.
    auto scale = [](const uint8_t c[3], float f, int i) { return static_cast<int>(std::lround(c[i] * f)); };
    // Rows give the switches and the shade factor expected on each triangle; grey uses 0.4 + 0.6 *
    // coordinate, so red becomes 200 * 0.994, about 199, facing and 200 * 0.43 = 86 turned away.
    struct {
        const char* name;
        uint8_t cel, twoLayers, grey, lightView;
        float lit, dark;      // factor of the facing and the turned-away triangle
        const uint8_t* base;  // texture colour before the factor
    } cases[] = {
        {"cel", 1, 0, 0, 0, 1.0f, 0.25f, kLayer1},
        // In the view of shadow light 1 (here: z mirrored) the ramp swaps sides.
        {"cel, light view", 1, 0, 0, 1, 0.25f, 1.0f, kLayer1},
        {"plain", 0, 0, 0, 0, 1.0f, 1.0f, kLayer1},
        {"grey", 0, 0, 1, 0, 0.4f + 0.6f * 0.99f, 0.4f + 0.6f * 0.05f, kLayer1},
    };
    // Mirroring z turns the +z light around, which is why the light-view row swaps its lit and
    // dark factors.
    const float mirrorZ[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1};
    for (auto& c : cases) {
        clear();
        MostCellShadingLehet = c.cel;
        IttMultiTexturazasVan = c.twoLayers;
        Arnyekolhato = c.grey;
        fenyiranyoscell = c.lightView;
        std::copy(mirrorZ, mirrorZ + 16, FenyMatrixMD);
        // Draws records 2..3 of limb 1; the check on record 4 at (400, 450) makes sure the draw
        // stops at the limb's last record.
        BrvoRenderModell(2, 3);
        expectRestingState(0, c.name);
        grab();
        EXPECT_RGB_NEAR(px(200, 150), scale(c.base, c.lit, 0), scale(c.base, c.lit, 1), scale(c.base, c.lit, 2),
                        c.name << " facing");
        EXPECT_RGB_NEAR(px(600, 150), scale(c.base, c.dark, 0), scale(c.base, c.dark, 1),
                        scale(c.base, c.dark, 2), c.name << " turned away");
        EXPECT_RGB_NEAR(px(400, 450), kBackground[0], kBackground[1], kBackground[2], c.name << " next model");
    }
}

// Expected colour is the channel product over 255: red 200 * 128 / 255 = 100, green 120 * 255 /
// 255 = 120, blue 40 * 64 / 255 = 10 with integer division.
TEST_F(LimbDraw, TwoLayersMultiplyBothTexturesAndForgetTheCachedBinding) {
    MostCellShadingLehet = 0;
    IttMultiTexturazasVan = 1;
    texturareteg2 = kSlot2;
    BrvoRenderModell(2, 3);
    expectRestingState(0, "two layers");
    // After a two-layer draw the cached unit-0 slot must read 0, so the following draw cannot skip
    // binding layer 1.
    EXPECT_EQ(regitexr1, 0u);
    grab();
    for (int x : {200, 600})
        EXPECT_RGB_NEAR(px(x, 150), kLayer1[0] * kLayer2[0] / 255, kLayer1[1] * kLayer2[1] / 255,
                        kLayer1[2] * kLayer2[2] / 255, "x " << x);

    // The next single-layer limb of the same slot binds layer 1 again on unit 0.
    clear();
    IttMultiTexturazasVan = 0;
    BrvoRenderModell(2, 3);
    // The single-layer draw binds slot 17 again and records it as the cached binding.
    EXPECT_EQ(regitexr1, kSlot1);
    grab();
    EXPECT_RGB_NEAR(px(200, 150), kLayer1[0], kLayer1[1], kLayer1[2], "after two layers");
}

TEST_F(LimbDraw, OutlineAddsBlackEdgesOfTheLimbOnly) {
    MostCellShadingLehet = 1;
    KorvonalKirajzolhat = 1;
    // KorvonalKirajzolhat and the width stay fixed; only KorvonalKirajzolOpt changes between the
    // two cases.
    KorvonalSzelessege = 3.0f;
    struct {
        const char* name;
        uint8_t opt;
        bool outlined;
    } cases[] = {{"beyond outline distance", 0, false}, {"within outline distance", 1, true}};
    for (auto& c : cases) {
        clear();
        KorvonalKirajzolOpt = c.opt;
        BrvoRenderModell(2, 3);
        expectRestingState(0, c.name);
        grab();
        // Bottom edge of the left triangle and of the right one.
        EXPECT_EQ(isBlack(200, 100), c.outlined) << c.name;
        EXPECT_EQ(isBlack(600, 100), c.outlined) << c.name;
        // More than 100 black pixels in the box around the left triangle rules out a stray dark
        // pixel passing as an outline.
        EXPECT_EQ(blackIn(90, 90, 310, 310) > 100, c.outlined) << c.name;
        // Inside stays filled; the next model's triangle gets no lines.
        EXPECT_RGB_NEAR(px(200, 150), kLayer1[0], kLayer1[1], kLayer1[2], c.name);
        // The box around record 4 must have no black at all, so lines come only from the limb's
        // own records.
        EXPECT_EQ(blackIn(340, 390, 460, 560), 0) << c.name;
    }
}

TEST_F(LimbDraw, RestingStateAfterBlendedCulledAndCasterDraws) {
    // Each row combines a blend mode, a cull flag and the caster, redraw and special switches;
    // every draw must still leave the resting state behind.
    struct {
        const char* name;
        uint8_t mode, cull, caster, redraw, special;
        float value;
    } cases[] = {
        {"additive", 1, 0, 0, 0, 0, 0.5f},      {"mode 20", 20, 2, 0, 0, 0, 1.5f},
        {"front-cull flag", 0, 1, 0, 0, 1, 1.0f}, {"shadow caster", 0, 2, 1, 0, 0, 1.0f},
        {"redraw over depth", 3, 0, 0, 1, 1, 0.5f},
    };
    MostCellShadingLehet = 1;
    KorvonalKirajzolhat = 1;
    KorvonalKirajzolOpt = 1;
    KorvonalSzelessege = 2.0f;
    for (auto& c : cases) {
        clear();
        Alphablendelj = c.mode;
        AlphablendeljErtek = c.value;
        MODELL_CULL_VANE[kModel] = c.cull;
        shadowmap_cullt_backra_kell_tenni = c.caster;
        TMPmostazonoszujrair = c.redraw;
        SpecialisSzinezesItt = c.special;
        SpecialisPiros = 0.2f;
        BrvoRenderModell(2, 3);
        // The cull flag doubles as the expected culling switch: 0 expects culling off, 1 and 2
        // expect it on.
        expectRestingState(c.cull, c.name);
        // No draw may leave polygon offset fill enabled.
        EXPECT_FALSE(glIsEnabled(GL_POLYGON_OFFSET_FILL)) << c.name;
    }
}

TEST_F(LimbDraw, EveryCullFlagDrawsTheFacesTurnedToTheCamera) {
    // Both triangles face the viewer; flags 1 and 2 cull back faces only.
    MostCellShadingLehet = 0;
    std::vector<uint8_t> unculled;
    // Only record 2 is drawn; its vertices run counter-clockwise in window space, so culling back
    // faces must remove nothing, and every flag's frame must equal the unculled one pixel for
    // pixel.
    for (uint8_t cull : {0, 1, 2}) {
        clear();
        MODELL_CULL_VANE[kModel] = cull;
        BrvoRenderModell(2, 2);
        grab();
        EXPECT_RGB_NEAR(px(200, 150), kLayer1[0], kLayer1[1], kLayer1[2], "flag " << int(cull));
        if (cull == 0) unculled = frame_;
        else EXPECT_TRUE(frame_ == unculled) << "flag " << int(cull) << " covers other pixels";
    }
}

// A first record greater than the last is an empty range: nothing drawn, and the visibility
// counter, culling switch, blending and current colour alpha must all keep the values set just
// before.
TEST_F(LimbDraw, EmptyRangeDrawsAndTouchesNothing) {
    MostCellShadingLehet = 1;
    KorvonalKirajzolhat = 1;
    KorvonalKirajzolOpt = 1;
    Alphablendelj = 1;
    AlphablendeljErtek = 0.5f;
    osszeslathatosag = 17;
    glEnable(GL_CULL_FACE);
    glColor4f(0.1f, 0.2f, 0.3f, 0.4f);
    BrvoRenderModell(3, 2);
    grab();
    EXPECT_EQ(blackIn(0, 0, W - 1, H - 1), 0);
    EXPECT_RGB_NEAR(px(200, 150), kBackground[0], kBackground[1], kBackground[2], "empty");
    EXPECT_EQ(osszeslathatosag, 17);
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    float c[4];
    glGetFloatv(GL_CURRENT_COLOR, c);
    EXPECT_FLOAT_EQ(c[3], 0.4f);
}

// Each row gives a mode, its value and the special switch, then the blend switch, blend factors,
// depth writes, depth func and current colour that vx_setBlendMode should leave.
TEST_F(LimbDraw, BlendModesSetTheirState) {
    struct {
        const char* name;
        uint8_t mode;
        float v;
        uint8_t special;
        bool blend;
        GLenum src, dst;
        bool depthWrites;
        GLenum depthFunc;
        float colour[4];
    } cases[] = {
        {"opaque", 0, 1.0f, 0, false, GL_SRC_ALPHA, GL_ONE, true, GL_LESS, {1, 1, 1, 1}},
        {"opaque special", 0, 1.0f, 1, false, GL_SRC_ALPHA, GL_ONE, true, GL_LESS, {0.2f, 0.3f, 0.4f, 1}},
        {"add 0.021", 1, 0.021f, 0, true, GL_ONE, GL_ONE, false, GL_LESS, {1, 1, 1, 0.021f}},
        {"add 0.98", 1, 0.98f, 0, true, GL_ONE, GL_ONE, false, GL_LESS, {1, 1, 1, 0.98f}},
        {"add 0.99", 1, 0.99f, 0, true, GL_DST_COLOR, GL_SRC_COLOR, false, GL_LESS, {1, 1, 1, 0.99f}},
        {"add 2.5", 1, 2.5f, 0, true, GL_DST_COLOR, GL_SRC_COLOR, false, GL_LESS, {1, 1, 1, 0.99f}},
        {"add 0.3 special", 1, 0.3f, 1, true, GL_ONE, GL_ONE, false, GL_LESS, {0.2f, 0.3f, 0.4f, 0.3f}},
        {"mode 20 at 1.5", 20, 1.5f, 0, true, GL_ONE, GL_SRC_COLOR, false, GL_LESS, {1, 1, 1, 0.5f}},
        {"mode 20 at 2.0", 20, 2.0f, 0, true, GL_ONE, GL_SRC_COLOR, false, GL_LESS, {1, 1, 1, 1.0f}},
        {"mode 20 special", 20, 1.5f, 1, true, GL_ONE, GL_SRC_COLOR, false, GL_LESS, {0.2f, 0.3f, 0.4f, 1.5f}},
        {"planar shadow", 4, 0.4f, 0, true, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, true, GL_LEQUAL, {1, 1, 1, 0.4f}},
        {"alpha, no depth", 5, 0.5f, 0, true, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, false, GL_LESS, {1, 1, 1, 0.5f}},
        {"opaque, coloured", 6, 0.7f, 0, false, GL_SRC_ALPHA, GL_ONE, true, GL_LESS, {1, 1, 1, 0.7f}},
        {"alpha with depth", 10, 0.5f, 0, true, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, true, GL_LESS, {1, 1, 1, 0.5f}},
        {"no blend, no depth", 11, 0.5f, 0, false, GL_SRC_ALPHA, GL_ONE, false, GL_LESS, {1, 1, 1, 0.5f}},
        {"unknown mode", 13, 0.5f, 1, false, GL_SRC_ALPHA, GL_ONE, true, GL_LESS, {0.9f, 0.9f, 0.9f, 0.9f}},
    };
    // The expected special colour shows the values in assignment order, Piros, Kek, Zold: {0.2,
    // 0.3, 0.4}.
    SpecialisPiros = 0.2f, SpecialisKek = 0.3f, SpecialisZold = 0.4f;
    for (auto& c : cases) {
        // Every case starts from one baseline (blending off, SRC_ALPHA/ONE, depth writes on, LESS,
        // grey 0.9), so a mode that sets nothing, such as the unknown mode 13, must leave all of
        // it untouched.
        glDisable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        glDepthMask(GL_TRUE);
        glDepthFunc(GL_LESS);
        glColor4f(0.9f, 0.9f, 0.9f, 0.9f);
        Alphablendelj = c.mode;
        AlphablendeljErtek = c.v;
        SpecialisSzinezesItt = c.special;
        vx_setBlendMode();
        // Traced from the table: mode 1 switches from ONE/ONE to DST_COLOR/SRC_COLOR between 0.98
        // and 0.99 and holds alpha at 0.99, and mode 20 uses value minus 1 as alpha (1.5 gives
        // 0.5) unless the special colour is on.
        GLint src = 0, dst = 0, func = 0;
        GLboolean mask;
        float col[4];
        glGetIntegerv(GL_BLEND_SRC, &src);
        glGetIntegerv(GL_BLEND_DST, &dst);
        glGetIntegerv(GL_DEPTH_FUNC, &func);
        glGetBooleanv(GL_DEPTH_WRITEMASK, &mask);
        glGetFloatv(GL_CURRENT_COLOR, col);
        EXPECT_EQ(glIsEnabled(GL_BLEND) == GL_TRUE, c.blend) << c.name;
        EXPECT_EQ(static_cast<GLenum>(src), c.src) << c.name;
        EXPECT_EQ(static_cast<GLenum>(dst), c.dst) << c.name;
        EXPECT_EQ(mask == GL_TRUE, c.depthWrites) << c.name;
        EXPECT_EQ(static_cast<GLenum>(func), c.depthFunc) << c.name;
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(col[i], c.colour[i], 1e-6f) << c.name << " colour " << i;
    }
}

TEST_F(LimbDraw, StencilVolumePassesWriteNoColour) {
    // Modes 7 and 8 are the two stencil passes: stencil on, colour writes off, and opposite front
    // faces and depth-pass operations (CCW with INCR, CW with DECR).
    for (uint8_t mode : {7, 8}) {
        Alphablendelj = mode;
        vx_setBlendMode();
        GLint front = 0, zpass = 0;
        GLboolean colourMask[4];
        glGetIntegerv(GL_FRONT_FACE, &front);
        glGetIntegerv(GL_STENCIL_PASS_DEPTH_PASS, &zpass);
        glGetBooleanv(GL_COLOR_WRITEMASK, colourMask);
        EXPECT_TRUE(glIsEnabled(GL_STENCIL_TEST));
        EXPECT_EQ(colourMask[0], GL_FALSE);
        EXPECT_EQ(front, mode == 7 ? GL_CCW : GL_CW);
        EXPECT_EQ(zpass, mode == 7 ? GL_INCR : GL_DECR);
    }
    // The GL context carries over to later tests, so the stencil state set above is undone here.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_STENCIL_TEST);
    glFrontFace(GL_CCW);
}

// ---- vertex-buffer path: cel buffer and clones ----------------------------------

TEST_F(LimbDraw, RefreshUploadsCelCoordinatesAndClonesReadTheSourceAtEachDraw) {
    // Source 301 is odd and clone 302 even; the source must be marked and loaded into vertex
    // buffers before either is drawn.
    const uint32_t source = 301, clone = 302;
    HwVertexM = 1;
    VideokartyabaPuffereltE = 1;
    MostCellShadingLehet = 1;
    // Setting CellShadingEltelt equal to CellShadingIdo makes every draw below a due check until
    // it is changed.
    CellShadingIdo = CellShadingEltelt = 1;  // due
    ModellekTulajdonsagai[source][0] = 1;
    VideokartyabaTolt(source, 1, 2, 3);
    klonvagyoke[clone] = source;

    JelenlegiModell = source;  // odd: refreshes at its second due check
    // At fenyszamlalo 1 the odd source does not refresh, so w[5] stays 0; at 2 it does.
    fenyszamlalo = 1;
    BrvoRenderModell(2, 3);
    EXPECT_EQ(ModellekVideoH[source][1].w[5], 0u);
    fenyszamlalo = 2;
    BrvoRenderModell(2, 3);
    expectRestingState(0, "buffered draw");
    const tagVPUFF first = ModellekVideoH[source][1];
    // After the refresh w[5] reads 1 and w[4] holds the cel buffer's name.
    ASSERT_EQ(first.w[5], 1u);
    ASSERT_NE(first.w[4], 0u);
    float cel[6] = {};
    glBindBufferARB(GL_ARRAY_BUFFER_ARB, first.w[4]);
    glGetBufferSubDataARB(GL_ARRAY_BUFFER_ARB, 0, sizeof cel, cel);
    glBindBufferARB(GL_ARRAY_BUFFER_ARB, 0);
    // One coordinate per vertex: record 2's vertices face the light (0.99), record 3's face away
    // (0.05).
    EXPECT_EQ(std::vector<float>(cel, cel + 6), std::vector<float>({0.99f, 0.99f, 0.99f, 0.05f, 0.05f, 0.05f}));

    // The clone, drawn after its source in the same frame, recomputes nothing
    // and draws with the source's buffer.
    JelenlegiModell = clone;
    BrvoRenderModell(2, 3);
    // The clone's w[4] is set to the source's buffer name rather than to a buffer of its own.
    EXPECT_EQ(ModellekVideoH[clone][1].w[4], first.w[4]);
    EXPECT_EQ(ModellekVideoH[source][1].w[4], first.w[4]);

    // The source replaces its buffer with one that lights everything; the
    // clone's next draw, not itself due, follows it.
    GLuint replaced = 0;
    const float allLit[6] = {0.99f, 0.99f, 0.99f, 0.99f, 0.99f, 0.99f};
    glGenBuffersARB(1, &replaced);
    glBindBufferARB(GL_ARRAY_BUFFER_ARB, replaced);
    glBufferDataARB(GL_ARRAY_BUFFER_ARB, sizeof allLit, allLit, GL_STATIC_DRAW_ARB);
    glBindBufferARB(GL_ARRAY_BUFFER_ARB, 0);
    ModellekVideoH[source][1].w[4] = replaced;
    // With CellShadingEltelt 0 no draw is due, so whatever the clone draws with comes from the
    // source's current w[4].
    CellShadingEltelt = 0;
    clear();
    BrvoRenderModell(2, 3);
    EXPECT_EQ(ModellekVideoH[clone][1].w[4], replaced);
    grab();
    // The turned-away triangle now reads 0.99 from the replaced buffer and lands on the
    // full-brightness half of the ramp.
    EXPECT_RGB_NEAR(px(600, 150), kLayer1[0], kLayer1[1], kLayer1[2], "clone with the replaced buffer");

    // With its source gone the clone is drawn immediately from the pool.
    ModellekTulajdonsagai[source][0] = 0;
    clear();
    BrvoRenderModell(2, 3);
    expectRestingState(0, "clone of a deleted source");
    grab();
    EXPECT_RGB_NEAR(px(200, 150), kLayer1[0], kLayer1[1], kLayer1[2], "clone fallback");
}

TEST_F(LimbDraw, MirrorSurfacesAndMissingMultitexturingTakeTheImmediatePath) {
    HwVertexM = 1;
    VideokartyabaPuffereltE = 1;
    MostCellShadingLehet = 0;
    IttMultiTexturazasVan = 1;
    // Slot 1 is aliased to the layer-1 texture so the expected pixel is the same product of the
    // two layers as in the two-layer test.
    texturareteg1 = 1;  // screen copy
    texturareteg2 = kSlot2;
    texture[1] = texture[kSlot1];
    BrvoRenderModell(2, 3);
    grab();
    EXPECT_RGB_NEAR(px(200, 150), kLayer1[0] * kLayer2[0] / 255, kLayer1[1] * kLayer2[1] / 255,
                    kLayer1[2] * kLayer2[2] / 255, "mirror");

    // Without multitexturing the limb is drawn single-layer and vertex buffers
    // are off for good.
    clear();
    // After a draw without multitexturing the test expects both HwVertexM and
    // IttMultiTexturazasVan cleared to 0.
    multitexturing = 0;
    texturareteg1 = kSlot1;
    BrvoRenderModell(2, 3);
    EXPECT_EQ(HwVertexM, 0);
    EXPECT_EQ(IttMultiTexturazasVan, 0);
    grab();
    EXPECT_RGB_NEAR(px(200, 150), kLayer1[0], kLayer1[1], kLayer1[2], "no multitexturing");
}

}  // namespace

TEST(ViewCulling, BlockBoxesRejectOnlyWhatSurelyLiesBehind) {
    // Eye at the origin looking towards -z; every block box lies behind it
    // (z 1..2 about the model's root at the origin). Model 300 owns pool
    // indices 0..2499: blocks 0 and 1 are its own, block 2 also holds the
    // next model's triangles, so its box may be that model's.
    vx_buildLookupTables();
    kamerax = kameray = kameraz = 0;
    xrot = yrot = zrot = 0;
    // All three blocks get the same box, so only the block's owner, the model index and the yaw
    // decide each case.
    for (int b = 0; b < 3; ++b) {
        const float box[6] = {-1, -1, 1, 1, 1, 2};
        std::copy(box, box + 6, SokszogekKiterjedese[b]);
    }
    struct {
        const char* what;
        uint32_t model;
        uint32_t block;
        float yaw;
        bool visible;
    } cases[] = {
        {"own block behind the eye", 300, 0, 0, false},
        {"own block, the model not turned a whole turn", 300, 1, 0, false},
        {"block shared with the next model", 300, 2, 0, true},
        {"past the block table", 300, 7000, 0, true},
        {"models up to 199 are never culled", 199, 0, 0, true},
        {"turned model: the box turns about its origin", 300, 0, 180, true},
    };
    for (const auto& c : cases) {
        // Per case the model gets two limbs, spanning pool indices 0..999 and 1000..2499.
        ModellekTulajdonsagai[c.model][1] = 2;
        ModellekLimbTulajdonsagaiO[c.model][1][3] = 0;
        ModellekLimbTulajdonsagaiO[c.model][1][4] = 999;
        ModellekLimbTulajdonsagaiO[c.model][2][3] = 1000;
        ModellekLimbTulajdonsagaiO[c.model][2][4] = 2499;
        Modellelhelyez(c.model, 0, 0, 0);
        // A yaw of 180 swings the box to z -2..-1, in front of the eye looking towards -z, so it
        // must stay visible.
        ModellIve(c.model, 0, c.yaw, 0);
        JelenlegiModell = c.model;
        // The global offsets are zeroed so that only the model's own position and yaw place the
        // box.
        egeszeltolasx = egeszeltolasy = egeszeltolasz = 0;
        EXPECT_EQ(vx_blockVisible(c.block), c.visible) << c.what;
    }
}
