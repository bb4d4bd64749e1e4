// The start-up record: settings and capability flags decided at start-up,
// build switches, the lookup tables and cel ramp that engine initialisation
// fills, the shared scratch buffer, the music slots and the lifecycle flags
// that tell shutdown what is up. Most have several writers (configuration file,
// display mode and capability check here in core, the start-up and engine
// initialisation in app/, the platform folders, which no layer may include)
// and is read in every layer; so it sits at the bottom and includes nothing.
#pragma once

#include <cstdint>

// ---- settings decided at start-up (capability record) ----------------------
extern uint8_t btlAPI;                 // 0 hw GL, 2 16-bit modes, 3 software
extern uint8_t Hanglehet;              // music allowed when exactly 1
extern char felbontaslegyen[24];       // GLUT game-mode string
extern int32_t felbontasx, felbontasy; // drawing size in pixels
extern int32_t RENDERELESPRECIZITAS;   // render-target edge: 1024, 512 or 128
extern uint8_t LehetHDR;               // 255 no post-processing, 0 no glow, 1 glow
extern uint8_t VanCellShading;
extern uint8_t szoftveresvideokartya;
extern uint8_t AblakosMod;             // 1 window, 0 game mode
extern int32_t brvoablak;              // GLUT window id
extern uint8_t ARNYEK_SPECIALIS_NEMXYMINOSEG_LEHET;
extern float Celllathatosag;
extern float KorvonalSzelessegeAlap;
extern const char* glrenderelo;
extern const char* glgyarto;
extern const char* glverzio;
extern float glverziosz;
extern char exepath[256];

// ---- build switches (fixed initial values) ---------------------------------
extern uint8_t NOCPUSETECT;
extern uint8_t NINCSFELBONTASALLITAS;
extern uint8_t NINCSFELBONTASALLITAS_NESZARJAOSSZEARENDSZERT;
extern uint8_t MindenkeppenSzoftveres;
extern uint8_t BUGFIXMIATT_EGERTELJESENLETILT;
extern int32_t ablakosfelbontasx, ablakosfelbontasy;
extern uint8_t inditasnalkepernyotorol;
extern uint8_t LICENSEDENGINEBUILD_NOLOGO;

// ---- capability flags of the extension check -------------------------------
extern uint8_t fuggvenyekbevannaktoltve;
extern uint32_t multitexturing;
extern uint8_t HwVertexM;
extern uint8_t HwShader;
extern uint8_t TrueForm;
extern uint8_t hwShadow;
extern uint8_t s3tc_van;
extern int32_t texturazokEgymenetben;
extern uint8_t ARNYEKSZAMITAS_VAGY_DOF_MIATT_MASIK_TEXTURA_KELL;
extern uint8_t arnyek_elmos_vagy_szinezheto;
extern uint8_t ShaderFeny;
extern uint8_t atifixBUG;              // graphics-vendor quirk flags
extern uint8_t nvtalajfixBUG;

// ---- engine initialisation: lookup tables and the cel-shading ramp --------
// Whole-degree sine and cosine (0..360), every 3 and every 6 degrees, squares
// of -2000..2000 at index i + 2000, square roots of 0..4001. Read-only after
// engine load; callers bring angles into 0..360 themselves.
extern float sssin[361], cccos[361];
extern float sssin_m[121], cccos_m[121];
extern float sssin_mt[61], cccos_mt[61];
extern float negyzet[4001];
extern float gyok[4002];
extern uint8_t fenymodell;                 // light model 1..5 of the cel ramp
extern float CellShaderAtmenetek[32][3];   // cel ramp, grey RGB per entry

// ---- scratch buffer and shutdown -------------------------------------------
extern void* UVfeltoltGLOBAL;          // records of 24 bytes, grow-only
extern unsigned long UVfeltoltGLOBALmeret;
extern char leallitfilenev[256];
extern char tempszoveg[256];

// ---- music -------------------------------------------------------------------
struct _Mix_Music;
constexpr int VX_MUSIC_SLOTS = 64;
extern _Mix_Music* SDLaudd[VX_MUSIC_SLOTS];  // loaded stream per slot, or null
extern uint8_t SDLaudioINIT;           // 0 not opened, 1 open, 255 failed for the run
extern uint8_t NINCSMP3SDLEL;          // play "*.mp3" names from the ".ogg" beside them

// ---- lifecycle: what shutdown may touch ------------------------------------
struct vxLifecycle {
    bool glutReady;     // glutInit has run
    bool windowOpen;    // a window exists or game mode was entered
    bool glReady;       // a GL context is current
};
extern vxLifecycle vx_life;
