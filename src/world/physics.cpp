// Physics and collision: the per-frame step (gravity, ground, hard landings,
// push-out, movement), the limb-box test with its push-out, the model scans
// and the step-up test. Boxes are axis-aligned per limb, relative to the
// model's root record and compared with its stored (negated) z.
#include "world/physics.h"

#include <algorithm>
#include <cmath>

#include "core/core_globals.h"
#include "core/frame_clock.h"
#include "resources/resource_tables.h"
#include "world/instances.h"
#include "world/screen_tint.h"
#include "world/terrain_height.h"
#include "world/world_state.h"

float xgravitacio = 0.0f, zgravitacio = 0.0f;
float fohosmeguthetimagathanagyotesik = 2.3f;
uint8_t afohoseppmostesettnagyot = 0;

namespace {

constexpr uint32_t kModels = MAX_MODELL;
constexpr int kMaxLimb = MAX_LIMB - 1;  // limbs 1..255 fit the tables
constexpr int kPasses = 6;              // collision passes per model and frame
constexpr int kContactsPerPass = 4;     // a pass ends after more contacts than this
constexpr int kRepeats = 255;           // further limb pairs resolved per contact

// Face numbers kept in ModellLimbEzAzOldalUtkozottUtoljara.
enum Face : uint8_t { kBottom = 1, kTop, kLowX, kHighX, kLowZ, kHighZ };

// Axis-aligned box in world coordinates with stored z.
struct Box {
    float lo[3], hi[3];
};

inline bool isModel(uint32_t m) { return m < kModels; }
inline float* rootOf(uint32_t m) { return ModellekLimbTulajdonsagai[m][0]; }

// Limb count clamped to the tables.
inline int limbCount(uint32_t m) {
    return static_cast<int>(std::min<uint32_t>(ModellekTulajdonsagai[m][1], kMaxLimb));
}

// Loaded and switched on for collisions.
inline bool collides(uint32_t n) { return ModellekUtkozesVanE[n] && ModellekTulajdonsagai[n][0] == 1; }

// Inclusive overlap written as four end-point tests, so that a face narrowed
// past itself (lo above hi) still meets a range that surrounds it.
inline bool overlap(float lo1, float hi1, float lo2, float hi2) {
    return (lo1 >= lo2 && lo1 <= hi2) || (hi1 >= lo2 && hi1 <= hi2) || (lo2 >= lo1 && lo2 <= hi1) ||
           (hi2 >= lo1 && hi2 <= hi1);
}

// 1 when some limb of a overlaps the box. This is the face test: it stands for
// a test against the probe model, which never records its limb.
bool touches(uint32_t a, const Box& f) {
    const int n = limbCount(a);
    const float* r = rootOf(a);
    for (int l = 1; l <= n; ++l) {
        const float* c = ModellekUtkozes[a][l];
        if (overlap(r[0] + c[3], r[0] + c[0], f.lo[0], f.hi[0]) &&
            overlap(r[1] + c[4], r[1] + c[1], f.lo[1], f.hi[1]) &&
            overlap(r[2] + c[5], r[2] + c[2], f.lo[2], f.hi[2]))
            return true;
    }
    return false;
}

// Face of B on the given axis at the given height, the other two axes
// narrowed by t at both ends (widened when t is negative).
Box face(const Box& B, int axis, float at, float t) {
    Box f;
    for (int i = 0; i < 3; ++i) {
        f.lo[i] = B.lo[i] + t;
        f.hi[i] = B.hi[i] - t;
    }
    f.lo[axis] = f.hi[axis] = at;
    return f;
}

bool stillOverlaps(uint32_t a, uint32_t b) { return ModellekMegnezUtkozikE(a, b, false, false, 1) != 0; }

// Moves model a out of limb k of b by one face of k's box: first onto its
// top (unless a may not slide vertically), then beside its x sides, then its
// z sides. A face the limb was last pushed onto is tested widened by the
// step instead of narrowed, so a model resting on it keeps meeting it.
void pushOut(uint32_t a, int l, uint32_t b, int k) {
    const float* br = rootOf(b);
    const float* bc = ModellekUtkozes[b][k];
    const Box B{{br[0] + bc[3], br[1] + bc[4], br[2] + bc[5]}, {br[0] + bc[0], br[1] + bc[1], br[2] + bc[2]}};
    const float* A = ModellekUtkozes[a][l];
    const float step = (A[0] + A[1] + A[2]) / 3.0f / 10.0f;
    uint8_t& last = ModellLimbEzAzOldalUtkozottUtoljara[a][l];
    auto t = [&](Face f) { return last == f ? -step : step; };
    float* ar = rootOf(a);

    if (!AModellMostNemCsuszhatFelEsLe[a]) {
        if (!touches(a, face(B, 1, B.lo[1], t(kBottom)))) {
            if (touches(a, face(B, 1, B.hi[1], t(kTop)))) {
                ar[1] = B.hi[1] - A[4];
                last = kTop;
            }
            if (!stillOverlaps(a, b)) return;
        }
    }

    if (touches(a, face(B, 0, B.lo[0], t(kLowX)))) {
        ar[0] = B.lo[0] - A[0];
        last = kLowX;
    } else if (touches(a, face(B, 0, B.hi[0], t(kHighX)))) {
        ar[0] = B.hi[0] - A[3];
        last = kHighX;
    }
    if (!stillOverlaps(a, b)) return;

    if (touches(a, face(B, 2, B.lo[2], t(kLowZ)))) {
        ar[2] = B.lo[2] - A[2];
        last = kLowZ;
    } else if (touches(a, face(B, 2, B.hi[2], t(kHighZ)))) {
        ar[2] = B.hi[2] - A[5];
        last = kHighZ;
    }
}

// After a contact of m with n, resolves the further limbs of n from the one
// after the last examined, until a test finds nothing.
void resolveRest(uint32_t m, uint32_t n) {
    for (int i = 0; i < kRepeats && UtolsoVizsgaltKettesLimb <= kMaxLimb - 1; ++i)
        if (!ModellekMegnezUtkozikE(m, n, true, false, UtolsoVizsgaltKettesLimb + 1)) break;
}

// Up to six passes over every other collision model; a pass that meets more
// than four contacts starts again from model 0.
void collisionPasses(uint32_t m) {
    for (int pass = 0; pass < kPasses; ++pass) {
        int hits = 0;
        bool again = false;
        for (uint32_t n = 0; n < kModels; ++n) {
            if (n == m || !collides(n)) continue;
            UtolsoVizsgaltKettesLimb = 0;
            if (!ModellekMegnezUtkozikE(m, n, true, false, 1)) continue;
            resolveRest(m, n);
            if (++hits > kContactsPerPass) {
                again = true;
                break;
            }
        }
        if (!again) return;
    }
}

// One model's step: gravity, the ground, push-out, then movement.
void stepModel(uint32_t m) {
    const float* r = rootOf(m);
    const float x0 = r[0], y0 = r[1], z0 = -r[2];
    float* v = ModellekVektor[m];

    float h = 0.0f, slopeZ = 0.0f, slopeX = 0.0f;
    TalajMagassaga(x0, z0, h, slopeZ, slopeX);

    if (fohoseppenuszik && m == fohosszam) {
        v[0] = static_cast<float>(xgravitacio * 48 / fpss);
        v[1] = static_cast<float>(ygravitacio * 48 / fpss);
        v[2] = static_cast<float>(zgravitacio * 48 / fpss);
    } else if (ModellGravitacioB[m]) {
        v[0] += static_cast<float>(xgravitacio * 6 / fpss);
        v[1] += static_cast<float>(ygravitacio * 6 / fpss);
        v[2] += static_cast<float>(zgravitacio * 6 / fpss);
    }

    if (h > r[1]) {
        Modellelhelyez(m, x0, h, z0);
        if (v[1] < 0.0f) {
            const float limit = fohosmeguthetimagathanagyotesik;
            if (limit > 0.0f && v[1] < -limit) {
                renderelesszineg *= 0.5f;
                renderelesszineb *= 0.5f;
                afohoseppmostesettnagyot = 1;
            }
            v[1] = 0.0f;
        }
    }

    collisionPasses(m);

    if (!ModellGravitacioB[m]) return;
    const float y1 = r[1];
    if (y1 > y0 && v[1] < 0.0f) v[1] = 0.0f;
    const float k = static_cast<float>(6 / fpss);
    Modellelhelyez(m, r[0] + v[0] * k, y1 + v[1] * k, -r[2] + v[2] * k);
    if (v[1] == 0.0f) ModellekLimbTulajdonsagai[m][0][1] = y0;
}

// Whole degrees 0..360 of an angle stored as 360 minus the angle; anything
// that is not a finite angle counts as 0.
int wholeDegrees(float stored) {
    float a = 360.0f - stored;
    wrap(a);
    return std::clamp(static_cast<int>(a), 0, 360);
}

}  // namespace

void MindenUtkozes() {
    for (uint32_t m = 1; m < kModels; ++m)
        if (ModellekUtkozesVanE[m] && ModellekMozoghatE[m] && ModellekTulajdonsagai[m][0] == 1) stepModel(m);
}

int ModellekMegnezUtkozikE(uint32_t a, uint32_t b, bool resolve, bool testOnly, int firstLimb) {
    if (!isModel(a) || !isModel(b)) return 0;
    const int na = limbCount(a);
    if (na == 0) return 0;
    const int nb = limbCount(b);
    const int k0 = std::max(1, firstLimb);
    const bool probe = a == UTKOZES_SZONDA || b == UTKOZES_SZONDA;
    const float* br = rootOf(b);
    const float bx = br[0], by = br[1], bz = br[2];

    int lastK = 0;
    for (int l = 1; l <= na; ++l) {
        const float* A = ModellekUtkozes[a][l];
        for (int k = k0; k <= nb; ++k) {
            lastK = k;
            const float* ar = rootOf(a);  // a push-out moves a: read afresh
            const float* B = ModellekUtkozes[b][k];
            if (!overlap(ar[0] + A[3], ar[0] + A[0], bx + B[3], bx + B[0])) continue;
            if (!overlap(ar[1] + A[4], ar[1] + A[1], by + B[4], by + B[1])) continue;
            if (!probe) UtolsoVizsgaltKettesLimb = static_cast<uint16_t>(k);
            if (!overlap(ar[2] + A[5], ar[2] + A[2], bz + B[5], bz + B[2])) continue;
            if (resolve && !testOnly) pushOut(a, l, b, k);
            return 1;
        }
    }
    if (!probe && lastK > 0) UtolsoVizsgaltKettesLimb = static_cast<uint16_t>(lastK);
    return 0;
}

int ModellMegnezUtkozikE(uint32_t m, bool resolve, bool, bool reverse) {
    if (!isModel(m)) return 0;
    if (!reverse) {
        int hits = 0;
        for (uint32_t n = 0; n < kModels; ++n) {
            if (n == m || !collides(n)) continue;
            UtolsoVizsgaltKettesLimb = 0;
            if (!ModellekMegnezUtkozikE(m, n, resolve, false, 1)) continue;
            if (!resolve) return 1;
            resolveRest(m, n);
            if (++hits > kContactsPerPass) return 1;
        }
        return 0;
    }
    for (uint32_t n = kModels - 1; n >= 1; --n) {
        if (n == m || !collides(n)) continue;
        UtolsoVizsgaltKettesLimb = 0;
        if (!ModellekMegnezUtkozikE(m, n, resolve, false, 1)) continue;
        if (!resolve) return 1;
        const uint32_t limbs = ModellekTulajdonsagai[n][1] & 0xFF;
        for (int i = 0; i < kRepeats && UtolsoVizsgaltKettesLimb < limbs; ++i)
            if (!ModellekMegnezUtkozikE(m, n, true, false, UtolsoVizsgaltKettesLimb + 1)) break;
        return 1;
    }
    return 0;
}

bool vx_touchesAnyModel(uint32_t m) {
    if (!isModel(m)) return false;
    for (uint32_t n = 0; n < kModels; ++n) {
        if (n == m || !collides(n)) continue;
        UtolsoVizsgaltKettesLimb = 0;
        if (ModellekMegnezUtkozikE(m, n, false, false, 1)) return true;
    }
    return false;
}

void ModellLepcsoztetes(int m) {
    if (m < 0 || m >= MAX_MODELL) return;
    const uint32_t u = static_cast<uint32_t>(m);
    float* r = rootOf(u);
    const float saved[3] = {r[0], r[1], r[2]};
    auto putBack = [&] { std::copy(saved, saved + 3, r); };

    if (!vx_touchesAnyModel(u)) return putBack();
    r[1] = saved[1] + 0.4f;
    if (!vx_touchesAnyModel(u)) return putBack();
    vx_touchesAnyModel(u);  // the same place again: it still collides

    const int yaw = wholeDegrees(r[4]), pitch = wholeDegrees(r[3]);
    r[0] += 0.5f * cccos[pitch] * sssin[yaw];
    r[2] -= 0.5f * cccos[pitch] * cccos[yaw];  // stored z is the negated world z
    r[1] = saved[1] + 1.0f;
    if (!vx_touchesAnyModel(u)) ModellekVektor[u][1] = 0.6f;
    putBack();
}
