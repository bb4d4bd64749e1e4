// Physics and collision: the per-frame step (gravity, ground, hard landings,
// push-out, movement), the limb-box test with its push-out, the model scans
// and the step-up test. Boxes are axis-aligned per limb, relative to the
// model's root record and compared with its stored (negated) z.
#include "world/physics.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "core/core_globals.h"
#include "core/frame_clock.h"
#include "resources/resource_tables.h"
#include "world/hero_state.h"
#include "world/instances.h"
#include "world/screen_tint.h"
#include "world/terrain_height.h"

uint16_t UtolsoVizsgaltKettesLimb = 0;
float ygravitacio = -0.3f;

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
    return static_cast<int>(std::min<uint32_t>(ModellekTulajdonsagai[m][VX_HEADER_LIMB_COUNT], kMaxLimb));
}

// Loaded and switched on for collisions.
inline bool collides(uint32_t n) {
    return ModellekUtkozesVanE[n] && ModellekTulajdonsagai[n][VX_HEADER_LOADED] == 1;
}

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
        if (overlap(r[VX_ROOT_X] + c[VX_BOX_MIN_X], r[VX_ROOT_X] + c[VX_BOX_MAX_X], f.lo[0], f.hi[0]) &&
            overlap(r[VX_ROOT_Y] + c[VX_BOX_MIN_Y], r[VX_ROOT_Y] + c[VX_BOX_MAX_Y], f.lo[1], f.hi[1]) &&
            overlap(r[VX_ROOT_NEG_Z] + c[VX_BOX_MIN_Z], r[VX_ROOT_NEG_Z] + c[VX_BOX_MAX_Z], f.lo[2], f.hi[2]))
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

bool stillOverlaps(uint32_t a, uint32_t b);

// Moves model a out of limb k of b by one face of k's box: first onto its
// top (unless a may not slide vertically), then beside its x sides, then its
// z sides. A face the limb was last pushed onto is tested widened by the
// step instead of narrowed, so a model resting on it keeps meeting it.
void pushOntoFace(uint32_t a, int l, uint32_t b, int k) {
    const float* br = rootOf(b);
    const float* bc = ModellekUtkozes[b][k];
    const Box B{{br[VX_ROOT_X] + bc[VX_BOX_MIN_X], br[VX_ROOT_Y] + bc[VX_BOX_MIN_Y],
                 br[VX_ROOT_NEG_Z] + bc[VX_BOX_MIN_Z]},
                {br[VX_ROOT_X] + bc[VX_BOX_MAX_X], br[VX_ROOT_Y] + bc[VX_BOX_MAX_Y],
                 br[VX_ROOT_NEG_Z] + bc[VX_BOX_MAX_Z]}};
    const float* A = ModellekUtkozes[a][l];
    const float step = (A[VX_BOX_MAX_X] + A[VX_BOX_MAX_Y] + A[VX_BOX_MAX_Z]) / 3.0f / 10.0f;
    uint8_t& last = ModellLimbEzAzOldalUtkozottUtoljara[a][l];
    auto t = [&](Face f) { return last == f ? -step : step; };
    float* ar = rootOf(a);

    if (!AModellMostNemCsuszhatFelEsLe[a]) {
        if (!touches(a, face(B, 1, B.lo[1], t(kBottom)))) {
            if (touches(a, face(B, 1, B.hi[1], t(kTop)))) {
                ar[VX_ROOT_Y] = B.hi[1] - A[VX_BOX_MIN_Y];
                last = kTop;
            }
            if (!stillOverlaps(a, b)) return;
        }
    }

    if (touches(a, face(B, 0, B.lo[0], t(kLowX)))) {
        ar[VX_ROOT_X] = B.lo[0] - A[VX_BOX_MAX_X];
        last = kLowX;
    } else if (touches(a, face(B, 0, B.hi[0], t(kHighX)))) {
        ar[VX_ROOT_X] = B.hi[0] - A[VX_BOX_MIN_X];
        last = kHighX;
    }
    if (!stillOverlaps(a, b)) return;

    if (touches(a, face(B, 2, B.lo[2], t(kLowZ)))) {
        ar[VX_ROOT_NEG_Z] = B.lo[2] - A[VX_BOX_MAX_Z];
        last = kLowZ;
    } else if (touches(a, face(B, 2, B.hi[2], t(kHighZ)))) {
        ar[VX_ROOT_NEG_Z] = B.hi[2] - A[VX_BOX_MIN_Z];
        last = kHighZ;
    }
}

// The push-out above; true when it changed a's root or the limb's last face
// (compared bit for bit, so a root that is not a number counts as unchanged
// when its bits are).
bool pushOut(uint32_t a, int l, uint32_t b, int k) {
    const float* ar = rootOf(a);
    float before[3];
    std::memcpy(before, ar, sizeof before);
    const uint8_t lastBefore = ModellLimbEzAzOldalUtkozottUtoljara[a][l];
    pushOntoFace(a, l, b, k);
    return ModellLimbEzAzOldalUtkozottUtoljara[a][l] != lastBefore || std::memcmp(before, ar, sizeof before) != 0;
}

// The box test of a against b's limbs from max(1, firstLimb) on; pushes a
// out of the first overlapping pair when resolve is set. `moved` tells
// whether that push-out changed anything.
int boxTest(uint32_t a, uint32_t b, bool resolve, int firstLimb, bool& moved) {
    moved = false;
    const int na = limbCount(a);
    if (na == 0) return 0;
    const int nb = limbCount(b);
    const int k0 = std::max(1, firstLimb);
    const bool probe = a == UTKOZES_SZONDA || b == UTKOZES_SZONDA;
    const float* br = rootOf(b);
    const float bx = br[VX_ROOT_X], by = br[VX_ROOT_Y], bz = br[VX_ROOT_NEG_Z];

    int lastK = 0;
    for (int l = 1; l <= na; ++l) {
        const float* A = ModellekUtkozes[a][l];
        for (int k = k0; k <= nb; ++k) {
            lastK = k;
            const float* ar = rootOf(a);  // a push-out moves a: read afresh
            const float* B = ModellekUtkozes[b][k];
            if (!overlap(ar[VX_ROOT_X] + A[VX_BOX_MIN_X], ar[VX_ROOT_X] + A[VX_BOX_MAX_X],
                         bx + B[VX_BOX_MIN_X], bx + B[VX_BOX_MAX_X]))
                continue;
            if (!overlap(ar[VX_ROOT_Y] + A[VX_BOX_MIN_Y], ar[VX_ROOT_Y] + A[VX_BOX_MAX_Y],
                         by + B[VX_BOX_MIN_Y], by + B[VX_BOX_MAX_Y]))
                continue;
            if (!probe) UtolsoVizsgaltKettesLimb = static_cast<uint16_t>(k);
            if (!overlap(ar[VX_ROOT_NEG_Z] + A[VX_BOX_MIN_Z], ar[VX_ROOT_NEG_Z] + A[VX_BOX_MAX_Z],
                         bz + B[VX_BOX_MIN_Z], bz + B[VX_BOX_MAX_Z]))
                continue;
            if (resolve) moved = pushOut(a, l, b, k);
            return 1;
        }
    }
    if (!probe && lastK > 0) UtolsoVizsgaltKettesLimb = static_cast<uint16_t>(lastK);
    return 0;
}

bool stillOverlaps(uint32_t a, uint32_t b) {
    bool moved;
    return boxTest(a, b, false, 1, moved) != 0;
}

// After a contact of m with n, resolves the further limbs of n from the one
// after the last examined, while that limb is below `below`, until a test
// finds nothing (at most 255 times). A repeat that moves nothing and stops
// at the limb it started from leaves everything as it found it, so every
// further repeat would do exactly the same: the repeats end there.
void repeatContact(uint32_t m, uint32_t n, uint32_t below) {
    for (int i = 0; i < kRepeats && UtolsoVizsgaltKettesLimb < below; ++i) {
        const uint16_t from = UtolsoVizsgaltKettesLimb;
        bool moved;
        if (!boxTest(m, n, true, from + 1, moved)) break;
        if (!moved && UtolsoVizsgaltKettesLimb == from) break;
    }
}

// ---- the step's list of collision models ------------------------------------------
// Nothing in a step switches collisions on or off, loads a model or changes
// a limb box, so the models that collide are listed once per step, in
// ascending order, each with the span of its limb boxes. A pair whose spans
// are apart cannot overlap anywhere, and its box test is skipped.

// The span of a model's limb boxes on each axis, in world coordinates with
// stored z, widened outward by a few rounding steps: every limb end that the
// box test compares lies inside it, however the compiler rounds the sums
// (the 32-bit Windows build keeps them in wider registers). A box end that
// is not a number is left out, since no test finds it inside a range. A
// root that is not finite, or a model without limbs, gives a span of values
// that are not numbers, and such a span is apart from nothing.
struct Span {
    float lo[3], hi[3];
};

float widenedDown(float v) { return v - (std::fabs(v) * 0x1p-20f + 0x1p-100f); }
float widenedUp(float v) { return v + (std::fabs(v) * 0x1p-20f + 0x1p-100f); }

Span spanOf(uint32_t m) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    float lo[3] = {inf, inf, inf}, hi[3] = {-inf, -inf, -inf};
    const int n = limbCount(m);
    for (int l = 1; l <= n; ++l) {
        const float* c = ModellekUtkozes[m][l];
        for (int i = 0; i < 3; ++i)
            for (float end : {c[VX_BOX_MAX_X + i], c[VX_BOX_MIN_X + i]}) {
                if (end < lo[i]) lo[i] = end;
                if (end > hi[i]) hi[i] = end;
            }
    }
    const float* r = rootOf(m);
    Span s;
    for (int i = 0; i < 3; ++i) {
        s.lo[i] = widenedDown(r[i] + lo[i]);
        s.hi[i] = widenedUp(r[i] + hi[i]);
    }
    return s;
}

// No axis on which the spans meet: comparisons with a value that is not a
// number are false, so such a span is apart from nothing.
bool apart(const Span& a, const Span& b) {
    for (int i = 0; i < 3; ++i)
        if (a.lo[i] > b.hi[i] || b.lo[i] > a.hi[i]) return true;
    return false;
}

struct Collider {
    uint32_t model;
    uint16_t lastLimb;  // where a box test that finds nothing leaves the continuation
    bool spanKnown;     // worked out when first needed, again after the model moved
    Span span;
};
Collider colliders[kModels];
int colliderCount = 0;
uint16_t listPosition[kModels];  // a listed model's place in the list

void listColliders() {
    colliderCount = 0;
    for (uint32_t n = 0; n < kModels; ++n) {
        if (!collides(n)) continue;
        // The probe never records a limb.
        const uint16_t last = n == UTKOZES_SZONDA ? 0 : static_cast<uint16_t>(limbCount(n));
        listPosition[n] = static_cast<uint16_t>(colliderCount);
        colliders[colliderCount++] = Collider{n, last, false, Span{}};
    }
}

// Up to six passes over every other collision model; a pass that meets more
// than four contacts starts again from model 0.
void collisionPasses(uint32_t m) {
    // A box test of m that finds nothing leaves the continuation at the other
    // model's last limb, unless m has no limbs or is the probe.
    const bool records = m != UTKOZES_SZONDA && limbCount(m) > 0;
    Span own = spanOf(m);
    for (int pass = 0; pass < kPasses; ++pass) {
        int hits = 0;
        bool again = false;
        for (int i = 0; i < colliderCount; ++i) {
            Collider& c = colliders[i];
            if (c.model == m) continue;
            if (!c.spanKnown) {
                c.span = spanOf(c.model);
                c.spanKnown = true;
            }
            if (apart(own, c.span)) {
                UtolsoVizsgaltKettesLimb = records ? c.lastLimb : 0;
                continue;
            }
            UtolsoVizsgaltKettesLimb = 0;
            bool moved;
            if (!boxTest(m, c.model, true, 1, moved)) continue;
            repeatContact(m, c.model, kMaxLimb);
            own = spanOf(m);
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
    const float x0 = r[VX_ROOT_X], y0 = r[VX_ROOT_Y], z0 = -r[VX_ROOT_NEG_Z];
    float* v = ModellekVektor[m];

    float h = 0.0f, slopeZ = 0.0f, slopeX = 0.0f;
    TalajMagassaga(x0, z0, h, slopeZ, slopeX);

    if (fohoseppenuszik && m == fohosszam) {
        v[VX_VELOCITY_X] = static_cast<float>(xgravitacio * 48 / fpss);
        v[VX_VELOCITY_Y] = static_cast<float>(ygravitacio * 48 / fpss);
        v[VX_VELOCITY_Z] = static_cast<float>(zgravitacio * 48 / fpss);
    } else if (ModellGravitacioB[m]) {
        v[VX_VELOCITY_X] += static_cast<float>(xgravitacio * 6 / fpss);
        v[VX_VELOCITY_Y] += static_cast<float>(ygravitacio * 6 / fpss);
        v[VX_VELOCITY_Z] += static_cast<float>(zgravitacio * 6 / fpss);
    }

    if (h > r[VX_ROOT_Y]) {
        Modellelhelyez(m, x0, h, z0);
        if (v[VX_VELOCITY_Y] < 0.0f) {
            const float limit = fohosmeguthetimagathanagyotesik;
            if (limit > 0.0f && v[VX_VELOCITY_Y] < -limit) {
                renderelesszineg *= 0.5f;
                renderelesszineb *= 0.5f;
                afohoseppmostesettnagyot = 1;
            }
            v[VX_VELOCITY_Y] = 0.0f;
        }
    }

    collisionPasses(m);
    colliders[listPosition[m]].spanKnown = false;  // it has moved

    if (!ModellGravitacioB[m]) return;
    const float y1 = r[VX_ROOT_Y];
    if (y1 > y0 && v[VX_VELOCITY_Y] < 0.0f) v[VX_VELOCITY_Y] = 0.0f;
    const float k = static_cast<float>(6 / fpss);
    Modellelhelyez(m, r[VX_ROOT_X] + v[VX_VELOCITY_X] * k, y1 + v[VX_VELOCITY_Y] * k,
                   -r[VX_ROOT_NEG_Z] + v[VX_VELOCITY_Z] * k);
    if (v[VX_VELOCITY_Y] == 0.0f) ModellekLimbTulajdonsagai[m][0][VX_ROOT_Y] = y0;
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
    bool listed = false;
    for (uint32_t m = 1; m < kModels; ++m) {
        if (!ModellekUtkozesVanE[m] || !ModellekMozoghatE[m] || ModellekTulajdonsagai[m][VX_HEADER_LOADED] != 1)
            continue;
        if (!listed) listColliders();
        listed = true;
        stepModel(m);
    }
}

int ModellekMegnezUtkozikE(uint32_t a, uint32_t b, bool resolve, bool testOnly, int firstLimb) {
    if (!isModel(a) || !isModel(b)) return 0;
    bool moved;
    return boxTest(a, b, resolve && !testOnly, firstLimb, moved);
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
            repeatContact(m, n, kMaxLimb);
            if (++hits > kContactsPerPass) return 1;
        }
        return 0;
    }
    for (uint32_t n = kModels - 1; n >= 1; --n) {
        if (n == m || !collides(n)) continue;
        UtolsoVizsgaltKettesLimb = 0;
        if (!ModellekMegnezUtkozikE(m, n, resolve, false, 1)) continue;
        if (!resolve) return 1;
        repeatContact(m, n, ModellekTulajdonsagai[n][VX_HEADER_LIMB_COUNT] & 0xFF);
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
    const float saved[3] = {r[VX_ROOT_X], r[VX_ROOT_Y], r[VX_ROOT_NEG_Z]};
    auto putBack = [&] { std::copy(saved, saved + 3, r); };

    if (!vx_touchesAnyModel(u)) return putBack();
    r[VX_ROOT_Y] = saved[1] + 0.4f;
    if (!vx_touchesAnyModel(u)) return putBack();
    vx_touchesAnyModel(u);  // the same place again: it still collides

    const int yaw = wholeDegrees(r[VX_ROOT_YAW]), pitch = wholeDegrees(r[VX_ROOT_PITCH]);
    r[VX_ROOT_X] += 0.5f * cccos[pitch] * sssin[yaw];
    r[VX_ROOT_NEG_Z] -= 0.5f * cccos[pitch] * cccos[yaw];  // stored z is the negated world z
    r[VX_ROOT_Y] = saved[1] + 1.0f;
    if (!vx_touchesAnyModel(u)) ModellekVektor[u][VX_VELOCITY_Y] = 0.6f;
    putBack();
}
