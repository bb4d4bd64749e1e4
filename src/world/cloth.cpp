// Cloth wave: placeholder bodies until the cloth module is written; the model
// pass already calls them around each waved limb.
#include "world/cloth.h"

void BRVO_ruhaszim_BE(uint64_t, uint64_t, float, float, float, float, double) {}
void BRVO_ruhaszim_KI(uint64_t, uint64_t) {}
