// Input state handlers: keys, special keys, joystick, mouse buttons and mouse
// look, the F-key latches and pointer moves.
#include "core/input.h"

#include <GL/freeglut.h>

#include "core/core_globals.h"
#include "core/platform.h"
#include "core/shutdown.h"
#include "core/view_angles.h"

// ---- state declared in core/input.h ----
uint8_t gombok[256];
uint8_t balragomb, felfelegomb, jobbragomb, lefelegomb;
uint8_t f1gomb, f2gomb, f3gomb, f4gomb, f5gomb, f6gomb,
    f7gomb, f8gomb, f9gomb, f10gomb, f11gomb, f12gomb;
uint8_t f1gombn, f2gombn, f3gombn, f4gombn, f5gombn, f6gombn,
    f7gombn, f8gombn, f9gombn, f10gombn, f11gombn, f12gombn;
uint8_t jBalGomb, jJobbGomb, jFelGomb, jLeGomb;
uint8_t jNyomoGomb[32];
uint8_t egerbalgomb, egerjobbgomb;
int32_t egerhelyeigaziX, egerhelyeigaziY;
float egerhelyeigaziX_attszamolva, egerhelyeigaziY_attszamolva;
float egermozgasvoltx, egermozgasvolty;
float eredetiegerhelyeX, eredetiegerhelyeY;
int64_t regiegerx, regiegery;
uint8_t SzabadKiirniSTUB = 1;
uint8_t diagnosztika = 1;
int32_t KURZORTTILOSELREJTENI_ES_UJRAPOZICIONALNI = 0;
uint8_t egermozgathat = 1;
uint8_t joystickbekapcsolva = 0;
int32_t holtzona = 50;

namespace {

constexpr int KEY_ESC = 27;
constexpr int KEY_Q = 113;  // lower case only: 'Q' is an ordinary key

// Held flags and latches of F1..F12, indexed by the GLUT special code.
uint8_t* const fHeld[13] = {nullptr, &f1gomb, &f2gomb, &f3gomb, &f4gomb, &f5gomb, &f6gomb,
                            &f7gomb, &f8gomb, &f9gomb, &f10gomb, &f11gomb, &f12gomb};
uint8_t* const fLatch[13] = {nullptr, &f1gombn, &f2gombn, &f3gombn, &f4gombn, &f5gombn, &f6gombn,
                             &f7gombn, &f8gombn, &f9gombn, &f10gombn, &f11gombn, &f12gombn};

// The arrow flag of a special code, or null.
uint8_t* arrowFlag(int key) {
    switch (key) {
        case GLUT_KEY_LEFT: return &balragomb;
        case GLUT_KEY_UP: return &felfelegomb;
        case GLUT_KEY_RIGHT: return &jobbragomb;
        case GLUT_KEY_DOWN: return &lefelegomb;
        default: return nullptr;
    }
}

}  // namespace

void (*vx_warpPointer)(int, int) = vx_recentrePointer;

// Key press: 'q' and Esc end the program; '0' switches the diagnostics on.
void GombGepel(unsigned char key, int, int) {
    gombok[key] = 1;
    if (key == KEY_Q || key == KEY_ESC) Leallit();
    if (key == '0') {
        diagnosztika = 1;
        SzabadKiirniSTUB = 1;
    }
}

// Key release.
void GombElengedg(unsigned char key, int, int) {
    gombok[key] = 0;
    if (key == '0') diagnosztika = 0;
}

// Special key press: arrows, and F1..F12 with their latches.
void GombMegnyom(int key, int, int) {
    if (uint8_t* arrow = arrowFlag(key)) {
        *arrow = 1;
    } else if (key >= 1 && key <= 12) {
        *fHeld[key] = 1;
        *fLatch[key] = 1;
    }
}

// Special key release; the latches stay until the per-frame function clears them.
void GombElenged(int key, int, int) {
    if (uint8_t* arrow = arrowFlag(key)) {
        *arrow = 0;
    } else if (key >= 1 && key <= 12) {
        *fHeld[key] = 0;
    }
}

// Joystick: directions beyond the dead zone (when enabled) and buttons 0..3.
void JoystickIranyithat(unsigned int buttons, int x, int y, int) {
    if (joystickbekapcsolva) {
        const int d = holtzona;
        jJobbGomb = x - d > 0;
        jBalGomb = x + d < 0;
        jLeGomb = y - d > 0;
        jFelGomb = y + d < 0;
    }
    for (int k = 0; k < 4; ++k) jNyomoGomb[k] = (buttons >> k) & 1u;
}

// Left (0) and right (2) mouse button: down (0) sets, up (1) clears.
void EgerNyomkod(int button, int state, int, int) {
    uint8_t* flag = button == GLUT_LEFT_BUTTON    ? &egerbalgomb
                    : button == GLUT_RIGHT_BUTTON ? &egerjobbgomb
                                                  : nullptr;
    if (!flag) return;
    if (state == GLUT_DOWN) *flag = 1;
    else if (state == GLUT_UP) *flag = 0;
}

// Pointer position and mouse look: the offset from the window centre turns
// the view, and the pointer goes back to the centre.
void EgerMozgat(int x, int y) {
    egerhelyeigaziX = x;
    egerhelyeigaziY = y;
    egerhelyeigaziX_attszamolva = static_cast<float>(x) / static_cast<float>(felbontasx);
    egerhelyeigaziY_attszamolva = static_cast<float>(y) / static_cast<float>(felbontasy);

    const int cx = felbontasx / 2, cy = felbontasy / 2;
    const int dx = cx - x, dy = cy - y;
    if (dx == 0 && dy == 0) return;  // the event of our own re-centring

    if (egermozgathat == 1) {
        xrot += -0.125f * static_cast<float>(dy);
        yrot += -0.125f * static_cast<float>(dx);
    }
    if (!KURZORTTILOSELREJTENI_ES_UJRAPOZICIONALNI) vx_warpPointer(cx, cy);

    regiegerx += dx;
    regiegery += dy;
    eredetiegerhelyeX += static_cast<float>(dx);
    eredetiegerhelyeY += static_cast<float>(dy);
    if (dx != 0) egermozgasvoltx = static_cast<float>(dx);
    if (dy != 0) egermozgasvolty = static_cast<float>(dy);
}

// Clears the F-key latches once per pass.
void GombCacheTorol() {
    for (int k = 1; k <= 12; ++k) *fLatch[k] = 0;
}
