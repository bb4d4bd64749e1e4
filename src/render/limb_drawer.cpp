// The limb drawer: chooses between the vertex-buffer and the immediate path,
// culls limbs behind the eye, sets the common state and blend mode, keeps the
// cel-coordinate buffers of vertex-buffer limbs fresh, and leaves GL resting.
#include "render/limb_drawer.h"

#include "platform_gl.h"

#include <cstring>

#include "core/core_globals.h"
#include "core/polygon_pool.h"
#include "render/cel_shading.h"
#include "render/draw_inputs.h"
#include "render/draw_settings.h"
#include "render/immediate_draw.h"
#include "render/limb_culling.h"
#include "render/vertex_buffer_path.h"
#include "resources/resource_tables.h"

namespace {

// Frame stamp at which each model's parity bit was last advanced (255: never).
// The bit moves once per model and frame, so every limb of a model shares one
// decision instead of alternating limb by limb.
uint8_t celParityFrame[MAX_MODELL];
[[maybe_unused]] const bool celParityCleared =
    (std::memset(celParityFrame, 0xFF, sizeof celParityFrame), true);

// Source of a clone whose source still holds a mesh; 0 for an ordinary model,
// MAX_MODELL for a clone whose source is gone.
uint32_t liveSource(uint32_t m) {
    uint32_t s = klonvagyoke[m];
    if (s == 0) return 0;
    if (s >= static_cast<uint32_t>(MAX_MODELL) || ModellekTulajdonsagai[s][VX_HEADER_LOADED] == 0)
        return MAX_MODELL;
    return s;
}

// What every draw leaves behind, whichever path ran.
void restingState(uint32_t m) {
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glCullFace(GL_BACK);
    if (MODELL_CULL_VANE[m]) glEnable(GL_CULL_FACE); else glDisable(GL_CULL_FACE);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glDisable(GL_BLEND);
    if (multitexturing) glActiveTextureARB(GL_TEXTURE0_ARB);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}

// Vertex-buffer path: refresh the cel buffer when due, then draw the buffers.
void drawBuffered(uint32_t m, uint32_t l, uint32_t first, uint32_t last, const float M[16]) {
    int32_t target = vx_celRefreshTarget(m, l);
    if (target >= 0) vx_celRecompute(static_cast<uint32_t>(target), l, first, last, M);
    // A clone draws with its source's records as they stand now, so buffers
    // the source replaced or deleted since are never used.
    uint32_t s = liveSource(m);
    if (s != 0) ModellekVideoH[m][l] = ModellekVideoH[s][l];
    BrvoRenderVpuff(m, l);
    if (Alphablendelj == 7 || Alphablendelj == 8) glDisable(GL_STENCIL_TEST);
}

}  // namespace

void vx_blendFromLimbValue(float a, uint8_t& mode, float& value) {
    if (a > 0.02f) { mode = 1; value = a; }
    else { mode = 0; value = 1.0f; }
    if (a > 1.0f && a <= 2.0f) { mode = 20; value = a; }
    if (a < 0.0f) { mode = 1; value = -a; }
}

void vx_setBlendMode() {
    const float v = AlphablendeljErtek;
    bool colourSet = true;
    switch (Alphablendelj) {
    case 0:
        if (SpecialisSzinezesItt == 1) {
            glDisable(GL_BLEND);
            glColor4f(SpecialisPiros, SpecialisKek, SpecialisZold, 1.0f);
        } else {
            glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
        }
        return;  // opaque: the special colour keeps alpha 1
    case 12:
        glDepthMask(GL_FALSE);
        [[fallthrough]];
    case 1:
        glEnable(GL_BLEND);
        if (v > 0.98f) {
            glBlendFunc(GL_DST_COLOR, GL_SRC_COLOR);
            glColor4f(1.0f, 1.0f, 1.0f, 0.99f);
        } else {
            glBlendFunc(GL_ONE, GL_ONE);
            glColor4f(1.0f, 1.0f, 1.0f, v);
        }
        glDepthMask(GL_FALSE);
        break;
    case 2:
        glEnable(GL_BLEND);
        glBlendFunc(GL_DST_COLOR, GL_SRC_COLOR);
        glColor4f(1.0f, 1.0f, 1.0f, v);
        break;
    case 3:
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glColor4f(1.0f, 1.0f, 1.0f, v);
        break;
    case 4:
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        if (static_cast<int8_t>(NULLBAN_VETETTARNYEK_VOLUMENEK) > 1) glDepthMask(GL_FALSE);
        glDepthFunc(GL_LEQUAL);
        glColor4f(1.0f, 1.0f, 1.0f, v);
        break;
    case 5:
    case 9:
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        glColor4f(1.0f, 1.0f, 1.0f, v);
        break;
    case 6:
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
        glColor4f(1.0f, 1.0f, 1.0f, v);
        break;
    case 7:
    case 8:
        // The two passes of a stencil shadow volume: count front faces up,
        // back faces down, write no colour.
        glDepthMask(GL_FALSE);
        glDepthFunc(GL_LEQUAL);
        glDisable(GL_LIGHTING);
        glEnable(GL_STENCIL_TEST);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        if (Alphablendelj == 7) {
            glFrontFace(GL_CCW);
            glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
        } else {
            glFrontFace(GL_CW);
            glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
        }
        colourSet = false;
        break;
    case 10:
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_TRUE);
        glColor4f(1.0f, 1.0f, 1.0f, v);
        break;
    case 11:
        glDisable(GL_BLEND);
        glDepthMask(GL_FALSE);
        glColor4f(1.0f, 1.0f, 1.0f, v);
        break;
    case 20:
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_SRC_COLOR);
        glDepthMask(GL_FALSE);
        glColor4f(1.0f, 1.0f, 1.0f, v - 1.0f);
        break;
    default:
        colourSet = false;
        break;
    }
    if (colourSet && SpecialisSzinezesItt == 1)
        glColor4f(SpecialisPiros, SpecialisKek, SpecialisZold, v);
}

int32_t vx_celRefreshTarget(uint32_t m, uint32_t l) {
    const bool perFrame = ModelltKoronkentAVGARambaKellOptimizalni[m] != 0;
    if (CellShadingEltelt < CellShadingIdo && !perFrame) return -1;
    if (celParityFrame[m] != fenyszamlalo) {
        celParityFrame[m] = fenyszamlalo;
        ParosModellUjraszamolMutato[m] ^= 1;
    }
    const bool celOn = VanCellShading == 1 && MostCellShadingLehet == 1;
    const bool parity = ((ParosModellUjraszamolMutato[m] + m) & 1) != 0;
    const bool refresh = celOn && ((parity && TMPmostnemlehetShadetUjraszamolni == 0) || perFrame);
    if (!refresh || ShaderFeny == 1) return -1;
    uint32_t s = klonvagyoke[m];
    if (s != 0 && s < static_cast<uint32_t>(MAX_MODELL)) {
        // A clone refreshes its source's buffer, once per frame among them.
        if (utoljarafenyszamolva[s][l] == fenyszamlalo) return -1;
        m = s;
    }
    utoljarafenyszamolva[m][l] = fenyszamlalo;
    return static_cast<int32_t>(m);
}

void vx_celRecompute(uint32_t target, uint32_t l, uint32_t first, uint32_t last, const float M[16]) {
    tagVPUFF& rec = ModellekVideoH[target][l];
    if (rec.w[VX_VBO_CEL_EXISTS] == 1) glDeleteBuffersARB(1, &rec.w[VX_VBO_CEL]);
    const unsigned long n = static_cast<unsigned long>(last) - first + 1;
    UVremalloc(n);
    float* out = static_cast<float*>(UVfeltoltGLOBAL);
    for (unsigned long i = 0; i < n; ++i)
        vx_celTriangle(*Modellek[first + i], M, JelenlegiModell, &out[3 * i]);
    glGenBuffersARB(1, &rec.w[VX_VBO_CEL]);
    glBindBufferARB(GL_ARRAY_BUFFER_ARB, rec.w[VX_VBO_CEL]);
    rec.w[VX_VBO_CEL_EXISTS] = 1;
    glBufferDataARB(GL_ARRAY_BUFFER_ARB, static_cast<GLsizeiptrARB>(n * 3 * sizeof(float)), out,
                    GL_STATIC_DRAW_ARB);
    // Leave no buffer bound: client arrays drawn later pass plain pointers.
    glBindBufferARB(GL_ARRAY_BUFFER_ARB, 0);
}

void BrvoRenderModell(uint32_t first, uint32_t last) {
    if (first > last) return;  // an empty range draws nothing
    const uint32_t m = JelenlegiModell, l = JelenlegiLimb;

    if (!multitexturing) {
        IttMultiTexturazasVan = 0;
        Arnyekolhato = 0;
        HwVertexM = 0;  // for the rest of the run
    }
    // Mirror surfaces (two layers over the screen copies 1 and 2) always go
    // through the immediate path; so does a clone whose source is gone.
    bool buffered = VideokartyabaPuffereltE == 1 && HwVertexM == 1 &&
                    !(IttMultiTexturazasVan == 1 && (texturareteg1 == 1 || texturareteg1 == 2));
    const uint32_t source = liveSource(m);
    if (buffered && source == static_cast<uint32_t>(MAX_MODELL)) buffered = false;
    // A limb whose upload failed or held nothing has no buffers to draw: the
    // pool still holds it.
    if (buffered && ModellekVideoH[source != 0 ? source : m][l].w[VX_VBO_VERTEX_COUNT] == 0) buffered = false;

    if (vx_cullsByBox(m)) {
        if (!vx_boxVisible(SokszogekKiterjedeseREV2[m][l])) return;
        if (buffered) {
            // The buffers hold the whole limb: the blocks only decide whether
            // any of it is in view.
            uint64_t p = first;
            while (!vx_blockVisible(static_cast<uint32_t>(p / SOKSZOG_BLOKK))) {
                p += SOKSZOG_BLOKK;
                if (p > last) return;
            }
        }
    }

    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    glEnable(GL_POINT_SMOOTH);
    glEnable(GL_LINE_SMOOTH);
    switch (MODELL_CULL_VANE[m]) {
    case 0: glDisable(GL_CULL_FACE); break;
    case 1: glEnable(GL_CULL_FACE); glCullFace(GL_FRONT); break;
    case 2: glEnable(GL_CULL_FACE); glCullFace(GL_BACK); break;
    default: break;
    }
    float M[16];
    if (fenyiranyoscell) std::memcpy(M, FenyMatrixMD, sizeof M);
    else glGetFloatv(GL_MODELVIEW_MATRIX, M);
    osszeslathatosag = 1;

    if (multitexturing) glActiveTextureARB(GL_TEXTURE0_ARB);
    glEnable(GL_TEXTURE_2D);
    if (texturareteg1 != regitexr1) {
        glBindTexture(GL_TEXTURE_2D, vx_textureName(texturareteg1));
        regitexr1 = texturareteg1;
    }
    glEnable(GL_DEPTH_TEST);
    vx_setBlendMode();

    if (buffered) drawBuffered(m, l, first, last, M);
    else vx_drawImmediate(first, last, M);
    restingState(m);
}
