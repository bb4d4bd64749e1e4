// The vertex-buffer drawing path under Xvfb: each fill form against the
// immediate path, cel shading before the cel buffer exists, the shared
// coordinates of two layers, the whole-limb outline, caster offsets, records
// that cannot be drawn, and the GL state the path leaves behind.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/core_globals.h"
#include "render/draw_inputs.h"
#include "render/limb_drawer.h"
#include "render/shadows.h"
#include "render/vertex_buffer_path.h"
#include "resources/resource_tables.h"
#include "resources/vertex_upload.h"
#include "test_support.h"

namespace {

constexpr int W = 800, H = 600;
const uint8_t kBackground[3] = {0, 0, 255};
const uint8_t kLayer1[3] = {200, 120, 40};
const uint8_t kLayer2[3] = {128, 255, 64};
const uint8_t kStripeLow[3] = {250, 40, 40}, kStripeHigh[3] = {40, 250, 40};
constexpr uint32_t kSlot1 = 17, kSlot2 = 18, kSlotStripes = 19;
constexpr uint32_t kModel = 300;
constexpr uint32_t kFirst = 2, kLast = 4;  // the limb: three triangles

// A w x h RGB texture from rows of texels, bottom row first.
uint32_t makeTexture(int w, int h, const std::vector<const uint8_t*>& texels) {
    std::vector<uint8_t> px;
    for (const uint8_t* t : texels) px.insert(px.end(), t, t + 3);
    GLuint name;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, w, h, 0, GL_RGB, GL_UNSIGNED_BYTE, px.data());
    return name;
}

// A ramp of 32 texels: 0.25 below the middle, 1.0 above.
uint32_t rampTexture() {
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

// Triangle in window pixels (counter-clockwise), all normals (0, 0, nz);
// s = x / W and t = 1.2 y / H, so that the immediate path's t / 1.2 is y / H.
tagSOKSZOG tri(float x0, float y0, float x1, float y1, float x2, float y2, float nz) {
    tagSOKSZOG t{};
    const float xy[3][2] = {{x0, y0}, {x1, y1}, {x2, y2}};
    for (int k = 0; k < 3; ++k) {
        t.v[8 * k + 0] = xy[k][0] / W;
        t.v[8 * k + 1] = xy[k][1] / H * 1.2f;
        t.v[8 * k + 4] = nz;
        t.v[8 * k + 5] = xy[k][0];
        t.v[8 * k + 6] = xy[k][1];
    }
    return t;
}

enum class Path { Buffers, Immediate };

class BufferPath : public ::testing::Test {
protected:
    // Record 1 is the previous model's last triangle; the limb is records 2
    // (facing the light, left), 3 (facing away, right) and 4 (facing, top);
    // record 5 belongs to the next model.
    std::vector<tagSOKSZOG> records_;
    std::vector<tagSOKSZOG*> pointers_;
    std::vector<uint8_t> frame_;

    void SetUp() override {
        vxtest::ensureGLWindow();
        records_.assign(8, tagSOKSZOG{});
        records_[1] = tri(20, 420, 120, 420, 70, 560, 1.0f);
        records_[2] = tri(100, 100, 300, 100, 200, 300, 1.0f);
        records_[3] = tri(500, 100, 700, 100, 600, 300, -1.0f);
        records_[4] = tri(350, 400, 450, 400, 400, 550, 1.0f);
        records_[5] = tri(650, 420, 750, 420, 700, 560, 1.0f);
        for (auto& r : records_) pointers_.push_back(&r);
        Modellek = pointers_.data();
        MAX_SOKSZOGEK = static_cast<uint32_t>(records_.size());
        OsszesBetoltottSokszog = 5;

        multitexturing = 1;
        HwVertexM = 1;
        VanCellShading = 1;
        fenyiranyoscell = 0;
        FenySzoge[0] = 0, FenySzoge[1] = 0, FenySzoge[2] = 1;
        texture[kSlot1] = makeTexture(2, 2, {kLayer1, kLayer1, kLayer1, kLayer1});
        texture[kSlot2] = makeTexture(2, 2, {kLayer2, kLayer2, kLayer2, kLayer2});
        // t below 0.5 low stripe, above it the high one.
        texture[kSlotStripes] = makeTexture(1, 2, {kStripeLow, kStripeHigh});
        shaderTexture[0] = rampTexture();
        regitexr1 = 0;

        JelenlegiModell = kModel;
        JelenlegiLimb = 1;
        ModellekTulajdonsagai[kModel][0] = 1;
        ModellekTulajdonsagai[kModel][1] = 1;
        ModellekLimbTulajdonsagaiO[kModel][1][3] = kFirst;
        ModellekLimbTulajdonsagaiO[kModel][1][4] = kLast;
        ModellVidekoratyabaTolt(kModel);
        texturareteg1 = kSlot1;
        Alphablendelj = 0;
        AlphablendeljErtek = 1.0f;
        KorvonalSzelessege = 3.0f;
        CellShadingIdo = 3;  // no cel refresh unless a test asks for one
        CellShadingEltelt = 0;

        glViewport(0, 0, W, H);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, W, 0, H, -10, 10);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_LIGHTING);
        glDisable(GL_ALPHA_TEST);
        glClearColor(kBackground[0] / 255.0f, kBackground[1] / 255.0f, kBackground[2] / 255.0f, 1);
        clear();
    }

    void clear() { glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT); }
    void grab() { frame_ = vxtest::readPixelsRGB(0, 0, W, H); }
    // Pixel at window coordinates (origin bottom left).
    const uint8_t* px(int x, int y) const { return &frame_[(static_cast<size_t>(H - 1 - y) * W + x) * 3]; }
    bool isBlack(int x, int y) const { return px(x, y)[0] < 16 && px(x, y)[1] < 16 && px(x, y)[2] < 16; }
    bool isBackground(int x, int y) const {
        return px(x, y)[0] == kBackground[0] && px(x, y)[1] == kBackground[1] && px(x, y)[2] == kBackground[2];
    }

    // One limb-drawer call through the chosen path, into a cleared frame.
    void draw(Path path) {
        clear();
        VideokartyabaPuffereltE = path == Path::Buffers ? 1 : 0;
        BrvoRenderModell(kFirst, kLast);
        grab();
    }

    // Cel coordinates computed now, as the drawer's refresh does.
    void refreshCel() {
        const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        vx_celRecompute(kModel, 1, kFirst, kLast, identity);
    }
};

#define EXPECT_RGB_NEAR(p, r, g, b, what)        \
    do {                                        \
        const uint8_t* q_ = (p);                \
        EXPECT_NEAR(q_[0], (r), 2) << what;     \
        EXPECT_NEAR(q_[1], (g), 2) << what;     \
        EXPECT_NEAR(q_[2], (b), 2) << what;     \
    } while (0)

// What the path leaves behind besides the drawer's resting state: unit 0
// active and client-active, no client array on, no array buffer bound.
void expectPathClean(const std::string& what) {
    GLint i = -1;
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING_ARB, &i);
    EXPECT_EQ(i, 0) << what;
    glGetIntegerv(GL_ACTIVE_TEXTURE_ARB, &i);
    EXPECT_EQ(i, GL_TEXTURE0_ARB) << what;
    glGetIntegerv(GL_CLIENT_ACTIVE_TEXTURE_ARB, &i);
    EXPECT_EQ(i, GL_TEXTURE0_ARB) << what;
    EXPECT_FALSE(glIsEnabled(GL_VERTEX_ARRAY)) << what;
    EXPECT_FALSE(glIsEnabled(GL_NORMAL_ARRAY)) << what;
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_COORD_ARRAY)) << what;
    glClientActiveTextureARB(GL_TEXTURE1_ARB);
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_COORD_ARRAY)) << what << " (unit 1)";
    glClientActiveTextureARB(GL_TEXTURE0_ARB);
    GLint modes[2] = {0, 0};
    glGetIntegerv(GL_POLYGON_MODE, modes);
    EXPECT_EQ(modes[0], GL_FILL) << what;
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << what;
}

TEST_F(BufferPath, EachFillFormDrawsWhatTheImmediatePathDraws) {
    struct {
        const char* name;
        uint8_t cel, twoLayers;
        const uint8_t *lit, *dark;  // facing and turned-away triangle
    } cases[] = {
        {"cel", 1, 0, kLayer1, nullptr},
        {"plain", 0, 0, kLayer1, kLayer1},
        {"two layers", 0, 1, nullptr, nullptr},
    };
    const uint8_t both[3] = {static_cast<uint8_t>(kLayer1[0] * kLayer2[0] / 255),
                             static_cast<uint8_t>(kLayer1[1] * kLayer2[1] / 255),
                             static_cast<uint8_t>(kLayer1[2] * kLayer2[2] / 255)};
    const uint8_t quarter[3] = {50, 30, 10};
    refreshCel();
    texturareteg2 = kSlot2;
    for (auto& c : cases) {
        MostCellShadingLehet = c.cel;
        IttMultiTexturazasVan = c.twoLayers;
        draw(Path::Immediate);
        const std::vector<uint8_t> immediate = frame_;
        draw(Path::Buffers);
        expectPathClean(c.name);
        const uint8_t* lit = c.lit ? c.lit : both;
        const uint8_t* dark = c.dark ? c.dark : c.cel ? quarter : both;
        EXPECT_RGB_NEAR(px(200, 150), lit[0], lit[1], lit[2], c.name << " facing");
        EXPECT_RGB_NEAR(px(600, 150), dark[0], dark[1], dark[2], c.name << " turned away");
        EXPECT_RGB_NEAR(px(400, 450), lit[0], lit[1], lit[2], c.name << " third triangle");
        EXPECT_TRUE(isBackground(700, 480)) << c.name << ": the next model is not drawn";

        // The immediate path keeps its runs even and so also sends the
        // triangle before the limb (record 1); the buffers hold the limb only.
        EXPECT_TRUE(isBackground(70, 450)) << c.name;
        int differing = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const bool recordOne = x >= 15 && x <= 125 && y >= 415 && y <= 565;
                const size_t i = (static_cast<size_t>(H - 1 - y) * W + x) * 3;
                if (!recordOne && !std::equal(&frame_[i], &frame_[i] + 3, &immediate[i])) ++differing;
            }
        EXPECT_EQ(differing, 0) << c.name << ": pixels that differ between the paths";
    }
}

TEST_F(BufferPath, CelShadingNeedsTheCelBuffer) {
    MostCellShadingLehet = 1;
    struct {
        const char* name;
        bool refreshed, nameless;
        float dark;
    } cases[] = {
        {"no cel buffer yet", false, false, 1.0f},
        {"flag set but no buffer name", false, true, 1.0f},
        {"cel buffer built", true, false, 0.25f},
    };
    for (auto& c : cases) {
        tagVPUFF& rec = ModellekVideoH[kModel][1];
        if (c.refreshed) refreshCel();
        if (c.nameless) rec.w[5] = 1, rec.w[4] = 0;
        draw(Path::Buffers);
        expectPathClean(c.name);
        EXPECT_RGB_NEAR(px(200, 150), kLayer1[0], kLayer1[1], kLayer1[2], c.name << " facing");
        EXPECT_RGB_NEAR(px(600, 150), kLayer1[0] * c.dark, kLayer1[1] * c.dark, kLayer1[2] * c.dark,
                        c.name << " turned away");
        if (c.nameless) rec.w[5] = 0;
    }
}

TEST_F(BufferPath, TwoLayersShareTheLimbsCoordinatesAndTheNextLimbRebindsLayerOne) {
    // At y = 270 the limb's t is 0.54 (high stripe); the immediate path gives
    // layer 1 t / 1.2 = 0.45 instead (low stripe).
    MostCellShadingLehet = 0;
    IttMultiTexturazasVan = 1;
    texturareteg1 = kSlotStripes;
    texturareteg2 = kSlot2;
    auto times2 = [](const uint8_t c[3], int i) { return c[i] * kLayer2[i] / 255; };
    draw(Path::Buffers);
    EXPECT_EQ(regitexr1, 0u);
    EXPECT_RGB_NEAR(px(200, 270), times2(kStripeHigh, 0), times2(kStripeHigh, 1), times2(kStripeHigh, 2),
                    "buffers");
    draw(Path::Immediate);
    EXPECT_RGB_NEAR(px(200, 270), times2(kStripeLow, 0), times2(kStripeLow, 1), times2(kStripeLow, 2),
                    "immediate");

    // The next single-layer limb with the same layer 1 binds it again on unit 0.
    draw(Path::Buffers);
    IttMultiTexturazasVan = 0;
    draw(Path::Buffers);
    EXPECT_EQ(regitexr1, kSlotStripes);
    EXPECT_RGB_NEAR(px(200, 270), kStripeHigh[0], kStripeHigh[1], kStripeHigh[2], "next limb");
}

TEST_F(BufferPath, OutlineCoversEveryTriangleOfTheLimbInBlack) {
    KorvonalKirajzolOpt = 1;
    KorvonalKirajzolhat = 1;
    ModellreShaderAkasztva[kModel] = 5;  // a model program is off during the outline
    struct {
        const char* name;
        uint8_t cel, twoLayers, forced, blend;
        bool outlined;
    } cases[] = {
        {"cel", 1, 0, 0, 0, true},
        {"two layers, forced", 0, 1, 1, 0, true},
        {"plain, not forced", 0, 0, 0, 0, false},
        {"cel, blended", 1, 0, 0, 3, true},
    };
    texturareteg2 = kSlot2;
    refreshCel();
    for (auto& c : cases) {
        MostCellShadingLehet = c.cel;
        IttMultiTexturazasVan = c.twoLayers;
        KorvonalMindenkeppenKirajzol = c.forced;
        Alphablendelj = c.blend;
        AlphablendeljErtek = 0.5f;
        draw(Path::Buffers);
        expectPathClean(c.name);
        // The bottom edge of each of the limb's three triangles.
        for (auto xy : {std::pair{200, 100}, std::pair{600, 100}, std::pair{400, 400}})
            EXPECT_EQ(isBlack(xy.first, xy.second), c.outlined) << c.name << " at " << xy.first;
        // Neighbouring models' triangles get no lines.
        EXPECT_TRUE(isBackground(70, 421)) << c.name;
        EXPECT_TRUE(isBackground(700, 421)) << c.name;
    }
}

TEST_F(BufferPath, ShadowCastersCullBackFacesWithTheOffsetOfTheTable) {
    struct {
        uint8_t selfShadow, ati;
        float factor, units;
    } cases[] = {{0, 0, 1.0f, 1.0f}, {0, 1, 3.0f, 6.0f}, {1, 0, -0.7f, -0.7f}, {1, 1, -27.5f, -28.5f}};
    MostCellShadingLehet = 0;
    shadowmap_cullt_backra_kell_tenni = 1;
    for (auto& c : cases) {
        VanOnarnyekIs = c.selfShadow;
        atifixBUG = c.ati;
        glPolygonOffset(0, 0);
        draw(Path::Buffers);
        float factor = 0, units = 0;
        glGetFloatv(GL_POLYGON_OFFSET_FACTOR, &factor);
        glGetFloatv(GL_POLYGON_OFFSET_UNITS, &units);
        EXPECT_FLOAT_EQ(factor, c.factor);
        EXPECT_FLOAT_EQ(units, c.units);
        EXPECT_FALSE(glIsEnabled(GL_POLYGON_OFFSET_FILL));
        // The limb faces the eye: culling back faces keeps it.
        EXPECT_RGB_NEAR(px(200, 150), kLayer1[0], kLayer1[1], kLayer1[2], "caster");
    }
}

TEST_F(BufferPath, RecordsWithoutBuffersAreNeverReadAsClientMemory) {
    MostCellShadingLehet = 0;
    tagVPUFF& rec = ModellekVideoH[kModel][1];
    const tagVPUFF uploaded = rec;
    struct {
        const char* name;
        int word;  // the word set to 0
        bool drawnFromThePool;
    } cases[] = {
        {"no vertices (failed upload)", 3, true},
        {"no position buffer", 0, false},
        {"no texture-coordinate buffer", 1, false},
    };
    for (auto& c : cases) {
        rec = uploaded;
        rec.w[c.word] = 0;
        // Through the drawer: a limb whose upload failed is drawn from the pool.
        draw(Path::Buffers);
        expectPathClean(c.name);
        if (c.drawnFromThePool)
            EXPECT_RGB_NEAR(px(200, 150), kLayer1[0], kLayer1[1], kLayer1[2], c.name);
        // Straight into the path: nothing is drawn and no state is changed.
        clear();
        glDepthFunc(GL_GREATER);
        BrvoRenderVpuff(kModel, 1);
        grab();
        expectPathClean(c.name);
        EXPECT_TRUE(isBackground(200, 150)) << c.name;
        GLint depth = 0;
        glGetIntegerv(GL_DEPTH_FUNC, &depth);
        EXPECT_EQ(depth, GL_GREATER) << c.name;
        glDepthFunc(GL_LESS);
    }
    BrvoRenderVpuff(MAX_MODELL, 1);
    BrvoRenderVpuff(kModel, MAX_LIMB);
    expectPathClean("numbers outside the tables");
}

}  // namespace
