// Model instances: placement, rotation, visibility and links between
// models, the angle wrap, two vector helpers and polygon-range thinning.
#pragma once

#include <cstdint>

// A vector of three floats.
struct tagVEKTOR {
    float x, y, z;
};
// A 4x4 float matrix in column-major (OpenGL) order.
struct tagMATRIX {
    float m[16];
};

// Places a model at world (x, y, z): root words 0..2 := x, y, -z.
void Modellelhelyez(uint32_t model, float x, float y, float z);
// Places a model with root words 0..2 := -c, b, -a (the sky's placement form).
void Modellhelye(uint32_t model, float a, float b, float c);
// Turns a model: each angle wrapped into 0..360, stored as 360 minus the angle.
void ModellIve(uint32_t model, float ax, float ay, float az);
// Shows (true) or hides (false) a model.
void Modelllatszik(uint32_t model, bool flag);
// The same as Modelllatszik (a second entry).
void Modellatszik(uint32_t model, bool flag);
// The model takes part in collisions.
void ModellUtkozesEngedelyez(uint32_t model);
// The model no longer takes part in collisions.
void ModellUtkozesLetilt(uint32_t model);
// Does nothing; kept for callers.
void ModellUtkozesFelepit(uint32_t model);
// Links a model to a parent (0 removes the link); the link step applies it.
void ModellLinkel(uint32_t model, uint32_t parent, bool followPosition, bool followYaw,
                  bool followPitchRoll);
// The per-frame link step: linked models follow their parents.
void LinkelesAutomata();
// Brings an angle into 0..360 in place (360 stays 360); non-finite becomes 0.
void wrap(float& angle);
// The same for a double.
void wrap(double& angle);
// out := upper-left 3x3 of the matrix times in.
void VektorElforgat(const tagMATRIX& matrix, const tagVEKTOR& in, tagVEKTOR& out);
// Rotates a point in place by three angles (degrees); order 0 x-y-z, 1 y-x-z, 2 z-y-x.
void PontElforgat3D(float& x, float& y, float& z, float ax, float ay, float az, int8_t order);
// First index 1..n-1 whose entry equals value; 0 when none, n < 1 or list[0] matches.
int linkereses(const uint32_t* list, int n, uint32_t value);
// World position of model m read back from its root record (z un-negated).
tagVEKTOR vx_modelPosition(uint32_t model);
// Pitch, yaw and roll of model m read back from its root record (360 minus
// the stored value).
float vx_pitchOf(uint32_t model);
float vx_yawOf(uint32_t model);
float vx_rollOf(uint32_t model);
// Index 0..360 of a whole-degree table for an angle already in 0..360,
// truncated towards zero (a stray value is clamped, NaN reads 0).
int vx_wholeDegree(float angle);
// Moves model m by d along its facing with the whole-degree tables:
// x += d cos(pitch) sin(yaw), world z += d cos(pitch) cos(yaw); the height
// stays. A non-finite d or a number past the model table moves nothing.
void vx_stepAlongFacing(uint32_t model, float d);
// Halves the pool range [first, end) by keeping every second triangle; returns the count kept.
uint32_t ModellFelfuzEngedely(uint32_t first, uint32_t end);
