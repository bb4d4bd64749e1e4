// Global state of the world simulation: the camera record and its modes, the
// hero record, and the shared state of the box test.
#pragma once

#include <cstdint>

#include "core/view_angles.h"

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
extern float ygravitacio;              // vertical gravity, shared with the particles; -0.3 at start

// ---- particles -------------------------------------------------------------------
constexpr int MAX_RESZECSKERENDSZER = 384;  // emitter slots 0..383
constexpr int RESZECSKE_LETREHOZHATO = 128; // emitters that can be created: 0..127
constexpr int MAX_RESZECSKE = 2048;         // particles per emitter
constexpr int SIMA_RESZECSKE = 1024;        // particles of a plain emitter
// State: 0 off, 1 plain (streaks), 2 textured (squares), above 2 moved only.
extern uint8_t Reszecskeki[MAX_RESZECSKERENDSZER];
// Words 1..3 origin (x, y, -z), 4..6 spread, 7 type, 8 life, 10 half edge;
// word 0 of the next record is the particle count of a textured emitter,
// so the table has one extra (zero) record for emitter 383's count.
extern float ReszecskekInit[MAX_RESZECSKERENDSZER + 1][11];
extern uint32_t ReszecskekTextr[MAX_RESZECSKERENDSZER];       // texture slot
extern uint16_t ReszecskeRagasztas[MAX_RESZECSKERENDSZER][4]; // glued, model, limb, offset
extern float ReszecskeSajatSzele[MAX_RESZECSKERENDSZER][3];   // own wind
extern uint8_t ErreAReszecskereNemHatASzel[MAX_RESZECSKERENDSZER];  // global wind exemption
extern uint8_t ReszecskekSpecialisAlfazas[MAX_RESZECSKERENDSZER];   // 0 additive, 1 darkening
// Per particle: position 0..2 (z negated), colour 3..5, age 6, velocity 7..9.
// 34 MB of zeroes: never cleared at start, so its pages stay untouched
// until an emitter is created.
extern float Reszecskekf[MAX_RESZECSKERENDSZER][MAX_RESZECSKE][11];
extern float SzelReszecskekX, SzelReszecskekY, SzelReszecskekZ;           // wind, textured emitters
extern float SzelReszecskekXregi, SzelReszecskekYregi, SzelReszecskekZregi;  // wind, plain emitters

// ---- cloth wave ------------------------------------------------------------------
// One save buffer for the whole engine: x and z of the three vertices of each
// waved triangle (six floats per triangle), held between the wave and its undo.
extern float* ruhaAtmenetiStream;
extern uint32_t betoltottstreammeret;        // its size in triangles (0 while there is none)
extern uint8_t ruhaszimnemdinamikusmemoria;  // keep the buffer between waves
extern uint64_t vx_clothSavedCount;          // triangles the last wave saved into it

// ---- terrain height: ground texture stretch (read by the terrain drawer) -----
extern int32_t TALAJTEXTURASZETHUZASint;   // the ground texture repeats every n cells
extern float TALAJTEXTURASZETHUZASfloat;   // the same as a float
