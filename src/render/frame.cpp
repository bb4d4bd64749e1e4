// The frame function: one whole engine frame. It runs the world's steps,
// takes the keys (X events on Linux, the Esc key polled on Windows), fades the
// tint, measures the frame rate, sets up the view and the light-1 matrix,
// draws, swaps.
#include "render/frame.h"

#include <cmath>

#include "platform_gl.h"
#include <GL/freeglut.h>

#include "core/core_globals.h"
#include "core/frame_clock.h"
#include "core/platform.h"
#include "core/view_angles.h"
#include "render/draw_inputs.h"
#include "render/model_pass.h"
#include "render/overlays.h"
#include "render/particle_drawer.h"
#include "render/post_processing.h"
#include "render/projection.h"
#include "render/shadows.h"
#include "render/texts.h"
#include "resources/resource_tables.h"
#include "world/cameras.h"
#include "world/instances.h"
#include "world/screen_tint.h"
#include "world/world_frame.h"

// ---- state declared in render/frame.h ----
uint8_t CellShadingFrissitesLetiltva = 0;
uint16_t cachetorolframe = 0;
uint8_t vx_savedShadowMapSwitch = 1;

// ---- globals -----------------------------------------------------------------------
void (*vx_frameTrace)(const char* step) = nullptr;

// ---- local helpers -----------------------------------------------------------------

static inline void step(const char* name) {
    if (vx_frameTrace) vx_frameTrace(name);
}

// One tint channel towards its target. The step uses the speed's magnitude:
// a negative speed (a jump request, or a value from "engine.in") would
// otherwise push the channel away from its target on every frame.
static void fadeChannel(float& c, float t, double stepSize) {
    if (c == t) return;
    if (t > c) c = static_cast<float>(c + stepSize);
    if (c > t) c = static_cast<float>(c - stepSize);  // takes back an overshoot
}

// The sky models sit at the eye, pulled back along the view.
static void placeSky() {
    const float Y = yrot / 180.0f * 3.14f;
    const float X = xrot / 180.0f * 3.14f;
    for (uint32_t m = VX_MODEL_SKY_FIRST; m <= VX_MODEL_SKY_LAST; ++m)
        Modellhelye(m, static_cast<float>(kameraz - std::cos(Y) * std::cos(X)),
                    static_cast<float>(-kameray),
                    static_cast<float>(kamerax + 0.2f * std::sin(Y) * std::cos(X)));
}

// ---- the frame's own steps ---------------------------------------------------------

// Cast-shadow grid: centre on the eye; with refresh on, every second frame a
// marked cell fades (v - 64 while that stays negative as a signed byte, else
// 0), so a mark lasts a few frames.
void vx_castShadowGridStep() {
    if (!VetettArnyekLehete) return;
    arnyekkozpX = static_cast<float>(-kamerax);
    arnyekkozpY = static_cast<float>(-kameray);
    arnyekkozpZ = static_cast<float>(-kameraz);
    if (!VetettArnyekFrissithete) return;
    if (++cachetorolframe <= 1) return;
    cachetorolframe = 0;
    for (int i = 0; i < ARNYEKTERKEP_MERET; ++i) {
        const uint8_t v = ArnyekTerkep[i];
        if (v == 0) continue;
        const uint8_t aged = static_cast<uint8_t>(v - 64);
        ArnyekTerkep[i] = static_cast<int8_t>(aged) < 0 ? aged : 0;
    }
}

// Screen tint: red, green, blue each one step of 0.2 / fpss x |speed|.
void vx_tintFade() {
    const double stepSize = 0.2 / fpss * std::fabs(renderelesszinevalt);
    fadeChannel(renderelessziner, renderelesszinerlesz, stepSize);
    fadeChannel(renderelesszineg, renderelesszineglesz, stepSize);
    fadeChannel(renderelesszineb, renderelesszineblesz, stepSize);
}

// Cel coordinates are refreshed less often the faster the frames come.
void vx_celRefreshInterval() {
    static const struct { double above; uint32_t interval; } rows[] = {
        {40, 4},   {60, 5},   {70, 6},   {100, 8},  {140, 10}, {190, 12},
        {240, 16}, {300, 26}, {400, 30}, {600, 40}, {800, 60}, {1000, 80},
    };
    CellShadingIdo = 3;
    for (const auto& r : rows)
        if (fps > r.above) CellShadingIdo = r.interval;
    if (++CellShadingEltelt > CellShadingIdo) CellShadingEltelt = 0;
}

// ---- the frame's other steps, in frame order --------------------------------------

// A display gamma ramp taken over at start-up follows the tint, so that
// fades act on the display itself (Windows with 3dfx drivers only).
static void tintGammaRamp() {
    if (LehetHDR == 255 && vx_gammaRampTakenOver())
        TDFX_setgamma((renderelessziner + renderelesszineg + renderelesszineb) / 3.0);
}

// Clear, projection and camera, then the viewport: the whole window when the
// frame goes straight to it, else the lower-left render square.
static void prepareView() {
    const int32_t s = vx_renderSquareSize();
    felkeszit();
    if (LehetHDR == 255)
        glViewport(0, 0, felbontasx, felbontasy);
    else
        glViewport(0, 0, s, s);
}

// The shadow-map switch as the frame found it is saved (the frame gives it
// back after the model pass); a frame straight to the window takes no shadow
// map, and the second shadow light needs more than three texture units.
static void shadowSwitches() {
    vx_savedShadowMapSwitch = ModellekNullbanSpecialisArnyeklehete;
    if (LehetHDR == 255) ModellekNullbanSpecialisArnyeklehete = 0;
    if (texturazokEgymenetben <= 3) DuplaArnyek = 0;
}

namespace {

// The camera as the frame found it; the eye passes through 32-bit floats
// here, once per frame.
struct vxSavedEye {
    float x, y, z;
    float xAngle, zAngle, yAngle;
};

// Depths of the two matrix stacks before the 2-D passes.
struct vxStackDepths {
    GLint projection, modelView;
};

}  // namespace

static vxSavedEye saveEye() {
    return {static_cast<float>(-kamerax), static_cast<float>(-kameray), static_cast<float>(kameraz),
            xrot, zrot, yrot};
}

// Light-1 view: the camera is put at shadow light 1 aiming at its target, the
// model-view read into FenyMatrixMD (the limb drawer's cel-shading frame),
// and the saved camera put back.
static void lightView(const vxSavedEye& eye) {
    KameraIdeUsztatAtmenetiAzonnal(ArnyekoloFenyHelyeX, ArnyekoloFenyHelyeY, ArnyekoloFenyHelyeZ,
                                   ArnyekoloFenyIdeX, ArnyekoloFenyIdeY, ArnyekoloFenyIdeZ);
    felkeszit_marad();
    glGetFloatv(GL_MODELVIEW_MATRIX, FenyMatrixMD);
    xrot = eye.xAngle;
    zrot = eye.zAngle;
    yrot = eye.yAngle;
    Kamerahelye(eye.x, eye.y, eye.z);
    felkeszit_marad();
}

// The overlay pass pushes the 2-D projection and model-view and leaves them
// for the texts; the reset pops back to the depths found before them, so the
// stacks stay balanced whatever the 2-D passes pushed.
static vxStackDepths stackDepths() {
    vxStackDepths d = {1, 1};
    glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &d.projection);
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &d.modelView);
    return d;
}

// Matrices back to the depths found, depth test on, texturing and blending
// off, no texture bound.
static void resetState(const vxStackDepths& found) {
    GLint depth = 0;
    glMatrixMode(GL_PROJECTION);
    for (glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &depth); depth > found.projection; --depth)
        glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    for (glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth); depth > found.modelView; --depth)
        glPopMatrix();
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, 0);
}

// ---- public functions --------------------------------------------------------------

// One whole engine frame.
void BrvoMindentRenderel() {
    step("cast-shadow grid");
    vx_castShadowGridStep();
    vx_worldFrame(step);  // walk orders .. animation, each step named

    step("frame stamp");
    if (++fenyszamlalo == 255) fenyszamlalo = 0;
    // Without an event source (no display opened) there is nothing to pump.
    if (vx_eventSourceOpen()) {
        step("event pump");
        vx_pumpEvents();
    }
    step("tint fade");
    vx_tintFade();
    tintGammaRamp();
    step("frame rate");
    vx_measureFrameRate();

    step("felkeszit");
    prepareView();
    step("sky");
    placeSky();
    step("cel interval");
    vx_celRefreshInterval();
    step("shadow switches");
    shadowSwitches();
    const vxSavedEye eye = saveEye();
    elsoArnyekRendereles = 0;
    if (fenyiranyoscell) {
        step("light view");
        lightView(eye);
    }

    // With the cel refresh held, the model pass sees a counter of 0.
    const uint32_t celCounter = CellShadingEltelt;
    if (CellShadingFrissitesLetiltva) CellShadingEltelt = 0;
    step("model pass");
    vx_modelPass();
    CellShadingEltelt = celCounter;
    ModellekNullbanSpecialisArnyeklehete = vx_savedShadowMapSwitch;

    if (reszecskekbe) {
        step("ReszecskekFeldolgoz");
        ReszecskekFeldolgoz(false);
    }
    step("post-processing");
    vx_postProcessFrame();
    if (TexturabaRenderelj != 0) {
        step("render to texture");
        brvoUtomuveletGLszakasz(19);
    }

    const vxStackDepths depths = stackDepths();
    step("AtfedesekMegjelenit");
    if (TexturabaRenderelj != 0)
        vx_overlaysAdvance();
    else
        AtfedesekMegjelenit();
    step("EgyeniSzovegekFeldolgoz");
    EgyeniSzovegekFeldolgoz();
    step("state reset");
    resetState(depths);

    // A frame rendered into a texture is not shown.
    if (TexturabaRenderelj == 0) {
        step("swap");
        glutSwapBuffers();
        vx_holdShownFrame();
    }
    vx_clockFrameDone();
}
