// The show's music: "kavrel" (the seven-minute score, written to the show's
// cues) and "outroz" (the end-titles piece), both written as note events
// and played by FluidSynth with a General MIDI sound font, then mastered
// and encoded as Ogg Vorbis.
#include "content.h"

#include "music.h"
#include "synth.h"
#include "util.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace cg {

namespace {

// ---- the band -------------------------------------------------------------

// One channel per part; the drum channel is the General MIDI one.
enum Part : int {
    kStrings = 0, kHigh = 1, kCello = 2, kBass = 3, kHorns = 4, kBrass = 5, kTrumpet = 6, kSolo = 7,
    kHarp = 8, kDrums = 9, kTimpani = 10, kChoir = 11, kKeys = 12, kSynthBass = 13, kLead = 14, kPad = 15,
};

// General MIDI programs used.
enum Program : int {
    kPiano = 0, kCelesta = 8, kSquare = 80, kSaw = 81, kCelloProg = 42, kContrabass = 43, kPizzicato = 45,
    kHarpProg = 46, kTimpaniProg = 47, kEnsemble = 48, kSlowStrings = 49, kSynthStrings = 50, kAahs = 52,
    kOohs = 53, kTrumpetProg = 56, kHornProg = 60, kBrassProg = 61, kOboe = 68, kFlute = 73, kSynthBassProg = 38,
    kWarmPad = 89, kBowedPad = 92, kSweepPad = 95,
};
constexpr int kDrumBank = 128, kElectronicKit = 24, kOrchestraKit = 48;

// Drum keys (both kits) and timpani pitches.
constexpr int kKick = 36, kSnare = 38, kClap = 39, kClosedHat = 42, kOpenHat = 46, kCrash = 49, kRide = 51,
              kCrash2 = 57, kTomLow = 45, kTomMid = 47, kTomHigh = 50;

// ---- the themes -------------------------------------------------------------

// The main theme, eight bars in D minor, with its chords; the answering
// theme; and both in D major for the end titles.
const char* const kThemeA = "d5/2 a4 f5 | e5/3 d5/.5 c5/.5 | d5/1.5 e5/.5 f5 g5 | a5/4 |"
                            " bb5/2 a5 g5 | f5/2 e5 d5 | c5/1.5 d5/.5 e5 c5 | d5/4";
const char* const kChordsA = "Dm C Bb F Gm Dm Bb/2 C/2 Dm";
const char* const kThemeB = "f5/2 g5 a5 | bb5/3 a5 | g5/2 f5 e5 | f5/2 a5/2 | d6/3 c6 | bb5/2 a5 g5 | a5/2 e5/2 | d5/4";
const char* const kChordsB = "Bb Gm C F Bb Gm A Dm";
const char* const kThemeAMajor = "d5/2 a4 f#5 | e5/3 d5/.5 c#5/.5 | d5/1.5 e5/.5 f#5 g5 | a5/4 |"
                                 " b5/2 a5 g5 | f#5/2 e5 d5 | c#5/1.5 d5/.5 e5 c#5 | d5/4";
const char* const kChordsAMajor = "D A Bm D G D A D";
const char* const kThemeBMajor = "f#5/2 g5 a5 | b5/3 a5 | g5/2 f#5 e5 | f#5/2 a5/2 | d6/3 c#6 | b5/2 a5 g5 | a5/2 e5/2 | d5/4";
const char* const kChordsBMajor = "G Em A D Bm Em A D";

// The first `bars` bars of a phrase (cut at bar lines, from bar `from`).
std::vector<Tone> bars(const std::vector<Tone>& p, int from, int count, int beatsPerBar = 4) {
    std::vector<Tone> out;
    double b0 = from * beatsPerBar, b1 = (from + count) * beatsPerBar;
    for (Tone t : p)
        if (t.beat >= b0 - 1e-9 && t.beat < b1 - 1e-9) {
            t.beat -= b0;
            out.push_back(t);
        }
    return out;
}
std::vector<ChordSpan> spans(const std::vector<ChordSpan>& p, int from, int count, int beatsPerBar = 4) {
    std::vector<ChordSpan> out;
    double b0 = from * beatsPerBar, b1 = (from + count) * beatsPerBar;
    for (ChordSpan c : p)
        if (c.beat >= b0 - 1e-9 && c.beat < b1 - 1e-9) {
            c.beat -= b0;
            out.push_back(c);
        }
    return out;
}

// ---- writing helpers ------------------------------------------------------------

// Places phrases, chords, patterns and drums on a score; velocities vary a
// little (from a fixed seed) so repeated notes do not sound machine-made.
struct Writer {
    Score& s;
    Rng rng{9103};
    explicit Writer(Score& score) : s(score) {}

    int vary(int vel) { return vel + rng.below(7) - 3; }

    // Every channel's program, level, place and reverb at time t.
    void setup(double t, int ch, int prog, int volume, int pan, int reverb, int bank = 0) {
        s.program(t, ch, prog, bank);
        s.control(t, ch, 7, volume);
        s.control(t, ch, 10, pan);
        s.control(t, ch, 91, reverb);
        s.control(t, ch, 11, 127);
    }

    void melody(const Clock& c, double bar, int ch, const std::vector<Tone>& p, int vel, double legato = 0.94,
                int transpose = 0) {
        for (const Tone& t : p) {
            if (t.key < 0) continue;
            // the first note of a bar and long notes a little stronger
            int v = vel + (std::fmod(t.beat, c.beatsPerBar) == 0 ? 4 : 0) + (t.len >= 2 ? 3 : 0);
            s.note(c.at(bar, t.beat), c.beats(t.len) * legato, ch, t.key + transpose, vary(v));
        }
    }

    // Sustained chords: up to `voices` chord tones in [low, high], the
    // highest ones first dropped.
    void chords(const Clock& c, double bar, int ch, const std::vector<ChordSpan>& prog, int low, int high, int vel,
                int voices = 4, double legato = 0.98) {
        for (const ChordSpan& sp : prog) {
            std::vector<int> tones = sp.c.tonesIn(low, high);
            if (static_cast<int>(tones.size()) > voices) tones.resize(static_cast<size_t>(voices));
            for (int k : tones) s.note(c.at(bar, sp.beat), c.beats(sp.len) * legato, ch, k, vary(vel));
        }
    }

    // A figure over the chords: one character a step, repeated: '1' root,
    // '3' and '5' the chord's second and third tone, '8' the root an octave
    // up, '0' an octave down, '.' rest. Notes sit at or above `low`; steps
    // on a beat are a little stronger.
    void figure(const Clock& c, double bar, int ch, const std::vector<ChordSpan>& prog, const char* pat, double step,
                int low, int vel, double legato = 0.85) {
        const int n = static_cast<int>(std::string(pat).size());
        for (const ChordSpan& sp : prog) {
            int root = sp.c.bass(low);
            int slots = static_cast<int>(std::lround(sp.len / step));
            for (int k = 0; k < slots; ++k) {
                double beat = sp.beat + k * step;
                int idx = static_cast<int>(std::lround(beat / step)) % n;
                char ch8 = pat[idx];
                int key = -1;
                switch (ch8) {
                case '1': key = root; break;
                case '3': key = root + sp.c.intervals[1]; break;
                case '5': key = root + sp.c.intervals[2]; break;
                case '8': key = root + 12; break;
                case '0': key = root - 12; break;
                default: break;
                }
                if (key < 0) continue;
                bool onBeat = std::fabs(beat - std::round(beat)) < 1e-9;
                s.note(c.at(bar, beat), c.beats(step) * legato, ch, key, vary(vel + (onBeat ? 8 : 0)));
            }
        }
    }

    // Broken chords: chord tones in [low, high] visited in the order of
    // `order` (indices into the tones, wrapped), one every `step` beats.
    void arpeggio(const Clock& c, double bar, int ch, const std::vector<ChordSpan>& prog, int low, int high,
                  double step, const std::vector<int>& order, int vel, double hold = 1.6) {
        for (const ChordSpan& sp : prog) {
            std::vector<int> tones = sp.c.tonesIn(low, high);
            if (tones.empty()) continue;
            int slots = static_cast<int>(std::lround(sp.len / step));
            for (int k = 0; k < slots; ++k) {
                int idx = order[static_cast<size_t>(k) % order.size()] % static_cast<int>(tones.size());
                s.note(c.at(bar, sp.beat + k * step), c.beats(step) * hold, ch, tones[static_cast<size_t>(idx)],
                       vary(vel + (k % 4 == 0 ? 6 : 0)));
            }
        }
    }

    // A drum line over `count` bars: one character a sixteenth, 'x' at
    // full velocity, 'o' soft, '.' nothing.
    void drums(const Clock& c, double bar, int count, int key, const char* pat, int vel) {
        const int n = static_cast<int>(std::string(pat).size());
        for (int b = 0; b < count; ++b)
            for (int k = 0; k < c.beatsPerBar * 4; ++k) {
                char p = pat[k % n];
                if (p == '.') continue;
                s.note(c.at(bar + b, k * 0.25), 0.12, kDrums, key, vary(p == 'x' ? vel : vel * 6 / 10));
            }
    }

    // Fast repeated strokes from t0 to t1 at `rate` strokes a second,
    // swelling from v0 to v1 (timpani and snare rolls, cymbal swells).
    void roll(double t0, double t1, int ch, int key, double rate, int v0, int v1, double len = 0.15) {
        int n = std::max(1, static_cast<int>((t1 - t0) * rate));
        for (int k = 0; k < n; ++k) {
            double f = static_cast<double>(k) / n;
            s.note(t0 + k / rate, len, ch, key, vary(static_cast<int>(v0 + (v1 - v0) * f)));
        }
    }

    // A harp sweep through the chord's tones from low to high in `dur`.
    void sweep(double t0, double dur, int ch, const Chord& c, int low, int high, int vel, double ring = 2.5) {
        std::vector<int> tones = c.tonesIn(low, high);
        for (size_t k = 0; k < tones.size(); ++k)
            s.note(t0 + dur * k / tones.size(), ring, ch, tones[k], vary(vel + static_cast<int>(k)));
    }

    // One stroke of the whole band: a chord on several parts at once.
    void hit(double t, double len, int ch, const Chord& c, int low, int high, int vel, int voices = 6) {
        std::vector<int> tones = c.tonesIn(low, high);
        if (static_cast<int>(tones.size()) > voices) tones.resize(static_cast<size_t>(voices));
        for (int k : tones) s.note(t, len, ch, k, vary(vel));
    }

    // Expression (controller 11) from v0 to v1.
    void swell(int ch, double t0, double t1, int v0, int v1) { s.ramp(t0, t1, ch, 11, v0, v1); }
};

// ---- kavrel: the show's score ---------------------------------------------------

// Where the show's pictures change (seconds of the show clock); the score's
// sections begin on these.
constexpr double kTitle = 20, kLookUp = 30, kFlights = 46, kBlackOut = 121, kKneel = 123, kGreetings = 181.5,
                 kRoll = 221, kAllLit = 228, kLandscape = 243, kCastle = 268, kCastleEnd = 305, kHall = 313,
                 kRing = 323, kClimax = 387, kFall = 393, kFinalPicture = 434, kShowMusicEnd = 441;

void bandSetup(Writer& w) {
    w.setup(0, kStrings, kEnsemble, 100, 44, 70);
    w.setup(0, kHigh, kSlowStrings, 92, 34, 80);
    w.setup(0, kCello, kCelloProg, 96, 84, 60);
    w.setup(0, kBass, kPizzicato, 100, 70, 50);
    w.setup(0, kHorns, kHornProg, 100, 52, 70);
    w.setup(0, kBrass, kBrassProg, 88, 80, 60);
    w.setup(0, kTrumpet, kTrumpetProg, 86, 72, 60);
    w.setup(0, kSolo, kFlute, 96, 60, 70);
    w.setup(0, kHarp, kHarpProg, 100, 30, 75);
    w.setup(0, kDrums, kOrchestraKit, 100, 64, 45, kDrumBank);
    w.setup(0, kTimpani, kTimpaniProg, 108, 64, 55);
    w.setup(0, kChoir, kAahs, 84, 64, 95);
    w.setup(0, kKeys, kPiano, 112, 58, 55);
    w.setup(0, kSynthBass, kSynthBassProg, 92, 64, 30);
    w.setup(0, kLead, kSaw, 72, 70, 60);
    w.setup(0, kPad, kWarmPad, 84, 64, 80);
}

// 0:00-0:20, the walk: harp and a walking pizzicato bass under a swelling
// string chord; the flute hints at the theme; a timpani roll into the title.
void walk(Writer& w) {
    Clock c = Clock::fit(0, kTitle, 8);
    auto prog = progression("Dm Dm Bb C Dm Dm Bb A");
    w.swell(kHigh, 0, 18, 30, 100);
    w.chords(c, 0, kHigh, prog, 57, 74, 62);
    w.arpeggio(c, 0, kHarp, prog, 50, 76, 0.5, {0, 2, 4, 5, 3, 4, 2, 1}, 56);
    w.figure(c, 2, kBass, spans(prog, 2, 6), "1508", 1.0, 38, 66, 0.6);
    w.melody(c, 4, kSolo, phrase("d5/2 a4 f5 | e5/3 r | d5/2 a4 g5 | a5/3 r"), 72);
    w.chords(c, 4, kCello, spans(prog, 4, 4), 43, 55, 58, 2);
    w.roll(c.at(7), kTitle, kTimpani, 45, 11, 30, 104);
    w.roll(c.at(7, 2), kTitle, kDrums, kRide, 12, 20, 80, 0.4);
}

// 0:20-0:30, the title: the whole band on the first beat, horns and
// trumpets with the theme's first four bars, dying away as the fire letters
// scatter from 0:27.
void title(Writer& w) {
    Clock c = Clock::fit(kTitle, kLookUp, 4);
    std::vector<ChordSpan> prog = spans(progression(kChordsA), 0, 4);
    std::vector<Tone> head = bars(phrase(kThemeA), 0, 4);
    w.s.program(kTitle - 0.05, kBass, kContrabass);
    w.s.note(kTitle, 0.3, kDrums, kKick, 124);
    w.s.note(kTitle, 3.0, kDrums, kCrash, 118);
    w.s.note(kTitle, 3.0, kDrums, kCrash2, 100);
    for (int ch : {kHorns, kTrumpet, kBrass, kStrings, kHigh, kChoir, kCello, kBass}) w.swell(ch, kTitle, kTitle + 0.1, 127, 127);
    w.melody(c, 0, kHorns, head, 108, 0.96, -12);
    w.melody(c, 0, kTrumpet, head, 98);
    w.melody(c, 0, kHigh, head, 84, 0.98, 12);
    w.chords(c, 0, kBrass, prog, 48, 62, 96, 4);
    w.chords(c, 0, kStrings, prog, 50, 74, 98, 5);
    w.chords(c, 0, kChoir, prog, 55, 72, 96, 4);
    w.figure(c, 0, kCello, prog, "11181118", 0.5, 38, 94, 0.8);
    w.figure(c, 0, kBass, prog, "1111", 1.0, 26, 100, 0.9);
    for (int b = 0; b < 4; ++b) {
        int root = prog[static_cast<size_t>(b)].c.bass(38);
        w.s.note(c.at(b), 0.6, kTimpani, root, w.vary(116));
        w.s.note(c.at(b, 2), 0.6, kTimpani, root, w.vary(96));
        w.s.note(c.at(b, 2.5), 0.6, kTimpani, root, w.vary(90));
    }
    w.drums(c, 0, 3, kSnare, "x..o..o.x..o.oo.", 88);
    w.drums(c, 0, 3, kKick, "x.......x.......", 110);
    // the held fifth of the fourth bar dies away into the next shot
    for (int ch : {kHorns, kTrumpet, kBrass, kStrings, kHigh, kChoir, kCello, kBass}) w.swell(ch, c.at(3), kLookUp, 127, 50);
}

// 0:30-0:46, the hero looks up as a ship crosses: the answering theme on a
// horn over high strings and voices, a harp sweep; a crescendo on the
// dominant into the flights.
void lookUp(Writer& w) {
    Clock c = Clock::fit(kLookUp, kFlights, 6);
    auto prog = progression("Bb Gm C F Gm A");
    for (int ch : {kHorns, kTrumpet, kBrass, kStrings, kHigh, kChoir, kCello, kBass}) w.swell(ch, kLookUp, kLookUp + 0.1, 100, 100);
    w.sweep(kLookUp, 1.2, kHarp, prog[0].c, 46, 82, 70);
    w.melody(c, 0, kHorns, bars(phrase(kThemeB), 0, 4), 84, 0.96, -12);
    w.chords(c, 0, kHigh, prog, 62, 79, 66, 3);
    w.chords(c, 0, kChoir, prog, 55, 70, 60, 3);
    w.chords(c, 0, kCello, prog, 36, 50, 62, 2);
    w.melody(c, 4, kSolo, phrase("d5/2 bb4 g4 | a4/2 c#5 e5"), 74);
    w.arpeggio(c, 4, kHarp, spans(prog, 4, 2), 55, 81, 0.5, {0, 1, 2, 3, 4, 5, 4, 3}, 60);
    // the pulse of the flights begins under the last two bars
    w.figure(c, 4, kBass, spans(prog, 4, 2), "1111", 0.5, 33, 70, 0.7);
    w.swell(kBass, c.at(4), kFlights, 70, 120);
    w.swell(kStrings, c.at(4), kFlights, 60, 120);
    w.chords(c, 4, kStrings, spans(prog, 4, 2), 50, 69, 80, 4);
    w.roll(c.at(5), kFlights, kTimpani, 45, 11, 40, 112);
    w.roll(c.at(5, 2), kFlights, kDrums, kSnare, 18, 40, 100, 0.1);
}

// 0:46-2:01, the flights over the land and the running animal: a 3+3+2
// string ostinato, the theme on horns, the answer on trumpets, a
// development in sequence with string runs, the theme for the whole band,
// and a rising coda that ends on the black-out.
void flights(Writer& w) {
    Clock c = Clock::fit(kFlights, kBlackOut, 40);
    w.s.program(kFlights - 0.05, kBass, kContrabass);
    auto intro = progression("Dm Dm Bb C");
    auto chA = progression(kChordsA), chB = progression(kChordsB);
    auto dev = progression("Bb C Am Dm Gm C F A");
    auto coda = progression("Bb C Bb/2 C/2 A");
    const char* ost = "1..8..1.1..8..5.";
    for (int ch : {kHorns, kTrumpet, kBrass, kStrings, kHigh, kChoir, kCello, kBass}) w.swell(ch, kFlights, kFlights + 0.1, 110, 110);

    // the ostinato runs through the whole section
    w.figure(c, 0, kCello, intro, ost, 0.25, 38, 84, 0.7);
    w.figure(c, 4, kCello, chA, ost, 0.25, 38, 86, 0.7);
    w.figure(c, 12, kCello, chB, ost, 0.25, 38, 88, 0.7);
    w.figure(c, 20, kCello, dev, ost, 0.25, 38, 90, 0.7);
    w.figure(c, 28, kCello, chA, ost, 0.25, 38, 94, 0.7);
    w.figure(c, 36, kCello, coda, ost, 0.25, 38, 98, 0.7);
    w.figure(c, 0, kBass, intro, "1..1..1.1..1..1.", 0.25, 26, 84, 0.8);
    w.figure(c, 4, kBass, chA, "1..1..1.1..1..1.", 0.25, 26, 86, 0.8);
    w.figure(c, 12, kBass, chB, "1..1..1.1..1..1.", 0.25, 26, 88, 0.8);
    w.figure(c, 20, kBass, dev, "1..1..1.1..1..1.", 0.25, 26, 90, 0.8);
    w.figure(c, 28, kBass, chA, "1..1..1.1..1..1.", 0.25, 26, 96, 0.8);
    w.figure(c, 36, kBass, coda, "1..1..1.1..1..1.", 0.25, 26, 100, 0.8);
    // drums and timpani on the ostinato's accents
    w.drums(c, 0, 12, kSnare, "....x.......x..o", 70);
    w.drums(c, 12, 24, kSnare, "..o.x..o..o.x.oo", 80);
    w.drums(c, 0, 36, kKick, "x.....x.........", 96);
    for (int b = 0; b < 36; ++b) {
        const auto& all = b < 4 ? intro : b < 12 ? chA : b < 20 ? chB : b < 28 ? dev : chA;
        int local = b < 4 ? b : b < 12 ? b - 4 : b < 20 ? b - 12 : b < 28 ? b - 20 : b - 28;
        int root = 45;
        for (const ChordSpan& sp : all)
            if (sp.beat <= local * 4 + 1e-9) root = sp.c.bass(38);
        w.s.note(c.at(b), 0.5, kTimpani, root, w.vary(92));
        w.s.note(c.at(b, 1.5), 0.5, kTimpani, root, w.vary(80));
    }

    // bars 0-3: the strings and brass enter
    w.chords(c, 2, kStrings, spans(intro, 2, 2), 50, 69, 78, 4);
    w.chords(c, 2, kBrass, spans(intro, 2, 2), 50, 62, 70, 3);
    // bars 4-11: the theme on horns over string chords
    w.melody(c, 4, kHorns, phrase(kThemeA), 106, 0.96, -12);
    w.chords(c, 4, kStrings, chA, 50, 72, 80, 4);
    w.chords(c, 4, kHigh, chA, 62, 77, 60, 3);
    // bars 12-19: the answer on trumpets, horns a sixth below, cymbals
    w.melody(c, 12, kTrumpet, phrase(kThemeB), 100);
    w.melody(c, 12, kHorns, phrase(kThemeB), 90, 0.96, -12);
    w.chords(c, 12, kStrings, chB, 50, 72, 86, 4);
    w.arpeggio(c, 12, kHigh, chB, 62, 86, 0.5, {0, 1, 2, 3, 4, 3, 2, 1}, 66, 1.2);
    w.s.note(c.at(12), 2.5, kDrums, kCrash, 104);
    w.s.note(c.at(16), 2.5, kDrums, kCrash, 100);
    // bars 20-27: the development, the theme's rising figure in sequence
    w.melody(c, 20, kTrumpet,
             phrase("f5/1.5 g5/.5 a5 bb5 | c6/2 g5/2 | a5/1.5 b5/.5 c6 d6 | d6/2 a5/2 |"
                    " bb5/1.5 a5/.5 g5 f5 | e5/2 c5/2 | f5/1.5 g5/.5 a5 c6 | c#6/2 e6/2"),
             102);
    w.chords(c, 20, kBrass, dev, 50, 65, 84, 4);
    w.chords(c, 20, kStrings, dev, 50, 72, 84, 4);
    for (int b = 20; b < 28; b += 2) {
        // a scale run up the harmonic minor over the last two beats
        static const int kRun[8] = {62, 64, 65, 67, 69, 70, 73, 74};
        for (int k = 0; k < 8; ++k) w.s.note(c.at(b + 1, 2 + k * 0.25), c.beats(0.22), kHigh, kRun[k] + 12, w.vary(76 + k * 3));
    }
    w.s.note(c.at(20), 2.5, kDrums, kCrash2, 96);
    w.s.note(c.at(24), 2.5, kDrums, kCrash2, 96);
    // bars 28-35: the theme for everyone
    w.melody(c, 28, kTrumpet, phrase(kThemeA), 108);
    w.melody(c, 28, kHorns, phrase(kThemeA), 108, 0.96, -12);
    w.melody(c, 28, kHigh, phrase(kThemeA), 88, 0.98, 12);
    w.chords(c, 28, kBrass, chA, 48, 64, 96, 4);
    w.chords(c, 28, kStrings, chA, 50, 74, 96, 5);
    w.chords(c, 28, kChoir, chA, 55, 72, 92, 4);
    w.s.note(c.at(28), 3.0, kDrums, kCrash, 112);
    w.s.note(c.at(32), 3.0, kDrums, kCrash, 108);
    // bars 36-39: the coda climbs to the dominant
    w.chords(c, 36, kBrass, coda, 50, 67, 100, 4);
    w.chords(c, 36, kStrings, coda, 50, 76, 100, 5);
    w.chords(c, 36, kChoir, coda, 55, 74, 96, 4);
    w.melody(c, 36, kTrumpet, phrase("d5/2 f5/2 | e5/2 g5/2 | f5/2 g5/2 | a5/4"), 112);
    w.melody(c, 36, kHorns, phrase("d5/2 f5/2 | e5/2 g5/2 | f5/2 g5/2 | a5/4"), 108, 0.96, -12);
    w.roll(c.at(39), kBlackOut, kTimpani, 45, 11, 60, 124);
    w.roll(c.at(39), kBlackOut, kDrums, kSnare, 20, 50, 118, 0.1);
    for (int ch : {kHorns, kTrumpet, kBrass, kStrings, kChoir}) w.swell(ch, c.at(36), kBlackOut, 100, 127);
}

// 2:01-2:03, the black-out: one last stroke on D that dies in the dark.
void blackOut(Writer& w) {
    Chord dm = chord("Dm");
    w.s.note(kBlackOut, 0.4, kDrums, kKick, 124);
    w.s.note(kBlackOut, 0.8, kDrums, kCrash, 104);
    w.s.note(kBlackOut, 0.8, kTimpani, 38, 124);
    w.hit(kBlackOut, 0.4, kBrass, dm, 50, 65, 110, 4);
    w.hit(kBlackOut, 0.4, kStrings, dm, 38, 74, 108, 6);
    w.hit(kBlackOut, 0.4, kTrumpet, dm, 62, 74, 104, 3);
    w.hit(kBlackOut, 0.4, kHorns, dm, 50, 62, 108, 3);
    w.s.note(kBlackOut, 0.9, kBass, 26, 112);
    w.s.note(kBlackOut, 0.9, kCello, 38, 104);
    // the stroke dies with the picture, and what still rings is stopped
    // once it is silent, so nothing comes back when the levels return
    for (int ch : {kBass, kCello, kStrings, kBrass, kHorns, kTrumpet, kDrums, kTimpani}) {
        w.swell(ch, kBlackOut + 0.3, kBlackOut + 1.6, 127, 0);
        w.s.control(kKneel - 0.1, ch, 120, 0);
        w.s.control(kKneel, ch, 11, 100);
    }
}

// 2:03-3:01.5, the kneeling hero and the picture in picture: piano alone,
// then the theme on the oboe over soft strings, the answer on the flute
// with a cello line; a synth pad creeps in towards the greetings.
void kneel(Writer& w) {
    Clock c = Clock::fit(kKneel, kGreetings, 18);
    auto opening = progression("Dm9 Bbmaj7");
    auto chA = progression(kChordsA);
    auto chB = progression("Bb Gm C F Bb Gm A A");
    for (int ch : {kHigh, kChoir, kSolo}) w.swell(ch, kKneel - 0.5, kKneel, 100, 100);
    w.s.program(kKneel - 0.1, kBass, kContrabass);
    w.s.program(kKneel - 0.1, kSolo, kOboe);
    // piano: broken chords right through, the left hand on the beat
    w.arpeggio(c, 0, kKeys, opening, 57, 81, 0.5, {0, 2, 4, 3, 5, 3, 4, 2}, 50, 2.5);
    w.arpeggio(c, 2, kKeys, chA, 57, 79, 0.5, {0, 2, 4, 3, 5, 3, 4, 2}, 44, 2.0);
    w.arpeggio(c, 10, kKeys, chB, 57, 79, 0.5, {0, 2, 4, 3, 5, 3, 4, 2}, 44, 2.0);
    w.figure(c, 0, kKeys, opening, "1.......", 0.5, 38, 52, 3.5);
    w.figure(c, 2, kKeys, chA, "1.......", 0.5, 38, 48, 3.5);
    w.figure(c, 10, kKeys, chB, "1.......", 0.5, 38, 48, 3.5);
    // bars 2-9: the theme on the oboe
    w.melody(c, 2, kSolo, phrase(kThemeA), 80);
    w.swell(kHigh, c.at(2), c.at(4), 40, 80);
    w.chords(c, 2, kHigh, chA, 57, 74, 52, 3);
    w.chords(c, 2, kCello, chA, 38, 50, 50, 1);
    // bars 10-17: the answer on the flute, a cello line beneath
    w.s.program(c.at(10) - 0.05, kSolo, kFlute);
    w.melody(c, 10, kSolo, phrase("f5/2 g5 a5 | bb5/3 a5 | g5/2 f5 e5 | f5/2 a5/2 | d6/3 c6 | bb5/2 a5 g5 | a5/2 e5/2 | e5/4"), 78);
    w.melody(c, 10, kCello, phrase("d4/2 bb3/2 | bb3/2 g3/2 | c4/2 e4/2 | f4/2 c4/2 | d4/4 | g3/4 | a3/2 c#4/2 | e4/4"), 70);
    w.chords(c, 10, kHigh, chB, 57, 76, 56, 3);
    w.chords(c, 10, kBass, chB, 28, 40, 54, 1);
    // bars 16-17: the pad and a cymbal swell lead into the greetings
    w.swell(kPad, c.at(16), kGreetings, 0, 96);
    w.chords(c, 16, kPad, spans(chB, 6, 2), 57, 76, 80, 4);
    w.roll(c.at(17), kGreetings - 0.05, kDrums, kRide, 12, 16, 92, 0.4);
}

// 3:01.5-3:41, the greetings: a dance beat with synth bass, arpeggios and a
// pad; the theme and its answer on a saw lead.
void greetings(Writer& w) {
    Clock c = Clock::fit(kGreetings, kRoll, 20);
    w.s.program(kGreetings - 0.05, kDrums, kElectronicKit, kDrumBank);
    w.s.program(kGreetings - 0.05, kKeys, kSquare);
    w.s.program(kGreetings - 0.05, kHigh, kSynthStrings);
    w.s.control(kGreetings - 0.05, kDrums, 91, 30);
    w.s.control(kGreetings - 0.05, kDrums, 7, 124);
    w.s.control(kGreetings - 0.05, kKeys, 7, 88);
    w.s.control(kGreetings - 0.05, kKeys, 91, 70);
    w.s.control(kGreetings - 0.05, kSynthBass, 7, 120);
    w.s.control(kGreetings - 0.05, kLead, 7, 104);
    w.s.control(kGreetings - 0.05, kPad, 7, 100);
    for (int ch : {kPad, kHigh, kKeys, kLead, kSynthBass, kDrums}) w.swell(ch, kGreetings, kGreetings + 0.1, 110, 110);
    auto intro = progression("Dm Bb F C");
    auto chA = progression(kChordsA), chB = progression(kChordsB);
    auto all = intro;
    for (auto [from, p] : {std::pair{4, chA}, std::pair{12, chB}})
        for (ChordSpan sp : p) {
            sp.beat += from * 4;
            all.push_back(sp);
        }
    // drums
    w.drums(c, 0, 20, kKick, "x...x...x...x...", 112);
    w.drums(c, 0, 20, kClosedHat, "..x...x...x...x.", 70);
    w.drums(c, 4, 15, kSnare, "....x.......x...", 100);
    w.drums(c, 4, 15, kClap, "....x.......x...", 80);
    w.drums(c, 8, 11, kClosedHat, "o.x.o.x.o.x.o.xo", 62);
    w.drums(c, 12, 7, kOpenHat, "..x...x...x...x.", 52);
    for (int b : {0, 4, 12}) w.s.note(c.at(b), 2.0, kDrums, kCrash, 104);
    // the fill of the last bar runs down the toms
    w.drums(c, 19, 1, kSnare, "x.x.x.x.xxxx....", 96);
    w.drums(c, 19, 1, kTomHigh, "............x...", 100);
    w.drums(c, 19, 1, kTomMid, ".............x..", 100);
    w.drums(c, 19, 1, kTomLow, "..............xx", 104);
    // bass, arpeggio and pad
    w.figure(c, 0, kSynthBass, all, "1818181818181818", 0.5, 26, 92, 0.7);
    w.arpeggio(c, 2, kKeys, spans(all, 2, 18), 62, 86, 0.25, {0, 1, 2, 3, 4, 3, 2, 1}, 62, 0.8);
    w.chords(c, 0, kPad, all, 53, 72, 72, 4);
    w.chords(c, 12, kHigh, chB, 60, 79, 70, 3);
    // the lead: the theme, then its answer doubled an octave down
    w.melody(c, 4, kLead, phrase(kThemeA), 106, 0.9);
    w.melody(c, 12, kLead, phrase(kThemeB), 110, 0.9);
    w.melody(c, 12, kLead, phrase(kThemeB), 90, 0.9, -12);
}

// 3:41-3:48, the roll: snare sixteenths, then thirty-seconds, toms, rising
// harmony; 3:48, every logo lit: the whole band on D.
void rollAndHit(Writer& w) {
    Clock c = Clock::fit(kRoll, kAllLit, 4);
    auto prog = progression("Bb C Bb/2 C/2 A");
    w.s.program(kRoll - 0.05, kStrings, kEnsemble);
    w.drums(c, 0, 2, kSnare, "xoxoxoxoxoxoxoxo", 90);
    w.roll(c.at(2), kAllLit, kDrums, kSnare, 1.0 / c.beats(0.125), 70, 122, 0.08);
    w.drums(c, 0, 2, kKick, "x...x...x...x...", 112);
    w.drums(c, 2, 2, kKick, "x.x.x.x.x.x.x.x.", 116);
    w.drums(c, 3, 1, kTomHigh, "x...x...........", 104);
    w.drums(c, 3, 1, kTomMid, "........x...x...", 108);
    w.drums(c, 3, 1, kTomLow, "..............xx", 112);
    w.figure(c, 0, kSynthBass, prog, "1818181818181818", 0.25, 26, 96, 0.7);
    w.arpeggio(c, 0, kKeys, prog, 62, 90, 0.25, {0, 1, 2, 3, 4, 5, 4, 3}, 68, 0.8);
    w.chords(c, 0, kPad, prog, 55, 74, 84, 4);
    w.chords(c, 0, kStrings, prog, 50, 76, 84, 5);
    w.melody(c, 0, kLead, phrase("a5/4 | c6/4 | d6/2 e6/2 | e6/4"), 104, 0.98);
    // The roll and the stroke stay well below the hall's collapse at 6:27,
    // the loudest moment of the piece.
    for (int ch : {kPad, kStrings, kLead, kKeys, kSynthBass}) w.swell(ch, kRoll, kAllLit, 84, 108);
    w.roll(c.at(3), kAllLit, kTimpani, 45, 11, 56, 104);

    // all lit: the stroke rings into the calm
    Chord d = chord("Dm9");
    w.s.note(kAllLit, 0.4, kDrums, kKick, 108);
    w.s.note(kAllLit, 3.0, kDrums, kCrash, 100);
    w.s.note(kAllLit, 3.0, kDrums, kOpenHat, 80);
    w.s.note(kAllLit, 2.0, kTimpani, 38, 106);
    w.hit(kAllLit, 3.5, kStrings, d, 38, 76, 92, 7);
    w.hit(kAllLit, 3.5, kPad, d, 50, 74, 88, 5);
    w.hit(kAllLit, 3.5, kChoir, d, 55, 74, 88, 4);
    w.hit(kAllLit, 1.2, kBrass, d, 50, 65, 96, 4);
    w.s.note(kAllLit, 3.0, kSynthBass, 26, 96);
    for (int ch : {kStrings, kPad, kChoir}) {
        w.swell(ch, kAllLit, kAllLit + 0.05, 108, 108);
        w.swell(ch, kAllLit + 0.5, kAllLit + 3.6, 108, 64);
    }
}

// 3:49-4:03, the calm: hands over ribbons under a green sky; celesta with
// the theme's head, harp, pad and hummed voices.
void calm(Writer& w) {
    Clock c = Clock::fit(kAllLit, kLandscape, 4);
    auto prog = progression("Dm C Bbmaj7 Asus4/2 A/2");
    w.s.program(kAllLit + 3.8, kKeys, kCelesta);
    w.s.program(kAllLit + 3.8, kChoir, kOohs);
    w.s.program(kAllLit + 3.8, kHigh, kSlowStrings);
    w.s.program(kAllLit + 3.8, kDrums, kOrchestraKit, kDrumBank);
    w.s.control(kAllLit + 3.8, kKeys, 7, 96);
    w.s.control(kAllLit + 3.8, kKeys, 91, 90);
    w.s.control(kAllLit + 3.8, kDrums, 91, 45);
    for (int ch : {kKeys, kChoir, kHigh, kHarp}) w.swell(ch, kAllLit + 3.8, kAllLit + 3.9, 100, 100);
    w.melody(c, 1, kKeys, phrase("d5/2 a4 f5 | e5/3 d5/.5 c5/.5 | d5/4"), 70, 1.2, 12);
    w.arpeggio(c, 1, kHarp, spans(prog, 1, 3), 50, 79, 1.0, {0, 2, 4, 5}, 54, 3.0);
    w.chords(c, 1, kHigh, spans(prog, 1, 3), 57, 74, 50, 3);
    w.chords(c, 1, kChoir, spans(prog, 1, 3), 55, 69, 48, 3);
    w.swell(kPad, kAllLit + 3.6, kLandscape, 70, 60);
    w.chords(c, 1, kPad, spans(prog, 1, 3), 50, 69, 60, 4);
}

// 4:03-4:28, back over the land to the kneeling hero: a horn song over
// harp and strings; from 4:21 a crescendo as the camera looks up.
void landscape(Writer& w) {
    Clock c = Clock::fit(kLandscape, kCastle, 8);
    auto prog = progression("Dm Bb Gm C F Bb Gm A");
    w.s.program(kLandscape - 0.05, kBass, kPizzicato);
    for (int ch : {kHorns, kStrings, kCello, kBass, kHarp}) w.swell(ch, kLandscape - 0.1, kLandscape, 100, 100);
    w.swell(kStrings, kLandscape, c.at(6), 50, 100);
    w.swell(kHigh, kLandscape, c.at(6), 50, 100);
    w.arpeggio(c, 0, kHarp, prog, 50, 79, 0.5, {0, 2, 4, 3, 5, 4, 2, 1}, 58, 1.6);
    w.melody(c, 0, kHorns,
             phrase("a4/2 f4 d4 | d4/2 f4/2 | g4/2 bb4 a4 | g4/4 | a4/2 c5 a4 | bb4/2 d5/2 | d5/2 c5 bb4 | a4/4"), 88);
    w.chords(c, 0, kStrings, prog, 50, 69, 70, 4);
    w.chords(c, 2, kHigh, spans(prog, 2, 6), 62, 77, 58, 3);
    w.figure(c, 4, kBass, spans(prog, 4, 4), "1.5.1.5.", 0.5, 33, 72, 0.6);
    w.figure(c, 4, kCello, spans(prog, 4, 4), "15851585", 0.5, 38, 66, 0.8);
    w.swell(kBrass, c.at(6), kCastle, 40, 120);
    w.chords(c, 6, kBrass, spans(prog, 6, 2), 50, 65, 90, 4);
    w.roll(c.at(6, 2), kCastle, kTimpani, 45, 11, 36, 110);
    w.roll(c.at(7), kCastle, kDrums, kRide, 12, 24, 96, 0.4);
}

// 4:28-5:05, the castle: the theme in full, horns and trumpets with the
// strings an octave above, voices and brass chords; the answer's last four
// bars as the cadence.
void castle(Writer& w) {
    Clock c = Clock::fit(kCastle, kCastleEnd, 12);
    auto chA = progression(kChordsA);
    auto cad = progression("Bb Gm A Dm");
    std::vector<Tone> cadence = bars(phrase(kThemeB), 4, 4);
    w.s.program(kCastle - 0.05, kBass, kContrabass);
    for (int ch : {kHorns, kTrumpet, kBrass, kStrings, kHigh, kChoir, kCello, kBass}) w.swell(ch, kCastle - 0.05, kCastle, 118, 118);
    w.s.note(kCastle, 0.4, kDrums, kKick, 120);
    w.s.note(kCastle, 3.0, kDrums, kCrash, 114);
    w.melody(c, 0, kHorns, phrase(kThemeA), 104, 0.96, -12);
    w.melody(c, 0, kTrumpet, phrase(kThemeA), 96);
    w.melody(c, 0, kHigh, phrase(kThemeA), 84, 0.98, 12);
    w.chords(c, 0, kBrass, chA, 48, 64, 86, 4);
    w.chords(c, 0, kStrings, chA, 50, 72, 90, 5);
    w.chords(c, 0, kChoir, chA, 55, 72, 88, 4);
    w.figure(c, 0, kCello, chA, "1.8.1.8.", 0.5, 38, 84, 0.9);
    w.figure(c, 0, kBass, chA, "1.1.", 1.0, 26, 92, 0.95);
    w.melody(c, 8, kTrumpet, cadence, 104);
    w.melody(c, 8, kHorns, cadence, 104, 0.96, -12);
    w.melody(c, 8, kHigh, cadence, 90, 0.98, 12);
    w.chords(c, 8, kBrass, cad, 48, 64, 92, 4);
    w.chords(c, 8, kStrings, cad, 50, 74, 94, 5);
    w.chords(c, 8, kChoir, cad, 55, 74, 94, 4);
    w.figure(c, 8, kCello, cad, "1.8.1.8.", 0.5, 38, 88, 0.9);
    w.figure(c, 8, kBass, cad, "1.1.", 1.0, 26, 96, 0.95);
    for (int b = 0; b < 12; ++b) {
        const auto& p = b < 8 ? chA : cad;
        int local = b < 8 ? b : b - 8;
        int root = 38;
        for (const ChordSpan& sp : p)
            if (sp.beat <= local * 4 + 1e-9) root = sp.c.bass(38);
        w.s.note(c.at(b), 0.8, kTimpani, root, w.vary(104));
        w.s.note(c.at(b, 3), 0.5, kTimpani, root, w.vary(84));
        w.s.note(c.at(b, 3.5), 0.5, kTimpani, root, w.vary(88));
    }
    for (int b : {4, 8}) w.s.note(c.at(b), 3.0, kDrums, kCrash, 104);
    w.roll(c.at(11), kCastleEnd, kTimpani, 38, 11, 100, 50);
    for (int ch : {kHorns, kTrumpet, kBrass, kStrings, kHigh, kChoir, kCello, kBass}) w.swell(ch, c.at(11), kCastleEnd, 118, 60);
}

// 5:05-5:13, the kneeling hero once more: an oboe's last echo of the theme
// over quiet strings and harp.
void interlude(Writer& w) {
    Clock c = Clock::fit(kCastleEnd, kHall, 2);
    auto prog = progression("Dm Bbmaj7");
    w.s.program(kCastleEnd - 0.05, kSolo, kOboe);
    for (int ch : {kStrings, kHigh, kSolo, kHarp}) w.swell(ch, kCastleEnd - 0.05, kCastleEnd, 90, 90);
    w.melody(c, 0, kSolo, phrase("f5/2 e5 d5 | d5/4"), 70);
    w.chords(c, 0, kHigh, prog, 57, 74, 52, 3);
    w.arpeggio(c, 0, kHarp, prog, 50, 74, 1.0, {0, 2, 4, 3}, 48, 2.5);
    w.swell(kHigh, kCastleEnd, kHall, 90, 40);
}

// 5:13-6:33, the hall: a dark drone as the picture comes out of black, then
// a piano ostinato that gathers strings, drums, horns with the theme,
// voices with the answer and the whole band, up to the collapse at 6:27:
// strokes on every beat, held on the dominant.
void hall(Writer& w) {
    Clock c = Clock::fit(kHall, kFall, 40);
    w.s.program(kHall - 0.05, kPad, kSweepPad);
    w.s.program(kHall - 0.05, kChoir, kOohs);
    w.s.program(kHall - 0.05, kBass, kContrabass);
    w.s.program(kHall - 0.05, kKeys, kPiano);
    w.s.control(kHall - 0.05, kKeys, 7, 112);
    w.s.control(kHall - 0.05, kKeys, 91, 55);
    auto drone = progression("Dm Dm Dm Dm Dm");
    auto ost = progression("Dm Dm Bb Bb Gm Gm A A");
    auto chA = progression(kChordsA), chB = progression(kChordsB);
    auto climax = progression("Bb Gm A");

    // bars 0-4: out of the dark
    for (int ch : {kPad, kChoir, kBass, kKeys}) w.swell(ch, kHall - 0.05, kHall, 20, 20);
    w.swell(kPad, kHall, kRing, 20, 100);
    w.swell(kChoir, kHall, kRing, 20, 90);
    w.swell(kBass, kHall, kRing, 40, 100);
    w.s.note(kHall, c.beats(20) - 0.3, kBass, 38, 70);
    w.s.note(kHall, c.beats(20) - 0.3, kPad, 38, 70);
    w.s.note(kHall, c.beats(20) - 0.3, kPad, 45, 62);
    w.s.note(kHall, c.beats(20) - 0.3, kPad, 50, 58);
    w.chords(c, 2, kChoir, spans(drone, 2, 3), 50, 62, 56, 3);
    w.swell(kKeys, kHall + 0.1, kHall + 0.2, 100, 100);
    w.melody(c, 2, kKeys, phrase("a5/3 r | f5/3 r | e5/2 d5/2"), 46, 1.3);

    // bars 5-12: the ostinato
    auto ostinato = [&](double bar, const std::vector<ChordSpan>& p, int vel) {
        w.figure(c, bar, kKeys, p, "15851585", 0.5, 38, vel, 0.9);
    };
    ostinato(5, ost, 62);
    w.chords(c, 5, kPad, ost, 50, 65, 66, 3);
    w.chords(c, 5, kBass, ost, 26, 38, 72, 1);
    // bars 13-20: strings double the ostinato, drums, the theme on horns
    for (int ch : {kStrings, kCello, kHorns, kTimpani, kDrums}) w.swell(ch, c.at(13) - 0.1, c.at(13), 100, 100);
    ostinato(13, chA, 70);
    w.figure(c, 13, kCello, chA, "15851585", 0.5, 38, 70, 0.8);
    w.melody(c, 13, kHorns, phrase(kThemeA), 92, 0.96, -12);
    w.chords(c, 13, kStrings, chA, 50, 69, 70, 4);
    w.chords(c, 13, kBass, chA, 26, 38, 80, 1);
    w.drums(c, 13, 8, kKick, "x.......x.......", 90);
    // bars 21-28: voices with the answer, brass chords, snare
    ostinato(21, chB, 76);
    w.figure(c, 21, kCello, chB, "15851585", 0.5, 38, 78, 0.8);
    w.figure(c, 21, kStrings, chB, "15851585", 0.25, 50, 74, 0.7);
    w.s.program(c.at(21) - 0.05, kChoir, kAahs);
    w.melody(c, 21, kChoir, phrase(kThemeB), 100, 0.98, -12);
    w.melody(c, 21, kHorns, phrase(kThemeB), 98, 0.96, -12);
    w.chords(c, 21, kBrass, chB, 50, 64, 78, 4);
    w.chords(c, 21, kBass, chB, 26, 38, 88, 1);
    w.drums(c, 21, 8, kKick, "x.......x.......", 98);
    w.drums(c, 21, 8, kSnare, "....x.......x..o", 82);
    // bars 29-36: everyone, the theme on trumpets
    ostinato(29, chA, 84);
    w.figure(c, 29, kCello, chA, "15851585", 0.5, 38, 88, 0.8);
    w.figure(c, 29, kStrings, chA, "1585158515851585", 0.25, 50, 76, 0.7);
    w.melody(c, 29, kTrumpet, phrase(kThemeA), 108);
    w.melody(c, 29, kHorns, phrase(kThemeA), 106, 0.96, -12);
    w.melody(c, 29, kHigh, phrase(kThemeA), 90, 0.98, 12);
    w.chords(c, 29, kBrass, chA, 48, 64, 92, 4);
    w.chords(c, 29, kChoir, chA, 55, 72, 90, 4);
    w.chords(c, 29, kBass, chA, 26, 38, 96, 1);
    w.drums(c, 29, 8, kKick, "x...x...x...x...", 104);
    w.drums(c, 29, 8, kSnare, "..o.x..o..o.x.oo", 90);
    for (int b : {29, 33}) w.s.note(c.at(b), 3.0, kDrums, kCrash, 110);
    for (int ch : {kTrumpet, kHorns, kHigh, kBrass, kChoir, kStrings, kCello, kKeys}) w.swell(ch, c.at(29), c.at(37), 96, 127);
    for (int b = 13; b < 37; ++b) {
        const auto& p = b < 21 ? chA : b < 29 ? chB : chA;
        int local = (b - 13) % 8;
        int root = 38;
        for (const ChordSpan& sp : p)
            if (sp.beat <= local * 4 + 1e-9) root = sp.c.bass(38);
        w.s.note(c.at(b), 0.6, kTimpani, root, w.vary(b < 29 ? 84 : 104));
        w.s.note(c.at(b, 2), 0.6, kTimpani, root, w.vary(b < 29 ? 72 : 96));
    }

    // bars 37-39: the collapse
    std::vector<Tone> fall = bars(phrase(kThemeB), 4, 3);
    w.melody(c, 37, kTrumpet, fall, 120);
    w.melody(c, 37, kHorns, fall, 120, 0.96, -12);
    w.melody(c, 37, kHigh, fall, 104, 0.98, 12);
    w.melody(c, 37, kChoir, fall, 110, 0.98, -12);
    for (const ChordSpan& sp : climax)
        for (int k = 0; k < 4; ++k) {
            double t = c.at(37, sp.beat + k);
            w.hit(t, c.beats(0.9), kBrass, sp.c, 48, 65, 118, 4);
            w.hit(t, c.beats(0.9), kStrings, sp.c, 38, 76, 116, 6);
            w.s.note(t, 0.3, kDrums, kKick, 124);
            w.s.note(t, 0.6, kBass, sp.c.bass(26), 118);
        }
    for (int b : {37, 38, 39}) {
        w.s.note(c.at(b), 2.0, kDrums, kCrash, 120);
        w.s.note(c.at(b, 2), 2.0, kDrums, kCrash2, 112);
    }
    w.roll(c.at(37), c.at(39), kTimpani, 38, 11, 100, 124);
    w.roll(c.at(39), kFall - 0.02, kTimpani, 45, 11, 124, 127);
    w.roll(c.at(39), kFall - 0.02, kDrums, kSnare, 22, 110, 127, 0.08);
    for (int ch : {kTrumpet, kHorns, kHigh, kBrass, kChoir, kStrings, kCello, kKeys, kBass}) w.swell(ch, c.at(37), c.at(37) + 0.05, 127, 127);
}

// 6:33-7:14, the fall: weightless; the band breaks off, a celesta plays the
// theme over high strings, a bowed pad and voices, harp falling, the cello
// stepping down; 7:14, the final picture: a D major chord rings out.
void fallAndEnd(Writer& w) {
    Clock c = Clock::fit(kFall, kFinalPicture, 10);
    auto prog = progression("Dm C Bb F Gm Dm Bb/2 C/2 Dm Bb Asus4/2 A/2");
    w.s.program(kFall - 0.05, kKeys, kCelesta);
    w.s.program(kFall - 0.05, kPad, kBowedPad);
    w.s.program(kFall - 0.05, kChoir, kAahs);
    w.s.control(kFall - 0.05, kKeys, 91, 90);
    for (int ch : {kKeys, kPad, kChoir, kHigh, kHarp, kCello}) w.swell(ch, kFall - 0.05, kFall, 100, 100);
    w.swell(kHigh, kFall, kFall + 8, 60, 96);
    w.melody(c, 0, kKeys, phrase(kThemeA), 74, 1.1);
    w.melody(c, 8, kKeys, phrase("d5/2 c5/2 | c#5/4"), 70, 1.3);
    w.chords(c, 0, kHigh, prog, 62, 81, 58, 3);
    w.chords(c, 0, kPad, prog, 50, 69, 62, 4);
    w.chords(c, 2, kChoir, spans(prog, 2, 8), 57, 72, 54, 3);
    w.arpeggio(c, 0, kHarp, prog, 50, 86, 1.0, {5, 4, 3, 2}, 50, 3.0);
    w.melody(c, 0, kCello, phrase("d3/4 | c3/4 | bb2/4 | f2/4 | g2/4 | d3/4 | bb2/2 c3/2 | d3/4 | bb2/4 | a2/4"), 62, 1.0);
    for (int ch : {kKeys, kPad, kChoir, kHigh, kHarp, kCello}) w.swell(ch, c.at(8), kFinalPicture, 100, 80);

    // the final chord, ringing to the end of the picture
    Chord d = chord("D");
    for (int ch : {kHigh, kPad, kChoir, kStrings, kKeys, kHarp, kCello}) w.swell(ch, kFinalPicture - 0.05, kFinalPicture, 90, 90);
    w.s.control(kFinalPicture - 0.05, kStrings, 7, 90);
    w.hit(kFinalPicture, 6.0, kStrings, d, 38, 74, 76, 7);
    w.hit(kFinalPicture, 6.0, kHigh, d, 62, 81, 66, 4);
    w.hit(kFinalPicture, 6.0, kChoir, d, 57, 72, 66, 3);
    w.hit(kFinalPicture, 6.0, kPad, d, 50, 69, 66, 4);
    w.s.note(kFinalPicture, 6.0, kCello, 38, 70);
    w.sweep(kFinalPicture, 1.6, kHarp, d, 38, 86, 62, 5.0);
    w.hit(kFinalPicture + 0.4, 5.0, kKeys, d, 74, 90, 58, 3);
    for (int ch : {kHigh, kPad, kChoir, kStrings, kKeys, kHarp, kCello}) w.swell(ch, kFinalPicture + 1.0, kShowMusicEnd - 0.8, 90, 0);
}

// ---- outroz: the end titles ---------------------------------------------------------

// 156 s at 80 beats a minute in D major: piano, the theme in major on the
// piano, the answer on the flute, the theme on strings with horns, a cello
// bridge, celesta and flute, and a coda on the piano that fades away.
Score endTitles() {
    Score s;
    Writer w(s);
    bandSetup(w);
    w.s.program(0, kSolo, kFlute);
    w.s.control(0, kKeys, 91, 65);
    Clock c = Clock::fit(0, 156, 52);
    auto intro = progression("D G Bm A");
    auto chA = progression(kChordsAMajor), chB = progression(kChordsBMajor);
    auto bridge = progression("Bm G D A Bm G Em A");
    auto coda = progression("D G D G Bm G A D");
    const std::vector<int> up = {0, 2, 4, 3, 5, 3, 4, 2};
    // piano throughout: broken chords and the left hand's roots
    w.arpeggio(c, 0, kKeys, intro, 57, 81, 0.5, up, 62, 2.5);
    w.arpeggio(c, 4, kKeys, chA, 55, 74, 0.5, up, 56, 2.0);
    w.arpeggio(c, 12, kKeys, chB, 55, 76, 0.5, up, 52, 2.0);
    w.arpeggio(c, 36, kKeys, chA, 55, 76, 0.5, up, 52, 2.0);
    w.arpeggio(c, 44, kKeys, coda, 57, 81, 0.5, up, 58, 2.5);
    for (auto [bar, p] : {std::pair{0, intro}, std::pair{4, chA}, std::pair{12, chB}, std::pair{36, chA}, std::pair{44, coda}})
        w.figure(c, bar, kKeys, p, "1.......", 0.5, 38, 62, 3.5);
    // bars 4-11: the theme on the piano
    w.melody(c, 4, kKeys, phrase(kThemeAMajor), 90, 1.0);
    w.swell(kHigh, c.at(8), c.at(12), 30, 80);
    w.chords(c, 8, kHigh, spans(chA, 4, 4), 57, 74, 50, 3);
    // bars 12-19: the answer on the flute, cello and harp
    w.melody(c, 12, kSolo, phrase(kThemeBMajor), 68);
    w.melody(c, 12, kCello, phrase("b3/2 d4/2 | e4/2 b3/2 | c#4/2 a3/2 | d4/4 | d4/2 f#4/2 | g4/2 e4/2 | e4/2 c#4/2 | d4/4"), 66);
    w.chords(c, 12, kHigh, chB, 57, 76, 54, 3);
    w.arpeggio(c, 12, kHarp, chB, 62, 86, 1.0, {0, 2, 1, 3}, 46, 2.0);
    w.roll(c.at(19, 2), c.at(20), kDrums, kRide, 12, 16, 70, 0.5);
    // bars 20-27: the theme on strings, horns beneath, full pad
    w.melody(c, 20, kHigh, phrase(kThemeAMajor), 84);
    w.melody(c, 20, kHorns, phrase(kThemeAMajor), 64, 0.96, -12);
    w.chords(c, 20, kStrings, chA, 50, 69, 66, 4);
    w.chords(c, 20, kBass, chA, 26, 38, 64, 1);
    w.arpeggio(c, 20, kHarp, chA, 50, 81, 0.5, up, 50, 1.6);
    w.s.program(c.at(20) - 0.05, kBass, kContrabass);
    // bars 28-35: the bridge, a new song on the cello
    w.melody(c, 28, kCello, phrase("f#4/2 d4/2 | b3/4 | a3/2 f#3/2 | e4/4 | d4/2 f#4/2 | g4/2 b4/2 | b4/2 a4 g4 | a4/4"), 76);
    w.chords(c, 28, kStrings, bridge, 50, 69, 58, 4);
    w.arpeggio(c, 28, kHarp, bridge, 55, 81, 0.5, up, 52, 1.6);
    w.chords(c, 28, kBass, bridge, 26, 38, 58, 1);
    // bars 36-43: the theme on celesta and flute, softly
    w.s.program(c.at(36) - 0.05, kLead, kCelesta);
    w.s.control(c.at(36) - 0.05, kLead, 7, 92);
    w.s.control(c.at(36) - 0.05, kLead, 91, 85);
    w.melody(c, 36, kLead, phrase(kThemeAMajor), 68, 1.1);
    w.melody(c, 36, kSolo, phrase(kThemeAMajor), 62, 0.96, -12);
    w.chords(c, 36, kHigh, chA, 57, 74, 46, 3);
    // bars 44-51: the coda fades away on the piano
    w.melody(c, 44, kKeys, phrase("a5/4 | b5/2 d6/2 | a5/4 | g5/2 b5/2 | f#5/2 d5/2 | e5/2 g5/2 | e5/3 c#5 | d5/4"), 80, 1.2);
    w.swell(kHigh, c.at(44), c.at(52), 70, 20);
    w.chords(c, 44, kHigh, coda, 57, 74, 40, 3);
    return s;
}

}  // namespace

// ---- public ---------------------------------------------------------------

const std::vector<MusicCue>& showMusicCues() {
    static const std::vector<MusicCue> cues = {
        {kTitle, "title"},          {kLookUp, "looking up"},  {kFlights, "flights"},   {kBlackOut, "black-out"},
        {kKneel, "kneeling"},       {kGreetings, "greetings"}, {kRoll, "roll"},         {kAllLit, "all lit"},
        {229, "calm"},              {kLandscape, "landscape"}, {kCastle, "castle"},     {kCastleEnd, "castle end"},
        {kHall, "hall"},            {kClimax, "collapse"},         {kFall, "the fall"},     {kFinalPicture, "final picture"},
        {440.2, "music stopped"},
    };
    return cues;
}

Score composeShowMusic() {
    Score s;
    Writer w(s);
    bandSetup(w);
    walk(w);
    title(w);
    lookUp(w);
    flights(w);
    blackOut(w);
    kneel(w);
    greetings(w);
    rollAndHit(w);
    calm(w);
    landscape(w);
    castle(w);
    interlude(w);
    hall(w);
    fallAndEnd(w);
    return s;
}

Score composeEndTitles() { return endTitles(); }

double showMusicSeconds() { return kShowMusicEnd; }
double endTitlesSeconds() { return 156.0; }

LoopBuffer renderShowMusic(int threads) {
    LoopBuffer b = renderScore(composeShowMusic(), showMusicSeconds(), threads);
    master(b, -2.5f, 4.0f);
    // the last chord has rung out; the file ends in silence
    fadeOut(b, showMusicSeconds() - 0.8, showMusicSeconds());
    return b;
}

LoopBuffer renderEndTitles(int threads) {
    LoopBuffer b = renderScore(composeEndTitles(), endTitlesSeconds(), threads);
    master(b, -2.5f, 3.0f);
    // faded out by the end of the show, 155 s after it starts
    fadeOut(b, endTitlesSeconds() - 16, endTitlesSeconds() - 1);
    return b;
}

// The show's score is rendered on both threads; then one encodes it while
// the other renders and encodes the end titles and draws the plots.
void generateShowMusic(Output& out) {
    LoopBuffer show = renderShowMusic(2);
    bool okShow = false, okTitles = false;
    Image spectrum, loudness;
    runBoth([&] { okShow = writeOgg(out.path("aud/kavrel.ogg"), show, 0.4f, 0x6b617673); },
            [&] {
                LoopBuffer titles = renderEndTitles(1);
                okTitles = writeOgg(out.path("aud/outroz.ogg"), titles, 0.4f, 0x6b61746f);
                spectrum = spectrogramPicture(show, showMusicCues(), "kavrel.ogg");
                loudness = loudnessPicture(show, showMusicCues(), "kavrel.ogg");
            });
    out.check(okShow, "aud/kavrel.ogg");
    out.check(okTitles, "aud/outroz.ogg");
    out.plots.push_back({"kavrel_spectrogram.png", spectrum});
    out.plots.push_back({"kavrel_loudness.png", loudness});
}

}  // namespace cg
