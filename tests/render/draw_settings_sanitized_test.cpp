// Per-model draw settings: blend values, polygon ranges and occlusion data
// with numbers outside their tables, curved-triangle tessellation through a
// recording stand-in for the PN-triangle entry point (this renderer has no
// such extension), the single-texture stand-ins and the matrix transpose.
// Built with AddressSanitizer so that a write outside a table shows.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "core/core_globals.h"
#include "model_scene.h"
#include "render/draw_inputs.h"
#include "render/draw_settings.h"
#include "resources/model_settings.h"
#include "resources/resource_tables.h"
#include "test_support.h"

using vxscene::addLimbTriangle;
using vxscene::addModel;

namespace {

std::vector<std::pair<GLenum, GLint>> g_pnCalls;
void GLAPIENTRY recordPN(GLenum pname, GLint param) { g_pnCalls.push_back({pname, param}); }

// The extension as if present, with the recorder as its entry point.
void fakePNTriangles() {
    TrueForm = 1;
    __glewPNTrianglesiATI = recordPN;
    g_pnCalls.clear();
}

// The tessellation level of the last switch-on, 0 when none was recorded.
GLint lastLevel() {
    GLint level = 0;
    for (auto& c : g_pnCalls)
        if (c.first == GL_PN_TRIANGLES_TESSELATION_LEVEL_ATI) level = c.second;
    return level;
}

std::vector<float> currentColour() {
    std::vector<float> c(4);
    glGetFloatv(GL_CURRENT_COLOR, c.data());
    return c;
}

}  // namespace

TEST(DrawSettings, PolygonRangeRoundTripsSignedValues) {
    const int32_t values[] = {0, 1, 131249, INT32_MAX, -1, INT32_MIN};
    for (int32_t v : values) {
        LimbElsoPolyMegad(300, 255, v);
        LimbUtolsoPolyMegad(300, 7, v);
        EXPECT_EQ(LimbElsoPoly(300, 255), v);
        EXPECT_EQ(LimbUtolsoPoly(300, 7), v);
        // Stored sign-extended into the 64-bit word.
        EXPECT_EQ(ModellekLimbTulajdonsagaiO[300][255][3], static_cast<uint64_t>(int64_t{v}));
    }
    EXPECT_EQ(ModellekLimbTulajdonsagaiO[300][255][3], 0xFFFFFFFF80000000ull);

    // The getters read the low 32 bits of what the loader stored.
    ModellekLimbTulajdonsagaiO[301][1][3] = 0x00000001FFFFFFFEull;
    EXPECT_EQ(LimbElsoPoly(301, 1), -2);

    // Numbers outside the tables: nothing stored, 0 read.
    LimbElsoPolyMegad(4000, 1, 5);
    LimbUtolsoPolyMegad(300, 256, 5);
    LimbElsoPolyMegad(UINT32_MAX, UINT32_MAX, 5);
    EXPECT_EQ(LimbElsoPoly(4000, 1), 0);
    EXPECT_EQ(LimbUtolsoPoly(300, 256), 0);
    EXPECT_EQ(ModellekLimbTulajdonsagaiO[301][0][4], 0u);
}

TEST(DrawSettings, BlendValueCoversEveryLimbButTheLast) {
    ModellekLimbTulajdonsagai[300][255][6] = 7.0f;
    ModellAlphaBlend(300, 0.5f);
    for (int l = 0; l < 255; ++l) ASSERT_EQ(ModellekLimbTulajdonsagai[300][l][6], 0.5f) << l;
    EXPECT_EQ(ModellekLimbTulajdonsagai[300][255][6], 7.0f);
    EXPECT_EQ(ModellekLimbTulajdonsagai[301][0][6], 0.0f);
    ModellAlphaBlend(4000, 0.5f);
    ModellAlphaBlend(UINT32_MAX, 0.5f);
}

TEST(DrawSettings, OcclusionDataStoresOneOccluderAndTheValues) {
    for (int k = 0; k < 16; ++k) ModellEltakarasiInformacioI[300][k] = 100 + k;
    ModellEltakarasiAdatokMegad(300, true, 301, 3, 5.0f, 6.0f, 7.0f, -2.0f);
    EXPECT_EQ(ModellEltakarasiInformacioB[300], 1);
    for (int k = 0; k < 16; ++k) EXPECT_EQ(ModellEltakarasiInformacioI[300][k], k == 3 ? 301u : 100u + k);
    const float want[4] = {5.0f, 6.0f, 7.0f, -2.0f};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ModellEltakarasiInformacioF[300][i], want[i]);

    // An occluder number outside 0..15 stores no occluder; the rest applies.
    for (int8_t k : {int8_t{16}, int8_t{-1}, int8_t{127}, int8_t{-128}}) {
        ModellEltakarasiAdatokMegad(300, false, 999, k, 1.0f, 1.0f, 1.0f, 1.0f);
        EXPECT_EQ(ModellEltakarasiInformacioB[300], 0);
        EXPECT_EQ(ModellEltakarasiInformacioF[300][3], 1.0f);
    }
    for (int k = 0; k < 16; ++k) EXPECT_NE(ModellEltakarasiInformacioI[300][k], 999u);
    EXPECT_EQ(ModellEltakarasiInformacioF[301][0], 0.0f);
    ModellEltakarasiAdatokMegad(4000, true, 1, 0, 1, 1, 1, 1);
}

TEST(DrawSettings, TessellationSwitches) {
    TrueformBekapcs(0);
    EXPECT_EQ(optTrueformBekapcs, 0);
    TrueformBekapcs(1);
    EXPECT_EQ(optTrueformBekapcs, 1);
    TrueformTavolsagMegad(22.5f);
    EXPECT_EQ(trueformMaxTav, 22.5f);
    ModellTrueformLehete(3999, 2);
    EXPECT_EQ(ModellTrueformLehet[3999], 2);
    ModellLimbTrueformLehete(300, 254, 1);
    EXPECT_EQ(ModellLimbTrueformLehet[300 * 255 + 254], 1);
    // Limb 255 would be limb 0 of the next model.
    ModellLimbTrueformLehete(300, 255, 2);
    EXPECT_EQ(ModellLimbTrueformLehet[301 * 255], 0);
    ModellTrueformLehete(4000, 1);
    ModellLimbTrueformLehete(4000, 0, 1);
    ModellLimbTrueformLehete(3999, 255, 1);
}

TEST(DrawSettings, TessellationLevelAndModes) {
    vxtest::ensureGLWindow();
    fakePNTriangles();
    HaromszogTruformIndit(4);
    const std::vector<std::pair<GLenum, GLint>> want = {
        {GL_PN_TRIANGLES_TESSELATION_LEVEL_ATI, 4},
        {GL_PN_TRIANGLES_POINT_MODE_ATI, GL_PN_TRIANGLES_POINT_MODE_CUBIC_ATI},
        {GL_PN_TRIANGLES_NORMAL_MODE_ATI, GL_PN_TRIANGLES_NORMAL_MODE_QUADRATIC_ATI}};
    EXPECT_EQ(g_pnCalls, want);
    HaromszogTruformIndit(-1);
    EXPECT_EQ(lastLevel(), 1);
    HaromszogTruformLekapcsol();
    EXPECT_EQ(g_pnCalls.size(), 6u);

    // Without the extension nothing is called; without the entry point
    // nothing is called either, and nothing breaks.
    g_pnCalls.clear();
    TrueForm = 0;
    HaromszogTruformIndit(3);
    EXPECT_TRUE(g_pnCalls.empty());
    TrueForm = 1;
    __glewPNTrianglesiATI = nullptr;
    HaromszogTruformIndit(3);
    HaromszogTruformLekapcsol();
    EXPECT_TRUE(g_pnCalls.empty());
    while (glGetError() != GL_NO_ERROR) {}  // the enable is unknown to this renderer
}

TEST(DrawSettings, ModelPassTessellatesByDistance) {
    vxtest::ensureGLWindow();
    vxscene::usePool();
    vxscene::record();
    // Model mode, limb mode, model number, distance -> level (0 none);
    // tessellation distance 15.
    struct { uint8_t modelMode, limbMode; uint32_t m; float d; GLint level; } cases[] = {
        {2, 0, 300, 10, 3}, {2, 0, 300, 15, 3}, {2, 0, 300, 20, 2}, {2, 0, 300, 29.9f, 2},
        {2, 0, 300, 30, 0}, {0, 2, 300, 20, 2}, {1, 0, 300, 14, 2}, {1, 0, 300, 15, 0},
        {2, 1, 300, 20, 0},  // a 1 on either side means mode 1
        {2, 0, 99, 0, 0},    // small model numbers are never tessellated
        {2, 0, 150, 0, 3},   // 100..199 are, at their distance 0
        {0, 0, 300, 0, 0},
    };
    for (auto& c : cases) {
        fakePNTriangles();
        addModel(c.m, 0, 0, 0);
        addLimbTriangle(c.m, 1, 0, 0, 0);
        ModellTrueformLehet[c.m] = c.modelMode;
        ModellLimbTrueformLehet[c.m * 255 + 1] = c.limbMode;
        vx_limbSteps({c.m, c.d, false, VX_CAPTURE_NOT_STARTED, false}, 1);
        EXPECT_EQ(lastLevel(), c.level) << int(c.modelMode) << "/" << int(c.limbMode) << " model "
                                        << c.m << " at " << c.d;
    }
    // Switched off for the whole engine: never.
    fakePNTriangles();
    TrueformBekapcs(0);
    ModellTrueformLehet[300] = 2;
    vx_limbSteps({300, 10, false, VX_CAPTURE_NOT_STARTED, false}, 1);
    EXPECT_TRUE(g_pnCalls.empty());
    while (glGetError() != GL_NO_ERROR) {}
}

TEST(DrawSettings, SingleTextureStandInsSendColoursAndCoordinates) {
    vxtest::ensureGLWindow();
    // Light model, cel coordinate -> grey.
    struct { uint8_t model; float c, grey; } cases[] = {
        {3, 0.92f, 0.6f}, {3, 0.95f, 0.8f}, {3, 0.4f, 0.3f},  {3, 0.9f, 0.55f},
        {3, 0.93f, 0.6f}, {3, 0.0f, 0.1f},  {1, 0.4f, 0.4f},  {5, 0.95f, 0.95f},
    };
    for (auto& c : cases) {
        fenymodell = c.model;
        SpecialisSzinezesItt = 0;
        NincsMultiTexCsakUgyTenni(GL_TEXTURE1, c.c);
        const std::vector<float> want = {c.grey, c.grey, c.grey, 1.0f};
        const std::vector<float> got = currentColour();
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], want[i], 1e-6) << int(c.model) << " " << c.c;
    }
    // The special colour is red, green, blue in the order of its three names.
    fenymodell = 3;
    SpecialisSzinezesItt = 1;
    SpecialisPiros = 1.0f;
    SpecialisKek = 0.5f;
    SpecialisZold = 0.25f;
    NincsMultiTexCsakUgyTenni(GL_TEXTURE1, 0.95f);
    const std::vector<float> tinted = currentColour();
    EXPECT_NEAR(tinted[0], 0.8f, 1e-6);
    EXPECT_NEAR(tinted[1], 0.4f, 1e-6);
    EXPECT_NEAR(tinted[2], 0.2f, 1e-6);

    float tc[4];
    NincsMultiTexCsakUgyTenniSimaUV(GL_TEXTURE3, 0.25f, 0.75f);
    glGetFloatv(GL_CURRENT_TEXTURE_COORDS, tc);
    EXPECT_EQ(tc[0], 0.25f);
    EXPECT_EQ(tc[1], 0.75f);
    const float st[2] = {0.5f, 0.125f};
    NincsMultiTexCsakUgyTenniSimaUVf(GL_TEXTURE1, st);
    glGetFloatv(GL_CURRENT_TEXTURE_COORDS, tc);
    EXPECT_EQ(tc[0], 0.5f);
    EXPECT_EQ(tc[1], 0.125f);
}

TEST(DrawSettings, OutlineIsDueForCelShadedDrawsWithinDistanceOrWhenForced) {
    struct {
        const char* name;
        uint8_t celOn, near, allowed, celDraw, forced;
        bool due;
    } cases[] = {
        {"cel-shaded draw within distance", 1, 1, 1, 1, 0, true},
        {"beyond outline distance", 1, 0, 1, 1, 0, false},
        {"beyond distance, forced", 1, 0, 1, 1, 1, false},
        {"outline mode without outline", 1, 1, 0, 1, 0, false},
        {"draw not cel-shaded", 1, 1, 1, 0, 0, false},
        {"two layers, forced", 1, 1, 0, 0, 1, true},
        {"no cel shading on the card", 0, 1, 1, 1, 0, false},
        {"no cel shading on the card, forced", 0, 1, 1, 1, 1, false},
    };
    uint8_t* const inputs[] = {&VanCellShading, &KorvonalKirajzolOpt, &KorvonalKirajzolhat,
                               &MostCellShadingLehet, &KorvonalMindenkeppenKirajzol};
    uint8_t saved[5];
    for (int i = 0; i < 5; ++i) saved[i] = *inputs[i];
    for (const auto& c : cases) {
        VanCellShading = c.celOn;
        KorvonalKirajzolOpt = c.near;
        KorvonalKirajzolhat = c.allowed;
        MostCellShadingLehet = c.celDraw;
        KorvonalMindenkeppenKirajzol = c.forced;
        EXPECT_EQ(vx_outlineDue(), c.due) << c.name;
    }
    for (int i = 0; i < 5; ++i) *inputs[i] = saved[i];
}

TEST(DrawSettings, TransposeSwapsRowsAndColumns) {
    float m[16], original[16];
    for (int i = 0; i < 16; ++i) m[i] = original[i] = static_cast<float>(i * i + 1);
    transposeMatrix(m);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(m[r * 4 + c], original[c * 4 + r]) << r << "," << c;
    transposeMatrix(m);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(m[i], original[i]);
    transposeMatrix(nullptr);
}

TEST(DrawSettings, NullEntryPointDoesNothing) {
    using Fn = float (*)(float*, float*, float*, float*, float*);
    Fn fn = NullFv;
    float a = 3.0f;
    EXPECT_EQ(fn(&a, &a, nullptr, nullptr, nullptr), 0.0f);
    EXPECT_EQ(a, 3.0f);
}
