// On-screen texts: the text table's setters, one string drawn in a GLUT
// bitmap font in the 2-D screen-fraction view, and the per-frame pass.
#include "render/texts.h"

#include "platform_gl.h"
#include <GL/freeglut.h>

#include <cstring>

#include "render/draw_settings.h"

// ---- state declared in render/texts.h ----
uint8_t EgyeniSzovegekB[MAX_SZOVEG][2];
char EgyeniSzovegekC[MAX_SZOVEG][SZOVEG_HOSSZ];
float EgyeniSzovegekFloat[MAX_SZOVEG][6];
int8_t EgyeniSzovegekTipus[MAX_SZOVEG];
uint8_t bugfix_LINESMOOTHLETILT = 0;

namespace {

inline bool valid(unsigned n) { return n < static_cast<unsigned>(MAX_SZOVEG); }

// The Hungarian accented letters of ISO-8859-2 whose codes the fonts draw
// (the fonts are Latin-1, so 213, 219, 245 and 251 show that code page's
// glyphs there). Every other byte above 127 has no glyph and no width.
bool drawnHighByte(unsigned char c) {
    switch (c) {
        case 193: case 201: case 205: case 211: case 213: case 214: case 218: case 219: case 220:
        case 225: case 233: case 237: case 243: case 245: case 246: case 250: case 251: case 252:
            return true;
        default:
            return false;
    }
}

// The GLUT bitmap font of a font number; unknown numbers get Helvetica 10.
void* fontOf(unsigned font) {
    switch (font) {
        case 1: return GLUT_BITMAP_HELVETICA_12;
        case 2: return GLUT_BITMAP_HELVETICA_18;
        case 3: return GLUT_BITMAP_TIMES_ROMAN_24;
        case 4: return GLUT_BITMAP_8_BY_13;
        case 5: return GLUT_BITMAP_9_BY_15;
        case 6: return GLUT_BITMAP_TIMES_ROMAN_10;
        default: return GLUT_BITMAP_HELVETICA_10;
    }
}

}  // namespace

// Texts are copied with a bound: a longer one keeps its first 254 characters.
void SzovegMegad(unsigned n, const char* text, bool shadow, float x, float y, float r, float g, float b,
                 float a, char font) {
    if (!valid(n) || !text) return;
    EgyeniSzovegekB[n][VX_TEXT_ON] = 1;
    EgyeniSzovegekB[n][VX_TEXT_SHADOW] = shadow ? 1 : 0;
    const size_t len = strnlen(text, SZOVEG_HOSSZ - 2);
    memcpy(EgyeniSzovegekC[n], text, len);
    EgyeniSzovegekC[n][len] = '\0';
    float* f = EgyeniSzovegekFloat[n];
    f[VX_TEXT_X] = x;
    f[VX_TEXT_Y] = y;
    f[VX_TEXT_RED] = r;
    f[VX_TEXT_GREEN] = g;
    f[VX_TEXT_BLUE] = b;
    f[VX_TEXT_ALPHA] = a;
    EgyeniSzovegekTipus[n] = static_cast<int8_t>(font);
}

void SzovegTorol(unsigned n) {
    if (!valid(n)) return;
    EgyeniSzovegekB[n][VX_TEXT_ON] = 0;
}

void MindenSzovegTorol() {
    for (unsigned n = 0; n < 256; ++n) SzovegTorol(n);
}

// GL takes the raster colour from the current colour when the raster
// position is set, so callers set the colour first. A start point outside
// the view makes the raster position invalid and nothing is drawn.
void SzovegGrafikusKiir(const char* text, float x, float y, unsigned font) {
    if (!text) return;
    glDisable(GL_DEPTH_TEST);
    if (bugfix_LINESMOOTHLETILT) {
        glDisable(GL_LINE_SMOOTH);
        glDisable(GL_BLEND);
    } else {
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glEnable(GL_BLEND);
        glEnable(GL_LINE_SMOOTH);
    }

    vx_push2D();

    glRasterPos2f(x, y);
    void* face = fontOf(font);
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p)
        if (*p < 128 || drawnHighByte(*p)) glutBitmapCharacter(face, *p);

    vx_pop2D();
}

// Every slot that is on, lowest number first: its shadow one twentieth of a
// percent of the screen right and down in black, then the text over it.
void EgyeniSzovegekFeldolgoz() {
    for (unsigned n = 0; n < static_cast<unsigned>(MAX_SZOVEG); ++n) {
        if (!EgyeniSzovegekB[n][VX_TEXT_ON]) continue;
        const float* f = EgyeniSzovegekFloat[n];
        // The slot may have been written directly: draw at most its 255 bytes.
        char text[SZOVEG_HOSSZ];
        memcpy(text, EgyeniSzovegekC[n], SZOVEG_HOSSZ - 1);
        text[SZOVEG_HOSSZ - 1] = '\0';
        const unsigned font = static_cast<unsigned>(static_cast<int>(EgyeniSzovegekTipus[n]));
        if (EgyeniSzovegekB[n][VX_TEXT_SHADOW]) {
            glColor4f(0.0f, 0.0f, 0.0f, f[VX_TEXT_ALPHA]);
            SzovegGrafikusKiir(text, f[VX_TEXT_X] + 0.0005f, f[VX_TEXT_Y] + 0.0005f, font);
        }
        glColor4f(f[VX_TEXT_RED], f[VX_TEXT_GREEN], f[VX_TEXT_BLUE], f[VX_TEXT_ALPHA]);
        SzovegGrafikusKiir(text, f[VX_TEXT_X], f[VX_TEXT_Y], font);
    }
}
