// Empty bodies of core functions whose modules are still being written.
#include "core/capabilities.h"
#include "core/engine_init.h"

// engine initialisation

void BrvoLoadEngine() {}

// capability check

void KulsoFvBetoltes() {}
void VSync(int) {}
