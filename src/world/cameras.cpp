// Cameras (placeholder until the module is written).
#include "world/cameras.h"

void KameraIranyit() {}
void AltalanosKamera() {}
