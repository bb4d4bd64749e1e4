// Windows-only state and seams of the Win32 bodies: the build switches of the
// driver tool and its advice lines, the console attribute table, the gamma
// ramp formula, the extension table's inputs and decision, the entry-point
// look-up, the multimedia command sender and the key poll (tests replace the
// last three).
#pragma once

#include <cstdint>

#include "platform_gl.h"

#include "core/capabilities.h"

extern uint8_t kulsoexeindithat;        // 0: the graphics-driver tool is never started
extern uint8_t truformwarninglehet;     // 0: no curved-triangle advice lines

// Console attribute of colour code 1..7, or -1 for "no change".
int vx_consoleAttribute(int code);

// The 256 entries of the ramp for gamma g (one channel).
void vx_gammaRampFor(double g, uint16_t ramp[256]);
// Gamma state: the last value set and whether the ramp was taken over.
extern float vx_lastGamma;
extern bool vx_gammaTakenOver;

// What the Windows capability check reads from the driver.
struct vxWglExtensions {
    const char* renderer;        // GL_RENDERER (may be null)
    bool multitexture;           // GL_ARB_multitexture
    bool vertexBufferObject;     // GL_ARB_vertex_buffer_object
    bool vertexShader;           // GL_ARB_vertex_shader
    bool fragmentShader;         // GL_ARB_fragment_shader
    bool pnTrianglesListed;      // GL_ATI_pn_triangles
    bool pnTrianglesEntryPoint;  // "glPNTrianglesiATI" resolved
    bool depthTexture;           // GL_ARB_depth_texture
    bool shadow;                 // GL_ARB_shadow
    bool textureCompression;     // GL_ARB_texture_compression
    bool gammaControl;           // WGL_3DFX_gamma_control
    bool sgiSwapControl;         // GLX_SGI_swap_control
    bool extSwapControl;         // WGL_EXT_swap_control
    int32_t textureUnits;        // GL_MAX_TEXTURE_UNITS_ARB (read only with multitexturing)
    bool copyImage;              // GL_ARB_copy_image
};
// The table and flags of the Windows check; takeOverGamma is set when the
// ramp is to be taken over (gamma control offered and post-processing off).
void vx_decideCapabilitiesWindows(const vxWglExtensions& ext, uint8_t api, uint8_t software,
                                  uint8_t postProcessing, vxCapabilityFlags& flags,
                                  bool& takeOverGamma);
// Reads the current context's extension string and renderer into ext.
vxWglExtensions vx_readWglExtensions();
// Fetches the entry points of the present extensions (multitexture stand-ins
// where it is missing).
void vx_fetchEntryPoints(const vxWglExtensions& ext);

// Looks an entry point up by name; the default is wglGetProcAddress.
extern PROC(WINAPI* vx_wglProcAddress)(LPCSTR name);
// An entry point through vx_wglProcAddress, or null also where the driver
// answers a missing name with 1, 2, 3 or -1 instead of null.
void* vx_entryPoint(const char* name);

// Sends one multimedia command text; the default calls mciSendStringA.
extern void (*vx_mciSend)(const char* command);

// Reads a key's state; the default is GetAsyncKeyState.
extern SHORT(WINAPI* vx_keyState)(int key);

// Text of the graphics-interface line for btlAPI, or null for none.
const char* vx_graphicsInterfaceLine(uint8_t api);
