// Music toolkit: a stereo float buffer that wraps around (so every note,
// echo and tail continues at the start and the piece loops without a seam),
// a few synthesised instruments, and the Ogg Vorbis writer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace cg {

struct LoopBuffer {
    int rate = 44100;
    std::vector<float> l, r;
    LoopBuffer(int rate_, double seconds);
    size_t frames() const { return l.size(); }
    // Adds one sample at frame index i (taken modulo the length) with a
    // constant-power pan (-1 left .. 1 right).
    void add(long long i, float v, float pan);
};

enum class Voice { Pad, Pluck, Bass, Bell, Kick, Shaker };

// Renders one note; `start` and `dur` in seconds, `midi` the note number.
void addNote(LoopBuffer& buf, Voice voice, double start, double dur, int midi, float gain, float pan,
             uint32_t seed = 1);
// Circular stereo echo: each repeat `delay` seconds later, `feedback` times
// quieter, alternating sides.
void addEcho(LoopBuffer& buf, double delay, float feedback, int repeats, float wet);
// Scales to the given peak.
void normalize(LoopBuffer& buf, float peak);

// Ogg Vorbis, VBR at the given quality (-0.1..1), with a fixed stream
// serial so the bytes are the same every run.
bool writeOgg(const std::string& path, const LoopBuffer& buf, float quality, int serial);

// The loading screen's loop.
LoopBuffer composeLoadingLoop();

}  // namespace cg
