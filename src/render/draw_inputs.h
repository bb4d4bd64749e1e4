// Per-draw inputs of the limb drawer: what the per-limb steps of the model
// pass set before each draw, the frame stamps and the cel light that the
// drawer reads, and the drawer's bookkeeping that both drawing paths, the
// terrain and post-processing share. State only, and nothing else from render
// is included, so every module on the draw path can read it from below.
#pragma once

#include <cstdint>

#include "resources/resource_tables.h"

// ---- per-draw inputs (set per limb by the per-limb steps) ---------------------------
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
extern uint8_t elsoArnyekRendereles;     // 0 while light 1 is captured, 1 for light 2

// ---- frame stamps (advanced by the frame function) ------------------------------------
extern uint32_t CellShadingEltelt, CellShadingIdo;  // cel-refresh counter and its interval
extern uint8_t fenyszamlalo;             // 0..254, one step per frame

// ---- cel light: switches and light frame read by the drawer -------------------------
extern uint8_t fenyiranyoscell;          // cel coordinate in shadow light 1's view
extern float FenyMatrixMD[16];           // model-view of shadow light 1 (taken by the frame and the shadow capture)
extern float FenySzoge[3];               // cel light direction (set by engine initialisation)
extern uint32_t shaderTexture[1];        // [0]: the 1-D cel ramp texture (made by engine initialisation)
extern uint8_t NULLBAN_VETETTARNYEK_VOLUMENEK;  // planar-shadow layers

// ---- drawer bookkeeping ------------------------------------------------------------------
extern uint32_t regitexr1;                          // slot last bound on unit 0
extern uint8_t ParosModellUjraszamolMutato[MAX_MODELL];
// Frame stamp of the last cel refresh of each model's limb (255: never; the
// stamp itself runs 0..254), so that clones of one source share one refresh.
extern uint8_t utoljarafenyszamolva[MAX_MODELL][MAX_LIMB];
extern float KorvonalSzine[3];                      // outline colour (black)
extern uint8_t Arnyekolhato;                        // grey shading by vertex colour
extern float MinimumFenyero;                        // darkest grey of grey shading
