// Animation frames: the base file and its numbered frame files ("<path>.0",
// ".1", ...) are each read into the scratch model 3999, copied limb by limb
// into heap arrays of the model's animation slot, and the scratch model deleted.
#include "resources/animation_frames.h"

#include <cstdio>
#include <cstdlib>

#include "core/platform.h"
#include "core/polygon_pool.h"
#include "resources/file_layer.h"
#include "resources/glm_loader.h"
#include "resources/model_delete.h"
#include "resources/resource_tables.h"

namespace {

constexpr uint32_t SCRATCH_MODEL = 3999;
constexpr uint32_t MAX_FRAMES = MAX_ANIM_KULCS - 1;  // frames 1..11
// Frame files are read while the frame count is below this: files 0..8 at most,
// so that the closing base frame is frame 11 at the latest.
constexpr uint32_t FRAME_FILES_BELOW = 10;

// "<base>.<n>"; false when the name does not fit (then there is no such file).
bool framePath(char (&out)[VX_PATH], const char* base, uint32_t n) {
    int len = snprintf(out, sizeof out, "%s.%u", base, n);
    return len > 0 && len < static_cast<int>(sizeof out);
}

// Frame arrays are not optional: wait for memory rather than lose a frame.
// At least one element, so that a zero count never asks for malloc(0).
float* allocFloats(uint64_t count) {
    const size_t bytes = static_cast<size_t>(count ? count : 1) * sizeof(float);
    void* p;
    while (!(p = vx_poolMalloc(bytes))) vx_frameAllocationPause();
    return static_cast<float*>(p);
}

// Reads `file` into the scratch model and stores it as frame n of slot m;
// false when the file did not load as a model.
bool storeFrame(uint32_t m, const char* file, uint32_t n) {
    ModellTorol(SCRATCH_MODEL);  // never mistake an older scratch load for this file
    ModellBetolt(file, SCRATCH_MODEL);
    const bool loaded = ModellekTulajdonsagai[SCRATCH_MODEL][0] == 1;
    if (loaded) ModellAnimacioPufferel(m, SCRATCH_MODEL, n);
    ModellTorol(SCRATCH_MODEL);
    return loaded;
}

}  // namespace

// Frames: 1 the base, 2.. the frame files 0, 1, ..., the last the base again,
// so a loop starts and ends in the base pose. Runs only for a base that loaded.
void vx_loadAnimationFrames(uint32_t m, const char* basePath) {
    if (m >= static_cast<uint32_t>(MAX_ANIM_MODELL) || !basePath) return;
    if (ModellekTulajdonsagai[m][0] != 1) return;
    AnimTorol(m);
    ModellekAnimKulcs[m] = 0;

    // Frame files are opened directly: not searched for elsewhere, not unpacked.
    char frame[VX_PATH];
    if (!framePath(frame, basePath, 0) || !FileLetezikE(frame)) return;

    uint32_t k = 1;
    if (!storeFrame(m, basePath, k)) {
        AnimTorol(m);
        return;
    }
    ModellekAnimTart[m][0] = 1.0;
    ModellekAnimTart[m][1] = 0.01;

    // A frame file that does not load ends the list.
    while (k < FRAME_FILES_BELOW && framePath(frame, basePath, k - 1) && FileLetezikE(frame)) {
        if (!storeFrame(m, frame, k + 1)) break;
        ++k;
    }

    if (!storeFrame(m, basePath, ++k)) {
        AnimTorol(m);
        return;
    }
    ModellekAnimKulcs[m] = static_cast<uint8_t>(k);
}

void ModellAnimacioPufferel(uint32_t m, uint32_t src, uint32_t n) {
    if (m >= static_cast<uint32_t>(MAX_ANIM_MODELL) || src >= static_cast<uint32_t>(MAX_MODELL)) return;
    if (n > MAX_FRAMES) return;
    uint32_t limbs = ModellekTulajdonsagai[src][1];
    if (limbs > static_cast<uint32_t>(MAX_LIMB - 1)) limbs = MAX_LIMB - 1;
    for (uint32_t l = 1; l <= limbs; ++l) {
        const uint64_t* o = ModellekLimbTulajdonsagaiO[src][l];
        ModellLimbAnimacioPufferel(m, l, o[3], o[4], n);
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
    float* tex = arrays[0] = allocFloats(6 * count);
    float* nrm = arrays[1] = allocFloats(9 * count);
    float* pos = arrays[2] = allocFloats(9 * count);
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
