// Particle systems: emitters of fire, smoke and dust that spawn particles at
// their origin, move them under gravity and wind, age and rebirth them, and
// draw them as plain streaks or as textured camera-facing squares.
#pragma once

#include <cstdint>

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
// Moves every switched-on emitter's particles by one frame and draws them
// unless simulateOnly is set.
void ReszecskekFeldolgoz(bool simulateOnly);
// Pre-warm: 180 steps at 3 frames per second without drawing, so the air is
// full when a scene starts; fpss is given back.
void ReszecskekEloreCachel();
