// Projection and camera transform of the 3-D view, and the per-model special
// colour setters.
#pragma once

#include <cstdint>

void felkeszit();
void felkeszit_marad();
void ModellSpecialisSzinezes(int32_t model, float r, float g, float b);
void ModellSpecialisSzinezesTorol(int32_t model);
