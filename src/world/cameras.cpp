// Cameras: placeholder bodies until the camera module is written; the
// renderer already calls them with their final signatures.
#include "world/cameras.h"

void InnetOdaNez(float, float, float, float, float, float, float&, float&, float&) {}
void KameraIdeUsztatAtmenetiAzonnal(float, float, float, float, float, float) {}
void Kamerahelye(float, float, float) {}
