// The draw list and the model pass: every loaded, visible model is keyed by
// distance and role, sorted, and drawn limb by limb, with the shadow-map
// capture at the head of the list, the depth-of-field blur and the terrain.
#include "render/model_pass.h"

#include "platform_gl.h"

#include <cmath>

#include "core/core_globals.h"
#include "core/platform.h"
#include "core/view_angles.h"
#include "render/draw_inputs.h"
#include "render/draw_settings.h"
#include "render/limb_steps.h"
#include "render/post_processing.h"
#include "render/projection.h"
#include "render/shadows.h"
#include "render/terrain_drawer.h"
#include "resources/resource_tables.h"
#include "world/cameras.h"

// ---- state declared in render/model_pass.h ----
uint32_t ModellekSzamaFeloptim[VX_DRAWLIST_MAX];
int32_t ModellekTavolsagaFeloptim[VX_DRAWLIST_MAX];
float Maximumlathatosag = 400.0f;
uint8_t DOF_vane = 1;
int32_t DOFelmosas = 1;
uint8_t SPEC_DOUBLE_TALAJ_ALPHA_FIX = 1;
uint8_t SpecialisVetettArnyekFrissitesLetiltva = 0;
uint8_t pbufferthasznalnikellazarnyekokhoz = 0;
float ArnyekRenderelesAlapszinR = 0.86f, ArnyekRenderelesAlapszinG = 0.86f, ArnyekRenderelesAlapszinB = 0.86f;
float FenyMatrixPJ[16], FenyMatrixPJ2[16], FenyMatrixMD2[16];
float KameraMatrixPJ[16], KameraMatrixMD[16], KameraMatrixPJ2[16], KameraMatrixMD2[16];
float EredmenyMatrix[16], EredmenyMatrix2[16], EredmenyMatrix22[16];
uint8_t ezenMostNehogyDOFlegyen[MAX_MODELL];
uint8_t TILOSRENDERELNI = 0;
uint8_t TILOS_ARNYALNI = 1;

vxPassHooks vx_passHooks = {brvoUtomuveletGLszakasz, TalajKirajzol};

namespace {

constexpr int32_t kTransparentKey = 300000;
constexpr int32_t kShadowedTransparentKey = 60000;
constexpr int32_t kPlanarShadowKey = 2000000;
constexpr int32_t kCasterOffset = 3000000;
constexpr int32_t kNearModelOffset = 300000;
constexpr int32_t kBlurOffset = 30000;
constexpr int32_t kCasterCopyKey = 100;
constexpr int32_t kCopyBoundary = 23999;   // keys above this move behind the copies
constexpr uint32_t kMaxDrawnLimb = LIMB_STRIDE - 1;  // per-limb arrays hold limbs 0..254

// Key arithmetic wraps like the 32-bit integers it stands for.
int32_t wrapAdd(int32_t key, int32_t delta) {
    return static_cast<int32_t>(static_cast<uint32_t>(key) + static_cast<uint32_t>(delta));
}

// Halving-gap shell sort on keys, carrying the items along; the order of
// equal keys is the one this procedure gives, which the draw order relies on.
template <typename Key>
void shellSort(uint32_t* items, Key* keys, int n) {
    for (int gap = n / 2; gap > 0; gap /= 2) {
        for (int i = gap; i < n; ++i) {
            for (int j = i - gap; j >= 0 && keys[j] > keys[j + gap]; j -= gap) {
                Key k = keys[j];
                keys[j] = keys[j + gap];
                keys[j + gap] = k;
                uint32_t it = items[j];
                items[j] = items[j + gap];
                items[j + gap] = it;
            }
        }
    }
}

// Squared distance from the eye (stored camera convention) to a point in the
// stored (x, y, -z) convention, in 32-bit floats.
float eyeDist2(float x, float y, float z) {
    float dx = x - static_cast<float>(-kamerax);
    float dy = y - static_cast<float>(-kameray);
    float dz = z - static_cast<float>(-kameraz);
    return dx * dx + dy * dy + dz * dz;
}

// Position of vertex 0 of pool record i; zero when i is not a record in use.
void poolVertex0(uint64_t i, float out[3]) {
    out[0] = out[1] = out[2] = 0.0f;
    if (!Modellek || i >= MAX_SOKSZOGEK || i > OsszesBetoltottSokszog || !Modellek[i]) return;
    const float* v = Modellek[i]->v;
    out[0] = v[5];
    out[1] = v[6];
    out[2] = v[7];
}

// Column-major c = a x b.
void matMul(const float* a, const float* b, float* c) {
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row) {
            float s = 0.0f;
            for (int k = 0; k < 4; ++k) s += a[k * 4 + row] * b[col * 4 + k];
            c[col * 4 + row] = s;
        }
}

void activeUnit(GLenum u) {
    if (glActiveTexture) glActiveTexture(u);
}

// Places the camera at the shadow light and prepares the shadow-map render.
void startCapture() {
    const bool light1 = elsoArnyekRendereles == 0;
    if (light1)
        KameraIdeUsztatAtmenetiAzonnal(ArnyekoloFenyHelyeX, ArnyekoloFenyHelyeY, ArnyekoloFenyHelyeZ,
                                       ArnyekoloFenyIdeX, ArnyekoloFenyIdeY, ArnyekoloFenyIdeZ);
    else
        KameraIdeUsztatAtmenetiAzonnal(ArnyekoloFenyHelyeX2, ArnyekoloFenyHelyeY2, ArnyekoloFenyHelyeZ2,
                                       ArnyekoloFenyIdeX2, ArnyekoloFenyIdeY2, ArnyekoloFenyIdeZ2);
    if (light1 && van_pbuffer && pbufferthasznalnikellazarnyekokhoz) PBufferKepCsere(true);
    if (ARNYEK_SPECIALIS_NEMXYMINOSEG_LEHET) specialisnemxyminoseglehet = 1;
    felkeszit();
    vx_passHooks.post(3);
    if (ARNYEK_SPECIALIS_NEMXYMINOSEG_LEHET) felkeszit_marad();
    specialisnemxyminoseglehet = 0;
    glGetFloatv(GL_PROJECTION_MATRIX, light1 ? FenyMatrixPJ : FenyMatrixPJ2);
    glGetFloatv(GL_MODELVIEW_MATRIX, light1 ? FenyMatrixMD : FenyMatrixMD2);
    if (arnyek_elmos_vagy_szinezheto)
        glClearColor(ArnyekRenderelesAlapszinR, ArnyekRenderelesAlapszinG, ArnyekRenderelesAlapszinB, 1.0f);
    else
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
}

// Copies the shadow map, puts the camera back and projects the map onto the
// scene through eye-linear texture coordinates. True when the pass must run
// again for the second light.
bool endCapture(const float eye[3], const float rot[3]) {
    const bool light1 = elsoArnyekRendereles == 0;
    if (!SpecialisVetettArnyekFrissitesLetiltva) vx_passHooks.post(light1 ? 5 : 15);
    Kamerahelye(eye[0], eye[1], eye[2]);
    xrot = rot[0];
    zrot = rot[1];
    yrot = rot[2];
    if (light1 && van_pbuffer && pbufferthasznalnikellazarnyekokhoz) PBufferKepCsere(false);
    felkeszit();
    vx_passHooks.post(3);
    glGetFloatv(GL_MODELVIEW_MATRIX, light1 ? KameraMatrixMD : KameraMatrixMD2);
    glGetFloatv(GL_PROJECTION_MATRIX, light1 ? KameraMatrixPJ : KameraMatrixPJ2);

    static const float bias[16] = {0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.5f, 0.0f, 0.0f,
                                   0.0f, 0.0f, 0.5f, 0.0f, 0.5f, 0.5f, 0.5f, 1.0f};
    matMul(bias, light1 ? FenyMatrixPJ : FenyMatrixPJ2, EredmenyMatrix);
    matMul(EredmenyMatrix, light1 ? FenyMatrixMD : FenyMatrixMD2, EredmenyMatrix2);
    transposeMatrix(EredmenyMatrix2);

    activeUnit(light1 ? GL_TEXTURE2 : GL_TEXTURE3);
    glBindTexture(GL_TEXTURE_2D, light1 ? ArnyekTextura : ArnyekTextura2);
    if (!light1)
        for (int i = 0; i < 16; ++i) EredmenyMatrix22[i] = EredmenyMatrix2[i];
    static const GLenum coords[4] = {GL_S, GL_T, GL_R, GL_Q};
    static const GLenum gens[4] = {GL_TEXTURE_GEN_S, GL_TEXTURE_GEN_T, GL_TEXTURE_GEN_R,
                                   GL_TEXTURE_GEN_Q};
    for (int i = 0; i < 4; ++i) {
        glTexGeni(coords[i], GL_TEXTURE_GEN_MODE, GL_EYE_LINEAR);
        glTexGenfv(coords[i], GL_EYE_PLANE, &EredmenyMatrix2[i * 4]);
        glEnable(gens[i]);
    }
    glEnable(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE_ARB, GL_COMPARE_R_TO_TEXTURE_ARB);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC_ARB, GL_LEQUAL);
    glTexParameteri(GL_TEXTURE_2D, GL_DEPTH_TEXTURE_MODE_ARB, GL_INTENSITY);
    activeUnit(GL_TEXTURE0);

    if (DuplaArnyek && light1) {
        elsoArnyekRendereles = 1;
        return true;
    }
    return false;
}

}  // namespace

// Truncation through 64 bits keeps the conversion defined for any distance;
// floats that large are multiples of 2^32, so their low 32 bits are 0.
int32_t vx_distanceKey(float d2) {
    if (!(std::fabs(d2) < 9.0e18f)) return 0;
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(d2)));
}

// A shadow-map caster when the flag is set and shadow maps are possible and allowed.
bool vx_isCaster(uint32_t m) {
    return ModellnekVanNullabanSpecialisArnyeka[m] && hwShadow && ModellekNullbanSpecialisArnyeklehete;
}

// List, key, sort, then append caster copies and move the far tail behind them.
vxDrawPlan vx_buildDrawList() {
    const bool dofOn = DOF_vane && LehetHDR != 255;
    int n = 0;
    for (uint32_t m = 0; m < static_cast<uint32_t>(MAX_MODELL); ++m) {
        if (ModellekTulajdonsagai[m][VX_HEADER_LOADED] != 1 || ModellekTulajdonsagai[m][VX_HEADER_VISIBLE] != 1)
            continue;
        const float* root = ModellekLimbTulajdonsagai[m][0];
        const bool planar = ModellnekVanNullabanArnyeka[m] != 0;
        const bool caster = vx_isCaster(m);
        int32_t key = vx_distanceKey(eyeDist2(root[VX_ROOT_X], root[VX_ROOT_Y], root[VX_ROOT_NEG_Z]));
        if (root[VX_LIMB_BLEND] != 0.0f || ModellekLimbTulajdonsagai[m][1][VX_LIMB_BLEND] != 0.0f)
            key = (planar || caster) ? kShadowedTransparentKey : kTransparentKey;
        if (m < 100) key = wrapAdd(key, -kNearModelOffset);
        if (dofOn && ModellDofLehetE[m]) {
            ezenMostNehogyDOFlegyen[m] = 0;
            const int64_t f = ModellDofTavolsagok[m][VX_DOF_FOCUS];
            if (f == 0 || f * f < key) key = wrapAdd(key, -kBlurOffset);
            else ezenMostNehogyDOFlegyen[m] = 1;
        }
        if (planar) key = kPlanarShadowKey;
        if (caster) key = wrapAdd(key, -kCasterOffset);
        ModellekSzamaFeloptim[n] = m;
        ModellekTavolsagaFeloptim[n] = key;
        ++n;
    }
    shellSort(ModellekSzamaFeloptim, ModellekTavolsagaFeloptim, n);

    // Copies go after the sorted entries; n <= MAX_MODELL, so 2n always fits.
    int total = n;
    for (int k = 0; k < n; ++k) {
        if (!vx_isCaster(ModellekSzamaFeloptim[k])) continue;
        ModellekSzamaFeloptim[total] = ModellekSzamaFeloptim[k];
        ModellekTavolsagaFeloptim[total] = kCasterCopyKey;
        ++total;
    }
    int B = n;
    if (total > n) {
        B = 0;
        while (B < n && ModellekTavolsagaFeloptim[B] <= kCopyBoundary) ++B;
        // Rotate [B, total): the far tail [B, n) goes behind the copies [n, total).
        static uint32_t tailModel[MAX_MODELL];
        static int32_t tailKey[MAX_MODELL];
        const int tail = n - B, copies = total - n;
        for (int i = 0; i < tail; ++i) {
            tailModel[i] = ModellekSzamaFeloptim[B + i];
            tailKey[i] = ModellekTavolsagaFeloptim[B + i];
        }
        for (int i = 0; i < copies; ++i) {
            ModellekSzamaFeloptim[B + i] = ModellekSzamaFeloptim[n + i];
            ModellekTavolsagaFeloptim[B + i] = ModellekTavolsagaFeloptim[n + i];
        }
        for (int i = 0; i < tail; ++i) {
            ModellekSzamaFeloptim[B + copies + i] = tailModel[i];
            ModellekTavolsagaFeloptim[B + copies + i] = tailKey[i];
        }
    }
    return {n, total, B};
}

// Entries before the copies whose model casts are the capture entries.
bool vx_isCaptureEntry(const vxDrawPlan& plan, int k) {
    return k < plan.B && vx_isCaster(ModellekSzamaFeloptim[k]);
}

// Opaque limbs nearest first, transparent ones farthest first (keys as unsigned).
int vx_limbOrder(uint32_t m, uint32_t* order) {
    uint32_t L = ModellekTulajdonsagai[m][VX_HEADER_LIMB_COUNT];
    if (L > kMaxDrawnLimb) L = kMaxDrawnLimb;
    if (L == 0) return 0;
    uint32_t keys[MAX_LIMB];
    const float* root = ModellekLimbTulajdonsagai[m][0];
    for (uint32_t l = 1; l <= L; ++l) {
        float a[3], b[3];
        poolVertex0(ModellekLimbTulajdonsagaiO[m][l][VX_LIMB_FIRST_POLY], a);
        poolVertex0(ModellekLimbTulajdonsagaiO[m][l][VX_LIMB_LAST_POLY], b);
        float cx = root[VX_ROOT_X] + (a[0] + b[0]) / 2.0f;
        float cy = root[VX_ROOT_Y] + (a[1] + b[1]) / 2.0f;
        float cz = root[VX_ROOT_NEG_Z] + (a[2] + b[2]) / 2.0f;
        int32_t key = vx_distanceKey(eyeDist2(cx, cy, cz));
        if (ModellekLimbTulajdonsagai[m][l][VX_LIMB_BLEND] > 0.02f) key = wrapAdd(kTransparentKey, -key);
        order[l - 1] = l;
        keys[l - 1] = static_cast<uint32_t>(key);
    }
    shellSort(order, keys, static_cast<int>(L));
    return static_cast<int>(L);
}

// Blur once where the blurred models end, at the first sharp model after them.
int vx_dofStep(uint8_t& state, bool blurred, int32_t blurSteps) {
    if (state == 0) {
        if (blurred) state = 1;
        return 0;
    }
    if (state == 1 && !blurred) {
        state = 2;
        return blurSteps > 0 ? blurSteps : 0;
    }
    return 0;
}

// The pass over the draw list, then its closing steps.
void vx_modelPass() {
    // The frame has put the eye and the angles back before the pass; the
    // capture end restores them from here.
    const float eye[3] = {static_cast<float>(-kamerax), static_cast<float>(-kameray),
                          static_cast<float>(kameraz)};
    const float rot[3] = {xrot, zrot, yrot};
    const bool dofOn = LehetHDR != 255 && DOF_vane;

    const vxDrawPlan plan = vx_buildDrawList();
    uint8_t phase = VX_CAPTURE_NOT_STARTED;
    bool shadowInUse = false;
    uint8_t dofState = 0;
    bool terrainFirstDrawn = false;
    uint32_t order[MAX_LIMB];

    for (int k = 0; k < plan.total; ++k) {
        const uint32_t m = ModellekSzamaFeloptim[k];
        const bool capture = vx_isCaptureEntry(plan, k);
        TILOSRENDERELNI = capture ? 1 : 0;
        TILOS_ARNYALNI = capture ? 0 : 1;

        if (capture && phase == VX_CAPTURE_NOT_STARTED && hwShadow &&
            ModellekNullbanSpecialisArnyeklehete) {
            startCapture();
            phase = VX_CAPTURE_RUNNING;
            shadowInUse = true;
        }
        if (!capture && phase == VX_CAPTURE_RUNNING) {
            if (endCapture(eye, rot)) {
                phase = VX_CAPTURE_NOT_STARTED;
                shadowInUse = false;
                k = -1;  // capture the second light from the head of the list
                continue;
            }
            phase = VX_CAPTURE_DONE;
        }
        if (capture && SpecialisVetettArnyekFrissitesLetiltva) continue;

        if (!capture && !terrainFirstDrawn && m > 100 && VanBetoltottTalaj &&
            SPEC_DOUBLE_TALAJ_ALPHA_FIX) {
            vx_passHooks.terrain(5);
            vx_passHooks.terrain(0);
            terrainFirstDrawn = true;
        }

        const float* root = ModellekLimbTulajdonsagai[m][0];
        egeszeltolasx = root[VX_ROOT_X];
        egeszeltolasy = root[VX_ROOT_Y];
        egeszeltolasz = root[VX_ROOT_NEG_Z];
        const float d =
            m <= 199 ? 0.0f : std::sqrt(eyeDist2(root[VX_ROOT_X], root[VX_ROOT_Y], root[VX_ROOT_NEG_Z]));
        if (!(d < Maximumlathatosag)) continue;

        if (dofOn && phase != VX_CAPTURE_RUNNING) {
            const bool blurred = ModellDofLehetE[m] && !ezenMostNehogyDOFlegyen[m];
            for (int i = vx_dofStep(dofState, blurred, DOFelmosas); i > 0; --i) vx_passHooks.post(4);
        }

        KorvonalMindenkeppenKirajzol = 0;
        const int L = vx_limbOrder(m, order);
        if (L == 0) continue;
        const vxLimbContext ctx = {m, d, capture, phase, shadowInUse};
        for (int i = 0; i < L; ++i) vx_limbSteps(ctx, order[i]);
    }

    if (shadowInUse) {
        activeUnit(GL_TEXTURE2);
        glAlphaFunc(GL_GEQUAL, 0.01f);
        glEnable(GL_ALPHA_TEST);
        glDisable(GL_TEXTURE_2D);
        if (DuplaArnyek) {
            activeUnit(GL_TEXTURE3);
            glAlphaFunc(GL_GEQUAL, 0.01f);
            glEnable(GL_ALPHA_TEST);
            glDisable(GL_TEXTURE_2D);
        }
        activeUnit(GL_TEXTURE0);
    }
    if (dofState == 1 && dofOn && DOFelmosas > 0)
        for (int i = 0; i < DOFelmosas; ++i) vx_passHooks.post(4);
    regitexr1 = 0;

    if (VanBetoltottTalaj) {
        if (SPEC_DOUBLE_TALAJ_ALPHA_FIX) {
            if (!terrainFirstDrawn) {
                vx_passHooks.terrain(5);
                vx_passHooks.terrain(0);
            }
            vx_passHooks.terrain(1);
        } else {
            vx_passHooks.terrain(3);
        }
    }
}
