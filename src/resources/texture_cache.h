// Texture slot cache (file name -> slot, each file loaded once) and the
// setters that give textures to the ground, limbs and the sky.
#pragma once

#include <cstdint>

uint32_t ModellTexturaFelcachel(const char* name);
uint32_t AltalanosTalajTextura(const char* name);
uint32_t TalajTexturaItt(const char* name, int i, int j);
// Gives every cell the general ground texture again.
void TalajSpecialisTexturazasKitorol();
void LimbTexturaz(int m, int l, const char* name);
void LimbTexturaz2(int m, int l, const char* name);
void EgboltTexturaz(const char* name);
