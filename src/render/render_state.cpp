// Definitions of the renderer's global state (see render_state.h).
#include "render/render_state.h"

#include <cstring>

// Objects with static storage and no initialiser here, such as ParosModellUjraszamolMutato,
// Shaderek, ArnyekTerkep and the matrix arrays, start zero-filled before any code runs.
uint32_t JelenlegiModell = 0, JelenlegiLimb = 0;
uint8_t Alphablendelj = 0;
float AlphablendeljErtek = 0.0f;
uint8_t SpecialisSzinezesItt = 0;
float SpecialisPiros = 0.0f, SpecialisKek = 0.0f, SpecialisZold = 0.0f;
uint32_t texturareteg1 = 0, texturareteg2 = 0;
uint8_t IttMultiTexturazasVan = 0;
uint8_t MostCellShadingLehet = 0;
uint8_t KorvonalKirajzolhat = 0, KorvonalKirajzolOpt = 0;
float KorvonalSzelessege = 0.0f;
uint8_t VideokartyabaPuffereltE = 0;
float egeszeltolasx = 0.0f, egeszeltolasy = 0.0f, egeszeltolasz = 0.0f;
uint8_t TMPmostazonoszujrair = 0;
uint8_t TMPmostnemlehetShadetUjraszamolni = 0;
uint8_t shadowmap_cullt_backra_kell_tenni = 0;


// CellShadingIdo starts at 1 while CellShadingEltelt starts at 0.
uint32_t CellShadingEltelt = 0, CellShadingIdo = 1;
uint8_t fenyszamlalo = 0;

uint8_t fenyiranyoscell = 1;
uint8_t NULLBAN_VETETTARNYEK_VOLUMENEK = 1;
float FenySzoge[3] = {0.0f, 0.0f, 0.0f};
float FenyMatrixMD[16] = {0};

uint32_t regitexr1 = 0;
// One byte per model slot, zero-initialised.
uint8_t ParosModellUjraszamolMutato[MAX_MODELL];

// frame function
uint8_t utkozesekbe = 1;
uint8_t reszecskekbe = 1;
uint8_t CellShadingFrissitesLetiltva = 0;
uint16_t cachetorolframe = 0;
uint8_t vx_savedShadowMapSwitch = 1;

// projection
uint8_t specialisnemxyminoseglehet = 0;

// post-processing
int32_t UtolagosBLUR = 0;
// Slot 0 means the frame goes to the screen, not into a texture.
uint16_t TexturabaRenderelj = 0;
// Every entry starts at 0, a name glGenTextures never returns for a texture.
uint32_t EmulaltTextura[11] = {0};
uint32_t ArnyekKepTextura = 0, ArnyekKepTextura2 = 0;
// The glow colour starts as a neutral grey, with each channel equal to the base brightness B =
// 0.45.
float hdrszinr = 0.45f, hdrszing = 0.45f, hdrszinb = 0.45f;
float HDRalapvilagossag = 0.45f;
float hdrmotvilagos = 0.9f;
// The spread starts at 0, the bottom of its 0 .. 1.5 range.
float szethuzasertek = 0.0f;
float MAXszethuzasertek = 1.5f;
// The setter's size starts at 512, the top of the allowed powers of two from 8 to 512. The size of
// this frame starts lower, at 128.
int32_t ALAPhdrprecizitas = 512;
int32_t hdrprecizitas = 128;
uint8_t GLOBALmotionblurlehet = 1;
uint8_t specialisszinesHDR = 1;
// The ring starts with slot 0 as its newest texture, inside the 0..4 range.
int8_t sorostextura = 0;
uint8_t novekedhet = 0;
float xvolt = 0.0f, yvolt = 0.0f, zvolt = 0.0f;
float xrotvolt = 0.0f, yrotvolt = 0.0f, zrotvolt = 0.0f;
// The composite uses this value times 1.5, so 0.8 gives an enlargement of 1.2.
double forenderszethuzas = 0.8;
double forendereltolas = 0.0;
// When the off-screen buffer is current, targets 9 and 10 and the render sizes take this 2048
// edge.
uint16_t pbuffer_arnyek_felbontasa = 2048;
uint32_t popkeptext7 = 0, popkeptext8 = 0;
// vx_offscreenSizesIn fills these and vx_offscreenSizesOut copies them back. An Out without an
// earlier In would restore zeros.
int32_t tmpfelbontasx = 0, tmpfelbontasy = 0, tmpRENDERELESPRECIZITAS = 0;

// shader slots
uint32_t Shaderek[MAX_SHADER][4];

// shadows
float ArnyekoloFenyHelyeX = 0.0f, ArnyekoloFenyHelyeY = 0.0f, ArnyekoloFenyHelyeZ = 0.0f;
float ArnyekoloFenyIdeX = 0.0f, ArnyekoloFenyIdeY = 0.0f, ArnyekoloFenyIdeZ = 0.0f;
float ArnyekoloFenyHelyeX2 = 0.0f, ArnyekoloFenyHelyeY2 = 0.0f, ArnyekoloFenyHelyeZ2 = 0.0f;
float ArnyekoloFenyIdeX2 = 0.0f, ArnyekoloFenyIdeY2 = 0.0f, ArnyekoloFenyIdeZ2 = 0.0f;
uint32_t ArnyekTextura = 0, ArnyekTextura2 = 0;
uint8_t ModellekNullbanSpecialisArnyeklehete = 1;
uint8_t DuplaArnyek = 0;
uint8_t VetettArnyekLehete = 0, VetettArnyekFrissithete = 0;
uint8_t ArnyekTerkep[ARNYEKTERKEP_MERET];
float arnyekkozpX = 0.0f, arnyekkozpY = 0.0f, arnyekkozpZ = 0.0f;

uint32_t shaderTexture[1] = {0};
uint8_t Lathatosagiinfoch[8192];
uint8_t van_pbuffer = 0;
uint32_t FeketeTexturaMt = 0, FeherTexturaMt = 0;

// limb drawer
uint8_t utoljarafenyszamolva[MAX_MODELL][MAX_LIMB];
// The array above is zero-initialised first. This initialiser then fills every stamp with 0xFF
// during this file's dynamic initialisation, before main. A static initialiser in another file
// that reads the array may still see zeros.
[[maybe_unused]] static const bool vx_stampsCleared = (std::memset(utoljarafenyszamolva, 0xFF, sizeof utoljarafenyszamolva), true);
int32_t osszeslathatosag = 1;
float KorvonalSzine[3] = {0.0f, 0.0f, 0.0f};
uint8_t VanOnarnyekIs = 0;
uint8_t Arnyekolhato = 0;
float MinimumFenyero = 0.4f;

// model pass
uint32_t ModellekSzamaFeloptim[VX_DRAWLIST_MAX];
int32_t ModellekTavolsagaFeloptim[VX_DRAWLIST_MAX];
// The draw-list arrays above hold VX_DRAWLIST_MAX entries each.
float Maximumlathatosag = 400.0f;
uint8_t elsoArnyekRendereles = 0;
uint8_t DOF_vane = 1;
int32_t DOFelmosas = 1;
uint8_t SPEC_DOUBLE_TALAJ_ALPHA_FIX = 1;
uint8_t SpecialisVetettArnyekFrissitesLetiltva = 0;
uint8_t pbufferthasznalnikellazarnyekokhoz = 0;
float ArnyekRenderelesAlapszinR = 0.86f, ArnyekRenderelesAlapszinG = 0.86f, ArnyekRenderelesAlapszinB = 0.86f;
float FenyMatrixPJ[16], FenyMatrixPJ2[16], FenyMatrixMD2[16];
float KameraMatrixPJ[16], KameraMatrixMD[16], KameraMatrixPJ2[16], KameraMatrixMD2[16];
float EredmenyMatrix[16], EredmenyMatrix2[16], EredmenyMatrix22[16];
uint8_t ezenMostNehogyDOFlegyen[MAX_MODELL];
uint8_t TILOSRENDERELNI = 0;
uint8_t TILOS_ARNYALNI = 1;

// per-limb steps
uint8_t optTrueformBekapcs = 1;
float trueformMaxTav = 15.0f;
uint8_t failsafetrueform_nincsvpuf = 1;
uint8_t ModellekNullbanArnyeklehete = 1;
uint8_t NULLBAN_VETETTARNYEK_VOLUMENEK_NINCSALPHA = 1;
// Cast shadows have a separate 48-unit distance, below the 400-unit visibility limit above.
float vetettarnyekokmaxlatotav = 48.0f;
float ArnyekREV2szinR = 0.4f, ArnyekREV2szinG = 0.4f, ArnyekREV2szinB = 0.4f;
uint8_t fuzottmod = 0;

// terrain and water drawing
float talajlatotav = 64.0f;
float talajFenyesseg = 0.7f;
float ArnyekSzinMinimum = 0.5f, VilagosSzinMinimum = 1.0f;
uint8_t TalajViz = 1;
uint8_t viztukrozodesvan = 1;
uint8_t vizkivankapcsolva = 1;
int32_t viztipus2ennyi = 9;
float viztipus2ittart = 1.0f;
float hullamittart = 0.0f;
uint32_t utolsotexturavoltCache = 0;
// The wind components and strength are doubles and start at 0.
double SzelX = 0.0, SzelY = 0.0, SzelZ = 0.0, Szelero = 0.0;
// overlays
float AtfedesekInf[MAX_ATFEDES][14];
uint16_t AtfedesekInfS[MAX_ATFEDES][2];
uint8_t AtfedesekAttetszoseg[MAX_ATFEDES];

// on-screen texts
uint8_t EgyeniSzovegekB[MAX_SZOVEG][2];
char EgyeniSzovegekC[MAX_SZOVEG][SZOVEG_HOSSZ];
float EgyeniSzovegekFloat[MAX_SZOVEG][6];
int8_t EgyeniSzovegekTipus[MAX_SZOVEG];
uint8_t bugfix_LINESMOOTHLETILT = 0;

// lights
float FenyParameterekGlobal[MAX_FENY][8];
uint8_t jatekkornyezettipus = 0;

// shadow setters and the cast-shadow grid stamp
float regisoxoghozzax = -99999.0f, regisoxoghozzay = -99999.0f, regisoxoghozzaz = -99999.0f;
uint8_t vx_gridStampCounter = 0;
