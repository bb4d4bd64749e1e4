// What shutdown releases of the resource layer: the files unpacked from
// ".pak" assets that are still queued, and every GL texture slot.
#include "platform_gl.h"

#include "core/core_globals.h"
#include "core/shutdown.h"
#include "resources/resource_tables.h"
#include "resources/unpacked_queue.h"

void vx_releaseResources() {
    for (int i = 0; i < MAX_KICSOMAGOLT - 1 && osszesKicsomagoltFilenev > 0; ++i)
        vx_removeOldestUnpacked();

    if (vx_life.glReady) {
        for (int slot = 1; slot < MAX_TEXTURA; ++slot)
            if (texture[slot] && glIsTexture(texture[slot])) glDeleteTextures(1, &texture[slot]);
    }
}
