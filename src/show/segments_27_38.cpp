// Segments 27 to 38: the greetings in black space under a pulsing glow, the
// hands over the waving ribbons under a green sky, the long glide back to the
// kneeling hero, the flights around the castle, and the hall fading in.
#include "show/segments_27_38.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "render/model_pass.h"
#include "render/overlays.h"
#include "render/post_processing.h"
#include "render/projection.h"
#include "render/shadows.h"
#include "resources/model_settings.h"
#include "resources/resource_tables.h"
#include "resources/texture_cache.h"
#include "show/show_model_numbers.h"
#include "show/show_recipes.h"
#include "show/show_state.h"
#include "world/animation.h"
#include "world/cameras.h"
#include "world/cloth.h"
#include "world/instances.h"
#include "world/screen_tint.h"
#include "world/terrain_height.h"

namespace {

// World x of map column i and world z of map row j.
float X(uint32_t i) { return static_cast<float>(KonvertMapBolKordinataBaX(i)); }
float Z(uint32_t j) { return static_cast<float>(KonvertMapBolKordinataBaY(j)); }

// Point p moved by (dx, dy, dz).
tagVEKTOR plus(const tagVEKTOR& p, float dx, float dy, float dz) { return {p.x + dx, p.y + dy, p.z + dz}; }
tagVEKTOR plus(const tagVEKTOR& p, const float (&d)[3]) { return plus(p, d[0], d[1], d[2]); }

// The kneeling hero's cell from segment 29 on: the hall stands there in 38.
constexpr int kHeroColumn = 100, kHeroRow = 64;

// The castle floats 150 above cell (64, 64).
void standCastle() { ModellHelyePalyan(VX_MODEL_CASTLE, 64, 64, 150.0f); }

// One castle flight: the set-up's cut and the frames' glide, eye and look-at
// point given as offsets from the castle; damping 0.9 throughout.
struct vxCastleShot {
    bool clearVelocities;  // the set-up starts the glide from rest
    float cutEye[3], cutLook[3];
    float glideEye[3], glideLook[3];
    float speed;
};
constexpr vxCastleShot kCastleShots[5] = {
    {true, {0, -140, -50}, {0, 2, 0}, {0, 0, -50}, {0, 2, 0}, 0.007f},      // 32: rising from below
    {true, {70, 50, -70}, {0, 2, 0}, {0, 40, -160}, {0, 70, 0}, 0.08f},     // 33
    {false, {-80, 90, -70}, {0, 2, 0}, {-40, 70, -80}, {0, 50, 0}, 0.08f},  // 34
    {true, {-10, 40, -40}, {0, 2, 0}, {30, 60, -60}, {0, 20, 0}, 0.06f},    // 35
    {true, {20, 30, -60}, {0, 70, 0}, {-6, 90, -40}, {0, 60, 0}, 0.1f},     // 36
};

void castleCut(int segment) {
    const vxCastleShot& shot = kCastleShots[segment - 32];
    if (shot.clearVelocities) KameraVektorokTorol();
    const tagVEKTOR c = vx_pos(VX_MODEL_CASTLE);
    vx_cut(plus(c, shot.cutEye), plus(c, shot.cutLook), 0.9f);
}

void castleGlide(int segment) {
    const vxCastleShot& shot = kCastleShots[segment - 32];
    const tagVEKTOR c = vx_pos(VX_MODEL_CASTLE);
    vx_glide(plus(c, shot.glideEye), plus(c, shot.glideLook), shot.speed, 0.9f);
}

}  // namespace

// ---- segment 27: the greetings ---------------------------------------------------

void vx_segment27SetUp(ShowState& s) {
    for (uint32_t m : {VX_MODEL_SHIP_LEFT, VX_MODEL_SHIP_LEAD, VX_MODEL_SHIP_RIGHT, VX_MODEL_ROCK_RUBBLE,
                       VX_MODEL_DECKHAND_HANGING, VX_MODEL_HERO_KNEELING})
        vx_hide(m);
    VanBetoltottTalaj = 0;
    EgboltTexturaz("fekete.tga");
    for (uint32_t m : {VX_MODEL_GREETER_SMALL, VX_MODEL_GREETER_MIDDLE, VX_MODEL_GREETER_LARGE, VX_MODEL_GREETER_NEAR})
        vx_show(m);
    KameraVektorokTorol();
    ModellIve(VX_MODEL_GREETER_NEAR, 25, 0, 0);
    Modellelhelyez(VX_MODEL_GREETER_NEAR, 0, -2.9f, -1.6f);
    Modellelhelyez(VX_MODEL_GREETER_MIDDLE, 0, -1.0f, 1.0f);
    Modellelhelyez(VX_MODEL_GREETER_LARGE, 0, -2.0f, 2.0f);
    vx_cut({0, 2, -3}, {0, 2, 0}, 0.7f);
    vxPhases27To38& g = s.s27;
    g.flash = 150.0f;
    g.glow = 0.0f;
    g.swayX = g.swayY = 0.0f;
    g.swayZ = 30.0f;
    for (uint32_t m : {VX_MODEL_GREETER_NEAR, VX_MODEL_GREETER_SMALL, VX_MODEL_GREETER_MIDDLE, VX_MODEL_GREETER_LARGE})
        ModellAlphaBlend(m, 0.8f);
    vx_logoCycleCreate(s);
    g.lift = 0.0f;
}

void vx_segment27Frame(ShowState& s) {
    vxPhases27To38& g = s.s27;
    vx_logoCycleStep(s);
    if (vx_showTime(s) > vx_cue(3, 40)) g.lift += vx_perSecond(1.0f);

    const tagVEKTOR f = vx_pos(VX_MODEL_GREETER_NEAR);
    Modellelhelyez(VX_MODEL_GREETER_NEAR, 0, f.y + vx_perSecond(0.08f), f.z - vx_perSecond(0.1f));

    g.flash += vx_perSecond(300.0f);
    g.glow += vx_perSecond(100.0f);
    g.swayX += vx_perSecond(1.0f);
    g.swayY += vx_perSecond(0.8f);
    g.swayZ += vx_perSecond(1.2f);
    for (float* a : {&g.flash, &g.glow, &g.swayX, &g.swayY, &g.swayZ}) wrap(*a);

    // The figure flashes white around f = 0 and keeps its last colour between.
    if (g.flash < 20.0f) {
        const float k = (20.0f - g.flash) * 0.05f;
        ModellSpecialisSzinezes(VX_MODEL_GREETER_NEAR, k, k, k);
    }
    if (g.flash > 340.0f) {
        const float k = (g.flash - 340.0f) * 0.05f;
        ModellSpecialisSzinezes(VX_MODEL_GREETER_NEAR, k, k, k);
    }

    const float pulse = vx_sin(g.glow) * 0.32f;
    hdrszinr = hdrszing = hdrszinb = HDRalapvilagossag = 0.4f + pulse;
    renderelessziner = renderelesszineg = renderelesszineb = 0.7f + pulse;

    // The sway phases are radians, fed to the sine as they are.
    float a = 40.0f * sinf(g.swayX), b = 20.0f * cosf(g.swayY), r = 10.0f * cosf(g.swayZ);
    wrap(a);
    wrap(b);
    wrap(r);
    for (uint32_t m : {VX_MODEL_GREETER_SMALL, VX_MODEL_GREETER_MIDDLE, VX_MODEL_GREETER_LARGE}) ModellIve(m, a, b, r);

    vx_glide({0, 2 + g.lift, -3}, {0, 2 + g.lift, 0}, 0.06f, 0.7f);
    vx_logoCycleCompensate();
}

// ---- segment 28: hands over the ribbons --------------------------------------------

void vx_segment28SetUp(ShowState& s) {
    hdrszinr = hdrszing = hdrszinb = HDRalapvilagossag = 0.45f;  // the glow at rest
    for (uint32_t m : {VX_MODEL_GREETER_SMALL, VX_MODEL_GREETER_MIDDLE, VX_MODEL_GREETER_LARGE, VX_MODEL_GREETER_NEAR})
        vx_hide(m);
    for (unsigned n = 50; n <= 55; ++n) AtfedesTorol(n);
    EgboltTexturaz("panor.tga");
    VanBetoltottTalaj = 0;
    EgboltTexturaz("zoldes.tga");
    DOFelmosas = 3;
    for (uint32_t m : {VX_MODEL_RIBBON_TWISTED, VX_MODEL_RIBBON_WAVING, VX_MODEL_HANDS}) vx_show(m);
    ModellIve(VX_MODEL_HANDS, 260, 0, 0);
    ModellIve(VX_MODEL_RIBBON_TWISTED, 0, 45, 160);
    ModellIve(VX_MODEL_RIBBON_WAVING, 0, 45, 160);
    vx_cut({0, 0, 0}, {0, 0, 5}, 0.7f);
    Modellelhelyez(VX_MODEL_HANDS, 0, 11, 10);
    Modellelhelyez(VX_MODEL_RIBBON_TWISTED, -1, 5, 8);
    Modellelhelyez(VX_MODEL_RIBBON_WAVING, -1, 5, 8);
    Arnyek(VX_MODEL_HANDS, 0, 1);
    Arnyek(VX_MODEL_RIBBON_TWISTED, 1, 0);
    Arnyek(VX_MODEL_RIBBON_WAVING, 1, 0);
    ModellDofParam(VX_MODEL_HANDS, true, 1, 1);
    RuhaSzimulacioLehet(VX_MODEL_RIBBON_WAVING, 0.2f, 0.2f, 0.0f, 0.0f, 0.01, 0.01);
    s.s27.ribbon = 0.1f;
}

// The waving ribbon fades in to a fifth; the camera stays where the cut put it.
void vx_segment28Frame(ShowState& s) {
    float& a = s.s27.ribbon;
    a += vx_perSecond(0.07f);
    if (a > 0.2f) a = 0.2f;
    ModellAlphaBlend(VX_MODEL_RIBBON_WAVING, a);
    ModellSpecialisSzinezes(VX_MODEL_RIBBON_WAVING, a, a, a);
}

// ---- segment 29: back to the landscape ----------------------------------------------

void vx_segment29SetUp(ShowState&) {
    for (uint32_t m : {VX_MODEL_HANDS, VX_MODEL_RIBBON_TWISTED, VX_MODEL_RIBBON_WAVING}) vx_hide(m);
    VanBetoltottTalaj = 1;
    EgboltTexturaz("panor.tga");
    DOFelmosas = 1;
    for (uint32_t m : {VX_MODEL_ROCK_MAIN_SPIRE, VX_MODEL_ROCK_LONE_SPIRE, VX_MODEL_ROCK_RUBBLE}) vx_hide(m);
    KameraVektorokTorol();
    for (uint32_t m : {VX_MODEL_ANIMAL_STANDING, VX_MODEL_ROCK_NEEDLE, VX_MODEL_HERO_KNEELING}) vx_show(m);
    ModellHelyePalyan(VX_MODEL_ROCK_NEEDLE, 64, 64, -3.0f);
    ModellHelyePalyan(VX_MODEL_ANIMAL_STANDING, 45, 52, 34.0f);
    const tagVEKTOR animal = vx_pos(VX_MODEL_ANIMAL_STANDING);
    Modellelhelyez(VX_MODEL_ANIMAL_STANDING, animal.x - 2, animal.y, animal.z);
    ModellHelyePalyan(VX_MODEL_HERO_KNEELING, kHeroColumn, kHeroRow, 0.0f);
    ModellIve(VX_MODEL_HERO_KNEELING, 0, 90, 0);
    vx_cut({X(4), 30, Z(64)}, {X(100), 30, Z(64)}, 0.7f);
}

// Heights 30 and 28 are absolute; the eye keeps 1 above the hills.
void vx_segment29Frame(ShowState&) {
    vx_glide({X(90), 30, Z(64)}, {X(100), 28, Z(64)}, 0.19f, 0.7f);
    KameraFoldFoleKenyszerit(1.0f);
}

// ---- segment 30: the kneeling hero close ---------------------------------------------

void vx_segment30SetUp(ShowState&) {
    AnimacioSebessege(VX_MODEL_HERO_KNEELING, -0.008f);
    ModellLoopolhatLetilt[VX_MODEL_HERO_KNEELING] = 1;
    KameraVektorokTorol();
}

void vx_segment30Frame(ShowState&) {
    const tagVEKTOR k = vx_pos(VX_MODEL_HERO_KNEELING);
    vx_glide(plus(k, 0, 3.2f, -2), plus(k, 0, 3.0f, 0), 0.1f, 0.9f);
}

// ---- segment 31: looking up beside the kneeling hero ---------------------------------

void vx_segment31SetUp(ShowState&) {
    ModellIve(VX_MODEL_HERO_KNEELING, 0, 0, 0);
    for (uint32_t m : {VX_MODEL_ROCK_NEEDLE, VX_MODEL_HERO_KNEELING, VX_MODEL_ANIMAL_STANDING, VX_MODEL_CAMERA_ANCHOR})
        vx_hide(m);
    ModellHelyePalyan(VX_MODEL_CAMERA_ANCHOR, kHeroColumn, kHeroRow, 0.0f);
    KameraVektorokTorol();
    vx_show(VX_MODEL_ROCK_NEEDLE);
    ModellIve(VX_MODEL_CAMERA_ANCHOR, 0, 180, 0);
    ModellIve(VX_MODEL_HERO_KNEELING, 0, 180, 0);
    vx_show(VX_MODEL_HERO_KNEELING);
    ModellHelyePalyan(VX_MODEL_HERO_KNEELING, kHeroColumn, kHeroRow, 0.0f);
    const tagVEKTOR a = vx_pos(VX_MODEL_CAMERA_ANCHOR);  // hidden: the camera's anchor
    vx_cut(plus(a, 0, 2, -2), plus(a, 0, 2, 0), 0.9f);
    KameraVektorokTorol();
}

// A very slow tilt upwards.
void vx_segment31Frame(ShowState&) {
    const tagVEKTOR a = vx_pos(VX_MODEL_CAMERA_ANCHOR);
    vx_glide(plus(a, 0.4f, 1.8f, -1), plus(a, 0, 14.8f, 0), 0.003f, 0.9f);
}

// ---- segments 32 to 36: the castle flights --------------------------------------------

void vx_segment32SetUp(ShowState&) {
    ModellIve(VX_MODEL_HERO_KNEELING, 0, 0, 0);
    ModellIve(VX_MODEL_CAMERA_ANCHOR, 0, 0, 0);
    vx_hide(VX_MODEL_CAMERA_ANCHOR);
    vx_hide(VX_MODEL_ROCK_NEEDLE);
    vx_show(VX_MODEL_CASTLE);
    standCastle();
    castleCut(32);
}
void vx_segment32Frame(ShowState&) { castleGlide(32); }

void vx_segment33SetUp(ShowState&) {
    vx_hide(VX_MODEL_CASTLE);
    vx_show(VX_MODEL_CASTLE);
    standCastle();
    castleCut(33);
}
void vx_segment33Frame(ShowState&) { castleGlide(33); }

void vx_segment34SetUp(ShowState&) { castleCut(34); }
void vx_segment34Frame(ShowState&) { castleGlide(34); }
void vx_segment35SetUp(ShowState&) { castleCut(35); }
void vx_segment35Frame(ShowState&) { castleGlide(35); }
void vx_segment36SetUp(ShowState&) { castleCut(36); }
void vx_segment36Frame(ShowState&) { castleGlide(36); }

// ---- segment 37: the kneeling hero again ------------------------------------------------

void vx_segment37SetUp(ShowState&) {
    vx_hide(VX_MODEL_CASTLE);
    vx_hide(VX_MODEL_HERO_LOOKING_UP);
    ModellHelyePalyan(VX_MODEL_HERO_LOOKING_UP, kHeroColumn, kHeroRow, 0.0f);  // hidden: the camera's anchor
    KameraVektorokTorol();
    vx_show(VX_MODEL_ROCK_NEEDLE);
    vx_show(VX_MODEL_HERO_WALKING);
    AnimacioSebessege(VX_MODEL_HERO_WALKING, 0.0001f);
    const tagVEKTOR a = vx_pos(VX_MODEL_HERO_LOOKING_UP);
    vx_cut(plus(a, 0, 2, -2), plus(a, 0, 2, 0), 0.9f);
}

void vx_segment37Frame(ShowState&) {
    const tagVEKTOR a = vx_pos(VX_MODEL_HERO_LOOKING_UP);
    vx_glide(plus(a, 0, 3, -0.3f), plus(a, 0, 3, 0), 0.01f, 0.9f);
}

// ---- segment 38: the hall fades in from black ------------------------------------------

void vx_segment38SetUp(ShowState& s) {
    for (uint32_t m : {VX_MODEL_HERO_LOOKING_UP, VX_MODEL_ROCK_NEEDLE, VX_MODEL_HERO_WALKING}) vx_hide(m);
    EgboltTexturaz("fekete.tga");
    // Black now, rising slowly towards the target white of segment 21.
    renderelessziner = renderelesszineg = renderelesszineb = 0.0f;
    renderelesszinevalt = 0.1f;
    vx_show(VX_MODEL_FLOATER);
    vx_show(VX_MODEL_HALL);
    ModellHelyePalyan(VX_MODEL_HALL, kHeroColumn, kHeroRow, 0.0f);
    ModellHelyePalyan(VX_MODEL_FLOATER, kHeroColumn, kHeroRow, 1.0f);
    ModellHelyePalyan(VX_MODEL_CAMERA_ANCHOR, kHeroColumn, kHeroRow, 0.0f);
    ModellHelyePalyan(VX_MODEL_HERO_WALKING, kHeroColumn, kHeroRow, 0.0f);
    vx_hide(VX_MODEL_FLOATER);
    vx_hide(VX_MODEL_HERO_KNEELING);
    vx_show(VX_MODEL_HERO_WALKING);
    ModellIve(VX_MODEL_HALL, 6, 0, 0);
    ModellIve(VX_MODEL_FLOATER, 0, 0, 10);
    ModellDofParam(VX_MODEL_HALL, true, 1, 1);
    DOFelmosas = 2;
    s.ring.e = 0.0f;
    VanBetoltottTalaj = 0;  // after the placements above
    s.ring.d = 0.0f;
}

void vx_segment38Frame(ShowState& s) {
    if (vx_showTime(s) > vx_cue(5, 21.5f)) renderelesszinevalt = 0.3f;
    // With the ground off the terrain height is 0: only x and z of the
    // anchor count, and segment 39 places it anew.
    ModellHelyePalyan(VX_MODEL_CAMERA_ANCHOR, kHeroColumn, kHeroRow, 0.0f);
    vx_floatingFigureBob(s);
    s.ring.d += vx_perSecond(20.0f);
    const tagVEKTOR a = vx_pos(VX_MODEL_CAMERA_ANCHOR);
    vx_glide({a.x + vx_sin(s.ring.d), 3.5f, a.z - 0.3f + vx_cos(s.ring.d)}, {a.x, 3.5f, a.z}, 0.05f, 0.9f);
}
