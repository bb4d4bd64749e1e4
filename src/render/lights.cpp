// Point lights: a table of 128 lights in world coordinates, and the set-up
// that turns the (at most eight) lights reaching a point into GL lights, with
// the extra light at the hero or the eye of environments 1 and 2.
#include "render/lights.h"

#include "platform_gl.h"

#include "render/shadows.h"
#include "resources/resource_tables.h"
#include "world/cameras.h"
#include "world/hero_state.h"

// ---- state declared in render/lights.h ----
float FenyParameterekGlobal[MAX_FENY][8];
uint8_t jatekkornyezettipus = 0;

namespace {

constexpr int kGlLights = 8;
const float kAddedLightColour[4] = {2.0f, 2.0f, 1.9f, 1.0f};
constexpr float kAddedLightAttenuation = 0.10101f;  // 1 / 9.9

// One GL light as a point light of the given colour: the colour goes to the
// light's ambient term and to the material's, the attenuation is quadratic.
void pointLight(int u, const float pos[4], const float colour[4], float quadratic) {
    const GLenum light = GL_LIGHT0 + static_cast<GLenum>(u);
    glLightfv(light, GL_POSITION, pos);
    glLightfv(light, GL_AMBIENT, colour);
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, colour);
    glLightf(light, GL_QUADRATIC_ATTENUATION, quadratic);
    glLightf(light, GL_SPOT_CUTOFF, 180.0f);
    glEnable(light);
    glEnable(GL_COLOR_MATERIAL);
}

}  // namespace

void FenyMegad(int32_t n, bool on, float x, float y, float z, float r, float g, float b, float radius) {
    if (n < 0 || n >= MAX_FENY) return;  // numbers come from command files
    float* f = FenyParameterekGlobal[n];
    f[VX_LIGHT_ON] = on ? 1.0f : 0.0f;
    f[VX_LIGHT_X] = x;
    f[VX_LIGHT_Y] = y;
    f[VX_LIGHT_Z] = z;
    f[VX_LIGHT_RED] = r;
    f[VX_LIGHT_GREEN] = g;
    f[VX_LIGHT_BLUE] = b;
    f[VX_LIGHT_RADIUS] = radius;
}

// Earlier table entries win; a light reaches a point strictly inside its
// radius. In environment 0 with record 0 on, GL light 0 is switched on for the
// ambient colour without parameters of its own: it keeps what the last call
// gave it.
void FenyIttEloallit(float x, float y, float z) {
    for (int i = 0; i < kGlLights; ++i) glDisable(GL_LIGHT0 + static_cast<GLenum>(i));
    int u = 0;

    if (jatekkornyezettipus == 0 && FenyParameterekGlobal[0][VX_LIGHT_ON] == 1.0f) {
        const float* f = FenyParameterekGlobal[0];
        const float ambient[4] = {f[VX_LIGHT_RED], f[VX_LIGHT_GREEN], f[VX_LIGHT_BLUE], 1.0f};
        glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
        glEnable(GL_LIGHT0);
        u = 1;
    }

    // Environments 1 and 2: a light at the hero or at the eye; the GL light
    // after it stays off.
    const bool heroOk = fohosszam < static_cast<uint32_t>(MAX_MODELL);
    if (jatekkornyezettipus == 1 || jatekkornyezettipus == 2) {
        const float black[4] = {0.0f, 0.0f, 0.0f, 1.0f};
        glLightModelfv(GL_LIGHT_MODEL_AMBIENT, black);
        float pos[4] = {0.0f, 0.0f, 0.0f, 1.0f};
        if (jatekkornyezettipus == 1) {
            if (heroOk) {
                const float* root = ModellekLimbTulajdonsagai[fohosszam][0];
                pos[0] = root[VX_ROOT_X];
                pos[1] = root[VX_ROOT_Y];
                pos[2] = root[VX_ROOT_NEG_Z];
            }
        } else {
            pos[0] = -static_cast<float>(kamerax);
            pos[1] = -static_cast<float>(kameray);
            pos[2] = -static_cast<float>(kameraz);
        }
        pointLight(u, pos, kAddedLightColour, kAddedLightAttenuation);
        u += 2;
    }

    for (int n = 0; n < MAX_FENY && u < kGlLights; ++n) {
        const float* f = FenyParameterekGlobal[n];
        if (f[VX_LIGHT_ON] != 1.0f) continue;
        const float r = f[VX_LIGHT_RADIUS];
        // A radius of 0 or less reaches nothing (3 / r would be a negative
        // attenuation, which GL refuses).
        if (!(r > 0.0f)) continue;
        const float dx = f[VX_LIGHT_X] - x, dy = f[VX_LIGHT_Y] - y, dz = f[VX_LIGHT_Z] - z;
        if (!(r * r > dx * dx + dy * dy + dz * dz)) continue;
        const float pos[4] = {f[VX_LIGHT_X], f[VX_LIGHT_Y], -f[VX_LIGHT_Z], 1.0f};  // the engine's negated z
        const float colour[4] = {f[VX_LIGHT_RED], f[VX_LIGHT_GREEN], f[VX_LIGHT_BLUE], 1.0f};
        pointLight(u, pos, colour, 3.0f / r);
        ++u;
    }

    if (u > 0) glEnable(GL_LIGHTING);

    // Shadow light 1 follows beside the eye (environment 1) or the hero
    // (environment 2), at height 0; its aim point stays.
    if (jatekkornyezettipus == 1) {
        ArnyekoloFenyHelyeX = static_cast<float>(-kamerax) - 1.2f;
        ArnyekoloFenyHelyeY = 0.0f;
        ArnyekoloFenyHelyeZ = static_cast<float>(kameraz);
    } else if (jatekkornyezettipus == 2 && heroOk) {
        const float* root = ModellekLimbTulajdonsagai[fohosszam][0];
        ArnyekoloFenyHelyeX = root[VX_ROOT_X] - 1.2f;
        ArnyekoloFenyHelyeY = 0.0f;
        ArnyekoloFenyHelyeZ = -root[VX_ROOT_NEG_Z];
    }
}
