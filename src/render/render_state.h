// Global state of the renderer: the per-draw inputs that the model pass sets
// before each limb-drawer call, the frame function's timing, tint and switches,
// and the state of the model pass, shadows and limb drawer, one section each.
#pragma once

#include <cstdint>

#include "core/frame_clock.h"
#include "resources/resource_tables.h"
#include "world/screen_tint.h"

// ---- per-draw inputs (set per limb by the model pass) -----------------------
extern uint32_t JelenlegiModell, JelenlegiLimb;
extern uint8_t Alphablendelj;            // blend mode
extern float AlphablendeljErtek;         // blend value of the mode
extern uint8_t SpecialisSzinezesItt;
extern float SpecialisPiros, SpecialisKek, SpecialisZold;  // red, green, blue in this order
extern uint32_t texturareteg1, texturareteg2;
extern uint8_t IttMultiTexturazasVan;
extern uint8_t MostCellShadingLehet;
extern uint8_t KorvonalKirajzolhat, KorvonalKirajzolOpt;  // KorvonalMindenkeppenKirajzol: resource_tables.h
extern float KorvonalSzelessege;
extern uint8_t VideokartyabaPuffereltE;
extern float egeszeltolasx, egeszeltolasy, egeszeltolasz;
extern uint8_t TMPmostazonoszujrair;
extern uint8_t TMPmostnemlehetShadetUjraszamolni;
extern uint8_t shadowmap_cullt_backra_kell_tenni;

// ---- frame timing and stamps (frame function) -------------------------------------
extern uint32_t CellShadingEltelt, CellShadingIdo;
extern uint8_t fenyszamlalo;             // 0..254, one step per frame

// ---- switches and light direction read by the drawer ---------------------------
extern uint8_t fenyiranyoscell;          // cel coordinate in shadow light 1's view
extern uint8_t NULLBAN_VETETTARNYEK_VOLUMENEK;
extern float FenySzoge[3];               // cel light direction
extern float FenyMatrixMD[16];           // model-view of shadow light 1

// ---- drawer bookkeeping ------------------------------------------------------------
extern uint32_t regitexr1;                          // slot last bound on unit 0
extern uint8_t ParosModellUjraszamolMutato[MAX_MODELL];

// ---- frame function: measurement, tint and switches ------------------------------
// (the screen tint and its target: world/screen_tint.h)
extern uint8_t utkozesekbe;              // run the physics step
extern uint8_t reszecskekbe;             // run the glued-particle step and the particle pass
extern uint8_t CellShadingFrissitesLetiltva;  // hold the cel refresh during the model pass
extern uint16_t cachetorolframe;         // ages the cast-shadow grid every second frame
extern uint8_t vx_savedShadowMapSwitch;  // shadow-map switch as the frame found it

// ---- projection ------------------------------------------------------------------
extern uint8_t specialisnemxyminoseglehet;  // shadow map in the fixed 512 x 512 viewport

// ---- post-processing: render targets, glow, composite, off-screen buffer ----------
extern int32_t UtolagosBLUR;             // extra blur steps
extern uint16_t TexturabaRenderelj;      // texture slot the frame is rendered into (0 screen)
extern uint32_t EmulaltTextura[11];      // GL names: 0..4 glow ring, 7/8 frame copies, 9/10 off-screen copies
extern uint32_t ArnyekKepTextura, ArnyekKepTextura2;  // blurred or coloured images of shadow maps 1 and 2
extern float hdrszinr, hdrszing, hdrszinb;  // glow colour
extern float HDRalapvilagossag;          // glow base brightness B
extern float hdrmotvilagos;              // current glow brightness, B .. 1.3 B
extern float szethuzasertek;             // current glow spread, 0 .. MAXszethuzasertek
extern float MAXszethuzasertek;
extern int32_t ALAPhdrprecizitas;        // glow capture size chosen by the setter
extern int32_t hdrprecizitas;            // glow capture size of this frame
extern uint8_t GLOBALmotionblurlehet;    // the glow follows camera motion
extern uint8_t specialisszinesHDR;       // coloured glow copies, per-resolution ring quads
extern int8_t sorostextura;              // newest ring texture, 0..4
extern uint8_t novekedhet;               // ring-advance counter
extern float xvolt, yvolt, zvolt;        // camera translation of the previous glow frame
extern float xrotvolt, yrotvolt, zrotvolt;  // camera angles of the previous glow frame
extern double forenderszethuzas;         // composite enlargement (used times 1.5)
extern double forendereltolas;           // composite offset
extern uint16_t pbuffer_arnyek_felbontasa;  // edge P of the off-screen buffer and targets 9, 10
extern uint32_t popkeptext7, popkeptext8;   // targets 7 and 8 while the off-screen buffer is current
extern int32_t tmpfelbontasx, tmpfelbontasy, tmpRENDERELESPRECIZITAS;  // sizes saved by the switch

// ---- shader slots ----------------------------------------------------------------
constexpr int MAX_SHADER = 128;
// Per slot: vertex shader object, fragment shader object, reserved (0),
// program object; program 0 is the fixed-function pipeline.
extern uint32_t Shaderek[MAX_SHADER][4];

// ---- shadows ---------------------------------------------------------------------
extern float ArnyekoloFenyHelyeX, ArnyekoloFenyHelyeY, ArnyekoloFenyHelyeZ;  // light 1 position
extern float ArnyekoloFenyIdeX, ArnyekoloFenyIdeY, ArnyekoloFenyIdeZ;        // light 1 aim
extern float ArnyekoloFenyHelyeX2, ArnyekoloFenyHelyeY2, ArnyekoloFenyHelyeZ2;  // light 2 position
extern float ArnyekoloFenyIdeX2, ArnyekoloFenyIdeY2, ArnyekoloFenyIdeZ2;        // light 2 aim
extern uint32_t ArnyekTextura, ArnyekTextura2;  // depth textures of shadow light 1 and 2 (GL names)
extern uint8_t ModellekNullbanSpecialisArnyeklehete;  // shadow maps allowed
extern uint8_t DuplaArnyek;              // second shadow light
extern uint8_t VetettArnyekLehete, VetettArnyekFrissithete;  // cast-shadow grid on, refreshed
constexpr int ARNYEKTERKEP_MERET = 96 * 48 * 96;
extern uint8_t ArnyekTerkep[ARNYEKTERKEP_MERET];  // cell (i, j, k) at i*4608 + j*96 + k
extern float arnyekkozpX, arnyekkozpY, arnyekkozpZ;  // grid centre, cell (48, 24, 48)

// ---- set up by engine initialisation ---------------------------------------------
extern uint32_t shaderTexture[1];                   // [0]: the 1-D cel ramp texture
extern uint8_t Lathatosagiinfoch[8192];             // immediate path's block-visibility stack
extern uint8_t van_pbuffer;                         // off-screen shadow buffer in use
extern uint32_t FeketeTexturaMt, FeherTexturaMt;    // slots of the black and white textures

// ---- limb drawer --------------------------------------------------------------------
// Frame stamp of the last cel refresh of each model's limb (255: never; the
// stamp itself runs 0..254), so that clones of one source share one refresh.
extern uint8_t utoljarafenyszamolva[MAX_MODELL][MAX_LIMB];
extern int32_t osszeslathatosag;                    // index into the stack below
extern float KorvonalSzine[3];                      // outline colour (black)
extern uint8_t VanOnarnyekIs;                       // self-shadowing polygon offsets
extern uint8_t Arnyekolhato;                        // grey shading by vertex colour
extern float MinimumFenyero;                        // darkest grey of grey shading

// ---- model pass: draw list, shadow capture, depth of field -----------------------
// Twice the model count: every listed model plus one copy per shadow-map caster.
constexpr int VX_DRAWLIST_MAX = 2 * MAX_MODELL;
extern uint32_t ModellekSzamaFeloptim[VX_DRAWLIST_MAX];    // model numbers
extern int32_t ModellekTavolsagaFeloptim[VX_DRAWLIST_MAX]; // sort keys
extern float Maximumlathatosag;              // view distance
extern uint8_t elsoArnyekRendereles;         // 0 while light 1 is captured, 1 for light 2
extern uint8_t DOF_vane;                     // depth of field on
extern int32_t DOFelmosas;                   // blur steps of the depth-of-field blur
extern uint8_t SPEC_DOUBLE_TALAJ_ALPHA_FIX;  // terrain in passes 5, 0, 1 instead of 3
extern uint8_t SpecialisVetettArnyekFrissitesLetiltva;  // keep the last shadow map
extern uint8_t pbufferthasznalnikellazarnyekokhoz;     // shadow maps into the off-screen buffer
extern float ArnyekRenderelesAlapszinR, ArnyekRenderelesAlapszinG, ArnyekRenderelesAlapszinB;
extern float FenyMatrixPJ[16], FenyMatrixPJ2[16], FenyMatrixMD2[16];
extern float KameraMatrixPJ[16], KameraMatrixMD[16], KameraMatrixPJ2[16], KameraMatrixMD2[16];
extern float EredmenyMatrix[16], EredmenyMatrix2[16], EredmenyMatrix22[16];
extern uint8_t ezenMostNehogyDOFlegyen[MAX_MODELL];  // 1 = in focus this frame
extern uint8_t TILOSRENDERELNI;              // 1 for a shadow-capture entry
extern uint8_t TILOS_ARNYALNI;               // 0 for a shadow-capture entry

// ---- per-limb steps --------------------------------------------------------------
extern uint8_t optTrueformBekapcs;           // curved-triangle tessellation of models on
extern float trueformMaxTav;                 // tessellation distance
extern uint8_t failsafetrueform_nincsvpuf;   // tessellated limbs not from vertex buffers
extern uint8_t ModellekNullbanArnyeklehete;  // planar shadows allowed
extern uint8_t NULLBAN_VETETTARNYEK_VOLUMENEK_NINCSALPHA;  // planar shadows opaque
extern float vetettarnyekokmaxlatotav;       // planar shadows only nearer than this
extern float ArnyekREV2szinR, ArnyekREV2szinG, ArnyekREV2szinB;  // receiver shadow grey
extern uint8_t fuzottmod;                    // drawer polygon mode, 0 after each limb

// ---- terrain and water drawing ---------------------------------------------------
extern float talajlatotav;                   // half the drawn window in cells
extern float talajFenyesseg;                 // brightness factor of the ground colours
extern float ArnyekSzinMinimum, VilagosSzinMinimum;  // limits of the slope shade
extern uint8_t TalajViz;                     // low ground translucent over the reflection
extern uint8_t viztukrozodesvan;             // the mirrored pass is drawn
extern uint8_t vizkivankapcsolva;            // build switch: no water surface
extern int32_t viztipus2ennyi;               // one past the last water frame
extern float viztipus2ittart;                // running position in the water frames
extern float hullamittart;                   // wave phase of the mirrored pass, degrees
extern uint32_t utolsotexturavoltCache;      // slot last bound by the ground drawer
extern double SzelX, SzelY, SzelZ, Szelero;  // wind of the grass, set by every terrain pass
// ---- overlays --------------------------------------------------------------------
constexpr int MAX_ATFEDES = 1024;
// Per overlay: x, y, r, g, b, a, target x, target y, speed, w, h, target r, g, b.
extern float AtfedesekInf[MAX_ATFEDES][14];
extern uint16_t AtfedesekInfS[MAX_ATFEDES][2];    // visible flag, texture slot
extern uint8_t AtfedesekAttetszoseg[MAX_ATFEDES]; // blend mode 0..5

// ---- on-screen texts ---------------------------------------------------------------
constexpr int MAX_SZOVEG = 512;
constexpr int SZOVEG_HOSSZ = 256;                  // bytes per text slot (254 characters + NUL)
extern uint8_t EgyeniSzovegekB[MAX_SZOVEG][2];     // on flag, drop-shadow flag
extern char EgyeniSzovegekC[MAX_SZOVEG][SZOVEG_HOSSZ];  // ISO-8859-2 text
extern float EgyeniSzovegekFloat[MAX_SZOVEG][6];   // x, y, r, g, b, a
extern int8_t EgyeniSzovegekTipus[MAX_SZOVEG];     // font number
extern uint8_t bugfix_LINESMOOTHLETILT;            // build switch: texts without smoothing and blending

// ---- lights ------------------------------------------------------------------------
constexpr int MAX_FENY = 128;
// Point lights: on (exactly 1.0 is on), world x, y, z, red, green, blue, radius.
extern float FenyParameterekGlobal[MAX_FENY][8];
extern uint8_t jatekkornyezettipus;          // 0 table only, 1 light at the hero, 2 at the eye

// ---- shadow setters and the cast-shadow grid stamp -------------------------------
extern float regisoxoghozzax, regisoxoghozzay, regisoxoghozzaz;  // last stamped grid point
extern uint8_t vx_gridStampCounter;          // alternates the grid stamping calls
