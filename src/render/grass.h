// Grass: the blades of models 1 and 2 swaying in the wind, with a backup of
// their original vertex positions.
#pragma once

// Saves the blade positions of models 1 and 2 (once, at engine load).
void FuszalakFelkeszit();
