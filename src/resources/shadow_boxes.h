// View boxes of shadow casters: a model that casts a planar shadow has its
// limb and pool-block boxes reach down (or up) to the ground plane y = 0, so
// the view test keeps it while only its shadow is in sight.
#pragma once

#include <cstdint>

// Stretches the view boxes of m to the plane y = 0 when it casts a shadow.
void VetettArnyekLathatosagREBUILDauto(uint32_t m);
// Stretches the view boxes of every loaded model that casts a shadow.
void VetettArnyekLathatosagREBUILDautoMindenModell();
