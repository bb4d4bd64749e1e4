// The engine's one clock and the frame rate measured on it: every reading of
// time goes through the clock source (the show clock, the frame-rate
// measurement, the random seed); fps and its clamped copy fpss are what the
// world, the resources and the renderer scale their steps by.
#pragma once

#include <cstdint>

// Wall-clock seconds with sub-millisecond resolution; only differences count.
// Reads the clock source below.
double jelenlegi_ido();

// The program reads the monotonic system clock; tests install a fake clock.
extern double (*vx_clockSource)();
// Test seam: a fake clock that reads `start` seconds and moves on by `step`
// seconds with every frame drawn, so a run draws the same frames every time.
void vx_useFakeClock(double start, double step);
// Back to the system clock.
void vx_useSystemClock();
// Called at the end of every frame: moves a fake clock on by its step.
void vx_clockFrameDone();
// Seed for rand(), taken from the clock source.
unsigned vx_clockSeed();

// ---- frame rate ------------------------------------------------------------------
extern double fps, fpss;                 // measured rate; the same clamped to MinFPS..MaxFPS
extern double benchmarkfps;
extern float MinFPS, MaxFPS;
extern uint32_t ennyitvarfpsszamelott;   // N: a measurement every N + 2 frames (0 counts as 1)
extern uint32_t idofpsszamit;            // frame counter of the measurement
extern double mostido, regiido;          // clock at this and at the previous measurement

// Counts frames, measures fps every N + 2 frames, clamps fpss.
void vx_measureFrameRate();
