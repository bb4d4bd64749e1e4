// Helpers for configuration panels made of overlays: whether the mouse
// pointer lies over an overlay, and a slider that turns a pointer position
// into one of N + 1 steps and a knob position. Screen fractions, origin at
// the top left, y downwards.
#pragma once

// 1 when the pointer lies strictly inside overlay n's rectangle, else 0
// (also for a number outside the overlay table).
int konfigpanelekhez_EgerkurzorAtfedesFolottVanE(int n);
// Slider over the rectangle (x1, y1)-(x2, y2). With `recompute` the knob is
// set from the current step and the answer is 0; otherwise a pointer
// strictly inside sets the step (0..N, a vertical slider counting from the
// bottom) and the knob and answers 1. N < 1, or a slider of no length along
// its direction (x1 = x2 horizontal, y1 = y2 vertical), answers 0 and
// changes nothing.
int konfigpanelekhez_CsuszkaBelekattintottak(bool vertical, bool recompute, float px, float py, float x1, float y1,
                                             float x2, float y2, int N, int& step, float& knob);
