// Cameras: eye placement, glides towards a target, the follow modes, the
// free diagnostic camera and the look-angle computation.
#pragma once

#include <cstdint>

// ---- camera (eye stored as (-x, -y, z), look-at point as (x, -y, z)) -------
extern double kamerax, kameray, kameraz;
extern double kameranezx, kameranezy, kameranezz;
extern double ujkamerax, ujkameray, ujkameraz;
extern double ujkameranezx, ujkameranezy, ujkameranezz;
extern double kameraleszxgy, kameraleszygy, kameraleszzgy;
extern double kameralesznezxgy, kameralesznezygy, kameralesznezzgy;
extern double kameraseb;
extern double kameralassulas;
extern uint8_t diagcamera;             // free camera instead of the general one
extern uint8_t kameraallas;            // general camera: 1 glide only, 2 follow the hero
extern float kameraYmagassag;          // extra look-at height of follow modes 1..4, -3..3
extern uint8_t fohoskameraegerxmodosithat;  // horizontal mouse turns the hero
extern uint8_t fohoskameraegerymodosithat;  // vertical mouse changes kameraYmagassag
extern uint8_t ereggerlfordulasvolt;   // the last general-camera step saw a strong mouse turn
extern float fhkx, fhky, fhkz;         // fixed eye point of follow modes 5..7
// Look-angle cache: the six inputs and the pitch, yaw, roll of the last computation.
extern float CACHEODANEZ_innetx, CACHEODANEZ_innety, CACHEODANEZ_innetz;
extern float CACHEODANEZ_idex, CACHEODANEZ_idey, CACHEODANEZ_idez;
extern float CACHEODANEZ_xrt, CACHEODANEZ_yrt, CACHEODANEZ_zrt;
extern bool vx_lookCacheFilled;          // the cache holds a computation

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
