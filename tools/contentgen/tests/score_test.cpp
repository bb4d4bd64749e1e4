// The music toolkit: note names, phrases that must fill their bars, chord
// symbols, the order of events, FluidSynth rendering on one and on two
// threads, and the peak limiter.
#include "score.h"
#include "synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace {

TEST(Notation, NoteNamesCountFromMiddleC) {
    struct Case { const char* name; int key; } good[] = {
        {"c4", 60}, {"a4", 69}, {"bb3", 58}, {"c#5", 73}, {"d1", 26}, {"b#3", 60}, {"cb4", 59}, {"g9", 127}, {"c-1", 0},
    };
    for (const Case& c : good) EXPECT_EQ(cg::pitch(c.name), c.key) << c.name;
    for (const char* bad : {"h4", "c", "c#", "4", "c4x", "g#9", "cb-1", ""}) EXPECT_THROW(cg::pitch(bad), std::invalid_argument) << bad;
}

TEST(Notation, PhrasesMustFillEveryBar) {
    std::vector<cg::Tone> p = cg::phrase("d5/2 a4 f5 | e5/3 r");
    ASSERT_EQ(p.size(), 5u);
    const double beats[] = {0, 2, 3, 4, 7}, lens[] = {2, 1, 1, 3, 1};
    for (size_t i = 0; i < p.size(); ++i) {
        EXPECT_DOUBLE_EQ(p[i].beat, beats[i]);
        EXPECT_DOUBLE_EQ(p[i].len, lens[i]);
    }
    EXPECT_EQ(p[0].key, 74);
    EXPECT_EQ(p[4].key, -1);  // the rest
    EXPECT_EQ(cg::phrase("c4 d4 e4 | f4/3", 3).size(), 4u);
    EXPECT_EQ(cg::transposed(p, -12)[1].key, 57);
    // a bar short, a bar long, a last bar short, lengths that are no lengths
    for (const char* bad : {"d5/2 a4 | e5/4", "d5/2 a4/3 | e5/4", "d5/4 | e5/3", "d5/x a4/2 f5", "d5/0 a4/4", "q5/4"})
        EXPECT_THROW(cg::phrase(bad), std::invalid_argument) << bad;
}

TEST(Notation, ChordSymbolsGiveTheirTones) {
    struct Case { const char* symbol; int low, high; std::vector<int> tones; } cases[] = {
        {"Dm", 50, 59, {50, 53, 57}},
        {"Bbmaj7", 58, 69, {58, 62, 65, 69}},
        {"A7", 57, 67, {57, 61, 64, 67}},
        {"Dm9", 50, 64, {50, 52, 53, 57, 62, 64}},
        {"Asus4", 57, 64, {57, 62, 64}},
    };
    for (const Case& c : cases) EXPECT_EQ(cg::chord(c.symbol).tonesIn(c.low, c.high), c.tones) << c.symbol;
    EXPECT_EQ(cg::chord("Bb").bass(26), 34);
    EXPECT_EQ(cg::chord("D").bass(26), 26);
    for (const char* bad : {"Hm", "Cfoo", ""}) EXPECT_THROW(cg::chord(bad), std::invalid_argument) << bad;
    std::vector<cg::ChordSpan> p = cg::progression("Dm C/2 | Bb/2");
    ASSERT_EQ(p.size(), 3u);
    EXPECT_DOUBLE_EQ(p[1].beat, 4);
    EXPECT_DOUBLE_EQ(p[2].beat, 6);
    EXPECT_DOUBLE_EQ(p[2].len, 2);
}

TEST(Notation, ClocksFitTheirBarsBetweenTwoCues) {
    cg::Clock c = cg::Clock::fit(181.5, 221, 20);
    EXPECT_DOUBLE_EQ(c.at(0), 181.5);
    EXPECT_NEAR(c.at(20), 221, 1e-9);
    EXPECT_NEAR(c.at(10, 2), 181.5 + 39.5 * 42 / 80, 1e-9);
}

TEST(Scores, ARepeatedKeyIsReleasedBeforeItSoundsAgain) {
    cg::Score s;
    s.note(1.0, 1.0, 0, 60, 90);
    s.note(0.0, 1.0, 0, 60, 100);
    s.control(1.0, 0, 11, 64);
    s.program(1.0, 0, 5);
    s.note(0.5, 1.0, 3, 40, 80);
    std::vector<cg::MidiEvent> e = s.sorted();
    ASSERT_EQ(e.size(), 8u);
    // at 1.0: program, control, the old note's release, the new note
    EXPECT_EQ(e[2].kind, cg::MidiEvent::Program);
    EXPECT_EQ(e[3].kind, cg::MidiEvent::Control);
    EXPECT_EQ(e[4].kind, cg::MidiEvent::NoteOff);
    EXPECT_EQ(e[5].kind, cg::MidiEvent::NoteOn);
    EXPECT_DOUBLE_EQ(e[5].time, 1.0);
    for (size_t i = 1; i < e.size(); ++i) EXPECT_LE(e[i - 1].time, e[i].time);
    EXPECT_EQ(s.channels(1u << 3).events().size(), 2u);
    // a ramp moves in steps from its first value to its last
    cg::Score r;
    r.ramp(2.0, 4.0, 1, 11, 30, 100);
    const auto& re = r.events();
    ASSERT_GE(re.size(), 20u);
    EXPECT_DOUBLE_EQ(re.front().time, 2.0);
    EXPECT_EQ(re.front().b, 30);
    EXPECT_DOUBLE_EQ(re.back().time, 4.0);
    EXPECT_EQ(re.back().b, 100);
    for (size_t i = 1; i < re.size(); ++i) EXPECT_GE(re[i].b, re[i - 1].b);
}

// Energy of one frequency in a stretch of samples (Goertzel).
double energyAt(const std::vector<float>& x, size_t from, size_t to, double hz, int rate) {
    double w = 2 * 3.14159265358979 * hz / rate, k = 2 * std::cos(w), s1 = 0, s2 = 0;
    for (size_t i = from; i < to; ++i) {
        double s0 = x[i] + k * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return s1 * s1 + s2 * s2 - k * s1 * s2;
}

// A flute A4 from 0.5 s to 1.5 s.
cg::Score oneNote() {
    cg::Score s;
    s.program(0, 0, 73);
    s.note(0.5, 1.0, 0, 69, 100);
    return s;
}

TEST(Synth, ANoteSoundsAtItsPitchFromItsTime) {
    cg::LoopBuffer b = cg::renderScore(oneNote(), 2.0, 1);
    ASSERT_EQ(b.frames(), 88200u);
    EXPECT_LT(cg::rmsDb(b, 0.0, 0.49), -80);  // nothing before the note
    EXPECT_GT(cg::rmsDb(b, 0.6, 1.4), -40);
    double a4 = energyAt(b.l, 30000, 57000, 440, 44100);
    for (double other : {415.3, 466.2, 220.0}) EXPECT_GT(a4, 20 * energyAt(b.l, 30000, 57000, other, 44100)) << other;
}

TEST(Synth, TwoThreadsSoundLikeOne) {
    // notes on even and odd channels, the drum channel among them
    cg::Score s;
    s.program(0, 0, 48);
    s.program(0, 1, 60);
    s.program(0, 9, 0, 128);
    s.program(0, 10, 47);
    for (int k = 0; k < 6; ++k) {
        s.note(0.1 + 0.4 * k, 0.8, 0, 50 + k, 90);
        s.note(0.2 + 0.4 * k, 0.3, 1, 62 + k, 100);
        s.note(0.3 + 0.4 * k, 0.1, 9, 36, 110);
        s.note(0.1 + 0.4 * k, 0.5, 10, 38, 100);
    }
    cg::LoopBuffer one = cg::renderScore(s, 3.5, 1), two = cg::renderScore(s, 3.5, 2);
    ASSERT_EQ(one.frames(), two.frames());
    float peak = cg::peakOf(one), worst = 0;
    for (size_t i = 0; i < one.frames(); ++i)
        worst = std::max({worst, std::fabs(one.l[i] - two.l[i]), std::fabs(one.r[i] - two.r[i])});
    EXPECT_GT(peak, 0.05f);
    EXPECT_LT(worst, peak * 1e-4f);
}

TEST(Synth, AMissingSoundFontOrProgramIsReported) {
    cg::SynthSetup none;
    none.soundfont = "/nonexistent/none.sf2";
    EXPECT_THROW(cg::renderScore(oneNote(), 0.1, 1, none), std::runtime_error);
    cg::Score s = oneNote();
    s.program(0.2, 0, 3, 77);  // no bank 77 in the font
    EXPECT_THROW(cg::renderScore(s, 1.0, 2), std::runtime_error);
}

TEST(Mastering, TheLimiterHoldsTheCeilingWithoutSteps) {
    // a quiet tone with a loud burst at the start, in the middle, at the end
    for (double burst : {0.0, 1.0, 1.99}) {
        cg::LoopBuffer in(44100, 2.0);
        for (size_t i = 0; i < in.frames(); ++i) {
            double t = static_cast<double>(i) / in.rate;
            float loud = t >= burst && t < burst + 0.01 ? 4.0f : 1.0f;
            in.l[i] = 0.3f * loud * static_cast<float>(std::sin(2 * 3.14159265 * 440 * t));
            in.r[i] = -in.l[i];
        }
        cg::LoopBuffer out = in;
        cg::limitPeaks(out, 0.5f);
        float inStep = 0, outStep = 0;
        for (size_t i = 0; i < out.frames(); ++i) {
            ASSERT_LE(std::fabs(out.l[i]), 0.5f + 1e-6f) << "burst " << burst << " sample " << i;
            ASSERT_LE(std::fabs(out.r[i]), 0.5f + 1e-6f) << "burst " << burst << " sample " << i;
            if (i) {
                inStep = std::max(inStep, std::fabs(in.l[i] - in.l[i - 1]));
                outStep = std::max(outStep, std::fabs(out.l[i] - out.l[i - 1]));
            }
        }
        EXPECT_LE(outStep, inStep) << "burst " << burst;  // the gain itself adds no step
        // well before the burst nothing changes
        size_t before = static_cast<size_t>(std::max(0.0, burst - 0.01) * in.rate);
        for (size_t i = 0; i < before; ++i) ASSERT_EQ(out.l[i], in.l[i]) << "burst " << burst;
    }
}

}  // namespace
