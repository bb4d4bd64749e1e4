// Hero control: the hero step that the per-frame function runs (walking in
// collision-checked sub-steps, turning or side steps, the walk cycle with its
// run-out and rewind, swimming and diving, jumping, crouching, the ground
// clamp), the swimming and first-person automata, and the hero's setters.
#include "world/hero.h"
#include "world/hero_state.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/input.h"
#include "core/frame_clock.h"
#include "resources/resource_tables.h"
#include "world/animation.h"
#include "world/cameras.h"
#include "world/instances.h"
#include "world/physics.h"
#include "world/terrain_height.h"

float fohossebesseg = 1.4f;
float fohossebesseganim = 1.0f;
uint8_t lehettolatni = 0;
uint8_t oldalragombraoldalralep = 0;
uint8_t autotalajkorrekcioFOHOS = 1;
uint8_t UGRASlehetosegVANE = 0;
float ugrasero = 1.0f;
float ugraslenyomvaido = 0.0f;
uint8_t fohosgugolhat = 1;
double fohosanim = 0.0;
uint32_t VizModellekUszashoz[VIZMODELL_DB];
uint8_t afohosfejeavizalatt = 0;
uint8_t GLOBALgombraFPSnezetValthato = 0;

namespace {

constexpr double kRadPerDeg = 0.017453292519943295;
constexpr int kSubSteps = 5;           // collision-checked pieces of a movable hero's step
constexpr float kJumpLock = 100.0f;    // the lock a jump sets; it falls by 75 a second
constexpr uint8_t kFewestCycleFrames = 4;

// Model numbers come from the command file unchecked.
bool isModel(uint32_t m) { return m < static_cast<uint32_t>(MAX_MODELL); }
// A number that names a model to show, hide, place or turn; 0 stands for none.
bool names(uint32_t m) { return m != 0 && isModel(m); }

bool held(unsigned char key) { return gombok[key] == 1; }

struct Inputs {
    bool backward, forward, left, right, jump, crouch;
};

// The keys, arrows and joystick flags of each input (letters in the case given).
Inputs readInputs() {
    Inputs in;
    in.backward = held('2') || held('s') || jLeGomb || lefelegomb;
    in.forward = held('8') || held('w') || jFelGomb || felfelegomb;
    in.left = held('4') || held('a') || jBalGomb || balragomb;
    in.right = held('6') || held('d') || jJobbGomb || jobbragomb;
    in.jump = held('E') || held('e') || held(' ') || jNyomoGomb[0];
    in.crouch = held('c');
    return in;
}

// A step of `sign` x 2 / fpss x speed along the facing: a movable hero takes
// it in five pieces, each followed by the resolving pass over every other
// collision model; any other hero in one piece without a pass.
void walk(uint32_t h, double sign, double f, double s) {
    if (ModellekMozoghatE[h]) {
        const float piece = static_cast<float>(sign * 0.4 / f * s);
        for (int i = 0; i < kSubSteps; ++i) {
            vx_stepAlongFacing(h, piece);
            ModellMegnezUtkozikE(h, true, false, false);
        }
    } else {
        vx_stepAlongFacing(h, static_cast<float>(sign * 2.0 / f * s));
    }
}

// Turns the hero's yaw by `degrees`, keeping its pitch and roll.
void turn(uint32_t h, double degrees) {
    if (!std::isfinite(degrees)) return;
    ModellIve(h, vx_pitchOf(h), static_cast<float>(vx_yawOf(h) + degrees), vx_rollOf(h));
}

// A side step: turned by `away`, a backward step, and turned back.
void sideStep(uint32_t h, float away, double f, double s) {
    turn(h, away);
    walk(h, -1.0, f, s);
    turn(h, -away);
}

// Model m placed at model h's position.
void placeAt(uint32_t m, uint32_t h) {
    const tagVEKTOR at = vx_modelPosition(h);
    Modellelhelyez(m, at.x, at.y, at.z);
}

// m takes the three angles of model from.
void takeAngles(uint32_t m, uint32_t from) {
    ModellIve(m, vx_pitchOf(from), vx_yawOf(from), vx_rollOf(from));
}

// The walk cycle: forwards while active; released, a cycle from 3 on runs out
// forwards and an earlier one rewinds to the standing pose 1.001, the hero
// stepping a little with it. It repeats between 2.001 and n - 2.001. A model
// with fewer than four key frames has no cycle to run out or rewind: its
// position stays at 2.001 and the hero does not creep backwards.
void walkCycle(uint32_t h, bool active, double f, double s) {
    const double r = fohossebesseganim;
    const uint8_t n = OsszesFrame(h);
    const bool hasCycle = n >= kFewestCycleFrames;
    double a = fohosanim, da;
    if (active) {
        da = 3.0 / f * r;
    } else if (a >= 3.0) {
        da = 2.0 / f * r;
        if (hasCycle) vx_stepAlongFacing(h, static_cast<float>(0.3 / f * s));
    } else if (a > 1.1) {
        if (hasCycle) vx_stepAlongFacing(h, static_cast<float>(-0.3 / f * s));
        da = -2.0 / f * r;
    } else {
        da = -2.0 / f * r;
    }
    if (std::isfinite(da)) a += da;
    if (a < 1.001) a = 1.001;
    if (a > n - 0.001) a = 1.001;
    if (a > n - 2.001) a = 2.001;
    fohosanim = a;
    AnimacioIdeteker(h, static_cast<float>(a));
    AnimacioSebessege(h, 0.001f);
}

// Swimming: with the head under water the hero is lifted by 1.5 to see whether
// it still touches water; above the surface, looking down (a negative look-at
// lift) dives. The swimming model then stands where the hero is.
void swimStep(uint32_t h, double f) {
    if (fohoseppenuszik) {
        afohosfejeavizalatt = 1;
        const tagVEKTOR at = vx_modelPosition(h);
        Modellelhelyez(h, at.x, at.y + 1.5f, at.z);
        UszasAutomata();
        Modellelhelyez(h, at.x, at.y, at.z);
        if (!fohoseppenuszik) {
            afohosfejeavizalatt = 0;
            if (kameraYmagassag < 0.0f)
                Modellelhelyez(h, at.x, static_cast<float>(at.y + kameraYmagassag / f), at.z);
        }
    }
    if (names(fohosuszasmodell)) placeAt(fohosuszasmodell, h);
}

// The swimming model's pitch after a tilt by `step` degrees: it stays
// between 315 (nose down) and 359 (level). From inside that range the tilt
// stops at its ends, however large the step, so it never wraps round to the
// other end or past 360; a pitch from outside it (taken over from the hero or
// the first-person model) goes to the nearer end once tilted.
float swimmingPitch(float old, float step) {
    constexpr float kDown = 315.0f, kLevel = 359.0f;
    float p = old + step;
    if (!std::isfinite(p)) p = old;
    if (old >= kDown && old <= kLevel + 1.0f) return std::clamp(p, kDown, kLevel);
    wrap(p);
    if (p >= kDown) return std::min(p, kLevel);
    // Below 315: 359 lies p + 1 degrees down through 0, 315 lies 315 - p up.
    return p + 1.0f <= kDown - p ? kLevel : kDown;
}

// The swimming model's angles and the hero's rise or dive while swimming.
void swimAngles(uint32_t h, bool moved, double f, double s) {
    const uint32_t sm = names(fohosuszasmodell) ? fohosuszasmodell : 0;
    if (!fohoseppenuszik) {
        if (sm) takeAngles(sm, h);
        return;
    }
    if (sm && !fpsnezetvan) {
        // The vertical mouse tilts it.
        const float p = swimmingPitch(vx_pitchOf(sm), static_cast<float>(16.0 / f * egermozgasvolty * fohossebessegfrd));
        ModellIve(sm, p, vx_yawOf(sm), vx_rollOf(sm));
    } else if (sm && isModel(fpshosszama)) {
        takeAngles(sm, fpshosszama);
    }
    if (moved && sm) {
        float q = vx_pitchOf(sm);
        wrap(q);
        const double dy = std::sin(q * kRadPerDeg) * (-6.0 * s) / f;
        const tagVEKTOR at = vx_modelPosition(h);
        if (std::isfinite(dy)) Modellelhelyez(h, at.x, static_cast<float>(at.y + dy), at.z);
    }
}

// Jumping needs a hero that stands (vertical speed within 0.07 of 0); the
// lock is set either way. Crouching lowers the head to half its height while
// 'c' is held and the lock is off; the head then rises again until it is
// fully up. The head moves on the measured rate.
void jumpAndCrouch(uint32_t h, const Inputs& in) {
    if (in.jump && ugraslenyomvaido < 1.0f) {
        float& vy = ModellekVektor[h][VX_VELOCITY_Y];
        if (vy > -0.07f && vy < 0.07f) vy = 0.7f * ugrasero;
        ugraslenyomvaido = kJumpLock;
    }
    const float head = fohosfejemagassag;
    if (in.crouch && fohosgugolhat) {
        if (ugraslenyomvaido < 1.0f) {
            fohoseppengugol = 1;
            fohosgugolfejemagassag = static_cast<float>(fohosgugolfejemagassag - 10.0 / fps);
            if (fohosgugolfejemagassag < 0.5f * head) fohosgugolfejemagassag = 0.5f * head;
        }
    } else {
        fohosgugolfejemagassag = static_cast<float>(fohosgugolfejemagassag + 10.0 / fps);
        if (fohosgugolfejemagassag > head) {
            fohosgugolfejemagassag = head;
            fohoseppengugol = 0;
        }
    }
}

// The hero never sinks into the terrain (height 0 where there is none).
void groundClamp(uint32_t h) {
    const tagVEKTOR at = vx_modelPosition(h);
    float ground = 0.0f, slopeZ = 0.0f, slopeX = 0.0f;
    TalajMagassaga(at.x, at.z, ground, slopeZ, slopeX);
    if (ground > at.y) Modellelhelyez(h, at.x, ground - 0.01f, at.z);
}

}  // namespace

// ---- public functions --------------------------------------------------------------

void FohosIranyit() {
    const uint32_t h = fohosszam;
    if (!isModel(h)) return;
    const double f = fpss, s = fohossebesseg;
    const Inputs in = readInputs();
    bool moved = false, active = false;

    if (in.backward && (lehettolatni || fpsnezetvan)) {
        vx_stepAlongFacing(h, static_cast<float>(-2.0 / f * s));
        moved = active = true;
    }
    if (in.forward) {
        walk(h, 1.0, f, s);
        if (ModellLepcsozhet[h] || fohoseppenuszik) ModellLepcsoztetes(static_cast<int>(h));
        moved = active = true;
    }
    const bool sideSteps = fpsnezetvan || oldalragombraoldalralep;
    if (in.left) {
        if (sideSteps) {
            sideStep(h, 90.0f, f, s);
            moved = true;
        } else {
            turn(h, -86.0 / f * fohossebessegfrd);
        }
        active = true;
    }
    if (in.right) {
        if (sideSteps) {
            sideStep(h, -90.0f, f, s);
            moved = true;
        } else {
            turn(h, 86.0 / f * fohossebessegfrd);
        }
        active = true;
    }
    walkCycle(h, active || ereggerlfordulasvolt, f, s);

    afohosfejeavizalatt = 0;
    if (lehetuszni) swimStep(h, f);
    UszasAutomata();
    if (lehetuszni) swimAngles(h, moved, f, s);
    if (fpsnezetvan && names(fpshosszama)) placeAt(fpshosszama, h);

    if (UGRASlehetosegVANE) jumpAndCrouch(h, in);
    ugraslenyomvaido = static_cast<float>(ugraslenyomvaido - 75.0 / f);
    if (ugraslenyomvaido < 0.0f) ugraslenyomvaido = 0.0f;

    if (autotalajkorrekcioFOHOS) groundClamp(h);
}

void UszasAutomata() {
    if (!lehetuszni) return;
    fohoseppenuszik = 0;
    const uint32_t h = fohosszam, sm = fohosuszasmodell;
    for (int i = 0; i < VIZMODELL_DB && VizModellekUszashoz[i] != 0; ++i) {
        if (names(sm)) Modelllatszik(sm, false);
        if (names(h)) Modelllatszik(h, true);
        const uint32_t water = VizModellekUszashoz[i];
        if (!isModel(water) || !isModel(h)) continue;
        if (ModellekMegnezUtkozikE(h, water, false, false, 1)) {
            if (names(sm)) Modelllatszik(sm, true);
            if (names(h)) Modelllatszik(h, false);
            fohoseppenuszik = 1;
            break;
        }
    }
    if (names(sm) && isModel(h)) {
        placeAt(sm, h);
        ModellIve(sm, vx_pitchOf(sm), vx_yawOf(h), vx_rollOf(h));
    }
}

void FPSNezetAutomata() {
    const uint32_t h = fohosszam, sm = fohosuszasmodell, view = fpshosszama;
    if (f1gomb && GLOBALgombraFPSnezetValthato) fpsnezetvan = 1;
    const bool f2 = f2gomb && GLOBALgombraFPSnezetValthato;
    if (f2) fpsnezetvan = 0;
    if (!f2 && fpsnezetvan) {
        if (names(sm)) Modelllatszik(sm, false);
        if (names(h)) Modelllatszik(h, false);
        if (names(view)) Modelllatszik(view, true);
        return;
    }
    if (names(view)) Modelllatszik(view, false);
    if (names(sm)) Modelllatszik(sm, fohoseppenuszik != 0);
    if (names(h)) Modelllatszik(h, fohoseppenuszik == 0);
}

void AutoFPSnezetMegad(bool allow, uint16_t model) {
    GLOBALgombraFPSnezetValthato = allow ? 1 : 0;
    if (allow) fpshosszama = model;
}

void FohosUszasMegad(bool enable, const uint32_t* list, size_t count, uint16_t model) {
    lehetuszni = enable ? 1 : 0;
    fohosuszasmodell = model;
    if (!enable) {
        // Nothing swims any more: the automata would otherwise keep the hero
        // hidden behind the swimming model.
        fohoseppenuszik = 0;
        afohosfejeavizalatt = 0;
        return;
    }
    std::memset(VizModellekUszashoz, 0, sizeof VizModellekUszashoz);
    if (!list) return;
    const size_t n = count < static_cast<size_t>(VIZMODELL_DB) ? count : static_cast<size_t>(VIZMODELL_DB);
    std::memcpy(VizModellekUszashoz, list, n * sizeof *list);
}

void KarakterUgorhat(bool allow, float strength) {
    UGRASlehetosegVANE = allow ? 1 : 0;
    if (std::isfinite(strength)) ugrasero = strength;
}

int MegnezFohosLeesettE() {
    if (!afohoseppmostesettnagyot) return 0;
    afohoseppmostesettnagyot = 0;
    return 1;
}
