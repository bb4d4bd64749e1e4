// Definitions of the resource subsystem's global tables (see resource_tables.h).
#include "resources/resource_tables.h"

// Block b holds the view box of pool indices b*1000 to b*1000+999, so 7000 blocks reach index
// 6,999,999; a limb with polygons 2500 up to 4200 touches blocks 2, 3 and 4.
float SokszogekKiterjedese[MAX_SOKSZOG_BLOKK][6];
uint32_t ModellekTulajdonsagai[MAX_MODELL][10];
float ModellekLimbTulajdonsagai[MAX_MODELL][MAX_LIMB][9];
// Words 5 and 7 hold texture slots from the cache; the polygon getters in model_settings.h read
// only the low 32 bits of words 3 and 4 back.
uint64_t ModellekLimbTulajdonsagaiO[MAX_MODELL][MAX_LIMB][9];
float ModellekUtkozes[MAX_MODELL][MAX_LIMB][6];
float SokszogekKiterjedeseREV2[MAX_MODELL][MAX_LIMB][6];
tagVPUFF ModellekVideoH[MAX_MODELL][MAX_LIMB];
uint32_t klonvagyoke[MAX_MODELL];
uint8_t MODELL_CULL_VANE[MAX_MODELL];
uint8_t ModellTrueformLehet[MAX_MODELL];
uint8_t BumpmapModellLehete[MAX_MODELL];
uint32_t BumpTextura[MAX_MODELL];
uint8_t ModellDofLehetE[MAX_MODELL];
uint8_t ModellDofTavolsagok[MAX_MODELL][2];
float ModellekVektor[MAX_MODELL][6];
uint8_t ModellekUtkozesVanE[MAX_MODELL];
uint8_t ModellekMozoghatE[MAX_MODELL];
uint8_t ModellGravitacioB[MAX_MODELL];
uint8_t FizikalisModellE[MAX_MODELL];
uint8_t AModellMostNemCsuszhatFelEsLe[MAX_MODELL];
uint8_t ModellLepcsozhet[MAX_MODELL];
uint8_t IveltForgatas[MAX_MODELL];
uint16_t EzAModellEhhezVanLinkelve[MAX_MODELL];
uint8_t ModellIgyVanLinkelve[MAX_MODELL][3];
uint8_t KarakterekIdeLep[MAX_MODELL];
float KarakterekIdeLepParameterek[MAX_MODELL][6];
// This one is 256 wide per model, unlike the 255-stride limb arrays further down.
uint8_t ModellLimbEzAzOldalUtkozottUtoljara[MAX_MODELL][256];
float Ruhaszim_vane[MAX_MODELL];
long double Ruhaszim_param[MAX_MODELL][6];
uint8_t modellekSpecialisSzinezes[MAX_MODELL];
float modellekSpecialisSzinezesR[MAX_MODELL];
float modellekSpecialisSzinezesG[MAX_MODELL];
float modellekSpecialisSzinezesB[MAX_MODELL];
int32_t ModellreShaderAkasztva[MAX_MODELL];
uint8_t KorvonalMindenkeppenKirajzol = 0;
uint8_t ModellnekVanArnyeka[MAX_MODELL];
uint8_t ModellnekVanFelfogokepessege[MAX_MODELL];
uint8_t ModellnekCsakFelfogokepessegeVanCelljeNincs[MAX_MODELL];
uint8_t ModellnekVanNullabanArnyeka[MAX_MODELL];
uint8_t ModellnekVanNullabanSpecialisArnyeka[MAX_MODELL];
uint8_t ModellnekVanFelfogokepessegeSPECIALIS[MAX_MODELL];
uint8_t EnnekAModellnekSzinesArnyekaVan[MAX_MODELL];
uint8_t ModellArnyekozoParameterekREV2[MAX_MODELL][4];
uint8_t ModelltKoronkentAVGARambaKellOptimizalni[MAX_MODELL];
uint8_t EzAModellMindenkeppenLatszik[MAX_MODELL];
uint8_t ELALLO_VERTEX_GPUNAK_NEM_KULD_KI[MAX_MODELL];
uint8_t ModellEltakarasiInformacioB[MAX_MODELL];
uint8_t ModellEltakarasiInformacioEZALIMBTILOSb[MAX_MODELL];
uint32_t ModellEltakarasiInformacioI[MAX_MODELL][16];
float ModellEltakarasiInformacioF[MAX_MODELL][4];
uint8_t ModellLoopolhatLetilt[MAX_MODELL];
// Model 2, limb 3 is entry 2*255+3 = 513; limb 255 would land on the next model's limb 0, hence
// the limb bound.
float Ruhaszim_vane_limb[MAX_MODELL * LIMB_STRIDE];
uint8_t ModellLimbTrueformLehet[MAX_MODELL * LIMB_STRIDE];
uint8_t ModellekAnimKulcs[MAX_ANIM_MODELL];
double ModellekAnimTart[MAX_ANIM_MODELL][2];
uint8_t ModellekAnimTipus[MAX_ANIM_MODELL];
float* ModellekAnimpontok[MAX_ANIM_MODELL][MAX_ANIM_KULCS][MAX_ANIM_LIMB][3];
// Slot 0 stays empty: the cache returns it for "no texture", and shutdown deletes slots from 1 up.
uint32_t texture[MAX_TEXTURA];
// The cache searches and fills names only up to entry 2047, so slots above that never get a name.
char betoltottexturaknevei[MAX_TEXTURANEV][256];
// The cache pre-increments this, so the first file it loads goes to slot 17.
uint32_t osszescachelttextura = 16;
uint32_t altalanostalajtexturaszama;
uint8_t* KepPixelek = nullptr;
uint32_t TGAwidth, TGAheight;
uint8_t tgafejlec[12];
uint8_t TGAheader[6];
// The two templates differ only in byte 2; TGAbetolt compares a file's first 12 bytes against each
// to choose the decoder.
const uint8_t FejlecNTTGA[12] = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
const uint8_t FejlecTTGA[12] = {0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0};
uint32_t kepmereta;
uint8_t BUGFIX_nincsmipmap = 0;
uint8_t tdfx_gammacontrol = 0;
uint8_t talaj[TALAJ_MERET * TALAJ_MERET][4];
// Uses the same cell index i*1024+j as TalajTexturaItt; 16 bits are enough for slots up to 2047.
uint16_t talajtex[TALAJ_MERET * TALAJ_MERET];
char KicsomagoltFilenev[MAX_KICSOMAGOLT][256];
// Shutdown removes the oldest entry while this is above zero, at most 383 times.
uint16_t osszesKicsomagoltFilenev;

// glm loader: load settings
double atmeretezval = 1.0;
double atmeretezvalx = 1.0, atmeretezvaly = 1.0, atmeretezvalz = 1.0;
double atmeretezU = 1.0, atmeretezV = 1.0;
float mirrornormalsx = 1.0f, mirrornormalsy = 1.0f, mirrornormalsz = 1.0f;
double athelyezvalx = 0.0, athelyezvaly = 0.0, athelyezvalz = 0.0;

// landscape and level
uint8_t VanBetoltottTalaj = 0;
uint16_t talajmax, talajmaz;
uint32_t viztipus2adatok[256];
uint8_t vizbelettmartoltve = 0;
uint32_t kepmeret;
int32_t xkepm, ykepm;
// It starts one below the first level model, 1001.
uint32_t osszeschbetoltott = 1000;
// Column 2, row 5 is stored at 3*1024+6 = 3078.
uint16_t teleportModellSzam[TALAJ_MERET * TALAJ_MERET];
uint32_t MostPalya = 0;

// animation frames
uint32_t vx_animFramePolys[MAX_ANIM_MODELL][MAX_ANIM_KULCS][MAX_ANIM_LIMB];
