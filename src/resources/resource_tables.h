// The engine's named tables: models, limbs, the polygon pool's view boxes,
// vertex-buffer records, animation frames, texture slots, the ground grid and
// the queue of unpacked files, with their sizes and field layout. All are
// fixed-size, zero-initialised and live for the whole run, addressed by model,
// limb, pool and slot numbers. The loader, the settings, the command file,
// the world and the renderer all write and read them, so they are declared
// here together, in their given shape, rather than with any one writer.
#pragma once

#include <cstdint>

#include "core/polygon_pool.h"

// ---- numbering ---------------------------------------------------------
constexpr int MAX_MODELL = 4000;        // model numbers 0..3999
constexpr int MAX_LIMB = 256;           // limb numbers 0..255 (0 = root)
constexpr int LIMB_STRIDE = 255;        // stride of the per-limb arrays indexed m*255+l
constexpr int MAX_ANIM_MODELL = 600;    // animation slots 0..599
constexpr int MAX_ANIM_KULCS = 12;      // frames 0..11 (frame 0 never filled)
constexpr int MAX_ANIM_LIMB = 128;      // limbs with animation frames
constexpr int SOKSZOG_BLOKK = 1000;     // pool indices per view-box block
constexpr int MAX_SOKSZOG_BLOKK = 7000; // view-box blocks

// The three sky models, loaded at engine start; the frame keeps them at the
// eye and the sky texture goes on their limb 1.
constexpr uint32_t VX_MODEL_SKY_1 = 3;
constexpr uint32_t VX_MODEL_SKY_2 = 4;
constexpr uint32_t VX_MODEL_SKY_3 = 5;
constexpr uint32_t VX_MODEL_SKY_FIRST = VX_MODEL_SKY_1;
constexpr uint32_t VX_MODEL_SKY_LAST = VX_MODEL_SKY_3;

// ---- polygon records and the pool (the pool itself: core/polygon_pool.h) --
// View box of a limb (SokszogekKiterjedeseREV2) and of a pool block
// (SokszogekKiterjedese): minimum x, y, z, then maximum x, y, z.
constexpr int VX_VIEWBOX_MIN_X = 0;
constexpr int VX_VIEWBOX_MIN_Y = 1;
constexpr int VX_VIEWBOX_MIN_Z = 2;
constexpr int VX_VIEWBOX_MAX_X = 3;
constexpr int VX_VIEWBOX_MAX_Y = 4;
constexpr int VX_VIEWBOX_MAX_Z = 5;
extern float SokszogekKiterjedese[MAX_SOKSZOG_BLOKK][6]; // view box per 1000 pool indices

// ---- model header and limb records -------------------------------------
// Header words (words 4..8 are reserved; every reader tests LOADED first).
constexpr int VX_HEADER_LOADED = 0;           // 1 loaded, 0 free number
constexpr int VX_HEADER_LIMB_COUNT = 1;       // limbs 1..count
constexpr int VX_HEADER_VISIBLE = 2;          // 1 drawn and animated
constexpr int VX_HEADER_OUTLINE_MODE = 3;     // 0 cel and outline, 1 neither, 2 cel only
constexpr int VX_HEADER_BUFFERS_CURRENT = 9;  // 1 the vertex buffers hold the mesh
extern uint32_t ModellekTulajdonsagai[MAX_MODELL][10];
// Limb float words. Limb 0 is the model's root: its position stored as
// (x, y, -z) and its rotation stored as 360 minus each angle.
constexpr int VX_ROOT_X = 0;
constexpr int VX_ROOT_Y = 1;
constexpr int VX_ROOT_NEG_Z = 2;   // -z: readers negate it back
constexpr int VX_ROOT_PITCH = 3;   // 360 - angle about x
constexpr int VX_ROOT_YAW = 4;     // 360 - angle about y
constexpr int VX_ROOT_ROLL = 5;    // 360 - angle about z
constexpr int VX_LIMB_BLEND = 6;   // every limb: blend value, 0 opaque
extern float ModellekLimbTulajdonsagai[MAX_MODELL][MAX_LIMB][9];
// Limb integer words (0, 1, 2, 6 and 8 reserved).
constexpr int VX_LIMB_FIRST_POLY = 3;     // first pool record of the limb
constexpr int VX_LIMB_LAST_POLY = 4;      // last pool record, inclusive
constexpr int VX_LIMB_LAYER1_SLOT = 5;    // texture slot of layer 1, 0 none
constexpr int VX_LIMB_LAYER2_SLOT = 7;    // texture slot of layer 2, 0 single layer
extern uint64_t ModellekLimbTulajdonsagaiO[MAX_MODELL][MAX_LIMB][9];
// Limb box in model coordinates: maximum x, y, z, then minimum x, y, z.
constexpr int VX_BOX_MAX_X = 0;
constexpr int VX_BOX_MAX_Y = 1;
constexpr int VX_BOX_MAX_Z = 2;
constexpr int VX_BOX_MIN_X = 3;
constexpr int VX_BOX_MIN_Y = 4;
constexpr int VX_BOX_MIN_Z = 5;
extern float ModellekUtkozes[MAX_MODELL][MAX_LIMB][6];
// Limb view box: the VX_VIEWBOX_ words above.
extern float SokszogekKiterjedeseREV2[MAX_MODELL][MAX_LIMB][6];

// Vertex-buffer record of one limb, words of w[].
constexpr int VX_VBO_POSITIONS = 0;     // GL buffer of positions
constexpr int VX_VBO_TEXCOORDS = 1;     // GL buffer of texture coordinates
constexpr int VX_VBO_NORMALS = 2;       // GL buffer of normals
constexpr int VX_VBO_VERTEX_COUNT = 3;  // three per polygon; 0 = no buffers
constexpr int VX_VBO_CEL = 4;           // GL buffer of cel coordinates
constexpr int VX_VBO_CEL_EXISTS = 5;    // 1 when that cel buffer exists
struct tagVPUFF {
    uint32_t w[6];
};
extern tagVPUFF ModellekVideoH[MAX_MODELL][MAX_LIMB];

// ---- per-model arrays ----------------------------------------------------
extern uint32_t klonvagyoke[MAX_MODELL];
extern uint8_t MODELL_CULL_VANE[MAX_MODELL];
extern uint8_t ModellTrueformLehet[MAX_MODELL];
extern uint8_t BumpmapModellLehete[MAX_MODELL];
extern uint32_t BumpTextura[MAX_MODELL];
extern uint8_t ModellDofLehetE[MAX_MODELL];
constexpr int VX_DOF_FOCUS = 0;   // ModellDofTavolsagok: focus distance
constexpr int VX_DOF_SECOND = 1;  // and the second distance
extern uint8_t ModellDofTavolsagok[MAX_MODELL][2];
// ModellekVektor: velocity x, y, z in words 0..2 (3..5 unused).
constexpr int VX_VELOCITY_X = 0;
constexpr int VX_VELOCITY_Y = 1;
constexpr int VX_VELOCITY_Z = 2;
extern float ModellekVektor[MAX_MODELL][6];
extern uint8_t ModellekUtkozesVanE[MAX_MODELL];
extern uint8_t ModellekMozoghatE[MAX_MODELL];
extern uint8_t ModellGravitacioB[MAX_MODELL];
extern uint8_t FizikalisModellE[MAX_MODELL];
extern uint8_t AModellMostNemCsuszhatFelEsLe[MAX_MODELL];
extern uint8_t ModellLepcsozhet[MAX_MODELL];
extern uint8_t IveltForgatas[MAX_MODELL];
extern uint16_t EzAModellEhhezVanLinkelve[MAX_MODELL];
// ModellIgyVanLinkelve: the three link modes, each 0 or 1.
constexpr int VX_LINK_POSITION = 0;     // follow the parent's position
constexpr int VX_LINK_YAW = 1;          // follow its yaw
constexpr int VX_LINK_PITCH_ROLL = 2;   // follow its pitch and roll
extern uint8_t ModellIgyVanLinkelve[MAX_MODELL][3];
extern uint8_t KarakterekIdeLep[MAX_MODELL];
// KarakterekIdeLepParameterek: one walk order.
constexpr int VX_WALK_TARGET_X = 0;   // target in world coordinates
constexpr int VX_WALK_TARGET_Y = 1;
constexpr int VX_WALK_TARGET_Z = 2;
constexpr int VX_WALK_FACING = 3;     // facing on arrival, degrees; negative = none
constexpr int VX_WALK_SPEED = 4;      // world units per second
constexpr int VX_WALK_TURN_RATE = 5;
extern float KarakterekIdeLepParameterek[MAX_MODELL][6];
extern uint8_t ModellLimbEzAzOldalUtkozottUtoljara[MAX_MODELL][256];
extern float Ruhaszim_vane[MAX_MODELL];
// Ruhaszim_param: the cloth wave of a model, shared by its limbs.
constexpr int VX_CLOTH_AMPLITUDE_X = 0;
constexpr int VX_CLOTH_AMPLITUDE_Z = 1;
constexpr int VX_CLOTH_PHASE_X = 2;      // degrees
constexpr int VX_CLOTH_PHASE_Z = 3;      // degrees
constexpr int VX_CLOTH_FREQUENCY = 4;    // degrees per unit of height
constexpr int VX_CLOTH_PHASE_SPEED = 5;  // degrees per 1/60 second
extern long double Ruhaszim_param[MAX_MODELL][6];
extern uint8_t modellekSpecialisSzinezes[MAX_MODELL];
extern float modellekSpecialisSzinezesR[MAX_MODELL];
extern float modellekSpecialisSzinezesG[MAX_MODELL];
extern float modellekSpecialisSzinezesB[MAX_MODELL];
extern int32_t ModellreShaderAkasztva[MAX_MODELL];
// Outline forced for the limb being drawn: the limb steps set it from header
// word 3, every model draw and every model deletion clear it.
extern uint8_t KorvonalMindenkeppenKirajzol;
extern uint8_t ModellnekVanArnyeka[MAX_MODELL];
extern uint8_t ModellnekVanFelfogokepessege[MAX_MODELL];
extern uint8_t ModellnekCsakFelfogokepessegeVanCelljeNincs[MAX_MODELL];
extern uint8_t ModellnekVanNullabanArnyeka[MAX_MODELL];
extern uint8_t ModellnekVanNullabanSpecialisArnyeka[MAX_MODELL];
extern uint8_t ModellnekVanFelfogokepessegeSPECIALIS[MAX_MODELL];
extern uint8_t EnnekAModellnekSzinesArnyekaVan[MAX_MODELL];
// ModellArnyekozoParameterekREV2: one byte per shadow pipeline, 0 = in use.
constexpr int VX_SHADOW_CAST_MAP1 = 0;
constexpr int VX_SHADOW_RECEIVE_MAP1 = 1;
constexpr int VX_SHADOW_CAST_MAP2 = 2;
constexpr int VX_SHADOW_RECEIVE_MAP2 = 3;
extern uint8_t ModellArnyekozoParameterekREV2[MAX_MODELL][4];
extern uint8_t ModelltKoronkentAVGARambaKellOptimizalni[MAX_MODELL];
extern uint8_t EzAModellMindenkeppenLatszik[MAX_MODELL];
extern uint8_t ELALLO_VERTEX_GPUNAK_NEM_KULD_KI[MAX_MODELL];
extern uint8_t ModellEltakarasiInformacioB[MAX_MODELL];
extern uint8_t ModellEltakarasiInformacioEZALIMBTILOSb[MAX_MODELL];
extern uint32_t ModellEltakarasiInformacioI[MAX_MODELL][16];
extern float ModellEltakarasiInformacioF[MAX_MODELL][4];
extern uint8_t ModellLoopolhatLetilt[MAX_MODELL];

// Per-limb arrays indexed m*255 + l (limb below 255).
extern float Ruhaszim_vane_limb[MAX_MODELL * LIMB_STRIDE];
extern uint8_t ModellLimbTrueformLehet[MAX_MODELL * LIMB_STRIDE];

// ---- animation slots (models 0..599) ------------------------------------
extern uint8_t ModellekAnimKulcs[MAX_ANIM_MODELL];
constexpr int VX_ANIM_POSITION = 0;  // ModellekAnimTart: position in frames
constexpr int VX_ANIM_SPEED = 1;     // frames per 1/60 second
extern double ModellekAnimTart[MAX_ANIM_MODELL][2];
extern uint8_t ModellekAnimTipus[MAX_ANIM_MODELL];
// Per slot, frame and limb: texcoords (6 floats/polygon), normals (9), positions (9).
constexpr int VX_FRAME_TEXCOORDS = 0;
constexpr int VX_FRAME_NORMALS = 1;
constexpr int VX_FRAME_POSITIONS = 2;
extern float* ModellekAnimpontok[MAX_ANIM_MODELL][MAX_ANIM_KULCS][MAX_ANIM_LIMB][3];

// ---- texture slots ---------------------------------------------------------
constexpr int MAX_TEXTURA = 65536;
constexpr int MAX_TEXTURANEV = 2048;
extern uint32_t texture[MAX_TEXTURA];                 // GL name per slot, 0 = none
extern char betoltottexturaknevei[MAX_TEXTURANEV][256];
extern uint32_t osszescachelttextura;                 // last slot in use (starts at 16)
extern uint32_t altalanostalajtexturaszama;           // general ground texture slot

// ---- texture files ---------------------------------------------------------
extern uint8_t* KepPixelek;          // pixels of the last TGA read (RGB or RGBA)
extern uint32_t TGAwidth, TGAheight; // its size
extern uint8_t tgafejlec[12];        // the TGA's first 12 bytes
extern uint8_t TGAheader[6];         // the next 6: width, height, depth, descriptor
extern const uint8_t FejlecNTTGA[12]; // uncompressed true-colour TGA
extern const uint8_t FejlecTTGA[12];  // run-length encoded true-colour TGA
extern uint32_t kepmereta;           // header-size field of the last BMP read
extern uint8_t BUGFIX_nincsmipmap;   // build switch: mipmapped filters on the software renderer too
extern uint8_t tdfx_gammacontrol;    // build switch: double the texture contrast

// ---- ground grid -----------------------------------------------------------
constexpr int TALAJ_MERET = 1024;
// Ground cell bytes.
constexpr int VX_GROUND_HEIGHT = 0;
constexpr int VX_GROUND_RED = 1;
constexpr int VX_GROUND_GREEN = 2;
constexpr int VX_GROUND_BLUE = 3;
extern uint8_t talaj[TALAJ_MERET * TALAJ_MERET][4];
extern uint16_t talajtex[TALAJ_MERET * TALAJ_MERET];  // texture slot per cell

// ---- unpacked-file queue ---------------------------------------------------
constexpr int MAX_KICSOMAGOLT = 384;
extern char KicsomagoltFilenev[MAX_KICSOMAGOLT][256]; // entries 1..count, oldest first
extern uint16_t osszesKicsomagoltFilenev;

// ---- glm loader: load settings --------------------------------------------
// Every coordinate read is scaled by atmeretezval (the loading stage changes it
// between models) and the per-axis factors, then offset; normals are mirrored
// by the mirrornormals factors; texture coordinates scaled by U and V.
extern double atmeretezval;
extern double atmeretezvalx, atmeretezvaly, atmeretezvalz;
extern double atmeretezU, atmeretezV;
extern float mirrornormalsx, mirrornormalsy, mirrornormalsz;
extern double athelyezvalx, athelyezvaly, athelyezvalz;

// ---- landscape and level -----------------------------------------------------
extern uint8_t VanBetoltottTalaj;      // a landscape is loaded
extern uint16_t talajmax, talajmaz;    // loaded extent in cells along x and z
extern uint32_t viztipus2adatok[256];  // [1..8]: texture slots of the water frames
extern uint8_t vizbelettmartoltve;     // the water frames are cached
extern uint32_t kepmeret;              // file-size field of the last map header
extern int32_t xkepm, ykepm;           // width and height fields of the last map header
constexpr uint32_t PALYA_ELSO_MODELL = 1001;   // first model number of a level
constexpr uint32_t PALYA_UTOLSO_MODELL = 1999; // last one: the combat sets start at 2000
extern uint32_t osszeschbetoltott;     // highest model number the level uses (1000: none)
// Model on grid column c, row r at (c + 1) * 1024 + (r + 1); 0 = none.
extern uint16_t teleportModellSzam[TALAJ_MERET * TALAJ_MERET];
extern uint32_t MostPalya;             // number of the current level

// ---- animation frames ------------------------------------------------------
// Polygons held by each frame array of ModellekAnimpontok (slot, frame, limb):
// a frame file may differ from its base, so playback blends only what both
// frames and the limb hold.
extern uint32_t vx_animFramePolys[MAX_ANIM_MODELL][MAX_ANIM_KULCS][MAX_ANIM_LIMB];
