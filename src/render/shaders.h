// GLSL shader slots: loading shader text pairs into the 128 program slots,
// the engine's base shaders, and making a slot's program current.
#pragma once

#include <cstdint>

// Fills slot n from a vertex and a fragment program file; slots of 128 or
// more are ignored, a missing text leaves the slot as it was.
void ShaderBetolt(uint32_t n, const char* vertexFile, const char* fragmentFile);
// Loads the base shaders into slots 0..4 when shaders are usable.
void BRVO_AlapshaderekBetolt();
// Makes the program of a slot current (nothing for slots outside 0..127).
void ShaderBekapcsol(int32_t slot);
// Back to the fixed-function pipeline.
void ShaderLekapcsol();
// Attaches shader slot `slot` to model m (0 or less: none).
void ModellShade(uint32_t m, int32_t slot);
// Slot of the per-pixel lighting program of a light model, -1 for none.
int32_t vx_lightModelShaderSlot(uint8_t lightModel);

// ---- shader slots ----------------------------------------------------------------
constexpr int MAX_SHADER = 128;
// Slot words (word 2 reserved, always 0); program 0 is the fixed-function pipeline.
constexpr int VX_SHADER_VERTEX = 0;    // vertex shader object
constexpr int VX_SHADER_FRAGMENT = 1;  // fragment shader object
constexpr int VX_SHADER_RESERVED = 2;
constexpr int VX_SHADER_PROGRAM = 3;   // program object
extern uint32_t Shaderek[MAX_SHADER][4];
