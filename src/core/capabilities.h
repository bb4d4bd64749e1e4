// Graphics capability check (extension table on the console, capability
// flags) and the buffer-swap interval. The decisions are a pure function of
// what the driver reports; each platform's reading is a thin adapter around it.
#pragma once

#include <cstdint>

// What the driver offers, as the capability check sees it.
struct vxExtensionSupport {
    bool vertexBufferObject;    // GL_ARB_vertex_buffer_object
    bool fragmentShader;        // GL_ARB_fragment_shader
    bool vertexShader;          // GL_ARB_vertex_shader
    bool pnTriangles;           // GL_ATI_pn_triangles
    bool depthTexture;          // GL_ARB_depth_texture
    bool shadow;                // GL_ARB_shadow
    bool textureCompression;    // GL_ARB_texture_compression
    bool sgiSwapControl;        // GLX_SGI_swap_control
    int32_t textureUnits;       // GL_MAX_TEXTURE_UNITS_ARB
};

// The capability flags the check decides (mirrors of the globals).
struct vxCapabilityFlags {
    uint32_t multitexturing;
    uint8_t HwVertexM;
    uint8_t HwShader;
    uint8_t TrueForm;
    uint8_t hwShadow;
    uint8_t s3tc_van;
    int32_t texturazokEgymenetben;
    uint8_t ARNYEKSZAMITAS_VAGY_DOF_MIATT_MASIK_TEXTURA_KELL;
    uint8_t arnyek_elmos_vagy_szinezheto;
    uint8_t ShaderFeny;
};

// How a swap interval can be set on this display.
enum class vxSwapControl { Unavailable, Ext, Mesa, Sgi };

// Decides the flags from the driver's offer, the graphics interface and the
// software-renderer flag, printing the extension table and the texture-unit
// and shadow reports. flags holds the values before the check on entry.
void vx_decideCapabilities(const vxExtensionSupport& ext, uint8_t api, uint8_t software,
                           vxCapabilityFlags& flags);

// The closing rules of the check (second render target, texture-unit and
// shadow reports, shader lighting), shared by both platforms' tables.
// unitsRead false (no multitexturing): the unit count and its report are skipped.
void vx_capabilityClosingRules(vxCapabilityFlags& flags, bool unitsRead);
// One row of the extension table: the name padded, then "[OK]" or "[HIBA]".
void vx_capabilityLine(const char* name, bool present);

// Current globals into / out of the record.
vxCapabilityFlags vx_readCapabilityFlags();
void vx_writeCapabilityFlags(const vxCapabilityFlags& flags);

// Picks the swap-control extension for an interval from the display's GLX extension
// list (space-separated names): EXT for any interval, MESA for 0 and above,
// SGI only for intervals above 0 (it refuses 0).
vxSwapControl vx_chooseSwapControl(const char* glxExtensions, int interval);

// (The check itself, KulsoFvBetoltes, the extension library and swap
// control have a body per platform: core/platform.h.)
