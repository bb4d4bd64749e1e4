// The command-file interface: one command per call from "engine.in" (a
// two-letter code line, then one parameter per line), performed through the
// engine's own operations, a query's answer written to "engine.out". The
// file comes from another program, so every table number is checked and
// every name kept inside the data folders before anything is called.
#include "core/platform.h"
#include "show/command_file.h"

#include <sched.h>

#include <cfloat>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "core/console.h"
#include "core/core_globals.h"
#include "core/shutdown.h"
#include "core/view_angles.h"
#include "render/lights.h"
#include "render/model_pass.h"
#include "render/overlays.h"
#include "render/post_processing.h"
#include "render/shaders.h"
#include "render/terrain_drawer.h"
#include "render/texts.h"
#include "resources/file_layer.h"
#include "resources/glm_loader.h"
#include "resources/model_delete.h"
#include "resources/resource_tables.h"
#include "resources/texture_cache.h"
#include "world/animation.h"
#include "world/cameras.h"
#include "world/hero.h"
#include "world/instances.h"
#include "world/level.h"
#include "world/particles.h"
#include "world/physics.h"
#include "world/screen_tint.h"
#include "world/terrain_height.h"
#include "world/visibility.h"
#include "world/walk_orders.h"
#include "world/world_state.h"

uint32_t JelenlegiSor[MAX_SCRIPT];
uint32_t ScriptSzamlaloOssz = 0;
uint32_t SorOssz = 0;

uint8_t mindenkeppensyncel = 1;
uint32_t osszesframe = 0;
double vx_replyOpenSeconds = 3.0;

namespace {
// The last running script's number, kept inside the table.
uint32_t lastRunningScript() { return ScriptSzamlaloOssz < MAX_SCRIPT ? ScriptSzamlaloOssz : MAX_SCRIPT - 1; }
}  // namespace

// Only the running scripts' line counters are cleared.
void vx_resetCommandScripts() {
    for (uint32_t i = 0, last = lastRunningScript(); i <= last; ++i) JelenlegiSor[i] = 0;
    SorOssz = 0;
    ScriptSzamlaloOssz = 0;
}

void SCRIPTRENDSZER_LEP() {
    for (uint32_t i = 0, last = lastRunningScript(); i <= last; ++i) ++JelenlegiSor[i];
    SorOssz = 0;
    ScriptSzamlaloOssz = 0;
}

void KONrendszerFeldolgoz() {}

namespace {

const char kIn[] = "engine.in";
const char kOut[] = "engine.out";

constexpr int kMaxLines = 37;   // "WB": five lines and 32 water models
constexpr int kLineBound = 255;  // characters of a parameter line

// Parameter lines per command code (codes not listed take none), and which
// of them hold 256 characters instead of 255.
enum Wide : uint8_t { kNone, kFirst, kBoth };
struct CommandShape {
    char code[3];
    int lines;
    Wide wide;
};
const CommandShape kShapes[] = {
    {"BA", 2, kBoth}, {"CA", 1, kNone}, {"DA", 2, kNone}, {"EA", 10, kNone}, {"FA", 1, kNone},
    {"GA", 10, kNone}, {"HA", 3, kNone}, {"IA", 1, kNone}, {"JA", 4, kNone}, {"KA", 1, kNone},
    {"LA", 0, kNone}, {"MA", 4, kFirst}, {"NA", 1, kFirst}, {"OA", 8, kNone}, {"PA", 2, kFirst},
    {"QA", 2, kFirst}, {"RA", 4, kFirst}, {"SA", 3, kFirst}, {"TA", 2, kBoth}, {"UA", 1, kFirst},
    {"VA", 4, kFirst}, {"WA", 1, kFirst}, {"ZA", 1, kFirst}, {"AB", 1, kFirst}, {"BB", 0, kNone},
    {"CB", 0, kNone}, {"DB", 6, kNone}, {"EB", 2, kNone}, {"FB", 2, kNone}, {"GB", 6, kNone},
    {"HB", 3, kNone}, {"IB", 3, kNone}, {"JB", 1, kNone}, {"KB", 1, kNone}, {"LB", 1, kNone},
    {"MB", 1, kNone}, {"NB", 2, kNone}, {"OB", 2, kNone}, {"PB", 4, kNone}, {"QB", 2, kNone},
    {"RB", 6, kNone}, {"SB", 1, kNone}, {"TB", 2, kNone}, {"UB", 10, kNone}, {"VB", 9, kNone},
    {"WB", 37, kNone}, {"XB", 0, kNone}, {"YB", 0, kNone}, {"ZB", 0, kNone}, {"AC", 1, kNone},
    {"BC", 1, kNone}, {"CC", 10, kNone}, {"DC", 11, kNone}, {"EC", 1, kFirst}, {"FC", 6, kNone},
    {"GC", 0, kNone}, {"HC", 2, kNone}, {"IC", 3, kNone}, {"JC", 2, kNone}, {"KC", 4, kNone},
    {"LC", 1, kNone}, {"MC", 2, kNone}, {"NC", 5, kNone}, {"OC", 1, kNone}, {"PC", 1, kNone},
    {"QC", 3, kNone},
};

// One command as read: its code and its parameter lines.
struct Command {
    char code[4];
    char line[kMaxLines][kLineBound + 2];

    bool is(const char* c) const { return code[0] == c[0] && code[1] == c[1]; }
    // Integer parameter k: decimal by the C library, saturated to 32 bits.
    int32_t i(int k) const {
        const long v = std::strtol(line[k], nullptr, 10);
        return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : static_cast<int32_t>(v);
    }
    // Number parameter k: a double by the C library, passed on as a float
    // (beyond the float range it becomes an infinity, as the hardware rounds).
    float f(int k) const {
        const double v = std::strtod(line[k], nullptr);
        if (v > FLT_MAX) return INFINITY;
        if (v < -FLT_MAX) return -INFINITY;
        return static_cast<float>(v);
    }
    const char* s(int k) const { return line[k]; }
    bool flag(int k) const { return i(k) != 0; }
};

const CommandShape* shapeOf(const Command& c) {
    for (const CommandShape& s : kShapes)
        if (c.is(s.code)) return &s;
    return nullptr;
}

void readCommand(FILE* in, Command& c) {
    brvofgets(c.code, 3, in);
    const CommandShape* shape = shapeOf(c);
    const int lines = shape ? shape->lines : 0;
    for (int k = 0; k < lines; ++k) {
        const bool wide = shape->wide == kBoth ? k < 2 : shape->wide == kFirst && k == 0;
        brvofgets(c.line[k], wide ? kLineBound + 1 : kLineBound, in);
    }
}

// "engine.in" is deleted exactly once per command.
struct Input {
    bool removed = false;
    void remove() {
        if (!removed) std::remove(kIn);
        removed = true;
    }
};

// Opens the reply anew; a file that will not open is retried with a short
// pause, and after vx_replyOpenSeconds one error line is logged and the
// reply is dropped.
FILE* openReply() {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(vx_replyOpenSeconds);
    for (;;) {
        if (FILE* f = std::fopen(kOut, "wb")) return f;
        if (std::chrono::steady_clock::now() >= end) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    hiba("engine.out: a v\xe1lasz\xe1llom\xe1ny nem nyithat\xf3 meg, a v\xe1lasz elmarad\n");
    return nullptr;
}

// Writes a reply: the bytes given (formatted by the caller with fixed formats).
void reply(const char* bytes, size_t n) {
    if (FILE* f = openReply()) {
        std::fwrite(bytes, 1, n, f);
        std::fclose(f);
    }
}

// A reply of fixed format with the values given.
template <class... T>
void replyf(const char* fmt, T... v) {
    char buf[512];
    const int n = std::snprintf(buf, sizeof buf, fmt, v...);
    if (n >= 0) reply(buf, static_cast<size_t>(n) < sizeof buf ? static_cast<size_t>(n) : sizeof buf - 1);
}

// One error line for a command skipped for a number or a name it may not use.
void logSkipped(const Command& c) {
    char code[3];
    for (int k = 0; k < 2; ++k) {
        const unsigned char ch = static_cast<unsigned char>(c.code[k]);
        code[k] = ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch) : '?';
    }
    code[2] = '\0';
    char line[128];
    std::snprintf(line, sizeof line,
                  "engine.in: a(z) %s parancs kimaradt (t\xe1" "bl\xe1zaton k\xedv\xfcli sz\xe1m vagy "
                  "tiltott n\xe9v)\n",
                  code);
    hiba(line);
}

bool model(int32_t m) { return m >= 0 && m < MAX_MODELL; }
bool modelFrom100(int32_t m) { return m >= 100 && m < MAX_MODELL; }
bool limb(int32_t l) { return l >= 0 && l < MAX_LIMB; }
bool overlay(int32_t n) { return n >= 0 && n < MAX_ATFEDES; }
bool text(int32_t n) { return n >= 0 && n < MAX_SZOVEG; }
bool cell(int32_t n) { return n >= 0 && n < TALAJ_MERET; }
bool shaderSlot(int32_t n) { return n >= 0 && n < MAX_SHADER; }
// Emitters that can be created; the count of a textured emitter lives in
// the next one's first word.
bool creatableEmitter(int32_t n) { return n >= 0 && n < 128; }
bool emitter(int32_t n) { return n >= 0 && n < MAX_RESZECSKERENDSZER; }
bool dataName(const char* s) { return vx_nameStaysInData(s); }

float length(float dx, float dy, float dz) { return std::sqrt(dx * dx + dy * dy + dz * dz); }

uint32_t fireSteps(int32_t n) {
    if (n < 0) return 0;
    return static_cast<uint32_t>(n) > VX_COMMAND_MAX_FIRE_STEPS ? VX_COMMAND_MAX_FIRE_STEPS
                                                               : static_cast<uint32_t>(n);
}

// Performs a command whose lines are read; "engine.in" is closed. Returns
// false when a number or a name was refused (the command was skipped).
bool perform(const Command& c, Input& in) {
    // Queries: "before" deletes the input first, "after" once the reply is closed.
    auto before = [&] { in.remove(); };

    if (c.is("BA")) {
        if (!model(c.i(1)) || !dataName(c.s(0))) return false;
        in.remove();
        ModellBetolt(c.s(0), c.i(1));
    } else if (c.is("CA")) {
        if (!model(c.i(0))) return false;
        in.remove();
        ModellTorol(c.i(0));
    } else if (c.is("DA")) {
        char name[kLineBound + 2];
        std::memcpy(name, c.s(0), sizeof name);
        for (char* p = name; *p; ++p)
            if (*p == '\\') *p = '/';
        const uint8_t slot = static_cast<uint8_t>(c.i(1));
        if (slot >= VX_MUSIC_SLOTS || !dataName(name)) return false;
        in.remove();
        HangfileLejatszik(name, slot, false);
    } else if (c.is("EA")) {
        if (!overlay(c.i(0)) || !dataName(c.s(5))) return false;
        in.remove();
        AtfedesCsinal(c.i(0), c.f(1), c.f(2), c.f(3), c.f(4), c.s(5), c.f(6), c.f(7), c.f(8), c.f(9), 0);
    } else if (c.is("FA")) {
        if (!text(c.i(0))) return false;
        in.remove();
        SzovegTorol(c.i(0));
    } else if (c.is("GA")) {
        if (!text(c.i(0))) return false;
        in.remove();
        SzovegMegad(c.i(0), c.s(1), c.flag(2), c.f(3), c.f(4), c.f(5), c.f(6), c.f(7), c.f(8),
                    static_cast<char>(c.i(9)));
    } else if (c.is("HA")) {
        if (!overlay(c.i(0))) return false;
        in.remove();
        AtfedesHelye(c.i(0), c.f(1), c.f(2));
    } else if (c.is("IA")) {
        if (!overlay(c.i(0))) return false;
        in.remove();
        AtfedesTorol(c.i(0));
    } else if (c.is("JA")) {
        if (!overlay(c.i(0))) return false;
        in.remove();
        AtfedesIdeMozgat(c.i(0), c.f(1), c.f(2), c.f(3), -1, -1, -1);
    } else if (c.is("KA")) {
        in.remove();
        mindenkeppensyncel = c.flag(0);
    } else if (c.is("LA")) {
        in.remove();
        Leallit();
    } else if (c.is("MA")) {
        if (!model(c.i(0))) return false;
        in.remove();
        Modellelhelyez(c.i(0), c.f(1), c.f(2), c.f(3));
    } else if (c.is("NA")) {
        in.remove();
        kameraallas = static_cast<uint8_t>(c.i(0));
    } else if (c.is("OA")) {
        in.remove();
        KameraIdeUsztat(c.f(0), c.f(1), c.f(2), c.f(3), c.f(4), c.f(5), c.f(6), c.f(7));
    } else if (c.is("PA")) {
        in.remove();
        if (modelFrom100(c.i(0))) AnimacioSebessege(c.i(0), c.f(1));
    } else if (c.is("QA")) {
        in.remove();
        if (modelFrom100(c.i(0))) AnimacioIdeteker(c.i(0), c.f(1));
    } else if (c.is("RA")) {
        if (!model(c.i(0))) return false;
        in.remove();
        ModellIve(c.i(0), c.f(1), c.f(2), c.f(3));
    } else if (c.is("SA")) {
        if (!vx_isFolderName(c.s(0))) return false;
        in.remove();
        Teleport(0, c.s(0), c.f(1), c.f(2));
    } else if (c.is("TA")) {
        const int32_t a = c.i(0), b = c.i(1);
        before();
        replyf("%d\n", model(a) && model(b) ? ModellekMegnezUtkozikE(a, b, false, false, 1) : 0);
        return model(a) && model(b);
    } else if (c.is("UA")) {
        before();
        replyf("%d\n", model(c.i(0)) && vx_touchesAnyModel(c.i(0)) ? 1 : 0);
        return model(c.i(0));
    } else if (c.is("VA")) {
        in.remove();
        if (const int32_t m = c.i(0); modelFrom100(m)) {
            ModellekUtkozesVanE[m] = c.flag(1);
            ModellekMozoghatE[m] = c.flag(2);
            ModellGravitacioB[m] = c.flag(3);
        }
    } else if (c.is("WA")) {
        in.remove();
        if (modelFrom100(c.i(0))) fohosszam = c.i(0);
    } else if (c.is("ZA")) {
        const tagVEKTOR p = model(c.i(0)) ? vx_modelPosition(c.i(0)) : tagVEKTOR{0, 0, 0};
        replyf("%f\n%f\n%f\n", p.x, p.y, p.z);
        return model(c.i(0));
    } else if (c.is("AB")) {
        const uint32_t m = c.i(0);
        if (model(c.i(0))) replyf("%f\n%f\n%f\n", vx_pitchOf(m), vx_yawOf(m), vx_rollOf(m));
        else replyf("%f\n%f\n%f\n", 0.0, 0.0, 0.0);
        return model(c.i(0));
    } else if (c.is("BB")) {
        char buf[256 + 8 * 12 + 8];
        std::memcpy(buf, gombok, 256);
        const int n = std::snprintf(buf + 256, 8 * 12 + 1, "%d%d%d%d%d%d%d%d", felfelegomb, lefelegomb,
                                    balragomb, jobbragomb, jFelGomb, jLeGomb, jBalGomb, jJobbGomb);
        std::memcpy(buf + 256 + n, jNyomoGomb, 8);
        reply(buf, 256 + static_cast<size_t>(n) + 8);
    } else if (c.is("CB")) {
        replyf("%f\n%f\n%d\n%d\n", eredetiegerhelyeX, eredetiegerhelyeY, egerbalgomb, egerjobbgomb);
    } else if (c.is("DB")) {
        replyf("%f\n", length(c.f(3) - c.f(0), c.f(4) - c.f(1), c.f(5) - c.f(2)));
    } else if (c.is("EB")) {
        const bool ok = model(c.i(0)) && model(c.i(1));
        float d = 0;
        if (ok) {
            const tagVEKTOR a = vx_modelPosition(c.i(0)), b = vx_modelPosition(c.i(1));
            d = length(b.x - a.x, b.y - a.y, b.z - a.z);
        }
        replyf("%f\n", d);
        return ok;
    } else if (c.is("FB")) {
        if (!model(c.i(0))) return false;
        in.remove();
        vx_stepAlongFacing(c.i(0), c.f(1));
    } else if (c.is("GB")) {
        if (!model(c.i(0))) return false;
        in.remove();
        MozgasIde(c.i(0), c.f(1), c.f(2), c.f(3), c.f(4), c.f(5), -1);
    } else if (c.is("HB") || c.is("IB")) {
        if (!model(c.i(0)) || !limb(c.i(1)) || !dataName(c.s(2))) return false;
        in.remove();
        (c.is("HB") ? LimbTexturaz : LimbTexturaz2)(c.i(0), c.i(1), c.s(2));
    } else if (c.is("JB")) {
        in.remove();
        fohosiranyithatosag = c.flag(0);
    } else if (c.is("KB")) {
        in.remove();
        fohossebesseg = c.f(0);
    } else if (c.is("LB")) {
        in.remove();
        fohossebesseganim = c.f(0);
    } else if (c.is("MB")) {
        in.remove();
        fohossebessegfrd = c.f(0);
    } else if (c.is("NB")) {
        const int32_t x = c.i(0), y = c.i(1);
        before();
        replyf("%d\n", x >= 1 && x <= 1023 && y >= 1 && y <= 1022 ? teleportModellSzam[x * TALAJ_MERET + y] : 0);
    } else if (c.is("OB")) {
        in.remove();
        if (model(c.i(0))) ModellLoopolhatLetilt[c.i(0)] = c.i(1) == 1 ? 0 : 1;
    } else if (c.is("PB")) {
        in.remove();
        renderelesszinerlesz = c.f(0);
        renderelesszineglesz = c.f(1);
        renderelesszineblesz = c.f(2);
        renderelesszinevalt = c.f(3);
    } else if (c.is("QB")) {
        in.remove();
        KarakterUgorhat(c.flag(0), c.f(1));
    } else if (c.is("RB")) {
        if (!creatableEmitter(c.i(0)) || !dataName(c.s(1))) return false;
        in.remove();
        TexturazottReszecskeLetrehoz(c.i(0), c.f(2), c.f(3), c.f(4), 1, 10, 1, 1, 1, 1, 1, c.f(5), c.s(1), 1,
                                     64);
    } else if (c.is("SB")) {
        if (!emitter(c.i(0))) return false;
        in.remove();
        ReszecskeTorol(c.i(0));
    } else if (c.is("TB")) {
        if (!model(c.i(0))) return false;
        in.remove();
        Modelllatszik(c.i(0), c.flag(1));
    } else if (c.is("UB")) {
        in.remove();
        brvoUtoFeldolgozas(c.f(0), c.f(1), c.f(2), c.f(3), c.f(4), c.f(5), c.f(6), c.f(7),
                           static_cast<uint32_t>(c.i(8)), c.flag(9));
    } else if (c.is("VB")) {
        const uint8_t light = static_cast<uint8_t>(c.i(0));
        if (light >= MAX_FENY) return false;
        in.remove();
        FenyMegad(light, c.flag(1), c.f(2), c.f(3), c.f(4), c.f(5), c.f(6), c.f(7), c.f(8));
    } else if (c.is("WB")) {
        uint32_t water[VIZMODELL_DB] = {};
        bool ok = model(c.i(0)) && model(c.i(3));
        for (int k = 0; k < 32; ++k) {
            ok = ok && model(c.i(5 + k));
            water[k] = static_cast<uint32_t>(c.i(5 + k));
        }
        if (!ok) return false;
        AutoFPSnezetMegad(c.flag(1), static_cast<uint16_t>(c.i(0)));
        fpsnezetvan = c.flag(2);
        in.remove();
        FohosUszasMegad(c.flag(4), water, VIZMODELL_DB, static_cast<uint16_t>(c.i(3)));
    } else if (c.is("XB")) {
        replyf("%d\n%d\n", fpsnezetvan, fohoseppenuszik);
    } else if (c.is("YB")) {
        replyf("%d\n", afohosfejeavizalatt);
    } else if (c.is("ZB")) {
        replyf("%d\n", MegnezFohosLeesettE());
    } else if (c.is("AC")) {
        in.remove();
        fohosmeguthetimagathanagyotesik = c.f(0);
    } else if (c.is("BC")) {
        in.remove();
        fohosgugolhat = c.flag(0);
    } else if (c.is("CC")) {
        before();
        replyf("%d\n", HaInnetElnezneEbbenAzIranybanMelyikModelltTudnaLeloni(
                           c.f(0), c.f(1), c.f(2), c.f(3), c.f(4), c.f(5), c.f(6), fireSteps(c.i(7)), c.f(8), c.f(9)));
    } else if (c.is("DC")) {
        const bool ok = model(c.i(0));
        before();
        replyf("%d\n", ok ? HaInnetElnezneEbbenAzIranybanLeTudnaEEztAModelltLoni(c.i(0), c.f(1), c.f(2), c.f(3),
                                                                                 c.f(4), c.f(5), c.f(6), c.f(7),
                                                                                 fireSteps(c.i(8)), c.f(9), c.f(10))
                          : 0);
        return ok;
    } else if (c.is("EC")) {
        in.remove();
        fohoskamera = static_cast<uint8_t>(c.i(0));
    } else if (c.is("FC")) {
        in.remove();
        Kamerahelye(c.f(0), c.f(1), c.f(2));
        Kameraive(c.f(3), c.f(4), c.f(5));
    } else if (c.is("GC")) {
        before();
        replyf("%f\n%f\n%f\n%f\n%f\n%f\n", -kamerax, -kameray, kameraz, xrot, yrot, zrot);
    } else if (c.is("HC")) {
        if (!shaderSlot(c.i(0)) || !model(c.i(1))) return false;
        in.remove();
        ModellShade(c.i(1), c.i(0));
    } else if (c.is("IC")) {
        if (!shaderSlot(c.i(2)) || !dataName(c.s(0)) || !dataName(c.s(1))) return false;
        in.remove();
        ShaderBetolt(c.i(2), c.s(0), c.s(1));
    } else if (c.is("JC")) {
        if (!model(c.i(0))) return false;
        in.remove();
        ModelltKoronkentAVGARambaKellOptimizalni[c.i(0)] = c.flag(1);
    } else if (c.is("KC")) {
        in.remove();
        VanBetoltottTalaj = static_cast<uint8_t>(c.i(0));
        talajlatotav = static_cast<float>(c.i(1));
        Maximumlathatosag = 4.0f * static_cast<float>(c.i(1));
        TalajViz = c.flag(2);
        viztukrozodesvan = c.flag(3);
    } else if (c.is("LC")) {
        in.remove();
        ygravitacio = c.f(0);
    } else if (c.is("MC")) {
        if (!model(c.i(0)) || !model(c.i(1))) return false;
        in.remove();
        ModellKlonoz(c.i(0), c.i(1));
    } else if (c.is("NC")) {
        if (!model(c.i(0)) || !model(c.i(1))) return false;
        in.remove();
        ModellLinkel(c.i(0), c.i(1), c.flag(2), c.flag(3), c.flag(4));
    } else if (c.is("OC")) {
        if (!dataName(c.s(0))) return false;
        in.remove();
        AltalanosTalajTextura(c.s(0));
    } else if (c.is("PC")) {
        in.remove();
        TalajTexturaSzethuzas(c.i(0));
    } else if (c.is("QC")) {
        if (!dataName(c.s(0)) || !cell(c.i(1)) || !cell(c.i(2))) return false;
        in.remove();
        TalajTexturaItt(c.s(0), c.i(1), c.i(2));
    }
    // Codes not in the table ("XA", "YA" among them) only delete the file.
    return true;
}

// Counts a call of the non-blocking mode: every 51st is a frame.
int frameDue(bool nonBlocking) {
    if (!nonBlocking) return 0;
    if (++osszesframe > 50) {
        osszesframe = 0;
        return 1;
    }
    return 0;
}

}  // namespace

int FileScriptMainLoop() {
    const bool nonBlocking = mindenkeppensyncel != 0;  // a mode change applies from the next call
    strmpos = 0;
    FILE* file = std::fopen(kIn, "rb");
    if (!file) {
        sched_yield();
        if (nonBlocking) return frameDue(true);
        while (!(file = std::fopen(kIn, "rb"))) sched_yield();
    }

    static Command c;  // about 9 KB: kept off the stack
    std::memset(&c, 0, sizeof c);
    readCommand(file, c);
    std::fclose(file);
    Input in;
    if (c.is("AA")) {
        in.remove();
        return 1;
    }
    if (!perform(c, in)) logSkipped(c);
    in.remove();
    sched_yield();
    return frameDue(nonBlocking);
}
