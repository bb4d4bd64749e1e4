// The music as written into DATA and decoded again: lengths and format,
// peaks under -1 dBFS, no clicks, the loading loop's seam, the score's
// loudness following the show's cues, the end titles fading out.
#include <gtest/gtest.h>

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

struct Pcm {
    bool ok = false;
    int channels = 0;
    long rate = 0;
    std::vector<float> ch[2];
    double seconds() const { return static_cast<double>(ch[0].size()) / static_cast<double>(rate); }
};

Pcm decode(const std::string& file) {
    Pcm p;
    std::string path = std::string(CG_DATA_DIR) + "/aud/" + file;
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf) != 0) return p;
    vorbis_info* vi = ov_info(&vf, -1);
    p.channels = vi->channels;
    p.rate = vi->rate;
    int section = 0;
    bool ok = vi->channels == 2;
    while (ok) {
        float** pcm = nullptr;
        long n = ov_read_float(&vf, &pcm, 4096, &section);
        if (n < 0) ok = false;
        if (n <= 0) break;
        for (int c = 0; c < 2; ++c) p.ch[c].insert(p.ch[c].end(), pcm[c], pcm[c] + n);
    }
    ov_clear(&vf);
    p.ok = ok;
    return p;
}

// RMS of both channels between two times, dBFS.
double rmsDb(const Pcm& p, double from, double to) {
    size_t a = static_cast<size_t>(from * p.rate), b = std::min(p.ch[0].size(), static_cast<size_t>(to * p.rate));
    double s = 0;
    for (size_t i = a; i < b; ++i) s += p.ch[0][i] * p.ch[0][i] + p.ch[1][i] * p.ch[1][i];
    return b > a && s > 0 ? 10 * std::log10(s / (2.0 * static_cast<double>(b - a))) : -200;
}

// The signal as the ear weighs its loudness (the K-weighting of broadcast
// loudness meters: a shelf of +4 dB above about 1.7 kHz, then a high-pass at
// about 38 Hz), channel by channel.
Pcm kWeighted(const Pcm& p) {
    const double kPi = 3.14159265358979323846, fs = static_cast<double>(p.rate);
    struct Biquad { double b0, b1, b2, a1, a2; };
    double K = std::tan(kPi * 1681.974450955533 / fs), Q = 0.7071752369554196;
    const double Vh = std::pow(10.0, 3.999843853973347 / 20), Vb = std::pow(Vh, 0.4996667741545416);
    double a0 = 1 + K / Q + K * K;
    const Biquad shelf{(Vh + Vb * K / Q + K * K) / a0, 2 * (K * K - Vh) / a0, (Vh - Vb * K / Q + K * K) / a0,
                       2 * (K * K - 1) / a0, (1 - K / Q + K * K) / a0};
    K = std::tan(kPi * 38.13547087602444 / fs);
    Q = 0.5003270373238773;
    a0 = 1 + K / Q + K * K;
    const Biquad highPass{1, -2, 1, 2 * (K * K - 1) / a0, (1 - K / Q + K * K) / a0};
    Pcm out = p;
    for (auto& x : out.ch)
        for (const Biquad& f : {shelf, highPass}) {
            double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
            for (float& v : x) {
                const double y = f.b0 * v + f.b1 * x1 + f.b2 * x2 - f.a1 * y1 - f.a2 * y2;
                x2 = x1;
                x1 = v;
                y2 = y1;
                y1 = y;
                v = static_cast<float>(y);
            }
        }
    return out;
}

// How far the largest sample-to-sample step stands out from the signal's
// own steps around it: the step divided by the RMS of the steps within
// 4096 samples either side (steps in near-silence count against a floor).
// Instruments stay below about 12; a voice starting at a random phase or
// cut off mid-wave gives 30 and more.
struct Click {
    double ratio = 0, at = 0;
};
Click worstStep(const std::vector<float>& x, long rate) {
    const size_t n = x.size(), w = 4096;
    std::vector<double> sum(n + 1, 0.0);
    for (size_t i = 1; i < n; ++i) {
        double d = x[i] - x[i - 1];
        sum[i + 1] = sum[i] + d * d;
    }
    Click worst;
    for (size_t i = 1; i < n; ++i) {
        double d = std::fabs(x[i] - x[i - 1]);
        if (d < 0.004) continue;  // too small to hear as a click
        size_t a = i > w ? i - w : 1, b = std::min(n, i + w);
        double rms = std::sqrt((sum[b] - sum[a]) / static_cast<double>(b - a));
        double r = d / std::max(rms, 1e-4);
        if (r > worst.ratio) worst = {r, static_cast<double>(i) / static_cast<double>(rate)};
    }
    return worst;
}

TEST(Music, EveryPieceHasItsLengthPeakAndNoClick) {
    struct Case { const char* file; double minSeconds, maxSeconds; } cases[] = {
        {"betoltz.ogg", 20, 40},       // the loading loop
        {"kavrel.ogg", 440.2, 460},    // the show, stopped at 7:20.2
        {"outroz.ogg", 155, 175},      // from 7:24 to the end at 9:59
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Pcm p = decode(c.file);
        ASSERT_TRUE(p.ok);
        EXPECT_EQ(p.channels, 2);
        EXPECT_EQ(p.rate, 44100);
        EXPECT_GE(p.seconds(), c.minSeconds);
        EXPECT_LE(p.seconds(), c.maxSeconds);
        float peak = 0;
        for (const auto& ch : p.ch)
            for (float v : ch) peak = std::max(peak, std::fabs(v));
        EXPECT_LT(peak, std::pow(10.0f, -1.0f / 20));  // below -1 dBFS
        EXPECT_GT(peak, std::pow(10.0f, -6.0f / 20));  // and not far below
        for (const auto& ch : p.ch) {
            Click k = worstStep(ch, p.rate);
            EXPECT_LT(k.ratio, 20) << "a click at " << k.at << " s";
        }
    }
}

TEST(Music, TheLoadingLoopJoinsWithoutAStep) {
    Pcm p = decode("betoltz.ogg");
    ASSERT_TRUE(p.ok);
    for (const auto& x : p.ch) {
        // the loop, turned so that its seam lies in the middle
        std::vector<float> turned(x.begin() + static_cast<long>(x.size() / 2), x.end());
        turned.insert(turned.end(), x.begin(), x.begin() + static_cast<long>(x.size() / 2));
        float largest = 0;
        for (size_t i = 1; i < x.size(); ++i) largest = std::max(largest, std::fabs(x[i] - x[i - 1]));
        EXPECT_LT(std::fabs(x.front() - x.back()), largest / 4);
        EXPECT_LT(worstStep(turned, p.rate).ratio, 20);
    }
}

// The show's cues, in seconds of the show clock.
constexpr double kTitle = 20, kBlackOut = 121, kGreetings = 181.5, kAllLit = 228, kCastle = 268, kHall = 313,
                 kCollapse = 387, kFall = 393, kStop = 440.2;

TEST(Music, TheScoreFollowsTheShowsCues) {
    Pcm p = decode("kavrel.ogg");
    ASSERT_TRUE(p.ok);
    // louder: window A is louder than window B by at least `by` dB
    struct Case { const char* what; double a0, a1, b0, b1, by; } louder[] = {
        {"the title breaks in", kTitle, kTitle + 6, kTitle - 10, kTitle, 6},
        {"the black-out falls silent", kBlackOut - 20, kBlackOut, kBlackOut + 1.5, kBlackOut + 2, 15},
        {"the greetings' beat", kGreetings + 4, kGreetings + 36, kGreetings - 40, kGreetings - 4, 3},
        {"the calm after every logo lit", kGreetings + 4, kAllLit, kAllLit + 5, kAllLit + 15, 6},
        {"the castle", kCastle + 2, kCastle + 35, kAllLit + 5, kAllLit + 15, 6},
        {"the hall grows", kCollapse - 16, kCollapse, kHall, kHall + 20, 12},
        {"the fall after the collapse", kCollapse, kFall, kFall + 5, kFall + 35, 10},
    };
    for (const Case& c : louder)
        EXPECT_GT(rmsDb(p, c.a0, c.a1) - rmsDb(p, c.b0, c.b1), c.by) << c.what;
    // the collapse is the loudest stretch of the piece, as the ear weighs
    // it: no other six seconds, wherever they start, come within 1 dB of it
    const Pcm heard = kWeighted(p);
    const double collapse = rmsDb(heard, kCollapse, kFall);
    for (double t = 0; t + 6 <= heard.seconds(); t += 0.5)
        if (t + 6 <= kCollapse || t >= kFall) {
            EXPECT_LT(rmsDb(heard, t, t + 6), collapse - 1.0) << "at " << t << " s";
        }
    // the last chord has died away before the music is stopped
    EXPECT_LT(rmsDb(p, kStop + 0.6, p.seconds()), -70);
}

TEST(Music, TheEndTitlesFadeOutByTheirEnd) {
    Pcm p = decode("outroz.ogg");
    ASSERT_TRUE(p.ok);
    EXPECT_GT(rmsDb(p, 60, 120), -35);
    EXPECT_LT(rmsDb(p, p.seconds() - 1, p.seconds()), -70);
    // falling towards the end, not cut
    EXPECT_GT(rmsDb(p, p.seconds() - 16, p.seconds() - 12), rmsDb(p, p.seconds() - 6, p.seconds() - 2) + 6);
}

}  // namespace
