// Key-frame animation playback: each animated model keeps a fractional frame
// position that advances with the frame rate, loops or clamps, and the blend
// of its two neighbouring key frames is written straight into the pool.
#include "world/animation.h"

#include <cmath>

#include "core/frame_clock.h"
#include "resources/resource_tables.h"

namespace {

constexpr double MIN_SPEED = 0.00001;  // slower than this counts as stopped

inline bool validSlot(uint32_t slot) { return slot < static_cast<uint32_t>(MAX_ANIM_MODELL); }

// Blends `count` triangles into the pool from `first` on: `per` floats of
// each vertex, at `offset` in the vertex, := w * b + (1 - w) * a, where the
// frame arrays hold 3 * per floats per triangle.
void blendInto(uint64_t first, uint32_t count, const float* a, const float* b, float w, int per,
               int offset) {
    const size_t stride = 3 * static_cast<size_t>(per);
    for (uint32_t k = 0; k < count; ++k) {
        float* rec = Modellek[first + k]->v;
        for (int j = 0; j < 3; ++j)
            for (int c = 0; c < per; ++c) {
                const size_t i = stride * k + static_cast<size_t>(per * j + c);
                rec[8 * j + offset + c] = w * b[i] + (1.0f - w) * a[i];
            }
    }
}

}  // namespace

void AnimacioSebessege(uint32_t slot, float speed) {
    if (validSlot(slot)) ModellekAnimTart[slot][VX_ANIM_SPEED] = speed;
}

// A non-finite position would freeze the model for good; it is ignored.
void AnimacioIdeteker(uint32_t slot, float position) {
    if (validSlot(slot) && std::isfinite(position)) ModellekAnimTart[slot][VX_ANIM_POSITION] = position;
}

uint8_t OsszesFrame(uint32_t slot) { return validSlot(slot) ? ModellekAnimKulcs[slot] : 0; }

// Frames f0 = trunc(t) and f1 = f0 + 1 with weights 1 - w and w. Each limb
// blends only the triangles that it and both frames hold (a frame file may
// describe fewer than its base), limbs from 128 on have no frames and stay.
void ModellMozgas(uint32_t m, double t, bool full) {
    if (!validSlot(m) || ModellekTulajdonsagai[m][VX_HEADER_LOADED] != 1 || !Modellek) return;
    if (!std::isfinite(t)) return;
    const uint32_t frames = ModellekAnimKulcs[m];
    if (t < 1.0 || t >= MAX_ANIM_KULCS) return;
    const uint32_t f0 = static_cast<uint32_t>(t);
    const uint32_t f1 = static_cast<uint32_t>(t + 1.0);
    if (f1 > frames || f1 >= static_cast<uint32_t>(MAX_ANIM_KULCS)) return;  // both frames must exist
    const float w = static_cast<float>(t - f0);

    uint32_t limbs = ModellekTulajdonsagai[m][VX_HEADER_LIMB_COUNT];
    if (limbs > static_cast<uint32_t>(MAX_ANIM_LIMB - 1)) limbs = MAX_ANIM_LIMB - 1;
    for (uint32_t l = 1; l <= limbs; ++l) {
        const uint64_t first = ModellekLimbTulajdonsagaiO[m][l][VX_LIMB_FIRST_POLY];
        const uint64_t last = ModellekLimbTulajdonsagaiO[m][l][VX_LIMB_LAST_POLY];
        if (first > last || last >= MAX_SOKSZOGEK) continue;
        uint64_t count = last - first + 1;
        if (vx_animFramePolys[m][f0][l] < count) count = vx_animFramePolys[m][f0][l];
        if (vx_animFramePolys[m][f1][l] < count) count = vx_animFramePolys[m][f1][l];
        const uint32_t n = static_cast<uint32_t>(count);

        float* const* a = ModellekAnimpontok[m][f0][l];
        float* const* b = ModellekAnimpontok[m][f1][l];
        constexpr int P = VX_FRAME_POSITIONS, N = VX_FRAME_NORMALS, T = VX_FRAME_TEXCOORDS;
        if (a[P] && b[P]) blendInto(first, n, a[P], b[P], w, 3, 5);
        if (!full) continue;
        if (a[N] && b[N]) blendInto(first, n, a[N], b[N], w, 3, 2);
        if (a[T] && b[T]) blendInto(first, n, a[T], b[T], w, 2, 0);
    }
    ModellekTulajdonsagai[m][VX_HEADER_BUFFERS_CURRENT] = 0;  // the frame uploads the model again
}

// Positions only: normals and texture coordinates keep the pose of the last
// full blend. Hidden and stopped models keep their position.
void MindenMozgasElvegez() {
    for (uint32_t m = 1; m < static_cast<uint32_t>(MAX_ANIM_MODELL); ++m) {
        const uint32_t frames = ModellekAnimKulcs[m];
        const uint32_t* header = ModellekTulajdonsagai[m];
        if (frames < 3 || header[VX_HEADER_VISIBLE] != 1 || header[VX_HEADER_LOADED] != 1) continue;
        const double v = ModellekAnimTart[m][VX_ANIM_SPEED];
        if (!(v > MIN_SPEED || v < -MIN_SPEED)) continue;

        double& t = ModellekAnimTart[m][VX_ANIM_POSITION];
        t += (60.0 / fpss) * v;
        const double end = frames - 1.0, beforeEnd = frames - 1.01;
        if (ModellLoopolhatLetilt[m] == 0) {
            if (t > end)
                t = 1.01;
            else if (t < 1.0)
                t = beforeEnd;
        } else {
            if (t > end) t = beforeEnd;
            if (t < 1.0) t = 1.01;
        }
        ModellMozgas(m, t, false);
    }
}
