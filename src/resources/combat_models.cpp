// Combat model sets (see combat_models.h). The pose files are named by a
// fixed prefix per pose and the character's file name from the fight-team
// tables; the name is read within its 256 bytes, and a name that would put
// the file into another folder loads nothing.
#include "resources/combat_models.h"

#include <cstdio>
#include <cstring>

#include "resources/fight_teams.h"
#include "resources/glm_loader.h"
#include "resources/model_delete.h"

namespace {

// File-name formats of the eight poses, in model order: standing, tired,
// defending, being hit, attacking, collapsing, technique, magic.
const char* const kPoseFormats[HARC_POZ_DB] = {
    "harc_normal_%s",   "harc_faradt_%s",   "harc_vedekezik_%s",   "harc_megtamadva_%s",
    "harc_tamad_%s",    "harc_osszeesik_%s", "harc_tamad_tech_%s", "harc_tamad_varazsol_%s",
};

// The slot's file name, NUL-terminated within its table entry's 256 bytes;
// false when it names a folder (a '/' or '\').
bool slotFileName(int team, int slot, char (&out)[257]) {
    const char* src = Csapat_KarakterFilenev[team][slot];
    size_t n = strnlen(src, sizeof(Csapat_KarakterFilenev[team][slot]));
    memcpy(out, src, n);
    out[n] = '\0';
    return strpbrk(out, "/\\") == nullptr;
}

}  // namespace

int vx_harcModellAlap(int team, int slot) {
    return static_cast<int>(initModellekEltolas) + team * HARC_CSAPAT_LEPES + slot * HARC_MODELL_LEPES;
}

void KarakterCsapatModellekBetolt() {
    for (int t = 0; t < CSAPAT_DB; ++t)
        for (int s = 0; s < CSAPAT_HELY_DB; ++s) {
            const int b = vx_harcModellAlap(t, s);
            char name[257];
            if (slotFileName(t, s, name)) {
                for (int k = 0; k < HARC_POZ_DB; ++k) {
                    // longest prefix 20 characters: the name always fits; the
                    // loader itself skips names longer than its paths
                    char file[300];
                    snprintf(file, sizeof(file), kPoseFormats[k], name);
                    ModellBetolt(file, b + k);
                }
            }
            ModellTorol(b + HARC_POZ_DB);
        }
}

void KarakterCsapatModellekTorol() {
    for (int t = 0; t < CSAPAT_DB; ++t)
        for (int s = 0; s < CSAPAT_HELY_DB; ++s)
            for (int k = 0; k < HARC_MODELL_LEPES; ++k) ModellTorol(vx_harcModellAlap(t, s) + k);
}
