// View boxes of models and pool blocks, the behind-the-eye view test and the
// line-of-fire probes. Placeholder bodies until the module is written.
#include "world/visibility.h"

// Until the test exists every box counts as visible, so nothing is culled.
int latszikEezaHely(float, float, float, float, float, float,
                    float, float, float, float, float, float) {
    return 1;
}
