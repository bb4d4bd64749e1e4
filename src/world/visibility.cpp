// View boxes of models and pool blocks, the view test and the line of fire.
// Not written yet: placeholder bodies.
#include "world/visibility.h"

void ModellLathatosagUjraszamolKonkret(uint32_t) {}
void ModellLathatosagUjraSzamol() {}

// Until the test exists every box counts as visible, so nothing is culled.
int latszikEezaHely(float, float, float, float, float, float,
                    float, float, float, float, float, float) {
    return 1;
}
