// The command-file interface: one command per call from "engine.in" (a
// two-letter code line, then one parameter per line), performed through the
// engine's own operations, a query's answer written to "engine.out". The
// file comes from another program, so every table number is checked and
// every name kept inside the data folders before anything is called.
#include "show/command_file.h"

#include <unistd.h>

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
#include "core/input.h"
#include "core/platform.h"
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
#include "world/hero_state.h"
#include "world/instances.h"
#include "world/level.h"
#include "world/particles.h"
#include "world/physics.h"
#include "world/screen_tint.h"
#include "world/terrain_height.h"
#include "world/visibility.h"
#include "world/walk_orders.h"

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

// What the step keeps of "engine.in" between calls, so that what stays
// there is neither logged at every call nor performed twice.
struct InputWatch {
    bool folderLogged = false;  // a folder stands there, and was logged
    bool otherLogged = false;   // something unremovable that is not a file stands there, and was logged
    bool performedStays = false;  // a performed command could not be removed ...
    VxFileIdentity performed;     // ... and this is its file
};
InputWatch watch;

// "engine.in" is deleted exactly once per command: a command deletes it
// when its numbers and names have passed (a query before its reply or after
// it, as each query's row says), and the step deletes it after any command
// that did not. A file that cannot be deleted (a folder the engine may not
// change) is logged once and is not read again while it stands there.
struct Input {
    VxFileIdentity id;  // the file the command was read from
    bool removed = false;
    void remove() {
        if (removed) return;
        removed = true;
        if (vx_removeHandedFile(kIn)) return;
        hiba("engine.in: a vegrehajtott parancs allomanya nem torolheto; amig igy all a helyen, "
             "nem olvassuk ujra\n");
        watch.performed = id;
        watch.performedStays = true;
    }
};

// Writes a whole reply beside "engine.out" and renames it over: a link
// standing at that name is replaced, never written through, and a driver
// never reads half a reply. False when the reply could not be put in place.
bool placeReply(const char* bytes, size_t n) {
    char tmp[sizeof kOut + 16];
    const int fd = vx_openTempBeside(kOut, tmp, sizeof tmp, 0644);
    if (fd < 0) return false;
    bool ok = true;
    for (size_t done = 0; ok && done < n;) {
        const auto w = write(fd, bytes + done, n - done);
        ok = w > 0;
        if (ok) done += static_cast<size_t>(w);
    }
    ok = close(fd) == 0 && ok;
    if (ok && vx_replaceFile(tmp, kOut)) return true;
    unlink(tmp);
    return false;
}

// Writes a reply: the bytes given (formatted by the caller with fixed
// formats). A reply that cannot be put in place is retried with a short
// pause; after vx_replyOpenSeconds one error line is logged and the reply is
// dropped.
void reply(const char* bytes, size_t n) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(vx_replyOpenSeconds);
    while (!placeReply(bytes, n)) {
        if (std::chrono::steady_clock::now() >= end) {
            hiba("engine.out: a v\xe1lasz\xe1llom\xe1ny nem nyithat\xf3 meg, a v\xe1lasz elmarad\n");
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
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

// Performs a command whose lines are read ("engine.in" is closed); false
// when a number or a name was refused and the command skipped.
using Handler = bool (*)(const Command& c, Input& in);

// Which parameter lines hold 256 characters instead of 255.
enum Wide : uint8_t { kNone, kFirst, kBoth };

// One row per command code: its parameter lines, their bounds and what it
// does. Codes not in the table ("XA", "YA" among them) only delete the file;
// "AA" is taken before the table (it returns a frame at once).
struct CommandRow {
    char code[3];
    int lines;
    Wide wide;
    Handler run;
};

const CommandRow kCommands[] = {
    {"BA", 2, kBoth,
     [](const Command& c, Input& in) {
         if (!model(c.i(1)) || !dataName(c.s(0))) return false;
         in.remove();
         ModellBetolt(c.s(0), c.i(1));
         return true;
     }},
    {"CA", 1, kNone,
     [](const Command& c, Input& in) {
         if (!model(c.i(0))) return false;
         in.remove();
         ModellTorol(c.i(0));
         return true;
     }},
    {"DA", 2, kNone,
     [](const Command& c, Input& in) {
         char name[kLineBound + 2];
         std::memcpy(name, c.s(0), sizeof name);
         for (char* p = name; *p; ++p)
             if (*p == '\\') *p = '/';
         const uint8_t slot = static_cast<uint8_t>(c.i(1));
         if (slot >= VX_MUSIC_SLOTS || !dataName(name)) return false;
         in.remove();
         HangfileLejatszik(name, slot, false);
         return true;
     }},
    {"EA", 10, kNone,
     [](const Command& c, Input& in) {
         if (!overlay(c.i(0)) || !dataName(c.s(5))) return false;
         in.remove();
         AtfedesCsinal(c.i(0), c.f(1), c.f(2), c.f(3), c.f(4), c.s(5), c.f(6), c.f(7), c.f(8), c.f(9), 0);
         return true;
     }},
    {"FA", 1, kNone,
     [](const Command& c, Input& in) {
         if (!text(c.i(0))) return false;
         in.remove();
         SzovegTorol(c.i(0));
         return true;
     }},
    {"GA", 10, kNone,
     [](const Command& c, Input& in) {
         if (!text(c.i(0))) return false;
         in.remove();
         SzovegMegad(c.i(0), c.s(1), c.flag(2), c.f(3), c.f(4), c.f(5), c.f(6), c.f(7), c.f(8),
                     static_cast<char>(c.i(9)));
         return true;
     }},
    {"HA", 3, kNone,
     [](const Command& c, Input& in) {
         if (!overlay(c.i(0))) return false;
         in.remove();
         AtfedesHelye(c.i(0), c.f(1), c.f(2));
         return true;
     }},
    {"IA", 1, kNone,
     [](const Command& c, Input& in) {
         if (!overlay(c.i(0))) return false;
         in.remove();
         AtfedesTorol(c.i(0));
         return true;
     }},
    {"JA", 4, kNone,
     [](const Command& c, Input& in) {
         if (!overlay(c.i(0))) return false;
         in.remove();
         AtfedesIdeMozgat(c.i(0), c.f(1), c.f(2), c.f(3), -1, -1, -1);
         return true;
     }},
    {"KA", 1, kNone,
     [](const Command& c, Input& in) {
         in.remove();
         mindenkeppensyncel = c.flag(0);
         return true;
     }},
    {"LA", 0, kNone,
     [](const Command&, Input& in) {
         in.remove();
         Leallit();
         return true;
     }},
    {"MA", 4, kFirst,
     [](const Command& c, Input& in) {
         if (!model(c.i(0))) return false;
         in.remove();
         Modellelhelyez(c.i(0), c.f(1), c.f(2), c.f(3));
         return true;
     }},
    {"NA", 1, kFirst,
     [](const Command& c, Input& in) {
         in.remove();
         kameraallas = static_cast<uint8_t>(c.i(0));
         return true;
     }},
    {"OA", 8, kNone,
     [](const Command& c, Input& in) {
         in.remove();
         KameraIdeUsztat(c.f(0), c.f(1), c.f(2), c.f(3), c.f(4), c.f(5), c.f(6), c.f(7));
         return true;
     }},
    {"PA", 2, kFirst,
     [](const Command& c, Input& in) {
         in.remove();
         if (modelFrom100(c.i(0))) AnimacioSebessege(c.i(0), c.f(1));
         return true;
     }},
    {"QA", 2, kFirst,
     [](const Command& c, Input& in) {
         in.remove();
         if (modelFrom100(c.i(0))) AnimacioIdeteker(c.i(0), c.f(1));
         return true;
     }},
    {"RA", 4, kFirst,
     [](const Command& c, Input& in) {
         if (!model(c.i(0))) return false;
         in.remove();
         ModellIve(c.i(0), c.f(1), c.f(2), c.f(3));
         return true;
     }},
    {"SA", 3, kFirst,
     [](const Command& c, Input& in) {
         if (!vx_isFolderName(c.s(0))) return false;
         in.remove();
         Teleport(0, c.s(0), c.f(1), c.f(2));
         return true;
     }},
    // Queries: "engine.in" is deleted before the reply (TA, UA, NB, CC, DC,
    // GC) or once the reply is closed (the others).
    {"TA", 2, kBoth,
     [](const Command& c, Input& in) {
         const int32_t a = c.i(0), b = c.i(1);
         in.remove();
         replyf("%d\n", model(a) && model(b) ? ModellekMegnezUtkozikE(a, b, false, false, 1) : 0);
         return model(a) && model(b);
     }},
    {"UA", 1, kFirst,
     [](const Command& c, Input& in) {
         in.remove();
         replyf("%d\n", model(c.i(0)) && vx_touchesAnyModel(c.i(0)) ? 1 : 0);
         return model(c.i(0));
     }},
    {"VA", 4, kFirst,
     [](const Command& c, Input& in) {
         in.remove();
         if (const int32_t m = c.i(0); modelFrom100(m)) {
             ModellekUtkozesVanE[m] = c.flag(1);
             ModellekMozoghatE[m] = c.flag(2);
             ModellGravitacioB[m] = c.flag(3);
         }
         return true;
     }},
    {"WA", 1, kFirst,
     [](const Command& c, Input& in) {
         in.remove();
         if (modelFrom100(c.i(0))) fohosszam = c.i(0);
         return true;
     }},
    {"ZA", 1, kFirst,
     [](const Command& c, Input&) {
         const tagVEKTOR p = model(c.i(0)) ? vx_modelPosition(c.i(0)) : tagVEKTOR{0, 0, 0};
         replyf("%f\n%f\n%f\n", p.x, p.y, p.z);
         return model(c.i(0));
     }},
    {"AB", 1, kFirst,
     [](const Command& c, Input&) {
         const uint32_t m = c.i(0);
         if (model(c.i(0))) replyf("%f\n%f\n%f\n", vx_pitchOf(m), vx_yawOf(m), vx_rollOf(m));
         else replyf("%f\n%f\n%f\n", 0.0, 0.0, 0.0);
         return model(c.i(0));
     }},
    {"BB", 0, kNone,
     [](const Command&, Input&) {
         char buf[256 + 8 * 12 + 8];
         std::memcpy(buf, gombok, 256);
         const int n = std::snprintf(buf + 256, 8 * 12 + 1, "%d%d%d%d%d%d%d%d", felfelegomb, lefelegomb,
                                     balragomb, jobbragomb, jFelGomb, jLeGomb, jBalGomb, jJobbGomb);
         std::memcpy(buf + 256 + n, jNyomoGomb, 8);
         reply(buf, 256 + static_cast<size_t>(n) + 8);
         return true;
     }},
    {"CB", 0, kNone,
     [](const Command&, Input&) {
         replyf("%f\n%f\n%d\n%d\n", eredetiegerhelyeX, eredetiegerhelyeY, egerbalgomb, egerjobbgomb);
         return true;
     }},
    {"DB", 6, kNone,
     [](const Command& c, Input&) {
         replyf("%f\n", length(c.f(3) - c.f(0), c.f(4) - c.f(1), c.f(5) - c.f(2)));
         return true;
     }},
    {"EB", 2, kNone,
     [](const Command& c, Input&) {
         const bool ok = model(c.i(0)) && model(c.i(1));
         float d = 0;
         if (ok) {
             const tagVEKTOR a = vx_modelPosition(c.i(0)), b = vx_modelPosition(c.i(1));
             d = length(b.x - a.x, b.y - a.y, b.z - a.z);
         }
         replyf("%f\n", d);
         return ok;
     }},
    {"FB", 2, kNone,
     [](const Command& c, Input& in) {
         if (!model(c.i(0))) return false;
         in.remove();
         vx_stepAlongFacing(c.i(0), c.f(1));
         return true;
     }},
    {"GB", 6, kNone,
     [](const Command& c, Input& in) {
         if (!model(c.i(0))) return false;
         in.remove();
         MozgasIde(c.i(0), c.f(1), c.f(2), c.f(3), c.f(4), c.f(5), -1);
         return true;
     }},
    {"HB", 3, kNone,
     [](const Command& c, Input& in) {
         if (!model(c.i(0)) || !limb(c.i(1)) || !dataName(c.s(2))) return false;
         in.remove();
         LimbTexturaz(c.i(0), c.i(1), c.s(2));
         return true;
     }},
    {"IB", 3, kNone,
     [](const Command& c, Input& in) {
         if (!model(c.i(0)) || !limb(c.i(1)) || !dataName(c.s(2))) return false;
         in.remove();
         LimbTexturaz2(c.i(0), c.i(1), c.s(2));
         return true;
     }},
    {"JB", 1, kNone,
     [](const Command& c, Input& in) {
         in.remove();
         fohosiranyithatosag = c.flag(0);
         return true;
     }},
    {"KB", 1, kNone,
     [](const Command& c, Input& in) {
         in.remove();
         fohossebesseg = c.f(0);
         return true;
     }},
    {"LB", 1, kNone,
     [](const Command& c, Input& in) {
         in.remove();
         fohossebesseganim = c.f(0);
         return true;
     }},
    {"MB", 1, kNone,
     [](const Command& c, Input& in) {
         in.remove();
         fohossebessegfrd = c.f(0);
         return true;
     }},
    {"NB", 2, kNone,
     [](const Command& c, Input& in) {
         const int32_t x = c.i(0), y = c.i(1);
         in.remove();
         replyf("%d\n",
                x >= 1 && x <= 1023 && y >= 1 && y <= 1022 ? teleportModellSzam[x * TALAJ_MERET + y] : 0);
         return true;
     }},
    {"OB", 2, kNone,
     [](const Command& c, Input& in) {
         in.remove();
         if (model(c.i(0))) ModellLoopolhatLetilt[c.i(0)] = c.i(1) == 1 ? 0 : 1;
         return true;
     }},
    {"PB", 4, kNone,
     [](const Command& c, Input& in) {
         in.remove();
         renderelesszinerlesz = c.f(0);
         renderelesszineglesz = c.f(1);
         renderelesszineblesz = c.f(2);
         renderelesszinevalt = c.f(3);
         return true;
     }},
    {"QB", 2, kNone,
     [](const Command& c, Input& in) {
         in.remove();
         KarakterUgorhat(c.flag(0), c.f(1));
         return true;
     }},
    {"RB", 6, kNone,
     [](const Command& c, Input& in) {
         if (!creatableEmitter(c.i(0)) || !dataName(c.s(1))) return false;
         in.remove();
         TexturazottReszecskeLetrehoz(c.i(0), c.f(2), c.f(3), c.f(4), 1, 10, 1, 1, 1, 1, 1, c.f(5), c.s(1), 1,
                                      64);
         return true;
     }},
    {"SB", 1, kNone,
     [](const Command& c, Input& in) {
         if (!emitter(c.i(0))) return false;
         in.remove();
         ReszecskeTorol(c.i(0));
         return true;
     }},
    {"TB", 2, kNone,
     [](const Command& c, Input& in) {
         if (!model(c.i(0))) return false;
         in.remove();
         Modelllatszik(c.i(0), c.flag(1));
         return true;
     }},
    {"UB", 10, kNone,
     [](const Command& c, Input& in) {
         in.remove();
         brvoUtoFeldolgozas(c.f(0), c.f(1), c.f(2), c.f(3), c.f(4), c.f(5), c.f(6), c.f(7),
                            static_cast<uint32_t>(c.i(8)), c.flag(9));
         return true;
     }},
    {"VB", 9, kNone,
     [](const Command& c, Input& in) {
         const uint8_t light = static_cast<uint8_t>(c.i(0));
         if (light >= MAX_FENY) return false;
         in.remove();
         FenyMegad(light, c.flag(1), c.f(2), c.f(3), c.f(4), c.f(5), c.f(6), c.f(7), c.f(8));
         return true;
     }},
    // The first-person settings are made before "engine.in" is deleted, the
    // swimming ones after.
    {"WB", 37, kNone,
     [](const Command& c, Input& in) {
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
         return true;
     }},
    {"XB", 0, kNone,
     [](const Command&, Input&) {
         replyf("%d\n%d\n", fpsnezetvan, fohoseppenuszik);
         return true;
     }},
    {"YB", 0, kNone,
     [](const Command&, Input&) {
         replyf("%d\n", afohosfejeavizalatt);
         return true;
     }},
    {"ZB", 0, kNone,
     [](const Command&, Input&) {
         replyf("%d\n", MegnezFohosLeesettE());
         return true;
     }},
    {"AC", 1, kNone,
     [](const Command& c, Input& in) {
         in.remove();
         fohosmeguthetimagathanagyotesik = c.f(0);
         return true;
     }},
    {"BC", 1, kNone,
     [](const Command& c, Input& in) {
         in.remove();
         fohosgugolhat = c.flag(0);
         return true;
     }},
    {"CC", 10, kNone,
     [](const Command& c, Input& in) {
         in.remove();
         replyf("%d\n", HaInnetElnezneEbbenAzIranybanMelyikModelltTudnaLeloni(c.f(0), c.f(1), c.f(2), c.f(3),
                                                                             c.f(4), c.f(5), c.f(6),
                                                                             fireSteps(c.i(7)), c.f(8), c.f(9)));
         return true;
     }},
    {"DC", 11, kNone,
     [](const Command& c, Input& in) {
         const bool ok = model(c.i(0));
         in.remove();
         replyf("%d\n", ok ? HaInnetElnezneEbbenAzIranybanLeTudnaEEztAModelltLoni(
                                 c.i(0), c.f(1), c.f(2), c.f(3), c.f(4), c.f(5), c.f(6), c.f(7),
                                 fireSteps(c.i(8)), c.f(9), c.f(10))
                           : 0);
         return ok;
     }},
    {"EC", 1, kFirst,
     [](const Command& c, Input& in) {
         in.remove();
         fohoskamera = static_cast<uint8_t>(c.i(0));
         return true;
     }},
    {"FC", 6, kNone,
     [](const Command& c, Input& in) {
         in.remove();
         Kamerahelye(c.f(0), c.f(1), c.f(2));
         Kameraive(c.f(3), c.f(4), c.f(5));
         return true;
     }},
    {"GC", 0, kNone,
     [](const Command&, Input& in) {
         in.remove();
         replyf("%f\n%f\n%f\n%f\n%f\n%f\n", -kamerax, -kameray, kameraz, xrot, yrot, zrot);
         return true;
     }},
    {"HC", 2, kNone,
     [](const Command& c, Input& in) {
         if (!shaderSlot(c.i(0)) || !model(c.i(1))) return false;
         in.remove();
         ModellShade(c.i(1), c.i(0));
         return true;
     }},
    {"IC", 3, kNone,
     [](const Command& c, Input& in) {
         if (!shaderSlot(c.i(2)) || !dataName(c.s(0)) || !dataName(c.s(1))) return false;
         in.remove();
         ShaderBetolt(c.i(2), c.s(0), c.s(1));
         return true;
     }},
    {"JC", 2, kNone,
     [](const Command& c, Input& in) {
         if (!model(c.i(0))) return false;
         in.remove();
         ModelltKoronkentAVGARambaKellOptimizalni[c.i(0)] = c.flag(1);
         return true;
     }},
    {"KC", 4, kNone,
     [](const Command& c, Input& in) {
         in.remove();
         VanBetoltottTalaj = static_cast<uint8_t>(c.i(0));
         talajlatotav = static_cast<float>(c.i(1));
         Maximumlathatosag = 4.0f * static_cast<float>(c.i(1));
         TalajViz = static_cast<uint8_t>(c.i(2));
         viztukrozodesvan = static_cast<uint8_t>(c.i(3));
         return true;
     }},
    {"LC", 1, kNone,
     [](const Command& c, Input& in) {
         in.remove();
         ygravitacio = c.f(0);
         return true;
     }},
    {"MC", 2, kNone,
     [](const Command& c, Input& in) {
         if (!model(c.i(0)) || !model(c.i(1))) return false;
         in.remove();
         ModellKlonoz(c.i(0), c.i(1));
         return true;
     }},
    {"NC", 5, kNone,
     [](const Command& c, Input& in) {
         if (!model(c.i(0)) || !model(c.i(1))) return false;
         in.remove();
         ModellLinkel(c.i(0), c.i(1), c.flag(2), c.flag(3), c.flag(4));
         return true;
     }},
    {"OC", 1, kNone,
     [](const Command& c, Input& in) {
         if (!dataName(c.s(0))) return false;
         in.remove();
         AltalanosTalajTextura(c.s(0));
         return true;
     }},
    {"PC", 1, kNone,
     [](const Command& c, Input& in) {
         in.remove();
         TalajTexturaSzethuzas(c.i(0));
         return true;
     }},
    {"QC", 3, kNone,
     [](const Command& c, Input& in) {
         if (!dataName(c.s(0)) || !cell(c.i(1)) || !cell(c.i(2))) return false;
         in.remove();
         TalajTexturaItt(c.s(0), c.i(1), c.i(2));
         return true;
     }},
};

const CommandRow* rowOf(const Command& c) {
    for (const CommandRow& r : kCommands)
        if (c.is(r.code)) return &r;
    return nullptr;
}

// Reads the code line, then the lines its row asks for.
const CommandRow* readCommand(FILE* in, Command& c) {
    brvofgets(c.code, 3, in);
    const CommandRow* row = rowOf(c);
    const int lines = row ? row->lines : 0;
    for (int k = 0; k < lines; ++k) {
        const bool wide = row->wide == kBoth ? k < 2 : row->wide == kFirst && k == 0;
        brvofgets(c.line[k], wide ? kLineBound + 1 : kLineBound, in);
    }
    return row;
}

// Opens "engine.in" when a regular file stands there that was not performed
// already, its identity into id. A folder at that name is never entered or
// removed: a driver cannot write its command there, so it is left as it is,
// with one line in the error log while it stays. Anything else that is not a
// regular file (a named pipe, a socket, a device, a link, a file this
// process cannot read) would stand there for ever, so the name is removed
// (never what a link points to) with one line in the error log; what cannot
// be removed is logged once while it stays.
FILE* openInput(VxFileIdentity& id) {
    FILE* file = nullptr;
    const VxHandedFile found = vx_openHandedFile(kIn, &file, &id);
    if (found != VxHandedFile::folder) watch.folderLogged = false;
    if (found != VxHandedFile::other) watch.otherLogged = false;
    if (found != VxHandedFile::opened) watch.performedStays = false;
    switch (found) {
        case VxHandedFile::absent:
            return nullptr;
        case VxHandedFile::opened:
            if (watch.performedStays && id == watch.performed) {
                std::fclose(file);  // the same file, still there: performed already
                return nullptr;
            }
            watch.performedStays = false;
            return file;
        case VxHandedFile::folder:
            if (!watch.folderLogged)
                hiba("engine.in: mappa all a helyen; a motor nem nyul hozza, es parancsot sem olvas belole\n");
            watch.folderLogged = true;
            return nullptr;
        case VxHandedFile::other:
            break;
    }
    if (vx_removeHandedFile(kIn)) {
        hiba("engine.in: nem szabalyos allomany volt (csatorna, hivatkozas vagy olvashatatlan), torolve\n");
    } else if (!watch.otherLogged) {
        hiba("engine.in: nem szabalyos allomany all a helyen, es nem torolheto\n");
        watch.otherLogged = true;
    }
    return nullptr;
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
    Input in;
    FILE* file = openInput(in.id);
    if (!file) {
        vx_yieldProcessor();
        if (nonBlocking) return frameDue(true);
        while (!(file = openInput(in.id))) vx_yieldProcessor();
    }

    static Command c;  // about 9 KB: kept off the stack
    std::memset(&c, 0, sizeof c);
    const CommandRow* row = readCommand(file, c);
    std::fclose(file);
    if (c.is("AA")) {
        in.remove();
        return 1;
    }
    if (row && !row->run(c, in)) logSkipped(c);
    in.remove();
    vx_yieldProcessor();
    return frameDue(nonBlocking);
}
