// Character walk orders: every model with a pending order takes one walk
// step per frame towards its target.
#pragma once

// One walk step of every pending order, models in ascending order.
void KarakterekMozgatC();
