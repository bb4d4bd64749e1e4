// Global state of the world simulation: the camera record and its modes, the
// hero record, and the shared state of the box test.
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
extern float xrot, yrot, zrot;         // pitch, yaw, roll in degrees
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

// ---- hero ----------------------------------------------------------------------
extern uint32_t fohosuszasmodell;      // model shown instead of the hero while swimming
extern uint8_t fohoseppenuszik;        // the hero swims this frame
extern uint8_t fohosiranyithatosag;    // hero control runs each frame
extern uint32_t fohosszam;             // model number of the hero
extern float fohossebessegfrd;         // turning speed factor
extern uint8_t fohoskamera;            // follow-camera mode 0..9
extern uint8_t fohoseppengugol;        // the hero crouches now
extern float fohosfejemagassag;        // head height above the hero's origin
extern float fohosgugolfejemagassag;   // current head height while crouching
extern uint8_t lehetuszni;             // swimming enabled
extern uint16_t fpshosszama;           // model of the first-person view
extern uint8_t fpsnezetvan;            // first-person view is on

// ---- physics ---------------------------------------------------------------------
extern uint16_t UtolsoVizsgaltKettesLimb;  // second model's limb where the box test last stopped
