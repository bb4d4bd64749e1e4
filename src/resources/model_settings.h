// Per-model setters that only write resource tables: depth of field and the
// special tint. Model numbers come from scripts and "engine.in": numbers
// outside the table are ignored.
#pragma once

#include <cstdint>

// Depth of field of a model: on, focus distance and second distance.
void ModellDofParam(uint32_t model, bool on, uint8_t focus, uint8_t second);
// Special tint on with colour (r, g, b).
void ModellSpecialisSzinezes(int32_t model, float r, float g, float b);
// Special tint off; the stored colour is cleared.
void ModellSpecialisSzinezesTorol(int32_t model);
