// The particle pass: moves every switched-on emitter by one frame (the motion
// is the world's, world/particles.h) and draws it, plain emitters as streaks
// and textured ones as camera-facing squares taken to clip space on the CPU;
// and the pre-warm, which moves the particles without drawing.
#include "render/particle_drawer.h"

#include "platform_gl.h"

#include <cmath>

#include "core/core_globals.h"
#include "core/frame_clock.h"
#include "resources/resource_tables.h"
#include "world/cameras.h"
#include "world/particles.h"

// ---- local helpers -----------------------------------------------------------------

// Fade by age; lives below 1 are not faded.
static inline float fade(float age, float life) {
    return std::trunc(life) == 0.0f ? 1.0f : 1.0f - age / life;
}

// Plain emitter: each particle a thin streak of two triangles pointing
// along its velocity, fading with age.
static void drawStreaks(int n) {
    const float life = ReszecskekInit[n][VX_EMITTER_LIFE];
    const float Wx = SzelReszecskekXregi, Wy = SzelReszecskekYregi, Wz = SzelReszecskekZregi;
    glBegin(GL_TRIANGLES);
    for (int i = 0; i < SIMA_RESZECSKE; ++i) {
        const float* p = Reszecskekf[n][i];
        const float x = p[VX_PARTICLE_X], y = p[VX_PARTICLE_Y], z = p[VX_PARTICLE_Z];
        const float tx = x + 0.2f * p[VX_PARTICLE_SPEED_X] + 0.02f * Wx;
        const float ty = y + 0.2f * p[VX_PARTICLE_SPEED_Y] + 0.02f * Wy;
        const float tz = z + 0.4f * p[VX_PARTICLE_SPEED_Z] + 0.02f * Wz;
        const float up = y + 0.01f + 0.02f * p[VX_PARTICLE_SPEED_X] + 0.02f * Wx;
        glColor4f(p[VX_PARTICLE_RED], p[VX_PARTICLE_GREEN], p[VX_PARTICLE_BLUE],
                  fade(p[VX_PARTICLE_AGE], life));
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
    const float s = init[VX_EMITTER_HALF_EDGE], life = init[VX_EMITTER_LIFE];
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
        translateInPlace(m, p[VX_PARTICLE_X], p[VX_PARTICLE_Y], p[VX_PARTICLE_Z]);
        if (i < 2 || i % 2 == 0) {
            // The angle computation leaves outputs it does not compute as
            // they were passed: start from no turn at all.
            float pitch = 0.0f, yaw = 0.0f, roll = 0.0f;
            InnetOdaNez(ex, ey, ez, -p[VX_PARTICLE_X], p[VX_PARTICLE_Y], p[VX_PARTICLE_Z], pitch, yaw, roll);
            if (yaw != 0.0f) rotateInPlace(m, -yaw, 1);
            if (roll != 0.0f) rotateInPlace(m, -roll, 2);
        }
        Mat4 mvp;
        multiply(mvp, projection, m);
        const float f = fade(p[VX_PARTICLE_AGE], life);
        for (int k = 0; k < 4; ++k) {
            const int v = 4 * i + k;
            toClip(mvp, square[k], clip[v]);
            colours[v][0] = f * p[VX_PARTICLE_RED];
            colours[v][1] = f * p[VX_PARTICLE_GREEN];
            colours[v][2] = f * p[VX_PARTICLE_BLUE];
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

// ---- the particle pass ----------------------------------------------------------------

// One frame of every switched-on emitter. Depth writes are off while
// particles are drawn, so the see-through squares do not hide each other.
void ReszecskekFeldolgoz(bool simulateOnly) {
    const vxParticleRates rates = vx_particleRates();
    bool depthOff = false;
    for (int n = 0; n < MAX_RESZECSKERENDSZER; ++n) {
        const uint8_t state = Reszecskeki[n];
        if (state == 0) continue;
        if (!depthOff) {
            glDepthMask(GL_FALSE);
            depthOff = true;
        }
        const int count = vx_moveEmitter(n, rates);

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
