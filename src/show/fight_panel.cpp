// Fight start and fight panel (see fight_panel.h). The panel owns no state:
// its overlays and texts live in the renderer's tables and the slide-in is
// the overlays' own move. Overlay and text numbers are computed wide and
// handed on only inside their tables, so a large base leaves the panel out
// instead of wrapping onto other overlays; teams other than 0 and 1 and
// slots outside 0..15 do nothing.
#include "show/fight_panel.h"

#include <cstdio>
#include <cstring>

#include "render/overlays.h"
#include "render/texts.h"
#include "resources/fight_teams.h"
#include "resources/resource_tables.h"
#include "world/instances.h"

uint32_t initAtfedesekEltolas = 100;
uint32_t osszesszovegeltolas = 10;

const char* const VX_HARC_KEPEK_MAPPA = "../DATA/harcrendszer/";

namespace {

// One overlay of a panel row: its number within the row, picture (false
// `inFolder`: looked up by the name alone), size, grey and alpha when
// built, target x and grey of the slide-in, and whether it is a bar (bars
// sit 0.03 lower than the frame and the labels).
struct RowOverlay {
    int k;
    const char* file;
    bool inFolder;
    float w, h, grey, alpha, targetX, targetGrey;
    bool bar;
};

const RowOverlay kRow[] = {
    {1, "nyekk", false, 0.05f, 0.056f, 0.8f, 1.0f, 0.015f, 0.8f, false},
    {3, "rgba_idocsik_hatter.bmp", true, 0.16f, 0.02f, 0.8f, 2.0f, 0.339f, 0.8f, true},
    {2, "rgba_idocsik_eloter.bmp", true, 0.16f, 0.02f, 0.8f, 2.0f, 0.349f, 0.8f, true},
    {5, "rgba_hpcsik_hatter.bmp", true, 0.16f, 0.02f, 0.8f, 2.0f, 0.574f, 0.8f, true},
    {4, "rgba_hpcsik_eloter.bmp", true, 0.16f, 0.02f, 0.8f, 2.0f, 0.584f, 0.8f, true},
    {7, "rgba_mpcsik_hatter.bmp", true, 0.16f, 0.02f, 0.8f, 2.0f, 0.809f, 0.8f, true},
    {6, "rgba_mpcsik_eloter.bmp", true, 0.16f, 0.02f, 0.8f, 2.0f, 0.819f, 0.8f, true},
    {8, "rgba_mpl.bmp", true, 0.04f, 0.05f, 0.7f, 2.0f, 0.764f, 0.6f, false},
    {9, "rgba_mpiras.bmp", true, 0.04f, 0.04f, 0.7f, 2.0f, 0.814f, 0.7f, false},
    {10, "rgba_hpl.bmp", true, 0.04f, 0.05f, 0.7f, 2.0f, 0.529f, 0.6f, false},
    {11, "rgba_hpiras.bmp", true, 0.04f, 0.04f, 0.7f, 2.0f, 0.58f, 0.7f, false},
    {12, "rgba_ipl.bmp", true, 0.04f, 0.05f, 0.7f, 2.0f, 0.294f, 0.6f, false},
    {13, "rgba_ipiras.bmp", true, 0.04f, 0.04f, 0.7f, 2.0f, 0.344f, 0.7f, false},
};

constexpr int kTimeBar = 2, kHealthBar = 4, kHealthBack = 5, kMagicBar = 6, kMagicBack = 7;

// An overlay number inside the table, or MAX_ATFEDES, which every overlay
// function ignores.
unsigned overlay(uint64_t n) { return n < static_cast<uint64_t>(MAX_ATFEDES) ? static_cast<unsigned>(n) : MAX_ATFEDES; }

// The picture's name as the texture cache takes it.
void pictureName(const char* file, bool inFolder, char (&out)[64]) {
    snprintf(out, sizeof(out), "%s%s", inFolder ? VX_HARC_KEPEK_MAPPA : "", file);
}

// Text slot t at overlay `at`'s current place moved by (dx, dy); nothing
// when either number is outside its table.
void rowText(uint64_t t, uint64_t at, float dx, float dy, const char* text, char font) {
    if (t >= static_cast<uint64_t>(MAX_SZOVEG) || at >= static_cast<uint64_t>(MAX_ATFEDES)) return;
    const unsigned n = static_cast<unsigned>(at);
    SzovegMegad(static_cast<unsigned>(t), text, true, AtfedesHelyeX(n) + dx, AtfedesHelyeY(n) + dy, 0.9f, 0.9f,
                0.9f, 0.9f, font);
}

bool validTeam(int team) { return team >= 0 && team < CSAPAT_DB; }

}  // namespace

void HarcKezd(int k0, int k1, int k2, int k3, int k4, int k5, int k6, int k7, int k8, int k9, int k10,
              int k11, int k12, int k13, int k14, int k15, int k16, int k17, int k18, int k19, int k20,
              int k21, int k22, int k23, int k24, int k25, int k26, int k27, int k28, int k29, int k30,
              int k31) {
    const int models[CSAPAT_DB * CSAPAT_HELY_DB] = {k0,  k1,  k2,  k3,  k4,  k5,  k6,  k7,  k8,  k9,  k10,
                                                    k11, k12, k13, k14, k15, k16, k17, k18, k19, k20, k21,
                                                    k22, k23, k24, k25, k26, k27, k28, k29, k30, k31};
    for (int k = 0; k < CSAPAT_DB * CSAPAT_HELY_DB; ++k) {
        const int t = k / CSAPAT_HELY_DB, s = k % CSAPAT_HELY_DB, m = models[k];
        Csapat_KarakterekSzama[t][s] = static_cast<uint8_t>(m & 0xff);
        // The place is that of the model as given; a number outside the
        // model table has none, and the slot keeps its old place.
        if (Csapat_KarakterekSzama[t][s] != 0 && m >= 0 && m < MAX_MODELL) {
            Csapat_KarakterHelye[t][s][0] = ModellekLimbTulajdonsagai[m][0][VX_ROOT_X];
            Csapat_KarakterHelye[t][s][1] = ModellekLimbTulajdonsagai[m][0][VX_ROOT_Y];
            Csapat_KarakterHelye[t][s][2] = -ModellekLimbTulajdonsagai[m][0][VX_ROOT_NEG_Z];
        }
    }
    // The recorded character models make way for their pose models.
    for (int t = 0; t < CSAPAT_DB; ++t)
        for (int s = 0; s < CSAPAT_HELY_DB; ++s)
            if (Csapat_KarakterekSzama[t][s] != 0) Modelllatszik(Csapat_KarakterekSzama[t][s], false);
}

int OsszesLetezoAcsapatban(int team) {
    if (!validTeam(team)) return 0;
    int n = 0;
    for (int s = 0; s < CSAPAT_HELY_DB; ++s)
        if (Csapat_KarakterNeve[team][s][0] != '\0') ++n;
    return n;
}

void SpriteokEsIrasokKerpenyoreCiklus(int team, bool build, int kept, int /*unused*/) {
    if (!validTeam(team)) return;
    const uint64_t B = static_cast<uint64_t>(initAtfedesekEltolas) + 20;
    char picture[64];

    // The plate along the bottom edge, 0.06 high per character.
    const int n = OsszesLetezoAcsapatban(team);
    const float plateH = static_cast<float>(n) * 0.06f + 0.01f;
    pictureName("rgba_harc1bg.bmp", true, picture);
    AtfedesCsinal(overlay(B - 19), 0.0f, 1.0f - plateH, 1.0f, plateH, picture, 0.8f, 0.8f, 0.8f, 2.0f, 0);

    int r = 0;
    for (int s = 0; s < OsszesLetezoAcsapatban(team); ++s) {
        if (Csapat_EzAKarakterUgyLettIdezveEzAltal[team][s]) continue;
        const uint64_t row = B + 20 * static_cast<uint64_t>(r);
        const float fr = static_cast<float>(r);
        if (build) {
            for (const RowOverlay& o : kRow) {
                pictureName(o.file, o.inFolder, picture);
                const float y = o.k == 1 ? 0.94f - 0.07f * fr : 0.97f - 0.07f * fr;
                AtfedesCsinal(overlay(row + o.k), 1.0f, y, o.w, o.h, picture, o.grey, o.grey, o.grey, o.alpha, 0);
            }
        }
        if (s != kept) {
            if (Csapat_KarakterMaxEletero[team][s] <= 0) Csapat_KarakterMaxEletero[team][s] = 1;
            if (Csapat_KarakterMaxMP[team][s] <= 0) Csapat_KarakterMaxMP[team][s] = 1;
            for (const RowOverlay& o : kRow) {
                const float y = o.bar ? 0.97f - 0.06f * fr : 0.94f - 0.06f * fr;
                AtfedesIdeMozgat(overlay(row + o.k), o.targetX, y, 0.2f, o.targetGrey, o.targetGrey, o.targetGrey);
            }
            const float health = 0.14f * static_cast<float>(Csapat_KarakterMostEletero[team][s]) /
                                 static_cast<float>(Csapat_KarakterMaxEletero[team][s]);
            const float magic = 0.14f * static_cast<float>(Csapat_KarakterMostMP[team][s]) /
                                static_cast<float>(Csapat_KarakterMaxMP[team][s]);
            AtfedesSzelessege(overlay(row + kTimeBar), 0.14f, 0.02f);
            AtfedesSzelessege(overlay(row + kHealthBar), health, 0.02f);
            AtfedesSzelessege(overlay(row + kMagicBar), magic, 0.02f);
        }

        ++r;
        const uint64_t t = static_cast<uint64_t>(osszesszovegeltolas) + 5 * static_cast<uint64_t>(r);
        // the name within its 256 bytes, whether or not it ends in one
        char name[sizeof(Csapat_KarakterNeve[team][s]) + 1];
        const size_t len = strnlen(Csapat_KarakterNeve[team][s], sizeof(Csapat_KarakterNeve[team][s]));
        memcpy(name, Csapat_KarakterNeve[team][s], len);
        name[len] = '\0';
        char health[32], magic[32];
        snprintf(health, sizeof(health), "%d/%d", static_cast<int>(Csapat_KarakterMaxEletero[team][s]),
                 static_cast<int>(Csapat_KarakterMostEletero[team][s]));
        snprintf(magic, sizeof(magic), "%d/%d", static_cast<int>(Csapat_KarakterMaxMP[team][s]),
                 static_cast<int>(Csapat_KarakterMostMP[team][s]));
        rowText(t, row + kTimeBar, -0.27f, 0.007f, name, 3);
        rowText(t + 1, row + kHealthBack, 0.05f, -0.007f, health, 4);
        rowText(t + 2, row + kMagicBack, 0.05f, -0.007f, magic, 4);
    }
}

void SpriteokEsIrasokKerpenyoreHelyezInit(int team) { SpriteokEsIrasokKerpenyoreCiklus(team, true, -1, -1); }

void SpriteokEsIrasokKerpenyoreCiklus_Vege(int /*team*/) {}
