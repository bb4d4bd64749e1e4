// Cameras: eye placement, glides towards a target, the follow modes, the
// free diagnostic camera and the look-angle computation.
#pragma once

// Puts the eye at (x, y, z) at once; look-at point, targets and angles stay.
void Kamerahelye(float x, float y, float z);
// Sets the glide targets: eye (x, y, z) looking at (nx, ny, nz), speed and
// damping (limited to 0..1); nothing moves until KameraIdeUsz.
void KameraIdeUsztat(float x, float y, float z, float nx, float ny, float nz, float speed, float damping);
// One glide step towards the targets, ending with new look angles.
void KameraIdeUsz();
// Jumps the eye to (x, y, z) looking at (nx, ny, nz), leaving the glide
// state as it was; the eye and the angles keep their new values.
void KameraIdeUsztatAtmenetiAzonnal(float x, float y, float z, float nx, float ny, float nz);
// Look angles (pitch, yaw, roll) from the first point to the second; the
// first point's x and both y values come negated, as the camera stores them.
void InnetOdaNez(float x1, float y1, float z1, float x2, float y2, float z2,
                 float& pitch, float& yaw, float& roll);
// One step of the free diagnostic camera.
void KameraIranyit();
// One step of the general camera.
void AltalanosKamera();
