// Segments 1 to 5: the walker crosses the ground under the first credits, the
// kneeling hero takes its place, the camera closes in, the walker goes on, and
// the title burns in 106 fire emitters laid out from the title bitmap.
#include "render/particle_drawer.h"
#include "show/segments_01_05.h"

#include <cstdint>

#include "render/overlays.h"
#include "resources/resource_tables.h"
#include "show/show_model_numbers.h"
#include "show/show_pictures.h"
#include "show/show_recipes.h"
#include "show/show_state.h"
#include "world/cameras.h"
#include "world/particles.h"
#include "world/physics.h"
#include "world/screen_tint.h"
#include "world/terrain_height.h"

namespace {

// Every row holds exactly 48 cells, each lit ('1') or dark (' ').
constexpr bool wellFormed(const vxTitleRows& t) {
    for (int r = 0; r < VX_TITLE_ROWS; ++r) {
        if (t.row[r][VX_TITLE_COLUMNS] != '\0') return false;
        for (int c = 0; c < VX_TITLE_COLUMNS; ++c)
            if (t.row[r][c] != '1' && t.row[r][c] != ' ') return false;
    }
    return true;
}

constexpr int litCells(const vxTitleRows& t) {
    int n = 0;
    for (int r = 0; r < VX_TITLE_ROWS; ++r)
        for (int c = 0; c < VX_TITLE_COLUMNS; ++c) n += t.row[r][c] == '1';
    return n;
}

}  // namespace

constexpr vxTitleRows VX_TITLE_BITMAP = {{
    "  11    11  1111111  11   11  1111111  11       ",
    "  11    11  11        11 11   11       11       ",
    "   11  11   1111111   11111   1111111  11       ",
    "   11  11   11        11 11   11       11       ",
    "    1111    1111111  11   11  1111111  1111111  ",
}};
static_assert(wellFormed(VX_TITLE_BITMAP), "the title bitmap is 5 rows of 48 cells of '1' or blank");
static_assert(litCells(VX_TITLE_BITMAP) == VX_TITLE_LIT, "the title bitmap lights 106 cells");

void vx_walkerToStart(ShowState& s) {
    const float x = static_cast<float>(s.X64), z = static_cast<float>(s.Z64);
    Modellelhelyez(VX_MODEL_HERO_WALKING, x, TalajMagassagaY(x, z), z);
    const tagVEKTOR w = vx_pos(VX_MODEL_HERO_WALKING);
    vx_cut({w.x, w.y + 1.0f, w.z + 100.0f}, w, 0.9f);
    vx_show(VX_MODEL_HERO_WALKING);
}

// ---- segment 1: the walker and credit images 1 and 2 ---------------------------------

void vx_segment01SetUp(ShowState& s) {
    vx_creditCreate(30, 0.1f, 0.7f, 0.6f, 0.5f, VX_CREDIT_IMAGES[0], false);
    vx_creditCreate(31, 0.6f, 0.2f, 0.5f, 0.5f, VX_CREDIT_IMAGES[1], false);
    vx_fadeToWhite(30, 0.3f);
    vx_walkerToStart(s);
}

void vx_segment01Frame(ShowState& s) {
    vx_creditCompensate();
    if (vx_showTime(s) > 9.0) {
        ModellLoopolhatLetilt[VX_MODEL_HERO_WALKING] = 1;
        vx_fadeToBlack(30, 0.3f);
        vx_fadeToWhite(31, 0.3f);
    } else if (vx_showTime(s) > 6.0) {
        vx_fadeToWhite(30, 0.3f);
    }
    vx_walkOnGround(-1.0f);
    const tagVEKTOR w = vx_pos(VX_MODEL_HERO_WALKING);
    vx_glide({w.x, w.y + 1.0f, w.z + 10.0f}, w, 0.061f, 0.9f);
}

// ---- segment 2: the kneeling hero where the walker was ----------------------------

void vx_segment02SetUp(ShowState&) {
    vx_fadeToBlack(30, 0.3f);
    vx_hide(VX_MODEL_HERO_WALKING);
    vx_show(VX_MODEL_HERO_KNEELING);
    ModellLoopolhatLetilt[VX_MODEL_HERO_KNEELING] = 1;
    const tagVEKTOR w = vx_pos(VX_MODEL_HERO_WALKING);
    Modellelhelyez(VX_MODEL_HERO_KNEELING, w.x, w.y, w.z);
}

// The camera follows the hidden walker on, past the kneeling hero.
void vx_segment02Frame(ShowState& s) {
    vx_creditCompensate();
    vx_fadeToBlack(30, 0.3f);
    if (vx_showTime(s) > 12.0) vx_fadeToBlack(31, 0.3f);
    ModellLoopolhatLetilt[VX_MODEL_HERO_WALKING] = 1;
    vx_walkOnGround(-1.0f);
    const tagVEKTOR w = vx_pos(VX_MODEL_HERO_WALKING);
    vx_glide({w.x, w.y + 1.0f, w.z + 10.0f}, w, 0.068f, 0.9f);
}

// ---- segment 3: close glide on the kneeling hero -----------------------------------

void vx_segment03SetUp(ShowState&) {
    vx_fadeToBlack(31, 0.3f);
    KameraVektorokTorol();
    const tagVEKTOR k = vx_pos(VX_MODEL_HERO_KNEELING);
    Modellelhelyez(VX_MODEL_HERO_WALKING, k.x, TalajMagassagaY(k.x, k.z), k.z);
    const tagVEKTOR w = vx_pos(VX_MODEL_HERO_WALKING);
    vx_cut({w.x, w.y + 2.0f, w.z - 4.0f}, {w.x, w.y + 2.0f, w.z}, 0.9f);
}

void vx_segment03Frame(ShowState&) {
    vx_creditCompensate();
    const tagVEKTOR w = vx_pos(VX_MODEL_HERO_WALKING);
    vx_glide({w.x, w.y + 2.0f, w.z - 1.0f}, {w.x, w.y + 2.2f, w.z}, 0.018f, 0.9f);
}

// ---- segment 4: the hidden walker goes on past the kneeling hero ------------------

void vx_segment04SetUp(ShowState& s) {
    AtfedesTorol(30);
    AtfedesTorol(31);
    KameraVektorokTorol();
    // The ground height is the one at the kneeling hero, not 10 further on.
    const tagVEKTOR k = vx_pos(VX_MODEL_HERO_KNEELING);
    Modellelhelyez(VX_MODEL_HERO_WALKING, k.x, TalajMagassagaY(k.x, k.z), k.z + 10.0f);
    const tagVEKTOR w = vx_pos(VX_MODEL_HERO_WALKING);
    s.opening.zs = w.z;
    vx_cut({w.x, w.y + 5.0f, s.opening.zs - 5.0f}, {w.x, w.y, s.opening.zs - 15.0f}, 0.9f);
}

void vx_segment04Frame(ShowState& s) {
    vx_walkOnGround(-1.0f);
    const tagVEKTOR w = vx_pos(VX_MODEL_HERO_WALKING);
    vx_glide({w.x, w.y + 5.0f, w.z - 5.0f}, {w.x, w.y, s.opening.zs - 35.0f}, 0.12f, 0.9f);
}

// ---- segment 5: the title -----------------------------------------------------------

// The letters lie flat 2 above the walker: 0.125 per column towards -x,
// 0.2 per row towards +z; the lit cells get emitters 1..106 in reading order.
void vx_segment05SetUp(ShowState& s) {
    AtfedesCsinal(30, -0.1f, 0.1f, 1.2f, 1.2f, "rgba_titl.bmp", 0, 0, 0, 1.0f, 2);
    ReszecskeTorol(1);
    ReszecskeTorol(2);
    const tagVEKTOR w = vx_pos(VX_MODEL_HERO_WALKING);
    const double x0 = w.x + 6.5, y0 = w.y, z0 = w.z - 10.0;
    s.opening.titleEmitters = 0;
    for (int r = 0; r < VX_TITLE_ROWS; ++r)
        for (int c = 0; c < VX_TITLE_COLUMNS; ++c) {
            if (VX_TITLE_BITMAP.row[r][c] != '1') continue;
            const uint32_t n = ++s.opening.titleEmitters;
            TexturazottReszecskeLetrehoz(n, static_cast<float>(x0 - 4.0 - 0.125 * c), static_cast<float>(y0 + 2.0),
                                         static_cast<float>(z0 + 2.0 + 0.2 * r), 0.5f, 1.0f, 0.5f, 1, 1.0f,
                                         1.0f, 1.0f, 2.0f, "fust_tuzes.tga", 0.2f, 64);
        }
    ygravitacio = -0.1f;
    ReszecskekEloreCachel();  // the letters stand burning in the first frame
}

void vx_segment05Frame(ShowState& s) {
    vx_creditCompensate();
    if (vx_showTime(s) > 26.0)
        vx_fadeToBlack(30, 0.3f);
    else
        vx_fadeToWhite(30, 0.3f);
    // Flicker: red 0.9 to 3.8 in tenths.
    renderelessziner = 0.9f + vx_randomTenths(30);
    renderelesszineg = renderelesszineb = 0.9f;
    renderelesszinevalt = 1.0f;
    vx_hide(VX_MODEL_HERO_KNEELING);
    vx_walkOnGround(0.2f);
    const tagVEKTOR w = vx_pos(VX_MODEL_HERO_WALKING);
    KameraIdeUsztat(w.x, w.y + 5.0f, w.z - 5.0f, w.x, w.y, s.opening.zs - 28.0f, 0.12f, 0.9f);
    if (vx_showTime(s) > 27.0) {
        // New flames are born at the world origin; those in flight burn out.
        for (s.i = 1; s.i <= 383; ++s.i) ReszecskeElhelyez(s.i, 0, 0, 0);
        renderelessziner = renderelesszineg = renderelesszineb = 1.0f;
    }
    KameraIdeUsz();
}
