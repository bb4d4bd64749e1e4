// Definitions of the start-up record that core_globals.h declares, and of the
// view angles (core/view_angles.h).
#include "core/core_globals.h"
#include "core/view_angles.h"

uint8_t btlAPI = 0;
uint8_t Hanglehet = 1;
// The game-mode string requested at first; vx_readScreenSize rewrites it as "WxH:depth" or "WxH"
// once a mode is entered.
char felbontaslegyen[24] = "1280x1024:32";
int32_t felbontasx = 640, felbontasy = 480;
// Only lowered after start-up: a largest texture of 1023 or less, or a screen 767 pixels high or
// less, gives 512, and a largest texture of 511 or less gives 128.
int32_t RENDERELESPRECIZITAS = 1024;
uint8_t LehetHDR = 1;
uint8_t VanCellShading = 1;
uint8_t szoftveresvideokartya = 0;
uint8_t AblakosMod = 0;
int32_t brvoablak = 0;
uint8_t ARNYEK_SPECIALIS_NEMXYMINOSEG_LEHET = 0;
float Celllathatosag = 30.0f;
float KorvonalSzelessegeAlap = 2.15f;
const char* glrenderelo = nullptr;
const char* glgyarto = nullptr;
const char* glverzio = nullptr;
float glverziosz = 0.0f;
char exepath[256] = "";

// While this is 1, AutodetectCpuAndReload returns at once and no other build is started.
uint8_t NOCPUSETECT = 1;
uint8_t NINCSFELBONTASALLITAS = 0;
// Keeps the desktop-size window on an unsupported desktop size, at the cost of setting LehetHDR to
// 255.
uint8_t NINCSFELBONTASALLITAS_NESZARJAOSSZEARENDSZERT = 1;
uint8_t MindenkeppenSzoftveres = 0;
uint8_t BUGFIXMIATT_EGERTELJESENLETILT = 0;
int32_t ablakosfelbontasx = 0, ablakosfelbontasy = 0;
uint8_t inditasnalkepernyotorol = 0;
uint8_t LICENSEDENGINEBUILD_NOLOGO = 1;

uint8_t fuggvenyekbevannaktoltve = 0;
uint32_t multitexturing = 1;
uint8_t HwVertexM = 1;
uint8_t HwShader = 1;
uint8_t TrueForm = 0;
uint8_t hwShadow = 0;
uint8_t s3tc_van = 0;
int32_t texturazokEgymenetben = 2;
uint8_t ARNYEKSZAMITAS_VAGY_DOF_MIATT_MASIK_TEXTURA_KELL = 1;
uint8_t arnyek_elmos_vagy_szinezheto = 0;
uint8_t ShaderFeny = 0;
uint8_t atifixBUG = 0;
uint8_t nvtalajfixBUG = 0;

// 361 entries cover 0..360 inclusive; 121 and 61 are 360/3 + 1 and 360/6 + 1.
float sssin[361], cccos[361];
float sssin_m[121], cccos_m[121];
float sssin_mt[61], cccos_mt[61];
float negyzet[4001];
float gyok[4002];
uint8_t fenymodell = 3;
// Light model 1's ramp: dark, middle and lit bands.
float CellShaderAtmenetek[32][3] = {
    {0.2f, 0.2f, 0.2f}, {0.2f, 0.2f, 0.2f}, {0.2f, 0.2f, 0.2f}, {0.2f, 0.2f, 0.2f},
    {0.2f, 0.2f, 0.2f}, {0.2f, 0.2f, 0.2f}, {0.2f, 0.2f, 0.2f}, {0.2f, 0.2f, 0.2f},
    {0.2f, 0.2f, 0.2f}, {0.6f, 0.6f, 0.6f}, {0.6f, 0.6f, 0.6f}, {0.6f, 0.6f, 0.6f},
    {0.6f, 0.6f, 0.6f}, {0.6f, 0.6f, 0.6f}, {0.6f, 0.6f, 0.6f}, {0.6f, 0.6f, 0.6f},
    {0.6f, 0.6f, 0.6f}, {0.6f, 0.6f, 0.6f}, {0.6f, 0.6f, 0.6f}, {1.0f, 1.0f, 1.0f},
    {1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f},
    {1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f},
    {1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f},
};

// Starts empty, as a null pointer with size 0.
void* UVfeltoltGLOBAL = nullptr;
unsigned long UVfeltoltGLOBALmeret = 0;
char leallitfilenev[256] = "";
char tempszoveg[256] = "";

// Mouse look subtracts 0.125 per pixel of offset: a pointer 8 pixels above the centre lowers xrot
// by 1.
float xrot, yrot, zrot;

_Mix_Music* SDLaudd[VX_MUSIC_SLOTS];
uint8_t SDLaudioINIT = 0;
uint8_t NINCSMP3SDLEL = 1;

// Each flag stays false until its stage is reached; windowOpened and tryGameMode set windowOpen
// and glReady together.
vxLifecycle vx_life = {false, false, false};
