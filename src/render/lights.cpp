// Point lights: placeholder body until the light module is written.
#include "render/lights.h"

void FenyIttEloallit(float, float, float) {}
