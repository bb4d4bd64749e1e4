// Model instances: the root record's position and rotation, the visible and
// collision switches, links to a parent model and the per-frame link step,
// plus the angle wrap, vector helpers and the pool-range thinning.
#include "world/instances.h"

#include <cmath>
#include <cstring>

#include "core/core_globals.h"
#include "resources/resource_tables.h"

namespace {

constexpr double DEG_TO_RAD = 0.017453292519943295;

// Numbers come from script and command files unchecked; anything outside the
// model table is ignored rather than written past it.
inline bool validModel(uint32_t m) { return m < static_cast<uint32_t>(MAX_MODELL); }

// Whole turns off: above 360 comes down to (0, 360], below 0 up to [0, 360).
// A remainder instead of repeated steps, so huge values cost nothing and
// infinities cannot hang; a non-finite angle counts as 0.
template <typename T>
T wrapped(T a) {
    if (!std::isfinite(a)) return T(0);
    if (a > T(360)) {
        a = std::fmod(a, T(360));
        return a == T(0) ? T(360) : a;
    }
    if (a < T(0)) {
        a = std::fmod(a, T(360));
        return a < T(0) ? a + T(360) : T(0);  // -0 comes out as +0
    }
    return a;
}

// Reads a model's angle back from its root record (stored as 360 - angle).
inline float angleOf(uint32_t m, int word) { return 360.0f - ModellekLimbTulajdonsagai[m][0][word]; }

// One plane rotation of (a, b) by the angle in degrees: a' = c a - s b, b' = c b + s a.
void planeRotate(float& a, float& b, float degrees) {
    if (degrees == 0.0f || !std::isfinite(degrees)) return;
    const float r = static_cast<float>(wrapped(degrees) * DEG_TO_RAD);
    const float c = std::cos(r), s = std::sin(r);
    const float na = c * a - s * b;
    const float nb = c * b + s * a;
    a = na;
    b = nb;
}

}  // namespace

void Modellelhelyez(uint32_t model, float x, float y, float z) {
    if (!validModel(model)) return;
    float* root = ModellekLimbTulajdonsagai[model][0];
    root[VX_ROOT_X] = x;
    root[VX_ROOT_Y] = y;
    root[VX_ROOT_NEG_Z] = -z;
}

void Modellhelye(uint32_t model, float a, float b, float c) {
    if (!validModel(model)) return;
    float* root = ModellekLimbTulajdonsagai[model][0];
    root[VX_ROOT_X] = -c;
    root[VX_ROOT_Y] = b;
    root[VX_ROOT_NEG_Z] = -a;
}

void ModellIve(uint32_t model, float ax, float ay, float az) {
    if (!validModel(model)) return;
    float* root = ModellekLimbTulajdonsagai[model][0];
    root[VX_ROOT_PITCH] = 360.0f - wrapped(ax);
    root[VX_ROOT_YAW] = 360.0f - wrapped(ay);
    root[VX_ROOT_ROLL] = 360.0f - wrapped(az);
}

void Modelllatszik(uint32_t model, bool flag) {
    if (!validModel(model)) return;
    ModellekTulajdonsagai[model][VX_HEADER_VISIBLE] = flag ? 1u : 0u;
}

void Modellatszik(uint32_t model, bool flag) {
    if (!validModel(model)) return;
    ModellekTulajdonsagai[model][VX_HEADER_VISIBLE] = flag ? 1u : 0u;
}

void ModellUtkozesEngedelyez(uint32_t model) {
    if (validModel(model)) ModellekUtkozesVanE[model] = 1;
}

void ModellUtkozesLetilt(uint32_t model) {
    if (validModel(model)) ModellekUtkozesVanE[model] = 0;
}

void ModellUtkozesFelepit(uint32_t) {}

// The parent table holds 16 bits: a parent number past the model table is
// refused whole instead of being cut onto some other model.
void ModellLinkel(uint32_t model, uint32_t parent, bool followPosition, bool followYaw,
                  bool followPitchRoll) {
    if (!validModel(model) || !validModel(parent)) return;
    EzAModellEhhezVanLinkelve[model] = static_cast<uint16_t>(parent);
    ModellIgyVanLinkelve[model][VX_LINK_POSITION] = followPosition ? 1 : 0;
    ModellIgyVanLinkelve[model][VX_LINK_YAW] = followYaw ? 1 : 0;
    ModellIgyVanLinkelve[model][VX_LINK_PITCH_ROLL] = followPitchRoll ? 1 : 0;
}

// One ascending pass: a child of a higher-numbered linked parent sees that
// parent as it was before the parent's own update in this pass.
void LinkelesAutomata() {
    for (uint32_t m = 0; m < static_cast<uint32_t>(MAX_MODELL); ++m) {
        const uint32_t p = EzAModellEhhezVanLinkelve[m];
        if (p == 0 || !validModel(p)) continue;
        const uint8_t* mode = ModellIgyVanLinkelve[m];
        const float* parent = ModellekLimbTulajdonsagai[p][0];
        if (mode[VX_LINK_POSITION])
            Modellelhelyez(m, parent[VX_ROOT_X], parent[VX_ROOT_Y], -parent[VX_ROOT_NEG_Z]);
        if (mode[VX_LINK_YAW])
            ModellIve(m, angleOf(m, VX_ROOT_PITCH), angleOf(p, VX_ROOT_YAW), angleOf(m, VX_ROOT_ROLL));
        if (mode[VX_LINK_PITCH_ROLL])
            ModellIve(m, angleOf(p, VX_ROOT_PITCH), angleOf(m, VX_ROOT_YAW), angleOf(p, VX_ROOT_ROLL));
    }
}

tagVEKTOR vx_modelPosition(uint32_t model) {
    if (!validModel(model)) return {0.0f, 0.0f, 0.0f};
    const float* r = ModellekLimbTulajdonsagai[model][0];
    return {r[VX_ROOT_X], r[VX_ROOT_Y], -r[VX_ROOT_NEG_Z]};
}

float vx_pitchOf(uint32_t model) { return validModel(model) ? angleOf(model, VX_ROOT_PITCH) : 0.0f; }
float vx_yawOf(uint32_t model) { return validModel(model) ? angleOf(model, VX_ROOT_YAW) : 0.0f; }
float vx_rollOf(uint32_t model) { return validModel(model) ? angleOf(model, VX_ROOT_ROLL) : 0.0f; }

int vx_wholeDegree(float angle) {
    if (!(angle > 0.0f)) return 0;
    if (angle >= 360.0f) return 360;
    return static_cast<int>(angle);
}

void vx_stepAlongFacing(uint32_t model, float d) {
    if (!validModel(model) || !std::isfinite(d)) return;
    const int p = vx_wholeDegree(angleOf(model, VX_ROOT_PITCH));
    const int y = vx_wholeDegree(angleOf(model, VX_ROOT_YAW));
    const tagVEKTOR at = vx_modelPosition(model);
    Modellelhelyez(model, at.x + d * cccos[p] * sssin[y], at.y, at.z + d * cccos[p] * cccos[y]);
}

void wrap(float& angle) { angle = wrapped(angle); }

void wrap(double& angle) { angle = wrapped(angle); }

void VektorElforgat(const tagMATRIX& matrix, const tagVEKTOR& in, tagVEKTOR& out) {
    const float* m = matrix.m;
    const tagVEKTOR v = in;  // in and out may be the same vector
    out.x = m[0] * v.x + m[4] * v.y + m[8] * v.z;
    out.y = m[1] * v.x + m[5] * v.y + m[9] * v.z;
    out.z = m[2] * v.x + m[6] * v.y + m[10] * v.z;
}

// About x: (y, z); about y: (z, x); about z: (x, y).
void PontElforgat3D(float& x, float& y, float& z, float ax, float ay, float az, int8_t order) {
    switch (order) {
    case 0:
        planeRotate(y, z, ax);
        planeRotate(z, x, ay);
        planeRotate(x, y, az);
        break;
    case 1:
        planeRotate(z, x, ay);
        planeRotate(y, z, ax);
        planeRotate(x, y, az);
        break;
    case 2:
        planeRotate(x, y, az);
        planeRotate(z, x, ay);
        planeRotate(y, z, ax);
        break;
    default:
        break;
    }
}

int linkereses(const uint32_t* list, int n, uint32_t value) {
    if (!list || n < 1 || list[0] == value) return 0;
    for (int i = 1; i < n; ++i)
        if (list[i] == value) return i;
    return 0;
}

// Record first + 2k goes to first + k; the records stay, their contents move.
// The range ends at the pool's last record, and record first (k = 0) is
// counted but not copied onto itself.
uint32_t ModellFelfuzEngedely(uint32_t first, uint32_t end) {
    if (!Modellek) return 0;
    if (end > MAX_SOKSZOGEK) end = MAX_SOKSZOGEK;
    if (first > end) return 0;
    uint32_t kept = 0;
    for (uint64_t k = 0; first + 2 * k < end; ++k) {
        const uint64_t from = first + 2 * k, to = first + k;
        if (from != to) std::memcpy(Modellek[to], Modellek[from], sizeof(tagSOKSZOG));
        ++kept;
    }
    return kept;
}
