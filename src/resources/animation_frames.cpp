// Animation slots: a frame is copied limb by limb from the polygon pool into
// heap arrays of the model's slot (texture coordinates, normals, positions),
// which deletion and a new load free again.
#include "resources/animation_frames.h"

#include <cstdlib>

#include "core/platform.h"
#include "core/polygon_pool.h"
#include "resources/resource_tables.h"

namespace {

constexpr uint32_t MAX_FRAMES = MAX_ANIM_KULCS - 1;  // frames 1..11

// Frame arrays are not optional: wait for memory rather than lose a frame.
// At least one element, so that a zero count never asks for malloc(0).
float* allocFloats(uint64_t count) {
    const size_t bytes = static_cast<size_t>(count ? count : 1) * sizeof(float);
    void* p;
    while (!(p = vx_poolMalloc(bytes))) vx_frameAllocationPause();
    return static_cast<float*>(p);
}

}  // namespace

void ModellAnimacioPufferel(uint32_t m, uint32_t src, uint32_t n) {
    if (m >= static_cast<uint32_t>(MAX_ANIM_MODELL) || src >= static_cast<uint32_t>(MAX_MODELL)) return;
    if (n > MAX_FRAMES) return;
    uint32_t limbs = ModellekTulajdonsagai[src][VX_HEADER_LIMB_COUNT];
    if (limbs > static_cast<uint32_t>(MAX_LIMB - 1)) limbs = MAX_LIMB - 1;
    for (uint32_t l = 1; l <= limbs; ++l) {
        const uint64_t* o = ModellekLimbTulajdonsagaiO[src][l];
        ModellLimbAnimacioPufferel(m, l, o[VX_LIMB_FIRST_POLY], o[VX_LIMB_LAST_POLY], n);
    }
}

// Per polygon: s, t of the three vertices (6 floats), their normals (9) and
// positions (9), in the order playback reads them. Only records that exist
// in the pool are copied; the count kept beside the arrays says how many.
void ModellLimbAnimacioPufferel(uint32_t m, uint32_t l, uint64_t first, uint64_t last, uint32_t n) {
    if (m >= static_cast<uint32_t>(MAX_ANIM_MODELL) || n > MAX_FRAMES) return;
    if (l >= static_cast<uint32_t>(MAX_ANIM_LIMB)) return;  // the table holds limbs below 128

    uint64_t count = 0;
    if (Modellek && first <= last && first < MAX_SOKSZOGEK) {
        const uint64_t end = last < MAX_SOKSZOGEK ? last : MAX_SOKSZOGEK - 1;
        count = end - first + 1;
    }

    float** arrays = ModellekAnimpontok[m][n][l];
    for (int k = 0; k < 3; ++k) std::free(arrays[k]);  // a frame stored again replaces the old one
    float* tex = arrays[VX_FRAME_TEXCOORDS] = allocFloats(6 * count);
    float* nrm = arrays[VX_FRAME_NORMALS] = allocFloats(9 * count);
    float* pos = arrays[VX_FRAME_POSITIONS] = allocFloats(9 * count);
    vx_animFramePolys[m][n][l] = static_cast<uint32_t>(count);

    for (uint64_t i = 0; i < count; ++i) {
        const float* rec = Modellek[first + i]->v;
        for (int j = 0; j < 3; ++j) {
            const float* v = rec + 8 * j;
            tex[6 * i + 2 * j + 0] = v[0];
            tex[6 * i + 2 * j + 1] = v[1];
            for (int a = 0; a < 3; ++a) {
                nrm[9 * i + 3 * j + a] = v[2 + a];
                pos[9 * i + 3 * j + a] = v[5 + a];
            }
        }
    }
}

void AnimTorol(uint32_t m) {
    if (m >= static_cast<uint32_t>(MAX_ANIM_MODELL)) return;
    for (int f = 0; f < MAX_ANIM_KULCS; ++f)
        for (int l = 0; l < MAX_ANIM_LIMB; ++l) {
            for (int k = 0; k < 3; ++k) {
                std::free(ModellekAnimpontok[m][f][l][k]);
                ModellekAnimpontok[m][f][l][k] = nullptr;
            }
            vx_animFramePolys[m][f][l] = 0;
        }
}
