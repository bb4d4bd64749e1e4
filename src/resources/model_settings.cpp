// Per-model setters of the depth-of-field and special-tint tables.
#include "resources/model_settings.h"

#include "resources/resource_tables.h"

void ModellDofParam(uint32_t model, bool on, uint8_t focus, uint8_t second) {
    if (model >= static_cast<uint32_t>(MAX_MODELL)) return;
    ModellDofLehetE[model] = on ? 1 : 0;
    ModellDofTavolsagok[model][0] = focus;
    ModellDofTavolsagok[model][1] = second;
}

void ModellSpecialisSzinezes(int32_t model, float r, float g, float b) {
    if (model < 0 || model >= MAX_MODELL) return;
    modellekSpecialisSzinezes[model] = 1;
    modellekSpecialisSzinezesR[model] = r;
    modellekSpecialisSzinezesG[model] = g;
    modellekSpecialisSzinezesB[model] = b;
}

void ModellSpecialisSzinezesTorol(int32_t model) {
    if (model < 0 || model >= MAX_MODELL) return;
    modellekSpecialisSzinezes[model] = 0;
    modellekSpecialisSzinezesR[model] = 0.0f;
    modellekSpecialisSzinezesG[model] = 0.0f;
    modellekSpecialisSzinezesB[model] = 0.0f;
}
