// Global state of the world simulation: the camera record and its modes
// (further instance, physics, particle and hero state is added beside it).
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

// ---- hero ----------------------------------------------------------------------
extern uint32_t fohosuszasmodell;      // model shown instead of the hero while swimming
extern uint8_t fohoseppenuszik;        // the hero swims this frame
extern uint8_t fohosiranyithatosag;    // hero control runs each frame

// ---- gravity (shared by physics and particles) --------------------------------
extern float ygravitacio;              // vertical gravity, -0.3 at start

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
