// Projection and camera transform: puts OpenGL into the engine's 3-D view
// (65 degree perspective, pitch/yaw/roll, eye translation) and picks the
// viewport of the current render target. Also the special-colour setters.
#include "render/projection.h"

#include "platform_gl.h"
#include <GL/glu.h>

#include "core/core_globals.h"
#include "core/view_angles.h"
#include "resources/resource_tables.h"
#include "world/cameras.h"

// ---- state declared in render/projection.h ----
uint8_t specialisnemxyminoseglehet = 0;

// ---- local helpers ---------------------------------------------------------------

// Viewport of a new picture: the fixed shadow square, else the whole window.
static void vx_pictureViewport() {
    if (specialisnemxyminoseglehet)
        glViewport(0, 0, 512, 512);
    else
        glViewport(0, 0, felbontasx, felbontasy);
}

// Projection and camera; leaves the model-view matrix current.
static void vx_loadView() {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Aspect of the window even when drawing into the square: the composite
    // stretches the square back to the screen's shape.
    gluPerspective(65.0, static_cast<double>(felbontasx) / static_cast<double>(felbontasy),
                   0.02, 5000.0);

    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glShadeModel(GL_SMOOTH);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);

    if (xrot != 0.0f) glRotatef(xrot, 1.0f, 0.0f, 0.0f);
    if (yrot != 0.0f) glRotatef(yrot, 0.0f, 1.0f, 0.0f);
    // Roll turns about the diagonal (0, 1, 1), not the view axis; glRotate
    // normalises it. Scenes and camera paths are made for this.
    if (zrot != 0.0f) glRotatef(zrot, 0.0f, 1.0f, 1.0f);
    glTranslatef(static_cast<float>(kamerax), static_cast<float>(kameray),
                 static_cast<float>(kameraz));
}

// ---- public functions ------------------------------------------------------------

// Edge of the lower-left render square; at least 1, since the post steps
// divide by it.
int32_t vx_renderSquareSize() {
    const int32_t s = felbontasy < RENDERELESPRECIZITAS ? felbontasy : RENDERELESPRECIZITAS;
    return s < 1 ? 1 : s;
}

// Starts a new picture: viewport, clear, projection, camera.
void felkeszit() {
    vx_pictureViewport();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    vx_loadView();
}

// The same view without clearing, then the render viewport.
void felkeszit_marad() {
    vx_pictureViewport();
    vx_loadView();
    if (LehetHDR == 255) {
        glViewport(0, 0, felbontasx, felbontasy);
    } else if (specialisnemxyminoseglehet) {
        glViewport(0, 0, 512, 512);
    } else {
        const int32_t s = vx_renderSquareSize();
        glViewport(0, 0, s, s);
    }
}

