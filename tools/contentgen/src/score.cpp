// Score events and the music notation: note names, phrases, chord symbols
// and section clocks.
#include "score.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace cg {

// ---- local helpers ---------------------------------------------------------

// Splits at blanks; '|' becomes its own token.
static std::vector<std::string> tokens(const std::string& text) {
    // Only space, tab and newline separate tokens, so other characters such as '\r' stay inside a
    // token; '|' splits even without blanks around it.
    std::vector<std::string> out;
    std::string cur;
    auto flush = [&] {
        if (!cur.empty()) out.push_back(cur);
        cur.clear();
    };
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\n') {
            flush();
        } else if (c == '|') {
            flush();
            out.push_back("|");
        } else {
            cur += c;
        }
    }
    flush();
    return out;
}

// "<head>/<beats>": the head and the length (default when no '/').
static double splitLength(const std::string& tok, std::string& head, double deflt) {
    // "c4/0.5" gives head "c4" and length 0.5. An empty, partly numeric, zero, negative or NaN
    // length throws.
    size_t slash = tok.find('/');
    head = tok.substr(0, slash);
    if (slash == std::string::npos) return deflt;
    std::string num = tok.substr(slash + 1);
    char* end = nullptr;
    double v = std::strtod(num.c_str(), &end);
    if (num.empty() || *end != '\0' || !(v > 0)) throw std::invalid_argument("bad length in '" + tok + "'");
    return v;
}

// Pitch class of a letter with its accidental; advances i past them.
static int pitchClass(const std::string& s, size_t& i) {
    // Semitones above C for the letters a to g, indexed from 'a'.
    static const int kLetter[7] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    if (i >= s.size()) throw std::invalid_argument("missing note letter in '" + s + "'");
    char c = static_cast<char>(std::tolower(static_cast<unsigned char>(s[i])));
    if (c < 'a' || c > 'g') throw std::invalid_argument("bad note letter in '" + s + "'");
    int pc = kLetter[c - 'a'];
    ++i;
    // At most one accidental is read, and a lowercase 'b' after the letter is a flat. The modulo
    // wraps "cb" from −1 to 11.
    if (i < s.size() && s[i] == '#') { ++pc; ++i; }
    else if (i < s.size() && s[i] == 'b') { --pc; ++i; }
    return (pc + 12) % 12;
}

// ---- Score -----------------------------------------------------------------

void Score::program(double t, int ch, int prog, int bank) {
    ev_.push_back({t, MidiEvent::Program, static_cast<uint8_t>(ch), prog, bank});
}

void Score::control(double t, int ch, int cc, int value) {
    ev_.push_back({t, MidiEvent::Control, static_cast<uint8_t>(ch), cc, std::clamp(value, 0, 127)});
}

void Score::note(double t, double dur, int ch, int key, int vel) {
    // Keys outside 0..127 and non-positive durations are dropped silently. Velocity is clamped to
    // at least 1, so the note-on never has velocity 0.
    if (key < 0 || key > 127 || dur <= 0) return;
    vel = std::clamp(vel, 1, 127);
    ev_.push_back({t, MidiEvent::NoteOn, static_cast<uint8_t>(ch), key, vel});
    ev_.push_back({t + dur, MidiEvent::NoteOff, static_cast<uint8_t>(ch), key, 0});
}

void Score::ramp(double t0, double t1, int ch, int cc, int v0, int v1) {
    // about 20 steps a second, at least one per value
    int steps = std::max(1, std::min(static_cast<int>((t1 - t0) * 20), std::abs(v1 - v0)));
    for (int k = 0; k <= steps; ++k) {
        double f = static_cast<double>(k) / steps;
        control(t0 + (t1 - t0) * f, ch, cc, static_cast<int>(std::lround(v0 + (v1 - v0) * f)));
    }
}

std::vector<MidiEvent> Score::sorted() const {
    std::vector<MidiEvent> s = ev_;
    // Events at the same time are ordered by the enumerator order of their kind; stable_sort keeps
    // insertion order among events equal in both.
    std::stable_sort(s.begin(), s.end(), [](const MidiEvent& x, const MidiEvent& y) {
        if (x.time != y.time) return x.time < y.time;
        return x.kind < y.kind;
    });
    return s;
}

Score Score::channels(uint32_t mask) const {
    Score out;
    for (const MidiEvent& e : ev_)
        if (mask & (1u << e.channel)) out.ev_.push_back(e);
    return out;
}

// ---- clocks, pitches, phrases ---------------------------------------------

Clock Clock::fit(double t0, double t1, int bars, int beatsPerBar) {
    Clock c;
    c.start = t0;
    c.beatsPerBar = beatsPerBar;
    // spb is the time of one beat. For example, 0 to 16 over 4 bars of 4 beats gives 1.0.
    c.spb = (t1 - t0) / (static_cast<double>(bars) * beatsPerBar);
    return c;
}

// The letter fixes the octave, and the accidental becomes a shift of −6..6. For "b#3": pc 0,
// natural 11, shift 1, key 4 · 12 + 11 + 1 = 60. For "cb4": pc 11, natural 0, shift 11 − 12 = −1,
// key 60 + 0 − 1 = 59.
int pitch(const std::string& name) {
    // the octave belongs to the letter, so "b#3" is c4 and "cb4" is b3
    size_t i = 0;
    int pc = pitchClass(name, i);
    size_t letterOnly = 0;
    int natural = pitchClass(name.substr(0, 1), letterOnly);
    int shift = (pc - natural + 12) % 12;
    if (shift > 6) shift -= 12;
    if (i >= name.size()) throw std::invalid_argument("missing octave in '" + name + "'");
    char* end = nullptr;
    // The octave must be the whole rest of the name and lie in −1..9; the resulting key must still
    // fit 0..127.
    long oct = std::strtol(name.c_str() + i, &end, 10);
    if (*end != '\0' || oct < -1 || oct > 9) throw std::invalid_argument("bad octave in '" + name + "'");
    int key = static_cast<int>((oct + 1) * 12) + natural + shift;
    if (key < 0 || key > 127) throw std::invalid_argument("note out of range: '" + name + "'");
    return key;
}

// Every '|' checks that the bar just closed holds exactly beatsPerBar beats. The final bar is
// checked too unless it is empty, as after a trailing '|'. Tokens default to one beat, and "r" is
// a rest with key −1.
std::vector<Tone> phrase(const std::string& text, int beatsPerBar) {
    std::vector<Tone> out;
    double beat = 0, barStart = 0;
    auto closeBar = [&](bool last) {
        double len = beat - barStart;
        if (last && len == 0) return;
        if (std::fabs(len - beatsPerBar) > 1e-9) {
            std::ostringstream m;
            m << "bar at beat " << barStart << " holds " << len << " beats, not " << beatsPerBar << ": " << text;
            throw std::invalid_argument(m.str());
        }
        barStart = beat;
    };
    for (const std::string& tok : tokens(text)) {
        if (tok == "|") {
            closeBar(false);
            continue;
        }
        std::string head;
        double len = splitLength(tok, head, 1.0);
        Tone t;
        t.beat = beat;
        t.len = len;
        t.key = head == "r" ? -1 : pitch(head);
        out.push_back(t);
        beat += len;
    }
    closeBar(true);
    return out;
}

// Rests stay at −1; the shifted keys are not checked against 0..127.
std::vector<Tone> transposed(std::vector<Tone> p, int semitones) {
    for (Tone& t : p)
        if (t.key >= 0) t.key += semitones;
    return p;
}

// ---- chords ------------------------------------------------------------

Chord chord(const std::string& symbol) {
    // The text after the root must match one of the listed qualities exactly, or the symbol is
    // rejected. The interval 14 in add9 and m9 has the same pitch class as 2.
    size_t i = 0;
    Chord c;
    c.root = pitchClass(symbol, i);
    std::string q = symbol.substr(i);
    if (q.empty()) c.intervals = {0, 4, 7};
    else if (q == "m") c.intervals = {0, 3, 7};
    else if (q == "7") c.intervals = {0, 4, 7, 10};
    else if (q == "m7") c.intervals = {0, 3, 7, 10};
    else if (q == "maj7") c.intervals = {0, 4, 7, 11};
    else if (q == "sus2") c.intervals = {0, 2, 7};
    else if (q == "sus4") c.intervals = {0, 5, 7};
    else if (q == "add9") c.intervals = {0, 4, 7, 14};
    else if (q == "m9") c.intervals = {0, 3, 7, 14};
    else if (q == "dim") c.intervals = {0, 3, 6};
    else throw std::invalid_argument("unknown chord '" + symbol + "'");
    return c;
}

// Each key in low..high that shares a pitch class with any chord tone is added once; the break
// stops a second matching interval from adding it again.
std::vector<int> Chord::tonesIn(int low, int high) const {
    std::vector<int> out;
    for (int k = low; k <= high; ++k)
        for (int iv : intervals)
            if (((k - root - iv) % 12 + 12) % 12 == 0) {
                out.push_back(k);
                break;
            }
    return out;
}

int Chord::bass(int low) const {
    int k = low;
    while (((k - root) % 12 + 12) % 12 != 0) ++k;
    return k;
}

// Bars are not checked here, and '|' is only skipped. A chord without a length lasts a whole bar.
std::vector<ChordSpan> progression(const std::string& text, int beatsPerBar) {
    std::vector<ChordSpan> out;
    double beat = 0;
    for (const std::string& tok : tokens(text)) {
        if (tok == "|") continue;
        std::string head;
        double len = splitLength(tok, head, beatsPerBar);
        out.push_back({beat, len, chord(head)});
        beat += len;
    }
    return out;
}

}  // namespace cg
