// Fight start and the fight panel: HarcKezd records which model stands in
// each team slot and where, and hides those models for their pose models;
// the panel shows one team as a plate along the bottom of the screen with
// a row per listed character (frame, name, time, health and magic bars with
// their labels and numbers), built off the right edge and sliding in.
#pragma once

#include <cstdint>

// Base of the panel's overlay numbers: during a pass the plate is overlay
// initAtfedesekEltolas + 1 and row r uses initAtfedesekEltolas + 20 + 20r + 1..13.
extern uint32_t initAtfedesekEltolas;
// Base of the panel's text numbers: row r uses osszesszovegeltolas + 5(r + 1) + 0..2.
extern uint32_t osszesszovegeltolas;

// Folder of the panel's pictures (the frame "nyekk" is looked up by its name alone).
extern const char* const VX_HARC_KEPEK_MAPPA;

// Starts a fight: team 0 slots 0..15, then team 1 slots 0..15.
void HarcKezd(int k0, int k1, int k2, int k3, int k4, int k5, int k6, int k7, int k8, int k9, int k10,
              int k11, int k12, int k13, int k14, int k15, int k16, int k17, int k18, int k19, int k20,
              int k21, int k22, int k23, int k24, int k25, int k26, int k27, int k28, int k29, int k30,
              int k31);
// Number of the team's 16 slots with a name (0 for a team other than 0 and 1).
int OsszesLetezoAcsapatban(int team);
// One panel pass: with build the overlays are created off screen first;
// every row but the kept slot's gets its move targets and bar lengths; the
// texts follow their overlays. The fourth argument is not used.
void SpriteokEsIrasokKerpenyoreCiklus(int team, bool build, int kept, int unused);
// Builds the team's panel and starts its slide-in.
void SpriteokEsIrasokKerpenyoreHelyezInit(int team);
// The closing step of a panel: nothing to do.
void SpriteokEsIrasokKerpenyoreCiklus_Vege(int team);
