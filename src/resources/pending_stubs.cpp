// Empty bodies of resource functions whose modules are still being written.
#include "resources/glm_loader.h"
#include "resources/texture_cache.h"
#include "resources/texture_files.h"

// texture files

void TexturaBetolt(const char*, unsigned) {}
uint8_t TGAbetolt(const char*) { return 0; }
void KepAttMeretez(uint8_t*, int, int, int, int) {}
void TexturaKontraszt(uint8_t*, long, float) {}
void TexturaTukrozY(uint8_t*, int, int) {}

// texture cache

uint32_t ModellTexturaFelcachel(const char*) { return 0; }
uint32_t AltalanosTalajTextura(const char*) { return 0; }
uint32_t TalajTexturaItt(const char*, int, int) { return 0; }
void LimbTexturaz(int, int, const char*) {}
void LimbTexturaz2(int, int, const char*) {}
void EgboltTexturaz(const char*) {}

