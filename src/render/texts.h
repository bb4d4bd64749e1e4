// On-screen texts: a table of 512 text slots drawn every frame over the
// overlays in GLUT's bitmap fonts, with an optional black drop shadow.
// Texts are ISO-8859-2; a slot number outside the table is ignored.
#pragma once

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
