// Start-up screen (placeholder until the module is written).
#include "show/startup_screen.h"

void engineSzovegStubInicializal() {}
void engineStubKiFade() {}
