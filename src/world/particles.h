// Particle systems: emitters of fire, smoke and dust that spawn particles at
// their origin, move them under gravity and wind, age and rebirth them.
// The particle pass that moves and draws them: render/particle_drawer.h.
#pragma once

#include <cstdint>

// ---- particles -------------------------------------------------------------------
constexpr int MAX_RESZECSKERENDSZER = 384;  // emitter slots 0..383
constexpr int RESZECSKE_LETREHOZHATO = 128; // emitters that can be created: 0..127
constexpr int MAX_RESZECSKE = 2048;         // particles per emitter
constexpr int SIMA_RESZECSKE = 1024;        // particles of a plain emitter
// State: 0 off, 1 plain (streaks), 2 textured (squares), above 2 moved only.
extern uint8_t Reszecskeki[MAX_RESZECSKERENDSZER];
// Emitter words (9 unused). Word 0 of the next record is the particle count
// of a textured emitter, so the table has one extra (zero) record for
// emitter 383's count.
constexpr int VX_EMITTER_NEXT_COUNT = 0;  // read at [n + 1]: the count of emitter n
constexpr int VX_EMITTER_X = 1;           // origin x, y and -z
constexpr int VX_EMITTER_Y = 2;
constexpr int VX_EMITTER_NEG_Z = 3;
constexpr int VX_EMITTER_SPREAD_X = 4;    // largest random speed along x, y, z
constexpr int VX_EMITTER_SPREAD_Y = 5;
constexpr int VX_EMITTER_SPREAD_Z = 6;
constexpr int VX_EMITTER_TYPE = 7;        // creation type, stored only
constexpr int VX_EMITTER_LIFE = 8;        // age of rebirth, also the fade length
constexpr int VX_EMITTER_HALF_EDGE = 10;  // half edge of a textured square
extern float ReszecskekInit[MAX_RESZECSKERENDSZER + 1][11];
extern uint32_t ReszecskekTextr[MAX_RESZECSKERENDSZER];       // texture slot
// Glue words; model, limb and offset are read as signed 16-bit values.
constexpr int VX_GLUE_ON = 0;
constexpr int VX_GLUE_MODEL = 1;
constexpr int VX_GLUE_LIMB = 2;
constexpr int VX_GLUE_OFFSET = 3;  // polygon offset within the limb
extern uint16_t ReszecskeRagasztas[MAX_RESZECSKERENDSZER][4];
constexpr int VX_OWN_WIND_X = 0;  // ReszecskeSajatSzele: the emitter's own wind
constexpr int VX_OWN_WIND_Y = 1;
constexpr int VX_OWN_WIND_Z = 2;
extern float ReszecskeSajatSzele[MAX_RESZECSKERENDSZER][3];
extern uint8_t ErreAReszecskereNemHatASzel[MAX_RESZECSKERENDSZER];  // global wind exemption
extern uint8_t ReszecskekSpecialisAlfazas[MAX_RESZECSKERENDSZER];   // 0 additive, 1 darkening
// Particle words (10 unused).
constexpr int VX_PARTICLE_X = 0;      // position x, y, z (z negated)
constexpr int VX_PARTICLE_Y = 1;
constexpr int VX_PARTICLE_Z = 2;
constexpr int VX_PARTICLE_RED = 3;
constexpr int VX_PARTICLE_GREEN = 4;
constexpr int VX_PARTICLE_BLUE = 5;
constexpr int VX_PARTICLE_AGE = 6;
constexpr int VX_PARTICLE_SPEED_X = 7;  // velocity x, y, z
constexpr int VX_PARTICLE_SPEED_Y = 8;
constexpr int VX_PARTICLE_SPEED_Z = 9;
// 34 MB of zeroes: never cleared at start, so its pages stay untouched
// until an emitter is created.
extern float Reszecskekf[MAX_RESZECSKERENDSZER][MAX_RESZECSKE][11];
extern float SzelReszecskekX, SzelReszecskekY, SzelReszecskekZ;           // wind, textured emitters
extern float SzelReszecskekXregi, SzelReszecskekYregi, SzelReszecskekZregi;  // wind, plain emitters

// Creates emitter n (0..127) of the given type (0 fire) or gives a live one
// new parameters; a new emitter seeds all its particles in the colour.
void ReszecskeLetrehoz(uint32_t n, float x, float y, float z, float spreadX, float spreadY,
                       float spreadZ, uint32_t type, float red, float green, float blue, float life);
// Creates textured emitter n (0..127): `count` squares of half edge `size`
// drawn with the texture file `textureName`; `type` is not used.
void TexturazottReszecskeLetrehoz(uint32_t n, float x, float y, float z, float spreadX,
                                  float spreadY, float spreadZ, uint32_t type, float red,
                                  float green, float blue, float life, const char* textureName,
                                  float size, float count);
// Moves the origin of emitter n; particles in flight stay where they are.
void ReszecskeElhelyez(uint32_t n, float x, float y, float z);
// Clears the spreads, life, size, count and texture of emitter n.
void ReszecskeMegszuntet(uint32_t n);
// Deletes emitter n: off, additive, unglued, no own wind, global wind on.
void ReszecskeTorol(uint32_t n);
// Switches emitter n off.
void ReszecskeKikapcsolENGINELVL(uint32_t n);
// Switches emitter n on as a textured emitter.
void ReszecskeBekapcsolENGINELVL(uint32_t n);
// Blend mode of textured emitter n: 0 additive, 1 darkening, other keeps.
void ReszecskeAlfaTipus(uint32_t n, uint8_t mode);
// Glues emitter n to vertex 0 of triangle `offset` of a model's limb.
void ReszecskeSokszogreRagaszt(uint32_t n, uint32_t model, uint32_t limb, uint32_t offset);
// Switches the gluing of emitter n on or off.
void ReszecskeSokszogreRagasztEngedelyez(uint32_t n, bool on);
// Moves particles that are glued to model polygons along with them.
void ReszecskeSokszogCiklus();

// What one particle step adds at the clamped rate fpss: g to the vertical
// speed, k times the speed to the position, a to the age.
struct vxParticleRates {
    float g, k, a;
};
vxParticleRates vx_particleRates();
// Moves the particles of switched-on emitter n by one step at rates r
// (rebirth past the life, gravity, wind, age); returns how many it moved.
int vx_moveEmitter(int n, const vxParticleRates& r);
