// Grass: the blades of models 1 and 2 swaying in the wind, with a backup of
// their original vertex positions.
#include "render/grass.h"

void FuszalakFelkeszit() {}
