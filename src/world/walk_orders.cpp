// Character walk orders (per-frame step; the orders themselves are not
// written yet, so there is nothing to step).
#include "world/walk_orders.h"

// One walk step of every pending order.
void KarakterekMozgatC() {}
