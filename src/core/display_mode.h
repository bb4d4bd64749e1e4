// Display-mode choice: the desktop-size window, the window, or a full-screen
// game mode with its fall-backs; the GL strings and the limits they put on the
// render targets; the screen size the renderer draws to. The few GLUT calls
// go through a table so that tests can drive every road without a display.
#pragma once

// The GLUT calls of the display-mode choice.
struct vxDisplayOps {
    void (*gameModeString)(const char* mode);
    int (*gameModeGet)(int query);  // GLUT_GAME_MODE_*
    void (*enterGameMode)();
    // Creates a w x h window at (x, y), or where the system puts it when x < 0.
    int (*createWindow)(const char* title, int x, int y, int w, int h);
    void (*fullScreen)();
    void (*destroyWindow)(int id);
    int (*get)(int query);  // GLUT_SCREEN_* and GLUT_WINDOW_*
    void (*setWindowTitle)(const char* title);
    void (*clearAndSwap)();
};
extern vxDisplayOps vx_display;  // GLUT's, unless a test substitutes its own

// Reports the mode to activate and enters a display mode, falling back to an
// 800 x 600 window; sets AblakosMod, brvoablak and the mode string.
void vx_chooseDisplayMode();

// Stores the GL strings and the version number; with hardware OpenGL prints
// the "GPU: " line.
void vx_reportGPU(const char* renderer, const char* vendor, const char* version);
// Lowers the render-target size (and forbids glow) for a small texture limit.
void vx_applyTextureLimit(int maxTextureSize);
// Reads the current context's GL strings and texture limit and applies both
// (vx_reportGPU, then vx_applyTextureLimit).
void vx_readDriverFacts();
// The OpenGL version line with its result (hardware OpenGL only).
void vx_reportGLVersion();
// The pixel format and refresh rate lines.
void vx_reportPixelFormat();
// Drawing size: the game mode's, or the window's; the mode string follows it,
// and a low screen lowers the render targets.
void vx_readScreenSize();
