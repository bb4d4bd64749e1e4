// Cameras: the camera record's direct setters, the glide towards targets, the
// momentary look, the look angles with their one-entry cache, the ground
// clearance, the free diagnostic camera and the general camera (first person,
// glide, or following the hero behind a collision-limited boom).
#include "world/cameras.h"

#include <cmath>

#include "core/input.h"
#include "core/frame_clock.h"
#include "core/view_angles.h"
#include "resources/resource_tables.h"
#include "world/hero_state.h"
#include "world/instances.h"
#include "world/physics.h"
#include "world/terrain_height.h"

double kamerax, kameray, kameraz;
double kameranezx, kameranezy, kameranezz;
double ujkamerax, ujkameray, ujkameraz;
double ujkameranezx, ujkameranezy, ujkameranezz;
double kameraleszxgy, kameraleszygy, kameraleszzgy;
double kameralesznezxgy, kameralesznezygy, kameralesznezzgy;
double kameraseb;
double kameralassulas;
uint8_t diagcamera = 1;
uint8_t kameraallas = 0;
float kameraYmagassag = 0.0f;
uint8_t fohoskameraegerxmodosithat = 1;
uint8_t fohoskameraegerymodosithat = 1;
uint8_t ereggerlfordulasvolt = 0;
float fhkx, fhky, fhkz;
float CACHEODANEZ_innetx, CACHEODANEZ_innety, CACHEODANEZ_innetz;
float CACHEODANEZ_idex, CACHEODANEZ_idey, CACHEODANEZ_idez;
float CACHEODANEZ_xrt, CACHEODANEZ_yrt, CACHEODANEZ_zrt;
bool vx_lookCacheFilled = false;

void (*vx_cameraGroundHeight)(float, float, float&, float&, float&) = TalajMagassaga;

namespace {

// 180 / 3.14: the cameras take pi as 3.14, and so do their angles.
constexpr double kDegPer314Radian = 57.324840764;
constexpr double kRadPerDeg = 0.017453292519943295;

struct Point {
    float x, y, z;
};

// Into 0..360 by whole turns, as repeated subtraction and addition of 360
// would give (360 stays 360); a remainder keeps huge values from looping
// and a non-finite angle counts as 0.
float wrapDegrees(float v) {
    if (!std::isfinite(v)) return 0.0f;
    if (v > 360.0f) {
        v = std::fmod(v, 360.0f);
        if (v == 0.0f) v = 360.0f;
    }
    if (v < 0.0f) {
        v = std::fmod(v, 360.0f);
        v = v < 0.0f ? v + 360.0f : 0.0f;
    }
    return v;
}

// A model's world position and angles, read back from its root record.
Point positionOf(uint32_t m) {
    const float* r = ModellekLimbTulajdonsagai[m][0];
    return {r[VX_ROOT_X], r[VX_ROOT_Y], -r[VX_ROOT_NEG_Z]};
}
float pitchOf(uint32_t m) { return 360.0f - ModellekLimbTulajdonsagai[m][0][VX_ROOT_PITCH]; }
float yawOf(uint32_t m) { return 360.0f - ModellekLimbTulajdonsagai[m][0][VX_ROOT_YAW]; }
float rollOf(uint32_t m) { return 360.0f - ModellekLimbTulajdonsagai[m][0][VX_ROOT_ROLL]; }

bool isModel(uint32_t m) { return m < static_cast<uint32_t>(MAX_MODELL); }

// First person: the view model F stands at the hero H, the mouse turns it
// (pitch held within straight down and straight up), the hero takes its yaw,
// and the eye sits at the hero's head.
void firstPersonStep() {
    const uint32_t f = fpshosszama, h = fohosszam;
    if (!isModel(f) || !isModel(h)) return;  // numbers from the command file

    const Point hp = positionOf(h);
    Modellelhelyez(f, hp.x, hp.y, hp.z);
    ModellIve(f, pitchOf(f), yawOf(h), rollOf(f));
    const float k = static_cast<float>(-24.0 / fpss);
    ModellIve(f, pitchOf(f) + k * egermozgasvolty * fohossebessegfrd,
              yawOf(f) + k * egermozgasvoltx * fohossebessegfrd, rollOf(f));
    float p = pitchOf(f);
    if (p > 90.0f && p <= 180.0f) p = 90.0f;
    else if (p > 180.0f && p < 270.0f) p = 270.0f;
    ModellIve(f, p, yawOf(f), rollOf(f));
    ModellIve(h, pitchOf(h), yawOf(f), rollOf(f));

    const float head = fohoseppengugol ? fohosgugolfejemagassag : fohosfejemagassag;
    Kamerahelye(hp.x, hp.y + head, hp.z);
    Kameraive(pitchOf(f), yawOf(f), rollOf(f));
    const Point fp = positionOf(f);
    Modellelhelyez(f, fp.x, fp.y + head, fp.z);
}

// Targets of the follow modes 1..9: the eye rides above the boom's end Q or
// sits at the fixed point; the look-at point is above the hero (P0) or Q.
struct FollowMode {
    bool fixedEye;     // eye at (fhkx, fhky, fhkz), else Q raised by eyeUp
    float eyeUp;
    bool lookAtQ;      // look at Q, else at P0
    float lookUp;
    bool addLift;      // kameraYmagassag raises the look-at point too
    float speed;
};
const FollowMode kFollowModes[10] = {
    {},                                        // 0: the camera stays
    {false, 7.0f, false, 5.6f, true, 0.18f},
    {false, 8.0f, false, 6.6f, true, 0.18f},
    {false, 6.0f, false, 4.6f, true, 0.06f},
    {false, 3.0f, false, 2.6f, true, 0.18f},
    {true, 0.0f, false, 0.0f, false, 0.1f},
    {true, 0.0f, false, 2.0f, false, 0.1f},
    {true, 0.0f, false, 3.0f, false, 0.1f},
    {false, 2.0f, true, 0.0f, false, 0.08f},
    {false, 4.0f, true, 0.0f, false, 0.08f},
};

// Follow the hero: a boom runs backwards from the hero along its facing, in
// steps of 0.1, until it touches something or reaches its length; the camera
// glides to the target of the follow mode.
void followStep() {
    const uint32_t h = fohosszam;
    if (!isModel(h)) return;  // a number from the command file

    const Point p0 = positionOf(h);
    const int n = fohoskamera == 4 ? 20 : fohoskamera == 3 ? 40 : 60;
    for (int i = 0; i < n; ++i) {
        const double p = wrapDegrees(pitchOf(h)) * kRadPerDeg;
        const double y = wrapDegrees(yawOf(h)) * kRadPerDeg;
        const Point c = positionOf(h);
        Modellelhelyez(h, static_cast<float>(c.x - 0.1 * std::cos(p) * std::sin(y)),
                       static_cast<float>(c.y - 0.1 * std::sin(p)),
                       static_cast<float>(c.z - 0.1 * std::cos(p) * std::cos(y)));
        if (vx_touchesAnyModel(h)) break;
    }
    const Point q = positionOf(h);
    Modellelhelyez(h, p0.x, p0.y, p0.z);

    if (fohoskamera == 0) return;
    if (fohoskamera < 10) {
        const FollowMode& m = kFollowModes[fohoskamera];
        const Point eye = m.fixedEye ? Point{fhkx, fhky, fhkz} : Point{q.x, q.y + m.eyeUp, q.z};
        const Point& base = m.lookAtQ ? q : p0;
        const float lift = m.lookUp + (m.addLift ? kameraYmagassag : 0.0f);
        KameraIdeUsztat(eye.x, eye.y, eye.z, base.x, base.y + lift, base.z, m.speed, 0.9f);
    }
    KameraIdeUsz();
}

}  // namespace

// Eye at once.
void Kamerahelye(float x, float y, float z) {
    kamerax = -x;
    kameray = -y;
    kameraz = z;
}

// Angles at once.
void Kameraive(float pitch, float yaw, float roll) {
    xrot = pitch;
    yrot = yaw;
    zrot = roll;
}

// Glide targets, speed and damping.
void KameraIdeUsztat(float x, float y, float z, float nx, float ny, float nz,
                     float speed, float damping) {
    ujkamerax = -x;
    ujkameray = -y;
    ujkameraz = z;
    ujkameranezx = nx;
    ujkameranezy = -ny;
    ujkameranezz = nz;
    kameraseb = speed;
    kameralassulas = damping;
    if (kameralassulas > 1.0) kameralassulas = 1.0;
    // Also catches a NaN, which would poison every velocity for good.
    if (!(kameralassulas >= 0.0)) kameralassulas = 0.0;
}

// The glide starts again from rest.
void KameraVektorokTorol() {
    kameraleszxgy = kameraleszygy = kameraleszzgy = 0.0;
    kameralesznezxgy = kameralesznezygy = kameralesznezzgy = 0.0;
}

// One glide step: each stored value is pulled towards its target by a
// velocity limited to the speed and damped.
void KameraIdeUsz() {
    double* const cur[6] = {&kamerax, &kameray, &kameraz, &kameranezx, &kameranezy, &kameranezz};
    const double* const tgt[6] = {&ujkamerax, &ujkameray, &ujkameraz,
                                  &ujkameranezx, &ujkameranezy, &ujkameranezz};
    double* const vel[6] = {&kameraleszxgy, &kameraleszygy, &kameraleszzgy,
                            &kameralesznezxgy, &kameralesznezygy, &kameralesznezzgy};

    double s = 100.0 * kameraseb / fpss;
    if (s < 0.0) {  // a cut
        for (int i = 0; i < 6; ++i) {
            *cur[i] = *tgt[i];
            *vel[i] = 0.0;
        }
        s = 0.01;
    }
    for (int i = 0; i < 6; ++i) {
        double v = *vel[i] + (*tgt[i] - *cur[i]) * s / 20.0;
        if (v > s) v = s;
        if (v < -s) v = -s;
        v *= kameralassulas;
        *vel[i] = v;
        *cur[i] += v;
    }
    InnetOdaNez(static_cast<float>(kamerax), static_cast<float>(kameray),
                static_cast<float>(kameraz), static_cast<float>(kameranezx),
                static_cast<float>(kameranezy), static_cast<float>(kameranezz), xrot, yrot, zrot);
}

// Momentary look: a cut to the given eye and look-at point, with every glide
// value except the eye put back afterwards.
void KameraIdeUsztatAtmenetiAzonnal(float x, float y, float z, float nx, float ny, float nz) {
    double* const saved[15] = {
        &kameranezx, &kameranezy, &kameranezz,
        &ujkamerax, &ujkameray, &ujkameraz, &ujkameranezx, &ujkameranezy, &ujkameranezz,
        &kameraleszxgy, &kameraleszygy, &kameraleszzgy,
        &kameralesznezxgy, &kameralesznezygy, &kameralesznezzgy,
    };
    double keep[15];
    for (int i = 0; i < 15; ++i) keep[i] = *saved[i];
    const double speed = kameraseb, damping = kameralassulas;

    KameraIdeUsztat(x, y, z, nx, ny, nz, -1.0f, 0.9f);
    KameraIdeUsz();

    for (int i = 0; i < 15; ++i) *saved[i] = keep[i];
    kameraseb = speed;
    kameralassulas = damping;
}

// Look angles from a point to a point. Yaw from the horizontal offset, pitch
// from the height difference (looking down is a small positive pitch, looking
// up a pitch just below 360); a repeat of the last inputs comes from the cache.
void InnetOdaNez(float x1, float y1, float z1, float x2, float y2, float z2,
                 float& pitch, float& yaw, float& roll) {
    if (vx_lookCacheFilled && x1 == CACHEODANEZ_innetx && y1 == CACHEODANEZ_innety &&
        z1 == CACHEODANEZ_innetz && x2 == CACHEODANEZ_idex && y2 == CACHEODANEZ_idey &&
        z2 == CACHEODANEZ_idez) {
        // The roll is never computed, so a hit leaves it as passed, like a
        // fresh computation would.
        pitch = CACHEODANEZ_xrt;
        yaw = CACHEODANEZ_yrt;
        return;
    }

    const float dx = x2 + x1, dz = z2 - z1;
    const float a = dz == 0.0f
                        ? 0.0f
                        : static_cast<float>(std::atan(std::fabs(dx) / std::fabs(dz)) * kDegPer314Radian);
    if (dz > 0.0f) yaw = dx >= 0.0f ? a : 360.0f - a;
    else if (dz == 0.0f) yaw = dx >= 0.0f ? 90.0f : 270.0f;
    else yaw = dx >= 0.0f ? 180.0f - a : 180.0f + a;

    const double h = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dz) * dz);
    const float dy = y2 - y1;
    // Straight above or below the target the view looks straight down or up.
    const float b = h == 0.0 ? 90.0f
                             : static_cast<float>(std::atan(std::fabs(dy) / h) * kDegPer314Radian);
    if (y2 > y1) pitch = b;
    else if (y2 < y1) pitch = 360.0f - b;
    else pitch = 0.0f;

    CACHEODANEZ_innetx = x1;
    CACHEODANEZ_innety = y1;
    CACHEODANEZ_innetz = z1;
    CACHEODANEZ_idex = x2;
    CACHEODANEZ_idey = y2;
    CACHEODANEZ_idez = z2;
    CACHEODANEZ_xrt = pitch;
    CACHEODANEZ_yrt = yaw;
    CACHEODANEZ_zrt = roll;
    vx_lookCacheFilled = true;
}

// Lifts the eye to `clearance` above the ground under it. The look-at point,
// targets and angles stay, so a glide afterwards starts from the raised eye.
void KameraFoldFoleKenyszerit(float clearance) {
    const float x = static_cast<float>(-kamerax), y = static_cast<float>(-kameray);
    const float z = static_cast<float>(kameraz);
    // The height query writes nothing off the map or without a landscape;
    // the eye is then left where it is.
    float h = NAN, slopeZ = 0.0f, slopeX = 0.0f;
    vx_cameraGroundHeight(x, z, h, slopeZ, slopeX);
    if (std::isnan(h)) return;
    if (h > y - clearance) Kamerahelye(x, h + clearance, z);
}

// Free camera: W/S fly along the view, A/D strafe, 0.2 units per frame; the
// mouse look of the input handlers turns it.
void KameraIranyit() {
    yrot = wrapDegrees(yrot);
    xrot = wrapDegrees(xrot);
    zrot = wrapDegrees(zrot);
    const float y = yrot / 180.0f * 3.14f;
    const float p = xrot / 180.0f * 3.14f;
    const auto held = [](int a, int b) { return gombok[a] == 1 || gombok[b] == 1; };

    if (held('W', 'w')) {
        kamerax += -0.2 * std::sin(y) * std::cos(p);
        kameraz += 0.2 * std::cos(y) * std::cos(p);
        kameray += 0.2 * std::sin(p);
    }
    if (held('A', 'a')) {
        const float left = (yrot - 90.0f) / 180.0f * 3.14f;
        kamerax += -0.2 * std::sin(left);
        kameraz += 0.2 * std::cos(left);
    }
    if (held('S', 's')) {
        kamerax += 0.2 * std::sin(y) * std::cos(p);
        kameraz += -0.2 * std::cos(y) * std::cos(p);
        kameray += -0.2 * std::sin(p);
    }
    if (held('D', 'd')) {
        const float right = (yrot + 90.0f) / 180.0f * 3.14f;
        kamerax += -0.2 * std::sin(right);
        kameraz += 0.2 * std::cos(right);
    }
}

// General camera: the mouse movement decays; first person, or the mouse
// turns the hero and lifts the look-at point, then the glide or the follow
// step of the camera mode.
void AltalanosKamera() {
    egermozgasvoltx = 0.5f * egermozgasvoltx;
    egermozgasvolty = 0.5f * egermozgasvolty;

    if (fpsnezetvan) {
        firstPersonStep();
        return;
    }
    if (fohosiranyithatosag) {
        if (fohoskameraegerymodosithat) kameraYmagassag += egermozgasvolty / 42.0f;
        if (fohoskameraegerxmodosithat) {
            if (egermozgasvoltx == 0.0f) {
                ereggerlfordulasvolt = 0;
            } else {
                const uint32_t h = fohosszam;
                if (isModel(h))
                    ModellIve(h, pitchOf(h),
                              static_cast<float>(yawOf(h) + egermozgasvoltx * -8.0f / fpss *
                                                                fohossebessegfrd),
                              rollOf(h));
                ereggerlfordulasvolt = std::fabs(egermozgasvoltx) > 0.8f ? 1 : 0;
            }
        }
    }
    if (kameraYmagassag > 3.0f) kameraYmagassag = 3.0f;
    if (kameraYmagassag < -3.0f) kameraYmagassag = -3.0f;
    if (lehetuszni && fohoseppenuszik) kameraYmagassag = 0.5f * kameraYmagassag;

    if (kameraallas == 1) KameraIdeUsz();
    else if (kameraallas == 2) followStep();
}
