// Configuration-panel helpers (see config_panel.h).
#include "show/config_panel.h"

#include "core/input.h"
#include "render/overlays.h"

int konfigpanelekhez_EgerkurzorAtfedesFolottVanE(int n) {
    if (n < 0 || n >= MAX_ATFEDES) return 0;
    const unsigned o = static_cast<unsigned>(n);
    const float mx = egerhelyeigaziX_attszamolva, my = egerhelyeigaziY_attszamolva;
    const float x = AtfedesHelyeX(o), y = AtfedesHelyeY(o);
    if (!(x < mx)) return 0;
    if (!(y < my)) return 0;
    if (!(mx < x + AtfedesMereteX(o))) return 0;
    if (!(my < y + AtfedesMereteY(o))) return 0;
    return 1;
}

// The knob's place for a step: step / N of the way along a horizontal
// slider, from the bottom edge up a vertical one.
static float knobAt(bool vertical, float x1, float y1, float x2, float y2, int step, int N) {
    const float q = static_cast<float>(step) / static_cast<float>(N);
    return vertical ? y1 + (y2 - y1) * (1.0f - q) : x1 + (x2 - x1) * q;
}

int konfigpanelekhez_CsuszkaBelekattintottak(bool vertical, bool recompute, float px, float py, float x1, float y1,
                                             float x2, float y2, int N, int& step, float& knob) {
    // Without steps, or without length along the slider, the fraction and
    // the knob's place would divide by zero: such a slider is refused. Any
    // other rectangle is taken as given (a reversed one is never hit).
    if (N < 1 || (vertical ? y1 == y2 : x1 == x2)) return 0;
    if (recompute) {
        knob = knobAt(vertical, x1, y1, x2, y2, step, N);
        return 0;
    }
    if (!(x1 < px && px < x2 && y1 < py && py < y2)) return 0;
    const float f = vertical ? 1.0f - (py - y1) / (y2 - y1) : (px - x1) / (x2 - x1);
    int s = static_cast<int>((static_cast<float>(N) + 1.0f) * f);
    if (s > N) s = N;
    step = s;
    knob = knobAt(vertical, x1, y1, x2, y2, step, N);
    return 1;
}
