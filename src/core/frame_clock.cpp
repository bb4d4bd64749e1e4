// The engine's clock (system or fake) and the frame-rate measurement that
// the frame function runs once per frame.
#include "core/frame_clock.h"

#include <cmath>
#include <ctime>

#include "core/platform.h"

double fps = 40.0, fpss = 40.0;
double benchmarkfps = 0.0;
float MinFPS = 25.0f, MaxFPS = 2000.0f;
uint32_t ennyitvarfpsszamelott = 6;
uint32_t idofpsszamit = 0;
double mostido = 0.0, regiido = 0.0;

namespace {

struct FakeClock {
    bool on;
    double now, step;
};
FakeClock fake = {false, 0.0, 0.0};

double fakeClock() { return fake.now; }

}  // namespace

double (*vx_clockSource)() = vx_systemClock;

double jelenlegi_ido() { return vx_clockSource(); }

void vx_useFakeClock(double start, double step) {
    fake = {true, start, step};
    vx_clockSource = fakeClock;
}

void vx_useSystemClock() {
    fake.on = false;
    vx_clockSource = vx_systemClock;
}

void vx_clockFrameDone() {
    if (fake.on) fake.now += fake.step;
}

// Milliseconds of the clock, so that two runs a moment apart differ; a fake
// clock gives the same seed every run.
unsigned vx_clockSeed() {
    const double t = vx_clockSource();
    if (!std::isfinite(t)) return 0;
    return static_cast<unsigned>(static_cast<uint64_t>(std::fabs(t) * 1000.0));
}

// fps = (N + 1) / time of the last N + 2 frames, measured every N + 2 frames;
// the clock is read only then. fpss is fps clamped, on every frame.
void vx_measureFrameRate() {
    if (ennyitvarfpsszamelott == 0) ennyitvarfpsszamelott = 1;
    const uint32_t n = ennyitvarfpsszamelott;
    const uint32_t k = idofpsszamit++;
    if (k > n) {
        idofpsszamit = 0;
        mostido = jelenlegi_ido();
        if (regiido < 1.0) regiido = mostido - 0.2;  // first measurement of the run
        if (mostido - regiido != 0.0) {
            fps = (n + 1) / (mostido - regiido);
            benchmarkfps = fps;
        }
        regiido = mostido;
    }
    fpss = fps;
    if (fpss < MinFPS) fpss = MinFPS;
    if (fpss > MaxFPS) fpss = MaxFPS;
}
