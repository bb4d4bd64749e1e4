// Cloth wave and falling apart: the wave shifts a limb's pool triangles
// sideways for one draw and puts them back afterwards; falling apart pushes a
// model's triangles away from a centre for good.
#pragma once

#include <cstddef>
#include <cstdint>

// ---- cloth wave ------------------------------------------------------------------
// One save buffer for the whole engine: x and z of the three vertices of each
// waved triangle (six floats per triangle), held between the wave and its undo.
extern float* ruhaAtmenetiStream;
extern uint32_t betoltottstreammeret;        // its size in triangles (0 while there is none)
extern uint8_t ruhaszimnemdinamikusmemoria;  // keep the buffer between waves
extern uint64_t vx_clothSavedCount;          // triangles the last wave saved into it

// Wave on for every limb of the model; amplitudes, phases (degrees), frequency
// in turns per unit of height and phase speed in degrees per 1/60 second.
void RuhaSzimulacioLehet(uint32_t model, float ampX, float ampZ, float phaseX, float phaseZ,
                         double frequency, double phaseSpeed);
// Wave on for one limb (0..254) of the model, with the model's shared parameters.
void RuhaSzimulacioLehetLimb(uint32_t model, uint8_t limb, float ampX, float ampZ, float phaseX,
                             float phaseZ, double frequency, double phaseSpeed);
// Saves and waves the triangles [first, end); frequency in degrees per unit of height.
void BRVO_ruhaszim_BE(uint64_t first, uint64_t end, float ampX, float ampZ,
                      float phaseX, float phaseZ, double frequency);
// Restores the triangles [first, end) from the save buffer.
void BRVO_ruhaszim_KI(uint64_t first, uint64_t end);
// Dents or shatters model m: triangles within radius of the centre move by the
// impulse scaled by strength x (radius - distance), above the floor height.
void ModellSokszogekreEsik(int32_t model, double impulseX, double impulseY, double impulseZ,
                           float centreX, float centreY, float centreZ, float strength,
                           float radius, float floor, bool ignoreFloor, bool snapSeams,
                           bool perVertex);

// Allocator of the save buffer; tests replace it to make allocations fail.
extern void* (*vx_clothMalloc)(size_t);
// Sine-table index (0..360) of a wave angle in degrees; 0 for a non-finite angle.
int vx_waveAngleIndex(float a);
