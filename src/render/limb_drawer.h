// The limb drawer: draws pool triangles first..last of the current model and
// limb with blend mode, texture layers, cel shading and outline; its per-draw
// inputs, which the model pass sets before each call, and its bookkeeping.
#pragma once

#include <cstdint>

#include "resources/resource_tables.h"

// Draws one limb from the per-draw globals (JelenlegiModell, JelenlegiLimb,
// blend mode, texture layers, cel and outline permissions); the model's
// transform is already on the model-view matrix.
void BrvoRenderModell(uint32_t first, uint32_t last);

// Blend mode and value of an ordinary draw from a limb's blend value a.
void vx_blendFromLimbValue(float a, uint8_t& mode, float& value);

// Sets blending, depth writes, depth function and colour for Alphablendelj and
// AlphablendeljErtek, with the special colour when SpecialisSzinezesItt is 1.
void vx_setBlendMode();

// The normal n turned by the upper-left 3x3 of M (column-major), each
// component clamped into 0.05..0.99.
void vx_celComponents(const float M[16], const float n[3], float abc[3]);

// Cel coordinates of the three vertices of triangle t for model m: the clamped
// turned normal against FenySzoge, darkened by the cast-shadow grid when that
// grid is on; stamps the triangle into the grid when the model casts into it.
void vx_celTriangle(const tagSOKSZOG& t, const float M[16], uint32_t m, float out[3]);

// Whether the pool block (1000 indices) may be seen, its box moved by the
// model's root position; blocks past the table count as visible.
bool vx_blockVisible(uint32_t block);

// Decides whether this draw of limb l of model m refreshes a cel-coordinate
// buffer: returns the model whose record is recomputed (the source for a
// clone) or -1, and stamps that record with the frame. Advances the model's
// parity bit once per frame.
int32_t vx_celRefreshTarget(uint32_t m, uint32_t l);

// Recomputes the cel-coordinate buffer of limb l in target's record for
// triangles first..last with matrix M.
void vx_celRecompute(uint32_t target, uint32_t l, uint32_t first, uint32_t last, const float M[16]);

// GL name of a texture slot; 0 for a slot outside the table.
uint32_t vx_textureName(uint32_t slot);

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

// ---- switches and light direction read by the drawer ---------------------------
extern uint8_t fenyiranyoscell;          // cel coordinate in shadow light 1's view
extern uint8_t NULLBAN_VETETTARNYEK_VOLUMENEK;
extern float FenySzoge[3];               // cel light direction (set by engine initialisation)
extern uint32_t shaderTexture[1];        // [0]: the 1-D cel ramp texture (made by engine initialisation)

// ---- drawer bookkeeping ------------------------------------------------------------
extern uint32_t regitexr1;                          // slot last bound on unit 0
extern uint8_t ParosModellUjraszamolMutato[MAX_MODELL];
// Frame stamp of the last cel refresh of each model's limb (255: never; the
// stamp itself runs 0..254), so that clones of one source share one refresh.
extern uint8_t utoljarafenyszamolva[MAX_MODELL][MAX_LIMB];
extern float KorvonalSzine[3];                      // outline colour (black)
extern uint8_t Arnyekolhato;                        // grey shading by vertex colour
extern float MinimumFenyero;                        // darkest grey of grey shading
