// Per-model setters of the depth-of-field, special-tint, blend, polygon-range,
// occlusion and tessellation tables.
#include "resources/model_settings.h"

#include "resources/resource_tables.h"

namespace {

// An unsigned check, so one comparison against MAX_MODELL rejects every out-of-range number.
bool validModel(uint32_t m) { return m < static_cast<uint32_t>(MAX_MODELL); }
bool validLimb(uint32_t l) { return l < static_cast<uint32_t>(MAX_LIMB); }
// The stride-255 per-limb arrays have no element for limb 255.
bool validStrideLimb(uint32_t l) { return l < static_cast<uint32_t>(LIMB_STRIDE); }

}  // namespace

// An out-of-range model changes nothing; on is stored as 0 or 1, and the two distances are stored
// as given.
void ModellDofParam(uint32_t model, bool on, uint8_t focus, uint8_t second) {
    if (model >= static_cast<uint32_t>(MAX_MODELL)) return;
    ModellDofLehetE[model] = on ? 1 : 0;
    ModellDofTavolsagok[model][VX_DOF_FOCUS] = focus;
    ModellDofTavolsagok[model][VX_DOF_SECOND] = second;
}

// Sets the flag and the colour together; ModellTorol clears both through
// ModellSpecialisSzinezesTorol before anything else.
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

// Writes alpha a into limb slots 0..254 whether or not the model has that many limbs.
void ModellAlphaBlend(uint32_t m, float a) {
    if (!validModel(m)) return;
    for (int l = 0; l < 255; ++l) ModellekLimbTulajdonsagai[m][l][VX_LIMB_BLEND] = a;
}

// Returns 0 for an out-of-range model or limb. The stored value is cut to its low 32 bits and read
// as signed, so 0x80000000 comes back negative.
int32_t LimbElsoPoly(uint32_t m, uint32_t l) {
    if (!validModel(m) || !validLimb(l)) return 0;
    return static_cast<int32_t>(static_cast<uint32_t>(ModellekLimbTulajdonsagaiO[m][l][VX_LIMB_FIRST_POLY]));
}

int32_t LimbUtolsoPoly(uint32_t m, uint32_t l) {
    if (!validModel(m) || !validLimb(l)) return 0;
    return static_cast<int32_t>(static_cast<uint32_t>(ModellekLimbTulajdonsagaiO[m][l][VX_LIMB_LAST_POLY]));
}

// v is sign-extended, so -1 stores 2^64-1; ModellTorol then finds last beyond the pool cursor and
// leaves the pool alone.
void LimbElsoPolyMegad(uint32_t m, uint32_t l, int32_t v) {
    if (!validModel(m) || !validLimb(l)) return;
    ModellekLimbTulajdonsagaiO[m][l][VX_LIMB_FIRST_POLY] = static_cast<uint64_t>(static_cast<int64_t>(v));
}

void LimbUtolsoPolyMegad(uint32_t m, uint32_t l, int32_t v) {
    if (!validModel(m) || !validLimb(l)) return;
    ModellekLimbTulajdonsagaiO[m][l][VX_LIMB_LAST_POLY] = static_cast<uint64_t>(static_cast<int64_t>(v));
}

// The flag and the four floats are always written. Values for k 8..15 are neither cleared by
// ModellTorol nor copied by ModellKlonoz, which handle only words 0..7.
void ModellEltakarasiAdatokMegad(uint32_t m, bool on, uint32_t value, int8_t k, float f0,
                                 float f1, float f2, float f3) {
    if (!validModel(m)) return;
    ModellEltakarasiInformacioB[m] = on ? 1 : 0;
    // An occluder number outside the list stores nothing; the rest still applies.
    if (k >= 0 && k < 16) ModellEltakarasiInformacioI[m][k] = value;
    float* f = ModellEltakarasiInformacioF[m];
    f[0] = f0;
    f[1] = f1;
    f[2] = f2;
    f[3] = f3;
}

void ModellTrueformLehete(uint32_t m, uint8_t mode) {
    if (validModel(m)) ModellTrueformLehet[m] = mode;
}

// A flat table: model 2, limb 3 is element 2 * LIMB_STRIDE + 3.
void ModellLimbTrueformLehete(uint32_t m, uint32_t l, uint8_t mode) {
    if (validModel(m) && validStrideLimb(l)) ModellLimbTrueformLehet[m * LIMB_STRIDE + l] = mode;
}
