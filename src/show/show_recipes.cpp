// The show's notation and its shared recipes: thin, exact wrappers over the
// engine's operations, so that every segment says the same thing the same way.
#include "render/particle_drawer.h"
#include "show/show_recipes.h"

#include "platform_gl.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "core/core_globals.h"
#include "core/frame_clock.h"
#include "render/overlays.h"
#include "render/post_processing.h"
#include "render/shadows.h"
#include "resources/resource_tables.h"
#include "resources/texture_cache.h"
#include "show/show_model_numbers.h"
#include "show/show_pictures.h"
#include "show/show_state.h"
#include "world/cameras.h"
#include "world/cloth.h"
#include "world/particles.h"
#include "world/terrain_height.h"

namespace {

constexpr double kRadPerDeg = 0.017453292519943295;
constexpr int kRenderTargetEdge = 1024;

// Into 0..360 as repeated addition and subtraction of 360 would bring it; a
// remainder keeps a huge phase from looping, and a non-finite one counts as 0.
double reduceDegrees(double a) {
    if (!std::isfinite(a)) return 0.0;
    if (a < -3600.0 || a > 3600.0) a = std::fmod(a, 360.0);
    while (a < 0.0) a += 360.0;
    while (a > 360.0) a -= 360.0;
    return a;
}

// Logo k of the greeting row: left edge and width.
constexpr float kLogoX[6] = {0.01f, 0.11f, 0.33f, 0.55f, 0.75f, 0.88f};
constexpr float kLogoW[6] = {0.12f, 0.2f, 0.2f, 0.2f, 0.12f, 0.12f};
constexpr float kLogoY = 0.85f;

// The pass's glow permission: with post-processing forbidden (255) there are
// no render targets, and every pass keeps 255 so that nothing draws from them.
uint8_t passGlow(const ShowState& s, bool glow) {
    if (s.pip.savedGlow == 255) return 255;
    return glow ? s.pip.savedGlow : 0;
}

}  // namespace

// ---- notation ------------------------------------------------------------------------

tagVEKTOR vx_pos(uint32_t m) {
    if (m >= static_cast<uint32_t>(MAX_MODELL)) return {0.0f, 0.0f, 0.0f};
    const float* r = ModellekLimbTulajdonsagai[m][0];
    return {r[VX_ROOT_X], r[VX_ROOT_Y], -r[VX_ROOT_NEG_Z]};
}

float vx_perSecond(float v) { return static_cast<float>(v / fpss); }

float vx_sin(float degrees) { return sinf(static_cast<float>(reduceDegrees(degrees) * kRadPerDeg)); }

float vx_cos(float degrees) { return cosf(static_cast<float>(reduceDegrees(degrees) * kRadPerDeg)); }

void vx_glide(const tagVEKTOR& e, const tagVEKTOR& l, float speed, float damping) {
    KameraIdeUsztat(e.x, e.y, e.z, l.x, l.y, l.z, speed, damping);
    KameraIdeUsz();
}

void vx_cut(const tagVEKTOR& e, const tagVEKTOR& l, float damping) { vx_glide(e, l, -1.0f, damping); }

void vx_show(uint32_t m) { Modelllatszik(m, true); }

void vx_hide(uint32_t m) { Modelllatszik(m, false); }

void vx_fadeToWhite(unsigned n, float speed) {
    AtfedesIdeMozgat(n, AtfedesHelyeX(n), AtfedesHelyeY(n), speed, 1.0f, 1.0f, 1.0f);
}

void vx_fadeToBlack(unsigned n, float speed) {
    AtfedesIdeMozgat(n, AtfedesHelyeX(n), AtfedesHelyeY(n), speed, 0.0f, 0.0f, 0.0f);
}

// A float division: an integer one would give whole steps only.
float vx_randomTenths(int n) {
    if (n < 1) return 0.0f;
    return static_cast<float>(std::rand() % n) / 10.0f;
}

// ---- walk on the ground -------------------------------------------------------------

void vx_walkOnGround(float d) {
    const tagVEKTOR p = vx_pos(VX_MODEL_HERO_WALKING);
    Modellelhelyez(VX_MODEL_HERO_WALKING, p.x, p.y, p.z + vx_perSecond(d));
    const tagVEKTOR q = vx_pos(VX_MODEL_HERO_WALKING);
    Modellelhelyez(VX_MODEL_HERO_WALKING, q.x, TalajMagassagaY(q.x, q.z), q.z);
}

// ---- credit overlays ---------------------------------------------------------------

void vx_creditCreate(unsigned n, float x, float y, float w, float h, const char* picture, bool white) {
    const float c = white ? 1.0f : 0.0f;
    AtfedesCsinal(n, x, y, w, h, picture, c, c, c, 1.0f, 2);
}

void vx_creditCompensate() {
    enginlvlAtfedesAlfaKompenzalMost(30);
    enginlvlAtfedesAlfaKompenzalMost(31);
}

// ---- picture in picture ------------------------------------------------------------

void vx_pipBegin(ShowState& s) {
    s.pip.savedGlow = LehetHDR;
    LehetHDR = passGlow(s, false);
}

void vx_pipEnd(const ShowState& s) { LehetHDR = s.pip.savedGlow; }

namespace {

// Width of the target. The inset shows the target whole; on a screen exactly
// 768 lines high it lies at x -0.7 .. 0.58, so a target of the copy's width
// would end the inner picture at 0.58, 82 pixels right of the middle, where
// the frame picture divides the two pictures, over the main one. A target
// 16/15 of the copy wide ends the copied columns at (0.5 + 0.7) / 1.28 =
// 15/16 of its width, on the divider; the columns beyond stay transparent, so
// the main picture fills its pane. That needs textures of any width (GL 2.0)
// and a window without alpha bits, whose copy is opaque; otherwise, and on
// other screens (inset -0.5 .. 0.5), the target is as wide as the copy.
int pipTargetWidth(int edge) {
    if (felbontasy != 768 || felbontasx < edge) return edge;
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    GLint alphaBits = 0;
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    if (!version || std::atoi(version) < 2 || alphaBits != 0) return edge;
    return edge * 16 / 15;
}

}  // namespace

// The frame only replaces level 0 of the target, so the texture is filtered
// from level 0 alone. The inner pass copies the lower-left R x R pixels into
// it, and the inset shows the target whole, so the target is R lines high
// and as wide as pipTargetWidth says: a file of another size (1024b.tga is
// made for 1024 targets; below 768 lines R is 512) would leave most of the
// inset showing its own black picture. A file that did not load leaves the
// slot without a texture, and the slot gets one.
uint32_t vx_pipTarget(ShowState& s) {
    if (s.pip.targetSlot != 0) return s.pip.targetSlot;
    const uint32_t slot = ModellTexturaFelcachel("1024b.tga");
    if (slot == 0 || slot >= static_cast<uint32_t>(MAX_TEXTURA)) return 0;
    const int edge = RENDERELESPRECIZITAS > 0 ? RENDERELESPRECIZITAS : kRenderTargetEdge;
    const int wide = pipTargetWidth(edge);
    GLint width = 0, height = 0;
    if (texture[slot] != 0) {
        glBindTexture(GL_TEXTURE_2D, texture[slot]);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
    }
    if (texture[slot] == 0 || width != wide || height != edge) {
        if (texture[slot] == 0) {
            GLuint name = 0;
            glGenTextures(1, &name);
            texture[slot] = name;
        }
        // Black; transparent where no copy reaches when the target is wider.
        const GLenum format = wide != edge ? GL_RGBA : GL_RGB;
        const size_t bytes = static_cast<size_t>(wide) * edge * (wide != edge ? 4 : 3);
        const std::vector<unsigned char> black(bytes, 0);
        glBindTexture(GL_TEXTURE_2D, texture[slot]);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, format, wide, edge, 0, format, GL_UNSIGNED_BYTE, black.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // The inset's edge samples its own edge, not the opposite one.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    s.pip.targetSlot = slot;
    return slot;
}

void vx_pipFrame(ShowState& s, const vxShot& inner, vxPipPass innerPass, const vxShot& main,
                 vxPipPass mainPass) {
    vx_cut(inner.eye, inner.look, inner.damping);
    TexturabaRenderelj = static_cast<uint16_t>(vx_pipTarget(s));
    LehetHDR = passGlow(s, innerPass.glow);
    UtolagosBLUR = innerPass.blur;
    vx_showFrame(s);
    UtolagosBLUR = 0;
    LehetHDR = passGlow(s, false);
    TexturabaRenderelj = 0;

    KameraVektorokTorol();
    vx_cut(main.eye, main.look, main.damping);
    if (felbontasy == 768)
        AtfedesCsinal(14, -0.7f, -0.4f, 1.28f, 1.61f, "1024b.tga", 1, 1, 1, 1, 2);
    else
        AtfedesCsinal(14, -0.5f, 0.0f, 1.0f, 1.0f, "1024b.tga", 1, 1, 1, 1, 2);
    AtfedesCsinal(15, 0, 0, 1, 1, "rgba_soveny.bmp", 1, 1, 1, 1, 2);
    LehetHDR = passGlow(s, mainPass.glow);
    UtolagosBLUR = mainPass.blur;
    vx_showFrame(s);
    UtolagosBLUR = 0;
    LehetHDR = passGlow(s, false);
    AtfedesTorol(14);
    AtfedesTorol(15);
}

// ---- greeting logo cycle -----------------------------------------------------------

void vx_logoCycleCreate(ShowState& s) {
    for (unsigned k = 0; k < 6; ++k)
        AtfedesCsinal(50 + k, kLogoX[k], kLogoY, kLogoW[k], 0.12f, VX_GREETING_LOGOS[k], 0, 0, 0, 1.0f, 0);
    s.logos.p = 0.0f;
}

void vx_logoCycleStep(ShowState& s) {
    s.logos.p += vx_perSecond(vx_showTime(s) > vx_cue(3, 41) ? 10.0f : 2.0f);
    if (!std::isfinite(s.logos.p)) s.logos.p = 0.0f;
    while (s.logos.p > 7.0f) s.logos.p -= 7.0f;  // one step is at most 5 (fpss is at least 2)
    const int lit = static_cast<int>(s.logos.p);
    for (int k = 0; k < 6; ++k) {
        if (k == lit)
            AtfedesSzine(50 + k, 1, 1, 1, 1);
        else
            AtfedesIdeMozgat(50 + k, kLogoX[k], kLogoY, 1.0f, 0, 0, 0);
    }
    if (vx_showTime(s) > vx_cue(3, 48))
        for (int k = 0; k < 6; ++k) AtfedesIdeMozgat(50 + k, kLogoX[k], kLogoY, 1.0f, 1, 1, 1);
}

void vx_logoCycleCompensate() {
    for (unsigned n = 50; n <= 55; ++n) enginlvlAtfedesAlfaKompenzalMost(n);
}

// ---- smoke ring --------------------------------------------------------------------

void vx_smokeRingCreate(ShowState& s) {
    for (uint32_t n = 11; n <= 16; ++n)
        TexturazottReszecskeLetrehoz(n, 0, -20, 0, 0.1f, 0.7f, 0.1f, 1, 0.6f, 0.6f, 0.3f, 2.5f,
                                     "fust_vilagos.tga", 0.29f, 92);
    ReszecskekEloreCachel();
    s.ring.a = 0.0f;
    s.ring.b = 0.0f;
}

// The six emitters sit 60 degrees apart: a and b step round by 60 six times
// and so come back to where they were; sin b and cos b are taken then.
void vx_smokeRingAngles(ShowState& s, float aPerSecond, float bPerSecond) {
    vxSmokeRingState& r = s.ring;
    r.a += vx_perSecond(aPerSecond);
    r.b += vx_perSecond(bPerSecond);
    wrap(r.a);
    for (int k = 0; k < 6; ++k) {
        r.s[k] = vx_sin(r.a);
        r.co[k] = vx_cos(r.a);
        r.a += 60.0f;
        r.b -= 60.0f;
        wrap(r.a);
        wrap(r.b);
    }
    r.sinB = vx_sin(r.b);
    r.cosB = vx_cos(r.b);
}

void vx_smokeRingPlace(const ShowState& s, vxRing shape, float height) {
    const vxSmokeRingState& r = s.ring;
    for (uint32_t k = 0; k < 6; ++k) {
        float x = 0.0f, z = 0.0f;
        switch (shape) {
        case vxRing::Squeezed:
            x = 2.6f * r.s[k] * r.sinB;
            z = 2.6f * r.co[k] * r.cosB;
            break;
        case vxRing::Pulsing:
            x = 2.6f * r.s[k] * r.sinB;
            z = 2.6f * r.co[k] * r.sinB;
            break;
        case vxRing::Wandering:
            x = 2.6f * r.s[k] - 2.4f * r.sinB;
            z = 2.6f * r.co[k] - 2.4f * r.cosB;
            break;
        }
        ReszecskeElhelyez(11 + k, x, height, z);
    }
}

void vx_floatingFigureBob(ShowState& s) {
    s.ring.e += vx_perSecond(15.0f);
    wrap(s.ring.e);
    const tagVEKTOR p = vx_pos(VX_MODEL_FLOATER);
    Modellelhelyez(VX_MODEL_FLOATER, p.x, vx_sin(s.ring.e) + 2.0f, p.z);
}

void vx_shadowLightOrbit(ShowState& s) {
    s.ring.c += vx_perSecond(10.0f);
    const tagVEKTOR a = vx_pos(VX_MODEL_CAMERA_ANCHOR);
    const float sc = vx_sin(s.ring.c), cc = vx_cos(s.ring.c);
    Arnyek1(a.x + 8.0f * sc, a.y + 15.0f, a.z + 8.0f * cc, a.x + 2.2f * sc, 0.0f, a.z + 2.2f * cc);
}

// ---- falling apart -------------------------------------------------------------------

void vx_fallApart(float strength, float radius) {
    ModellSokszogekreEsik(VX_MODEL_HALL, 0, -7, 0, 0, -1, 0, strength, radius, -9999999.0f, false, false, false);
}
