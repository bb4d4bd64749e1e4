// Definitions of the world simulation's global state (see world_state.h).
#include "world/world_state.h"

// Camera doubles have static storage, so every coordinate, speed and slowdown starts at zero.
double kamerax, kameray, kameraz;
double kameranezx, kameranezy, kameranezz;
double ujkamerax, ujkameray, ujkameraz;
double ujkameranezx, ujkameranezy, ujkameranezz;
double kameraleszxgy, kameraleszygy, kameraleszzgy;
double kameralesznezxgy, kameralesznezygy, kameralesznezzgy;
double kameraseb;
double kameralassulas;
// The free camera is on from the start, and kameraallas 0 selects neither general-camera mode.
uint8_t diagcamera = 1;
uint8_t kameraallas = 0;
float kameraYmagassag = 0.0f;
uint8_t fohoskameraegerxmodosithat = 1;
uint8_t fohoskameraegerymodosithat = 1;
uint8_t ereggerlfordulasvolt = 0;
float fhkx, fhky, fhkz;
float CACHEODANEZ_innetx, CACHEODANEZ_innety, CACHEODANEZ_innetz;
float CACHEODANEZ_idex, CACHEODANEZ_idey, CACHEODANEZ_idez;
float CACHEODANEZ_xrt, CACHEODANEZ_yrt, CACHEODANEZ_zrt;
// Starts false because the zeroed cache values come from no computation.
bool vx_lookCacheFilled = false;

uint32_t fohosuszasmodell = 0;
uint8_t fohoseppenuszik = 0;
uint8_t fohosiranyithatosag = 1;
// The hero is model 200 and uses follow-camera mode 3 until these are changed.
uint32_t fohosszam = 200;
float fohossebessegfrd = 1.0f;
uint8_t fohoskamera = 3;
uint8_t fohoseppengugol = 0;
float fohosfejemagassag = 3.0f;
float fohosgugolfejemagassag = 3.0f;
uint8_t lehetuszni = 0;
uint16_t fpshosszama = 0;
uint8_t fpsnezetvan = 0;

uint16_t UtolsoVizsgaltKettesLimb = 0;
float ygravitacio = -0.3f;

// Zero-initialised, so every emitter slot starts off and the extra count record is 0.
uint8_t Reszecskeki[MAX_RESZECSKERENDSZER];
float ReszecskekInit[MAX_RESZECSKERENDSZER + 1][11];
uint32_t ReszecskekTextr[MAX_RESZECSKERENDSZER];
uint16_t ReszecskeRagasztas[MAX_RESZECSKERENDSZER][4];
float ReszecskeSajatSzele[MAX_RESZECSKERENDSZER][3];
uint8_t ErreAReszecskereNemHatASzel[MAX_RESZECSKERENDSZER];
uint8_t ReszecskekSpecialisAlfazas[MAX_RESZECSKERENDSZER];
// 384 × 2048 × 11 floats × 4 bytes = 34,603,008 bytes.
float Reszecskekf[MAX_RESZECSKERENDSZER][MAX_RESZECSKE][11];
float SzelReszecskekX, SzelReszecskekY, SzelReszecskekZ;
float SzelReszecskekXregi, SzelReszecskekYregi, SzelReszecskekZregi;

// Starts with no save buffer, matching a size of 0; by default the switch below keeps a buffer
// between waves.
float* ruhaAtmenetiStream = nullptr;
uint32_t betoltottstreammeret = 0;
uint8_t ruhaszimnemdinamikusmemoria = 1;
uint64_t vx_clothSavedCount = 0;

// terrain height
int32_t TALAJTEXTURASZETHUZASint = 32;
// Holds the same 32 as the int above, so both must change together.
float TALAJTEXTURASZETHUZASfloat = 32.0f;
