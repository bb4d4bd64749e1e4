// Shadows and the cast-shadow voxel grid. Placeholder bodies until the module
// is written: nothing is stamped and every point counts as lit.
#include "render/shadows.h"

void SokszogArnyekHozzaad(float, float, float, float, float, float, float, float, float) {}

float vx_arnyekTerkepTenyezo(float, float, float) { return 1.0f; }

void ArnyekTexturaKicserelSzinesBindelesre() {}
void SzinesBindelesKicserelArnyekTexturara() {}

void VetettArnyekLathatosagREBUILDautoMindenModell() {}

void RegiArnyek(uint32_t, bool) {}
