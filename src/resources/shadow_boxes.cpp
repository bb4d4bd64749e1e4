// Stretches the view boxes of shadow-casting models to the ground plane.
#include "resources/shadow_boxes.h"

#include "resources/resource_tables.h"

namespace {

constexpr uint64_t kBlock = 1000;  // pool indices per view-box block

inline bool validModel(uint32_t m) { return m < static_cast<uint32_t>(MAX_MODELL); }

// A box (minimum x, y, z, maximum x, y, z) reaches the plane y = 0.
inline void stretchToGround(float* box) {
    if (box[VX_VIEWBOX_MIN_Y] > 0.0f) box[VX_VIEWBOX_MIN_Y] = 0.0f;
    if (box[VX_VIEWBOX_MAX_Y] < 0.0f) box[VX_VIEWBOX_MAX_Y] = 0.0f;
}

}  // namespace

// Every block that holds a triangle of the limb (from its first polygon up
// to, not including, its last), and the limb's own box, reach down (or up)
// to y = 0, where the shadow lies. The block boxes cover pool indices below
// 7,000,000; a limb past them has only its own box stretched.
void VetettArnyekLathatosagREBUILDauto(uint32_t m) {
    if (!validModel(m)) return;
    if (!ModellnekVanNullabanArnyeka[m] && !ModellnekVanNullabanSpecialisArnyeka[m]) return;
    uint32_t limbs = ModellekTulajdonsagai[m][VX_HEADER_LIMB_COUNT];
    if (limbs > static_cast<uint32_t>(MAX_LIMB - 1)) limbs = MAX_LIMB - 1;
    for (uint32_t l = 1; l <= limbs; ++l) {
        const uint64_t first = ModellekLimbTulajdonsagaiO[m][l][VX_LIMB_FIRST_POLY];
        const uint64_t last = ModellekLimbTulajdonsagaiO[m][l][VX_LIMB_LAST_POLY];
        stretchToGround(SokszogekKiterjedeseREV2[m][l]);
        if (first >= last) continue;
        // The stretch is the same for every triangle of a block, so each
        // block is visited once.
        const uint64_t lastBlock = (last - 1) / kBlock;
        for (uint64_t b = first / kBlock; b <= lastBlock && b < static_cast<uint64_t>(MAX_SOKSZOG_BLOKK); ++b)
            stretchToGround(SokszogekKiterjedese[b]);
    }
}

void VetettArnyekLathatosagREBUILDautoMindenModell() {
    for (uint32_t m = 0; m < static_cast<uint32_t>(MAX_MODELL); ++m)
        if (ModellekTulajdonsagai[m][VX_HEADER_LOADED] == 1) VetettArnyekLathatosagREBUILDauto(m);
}
