// Definitions of the world simulation's global state (see world_state.h).
#include "world/world_state.h"

double kamerax, kameray, kameraz;
double kameranezx, kameranezy, kameranezz;
double ujkamerax, ujkameray, ujkameraz;
double ujkameranezx, ujkameranezy, ujkameranezz;
double kameraleszxgy, kameraleszygy, kameraleszzgy;
double kameralesznezxgy, kameralesznezygy, kameralesznezzgy;
double kameraseb;
double kameralassulas;
float xrot, yrot, zrot;
uint8_t diagcamera = 1;

uint32_t fohosuszasmodell = 0;
uint8_t fohoseppenuszik = 0;
uint8_t fohosiranyithatosag = 1;
uint32_t fohosszam = 200;

// terrain height
int32_t TALAJTEXTURASZETHUZASint = 32;
float TALAJTEXTURASZETHUZASfloat = 32.0f;
