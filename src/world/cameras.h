// Cameras: eye placement, glides towards a target, the follow modes, the
// free diagnostic camera and the look-angle computation.
#pragma once

// Puts the eye at (x, y, z) at once; look-at point, targets and angles stay.
void Kamerahelye(float x, float y, float z);
// Sets pitch, yaw and roll as given, without wrapping.
void Kameraive(float pitch, float yaw, float roll);
// Sets the glide targets of eye and look-at point, the speed (negative: the
// next step cuts) and the damping (kept in 0..1); nothing moves yet.
void KameraIdeUsztat(float x, float y, float z, float nx, float ny, float nz,
                     float speed, float damping);
// Stops the glide: the six velocities become 0.
void KameraVektorokTorol();
// One glide step towards the targets, then new pitch and yaw.
void KameraIdeUsz();
// Jumps the eye to (x, y, z) looking at (nx, ny, nz), leaving the glide
// state as it was; the eye and the angles keep their new values.
void KameraIdeUsztatAtmenetiAzonnal(float x, float y, float z, float nx, float ny, float nz);
// Look angles (pitch, yaw, roll) from the first point to the second; the
// first point's x and both y values come negated, as the camera stores them.
// The roll is left as passed in.
void InnetOdaNez(float x1, float y1, float z1, float x2, float y2, float z2,
                 float& pitch, float& yaw, float& roll);
// Keeps the eye at least `clearance` above the terrain (off the map: nothing).
void KameraFoldFoleKenyszerit(float clearance);
// The ground-height query of the clearance step (writes nothing off the map);
// tests replace it.
extern void (*vx_cameraGroundHeight)(float x, float z, float& height, float& slopeZ, float& slopeX);
// One step of the free diagnostic camera.
void KameraIranyit();
// One step of the general camera.
void AltalanosKamera();
