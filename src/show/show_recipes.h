// Building blocks of the show's segments: the notation the timeline is
// written in (model positions, camera glides and cuts, per-second steps,
// sine and cosine of degrees, overlay fades) and the recipes that several
// segments share (walk on the ground, credit fades, picture in picture, the
// greeting logo cycle, the smoke ring, falling apart).
#pragma once

#include <cstdint>

#include "world/instances.h"

struct ShowState;

// ---- notation ------------------------------------------------------------------

// World position of model m as placement takes it (the stored z negated back).
tagVEKTOR vx_pos(uint32_t m);
// v per second: one frame's step, v / fpss.
float vx_perSecond(float v);
// Sine and cosine of an angle in degrees, brought into 0..360 first.
float vx_sin(float degrees);
float vx_cos(float degrees);
// Glide the camera towards eye e looking at l: the targets, then one glide step.
void vx_glide(const tagVEKTOR& e, const tagVEKTOR& l, float speed, float damping);
// Cut the camera to eye e looking at l: a glide at speed -1.
void vx_cut(const tagVEKTOR& e, const tagVEKTOR& l, float damping);
// Show and hide model m.
void vx_show(uint32_t m);
void vx_hide(uint32_t m);
// Fade overlay n, where it stands, to white or to black at speed units per second.
void vx_fadeToWhite(unsigned n, float speed);
void vx_fadeToBlack(unsigned n, float speed);
// (rand() % n) / 10 as a float: 0, 0.1, ... (n - 1) / 10; 0 for n below 1.
float vx_randomTenths(int n);

// ---- recipes --------------------------------------------------------------------

// Walk on the ground: the walker 201 moves d units per second along z and
// stands on the terrain at its new place.
void vx_walkOnGround(float d);

// Credit overlay (30 or 31): created black or white, alpha 1, alpha blending.
void vx_creditCreate(unsigned n, float x, float y, float w, float h, const char* picture, bool white);
// Alpha of the credit overlays 30 and 31 follows their brightness (each frame, first).
void vx_creditCompensate();

// Picture in picture: a camera shot and the look of its pass.
struct vxShot {
    tagVEKTOR eye, look;
    float damping;
};
struct vxPipPass {
    bool glow;       // the glow permission saved at the start (else none)
    int32_t blur;    // extra blur steps
};
// Start of the passage: the glow permission is saved and switched off.
void vx_pipBegin(ShowState& s);
// One loop pass: the inner shot rendered into "1024b.tga", the main shot
// with the inset (overlay 14) and its frame picture (overlay 15) on top.
// Draws two frames.
void vx_pipFrame(ShowState& s, const vxShot& inner, vxPipPass innerPass, const vxShot& main,
                 vxPipPass mainPass);
// End of the passage: the saved glow permission comes back.
void vx_pipEnd(const ShowState& s);
// Texture slot the inner shot is rendered into: the slot of "1024b.tga",
// holding an R x R texture (an empty one of that size when the file did not
// load or has another size); on a screen 768 lines high, R lines by 16/15 R,
// so that the inset's picture ends at the screen's middle.
uint32_t vx_pipTarget(ShowState& s);

// Greeting logo cycle: the six logos created black in a row (overlays 50..55).
void vx_logoCycleCreate(ShowState& s);
// Advances the logo phase and lights the logo it points at; all six end lit after 3:48.
void vx_logoCycleStep(ShowState& s);
// Alpha of the six logos follows their brightness (each frame, last).
void vx_logoCycleCompensate();

// Smoke ring: emitters 11..16 created at the floor and pre-warmed; a, b := 0.
void vx_smokeRingCreate(ShowState& s);
// Advances the ring angles (degrees per second) and takes the six emitters'
// sines and cosines and those of b.
void vx_smokeRingAngles(ShowState& s, float aPerSecond, float bPerSecond);
// The ring's shapes: radius 2.6 squeezed by sin b and cos b, a radius that
// pulses with sin b, or radius 2.6 around a centre on a circle of 2.4.
enum class vxRing { Squeezed, Pulsing, Wandering };
// Moves emitters 11..16 onto the ring at the given height.
void vx_smokeRingPlace(const ShowState& s, vxRing shape, float height);
// The floating figure 232 bobs: e += 15 per second, height sin e + 2.
void vx_floatingFigureBob(ShowState& s);
// Shadow light 1 circles above the anchor 204: c += 10 per second.
void vx_shadowLightOrbit(ShowState& s);

// Falling apart of the hall 230 with the given strength and radius.
void vx_fallApart(float strength, float radius);
