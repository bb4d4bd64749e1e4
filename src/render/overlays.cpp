// Overlays: the table setters and the per-frame pass that moves, fades and
// draws every visible overlay in number order over the finished frame.
#include "render/overlays.h"

#include "platform_gl.h"

#include <cmath>

#include "core/frame_clock.h"
#include "render/draw_settings.h"
#include "resources/resource_tables.h"
#include "resources/texture_cache.h"

// ---- state declared in render/overlays.h ----
float AtfedesekInf[MAX_ATFEDES][14];
uint16_t AtfedesekInfS[MAX_ATFEDES][2];
uint8_t AtfedesekAttetszoseg[MAX_ATFEDES];

namespace {

// Short names in this file for the words of AtfedesekInf.
enum {
    X = VX_OVERLAY_X, Y = VX_OVERLAY_Y,
    R = VX_OVERLAY_RED, G = VX_OVERLAY_GREEN, B = VX_OVERLAY_BLUE, A = VX_OVERLAY_ALPHA,
    TX = VX_OVERLAY_TARGET_X, TY = VX_OVERLAY_TARGET_Y, SPEED = VX_OVERLAY_SPEED,
    W = VX_OVERLAY_WIDTH, H = VX_OVERLAY_HEIGHT,
    TR = VX_OVERLAY_TARGET_RED, TG = VX_OVERLAY_TARGET_GREEN, TB = VX_OVERLAY_TARGET_BLUE,
};

// Numbers come from scripts and "engine.in": anything outside the table is ignored.
inline bool valid(unsigned n) { return n < static_cast<unsigned>(MAX_ATFEDES); }

// One component one step towards its target; set exactly to the target once
// one step or less remains.
void approach(float& v, float target, double step) {
    if (v > target) {
        v = static_cast<float>(v - step);
        if (std::fabs(static_cast<double>(v) - target) <= step) v = target;
    }
    if (v < target) {
        v = static_cast<float>(v + step);
        if (std::fabs(static_cast<double>(v) - target) <= step) v = target;
    }
}

// Blend state of a mode; other modes keep what the previous overlay left.
void applyBlendMode(uint8_t mode) {
    switch (mode) {
        case 0: glEnable(GL_BLEND); glBlendFunc(GL_SRC_ALPHA, GL_ONE); break;
        case 1: glDisable(GL_BLEND); break;
        case 2: glEnable(GL_BLEND); glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA); break;
        case 3: glEnable(GL_BLEND); glBlendFunc(GL_DST_COLOR, GL_SRC_COLOR); break;
        case 4:
        case 5: glEnable(GL_BLEND); glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_COLOR); break;
        default: break;
    }
}

// True when the second application of an overlay's blend cannot change what
// the first left: blending off (mode 1), or mode 2 at alpha 1 over a picture
// without alpha, where each application replaces the pixels under it.
bool coveredByOnePass(uint8_t mode, float alpha, bool textured) {
    if (mode == 1) return true;
    if (mode != 2 || alpha != 1.0f) return false;
    if (!textured) return true;
    GLint alphaBits = 1;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_ALPHA_SIZE, &alphaBits);
    return alphaBits == 0;
}

// The rectangle, top edge at texture row 1; sent twice, so its blend applies
// twice (once when the second time would leave the same pixels).
void drawQuadTwice(float x, float y, float w, float h, bool once) {
    glBegin(GL_QUADS);
    for (int pass = 0; pass < (once ? 1 : 2); ++pass) {
        glTexCoord2f(0.0f, 1.0f);
        glVertex2f(x, y);
        glTexCoord2f(0.0f, 0.0f);
        glVertex2f(x, y + h);
        glTexCoord2f(1.0f, 0.0f);
        glVertex2f(x + w, y + h);
        glTexCoord2f(1.0f, 1.0f);
        glVertex2f(x + w, y);
    }
    glEnd();
}

// x, y, r, g, b each one step of speed / frameRate towards their targets;
// alpha never moves. A rate that is not a positive number makes no step, so
// a bad measurement cannot turn positions into NaN.
void moveAndFade(unsigned n, double frameRate) {
    float* o = AtfedesekInf[n];
    if (!(o[SPEED] > 0.002f)) return;
    if (!(frameRate > 0.0) || !std::isfinite(frameRate)) return;
    const double step = o[SPEED] / frameRate;
    approach(o[X], o[TX], step);
    approach(o[Y], o[TY], step);
    approach(o[R], o[TR], step);
    approach(o[G], o[TG], step);
    approach(o[B], o[TB], step);
}

}  // namespace

void AtfedesCsinal(unsigned n, float x, float y, float w, float h, const char* name, float r, float g,
                   float b, float a, char mode) {
    if (!valid(n) || !name) return;
    float* o = AtfedesekInf[n];
    o[X] = o[TX] = x;
    o[Y] = o[TY] = y;
    o[SPEED] = 0.0f;
    o[R] = o[TR] = r;
    o[G] = o[TG] = g;
    o[B] = o[TB] = b;
    o[A] = a;
    o[W] = w;
    o[H] = h;
    AtfedesekInfS[n][VX_OVERLAY_VISIBLE] = 1;
    AtfedesekInfS[n][VX_OVERLAY_TEXTURE] = static_cast<uint16_t>(ModellTexturaFelcachel(name));
    AtfedesekAttetszoseg[n] = static_cast<uint8_t>(mode);
}

void AtfedesCsinalQ(unsigned n, float x, float y, float w, float h, const char* name) {
    AtfedesCsinal(n, x, y, w, h, name, 1.0f, 1.0f, 1.0f, 1.0f, 0);
}

void AtfedesIdeMozgat(unsigned n, float x, float y, float speed, float r, float g, float b) {
    if (!valid(n)) return;
    float* o = AtfedesekInf[n];
    o[TX] = x;
    o[TY] = y;
    o[SPEED] = speed;
    if (r != -1.0f) o[TR] = r;
    if (g != -1.0f) o[TG] = g;
    if (b != -1.0f) o[TB] = b;
}

void AtfedesHelye(unsigned n, float x, float y) {
    if (!valid(n)) return;
    float* o = AtfedesekInf[n];
    o[X] = o[TX] = x;
    o[Y] = o[TY] = y;
}

void AtfedesSzine(unsigned n, float r, float g, float b, float a) {
    if (!valid(n)) return;
    float* o = AtfedesekInf[n];
    o[R] = o[TR] = r;
    o[G] = o[TG] = g;
    o[B] = o[TB] = b;
    o[A] = a;
}

void AtfedesSzelessege(unsigned n, float w, float h) {
    if (!valid(n)) return;
    AtfedesekInf[n][W] = w;
    AtfedesekInf[n][H] = h;
}

void AtfedesLatszik(unsigned n, int v) {
    if (!valid(n)) return;
    AtfedesekInfS[n][VX_OVERLAY_VISIBLE] = static_cast<uint16_t>(v);
}

void AtfedesTorol(unsigned n) {
    if (!valid(n)) return;
    AtfedesekInfS[n][VX_OVERLAY_VISIBLE] = 0;
    AtfedesekAttetszoseg[n] = 0;
}

void MindenAtfedesTorol() {
    for (unsigned n = 0; n < 256; ++n) AtfedesTorol(n);
}

void enginlvlAtfedesAlfaKompenzalMost(unsigned n) {
    if (!valid(n)) return;
    float* o = AtfedesekInf[n];
    o[A] = (o[R] + o[G] + o[B]) / 3.0f;
}

float AtfedesHelyeX(unsigned n) { return valid(n) ? AtfedesekInf[n][X] : 0.0f; }
float AtfedesHelyeY(unsigned n) { return valid(n) ? AtfedesekInf[n][Y] : 0.0f; }
float AtfedesMereteX(unsigned n) { return valid(n) ? AtfedesekInf[n][W] : 0.0f; }
float AtfedesMereteY(unsigned n) { return valid(n) ? AtfedesekInf[n][H] : 0.0f; }
float AtfedesSzelessegeX(unsigned n) { return AtfedesMereteX(n); }
float AtfedesSzelessegeY(unsigned n) { return AtfedesMereteY(n); }

void AtfedesekMegjelenit() {
    glDisable(GL_DEPTH_TEST);
    glBlendFunc(GL_ONE, GL_ONE);
    glEnable(GL_BLEND);
    vx_push2D();  // left pushed for the texts: the frame pops back to its own depth
    glEnable(GL_TEXTURE_2D);

    for (unsigned n = 0; n < static_cast<unsigned>(MAX_ATFEDES); ++n) {
        const uint16_t slot = AtfedesekInfS[n][VX_OVERLAY_TEXTURE];
        if (AtfedesekInfS[n][VX_OVERLAY_VISIBLE] == 0 || slot == 0) continue;
        moveAndFade(n, fps);

        // A slot whose texture failed to load draws as a plain rectangle in
        // its colour; turning texturing off says so, instead of trusting that
        // the default texture object never gets an image.
        const uint32_t name = texture[slot];
        if (name != 0) {
            glBindTexture(GL_TEXTURE_2D, name);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        } else {
            glDisable(GL_TEXTURE_2D);
        }

        const float* o = AtfedesekInf[n];
        glColor4f(o[R], o[G], o[B], o[A]);
        applyBlendMode(AtfedesekAttetszoseg[n]);
        drawQuadTwice(o[X], o[Y], o[W], o[H], coveredByOnePass(AtfedesekAttetszoseg[n], o[A], name != 0));
        if (name == 0) glEnable(GL_TEXTURE_2D);
    }

    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
    glDepthFunc(GL_LESS);
}
