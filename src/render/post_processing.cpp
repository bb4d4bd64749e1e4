// Post-processing: the frame is rendered into the lower-left s x s square,
// copied into a texture and stretched back over the window (drawn twice, so
// the picture comes out about twice as bright), with blur, a glow built from
// a ring of downscaled earlier frames, shadow-map copies and render-to-texture.
#include "render/post_processing.h"

#include "platform_gl.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "core/core_globals.h"
#include "core/frame_clock.h"
#include "core/view_angles.h"
#include "render/draw_inputs.h"
#include "render/projection.h"
#include "render/shaders.h"
#include "resources/resource_tables.h"
#include "world/cameras.h"
#include "world/screen_tint.h"

// ---- state declared in render/post_processing.h ----
int32_t UtolagosBLUR = 0;
uint16_t TexturabaRenderelj = 0;
uint32_t EmulaltTextura[11] = {0};
uint32_t ArnyekTextura = 0, ArnyekTextura2 = 0;
uint32_t ArnyekKepTextura = 0, ArnyekKepTextura2 = 0;
float hdrszinr = 0.45f, hdrszing = 0.45f, hdrszinb = 0.45f;
float HDRalapvilagossag = 0.45f;
float hdrmotvilagos = 0.9f;
float szethuzasertek = 0.0f;
float MAXszethuzasertek = 1.5f;
int32_t ALAPhdrprecizitas = 512;
int32_t hdrprecizitas = 128;
uint8_t GLOBALmotionblurlehet = 1;
uint8_t specialisszinesHDR = 1;
int8_t sorostextura = 0;
uint8_t novekedhet = 0;
float xvolt = 0.0f, yvolt = 0.0f, zvolt = 0.0f;
float xrotvolt = 0.0f, yrotvolt = 0.0f, zrotvolt = 0.0f;
double forenderszethuzas = 0.8;
double forendereltolas = 0.0;
uint8_t van_pbuffer = 0;
uint16_t pbuffer_arnyek_felbontasa = 2048;
uint32_t popkeptext7 = 0, popkeptext8 = 0;
int32_t tmpfelbontasx = 0, tmpfelbontasy = 0, tmpRENDERELESPRECIZITAS = 0;

namespace {

// ---- render-target storage -------------------------------------------------------

// What this module allocated for each of its targets, by GL name. Copies
// reuse the storage with sub-image copies and reallocate only when the size
// or format they need changes, so a steady frame allocates nothing; `used`
// is the edge of the picture that the last copy left in it.
struct Store {
    GLuint name;
    GLint size;
    GLenum format;
    GLint used;
};
constexpr int kMaxStores = 24;
Store stores[kMaxStores];
int storeCount = 0;
bool targetsMade = false;

constexpr GLint kRingSize = 512;  // ring textures and the spare targets

// Zeros for filling new storage strip by strip: targets start black, also
// where a copy never reaches (screens smaller than the target).
const uint8_t zeros[256 * 1024] = {};

Store* findStore(GLuint name) {
    for (int i = 0; i < storeCount; ++i)
        if (stores[i].name == name) return &stores[i];
    return nullptr;
}

Store* remember(GLuint name, GLint size, GLenum format) {
    Store* st = findStore(name);
    if (!st && storeCount < kMaxStores) st = &stores[storeCount++];
    if (st) *st = Store{name, size, format, size};
    return st;
}

// (Re)allocates the bound 2-D texture as size x size of `format`, all zero.
void allocateZeroed(GLint size, GLenum format) {
    const bool depth = format == GL_DEPTH_COMPONENT;
    const GLenum pixels = depth ? GL_DEPTH_COMPONENT : GL_RGBA;
    const GLenum type = depth ? GL_FLOAT : GL_UNSIGNED_BYTE;
    glTexImage2D(GL_TEXTURE_2D, 0, format, size, size, 0, pixels, type, nullptr);
    if (size <= 0) return;
    const GLint rows = static_cast<GLint>(sizeof zeros / (static_cast<size_t>(size) * 4));
    if (rows < 1) return;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (GLint y = 0; y < size; y += rows)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, size, std::min(rows, size - y), pixels, type, zeros);
}

// A new zero-filled target.
GLuint makeTarget(GLint size, GLenum format, GLint filter, bool clampEdges) {
    GLuint name = 0;
    glGenTextures(1, &name);
    if (!name) return 0;
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    if (clampEdges) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    allocateZeroed(size, format);
    remember(name, size, format);
    return name;
}

// When the picture (the lower-left s x s render square) is smaller than the
// bound size x size copy, the texels just right of it and above it hold the
// black outside the square. The frame quads and the glow capture sample a
// texel or two past the picture's right and top edges (the frame quad's
// width is a whole number of view units, so at s 768 its last screen column
// lies 0.4 pixel beyond the picture), which darkened the picture's border:
// the picture's last column and row are continued into those texels.
void continuePictureEdges(GLint size) {
    constexpr GLint kApron = 4;
    const GLint s = vx_renderSquareSize();
    if (s >= size) return;
    const GLint m = std::min(kApron, size - s);
    for (GLint i = 0; i < m; ++i) {
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, s + i, 0, s - 1, 0, 1, s);
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, s + i, 0, s - 1, s, 1);
        for (GLint j = 0; j < m; ++j) glCopyTexSubImage2D(GL_TEXTURE_2D, 0, s + i, s + j, s - 1, s - 1, 1, 1);
    }
}

// The lower-left size x size pixels become the whole texture `name`.
void copyWhole(GLuint name, GLint size, GLenum format) {
    if (!name || size <= 0) return;  // never into texture 0: every untextured draw shows it
    glBindTexture(GL_TEXTURE_2D, name);
    Store* st = findStore(name);
    if (!st || st->size != size || st->format != format) {
        allocateZeroed(size, format);
        st = remember(name, size, format);
    }
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, size, size);
    if (st) st->used = size;
    continuePictureEdges(size);
}

// Target `to` as copyWhole(to, size, GL_RGBA) would make it right after
// copyWhole(from, size, GL_RGBA): texel for texel from `from`, without a
// second pass over the window. Both are only ever written by copies of the
// same window, so they agree also where a copy does not reach. False when the
// driver cannot copy between textures.
bool copyFromTarget(GLuint to, GLuint from, GLint size) {
    if (!glCopyImageSubData || !to || !from || size <= 0) return false;
    const Store* src = findStore(from);
    if (!src || src->size != size || src->format != GL_RGBA) return false;
    Store* st = findStore(to);
    if (!st || st->size != size || st->format != GL_RGBA) {
        glBindTexture(GL_TEXTURE_2D, to);
        allocateZeroed(size, GL_RGBA);
        st = remember(to, size, GL_RGBA);
    }
    glCopyImageSubData(from, GL_TEXTURE_2D, 0, 0, 0, 0, to, GL_TEXTURE_2D, 0, 0, 0, 0, size, size, 1);
    if (st) st->used = size;
    return true;
}

// Edge of the lower-left square that copyInto(name, size) copies: at most
// size and at most the texture's own size (binds the texture).
GLint copyEdge(GLuint name, GLint size) {
    if (!name) return 0;
    glBindTexture(GL_TEXTURE_2D, name);
    GLint w = 0, h = 0;
    if (const Store* st = findStore(name)) {
        w = h = st->size;
    } else {
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
    }
    return std::max<GLint>(0, std::min({size, w, h}));
}

// The lower-left pixels into texture `name` at (0, 0), at most size x size
// and at most the texture's own size. Returns the edge copied.
GLint copyInto(GLuint name, GLint size) {
    const GLint n = copyEdge(name, size);
    if (n <= 0) return 0;
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, n, n);
    return n;
}

// The lower-left k x k pixels into ring texture i. The storage keeps its
// 512 x 512 size whatever the glow size, and the ring quad shows only the
// k x k corner, so changing sizes (still and moving camera) reallocate nothing.
void captureRing(int i, GLint k, GLenum format) {
    const GLuint name = EmulaltTextura[i];
    if (!name || k <= 0) return;
    glBindTexture(GL_TEXTURE_2D, name);
    Store* st = findStore(name);
    if (!st || st->format != format) {
        allocateZeroed(kRingSize, format);
        st = remember(name, kRingSize, format);
        if (!st) return;
    }
    const GLint n = std::min(k, st->size);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, n, n);
    st->used = n;
}

// Share of a ring texture that holds its picture (1 when unknown).
float ringExtent(GLuint name) {
    const Store* st = findStore(name);
    return st && st->size > 0 ? static_cast<float>(st->used) / static_cast<float>(st->size) : 1.0f;
}

void setName(int slot, const char* name) {
    snprintf(betoltottexturaknevei[slot], sizeof betoltottexturaknevei[slot], "%s", name);
}

// Every render target, once: at engine load when post-processing is allowed,
// else the first time a pass needs one (the show and "engine.in" switch
// post-processing on later).
void makeTargets() {
    if (targetsMade) return;
    targetsMade = true;
    const GLint R = RENDERELESPRECIZITAS;
    const GLint P = pbuffer_arnyek_felbontasa;
    // The frame copies and the ring are clamped at their edges: the passes
    // that draw them sample a little past the picture's left and bottom
    // edges, and a repeating texture would blend in the opposite edge there
    // (at R 1024 on a 768-line screen: rows above the window, never copied,
    // and the black right of the square), darkening the picture's borders.
    for (int i = 0; i <= 4; ++i) EmulaltTextura[i] = makeTarget(kRingSize, GL_RGBA, GL_LINEAR, true);
    EmulaltTextura[7] = makeTarget(R, GL_RGBA, GL_LINEAR, true);
    EmulaltTextura[8] = makeTarget(R, GL_RGBA, GL_LINEAR, true);
    // Targets 9 and 10 (P x P) are made when the off-screen buffer first
    // takes them (vx_offscreenSizesIn).
    texture[1] = EmulaltTextura[7];
    texture[3] = EmulaltTextura[8];
    // Names that let a model or script ask for the screen copies (ISO-8859-2).
    setName(1, "K\xc9PERNY\xd5NMEGJELEN\xcdTETT");
    setName(2, "K\xc9PERNY\xd5NMEGJELEN\xcdTETT_RESERVED");
    setName(3, "K\xc9PERNY\xd5NMEGJELEN\xcdTETT_\xc1RNY\xc9K_FIX");
    setName(10, "K\xc9PERNY\xd5NMEGJELEN\xcdTETT_BLEND_\xc1RNY\xc9K_MIRROR");
    if (hwShadow) {
        const GLint size = ARNYEK_SPECIALIS_NEMXYMINOSEG_LEHET ? 512 : !van_pbuffer ? R : P;
        ArnyekKepTextura = makeTarget(size, GL_RGBA, GL_LINEAR, false);
        ArnyekKepTextura2 = makeTarget(size, GL_RGBA, GL_LINEAR, false);
        ArnyekTextura = makeTarget(size, GL_DEPTH_COMPONENT, GL_NEAREST, true);
        ArnyekTextura2 = makeTarget(size, GL_DEPTH_COMPONENT, GL_NEAREST, true);
    }
    texture[4] = makeTarget(kRingSize, GL_RGBA, GL_LINEAR, false);
    texture[5] = makeTarget(kRingSize, GL_RGBA, GL_LINEAR, false);
}

// ---- drawing helpers ---------------------------------------------------------------

vxFrameQuad currentQuad() { return vx_frameQuad(RENDERELESPRECIZITAS, felbontasy); }

// Orthographic w x h view with y down; model-view identity.
void flatView(double w, double h) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0.0, w, h, 0.0, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

// A textured rectangle with t = 0 along its bottom edge; u is the share of
// the texture it shows (1: the whole texture).
void texturedQuad(float left, float right, float top, float bottom, float u = 1.0f) {
    glBegin(GL_QUADS);
    glTexCoord2f(0.0f, u);
    glVertex2f(left, top);
    glTexCoord2f(0.0f, 0.0f);
    glVertex2f(left, bottom);
    glTexCoord2f(u, 0.0f);
    glVertex2f(right, bottom);
    glTexCoord2f(u, u);
    glVertex2f(right, top);
    glEnd();
}

void bindLinear(GLuint name) {
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

// The 3-D view again, drawing into the square.
void backToSquare(int32_t s) {
    felkeszit_marad();
    glViewport(0, 0, s, s);
}

// ---- blur --------------------------------------------------------------------------

// First half of every blur pass: the picture into target 7, ready to be drawn
// back flat over the square without blending.
void blurSource() {
    copyWhole(EmulaltTextura[7], RENDERELESPRECIZITAS, GL_RGBA);
    glEnable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    flatView(640.0, 480.0);
    bindLinear(EmulaltTextura[7]);
}

// 3 x 3 box blur through shader slot 4.
void shaderBlur() {
    const vxFrameQuad q = currentQuad();
    const double R = RENDERELESPRECIZITAS;
    blurSource();
    ShaderBekapcsol(4);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    texturedQuad(-0.1f, static_cast<float>(R * 640.1 / q.s), static_cast<float>(480 - q.h), 480.0f);
    ShaderLekapcsol();
    backToSquare(q.s);
    glDisable(GL_TEXTURE_2D);
    regitexr1 = 0;
}

// Without shaders: four passes, each resampling the picture slightly shifted
// and stretched through linear filtering.
void fixedBlur() {
    static const struct { float dx, F; } passes[4] = {
        {-0.8f, 640.1f}, {-0.1f, 640.8f}, {-0.9f, 640.9f}, {-0.9f, 640.9f}};
    const vxFrameQuad q = currentQuad();
    const double R = RENDERELESPRECIZITAS;
    for (const auto& p : passes) {
        blurSource();
        glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
        texturedQuad(p.dx, static_cast<float>(R * p.F / q.s), static_cast<float>(480 - q.h), 480.0f);
        backToSquare(q.s);
    }
    glDisable(GL_TEXTURE_2D);
    regitexr1 = 0;
}

// ---- shadow-map copies ---------------------------------------------------------------

void shadowCopy(bool first) {
    const bool fixed = ARNYEK_SPECIALIS_NEMXYMINOSEG_LEHET != 0;
    const int32_t R = RENDERELESPRECIZITAS;
    const int32_t s = vx_renderSquareSize();
    const GLint edge = fixed ? 512 : R;
    if (fixed) glViewport(0, 0, 512, 512);
    copyInto(first ? ArnyekTextura : ArnyekTextura2, edge);  // a missing map is skipped
    flatView(640.0, 480.0);
    if (arnyek_elmos_vagy_szinezheto) {
        if (fixed) RENDERELESPRECIZITAS = 512;
        if (!HwShader) {
            brvoUtomuveletGLszakasz(4);
            brvoUtomuveletGLszakasz(4);
        } else {
            brvoUtomuveletGLszakasz(4);
            HwShader = 0;
            brvoUtomuveletGLszakasz(4);
            HwShader = 1;
        }
        RENDERELESPRECIZITAS = R;
        copyInto(first ? ArnyekKepTextura : ArnyekKepTextura2, edge);
    }
    const uint8_t special = specialisnemxyminoseglehet;
    if (fixed) specialisnemxyminoseglehet = 1;
    felkeszit_marad();
    specialisnemxyminoseglehet = special;
    if (fixed)
        glViewport(0, 0, 512, 512);
    else
        glViewport(0, 0, s, s);
}

// ---- glow ----------------------------------------------------------------------------

int ringIndex(int i) { return i >= 0 && i <= 4 ? i : 0; }

// Adds the four newest ring textures, newest first and brightest, each moved
// by the spread.
void glowRing() {
    vx_glowMotion();
    glEnable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    flatView(640.0, 480.0);

    float rect[4];
    vx_glowRingRect(currentQuad().s, felbontasy, specialisszinesHDR, rect);
    const float S = szethuzasertek;
    static const float moves[4][2] = {{1.0f, 0.0f}, {-0.5f, 0.5f}, {0.0f, -1.0f}, {0.0f, 0.0f}};
    float a = 1.0f;
    int i = ringIndex(sorostextura);
    for (const auto& m : moves) {
        const GLuint name = EmulaltTextura[i];
        glBindTexture(GL_TEXTURE_2D, name);
        glTranslatef(m[0] * S, m[1] * S, 0.0f);
        glColor4f(hdrszinr, hdrszing, hdrszinb, a * hdrmotvilagos);
        texturedQuad(rect[0], rect[1], rect[2], rect[3], ringExtent(name));
        a -= 0.17f;
        if (a < 0.0f) break;
        i = i == 0 ? 4 : i - 1;
    }
    // From the second glow frame on the ring advances one texture per frame.
    if (++novekedhet > 1) {
        sorostextura = static_cast<int8_t>((ringIndex(sorostextura) + 1) % 5);
        novekedhet = 1;
    }
}

// The capture quad of a 512 render square ends 0.74 % of the kept corner
// below its top (its height under the full-window viewport is 864/870.4 of
// k), so the ring's top rows stayed black and the picture's top three or
// four rows lost their glow. Where the quad holds the whole picture (s = R),
// its top row and right column are continued to the corner's edges; the
// scissor keeps them inside the corner, and the quad's own pixels stay.
void continueCaptureEdges(int32_t R, int32_t s, float x1, float y0) {
    if (s < R) return;
    const float r = static_cast<float>(R);
    const float top = std::max(y0, 0.0f), right = std::min(x1, r);
    // One quad with texture s at its left and right edges and t at its top
    // and bottom edges.
    auto strip = [](float left, float rgt, float yTop, float yBottom, float sL, float sR, float tT, float tB) {
        glTexCoord2f(sL, tT);
        glVertex2f(left, yTop);
        glTexCoord2f(sL, tB);
        glVertex2f(left, yBottom);
        glTexCoord2f(sR, tB);
        glVertex2f(rgt, yBottom);
        glTexCoord2f(sR, tT);
        glVertex2f(rgt, yTop);
    };
    glBegin(GL_QUADS);
    if (top > 0.0f) {
        strip(0.0f, right, 0.0f, top, 0.0f, 1.0f, 1.0f, 1.0f);  // above the quad: its top row
        if (right < r) strip(right, r, 0.0f, top, 1.0f, 1.0f, 1.0f, 1.0f);  // the corner beyond
    }
    if (right < r) strip(right, r, top, r, 1.0f, 1.0f, 1.0f, 0.0f);  // right of the quad: its right column
    glEnd();
}

// Draws the frame copy shrunk into the lower-left corner of the cleared
// window and keeps k x k of it as the newest ring texture.
void glowCapture() {
    const int32_t R = RENDERELESPRECIZITAS;
    const int32_t k = hdrprecizitas;
    const vxFrameQuad q = currentQuad();
    // Only the k x k corner is kept, and the composite covers the whole
    // window after it: the clear needs to reach no further.
    glScissor(0, 0, k, k);
    glEnable(GL_SCISSOR_TEST);
    felkeszit();
    glEnable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    flatView(R, R);
    bindLinear(EmulaltTextura[7]);
    glColor4f(hdrszinr * renderelessziner, hdrszing * renderelesszineg, hdrszinb * renderelesszineb, 1.0f);
    float y0 = 0.0f, x1 = 0.0f;
    if (vx_glowCaptureRect(R, q.s, felbontasx, felbontasy, k, y0, x1)) {
        texturedQuad(0.0f, x1, y0, static_cast<float>(R));
        continueCaptureEdges(R, q.s, x1, y0);
        captureRing(ringIndex(sorostextura), k, specialisszinesHDR == 1 ? GL_RGB : GL_INTENSITY);
    }
    glDisable(GL_SCISSOR_TEST);
}

// The frame copy over the whole window, once exactly and once enlarged, both
// added to the cleared screen and tinted (the first quad replaces instead of
// adding where that gives the same pixels).
void composite() {
    const vxFrameQuad q = currentQuad();
    // The exact quad covers the whole window (w >= 640, h >= 480). Over a
    // window cleared to black it adds source x alpha to zero; drawn with a
    // zero destination factor it leaves the same pixels whatever the window
    // held, so the colour clear is left out (the depth clear stays).
    GLfloat clearColour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColour);
    const bool covers = !specialisnemxyminoseglehet && clearColour[0] == 0.0f && clearColour[1] == 0.0f &&
                        clearColour[2] == 0.0f && clearColour[3] == 0.0f;
    // A frame rendered into a texture is seen only through the square that
    // post step 19 copies; nothing is drawn outside it.
    if (TexturabaRenderelj != 0) {
        const GLint n = copyEdge(texture[TexturabaRenderelj], RENDERELESPRECIZITAS);
        glScissor(0, 0, n, n);
        glEnable(GL_SCISSOR_TEST);
    }
    if (covers) glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    felkeszit();
    if (covers) glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glEnable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, covers ? GL_ZERO : GL_ONE);
    flatView(640.0, 480.0);
    bindLinear(EmulaltTextura[7]);
    glColor4f(renderelessziner, renderelesszineg, renderelesszineb, 1.0f);
    const float w = static_cast<float>(q.w), h = static_cast<float>(q.h);
    texturedQuad(0.0f, w, 480.0f - h, 480.0f);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    const float G = static_cast<float>(1.5 * forenderszethuzas);
    const float E = static_cast<float>(forendereltolas);
    texturedQuad(-E - G, w - E + G, 480.0f + E - h - G, 480.0f + E + G);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace

// ---- geometry ------------------------------------------------------------------------

vxFrameQuad vx_frameQuad(int32_t R, int32_t screenY) {
    vxFrameQuad q;
    q.s = std::max<int32_t>(1, std::min(screenY, R));
    q.w = static_cast<int32_t>(static_cast<int64_t>(R) * 640 / q.s);
    q.h = static_cast<int32_t>(static_cast<int64_t>(R) * 480 / q.s);
    return q;
}

// Each listed screen setup has its own rectangle, so that the k x k corner
// that is kept holds the whole frame.
bool vx_glowCaptureRect(int32_t R, int32_t s, int32_t screenX, int32_t screenY, int32_t k,
                        float& y0, float& x1) {
    const double X = std::max(1, screenX), Y = std::max(1, screenY);
    const double r = R, kk = k;
    if (R == 512) {
        y0 = static_cast<float>(r - 864.0 * kk / (1.7 * Y));
        x1 = static_cast<float>(1152.0 * kk / (2.25 * X));
        return true;
    }
    if (R != 1024) return false;
    switch (s) {
    case 768:
        y0 = static_cast<float>(r - 1.2 * kk * (r - 768) / 258.0);
        x1 = static_cast<float>(kk / (screenX == 1280 ? 1.4 : 1.12) * (r - 768) / 172.0);
        return true;
    case 864:
        y0 = static_cast<float>(r - 1.2 * kk * ((R - 864) / 137));  // whole steps of 137
        x1 = static_cast<float>(kk / 1.12 * (r - 864) / 135.0);
        return true;
    case 960:
        y0 = static_cast<float>(r - 1.2 * kk * (r - 960) / 117.0);
        x1 = static_cast<float>(kk / 1.12 * (r - 960) / 115.0);
        return true;
    case 1024:
        y0 = static_cast<float>(r - kk);
        x1 = static_cast<float>(kk / 1.25);
        return true;
    default:
        return false;
    }
}

void vx_glowRingRect(int32_t s, int32_t screenY, uint8_t special, float rect[4]) {
    rect[0] = 0.0f;
    rect[1] = 640.0f;
    rect[2] = 0.0f;
    rect[3] = 480.0f;
    if (special != 1 || screenY == 600 || s == 1024) return;
    if (s == 864) {
        rect[2] = -80.0f;
    } else if (s == 960) {
        rect[1] = 1100.0f;
        rect[2] = -350.0f;
    } else {
        rect[2] = -240.0f;
    }
}

bool vx_glowMotion() {
    hdrprecizitas = ALAPhdrprecizitas;
    bool moving = false;
    if (GLOBALmotionblurlehet) {
        double M = 16.0 * (std::fabs(kamerax - xvolt) + std::fabs(kameray - yvolt) +
                           std::fabs(kameraz - zvolt) + std::fabs(xrotvolt - xrot) +
                           std::fabs(yrotvolt - yrot) + std::fabs(zrotvolt - zrot));
        if (M > 1.0) M = 60.0 / fpss;
        moving = M > 0.4;
        if (moving) {
            hdrprecizitas = 512;
            hdrmotvilagos = static_cast<float>(hdrmotvilagos + 0.3 / fpss);
            szethuzasertek = static_cast<float>(szethuzasertek - 2.0 / fpss);
        } else {
            hdrmotvilagos = static_cast<float>(hdrmotvilagos - 0.3 / fpss);
            szethuzasertek = static_cast<float>(szethuzasertek + 2.0 / fpss);
        }
    }
    const float B = HDRalapvilagossag;
    if (hdrmotvilagos < B) hdrmotvilagos = B;
    if (hdrmotvilagos > 1.3f * B) hdrmotvilagos = 1.3f * B;
    if (szethuzasertek > MAXszethuzasertek) szethuzasertek = MAXszethuzasertek;
    if (szethuzasertek < 0.0f) szethuzasertek = 0.0f;
    xrotvolt = xrot;
    yrotvolt = yrot;
    zrotvolt = zrot;
    xvolt = static_cast<float>(kamerax);
    yvolt = static_cast<float>(kameray);
    zvolt = static_cast<float>(kameraz);
    return moving;
}

// ---- public functions -------------------------------------------------------------------

void EmulaltTexturaElokeszit() {
    if (LehetHDR == 255) return;
    makeTargets();
}

void brvoUtomuveletGLszakasz(int32_t code) {
    switch (code) {
    case 3:
        felkeszit_marad();
        glViewport(0, 0, vx_renderSquareSize(), vx_renderSquareSize());
        break;
    case 4:
        if (LehetHDR < 1 || LehetHDR > 127) break;
        makeTargets();
        if (HwShader)
            shaderBlur();
        else
            fixedBlur();
        break;
    case 5:
    case 15:
        if (!hwShadow) break;
        makeTargets();
        shadowCopy(code == 5);
        break;
    case 19:
        // A slot without texture is skipped. The copy renews only level 0:
        // a texture loaded with mipmaps would still show its file's picture
        // wherever it is drawn smaller, so it is filtered from level 0 alone.
        if (copyInto(texture[TexturabaRenderelj], RENDERELESPRECIZITAS) > 0)
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        felkeszit_marad();
        glViewport(0, 0, vx_renderSquareSize(), vx_renderSquareSize());
        break;
    default:
        break;
    }
}

void vx_postProcessFrame() {
    for (int32_t i = 0; i < UtolagosBLUR; ++i) brvoUtomuveletGLszakasz(4);
    if (LehetHDR == 255) return;
    makeTargets();
    if (LehetHDR >= 1 && LehetHDR <= 127) glowRing();
    // Both frame copies hold the same pixels: the second comes from the first.
    copyWhole(EmulaltTextura[7], RENDERELESPRECIZITAS, GL_RGBA);
    if (ARNYEKSZAMITAS_VAGY_DOF_MIATT_MASIK_TEXTURA_KELL &&
        !copyFromTarget(EmulaltTextura[8], EmulaltTextura[7], RENDERELESPRECIZITAS))
        copyWhole(EmulaltTextura[8], RENDERELESPRECIZITAS, GL_RGBA);
    if (LehetHDR == 1) glowCapture();
    composite();
}

void brvoUtoFeldolgozas(float r, float g, float b, float speed, float glowR, float glowG,
                        float glowB, float glowBase, uint32_t size, bool motion) {
    renderelesszinerlesz = r;
    renderelesszineglesz = g;
    renderelesszineblesz = b;
    renderelesszinevalt = speed;
    if (speed < 0.0f) {
        renderelessziner = r;
        renderelesszineg = g;
        renderelesszineb = b;
    }
    hdrszinr = glowR;
    hdrszing = glowG;
    hdrszinb = glowB;
    HDRalapvilagossag = glowBase;
    switch (size) {
    case 8: case 16: case 32: case 64: case 128: case 256: case 512:
        ALAPhdrprecizitas = static_cast<int32_t>(size);
        break;
    default:
        break;  // other sizes keep the old one
    }
    GLOBALmotionblurlehet = motion ? 1 : 0;
}

void LeallitPBuffer() {}

void vx_offscreenSizesIn() {
    // Made here, not at load: 33.5 MB at P 2048 that nothing else uses.
    for (int i : {9, 10})
        if (!EmulaltTextura[i])
            EmulaltTextura[i] = makeTarget(pbuffer_arnyek_felbontasa, GL_RGBA, GL_LINEAR, true);
    tmpRENDERELESPRECIZITAS = RENDERELESPRECIZITAS;
    tmpfelbontasx = felbontasx;
    tmpfelbontasy = felbontasy;
    RENDERELESPRECIZITAS = felbontasx = felbontasy = pbuffer_arnyek_felbontasa;
    popkeptext7 = EmulaltTextura[7];
    popkeptext8 = EmulaltTextura[8];
    EmulaltTextura[7] = EmulaltTextura[9];
    EmulaltTextura[8] = EmulaltTextura[10];
}

void vx_offscreenSizesOut() {
    RENDERELESPRECIZITAS = tmpRENDERELESPRECIZITAS;
    felbontasx = tmpfelbontasx;
    felbontasy = tmpfelbontasy;
    EmulaltTextura[7] = popkeptext7;
    EmulaltTextura[8] = popkeptext8;
}
