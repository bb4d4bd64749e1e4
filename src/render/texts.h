// On-screen texts: a table of 512 text slots drawn every frame over the
// overlays in GLUT's bitmap fonts, with an optional black drop shadow.
// Texts are ISO-8859-2; a slot number outside the table is ignored.
#pragma once

#include <cstdint>

// Fills text slot n (on); the text is cut to 254 characters.
void SzovegMegad(unsigned n, const char* text, bool shadow, float x, float y, float r, float g, float b,
                 float a, char font);
// Switches text slot n off; its text and settings stay.
void SzovegTorol(unsigned n);
// Switches text slots 0..255 off (256..511 stay).
void MindenSzovegTorol();
// Draws one string with its baseline's left end at (x, y) in the current colour.
void SzovegGrafikusKiir(const char* text, float x, float y, unsigned font);

// The per-frame text pass; leaves the matrix stacks as it found them.
void EgyeniSzovegekFeldolgoz();

// ---- the text table -------------------------------------------------------------------
constexpr int MAX_SZOVEG = 512;
constexpr int SZOVEG_HOSSZ = 256;                  // bytes per text slot (254 characters + NUL)
constexpr int VX_TEXT_ON = 0;      // EgyeniSzovegekB: on flag
constexpr int VX_TEXT_SHADOW = 1;  // and drop-shadow flag
extern uint8_t EgyeniSzovegekB[MAX_SZOVEG][2];
extern char EgyeniSzovegekC[MAX_SZOVEG][SZOVEG_HOSSZ];  // ISO-8859-2 text
// EgyeniSzovegekFloat: baseline start x, y in screen fractions, colour r, g, b, a.
constexpr int VX_TEXT_X = 0;
constexpr int VX_TEXT_Y = 1;
constexpr int VX_TEXT_RED = 2;
constexpr int VX_TEXT_GREEN = 3;
constexpr int VX_TEXT_BLUE = 4;
constexpr int VX_TEXT_ALPHA = 5;
extern float EgyeniSzovegekFloat[MAX_SZOVEG][6];
extern int8_t EgyeniSzovegekTipus[MAX_SZOVEG];     // font number
extern uint8_t bugfix_LINESMOOTHLETILT;            // build switch: texts without smoothing and blending
