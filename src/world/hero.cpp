// Hero control (placeholder until the module is written).
#include "world/hero.h"

void FohosIranyit() {}
