// Segments 39 to 52 of the show (see segments_39_52.h): the figure floats in
// the hall inside the smoke ring while the camera circles it, the floor gives
// way, and on a black sky the tumbling figure sinks towards figure 235.
#include "render/particle_drawer.h"
#include "show/segments_39_52.h"

#include "core/frame_clock.h"
#include "render/shadows.h"
#include "resources/resource_tables.h"
#include "resources/texture_cache.h"
#include "show/show_model_numbers.h"
#include "show/show_recipes.h"
#include "show/show_state.h"
#include "world/cameras.h"
#include "world/particles.h"
#include "world/screen_tint.h"
#include "world/terrain_height.h"

namespace {

constexpr float kDamping = 0.9f;
// After this, segment 48 cuts to the other side of the figure, once.
constexpr double kFallCutAt = vx_cue(6, 40);

// Model m's position plus an offset.
tagVEKTOR at(uint32_t m, float dx, float dy, float dz) {
    const tagVEKTOR p = vx_pos(m);
    return {p.x + dx, p.y + dy, p.z + dz};
}

// A new shot from rest: velocities cleared, the cut, one more glide step
// (which the cut's speed makes a jump to the same targets), velocities cleared.
void cutFromRest(const tagVEKTOR& eye, const tagVEKTOR& look) {
    KameraVektorokTorol();
    vx_cut(eye, look, kDamping);
    KameraIdeUsz();
    KameraVektorokTorol();
}

// ---- the smoke ring (39 to 45) ------------------------------------------------------

// Eye on a circle of the given radius about the anchor 204, at height dy.
tagVEKTOR orbitEye(float angle, float radius, float dy) {
    return at(VX_MODEL_CAMERA_ANCHOR, radius * vx_sin(angle), dy, radius * vx_cos(angle));
}

// A whole frame of the ring (39 to 45): the ring and the floating figure,
// then the camera glides towards the eye on its orbit (the phase moves
// degPerSecond), looking at the anchor's height lookY, then the shadow light.
void ringOrbitFrame(ShowState& s, vxRing shape, float height, float& phase, float degPerSecond, float radius,
                    float eyeY, float lookY, float speed) {
    vx_smokeRingAngles(s, 20.0f, -70.0f);
    vx_smokeRingPlace(s, shape, height);
    vx_floatingFigureBob(s);
    phase += vx_perSecond(degPerSecond);
    vx_glide(orbitEye(phase, radius, eyeY), at(VX_MODEL_CAMERA_ANCHOR, 0, lookY, 0), speed, kDamping);
    vx_shadowLightOrbit(s);
}

// ---- the floor smoke (46, 47) -------------------------------------------------------

// Emitters 11..14 each to a random place on the floor, 1 above it: x drawn
// first, then z, each -2.5 to 2.4 in tenths.
void floorSmokeScatter() {
    for (uint32_t n = 11; n <= 14; ++n) {
        const float x = vx_randomTenths(50) - 2.5f;
        const float z = vx_randomTenths(50) - 2.5f;
        ReszecskeElhelyez(n, x, 1.0f, z);
    }
}

void deleteSmoke() {
    for (uint32_t n = 11; n <= 16; ++n) ReszecskeTorol(n);
}

// The camera of 46 and 47 circles the anchor 4 away, at eye height dy,
// looking at its height 2.
void floorOrbit(ShowState& s, float dy) {
    s.s39.f += vx_perSecond(-0.1f);
    vx_glide(orbitEye(s.s39.f, 4.0f, dy), at(VX_MODEL_CAMERA_ANCHOR, 0, 2, 0), 0.06f, kDamping);
}

// ---- the fall (48 to 52) ------------------------------------------------------------

// The figure sinks v per second straight down the y axis.
void sink(float v) {
    const tagVEKTOR p = vx_pos(VX_MODEL_FLOATER);
    Modellelhelyez(VX_MODEL_FLOATER, 0.0f, p.y - vx_perSecond(v), 0.0f);
}

// The figure turns 40, 18 and 30 degrees per second about x, y and z.
void tumble(ShowState& s) {
    vxPhases39To52& ph = s.s39;
    ph.tumbleX += vx_perSecond(40.0f);
    ph.tumbleY += vx_perSecond(18.0f);
    ph.tumbleZ += vx_perSecond(30.0f);
    wrap(ph.tumbleX);
    wrap(ph.tumbleY);
    wrap(ph.tumbleZ);
    ModellIve(VX_MODEL_FLOATER, ph.tumbleX, ph.tumbleY, ph.tumbleZ);
}

}  // namespace

// ---- segment 39: the smoke ring, the camera orbiting the hall ------------------------

void vx_segment39SetUp(ShowState& s) {
    renderelessziner = renderelesszineg = renderelesszineb = 1.0f;
    renderelesszinevalt = 1.0f;
    s.ring.d += 200.0f;  // the orbit goes on from segment 38's, half a turn and more on
    KameraVektorokTorol();
    vx_show(VX_MODEL_HALL);
    vx_show(VX_MODEL_FLOATER);
    vx_hide(VX_MODEL_HERO_WALKING);
    Modellelhelyez(VX_MODEL_HALL, 0, 0, 0);
    Modellelhelyez(VX_MODEL_FLOATER, 0, 0, 1.0f);
    Modellelhelyez(VX_MODEL_CAMERA_ANCHOR, 0, 0, 0);
    vx_cut(orbitEye(s.ring.d, 10.2f, 3.0f), at(VX_MODEL_CAMERA_ANCHOR, 0, 3, 0), kDamping);
    KameraIdeUsz();
    KameraVektorokTorol();
    Arnyek(VX_MODEL_HALL, 1, 1);
    Arnyek(VX_MODEL_FLOATER, 1, 0);
    renderelessziner = renderelesszineg = renderelesszineb = 1.0f;
    vx_smokeRingCreate(s);
    s.ring.c = 270.0f;
}

void vx_segment39Frame(ShowState& s) {
    ringOrbitFrame(s, vxRing::Squeezed, 7.0f, s.ring.d, 8.0f, 10.2f, 3.0f, 3.0f, 0.15f);
}

// ---- segments 40 to 45: the ring's variants, each a shot of its own -----------------

namespace {

// One shot of the smoke ring: the camera is cut from rest onto its orbit
// about the anchor 204 (at the shot's start angle, cutRadius away, looking at
// the anchor's height cutLookY), then each frame the ring takes its shape and
// the camera glides round the orbit. Angles in degrees, lengths in world units.
struct RingShot {
    int segment;
    bool goesOn;         // the orbit angle goes on from the shot before (start unused)
    float start;         // the orbit angle at the cut
    float cutRadius, cutLookY;
    vxRing shape;
    float ringHeight;
    float degPerSecond, radius, eyeY, lookY, speed;  // the orbit, as ringOrbitFrame takes it
};
constexpr RingShot kRingShots[] = {
    {40, false, 0.0f, 4.0f, 6.0f, vxRing::Pulsing, 7.0f, -10.0f, 4.5f, 2.0f, 6.0f, 0.15f},   // closer
    {41, false, 0.0f, 4.0f, 4.0f, vxRing::Wandering, 7.0f, 15.0f, 4.5f, 2.0f, 4.0f, 0.15f},
    {42, true, 0.0f, 4.0f, 6.0f, vxRing::Squeezed, 7.0f, 15.0f, 4.5f, 1.0f, 6.0f, 0.15f},
    {43, true, 0.0f, 4.0f, 4.0f, vxRing::Squeezed, 7.0f, 15.0f, 4.5f, 6.0f, 4.0f, 0.15f},
    {44, false, 180.0f, 4.0f, 4.0f, vxRing::Wandering, 7.0f, 15.0f, 4.5f, 6.0f, 4.0f, 0.15f},
    {45, false, 0.0f, 6.0f, 3.0f, vxRing::Pulsing, 8.0f, 0.08f, 6.0f, 10.0f, 2.0f, 0.02f},  // high, the ring at 8
};

// The row of the segment playing; null outside 40..45.
const RingShot* ringShotOf(const ShowState& s) {
    for (const RingShot& shot : kRingShots)
        if (shot.segment == s.segment) return &shot;
    return nullptr;
}

}  // namespace

void vx_ringShotSetUp(ShowState& s) {
    const RingShot* shot = ringShotOf(s);
    if (!shot) return;
    if (!shot->goesOn) s.s39.ringShot = shot->start;
    cutFromRest(orbitEye(s.s39.ringShot, shot->cutRadius, shot->eyeY),
                at(VX_MODEL_CAMERA_ANCHOR, 0, shot->cutLookY, 0));
}

void vx_ringShotFrame(ShowState& s) {
    const RingShot* shot = ringShotOf(s);
    if (!shot) return;
    ringOrbitFrame(s, shot->shape, shot->ringHeight, s.s39.ringShot, shot->degPerSecond, shot->radius,
                   shot->eyeY, shot->lookY, shot->speed);
}

// ---- segment 46: the floor gives way ------------------------------------------------

void vx_segment46SetUp(ShowState& s) {
    cutFromRest(at(VX_MODEL_CAMERA_ANCHOR, 0, 2, 4), at(VX_MODEL_CAMERA_ANCHOR, 0, 2, 0));
    deleteSmoke();
    for (uint32_t n = 11; n <= 14; ++n) {
        TexturazottReszecskeLetrehoz(n, 0, -20, 0, 2.0f, 2.0f, 2.0f, 1, 0.6f, 0.6f, 0.6f, 2.5f,
                                     "fust_vilagos.tga", 2.0f, 20);
        ReszecskeAlfaTipus(n, 1);  // dark smoke
    }
    ReszecskekEloreCachel();
    s.s39.f = 0.0f;
    s.s39.r46 = 0.0f;
}

// The dent is applied every frame, so how deep the hall breaks depends on
// the frame rate as well as on the time.
void vx_segment46Frame(ShowState& s) {
    floorSmokeScatter();
    vx_floatingFigureBob(s);
    s.s39.r46 += vx_perSecond(3.0f);
    if (s.s39.r46 > VX_FALL_RADIUS_MAX) s.s39.r46 = VX_FALL_RADIUS_MAX;
    vx_fallApart(10.0f, s.s39.r46);
    floorOrbit(s, 2.0f);
    vx_shadowLightOrbit(s);
}

// ---- segment 47: the hall falls apart -----------------------------------------------

// The frame-rate values are halved once, so the per-second steps are about
// twice as large until the frame function measures the rate again.
void vx_segment47SetUp(ShowState&) {
    vx_fallApart(1.0f, 4.0f);
    fpss = fpss * 0.5 + 1.0;
    fps = fps * 0.5 + 1.0;
}

// The hands drop fast and the anchor, with the camera, sinks slowly; the
// figure no longer bobs.
void vx_segment47Frame(ShowState& s) {
    floorSmokeScatter();
    const tagVEKTOR hands = vx_pos(VX_MODEL_HANDS);
    Modellelhelyez(VX_MODEL_HANDS, hands.x, hands.y - vx_perSecond(8.0f), hands.z);
    const tagVEKTOR anchor = vx_pos(VX_MODEL_CAMERA_ANCHOR);
    Modellelhelyez(VX_MODEL_CAMERA_ANCHOR, anchor.x, anchor.y - vx_perSecond(0.5f), anchor.z);
    vx_fallApart(10.0f, 4.0f);
    floorOrbit(s, 6.0f);
    vx_shadowLightOrbit(s);
}

// ---- segment 48: falling through the dark -------------------------------------------

void vx_segment48SetUp(ShowState& s) {
    vx_hide(VX_MODEL_FLOATER);
    vx_hide(VX_MODEL_HALL);
    deleteSmoke();
    KameraVektorokTorol();
    // Two columns rising on their own wind: 11 darkens, 12 adds light.
    TexturazottReszecskeLetrehoz(11, 0, -60, 0, 10, 10, 10, 1, 0.6f, 0.6f, 0.6f, 10, "fust_vilagos.tga", 2.0f, 40);
    TexturazottReszecskeLetrehoz(12, 0, -60, 0, 10, 10, 10, 1, 0.6f, 0.6f, 0.6f, 10, "fust_vilagos.tga", 4.0f, 40);
    ReszecskeAlfaTipus(11, 1);
    ReszecskeSajatSzele[11][VX_OWN_WIND_Y] = 60.0f;
    ReszecskeSajatSzele[12][VX_OWN_WIND_Y] = 60.0f;
    ReszecskeSajatSzele[13][VX_OWN_WIND_Y] = 10.0f;
    ReszecskeSajatSzele[14][VX_OWN_WIND_Y] = 10.0f;
    ReszecskekEloreCachel();
    EgboltTexturaz("fekete.tga");
    vx_show(VX_MODEL_FLOATER);
    s.s39.tumbleX = 150.0f;
    s.s39.tumbleY = 0.0f;
    s.s39.tumbleZ = 0.0f;
    Modellelhelyez(VX_MODEL_FLOATER, 0, 0, 0);
    KameraVektorokTorol();
    // Cell (0, 0) lies off the map, at (-4, 4), where the ground's height is
    // taken as 0: the figure and the camera start at height 0.
    ModellHelyePalyan(VX_MODEL_FLOATER, 0, 0, 0.0f);
    vx_show(VX_MODEL_FLOATER);
    vx_cut(at(VX_MODEL_FLOATER, 0, 3, -3), at(VX_MODEL_FLOATER, 0, 3, 0), kDamping);
    s.s39.cut = 0;
}

void vx_segment48Frame(ShowState& s) {
    // The ring angles turn on; emitters 13 and 14, deleted in the set-up,
    // are moved all the same and show nothing.
    vx_smokeRingAngles(s, 80.0f, -100.0f);
    const float y = vx_pos(VX_MODEL_FLOATER).y - 4.0f;
    ReszecskeElhelyez(13, 2.6f * s.ring.s[2] * s.ring.sinB, y, 2.6f * s.ring.co[2] * s.ring.sinB);
    ReszecskeElhelyez(14, 2.6f * s.ring.s[3] * s.ring.sinB, y, 2.6f * s.ring.co[3] * s.ring.sinB);
    sink(1.0f);
    tumble(s);
    if (vx_showTime(s) <= kFallCutAt) {
        vx_glide(at(VX_MODEL_FLOATER, 0, -2, -6), at(VX_MODEL_FLOATER, 0, -2, 0), 0.3f, kDamping);
        return;
    }
    if (!s.s39.cut) {
        vx_cut(at(VX_MODEL_FLOATER, 0, -1, 6), at(VX_MODEL_FLOATER, 0, -1, 0), kDamping);
        s.s39.cut = 1;
    }
    vx_glide(at(VX_MODEL_FLOATER, 0, -1, -6), at(VX_MODEL_FLOATER, 0, -1, 0), 0.2f, kDamping);
}

// ---- segment 49: seen from above, figure 235 far below; the smoke off ------------------

void vx_segment49SetUp(ShowState&) {
    vx_show(VX_MODEL_FLOATER);
    vx_show(VX_MODEL_FIGURE_BELOW);
    Modellelhelyez(VX_MODEL_FLOATER, 0, 0, 0);
    Modellelhelyez(VX_MODEL_FIGURE_BELOW, 0, -100, 0);
    ModellIve(VX_MODEL_FIGURE_BELOW, 0, 90, 0);
    vx_cut(at(VX_MODEL_FLOATER, -2, 2, -3), at(VX_MODEL_FLOATER, 0, -20, 0), kDamping);
    KameraVektorokTorol();
    vx_cut(at(VX_MODEL_FLOATER, -2, 8, 0), at(VX_MODEL_FLOATER, 0, -40, 0), kDamping);
    ReszecskeKikapcsolENGINELVL(11);
    ReszecskeKikapcsolENGINELVL(12);
}

void vx_segment49Frame(ShowState& s) {
    sink(1.0f);
    tumble(s);
    vx_glide(at(VX_MODEL_FLOATER, -2, 8, 0), at(VX_MODEL_FLOATER, 0, -40, 0), 0.3f, kDamping);
    KameraIdeUsz();
}

// ---- segment 50: the figure alone, the columns burn again ---------------------------

void vx_segment50SetUp(ShowState&) {
    ReszecskeBekapcsolENGINELVL(11);
    ReszecskeBekapcsolENGINELVL(12);
    vx_hide(VX_MODEL_FIGURE_BELOW);
    vx_show(VX_MODEL_FLOATER);
    Modellelhelyez(VX_MODEL_FLOATER, 0, 0, 0);
    KameraVektorokTorol();
    vx_cut(at(VX_MODEL_FLOATER, 0, 3, 7), at(VX_MODEL_FLOATER, 0, 3, 0), kDamping);
}

void vx_segment50Frame(ShowState& s) {
    sink(1.0f);
    tumble(s);
    vx_glide(at(VX_MODEL_FLOATER, 0, 3, 7), at(VX_MODEL_FLOATER, 0, 1, 0), 0.3f, kDamping);
}

// ---- segment 51: both figures, the smoke gone ---------------------------------------

void vx_segment51SetUp(ShowState& s) {
    deleteSmoke();
    vx_show(VX_MODEL_FLOATER);
    vx_show(VX_MODEL_FIGURE_BELOW);
    Modellelhelyez(VX_MODEL_FLOATER, 0, 0, 0);
    Modellelhelyez(VX_MODEL_FIGURE_BELOW, 0, -60, 0);
    const tagVEKTOR f = vx_pos(VX_MODEL_FLOATER);
    vx_cut(at(VX_MODEL_FLOATER, 0, 13, 4), {f.x, vx_pos(VX_MODEL_FIGURE_BELOW).y + 3.0f, f.z}, kDamping);
    ModellIve(VX_MODEL_FLOATER, 0, 0, 0);  // until the first frame's tumble
    ModellIve(VX_MODEL_FIGURE_BELOW, 0, 0, 0);
    KameraVektorokTorol();
    s.s39.g = 0.0f;
}

void vx_segment51Frame(ShowState& s) {
    tumble(s);
    sink(0.8f);
    s.s39.g += vx_perSecond(-2.0f);
    const tagVEKTOR f = vx_pos(VX_MODEL_FLOATER);
    vx_glide(at(VX_MODEL_FLOATER, 0, 13, 4 + s.s39.g), {f.x, vx_pos(VX_MODEL_FIGURE_BELOW).y + 3.0f, f.z}, 0.2f,
             kDamping);
    KameraIdeUsz();
}

// ---- segment 52: both figures turn along arcs ---------------------------------------

void vx_segment52SetUp(ShowState&) {
    vx_show(VX_MODEL_FLOATER);
    vx_show(VX_MODEL_FIGURE_BELOW);
    Modellelhelyez(VX_MODEL_FLOATER, 0, 0, 0);
    Modellelhelyez(VX_MODEL_FIGURE_BELOW, 3.0f, -8.0f, 0);
    vx_cut(at(VX_MODEL_FLOATER, 0, 3, -6), at(VX_MODEL_FLOATER, 0, -20, 0), kDamping);
    ModellIve(VX_MODEL_FLOATER, 315, 270, 0);
    ModellIve(VX_MODEL_FIGURE_BELOW, 45, 90, 0);
    // The model pass tilts both along their heading; the flags stay set.
    IveltForgatas[VX_MODEL_FIGURE_BELOW] = 1;
    IveltForgatas[VX_MODEL_FLOATER] = 1;
    KameraVektorokTorol();
}

// The camera is cut onto 235 every frame: 235 stands still, so the view
// does, while 232 sinks out of it.
void vx_segment52Frame(ShowState&) {
    sink(0.4f);
    vx_cut(at(VX_MODEL_FIGURE_BELOW, 0, 4, -6), at(VX_MODEL_FIGURE_BELOW, 0, 4, 0), kDamping);
    KameraIdeUsz();
}
