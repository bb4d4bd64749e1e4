// Per-draw inputs of the limb drawer, frame stamps, cel light and the
// drawer's bookkeeping: the definitions of what render/draw_inputs.h declares.
#include "render/draw_inputs.h"

#include <cstring>

// ---- per-draw inputs ----
uint32_t JelenlegiModell = 0, JelenlegiLimb = 0;
uint8_t Alphablendelj = 0;
float AlphablendeljErtek = 0.0f;
uint8_t SpecialisSzinezesItt = 0;
float SpecialisPiros = 0.0f, SpecialisKek = 0.0f, SpecialisZold = 0.0f;
uint32_t texturareteg1 = 0, texturareteg2 = 0;
uint8_t IttMultiTexturazasVan = 0;
// The immediate drawer picks the cel format only when this and VanCellShading are both exactly 1.
uint8_t MostCellShadingLehet = 0;
uint8_t KorvonalKirajzolhat = 0, KorvonalKirajzolOpt = 0;
float KorvonalSzelessege = 0.0f;
uint8_t VideokartyabaPuffereltE = 0;
float egeszeltolasx = 0.0f, egeszeltolasy = 0.0f, egeszeltolasz = 0.0f;
uint8_t TMPmostazonoszujrair = 0;
uint8_t TMPmostnemlehetShadetUjraszamolni = 0;
uint8_t shadowmap_cullt_backra_kell_tenni = 0;
uint8_t elsoArnyekRendereles = 0;

// ---- frame stamps ----
uint32_t CellShadingEltelt = 0, CellShadingIdo = 1;
uint8_t fenyszamlalo = 0;

// ---- cel light ----
uint8_t fenyiranyoscell = 1;
float FenyMatrixMD[16] = {0};
float FenySzoge[3] = {0.0f, 0.0f, 0.0f};
uint32_t shaderTexture[1] = {0};
uint8_t NULLBAN_VETETTARNYEK_VOLUMENEK = 1;

// ---- drawer bookkeeping ----
uint32_t regitexr1 = 0;
uint8_t ParosModellUjraszamolMutato[MAX_MODELL];
uint8_t utoljarafenyszamolva[MAX_MODELL][MAX_LIMB];
// Runs at static initialisation and sets every stamp to 255, a value fenyszamlalo never holds
// because the frame wraps it to 0 on reaching 255, so no frame's stamp matches the starting value.
[[maybe_unused]] static const bool vx_stampsCleared = (std::memset(utoljarafenyszamolva, 0xFF, sizeof utoljarafenyszamolva), true);
float KorvonalSzine[3] = {0.0f, 0.0f, 0.0f};
uint8_t Arnyekolhato = 0;
// Floor of the immediate drawer's grey format: g = 0.4 + 0.6 x the light dot product, so a dot of
// 0 gives 0.4 and a dot of 1 gives 1.0.
float MinimumFenyero = 0.4f;
