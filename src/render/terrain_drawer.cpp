// Terrain and water drawing: a square window of the ground grid ahead of the
// camera, cell by cell as textured, vertex-coloured quads in immediate mode.
// Pass 5 mirrors the ground above the water line below y = 0 with waves,
// pass 0 draws it with low corners translucent, pass 3 opaque and then the
// water surface, pass 1 the water surface alone.
#include "render/terrain_drawer.h"

#include "platform_gl.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/core_globals.h"
#include "core/frame_clock.h"
#include "core/view_angles.h"
#include "render/draw_inputs.h"
#include "render/lights.h"
#include "resources/resource_tables.h"
#include "world/cameras.h"
#include "world/instances.h"
#include "world/terrain_height.h"

// ---- state declared in render/terrain_drawer.h ----
float talajlatotav = 64.0f;
float talajFenyesseg = 0.7f;
float ArnyekSzinMinimum = 0.5f, VilagosSzinMinimum = 1.0f;
uint8_t TalajViz = 1;
uint8_t viztukrozodesvan = 1;
uint8_t vizkivankapcsolva = 1;
int32_t viztipus2ennyi = 9;
float viztipus2ittart = 1.0f;
float hullamittart = 0.0f;
uint32_t utolsotexturavoltCache = 0;
double SzelX = 0.0, SzelY = 0.0, SzelZ = 0.0, Szelero = 0.0;

namespace {

constexpr int kLastCell = TALAJ_MERET - 1;
// The window stops one cell short of what the corners read: a quad reads up
// to x + 1 and z + 2 (the shade and the reflection's alpha look one cell further in z).
constexpr int kWindowLimit = TALAJ_MERET - 2;
constexpr double kDegToRad = 0.017453292519943295;

inline const uint8_t* cellAt(int x, int z) { return talaj[x * TALAJ_MERET + z]; }
inline int heightAt(int x, int z) { return talaj[x * TALAJ_MERET + z][VX_GROUND_HEIGHT]; }

// GL name of a texture slot; slots past the table have none.
inline uint32_t glTextureOf(uint32_t slot) { return slot < static_cast<uint32_t>(MAX_TEXTURA) ? texture[slot] : 0; }

// A whole-degree index into the 361-entry tables: the angle brought into
// 0..360 by whole turns, then truncated (a value off the scale counts as 0).
int degreeIndex(float angle) {
    double a = static_cast<double>(angle);
    if (!(a >= -1e9 && a <= 1e9)) return 0;
    if (a > 360.0 || a < 0.0) {
        a = std::fmod(a, 360.0);
        if (a < 0.0) a += 360.0;
    }
    return static_cast<int>(a);
}

// trunc(v) as an int, kept within +-1e9 so that any camera gives a window.
int truncated(double v) {
    if (!(v > -1e9)) return -1000000000;
    if (v > 1e9) return 1000000000;
    return static_cast<int>(v);
}

// Degrees into 0..360 for the waves' sine.
inline float wrapDegrees(float a) {
    if (a > 360.0f || a < 0.0f) {
        a = std::fmod(a, 360.0f);
        if (a < 0.0f) a += 360.0f;
    }
    return a;
}

// Colour of a corner on cell (i, j): its colour bytes times the slope shade.
inline void cornerColour(int i, int j, float alpha) {
    const uint8_t* c = cellAt(i, j);
    const float k = vx_groundShade(i, j) / 255.0f;
    glColor4f(c[VX_GROUND_RED] * k, c[VX_GROUND_GREEN] * k, c[VX_GROUND_BLUE] * k, alpha);
}

// The immediate-mode batch, broken only where the cell texture changes.
struct Batch {
    bool open = false;
    void begin() {
        glBegin(GL_QUADS);
        open = true;
    }
    void end() {
        if (open) glEnd();
        open = false;
    }
    // Binds the texture of cell (x, z) when it differs from the last one bound.
    void cellTexture(int x, int z) {
        uint32_t slot = talajtex[x * TALAJ_MERET + z];
        if (slot == 0) slot = altalanostalajtexturaszama;
        if (slot == utolsotexturavoltCache) return;
        end();
        glBindTexture(GL_TEXTURE_2D, glTextureOf(slot));
        utolsotexturavoltCache = slot;
        begin();
    }
};

void activeUnit0() {
    if (multitexturing) glActiveTextureARB(GL_TEXTURE0_ARB);
}

// Terrain, passes 0 (translucent low ground) and 3 (opaque).
void drawGround(const vxTerrainWindow& w, bool translucent, Batch& batch) {
    if (nvtalajfixBUG) glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);  // the quads' front faces point down
    activeUnit0();
    glEnable(GL_TEXTURE_2D);
    AutoTalajTexturaCacheMegkezd();
    if (translucent) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
    batch.begin();

    const int T = TALAJTEXTURASZETHUZASint > 0 ? TALAJTEXTURASZETHUZASint : 1;
    const float Tf = TALAJTEXTURASZETHUZASint > 0 ? TALAJTEXTURASZETHUZASfloat : 1.0f;
    static const int corner[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int x = w.x0; x < w.x1; ++x) {
        const float s0 = static_cast<float>(x % T);
        for (int z = w.z0; z < w.z1; ++z) {
            batch.cellTexture(x, z);
            if (heightAt(x, z) == 0) continue;  // a hole
            const float t0 = static_cast<float>(z % T);
            for (const auto& d : corner) {
                const int i = x + d[0], j = z + d[1];
                const int h = heightAt(i, j);
                const float alpha = translucent && TalajViz && h <= 120 ? 0.4f : 1.0f;
                cornerColour(i, j, alpha);
                glTexCoord2f((s0 + d[0]) / Tf, (t0 + d[1]) / Tf);
                glVertex3f(4.0f * i, (h - 128) * 0.5f, 4.0f * j);
            }
        }
    }
    batch.end();
    glDisable(GL_CULL_FACE);
}

// Pass 5: the ground above the water line mirrored below y = 0, its corners
// swaying in a wave, fading in over the first bytes above the water line.
void drawReflection(const vxTerrainWindow& w, Batch& batch) {
    hullamittart += static_cast<float>(100.0 / fpss);
    wrap(hullamittart);

    if (nvtalajfixBUG) glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    activeUnit0();
    glEnable(GL_TEXTURE_2D);
    AutoTalajTexturaCacheMegkezd();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    batch.begin();

    const int T = TALAJTEXTURASZETHUZASint > 0 ? TALAJTEXTURASZETHUZASint : 1;
    const float Tf = TALAJTEXTURASZETHUZASint > 0 ? TALAJTEXTURASZETHUZASfloat : 1.0f;
    // Corner offsets and the z offset of the cell whose height sets its alpha.
    static const int corner[4][3] = {{0, 0, 0}, {1, 0, 1}, {1, 1, 1}, {0, 1, 0}};
    for (int x = w.x0; x < w.x1; ++x) {
        const float s0 = static_cast<float>(x % T);
        for (int z = w.z0; z < w.z1; ++z) {
            if (heightAt(x, z) <= 128) continue;
            batch.cellTexture(x, z);
            const float t0 = static_cast<float>(z % T);
            for (const auto& d : corner) {
                const int i = x + d[0], j = z + d[1];
                int a = (heightAt(i, j + d[2]) - 128) / 3;
                a = a < 0 ? 0 : (a > 1 ? 1 : a);
                cornerColour(i, j, 0.85f * static_cast<float>(a));
                glTexCoord2f((s0 + d[0]) / Tf, (t0 + d[1]) / Tf);
                const float y = -(heightAt(i, j) - 128) * 0.5f;
                const float phase = static_cast<float>(wrapDegrees(16.0f * y + hullamittart) * kDegToRad);
                const float amplitude = -y / 10.0f;
                glVertex3f(4.0f * i + amplitude * std::sin(phase), y, 4.0f * j + amplitude * std::cos(phase));
            }
        }
    }
    batch.end();
    glDepthMask(GL_TRUE);
}

// Colour of a water corner by the height byte of its cell; the fourth corner
// of a quad starts its second step at 100 instead of 110.
void waterColour(int h, bool fourth) {
    static const float rows[5][4] = {
        {0.4f, 0.7f, 0.9f, 0.8f},   {0.4f, 0.75f, 0.85f, 0.68f}, {0.4f, 0.8f, 0.8f, 0.63f},
        {0.4f, 0.85f, 0.75f, 0.6f}, {0.4f, 0.9f, 0.7f, 0.4f},
    };
    const int row = h <= (fourth ? 100 : 110) ? 0 : h <= 115 ? 1 : h <= 120 ? 2 : h <= 125 ? 3 : 4;
    glColor4fv(rows[row]);
}

// The water surface, flat at y = -0.5 over low cells that lie near the
// window centre or not behind it, animated through the water frames.
void drawWater(const vxTerrainWindow& w, Batch& batch) {
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    activeUnit0();
    glEnable(GL_TEXTURE_2D);

    // The frame table has 256 entries, so the frame count stops there.
    const int32_t frames = viztipus2ennyi < 256 ? viztipus2ennyi : 256;
    viztipus2ittart += static_cast<float>(20.0 / fpss);
    if (!(viztipus2ittart < static_cast<float>(frames))) viztipus2ittart = 1.0f;
    int k = viztipus2ittart >= 0.0f ? static_cast<int>(viztipus2ittart) : 0;
    if (k > 255) k = 255;
    glBindTexture(GL_TEXTURE_2D, glTextureOf(viztipus2adatok[k]));

    glDepthMask(GL_FALSE);
    batch.begin();
    static const int corner[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    static const float tex[4][2] = {{0.1f, 0.1f}, {0.9f, 0.1f}, {0.9f, 0.7f}, {0.1f, 0.7f}};
    for (int x = w.x0; x < w.x1; ++x) {
        for (int z = w.z0; z < w.z1; ++z) {
            if (heightAt(x, z) > 131) continue;
            const bool nearCentre = std::abs(x - w.cx0) < 6 && std::abs(z - w.cz0) < 6;
            if (!nearCentre) {
                const double d1 = std::sqrt((w.Kx + 4.0 * x) * (w.Kx + 4.0 * x) + (w.Kz + 4.0 * z) * (w.Kz + 4.0 * z));
                const double d2 = std::sqrt((w.P + 4.0 * x) * (w.P + 4.0 * x) + (w.Q + 4.0 * z) * (w.Q + 4.0 * z));
                if (!(d2 < d1 + 0.065)) continue;
            }
            for (int c = 0; c < 4; ++c) {
                const int i = x + corner[c][0], j = z + corner[c][1];
                waterColour(heightAt(i, j), c == 3);
                glTexCoord2f(tex[c][0], tex[c][1]);
                glVertex3f(4.0f * i, -0.5f, 4.0f * j);
            }
        }
    }
    batch.end();
}

}  // namespace

// ---- public functions --------------------------------------------------------------

// The window ahead of the camera.
vxTerrainWindow vx_terrainWindow() {
    vxTerrainWindow w{};
    const float L = talajlatotav;
    const float D = 3.8f * L;
    const int p = degreeIndex(xrot);
    const int q = degreeIndex(360.0f - yrot);
    w.Kx = kamerax + D * cccos[p] * sssin[q];
    w.Kz = kameraz + D * cccos[p] * cccos[q];

    w.x0 = truncated(-w.Kx / 4.0 - L);
    w.x1 = truncated(-w.Kx / 4.0 + L);
    w.z0 = truncated(-w.Kz / 4.0 - L);
    w.z1 = truncated(-w.Kz / 4.0 + L);
    // Two cells clear of the loaded extent's edges and of the grid's.
    const int xLimit = static_cast<int>(talajmax) - 2, zLimit = static_cast<int>(talajmaz) - 2;
    if (w.x1 > xLimit) w.x1 = xLimit;
    if (w.z1 > zLimit) w.z1 = zLimit;
    if (w.x1 > kWindowLimit) w.x1 = kWindowLimit;
    if (w.z1 > kWindowLimit) w.z1 = kWindowLimit;
    if (w.x0 < 2) w.x0 = 2;
    if (w.z0 < 2) w.z0 = 2;

    // The water's reference points, 18 and 0.1 units further ahead (pi as 3.14).
    const double ay = yrot * 3.14 / 180.0, ax = xrot * 3.14 / 180.0;
    const double c = std::cos(ax);
    w.cx0 = -truncated(w.Kx - 18.0 * std::sin(ay) * c) / 4;
    w.cz0 = -truncated(w.Kz + 18.0 * std::cos(ay) * c) / 4;
    w.P = w.Kx - 0.1 * std::sin(ay) * c;
    w.Q = w.Kz + 0.1 * std::cos(ay) * c;
    return w;
}

// Slope shade: ground that falls towards +z darkens steeply.
float vx_groundShade(int i, int j) {
    const int h = heightAt(i, j);
    float ratio = 1.0f;  // a hole's corner takes the full shade
    if (h != 0 && j < kLastCell) {
        ratio = static_cast<float>(heightAt(i, j + 1)) / static_cast<float>(h);
        if (ratio < 1.0f) ratio = ratio + 20.0f * (ratio - 1.0f);
    }
    if (ratio < ArnyekSzinMinimum) ratio = ArnyekSzinMinimum;
    if (ratio > VilagosSzinMinimum) ratio = VilagosSzinMinimum;
    return ratio * talajFenyesseg;
}

// One terrain pass.
void TalajKirajzol(char pass) {
    FenyIttEloallit(static_cast<float>(-kamerax), static_cast<float>(-kameray), static_cast<float>(kameraz));
    SzelX = 0.005;
    Szelero = 0.01;
    SzelY = SzelZ = 0.0;
    KorvonalKirajzolhat = KorvonalMindenkeppenKirajzol = KorvonalKirajzolOpt = 0;
    IttMultiTexturazasVan = 0;
    VideokartyabaPuffereltE = 1;
    glDisable(GL_CULL_FACE);

    // The window is worked out from the camera moved ahead; the camera
    // fields hold the moved values during the pass, as the drawer's callees see them.
    const double savedX = kamerax, savedY = kameray, savedZ = kameraz;
    const vxTerrainWindow w = vx_terrainWindow();
    kamerax = w.Kx;
    kameraz = w.Kz;

    Batch batch;
    switch (pass) {
    case 5:
        if (viztukrozodesvan) drawReflection(w, batch);
        break;
    case 0:
        drawGround(w, true, batch);
        break;
    case 3:
        drawGround(w, false, batch);
        if (!vizkivankapcsolva) drawWater(w, batch);
        break;
    case 1:
        if (!vizkivankapcsolva) drawWater(w, batch);
        break;
    default:
        break;
    }

    batch.end();
    glDisable(GL_CULL_FACE);
    if (multitexturing) {
        glActiveTextureARB(GL_TEXTURE1_ARB);
        glDisable(GL_TEXTURE_2D);
        glActiveTextureARB(GL_TEXTURE0_ARB);
    }
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_LIGHTING);
    glDisable(GL_COLOR_MATERIAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    VideokartyabaPuffereltE = 1;
    glDepthFunc(GL_LESS);
    kamerax = savedX;
    kameray = savedY;
    kameraz = savedZ;
    // Unit 0 was rebound here: the limb drawer must bind its next texture anew.
    regitexr1 = 0;
}

// Binds the general ground texture.
void AutoTalajTexturaCacheMegkezd() {
    glBindTexture(GL_TEXTURE_2D, glTextureOf(altalanostalajtexturaszama));
    utolsotexturavoltCache = altalanostalajtexturaszama;
}

// Every cell back to the general ground texture.
// Lit colour of the cell under (x, z), as a terrain corner would have it.
void TalajSzine(float x, float z, float& r, float& g, float& b) {
    if (!VanBetoltottTalaj) return;
    if (!(x >= 0.0f) || !(z >= 0.0f)) return;
    const float fx = x / 4.0f, fz = z / 4.0f;
    // Inside the loaded extent and the grid only.
    const int xLast = (talajmax < TALAJ_MERET ? talajmax : TALAJ_MERET) - 1;
    const int zLast = (talajmaz < TALAJ_MERET ? talajmaz : TALAJ_MERET) - 1;
    if (!(fx < static_cast<float>(xLast + 1)) || !(fz < static_cast<float>(zLast + 1))) return;
    const int cx = static_cast<int>(fx), cz = static_cast<int>(fz);
    const uint8_t* c = cellAt(cx, cz);
    if (c[VX_GROUND_HEIGHT] == 0) return;
    const float k = vx_groundShade(cx, cz) / 255.0f;
    r = c[VX_GROUND_RED] * k;
    g = c[VX_GROUND_GREEN] * k;
    b = c[VX_GROUND_BLUE] * k;
}
