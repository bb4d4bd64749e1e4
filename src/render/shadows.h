// Shadow lights, per-model shadow switches, shadow-map projection, planar
// shadows and the cast-shadow voxel grid.
#pragma once

#include <cstdint>

// ---- shadow lights (world coordinates, as the camera glide takes an eye) ----
// Position and aim point of shadow light 1.
void Arnyek1(float px, float py, float pz, float tx, float ty, float tz);
// Position and aim point of shadow light 2.
void Arnyek2(float px, float py, float pz, float tx, float ty, float tz);
// Position of shadow light 1 only.
void ArnyekoloFeny(float x, float y, float z);
// Position of shadow light 2 only.
void ArnyekoloFeny2(float x, float y, float z);
// Aim point of shadow light 1 only.
void ArnyekoloFenyIde(float x, float y, float z);
// Aim point of shadow light 2 only.
void ArnyekoloFenyIde2(float x, float y, float z);

// ---- per-model settings (model numbers 0..3999; others are ignored) ---------
// Planar shadow of model m on or off.
void RegiArnyek(uint32_t m, bool on);
// Planar shadow of model m on or off (the same as RegiArnyek).
void ModellArnyek(uint32_t m, bool on);
// Both false: planar and caster flags off. Otherwise switches on the ones
// asked for and stretches m's view boxes to the ground.
void ModellNullbanVetettarnyekotHagyhat(uint32_t m, bool planar, bool caster);
// Planar and caster flags, then the voxel-grid flags and the per-frame cel refresh.
void Arnyek(uint32_t m, bool planar, bool caster, bool stamps, bool reads, bool readsWithoutCel,
            bool perFrame);
// Mode 0: no shadow; 1: casts into the shadow maps; 2: casts a coloured
// shadow. receive: 0 none, 1 map 1, 2 maps 1 and 2.
void Arnyek(uint32_t m, int32_t mode, char receive);
// The four shadow pipelines of m (cast 1, receive 1, cast 2, receive 2): 1 in use, 0 off.
void ArnyekFutoszalagokLetilt(uint32_t m, bool cast1, bool receive1, bool cast2, bool receive2);

// ---- shadow-texture binding --------------------------------------------------
// Binds the coloured shadow images on units 2 (and 3) instead of the depth maps.
void ArnyekTexturaKicserelSzinesBindelesre();
// Binds the depth maps on units 2 (and 3) again.
void SzinesBindelesKicserelArnyekTexturara();

// ---- cast-shadow voxel grid --------------------------------------------------
// Stamps the shadow of a world point (engine coordinates, z negated) into the
// voxel grid; only the first three arguments are read.
void SokszogArnyekHozzaad(float x, float y, float z, float, float, float, float, float, float);
// Cel factor of a point in the voxel grid: 0.1 in a marked cell, else 1.0.
float vx_arnyekTerkepTenyezo(float x, float y, float z);
// Index of the grid cell that holds point (x, y, z) around the grid centre;
// -1 outside cells 1..95, 1..47, 1..95.
int32_t vx_arnyekTerkepCella(float x, float y, float z);

// ---- shadow state ------------------------------------------------------------------
// (the shadow maps' depth textures and their images are made by post-processing:
// render/post_processing.h)
extern float ArnyekoloFenyHelyeX, ArnyekoloFenyHelyeY, ArnyekoloFenyHelyeZ;  // light 1 position
extern float ArnyekoloFenyIdeX, ArnyekoloFenyIdeY, ArnyekoloFenyIdeZ;        // light 1 aim
extern float ArnyekoloFenyHelyeX2, ArnyekoloFenyHelyeY2, ArnyekoloFenyHelyeZ2;  // light 2 position
extern float ArnyekoloFenyIdeX2, ArnyekoloFenyIdeY2, ArnyekoloFenyIdeZ2;        // light 2 aim
extern uint8_t ModellekNullbanSpecialisArnyeklehete;  // shadow maps allowed
extern uint8_t DuplaArnyek;              // second shadow light
extern uint8_t VanOnarnyekIs;            // self-shadowing polygon offsets
extern uint8_t VetettArnyekLehete, VetettArnyekFrissithete;  // cast-shadow grid on, refreshed
constexpr int ARNYEKTERKEP_MERET = 96 * 48 * 96;
extern uint8_t ArnyekTerkep[ARNYEKTERKEP_MERET];  // cell (i, j, k) at i*4608 + j*96 + k
extern float arnyekkozpX, arnyekkozpY, arnyekkozpZ;  // grid centre, cell (48, 24, 48)
extern float regisoxoghozzax, regisoxoghozzay, regisoxoghozzaz;  // last stamped grid point
extern uint8_t vx_gridStampCounter;      // alternates the grid stamping calls
