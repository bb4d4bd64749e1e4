// Windows bodies of the capability check, swap control and the 3dfx gamma
// ramp. There is no extension library: the extension string is read once,
// each name is tested as a substring, and every entry point is fetched with
// wglGetProcAddress into the pointers declared in platform_gl.h.
#include "core/capabilities.h"

#include "windows_platform.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "core/console.h"
#include "core/core_globals.h"
#include "core/platform.h"

// ---- entry points -----------------------------------------------------------------
PFNGLACTIVETEXTUREARBPROC glActiveTextureARB = nullptr;
PFNGLMULTITEXCOORD1FARBPROC glMultiTexCoord1fARB = nullptr;
PFNGLMULTITEXCOORD2FARBPROC glMultiTexCoord2fARB = nullptr;
PFNGLMULTITEXCOORD1FVARBPROC glMultiTexCoord1fvARB = nullptr;
PFNGLMULTITEXCOORD2FVARBPROC glMultiTexCoord2fvARB = nullptr;
PFNGLCLIENTACTIVETEXTUREARBPROC glClientActiveTextureARB = nullptr;
PFNGLGENBUFFERSARBPROC glGenBuffersARB = nullptr;
PFNGLBINDBUFFERARBPROC glBindBufferARB = nullptr;
PFNGLBUFFERDATAARBPROC glBufferDataARB = nullptr;
PFNGLDELETEBUFFERSARBPROC glDeleteBuffersARB = nullptr;
PFNGLCREATESHADEROBJECTARBPROC glCreateShaderObjectARB = nullptr;
PFNGLSHADERSOURCEARBPROC glShaderSourceARB = nullptr;
PFNGLCOMPILESHADERARBPROC glCompileShaderARB = nullptr;
PFNGLCREATEPROGRAMOBJECTARBPROC glCreateProgramObjectARB = nullptr;
PFNGLATTACHOBJECTARBPROC glAttachObjectARB = nullptr;
PFNGLDETACHOBJECTARBPROC glDetachObjectARB = nullptr;
PFNGLLINKPROGRAMARBPROC glLinkProgramARB = nullptr;
PFNGLUSEPROGRAMOBJECTARBPROC glUseProgramObjectARB = nullptr;
PFNGLDELETEOBJECTARBPROC glDeleteObjectARB = nullptr;
PFNGLGETOBJECTPARAMETERIVARBPROC glGetObjectParameterivARB = nullptr;
PFNGLCOPYIMAGESUBDATAPROC glCopyImageSubData = nullptr;
PFNGLPNTRIANGLESIATIPROC glPNTrianglesiATI = nullptr;
PFNGLPNTRIANGLESFATIPROC glPNTrianglesfATI = nullptr;
PFNWGLSWAPINTERVALEXTPROC wglSwapIntervalEXT = nullptr;
PFNWGLSETDEVICEGAMMARAMP3DFXPROC wglSetDeviceGammaRamp3DFX = nullptr;
PFNWGLGETEXTENSIONSSTRINGARBPROC wglGetExtensionsStringARB = nullptr;
PFNWGLCREATEPBUFFERARBPROC wglCreatePbufferARB = nullptr;
PFNWGLGETPBUFFERDCARBPROC wglGetPbufferDCARB = nullptr;
PFNWGLRELEASEPBUFFERDCARBPROC wglReleasePbufferDCARB = nullptr;
PFNWGLDESTROYPBUFFERARBPROC wglDestroyPbufferARB = nullptr;
PFNWGLQUERYPBUFFERARBPROC wglQueryPbufferARB = nullptr;
PFNWGLCHOOSEPIXELFORMATARBPROC wglChoosePixelFormatARB = nullptr;
PFNWGLBINDTEXIMAGEARBPROC wglBindTexImageARB = nullptr;
PFNWGLRELEASETEXIMAGEARBPROC wglReleaseTexImageARB = nullptr;
PFNWGLSETPBUFFERATTRIBARBPROC wglSetPbufferAttribARB = nullptr;

// When non-zero, the capability check may print the TRUFORM advice about drivers that switch the
// feature off; at zero, only the advice about an unreported entry point can appear.
uint8_t truformwarninglehet = 0;
// Last gamma applied by TDFX_setgamma, kept as a float; a repeated value returns at once.
float vx_lastGamma = 0.0f;
// Set by KulsoFvBetoltes; only vx_giveBackGammaRamp and vx_gammaRampTakenOver read it.
bool vx_gammaTakenOver = false;

namespace {

// Stores the looked-up address cast to the pointer's own type, so a missing name leaves the
// pointer null.
template <typename T>
void fetch(T& entry, const char* name) {
    entry = reinterpret_cast<T>(vx_entryPoint(name));
}

// Stand-ins of the multitexture calls when the driver has no multitexturing.
void APIENTRY noActiveTexture(GLenum) {}
void APIENTRY noMultiTexCoord1f(GLenum, GLfloat) {}
void APIENTRY noMultiTexCoord2f(GLenum, GLfloat, GLfloat) {}
void APIENTRY noMultiTexCoordv(GLenum, const GLfloat*) {}

// A plain substring test: a null list (no current context) finds nothing, and a name that is the
// prefix of a longer extension name also counts as found.
bool listed(const char* list, const char* name) { return list && strstr(list, name); }

// The hardware name is printed when the graphics API setting is 0; other settings print the
// generic label.
void lineFor(bool hw, const char* hwName, const char* otherName, bool present) {
    vx_capabilityLine(hw ? hwName : otherName, present);
}

void advice(const char* first, std::initializer_list<const char*> rest) {
    con_prefix("e_Int: ");
    con_message("%s", first);
    for (const char* line : rest) con_printf("\n%s", line);
    con_printf("\n");
}

}  // namespace

// vx_entryPoint looks names up through this assignable pointer; its default is wglGetProcAddress.
PROC(WINAPI* vx_wglProcAddress)(LPCSTR name) = wglGetProcAddress;

// Some drivers answer a missing name with a small number instead of null.
void* vx_entryPoint(const char* name) {
    const intptr_t p = reinterpret_cast<intptr_t>(vx_wglProcAddress(name));
    return p == 0 || p == 1 || p == 2 || p == 3 || p == -1 ? nullptr : reinterpret_cast<void*>(p);
}

// Reads the extension list and renderer once; textureUnits stays 0 unless multitexturing is
// listed, since the unit count is queried only then.
vxWglExtensions vx_readWglExtensions() {
    const char* list = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    vxWglExtensions e{};
    e.renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    e.multitexture = listed(list, "GL_ARB_multitexture");
    e.vertexBufferObject = listed(list, "GL_ARB_vertex_buffer_object");
    e.vertexShader = listed(list, "GL_ARB_vertex_shader");
    e.fragmentShader = listed(list, "GL_ARB_fragment_shader");
    e.pnTrianglesListed = listed(list, "GL_ATI_pn_triangles");
    e.depthTexture = listed(list, "GL_ARB_depth_texture");
    e.copyImage = listed(list, "GL_ARB_copy_image");
    e.shadow = listed(list, "GL_ARB_shadow");
    e.textureCompression = listed(list, "GL_ARB_texture_compression");
    e.gammaControl = listed(list, "WGL_3DFX_gamma_control");
    e.sgiSwapControl = listed(list, "GLX_SGI_swap_control");
    e.extSwapControl = listed(list, "WGL_EXT_swap_control");
    // The PN-triangle entry point is looked up directly, so a driver can offer it without listing
    // GL_ATI_pn_triangles; the advice in vx_decideCapabilitiesWindows tells these cases apart.
    e.pnTrianglesEntryPoint = vx_entryPoint("glPNTrianglesiATI") != nullptr;
    GLint units = 0;
    if (e.multitexture) glGetIntegerv(GL_MAX_TEXTURE_UNITS_ARB, &units);
    e.textureUnits = units;
    return e;
}

void vx_fetchEntryPoints(const vxWglExtensions& e) {
    if (e.multitexture) {
        fetch(glActiveTextureARB, "glActiveTextureARB");
        fetch(glMultiTexCoord1fARB, "glMultiTexCoord1fARB");
        fetch(glMultiTexCoord2fARB, "glMultiTexCoord2fARB");
        fetch(glMultiTexCoord1fvARB, "glMultiTexCoord1fvARB");
        fetch(glMultiTexCoord2fvARB, "glMultiTexCoord2fvARB");
        fetch(glClientActiveTextureARB, "glClientActiveTextureARB");
    } else {
        glActiveTextureARB = noActiveTexture;
        glMultiTexCoord1fARB = noMultiTexCoord1f;
        glMultiTexCoord2fARB = noMultiTexCoord2f;
        glMultiTexCoord1fvARB = noMultiTexCoordv;
        glMultiTexCoord2fvARB = noMultiTexCoordv;
        glClientActiveTextureARB = noActiveTexture;
    }
    if (e.vertexBufferObject) {
        fetch(glGenBuffersARB, "glGenBuffersARB");
        fetch(glBindBufferARB, "glBindBufferARB");
        fetch(glBufferDataARB, "glBufferDataARB");
        fetch(glDeleteBuffersARB, "glDeleteBuffersARB");
    }
    // Every shader entry point, the vertex-shader ones included, is fetched only when the
    // fragment-shader extension is listed.
    if (e.fragmentShader) {
        fetch(glCreateShaderObjectARB, "glCreateShaderObjectARB");
        fetch(glShaderSourceARB, "glShaderSourceARB");
        fetch(glCompileShaderARB, "glCompileShaderARB");
        fetch(glCreateProgramObjectARB, "glCreateProgramObjectARB");
        fetch(glAttachObjectARB, "glAttachObjectARB");
        fetch(glDetachObjectARB, "glDetachObjectARB");
        fetch(glLinkProgramARB, "glLinkProgramARB");
        fetch(glUseProgramObjectARB, "glUseProgramObjectARB");
        // Also called by the shader slots: deletion and the compile status.
        fetch(glDeleteObjectARB, "glDeleteObjectARB");
        fetch(glGetObjectParameterivARB, "glGetObjectParameterivARB");
    }
    if (e.copyImage) fetch(glCopyImageSubData, "glCopyImageSubData");
    // Fetched whatever the list says; vx_entryPoint gives null when the driver has no such call.
    fetch(glPNTrianglesiATI, "glPNTrianglesiATI");
    fetch(glPNTrianglesfATI, "glPNTrianglesfATI");
    if (e.gammaControl) fetch(wglSetDeviceGammaRamp3DFX, "wglSetDeviceGammaRamp3DFX");
}

// Fills f from the extensions and prints one console line per feature, through the names chosen by
// api; software turns off hardware vertex buffers, and takeOverGamma becomes true only when the
// gamma extension exists and postProcessing is 255.
void vx_decideCapabilitiesWindows(const vxWglExtensions& e, uint8_t api, uint8_t software,
                                  uint8_t postProcessing, vxCapabilityFlags& f, bool& takeOverGamma) {
    const bool hw = api == 0;

    if (e.multitexture) {
        lineFor(hw, " GL_ARB_MULTITEXTURE", " MULTITEXTURAZAS", true);
        f.multitexturing = 1;
        f.texturazokEgymenetben = 2;
    } else {
        lineFor(hw, " NINCS GL_ARB_MULTITEXTURE! Sulyos hiba! Kiserlet a folytatasra   ",
                " NINCS MULTITEXTURAZAS! Sulyos hiba! Kiserlet a folytatasra       ", false);
        f.multitexturing = 0;
        f.texturazokEgymenetben = 1;
    }

    lineFor(hw, " GL_ARB_VERTEX_BUFFER_OBJECT", " VERTEX_BUFFER_OBJECTEK", e.vertexBufferObject);
    // Hardware vertex buffers need the extension and a hardware card: software non-zero forces 0.
    f.HwVertexM = e.vertexBufferObject && !software ? 1 : 0;

    lineFor(hw, " GL_ARB_VERTEX_SHADER", " VERTEX_SHADER", e.vertexShader);
    // HwShader needs both the vertex and the fragment extension; without them, a shader light of 1
    // falls back to 0.
    f.HwShader = e.vertexShader ? 1 : 0;
    lineFor(hw, " GL_ARB_FRAGMENT_SHADER", " PIXEL_SHADER", e.fragmentShader);
    if (!e.fragmentShader) f.HwShader = 0;
    if (!f.HwShader && f.ShaderFeny == 1) f.ShaderFeny = 0;

    // Matches the renderer text case by case, so only these spellings count as that vendor's card.
    const bool radeon = e.renderer && (strstr(e.renderer, "Radeon") || strstr(e.renderer, "ATi") ||
                                       strstr(e.renderer, "ATI") || strstr(e.renderer, "RADEON"));
    vx_capabilityLine(" GL_ATI_PN_TRIANGLES", e.pnTrianglesEntryPoint);
    f.TrueForm = e.pnTrianglesEntryPoint ? 1 : 0;
    if (e.pnTrianglesListed && !e.pnTrianglesEntryPoint && truformwarninglehet) {
        advice("A TRUFORM a meghajtoprogramban le van tiltva.",
               {"       Ennek kihasznalasa egy tamogatott lehetoseg, segitsegevel",
                "       a grafikus megjelenes minosege nagysagrendekkel javul."});
    } else if (!e.pnTrianglesListed && e.pnTrianglesEntryPoint) {
        advice("A TRUFORM tamogatva van, de nincs jelentve. ",
               {"       Lehetseges, hogy a grafikus meghajtoprogram regi."});
    } else if (!e.pnTrianglesListed && !e.pnTrianglesEntryPoint && radeon && truformwarninglehet) {
        advice("Elkepzelheto, hogy a TRUFORM tamogatott, de ki van kapcsolva.",
               {"       Lehetseges, hogy a grafikus meghajtoprogram regi, vagy.",
                "       a beallitasok kozott a TRUFORM le van tiltva.",
                "       A grafikus motor tamogatja ezt, bekapcsolasaval",
                "       a megjelenes minosege nagyban javulhat."});
    }

    // Shadow maps need both the depth-texture and the shadow extension; either one missing clears
    // the flag.
    f.hwShadow = 1;
    lineFor(hw, " GL_ARB_DEPTH_TEXTURE", " OPT_RTDPTH", e.depthTexture);
    if (!e.depthTexture) f.hwShadow = 0;
    lineFor(hw, " GL_ARB_SHADOW", " OPT_SHDW", e.shadow);
    if (!e.shadow) f.hwShadow = 0;
    lineFor(hw, " GL_ARB_TEXTURE_COMPRESSION", " OPT_TEXC", e.textureCompression);
    // Only cleared here, never set: compressed textures stay on only if they were on before and
    // the extension exists.
    if (!e.textureCompression) f.s3tc_van = 0;

    takeOverGamma = e.gammaControl && postProcessing == 255;
    lineFor(hw, " WGL_3DFX_GAMMA_CONTROL", " OPT_GAMMA", e.gammaControl);
    lineFor(hw, " GLX_SGI_SWAP_CONTROL", " OPT_2SYNC", e.sgiSwapControl);
    lineFor(hw, " WGL_EXT_SWAP_CONTROL", " OPT_VSYNC", e.extSwapControl);

    // The unit count reported by the driver replaces the provisional 2 set above; the closing
    // rules run last, so they see every flag decided here.
    if (e.multitexture) f.texturazokEgymenetben = e.textureUnits;
    else f.arnyek_elmos_vagy_szinezheto = 0;  // the unit count is not asked: one unit
    vx_capabilityClosingRules(f, e.multitexture);
}

// There is no extension library to start on Windows.
void vx_initExtensionLibrary() {}

// Order matters: the flag is set first so a second call returns at once; entry points are fetched
// before the flags are decided, and the gamma function is fetched before TDFX_setgamma(1.0) uses
// it.
void KulsoFvBetoltes() {
    if (fuggvenyekbevannaktoltve) return;
    fuggvenyekbevannaktoltve = 1;
    const vxWglExtensions ext = vx_readWglExtensions();
    vx_fetchEntryPoints(ext);
    vxCapabilityFlags flags = vx_readCapabilityFlags();
    bool takeOver = false;
    vx_decideCapabilitiesWindows(ext, btlAPI, szoftveresvideokartya, LehetHDR, flags, takeOver);
    vx_writeCapabilityFlags(flags);
    vx_gammaTakenOver = takeOver;
    if (takeOver) TDFX_setgamma(1.0);
}

// Looks the extension and entry point up again on each call; without WGL_EXT_swap_control the
// interval is left as the driver has it.
void VSync(int interval) {
    const char* list = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (!listed(list, "WGL_EXT_swap_control")) return;
    fetch(wglSwapIntervalEXT, "wglSwapIntervalEXT");
    if (wglSwapIntervalEXT) wglSwapIntervalEXT(interval);
}

// The exponent is g times 1.6, so g = 0.625 gives e = 1.0 and the identity ramp i * 257 (255 * 257
// = 65535); for e above 1 the curve lifts the middle, e.g. g = 1.0 maps i = 128 to about 0.65 of
// full scale.
void vx_gammaRampFor(double g, uint16_t ramp[256]) {
    const double e = g * 1.6;
    for (int i = 0; i < 256; ++i) {
        if (e == 1.0) {
            ramp[i] = static_cast<uint16_t>(i * 257);
            continue;
        }
        double v = std::pow(i / 255.0, 1.0 / e);
        // Clamps the result to 0..1 before scaling to 16 bits.
        v = v < 0.0 ? 0.0 : v > 1.0 ? 1.0 : v;
        ramp[i] = static_cast<uint16_t>(v * 65535.0);
    }
}

void TDFX_setgamma(double g) {
    // The cache is updated before the entry point is checked, so without the gamma extension the
    // value is recorded but nothing reaches the screen.
    if (static_cast<float>(g) == vx_lastGamma) return;
    vx_lastGamma = static_cast<float>(g);
    uint16_t ramp[3][256];
    // The same curve goes to red, green and blue; g is narrowed to float here as it is for the
    // cache.
    vx_gammaRampFor(static_cast<float>(g), ramp[0]);
    memcpy(ramp[1], ramp[0], sizeof ramp[0]);
    memcpy(ramp[2], ramp[0], sizeof ramp[0]);
    if (!wglSetDeviceGammaRamp3DFX) return;
    // The ramp is set on the whole screen's device context, not on the window's.
    HDC screen = GetDC(nullptr);
    wglSetDeviceGammaRamp3DFX(screen, ramp);
    ReleaseDC(nullptr, screen);
}

bool vx_gammaRampTakenOver() { return vx_gammaTakenOver; }

void vx_giveBackGammaRamp() {
    // 0.625 gives an exponent of exactly 1.0, the identity ramp, undoing the takeover's
    // TDFX_setgamma(1.0).
    if (LehetHDR == 255 && vx_gammaTakenOver) TDFX_setgamma(0.625);
}
