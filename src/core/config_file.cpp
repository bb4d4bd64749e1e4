// The configuration file: four lines read as decimal integers (graphics
// interface + 1, display mode 1..5, sound, refresh rate), applied to the
// settings decided at start-up.
#include "core/config_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/console.h"
#include "core/core_globals.h"
#include "core/platform.h"

namespace {

constexpr int CONFIG_LINE_LIMIT = 64;  // 63 characters and the terminator

struct DisplayRow {
    const char* mode;
    const char* mode16;  // with the 16-bit interface (btlAPI 2)
    uint8_t hdr;
};
// Display mode 1..5 of line 2.
const DisplayRow displayRows[5] = {
    {"800x600:32", "800x600:16", 255},
    {"1024x768:32", "1024x768:16", 255},
    {"1024x768:32", "1024x768:16", 1},
    {"1152x864:32", "1152x864:32", 1},
    {"1280x960:32", "1280x960:32", 1},
};

// Reads four values; a line that cannot be read repeats the previous text,
// and a file without any line reads as 0.
void readValues(FILE* f, long values[4]) {
    char buf[CONFIG_LINE_LIMIT] = "";
    for (int i = 0; i < 4; ++i) {
        char line[CONFIG_LINE_LIMIT];
        if (fgets(line, sizeof line, f)) memcpy(buf, line, sizeof buf);
        values[i] = strtol(buf, nullptr, 10);
    }
}

void applyValues(const long values[4]) {
    // Wraps in unsigned arithmetic: a saturated strtol (LONG_MIN) minus one
    // would overflow a signed long.
    btlAPI = static_cast<uint8_t>(static_cast<unsigned long>(values[0]) - 1u);

    const long display = values[1];
    if (display >= 1 && display <= 5) {
        const DisplayRow& row = displayRows[display - 1];
        vx_setModeString(btlAPI == 2 ? row.mode16 : row.mode);
        LehetHDR = row.hdr;
        RENDERELESPRECIZITAS = 1024;
    }

    Hanglehet = static_cast<uint8_t>(values[2]);

    const int8_t refresh = static_cast<int8_t>(static_cast<uint8_t>(values[3] & 0xff));
    if (refresh > 59) {
        char mode[sizeof felbontaslegyen + 8];  // cut to the mode string's size below
        snprintf(mode, sizeof mode, "%s@%d", felbontaslegyen, refresh);
        vx_setModeString(mode);
    }
}

}  // namespace

// Copies a mode into the 24-byte mode string, cutting what does not fit.
void vx_setModeString(const char* mode) {
    const size_t n = strnlen(mode, sizeof felbontaslegyen - 1);
    memcpy(felbontaslegyen, mode, n);
    felbontaslegyen[n] = '\0';
}

// Reads "../INFO/config.nfo" and applies it, then the software-interface rules.
void vx_readConfig() {
    FILE* f = fopen(vx_configPath, "r");
    if (f) {
        long values[4];
        readValues(f, values);
        fclose(f);
        applyValues(values);
        remove("rediruz.log");
    } else {
        con_prefix("g_Int: ");
        con_message("Nincs CONFIG, folytatas az eloredefinialt ertekekkel... ");
    }

    if (MindenkeppenSzoftveres) btlAPI = 3;
    if (btlAPI == 3) {
        con_prefix("e_Int: ");
        con_message("API=Software ");
        NINCSFELBONTASALLITAS = 0;
        VanCellShading = 0;
        LehetHDR = 255;
        vx_setModeString("320x240:16");
        szoftveresvideokartya = 1;
    }
}
