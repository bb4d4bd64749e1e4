// Per-limb steps with a recording limb drawer: the per-draw globals at each
// drawer call (blend, cel and outline permissions, textures, tint, buffers),
// the normal, receiver, planar-shadow and caster draws, the model transform,
// cloth phases, streaming and the occlusion test.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/core_globals.h"
#include "core/frame_clock.h"
#include "model_scene.h"
#include "render/draw_inputs.h"
#include "render/lights.h"
#include "render/limb_steps.h"
#include "render/shadows.h"
#include "resources/resource_tables.h"
#include "test_support.h"

using vxscene::addLimbTriangle;
using vxscene::addModel;
using vxscene::draws;

namespace {

// A GL context with identity matrices, a small pool and the recorders.
void freshScene() {
    vxtest::ensureGLWindow();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    vxscene::usePool();
    vxscene::record();
}

vxLimbContext ordinary(uint32_t m, float d = 0.0f) {
    return {m, d, false, VX_CAPTURE_NOT_STARTED, false};
}

GLint modelviewDepth() {
    GLint depth = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
    return depth;
}

}  // namespace

TEST(LimbSteps, BlendModeFromBlendValue) {
    freshScene();
    struct { float a; uint8_t mode; float value; } cases[] = {
        {0.0f, 0, 1.0f},  {0.02f, 0, 1.0f}, {0.03f, 1, 0.03f}, {1.0f, 1, 1.0f},
        {1.5f, 20, 1.5f}, {2.0f, 20, 2.0f}, {2.5f, 1, 2.5f},   {-0.3f, 1, 0.3f},
    };
    addModel(300, 0, 0, 0);
    addLimbTriangle(300, 1, 0, 0, 0);
    for (auto& c : cases) {
        draws.clear();
        ModellekLimbTulajdonsagai[300][1][6] = c.a;
        vx_limbSteps(ordinary(300), 1);
        ASSERT_EQ(draws.size(), 1u) << c.a;
        EXPECT_EQ(draws[0].blend, c.mode) << c.a;
        EXPECT_FLOAT_EQ(draws[0].value, c.value) << c.a;
        EXPECT_EQ(Alphablendelj, 0) << "blend mode reset after the limb";
    }
}

TEST(LimbSteps, OutlineWidthByDistance) {
    freshScene();
    Celllathatosag = 480.0f;
    KorvonalSzelessegeAlap = 3.87f;
    struct { float d; uint8_t opt; float width; } cases[] = {
        {0.0f, 1, 3.87f},           {200.0f, 1, 3.87f},         {240.0f, 1, 3.87f},
        {250.0f, 1, 3.87f / 1.5f},  {300.0f, 1, 3.87f / 1.5f},  {350.0f, 1, 3.87f / 2.5f},
        {390.0f, 1, 3.87f / 2.5f},  {450.0f, 1, 3.87f * 0.25f}, {480.0f, 1, 3.87f * 0.25f},
        {481.0f, 0, 9.0f},  // beyond: no outline, width left as it was
    };
    addModel(300, 0, 0, 0);
    addLimbTriangle(300, 1, 0, 0, 0);
    for (auto& c : cases) {
        draws.clear();
        KorvonalSzelessege = 9.0f;
        vx_limbSteps(ordinary(300, c.d), 1);
        ASSERT_EQ(draws.size(), 1u);
        EXPECT_EQ(draws[0].outlineOpt, c.opt) << c.d;
        EXPECT_FLOAT_EQ(draws[0].width, c.width) << c.d;
    }
}

TEST(LimbSteps, CelAndOutlinePermissionsAndTwoLayerLimbs) {
    freshScene();
    // Outline mode -> cel, outline, and whether a two-layer limb forces the
    // outline for the model's later limbs.
    struct { uint32_t mode; uint8_t cel, outline, forces; } cases[] = {
        {0, 1, 1, 1}, {1, 0, 0, 0}, {2, 1, 0, 0}, {7, 1, 1, 0}};
    addModel(300, 0, 0, 0, 3);
    for (uint32_t l = 1; l <= 3; ++l) {
        addLimbTriangle(300, l, 0, 0, 0);
        ModellekLimbTulajdonsagaiO[300][l][5] = 20 + l;
    }
    ModellekLimbTulajdonsagaiO[300][2][7] = 5;  // limb 2 has a second layer
    for (auto& c : cases) {
        draws.clear();
        ModellekTulajdonsagai[300][3] = c.mode;
        KorvonalMindenkeppenKirajzol = 0;  // as the pass does per model
        texturareteg2 = 0;
        for (uint32_t l = 1; l <= 3; ++l) vx_limbSteps(ordinary(300), l);
        ASSERT_EQ(draws.size(), 3u);
        const auto& d1 = draws[0];
        const auto& d2 = draws[1];
        const auto& d3 = draws[2];
        EXPECT_EQ(d1.cel, c.cel);
        EXPECT_EQ(d1.outline, c.outline);
        EXPECT_EQ(d1.forced, 0);
        EXPECT_EQ(d1.multi, 0);
        EXPECT_EQ(d1.tex1, 21u);
        // The two-layer limb: no cel shading, both layers.
        EXPECT_EQ(d2.cel, 0);
        EXPECT_EQ(d2.multi, 1);
        EXPECT_EQ(d2.tex1, 22u);
        EXPECT_EQ(d2.tex2, 5u);
        EXPECT_EQ(d2.forced, c.forces) << c.mode;
        // Later one-layer limb: forcing stays, layer 2 slot is left as it was.
        EXPECT_EQ(d3.forced, c.forces) << c.mode;
        EXPECT_EQ(d3.cel, c.cel);
        EXPECT_EQ(d3.multi, 0);
        EXPECT_EQ(d3.tex2, 5u);
    }
}

TEST(LimbSteps, DrawGlobalsAndResetAfterTheLimb) {
    freshScene();
    addModel(300, 0, 0, 0, 2);
    addLimbTriangle(300, 2, 0, 0, 0);
    // Range words are 64-bit; the drawer gets their low 32 bits.
    ModellekLimbTulajdonsagaiO[300][2][3] = (1ull << 32) + 7;
    ModellekLimbTulajdonsagaiO[300][2][4] = (1ull << 32) + 9;
    ModellekTulajdonsagai[300][9] = 1;
    modellekSpecialisSzinezes[300] = 1;
    modellekSpecialisSzinezesR[300] = 0.1f;
    modellekSpecialisSzinezesG[300] = 0.2f;
    modellekSpecialisSzinezesB[300] = 0.3f;
    fuzottmod = 3;
    const GLint depth = modelviewDepth();
    vx_limbSteps(ordinary(300), 2);
    ASSERT_EQ(draws.size(), 1u);
    const auto& d = draws[0];
    EXPECT_EQ(d.model, 300u);
    EXPECT_EQ(d.limb, 2u);
    EXPECT_EQ(d.first, 7u);
    EXPECT_EQ(d.last, 9u);
    EXPECT_EQ(d.vbuf, 1);
    EXPECT_EQ(d.tint, 1);
    EXPECT_FLOAT_EQ(d.r, 0.1f);   // SpecialisPiros
    EXPECT_FLOAT_EQ(d.g, 0.2f);   // SpecialisKek carries green
    EXPECT_FLOAT_EQ(d.b, 0.3f);   // SpecialisZold carries blue
    EXPECT_EQ(Alphablendelj, 0);
    EXPECT_EQ(VideokartyabaPuffereltE, 0);
    EXPECT_EQ(SpecialisSzinezesItt, 0);
    EXPECT_EQ(IttMultiTexturazasVan, 0);
    EXPECT_EQ(fuzottmod, 0);
    EXPECT_EQ(modelviewDepth(), depth);
}

TEST(LimbSteps, ModelTransformOnTheModelView) {
    freshScene();
    addModel(300, 1, 2, 3);
    addLimbTriangle(300, 1, 0, 0, 0);
    ModellekLimbTulajdonsagai[300][0][3] = 90.0f;  // stored X rotation
    vx_limbSteps(ordinary(300), 1);
    ASSERT_EQ(draws.size(), 1u);
    const float* mv = draws[0].modelview;
    EXPECT_FLOAT_EQ(mv[12], 1.0f);   // translated by the stored root
    EXPECT_FLOAT_EQ(mv[13], 2.0f);
    EXPECT_FLOAT_EQ(mv[14], 3.0f);
    EXPECT_NEAR(mv[6], 1.0f, 1e-6);  // y axis turned onto z: 90 degrees about x
    EXPECT_NEAR(mv[5], 0.0f, 1e-6);
}

TEST(LimbSteps, ArcRotationAngles) {
    struct { float X, Y, xa, za, ya; } cases[] = {
        {30, 90, 0, 330, 90},
        {30, -90, 0, 390, 270},   // Y brought into 0..360 first
        {30, 450, 0, 330, 90},
        {40, 0, 40, 360, 0},
        {40, 180, -40, 360, 180},
    };
    for (auto& c : cases) {
        float xa, za, ya;
        vx_arcRotation(c.X, c.Y, xa, za, ya);
        EXPECT_NEAR(xa, c.xa, 1e-4) << c.Y;
        EXPECT_NEAR(za, c.za, 1e-4) << c.Y;
        EXPECT_NEAR(ya, c.ya, 1e-4) << c.Y;
    }
}

TEST(LimbSteps, TessellationLevels) {
    struct { uint8_t model, limb; float d; int level; } cases[] = {
        {2, 0, 10, 3}, {2, 0, 15, 3}, {2, 0, 20, 2}, {2, 0, 30, 0},
        {0, 2, 10, 3}, {1, 0, 10, 2}, {1, 0, 15, 0}, {2, 1, 10, 2},  // mode 1 wins
        {0, 0, 0, 0},
    };
    for (auto& c : cases)
        EXPECT_EQ(vx_tessellationLevel(c.model, c.limb, c.d, 15.0f), c.level)
            << int(c.model) << "/" << int(c.limb) << " at " << c.d;
}

TEST(LimbSteps, TessellationKeepsALimbOffItsBuffers) {
    freshScene();
    struct { uint32_t m; float d; uint8_t vbuf; } cases[] = {
        {300, 10, 0}, {300, 40, 1}, {99, 0, 1}, {150, 0, 0}};
    for (auto& c : cases) {
        draws.clear();
        addModel(c.m, 0, 0, 0);
        addLimbTriangle(c.m, 1, 0, 0, 0);
        ModellekTulajdonsagai[c.m][9] = 1;
        ModellTrueformLehet[c.m] = 2;
        vx_limbSteps(ordinary(c.m, c.d), 1);
        ASSERT_EQ(draws.size(), 1u);
        EXPECT_EQ(draws[0].vbuf, c.vbuf) << c.m << " at " << c.d;
    }
}

TEST(LimbSteps, StreamedLimbHasBuffersOnlyForItsDraws) {
    freshScene();
    HwVertexM = 1;
    addModel(300, 0, 0, 0);
    addLimbTriangle(300, 1, 0, 0, 0);
    ModelltKoronkentAVGARambaKellOptimizalni[300] = 1;
    ModellekTulajdonsagai[300][9] = 0;
    vx_limbSteps(ordinary(300), 1);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].vbuf, 1);
    EXPECT_EQ(ModellekTulajdonsagai[300][9], 0u);  // streamed again next frame

    // A waving model is never streamed; it draws the waved pool positions.
    draws.clear();
    Ruhaszim_vane[300] = 1.0f;
    vx_limbSteps(ordinary(300), 1);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].vbuf, 0);
    EXPECT_EQ(ModellekTulajdonsagai[300][9], 0u);

    // Nor is a clone: its buffer record names its source's buffers, which it
    // must not delete; it draws the shared pool records.
    draws.clear();
    Ruhaszim_vane[300] = 0.0f;
    addModel(301, 0, 0, 0);
    ModellekLimbTulajdonsagaiO[301][1][3] = ModellekLimbTulajdonsagaiO[300][1][3];
    ModellekLimbTulajdonsagaiO[301][1][4] = ModellekLimbTulajdonsagaiO[300][1][4];
    ModelltKoronkentAVGARambaKellOptimizalni[301] = 1;
    ModellekVideoH[301][1] = ModellekVideoH[300][1] = {{41, 42, 43, 3, 0, 0}};
    klonvagyoke[301] = 300;
    vx_limbSteps(ordinary(301), 1);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].vbuf, 0);
    EXPECT_EQ(ModellekVideoH[301][1].w[0], 41u);
    EXPECT_EQ(ModellekTulajdonsagai[301][9], 0u);
}

TEST(LimbSteps, ClothPhasesAdvanceOncePerDrawnLimb) {
    freshScene();
    fpss = 60.0;
    addModel(300, 10, 0, 0, 3);
    for (uint32_t l = 1; l <= 3; ++l) addLimbTriangle(300, l, 0, 0, 0);
    Ruhaszim_vane[300] = 1.0f;
    Ruhaszim_param[300][2] = 355.0L;
    Ruhaszim_param[300][3] = 0.0L;
    Ruhaszim_param[300][5] = 3.0L;  // 3 x 60 / 60 = 3 per limb
    vx_modelPass();
    EXPECT_EQ(draws.size(), 3u);
    EXPECT_NEAR(static_cast<double>(Ruhaszim_param[300][2]), 4.0, 1e-9);  // 364 wraps to 4
    EXPECT_NEAR(static_cast<double>(Ruhaszim_param[300][3]), 9.0, 1e-9);
    for (const auto& d : draws) EXPECT_EQ(d.vbuf, 0);

    // A huge phase speed cannot stall the frame.
    Ruhaszim_param[300][5] = 1.0e30L;
    vx_advanceClothPhases(300);
    EXPECT_LE(Ruhaszim_param[300][2], 360.0L);
}

TEST(LimbSteps, PlanarShadowLayers) {
    freshScene();
    FeketeTexturaMt = 9;
    NULLBAN_VETETTARNYEK_VOLUMENEK = 2;
    NULLBAN_VETETTARNYEK_VOLUMENEK_NINCSALPHA = 0;
    addModel(300, 0, 0, 0);
    addLimbTriangle(300, 1, 0, 0, 0);
    ModellnekVanNullabanArnyeka[300] = 1;
    MODELL_CULL_VANE[300] = 0;
    vx_limbSteps(ordinary(300, 10.0f), 1);
    ASSERT_EQ(draws.size(), 3u);  // normal draw, then two layers
    EXPECT_EQ(draws[0].tint, 0);
    const float sx[] = {0.98f, 0.98f * 0.96f}, sy[] = {0.008f, 0.008f * 0.008f};
    for (int i = 0; i < 2; ++i) {
        const auto& d = draws[1 + i];
        EXPECT_NEAR(d.modelview[0], sx[i], 1e-6) << "layer " << i;
        EXPECT_NEAR(d.modelview[5], sy[i], 1e-8) << "layer " << i;
        EXPECT_NEAR(d.modelview[10], sx[i], 1e-6) << "layer " << i;
        EXPECT_EQ(d.tint, 1);
        EXPECT_FLOAT_EQ(d.r, 0.2f);
        EXPECT_EQ(d.outline, 0);
        EXPECT_EQ(d.tex1, 9u);
        EXPECT_EQ(d.blend, 4);
        EXPECT_FLOAT_EQ(d.value, 0.4f);
        EXPECT_EQ(d.cel, 0);
        EXPECT_EQ(d.cull, 2);
    }
    EXPECT_EQ(MODELL_CULL_VANE[300], 0);

    // At the planar-shadow distance and beyond only the normal draw remains.
    draws.clear();
    vx_limbSteps(ordinary(300, 48.0f), 1);
    EXPECT_EQ(draws.size(), 1u);
}

TEST(LimbSteps, CasterDrawIntoTheShadowMap) {
    freshScene();
    hwShadow = 1;
    addModel(300, 0, 0, 0);
    addLimbTriangle(300, 1, 0, 0, 0);
    ModellekLimbTulajdonsagaiO[300][1][5] = 21;
    ModellekLimbTulajdonsagaiO[300][1][7] = 22;
    ModellnekVanNullabanSpecialisArnyeka[300] = 1;
    MODELL_CULL_VANE[300] = 0;
    VanCellShading = 1;
    const vxLimbContext capture = {300, 0.0f, true, VX_CAPTURE_RUNNING, true};
    vx_limbSteps(capture, 1);
    ASSERT_EQ(draws.size(), 1u);  // no normal draw for a capture entry
    const auto& d = draws[0];
    EXPECT_EQ(d.casterPass, 1);
    EXPECT_EQ(d.cull, 1);
    EXPECT_EQ(d.tex1, 0u);
    EXPECT_EQ(d.tex2, 0u);
    EXPECT_EQ(d.multi, 0);
    EXPECT_EQ(d.blend, 0);
    EXPECT_EQ(shadowmap_cullt_backra_kell_tenni, 0);
    EXPECT_EQ(MODELL_CULL_VANE[300], 0);
    EXPECT_EQ(VanCellShading, 1);
    GLboolean mask[4];
    glGetBooleanv(GL_COLOR_WRITEMASK, mask);
    EXPECT_TRUE(mask[0] && mask[1] && mask[2] && mask[3]);

    // The model's light-1 pipeline switched off: nothing is drawn.
    draws.clear();
    ModellArnyekozoParameterekREV2[300][0] = 1;
    vx_limbSteps(capture, 1);
    EXPECT_TRUE(draws.empty());
}

TEST(LimbSteps, ReceiverDrawsTwiceOverTheSameDepth) {
    freshScene();
    addModel(300, 0, 0, 0);
    addLimbTriangle(300, 1, 0, 0, 0);
    ModellnekVanFelfogokepessegeSPECIALIS[300] = 1;
    const vxLimbContext done = {300, 0.0f, false, VX_CAPTURE_DONE, true};
    // Opaque limb: shadow grey at full strength; transparent: mode 1 at 0.2 grey.
    struct { float a; uint8_t blend; float value, grey; } cases[] = {
        {0.0f, 0, 1.0f, 0.4f}, {0.5f, 1, 0.5f, 0.2f}};
    for (auto& c : cases) {
        draws.clear();
        ModellekLimbTulajdonsagai[300][1][6] = c.a;
        vx_limbSteps(done, 1);
        ASSERT_EQ(draws.size(), 2u);
        EXPECT_EQ(draws[0].tint, 1);
        EXPECT_FLOAT_EQ(draws[0].r, c.grey);
        EXPECT_EQ(draws[0].blend, c.blend);
        EXPECT_FLOAT_EQ(draws[0].value, c.value);
        EXPECT_EQ(draws[0].redraw, 0);
        EXPECT_EQ(draws[1].tint, 0);  // normal draw gets its own settings back
        EXPECT_EQ(draws[1].blend, c.a > 0 ? 1 : 0);
        EXPECT_EQ(draws[1].redraw, 1);
        EXPECT_EQ(TMPmostazonoszujrair, 0);
    }
}

// GL light 0's position in eye coordinates at each drawer call.
std::vector<std::vector<float>> lightAtDraw;
void recordLight(uint32_t, uint32_t) {
    GLfloat pos[4];
    glGetLightfv(GL_LIGHT0, GL_POSITION, pos);
    lightAtDraw.push_back({pos[0], pos[1], pos[2], pos[3]});
}

TEST(LimbSteps, LightsLandInWorldSpaceBesideAMovedModel) {
    freshScene();
    vx_limbDrawer = recordLight;
    // A turned and moved camera; the model stands at world (10, 0, -5),
    // turned, and a light of radius 5 two units to its right.
    glRotatef(30.0f, 0, 1, 0);
    glTranslatef(-1.0f, -2.0f, -20.0f);
    float view[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, view);
    addModel(300, 10, 0, 5);
    addLimbTriangle(300, 1, 0, 0, 0);
    ModellekLimbTulajdonsagai[300][0][4] = 45.0f;
    FenyMegad(1, true, 12, 0, -5, 1, 1, 1, 5);
    // Where the camera alone puts the light (engine coordinates, z negated).
    const float p[4] = {12, 0, 5, 1};
    float want[3];
    for (int r = 0; r < 3; ++r)
        want[r] = view[r] * p[0] + view[4 + r] * p[1] + view[8 + r] * p[2] + view[12 + r] * p[3];

    // An ordinary model has one draw; a receiver has its shadow-grey draw and
    // then the normal draw, for which the lights are set again.
    struct { uint8_t receiver; size_t draws; } cases[] = {{0, 1}, {1, 2}};
    for (auto& c : cases) {
        lightAtDraw.clear();
        ModellnekVanFelfogokepessegeSPECIALIS[300] = c.receiver;
        vx_limbSteps({300, 0.0f, false, VX_CAPTURE_DONE, true}, 1);
        ASSERT_EQ(lightAtDraw.size(), c.draws);
        const auto& at = lightAtDraw.back();
        for (int r = 0; r < 3; ++r) EXPECT_NEAR(at[r], want[r], 1e-4) << "receiver " << int(c.receiver);
        float now[16];
        glGetFloatv(GL_MODELVIEW_MATRIX, now);
        for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(now[i], view[i]) << "camera view back after the limb";
    }
}

// Whether the shadow-map unit (2) textures at each drawer call.
std::vector<bool> unit2AtDraw;
void recordUnit2(uint32_t, uint32_t) {
    glActiveTexture(GL_TEXTURE2);
    unit2AtDraw.push_back(glIsEnabled(GL_TEXTURE_2D) == GL_TRUE);
    glActiveTexture(GL_TEXTURE0);
}

TEST(LimbSteps, ShadowMapUnitFollowsTheReceiverAndItsPipelineSwitch) {
    freshScene();
    vx_limbDrawer = recordUnit2;
    addModel(300, 0, 0, 0);
    addLimbTriangle(300, 1, 0, 0, 0);
    const vxLimbContext done = {300, 0.0f, false, VX_CAPTURE_DONE, true};
    // Receiver: grey draw without the map, then the normal draw with it,
    // unless its map-1 pipeline is off. Non-receiver: never the map, and the
    // unit is on again for the next model.
    struct {
        const char* what;
        uint8_t receiver;
        bool receive1;
        std::vector<bool> atDraws;
        bool after;
    } cases[] = {
        {"receiver", 1, true, {false, true}, true},
        {"receiver with map 1 switched off", 1, false, {false, false}, false},
        {"non-receiver", 0, true, {false}, true},
    };
    for (auto& c : cases) {
        glActiveTexture(GL_TEXTURE2);
        glEnable(GL_TEXTURE_2D);  // as the capture end leaves it
        glActiveTexture(GL_TEXTURE0);
        unit2AtDraw.clear();
        ModellnekVanFelfogokepessegeSPECIALIS[300] = c.receiver;
        ArnyekFutoszalagokLetilt(300, true, c.receive1, true, true);
        vx_limbSteps(done, 1);
        EXPECT_EQ(unit2AtDraw, c.atDraws) << c.what;
        glActiveTexture(GL_TEXTURE2);
        EXPECT_EQ(glIsEnabled(GL_TEXTURE_2D) == GL_TRUE, c.after) << c.what;
        glActiveTexture(GL_TEXTURE0);
    }
}

TEST(Occlusion, OccluderListAndDistances) {
    // Eye at the origin; the limb's box centre 10 units ahead along x.
    auto boxAt = [](uint32_t m, uint32_t l, float x) {
        ModellekUtkozes[m][l][0] = x + 1;
        ModellekUtkozes[m][l][3] = x - 1;
    };
    addModel(300, 0, 0, 0);
    boxAt(300, 1, 10);
    ModellEltakarasiInformacioB[300] = 1;
    ModellEltakarasiInformacioF[300][0] = ModellEltakarasiInformacioF[300][1] = 5;
    ModellEltakarasiInformacioF[300][2] = 5;
    ModellEltakarasiInformacioF[300][3] = 1;
    addModel(301, 0, 0, 0, 1);
    boxAt(301, 1, 10);  // at the limb's own place: nearer or level, D below 0.01
    addModel(302, 0, 0, 0, 1);
    boxAt(302, 1, 20);  // behind the limb
    struct { std::vector<uint32_t> list; uint8_t allowed; bool hidden; } cases[] = {
        {{301}, 0, true},
        {{0, 301}, 0, false},        // a list that starts with 0 ends the test
        {{302}, 0, false},           // farther occluder never hides
        {{4000, 99999, 301}, 0, true},  // numbers outside 0..3999 are passed over
        {{301}, 1, false},           // the model's limbs exempt from the test
    };
    for (auto& c : cases) {
        for (int k = 0; k < 16; ++k) ModellEltakarasiInformacioI[300][k] = 0;
        for (size_t k = 0; k < c.list.size(); ++k) ModellEltakarasiInformacioI[300][k] = c.list[k];
        ModellEltakarasiInformacioEZALIMBTILOSb[300] = c.allowed;
        EXPECT_EQ(vx_limbHidden(300, 1), c.hidden) << c.list[0];
    }
}

TEST(Occlusion, HiddenLimbIsSkippedEntirely) {
    freshScene();
    fpss = 60.0;
    addModel(300, 0, 0, 0);
    addLimbTriangle(300, 1, 0, 0, 0);
    ModellekUtkozes[300][1][0] = 11;
    ModellekUtkozes[300][1][3] = 9;
    addModel(301, 0, 0, 0);
    ModellekUtkozes[301][1][0] = 11;
    ModellekUtkozes[301][1][3] = 9;
    ModellEltakarasiInformacioB[300] = 1;
    ModellEltakarasiInformacioI[300][0] = 301;
    Ruhaszim_param[300][5] = 1.0L;
    vx_limbSteps(ordinary(300), 1);
    EXPECT_TRUE(draws.empty());
    EXPECT_EQ(Ruhaszim_param[300][2], 0.0L);  // no cloth step for a hidden limb
}
