// Cloth wave and falling apart, working directly on the triangles of the
// shared polygon pool. The wave is undone after every draw through one save
// buffer; falling apart changes the pool for good.
#include "world/cloth.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "core/core_globals.h"
#include "resources/resource_tables.h"
#include "world/visibility.h"

float* ruhaAtmenetiStream = nullptr;
uint32_t betoltottstreammeret = 0;
uint8_t ruhaszimnemdinamikusmemoria = 1;
uint64_t vx_clothSavedCount = 0;

void* (*vx_clothMalloc)(size_t) = std::malloc;

namespace {

// Floats saved per triangle: x and z of its three vertices.
constexpr int kSavedFloats = 6;

void releaseBuffer() {
    std::free(ruhaAtmenetiStream);
    ruhaAtmenetiStream = nullptr;
    betoltottstreammeret = 0;
}

// Three attempts a tenth of a second apart; null when all fail.
float* allocateBuffer(uint64_t triangles) {
    const size_t bytes = static_cast<size_t>(triangles) * sizeof(tagSOKSZOG) + 384;
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (void* p = vx_clothMalloc(bytes)) return static_cast<float*>(p);
    }
    return nullptr;
}

// The pool ends at MAX_SOKSZOGEK records; a range never reaches past it.
uint64_t clampToPool(uint64_t end) {
    return end > MAX_SOKSZOGEK ? MAX_SOKSZOGEK : end;
}

// Moves vertex v (8 floats) by e and keeps it off the floor.
void moveVertex(float* v, const double e[3], float floor) {
    v[5] = static_cast<float>(v[5] + e[0]);
    v[6] = static_cast<float>(v[6] + e[1]);
    v[7] = static_cast<float>(v[7] + e[2]);
    if (v[6] < floor) v[6] = floor;
}

// The six wave parameters of a model, shared by all its limbs.
void storeWaveParameters(uint32_t model, float ampX, float ampZ, float phaseX, float phaseZ,
                         double frequency, double phaseSpeed) {
    long double* p = Ruhaszim_param[model];
    p[VX_CLOTH_AMPLITUDE_X] = ampX;
    p[VX_CLOTH_AMPLITUDE_Z] = ampZ;
    p[VX_CLOTH_PHASE_X] = phaseX;
    p[VX_CLOTH_PHASE_Z] = phaseZ;
    p[VX_CLOTH_FREQUENCY] = static_cast<long double>(frequency) * 360.0L;  // turns to degrees
    p[VX_CLOTH_PHASE_SPEED] = phaseSpeed;
}

}  // namespace

void RuhaSzimulacioLehet(uint32_t model, float ampX, float ampZ, float phaseX, float phaseZ,
                         double frequency, double phaseSpeed) {
    if (model >= static_cast<uint32_t>(MAX_MODELL)) return;
    Ruhaszim_vane[model] = 1.0f;
    storeWaveParameters(model, ampX, ampZ, phaseX, phaseZ, frequency, phaseSpeed);
}

void RuhaSzimulacioLehetLimb(uint32_t model, uint8_t limb, float ampX, float ampZ, float phaseX,
                             float phaseZ, double frequency, double phaseSpeed) {
    if (model >= static_cast<uint32_t>(MAX_MODELL) || limb >= LIMB_STRIDE) return;
    Ruhaszim_vane_limb[model * LIMB_STRIDE + limb] = 1.0f;
    storeWaveParameters(model, ampX, ampZ, phaseX, phaseZ, frequency, phaseSpeed);
}

// Angles may be negative (a negative phase or height) or huge (a phase that
// ran for hours); both are brought into 0..360 before the table lookup.
int vx_waveAngleIndex(float a) {
    if (!std::isfinite(a)) return 0;
    a = std::fmod(a, 360.0f);
    while (a < 0.0f) a += 360.0f;
    int i = static_cast<int>(a);
    return i < 0 ? 0 : i > 360 ? 360 : i;
}

void BRVO_ruhaszim_BE(uint64_t first, uint64_t end, float ampX, float ampZ, float phaseX,
                      float phaseZ, double frequency) {
    vx_clothSavedCount = 0;
    if (!Modellek) return;
    end = clampToPool(end);
    if (first >= end) return;
    const uint64_t n = end - first;  // below 2^32: the pool is that small

    if (!(ruhaszimnemdinamikusmemoria && ruhaAtmenetiStream && n <= betoltottstreammeret)) {
        releaseBuffer();
        float* buffer = allocateBuffer(n);
        if (!buffer) return;  // drawn without the wave
        ruhaAtmenetiStream = buffer;
        betoltottstreammeret = static_cast<uint32_t>(n);
    }

    const float f = static_cast<float>(frequency);
    float* saved = ruhaAtmenetiStream;
    for (uint64_t p = first; p < end; ++p, saved += kSavedFloats) {
        tagSOKSZOG* rec = Modellek[p];
        if (!rec) continue;
        for (int j = 0; j < 3; ++j) {
            float* v = &rec->v[8 * j];
            const float y = v[6];
            saved[2 * j] = v[5];
            v[5] += ampX * sssin[vx_waveAngleIndex(phaseX + f * y)];
            saved[2 * j + 1] = v[7];
            v[7] += ampZ * sssin[vx_waveAngleIndex(phaseZ + f * y)];
        }
    }
    vx_clothSavedCount = n;
}

void BRVO_ruhaszim_KI(uint64_t first, uint64_t end) {
    if (!ruhaAtmenetiStream) return;
    if (Modellek) {
        end = clampToPool(end);
        // Only what the last wave saved is put back.
        const float* saved = ruhaAtmenetiStream;
        for (uint64_t p = first, k = 0; p < end && k < vx_clothSavedCount;
             ++p, ++k, saved += kSavedFloats) {
            tagSOKSZOG* rec = Modellek[p];
            if (!rec) continue;
            for (int j = 0; j < 3; ++j) {
                rec->v[8 * j + 5] = saved[2 * j];
                rec->v[8 * j + 7] = saved[2 * j + 1];
            }
        }
    }
    vx_clothSavedCount = 0;
    if (!ruhaszimnemdinamikusmemoria) releaseBuffer();
}

void ModellSokszogekreEsik(int32_t model, double impulseX, double impulseY, double impulseZ,
                           float centreX, float centreY, float centreZ, float strength,
                           float radius, float floor, bool ignoreFloor, bool snapSeams,
                           bool perVertex) {
    if (model < 0 || model >= MAX_MODELL) return;
    const uint32_t m = static_cast<uint32_t>(model);
    ModellekTulajdonsagai[m][VX_HEADER_BUFFERS_CURRENT] = 0;  // the mesh changes: upload it again

    uint32_t limbs = ModellekTulajdonsagai[m][VX_HEADER_LIMB_COUNT];
    if (limbs > static_cast<uint32_t>(MAX_LIMB - 1)) limbs = MAX_LIMB - 1;
    for (uint32_t l = 1; Modellek && l <= limbs; ++l) {
        const uint64_t* words = ModellekLimbTulajdonsagaiO[m][l];
        const uint64_t last = clampToPool(words[VX_LIMB_LAST_POLY]);
        for (uint64_t p = words[VX_LIMB_FIRST_POLY]; p < last; ++p) {
            tagSOKSZOG* rec = Modellek[p];
            if (!rec) continue;
            float* v = rec->v;
            const float dx = v[5] - centreX, dy = v[6] - centreY, dz = v[7] - centreZ;
            const float s = strength * (radius - std::sqrt(dx * dx + dy * dy + dz * dz));
            if (!(s > 0.0f)) continue;  // also passes over a NaN

            double e[3];
            e[0] = (std::rand() % 40 + 80) * 0.01 * s * (impulseX * 0.001);
            e[1] = (std::rand() % 40 + 80) * 0.01 * s * (impulseY * 0.001);
            e[2] = (std::rand() % 40 + 80) * 0.01 * s * (impulseZ * 0.001);

            if (!perVertex) {
                if (floor < v[6] || ignoreFloor)
                    for (int j = 0; j < 3; ++j) moveVertex(&v[8 * j], e, floor);
            } else {
                for (int j = 0; j < 3; ++j)
                    if (floor < v[8 * j + 6] || ignoreFloor) moveVertex(&v[8 * j], e, floor);
            }

            // Seams: vertex 2 snaps to the next triangle's vertex 2 when close.
            if (snapSeams && p + 1 < MAX_SOKSZOGEK && Modellek[p + 1]) {
                const float* next = Modellek[p + 1]->v;
                if (std::fabs(v[21] - next[21]) < 0.2f) v[21] = next[21];
                if (std::fabs(v[23] - next[23]) < 0.2f) v[23] = next[23];
            }
        }
    }
    ModellLathatosagUjraszamolKonkret(m);
}
