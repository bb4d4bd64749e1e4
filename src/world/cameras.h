// Cameras: eye placement, glides towards a target, the follow modes and
// the free diagnostic camera.
#pragma once

// Puts the eye at (x, y, z) at once; look-at point, targets and angles stay.
void Kamerahelye(float x, float y, float z);
// Jumps the eye to (x, y, z) looking at (nx, ny, nz), leaving the glide
// state as it was; the eye and the angles keep their new values.
void KameraIdeUsztatAtmenetiAzonnal(float x, float y, float z, float nx, float ny, float nz);
// One step of the free diagnostic camera.
void KameraIranyit();
// One step of the general camera.
void AltalanosKamera();
