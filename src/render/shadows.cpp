// Shadows: the two shadow lights and their setters, the per-model shadow
// switches, the stretch of view boxes down to the ground so that a caster
// stays drawn while its shadow can be seen, the swap between depth maps and
// coloured shadow images, and the cast-shadow voxel grid (off in the engine).
#include "render/shadows.h"

#include "platform_gl.h"

#include <cmath>

#include "core/core_globals.h"
#include "render/post_processing.h"
#include "resources/resource_tables.h"
#include "resources/shadow_boxes.h"
#include "world/animation.h"
#include "world/cameras.h"

// ---- state declared in render/shadows.h ----
float ArnyekoloFenyHelyeX = 0.0f, ArnyekoloFenyHelyeY = 0.0f, ArnyekoloFenyHelyeZ = 0.0f;
float ArnyekoloFenyIdeX = 0.0f, ArnyekoloFenyIdeY = 0.0f, ArnyekoloFenyIdeZ = 0.0f;
float ArnyekoloFenyHelyeX2 = 0.0f, ArnyekoloFenyHelyeY2 = 0.0f, ArnyekoloFenyHelyeZ2 = 0.0f;
float ArnyekoloFenyIdeX2 = 0.0f, ArnyekoloFenyIdeY2 = 0.0f, ArnyekoloFenyIdeZ2 = 0.0f;
uint8_t ModellekNullbanSpecialisArnyeklehete = 1;
uint8_t DuplaArnyek = 0;
uint8_t VanOnarnyekIs = 0;
uint8_t VetettArnyekLehete = 0, VetettArnyekFrissithete = 0;
uint8_t ArnyekTerkep[ARNYEKTERKEP_MERET];
float arnyekkozpX = 0.0f, arnyekkozpY = 0.0f, arnyekkozpZ = 0.0f;
float regisoxoghozzax = -99999.0f, regisoxoghozzay = -99999.0f, regisoxoghozzaz = -99999.0f;
uint8_t vx_gridStampCounter = 0;

namespace {

constexpr int kGridX = 96, kGridY = 48, kGridZ = 96;

inline bool validModel(uint32_t m) { return m < static_cast<uint32_t>(MAX_MODELL); }

void activeUnit(GLenum u) {
    if (glActiveTexture) glActiveTexture(u);
}

// Binds texture name t on unit u with 2-D texturing on.
void bindOnUnit(GLenum u, uint32_t t) {
    activeUnit(u);
    glBindTexture(GL_TEXTURE_2D, t);
    glEnable(GL_TEXTURE_2D);
}

// Grid index along one axis: centre cell c plus the whole-unit offset of v
// from the centre value; -1 outside lo..hi. Works in doubles so that any
// float, however large, truncates without overflow.
int32_t gridAxis(float v, float centre, int c, int lo, int hi) {
    const double i = c - std::trunc(static_cast<double>(centre)) + std::trunc(static_cast<double>(v));
    if (!(i >= lo && i <= hi)) return -1;
    return static_cast<int32_t>(i);
}

}  // namespace

// ---- shadow lights -----------------------------------------------------------

void Arnyek1(float px, float py, float pz, float tx, float ty, float tz) {
    ArnyekoloFeny(px, py, pz);
    ArnyekoloFenyIde(tx, ty, tz);
}

void Arnyek2(float px, float py, float pz, float tx, float ty, float tz) {
    ArnyekoloFeny2(px, py, pz);
    ArnyekoloFenyIde2(tx, ty, tz);
}

void ArnyekoloFeny(float x, float y, float z) {
    ArnyekoloFenyHelyeX = x;
    ArnyekoloFenyHelyeY = y;
    ArnyekoloFenyHelyeZ = z;
}

void ArnyekoloFeny2(float x, float y, float z) {
    ArnyekoloFenyHelyeX2 = x;
    ArnyekoloFenyHelyeY2 = y;
    ArnyekoloFenyHelyeZ2 = z;
}

void ArnyekoloFenyIde(float x, float y, float z) {
    ArnyekoloFenyIdeX = x;
    ArnyekoloFenyIdeY = y;
    ArnyekoloFenyIdeZ = z;
}

void ArnyekoloFenyIde2(float x, float y, float z) {
    ArnyekoloFenyIdeX2 = x;
    ArnyekoloFenyIdeY2 = y;
    ArnyekoloFenyIdeZ2 = z;
}

// ---- per-model settings ----------------------------------------------------

void RegiArnyek(uint32_t m, bool on) {
    if (!validModel(m)) return;
    ModellnekVanNullabanArnyeka[m] = on ? 1 : 0;
}

void ModellArnyek(uint32_t m, bool on) { RegiArnyek(m, on); }

void ModellNullbanVetettarnyekotHagyhat(uint32_t m, bool planar, bool caster) {
    if (!validModel(m)) return;
    if (!planar && !caster) {
        ModellnekVanNullabanArnyeka[m] = 0;
        ModellnekVanNullabanSpecialisArnyeka[m] = 0;
        return;
    }
    if (planar) ModellnekVanNullabanArnyeka[m] = 1;
    if (caster) ModellnekVanNullabanSpecialisArnyeka[m] = 1;
    VetettArnyekLathatosagREBUILDauto(m);
}

void Arnyek(uint32_t m, bool planar, bool caster, bool stamps, bool reads, bool readsWithoutCel,
            bool perFrame) {
    if (!validModel(m)) return;
    ModellNullbanVetettarnyekotHagyhat(m, planar, caster);
    ModellnekVanArnyeka[m] = stamps ? 1 : 0;
    ModellnekVanFelfogokepessege[m] = reads ? 1 : 0;
    ModellnekCsakFelfogokepessegeVanCelljeNincs[m] = readsWithoutCel ? 1 : 0;
    // An animated caster refreshes its cel buffer every frame.
    ModelltKoronkentAVGARambaKellOptimizalni[m] = (perFrame && caster && OsszesFrame(m) > 1) ? 1 : 0;
}

// The planar flag is left alone unless mode 0 clears everything.
void Arnyek(uint32_t m, int32_t mode, char receive) {
    if (!validModel(m)) return;
    ModellNullbanVetettarnyekotHagyhat(m, false, mode != 0);
    ModellnekVanFelfogokepessegeSPECIALIS[m] = static_cast<uint8_t>(receive);
    EnnekAModellnekSzinesArnyekaVan[m] = mode == 2 ? 1 : 0;
}

// Stored inverted: a byte of 0 means the pipeline is in use, so the default
// (all zero) is all in use.
void ArnyekFutoszalagokLetilt(uint32_t m, bool cast1, bool receive1, bool cast2, bool receive2) {
    if (!validModel(m)) return;
    uint8_t* sw = ModellArnyekozoParameterekREV2[m];
    sw[VX_SHADOW_CAST_MAP1] = cast1 ? 0 : 1;
    sw[VX_SHADOW_RECEIVE_MAP1] = receive1 ? 0 : 1;
    sw[VX_SHADOW_CAST_MAP2] = cast2 ? 0 : 1;
    sw[VX_SHADOW_RECEIVE_MAP2] = receive2 ? 0 : 1;
}

// ---- shadow-texture binding ----------------------------------------------------

// Unit 2 is left active, as the receiver draw expects.
void ArnyekTexturaKicserelSzinesBindelesre() {
    if (DuplaArnyek) bindOnUnit(GL_TEXTURE3, ArnyekKepTextura2);
    bindOnUnit(GL_TEXTURE2, ArnyekKepTextura);
}

void SzinesBindelesKicserelArnyekTexturara() {
    if (DuplaArnyek) {
        bindOnUnit(GL_TEXTURE3, ArnyekTextura2);
        glTexParameteri(GL_TEXTURE_2D, GL_DEPTH_TEXTURE_MODE_ARB, GL_INTENSITY);
    }
    bindOnUnit(GL_TEXTURE2, ArnyekTextura);
    glTexParameteri(GL_TEXTURE_2D, GL_DEPTH_TEXTURE_MODE_ARB, GL_INTENSITY);
}

// ---- cast-shadow voxel grid --------------------------------------------------

int32_t vx_arnyekTerkepCella(float x, float y, float z) {
    const int32_t i = gridAxis(x, arnyekkozpX, kGridX / 2, 1, kGridX - 1);
    const int32_t j = gridAxis(y, arnyekkozpY, kGridY / 2, 1, kGridY - 1);
    const int32_t k = gridAxis(z, arnyekkozpZ, kGridZ / 2, 1, kGridZ - 1);
    if (i < 0 || j < 0 || k < 0) return -1;
    return i * kGridY * kGridZ + j * kGridZ + k;
}

float vx_arnyekTerkepTenyezo(float x, float y, float z) {
    const int32_t c = vx_arnyekTerkepCella(x, y, z);
    return c >= 0 && ArnyekTerkep[c] != 0 ? 0.1f : 1.0f;
}

// The shadow of P runs from P away from shadow light 1: cells 2 to 9 units
// beyond P along that direction are marked. Points are in the engine's
// coordinates (z negated), like the grid centre. A point that repeats the
// last one (in whole units) is skipped; of the others every second is
// stamped, which halves the work.
void SokszogArnyekHozzaad(float x, float y, float z, float, float, float, float, float, float) {
    if (!VetettArnyekFrissithete) return;
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) return;
    if (std::trunc(x) == std::trunc(regisoxoghozzax) && std::trunc(y) == std::trunc(regisoxoghozzay) &&
        std::trunc(z) == std::trunc(regisoxoghozzaz))
        return;
    regisoxoghozzax = x;
    regisoxoghozzay = y;
    regisoxoghozzaz = z;
    vx_gridStampCounter ^= 1;
    if (vx_gridStampCounter) return;

    // The look angles take the first x negated; the light's z is turned into
    // the engine's convention, and both y values go in as they are, so that
    // the step below points from the light through P.
    float pitch = 0.0f, yaw = 0.0f, roll = 0.0f;
    InnetOdaNez(-ArnyekoloFenyHelyeX, ArnyekoloFenyHelyeY, -ArnyekoloFenyHelyeZ, x, y, z, pitch, yaw, roll);
    if (!(pitch >= 0.0f && pitch <= 360.0f && yaw >= 0.0f && yaw <= 360.0f)) return;
    const int a = static_cast<int>(180.0f + pitch) % 360;
    const int b = static_cast<int>(yaw);
    const float dx = -cccos[a] * sssin[b], dy = -sssin[a], dz = -cccos[a] * cccos[b];
    for (int k = 2; k <= 9; ++k) {
        const int32_t c = vx_arnyekTerkepCella(x + k * dx, y + k * dy, z + k * dz);
        if (c >= 0) ArnyekTerkep[c] = 255;
    }
}
