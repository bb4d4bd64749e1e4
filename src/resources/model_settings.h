// Per-model setters that only write resource tables: depth of field, the
// special tint, blend values, polygon ranges, occlusion data and tessellation
// modes. Model numbers come from scripts and "engine.in": numbers outside the
// table are ignored.
#pragma once

#include <cstdint>

// Depth of field of a model: on, focus distance and second distance.
void ModellDofParam(uint32_t model, bool on, uint8_t focus, uint8_t second);
// Special tint on with colour (r, g, b).
void ModellSpecialisSzinezes(int32_t model, float r, float g, float b);
// Special tint off; the stored colour is cleared.
void ModellSpecialisSzinezesTorol(int32_t model);

// Blend value a of limbs 0..254 of model m (limb 255 keeps its own).
void ModellAlphaBlend(uint32_t m, float a);
// First / last polygon of limb l of model m (low 32 bits, signed); 0 out of range.
int32_t LimbElsoPoly(uint32_t m, uint32_t l);
int32_t LimbUtolsoPoly(uint32_t m, uint32_t l);
// Sets the first / last polygon of limb l of model m (stored sign-extended).
void LimbElsoPolyMegad(uint32_t m, uint32_t l, int32_t v);
void LimbUtolsoPolyMegad(uint32_t m, uint32_t l, int32_t v);
// Occlusion data of model m: on flag, occluder number k (0..15) := value, the four test values.
void ModellEltakarasiAdatokMegad(uint32_t m, bool on, uint32_t value, int8_t k, float f0,
                                 float f1, float f2, float f3);
// Tessellation mode of model m: 0 none, 1 or 2.
void ModellTrueformLehete(uint32_t m, uint8_t mode);
// Tessellation mode of limb l (0..254) of model m.
void ModellLimbTrueformLehete(uint32_t m, uint32_t l, uint8_t mode);
