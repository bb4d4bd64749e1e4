// Model deletion and cloning. Deleting a model frees its vertex buffers and
// frames and closes its gap in the polygon pool (its records and the zeroed
// record before them), renumbering every later model's ranges; a clone
// shares its source's polygons and buffers.
#include "resources/model_delete.h"

#include <cstring>

#include "resources/animation_frames.h"
#include "resources/model_events.h"
#include "resources/model_settings.h"
#include "resources/resource_tables.h"
#include "resources/shadow_boxes.h"
#include "resources/vertex_upload.h"

namespace {

inline bool validModel(uint32_t m) { return m < static_cast<uint32_t>(MAX_MODELL); }

// Limb count of a header, kept inside the limb table.
inline uint32_t limbCount(uint32_t m) {
    const uint32_t n = ModellekTulajdonsagai[m][VX_HEADER_LIMB_COUNT];
    return n < static_cast<uint32_t>(MAX_LIMB) ? n : MAX_LIMB - 1;
}

// A clone drops its view of the source: unloaded, unmarked, and its copies of
// the source's buffer names forgotten so that a later load into this number
// does not delete buffers that belong to the source.
void unloadClone(uint32_t k) {
    ModellekTulajdonsagai[k][VX_HEADER_LOADED] = 0;
    ModellekTulajdonsagai[k][VX_HEADER_LIMB_COUNT] = 0;
    klonvagyoke[k] = 0;
    std::memset(ModellekVideoH[k], 0, sizeof ModellekVideoH[k]);
}

// The per-model settings a deletion clears and a clone copies.
template <typename F>
void forEachModelSetting(F&& f) {
    f(BumpmapModellLehete);
    f(BumpTextura);
    f(ModellreShaderAkasztva);
    f(ModellTrueformLehet);
    f(ModellDofLehetE);
    f(ModellDofTavolsagok);
    f(ModellnekVanNullabanArnyeka);
    f(ModellnekVanNullabanSpecialisArnyeka);
    f(ModelltKoronkentAVGARambaKellOptimizalni);
    f(MODELL_CULL_VANE);
    f(ModellnekVanFelfogokepessegeSPECIALIS);
    f(ModellEltakarasiInformacioB);
    f(ModellEltakarasiInformacioF);
    f(ModellEltakarasiInformacioEZALIMBTILOSb);
    f(ELALLO_VERTEX_GPUNAK_NEM_KULD_KI);
    f(EzAModellMindenkeppenLatszik);
    f(EnnekAModellnekSzinesArnyekaVan);
    f(ModellArnyekozoParameterekREV2);
    f(AModellMostNemCsuszhatFelEsLe);
}

// Only words 0..7 of the occlusion words are settings.
constexpr size_t OCCLUSION_WORDS = 8 * sizeof(uint32_t);

}  // namespace

void ModellTorol(int32_t m) {
    if (m < 0 || m >= MAX_MODELL) return;
    ModellSpecialisSzinezesTorol(m);

    if (klonvagyoke[m] != 0) {
        unloadClone(static_cast<uint32_t>(m));
        return;
    }
    if (ModellekTulajdonsagai[m][VX_HEADER_LOADED] != 1) return;

    // Clones of this model draw its records; they go with it, or they would
    // draw whatever moves into those records next. (A mark of 0 means no
    // clone, so model 0 has none.)
    if (m != 0)
        for (uint32_t k = 0; k < static_cast<uint32_t>(MAX_MODELL); ++k)
            if (klonvagyoke[k] == static_cast<uint32_t>(m)) unloadClone(k);

    KorvonalMindenkeppenKirajzol = 0;
    const uint32_t limbs = limbCount(m);
    const uint64_t first = ModellekLimbTulajdonsagaiO[m][1][VX_LIMB_FIRST_POLY];
    uint64_t last = 0;
    for (uint32_t l = 1; l <= limbs; ++l) {
        const uint64_t limbLast = ModellekLimbTulajdonsagaiO[m][l][VX_LIMB_LAST_POLY];
        if (limbLast > last) last = limbLast;
        std::memset(ModellekUtkozes[m][l], 0, sizeof ModellekUtkozes[m][l]);
        VideokartyabolTorol(static_cast<uint32_t>(m), l);
    }
    ModellekUtkozesVanE[m] = 0;
    AnimTorol(static_cast<uint32_t>(m));

    // Records move only for ranges that lie inside the used pool; a model
    // whose ranges make no sense is unloaded and the pool left alone. A model
    // of a single record is deleted like any other. The zeroed record the
    // loader put before the model's first polygon goes with it (record 0 is
    // never in use), so loading and deleting models without end keeps the
    // pool as large as what is loaded.
    const uint64_t cursor = OsszesBetoltottSokszog;
    const bool rangesValid = Modellek && limbs > 0 && first >= 1 && first <= last && last <= cursor &&
                             cursor < MAX_SOKSZOGEK;
    if (rangesValid) {
        const uint64_t from = first >= 2 ? first - 1 : first;  // the separator, then the model
        const uint64_t n = last - from + 1;
        if (cursor <= last) {
            OsszesBetoltottSokszog = static_cast<uint32_t>(from - 1);  // down to the model before it
        } else {
            // Records are separate blocks, so no copy ever overlaps.
            for (uint64_t src = last + 1, to = from; src <= cursor; ++src, ++to)
                std::memcpy(Modellek[to], Modellek[src], sizeof(tagSOKSZOG));
            for (uint32_t k = 0; k < static_cast<uint32_t>(MAX_MODELL); ++k) {
                if (k == static_cast<uint32_t>(m) || ModellekTulajdonsagai[k][VX_HEADER_LOADED] != 1)
                    continue;
                const uint32_t kl = limbCount(k);
                for (uint32_t l = 1; l <= kl; ++l) {
                    uint64_t* o = ModellekLimbTulajdonsagaiO[k][l];
                    if (o[VX_LIMB_FIRST_POLY] > last) {
                        o[VX_LIMB_FIRST_POLY] -= n;
                        o[VX_LIMB_LAST_POLY] -= n;
                    }
                }
            }
            OsszesBetoltottSokszog = static_cast<uint32_t>(cursor - n);
            ModellLathatosagUjraSzamol();
            VetettArnyekLathatosagREBUILDautoMindenModell();
        }
    }

    ModellekTulajdonsagai[m][VX_HEADER_LOADED] = 0;
    if (m < MAX_ANIM_MODELL) ModellekAnimKulcs[m] = 0;
    ModellLoopolhatLetilt[m] = 0;
    forEachModelSetting([m](auto& table) { std::memset(&table[m], 0, sizeof table[m]); });
    std::memset(ModellEltakarasiInformacioI[m], 0, OCCLUSION_WORDS);
}

// A loaded dst is deleted first, or its records would stay in the pool owned
// by no model. A clone of a clone is marked with the model that owns the
// records, so deleting that owner unloads both.
void ModellKlonoz(uint32_t src, uint32_t dst) {
    if (src == 0 || src == dst || !validModel(src) || !validModel(dst)) return;
    if (ModellekTulajdonsagai[dst][VX_HEADER_LOADED] > 0 || klonvagyoke[dst] != 0)
        ModellTorol(static_cast<int32_t>(dst));

    std::memcpy(ModellekTulajdonsagai[dst], ModellekTulajdonsagai[src], sizeof ModellekTulajdonsagai[dst]);
    for (int l = 0; l < LIMB_STRIDE; ++l) {
        std::memcpy(ModellekLimbTulajdonsagai[dst][l], ModellekLimbTulajdonsagai[src][l],
                    sizeof ModellekLimbTulajdonsagai[dst][l]);
        std::memcpy(ModellekLimbTulajdonsagaiO[dst][l], ModellekLimbTulajdonsagaiO[src][l],
                    sizeof ModellekLimbTulajdonsagaiO[dst][l]);
    }
    std::memcpy(ModellekVideoH[dst], ModellekVideoH[src], sizeof ModellekVideoH[dst]);
    std::memcpy(ModellekUtkozes[dst], ModellekUtkozes[src], sizeof ModellekUtkozes[dst]);

    ModellekUtkozesVanE[dst] = ModellekUtkozesVanE[src];
    ModellekMozoghatE[dst] = ModellekMozoghatE[src];
    klonvagyoke[dst] = klonvagyoke[src] != 0 ? klonvagyoke[src] : src;

    modellekSpecialisSzinezes[dst] = modellekSpecialisSzinezes[src];
    modellekSpecialisSzinezesR[dst] = modellekSpecialisSzinezesR[src];
    modellekSpecialisSzinezesG[dst] = modellekSpecialisSzinezesG[src];
    modellekSpecialisSzinezesB[dst] = modellekSpecialisSzinezesB[src];
    forEachModelSetting([src, dst](auto& table) { std::memcpy(&table[dst], &table[src], sizeof table[dst]); });
    std::memcpy(ModellEltakarasiInformacioI[dst], ModellEltakarasiInformacioI[src], OCCLUSION_WORDS);
}
