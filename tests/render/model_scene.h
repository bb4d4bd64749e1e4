// Small scenes for the model-pass tests: a private polygon pool, helpers that
// place models and limbs by writing their table fields, and a recording limb
// drawer plus pass hooks that log what the pass does, in order.
#pragma once

#include <GL/glew.h>

#include <cstdint>
#include <string>
#include <vector>

#include "render/draw_inputs.h"
#include "render/limb_steps.h"
#include "render/model_pass.h"
#include "resources/resource_tables.h"

namespace vxscene {

constexpr int kPool = 256;
inline tagSOKSZOG records[kPool];
inline tagSOKSZOG* pointers[kPool];
inline uint32_t nextRecord = 1;

// Points the engine's pool at a private one (record 0 stays unused).
inline void usePool() {
    for (int i = 0; i < kPool; ++i) pointers[i] = &records[i];
    Modellek = pointers;
    MAX_SOKSZOGEK = kPool;
    OsszesBetoltottSokszog = kPool - 1;
    nextRecord = 1;
}

// A loaded, visible model with `limbs` limbs; root stored as given (x, y, -z).
inline void addModel(uint32_t m, float sx, float sy, float sz, uint32_t limbs = 1) {
    ModellekTulajdonsagai[m][0] = 1;
    ModellekTulajdonsagai[m][1] = limbs;
    ModellekTulajdonsagai[m][2] = 1;
    ModellekLimbTulajdonsagai[m][0][0] = sx;
    ModellekLimbTulajdonsagai[m][0][1] = sy;
    ModellekLimbTulajdonsagai[m][0][2] = sz;
}

// Gives limb l of m one triangle whose vertex 0 sits at (x, y, z) in model space.
inline void addLimbTriangle(uint32_t m, uint32_t l, float x, float y, float z) {
    uint32_t i = nextRecord++;
    float* v = records[i].v;
    for (int k = 0; k < 24; ++k) v[k] = 0.0f;
    v[5] = x;
    v[6] = y;
    v[7] = z;
    ModellekLimbTulajdonsagaiO[m][l][3] = i;
    ModellekLimbTulajdonsagaiO[m][l][4] = i;
}

// The per-draw globals as the drawer saw them at one call.
struct Draw {
    uint32_t model, limb, first, last;
    uint8_t blend;
    float value;
    uint8_t cel, outline, outlineOpt, forced;
    float width;
    uint32_t tex1, tex2;
    uint8_t multi, tint;
    float r, g, b;
    uint8_t vbuf, redraw, casterPass, cull;
    float modelview[16];
};

inline std::vector<Draw> draws;
inline std::vector<std::string> trace;

inline void recordDraw(uint32_t first, uint32_t last) {
    Draw d{};
    d.model = JelenlegiModell;
    d.limb = JelenlegiLimb;
    d.first = first;
    d.last = last;
    d.blend = Alphablendelj;
    d.value = AlphablendeljErtek;
    d.cel = MostCellShadingLehet;
    d.outline = KorvonalKirajzolhat;
    d.outlineOpt = KorvonalKirajzolOpt;
    d.forced = KorvonalMindenkeppenKirajzol;
    d.width = KorvonalSzelessege;
    d.tex1 = texturareteg1;
    d.tex2 = texturareteg2;
    d.multi = IttMultiTexturazasVan;
    d.tint = SpecialisSzinezesItt;
    d.r = SpecialisPiros;
    d.g = SpecialisKek;
    d.b = SpecialisZold;
    d.vbuf = VideokartyabaPuffereltE;
    d.redraw = TMPmostazonoszujrair;
    d.casterPass = shadowmap_cullt_backra_kell_tenni;
    d.cull = MODELL_CULL_VANE[JelenlegiModell];
    glGetFloatv(GL_MODELVIEW_MATRIX, d.modelview);
    draws.push_back(d);
    trace.push_back("draw " + std::to_string(d.model) + "/" + std::to_string(d.limb));
}

inline void recordPost(int32_t code) { trace.push_back("post " + std::to_string(code)); }
inline void recordTerrain(char pass) { trace.push_back("terrain " + std::to_string(int(pass))); }

// Installs the recorders and clears the logs.
inline void record() {
    draws.clear();
    trace.clear();
    vx_limbDrawer = recordDraw;
    vx_passHooks = {recordPost, recordTerrain};
}

}  // namespace vxscene
