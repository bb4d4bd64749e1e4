// Processor-variant hand-over: classifies the processor by substrings of its
// name text, picks the build compiled for its class when that file is
// present, prints its start line, runs it and ends this process. The name
// text and the process start are platform bodies (cpu_variant_<platform>).
#include "core/cpu_variant.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/console.h"
#include "core/core_globals.h"
#include "core/file_check.h"
#include "core/platform.h"

void (*vx_cpuNameSource)(char* buffer) = brvo_cpu_megnez;

namespace {

enum : uint8_t {
    AMD = 1 << 0,
    ATHLON = 1 << 1,  // Athlon class
    NOW3D = 1 << 2,   // 3DNow!
    BIT64 = 1 << 3,
    CORE2 = 1 << 4,
    SSE = 1 << 5,
    SSE2 = 1 << 6,
    MMX = 1 << 7,
};

// Case-sensitive substrings of the name text and the flags each one sets.
const struct {
    const char* text;
    uint8_t flags;
} kClasses[] = {
    {"AMD", AMD}, {"AuthenticAMD", AMD},
    {"Athlon", ATHLON | NOW3D}, {"ATHLON", ATHLON | NOW3D},
    {"3dnow!", NOW3D}, {"3dnow", NOW3D},
    {"Athlon64", ATHLON | BIT64 | NOW3D}, {"A64", ATHLON | BIT64 | NOW3D},
    {"Athlon 64", ATHLON | BIT64 | NOW3D}, {"ATHLON 64", ATHLON | BIT64 | NOW3D},
    {"X2", ATHLON | BIT64 | NOW3D}, {"X 2", ATHLON | BIT64 | NOW3D},
    {"X-2", ATHLON | BIT64 | NOW3D}, {"X/2", ATHLON | BIT64 | NOW3D},
    {"Geode", ATHLON | BIT64 | NOW3D}, {"GEODE", ATHLON | BIT64 | NOW3D},
    {"Barton", ATHLON | NOW3D}, {"BARTON", ATHLON | NOW3D},
    {"Thunderbird", ATHLON | NOW3D}, {"THUNDERBIRD", ATHLON | NOW3D}, {"Argon", ATHLON | NOW3D},
    {"64", BIT64},
    {"um IV", SSE}, {"um III", SSE}, {"ium 3", SSE}, {"ium 4", SSE}, {"ium3", SSE}, {"ium4", SSE},
    {"Katmai", SSE},
    {"ium 2", MMX}, {"um II", MMX}, {"ium2", MMX}, {"MMX", MMX}, {"mmx", MMX}, {"um MMX", MMX},
    {"um mmx", MMX}, {"um Pro", MMX}, {"um PRO", MMX}, {"Klamath", MMX}, {"Deschutes", MMX},
    {"Covington", MMX}, {"Xeon", MMX}, {"Mendocino", MMX}, {"Celeron", MMX}, {"Cyrix III", MMX},
    {"CyrixIII", MMX}, {"Cyrix 3", MMX}, {"Cyrix3", MMX}, {"Joshua", MMX}, {"Samuel", MMX},
    {"GenuineTMx86", MMX}, {"TMx86", MMX}, {"Transmeta", MMX}, {"Crusoe", MMX},
    {"ium D", BIT64 | SSE2}, {"iumD", BIT64 | SSE2},
    {"Core2", BIT64 | CORE2 | SSE2}, {"Core2Duo", BIT64 | CORE2 | SSE2},
    {"Core2Quad", BIT64 | CORE2 | SSE2}, {"Core3", BIT64 | CORE2 | SSE2},
    {"Core4", BIT64 | CORE2 | SSE2}, {"l Cor", BIT64 | CORE2 | SSE2},
    {"Conroe", BIT64 | CORE2 | SSE2}, {"Allendale", BIT64 | CORE2 | SSE2},
    {"Wolfdale", BIT64 | CORE2 | SSE2}, {"Penryn", BIT64 | CORE2 | SSE2},
    {"Merom", BIT64 | CORE2 | SSE2}, {"Woodcrest", BIT64 | CORE2 | SSE2},
    {"Yorkfield", BIT64 | CORE2 | SSE2},
    {"K6", NOW3D}, {"K6-2", NOW3D}, {"K6/2", NOW3D}, {"Chomper", NOW3D}, {"er Exte", NOW3D},
    {"Sharptooth", NOW3D},
};

uint8_t classify(const char* name) {
    uint8_t flags = 0;
    for (const auto& c : kClasses)
        if (strstr(name, c.text)) flags |= c.flags;
    return flags;
}

// The builds and the processor names of their start lines.
struct Build {
    const char* file;
    const char* cpu;
};
const Build kCore2 = {"vexel_core2duo.exe", "x86_C2D_64"};
const Build kSse2 = {"vexel_SSE2.exe", "x86_P4SSE2"};
const Build kSse = {"vexel_SSE.exe", "x86_SSE"};
const Build kMmx = {"vexel_MMX.exe", "x86_MMX"};
const Build kAthlon64 = {"vexel_Athlon64.exe", "x86_ATHLON64"};
const Build kAthlon3dnow = {"vexel_3dnow.exe", "x86_3dnow!"};
const Build kK6 = {"vexel_3dnow.exe", "x86_k6_3dnow!"};
const Build kCyrix = {"vexel_3dnow.exe", "x86_Cyr_3dnow!"};

// This line is code page 852.
void startLine(const Build& b) {
    con_prefix("e_Int: ");
    con_messageAsIs("A grafikus motor elindult (CPU: %s), be\xa0ll\xa1t\xa0sok alkalmaz\xa0sa...", b.cpu);
}

// The build for these flags whose file is present, or null. The 3DNow! line
// of other makers is printed here, before its file is looked for, so it
// shows even when start-up goes on in this build.
const Build* choose(uint8_t f) {
    auto present = [](const Build& b) { return FileLetezikE(b.file) ? &b : nullptr; };
    if (f & AMD) {
        if ((f & ATHLON) && (f & BIT64)) return present(kAthlon64);
        if (f & ATHLON) return present(kAthlon3dnow);
        if (f & NOW3D) return present(kK6);
        return nullptr;
    }
    if ((f & CORE2) && present(kCore2)) return &kCore2;
    if ((f & SSE2) && present(kSse2)) return &kSse2;
    if ((f & SSE) && present(kSse)) return &kSse;
    if ((f & MMX) && present(kMmx)) return &kMmx;
    if (f & NOW3D) {
        startLine(kCyrix);
        return present(kCyrix);
    }
    return nullptr;
}

}  // namespace

void AutodetectCpuAndReload() {
    if (NOCPUSETECT) return;
    char name[VX_CPU_NAME] = {};
    vx_cpuNameSource(name);
    name[VX_CPU_NAME - 1] = '\0';

    const Build* build = choose(classify(name));
    if (!build) return;
    if (build != &kCyrix) startLine(*build);  // the other makers' line is out already
    fflush(nullptr);  // our lines before anything the started build prints
    vx_startBuildAndWait(build->file);
    exit(0);  // whatever the started build returned
}

void vx_cpuinfoModelName(std::istream& cpuinfo, char* buffer) {
    buffer[0] = '\0';
    static const char key[] = "model name";
    std::string line;
    while (std::getline(cpuinfo, line)) {
        if (line.compare(0, sizeof key - 1, key) != 0) continue;
        const size_t colon = line.find(':', sizeof key - 1);
        if (colon == std::string::npos) continue;
        // Only blanks may stand between the key and its colon.
        if (line.find_first_not_of(" \t", sizeof key - 1) != colon) continue;
        const size_t start = line.find_first_not_of(' ', colon + 1);
        if (start == std::string::npos) return;
        snprintf(buffer, VX_CPU_NAME, "%s", line.c_str() + start);
        return;
    }
}
