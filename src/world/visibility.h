// View boxes of models and pool blocks, the view test and the line of fire.
#pragma once

#include <cstdint>

// Recomputes the pool-block and limb view boxes that model m touches.
void ModellLathatosagUjraszamolKonkret(uint32_t m);
