// Texture files: TGA (plain and run-length encoded), BMP and alpha BMP,
// decoded and uploaded into a texture slot.
#pragma once

#include <cstdint>

void TexturaBetolt(const char* name, unsigned slot);
uint8_t TGAbetolt(const char* path);
void KepAttMeretez(uint8_t* pixels, int srcW, int srcH, int dstW, int dstH);
void TexturaKontraszt(uint8_t* pixels, long count, float factor);
void TexturaTukrozY(uint8_t* pixels, int side, int bytesPerPixel);
