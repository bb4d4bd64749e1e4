// Overlays (the per-frame pass; not written yet).
#include "render/overlays.h"

// The per-frame overlay pass.
void AtfedesekMegjelenit() {}
