// Engine initialisation: lookup tables, the cel-shading ramp, GL default
// state, the engine's own textures and sky models, vendor quirk flags.
#pragma once

#include <cstdint>

// Runs once after the display is up and before anything is loaded.
void BrvoLoadEngine();

// Fills the sine/cosine, square and square-root tables.
void vx_buildLookupTables();

// Fills ramp with the cel-shading ramp of a light model; true when the
// ramp texture is to be filtered nearest (bands), false for linear.
bool vx_buildCelRamp(uint8_t lightModel, float ramp[32][3]);

// Quirk flags from the GL vendor and renderer strings (null reads as empty).
void vx_vendorQuirks(const char* vendor, const char* renderer, uint8_t& nvidia, uint8_t& ati);
