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

// ---- projection ---------------------------------------------------------------------
extern uint8_t specialisnemxyminoseglehet;  // 1 while a shadow map renders in the fixed 512 mode

// ---- frame function: switches ---------------------------------------------------------
extern uint8_t DuplaArnyek;                  // second shadow light

// ---- shadows: shadow lights and depth textures ---------------------------------------
extern float ArnyekoloFenyHelyeX, ArnyekoloFenyHelyeY, ArnyekoloFenyHelyeZ;
extern float ArnyekoloFenyIdeX, ArnyekoloFenyIdeY, ArnyekoloFenyIdeZ;
extern float ArnyekoloFenyHelyeX2, ArnyekoloFenyHelyeY2, ArnyekoloFenyHelyeZ2;
extern float ArnyekoloFenyIdeX2, ArnyekoloFenyIdeY2, ArnyekoloFenyIdeZ2;
extern uint32_t ArnyekTextura, ArnyekTextura2;  // depth textures of shadow light 1 and 2 (GL names)

// ---- model pass: draw list, shadow capture, depth of field --------------------------
// Twice the model count: every listed model plus one copy per shadow-map caster.
constexpr int VX_DRAWLIST_MAX = 2 * MAX_MODELL;
extern uint32_t ModellekSzamaFeloptim[VX_DRAWLIST_MAX];    // model numbers
extern int32_t ModellekTavolsagaFeloptim[VX_DRAWLIST_MAX]; // sort keys
extern float Maximumlathatosag;              // view distance
extern uint8_t DOF_vane;                     // depth of field on
extern int32_t DOFelmosas;                   // blur steps of the depth-of-field blur
extern uint8_t ModellekNullbanSpecialisArnyeklehete;  // shadow maps allowed
extern uint8_t SPEC_DOUBLE_TALAJ_ALPHA_FIX;  // terrain in passes 5, 0, 1 instead of 3
extern uint8_t SpecialisVetettArnyekFrissitesLetiltva;  // keep the last shadow map
extern uint8_t van_pbuffer, pbufferthasznalnikellazarnyekokhoz;
extern float ArnyekRenderelesAlapszinR, ArnyekRenderelesAlapszinG, ArnyekRenderelesAlapszinB;
extern float FenyMatrixPJ[16], FenyMatrixPJ2[16], FenyMatrixMD2[16];
extern float KameraMatrixPJ[16], KameraMatrixMD[16], KameraMatrixPJ2[16], KameraMatrixMD2[16];
extern float EredmenyMatrix[16], EredmenyMatrix2[16], EredmenyMatrix22[16];
extern uint8_t ezenMostNehogyDOFlegyen[MAX_MODELL];  // 1 = in focus this frame
extern uint8_t elsoArnyekRendereles;         // 0 capturing light 1, 1 light 2
extern uint8_t TILOSRENDERELNI;              // 1 for a shadow-capture entry
extern uint8_t TILOS_ARNYALNI;               // 0 for a shadow-capture entry

// ---- per-limb steps --------------------------------------------------------------------
extern uint8_t optTrueformBekapcs;           // curved-triangle tessellation of models on
extern float trueformMaxTav;                 // tessellation distance
extern uint8_t failsafetrueform_nincsvpuf;   // tessellated limbs not from vertex buffers
extern uint8_t ModellekNullbanArnyeklehete;  // planar shadows allowed
extern uint8_t NULLBAN_VETETTARNYEK_VOLUMENEK_NINCSALPHA;  // planar shadows opaque
extern float vetettarnyekokmaxlatotav;       // planar shadows only nearer than this
extern float ArnyekREV2szinR, ArnyekREV2szinG, ArnyekREV2szinB;  // receiver shadow grey
extern uint8_t fuzottmod;                    // drawer polygon mode, 0 after each limb
