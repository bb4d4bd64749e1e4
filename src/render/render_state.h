// Global state of the renderer: the per-draw inputs that the model pass sets
// before each limb-drawer call, frame stamps shared by the frame function and
// the drawer, and the drawer's own bookkeeping.
#pragma once

#include <cstdint>

#include "resources/resource_tables.h"

// ---- per-draw inputs (set per limb by the model pass) -----------------------
extern uint32_t JelenlegiModell, JelenlegiLimb;
extern uint8_t Alphablendelj;            // blend mode
extern float AlphablendeljErtek;         // blend value of the mode
extern uint8_t SpecialisSzinezesItt;
extern float SpecialisPiros, SpecialisKek, SpecialisZold;  // red, green, blue in this order
extern uint32_t texturareteg1, texturareteg2;
extern uint8_t IttMultiTexturazasVan;
extern uint8_t MostCellShadingLehet;
extern uint8_t KorvonalKirajzolhat, KorvonalKirajzolOpt, KorvonalMindenkeppenKirajzol;
extern float KorvonalSzelessege;
extern uint8_t VideokartyabaPuffereltE;
extern float egeszeltolasx, egeszeltolasy, egeszeltolasz;
extern uint8_t TMPmostazonoszujrair;
extern uint8_t TMPmostnemlehetShadetUjraszamolni;
extern uint8_t shadowmap_cullt_backra_kell_tenni;

// ---- frame timing and stamps (frame function) -------------------------------------
extern double fps, fpss;                 // measured rate; the same clamped to MinFPS..MaxFPS
extern double benchmarkfps;
extern float MinFPS, MaxFPS;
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

// ---- set up by engine initialisation ---------------------------------------------
extern uint32_t shaderTexture[1];                   // [0]: the 1-D cel ramp texture
extern uint8_t Lathatosagiinfoch[8192];             // immediate path's block-visibility stack
extern uint8_t van_pbuffer;                         // off-screen shadow buffer in use
extern uint32_t FeketeTexturaMt, FeherTexturaMt;    // slots of the black and white textures
