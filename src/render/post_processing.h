// Post-processing: render targets, numbered post steps (viewport reset,
// shadow-map copies, blur, render-to-texture copy), the glow ring, the
// composite of the rendered square onto the window and the off-screen buffer.
#pragma once

#include <cstdint>

// Creates the render targets (nothing when post-processing is forbidden);
// the post steps also create them the first time they need them.
void EmulaltTexturaElokeszit();
// One post step by code (3, 4, 5, 15, 19); other codes do nothing.
void brvoUtomuveletGLszakasz(int32_t code);
// The frame's post section: extra blur, glow ring, frame copy, glow capture
// and the composite onto the screen.
void vx_postProcessFrame();
// Sets the frame look: tint target and speed (speed < 0 jumps), glow colour
// and base brightness, glow size (8..512, powers of two only) and motion.
void brvoUtoFeldolgozas(float r, float g, float b, float speed, float glowR, float glowG,
                        float glowB, float glowBase, uint32_t size, bool motion);

// Makes the off-screen buffer for shadow maps; false at any missing prerequisite.
bool ElokeszitPBuffer();
// Switches rendering into (true) or out of (false) the off-screen buffer.
void PBufferKepCsere(bool on);
// Nothing to release: the buffer lives for the whole run.
void LeallitPBuffer();
// Shared by both platforms' buffer switch: saves the render sizes and the two
// screen-copy textures and puts the buffer's edge and targets 9, 10 in their
// place / restores them.
void vx_offscreenSizesIn();
void vx_offscreenSizesOut();

// ---- geometry of the passes ----------------------------------------------------------
// The square s (at least 1) and the frame quad's extent w x h in the 640 x 480
// view that maps the s x s picture of an R x R texture onto the whole view.
struct vxFrameQuad {
    int32_t s, w, h;
};
vxFrameQuad vx_frameQuad(int32_t R, int32_t screenY);
// Rectangle of the glow capture quad in the R x R view (x from 0 to x1, y
// from y0 to R); false for screen setups that the glow cannot capture.
bool vx_glowCaptureRect(int32_t R, int32_t s, int32_t screenX, int32_t screenY, int32_t k,
                        float& y0, float& x1);
// Rectangle of a ring quad in the 640 x 480 view: x0, x1, y0, y1.
void vx_glowRingRect(int32_t s, int32_t screenY, uint8_t special, float rect[4]);
// Glow size of this frame and the motion rule: brightens and draws the glow
// together while the camera moves, dims and spreads it while it rests;
// remembers the camera. True when the camera counts as moving.
bool vx_glowMotion();

// ---- post-processing state: render targets, glow, composite, off-screen buffer ----
extern int32_t UtolagosBLUR;             // extra blur steps
extern uint16_t TexturabaRenderelj;      // texture slot the frame is rendered into (0 screen)
extern uint32_t EmulaltTextura[11];      // GL names: 0..4 glow ring, 7/8 frame copies, 9/10 off-screen copies
extern uint32_t ArnyekTextura, ArnyekTextura2;  // depth textures of shadow light 1 and 2 (GL names)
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
extern uint8_t van_pbuffer;              // off-screen shadow buffer in use (set by engine initialisation)
extern uint16_t pbuffer_arnyek_felbontasa;  // edge P of the off-screen buffer and targets 9, 10
extern uint32_t popkeptext7, popkeptext8;   // targets 7 and 8 while the off-screen buffer is current
extern int32_t tmpfelbontasx, tmpfelbontasy, tmpRENDERELESPRECIZITAS;  // sizes saved by the switch
