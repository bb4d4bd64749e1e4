// Shadows: placeholder bodies until the shadow module is written.
#include "render/shadows.h"

void ArnyekTexturaKicserelSzinesBindelesre() {}
void SzinesBindelesKicserelArnyekTexturara() {}
