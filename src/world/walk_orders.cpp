// Character walk orders and fight poses: the per-model order table, the walk
// step that steers by three trial steps instead of an angle computation, the
// walk cycle, and the pose update of the two combat teams.
#include "world/walk_orders.h"

#include <cmath>
#include <initializer_list>

#include "core/core_globals.h"
#include "core/frame_clock.h"
#include "resources/fight_teams.h"
#include "world/animation.h"
#include "world/cameras.h"
#include "world/instances.h"
#include "world/physics.h"

float AtmenetiLepAnim[MAX_ANIM_MODELL];

namespace {

constexpr int kPoseModels = 20;      // model numbers per character slot
constexpr int kTeamStride = 320, kSlotStride = 20;
constexpr int kTiredPose = 1, kCollapsePose = 5;
constexpr double kTrialTurn = 3.0;   // degrees of the side trial steps

// Model numbers come from the command file unchecked.
bool isModel(uint64_t m) { return m < static_cast<uint64_t>(MAX_MODELL); }

double distance(const tagVEKTOR& a, const float* b) {
    const double dx = static_cast<double>(a.x) - b[0], dy = static_cast<double>(a.y) - b[1],
                 dz = static_cast<double>(a.z) - b[2];
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Distance to the target after a trial step of length q from the model's
// position along (its pitch, `yaw`); the model itself does not move.
double trialDistance(uint32_t m, float yaw, double q, const float* target) {
    wrap(yaw);
    const int p = vx_wholeDegree(vx_pitchOf(m)), y = vx_wholeDegree(yaw);
    tagVEKTOR at = vx_modelPosition(m);
    at.x = static_cast<float>(at.x + q * cccos[p] * sssin[y]);
    at.z = static_cast<float>(at.z + q * cccos[p] * cccos[y]);
    return distance(at, target);
}

void turnBy(uint32_t m, double degrees) {
    ModellIve(m, vx_pitchOf(m), static_cast<float>(vx_yawOf(m) + degrees), vx_rollOf(m));
}

// The walk cycle after a step: a model that did not walk runs a cycle past
// its middle out forwards and rewinds an earlier one; it wraps to the
// standing pose 1.001. Only models with an animation slot have a cycle.
void walkCycle(uint32_t m, bool walked, double f) {
    if (m >= static_cast<uint32_t>(MAX_ANIM_MODELL)) return;
    const int n = OsszesFrame(m);
    double a = AtmenetiLepAnim[m];
    if (walked) a += 3.0 / f;
    else a += a < n / 2 ? -2.0 / f : 2.0 / f;
    if (a < 1.001) a = 1.001;
    if (a > n - 0.001) a = 1.001;
    AtmenetiLepAnim[m] = static_cast<float>(a);
    AnimacioIdeteker(m, AtmenetiLepAnim[m]);
    AnimacioSebessege(m, 0.001f);
}

uint64_t firstPose(int team, int slot) {
    return static_cast<uint64_t>(initModellekEltolas) + static_cast<uint64_t>(kTeamStride) * team +
           static_cast<uint64_t>(kSlotStride) * slot;
}

bool living(int team, int slot) { return Csapat_KarakterMostEletero[team][slot] > 0; }

// Hit points into 0..maximum; then the pose that suits them: the normal
// stance, the tired one below an eighth of the maximum, the collapse at 0.
void showPose(int team, int slot, uint64_t b) {
    int32_t& now = Csapat_KarakterMostEletero[team][slot];
    const int32_t most = Csapat_KarakterMaxEletero[team][slot];
    if (now < 0) now = 0;
    if (now > most) now = most;
    uint64_t shown = b;
    if (now < most / 8) {
        shown = b + kTiredPose;
        if (now == 0) shown = b + kCollapsePose;
    }
    if (isModel(shown)) Modelllatszik(static_cast<uint32_t>(shown), true);
}

// The first pose model of the nearest living character of the other team
// (root distance), or -1 when none lives.
int64_t nearestEnemy(int team, const tagVEKTOR& from) {
    const int other = 1 - team;
    int64_t best = -1;
    double bestDistance = 0.0;
    for (int s = 0; s < CSAPAT_HELY_DB; ++s) {
        const uint64_t b = firstPose(other, s);
        if (!living(other, s) || !isModel(b)) continue;
        const tagVEKTOR at = vx_modelPosition(static_cast<uint32_t>(b));
        const float there[3] = {at.x, at.y, at.z};
        const double d = distance(from, there);
        if (best < 0 || d < bestDistance) {
            best = static_cast<int64_t>(b);
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace

// ---- public functions --------------------------------------------------------------

void MozgasIde(uint32_t model, float x, float y, float z, float speed, float turnRate, float facing) {
    if (!isModel(model)) return;
    for (float v : {x, y, z, speed, turnRate})
        if (!std::isfinite(v)) return;
    if (std::isnan(facing)) return;
    float* o = KarakterekIdeLepParameterek[model];
    o[VX_WALK_TARGET_X] = x;
    o[VX_WALK_TARGET_Y] = y;
    o[VX_WALK_TARGET_Z] = z;
    o[VX_WALK_FACING] = facing > 360.0f ? 360.0f : facing;
    o[VX_WALK_SPEED] = speed;
    o[VX_WALK_TURN_RATE] = turnRate;
    KarakterekIdeLep[model] = 1;
}

void KarakterekMozgatC() {
    for (uint32_t m = 0; m < static_cast<uint32_t>(MAX_MODELL); ++m)
        if (KarakterekIdeLep[m]) KarakterMozgatasIde(m);
}

void KarakterMozgatasIde(uint32_t m) {
    if (!isModel(m)) return;
    const float* order = KarakterekIdeLepParameterek[m];
    const float* target = order;
    const double f = fpss, facing = order[VX_WALK_FACING];
    const double v = order[VX_WALK_SPEED], w = order[VX_WALK_TURN_RATE];
    const double d = distance(vx_modelPosition(m), target);
    const float yaw = vx_yawOf(m);
    bool walked = false, turned = false;

    if (d < v / 3.0 * 25.0 / f) {
        // Arrived: done, or snapped to the facing, or turning on the spot.
        if (facing >= 0.0) {
            const double D = facing - yaw, window = 3.0 * w;
            if ((D >= -window && D <= window) || D >= 360.0 - window || D <= window - 360.0) {
                ModellIve(m, vx_pitchOf(m), static_cast<float>(facing), vx_rollOf(m));
            } else {
                // Turning on the spot, always the same way, until the yaw
                // falls inside the window. Trial steps towards the target
                // (as while walking) would steer the model round the target's
                // bearing instead of its facing: short of the target it could
                // swing to and fro for good and never reach the facing.
                if (ModellLepcsozhet[m]) ModellLepcsoztetes(static_cast<int>(m));
                turnBy(m, 60.0 * w / f);
                turned = true;
            }
        }
    } else {
        // Walking: turn towards whichever trial step comes nearer, then a step.
        const double q = d / 4.0;
        const double d1 = trialDistance(m, yaw, q, target);
        const double d2 = trialDistance(m, static_cast<float>(yaw + kTrialTurn), q, target);
        const double d3 = trialDistance(m, static_cast<float>(yaw - kTrialTurn), q, target);
        if (d1 >= d2) turnBy(m, 60.0 * w / f);
        else if (d1 >= d3) turnBy(m, -60.0 * w / f);
        vx_stepAlongFacing(m, static_cast<float>(v / f));
        walked = true;
    }
    walkCycle(m, walked, f);
    if (!walked && !turned) KarakterekIdeLep[m] = 0;
}

void InnetOdaNezKarakterModell(uint32_t model, uint32_t target, float turnRate) {
    if (!isModel(model) || !isModel(target)) return;
    const tagVEKTOR a = vx_modelPosition(model), b = vx_modelPosition(target);
    float pitch = 0.0f, yaw = 0.0f, roll = 0.0f;
    InnetOdaNez(-a.x, -a.y, a.z, b.x, -b.y, b.z, pitch, yaw, roll);
    MozgasIde(model, a.x, a.y, a.z, 1.0f, turnRate, yaw);
}

void KarakterCsapatModellekKezel(int team, int slot) {
    if (team >= 0 && team < CSAPAT_DB && slot >= 0 && slot < CSAPAT_HELY_DB) {
        const uint64_t b = firstPose(team, slot);
        for (int k : {kTiredPose, kCollapsePose}) {
            if (!isModel(b + k)) continue;
            const uint32_t m = static_cast<uint32_t>(b + k);
            AnimacioIdeteker(m, 1.0f);  // no slot past 599: ignored there
            ModellLoopolhatLetilt[m] = 1;
        }
    }
    for (int t = 0; t < CSAPAT_DB; ++t)
        for (int s = 0; s < CSAPAT_HELY_DB; ++s) {
            const uint64_t b = firstPose(t, s);
            const float* at = Csapat_KarakterHelye[t][s];
            for (int k = 0; k < kPoseModels; ++k) {
                if (!isModel(b + k)) continue;
                Modellelhelyez(static_cast<uint32_t>(b + k), at[0], at[1], at[2]);
                Modelllatszik(static_cast<uint32_t>(b + k), false);
            }
            showPose(t, s, b);
        }
    // Every pose model of a living character turns towards the nearest living
    // enemy, once all stand at their slots; with none alive it keeps its facing.
    for (int t = 0; t < CSAPAT_DB; ++t)
        for (int s = 0; s < CSAPAT_HELY_DB; ++s) {
            const uint64_t b = firstPose(t, s);
            if (!living(t, s) || !isModel(b)) continue;
            const int64_t enemy = nearestEnemy(t, vx_modelPosition(static_cast<uint32_t>(b)));
            if (enemy < 0) continue;
            for (int k = 0; k < kPoseModels; ++k)
                if (isModel(b + k))
                    InnetOdaNezKarakterModell(static_cast<uint32_t>(b + k), static_cast<uint32_t>(enemy), 1.0f);
        }
}
