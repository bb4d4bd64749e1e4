// Segments 53 to 57: the final picture fades into an opaque black rectangle,
// the music stops, the outro plays while the ending picture scrolls up five
// screen heights, and the picture leaves upwards fading to black.
#include "show/segments_53_57.h"

#include "core/music.h"
#include "render/overlays.h"
#include "show/show_model_numbers.h"
#include "show/show_recipes.h"
#include "show/show_state.h"

void vx_segment53SetUp(ShowState&) {
    vx_hide(VX_MODEL_FLOATER);
    vx_hide(VX_MODEL_FIGURE_BELOW);
    AtfedesCsinal(30, 0.1f, 0.3f, 1.2f, 1.2f, "rgba_fin.bmp", 1, 1, 1, 1.0f, 2);
}

// No alpha compensation: the picture darkens into an opaque black rectangle.
void vx_segment54Frame(ShowState&) { AtfedesIdeMozgat(30, 0.1f, 0.3f, 0.9f, 0, 0, 0); }

// "STOP" names no music file: slot 1 is emptied, which stops its music.
void vx_segment55SetUp(ShowState&) { HangfileLejatszik("STOP", 1, true); }

void vx_segment55Frame(ShowState& s) { vx_segment54Frame(s); }

// The ending picture, five screen heights tall, starts with its top edge on
// the bottom of the screen.
void vx_segment56SetUp(ShowState&) {
    HangfileLejatszik("outroz.mp3", 1, true);
    AtfedesTorol(30);
    AtfedesCsinal(30, 0.0f, 1.0f, 1.0f, 5.0f, "ending.tga", 1, 1, 1, 1.0f, 1);
}

// Up 0.053 screen heights per second to y = -3.59, its colour kept.
void vx_segment56Frame(ShowState&) { AtfedesIdeMozgat(30, 0.0f, -3.59f, 0.053f, -1, -1, -1); }

void vx_segment57Frame(ShowState&) { AtfedesIdeMozgat(30, 0.0f, -5.0f, 0.2f, 0, 0, 0); }
