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
    if (validSlot(slot)) ModellekAnimTart[slot][1] = speed;
}

// A non-finite position would freeze the model for good; it is ignored.
void AnimacioIdeteker(uint32_t slot, float position) {
    if (validSlot(slot) && std::isfinite(position)) ModellekAnimTart[slot][0] = position;
}

uint8_t OsszesFrame(uint32_t slot) { return validSlot(slot) ? ModellekAnimKulcs[slot] : 0; }

// Frames f0 = trunc(t) and f1 = f0 + 1 with weights 1 - w and w. Each limb
// blends only the triangles that it and both frames hold (a frame file may
// describe fewer than its base), limbs from 128 on have no frames and stay.
void ModellMozgas(uint32_t m, double t, bool full) {
    if (!validSlot(m) || ModellekTulajdonsagai[m][0] != 1 || !Modellek) return;
    if (!std::isfinite(t)) return;
    const uint32_t frames = ModellekAnimKulcs[m];
    if (t < 1.0 || t >= MAX_ANIM_KULCS) return;
    const uint32_t f0 = static_cast<uint32_t>(t);
    const uint32_t f1 = static_cast<uint32_t>(t + 1.0);
    if (f1 > frames || f1 >= static_cast<uint32_t>(MAX_ANIM_KULCS)) return;  // both frames must exist
    const float w = static_cast<float>(t - f0);

    uint32_t limbs = ModellekTulajdonsagai[m][1];
    if (limbs > static_cast<uint32_t>(MAX_ANIM_LIMB - 1)) limbs = MAX_ANIM_LIMB - 1;
    for (uint32_t l = 1; l <= limbs; ++l) {
        const uint64_t first = ModellekLimbTulajdonsagaiO[m][l][3];
        const uint64_t last = ModellekLimbTulajdonsagaiO[m][l][4];
        if (first > last || last >= MAX_SOKSZOGEK) continue;
        uint64_t count = last - first + 1;
        if (vx_animFramePolys[m][f0][l] < count) count = vx_animFramePolys[m][f0][l];
        if (vx_animFramePolys[m][f1][l] < count) count = vx_animFramePolys[m][f1][l];
        const uint32_t n = static_cast<uint32_t>(count);

        float* const* a = ModellekAnimpontok[m][f0][l];
        float* const* b = ModellekAnimpontok[m][f1][l];
        if (a[2] && b[2]) blendInto(first, n, a[2], b[2], w, 3, 5);
        if (!full) continue;
        if (a[1] && b[1]) blendInto(first, n, a[1], b[1], w, 3, 2);
        if (a[0] && b[0]) blendInto(first, n, a[0], b[0], w, 2, 0);
    }
    ModellekTulajdonsagai[m][9] = 0;  // the frame uploads the model again
}

// Positions only: normals and texture coordinates keep the pose of the last
// full blend. Hidden and stopped models keep their position.
void MindenMozgasElvegez() {
    for (uint32_t m = 1; m < static_cast<uint32_t>(MAX_ANIM_MODELL); ++m) {
        const uint32_t frames = ModellekAnimKulcs[m];
        if (frames < 3 || ModellekTulajdonsagai[m][2] != 1 || ModellekTulajdonsagai[m][0] != 1) continue;
        const double v = ModellekAnimTart[m][1];
        if (!(v > MIN_SPEED || v < -MIN_SPEED)) continue;

        double& t = ModellekAnimTart[m][0];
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
