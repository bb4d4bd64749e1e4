// Graphics capability check: prints the extension table, decides which
// features the loaders and the renderer may use, and sets the swap interval.
// The decisions live in a pure function; each platform reads its driver
// around it (src/platform/*/capabilities_*.cpp).
#include "core/capabilities.h"

#include <cstring>

#include "core/console.h"
#include "core/core_globals.h"

namespace {

// A row for a capability that this platform does not have.
void tableLineNotApplicable(const char* name) {
    con_prefix("g_Int:");
    con_messagePadded("%s", name);
    con_notApplicable();
}

// True when list (names separated by blanks) holds name as a whole entry.
bool hasExtension(const char* list, const char* name) {
    if (!list || !name || !*name) return false;
    size_t n = strlen(name);
    for (const char* p = list; (p = strstr(p, name)) != nullptr; p += n) {
        bool startOk = p == list || p[-1] == ' ';
        bool endOk = p[n] == '\0' || p[n] == ' ';
        if (startOk && endOk) return true;
    }
    return false;
}

}  // namespace

// One row of the extension table: name, then OK or HIBA.
void vx_capabilityLine(const char* name, bool present) {
    con_prefix("g_Int:");
    con_messagePadded("%s", name);
    con_result(present);
}

// Decides the capability flags from what the driver offers.
void vx_decideCapabilities(const vxExtensionSupport& ext, uint8_t api, uint8_t software,
                           vxCapabilityFlags& f) {
    const bool hw = api == 0;

    vx_capabilityLine(" GL_ARB_MULTITEXTURE", true);
    f.multitexturing = 1;

    vx_capabilityLine(" GL_ARB_VERTEX_BUFFER_OBJECT", ext.vertexBufferObject);
    f.HwVertexM = ext.vertexBufferObject && !software ? 1 : 0;

    vx_capabilityLine(" GL_ARB_FRAGMENT_SHADER", ext.fragmentShader);
    f.HwShader = ext.fragmentShader ? 1 : 0;

    vx_capabilityLine(" GL_ARB_VERTEX_SHADER", ext.vertexShader);
    if (!ext.vertexShader) f.HwShader = 0;

    vx_capabilityLine(" GL_ATI_PN_TRIANGLES", ext.pnTriangles);
    f.TrueForm = ext.pnTriangles ? 1 : 0;

    f.hwShadow = 1;
    vx_capabilityLine(hw ? " GL_ARB_DEPTH_TEXTURE" : " OPT_RTDPTH", ext.depthTexture);
    if (!ext.depthTexture) f.hwShadow = 0;
    vx_capabilityLine(hw ? " GL_ARB_SHADOW" : " OPT_SHDW", ext.shadow);
    if (!ext.shadow) f.hwShadow = 0;
    vx_capabilityLine(hw ? " GL_ARB_TEXTURE_COMPRESSION" : " OPT_TEXC", ext.textureCompression);
    if (!ext.textureCompression) f.s3tc_van = 0;

    tableLineNotApplicable(" WGL_3DFX_GAMMA_CONTROL");
    vx_capabilityLine(" GLX_SGI_SWAP_CONTROL", ext.sgiSwapControl);
    tableLineNotApplicable(" WGL_EXT_SWAP_CONTROL");

    f.texturazokEgymenetben = ext.textureUnits;
    vx_capabilityClosingRules(f, true);
}

// The rules after the table: second render target, texture units, shadows.
void vx_capabilityClosingRules(vxCapabilityFlags& f, bool unitsRead) {
    if (!f.HwShader && !f.hwShadow) f.ARNYEKSZAMITAS_VAGY_DOF_MIATT_MASIK_TEXTURA_KELL = 0;

    // Texture units usable in one pass; a driver that cannot tell gets two.
    if (!unitsRead) {
        // not asked: single-texture drawing
    } else if (f.texturazokEgymenetben <= 1) {
        con_prefix("g_Int:");
        con_message(" Egy menetben felfesziheto texturak szama: ISMERETLEN.");
        con_prefix("g_Int:");
        con_message(" Az OpenGL implementacio jelentette ugyan, hogy tamogatja a\n"
                    "       multitexturazast, de nem tudta meghatarozni\n"
                    "       az egysegek szamat a GL_MAX_TEXTURE_UNITS_ARB-al.\n"
                    "       Ez a hiba akkor fordulhat elo, ha a rendszerben regi vagy felkesz\n"
                    "       OpenGL illesztoprogram van telepitve.\n"
                    "       Ajalnlott a videokartya meghajtoinak frissitese.\n");
        f.texturazokEgymenetben = 2;
    } else {
        con_prefix("g_Int:");
        con_message(" Egy menetben felfesziheto texturak szama: %d\n", f.texturazokEgymenetben);
    }

    // Shadow maps need texture units beyond the two of a cel-shaded limb.
    if (f.hwShadow) {
        if (f.texturazokEgymenetben <= 2) {
            con_prefix("g_Int:");
            con_message(" Nincs eleg texturazofutoszalag az arnyekok megjelenitesehez.\n");
            f.hwShadow = 0;
        } else if (f.texturazokEgymenetben == 3) {
            con_prefix("g_Int:");
            con_message(" Csak egy fenyforrashoz lehet arnyekot megjeleniteni, mert\n"
                        "       nincs eleg texturazo futoszalag.\n");
        }
    } else {
        con_prefix("g_Int:");
        con_message(" A hardveres arnyeklekepzes nincs tamogatva.\n");
        f.arnyek_elmos_vagy_szinezheto = 0;
    }

    if (!f.HwShader && f.ShaderFeny == 1) f.ShaderFeny = 0;
}

// Copies the capability globals into a record.
vxCapabilityFlags vx_readCapabilityFlags() {
    vxCapabilityFlags f;
    f.multitexturing = multitexturing;
    f.HwVertexM = HwVertexM;
    f.HwShader = HwShader;
    f.TrueForm = TrueForm;
    f.hwShadow = hwShadow;
    f.s3tc_van = s3tc_van;
    f.texturazokEgymenetben = texturazokEgymenetben;
    f.ARNYEKSZAMITAS_VAGY_DOF_MIATT_MASIK_TEXTURA_KELL = ARNYEKSZAMITAS_VAGY_DOF_MIATT_MASIK_TEXTURA_KELL;
    f.arnyek_elmos_vagy_szinezheto = arnyek_elmos_vagy_szinezheto;
    f.ShaderFeny = ShaderFeny;
    return f;
}

// Stores a record into the capability globals.
void vx_writeCapabilityFlags(const vxCapabilityFlags& f) {
    multitexturing = f.multitexturing;
    HwVertexM = f.HwVertexM;
    HwShader = f.HwShader;
    TrueForm = f.TrueForm;
    hwShadow = f.hwShadow;
    s3tc_van = f.s3tc_van;
    texturazokEgymenetben = f.texturazokEgymenetben;
    ARNYEKSZAMITAS_VAGY_DOF_MIATT_MASIK_TEXTURA_KELL = f.ARNYEKSZAMITAS_VAGY_DOF_MIATT_MASIK_TEXTURA_KELL;
    arnyek_elmos_vagy_szinezheto = f.arnyek_elmos_vagy_szinezheto;
    ShaderFeny = f.ShaderFeny;
}

// Chooses the swap-control extension for the interval.
vxSwapControl vx_chooseSwapControl(const char* glxExtensions, int interval) {
    if (hasExtension(glxExtensions, "GLX_EXT_swap_control")) return vxSwapControl::Ext;
    // MESA takes an unsigned interval: a negative one has no meaning there.
    if (interval >= 0 && hasExtension(glxExtensions, "GLX_MESA_swap_control"))
        return vxSwapControl::Mesa;
    if (interval > 0 && hasExtension(glxExtensions, "GLX_SGI_swap_control")) return vxSwapControl::Sgi;
    return vxSwapControl::Unavailable;
}

