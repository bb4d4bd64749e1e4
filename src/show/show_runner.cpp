// The show runner: the pre-roll, then the segment loop. Each segment runs its
// set-up once and then draws frames while the show clock is below its end
// time, testing before the first frame, so a late segment shows nothing but
// its set-up still runs and the show stays in step with its music.
#include "show/show_runner.h"

#include "core/console.h"
#include "core/frame_clock.h"
#include "core/music.h"
#include "core/shutdown.h"
#include "render/frame.h"
#include "show/show_model_numbers.h"
#include "show/segments_01_05.h"
#include "show/show_recipes.h"
#include "world/screen_tint.h"
#include "world/terrain_height.h"

vxShowOptions vx_showOptions = {0.0, VX_SHOW_SEGMENTS, Leallit};

namespace {

ShowState* running = nullptr;
int currentSegment = 0;

// The frame-rate values before a measurement exists.
void presetFrameRate() {
    fps = 100.0;
    fpss = 100.0;
}

// Four black frames with the walker on its start cell, the camera behind it;
// then the music starts and the show clock with it.
void preRoll(ShowState& s) {
    presetFrameRate();
    s.X64 = KonvertMapBolKordinataBaX(64);
    s.Z64 = KonvertMapBolKordinataBaY(64);
    vx_walkerToStart(s);
    for (int k = 0; k < 4; ++k) {
        renderelessziner = renderelesszineg = renderelesszineb = 0.0f;
        vx_showFrame(s);
    }
    vx_hide(VX_MODEL_HERO_WALKING);
    HangfileLejatszik("kavrel.mp3", 1, true);
    s.start = jelenlegi_ido();
    presetFrameRate();  // what the pre-roll measured is not kept
}

}  // namespace

int vx_showSegment() { return currentSegment; }

const ShowState* vx_showRunning() { return running; }

void ScriptMainLoop() {
    ShowState s{};
    running = &s;
    currentSegment = 0;
    preRoll(s);
    s.start -= vx_showOptions.startAt;

    int last = vx_showOptions.lastSegment;
    if (last > VX_SHOW_SEGMENTS) last = VX_SHOW_SEGMENTS;
    for (int k = 0; k < last; ++k) {
        const ShowSegment& seg = VX_SHOW_TIMELINE[k];
        currentSegment = k + 1;
        s.segment = currentSegment;
        if (seg.setUp) seg.setUp(s);
        while (vx_showTime(s) < seg.end) {
            s.framesThisPass = 0;
            if (seg.frame) seg.frame(s);
            if (s.framesThisPass == 0) vx_showFrame(s);
        }
    }
    if (vx_showOptions.end) vx_showOptions.end();
    running = nullptr;
}
