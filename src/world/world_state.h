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
extern uint32_t fohosszam;             // model number of the hero

// ---- terrain height: ground texture stretch (read by the terrain drawer) -----
extern int32_t TALAJTEXTURASZETHUZASint;   // the ground texture repeats every n cells
extern float TALAJTEXTURASZETHUZASfloat;   // the same as a float
