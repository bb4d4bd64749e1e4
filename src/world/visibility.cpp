// View boxes of models and pool blocks (from vertex 0 of each triangle), the
// test that rejects a box lying wholly behind the eye, and the line-of-fire
// probes that step a small box along a direction through the box test.
#include "world/visibility.h"

#include <algorithm>
#include <cmath>

#include "core/core_globals.h"
#include "resources/resource_tables.h"
#include "resources/shadow_boxes.h"
#include "world/instances.h"
#include "world/physics.h"

uint32_t ezzelutkozott = 0;

namespace {

constexpr uint32_t kModels = MAX_MODELL;
constexpr float kDegToRad = 0.017453292f;

inline uint32_t limbCount(uint32_t m) {
    return std::min<uint32_t>(ModellekTulajdonsagai[m][VX_HEADER_LIMB_COUNT], MAX_LIMB - 1);
}

// Position of vertex 0 of pool record p; null past the pool.
const float* vertex0(uint64_t p) {
    if (!Modellek || p >= MAX_SOKSZOGEK || !Modellek[p]) return nullptr;
    return &Modellek[p]->v[5];
}

void setBox(float box[6], const float v[3]) {
    for (int i = 0; i < 3; ++i) box[VX_VIEWBOX_MIN_X + i] = box[VX_VIEWBOX_MAX_X + i] = v[i];
}

void widen(float box[6], const float v[3]) {
    for (int i = 0; i < 3; ++i) {
        if (v[i] < box[VX_VIEWBOX_MIN_X + i]) box[VX_VIEWBOX_MIN_X + i] = v[i];
        if (v[i] > box[VX_VIEWBOX_MAX_X + i]) box[VX_VIEWBOX_MAX_X + i] = v[i];
    }
}

// Calls f(p, vertex 0) for every triangle of limb l that has a record, from
// its first polygon up to, not including, its last.
template <typename F>
void eachTriangle(uint32_t m, uint32_t l, F f) {
    const uint64_t first = ModellekLimbTulajdonsagaiO[m][l][VX_LIMB_FIRST_POLY];
    const uint64_t end =
        std::min<uint64_t>(ModellekLimbTulajdonsagaiO[m][l][VX_LIMB_LAST_POLY], MAX_SOKSZOGEK);
    for (uint64_t p = first; p < end; ++p)
        if (const float* v = vertex0(p)) f(p, v);
}

// The block table covers pool indices below 7,000,000; triangles past it
// have no block box.
float* blockBox(uint64_t p) {
    const uint64_t b = p / SOKSZOG_BLOKK;
    return b < static_cast<uint64_t>(MAX_SOKSZOG_BLOKK) ? SokszogekKiterjedese[b] : nullptr;
}

// ---- line-of-fire probe ------------------------------------------------------------

// The probe back at rest: no limbs, at the origin, unturned.
void resetProbe() {
    ModellekTulajdonsagai[LOVES_SZONDA][VX_HEADER_LIMB_COUNT] = 0;
    Modellelhelyez(LOVES_SZONDA, 0.0f, 0.0f, 0.0f);
    ModellIve(LOVES_SZONDA, 0.0f, 0.0f, 0.0f);
}

// Resets the probe whichever way the probe function returns.
struct ProbeGuard {
    ~ProbeGuard() { resetProbe(); }
};

// Moves the probe by d along dir in world coordinates.
void moveProbe(const float dir[3], float d) {
    const float* r = ModellekLimbTulajdonsagai[LOVES_SZONDA][0];
    Modellelhelyez(LOVES_SZONDA, r[VX_ROOT_X] + d * dir[0], r[VX_ROOT_Y] + d * dir[1],
                   -r[VX_ROOT_NEG_Z] + d * dir[2]);
}

// Puts the cube of half edge s at (x, y, z) turned by the angles, moves it
// d0 along its direction and gives that direction back in dir.
void startProbe(float x, float y, float z, float ax, float ay, float az, float d0, float s, float dir[3]) {
    ModellekTulajdonsagai[LOVES_SZONDA][VX_HEADER_LIMB_COUNT] = 1;
    float* box = ModellekUtkozes[LOVES_SZONDA][1];
    box[VX_BOX_MAX_X] = box[VX_BOX_MAX_Y] = box[VX_BOX_MAX_Z] = s;
    box[VX_BOX_MIN_X] = box[VX_BOX_MIN_Y] = box[VX_BOX_MIN_Z] = -s;
    Modellelhelyez(LOVES_SZONDA, x, y, z);
    ModellIve(LOVES_SZONDA, ax, ay, az);
    const float* r = ModellekLimbTulajdonsagai[LOVES_SZONDA][0];
    float yaw = 360.0f - r[VX_ROOT_YAW], pitch = 360.0f - r[VX_ROOT_PITCH];
    wrap(yaw);
    wrap(pitch);
    yaw *= kDegToRad;
    pitch *= kDegToRad;
    dir[0] = std::sin(yaw) * std::cos(pitch);
    dir[1] = std::sin(pitch);
    dir[2] = std::cos(yaw) * std::cos(pitch);
    moveProbe(dir, d0);
    ezzelutkozott = 0;
}

// ---- view test under a rolled camera ------------------------------------------------

// True when all eight corners lie behind the plane 0.01 ahead of the eye C,
// across the view direction of a camera turned as the projection turns it:
// pitch ax about x, then yaw ay about y, then the roll az about (0, 1, 1),
// the angles exact (not whole degrees) and the sums in double precision. The
// plane lies at half the near plane's distance, so that the renderer's float
// transform never draws a corner this test put behind.
bool rolledViewBehind(float cx, float cy, float cz, float ax, float ay, float az, const float corners[8][3]) {
    constexpr double kRad = 0.017453292519943295;
    const double p = ax * kRad, y = ay * kRad, r = az * kRad;
    // The unrolled direction, then turned back by the roll about n.
    const double v[3] = {std::sin(y) * std::cos(p), -std::sin(p), -std::cos(y) * std::cos(p)};
    const double h = std::sqrt(0.5), c = std::cos(-r), s = std::sin(-r);
    const double n[3] = {0.0, h, h};
    const double nv = n[1] * v[1] + n[2] * v[2];
    const double nxv[3] = {n[1] * v[2] - n[2] * v[1], n[2] * v[0], -n[1] * v[0]};
    double d[3];
    for (int i = 0; i < 3; ++i) d[i] = v[i] * c + nxv[i] * s + n[i] * nv * (1.0 - c);
    constexpr double kPlane = 0.01;
    for (int k = 0; k < 8; ++k) {
        const double depth = (corners[k][0] - static_cast<double>(cx)) * d[0] +
                             (corners[k][1] - static_cast<double>(cy)) * d[1] +
                             (corners[k][2] - static_cast<double>(cz)) * d[2];
        if (!(depth < kPlane)) return false;
    }
    return true;
}

}  // namespace

void ModellLathatosagUjraszamolKonkret(uint32_t m) {
    if (m >= kModels) return;
    const uint32_t limbs = limbCount(m);
    // Blocks: first the box of one of m's own triangles, then all of them, so
    // other models' triangles in a shared block no longer count.
    for (uint32_t l = 1; l <= limbs; ++l)
        eachTriangle(m, l, [](uint64_t p, const float* v) {
            if (float* b = blockBox(p)) setBox(b, v);
        });
    for (uint32_t l = 1; l <= limbs; ++l)
        eachTriangle(m, l, [](uint64_t p, const float* v) {
            if (float* b = blockBox(p)) widen(b, v);
        });
    for (uint32_t l = 1; l <= limbs; ++l) {
        const float* v = vertex0(ModellekLimbTulajdonsagaiO[m][l][VX_LIMB_FIRST_POLY]);
        if (!v) continue;
        float* box = SokszogekKiterjedeseREV2[m][l];
        setBox(box, v);
        eachTriangle(m, l, [box](uint64_t, const float* w) { widen(box, w); });
    }
    VetettArnyekLathatosagREBUILDauto(m);
}

void ModellLathatosagUjraSzamol() {
    for (uint32_t m = 1; m < kModels; ++m)
        if (ModellekTulajdonsagai[m][VX_HEADER_LOADED] != 0) ModellLathatosagUjraszamolKonkret(m);
}

// A corner lies behind when it is nearer the eye C than a point Q a little
// ahead of the eye along the view direction; a box is rejected only when all
// eight corners are. Q is 0.04 ahead on the true view direction, so the
// dividing plane lies 0.02 ahead, where the projection's near plane cuts:
// what lies wholly behind it is never drawn. (Scaling the three components
// of the direction by different box extents would turn the plane away from
// the view and reject boxes in plain sight.)
//
// The projection also turns the view by the roll, about (0, 1, 1); a rolled
// camera looks elsewhere, so then the direction is turned the same way
// (rolledViewBehind). Without a roll the test is the whole-degree formula below.
int latszikEezaHely(float cx, float cy, float cz, float ax, float ay, float az,
                    float minx, float miny, float minz, float maxx, float maxy, float maxz) {
    if (cx > minx && cx < maxx && cy > miny && cy < maxy && cz > minz && cz < maxz) return 1;
    // wrap() also turns a non-finite angle into 0, so the table index is always 0..360.
    wrap(ay);
    wrap(ax);
    wrap(az);
    const float corners[8][3] = {{minx, miny, minz}, {maxx, miny, minz}, {minx, maxy, minz},
                                 {minx, miny, maxz}, {maxx, maxy, minz}, {maxx, miny, maxz},
                                 {minx, maxy, maxz}, {maxx, maxy, maxz}};
    if (az != 0.0f && az != 360.0f) return rolledViewBehind(cx, cy, cz, ax, ay, az, corners) ? 0 : 1;
    const int iy = static_cast<int>(ay), ix = static_cast<int>(ax);
    constexpr float kAhead = 0.04f;
    const float qx = cx + kAhead * sssin[iy] * cccos[ix];
    const float qy = cy - kAhead * sssin[ix];
    const float qz = cz - kAhead * cccos[iy] * cccos[ix];
    for (const float* k : corners) {
        const float toEye = std::sqrt((k[0] - cx) * (k[0] - cx) + (k[1] - cy) * (k[1] - cy) +
                                      (k[2] - cz) * (k[2] - cz));
        const float toAhead = std::sqrt((qx - k[0]) * (qx - k[0]) + (qy - k[1]) * (qy - k[1]) +
                                        (qz - k[2]) * (qz - k[2]));
        if (!(toEye < toAhead)) return 1;
    }
    return 0;
}

int HaInnetElnezneEbbenAzIranybanLeTudnaEEztAModelltLoni(uint32_t target, float x, float y, float z,
                                                         float ax, float ay, float az, float d0,
                                                         uint32_t n, float s, float) {
    if (target >= kModels) return 0;
    const ProbeGuard guard;
    float dir[3];
    startProbe(x, y, z, ax, ay, az, d0, s, dir);
    for (uint32_t i = 0; i < n; ++i) {
        moveProbe(dir, s);
        if (ModellekMegnezUtkozikE(LOVES_SZONDA, target, false, false, 1)) return 1;
    }
    return 0;
}

int HaInnetElnezneEbbenAzIranybanMelyikModelltTudnaLeloni(float x, float y, float z, float ax, float ay,
                                                          float az, float d0, uint32_t n, float s, float) {
    const ProbeGuard guard;
    float dir[3];
    startProbe(x, y, z, ax, ay, az, d0, s, dir);
    for (uint32_t i = 0; i < n; ++i) {
        moveProbe(dir, s);
        for (uint32_t m = 0; m < kModels; ++m) {
            if (m == LOVES_SZONDA || !ModellekUtkozesVanE[m] || ModellekTulajdonsagai[m][VX_HEADER_LOADED] != 1)
                continue;
            UtolsoVizsgaltKettesLimb = 0;
            if (ModellekMegnezUtkozikE(LOVES_SZONDA, m, false, false, 1)) {
                ezzelutkozott = m;
                return static_cast<int>(m);
            }
        }
    }
    return LOVES_NINCS_TALALAT;
}
