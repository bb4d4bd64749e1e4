// FluidSynth rendering of scores, two threads at a time, and mastering.
#include "synth.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <climits>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace cg {

namespace {

// Once per process, before any thread renders: the library's log goes
// nowhere (its warnings are not ours to print; failures come back as return
// codes), and one synth is made and dropped, because the first synth fills
// the library's shared tables without a lock and a second thread could read
// them half-filled.
void initLibrary() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level) fluid_set_log_function(level, nullptr, nullptr);
        fluid_settings_t* settings = new_fluid_settings();
        if (!settings) return;
        if (fluid_synth_t* synth = new_fluid_synth(settings)) delete_fluid_synth(synth);
        delete_fluid_settings(settings);
    });
}

// One synth with its settings, freed together.
struct Synth {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    int font = -1;
    ~Synth() {
        if (synth) delete_fluid_synth(synth);
        if (settings) delete_fluid_settings(settings);
    }
};

// Single-threaded, no chorus (its modulation adds nothing the reverb does
// not), samples loaded only for the programs used, nothing locked in RAM.
void openSynth(Synth& s, const SynthSetup& setup, int rate) {
    s.settings = new_fluid_settings();
    if (!s.settings) throw std::runtime_error("FluidSynth: no settings");
    fluid_settings_setnum(s.settings, "synth.sample-rate", rate);
    fluid_settings_setint(s.settings, "synth.cpu-cores", 1);
    fluid_settings_setint(s.settings, "synth.threadsafe-api", 0);
    fluid_settings_setint(s.settings, "synth.lock-memory", 0);
    fluid_settings_setint(s.settings, "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(s.settings, "synth.polyphony", 512);
    fluid_settings_setint(s.settings, "synth.chorus.active", 0);
    fluid_settings_setint(s.settings, "synth.reverb.active", 1);
    fluid_settings_setnum(s.settings, "synth.reverb.room-size", setup.reverbRoom);
    fluid_settings_setnum(s.settings, "synth.reverb.damp", setup.reverbDamp);
    fluid_settings_setnum(s.settings, "synth.reverb.width", setup.reverbWidth * 100.0);
    fluid_settings_setnum(s.settings, "synth.reverb.level", setup.reverbLevel);
    fluid_settings_setnum(s.settings, "synth.gain", 0.4);
    s.synth = new_fluid_synth(s.settings);
    if (!s.synth) throw std::runtime_error("FluidSynth: cannot create a synth");
    s.font = fluid_synth_sfload(s.synth, setup.soundfont.c_str(), 0);
    if (s.font == FLUID_FAILED) throw std::runtime_error("cannot load the sound font " + setup.soundfont);
}

// Receives each rendered block: its first frame, the left and right
// samples and the frame count.
using Sink = std::function<void(size_t pos, const float* l, const float* r, int n)>;

// Renders `total` frames of the events, block by block, into the sink.
void renderInto(const std::vector<MidiEvent>& events, const SynthSetup& setup, int rate, size_t total,
                const Sink& sink) {
    Synth s;
    openSynth(s, setup, rate);
    std::vector<float> bl(4096), br(4096);
    size_t pos = 0;
    auto renderTo = [&](size_t until) {
        while (pos < until) {
            int n = static_cast<int>(std::min<size_t>(until - pos, bl.size()));
            fluid_synth_write_float(s.synth, n, bl.data(), 0, 1, br.data(), 0, 1);
            sink(pos, bl.data(), br.data(), n);
            pos += static_cast<size_t>(n);
        }
    };
    for (const MidiEvent& e : events) {
        renderTo(std::min(total, static_cast<size_t>(std::llround(std::max(0.0, e.time) * rate))));
        switch (e.kind) {
        case MidiEvent::Program:
            if (fluid_synth_program_select(s.synth, e.channel, s.font, e.b, e.a) != FLUID_OK)
                throw std::runtime_error("the sound font has no program " + std::to_string(e.b) + ":" + std::to_string(e.a));
            break;
        case MidiEvent::Control: fluid_synth_cc(s.synth, e.channel, e.a, e.b); break;
        case MidiEvent::NoteOn: fluid_synth_noteon(s.synth, e.channel, e.a, e.b); break;
        case MidiEvent::NoteOff: fluid_synth_noteoff(s.synth, e.channel, e.a); break;
        }
    }
    renderTo(total);
}

}  // namespace

void runBoth(const std::function<void()>& a, const std::function<void()>& b) {
    std::exception_ptr ea, eb;
    std::thread t([&] {
        try { a(); } catch (...) { ea = std::current_exception(); }
    });
    try { b(); } catch (...) { eb = std::current_exception(); }
    t.join();
    if (ea) std::rethrow_exception(ea);
    if (eb) std::rethrow_exception(eb);
}

LoopBuffer renderScore(const Score& score, double seconds, int threads, const SynthSetup& setup) {
    initLibrary();
    LoopBuffer out(44100, seconds);
    const size_t total = out.frames();
    auto add = [&](size_t pos, const float* l, const float* r, int n) {
        for (int i = 0; i < n; ++i) {
            out.l[pos + i] += l[i];
            out.r[pos + i] += r[i];
        }
    };
    if (threads < 2) {
        renderInto(score.sorted(), setup, out.rate, total, add);
        return out;
    }
    // Even and odd channels (about the same load) on two threads, adding
    // into the same buffer: the odd half adds a block only once the even
    // half has added it, so no sample is written by both at once.
    std::vector<MidiEvent> ea = score.channels(0x5555).sorted(), eb = score.channels(0xAAAA).sorted();
    std::mutex m;
    std::condition_variable cv;
    size_t evenDone = 0;
    auto publish = [&](size_t upTo) {
        {
            std::lock_guard<std::mutex> lock(m);
            evenDone = upTo;
        }
        cv.notify_one();
    };
    runBoth(
        [&] {
            try {
                renderInto(ea, setup, out.rate, total, [&](size_t pos, const float* l, const float* r, int n) {
                    add(pos, l, r, n);
                    publish(pos + static_cast<size_t>(n));
                });
            } catch (...) {
                publish(SIZE_MAX);  // never leave the other half waiting
                throw;
            }
            publish(SIZE_MAX);
        },
        [&] {
            renderInto(eb, setup, out.rate, total, [&](size_t pos, const float* l, const float* r, int n) {
                std::unique_lock<std::mutex> lock(m);
                cv.wait(lock, [&] { return evenDone >= pos + static_cast<size_t>(n); });
                lock.unlock();
                add(pos, l, r, n);
            });
        });
    return out;
}

// ---- mastering ---------------------------------------------------------------

void limitPeaks(LoopBuffer& buf, float ceiling, double lookahead, double release) {
    const size_t n = buf.frames();
    const size_t la = std::max<size_t>(1, static_cast<size_t>(lookahead * buf.rate));
    const size_t w = la + 1;
    // Worked through in chunks with small scratch arrays: fresh memory the
    // size of a whole piece is slow to touch.
    const size_t chunk = 1 << 16;
    std::vector<float> need(chunk + la), fromStart(chunk + la), toEnd(chunk + la);
    std::vector<float> recent(la, 1.0f);  // the last la look-ahead minima, for their mean
    double sum = static_cast<double>(la);
    size_t slot = 0;
    const float k = static_cast<float>(1.0 - std::exp(-1.0 / (release * buf.rate)));
    float g = 1.0f;
    for (size_t c0 = 0; c0 < n; c0 += chunk) {
        const size_t m = std::min(chunk, n - c0), span = std::min(n - c0, m + la);
        // the gain each sample needs on its own
        for (size_t i = 0; i < span; ++i) {
            float v = std::max(std::fabs(buf.l[c0 + i]), std::fabs(buf.r[c0 + i]));
            need[i] = v > ceiling ? ceiling / v : 1.0f;
        }
        // minimum of the needs in [i, i + la] from running minima inside
        // blocks of la + 1: forward from each block's start, backward from
        // its end (samples past the piece's end need nothing)
        for (size_t i = 0; i < span; ++i) fromStart[i] = i % w == 0 ? need[i] : std::min(fromStart[i - 1], need[i]);
        for (size_t i = span; i-- > 0;)
            toEnd[i] = (i + 1) % w == 0 || i + 1 == span ? need[i] : std::min(toEnd[i + 1], need[i]);
        if (c0 == 0) {
            // before the first sample the gain already stands at the first
            // window's need, so a peak at the very start is held too
            float first = std::min(toEnd[0], fromStart[std::min(span - 1, la)]);
            std::fill(recent.begin(), recent.end(), first);
            sum = static_cast<double>(first) * static_cast<double>(la);
            g = first;
        }
        for (size_t i = 0; i < m; ++i) {
            float ahead = std::min(toEnd[i], fromStart[std::min(span - 1, i + la)]);
            // mean of the last la minima: at a peak every term is at most
            // its need, so the peak is held; before it the gain falls
            // along a straight line
            sum += ahead - recent[slot];
            recent[slot] = ahead;
            slot = (slot + 1) % la;
            float gain = static_cast<float>(sum / static_cast<double>(la));
            // release: the gain rises back slowly, never above the need
            g = gain < g ? gain : g + (gain - g) * k;
            buf.l[c0 + i] *= g;
            buf.r[c0 + i] *= g;
        }
    }
}

void fadeOut(LoopBuffer& buf, double from, double to) {
    for (size_t i = 0; i < buf.frames(); ++i) {
        double t = static_cast<double>(i) / buf.rate;
        if (t < from) continue;
        float g = t >= to ? 0.0f : static_cast<float>(0.5 + 0.5 * std::cos(3.14159265358979 * (t - from) / (to - from)));
        buf.l[i] *= g;
        buf.r[i] *= g;
    }
}

float peakOf(const LoopBuffer& buf) {
    float m = 0;
    for (size_t i = 0; i < buf.frames(); ++i) m = std::max(m, std::max(std::fabs(buf.l[i]), std::fabs(buf.r[i])));
    return m;
}

double rmsDb(const LoopBuffer& buf, double from, double to) {
    size_t a = static_cast<size_t>(std::max(0.0, from) * buf.rate);
    size_t b = std::min(buf.frames(), static_cast<size_t>(std::max(0.0, to) * buf.rate));
    double s = 0;
    for (size_t i = a; i < b; ++i) s += buf.l[i] * buf.l[i] + buf.r[i] * buf.r[i];
    if (b <= a || s <= 0) return -200;
    return 10 * std::log10(s / (2.0 * static_cast<double>(b - a)));
}

}  // namespace cg
