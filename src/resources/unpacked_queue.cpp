// Removal of the oldest entry of the unpacked-file queue (entries 1..count).
#include "resources/unpacked_queue.h"

#include <cstdio>
#include <cstring>

#include "resources/resource_tables.h"

void vx_removeOldestUnpacked() {
    uint16_t n = osszesKicsomagoltFilenev;
    if (n == 0) return;
    if (n > MAX_KICSOMAGOLT - 1) n = MAX_KICSOMAGOLT - 1;  // never index past the table
    remove(KicsomagoltFilenev[1]);
    for (int i = 1; i < n; ++i) memcpy(KicsomagoltFilenev[i], KicsomagoltFilenev[i + 1], 256);
    KicsomagoltFilenev[n][0] = '\0';
    osszesKicsomagoltFilenev = static_cast<uint16_t>(n - 1);
}
