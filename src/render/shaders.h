// GLSL shader slots: loading shader text pairs into the 128 program slots
// and the engine's base shaders.
#pragma once

#include <cstdint>

// Loads the base shaders into their slots when shaders are usable.
void BRVO_AlapshaderekBetolt();
// Makes the program of shader slot `slot` current when shaders are usable.
void ShaderBekapcsol(uint32_t slot);
// Returns to the fixed-function pipeline when shaders are usable.
void ShaderLekapcsol();
