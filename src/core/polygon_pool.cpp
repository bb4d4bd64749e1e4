// Polygon pool: a table of pointers to separately allocated 96-byte records,
// so records never move when the table doubles. Also the scratch upload buffer.
#include "core/polygon_pool.h"

#include <cstdio>
#include <cstdlib>

#include "core/console.h"
#include "core/core_globals.h"
#include "core/platform.h"
#include "core/shutdown.h"

tagSOKSZOG** Modellek = nullptr;
uint32_t MAX_SOKSZOGEK = 131250;
uint32_t OsszesBetoltottSokszog;

void* (*vx_poolMalloc)(size_t) = std::malloc;
void* (*vx_poolRealloc)(void*, size_t) = std::realloc;

namespace {

// A pool that cannot be had ends the run: say so and stop with a failure status.
[[noreturn]] void poolFailed() {
    vx_shutdown(1);
}

}  // namespace

int vx_memoryLinePadding(unsigned megabytes) {
    if (megabytes < 10) return 3;
    if (megabytes < 100) return 2;
    if (megabytes < 1000) return 1;
    return 0;
}

void ModellekMemoriaElokeszul() {
    unsigned mb = static_cast<unsigned>((static_cast<unsigned long long>(MAX_SOKSZOGEK) * 96) / 1048576);
    con_prefix("e_Int: ");
    con_message("Mem\xf3ria (%u Mb\xe1jt) lefoglal\xe1sa.", mb);

    Modellek = static_cast<tagSOKSZOG**>(vx_poolMalloc(sizeof(tagSOKSZOG*) * MAX_SOKSZOGEK));
    if (!Modellek) {
        con_failed();
        poolFailed();
    }
    for (uint32_t i = 0; i < MAX_SOKSZOGEK; ++i) Modellek[i] = nullptr;

    unsigned long lastDot = 0;
    for (uint32_t i = 0; i < MAX_SOKSZOGEK; ++i) {
        unsigned long q = static_cast<unsigned long>(MAX_SOKSZOGEK - i) * 113 / MAX_SOKSZOGEK;
        if (q != lastDot) {
            con_printf(".");
            lastDot = q;
        }
        Modellek[i] = static_cast<tagSOKSZOG*>(vx_poolMalloc(sizeof(tagSOKSZOG)));
        if (!Modellek[i]) {
            con_failed();
            poolFailed();
        }
    }
    szincsere(2);
    con_printf("%*s[", vx_memoryLinePadding(mb), "");
    szincsere(6);
    con_printf("OK");
    szincsere(2);
    con_printf("]\n");
}

void MegnezModellekMemoria() {
    if (static_cast<unsigned long long>(OsszesBetoltottSokszog) * 2 <= MAX_SOKSZOGEK) return;
    uint32_t newSize = MAX_SOKSZOGEK * 2;
    auto reportFailure = [newSize]() {
        szincsere(5);
        con_printf("MEMORIAFOGLALAS SIKERTELEN\a\n");
        szincsere(2);
        snprintf(tempszoveg, sizeof tempszoveg, "\nMEM\xd3RIAFOGLAL\xc1S SIKERTELEN! %u\n", newSize);
        hiba(tempszoveg);
        poolFailed();
    };
    auto* table = static_cast<tagSOKSZOG**>(vx_poolRealloc(Modellek, sizeof(tagSOKSZOG*) * newSize));
    if (!table) reportFailure();
    Modellek = table;
    for (uint32_t i = MAX_SOKSZOGEK; i < newSize; ++i) Modellek[i] = nullptr;
    // Free only what exists: shutdown walks up to MAX_SOKSZOGEK, so a failure
    // part-way leaves the new tail as null pointers, which free() ignores.
    for (uint32_t i = MAX_SOKSZOGEK; i < newSize; ++i) {
        Modellek[i] = static_cast<tagSOKSZOG*>(vx_poolMalloc(sizeof(tagSOKSZOG)));
        if (!Modellek[i]) {
            MAX_SOKSZOGEK = newSize;  // so shutdown frees the records already made
            reportFailure();
        }
    }
    MAX_SOKSZOGEK = newSize;
}

void vx_releasePolygonPool() {
    if (!Modellek) return;
    for (uint32_t i = 0; i < MAX_SOKSZOGEK; ++i) std::free(Modellek[i]);
    std::free(Modellek);
    Modellek = nullptr;
}

void UVremalloc(unsigned long n) {
    if (UVfeltoltGLOBALmeret >= n && UVfeltoltGLOBALmeret != 0) return;
    UVfeltoltGLOBALmeret = n;
    std::free(UVfeltoltGLOBAL);
    UVfeltoltGLOBAL = nullptr;
    bool logged = false;
    while (!(UVfeltoltGLOBAL = vx_poolMalloc(n * 24 + (n == 0 ? 24 : 0)))) {
        if (!logged) {
            // Retried without limit; leave one trace so a hang can be explained.
            snprintf(tempszoveg, sizeof tempszoveg, "\nUVremalloc: %lu rekord lefoglal\xe1sa sikertelen, \xfa" "jrapr\xf3" "b\xe1lkoz\xe1s...\n", n);
            hiba(tempszoveg);
            logged = true;
        }
        vx_allocationPause();
    }
}
