// Per-limb steps of the model pass: for one limb of a listed model, decide
// whether it is hidden, fill the per-draw globals, put the model transform on
// the model-view matrix and call the limb drawer for each kind of draw.
#include "render/limb_steps.h"

#include "platform_gl.h"

#include <cmath>
#include <cstdlib>

#include "core/core_globals.h"
#include "core/frame_clock.h"
#include "render/draw_inputs.h"
#include "render/draw_settings.h"
#include "render/lights.h"
#include "render/limb_drawer.h"
#include "render/shadows.h"
#include "resources/resource_tables.h"
#include "resources/vertex_upload.h"
#include "world/cameras.h"
#include "world/cloth.h"
#include "world/hero_state.h"

// ---- state declared in render/limb_steps.h ----
uint8_t failsafetrueform_nincsvpuf = 1;
// A global switch for planar shadows. A limb gets its flattened copies only when this is nonzero,
// its model's own flag is set, the layer count is positive and the limb is nearer than
// vetettarnyekokmaxlatotav.
uint8_t ModellekNullbanArnyeklehete = 1;
// At 0, every planar-shadow layer is drawn with blend mode 4 and cel shading off. At 1, the first
// layer keeps the limb's own blend mode and later layers draw in mode 0, because each layer resets
// the mode after it.
uint8_t NULLBAN_VETETTARNYEK_VOLUMENEK_NINCSALPHA = 1;
// Planar shadows are drawn only for limbs whose ctx.d is below this distance.
float vetettarnyekokmaxlatotav = 48.0f;
// The grey used when receivers and uncoloured casters are drawn.
float ArnyekREV2szinR = 0.4f, ArnyekREV2szinG = 0.4f, ArnyekREV2szinB = 0.4f;
uint8_t fuzottmod = 0;
// FeketeTexturaMt replaces layer 1 in planar-shadow layers, and only when it is nonzero.
// FeherTexturaMt is the layer-1 texture of an uncoloured caster when shadows are blurred or
// coloured.
uint32_t FeketeTexturaMt = 0, FeherTexturaMt = 0;

// Every draw the limb steps make goes through this pointer, so replacing it redirects the normal,
// receiver, planar-shadow and caster draws alike.
vxLimbDrawFn vx_limbDrawer = BrvoRenderModell;

namespace {

constexpr float kDegToRad = 0.017453292519943295f;

struct Vec3 {
    float x, y, z;
};

// Makes texture unit u active; tolerates a missing multitexture entry point.
void activeUnit(GLenum u) {
    if (glActiveTexture) glActiveTexture(u);
}

// 2-D texturing on or off on the shadow-map units (2, and 3 with the second
// light), leaving unit 0 active.
void shadowUnitsTexturing(bool on) {
    activeUnit(GL_TEXTURE2);
    if (on) glEnable(GL_TEXTURE_2D); else glDisable(GL_TEXTURE_2D);
    // The second shadow map lives on unit 3 and is touched only when DuplaArnyek is set.
    if (DuplaArnyek) {
        activeUnit(GL_TEXTURE3);
        if (on) glEnable(GL_TEXTURE_2D); else glDisable(GL_TEXTURE_2D);
    }
    activeUnit(GL_TEXTURE0);
}

// Centre of limb j's box of model q in world coordinates.
Vec3 limbBoxCentre(uint32_t q, uint32_t j) {
    // Limb 0's words are the model root. Its z is stored negated, so the sum is negated back: a
    // root z of -5 and a box centre z of 1 give a world z of 4.
    const float* root = ModellekLimbTulajdonsagai[q][0];
    const float* box = ModellekUtkozes[q][j];
    float bx = (box[VX_BOX_MAX_X] + box[VX_BOX_MIN_X]) / 2.0f;
    float by = (box[VX_BOX_MAX_Y] + box[VX_BOX_MIN_Y]) / 2.0f;
    float bz = (box[VX_BOX_MAX_Z] + box[VX_BOX_MIN_Z]) / 2.0f;
    return {root[VX_ROOT_X] + bx, root[VX_ROOT_Y] + by, -(root[VX_ROOT_NEG_Z] + bz)};
}

float dist2(const Vec3& a, const Vec3& b) {
    float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

// Brings a growing phase back under 360 the way repeated subtraction would,
// without looping over absurdly large values.
long double wrapPhase(long double p) {
    // Above 368640 (1024 turns) the value is reduced with fmod. An exact multiple becomes 360, not
    // 0, which matches the loop below, since that loop stops once the value is 360.
    if (p > 360.0L * 1024.0L) {
        p = std::fmod(p, 360.0L);
        if (p == 0.0L) p = 360.0L;
    }
    while (p > 360.0L) p -= 360.0L;
    return p;
}

// Lights for models above 80 at the model's world position.
void lightsAt(uint32_t m) {
    // Models 0..80 keep whatever GL lights the previous set-up left.
    if (m > 80) {
        const float* root = ModellekLimbTulajdonsagai[m][0];
        // FenyIttEloallit takes world z un-negated, so the stored z is negated here.
        FenyIttEloallit(root[VX_ROOT_X], root[VX_ROOT_Y], -root[VX_ROOT_NEG_Z]);
    }
}

// Model transform: translation and the three rotations (normal or arc).
void applyModelTransform(uint32_t m) {
    const float* root = ModellekLimbTulajdonsagai[m][0];
    // The push is undone by the glPopMatrix at the end of vx_limbSteps. receiverDraw pops it and
    // pushes it again.
    glPushMatrix();
    if (!(root[VX_ROOT_X] == 0.0f && root[VX_ROOT_Y] == 0.0f && root[VX_ROOT_NEG_Z] == 0.0f))
        glTranslatef(root[VX_ROOT_X], root[VX_ROOT_Y], root[VX_ROOT_NEG_Z]);
    // The translation above uses the stored (negated) z as it is. GL post-multiplies, so these
    // rotations reach a vertex in the order Z, Y, X.
    float X = root[VX_ROOT_PITCH], Y = root[VX_ROOT_YAW], Z = root[VX_ROOT_ROLL];
    // Arc rotation is used for models flagged in IveltForgatas and for the hero's swimming model
    // while the hero swims.
    bool arc = IveltForgatas[m] || (fohoseppenuszik && m == fohosuszasmodell);
    if (!arc) {
        if (X != 0.0f) glRotatef(X, 1.0f, 0.0f, 0.0f);
        if (Y != 0.0f) glRotatef(Y, 0.0f, 1.0f, 0.0f);
        if (Z != 0.0f) glRotatef(Z, 0.0f, 0.0f, 1.0f);
    } else {
        float xa, za, ya;
        vx_arcRotation(X, Y, xa, za, ya);
        if (xa != 0.0f) glRotatef(xa, 1.0f, 0.0f, 0.0f);
        if (za != 0.0f) glRotatef(za, 0.0f, 0.0f, 1.0f);
        if (ya != 0.0f) glRotatef(ya, 0.0f, 1.0f, 0.0f);
    }
}

// Draw that lays the receiver down in the shadow grey before the normal draw
// redraws it with the shadow map over the same depth.
void receiverDraw(uint32_t m, uint32_t first, uint32_t last) {
    // Every per-draw global this draw changes is saved here and restored after the draw.
    uint8_t savedBlend = Alphablendelj, savedTint = SpecialisSzinezesItt;
    float savedR = SpecialisPiros, savedG = SpecialisKek, savedB = SpecialisZold;
    float savedValue = AlphablendeljErtek;
    uint8_t savedCel = VanCellShading;
    const uint8_t* sw = ModellArnyekozoParameterekREV2[m];
    uint8_t receiver = ModellnekVanFelfogokepessegeSPECIALIS[m];

    shadowUnitsTexturing(false);
    glDisable(GL_LIGHTING);
    glDisable(GL_COLOR_MATERIAL);
    // Without blurred or coloured shadows, an opaque limb is tinted the shadow grey at full value.
    // A blended limb is forced to blend mode 1 with grey 0.2, and its blend value is kept.
    if (!arnyek_elmos_vagy_szinezheto) {
        if (Alphablendelj == 0) {
            SpecialisPiros = ArnyekREV2szinR;
            SpecialisKek = ArnyekREV2szinG;
            SpecialisZold = ArnyekREV2szinB;
            SpecialisSzinezesItt = 1;
            AlphablendeljErtek = 1.0f;
        } else {
            Alphablendelj = 1;
            SpecialisSzinezesItt = 1;
            SpecialisPiros = SpecialisKek = SpecialisZold = 0.2f;
        }
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // A zero receive word means that map is applied, so unit 2 or 3 is enabled for it. Unit 3 is
    // used only with the second light and a receive level above 1.
    if (arnyek_elmos_vagy_szinezheto) {
        ArnyekTexturaKicserelSzinesBindelesre();
        if (DuplaArnyek && receiver > 1 && sw[VX_SHADOW_RECEIVE_MAP2] == 0) {
            activeUnit(GL_TEXTURE3);
            glEnable(GL_TEXTURE_2D);
        }
        if (sw[VX_SHADOW_RECEIVE_MAP1] == 0) {
            activeUnit(GL_TEXTURE2);
            glEnable(GL_TEXTURE_2D);
        }
    }
    vx_limbDrawer(first, last);
    if (arnyek_elmos_vagy_szinezheto) SzinesBindelesKicserelArnyekTexturara();
    // The shadow units are enabled again for the normal draw that follows, which lays the shadow
    // map over the same depth.
    if (sw[VX_SHADOW_RECEIVE_MAP1] == 0) {
        activeUnit(GL_TEXTURE2);
        glEnable(GL_TEXTURE_2D);
    }
    if (DuplaArnyek && receiver > 1 && sw[VX_SHADOW_RECEIVE_MAP2] == 0) {
        activeUnit(GL_TEXTURE3);
        glEnable(GL_TEXTURE_2D);
    }
    activeUnit(GL_TEXTURE0);

    Alphablendelj = savedBlend;
    SpecialisSzinezesItt = savedTint;
    SpecialisPiros = savedR;
    SpecialisKek = savedG;
    SpecialisZold = savedB;
    AlphablendeljErtek = savedValue;
    VanCellShading = savedCel;
    // GL takes a light position through the current model-view, so the
    // lights are set again under the camera alone: the model transform
    // comes off for it and goes back on.
    if (m > 80) {
        glPopMatrix();
        lightsAt(m);
        applyModelTransform(m);
    }
    // This marks the following normal draw as a redraw over this one. vx_limbSteps clears it right
    // after that draw.
    TMPmostazonoszujrair = 1;
}

// Flattened, darkened copies of the model, one per planar-shadow layer; the
// scales pile up on the model-view matrix, which the limb's pop undoes.
void planarShadowDraw(uint32_t m, uint32_t first, uint32_t last) {
    // The count is read as a signed byte, so stored values above 127 are negative and give no
    // layers.
    int layers = static_cast<int8_t>(NULLBAN_VETETTARNYEK_VOLUMENEK);
    float s = 0.0f;
    for (int i = 0; i < layers; ++i) {
        s += 0.02f;
        // The scales multiply. Layer 1 scales x and z by 0.98 and y by 0.008. Layer 2 adds 0.96,
        // giving 0.9408 in total. Each layer is therefore smaller and flatter than the one before.
        glScalef(1.0f - s, 0.008f, 1.0f - s);
        KorvonalKirajzolhat = 0;
        SpecialisSzinezesItt = 1;
        // The grey depends only on the layer count: with 3 layers, every layer is drawn at 0.3.
        SpecialisPiros = SpecialisKek = SpecialisZold = layers * 0.1f;
        if (FeketeTexturaMt != 0) texturareteg1 = FeketeTexturaMt;
        if (NULLBAN_VETETTARNYEK_VOLUMENEK_NINCSALPHA == 0) {
            Alphablendelj = 4;
            AlphablendeljErtek = layers <= 2 ? 0.4f : 0.2f;
            MostCellShadingLehet = 0;
        }
        // With the bit set to m & 1, (bit + m) & 1 is 0 in vx_celRefreshTarget, unless that call
        // advances the bit for a new frame.
        ParosModellUjraszamolMutato[m] = m & 1;
        uint8_t savedCull = MODELL_CULL_VANE[m];
        // Cull mode 2 culls back faces for this draw only. The model's own mode is put back right
        // after it.
        MODELL_CULL_VANE[m] = 2;
        vx_limbDrawer(first, last);
        MODELL_CULL_VANE[m] = savedCull;
        Alphablendelj = 0;
        AlphablendeljErtek = 1.0f;
        SpecialisSzinezesItt = 0;
        SpecialisPiros = SpecialisKek = SpecialisZold = 1.0f;
    }
}

// Depth-only (or coloured) draw of a shadow-map caster into the shadow map.
void casterDraw(uint32_t m, uint32_t first, uint32_t last) {
    shadowUnitsTexturing(false);
    const uint8_t* sw = ModellArnyekozoParameterekREV2[m];
    // The cast word for the current pass (map 1 when elsoArnyekRendereles is 0, otherwise map 2)
    // skips the caster when it is nonzero. The shadow units have already been switched off by
    // then.
    if ((elsoArnyekRendereles == 0 && sw[VX_SHADOW_CAST_MAP1] != 0) ||
        (elsoArnyekRendereles != 0 && sw[VX_SHADOW_CAST_MAP2] != 0))
        return;

    glDisable(GL_LIGHTING);
    glDisable(GL_COLOR_MATERIAL);
    SpecialisSzinezesItt = 1;
    SpecialisPiros = SpecialisKek = SpecialisZold = 1.0f;
    ParosModellUjraszamolMutato[m] = static_cast<uint8_t>(rand() & 1);
    uint8_t savedCel = VanCellShading;
    VanCellShading = 0;
    // Flat shading and masked colour make this a depth-only draw, unless the coloured branch below
    // turns colour back on.
    glShadeModel(GL_FLAT);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    uint8_t savedCull = MODELL_CULL_VANE[m];
    shadowmap_cullt_backra_kell_tenni = 1;
    if (!arnyek_elmos_vagy_szinezheto) {
        // Cull mode 1 culls front faces, so only back faces reach the shadow map.
        MODELL_CULL_VANE[m] = 1;
        texturareteg1 = 0;
        texturareteg2 = 0;
        IttMultiTexturazasVan = 0;
        glDisable(GL_ALPHA_TEST);
        Alphablendelj = 0;
    } else {
        glDisable(GL_ALPHA_TEST);
        // A coloured-shadow model keeps its layer-1 texture, smooth shading and cel setting, with
        // cel recomputation blocked, and blend mode 1 becomes mode 12.
        if (EnnekAModellnekSzinesArnyekaVan[m]) {
            glShadeModel(GL_SMOOTH);
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            SpecialisSzinezesItt = 0;
            VanCellShading = savedCel;
            TMPmostnemlehetShadetUjraszamolni = 1;
            texturareteg2 = 0;
            if (Alphablendelj == 1) Alphablendelj = 12;
        } else {
            // Any other caster draws the white texture tinted with the shadow grey, opaque.
            texturareteg1 = FeherTexturaMt;
            texturareteg2 = 0;
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            SpecialisSzinezesItt = 1;
            SpecialisPiros = ArnyekREV2szinR;
            SpecialisKek = ArnyekREV2szinG;
            SpecialisZold = ArnyekREV2szinB;
            Alphablendelj = 0;
        }
    }
    vx_limbDrawer(first, last);
    TMPmostnemlehetShadetUjraszamolni = 0;
    shadowmap_cullt_backra_kell_tenni = 0;
    glEnable(GL_ALPHA_TEST);
    MODELL_CULL_VANE[m] = savedCull;
    glShadeModel(GL_SMOOTH);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    VanCellShading = savedCel;
    SpecialisSzinezesItt = 0;
    SpecialisPiros = SpecialisKek = SpecialisZold = 1.0f;
}

}  // namespace

// Outline mode 1: neither; 2: cel shading only; anything else: both.
void vx_celPermissions(uint32_t outlineMode, uint8_t& cel, uint8_t& outline) {
    // Example: outline mode 2 allows cel shading without an outline. Mode 0 or 3 allows both.
    if (outlineMode == 1) {
        cel = 0;
        outline = 0;
    } else if (outlineMode == 2) {
        cel = 1;
        outline = 0;
    } else {
        cel = 1;
        outline = 1;
    }
}

// The outline thins in three steps towards the outline distance.
void vx_outlineDistance(float d, float C, float base, uint8_t& opt, float& width) {
    // Example with C = 100 and base 3: d = 40 gives 3; d = 60 gives 2 (1.6 × 60 = 96 ≤ 100); d =
    // 80 gives 1.2; d = 90 gives 0.75; d = 101 turns the outline off and leaves width unchanged.
    if (d > C) {
        opt = 0;
        return;
    }
    opt = 1;
    if (2.0f * d <= C) width = base;
    else if (1.6f * d <= C) width = base / 1.5f;
    else if (1.2f * d <= C) width = base / 2.5f;
    else width = base * 0.25f;
}

// Mode 1 tessellates only near; mode 2 finer near and coarser up to 2T.
int vx_tessellationLevel(uint8_t modelMode, uint8_t limbMode, float d, float T) {
    if (modelMode == 0 && limbMode == 0) return 0;
    // Mode 1 on either the model or the limb takes precedence. With T = 10 it gives level 2 below
    // d = 10. With mode 2 it gives 3 at d = 10, 2 at d = 15 and 0 at d = 20.
    if (modelMode == 1 || limbMode == 1) return d < T ? 2 : 0;
    if (d <= T) return 3;
    if (d < 2.0f * T) return 2;
    return 0;
}

// Arc rotation: Y into 0..360, Z' = 360 - X sin Y, X' = X cos(360 - Y).
void vx_arcRotation(float X, float Y, float& xAngle, float& zAngle, float& yAngle) {
    // Only out-of-range values are wrapped: -30 becomes 330, and 0..360 is left as it is.
    if (Y < 0.0f || Y > 360.0f) {
        Y = std::fmod(Y, 360.0f);
        if (Y < 0.0f) Y += 360.0f;
    }
    // Example: X = 10 and Y = 90 give zAngle 350, xAngle 10 × cos 270°, which is about 0, and
    // yAngle 90.
    zAngle = 360.0f - X * std::sin(Y * kDegToRad);
    xAngle = X * std::cos((360.0f - Y) * kDegToRad);
    yAngle = Y;
}

// Both phases grow by speed x 60 / fpss per drawn limb.
void vx_advanceClothPhases(uint32_t m) {
    long double* p = Ruhaszim_param[m];
    // Example: a speed of 2 at fpss 30 adds 4 to each phase. This runs once per limb that is not
    // hidden, so a model with more limbs advances faster per frame.
    long double step = p[VX_CLOTH_PHASE_SPEED] * 60.0L / static_cast<long double>(fpss);
    p[VX_CLOTH_PHASE_X] = wrapPhase(p[VX_CLOTH_PHASE_X] + step);
    p[VX_CLOTH_PHASE_Z] = wrapPhase(p[VX_CLOTH_PHASE_Z] + step);
}

// A limb is hidden when an occluder limb nearer to the eye lies in nearly the
// same direction, within the model's angle tolerances scaled by proximity.
bool vx_limbHidden(uint32_t m, uint32_t l) {
    // A model without occlusion data, or with its limbs barred from the test, is never hidden.
    if (!ModellEltakarasiInformacioB[m] || ModellEltakarasiInformacioEZALIMBTILOSb[m]) return false;
    const Vec3 eye = {static_cast<float>(-kamerax), static_cast<float>(-kameray),
                      static_cast<float>(kameraz)};
    const float ex = static_cast<float>(kamerax), ey = static_cast<float>(-kameray),
                ez = static_cast<float>(kameraz);
    const float* F = ModellEltakarasiInformacioF[m];
    Vec3 c = limbBoxCentre(m, l);
    float dL = std::sqrt(dist2(c, eye));
    float a[3] = {0.0f, 0.0f, 0.0f};
    // a gets the three values InnetOdaNez gives for the limb centre. b gets the same for each
    // occluder limb, and the two are compared component by component.
    InnetOdaNez(ex, ey, ez, c.x, c.y, c.z, a[0], a[1], a[2]);

    // At most 16 occluder models are read, and the list ends at the first 0.
    for (int k = 0; k < 16; ++k) {
        uint32_t q = ModellEltakarasiInformacioI[m][k];
        if (q == 0) return false;
        if (q >= static_cast<uint32_t>(MAX_MODELL)) continue;  // not a model number
        uint32_t limbs = ModellekTulajdonsagai[q][VX_HEADER_LIMB_COUNT] & 0xFFFFu;
        if (limbs > MAX_LIMB - 1) limbs = MAX_LIMB - 1;
        for (uint32_t j = 1; j <= limbs; ++j) {
            Vec3 c2 = limbBoxCentre(q, j);
            // Squared distances are compared, so an occluder limb farther from the eye than this
            // limb is skipped.
            if (dist2(c2, eye) > dL * dL) continue;  // occluder behind the limb
            float b[3] = {0.0f, 0.0f, 0.0f};
            InnetOdaNez(ex, ey, ez, c2.x, c2.y, c2.z, b[0], b[1], b[2]);
            float ai[3] = {a[0], a[1], a[2]};
            for (int i = 0; i < 3; ++i) {
                if (ai[i] > 300.0f) {
                    ai[i] -= 180.0f;
                    b[i] -= 180.0f;
                }
                if (ai[i] < 60.0f) {
                    ai[i] += 180.0f;
                    b[i] += 180.0f;
                }
            }
            float D = dist2(c, c2);
            // A negative F[3] also sets a hard limit of |F[3]| on the distance between centres. r
            // scales the tolerances by proximity. Example with w = 4: D = 16 gives r = 1; D = 4
            // gives r = 2 (clamped); D = 1600 gives r = 0.1.
            float w = F[3];
            if (w < 0.0f) {
                w = -w;
                if (D > w * w) continue;
            }
            // Centres closer than 0.1 units count as hidden whatever the angles.
            if (D < 0.01f) return true;
            float r = w / std::sqrt(D);
            if (r < 0.1f) r = 0.1f;
            if (r > 2.0f) r = 2.0f;
            if (std::fabs(ai[0] - b[0]) <= F[0] * r && std::fabs(ai[1] - b[1]) <= F[1] * r &&
                std::fabs(ai[2] - b[2]) <= F[2] * r)
                return true;
        }
    }
    return false;
}

// All steps for one limb, in order; see limb_steps.h.
void vx_limbSteps(const vxLimbContext& ctx, uint32_t l) {
    const uint32_t m = ctx.model;
    // A hidden limb skips everything, including the matrix push, the cloth phase advance and the
    // buffer streaming.
    if (vx_limbHidden(m, l)) return;

    uint32_t* header = ModellekTulajdonsagai[m];
    const uint64_t* words = ModellekLimbTulajdonsagaiO[m][l];
    const uint32_t first = static_cast<uint32_t>(words[VX_LIMB_FIRST_POLY]);
    const uint32_t last = static_cast<uint32_t>(words[VX_LIMB_LAST_POLY]);
    const float a = ModellekLimbTulajdonsagai[m][l][VX_LIMB_BLEND];
    // This flat index addresses the per-limb cloth and tessellation tables.
    const uint32_t limbIndex = m * LIMB_STRIDE + l;

    lightsAt(m);
    vx_blendFromLimbValue(a, Alphablendelj, AlphablendeljErtek);
    // The outline mode sets both permissions first. A second texture layer below then turns cel
    // shading off.
    vx_celPermissions(header[VX_HEADER_OUTLINE_MODE], MostCellShadingLehet, KorvonalKirajzolhat);

    texturareteg1 = static_cast<uint32_t>(words[VX_LIMB_LAYER1_SLOT]);
    IttMultiTexturazasVan = 0;
    if (words[VX_LIMB_LAYER2_SLOT] != 0) {
        MostCellShadingLehet = 0;
        IttMultiTexturazasVan = 1;
        texturareteg2 = static_cast<uint32_t>(words[VX_LIMB_LAYER2_SLOT]);
        if (header[VX_HEADER_OUTLINE_MODE] == 0) KorvonalMindenkeppenKirajzol = 1;
    }

    // lightsAt runs before the push, because GL transforms light positions by the current
    // model-view.
    applyModelTransform(m);
    vx_outlineDistance(ctx.d, Celllathatosag, KorvonalSzelessegeAlap, KorvonalKirajzolOpt,
                       KorvonalSzelessege);

    JelenlegiModell = m;
    JelenlegiLimb = l;
    VideokartyabaPuffereltE = static_cast<uint8_t>(header[VX_HEADER_BUFFERS_CURRENT]);

    vx_advanceClothPhases(m);

    // A clone's buffer record names its source's buffers: it never streams
    // them (that would delete them under the source), it draws from the pool.
    bool streamed = false;
    // Per-frame streaming applies only when the buffers are stale, hardware vertices are on, the
    // model asks for it, it has no cloth and it is not a clone. The upload is removed again after
    // all of the limb's draws.
    if (header[VX_HEADER_BUFFERS_CURRENT] == 0 && HwVertexM && ModelltKoronkentAVGARambaKellOptimizalni[m] &&
        Ruhaszim_vane[m] == 0.0f && klonvagyoke[m] == 0) {
        VideokartyabolTorol(m, l);
        VideokartyabaTolt(m, l, words[VX_LIMB_FIRST_POLY], words[VX_LIMB_LAST_POLY]);
        header[VX_HEADER_BUFFERS_CURRENT] = 1;
        streamed = true;
    }
    VideokartyabaPuffereltE = static_cast<uint8_t>(header[VX_HEADER_BUFFERS_CURRENT]);

    const bool cloth = Ruhaszim_vane[m] != 0.0f || Ruhaszim_vane_limb[limbIndex] != 0.0f;
    if (cloth) {
        const long double* p = Ruhaszim_param[m];
        // Cloth deforms the pool triangles for this limb's draws, and BRVO_ruhaszim_KI undoes it
        // afterwards. The draws are forced onto the immediate path, which reads the pool.
        BRVO_ruhaszim_BE(words[VX_LIMB_FIRST_POLY], words[VX_LIMB_LAST_POLY],
                         static_cast<float>(p[VX_CLOTH_AMPLITUDE_X]), static_cast<float>(p[VX_CLOTH_AMPLITUDE_Z]),
                         static_cast<float>(p[VX_CLOTH_PHASE_X]), static_cast<float>(p[VX_CLOTH_PHASE_Z]),
                         static_cast<double>(p[VX_CLOTH_FREQUENCY]));
        VideokartyabaPuffereltE = 0;
    }

    if (modellekSpecialisSzinezes[m]) {
        SpecialisSzinezesItt = 1;
        SpecialisPiros = modellekSpecialisSzinezesR[m];
        SpecialisKek = modellekSpecialisSzinezesG[m];
        SpecialisZold = modellekSpecialisSzinezesB[m];
    }

    const uint8_t tessModel = ModellTrueformLehet[m], tessLimb = ModellLimbTrueformLehet[limbIndex];
    // Tessellation applies only to models above 99. With failsafetrueform_nincsvpuf set, it also
    // forces the immediate path.
    if (optTrueformBekapcs && m > 99) {
        int level = vx_tessellationLevel(tessModel, tessLimb, ctx.d, trueformMaxTav);
        if (level != 0) {
            HaromszogTruformIndit(level);
            if (failsafetrueform_nincsvpuf) VideokartyabaPuffereltE = 0;
        }
    }

    const bool shadowDone = ctx.phase == VX_CAPTURE_DONE && ctx.shadowInUse;
    const bool receiver = ModellnekVanFelfogokepessegeSPECIALIS[m] != 0;
    // A non-receiver draws without the shadow-map units, and they are switched back on after its
    // draw.
    if (shadowDone && !receiver) shadowUnitsTexturing(false);

    if (ModellekNullbanSpecialisArnyeklehete && shadowDone && receiver)
        receiverDraw(m, first, last);

    // A capture entry skips the normal draw but may still draw the shadow caster below.
    if (!ctx.captureEntry) {
        vx_limbDrawer(first, last);
        TMPmostazonoszujrair = 0;
    }

    if (shadowDone && !receiver) {
        activeUnit(GL_TEXTURE2);
        glEnable(GL_TEXTURE_2D);
        activeUnit(GL_TEXTURE0);
    }
    glDisable(GL_LIGHTING);
    glDisable(GL_COLOR_MATERIAL);
    // Tessellation is switched off whenever either flag is set, even if the chosen level was 0.
    if ((tessModel != 0 || tessLimb != 0) && optTrueformBekapcs) HaromszogTruformLekapcsol();

    if (ModellnekVanNullabanArnyeka[m] && ModellekNullbanArnyeklehete &&
        static_cast<int8_t>(NULLBAN_VETETTARNYEK_VOLUMENEK) > 0 && ctx.d < vetettarnyekokmaxlatotav)
        planarShadowDraw(m, first, last);

    if (ctx.captureEntry && ModellnekVanNullabanSpecialisArnyeka[m] && hwShadow &&
        ModellekNullbanSpecialisArnyeklehete)
        casterDraw(m, first, last);

    // A streamed upload is deleted and the header flag cleared, so the next frame streams again.
    if (streamed) {
        VideokartyabolTorol(m, l);
        header[VX_HEADER_BUFFERS_CURRENT] = 0;
    }
    if (cloth) BRVO_ruhaszim_KI(words[VX_LIMB_FIRST_POLY], words[VX_LIMB_LAST_POLY]);

    Alphablendelj = 0;
    VideokartyabaPuffereltE = 0;
    SpecialisSzinezesItt = 0;
    IttMultiTexturazasVan = 0;
    fuzottmod = 0;
    // This pop undoes the model transform together with any planar-shadow scales stacked on it.
    glPopMatrix();
}
