// Capability check: the flag decisions and console reports case by case,
// the real driver's table under Xvfb, and the choice and guarding of the
// swap-interval call.
#include <gtest/gtest.h>

#include <GL/glew.h>
#include <GL/glxew.h>
#include <GL/freeglut.h>

#include <string>

#include "core/capabilities.h"
#include "core/core_globals.h"
#include "core/platform.h"
#include "x11_display.h"
#include "test_support.h"

namespace {


// One table row as the console shows it: name padded to 66, then the result.
std::string row(const std::string& name, const std::string& result) {
    return "g_Int:" + name + std::string(66 - name.size(), ' ') + result + "\n";
}

// A driver that offers everything, with four texture units.
vxExtensionSupport fullDriver() {
    vxExtensionSupport e;
    e.vertexBufferObject = e.fragmentShader = e.vertexShader = e.pnTriangles = true;
    e.depthTexture = e.shadow = e.textureCompression = e.sgiSwapControl = true;
    e.textureUnits = 4;
    return e;
}

// Flags as they stand before the check (the globals' initial values), with
// the optional ones switched on so that clearing them shows.
vxCapabilityFlags startFlags() {
    vxCapabilityFlags f = vx_readCapabilityFlags();
    f.s3tc_van = 1;
    f.arnyek_elmos_vagy_szinezheto = 1;
    f.ShaderFeny = 1;
    return f;
}

const char* const kNoHwShadow = " A hardveres arnyeklekepzes nincs tamogatva.\n";
const char* const kTooFewUnits = " Nincs eleg texturazofutoszalag az arnyekok megjelenitesehez.\n";
const char* const kOneLight = " Csak egy fenyforrashoz lehet arnyekot megjeleniteni, mert\n"
                              "       nincs eleg texturazo futoszalag.\n";

}  // namespace

TEST(CapabilityDecision, FlagsAndReportsPerDriver) {
    struct Case {
        const char* what;
        void (*driver)(vxExtensionSupport&);
        uint8_t vbo, shader, trueform, shadow, otherCopy, blurShadow, shaderLight, s3tc;
        int units;
        const char* mustShow;   // report expected after the unit count ("" none)
    };
    const Case cases[] = {
        {"everything, four units", [](vxExtensionSupport&) {}, 1, 1, 1, 1, 1, 1, 1, 1, 4, ""},
        {"fragment shader only", [](vxExtensionSupport& e) { e.vertexShader = false; },
         1, 0, 1, 1, 1, 1, 0, 1, 4, ""},
        {"vertex shader only", [](vxExtensionSupport& e) { e.fragmentShader = false; },
         1, 0, 1, 1, 1, 1, 0, 1, 4, ""},
        {"depth texture without shadow", [](vxExtensionSupport& e) { e.shadow = false; },
         1, 1, 1, 0, 1, 0, 1, 1, 4, kNoHwShadow},
        {"no depth texture", [](vxExtensionSupport& e) { e.depthTexture = false; },
         1, 1, 1, 0, 1, 0, 1, 1, 4, kNoHwShadow},
        {"no shaders and no shadow maps",
         [](vxExtensionSupport& e) { e.fragmentShader = e.vertexShader = e.shadow = false; },
         1, 0, 1, 0, 0, 0, 0, 1, 4, kNoHwShadow},
        // Shadow support is judged before the unit count takes it away, so the
        // other screen-copy texture stays requested.
        {"no shaders, two units",
         [](vxExtensionSupport& e) { e.fragmentShader = false; e.textureUnits = 2; },
         1, 0, 1, 0, 1, 1, 0, 1, 2, kTooFewUnits},
        {"three units", [](vxExtensionSupport& e) { e.textureUnits = 3; },
         1, 1, 1, 1, 1, 1, 1, 1, 3, kOneLight},
        {"one unit counts as two", [](vxExtensionSupport& e) { e.textureUnits = 1; },
         1, 1, 1, 0, 1, 1, 1, 1, 2, kTooFewUnits},
        {"no unit count at all", [](vxExtensionSupport& e) { e.textureUnits = 0; },
         1, 1, 1, 0, 1, 1, 1, 1, 2, kTooFewUnits},
        {"no vertex buffers, PN triangles or compression",
         [](vxExtensionSupport& e) { e.vertexBufferObject = e.pnTriangles = e.textureCompression = false; },
         0, 1, 0, 1, 1, 1, 1, 0, 4, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vxExtensionSupport ext = fullDriver();
        c.driver(ext);
        vxCapabilityFlags f = startFlags();
        vxtest::StdoutCapture cap;
        vx_decideCapabilities(ext, 0, 0, f);
        std::string out = vxtest::plainText(cap.take());

        EXPECT_EQ(f.multitexturing, 1u);
        EXPECT_EQ(f.HwVertexM, c.vbo);
        EXPECT_EQ(f.HwShader, c.shader);
        EXPECT_EQ(f.TrueForm, c.trueform);
        EXPECT_EQ(f.hwShadow, c.shadow);
        EXPECT_EQ(f.ARNYEKSZAMITAS_VAGY_DOF_MIATT_MASIK_TEXTURA_KELL, c.otherCopy);
        EXPECT_EQ(f.arnyek_elmos_vagy_szinezheto, c.blurShadow);
        EXPECT_EQ(f.ShaderFeny, c.shaderLight);
        EXPECT_EQ(f.s3tc_van, c.s3tc);
        EXPECT_EQ(f.texturazokEgymenetben, c.units);

        // Whatever follows the unit-count report is exactly the expected shadow report.
        size_t unitsAt = out.find(" Egy menetben felfesziheto texturak szama: ");
        ASSERT_NE(unitsAt, std::string::npos);
        size_t tail = out.rfind("g_Int:");
        std::string lastReport = tail > unitsAt ? out.substr(tail + 6) : "";
        if (*c.mustShow)
            EXPECT_EQ(lastReport, c.mustShow);
        else
            EXPECT_EQ(out.find("arnyek"), std::string::npos) << out;
    }
}

TEST(CapabilityDecision, HardwareTableText) {
    vxExtensionSupport ext = fullDriver();
    ext.pnTriangles = false;
    ext.sgiSwapControl = false;
    ext.textureUnits = 8;
    vxCapabilityFlags f = startFlags();
    vxtest::StdoutCapture cap;
    vx_decideCapabilities(ext, 0, 0, f);
    EXPECT_EQ(vxtest::plainText(cap.take()),
              row(" GL_ARB_MULTITEXTURE", "  [OK]") +
              row(" GL_ARB_VERTEX_BUFFER_OBJECT", "  [OK]") +
              row(" GL_ARB_FRAGMENT_SHADER", "  [OK]") +
              row(" GL_ARB_VERTEX_SHADER", "  [OK]") +
              row(" GL_ATI_PN_TRIANGLES", "[HIBA]") +
              row(" GL_ARB_DEPTH_TEXTURE", "  [OK]") +
              row(" GL_ARB_SHADOW", "  [OK]") +
              row(" GL_ARB_TEXTURE_COMPRESSION", "  [OK]") +
              row(" WGL_3DFX_GAMMA_CONTROL", " [N/A]") +
              row(" GLX_SGI_SWAP_CONTROL", "[HIBA]") +
              row(" WGL_EXT_SWAP_CONTROL", " [N/A]") +
              "g_Int: Egy menetben felfesziheto texturak szama: 8\n");
}

TEST(CapabilityDecision, SoftwareInterfaceNamesOptionsAndDropsVertexBuffers) {
    // Start-up sets the software flag together with interface 3.
    vxCapabilityFlags f = startFlags();
    vxtest::StdoutCapture cap;
    vx_decideCapabilities(fullDriver(), 3, 1, f);
    std::string out = vxtest::plainText(cap.take());
    EXPECT_NE(out.find(row(" GL_ARB_VERTEX_BUFFER_OBJECT", "  [OK]")), std::string::npos);
    EXPECT_NE(out.find(row(" OPT_RTDPTH", "  [OK]") + row(" OPT_SHDW", "  [OK]") +
                       row(" OPT_TEXC", "  [OK]")),
              std::string::npos)
        << out;
    EXPECT_EQ(out.find("GL_ARB_DEPTH_TEXTURE"), std::string::npos);
    EXPECT_EQ(f.HwVertexM, 0);

    // Any interface other than 0 names the options; only the software flag drops buffers.
    f = startFlags();
    vxtest::StdoutCapture cap2;
    vx_decideCapabilities(fullDriver(), 2, 0, f);
    EXPECT_NE(vxtest::plainText(cap2.take()).find(" OPT_SHDW"), std::string::npos);
    EXPECT_EQ(f.HwVertexM, 1);
}

TEST(CapabilityDecision, UnknownUnitCountExplainsItself) {
    vxExtensionSupport ext = fullDriver();
    ext.textureUnits = 1;
    vxCapabilityFlags f = startFlags();
    vxtest::StdoutCapture cap;
    vx_decideCapabilities(ext, 0, 0, f);
    std::string out = vxtest::plainText(cap.take());
    EXPECT_NE(out.find("g_Int: Egy menetben felfesziheto texturak szama: ISMERETLEN.\n"
                       "g_Int: Az OpenGL implementacio jelentette ugyan, hogy tamogatja a\n"
                       "       multitexturazast, de nem tudta meghatarozni\n"
                       "       az egysegek szamat a GL_MAX_TEXTURE_UNITS_ARB-al.\n"
                       "       Ez a hiba akkor fordulhat elo, ha a rendszerben regi vagy felkesz\n"
                       "       OpenGL illesztoprogram van telepitve.\n"
                       "       Ajalnlott a videokartya meghajtoinak frissitese.\n"
                       "g_Int:"),
              std::string::npos)
        << out;
}

// The real driver under Xvfb (Mesa llvmpipe): only PN triangles are missing,
// eight units leave shadow maps on, and a second call does nothing.
TEST(CapabilityCheck, MesaUnderXvfb) {
    vxtest::ensureGLWindow();
    vxtest::StdoutCapture cap;
    KulsoFvBetoltes();
    std::string out = vxtest::plainText(cap.take());

    size_t failures = 0;
    for (size_t at = out.find("[HIBA]"); at != std::string::npos; at = out.find("[HIBA]", at + 1))
        ++failures;
    EXPECT_EQ(failures, 1u) << out;
    EXPECT_NE(out.find(row(" GL_ATI_PN_TRIANGLES", "[HIBA]")), std::string::npos) << out;
    EXPECT_NE(out.find(" Egy menetben felfesziheto texturak szama: "), std::string::npos);
    EXPECT_EQ(out.find("arnyek"), std::string::npos) << out;
    EXPECT_EQ(fuggvenyekbevannaktoltve, 1);
    EXPECT_EQ(HwVertexM, 1);
    EXPECT_EQ(HwShader, 1);
    EXPECT_EQ(TrueForm, 0);
    EXPECT_EQ(hwShadow, 1);
    EXPECT_GE(texturazokEgymenetben, 4);

    HwShader = 7;
    vxtest::StdoutCapture again;
    KulsoFvBetoltes();
    EXPECT_EQ(again.take(), "");
    EXPECT_EQ(HwShader, 7);
}

// Start-up initialises GLEW before the check; the check must not do it again
// (a second glewInit re-reads every flag and entry point).
TEST(CapabilityCheck, ExtensionLibraryIsInitialisedOnlyOnce) {
    vxtest::ensureGLWindow();
    __GLEW_ARB_shadow = GL_FALSE;  // marker that a re-initialisation would overwrite
    vx_initExtensionLibrary();
    {
        vxtest::StdoutCapture quiet;
        KulsoFvBetoltes();
    }
    EXPECT_EQ(__GLEW_ARB_shadow, GL_FALSE);
}

TEST(SwapControl, ChoiceFromServerExtensions) {
    struct Case {
        const char* list;
        int interval;
        vxSwapControl expect;
    };
    const Case cases[] = {
        {nullptr, 0, vxSwapControl::Unavailable},
        {"", 1, vxSwapControl::Unavailable},
        // SGI refuses 0: it serves only real intervals.
        {"GLX_SGI_swap_control", 0, vxSwapControl::Unavailable},
        {"GLX_SGI_swap_control", 1, vxSwapControl::Sgi},
        {"GLX_ARB_multisample GLX_MESA_swap_control GLX_SGI_swap_control", 0, vxSwapControl::Mesa},
        {"GLX_SGI_swap_control GLX_MESA_swap_control GLX_EXT_swap_control", 0, vxSwapControl::Ext},
        {"GLX_EXT_swap_control", -1, vxSwapControl::Ext},
        {"GLX_MESA_swap_control", -1, vxSwapControl::Unavailable},
        // Whole names only: a longer name that starts alike is another extension.
        {"GLX_EXT_swap_control_tear GLX_SGI_swap_control", 0, vxSwapControl::Unavailable},
        {"GLX_EXT_swap_control_tear GLX_EXT_swap_control", 0, vxSwapControl::Ext},
        {"XGLX_MESA_swap_control", 0, vxSwapControl::Unavailable},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vx_chooseSwapControl(c.list, c.interval), c.expect)
            << (c.list ? c.list : "(null)") << " interval " << c.interval;
}

// A request the server refuses is reported, not fatal, and the previous
// handler is back afterwards.
TEST(SwapControl, RefusedRequestDoesNotEndTheProgram) {
    vxtest::ensureGLWindow();
    Display* d = glXGetCurrentDisplay();
    ASSERT_NE(d, nullptr);
    static bool previousCalled = false;
    XErrorHandler previous = XSetErrorHandler([](Display*, XErrorEvent*) {
        previousCalled = true;
        return 0;
    });
    EXPECT_FALSE(vx_withXErrorsCaught(d, [d] { XUnmapWindow(d, 0x7ffffff); }));
    EXPECT_FALSE(previousCalled);
    EXPECT_TRUE(vx_withXErrorsCaught(d, [d] { XNoOp(d); }));

    XUnmapWindow(d, 0x7ffffff);
    XSync(d, False);
    EXPECT_TRUE(previousCalled);
    XSetErrorHandler(previous);
}

// Under Xvfb the server lists no swap control; any interval must leave the
// program running (a client-side entry point there crashes or raises an X error).
TEST(SwapControl, VSyncUnderXvfbKeepsRunning) {
    vxtest::ensureGLWindow();
    VSync(0);
    VSync(1);
    VSync(-1);
    glutSwapBuffers();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}
