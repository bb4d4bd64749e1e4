// Draw settings around the limb drawer: GL names of texture slots, the
// culling reset every draw uses, the outline rule of both drawing paths, the
// 2-D projection of the overlay and text passes, the shadow polygon offset,
// curved-triangle tessellation, single-texture stand-ins for the multitexture
// calls and small matrix helpers. (Per-model setters: resources/model_settings.h.)
#pragma once

#include <cstdint>

// The stand-ins below replace GL entry points, so they use GL's calling
// convention (it differs only on 32-bit Windows).
#ifdef _WIN32
#define VX_GLCALL __stdcall
#else
#define VX_GLCALL
#endif

// GL name of a texture slot; 0 for a slot outside the table.
uint32_t vx_textureName(uint32_t slot);

// Polygon offset off, back faces culled, culling on exactly when the model's
// cull flag is set.
void PolygonkezelesiTechnikaEllenoriz(uint32_t m);
// Screen coordinates for 2-D passes: pushes both matrices and sets x 0..1
// left to right, y 0..1 top to bottom; the model-view stack is current.
void vx_push2D();
// Pops what vx_push2D pushed; the model-view stack is current.
void vx_pop2D();
// The outline pass is due: cel shading on and the model within outline
// distance, with the outline allowed for a cel-shaded draw or forced for the
// model. Both drawing paths ask this.
bool vx_outlineDue();
// Line state of the outline pass: both faces as lines of the model's outline
// width, back faces culled, depth less-or-equal, in the outline colour.
void vx_outlineLineState();
// While a shadow map is taken: culling on with cullFace (GL_FRONT or
// GL_BACK) and the shadow polygon offset (the self-shadowing one when set);
// otherwise the offset is zero.
void vx_shadowPolygonOffset(uint32_t cullFace);

// Curved triangles of models allowed (1) or not (0).
void TrueformBekapcs(uint8_t on);
// Distance up to which models are tessellated.
void TrueformTavolsagMegad(float d);
// Switches curved-triangle tessellation on at the given level (-1 means 1).
void HaromszogTruformIndit(int32_t level);
// Switches curved-triangle tessellation off.
void HaromszogTruformLekapcsol();

// Without multitexturing: texture coordinate (s, t) of unit 0, whatever unit is named.
void VX_GLCALL NincsMultiTexCsakUgyTenniSimaUV(uint32_t unit, float s, float t);
// Without multitexturing: texture coordinate from two floats at st.
void VX_GLCALL NincsMultiTexCsakUgyTenniSimaUVf(uint32_t unit, const float* st);
// Without multitexturing: the cel coordinate c becomes a grey vertex colour.
void VX_GLCALL NincsMultiTexCsakUgyTenni(uint32_t unit, float c);
// Grey of cel coordinate c under the light model (what the stand-in above sends).
float vx_celGrey(float c, uint8_t lightModel);

// Transposes a 4x4 float matrix in place.
void transposeMatrix(float* m);
// Does nothing and returns 0: stored in place of an entry point the driver lacks.
float VX_GLCALL NullFv(float* a, float* b, float* c, float* d, float* e);

// ---- tessellation switches (set by TrueformBekapcs and TrueformTavolsagMegad) -------
extern uint8_t optTrueformBekapcs;           // curved-triangle tessellation of models on
extern float trueformMaxTav;                 // tessellation distance
