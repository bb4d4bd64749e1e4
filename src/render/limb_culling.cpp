// View tests of the limb drawer: a limb's view box and the 1000-triangle
// blocks of the pool against the view, moved by the current model's root; a
// turned model is tested with the cube that holds its box in every rotation.
#include "render/limb_culling.h"

#include <algorithm>
#include <cmath>

#include "core/view_angles.h"
#include "render/draw_inputs.h"
#include "resources/resource_tables.h"
#include "world/cameras.h"
#include "world/visibility.h"

namespace {

// The model is turned: some stored angle is not a whole turn.
bool turned(uint32_t m) {
    const float* root = ModellekLimbTulajdonsagai[m][0];
    for (int i = VX_ROOT_PITCH; i <= VX_ROOT_ROLL; ++i)
        if (std::fmod(root[i], 360.0f) != 0.0f) return true;
    return false;
}

// The block lies wholly inside the model's own triangles (limb 1's first to
// the last limb's last). Otherwise it also holds another model's triangles,
// and its box is that of whichever model was recomputed last.
bool ownBlock(uint32_t m, uint32_t block) {
    const uint32_t limbs = std::min<uint32_t>(ModellekTulajdonsagai[m][VX_HEADER_LIMB_COUNT], MAX_LIMB - 1);
    if (limbs == 0) return false;
    const uint64_t lo = static_cast<uint64_t>(block) * SOKSZOG_BLOKK;
    return lo >= ModellekLimbTulajdonsagaiO[m][1][VX_LIMB_FIRST_POLY] &&
           lo + SOKSZOG_BLOKK - 1 <= ModellekLimbTulajdonsagaiO[m][limbs][VX_LIMB_LAST_POLY];
}

}  // namespace

bool vx_cullsByBox(uint32_t m) { return m > 199 && !EzAModellMindenkeppenLatszik[m]; }

// The boxes are not turned with the model, so a turned model is tested with
// the cube about its origin that holds the box in every rotation.
bool vx_boxVisible(const float box[6]) {
    float b[6] = {box[0], box[1], box[2], box[3], box[4], box[5]};
    if (turned(JelenlegiModell)) {
        float r2 = 0.0f;
        for (int i = 0; i < 3; ++i) {
            const float a =
                std::max(std::fabs(box[VX_VIEWBOX_MIN_X + i]), std::fabs(box[VX_VIEWBOX_MAX_X + i]));
            r2 += a * a;
        }
        const float r = std::sqrt(r2);
        b[VX_VIEWBOX_MIN_X] = b[VX_VIEWBOX_MIN_Y] = b[VX_VIEWBOX_MIN_Z] = -r;
        b[VX_VIEWBOX_MAX_X] = b[VX_VIEWBOX_MAX_Y] = b[VX_VIEWBOX_MAX_Z] = r;
    }
    const float ex = egeszeltolasx, ey = egeszeltolasy, ez = egeszeltolasz;
    return latszikEezaHely(-static_cast<float>(kamerax), -static_cast<float>(kameray),
                           -static_cast<float>(kameraz), xrot, yrot, zrot,
                           b[VX_VIEWBOX_MIN_X] + ex, b[VX_VIEWBOX_MIN_Y] + ey, b[VX_VIEWBOX_MIN_Z] + ez,
                           b[VX_VIEWBOX_MAX_X] + ex, b[VX_VIEWBOX_MAX_Y] + ey, b[VX_VIEWBOX_MAX_Z] + ez) != 0;
}

bool vx_blockVisible(uint32_t block) {
    if (!vx_cullsByBox(JelenlegiModell)) return true;
    // The box table covers the first 7,000,000 pool indices; a pool grown past
    // it has no boxes there, so those blocks are drawn, and so are blocks
    // shared with another model, whose box may be the other model's.
    if (block >= static_cast<uint32_t>(MAX_SOKSZOG_BLOKK)) return true;
    if (!ownBlock(JelenlegiModell, block)) return true;
    return vx_boxVisible(SokszogekKiterjedese[block]);
}
