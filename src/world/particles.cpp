// Particle systems: creation and settings of the emitters, the motion of an
// emitter's particles by one frame (birth, gravity, wind, age), and the step
// that carries polygon-glued emitters along with their models. The particle
// pass that moves and draws them all is render's (render/particle_drawer.h).
#include "world/particles.h"

#include <climits>
#include <cmath>
#include <cstdlib>

#include "core/frame_clock.h"
#include "resources/resource_tables.h"
#include "resources/texture_cache.h"
#include "world/hero_state.h"
#include "world/instances.h"
#include "world/physics.h"

uint8_t Reszecskeki[MAX_RESZECSKERENDSZER];
float ReszecskekInit[MAX_RESZECSKERENDSZER + 1][11];
uint32_t ReszecskekTextr[MAX_RESZECSKERENDSZER];
uint16_t ReszecskeRagasztas[MAX_RESZECSKERENDSZER][4];
float ReszecskeSajatSzele[MAX_RESZECSKERENDSZER][3];
uint8_t ErreAReszecskereNemHatASzel[MAX_RESZECSKERENDSZER];
uint8_t ReszecskekSpecialisAlfazas[MAX_RESZECSKERENDSZER];
float Reszecskekf[MAX_RESZECSKERENDSZER][MAX_RESZECSKE][11];
float SzelReszecskekX, SzelReszecskekY, SzelReszecskekZ;
float SzelReszecskekXregi, SzelReszecskekYregi, SzelReszecskekZregi;

// ---- local helpers -----------------------------------------------------------------

static inline bool validEmitter(uint32_t n) { return n < MAX_RESZECSKERENDSZER; }

// Particle count of a textured emitter: word 0 of the next record, truncated
// and kept within the pool (the caller's number is stored as given).
static int texturedCount(int n) {
    const float w = ReszecskekInit[n + 1][VX_EMITTER_NEXT_COUNT];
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

// A particle born again at the origin: a random part of the first third of
// its life already spent, new random speeds on the axes that have a spread
// (the others keep theirs, gravity included), random signs for x and z.
static void rebirth(float* p, const float* init) {
    const float life = init[VX_EMITTER_LIFE];
    p[VX_PARTICLE_AGE] = static_cast<float>(rand() % 500) / 1500.0f * life;
    for (int ax = 0; ax < 3; ++ax)
        if (init[VX_EMITTER_SPREAD_X + ax] > 0.001f)
            p[VX_PARTICLE_SPEED_X + ax] = randomSpeed(init[VX_EMITTER_SPREAD_X + ax]);
    if (rand() % 2 == 1) p[VX_PARTICLE_SPEED_X] = -p[VX_PARTICLE_SPEED_X];
    if (rand() % 3 == 1) p[VX_PARTICLE_SPEED_Z] = -p[VX_PARTICLE_SPEED_Z];
    p[VX_PARTICLE_X] = init[VX_EMITTER_X];
    p[VX_PARTICLE_Y] = init[VX_EMITTER_Y];
    p[VX_PARTICLE_Z] = init[VX_EMITTER_NEG_Z];
}

// Rebirth when past the life, gravity into the vertical speed, the move by
// wind, speed and own wind, and the age.
static void moveParticles(int n, int count, const float w[3], float g, float k, float a) {
    const float* init = ReszecskekInit[n];
    const float life = init[VX_EMITTER_LIFE];
    const float* o = ReszecskeSajatSzele[n];
    for (int i = 0; i < count; ++i) {
        float* p = Reszecskekf[n][i];
        if (p[VX_PARTICLE_AGE] > life) rebirth(p, init);
        p[VX_PARTICLE_SPEED_Y] += g;
        p[VX_PARTICLE_X] += (w[0] + p[VX_PARTICLE_SPEED_X] + o[VX_OWN_WIND_X]) * k;
        p[VX_PARTICLE_Y] += (w[1] + p[VX_PARTICLE_SPEED_Y] + o[VX_OWN_WIND_Y]) * k;
        p[VX_PARTICLE_Z] += (w[2] + p[VX_PARTICLE_SPEED_Z] + o[VX_OWN_WIND_Z]) * k;
        p[VX_PARTICLE_AGE] += a;
    }
}

// ---- creation and settings ---------------------------------------------------------

// Creates or updates emitter n.
void ReszecskeLetrehoz(uint32_t n, float x, float y, float z, float spreadX, float spreadY,
                       float spreadZ, uint32_t type, float red, float green, float blue, float life) {
    if (n >= RESZECSKE_LETREHOZHATO) return;
    const uint8_t old = Reszecskeki[n];
    Reszecskeki[n] = static_cast<uint8_t>(type + 1);
    float* init = ReszecskekInit[n];
    init[VX_EMITTER_X] = x;
    init[VX_EMITTER_Y] = y;
    init[VX_EMITTER_NEG_Z] = -z;
    init[VX_EMITTER_SPREAD_X] = spreadX;
    init[VX_EMITTER_SPREAD_Y] = spreadY;
    init[VX_EMITTER_SPREAD_Z] = spreadZ;
    init[VX_EMITTER_TYPE] = static_cast<float>(type);
    init[VX_EMITTER_LIFE] = life;
    if (old != 0) return;  // a live emitter keeps its particles flying

    // A new emitter: every particle is reborn at the first step, so only
    // the colours matter here.
    const float c[3] = {red, green, blue};
    const bool dark = red + green + blue <= 0.4f;
    for (int i = 0; i < MAX_RESZECSKE; ++i) {
        float* p = Reszecskekf[n][i];
        p[VX_PARTICLE_X] = x;
        p[VX_PARTICLE_Y] = y;
        p[VX_PARTICLE_Z] = z;
        if (type == 0) {
            const bool yellow = rand() % 2 == 1;
            p[VX_PARTICLE_RED] = 0.8f;
            p[VX_PARTICLE_GREEN] = yellow ? 0.6f : 0.3f;
            p[VX_PARTICLE_BLUE] = 0.1f;
        } else {
            for (int ch = 0; ch < 3; ++ch)
                p[VX_PARTICLE_RED + ch] = dark ? c[ch] + static_cast<float>(rand() % 100) / 4000.0f - 0.0175f
                                               : c[ch] + static_cast<float>(rand() % 100) / 400.0f - 0.175f;
        }
        p[VX_PARTICLE_AGE] = 9999999.0f;
        p[VX_PARTICLE_SPEED_X] = p[VX_PARTICLE_SPEED_Y] = p[VX_PARTICLE_SPEED_Z] = 0.0f;
    }
}

// Creates textured emitter n.
void TexturazottReszecskeLetrehoz(uint32_t n, float x, float y, float z, float spreadX,
                                  float spreadY, float spreadZ, uint32_t, float red, float green,
                                  float blue, float life, const char* textureName, float size,
                                  float count) {
    if (n >= RESZECSKE_LETREHOZHATO) return;
    ReszecskeLetrehoz(n, x, y, z, spreadX, spreadY, spreadZ, 1, red, green, blue, life);
    ReszecskekInit[n + 1][VX_EMITTER_NEXT_COUNT] = count;
    ReszecskekInit[n][VX_EMITTER_HALF_EDGE] = size;
    ReszecskekTextr[n] = ModellTexturaFelcachel(textureName);
}

// Moves the origin of emitter n.
void ReszecskeElhelyez(uint32_t n, float x, float y, float z) {
    if (!validEmitter(n)) return;
    ReszecskekInit[n][VX_EMITTER_X] = x;
    ReszecskekInit[n][VX_EMITTER_Y] = y;
    ReszecskekInit[n][VX_EMITTER_NEG_Z] = -z;
}

// Strips emitter n of its spreads, life, size, count and texture.
void ReszecskeMegszuntet(uint32_t n) {
    if (!validEmitter(n)) return;
    float* init = ReszecskekInit[n];
    init[VX_EMITTER_SPREAD_X] = init[VX_EMITTER_SPREAD_Y] = init[VX_EMITTER_SPREAD_Z] = 0.0f;
    init[VX_EMITTER_LIFE] = 0.0f;
    init[VX_EMITTER_HALF_EDGE] = 0.0f;
    ReszecskekInit[n + 1][VX_EMITTER_NEXT_COUNT] = 0.0f;
    ReszecskekTextr[n] = 0;
}

// Deletes emitter n; its parameters and particles stay.
void ReszecskeTorol(uint32_t n) {
    if (!validEmitter(n)) return;
    Reszecskeki[n] = 0;
    ReszecskekSpecialisAlfazas[n] = 0;
    ReszecskeRagasztas[n][VX_GLUE_ON] = 0;
    ReszecskeSajatSzele[n][VX_OWN_WIND_X] = ReszecskeSajatSzele[n][VX_OWN_WIND_Y] =
        ReszecskeSajatSzele[n][VX_OWN_WIND_Z] = 0.0f;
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
    g[VX_GLUE_ON] = 1;
    g[VX_GLUE_MODEL] = static_cast<uint16_t>(model);
    g[VX_GLUE_LIMB] = static_cast<uint16_t>(limb);
    g[VX_GLUE_OFFSET] = static_cast<uint16_t>(offset);
}

// Gluing of emitter n on or off.
void ReszecskeSokszogreRagasztEngedelyez(uint32_t n, bool on) {
    if (validEmitter(n)) ReszecskeRagasztas[n][VX_GLUE_ON] = on ? 1 : 0;
}

// ---- per-frame steps ---------------------------------------------------------------

// Each glued emitter (0..127) goes to vertex 0 of its triangle, turned with
// the model and added to the model's position. Model, limb and offset are
// read as signed 16-bit numbers; anything outside the tables is skipped.
void ReszecskeSokszogCiklus() {
    if (!Modellek) return;
    for (int e = 0; e < RESZECSKE_LETREHOZHATO; ++e) {
        const uint16_t* g = ReszecskeRagasztas[e];
        if (g[VX_GLUE_ON] != 1) continue;
        const int m = static_cast<int16_t>(g[VX_GLUE_MODEL]);
        const int l = static_cast<int16_t>(g[VX_GLUE_LIMB]);
        const int offset = static_cast<int16_t>(g[VX_GLUE_OFFSET]);
        if (m < 0 || m >= MAX_MODELL || l < 0 || l >= MAX_LIMB || offset < 0) continue;
        const uint64_t first = ModellekLimbTulajdonsagaiO[m][l][VX_LIMB_FIRST_POLY];
        if (first >= MAX_SOKSZOGEK || static_cast<uint64_t>(offset) >= MAX_SOKSZOGEK - first) continue;
        const uint64_t p = first + static_cast<uint64_t>(offset);
        if (!Modellek[p]) continue;
        const float* v = Modellek[p]->v;  // vertex 0: x, y, z at 5..7
        float x = v[5], y = v[6], z = v[7];
        const float* root = ModellekLimbTulajdonsagai[m][0];
        const bool arc = IveltForgatas[m] || (fohoseppenuszik && static_cast<uint32_t>(m) == fohosuszasmodell);
        PontElforgat3D(x, y, z, root[VX_ROOT_PITCH], root[VX_ROOT_YAW], root[VX_ROOT_ROLL], arc ? 2 : 0);
        ReszecskeElhelyez(static_cast<uint32_t>(e), root[VX_ROOT_X] + x, root[VX_ROOT_Y] + y,
                          z - root[VX_ROOT_NEG_Z]);
    }
}

vxParticleRates vx_particleRates() {
    return {static_cast<float>(ygravitacio * 24 / fpss), static_cast<float>(0.5 / fpss),
            static_cast<float>(2 / fpss)};
}

// Plain emitters take the plain wind and 1024 particles, the others the
// textured wind and their own count; an exempt emitter has no wind.
int vx_moveEmitter(int n, const vxParticleRates& r) {
    const uint8_t state = Reszecskeki[n];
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
    moveParticles(n, count, w, r.g, r.k, r.a);
    return count;
}

