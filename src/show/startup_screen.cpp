// Start-up screen: on-screen text lines in the style of the console
// diagnostics, laid out by a line cursor (a line at cursor c uses text slots
// c + 10 and c + 11 at height (c - shift) / 168), the OpenGL extension grid
// with the darkening band behind it, and the fade after each frame.
#include "show/startup_screen.h"

#include "platform_gl.h"
#include <GL/freeglut.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "core/core_globals.h"
#include "core/frame_clock.h"
#include "core/platform.h"
#include "render/frame.h"
#include "render/overlays.h"
#include "render/texts.h"
#include "resources/file_layer.h"
#include "resources/resource_tables.h"

uint8_t EngineEloinitFoStub = 1;
uint32_t enginefostubhelye = 0;
uint8_t lehetintrozene = 0;

namespace {

struct Colour {
    float r, g, b, a;
};
constexpr Colour PREFIX = {0.6f, 0.3f, 0.0f, 0.8f};
constexpr Colour MESSAGE = {0.8f, 0.8f, 0.8f, 0.8f};
constexpr Colour RULE = {1.0f, 0.8f, 0.8f, 0.8f};
constexpr Colour GREEN = {0.1f, 1.0f, 0.1f, 0.8f};
constexpr Colour RED = {0.8f, 0.0f, 0.0f, 0.8f};
constexpr Colour YELLOW = {0.8f, 0.8f, 0.0f, 0.8f};
constexpr Colour WARNING_PREFIX = {0.7f, 0.0f, 0.0f, 0.8f};

constexpr int GRID_COLUMNS = 5;
constexpr int GRID_ROWS = 41;
constexpr size_t GRID_NAME_MAX = 250;

const char* const LOGO_FILE = "../DATA/engine/initlogo.tga";

// Extensions the engine uses: their grid cells are green.
const char* const USED_EXTENSIONS[] = {
    "GL_ARB_multitexture",     "GL_ARB_vertex_buffer_object", "GL_ARB_depth_texture",
    "GL_ARB_vertex_shader",    "GL_ARB_fragment_shader",      "GL_ARB_texture_compression",
    "WGL_3DFX_gamma_control",  "GLX_SGI_swap_control",        "WGL_EXT_swap_control",
    "GL_ATI_pn_triangles",
};

// Extensions listed on the right when missing; the last four only in yellow.
struct Wanted {
    const char* name;
    const char* shown;
};
const Wanted WANTED_EXTENSIONS[] = {
    {"GL_ARB_multitexture", "GL_ARB_MULTITEXTURE"},
    {"GL_ARB_depth_texture", "GL_ARB_DEPTH_TEXTURE"},
    {"GL_ARB_vertex_buffer_object", "GL_ARB_VERTEX_BUFFER_OBJECT"},
    {"GL_ARB_vertex_shader", "GL_ARB_VERTEX_SHADER"},
    {"GL_ARB_fragment_shader", "GL_ARB_FRAGMENT_SHADER"},
    {"GL_ARB_depth_texture", "GL_ARB_DEPTH_TEXTURE"},
    {"GL_ARB_shadow", "GL_ARB_SHADOW"},
    {"GL_ARB_texture_compression", "GL_ARB_TEXTURE_COMPRESSION"},
    {"WGL_3DFX_gamma_control", "WGL_3DFX_GAMMA_CONTROL"},
    {"GL_ATI_pn_triangles", "GL_ATI_PN_TRIANGLES"},
    {"GLX_SGI_swap_control", "GLX_SGI_SWAP_CONTROL"},
    {"WGL_EXT_swap_control", "WGL_EXT_swap_control"},
};
constexpr int WANTED_RED = 8;

const char* orEmpty(const char* s) { return s ? s : ""; }

vxDriverFacts readDriverFacts() {
    vxDriverFacts f;
    f.vendor = reinterpret_cast<const char*>(glGetString(GL_VENDOR));
    f.renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    f.version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    f.extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    f.glxSgiSwapControl = vx_glxSgiSwapControl();
    f.pixelDepth = glutGameModeGet(GLUT_GAME_MODE_PIXEL_DEPTH);
    return f;
}

// Lines below the extension grid are shifted up by this many cursor units.
uint32_t shift = 0;

float lineY(uint32_t c) { return static_cast<float>(static_cast<int64_t>(c) - shift) / 168.0f; }

void text(uint32_t slot, const char* s, bool shadow, float x, float y, Colour k) {
    SzovegMegad(slot, s, shadow, x, y, k.r, k.g, k.b, k.a, 0);
}

// The message of the line at cursor c (slot c + 11).
void message(uint32_t c, const char* s, Colour k = MESSAGE) { text(c + 11, s, true, 0.042f, lineY(c), k); }

// Advances the cursor by step and writes an ordinary line: prefix and message.
void line(uint32_t step, const char* s, Colour prefix = PREFIX, Colour msg = MESSAGE) {
    enginefostubhelye += step;
    const uint32_t c = enginefostubhelye;
    text(c + 10, "e_Int: ", false, 0.012f, lineY(c), prefix);
    message(c, s, msg);
}

// The memory report: free physical memory and paging file, with a warning
// at 511 megabytes or less; "unknown" where the platform gives no report.
void memoryLines() {
    uint32_t freeMb = 0, pagingMb = 0;
    if (!vx_startupMemoryReport(freeMb, pagingMb)) {
        line(2, "SZABAD RENDSZERMEM\xd3RIA M\xc9RETE: ISMERETLEN");
        return;
    }
    char buf[128];
    snprintf(buf, sizeof buf, "SZABAD RENDSZERMEM\xd3RIA M\xc9RETE: %u MBYTE", freeMb);
    line(2, buf);
    snprintf(buf, sizeof buf, "VIRTU\xc1LIS MEM\xd3RIA M\xc9RETE: %u MBYTE", pagingMb);
    line(2, buf);
    if (freeMb <= 511) {
        line(2, "FIGYELMEZTET\xc9S: KEV\xc9S A SZABAD MEM\xd3RIA. A PROGRAM FUTTAT\xc1S\xc1HOZ 2 GBYTE "
                "MEM\xd3RIA AJ\xc1NLOTT.");
        line(2, "AMENNYIBEN A VIRTU\xc1LIS MEM\xd3RIA M\xc9RETE KISEBB MINT 1 GBYTE, AJ\xc1NLOTT MEGN\xd6VELNI.");
    }
}

// A rule of underscores over the whole width at height y.
void rule(uint32_t c, float y) {
    char bar[239];
    memset(bar, '_', 238);
    bar[238] = '\0';
    text(c + 11, bar, true, 0.0f, y, RULE);
}

bool usedExtension(const char* name) {
    for (const char* used : USED_EXTENSIONS)
        if (strstr(name, used)) return true;
    // Only the name itself with its blank, not a longer one that begins with it.
    return strlen(name) <= 14 && strstr(name, "GL_ARB_shadow");
}

// The processor instruction sets that the executable's name promises.
void instructionSets(const char* path, char (&out)[64]) {
    bool mmx = false, sse = false, now3d = false, sse2 = false, a64 = false;
    auto has = [path](const char* part) { return strstr(path, part) != nullptr; };
    if (has("Athlon") || has("K6") || has("3dnow")) now3d = mmx = true;
    if (has("p3") || has("P3") || has("Pentium3") || has("SSE")) sse = mmx = true;
    if (has("C2D") || has("Core2Duo") || has("P4") || has("Pentium4") || has("SSE2")) sse = sse2 = mmx = true;
    if (has("P2") || has("Pentium2") || has("MMX")) mmx = true;
    if (has("A64") || has("Athlon64")) a64 = now3d = mmx = true;
    snprintf(out, sizeof out, "%s%s%s%s%s", mmx ? "MMX " : "", sse ? "SSE " : "", now3d ? "3DNOW! " : "",
             sse2 ? "SSE2 " : "", a64 ? "3DNOW+! " : "");
}

// The extension string cut into names (each keeping its blank) in rows of
// five; returns the shift that brings the cursor back to the last row.
uint32_t extensionGrid(const char* extensions) {
    uint32_t row = enginefostubhelye;
    uint32_t names = 0, rows = 0;
    int column = 0;
    char name[256];
    size_t len = 0;
    auto place = [&]() {
        name[len] = '\0';
        ++enginefostubhelye;
        text(enginefostubhelye + 10, name, false, 0.012f + 0.2f * column, static_cast<float>(row) / 168.0f,
             usedExtension(name) ? GREEN : MESSAGE);
        ++names;
        len = 0;
        if (++column == GRID_COLUMNS) {
            column = 0;
            row += 2;
            ++rows;
        }
    };
    for (const char* p = extensions; rows < GRID_ROWS; ++p) {
        if (*p == '\0') {
            place();  // the rest, empty after a final blank
            break;
        }
        name[len++] = *p;
        if (len > GRID_NAME_MAX) break;  // not a name: the grid ends here
        if (*p == ' ') place();
    }
    const uint32_t m = names % GRID_COLUMNS;
    return m == 0 ? 3 * rows + 4 : m + 3 * rows + 2;
}

}  // namespace

vxDriverFacts (*vx_startupDriverFacts)() = readDriverFacts;
const char* vx_buildDate = __DATE__;
bool (*vx_startupMemoryReport)(uint32_t&, uint32_t&) = vx_memoryStatus;

void engineSzovegStubInicializal() {
    if (!EngineEloinitFoStub) return;
    const vxDriverFacts d = vx_startupDriverFacts();
    const char* extensions = orEmpty(d.extensions);
    const char* renderer = orEmpty(d.renderer);
    const char* version = orEmpty(d.version);
    char buf[512];

    if (FileLetezikE(LOGO_FILE)) AtfedesCsinal(11, 0, 0, 1, 1, "initlogo.tga", 0.5f, 0.5f, 0.5f, 0.5f, 0);

    shift = 0;
    line(2, "A MEM\xd3RIAKEZEL\xd5 D\xc9MON ES A GPUINIT SIKERES VOLT!");
    line(2, "CROSSPLATFORM \xc1LTAL\xc1NOS C\xc9L\xda GRAFIKUS MOTOR");
    snprintf(buf, sizeof buf, "LINUX/WINDOWS, REV 0A, BUILD: %s", orEmpty(vx_buildDate));
    line(2, buf);
    line(2, "WWW.VEXEL.EXAMPLE.ORG");
    snprintf(buf, sizeof buf, "OPENGL32: RGBA:%dbit | M\xc9LYS\xc9GPUFFER:OK | DOUBLE BUFFER:OK |", d.pixelDepth);
    line(4, buf);
    const Colour gpu = {1.0f, 1.0f, 0.3f, 0.9f};
    if (*renderer && strstr("wcgdrv 06.05.06.18", renderer))
        snprintf(buf, sizeof buf, "GPU: %s Intense3D Wildcat 4110/4210", orEmpty(d.vendor));
    else
        snprintf(buf, sizeof buf, "GPU: %s %s", orEmpty(d.vendor), renderer);
    line(2, buf, PREFIX, gpu);
    snprintf(buf, sizeof buf, "ICD rev: %s | GL ver: %s", strtof(version, nullptr) < 1.05f ? "1.0" : "1.1",
             version);
    line(2, buf);

    line(4, "A HANG D\xc9MON INICIALIZ\xc1L\xc1SA...");
    BrvoMindentRenderel();
    if (lehetintrozene) HangfileLejatszik("initzene.mp3", 1, false);
    message(enginefostubhelye, "A HANG D\xc9MON INICIALIZ\xc1L\xc1SA... K\xc9SZ");
    line(2, vx_soundLineText());
    if (AblakosMod)
        snprintf(buf, sizeof buf, "A GRAFIKUS D\xc9MON %dx%d (ABLAKOS) FELBONT\xc1SON.", felbontasx, felbontasy);
    else
        snprintf(buf, sizeof buf, "A GRAFIKUS DAEMON %dx%d (TELJES KEPERNYOS) FELBONTASON.", felbontasx,
                 felbontasy);
    line(4, buf);

    // The grid between two rules, on a darkening band.
    enginefostubhelye += 4;
    const float top = static_cast<float>(enginefostubhelye) / 168.0f;
    rule(enginefostubhelye, top);
    enginefostubhelye += 2;
    const uint32_t gridShift = extensionGrid(extensions);
    enginefostubhelye += 2;
    const float bottom = static_cast<float>(enginefostubhelye - gridShift) / 168.0f;
    rule(enginefostubhelye, bottom);
    AtfedesCsinal(12, 0, top, 1, bottom - top, "feher.tga", 0.4f, 0.4f, 0.4f, 0.4f, 4);

    // Missing extensions on the right; the left column goes on beside them.
    shift = gridShift;
    enginefostubhelye += 2;
    const uint32_t missingStart = enginefostubhelye;
    for (int i = 0; i < static_cast<int>(sizeof WANTED_EXTENSIONS / sizeof WANTED_EXTENSIONS[0]); ++i) {
        const Wanted& w = WANTED_EXTENSIONS[i];
        bool present = strstr(extensions, w.name) != nullptr;
        if (strcmp(w.name, "GLX_SGI_swap_control") == 0) present = present || d.glxSgiSwapControl;
        if (present) continue;
        enginefostubhelye += 2;
        const uint32_t c = enginefostubhelye;
        text(c + 10, w.shown, true, 0.7f, lineY(c), MESSAGE);
        text(c + 11, "HIBA", true, 0.95f, lineY(c), i < WANTED_RED ? RED : YELLOW);
    }
    shift = gridShift + (enginefostubhelye - missingStart);

    line(2, "A FELS\xd5 T\xc1" "BL\xc1ZATBAN AZ EXTENSIONLISTA TALALHAT\xd3.");
    line(2, "A KIHASZN\xc1LT EXTENSIONOK Z\xd6LDEL VANNAK JEL\xd6LVE.");
    line(2, "AZ ESETLEGESEN NEM TAL\xc1T, DE AZ OPTIM\xc1LIS M\xdbKOD\xc9SHEZ SZ\xdbKS\xc9GES");
    line(2, "EXTENSIONOK A KEPERNY\xd5 JOBB OLDAL\xc1RA VANNAK KIGY\xdbJTVE.");
    line(2, "A S\xc1RGA SZ\xcdNNEL JEL\xd6LT HIB\xc1K FIGYELMEN KIV\xdcL HAGYHAT\xd3" "AK, AZ");
    line(2, "ENGINE M\xdbKOD\xc9S\xc9T NEM BEFOLYASOLJ\xc1K DRASZTIKUSAN, HI\xc1NYUK");
    line(2, "NEM FOG A FUTTAT\xc1S SOR\xc1N PROBL\xc9M\xc1T JELENTENI.");
    snprintf(buf, sizeof buf, "EGY MENETBEN FELFESZITHET\xd5 TEXTUR\xc1K SZ\xc1MA: %d", texturazokEgymenetben);
    line(4, buf);
    line(4, "A JELENLEGI FUTTATHAT\xd3 \xc1LLOMANY A K\xd6VETKEZ\xd5 CPU UTAS\xcdTASK\xc9SZLETEKET HASZN\xc1LHATJA:");
    char sets[64];
    instructionSets(exepath, sets);
    snprintf(buf, sizeof buf, "%s (x86)", sets);
    line(2, buf, PREFIX, {1.0f, 1.0f, 0.0f, 0.8f});
    line(2, "MINDIG A PROCESSZORODNAK MEGFELEL\xd5 EXE-T VAGY LNX-ET FUTTASD, ELLENKEZ\xd5 ESETBEN A PROGRAM "
            "FAGYHAT!");
    memoryLines();

    if (texturazokEgymenetben <= 5) {
        enginefostubhelye += 2;  // an empty line before the unit warnings
        if (texturazokEgymenetben <= 1) {
            line(2, "A TEXTUR\xc1Z\xd3 FUT\xd3SZALAGOK SZ\xc1M\xc1T NEM LEHETETT LEK\xc9RDEZNI.",
                 {0.6f, 0.0f, 0.0f, 0.8f});
            line(2, "A MULTITEXT\xdaR\xc1Z\xc1S LE LETT TILTVA. EZ MIN\xd5SEGROML\xc1SHOZ VEZETHET.");
        } else if (texturazokEgymenetben == 2) {
            line(2, "NINCS ELEGEND\xd5 TEXTUR\xc1Z\xd3 FUT\xd3SZALAG AZ \xc1RNYEKOK MEGJELEN\xcdT\xc9S\xc9HEZ.");
        } else if (texturazokEgymenetben == 3) {
            line(2, "CSAK EGY \xc1RNY\xc9K MEGJELEN\xcdT\xc9S\xc9HEZ VAN SZABAD FUT\xd3SZALAG.");
        }
    }
    if (!HwVertexM)
        line(2, "NINCS VERTEX BUFFER OBJECT T\xc1MOGAT\xc1S. EZ TELJESITM\xc9NYPROBL\xc9MAKAT ID\xc9ZHET EL\xd5.",
             WARNING_PREFIX);
    if (!hwShadow)
        line(2, "A GPU NEM TAMOGAT EGY, A VETETT\xc1RNYEKOKHOZ SZ\xdbKSEGES EXTENSIONT.", WARNING_PREFIX);
    if (!HwShader) {
        line(2, "NINCS PIXEL/VERTEX SHADER, VAGY A VERZI\xd3SZAMA KISEBB, MINT 2.0", WARNING_PREFIX);
        line(2, "A GRAFIKUS MOTOR K\xc9PES AZ EFFEKTEKET SHADEREK N\xc9LK\xdcL IS MEGJELEN\xcdTENI");
        line(2, "DE ELKEPZELHET\xd5 OLYAN EFFEKT, AMI BE FOGJA LASS\xcdTANI A PROGRAMOT.");
    }
    if (!strstr(extensions, "GLX_SGI_swap_control") && !strstr(extensions, "WGL_EXT_swap_control")) {
        line(2, "NEM TALALHAT\xd3 OLYAN EXTENSION, AMIVEL A VSYNCET SZAB\xc1LYOZNI LEHETNE.");
        line(2, "ELKEPZELHET\xd5, HOGY AZ ENGINET 60 VAGY 72 FPS-RE LIMIT\xc1LJA AZ ILLESZT\xd5PROGRAM.");
    }
    line(4, "BET\xd6LT\xc9S...");
    BrvoMindentRenderel();
}

void engineSzovegStubTorol() {
    if (!EngineEloinitFoStub) return;
    for (unsigned n = 1; n <= 510; ++n) SzovegTorol(n);
    AtfedesTorol(11);
    AtfedesTorol(12);
    EngineEloinitFoStub = 0;
}

// Everything darkens by 3 / fpss per call: text colours without a floor
// (drawn black once negative), text alpha down to 0, the two overlays in all
// four channels. The screen goes once the band's red is below -0.5.
void engineStubKiFade() {
    if (!EngineEloinitFoStub) return;
    if (!(fpss > 0.0) || !std::isfinite(fpss)) return;
    const double step = -3.0 / fpss;
    for (unsigned n = 1; n <= 510; ++n) {
        float* f = EgyeniSzovegekFloat[n];
        for (int k = VX_TEXT_RED; k <= VX_TEXT_BLUE; ++k) f[k] = static_cast<float>(f[k] + step);
        f[VX_TEXT_ALPHA] = static_cast<float>(f[VX_TEXT_ALPHA] + step);
        if (f[VX_TEXT_ALPHA] < 0.0f) f[VX_TEXT_ALPHA] = 0.0f;
    }
    for (unsigned n : {11u, 12u}) {
        const float* o = AtfedesekInf[n];
        AtfedesSzine(n, static_cast<float>(o[VX_OVERLAY_RED] + step),
                     static_cast<float>(o[VX_OVERLAY_GREEN] + step),
                     static_cast<float>(o[VX_OVERLAY_BLUE] + step),
                     static_cast<float>(o[VX_OVERLAY_ALPHA] + step));
    }
    if (AtfedesekInf[12][VX_OVERLAY_RED] < -0.5f) engineSzovegStubTorol();
}
