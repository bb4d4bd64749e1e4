// GLSL shader slots: loading shader text pairs into the 128 program slots
// and the engine's base shaders.
#include "render/shaders.h"

void BRVO_AlapshaderekBetolt() {}
void ShaderBekapcsol(uint32_t) {}
void ShaderLekapcsol() {}
