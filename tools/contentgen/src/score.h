// Scores as MIDI-like note events in seconds, and the small notation the
// show's music is written in: note names, phrases with bar checks, chord
// symbols, section clocks with their own tempo.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace cg {

// One event of a score; times in seconds from the start of the piece.
struct MidiEvent {
    enum Kind : uint8_t { Program, Control, NoteOff, NoteOn };  // order at equal times
    double time = 0;
    Kind kind = NoteOn;
    uint8_t channel = 0;
    int a = 0;  // key, controller or program
    int b = 0;  // velocity, value or bank
};

class Score {
public:
    void program(double t, int ch, int prog, int bank = 0);
    void control(double t, int ch, int cc, int value);
    // A note from t for dur seconds; velocity 1..127.
    void note(double t, double dur, int ch, int key, int vel);
    // A controller moved from v0 to v1 between t0 and t1 in small steps.
    void ramp(double t0, double t1, int ch, int cc, int v0, int v1);
    // Events in time order (at equal times: programs, controls, note-offs,
    // then note-ons, so a repeated key is released before it sounds again).
    std::vector<MidiEvent> sorted() const;
    // The subset on the given channels (bit mask).
    Score channels(uint32_t mask) const;
    const std::vector<MidiEvent>& events() const { return ev_; }

private:
    std::vector<MidiEvent> ev_;
};

// A section's clock: bars of `beatsPerBar` beats, `spb` seconds a beat,
// starting at `start` seconds. Bars and beats count from 0.
struct Clock {
    double start = 0, spb = 0.5;
    int beatsPerBar = 4;
    // A clock whose `bars` bars fill [t0, t1) exactly.
    static Clock fit(double t0, double t1, int bars, int beatsPerBar = 4);
    double at(double bar, double beat = 0) const { return start + (bar * beatsPerBar + beat) * spb; }
    double beats(double n) const { return n * spb; }
    double end(int bars) const { return at(bars); }
};

// "c4" is middle C (60); letters a-g, then '#' or 'b', then the octave.
// Throws std::invalid_argument on anything else.
int pitch(const std::string& name);

// A phrase: blank-separated tokens "<note>[/<beats>]" or "r[/<beats>]"
// (a rest), one beat when no length is given, '|' between bars. Every bar
// must add up to `beatsPerBar` beats (throws std::invalid_argument), which
// catches slips in the written music.
struct Tone {
    double beat = 0, len = 1;  // from the phrase start
    int key = -1;              // -1: rest
};
std::vector<Tone> phrase(const std::string& text, int beatsPerBar = 4);
// The same phrase moved by `semitones`.
std::vector<Tone> transposed(std::vector<Tone> p, int semitones);

// A chord symbol: root (C, Db, F# ...) and quality: "", m, 7, m7, maj7, sus2,
// sus4, add9, m9, dim. Throws std::invalid_argument on an unknown symbol.
struct Chord {
    int root = 0;                // pitch class 0..11
    std::vector<int> intervals;  // semitones above the root, the root first
    // The chord's tones from low to high (inclusive range).
    std::vector<int> tonesIn(int low, int high) const;
    // The lowest root at or above `low`.
    int bass(int low) const;
};
Chord chord(const std::string& symbol);

// A progression: blank-separated "<symbol>[/<beats>]" (a bar when no length
// is given), '|' allowed as a visual separator.
struct ChordSpan {
    double beat = 0, len = 4;
    Chord c;
};
std::vector<ChordSpan> progression(const std::string& text, int beatsPerBar = 4);

}  // namespace cg
