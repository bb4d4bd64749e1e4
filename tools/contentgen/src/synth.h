// Offline rendering of scores through FluidSynth with a General MIDI sound
// font, and the mastering steps applied to the result: a look-ahead peak
// limiter, normalising, fades and level measures.
#pragma once

#include "audio.h"
#include "score.h"

#include <functional>
#include <string>

namespace cg {

struct SynthSetup {
    std::string soundfont = CG_SOUNDFONT;
    double reverbRoom = 0.62, reverbDamp = 0.35, reverbWidth = 0.9, reverbLevel = 0.55;
};

// Renders `seconds` of the score at 44.1 kHz. With two threads the
// channels are split into two groups rendered at the same time and summed,
// which sounds the same as one synth (the synth and its reverb are linear)
// in half the time. Throws std::runtime_error when the sound font or one of
// its programs cannot be loaded.
LoopBuffer renderScore(const Score& score, double seconds, int threads = 2, const SynthSetup& setup = SynthSetup());

// Runs a and b at the same time (b on this thread) and waits for both; an
// exception of either is passed on.
void runBoth(const std::function<void()>& a, const std::function<void()>& b);

// Peak limiter with `lookahead` seconds of look-ahead: the gain falls
// linearly over the look-ahead before a peak above `ceiling` and recovers
// with the `release` time constant, so no sample exceeds the ceiling and no
// gain step is audible.
void limitPeaks(LoopBuffer& buf, float ceiling, double lookahead = 0.005, double release = 0.25);
// A raised-cosine fade from full level at `from` to silence at `to`
// (seconds); silence after it.
void fadeOut(LoopBuffer& buf, double from, double to);
float peakOf(const LoopBuffer& buf);
// RMS of both channels between two times, in dBFS (-200 for silence).
double rmsDb(const LoopBuffer& buf, double from, double to);

}  // namespace cg
