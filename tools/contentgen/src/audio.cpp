// Synthesised instruments, the loop buffer and Ogg Vorbis encoding.
#include "audio.h"

#include "util.h"

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdio>

namespace cg {

// ---- loop buffer ---------------------------------------------------------

LoopBuffer::LoopBuffer(int rate_, double seconds)
    : rate(rate_), l(static_cast<size_t>(seconds * rate_ + 0.5)), r(l.size()) {}

// Wraps i into 0..n-1 even when negative (i = -1 with n = 1000 lands on 999), so tails past the
// end sound at the start; the buffer must not be empty. The pan angle runs 0..π/2: pan -1 puts
// everything on the left, pan 0 gives both sides cos(π/4) ≈ 0.707, pan 1 everything on the right.
void LoopBuffer::add(long long i, float v, float pan) {
    long long n = static_cast<long long>(l.size());
    size_t k = static_cast<size_t>(((i % n) + n) % n);
    float a = (pan + 1) * 0.25f * kPi;
    l[k] += v * std::cos(a);
    r[k] += v * std::sin(a);
}

// ---- instruments -----------------------------------------------------------

static double midiFreq(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// Each sample goes through buf.add, so a note that runs past the loop's end continues from its
// start.
void addNote(LoopBuffer& buf, Voice voice, double start, double dur, int midi, float gain, float pan,
             uint32_t seed) {
    const double sr = buf.rate, f = midiFreq(midi);
    const double twoPi = 2 * 3.14159265358979;
    long long s0 = static_cast<long long>(start * sr);
    // Mixing the note number and start frame into the seed gives the same note at different times
    // its own detune and noise, while each run stays repeatable.
    Rng rng(seed + static_cast<uint32_t>(midi) * 7919u + static_cast<uint32_t>(s0));
    // Time each voice keeps sounding after `dur`: Pad 1.5 s, Bass 0.3 s, Bell 2.5 s, every other
    // voice 0.6 s.
    double tail = voice == Voice::Pad ? 1.5 : voice == Voice::Bass ? 0.3 : voice == Voice::Bell ? 2.5 : 0.6;
    long long n = static_cast<long long>((dur + tail) * sr);
    float lp = 0, lp2 = 0;
    // The first oscillator is in tune; the other two are shifted by small amounts drawn from rng,
    // and only Pad uses them.
    double detune[3] = {1.0, 1.0 + 0.004 * (rng.uniform() + 0.5), 1.0 - 0.005 * (rng.uniform() + 0.5)};
    // every oscillator starts at phase 0, and every voice fades in over a
    // few milliseconds and out to exactly zero at its end, so that no note
    // starts or stops with a step
    double ph[3] = {0, 0, 0};
    // At 44100 Hz this is a 176-frame fade-in and a 529-frame fade-out.
    const long long attack = static_cast<long long>(0.004 * sr), release = static_cast<long long>(0.012 * sr);
    for (long long i = 0; i < n; ++i) {
        double t = i / sr;
        float v = 0;
        switch (voice) {
        case Voice::Pad: {
            // three detuned saws, slow swell, warm low-pass
            float env = static_cast<float>(std::min(1.0, t / 0.8) * (t < dur ? 1.0 : std::exp(-(t - dur) * 3.0)));
            float raw = 0;
            // fractf of the phase in cycles, times two minus one, gives a saw from -1 to 1 for
            // each detuned oscillator.
            for (int k = 0; k < 3; ++k) raw += static_cast<float>(2 * fractf(static_cast<float>(ph[k] + f * detune[k] * t)) - 1);
            // The cutoff sweeps between 0.015 and 0.055 on a 10 s cycle of absolute time (start +
            // t), so neighbouring chords continue one sweep.
            float cut = 0.035f + 0.02f * static_cast<float>(std::sin(twoPi * 0.1 * (start + t)));
            // Two one-pole low-passes in series give a steeper slope than one.
            lp += cut * (raw - lp);
            lp2 += cut * (lp - lp2);
            v = lp2 * env * 0.33f;
            break;
        }
        case Voice::Pluck: {
            // Sharp 4 ms attack then exponential decay; the second and third harmonics die faster
            // than the fundamental.
            float env = static_cast<float>(std::exp(-t * 5.0) * std::min(1.0, t / 0.004));
            float raw = static_cast<float>(std::sin(twoPi * f * t) + 0.35 * std::sin(twoPi * 2 * f * t) * std::exp(-t * 9) +
                                           0.15 * std::sin(twoPi * 3 * f * t) * std::exp(-t * 14));
            v = raw * env;
            break;
        }
        case Voice::Bass: {
            // Slow decay while held; after `dur` it starts from the held value at dur and falls at
            // 20 per second, so the envelope has no jump at release.
            float env = static_cast<float>(std::min(1.0, t / 0.01) * (t < dur ? std::exp(-t * 0.8) : std::exp(-dur * 0.8) * std::exp(-(t - dur) * 20)));
            float raw = static_cast<float>(std::sin(twoPi * f * t) + 0.25 * std::sin(twoPi * 2 * f * t));
            v = raw * env;
            break;
        }
        case Voice::Bell: {
            // two-operator FM, the index falling with the tone
            float env = static_cast<float>(std::exp(-t * 1.6) * std::min(1.0, t / 0.003));
            // The modulator at 3.5 times the pitch gives non-harmonic partials, and its index
            // falls from 2.2 so the tone turns purer as it fades.
            double idx = 2.2 * std::exp(-t * 3.0);
            v = static_cast<float>(std::sin(twoPi * f * t + idx * std::sin(twoPi * f * 3.5 * t))) * env;
            break;
        }
        case Voice::Kick: {
            // The pitch glides from 138 Hz down to 48 Hz; the phase is summed in cycles frame by
            // frame, because sin(2π·f(t)·t) with a changing f would jump.
            double pf = 48 + 90 * std::exp(-t * 30);
            ph[0] += pf / sr;
            v = static_cast<float>(std::sin(twoPi * ph[0]) * std::exp(-t * 9));
            break;
        }
        case Voice::Shaker: {
            float noise = rng.uniform() * 2 - 1;
            // Subtracting the low-passed noise keeps only its high part.
            lp += 0.5f * (noise - lp);
            v = (noise - lp) * static_cast<float>(std::exp(-t * 45) * std::min(1.0, t / 0.002));
            break;
        }
        }
        double edge = 1.0;
        // Raised-cosine edges: edge is 0 at i = 0 and again at i = n - 1, multiplied over the
        // voice's own envelope.
        if (i < attack) edge = 0.5 - 0.5 * std::cos(3.14159265358979 * i / attack);
        if (n - 1 - i < release) edge *= 0.5 - 0.5 * std::cos(3.14159265358979 * (n - 1 - i) / release);
        buf.add(s0 + i, v * gain * static_cast<float>(edge), pan);
    }
}

void addEcho(LoopBuffer& buf, double delay, float feedback, int repeats, float wet) {
    // Repeats are taken from this dry copy, so echoes never echo other echoes; the falling gain
    // alone makes the repeats decay.
    std::vector<float> dl = buf.l, dr = buf.r;
    long long n = static_cast<long long>(buf.frames());
    long long d = static_cast<long long>(delay * buf.rate);
    float g = wet;
    for (int k = 1; k <= repeats; ++k) {
        for (long long i = 0; i < n; ++i) {
            // k·d may exceed the length; the double modulo wraps it, so the loop's end echoes into
            // its start.
            size_t src = static_cast<size_t>(((i - k * d) % n + n) % n);
            // alternate sides: odd repeats cross over
            float a = (k & 1) ? dr[src] : dl[src], b = (k & 1) ? dl[src] : dr[src];
            buf.l[static_cast<size_t>(i)] += a * g;
            buf.r[static_cast<size_t>(i)] += b * g;
        }
        // With wet 0.35 and feedback 0.45 the four repeats play at 0.35, 0.1575, about 0.071 and
        // about 0.032.
        g *= feedback;
    }
}

void normalize(LoopBuffer& buf, float peak) {
    // The tiny start value keeps a silent buffer from dividing by zero; it stays silent.
    float m = 1e-9f;
    for (size_t i = 0; i < buf.frames(); ++i) m = std::max(m, std::max(std::fabs(buf.l[i]), std::fabs(buf.r[i])));
    // One factor for both channels keeps their balance.
    float k = peak / m;
    for (size_t i = 0; i < buf.frames(); ++i) {
        buf.l[i] *= k;
        buf.r[i] *= k;
    }
}

// ---- Ogg Vorbis ------------------------------------------------------------

bool writeOgg(const std::string& path, const LoopBuffer& buf, float quality, int serial) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    vorbis_info vi;
    vorbis_info_init(&vi);
    // On failure everything set up so far is released and the empty file is left behind.
    if (vorbis_encode_init_vbr(&vi, 2, buf.rate, quality) != 0) {
        vorbis_info_clear(&vi);
        std::fclose(f);
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    // the title is the file's name without folder and extension
    std::string title = path.substr(path.rfind('/') + 1);
    title = title.substr(0, title.find('.'));
    vorbis_comment_add_tag(&vc, "TITLE", title.c_str());
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, serial);
    ogg_packet hdr, hdrComm, hdrCode;
    // The three header packets are flushed onto their own pages before any audio.
    vorbis_analysis_headerout(&vd, &vc, &hdr, &hdrComm, &hdrCode);
    ogg_stream_packetin(&os, &hdr);
    ogg_stream_packetin(&os, &hdrComm);
    ogg_stream_packetin(&os, &hdrCode);
    ogg_page og;
    bool ok = true;
    auto put = [&](const ogg_page& p) {
        // Once a write comes up short, ok stays false and the && skips every later write.
        ok = ok && std::fwrite(p.header, 1, p.header_len, f) == static_cast<size_t>(p.header_len);
        ok = ok && std::fwrite(p.body, 1, p.body_len, f) == static_cast<size_t>(p.body_len);
    };
    while (ogg_stream_flush(&os, &og)) put(og);

    const size_t chunk = 4096;
    size_t pos = 0;
    bool eos = false;
    while (!eos) {
        // pos never passes frames(), so the subtraction cannot wrap; n becomes 0 once the samples
        // run out.
        size_t n = std::min(chunk, buf.frames() - pos);
        if (n > 0) {
            float** in = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            for (size_t i = 0; i < n; ++i) {
                in[0][i] = buf.l[pos + i];
                in[1][i] = buf.r[pos + i];
            }
            pos += n;
        }
        vorbis_analysis_wrote(&vd, static_cast<int>(n));  // 0 marks the end
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                while (ogg_stream_pageout(&os, &og)) {
                    put(og);
                    // The end-of-stream page stops the loop as soon as the encoder emits it.
                    if (ogg_page_eos(&og)) eos = true;
                }
            }
        }
        if (n == 0) eos = true;  // everything is flushed after the end mark
    }
    while (ogg_stream_flush(&os, &og)) put(og);
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    // The file is closed in every case; the result is false if the close or any write failed.
    return std::fclose(f) == 0 && ok;
}

// ---- the loading loop --------------------------------------------------------

// Sixteen bars at 112 BPM in D minor: a warm pad, a plucked arpeggio, soft
// bass and percussion, and a bell tune in the second half; the echo wraps
// over the loop point.
LoopBuffer composeLoadingLoop() {
    // At 112 BPM a beat is about 0.536 s and a bar about 2.143 s.
    const double beat = 60.0 / 112.0, bar = 4 * beat;
    LoopBuffer buf(44100, 16 * bar);  // about 34.3 s
    // chords (root, third, fifth, colour) per two bars: Dm9, Bbmaj7, Fadd9, C/E ... Gm7, A7sus
    const int chords[8][4] = {{50, 53, 57, 64}, {46, 50, 53, 57}, {41, 45, 48, 55}, {48, 52, 55, 62},
                              {50, 53, 57, 60}, {46, 50, 53, 60}, {43, 46, 50, 53}, {45, 49, 52, 55}};
    // Eight chords of two bars each fill the sixteen bars.
    for (int c = 0; c < 8; ++c) {
        double t0 = c * 2 * bar;
        // The pad leaves out the root and plays the other three tones an octave up, panned at 0,
        // 0.5 and 1.
        for (int k = 1; k < 4; ++k) addNote(buf, Voice::Pad, t0, 2 * bar, chords[c][k] + 12, 0.20f, -0.5f + 0.5f * k, 11 + c);
        // bass: root on 1 and the "and" of 3, fifth on the second bar
        for (int b = 0; b < 2; ++b) {
            // The root goes an octave down unless that falls below 33: 50 plays as 38, but 41
            // stays at 41.
            int root = chords[c][0] - 12 < 33 ? chords[c][0] : chords[c][0] - 12;
            addNote(buf, Voice::Bass, t0 + b * bar, 1.4 * beat, root, 0.45f, 0.0f);
            // The second bass note falls on beat 2.5 of each bar; in the second bar it is the
            // fifth, root + 7.
            addNote(buf, Voice::Bass, t0 + b * bar + 2.5 * beat, 0.9 * beat, b ? root + 7 : root, 0.38f, 0.0f);
        }
        // arpeggio in eighths over both bars, rising then falling
        static const int pattern[8] = {0, 1, 2, 3, 2, 1, 3, 1};
        for (int e = 0; e < 16; ++e) {
            // Steps 3 and 11 reach an extra octave up, the peak of each rise.
            int note = chords[c][pattern[e % 8]] + 12 + (e % 8 == 3 ? 12 : 0);
            float pan = (e & 1) ? 0.45f : -0.35f;
            // Every fourth eighth, one per half bar, is accented; the eighths alternate right and
            // left.
            addNote(buf, Voice::Pluck, t0 + e * beat / 2, beat / 2, note, e % 4 == 0 ? 0.16f : 0.11f, pan, 70 + e);
        }
    }
    // percussion: soft kick on 1 and 3, shaker on every eighth, accents off-beat
    for (int b = 0; b < 16 * 4; ++b) {
        // b counts beats, 64 in all; the kick takes the even ones.
        if (b % 2 == 0) addNote(buf, Voice::Kick, b * beat, beat, 36, 0.36f, 0.0f);
        // The off-beat shaker (h = 1) is twice as loud as the one on the beat.
        for (int h = 0; h < 2; ++h) addNote(buf, Voice::Shaker, b * beat + h * beat / 2, 0.1, 90, h ? 0.10f : 0.05f, 0.3f, 900 + b * 2 + h);
    }
    // the bell tune over bars 9..16: two answering phrases
    struct N { double beat; double len; int midi; };
    static const N tune[] = {{0, 1.5, 74}, {1.5, 0.5, 76}, {2, 2, 77}, {4, 1, 76}, {5, 1, 74}, {6, 2, 72},
                             {8, 1.5, 70}, {9.5, 0.5, 72}, {10, 2, 74}, {12, 1, 77}, {13, 1, 76}, {14, 2, 72},
                             {16, 1.5, 74}, {17.5, 0.5, 76}, {18, 2, 77}, {20, 1, 79}, {21, 1, 81}, {22, 2, 77},
                             {24, 1, 79}, {25, 1, 77}, {26, 1, 76}, {27, 1, 74}, {28, 4, 73}};
    // The tune starts at bar 8, the ninth bar; its last note ends at beat 32, the loop point, and
    // the bell's tail wraps into the start.
    for (const N& n : tune) addNote(buf, Voice::Bell, 8 * bar + n.beat * beat, n.len * beat, n.midi, 0.22f, 0.15f);
    // The echo comes after every note so it repeats all of them; normalizing comes last so the
    // echo's added level is counted in the 0.8 peak.
    addEcho(buf, 0.75 * beat, 0.45f, 4, 0.35f);
    normalize(buf, 0.8f);
    return buf;
}

}  // namespace cg
