// Engine initialisation: the lookup tables, the cel ramp of each light
// model, the vendor quirk flags, and under Xvfb the GL state, ramp texture
// and table set-up that engine load leaves behind.
#include <gtest/gtest.h>

#include <GL/glew.h>
#include <GL/freeglut.h>

#include <cmath>
#include <cstring>

#include "app/engine_init.h"
#include "core/core_globals.h"
#include "core/input.h"
#include "core/polygon_pool.h"
#include "render/draw_inputs.h"
#include "render/immediate_draw.h"
#include "render/limb_steps.h"
#include "render/post_processing.h"
#include "resources/resource_tables.h"
#include "test_support.h"

TEST(LookupTables, SineCosineSquaresRoots) {
    vx_buildLookupTables();
    EXPECT_EQ(sssin[90], 1.0f);
    // The radian value is rounded to float first, so cos 90 is not exactly 0.
    EXPECT_EQ(cccos[90], cosf(static_cast<float>(90 * 0.017453292519943295)));
    EXPECT_NE(cccos[90], 0.0f);
    EXPECT_LT(std::fabs(cccos[90]), 1e-7f);
    EXPECT_EQ(sssin[0], 0.0f);
    EXPECT_EQ(cccos[0], 1.0f);
    EXPECT_EQ(cccos[180], -1.0f);
    EXPECT_EQ(cccos[360], 1.0f);
    EXPECT_NEAR(sssin[30], 0.5f, 1e-7f);
    EXPECT_NEAR(sssin[270], -1.0f, 1e-7f);

    // The coarse copies pick every 3rd and every 6th degree, ends included.
    EXPECT_EQ(sssin_m[30], sssin[90]);
    EXPECT_EQ(cccos_m[120], cccos[360]);
    EXPECT_EQ(sssin_m[1], sssin[3]);
    EXPECT_EQ(sssin_mt[15], sssin[90]);
    EXPECT_EQ(cccos_mt[1], cccos[6]);
    EXPECT_EQ(cccos_mt[60], cccos[360]);

    EXPECT_EQ(negyzet[0], 4000000.0f);
    EXPECT_EQ(negyzet[1999], 1.0f);
    EXPECT_EQ(negyzet[2000], 0.0f);
    EXPECT_EQ(negyzet[2001], 1.0f);
    EXPECT_EQ(negyzet[4000], 4000000.0f);

    EXPECT_EQ(gyok[0], 0.0f);
    EXPECT_EQ(gyok[1], 1.0f);
    EXPECT_EQ(gyok[4], 2.0f);
    EXPECT_EQ(gyok[3969], 63.0f);
    EXPECT_NEAR(gyok[4001], 63.2535f, 1e-4f);
}

TEST(CelRamp, EntriesAndFilterPerLightModel) {
    struct Case {
        uint8_t model;
        bool nearest;
        struct { int i; float v; } at[6];
    };
    const Case cases[] = {
        {1, true, {{0, 0.2f}, {8, 0.2f}, {9, 0.6f}, {18, 0.6f}, {19, 1.0f}, {31, 1.0f}}},
        {2, false, {{0, 0.0f}, {1, 1.0f / 31}, {28, 28.0f / 31}, {29, 29.0f / 31}, {30, 30.0f / 31}, {31, 1.0f}}},
        {3, false, {{0, 0.1f}, {1, 0.115625f}, {28, 0.5375f}, {29, 0.6f}, {30, 0.8f}, {31, 0.8f}}},
        {4, false, {{0, 0.0f}, {8, 0.1f}, {28, 0.35f}, {29, 0.9f}, {30, 1.0f}, {31, 1.0f}}},
        {5, true, {{0, 0.31f}, {19, 0.31f}, {20, 0.7f}, {28, 0.7f}, {29, 0.7f}, {31, 0.7f}}},
        // Unknown models keep the banded ramp but filter it linearly.
        {0, false, {{0, 0.2f}, {8, 0.2f}, {9, 0.6f}, {18, 0.6f}, {19, 1.0f}, {31, 1.0f}}},
        {9, false, {{0, 0.2f}, {8, 0.2f}, {9, 0.6f}, {18, 0.6f}, {19, 1.0f}, {31, 1.0f}}},
    };
    for (const Case& c : cases) {
        float ramp[32][3];
        memset(ramp, 0x7f, sizeof ramp);
        EXPECT_EQ(vx_buildCelRamp(c.model, ramp), c.nearest) << "model " << int(c.model);
        for (auto& p : c.at) {
            EXPECT_FLOAT_EQ(ramp[p.i][0], p.v) << "model " << int(c.model) << " entry " << p.i;
            EXPECT_EQ(ramp[p.i][1], ramp[p.i][0]);
            EXPECT_EQ(ramp[p.i][2], ramp[p.i][0]);
        }
    }
}

TEST(CelRamp, InitialContentIsLightModelOne) {
    float model1[32][3];
    vx_buildCelRamp(1, model1);
    EXPECT_EQ(memcmp(model1, CellShaderAtmenetek, sizeof model1), 0);
    EXPECT_EQ(fenymodell, 3);
}

TEST(VendorQuirks, FlagsFromVendorAndRenderer) {
    struct Case {
        const char* vendor;
        const char* renderer;
        uint8_t nvidia, ati;
    };
    const Case cases[] = {
        {"ATI Technologies Inc.", "Radeon X800", 0, 1},
        {"ATI Technologies Inc.", "", 0, 1},
        {"X.Org", "AMD RADEON RX 580 (radeonsi)", 0, 1},
        {"ati technologies", "", 0, 1},
        {"NVIDIA Corporation", "GeForce GTX 970/PCIe/SSE2", 1, 0},
        // "Corporation" holds a lower-case "ati" that is not the maker.
        {"NVIDIA Corporation", "", 1, 0},
        {"Microsoft Corporation", "GDI Generic", 0, 0},
        {"Mesa/X.org", "llvmpipe (LLVM 15.0.6, 256 bits)", 0, 0},
        {"", "GeForce 6600", 1, 0},
        {"nouveau", "NV43 Geforce", 1, 0},
        {nullptr, nullptr, 0, 0},
    };
    for (const Case& c : cases) {
        uint8_t nv = 0, ati = 0;
        vx_vendorQuirks(c.vendor, c.renderer, nv, ati);
        EXPECT_EQ(nv, c.nvidia) << (c.vendor ? c.vendor : "(null)") << " / " << (c.renderer ? c.renderer : "(null)");
        EXPECT_EQ(ati, c.ati) << (c.vendor ? c.vendor : "(null)") << " / " << (c.renderer ? c.renderer : "(null)");
    }
}

namespace {
GLint glInt(GLenum e) {
    GLint v = 0;
    glGetIntegerv(e, &v);
    return v;
}
}  // namespace

// Engine load in an empty run tree under Xvfb: the GL default state, the ramp
// texture, and the tables it fills or clears.
TEST(EngineLoad, GLStateRampAndTables) {
    vxtest::RunTree tree;
    vxtest::ensureGLWindow();
    glgyarto = reinterpret_cast<const char*>(glGetString(GL_VENDOR));
    glrenderelo = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    ModellekVideoH[3999][255].w[5] = 1;
    ModellekVideoH[0][0].w[0] = 7;
    {
        vxtest::StdoutCapture quiet;
        BrvoLoadEngine();
    }

    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_EQ(glInt(GL_DEPTH_FUNC), GL_LESS);
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
    EXPECT_EQ(glInt(GL_SHADE_MODEL), GL_SMOOTH);
    EXPECT_EQ(glInt(GL_PERSPECTIVE_CORRECTION_HINT), GL_NICEST);
    GLfloat clearDepth = 0;
    glGetFloatv(GL_DEPTH_CLEAR_VALUE, &clearDepth);
    EXPECT_EQ(clearDepth, 1.0f);
    EXPECT_TRUE(glIsEnabled(GL_ALPHA_TEST));
    EXPECT_EQ(glInt(GL_ALPHA_TEST_FUNC), GL_GREATER);
    GLfloat alphaRef = 0;
    glGetFloatv(GL_ALPHA_TEST_REF, &alphaRef);
    EXPECT_NEAR(alphaRef, 0.01f, 1e-6f);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(glInt(GL_BLEND_SRC), GL_SRC_ALPHA);
    EXPECT_EQ(glInt(GL_BLEND_DST), GL_ONE_MINUS_SRC_ALPHA);
    EXPECT_EQ(glutGet(GLUT_WINDOW_CURSOR), GLUT_CURSOR_NONE);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    // The ramp of light model 3, read back from the 1-D texture.
    ASSERT_NE(shaderTexture[0], 0u);
    glBindTexture(GL_TEXTURE_1D, shaderTexture[0]);
    EXPECT_EQ(glInt(GL_TEXTURE_BINDING_1D), static_cast<GLint>(shaderTexture[0]));
    GLint minFilter = 0, magFilter = 0, width = 0;
    glGetTexParameteriv(GL_TEXTURE_1D, GL_TEXTURE_MIN_FILTER, &minFilter);
    glGetTexParameteriv(GL_TEXTURE_1D, GL_TEXTURE_MAG_FILTER, &magFilter);
    glGetTexLevelParameteriv(GL_TEXTURE_1D, 0, GL_TEXTURE_WIDTH, &width);
    EXPECT_EQ(minFilter, GL_LINEAR);
    EXPECT_EQ(magFilter, GL_LINEAR);
    EXPECT_EQ(width, 32);
    float texels[32][3];
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_1D, 0, GL_RGB, GL_FLOAT, texels);
    for (int i = 0; i < 32; ++i) {
        float want = i <= 28 ? static_cast<float>(i / 64.0 + 0.1) : i == 29 ? 0.6f : 0.8f;
        EXPECT_EQ(CellShaderAtmenetek[i][0], want) << "entry " << i;
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_NEAR(texels[i][ch], want, 0.6 / 255) << "texel " << i << " channel " << ch;
    }

    EXPECT_EQ(sssin[90], 1.0f);
    EXPECT_EQ(gyok[4], 2.0f);
    for (int i = 0; i < 8192; ++i) ASSERT_EQ(Lathatosagiinfoch[i], 0xFF) << i;
    EXPECT_EQ(ModellekVideoH[3999][255].w[5], 0u);
    EXPECT_EQ(ModellekVideoH[0][0].w[0], 0u);
    EXPECT_EQ(FenySzoge[0], 0.0f);
    EXPECT_EQ(FenySzoge[1], 0.0f);
    EXPECT_EQ(FenySzoge[2], 1.0f);
    EXPECT_EQ(van_pbuffer, 0);
    EXPECT_EQ(altalanostalajtexturaszama, 2u);
    EXPECT_EQ(diagnosztika, 0);
    EXPECT_EQ(fuggvenyekbevannaktoltve, 1);

    const char* names[6] = {"TEX_EMM_BRVO_nu", "TEX_EMM_BRVO_eg",    "TEX_EMM_BRVO_T",
                            "TEX_EMM_BRVO_V",  "TEX_EMM_BRVO_SCRN0", "TEX_EMM_BRVO_SCRN1"};
    for (int i = 0; i < 6; ++i) EXPECT_STREQ(betoltottexturaknevei[i], names[i]);

    // No "fekete.tga" anywhere in the tree: the black texture slot is 0; the
    // white one keeps its cache slot even though nothing loaded into it.
    EXPECT_EQ(FeketeTexturaMt, 0u);
    EXPECT_NE(FeherTexturaMt, 0u);
    EXPECT_EQ(texture[FeherTexturaMt], 0u);
    EXPECT_EQ(texture[2], 0u);
    for (int m = 3; m <= 5; ++m) EXPECT_EQ(ModellekTulajdonsagai[m][0], 0u) << "model " << m;
    // Mesa's llvmpipe is neither maker.
    EXPECT_EQ(nvtalajfixBUG, 0);
    EXPECT_EQ(atifixBUG, 0);
}

TEST(EngineLoad, VisibleCursorSwitchKeepsCursor) {
    vxtest::RunTree tree;
    vxtest::ensureGLWindow();
    glutSetCursor(GLUT_CURSOR_INHERIT);
    KURZORTTILOSELREJTENI_ES_UJRAPOZICIONALNI = 1;
    {
        vxtest::StdoutCapture quiet;
        BrvoLoadEngine();
    }
    EXPECT_EQ(glutGet(GLUT_WINDOW_CURSOR), GLUT_CURSOR_INHERIT);
}

namespace {

// A 2 x 2 24-bit TGA of one colour (BGR in the file).
std::string smallTGA(uint8_t r, uint8_t g, uint8_t b) {
    std::string s(18, '\0');
    s[2] = 2;  // uncompressed true colour
    s[12] = 2;
    s[14] = 2;
    s[16] = 24;
    for (int i = 0; i < 4; ++i) {
        s += static_cast<char>(b);
        s += static_cast<char>(g);
        s += static_cast<char>(r);
    }
    return s;
}

// A one-limb model of a single triangle with a texture line.
std::string skyModel(const char* textureName) {
    return std::string(textureName) + "\n"
           "static float sky_coords[] = {\n"
           "-10, 5, -10,\n"
           "10, 5, -10,\n"
           "0, 5, 10,\n"
           "};\n";
}

}  // namespace

// With the engine's own files in place: the ground texture goes into slot 2,
// the sky models into 3..5 ahead of everything else in the pool, and the
// black and white textures into cache slots that hold GL textures.
TEST(EngineLoad, EngineFilesLoadFirst) {
    vxtest::RunTree tree;
    vxtest::ensureGLWindow();
    tree.write("DATA/engine/alaptalaj.tga", smallTGA(90, 140, 60));
    tree.write("DATA/engine/fekete.tga", smallTGA(0, 0, 0));
    tree.write("DATA/tex/feher.tga", smallTGA(255, 255, 255));
    tree.write("DATA/tex/egbolt.tga", smallTGA(80, 120, 200));
    tree.write("DATA/engine/egbolt1.glm", skyModel("egbolt.tga"));
    tree.write("DATA/engine/egbolt2.glm", skyModel("egbolt.tga"));
    tree.write("DATA/engine/egbolt3.glm", skyModel("egbolt.tga"));
    vxtest::loadEngineQuietly();

    EXPECT_NE(texture[2], 0u);
    EXPECT_EQ(altalanostalajtexturaszama, 2u);

    uint64_t previousLast = 0;
    for (int m = 3; m <= 5; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(ModellekTulajdonsagai[m][0], 1u);
        EXPECT_EQ(ModellekTulajdonsagai[m][1], 1u);
        // Each model follows the previous one after one separator record.
        uint64_t first = ModellekLimbTulajdonsagaiO[m][1][3];
        EXPECT_EQ(first, previousLast + 2);
        previousLast = ModellekLimbTulajdonsagaiO[m][1][4];
        EXPECT_EQ(previousLast, first);
        uint64_t skySlot = ModellekLimbTulajdonsagaiO[m][1][5];
        EXPECT_EQ(skySlot, 17u);  // first file slot, shared by all three
    }
    EXPECT_NE(texture[17], 0u);

    // The reserved names replace nothing that a file took.
    EXPECT_STREQ(betoltottexturaknevei[2], "TEX_EMM_BRVO_T");
    EXPECT_STREQ(betoltottexturaknevei[17], "egbolt.tga");

    EXPECT_EQ(FeketeTexturaMt, 18u);
    EXPECT_NE(texture[FeketeTexturaMt], 0u);
    EXPECT_EQ(FeherTexturaMt, 19u);
    EXPECT_NE(texture[FeherTexturaMt], 0u);
}
