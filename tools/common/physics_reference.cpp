// The physics step written out plainly: gravity, the ground and hard
// landings, up to six collision passes over every model slot with up to 255
// repeated box tests per contact, push-out onto the faces of the other limb's
// box, then movement. Faces are tested directly as boxes, never through the
// probe model, exactly as the engine does.
#include "physics_reference.h"

#include <algorithm>

#include "core/frame_clock.h"
#include "resources/resource_tables.h"
#include "world/hero_state.h"
#include "world/instances.h"
#include "world/physics.h"
#include "world/screen_tint.h"
#include "world/terrain_height.h"

namespace {

// The limb record's first three values are its upper offsets and the last three its lower offsets,
// so a world box is the model root plus c[3..5] for lo and c[0..2] for hi.
struct Box {
    float lo[3], hi[3];
};

int limbCount(uint32_t m) { return static_cast<int>(std::min<uint32_t>(ModellekTulajdonsagai[m][1], MAX_LIMB - 1)); }
bool collides(uint32_t n) { return ModellekUtkozesVanE[n] && ModellekTulajdonsagai[n][0] == 1; }
float* rootOf(uint32_t m) { return ModellekLimbTulajdonsagai[m][0]; }

// Two ranges overlap when an end of one lies in the other (bounds inclusive).
bool overlap(float lo1, float hi1, float lo2, float hi2) {
    // All four end tests are needed to catch one range lying wholly inside the other: 0..10
    // against 3..4 is found only by lo2 and hi2. Touching ends count, so 0..1 and 1..2 overlap.
    return (lo1 >= lo2 && lo1 <= hi2) || (hi1 >= lo2 && hi1 <= hi2) || (lo2 >= lo1 && lo2 <= hi1) ||
           (hi2 >= lo1 && hi2 <= hi1);
}

// Some limb of a overlaps the face box (the probe's test: no limb recorded).
bool touches(uint32_t a, const Box& f) {
    const float* r = rootOf(a);
    for (int l = 1; l <= limbCount(a); ++l) {
        const float* c = ModellekUtkozes[a][l];
        if (overlap(r[0] + c[3], r[0] + c[0], f.lo[0], f.hi[0]) && overlap(r[1] + c[4], r[1] + c[1], f.lo[1], f.hi[1]) &&
            overlap(r[2] + c[5], r[2] + c[2], f.lo[2], f.hi[2]))
            return true;
    }
    return false;
}

// A slab on the plane axis = at, with the other two axes shrunk by t at each end, or grown when t
// is negative: B spanning 0..10 in x gives 1..9 for t = 1 and -1..11 for t = -1.
Box face(const Box& B, int axis, float at, float t) {
    Box f;
    for (int i = 0; i < 3; ++i) {
        f.lo[i] = B.lo[i] + t;
        f.hi[i] = B.hi[i] - t;
    }
    f.lo[axis] = f.hi[axis] = at;
    return f;
}

void pushOut(uint32_t a, int l, uint32_t b, int k) {
    const float* br = rootOf(b);
    const float* bc = ModellekUtkozes[b][k];
    const Box B{{br[0] + bc[3], br[1] + bc[4], br[2] + bc[5]}, {br[0] + bc[0], br[1] + bc[1], br[2] + bc[2]}};
    const float* A = ModellekUtkozes[a][l];
    // s is a tenth of the mean upper offset of a's limb. The face a hit last gets the margin -s,
    // which widens it, and every other face gets s, which narrows it.
    const float s = (A[0] + A[1] + A[2]) / 3.0f / 10.0f;
    uint8_t& last = ModellLimbEzAzOldalUtkozottUtoljara[a][l];
    auto t = [&](int f) { return last == f ? -s : s; };
    float* ar = rootOf(a);

    // The y faces are tried only while the model may slide up and down. If the lower face is
    // touched, the y step is skipped and x is tried. Otherwise, a touch on the upper face sets a's
    // lowest point onto B.hi[1].
    if (!AModellMostNemCsuszhatFelEsLe[a]) {
        if (!touches(a, face(B, 1, B.lo[1], t(1)))) {
            if (touches(a, face(B, 1, B.hi[1], t(2)))) {
                ar[1] = B.hi[1] - A[4];
                last = 2;
            }
            if (!vxtool_plainBoxTest(a, b, false, false, 1)) return;
        }
    }
    // The x push puts a's upper edge on the low face or its lower edge on the high face. For
    // example, B.lo[0] = 5 and A[0] = 1 give a root x of 4.
    if (touches(a, face(B, 0, B.lo[0], t(3)))) {
        ar[0] = B.lo[0] - A[0];
        last = 3;
    } else if (touches(a, face(B, 0, B.hi[0], t(4)))) {
        ar[0] = B.hi[0] - A[3];
        last = 4;
    }
    // Each axis is tried only while the first limb pair still overlaps, so z moves only if the x
    // push left a in contact.
    if (!vxtool_plainBoxTest(a, b, false, false, 1)) return;
    if (touches(a, face(B, 2, B.lo[2], t(5)))) {
        ar[2] = B.lo[2] - A[2];
        last = 5;
    } else if (touches(a, face(B, 2, B.hi[2], t(6)))) {
        ar[2] = B.hi[2] - A[5];
        last = 6;
    }
}

// After a contact: the test again from the limb after the last examined,
// while that limb is at most 254, at most 255 times, until it gives 0.
void repeatContact(uint32_t m, uint32_t n) {
    // Each retry resumes after the limb recorded by the previous test. It stops when a test finds
    // nothing, when that limb passes 254, or after 255 tries.
    for (int i = 0; i < 255 && UtolsoVizsgaltKettesLimb <= 254; ++i)
        if (!vxtool_plainBoxTest(m, n, true, false, UtolsoVizsgaltKettesLimb + 1)) break;
}

void stepModel(uint32_t m) {
    const float* r = rootOf(m);
    // root[2] holds z negated, so it is flipped when read here and when passed to Modellelhelyez
    // below.
    const float x0 = r[0], y0 = r[1], z0 = -r[2];
    float* v = ModellekVektor[m];

    float h = 0.0f, slopeZ = 0.0f, slopeX = 0.0f;
    TalajMagassaga(x0, z0, h, slopeZ, slopeX);

    // The swimming hero's velocity is replaced each step by gravity × 48 / fpss. Other gravity
    // models accumulate gravity × 6 / fpss.
    if (fohoseppenuszik && m == fohosszam) {
        v[0] = static_cast<float>(xgravitacio * 48 / fpss);
        v[1] = static_cast<float>(ygravitacio * 48 / fpss);
        v[2] = static_cast<float>(zgravitacio * 48 / fpss);
    } else if (ModellGravitacioB[m]) {
        v[0] += static_cast<float>(xgravitacio * 6 / fpss);
        v[1] += static_cast<float>(ygravitacio * 6 / fpss);
        v[2] += static_cast<float>(zgravitacio * 6 / fpss);
    }

    // A model below the ground is set onto it and its downward velocity is zeroed. A fall faster
    // than a positive limit also halves renderelesszineg and renderelesszineb and sets
    // afohoseppmostesettnagyot.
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

    // At most six passes; a pass ends after more than four contacts and the
    // next starts again from model 0; a pass that reaches the end ends them.
    for (int pass = 0; pass < 6; ++pass) {
        int hits = 0;
        bool again = false;
        for (uint32_t n = 0; n < MAX_MODELL; ++n) {
            if (n == m || !collides(n)) continue;
            // The recorded limb is reset before each model, so the first test of a pair starts
            // from nothing.
            UtolsoVizsgaltKettesLimb = 0;
            if (!vxtool_plainBoxTest(m, n, true, false, 1)) continue;
            repeatContact(m, n);
            if (++hits > 4) {
                again = true;
                break;
            }
        }
        if (!again) break;
    }

    if (!ModellGravitacioB[m]) return;
    const float y1 = r[1];
    // If collision lifted the model while it was falling, the fall stops.
    if (y1 > y0 && v[1] < 0.0f) v[1] = 0.0f;
    const float k = static_cast<float>(6 / fpss);
    Modellelhelyez(m, r[0] + v[0] * k, y1 + v[1] * k, -r[2] + v[2] * k);
    // With no vertical velocity, the root height is set back to y0, the value read at the start of
    // the step.
    if (v[1] == 0.0f) ModellekLimbTulajdonsagai[m][0][1] = y0;
}

}  // namespace

int vxtool_plainBoxTest(uint32_t a, uint32_t b, bool resolve, bool testOnly, int firstLimb) {
    // When no x and y overlap is found, the recorded limb is the last one examined. If firstLimb
    // exceeds nb, lastK stays 0 and the record is left as it was.
    if (a >= MAX_MODELL || b >= MAX_MODELL) return 0;
    const int na = limbCount(a), nb = limbCount(b);
    if (na == 0) return 0;
    const bool probe = a == UTKOZES_SZONDA || b == UTKOZES_SZONDA;
    const float* br = rootOf(b);
    const float bx = br[0], by = br[1], bz = br[2];
    int lastK = 0;
    for (int l = 1; l <= na; ++l) {
        const float* A = ModellekUtkozes[a][l];
        for (int k = std::max(1, firstLimb); k <= nb; ++k) {
            lastK = k;
            const float* ar = rootOf(a);
            const float* B = ModellekUtkozes[b][k];
            if (!overlap(ar[0] + A[3], ar[0] + A[0], bx + B[3], bx + B[0])) continue;
            if (!overlap(ar[1] + A[4], ar[1] + A[1], by + B[4], by + B[1])) continue;
            // The limb is recorded once x and y overlap, before z is checked, and never when
            // either model is the probe.
            if (!probe) UtolsoVizsgaltKettesLimb = static_cast<uint16_t>(k);
            if (!overlap(ar[2] + A[5], ar[2] + A[2], bz + B[5], bz + B[2])) continue;
            if (resolve && !testOnly) pushOut(a, l, b, k);
            return 1;
        }
    }
    if (!probe && lastK > 0) UtolsoVizsgaltKettesLimb = static_cast<uint16_t>(lastK);
    return 0;
}

int vxtool_plainModelScan(uint32_t m, bool resolve, bool reverse) {
    if (m >= MAX_MODELL) return 0;
    if (!reverse) {
        int hits = 0;
        for (uint32_t n = 0; n < MAX_MODELL; ++n) {
            if (n == m || !collides(n)) continue;
            UtolsoVizsgaltKettesLimb = 0;
            if (!vxtool_plainBoxTest(m, n, resolve, false, 1)) continue;
            if (!resolve) return 1;
            repeatContact(m, n);
            if (++hits > 4) return 1;
        }
        return 0;
    }
    // The reverse scan stops at 1, so model 0 is never tested. After its first contact, the
    // retries run while the recorded limb is below the low byte of n's limb count.
    for (uint32_t n = MAX_MODELL - 1; n >= 1; --n) {
        if (n == m || !collides(n)) continue;
        UtolsoVizsgaltKettesLimb = 0;
        if (!vxtool_plainBoxTest(m, n, resolve, false, 1)) continue;
        if (!resolve) return 1;
        const uint32_t limbs = ModellekTulajdonsagai[n][1] & 0xFF;
        for (int i = 0; i < 255 && UtolsoVizsgaltKettesLimb < limbs; ++i)
            if (!vxtool_plainBoxTest(m, n, true, false, UtolsoVizsgaltKettesLimb + 1)) break;
        return 1;
    }
    return 0;
}

void vxtool_plainPhysicsStep() {
    // Models are stepped in index order, so each one is tested against the positions that
    // lower-numbered models were already moved to.
    for (uint32_t m = 1; m < MAX_MODELL; ++m)
        if (ModellekUtkozesVanE[m] && ModellekMozoghatE[m] && ModellekTulajdonsagai[m][0] == 1) stepModel(m);
}
