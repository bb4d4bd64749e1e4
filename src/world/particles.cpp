// Particle systems: creation and settings of the emitters, the per-frame
// step that moves (and draws) every switched-on emitter, the pre-warm, and
// the step that carries polygon-glued emitters along with their models.
#include "world/particles.h"

#include "platform_gl.h"

#include <climits>
#include <cmath>
#include <cstdlib>

#include "core/core_globals.h"
#include "core/frame_clock.h"
#include "resources/resource_tables.h"
#include "resources/texture_cache.h"
#include "world/cameras.h"
#include "world/instances.h"
#include "world/world_state.h"

// ---- local helpers -----------------------------------------------------------------

static inline bool validEmitter(uint32_t n) { return n < MAX_RESZECSKERENDSZER; }

// Particle count of a textured emitter: word 0 of the next record, truncated
// and kept within the pool (the caller's number is stored as given).
static int texturedCount(int n) {
    const float w = ReszecskekInit[n + 1][0];
    if (!(w >= 1.0f)) return 0;  // also NaN
    if (w >= static_cast<float>(MAX_RESZECSKE)) return MAX_RESZECSKE;
    return static_cast<int>(w);
}

// A random speed 0 .. spread - 0.01 in steps of 0.01. A spread below 0.01
// leaves no whole step to draw from (a modulo by zero): 0.
static float randomSpeed(float spread) {
    const float steps = std::trunc(spread * 100.0f);
    if (!(steps >= 1.0f)) return 0.0f;
    const int m = steps >= static_cast<float>(INT_MAX) ? INT_MAX : static_cast<int>(steps);
    return static_cast<float>(rand() % m) / 100.0f;
}

// Fade by age; lives below 1 are not faded.
static inline float fade(float age, float life) {
    return std::trunc(life) == 0.0f ? 1.0f : 1.0f - age / life;
}

// A particle born again at the origin: a random part of the first third of
// its life already spent, new random speeds on the axes that have a spread
// (the others keep theirs, gravity included), random signs for x and z.
static void rebirth(float* p, const float* init) {
    const float life = init[8];
    p[6] = static_cast<float>(rand() % 500) / 1500.0f * life;
    for (int ax = 0; ax < 3; ++ax)
        if (init[4 + ax] > 0.001f) p[7 + ax] = randomSpeed(init[4 + ax]);
    if (rand() % 2 == 1) p[7] = -p[7];
    if (rand() % 3 == 1) p[9] = -p[9];
    p[0] = init[1];
    p[1] = init[2];
    p[2] = init[3];
}

static void moveParticles(int n, int count, const float w[3], float g, float k, float a) {
    const float* init = ReszecskekInit[n];
    const float life = init[8];
    const float* o = ReszecskeSajatSzele[n];
    for (int i = 0; i < count; ++i) {
        float* p = Reszecskekf[n][i];
        if (p[6] > life) rebirth(p, init);
        p[8] += g;
        p[0] += (w[0] + p[7] + o[0]) * k;
        p[1] += (w[1] + p[8] + o[1]) * k;
        p[2] += (w[2] + p[9] + o[2]) * k;
        p[6] += a;
    }
}

// Plain emitter: each particle a thin streak of two triangles pointing
// along its velocity, fading with age.
static void drawStreaks(int n) {
    const float life = ReszecskekInit[n][8];
    const float Wx = SzelReszecskekXregi, Wy = SzelReszecskekYregi, Wz = SzelReszecskekZregi;
    glBegin(GL_TRIANGLES);
    for (int i = 0; i < SIMA_RESZECSKE; ++i) {
        const float* p = Reszecskekf[n][i];
        const float x = p[0], y = p[1], z = p[2];
        const float tx = x + 0.2f * p[7] + 0.02f * Wx;
        const float ty = y + 0.2f * p[8] + 0.02f * Wy;
        const float tz = z + 0.4f * p[9] + 0.02f * Wz;
        const float up = y + 0.01f + 0.02f * p[7] + 0.02f * Wx;
        glColor4f(p[3], p[4], p[5], fade(p[6], life));
        glVertex3f(x, y, z);
        glVertex3f(x, up, z);
        glVertex3f(tx, ty, tz);
        glVertex3f(x, y, z);
        glVertex3f(x + 0.06f, up, z);
        glVertex3f(tx, ty, tz);
    }
    glEnd();
}

// ---- squares in clip space ----------------------------------------------------------
// A textured emitter's squares go to the driver as one draw. Drawn one by one,
// each under its own model-view matrix, they made Mesa's software renderer
// store its whole fragment state (some 35 KB) again for every square: the fire
// title's 6784 squares a frame took a third of the frame and over 200 MB.
// Here every corner is taken to clip space on the CPU by the very float
// operations, in the same order, that Mesa performs for the per-square matrix
// (its matrix code, then its fixed-function vertex program: a multiply and
// three multiply-adds, each rounded), and is drawn under identity matrices,
// which pass it on unchanged. The squares so cover the same pixels as drawn
// one by one; their colour, now a per-corner value interpolated across the
// square rather than one constant, can come out one level apart in a few
// pixels of large near squares.

// Column-major 4 x 4 matrices, as the GL keeps them.
using Mat4 = GLfloat[16];

// Mesa's translation in place: the last column becomes M * (x, y, z, 1).
static void translateInPlace(Mat4 m, float x, float y, float z) {
    m[12] = m[0] * x + m[4] * y + m[8] * z + m[12];
    m[13] = m[1] * x + m[5] * y + m[9] * z + m[13];
    m[14] = m[2] * x + m[6] * y + m[10] * z + m[14];
    m[15] = m[3] * x + m[7] * y + m[11] * z + m[15];
}

// product = a * b; product may be a. Mesa leaves out the last row for
// matrices whose last row is (0, 0, 0, 1); the full product differs from
// that at most in the sign of a zero.
static void multiply(GLfloat* product, const GLfloat* a, const GLfloat* b) {
    for (int i = 0; i < 4; ++i) {
        const float ai0 = a[i], ai1 = a[4 + i], ai2 = a[8 + i], ai3 = a[12 + i];
        for (int j = 0; j < 4; ++j)
            product[4 * j + i] = ai0 * b[4 * j] + ai1 * b[4 * j + 1] + ai2 * b[4 * j + 2] + ai3 * b[4 * j + 3];
    }
}

// Mesa's glRotatef about the y (axis 1) or z (axis 2) axis of the current
// matrix: the sine and cosine of the angle taken in double and rounded to
// float, then the product with the rotation.
static void rotateInPlace(Mat4 m, float angle, int axis) {
    constexpr double kPi = 3.14159265358979323846;  // the C library's M_PI
    const float s = sinf(static_cast<float>(angle * kPi / 180.0));
    const float c = cosf(static_cast<float>(angle * kPi / 180.0));
    Mat4 r = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    r[0] = c;
    if (axis == 1) {
        r[10] = c;
        r[8] = s;   // row 0, column 2
        r[2] = -s;  // row 2, column 0
    } else {
        r[5] = c;
        r[4] = -s;  // row 0, column 1
        r[1] = s;   // row 1, column 0
    }
    multiply(m, m, r);
}

// The fixed-function vertex program's position: x * c0, then + y * c1,
// + z * c2 and + 1 * c3, each product and sum rounded on its own.
static void toClip(const Mat4 mvp, const GLfloat v[3], GLfloat out[4]) {
    for (int r = 0; r < 4; ++r) {
        float t = v[0] * mvp[r];
        t = v[1] * mvp[4 + r] + t;
        t = v[2] * mvp[8 + r] + t;
        out[r] = 1.0f * mvp[12 + r] + t;
    }
}

// Textured emitter: one square per particle, additive or darkening. The
// first two and the even particles turn to face the camera; the odd ones
// from 3 on are drawn as they lie, which halves the angle computations.
static void drawSquares(int n, int count) {
    const float* init = ReszecskekInit[n];
    const float s = init[10], life = init[8];
    glEnable(GL_BLEND);
    if (ReszecskekSpecialisAlfazas[n] == 0)
        glBlendFunc(GL_ONE, GL_ONE);
    else if (ReszecskekSpecialisAlfazas[n] == 1)
        glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_COLOR);
    glEnable(GL_TEXTURE_2D);
    const uint32_t slot = ReszecskekTextr[n];
    glBindTexture(GL_TEXTURE_2D, slot < static_cast<uint32_t>(MAX_TEXTURA) ? texture[slot] : 0);
    if (count <= 0) {
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_BLEND);
        return;
    }
    const float ex = static_cast<float>(kamerax), ey = static_cast<float>(kameray),
                ez = static_cast<float>(kameraz);

    static const GLfloat corners[4][2] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
    const GLfloat square[4][3] = {{-s, -s, 0.0f}, {s, -s, 0.0f}, {s, s, 0.0f}, {-s, s, 0.0f}};
    // Corner data of the emitter's squares, kept between frames; every square
    // has the same texture coordinates, written once.
    static GLfloat clip[MAX_RESZECSKE * 4][4];
    static GLfloat colours[MAX_RESZECSKE * 4][4];
    static GLfloat coords[MAX_RESZECSKE * 4][2];
    static const bool coordsWritten = [] {
        for (int v = 0; v < MAX_RESZECSKE * 4; ++v) {
            coords[v][0] = corners[v % 4][0];
            coords[v][1] = corners[v % 4][1];
        }
        return true;
    }();
    (void)coordsWritten;

    GLint mode = GL_MODELVIEW;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    Mat4 view, projection;
    glGetFloatv(GL_MODELVIEW_MATRIX, view);
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    for (int i = 0; i < count; ++i) {
        const float* p = Reszecskekf[n][i];
        Mat4 m;
        for (int k = 0; k < 16; ++k) m[k] = view[k];
        translateInPlace(m, p[0], p[1], p[2]);
        if (i < 2 || i % 2 == 0) {
            // The angle computation leaves outputs it does not compute as
            // they were passed: start from no turn at all.
            float pitch = 0.0f, yaw = 0.0f, roll = 0.0f;
            InnetOdaNez(ex, ey, ez, -p[0], p[1], p[2], pitch, yaw, roll);
            if (yaw != 0.0f) rotateInPlace(m, -yaw, 1);
            if (roll != 0.0f) rotateInPlace(m, -roll, 2);
        }
        Mat4 mvp;
        multiply(mvp, projection, m);
        const float f = fade(p[6], life);
        for (int k = 0; k < 4; ++k) {
            const int v = 4 * i + k;
            toClip(mvp, square[k], clip[v]);
            colours[v][0] = f * p[3];
            colours[v][1] = f * p[4];
            colours[v][2] = f * p[5];
            colours[v][3] = f;
        }
    }

    // Identity matrices take the corners through as given.
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    // Positions, colours and unit 0's coordinates come from arrays in client
    // memory; everything else from the current values, as in immediate mode.
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    if (glBindBufferARB) glBindBufferARB(GL_ARRAY_BUFFER_ARB, 0);
    if (multitexturing) {
        glClientActiveTextureARB(GL_TEXTURE1_ARB);
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        glClientActiveTextureARB(GL_TEXTURE0_ARB);
    }
    glDisableClientState(GL_NORMAL_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glVertexPointer(4, GL_FLOAT, 0, clip);
    glColorPointer(4, GL_FLOAT, 0, colours);
    glTexCoordPointer(2, GL_FLOAT, 0, coords);
    glDrawArrays(GL_QUADS, 0, 4 * count);
    glPopClientAttrib();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glMatrixMode(static_cast<GLenum>(mode));
    // The last square's colour and corner coordinates stay current, as after
    // the glEnd of an immediate-mode draw.
    glColor4fv(colours[4 * count - 1]);
    glTexCoord2f(0.0f, 1.0f);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
}

// ---- creation and settings ---------------------------------------------------------

// Creates or updates emitter n.
void ReszecskeLetrehoz(uint32_t n, float x, float y, float z, float spreadX, float spreadY,
                       float spreadZ, uint32_t type, float red, float green, float blue, float life) {
    if (n >= RESZECSKE_LETREHOZHATO) return;
    const uint8_t old = Reszecskeki[n];
    Reszecskeki[n] = static_cast<uint8_t>(type + 1);
    float* init = ReszecskekInit[n];
    init[1] = x;
    init[2] = y;
    init[3] = -z;
    init[4] = spreadX;
    init[5] = spreadY;
    init[6] = spreadZ;
    init[7] = static_cast<float>(type);
    init[8] = life;
    if (old != 0) return;  // a live emitter keeps its particles flying

    // A new emitter: every particle is reborn at the first step, so only
    // the colours matter here.
    const float c[3] = {red, green, blue};
    const bool dark = red + green + blue <= 0.4f;
    for (int i = 0; i < MAX_RESZECSKE; ++i) {
        float* p = Reszecskekf[n][i];
        p[0] = x;
        p[1] = y;
        p[2] = z;
        if (type == 0) {
            const bool yellow = rand() % 2 == 1;
            p[3] = 0.8f;
            p[4] = yellow ? 0.6f : 0.3f;
            p[5] = 0.1f;
        } else {
            for (int ch = 0; ch < 3; ++ch)
                p[3 + ch] = dark ? c[ch] + static_cast<float>(rand() % 100) / 4000.0f - 0.0175f
                                 : c[ch] + static_cast<float>(rand() % 100) / 400.0f - 0.175f;
        }
        p[6] = 9999999.0f;
        p[7] = p[8] = p[9] = 0.0f;
    }
}

// Creates textured emitter n.
void TexturazottReszecskeLetrehoz(uint32_t n, float x, float y, float z, float spreadX,
                                  float spreadY, float spreadZ, uint32_t, float red, float green,
                                  float blue, float life, const char* textureName, float size,
                                  float count) {
    if (n >= RESZECSKE_LETREHOZHATO) return;
    ReszecskeLetrehoz(n, x, y, z, spreadX, spreadY, spreadZ, 1, red, green, blue, life);
    ReszecskekInit[n + 1][0] = count;
    ReszecskekInit[n][10] = size;
    ReszecskekTextr[n] = ModellTexturaFelcachel(textureName);
}

// Moves the origin of emitter n.
void ReszecskeElhelyez(uint32_t n, float x, float y, float z) {
    if (!validEmitter(n)) return;
    ReszecskekInit[n][1] = x;
    ReszecskekInit[n][2] = y;
    ReszecskekInit[n][3] = -z;
}

// Strips emitter n of its spreads, life, size, count and texture.
void ReszecskeMegszuntet(uint32_t n) {
    if (!validEmitter(n)) return;
    float* init = ReszecskekInit[n];
    init[4] = init[5] = init[6] = 0.0f;
    init[8] = 0.0f;
    init[10] = 0.0f;
    ReszecskekInit[n + 1][0] = 0.0f;
    ReszecskekTextr[n] = 0;
}

// Deletes emitter n; its parameters and particles stay.
void ReszecskeTorol(uint32_t n) {
    if (!validEmitter(n)) return;
    Reszecskeki[n] = 0;
    ReszecskekSpecialisAlfazas[n] = 0;
    ReszecskeRagasztas[n][0] = 0;
    ReszecskeSajatSzele[n][0] = ReszecskeSajatSzele[n][1] = ReszecskeSajatSzele[n][2] = 0.0f;
    ErreAReszecskereNemHatASzel[n] = 0;
}

// Switches emitter n off.
void ReszecskeKikapcsolENGINELVL(uint32_t n) {
    if (validEmitter(n)) Reszecskeki[n] = 0;
}

// Switches emitter n on, textured.
void ReszecskeBekapcsolENGINELVL(uint32_t n) {
    if (validEmitter(n)) Reszecskeki[n] = 2;
}

// Blend mode of emitter n.
void ReszecskeAlfaTipus(uint32_t n, uint8_t mode) {
    if (validEmitter(n)) ReszecskekSpecialisAlfazas[n] = mode;
}

// Glues emitter n to a polygon; the numbers are kept in 16 bits.
void ReszecskeSokszogreRagaszt(uint32_t n, uint32_t model, uint32_t limb, uint32_t offset) {
    if (!validEmitter(n)) return;
    uint16_t* g = ReszecskeRagasztas[n];
    g[0] = 1;
    g[1] = static_cast<uint16_t>(model);
    g[2] = static_cast<uint16_t>(limb);
    g[3] = static_cast<uint16_t>(offset);
}

// Gluing of emitter n on or off.
void ReszecskeSokszogreRagasztEngedelyez(uint32_t n, bool on) {
    if (validEmitter(n)) ReszecskeRagasztas[n][0] = on ? 1 : 0;
}

// ---- per-frame steps ---------------------------------------------------------------

// Each glued emitter (0..127) goes to vertex 0 of its triangle, turned with
// the model and added to the model's position. Model, limb and offset are
// read as signed 16-bit numbers; anything outside the tables is skipped.
void ReszecskeSokszogCiklus() {
    if (!Modellek) return;
    for (int e = 0; e < RESZECSKE_LETREHOZHATO; ++e) {
        const uint16_t* g = ReszecskeRagasztas[e];
        if (g[0] != 1) continue;
        const int m = static_cast<int16_t>(g[1]);
        const int l = static_cast<int16_t>(g[2]);
        const int offset = static_cast<int16_t>(g[3]);
        if (m < 0 || m >= MAX_MODELL || l < 0 || l >= MAX_LIMB || offset < 0) continue;
        const uint64_t first = ModellekLimbTulajdonsagaiO[m][l][3];
        if (first >= MAX_SOKSZOGEK || static_cast<uint64_t>(offset) >= MAX_SOKSZOGEK - first) continue;
        const uint64_t p = first + static_cast<uint64_t>(offset);
        if (!Modellek[p]) continue;
        const float* v = Modellek[p]->v;  // vertex 0: x, y, z at 5..7
        float x = v[5], y = v[6], z = v[7];
        const float* root = ModellekLimbTulajdonsagai[m][0];
        const bool arc = IveltForgatas[m] || (fohoseppenuszik && static_cast<uint32_t>(m) == fohosuszasmodell);
        PontElforgat3D(x, y, z, root[3], root[4], root[5], arc ? 2 : 0);
        ReszecskeElhelyez(static_cast<uint32_t>(e), root[0] + x, root[1] + y, z - root[2]);
    }
}

// One frame of every switched-on emitter. Depth writes are off while
// particles are drawn, so the see-through squares do not hide each other.
void ReszecskekFeldolgoz(bool simulateOnly) {
    const float g = static_cast<float>(ygravitacio * 24 / fpss);
    const float k = static_cast<float>(0.5 / fpss);
    const float a = static_cast<float>(2 / fpss);
    bool depthOff = false;
    for (int n = 0; n < MAX_RESZECSKERENDSZER; ++n) {
        const uint8_t state = Reszecskeki[n];
        if (state == 0) continue;
        if (!depthOff) {
            glDepthMask(GL_FALSE);
            depthOff = true;
        }
        float w[3];
        int count;
        if (state == 1) {
            w[0] = SzelReszecskekXregi;
            w[1] = SzelReszecskekYregi;
            w[2] = SzelReszecskekZregi;
            count = SIMA_RESZECSKE;
        } else {
            w[0] = SzelReszecskekX;
            w[1] = SzelReszecskekY;
            w[2] = SzelReszecskekZ;
            count = texturedCount(n);
        }
        if (ErreAReszecskereNemHatASzel[n]) w[0] = w[1] = w[2] = 0.0f;
        moveParticles(n, count, w, g, k, a);

        if (simulateOnly) continue;
        if (state == 1)
            drawStreaks(n);
        else if (state == 2)
            drawSquares(n, count);
    }
    if (depthOff) glDepthMask(GL_TRUE);
}

// Pre-warm: at 3 frames per second 180 steps age every particle by 120.
void ReszecskekEloreCachel() {
    const float saved = static_cast<float>(fpss);
    fpss = 3.0;
    for (int i = 0; i < 180; ++i) ReszecskekFeldolgoz(true);
    fpss = saved;
}
