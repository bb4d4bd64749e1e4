// Segments 6 to 26 of the show (see segments_06_26.h): the ship over the hero,
// the formation flights, the rocks, the running animal with its dust, the fade
// to black and back, and the picture in picture beside the kneeling hero.
#include "core/view_angles.h"
#include "render/particle_drawer.h"
#include "show/segments_06_26.h"

#include <cstdint>

#include "render/overlays.h"
#include "render/post_processing.h"
#include "resources/model_settings.h"
#include "resources/resource_tables.h"
#include "show/show_model_numbers.h"
#include "show/show_pictures.h"
#include "show/show_recipes.h"
#include "show/show_state.h"
#include "world/animation.h"
#include "world/cameras.h"
#include "world/particles.h"
#include "world/physics.h"
#include "world/screen_tint.h"
#include "world/terrain_height.h"

namespace {

// The running animal's dust.
constexpr uint32_t kDust = 1;

// World x of map column i and world z of map row j.
float X(uint32_t i) { return static_cast<float>(KonvertMapBolKordinataBaX(i)); }
float Z(uint32_t j) { return static_cast<float>(KonvertMapBolKordinataBaY(j)); }

void hideShips() {
    for (uint32_t m = VX_MODEL_SHIPS_FIRST; m <= VX_MODEL_SHIPS_LAST; ++m) vx_hide(m);
}

// Shows model m standing on cell (i, j).
void standOn(uint32_t m, int i, int j) {
    vx_show(m);
    ModellHelyePalyan(static_cast<int>(m), i, j, 0.0f);
}

// Shows model m turned (0, yaw, 0).
void showTurned(uint32_t m, float yaw) {
    vx_show(m);
    ModellIve(m, 0.0f, yaw, 0.0f);
}

// Rock 99 hidden, shown and stood on cell (64, 64) again.
void rockAgain() {
    vx_hide(VX_MODEL_ROCK_RUBBLE);
    standOn(VX_MODEL_ROCK_RUBBLE, 64, 64);
}

// The three ships 30 above cell (i, j): a V pointing towards +x, 205 leading.
void shipFormation(int i, int j) {
    for (uint32_t m = VX_MODEL_SHIPS_FIRST; m <= VX_MODEL_SHIPS_LAST; ++m) standOn(m, i, j);
    const tagVEKTOR c = vx_pos(VX_MODEL_SHIP_LEAD);
    Modellelhelyez(VX_MODEL_SHIP_LEFT, c.x - 10.0f, c.y + 30.0f, c.z - 10.0f);
    Modellelhelyez(VX_MODEL_SHIP_RIGHT, c.x - 10.0f, c.y + 30.0f, c.z + 10.0f);
    Modellelhelyez(VX_MODEL_SHIP_LEAD, c.x, c.y + 30.0f, c.z);
    for (uint32_t m = VX_MODEL_SHIPS_FIRST; m <= VX_MODEL_SHIPS_LAST; ++m) ModellIve(m, 0.0f, 0.0f, 0.0f);
}

// One frame of the formation's flight: f units per second towards +x, the
// left ship rising and the lead sinking by 0.1 per second.
void shipFlight(float f) {
    const float dx = vx_perSecond(f), dy = vx_perSecond(0.1f);
    tagVEKTOR p = vx_pos(VX_MODEL_SHIP_LEFT);
    Modellelhelyez(VX_MODEL_SHIP_LEFT, p.x + dx, p.y + dy, p.z);
    p = vx_pos(VX_MODEL_SHIP_LEAD);
    Modellelhelyez(VX_MODEL_SHIP_LEAD, p.x + dx, p.y - dy, p.z);
    p = vx_pos(VX_MODEL_SHIP_RIGHT);
    Modellelhelyez(VX_MODEL_SHIP_RIGHT, p.x + dx, p.y, p.z);
}

// A ship flies along -z at 6 per second, 30 above the ground under it.
void shipOverGround(uint32_t m) {
    tagVEKTOR p = vx_pos(m);
    Modellelhelyez(m, p.x, p.y, p.z - vx_perSecond(6.0f));
    p = vx_pos(m);
    Modellelhelyez(m, p.x, TalajMagassagaY(p.x, p.z) + 30.0f, p.z);
}

void dustFollows() {
    const tagVEKTOR a = vx_pos(VX_MODEL_ANIMAL_RUNNING);
    ReszecskeElhelyez(kDust, a.x, a.y + 0.2f, a.z);
}

// The running animal shown on cell (i, j), facing its run towards +z.
void runningAnimal(int i, int j) {
    standOn(VX_MODEL_ANIMAL_RUNNING, i, j);
    ModellIve(VX_MODEL_ANIMAL_RUNNING, 0.0f, 180.0f, 0.0f);
}

// One frame of its run: 6 per second towards +z at constant height, the dust behind.
void animalRuns() {
    const tagVEKTOR a = vx_pos(VX_MODEL_ANIMAL_RUNNING);
    Modellelhelyez(VX_MODEL_ANIMAL_RUNNING, a.x, a.y, a.z + vx_perSecond(6.0f));
    dustFollows();
}

// The previous animal shots end: both animals hidden, the dust off.
void animalsAway() {
    vx_hide(VX_MODEL_ANIMAL_STANDING);
    vx_hide(VX_MODEL_ANIMAL_RUNNING);
    ReszecskeKikapcsolENGINELVL(kDust);
}

// A figure hangs below the lead ship, `drop` under it and 4 ahead.
void hangBelowLead(uint32_t m, float drop) {
    const tagVEKTOR c = vx_pos(VX_MODEL_SHIP_LEAD);
    Modellelhelyez(m, c.x + 4.0f, c.y - drop, c.z);
}

// One pass of the picture in picture: the inner shot on the figure below the
// ships, the main shot on the kneeling hero; both cameras drift with s.
void pipPass(ShowState& st, vxPipPass inner, vxPipPass main) {
    st.s06.s += vx_perSecond(0.01f);
    const float s = st.s06.s;
    const tagVEKTOR f = vx_pos(VX_MODEL_DECKHAND_HANGING), lead = vx_pos(VX_MODEL_SHIP_LEAD),
                    k = vx_pos(VX_MODEL_HERO_KNEELING);
    const vxShot innerShot = {{f.x + 2.0f - 2.0f * s, f.y + 3.0f, lead.z + 1.0f},
                              {f.x, f.y + 3.3f, f.z - 0.2f}, 0.7f};
    const vxShot mainShot = {{k.x - 0.3f, k.y + 3.2f, k.z - 0.7f - s}, {k.x - 0.3f, k.y + 3.0f, k.z}, 0.9f};
    vx_pipFrame(st, innerShot, inner, mainShot, main);
}

}  // namespace

// ---- segment 6: the hero looks up as a ship crosses the sky ------------------------

// The title ends: gravity and tint back, its emitters deleted, its picture gone.
// The ship starts 60 towards +z at the ground height of row 94; its first
// frame lifts it to 30 above the ground where it is.
void vx_segment06SetUp(ShowState& s) {
    ygravitacio = -0.3f;
    renderelessziner = renderelesszineg = renderelesszineb = 1.0f;
    vx_hide(VX_MODEL_HERO_KNEELING);
    for (s.i = 1; s.i <= 383; ++s.i) ReszecskeTorol(s.i);
    AtfedesTorol(30);

    vx_show(VX_MODEL_HERO_LOOKING_UP);
    vx_show(VX_MODEL_SHIP_LEFT);
    const float x64 = static_cast<float>(s.X64), z64 = static_cast<float>(s.Z64);
    Modellelhelyez(VX_MODEL_HERO_LOOKING_UP, x64, TalajMagassagaY(x64, z64), z64);
    Modellelhelyez(VX_MODEL_SHIP_LEFT, x64, TalajMagassagaY(x64, Z(94)), z64 + 60.0f);
    ModellDofParam(VX_MODEL_SHIP_LEFT, true, 1, 1);

    KameraVektorokTorol();
    const tagVEKTOR h = vx_pos(VX_MODEL_HERO_LOOKING_UP);
    vx_cut({h.x, h.y + 1.0f, h.z - 2.0f}, {h.x, h.y + 2.0f, h.z}, 0.9f);
    KameraVektorokTorol();

    vx_creditCreate(30, 0.1f, 0.4f, 0.8f, 0.8f, VX_CREDIT_IMAGES[2], false);
    vx_creditCreate(31, 0.1f, 0.3f, 0.8f, 0.8f, VX_CREDIT_IMAGES[3], false);
}

void vx_segment06Frame(ShowState& s) {
    vx_creditCompensate();
    shipOverGround(VX_MODEL_SHIP_LEFT);
    if (vx_showTime(s) < 33.0) vx_fadeToWhite(30, 0.3f);
    if (vx_showTime(s) > 35.0 && vx_showTime(s) < 39.0) {
        vx_fadeToBlack(30, 0.3f);
        vx_fadeToWhite(31, 0.3f);
    }
    if (vx_showTime(s) > 39.0) vx_fadeToBlack(31, 0.3f);
    vx_show(VX_MODEL_SHIP_LEFT);
    const tagVEKTOR h = vx_pos(VX_MODEL_HERO_LOOKING_UP);
    vx_glide({h.x, h.y + 1.8f, h.z - 1.0f}, {h.x, h.y + 4.8f, h.z}, 0.01f, 0.9f);
}

// ---- segment 7: three ships abreast above rock 207, the camera shaking ---------------

void vx_segment07SetUp(ShowState&) {
    vx_hide(VX_MODEL_HERO_WALKING);
    vx_hide(VX_MODEL_HERO_KNEELING);
    vx_hide(VX_MODEL_HERO_LOOKING_UP);
    ModellDofParam(VX_MODEL_SHIP_LEFT, false, 0, 0);
    AtfedesTorol(30);
    AtfedesTorol(31);
    for (uint32_t m = VX_MODEL_SHIPS_FIRST; m <= VX_MODEL_SHIPS_LAST; ++m) vx_show(m);
    standOn(VX_MODEL_ROCK_MAIN_SPIRE, 64, 64);
    const tagVEKTOR r = vx_pos(VX_MODEL_ROCK_MAIN_SPIRE);
    Modellelhelyez(VX_MODEL_SHIP_LEFT, r.x - 10.0f, r.y + 30.0f, r.z);
    Modellelhelyez(VX_MODEL_SHIP_LEAD, r.x, r.y + 30.0f, r.z);
    Modellelhelyez(VX_MODEL_SHIP_RIGHT, r.x + 10.0f, r.y + 30.0f, r.z);
    // The outer ships may blur, the lead stays sharp.
    ModellDofParam(VX_MODEL_SHIP_LEFT, true, 1, 1);
    ModellDofParam(VX_MODEL_SHIP_LEAD, false, 0, 0);
    ModellDofParam(VX_MODEL_SHIP_RIGHT, true, 1, 1);
    KameraVektorokTorol();
    const tagVEKTOR c = vx_pos(VX_MODEL_SHIP_LEAD);
    vx_cut({c.x, c.y - 10.0f, c.z - 35.0f}, c, 0.9f);
    KameraVektorokTorol();
}

// The lead sinks and falls behind; the look-at target jumps every frame among
// ten values 5.0 .. 4.1 left of it, which the glide turns into a shake.
void vx_segment07Frame(ShowState& s) {
    shipOverGround(VX_MODEL_SHIP_LEFT);
    shipOverGround(VX_MODEL_SHIP_RIGHT);
    tagVEKTOR c = vx_pos(VX_MODEL_SHIP_LEAD);
    Modellelhelyez(VX_MODEL_SHIP_LEAD, c.x, c.y - vx_perSecond(1.0f), c.z - vx_perSecond(5.0f));
    c = vx_pos(VX_MODEL_SHIP_LEAD);
    const tagVEKTOR look = {c.x - 5.0f + vx_randomTenths(10), c.y, c.z};
    if (vx_showTime(s) < 50.0)
        vx_glide({c.x, c.y - 5.0f, c.z - 25.0f}, look, 0.04f, 0.9f);
    else
        vx_glide({c.x, c.y - 5.0f, c.z - 35.0f}, look, 0.06f, 0.9f);
}

// ---- segment 8: rock 99 on cell (64, 64), the camera low over the land -------------

// The camera heights are world heights, not heights above the ground.
void vx_segment08SetUp(ShowState&) {
    for (uint32_t m = VX_MODEL_SHIPS_FIRST; m <= VX_MODEL_SHIPS_LAST; ++m) {
        vx_hide(m);
        ModellDofParam(m, false, 0, 0);
    }
    KameraVektorokTorol();
    standOn(VX_MODEL_ROCK_RUBBLE, 64, 64);
    vx_cut({X(60), 1.8f, Z(80)}, {X(61), 1.1f, Z(84)}, 0.7f);
}

void vx_segment08Frame(ShowState&) { vx_glide({X(60), 2.0f, Z(80)}, {X(61), 3.0f, Z(60)}, 0.1f, 0.7f); }

// ---- segment 9: the ships stand abreast over cell (40, 70) ---------------------------

void vx_segment09SetUp(ShowState&) {
    rockAgain();
    KameraVektorokTorol();
    for (uint32_t m = VX_MODEL_SHIPS_FIRST; m <= VX_MODEL_SHIPS_LAST; ++m) standOn(m, 40, 70);
    const tagVEKTOR c = vx_pos(VX_MODEL_SHIP_LEAD);
    Modellelhelyez(VX_MODEL_SHIP_LEFT, c.x - 10.0f, c.y + 30.0f, c.z);
    Modellelhelyez(VX_MODEL_SHIP_RIGHT, c.x + 10.0f, c.y + 30.0f, c.z);
    Modellelhelyez(VX_MODEL_SHIP_LEAD, c.x, c.y + 30.0f, c.z);
    for (uint32_t m = VX_MODEL_SHIPS_FIRST; m <= VX_MODEL_SHIPS_LAST; ++m) ModellIve(m, 0.0f, 45.0f, 0.0f);
    vx_cut({X(62), 2.0f, Z(90)}, vx_pos(VX_MODEL_SHIP_LEAD), 0.7f);
}

void vx_segment09Frame(ShowState&) { vx_glide({X(50), 2.0f, Z(92)}, vx_pos(VX_MODEL_SHIP_LEAD), 0.028f, 0.7f); }

// ---- segment 10: the standing animal ----------------------------------------------

// Its animation stops at its last key frame instead of looping.
void vx_segment10SetUp(ShowState&) {
    hideShips();
    ModellLoopolhatLetilt[VX_MODEL_ANIMAL_STANDING] = 1;
    standOn(VX_MODEL_ANIMAL_STANDING, 64, 80);
    rockAgain();
    KameraVektorokTorol();
    const tagVEKTOR a = vx_pos(VX_MODEL_ANIMAL_STANDING);
    vx_cut({X(66), 2.0f, Z(81)}, {a.x, a.y + 3.0f, a.z}, 0.7f);
}

void vx_segment10Frame(ShowState&) {
    const tagVEKTOR a = vx_pos(VX_MODEL_ANIMAL_STANDING);
    vx_glide({X(67), 2.0f, Z(82)}, {a.x, a.y + 1.0f, a.z}, 0.01f, 0.7f);
}

// ---- segment 11: the formation flies over cell (67, 73) ------------------------------

void vx_segment11SetUp(ShowState&) {
    vx_hide(VX_MODEL_ANIMAL_STANDING);
    rockAgain();
    KameraVektorokTorol();
    shipFormation(67, 73);
    const tagVEKTOR c = vx_pos(VX_MODEL_SHIP_LEAD);
    vx_cut({c.x, c.y, c.z - 30.0f}, c, 0.7f);
}

void vx_segment11Frame(ShowState&) {
    shipFlight(6.0f);
    const tagVEKTOR c = vx_pos(VX_MODEL_SHIP_LEAD);
    vx_glide({c.x, vx_pos(VX_MODEL_SHIP_LEFT).y - 8.0f, c.z - 30.0f}, c, 0.07f, 0.7f);
}

// ---- segment 12: the running animal and its dust, the camera rolled -----------------

void vx_segment12SetUp(ShowState&) {
    hideShips();
    runningAnimal(64, 87);
    rockAgain();
    KameraVektorokTorol();
    const tagVEKTOR a = vx_pos(VX_MODEL_ANIMAL_RUNNING);
    vx_cut({a.x + 10.0f, a.y + 3.0f, a.z + 2.0f}, {a.x, a.y + 3.0f, a.z}, 0.7f);
    TexturazottReszecskeLetrehoz(kDust, a.x, a.y, a.z, 2.0f, 2.0f, 2.0f, 1, 0.12f, 0.12f, 0.1f, 3.0f,
                                 "fust_vilagos.tga", 4.0f, 8);
    ReszecskekEloreCachel();
}

// The roll is set between the target and the glide step, which recomputes
// pitch and yaw only.
void vx_segment12Frame(ShowState&) {
    animalRuns();
    const tagVEKTOR a = vx_pos(VX_MODEL_ANIMAL_RUNNING);
    KameraIdeUsztat(a.x + 10.0f, a.y + 4.0f, a.z - 2.0f, a.x, a.y + 3.0f, a.z + 7.0f, 0.12f, 0.7f);
    zrot = 11.0f;
    KameraIdeUsz();
}

// ---- segment 13: the formation over cell (48, 84), the animal running below ---------

void vx_segment13SetUp(ShowState& s) {
    zrot = 0.0f;
    animalsAway();
    KameraVektorokTorol();
    rockAgain();
    shipFormation(48, 84);
    standOn(VX_MODEL_ANIMAL_RUNNING, 68, 76);
    ModellIve(VX_MODEL_ANIMAL_RUNNING, 0.0f, 270.0f, 0.0f);
    KameraVektorokTorol();
    const tagVEKTOR c = vx_pos(VX_MODEL_SHIP_LEAD);
    vx_cut({c.x + 17.0f, vx_pos(VX_MODEL_SHIP_LEFT).y - 8.0f, c.z - 30.0f}, c, 0.7f);
    s.s06.u = 0.0f;
}

// The animal runs towards +x without dust; the look-at point runs ahead.
void vx_segment13Frame(ShowState& s) {
    shipFlight(6.0f);
    const tagVEKTOR a = vx_pos(VX_MODEL_ANIMAL_RUNNING);
    Modellelhelyez(VX_MODEL_ANIMAL_RUNNING, a.x + vx_perSecond(3.0f), a.y, a.z);
    s.s06.u += vx_perSecond(10.0f);
    const tagVEKTOR c = vx_pos(VX_MODEL_SHIP_LEAD);
    vx_glide({c.x, vx_pos(VX_MODEL_SHIP_LEFT).y - 8.0f, c.z - 50.0f}, {c.x + s.s06.u, c.y - 13.0f, c.z}, 0.07f, 0.7f);
}

// ---- segment 14: the running animal, the camera rolled further --------------------

void vx_segment14SetUp(ShowState&) {
    vx_hide(VX_MODEL_ANIMAL_STANDING);
    hideShips();
    runningAnimal(64, 87);
    rockAgain();
    KameraVektorokTorol();
    const tagVEKTOR a = vx_pos(VX_MODEL_ANIMAL_RUNNING);
    vx_cut({a.x + 10.0f, a.y + 3.0f, a.z}, {a.x, a.y + 3.0f, a.z}, 0.7f);
    ReszecskeBekapcsolENGINELVL(kDust);
}

// Here the roll is set after the glide step, for the frame that follows.
void vx_segment14Frame(ShowState&) {
    animalRuns();
    const tagVEKTOR a = vx_pos(VX_MODEL_ANIMAL_RUNNING);
    vx_glide({a.x + 10.0f, a.y + 4.0f, a.z - 4.0f}, {a.x, a.y + 3.0f, a.z}, 0.07f, 0.7f);
    zrot = 20.0f;
}

// ---- segments 15, 17 and 19: a figure below the lead ship, the camera hung on the ships --

namespace {

// One set-up per row: the formation over cell (67, 73) with a figure hung
// below the lead ship, and a cut to the camera hung on the ships, which
// starts one frame's sink below the left ship's height and looks at the lead
// ship plus an offset.
struct CarriedFigureShot {
    int segment;
    uint32_t figure;
    tagVEKTOR look;  // offset from the lead ship of the first look
};
constexpr CarriedFigureShot kCarriedFigureShots[] = {
    {15, VX_MODEL_DECKHAND_HANGING, {0.0f, 5.0f, 0.0f}},
    {17, VX_MODEL_DECKHAND_HANGING, {0.0f, -5.0f, 0.0f}},  // the same figure, seen from closer
    {19, VX_MODEL_DECKHAND_SPEAR, {0.0f, 5.0f, 0.0f}},
};

}  // namespace

// The roll of segment 14 ends here; nothing rolls the camera again before 19.
void vx_carriedFigureSetUp(ShowState& s) {
    for (const CarriedFigureShot& shot : kCarriedFigureShots) {
        if (shot.segment != s.segment) continue;
        zrot = 0.0f;
        animalsAway();
        KameraVektorokTorol();
        rockAgain();
        shipFormation(67, 73);
        showTurned(shot.figure, 270.0f);
        s.s06.v = vx_perSecond(1.0f);
        const tagVEKTOR c = vx_pos(VX_MODEL_SHIP_LEAD), l = vx_pos(VX_MODEL_SHIP_LEFT);
        vx_cut({c.x + 10.0f, l.y + 1.0f - s.s06.v, c.z + 8.0f},
               {c.x + shot.look.x, c.y + shot.look.y, c.z + shot.look.z}, 0.7f);
    }
}

// ---- segment 15: figure 213 below the lead ship ------------------------------------

// Cut every frame: the camera has no inertia and sinks 0.8 per second.
void vx_segment15Frame(ShowState& s) {
    shipFlight(6.0f);
    hangBelowLead(VX_MODEL_DECKHAND_HANGING, 5.0f);
    s.s06.v += vx_perSecond(0.8f);
    const tagVEKTOR c = vx_pos(VX_MODEL_SHIP_LEAD);
    vx_cut({c.x + 16.0f, vx_pos(VX_MODEL_SHIP_LEFT).y + 1.0f - s.s06.v, c.z + 8.0f}, {c.x, c.y + 5.0f, c.z}, 0.7f);
}

// ---- segment 16: the running animal, the camera drifting back --------------------

void vx_segment16SetUp(ShowState& s) {
    hideShips();
    vx_hide(VX_MODEL_DECKHAND_HANGING);
    AnimacioSebessege(VX_MODEL_ANIMAL_RUNNING, 0.014f);
    runningAnimal(64, 87);
    rockAgain();
    KameraVektorokTorol();
    const tagVEKTOR a = vx_pos(VX_MODEL_ANIMAL_RUNNING);
    vx_cut({a.x + 10.0f, a.y + 3.0f, a.z + 2.0f}, {a.x, a.y + 3.0f, a.z}, 0.7f);
    ReszecskeBekapcsolENGINELVL(kDust);
    s.s06.w = 0.0f;
}

void vx_segment16Frame(ShowState& s) {
    animalRuns();
    s.s06.w += vx_perSecond(1.0f);
    const tagVEKTOR a = vx_pos(VX_MODEL_ANIMAL_RUNNING);
    vx_glide({a.x + 10.0f - s.s06.w, a.y + 2.0f, a.z - 2.0f}, {a.x, a.y + 3.0f, a.z + 7.0f}, 0.12f, 0.7f);
}

// ---- segment 17: figure 213 again, seen from closer --------------------------------

void vx_segment17Frame(ShowState& s) {
    shipFlight(6.0f);
    hangBelowLead(VX_MODEL_DECKHAND_HANGING, 4.1f);
    s.s06.v += vx_perSecond(0.6f);
    const tagVEKTOR c = vx_pos(VX_MODEL_SHIP_LEAD);
    vx_cut({c.x + 7.0f, vx_pos(VX_MODEL_SHIP_LEFT).y + 1.0f - s.s06.v, c.z + 2.0f}, {c.x, c.y - 5.0f, c.z}, 0.7f);
}

// ---- segment 18: the running animal from behind -----------------------------------

void vx_segment18SetUp(ShowState&) {
    hideShips();
    vx_hide(VX_MODEL_DECKHAND_HANGING);
    runningAnimal(64, 89);
    rockAgain();
    KameraVektorokTorol();
    const tagVEKTOR a = vx_pos(VX_MODEL_ANIMAL_RUNNING);
    vx_cut({a.x - 10.0f, a.y + 3.0f, a.z - 2.0f}, {a.x, a.y + 3.0f, a.z}, 0.7f);
    ReszecskeBekapcsolENGINELVL(kDust);
}

void vx_segment18Frame(ShowState&) {
    animalRuns();
    const tagVEKTOR a = vx_pos(VX_MODEL_ANIMAL_RUNNING);
    vx_glide({a.x - 6.0f, a.y + 1.0f, a.z + 9.0f}, {a.x, a.y + 3.0f, a.z + 7.0f}, 0.1f, 0.7f);
}

// ---- segment 19: figure 214 below the lead ship ------------------------------------

// The eye's height takes the sink after this frame's step, its depth the
// sink before it.
void vx_segment19Frame(ShowState& s) {
    shipFlight(6.0f);
    hangBelowLead(VX_MODEL_DECKHAND_SPEAR, 4.1f);
    const float before = s.s06.v;
    s.s06.v += vx_perSecond(0.5f);
    const tagVEKTOR c = vx_pos(VX_MODEL_SHIP_LEAD);
    vx_cut({c.x + 7.0f, vx_pos(VX_MODEL_SHIP_LEFT).y + 1.0f - s.s06.v, c.z + 3.0f - before / 3.0f},
           {c.x + 4.0f, c.y - 3.0f, c.z}, 0.7f);
}

// ---- segment 20: the formation over cell (58, 84), the animal below; to black ----------

void vx_segment20SetUp(ShowState&) {
    hideShips();
    vx_hide(VX_MODEL_DECKHAND_SPEAR);
    KameraVektorokTorol();
    rockAgain();
    shipFormation(58, 84);
    standOn(VX_MODEL_ANIMAL_RUNNING, 54, 84);
    ModellIve(VX_MODEL_ANIMAL_RUNNING, 0.0f, 270.0f, 0.0f);
    KameraVektorokTorol();
    const tagVEKTOR c = vx_pos(VX_MODEL_SHIP_LEAD);
    vx_cut({c.x + 34.0f, vx_pos(VX_MODEL_SHIP_LEFT).y - 11.0f, c.z}, {c.x, c.y - 13.0f, c.z}, 0.7f);
    AnimacioSebessege(VX_MODEL_ANIMAL_RUNNING, 0.03f);
    ReszecskeBekapcsolENGINELVL(kDust);
}

// The camera looks back at the world's x = 0, far behind the ships. The fade
// to black is set after the frame, so it belongs to frames of this segment
// only: a segment 20 without frames leaves the picture lit.
void vx_segment20Frame(ShowState& s) {
    shipFlight(7.0f);
    const tagVEKTOR a = vx_pos(VX_MODEL_ANIMAL_RUNNING);
    Modellelhelyez(VX_MODEL_ANIMAL_RUNNING, a.x + vx_perSecond(9.0f), a.y, a.z);
    dustFollows();
    const tagVEKTOR c = vx_pos(VX_MODEL_SHIP_LEAD);
    vx_glide({c.x + 34.0f, vx_pos(VX_MODEL_SHIP_LEFT).y - 16.0f, c.z}, {0.0f, c.y - 13.0f, c.z}, 0.06f, 0.7f);
    vx_showFrame(s);
    if (vx_showTime(s) > 121.0) {
        renderelesszinerlesz = renderelesszineglesz = renderelesszineblesz = 0.0f;
        renderelesszinevalt = 3.0f;
    }
}

// ---- segment 21: the kneeling hero on cell (68, 84); the picture comes back ---------

// The kneeling animation runs backwards and stops at its first frame.
void vx_segment21SetUp(ShowState& s) {
    vx_hide(VX_MODEL_ANIMAL_STANDING);
    vx_hide(VX_MODEL_ROCK_RUBBLE);
    hideShips();
    animalsAway();
    KameraVektorokTorol();
    rockAgain();
    standOn(VX_MODEL_HERO_KNEELING, 68, 84);
    AnimacioSebessege(VX_MODEL_HERO_KNEELING, -0.008f);
    ModellLoopolhatLetilt[VX_MODEL_HERO_KNEELING] = 1;
    const tagVEKTOR k = vx_pos(VX_MODEL_HERO_KNEELING);
    vx_cut({k.x, k.y + 1.4f, k.z + 3.0f}, {k.x, k.y + 3.2f, k.z}, 0.9f);
    s.s06.p = 0.0f;
    s.s06.q = 0.0f;
}

// A slow orbit of radius 3 that rises, while the tint fades back to white.
void vx_segment21Frame(ShowState& s) {
    renderelesszinerlesz = renderelesszineglesz = renderelesszineblesz = 1.0f;
    renderelesszinevalt = 3.0f;
    s.s06.p += vx_perSecond(31.0f);
    s.s06.q += vx_perSecond(0.02f);
    const tagVEKTOR k = vx_pos(VX_MODEL_HERO_KNEELING);
    vx_glide({k.x + 3.0f * vx_sin(s.s06.p), k.y + 1.4f + s.s06.q, k.z + 3.0f * vx_cos(s.s06.p)},
             {k.x, k.y + 3.2f, k.z}, 0.02f, 0.9f);
}

// ---- segment 22: close on the kneeling hero's face ---------------------------------

// No set-up of its own: the orbit of segment 21 glides on into the close view.
void vx_segment22SetUp(ShowState&) {}

void vx_segment22Frame(ShowState&) {
    const tagVEKTOR k = vx_pos(VX_MODEL_HERO_KNEELING);
    vx_glide({k.x, k.y + 3.35f, k.z - 0.7f}, {k.x, k.y + 3.2f, k.z}, 0.02f, 0.9f);
}

// ---- segments 23 to 25: the ships in an inset beside the kneeling hero ----------------

// The ships stand still over cell (67, 73) with figure 213 below the lead;
// glow is off outside the passes that ask for it.
void vx_segment23SetUp(ShowState& s) {
    vx_hide(VX_MODEL_ROCK_RUBBLE);
    vx_hide(VX_MODEL_HERO_KNEELING);
    rockAgain();
    standOn(VX_MODEL_HERO_KNEELING, 68, 84);
    KameraVektorokTorol();
    rockAgain();
    shipFormation(67, 73);
    showTurned(VX_MODEL_DECKHAND_HANGING, 270.0f);
    AnimacioSebessege(VX_MODEL_HERO_KNEELING, -0.008f);
    ModellLoopolhatLetilt[VX_MODEL_HERO_KNEELING] = 1;
    hangBelowLead(VX_MODEL_DECKHAND_HANGING, 4.2f);
    vx_pipBegin(s);
    vx_creditCreate(30, 0.5f, 0.7f, 0.5f, 0.5f, VX_CREDIT_IMAGES[4], false);
    vx_creditCreate(31, 0.1f, 0.2f, 0.6f, 0.5f, VX_CREDIT_IMAGES[5], false);
    s.s06.s = 0.0f;
}

// The inset blurred and glowing, the main picture plain; credit image 5 in.
void vx_segment23Frame(ShowState& s) {
    vx_creditCompensate();
    vx_fadeToWhite(30, 0.3f);
    pipPass(s, {true, 20}, {false, 0});
}

void vx_segment24SetUp(ShowState&) {
    vx_creditCreate(30, 0.5f, 0.7f, 0.5f, 0.5f, VX_CREDIT_IMAGES[4], true);
}

// The inset glowing and sharp; credit image 5 out, 6 in.
void vx_segment24Frame(ShowState& s) {
    vx_creditCompensate();
    vx_fadeToBlack(30, 0.3f);
    vx_fadeToWhite(31, 0.3f);
    pipPass(s, {true, 0}, {false, 0});
}

void vx_segment25SetUp(ShowState&) {
    AtfedesTorol(30);
    vx_creditCreate(31, 0.1f, 0.2f, 0.6f, 0.5f, VX_CREDIT_IMAGES[5], true);
}

// The inset plain, the main picture blurred and glowing; credit image 6 out from 2:45.
void vx_segment25Frame(ShowState& s) {
    vx_creditCompensate();
    if (vx_showTime(s) > vx_cue(2, 45)) vx_fadeToBlack(31, 0.3f);
    pipPass(s, {false, 0}, {true, 20});
}

// ---- segment 26: figure 213 below the still ships, the camera sliding sideways ------

void vx_segment26SetUp(ShowState& s) {
    AtfedesTorol(30);
    AtfedesTorol(31);
    vx_pipEnd(s);
    vx_hide(VX_MODEL_ROCK_RUBBLE);
    vx_hide(VX_MODEL_HERO_KNEELING);
    hideShips();
    vx_hide(VX_MODEL_DECKHAND_HANGING);
    KameraVektorokTorol();
    rockAgain();
    shipFormation(67, 73);
    showTurned(VX_MODEL_DECKHAND_HANGING, 270.0f);
    s.s06.g = vx_perSecond(0.1f);
    const tagVEKTOR c = vx_pos(VX_MODEL_SHIP_LEAD);
    vx_cut({c.x + 6.0f - s.s06.g, c.y - 1.0f, c.z + 0.3f}, {c.x, c.y - 1.0f, c.z}, 0.7f);
}

void vx_segment26Frame(ShowState& s) {
    hangBelowLead(VX_MODEL_DECKHAND_HANGING, 4.3f);
    s.s06.g += vx_perSecond(0.07f);
    const tagVEKTOR c = vx_pos(VX_MODEL_SHIP_LEAD);
    vx_cut({c.x + 6.0f - s.s06.g, c.y - 0.7f, c.z + 0.18f}, {c.x, c.y - 0.7f, c.z}, 0.7f);
}
