// Engine initialisation: builds the lookup tables and the cel-shading ramp,
// runs the capability check, sets the GL default state, loads the engine's
// own textures and sky models, and sets the graphics-vendor quirk flags.
#include "app/engine_init.h"

#include "platform_gl.h"
#include <GL/freeglut.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/capabilities.h"
#include "core/console.h"
#include "core/core_globals.h"
#include "core/input.h"
#include "core/frame_clock.h"
#include "core/platform.h"
#include "render/draw_inputs.h"
#include "render/grass.h"
#include "render/immediate_draw.h"
#include "render/limb_steps.h"
#include "render/post_processing.h"
#include "render/shaders.h"
#include "resources/glm_loader.h"
#include "resources/resource_tables.h"
#include "resources/texture_cache.h"
#include "resources/texture_files.h"

namespace {

// Names of the reserved texture-cache entries 0..5, so no file matches them.
const char* const reservedSlotNames[6] = {
    "TEX_EMM_BRVO_nu", "TEX_EMM_BRVO_eg",    "TEX_EMM_BRVO_T",
    "TEX_EMM_BRVO_V",  "TEX_EMM_BRVO_SCRN0", "TEX_EMM_BRVO_SCRN1",
};

bool contains(const char* text, const char* part) { return strstr(text, part) != nullptr; }

// True when word occurs in text with no letter directly before or after it.
bool containsWord(const char* text, const char* word) {
    size_t n = strlen(word);
    for (const char* p = text; (p = strstr(p, word)) != nullptr; ++p) {
        bool startOk = p == text || !isalpha(static_cast<unsigned char>(p[-1]));
        bool endOk = !isalpha(static_cast<unsigned char>(p[n]));
        if (startOk && endOk) return true;
    }
    return false;
}

}  // namespace

// Sine and cosine of whole degrees, squares and square roots.
void vx_buildLookupTables() {
    for (int d = 0; d <= 360; ++d) {
        float r = static_cast<float>(d * 0.017453292519943295);
        sssin[d] = sinf(r);
        cccos[d] = cosf(r);
    }
    for (int k = 0; k <= 120; ++k) {
        sssin_m[k] = sssin[3 * k];
        cccos_m[k] = cccos[3 * k];
    }
    for (int k = 0; k <= 60; ++k) {
        sssin_mt[k] = sssin_m[2 * k];
        cccos_mt[k] = cccos_m[2 * k];
    }
    for (int i = -2000; i <= 2000; ++i) {
        negyzet[i + 2000] = static_cast<float>(i * i);
        gyok[i + 2001] = sqrtf(static_cast<float>(i + 2001));
    }
    gyok[0] = 0.0f;
}

// Cel ramp per light model; unknown models keep the banded ramp of model 1.
bool vx_buildCelRamp(uint8_t lightModel, float ramp[32][3]) {
    float v[32];
    for (int i = 0; i < 32; ++i) v[i] = i <= 8 ? 0.2f : i <= 18 ? 0.6f : 1.0f;
    switch (lightModel) {
    case 2:
        for (int i = 0; i < 31; ++i) v[i] = static_cast<float>(i / 31.0);
        v[31] = 1.0f;
        break;
    case 3:
        for (int i = 0; i <= 28; ++i) v[i] = static_cast<float>(i / 64.0 + 0.1);
        v[29] = 0.6f;
        v[30] = 0.8f;
        v[31] = 0.8f;
        break;
    case 4:
        for (int i = 0; i <= 28; ++i) v[i] = static_cast<float>(i / 80.0);
        v[29] = 0.9f;
        v[30] = 1.0f;
        v[31] = 1.0f;
        break;
    case 5:
        for (int i = 0; i < 32; ++i) v[i] = i <= 19 ? 0.31f : 0.7f;
        break;
    default:
        break;
    }
    for (int i = 0; i < 32; ++i) ramp[i][0] = ramp[i][1] = ramp[i][2] = v[i];
    return lightModel == 1 || lightModel == 5;
}

// Vendor quirks: nVidia cards need the terrain fix, ATI cards their own.
// The lower-case "ati" counts only as a word of its own: inside other words
// ("Corporation") it would flag every other maker.
void vx_vendorQuirks(const char* vendor, const char* renderer, uint8_t& nvidia, uint8_t& ati) {
    if (!vendor) vendor = "";
    if (!renderer) renderer = "";
    if (contains(vendor, "nVidia") || contains(vendor, "Nvidia") || contains(vendor, "NVIDIA") ||
        contains(vendor, "nvidia") || contains(renderer, "GeForce") ||
        contains(renderer, "GEFORCE") || contains(renderer, "Geforce"))
        nvidia = 1;
    if (contains(vendor, "ATi") || contains(vendor, "ATI") || contains(vendor, "Ati") ||
        containsWord(vendor, "ati") || contains(renderer, "Radeon") ||
        contains(renderer, "RADEON") || contains(renderer, "radeon"))
        ati = 1;
}

void BrvoLoadEngine() {
    vx_buildLookupTables();
    memset(Lathatosagiinfoch, 0xFF, sizeof Lathatosagiinfoch);
    memset(ModellekVideoH, 0, sizeof ModellekVideoH);
    bool nearest = vx_buildCelRamp(fenymodell, CellShaderAtmenetek);

    if (!KURZORTTILOSELREJTENI_ES_UJRAPOZICIONALNI) glutSetCursor(GLUT_CURSOR_NONE);
    srand(vx_clockSeed());

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);

    KulsoFvBetoltes();
    van_pbuffer = 0;
    BRVO_AlapshaderekBetolt();

    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glShadeModel(GL_SMOOTH);
    glEnable(GL_CULL_FACE);
    glDisable(GL_LIGHTING);
    glClearDepth(1.0);

    EmulaltTexturaElokeszit();

    // The cel ramp as a 32-texel 1-D texture.
    glGenTextures(1, &shaderTexture[0]);
    glBindTexture(GL_TEXTURE_1D, shaderTexture[0]);
    GLint filter = nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_MAG_FILTER, filter);
    glTexImage1D(GL_TEXTURE_1D, 0, GL_RGB, 32, 0, GL_RGB, GL_FLOAT, CellShaderAtmenetek);

    FenySzoge[0] = 0.0f;
    FenySzoge[1] = 0.0f;
    FenySzoge[2] = 1.0f;

    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0.01f);

    TexturaBetolt("../DATA/engine/alaptalaj.tga", 2);
    altalanostalajtexturaszama = 2;
    FuszalakFelkeszit();

    ModellBetolt("..\\DATA\\engine\\egbolt1.glm", VX_MODEL_SKY_1);
    ModellBetolt("..\\DATA\\engine\\egbolt2.glm", VX_MODEL_SKY_2);
    ModellBetolt("..\\DATA\\engine\\egbolt3.glm", VX_MODEL_SKY_3);

    for (int i = 0; i < 6; ++i)
        snprintf(betoltottexturaknevei[i], sizeof betoltottexturaknevei[i], "%s", reservedSlotNames[i]);

    // Only the black texture is checked: a missing one must not stand in
    // for black as an unbound (white) texture.
    FeketeTexturaMt = ModellTexturaFelcachel("fekete.tga");
    if (texture[FeketeTexturaMt] == 0) FeketeTexturaMt = 0;
    FeherTexturaMt = ModellTexturaFelcachel("feher.tga");

    vx_vendorQuirks(glgyarto, glrenderelo, nvtalajfixBUG, atifixBUG);
    diagnosztika = 0;
}
