// GLSL shader slots: loading shader text pairs into the 128 program slots
// and the engine's base shaders.
#pragma once

// Loads the base shaders into their slots when shaders are usable.
void BRVO_AlapshaderekBetolt();
