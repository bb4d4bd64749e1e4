// Combat model sets: every character of both fight teams has eight pose
// models in a fixed block of model numbers from initModellekEltolas up
// (20 numbers a character, 320 a team). Loads and deletes the whole block.
#pragma once

constexpr int HARC_POZ_DB = 8;            // pose models per character
constexpr int HARC_MODELL_LEPES = 20;     // model numbers per character
constexpr int HARC_CSAPAT_LEPES = 320;    // model numbers per team

// First model number of the block of team t (0, 1), slot s (0..15).
int vx_harcModellAlap(int team, int slot);
// Loads the eight poses of every slot of both teams, named after
// Csapat_KarakterFilenev, and deletes the ninth number of each block.
void KarakterCsapatModellekBetolt();
// Deletes all 2 x 16 x 20 model numbers of the block.
void KarakterCsapatModellekTorol();
