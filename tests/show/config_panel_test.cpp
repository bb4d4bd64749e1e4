// The configuration-panel helpers: the pointer over an overlay (edges count
// as outside, numbers outside the table are never hit) and the slider's
// steps and knob, horizontal and vertical, its recompute mode, the slider
// without steps or length, which answers 0 and changes nothing, and reversed
// or flat rectangles, taken as given.
#include <gtest/gtest.h>

#include "core/input.h"
#include "render/overlays.h"
#include "show/config_panel.h"

TEST(ConfigPanel, PointerOverAnOverlayCountsOnlyStrictlyInside) {
    // overlay 7 from (0.25, 0.5) to (0.5, 0.75); these fractions are exact
    AtfedesHelye(7, 0.25f, 0.5f);
    AtfedesSzelessege(7, 0.25f, 0.25f);
    const struct {
        int n;
        float x, y;
        int over;
    } cases[] = {
        {7, 0.3f, 0.6f, 1},   {7, 0.25f, 0.6f, 0}, {7, 0.5f, 0.6f, 0},  {7, 0.3f, 0.5f, 0},
        {7, 0.3f, 0.75f, 0},  {7, 0.1f, 0.6f, 0},  {7, 0.3f, 0.9f, 0},  {8, 0.3f, 0.6f, 0},
        {1024, 0.3f, 0.6f, 0}, {-1, 0.3f, 0.6f, 0},
    };
    for (const auto& c : cases) {
        egerhelyeigaziX_attszamolva = c.x;
        egerhelyeigaziY_attszamolva = c.y;
        EXPECT_EQ(konfigpanelekhez_EgerkurzorAtfedesFolottVanE(c.n), c.over)
            << "overlay " << c.n << " pointer (" << c.x << ", " << c.y << ")";
    }
}

TEST(ConfigPanel, SliderStepsKnobAndRecompute) {
    const struct {
        const char* what;
        bool vertical, recompute;
        float px, py, x1, y1, x2, y2;
        int N, step;  // step before the call
        int hit, stepAfter;
        float knob;  // after the call; the knob starts at -1
    } cases[] = {
        {"horizontal middle: 11 x 0.5 truncated", false, false, 0.4f, 0.15f, 0.2f, 0.1f, 0.6f, 0.2f, 10, 7, 1, 5, 0.4f},
        {"horizontal far end", false, false, 0.5999f, 0.15f, 0.2f, 0.1f, 0.6f, 0.2f, 10, 7, 1, 10, 0.6f},
        {"horizontal near end", false, false, 0.21f, 0.15f, 0.2f, 0.1f, 0.6f, 0.2f, 10, 7, 1, 0, 0.2f},
        {"on the left edge", false, false, 0.2f, 0.15f, 0.2f, 0.1f, 0.6f, 0.2f, 10, 7, 0, 7, -1},
        {"on the top edge", false, false, 0.4f, 0.1f, 0.2f, 0.1f, 0.6f, 0.2f, 10, 7, 0, 7, -1},
        {"past the right end", false, false, 0.7f, 0.15f, 0.2f, 0.1f, 0.6f, 0.2f, 10, 7, 0, 7, -1},
        {"vertical near the bottom", true, false, 0.15f, 0.55f, 0.1f, 0.2f, 0.2f, 0.6f, 4, 2, 1, 0, 0.6f},
        {"vertical near the top", true, false, 0.15f, 0.25f, 0.1f, 0.2f, 0.2f, 0.6f, 4, 2, 1, 4, 0.2f},
        {"recompute horizontal, pointer on the slider", false, true, 0.4f, 0.15f, 0.2f, 0.1f, 0.6f, 0.2f, 10, 3, 0, 3, 0.32f},
        {"recompute vertical", true, true, 0.0f, 0.0f, 0.1f, 0.2f, 0.2f, 0.6f, 4, 1, 0, 1, 0.5f},
        {"no steps", false, false, 0.4f, 0.15f, 0.2f, 0.1f, 0.6f, 0.2f, 0, 7, 0, 7, -1},
        {"no steps, recompute", true, true, 0.15f, 0.4f, 0.1f, 0.2f, 0.2f, 0.6f, -2, 7, 0, 7, -1},
        {"no width", false, false, 0.2f, 0.15f, 0.2f, 0.1f, 0.2f, 0.2f, 10, 7, 0, 7, -1},
        {"no width, recompute", false, true, 0.2f, 0.15f, 0.2f, 0.1f, 0.2f, 0.2f, 10, 7, 0, 7, -1},
        {"vertical, no height", true, false, 0.15f, 0.4f, 0.1f, 0.4f, 0.2f, 0.4f, 4, 1, 0, 1, -1},
        {"vertical, no height, recompute", true, true, 0.15f, 0.4f, 0.1f, 0.4f, 0.2f, 0.4f, 4, 1, 0, 1, -1},
        // Only a division by zero is refused: other rectangles are taken as given.
        {"upside down, recompute", true, true, 0.15f, 0.4f, 0.1f, 0.6f, 0.2f, 0.2f, 4, 1, 0, 1, 0.3f},
        {"right to left, recompute", false, true, 0.4f, 0.15f, 0.6f, 0.1f, 0.2f, 0.2f, 10, 3, 0, 3, 0.48f},
        {"horizontal without height, recompute", false, true, 0.4f, 0.1f, 0.2f, 0.1f, 0.6f, 0.1f, 10, 3, 0, 3, 0.32f},
        {"vertical without width, recompute", true, true, 0.1f, 0.4f, 0.1f, 0.2f, 0.1f, 0.6f, 4, 1, 0, 1, 0.5f},
        {"right to left is never hit", false, false, 0.4f, 0.15f, 0.6f, 0.1f, 0.2f, 0.2f, 10, 3, 0, 3, -1},
        {"horizontal without height is never hit", false, false, 0.4f, 0.1f, 0.2f, 0.1f, 0.6f, 0.1f, 10, 3, 0, 3, -1},
    };
    for (const auto& c : cases) {
        int step = c.step;
        float knob = -1;
        EXPECT_EQ(konfigpanelekhez_CsuszkaBelekattintottak(c.vertical, c.recompute, c.px, c.py, c.x1, c.y1, c.x2,
                                                           c.y2, c.N, step, knob),
                  c.hit)
            << c.what;
        EXPECT_EQ(step, c.stepAfter) << c.what;
        EXPECT_NEAR(knob, c.knob, 1e-6) << c.what;
    }
}
