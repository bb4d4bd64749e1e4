// The model pass over a recorded scene: distance cull, the shadow-capture
// sequence at the head of the list, the depth-of-field blur and the terrain
// passes, read from the order of drawer calls and hooks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/core_globals.h"
#include "model_scene.h"
#include "render/draw_inputs.h"
#include "render/model_pass.h"
#include "render/shadows.h"
#include "resources/resource_tables.h"
#include "test_support.h"

using vxscene::addLimbTriangle;
using vxscene::addModel;
using vxscene::trace;
using Trace = std::vector<std::string>;

namespace {

void freshScene() {
    vxtest::ensureGLWindow();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    vxscene::usePool();
    vxscene::record();
}

// A one-limb model at stored x on the x axis (eye at the origin).
void modelAt(uint32_t m, float x) {
    addModel(m, x, 0, 0);
    addLimbTriangle(m, 1, 0, 0, 0);
}

}  // namespace

TEST(ModelPass, DistanceCull) {
    freshScene();
    modelAt(300, 399.9f);
    modelAt(301, 400.0f);   // at the view distance: not drawn
    modelAt(150, 1000.0f);  // models up to 199 count as distance 0
    modelAt(4, 5000.0f);    // sky
    modelAt(200, 1000.0f);
    vx_modelPass();
    EXPECT_EQ(trace, (Trace{"draw 300/1", "draw 150/1", "draw 4/1"}));

    trace.clear();
    Maximumlathatosag = 2000.0f;
    vx_modelPass();
    EXPECT_EQ(trace, (Trace{"draw 300/1", "draw 301/1", "draw 200/1", "draw 150/1", "draw 4/1"}));
}

TEST(ModelPass, ModelWithoutLimbsDrawsNothing) {
    freshScene();
    addModel(300, 10, 0, 0, 0);
    vx_modelPass();
    EXPECT_TRUE(trace.empty());
}

TEST(ModelPass, DepthOfFieldBlurRunsAtFirstSharpModelAfterBlurredOnes) {
    freshScene();
    DOFelmosas = 3;
    modelAt(300, 10);   // sharp: the first one after the blurred models
    modelAt(301, 20);   // blurred (focus 0)
    modelAt(302, 30);   // sharp
    modelAt(303, 40);   // blurred too: drawn with 301, before the blur
    ModellDofLehetE[301] = ModellDofLehetE[303] = 1;
    // Blurred models carry key minus 30000 and come first; a near model
    // (below 100, key minus 300000) still opens the list before them.
    addModel(50, 1, 0, 0);
    addLimbTriangle(50, 1, 0, 0, 0);
    vx_modelPass();
    EXPECT_EQ(trace, (Trace{"draw 50/1", "draw 301/1", "draw 303/1", "post 4", "post 4", "post 4",
                            "draw 300/1", "draw 302/1"}));

    // Only blurred models: the blur is applied once at the end of the pass.
    freshScene();
    for (uint32_t m : {50u, 300u, 302u}) ModellekTulajdonsagai[m][2] = 0;
    DOFelmosas = 2;
    vx_modelPass();
    EXPECT_EQ(trace, (Trace{"draw 301/1", "draw 303/1", "post 4", "post 4"}));
}

TEST(ModelPass, TerrainPasses) {
    struct { bool landscape, fix; std::vector<uint32_t> models; Trace want; } cases[] = {
        {true, true, {}, {"terrain 5", "terrain 0", "terrain 1"}},
        {true, true, {50, 100}, {"draw 50/1", "draw 100/1", "terrain 5", "terrain 0", "terrain 1"}},
        {true, true, {50, 300}, {"draw 50/1", "terrain 5", "terrain 0", "draw 300/1", "terrain 1"}},
        {true, false, {300}, {"draw 300/1", "terrain 3"}},
        {false, true, {300}, {"draw 300/1"}},
    };
    for (auto& c : cases) {
        freshScene();
        for (uint32_t m = 0; m < 4000; ++m) ModellekTulajdonsagai[m][0] = 0;
        VanBetoltottTalaj = c.landscape;
        SPEC_DOUBLE_TALAJ_ALPHA_FIX = c.fix;
        float x = 10;
        for (uint32_t m : c.models) modelAt(m, x += 10);
        vx_modelPass();
        EXPECT_EQ(trace, c.want);
    }
}

TEST(ModelPass, TerrainBeforeFirstFarModelEvenWhenCulled) {
    freshScene();
    VanBetoltottTalaj = 1;
    modelAt(300, 500);   // beyond the view distance
    vx_modelPass();
    EXPECT_EQ(trace, (Trace{"terrain 5", "terrain 0", "terrain 1"}));
}

TEST(ModelPass, ShadowCaptureOpensTheList) {
    freshScene();
    hwShadow = 1;
    modelAt(300, 10);
    modelAt(301, 20);
    ModellnekVanNullabanSpecialisArnyeka[301] = 1;
    vx_modelPass();
    // Capture start (post 3), the caster into the map, the depth copy (5) and
    // the camera view again (3), then the ordinary entries with the copy.
    EXPECT_EQ(trace, (Trace{"post 3", "draw 301/1", "post 5", "post 3", "draw 300/1", "draw 301/1"}));
    ASSERT_EQ(vxscene::draws.size(), 3u);
    EXPECT_EQ(vxscene::draws[0].casterPass, 1);
    EXPECT_EQ(vxscene::draws[2].casterPass, 0);
    EXPECT_EQ(TILOSRENDERELNI, 0);

    // Keeping the last shadow map: capture entries draw nothing, no copy.
    freshScene();
    SpecialisVetettArnyekFrissitesLetiltva = 1;
    vx_modelPass();
    EXPECT_EQ(trace, (Trace{"post 3", "post 3", "draw 300/1", "draw 301/1"}));
}

TEST(ModelPass, SecondShadowLightCapturesAgainFromTheHead) {
    freshScene();
    hwShadow = 1;
    DuplaArnyek = 1;
    modelAt(300, 10);
    modelAt(301, 20);
    ModellnekVanNullabanSpecialisArnyeka[301] = 1;
    vx_modelPass();
    EXPECT_EQ(trace, (Trace{"post 3", "draw 301/1", "post 5", "post 3", "post 3", "draw 301/1",
                            "post 15", "post 3", "draw 300/1", "draw 301/1"}));
    EXPECT_EQ(elsoArnyekRendereles, 1);
}

TEST(ModelPass, ForgetsTheLastBoundTexture) {
    freshScene();
    regitexr1 = 17;
    vx_modelPass();
    EXPECT_EQ(regitexr1, 0u);
}
