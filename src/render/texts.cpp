// On-screen texts (the per-frame pass; not written yet).
#include "render/texts.h"

// The per-frame text pass.
void EgyeniSzovegekFeldolgoz() {}
