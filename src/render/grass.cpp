// Grass: the blades of models 1 and 2 swaying in the wind, with a backup of
// their original vertex positions. Everything here works on the shared
// polygon pool; the vertex buffers of a model whose blades moved are marked
// out of date so that the next frame draws the moved blades.
#include "render/grass.h"

#include <cmath>
#include <cstdlib>

#include "render/terrain_drawer.h"
#include "resources/resource_tables.h"
#include "world/instances.h"

float FuvekTavoli[65536];
float FuvekKozeli[65536];
uint32_t atmasolmeret = 0, atmasolmeretm = 0;
double SzelXjelenleg = 0.0;

namespace {

static_assert(FUSZAL_MAX_SOKSZOG * 9 <= 65536, "the backups hold every handled polygon");

constexpr uint32_t kFar = 1, kNear = 2;

// Polygon range of a blade model as its limbs give it now: from the first
// polygon of limb 1 for |first - last| polygons, last being the last polygon
// of its last limb (low 32 bits of the limb words), at most 4096. The very
// last polygon is therefore not part of the range.
struct Range {
    uint32_t first, count;
};

Range bladeRange(uint32_t m) {
    const uint32_t limbs = ModellekTulajdonsagai[m][VX_HEADER_LIMB_COUNT];
    if (limbs >= MAX_LIMB) return {0, 0};
    const uint32_t first = static_cast<uint32_t>(ModellekLimbTulajdonsagaiO[m][1][VX_LIMB_FIRST_POLY]);
    const uint32_t last = static_cast<uint32_t>(ModellekLimbTulajdonsagaiO[m][limbs][VX_LIMB_LAST_POLY]);
    const int64_t span = std::llabs(static_cast<int64_t>(first) - static_cast<int64_t>(last));
    return {first, static_cast<uint32_t>(span < FUSZAL_MAX_SOKSZOG ? span : FUSZAL_MAX_SOKSZOG)};
}

// The polygons that a restore or sway with `stored` polygons may touch: never
// past the model's current range (the model may have been reloaded smaller
// since the backup) nor past the pool.
Range handled(uint32_t m, uint32_t stored) {
    Range r = bladeRange(m);
    if (stored < r.count) r.count = stored;
    if (!Modellek || r.first >= MAX_SOKSZOGEK) return {r.first, 0};
    if (r.count > MAX_SOKSZOGEK - r.first) r.count = MAX_SOKSZOGEK - r.first;
    return r;
}

// Counts the model's polygons and, from 3 on, copies their positions.
void saveModel(uint32_t m, float* backup, uint32_t& count) {
    count = bladeRange(m).count;
    if (count < 3) return;
    const Range r = handled(m, count);
    for (uint32_t k = 0; k < r.count; ++k) {
        const float* v = Modellek[r.first + k]->v;
        for (int vert = 0; vert < 3; ++vert)
            for (int c = 0; c < 3; ++c) backup[9 * k + 3 * vert + c] = v[8 * vert + 5 + c];
    }
}

void restoreModel(uint32_t m, const float* backup, uint32_t count) {
    if (count < 3) return;
    const Range r = handled(m, count);
    for (uint32_t k = 0; k < r.count; ++k) {
        float* v = Modellek[r.first + k]->v;
        for (int vert = 0; vert < 3; ++vert)
            for (int c = 0; c < 3; ++c) v[8 * vert + 5 + c] = backup[9 * k + 3 * vert + c];
    }
    if (r.count) ModellekTulajdonsagai[m][VX_HEADER_BUFFERS_CURRENT] = 0;  // they hold the old positions
}

void swayModel(uint32_t m, uint32_t count) {
    SzelXjelenleg += 128.0 * SzelX;
    wrap(SzelXjelenleg);
    const double s = std::sin(SzelXjelenleg / 180.0 * 3.14);
    const Range r = handled(m, count);
    for (uint32_t k = 0; k < r.count; ++k) {
        float* v = Modellek[r.first + k]->v;
        for (int vert = 0; vert < 3; ++vert) {
            // Compared as floats: a vertex stored at 0.1 stays where it is.
            const float y = v[8 * vert + 6];
            float& x = v[8 * vert + 5];
            if (y > 0.1f) {
                x += 4.0 * Szelero * s;
                if (y > 0.4f) x += 10.0 * Szelero * s;
            }
        }
    }
    if (r.count) ModellekTulajdonsagai[m][VX_HEADER_BUFFERS_CURRENT] = 0;  // they hold the old positions
}

}  // namespace

void FuszalakFelkeszit() {
    saveModel(kFar, FuvekTavoli, atmasolmeret);
    saveModel(kNear, FuvekKozeli, atmasolmeretm);
}

void FuszalakEredeti() {
    restoreModel(kFar, FuvekTavoli, atmasolmeret);
    restoreModel(kNear, FuvekKozeli, atmasolmeretm);
}

void FuszalakUjraAnimal() {
    swayModel(kFar, atmasolmeret);
    swayModel(kNear, atmasolmeretm);
}
