// Character walk orders and fight poses: any model can be sent to a point at
// a speed and turn rate, optionally turning to a facing on arrival; the frame
// steps every pending order once, steering by trial steps and playing the
// model's walk cycle. The fight poses place the combat teams' pose models at
// their slots, show the pose that suits each character's hit points and turn
// living characters towards the nearest living enemy. Needs the instance,
// animation, camera look-angle and physics operations of the world layer and
// the fight-team tables of the resources layer.
#pragma once

#include <cstdint>

#include "resources/resource_tables.h"

// Walk-cycle position (key frames) of the models that have an animation slot.
extern float AtmenetiLepAnim[MAX_ANIM_MODELL];

// Gives model `model` a walk order to world (x, y, z) at `speed` units a
// second, steering with `turnRate`, turning to `facing` degrees on arrival
// (negative: no final turn; above 360: 360). Replaces an earlier order.
// Non-finite numbers (a NaN facing) leave the order as it was.
void MozgasIde(uint32_t model, float x, float y, float z, float speed, float turnRate, float facing);
// One walk step of every model with a pending order, in ascending order.
void KarakterekMozgatC();
// One walk step of one model.
void KarakterMozgatasIde(uint32_t model);
// Turns `model` on the spot towards `target` with a zero-length walk order.
void InnetOdaNezKarakterModell(uint32_t model, uint32_t target, float turnRate);
// Places every fight character's pose models at its slot, shows the pose
// that suits its hit points (clamping them into 0..maximum) and turns the
// living ones towards the nearest living enemy. With a team of 0 or more the
// tired and collapse poses of that team's `slot` are also restarted.
void KarakterCsapatModellekKezel(int team, int slot);
