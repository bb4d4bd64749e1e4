// Cameras: the eye and look-at record, glides, the free and general cameras,
// and the look-angle computation used by the renderer's occlusion test.
#pragma once

// Look angles (pitch, yaw, roll) from the first point to the second; the
// first point's x and both y values come negated, as the camera stores them.
void InnetOdaNez(float x1, float y1, float z1, float x2, float y2, float z2,
                 float& pitch, float& yaw, float& roll);
// Momentary look: the eye jumps to (x, y, z) and the angles look at the aim.
void KameraIdeUsztatAtmenetiAzonnal(float x, float y, float z, float nx, float ny, float nz);
// Eye at once to (x, y, z); look-at point and angles unchanged.
void Kamerahelye(float x, float y, float z);
