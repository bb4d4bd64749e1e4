// The fight teams: two teams of sixteen slots, each slot's character name,
// file name, model, place, health and magic. The combat model sets (loaded
// here), the walk orders and fight poses (world) and the fight panel (show)
// all read these tables, so they live in the lowest layer that uses them.
#pragma once

#include <cstdint>

constexpr int CSAPAT_DB = 2;             // teams 0 and 1
constexpr int CSAPAT_HELY_DB = 16;       // slots 0..15 per team

extern char Csapat_KarakterNeve[CSAPAT_DB][CSAPAT_HELY_DB][256];     // name; "" = unused slot
extern char Csapat_KarakterFilenev[CSAPAT_DB][CSAPAT_HELY_DB][256];  // name the pose files carry
extern uint8_t Csapat_KarakterekSzama[CSAPAT_DB][CSAPAT_HELY_DB];    // model in the slot, 0 = none
extern float Csapat_KarakterHelye[CSAPAT_DB][CSAPAT_HELY_DB][3];     // slot's world position x, y, z
extern int32_t Csapat_KarakterMaxEletero[CSAPAT_DB][CSAPAT_HELY_DB];
extern int32_t Csapat_KarakterMostEletero[CSAPAT_DB][CSAPAT_HELY_DB];
extern int32_t Csapat_KarakterMaxMP[CSAPAT_DB][CSAPAT_HELY_DB];
extern int32_t Csapat_KarakterMostMP[CSAPAT_DB][CSAPAT_HELY_DB];
extern uint8_t Csapat_EzAKarakterUgyLettIdezveEzAltal[CSAPAT_DB][CSAPAT_HELY_DB];  // summoned: no panel row

// First model number of the pose-model block: team t, slot s starts at
// initModellekEltolas + 320 t + 20 s.
extern uint32_t initModellekEltolas;
