// Input state (keyboard, special keys, joystick, mouse) and its GLUT
// handlers; the per-frame function that clears the latches is in app/.
#pragma once

#include <cstdint>

// ---- state (keyboard, special keys, joystick, mouse) ---------------------
extern uint8_t gombok[256];            // 1 while the key of that character is held
extern uint8_t balragomb, felfelegomb, jobbragomb, lefelegomb;
extern uint8_t f1gomb, f2gomb, f3gomb, f4gomb, f5gomb, f6gomb,
    f7gomb, f8gomb, f9gomb, f10gomb, f11gomb, f12gomb;        // F-keys held
extern uint8_t f1gombn, f2gombn, f3gombn, f4gombn, f5gombn, f6gombn,
    f7gombn, f8gombn, f9gombn, f10gombn, f11gombn, f12gombn;  // pressed since the last pass
extern uint8_t jBalGomb, jJobbGomb, jFelGomb, jLeGomb;
extern uint8_t jNyomoGomb[32];         // joystick buttons (0..3 used)
extern uint8_t egerbalgomb, egerjobbgomb;
extern int32_t egerhelyeigaziX, egerhelyeigaziY;
extern float egerhelyeigaziX_attszamolva, egerhelyeigaziY_attszamolva;
extern float egermozgasvoltx, egermozgasvolty;  // last non-zero offset from the centre
extern float eredetiegerhelyeX, eredetiegerhelyeY;
extern int64_t regiegerx, regiegery;
extern uint8_t SzabadKiirniSTUB;
extern uint8_t diagnosztika;                              // '0' held (engine load sets it)
extern int32_t KURZORTTILOSELREJTENI_ES_UJRAPOZICIONALNI;  // keep the pointer visible
// settings of the input handlers
extern uint8_t egermozgathat;          // mouse look turns the view
extern uint8_t joystickbekapcsolva;    // joystick axes are evaluated
extern int32_t holtzona;               // joystick dead zone (axis units -1000..1000)

// ---- GLUT handlers ---------------------------------------------------------
void GombGepel(unsigned char key, int x, int y);
void GombElengedg(unsigned char key, int x, int y);
void GombMegnyom(int key, int x, int y);
void GombElenged(int key, int x, int y);
void JoystickIranyithat(unsigned int buttons, int x, int y, int z);
void EgerNyomkod(int button, int state, int x, int y);
void EgerMozgat(int x, int y);
void GombCacheTorol();

// Moves the pointer to (x, y) in the engine window's coordinates, the ones
// GLUT's motion events use; mouse look re-centres through it. Tests replace it.
extern void (*vx_warpPointer)(int x, int y);
// Its default is the platform's re-centring, vx_recentrePointer (core/platform.h).
