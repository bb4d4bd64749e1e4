// The draw list and the model pass of one frame: sorting by distance, the
// shadow-map capture, depth of field, terrain hooks and the per-limb steps.
#pragma once

#include <cstdint>

#include "resources/resource_tables.h"

// The sorted draw list of one frame (entries live in ModellekSzamaFeloptim
// and ModellekTavolsagaFeloptim).
struct vxDrawPlan {
    int n;      // models listed
    int total;  // n plus one copy per shadow-map caster
    int B;      // index of the first caster copy (n without copies)
};

// Calls of the pass into post-processing and terrain drawing; tests replace
// them to record the order of the pass's steps.
struct vxPassHooks {
    void (*post)(int32_t code);
    void (*terrain)(char pass);
};
extern vxPassHooks vx_passHooks;

// Sort key of a squared distance: truncated toward zero, low 32 bits.
int32_t vx_distanceKey(float d2);
// True when m draws into the shadow map this frame.
bool vx_isCaster(uint32_t m);
// Builds, sorts and extends the draw list (no GL); also records which
// depth-of-field models are in focus.
vxDrawPlan vx_buildDrawList();
// True when entry k is drawn only into the shadow map.
bool vx_isCaptureEntry(const vxDrawPlan& plan, int k);
// Limbs 1..L of model m in drawing order; returns L (0 when none).
int vx_limbOrder(uint32_t m, uint32_t* order);
// Depth-of-field state step for the next drawn model: returns how many blur
// steps to run before drawing it (state 0 none blurred yet, 1 blurred models
// drawn, 2 blur applied).
int vx_dofStep(uint8_t& state, bool blurred, int32_t blurSteps);

// Builds and sorts the draw list and draws it, then closes the pass.
void vx_modelPass();

// ---- model pass state: draw list, shadow capture, depth of field -----------------
// (light 1's model-view FenyMatrixMD and the capture flag elsoArnyekRendereles,
// which the per-limb steps and the drawer read: render/draw_inputs.h)
// Twice the model count: every listed model plus one copy per shadow-map caster.
constexpr int VX_DRAWLIST_MAX = 2 * MAX_MODELL;
extern uint32_t ModellekSzamaFeloptim[VX_DRAWLIST_MAX];    // model numbers
extern int32_t ModellekTavolsagaFeloptim[VX_DRAWLIST_MAX]; // sort keys
extern float Maximumlathatosag;              // view distance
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
