// Draw settings around the limb drawer: texture names, the culling reset that
// both drawing paths run before and after their triangles, their outline rule
// and line state, the 2-D projection, the shadow polygon offset, PN-triangle
// tessellation and the stand-ins used when the card has no multitexturing.
#include "render/draw_settings.h"

#include "platform_gl.h"

#include <utility>

#include "core/core_globals.h"
#include "render/draw_inputs.h"
#include "render/shadows.h"
#include "resources/resource_tables.h"

// ---- state declared in render/draw_settings.h ----
uint8_t optTrueformBekapcs = 1;
float trueformMaxTav = 15.0f;

namespace {

bool validModel(uint32_t m) { return m < static_cast<uint32_t>(MAX_MODELL); }

}  // namespace

uint32_t vx_textureName(uint32_t slot) {
    return slot < static_cast<uint32_t>(MAX_TEXTURA) ? texture[slot] : 0;
}

void vx_push2D() {
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, 1, 1, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
}

void vx_pop2D() {
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}

bool vx_outlineDue() {
    return (VanCellShading && KorvonalKirajzolOpt && KorvonalKirajzolhat && MostCellShadingLehet == 1) ||
           (KorvonalMindenkeppenKirajzol == 1 && VanCellShading && KorvonalKirajzolOpt);
}

void vx_outlineLineState() {
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    glLineWidth(KorvonalSzelessege);
    glCullFace(GL_BACK);
    glDepthFunc(GL_LEQUAL);
    glColor4f(KorvonalSzine[0], KorvonalSzine[1], KorvonalSzine[2], 1.0f);
}

// The two drawing paths cull opposite faces while a shadow map is taken.
void vx_shadowPolygonOffset(uint32_t cullFace) {
    if (shadowmap_cullt_backra_kell_tenni) {
        glEnable(GL_CULL_FACE);
        glCullFace(cullFace);
        glEnable(GL_POLYGON_OFFSET_FILL);
        if (VanOnarnyekIs) {
            if (atifixBUG) glPolygonOffset(-27.5f, -28.5f); else glPolygonOffset(-0.7f, -0.7f);
        } else {
            if (atifixBUG) glPolygonOffset(3.0f, 6.0f); else glPolygonOffset(1.0f, 1.0f);
        }
    } else {
        glPolygonOffset(0.0f, 0.0f);
    }
}

void PolygonkezelesiTechnikaEllenoriz(uint32_t m) {
    glDisable(GL_POLYGON_OFFSET_FILL);
    glCullFace(GL_BACK);
    if (validModel(m) && MODELL_CULL_VANE[m]) glEnable(GL_CULL_FACE);
    else glDisable(GL_CULL_FACE);
}

void TrueformBekapcs(uint8_t on) { optTrueformBekapcs = on; }

void TrueformTavolsagMegad(float d) { trueformMaxTav = d; }

void HaromszogTruformIndit(int32_t level) {
    if (!TrueForm) return;
    glEnable(GL_PN_TRIANGLES_ATI);
    // Each parameter is skipped while the entry point is missing.
    if (glPNTrianglesiATI)
        glPNTrianglesiATI(GL_PN_TRIANGLES_TESSELATION_LEVEL_ATI, level == -1 ? 1 : level);
    if (glPNTrianglesiATI)
        glPNTrianglesiATI(GL_PN_TRIANGLES_POINT_MODE_ATI, GL_PN_TRIANGLES_POINT_MODE_CUBIC_ATI);
    if (glPNTrianglesiATI)
        glPNTrianglesiATI(GL_PN_TRIANGLES_NORMAL_MODE_ATI, GL_PN_TRIANGLES_NORMAL_MODE_QUADRATIC_ATI);
}

void HaromszogTruformLekapcsol() {
    if (TrueForm) glDisable(GL_PN_TRIANGLES_ATI);
}

void VX_GLCALL NincsMultiTexCsakUgyTenniSimaUV(uint32_t, float s, float t) { glTexCoord2f(s, t); }

void VX_GLCALL NincsMultiTexCsakUgyTenniSimaUVf(uint32_t, const float* st) { glTexCoord2fv(st); }

// Light model 3 has three bands: the ramp's dark half squeezed into 0.1..0.55,
// then two flat greys.
float vx_celGrey(float c, uint8_t lightModel) {
    if (lightModel != 3) return c;
    if (c <= 0.9f) return static_cast<float>(0.5 * c + 0.1);
    if (c <= 0.93f) return 0.6f;
    return 0.8f;
}

void VX_GLCALL NincsMultiTexCsakUgyTenni(uint32_t, float c) {
    c = vx_celGrey(c, fenymodell);
    if (SpecialisSzinezesItt) glColor3f(c * SpecialisPiros, c * SpecialisKek, c * SpecialisZold);
    else glColor3f(c, c, c);
}

void transposeMatrix(float* m) {
    if (!m) return;
    std::swap(m[1], m[4]);
    std::swap(m[2], m[8]);
    std::swap(m[3], m[12]);
    std::swap(m[6], m[9]);
    std::swap(m[7], m[13]);
    std::swap(m[11], m[14]);
}

float VX_GLCALL NullFv(float*, float*, float*, float*, float*) { return 0.0f; }
