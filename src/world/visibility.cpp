// View boxes of models and pool blocks, the view test and the line of fire.
// Not written yet: the body below is empty.
#include "world/visibility.h"

void ModellLathatosagUjraszamolKonkret(uint32_t) {}
