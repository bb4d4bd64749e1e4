// Cameras: placement, glides, the free camera and the general camera.
#pragma once

// One step of the free diagnostic camera.
void KameraIranyit();
// One step of the general camera.
void AltalanosKamera();
