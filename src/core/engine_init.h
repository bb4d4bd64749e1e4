// Engine initialisation: lookup tables, the cel-shading ramp, GL default
// state, the engine's own textures and sky models, vendor quirk flags.
#pragma once

void BrvoLoadEngine();
