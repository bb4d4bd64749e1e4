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
// Emitter words (9 unused). Word 0 of the next record is the particle count
// of a textured emitter, so the table has one extra (zero) record for
// emitter 383's count.
constexpr int VX_EMITTER_NEXT_COUNT = 0;  // read at [n + 1]: the count of emitter n
constexpr int VX_EMITTER_X = 1;           // origin x, y and -z
constexpr int VX_EMITTER_Y = 2;
constexpr int VX_EMITTER_NEG_Z = 3;
constexpr int VX_EMITTER_SPREAD_X = 4;    // largest random speed along x, y, z
constexpr int VX_EMITTER_SPREAD_Y = 5;
constexpr int VX_EMITTER_SPREAD_Z = 6;
constexpr int VX_EMITTER_TYPE = 7;        // creation type, stored only
constexpr int VX_EMITTER_LIFE = 8;        // age of rebirth, also the fade length
constexpr int VX_EMITTER_HALF_EDGE = 10;  // half edge of a textured square
extern float ReszecskekInit[MAX_RESZECSKERENDSZER + 1][11];
extern uint32_t ReszecskekTextr[MAX_RESZECSKERENDSZER];       // texture slot
// Glue words; model, limb and offset are read as signed 16-bit values.
constexpr int VX_GLUE_ON = 0;
constexpr int VX_GLUE_MODEL = 1;
constexpr int VX_GLUE_LIMB = 2;
constexpr int VX_GLUE_OFFSET = 3;  // polygon offset within the limb
extern uint16_t ReszecskeRagasztas[MAX_RESZECSKERENDSZER][4];
constexpr int VX_OWN_WIND_X = 0;  // ReszecskeSajatSzele: the emitter's own wind
constexpr int VX_OWN_WIND_Y = 1;
constexpr int VX_OWN_WIND_Z = 2;
extern float ReszecskeSajatSzele[MAX_RESZECSKERENDSZER][3];
extern uint8_t ErreAReszecskereNemHatASzel[MAX_RESZECSKERENDSZER];  // global wind exemption
extern uint8_t ReszecskekSpecialisAlfazas[MAX_RESZECSKERENDSZER];   // 0 additive, 1 darkening
// Particle words (10 unused).
constexpr int VX_PARTICLE_X = 0;      // position x, y, z (z negated)
constexpr int VX_PARTICLE_Y = 1;
constexpr int VX_PARTICLE_Z = 2;
constexpr int VX_PARTICLE_RED = 3;
constexpr int VX_PARTICLE_GREEN = 4;
constexpr int VX_PARTICLE_BLUE = 5;
constexpr int VX_PARTICLE_AGE = 6;
constexpr int VX_PARTICLE_SPEED_X = 7;  // velocity x, y, z
constexpr int VX_PARTICLE_SPEED_Y = 8;
constexpr int VX_PARTICLE_SPEED_Z = 9;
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
