// Per-limb steps of the model pass: occlusion test, lights, blend and cel
// permissions, textures, the model transform, outline width, cloth phases,
// streaming, tint, tessellation and the up to four limb-drawer calls.
#pragma once

#include <cstdint>

// Shadow-capture phase of the current frame.
enum vxCapturePhase : uint8_t {
    VX_CAPTURE_NOT_STARTED = 0,
    VX_CAPTURE_RUNNING = 1,
    VX_CAPTURE_DONE = 2,
};

// What the model pass knows about the entry whose limbs are being drawn.
struct vxLimbContext {
    uint32_t model;
    float d;              // distance from the eye (0 for models up to 199)
    bool captureEntry;    // drawn only into the shadow map
    uint8_t phase;        // vxCapturePhase
    bool shadowInUse;     // a shadow map is in use this frame
};

// The limb drawer that the steps call; tests replace it to record the
// per-draw globals at each call. Defaults to BrvoRenderModell.
using vxLimbDrawFn = void (*)(uint32_t first, uint32_t last);
extern vxLimbDrawFn vx_limbDrawer;

// Cel-shading and outline permission from the header's outline mode.
void vx_celPermissions(uint32_t outlineMode, uint8_t& cel, uint8_t& outline);
// Outline permission and width by distance d, outline distance C and base
// width; the width is left untouched when the model is beyond C.
void vx_outlineDistance(float d, float C, float base, uint8_t& opt, float& width);
// Tessellation level for the model's and the limb's mode at distance d
// (T = tessellation distance): 0 none, else 2 or 3.
int vx_tessellationLevel(uint8_t modelMode, uint8_t limbMode, float d, float T);
// Arc rotation: from stored X and Y (degrees) the angles about x, z and y.
void vx_arcRotation(float X, float Y, float& xAngle, float& zAngle, float& yAngle);
// Advances the model's two cloth phases by one step of its phase speed.
void vx_advanceClothPhases(uint32_t m);
// True when limb l of model m is hidden behind one of the model's listed occluders.
bool vx_limbHidden(uint32_t m, uint32_t l);
// Runs every step for limb l of the context's model (GL context required).
void vx_limbSteps(const vxLimbContext& ctx, uint32_t l);

// ---- per-limb step switches ----------------------------------------------------------
extern uint8_t failsafetrueform_nincsvpuf;   // tessellated limbs not from vertex buffers
extern uint8_t ModellekNullbanArnyeklehete;  // planar shadows allowed
extern uint8_t NULLBAN_VETETTARNYEK_VOLUMENEK_NINCSALPHA;  // planar shadows opaque
extern float vetettarnyekokmaxlatotav;       // planar shadows only nearer than this
extern float ArnyekREV2szinR, ArnyekREV2szinG, ArnyekREV2szinB;  // receiver shadow grey
extern uint8_t fuzottmod;                    // drawer polygon mode, 0 after each limb
extern uint32_t FeketeTexturaMt, FeherTexturaMt;  // slots of the black and white textures (engine initialisation)
