// Mastering, and the spectrogram and loudness
// pictures of a piece with its cue times marked.
#include "music.h"

#include "synth.h"
#include "util.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>

namespace cg {

namespace {

// In-place radix-2 FFT of a power-of-two length.
void fft(std::vector<std::complex<double>>& a) {
    // Bit-reversal reordering comes first. j holds the bit-reversed value of i, and it is advanced
    // by clearing set bits from the top down and then setting the first clear one. Swapping only
    // when i < j moves each pair once. Example with n = 8: i = 1 gives j = 4, so a[1] and a[4]
    // swap; i = 3 gives j = 6.
    const size_t n = a.size();
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    // Each pass merges pairs of length len/2 transforms into one of length len. The twiddle w
    // starts at 1 and is multiplied by wl = e^(-2πi/len) at each k. The minus sign makes this the
    // forward transform, and n must be a power of two or the halving leaves elements out.
    for (size_t len = 2; len <= n; len <<= 1) {
        double ang = -2 * 3.14159265358979323846 / static_cast<double>(len);
        std::complex<double> wl(std::cos(ang), std::sin(ang));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> w(1, 0);
            for (size_t k = 0; k < len / 2; ++k) {
                std::complex<double> u = a[i + k], v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                w *= wl;
            }
        }
    }
}

// Colours for 0..1: black, violet, red, orange, pale yellow.
Color heat(float v) {
    static const Color stops[5] = {hex(0x000000), hex(0x3b1a78), hex(0xb8305a), hex(0xf08a30), hex(0xfff4c0)};
    // v is stretched to 0..4, and its integer part picks the pair of stops. min(3) keeps v = 1
    // (which becomes 4) on the last pair with fraction 1 instead of reading stops[5]. Example: v =
    // 0.6 becomes 2.4, which is 40% of the way from red to orange.
    v = clampf(v, 0, 1) * 4;
    int i = std::min(3, static_cast<int>(v));
    return mix(stops[i], stops[i + 1], v - i);
}

std::string clockText(double t) {
    char buf[32];
    // Minutes, then seconds zero-padded to four characters with one decimal: 75.3 gives "1:15.3"
    // and 65 gives "1:05.0".
    std::snprintf(buf, sizeof buf, "%d:%04.1f", static_cast<int>(t) / 60, std::fmod(t, 60.0));
    return buf;
}

// The frame shared by both plots: a page with a title, a plot area of
// `plotW` x `plotH` at (left, top), time ticks every 30 s, the cues as
// lines through the plot with staggered labels above it.
struct Frame {
    Image page;
    // The fixed margins leave room for the frequency and dB labels on the left and the cue labels
    // above; the page adds 30 px on the right and 46 px below for the time ticks.
    int left = 70, top = 96, plotW, plotH;
    double seconds;
    Frame(int w, int h, double secs) : plotW(w), plotH(h), seconds(secs) {
        page = Image(left + plotW + 30, top + plotH + 46, hex(0x15131b));
    }
    // Linear time-to-column map; t = seconds lands at left + plotW, one column past the plot.
    int xOf(double t) const { return left + static_cast<int>(t / seconds * plotW); }
    void text(const std::string& s, float px, int x, int y, Color c, const char* font = "DejaVuSans.ttf") {
        Plane p(page.w, page.h);
        drawText(p, font, s, px, static_cast<float>(x), static_cast<float>(y));
        composite(page, p, c);
    }
    void vline(int x, int y0, int y1, Color c, float a) {
        if (x < 0 || x >= page.w) return;
        // Clipped to the page vertically and blended with weight a, so a = 1 paints solid colour.
        for (int y = std::max(0, y0); y < std::min(page.h, y1); ++y) page.at(x, y) = mix(page.at(x, y), c, a);
    }
    void hline(int y, int x0, int x1, Color c, float a) {
        if (y < 0 || y >= page.h) return;
        for (int x = std::max(0, x0); x < std::min(page.w, x1); ++x) page.at(x, y) = mix(page.at(x, y), c, a);
    }
    void decorate(const std::string& title, const std::vector<MusicCue>& cues) {
        text(title, 18, left, 26, hex(0xe8dcc8), "DejaVuSans-Bold.ttf");
        for (double t = 0; t <= seconds; t += 30) {
            vline(xOf(t), top + plotH, top + plotH + 6, hex(0xd8d0c0), 1);
            // The decimal part is cut off the tick label, so 90 s reads "1:30" rather than
            // "1:30.0".
            text(clockText(t).substr(0, clockText(t).find('.')), 11, xOf(t) - 10, top + plotH + 20, hex(0xd8d0c0));
        }
        for (size_t i = 0; i < cues.size(); ++i) {
            int x = xOf(cues[i].time);
            // Cues cycle through three label rows 15 px apart, with row 0 highest. Each cue line
            // is drawn up to its own row's label, so neighbouring cues that sit close together do
            // not overprint.
            int row = static_cast<int>(i % 3);
            vline(x, top - 4 - (2 - row) * 15, top + plotH, hex(0x7fe0ff), 0.55f);
            std::string label = std::string(cues[i].label) + " " + clockText(cues[i].time);
            int w = static_cast<int>(textWidth("DejaVuSans.ttf", label, 10));
            // labels near the right edge go to the left of their line
            int lx = x + 3 + w < page.w - 4 ? x + 3 : x - 3 - w;
            text(label, 10, lx, top - 8 - (2 - row) * 15, hex(0x9fe8ff));
        }
    }
};

}  // namespace

void master(LoopBuffer& buf, float peakDb, float driveDb) {
    // A silent buffer (peak 0) is left alone, which also avoids dividing by zero below.
    float peak = peakOf(buf);
    if (peak <= 0) return;
    float ceiling = std::pow(10.0f, peakDb / 20);
    // The gain puts the current peak driveDb above the ceiling, and limitPeaks then pushes the
    // overshoot back down. Example: peakDb -1 and driveDb 3 give a ceiling of about 0.891 and a
    // target peak of 10^(2/20), about 1.26, so k = 1.26 / peak.
    float k = ceiling * std::pow(10.0f, driveDb / 20) / peak;
    for (size_t i = 0; i < buf.frames(); ++i) {
        buf.l[i] *= k;
        buf.r[i] *= k;
    }
    limitPeaks(buf, ceiling);
}

Image spectrogramPicture(const LoopBuffer& buf, const std::vector<MusicCue>& cues, const std::string& title) {
    const double seconds = static_cast<double>(buf.frames()) / buf.rate;
    Frame f(1500, 380, seconds);
    const size_t N = 4096;
    const double fLow = 30, fHigh = 16000;
    std::vector<std::complex<double>> a(N);
    std::vector<double> mag(N / 2);
    for (int x = 0; x < f.plotW; ++x) {
        // Each column's window is centred on the sample at that column's share of the piece.
        // Example: 1,500,000 frames over 1500 columns puts column 0 at sample 500, so windows
        // overlap only for short pieces.
        long centre = static_cast<long>((x + 0.5) / f.plotW * static_cast<double>(buf.frames()));
        for (size_t i = 0; i < N; ++i) {
            long s = centre - static_cast<long>(N / 2) + static_cast<long>(i);
            // Both channels are averaged to mono. Samples outside the buffer count as silence, so
            // the first and last columns are zero-padded.
            double v = s >= 0 && s < static_cast<long>(buf.frames()) ? 0.5 * (buf.l[static_cast<size_t>(s)] + buf.r[static_cast<size_t>(s)]) : 0.0;
            double hann = 0.5 - 0.5 * std::cos(2 * 3.14159265358979 * i / (N - 1));
            a[i] = std::complex<double>(v * hann, 0);
        }
        fft(a);
        // a full-scale sine reads 0 dB
        for (size_t k = 0; k < N / 2; ++k) mag[k] = std::abs(a[k]) / (N / 4.0);
        for (int y = 0; y < f.plotH; ++y) {
            // Row y covers a log-frequency band, with t0 and t1 as fractions up from the bottom;
            // the bottom row starts at 30 Hz and the top row ends at 16 kHz. A frequency f maps to
            // bin f·N/rate. k1 is at least k0+1, so the low rows, which are narrower than a bin,
            // still read one bin. Example at 48 kHz: 30 Hz gives k0 = 2.
            double t0 = 1.0 - (y + 1.0) / f.plotH, t1 = 1.0 - static_cast<double>(y) / f.plotH;
            double f0 = fLow * std::pow(fHigh / fLow, t0), f1 = fLow * std::pow(fHigh / fLow, t1);
            size_t k0 = static_cast<size_t>(f0 * N / buf.rate), k1 = std::max(k0 + 1, static_cast<size_t>(f1 * N / buf.rate));
            double m = 0;
            // The loudest bin in the band is kept, and bins past Nyquist are never read.
            for (size_t k = k0; k < k1 && k < mag.size(); ++k) m = std::max(m, mag[k]);
            double db = 20 * std::log10(m + 1e-12);
            // The 1e-12 keeps log10 finite on silence. -96 dB maps to 0 in heat and 0 dB maps to
            // 1, and values outside that range are clamped by heat.
            f.page.at(f.left + x, f.top + y) = heat(static_cast<float>((db + 96) / 96));
        }
    }
    for (double hz : {50.0, 100.0, 200.0, 500.0, 1000.0, 2000.0, 5000.0, 10000.0}) {
        // Ticks use the same log mapping as the rows. Example: 1000 Hz sits at 1 -
        // ln(33.3)/ln(533.3), about 0.44 of plotH, so near top + 167.
        int y = f.top + static_cast<int>((1.0 - std::log(hz / fLow) / std::log(fHigh / fLow)) * f.plotH);
        f.hline(y, f.left - 5, f.left, hex(0xd8d0c0), 1);
        char lab[16];
        std::snprintf(lab, sizeof lab, hz >= 1000 ? "%.0fk" : "%.0f", hz >= 1000 ? hz / 1000 : hz);
        f.text(lab, 10, 30, y + 4, hex(0xd8d0c0));
    }
    f.decorate(title + " - spectrogram, 30 Hz to 16 kHz (log), -96..0 dB", cues);
    return f.page;
}

Image loudnessPicture(const LoopBuffer& buf, const std::vector<MusicCue>& cues, const std::string& title) {
    const double seconds = static_cast<double>(buf.frames()) / buf.rate;
    Frame f(1500, 300, seconds);
    const double lo = -60, hi = 0;
    // 0 dB maps to the top of the plot and -60 dB to its bottom, and values beyond that are
    // clamped. Example: -30 dB gives top + 150.
    auto yOf = [&](double db) { return f.top + static_cast<int>((hi - clampf(static_cast<float>(db), lo, hi)) / (hi - lo) * f.plotH); };
    for (double db = lo; db <= hi; db += 10) {
        f.hline(yOf(db), f.left, f.left + f.plotW, hex(0x3a3646), 1);
        char lab[16];
        std::snprintf(lab, sizeof lab, "%.0f", db);
        f.text(lab, 10, 34, yOf(db) + 4, hex(0xd8d0c0));
    }
    f.hline(yOf(-1), f.left, f.left + f.plotW, hex(0xe04040), 0.8f);
    for (int x = 0; x < f.plotW; ++x) {
        double t = (x + 0.5) / f.plotW * seconds;
        // RMS is taken over ±0.2 s, matching the 400 ms in the title, so it is smoother than the
        // per-column peak below.
        double rms = rmsDb(buf, t - 0.2, t + 0.2);
        // Samples a..b are the ones under this column alone, with b capped at the buffer's end.
        // The peak is the largest absolute value in either channel.
        size_t a = static_cast<size_t>(std::max(0.0, t - seconds / f.plotW / 2) * buf.rate);
        size_t b = std::min(buf.frames(), static_cast<size_t>((t + seconds / f.plotW / 2) * buf.rate));
        float pk = 0;
        for (size_t i = a; i < b; ++i) pk = std::max(pk, std::max(std::fabs(buf.l[i]), std::fabs(buf.r[i])));
        double pkDb = 20 * std::log10(pk + 1e-12);
        // The violet area fills from the RMS level down to the plot floor. The peak is a 2 px
        // orange line that stops at the floor's last row.
        for (int y = yOf(rms); y < f.top + f.plotH; ++y) f.page.at(f.left + x, y) = mix(f.page.at(f.left + x, y), hex(0x8a6ad0), 0.85f);
        int yp = yOf(pkDb);
        for (int y = yp; y <= std::min(yp + 1, f.top + f.plotH - 1); ++y) f.page.at(f.left + x, y) = hex(0xf0a040);
    }
    f.decorate(title + " - loudness: RMS over 400 ms (violet), peaks (orange), dBFS; red line -1 dBFS", cues);
    return f.page;
}

}  // namespace cg
