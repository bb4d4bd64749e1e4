// Immediate-mode limb drawing: plans the 1000-triangle runs of a limb against
// the view, sends them with glBegin/glEnd in one of four vertex formats, and
// outlines exactly the triangles drawn as black lines.
#include "render/immediate_draw.h"

#include "platform_gl.h"

#include <algorithm>

#include "core/core_globals.h"
#include "render/cel_shading.h"
#include "render/draw_inputs.h"
#include "render/draw_settings.h"
#include "render/limb_culling.h"
#include "resources/resource_tables.h"

// ---- state declared in render/immediate_draw.h ----
uint8_t Lathatosagiinfoch[8192];
int32_t osszeslathatosag = 1;

namespace {

constexpr uint64_t RUN = SOKSZOG_BLOKK;

// Texture coordinate of unit 0 (unit 0 is the only one without multitexturing).
inline void texCoord0(float s, float t) {
    if (multitexturing) glMultiTexCoord2fARB(GL_TEXTURE0_ARB, s, t);
    else glTexCoord2f(s, t);
}

inline void sendTriangle(vxVertexFormat format, const tagSOKSZOG& tri, const float M[16], uint32_t m) {
    const float* v = tri.v;
    switch (format) {
    case vxVertexFormat::Cel: {
        float cel[3];
        vx_celTriangle(tri, M, m, cel);
        for (int k = 0; k < 3; ++k) {
            texCoord0(v[8 * k], v[8 * k + 1]);
            if (multitexturing) glMultiTexCoord1fARB(GL_TEXTURE1_ARB, cel[k]);
            glVertex3fv(&v[8 * k + 5]);
        }
        break;
    }
    case vxVertexFormat::TwoLayer:
        for (int k = 0; k < 3; ++k) {
            glMultiTexCoord2fARB(GL_TEXTURE0_ARB, v[8 * k], v[8 * k + 1]);
            glMultiTexCoord2fARB(GL_TEXTURE1_ARB, v[8 * k], v[8 * k + 1] / 1.2f);
            glVertex3fv(&v[8 * k + 5]);
        }
        break;
    case vxVertexFormat::Plain:
        for (int k = 0; k < 3; ++k) {
            texCoord0(v[8 * k], v[8 * k + 1]);
            glVertex3fv(&v[8 * k + 5]);
        }
        break;
    case vxVertexFormat::Grey: {
        const float lo = MinimumFenyero;
        for (int k = 0; k < 3; ++k) {
            float abc[3];
            vx_celComponents(M, &v[8 * k + 2], abc);
            float g = lo + (1.0f - lo) * (abc[0] * FenySzoge[0] + abc[1] * FenySzoge[1] + abc[2] * FenySzoge[2]);
            texCoord0(v[8 * k], v[8 * k + 1]);
            glColor4f(g, g, g, 1.0f);
            glVertex3fv(&v[8 * k + 5]);
        }
        break;
    }
    }
}

// Appends run r to the outline list, trimmed to first..last and without the
// triangle a previous run already covers.
void addOutline(std::vector<vxTriangleRun>& out, uint64_t from, uint64_t to, uint32_t first, uint32_t last) {
    from = std::max<uint64_t>(from, first);
    to = std::min<uint64_t>(to, last);
    if (!out.empty() && from <= static_cast<uint64_t>(out.back().last) + 1) {
        if (to > out.back().last) out.back().last = static_cast<uint32_t>(to);
        return;
    }
    if (from <= to) out.push_back({static_cast<uint32_t>(from), static_cast<uint32_t>(to)});
}

}  // namespace

void vx_planImmediate(uint32_t first, uint32_t last, vxVertexFormat format,
                      const std::function<bool(uint32_t block)>& blockVisible,
                      vxImmediatePlan& plan) {
    plan.fill.clear();
    plan.tests.clear();
    plan.outline.clear();
    if (first > last) return;

    // cur..end-1 is the next run; after each run the block holding cur is
    // tested, also the one just past the range.
    const uint64_t E = static_cast<uint64_t>(last) + 1;
    uint64_t cur = first;
    uint64_t end = format == vxVertexFormat::TwoLayer ? cur + 1 : cur;
    for (;;) {
        if (end > cur) {
            plan.fill.push_back({static_cast<uint32_t>(cur), static_cast<uint32_t>(end - 1)});
            addOutline(plan.outline, cur, end - 1, first, last);
        }
        cur = end;
        const bool visible = blockVisible(static_cast<uint32_t>(std::min<uint64_t>(cur / RUN, UINT32_MAX)));
        plan.tests.push_back(visible ? 1 : 0);
        if (visible) {
            end = std::min(cur + RUN, E);
            // Runs are kept even (the plain format was sent in pairs): start
            // one triangle earlier, which sends the one before the run again.
            // Record 0 has nothing before it.
            if (((end - cur) & 1) && cur > 0) --cur;
        } else {
            cur += RUN;
            end += RUN;
        }
        if (cur >= E) break;
    }
}

void vx_drawImmediate(uint32_t first, uint32_t last, const float M[16]) {
    const uint32_t m = JelenlegiModell;
    const bool cel = VanCellShading == 1 && MostCellShadingLehet == 1;
    const vxVertexFormat format = cel                          ? vxVertexFormat::Cel
                                  : IttMultiTexturazasVan == 1 ? vxVertexFormat::TwoLayer
                                  : Arnyekolhato == 0          ? vxVertexFormat::Plain
                                                               : vxVertexFormat::Grey;

    // Set-up.
    if (cel && multitexturing) {
        glActiveTextureARB(GL_TEXTURE1_ARB);
        glEnable(GL_TEXTURE_1D);
        glBindTexture(GL_TEXTURE_1D, shaderTexture[0]);
    }
    PolygonkezelesiTechnikaEllenoriz(m);
    vx_shadowPolygonOffset(GL_FRONT);
    if (TMPmostazonoszujrair == 1 || Alphablendelj == 1) glDepthFunc(GL_LEQUAL);
    if (format == vxVertexFormat::TwoLayer) {
        // Layer 2 on unit 0, layer 1 on unit 1, where the 2-D texture takes
        // precedence over the ramp; the colour is plain white.
        glActiveTextureARB(GL_TEXTURE1_ARB);
        glEnable(GL_TEXTURE_1D);
        glBindTexture(GL_TEXTURE_1D, shaderTexture[0]);
        glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
        glActiveTextureARB(GL_TEXTURE0_ARB);
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, vx_textureName(texturareteg2));
        regitexr1 = 0;
        glActiveTextureARB(GL_TEXTURE1_ARB);
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, vx_textureName(texturareteg1));
    }

    // Fill pass.
    static vxImmediatePlan plan;
    vx_planImmediate(first, last, format, vx_blockVisible, plan);
    for (uint8_t r : plan.tests) {
        osszeslathatosag = std::min(osszeslathatosag, 8000) + 1;
        Lathatosagiinfoch[osszeslathatosag] = r;
    }
    glBegin(GL_TRIANGLES);
    for (const vxTriangleRun& run : plan.fill)
        for (uint64_t i = run.first; i <= run.last; ++i) sendTriangle(format, *Modellek[i], M, m);
    glEnd();

    PolygonkezelesiTechnikaEllenoriz(m);
    if (Alphablendelj != 0) {
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    glEnable(GL_CULL_FACE);
    if (multitexturing) {
        glActiveTextureARB(GL_TEXTURE1_ARB);
        glDisable(GL_TEXTURE_1D);
        glDisable(GL_TEXTURE_2D);
        glActiveTextureARB(GL_TEXTURE0_ARB);
    }
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_TEXTURE_1D);

    // Outline pass: the same triangles as black lines, back faces culled.
    if (!plan.tests.empty() && vx_outlineDue()) {
        vx_outlineLineState();
        glBegin(GL_TRIANGLES);
        for (const vxTriangleRun& run : plan.outline)
            for (uint64_t i = run.first; i <= run.last; ++i) {
                const float* v = Modellek[i]->v;
                glVertex3fv(&v[5]);
                glVertex3fv(&v[13]);
                glVertex3fv(&v[21]);
            }
        glEnd();
    }
    // The drawer returns the rest of the state to rest.
}
