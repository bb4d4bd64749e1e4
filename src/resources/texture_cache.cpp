// Texture slot cache: the first request for a file name loads it into the
// next slot, every later request returns that slot. The setters put cached
// slots on the general ground, a ground cell, a limb's layers and the sky.
#include "resources/texture_cache.h"

#include <cstdio>
#include <cstring>

#include "core/console.h"
#include "resources/resource_tables.h"
#include "resources/texture_files.h"

// Slot of a texture file, loading it on first use. Names shorter than three
// characters, and new names once the name table is full, give slot 0 (the
// full table is reported once in the error log).
uint32_t ModellTexturaFelcachel(const char* name) {
    if (!name) return 0;
    char key[256];
    size_t len = strnlen(name, sizeof(key) - 1);
    memcpy(key, name, len);
    key[len] = '\0';
    if (len < 3) return 0;

    // The engine's own slots take part in the search; names exist only up
    // to the last entry of the name table.
    uint32_t last = osszescachelttextura < MAX_TEXTURANEV - 1 ? osszescachelttextura : MAX_TEXTURANEV - 1;
    for (uint32_t slot = 1; slot <= last; ++slot)
        if (strcmp(betoltottexturaknevei[slot], key) == 0) return slot;

    if (osszescachelttextura >= MAX_TEXTURANEV - 1) {
        // No room for another name: the texture is not loaded (slot 0). Said
        // once, so that a model drawn plain white afterwards is explained.
        static bool told = false;
        if (!told) {
            told = true;
            char line[160];
            snprintf(line, sizeof line,
                     "Text\xfar\xe1k: a n\xe9vt\xe1" "bla megtelt (%d n\xe9v), \xfaj n\xe9vhez nem jut hely, "
                     "a text\xfara nem t\xf6lt\xf5" "dik be\n",
                     MAX_TEXTURANEV - 1);
            hiba(line);
        }
        return 0;
    }
    uint32_t slot = ++osszescachelttextura;
    TexturaBetolt(name, slot);  // a failed load keeps the slot and the name
    memcpy(betoltottexturaknevei[slot], key, len + 1);
    return slot;
}

// Caches the texture and makes it the general ground texture.
uint32_t AltalanosTalajTextura(const char* name) {
    altalanostalajtexturaszama = ModellTexturaFelcachel(name);
    return altalanostalajtexturaszama;
}

// Caches the texture and gives it to ground cell (i, j); cells outside the
// grid are ignored (slot 0, nothing loaded).
uint32_t TalajTexturaItt(const char* name, int i, int j) {
    if (i < 0 || i >= TALAJ_MERET || j < 0 || j >= TALAJ_MERET) return 0;
    uint32_t slot = ModellTexturaFelcachel(name);
    talajtex[i * TALAJ_MERET + j] = static_cast<uint16_t>(slot);
    return slot;
}

void TalajSpecialisTexturazasKitorol() { std::memset(talajtex, 0, sizeof(talajtex)); }

// Puts a cached slot into word `word` of limb l of model m (limb 0: all limbs).
static void setLimbTexture(int m, int l, const char* name, int word) {
    if (m < 0 || m >= MAX_MODELL || l < 0 || l >= MAX_LIMB) return;
    uint32_t slot = ModellTexturaFelcachel(name);
    if (l == 0) {
        for (int k = 0; k < MAX_LIMB; ++k) ModellekLimbTulajdonsagaiO[m][k][word] = slot;
    } else {
        ModellekLimbTulajdonsagaiO[m][l][word] = slot;
    }
}

// Layer-1 texture of limb l of model m; limb 0 means every limb.
void LimbTexturaz(int m, int l, const char* name) { setLimbTexture(m, l, name, VX_LIMB_LAYER1_SLOT); }

// Layer-2 texture of limb l of model m; limb 0 means every limb.
void LimbTexturaz2(int m, int l, const char* name) { setLimbTexture(m, l, name, VX_LIMB_LAYER2_SLOT); }

// Limb 1 of the three sky models gets the texture.
void EgboltTexturaz(const char* name) {
    LimbTexturaz(VX_MODEL_SKY_1, 1, name);
    LimbTexturaz(VX_MODEL_SKY_2, 1, name);
    LimbTexturaz(VX_MODEL_SKY_3, 1, name);
}
