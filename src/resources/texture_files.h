// Texture files: TGA (plain and run-length encoded), BMP and alpha BMP,
// decoded and uploaded into a texture slot.
#pragma once

#include <cstdint>

constexpr int VX_TEX_MAX_SIDE = 4096;  // textures are square, 1..4096 pixels a side

void TexturaBetolt(const char* name, unsigned slot);
uint8_t TGAbetolt(const char* path);
void KepAttMeretez(uint8_t* pixels, int srcW, int srcH, int dstW, int dstH);
void TexturaKontraszt(uint8_t* pixels, long count, float factor);
void TexturaTukrozY(uint8_t* pixels, int side, int bytesPerPixel);

// A decoded square image, rows in file order; pixels is malloc'ed.
struct vxImage {
    uint8_t* pixels;
    int side;
    int bpp;  // bytes per pixel, 3 (RGB) or 4 (RGBA)
};

// Plain 24-bit BMP into RGB. False (nothing allocated) on any failure.
bool vx_decodeBmp(const char* path, vxImage& out);
// 24-bit BMP into RGBA, alpha from "<path>_alphamap" when it exists and from
// the colour sum otherwise. False (nothing allocated) on any failure.
bool vx_decodeAlphaBmp(const char* path, vxImage& out);
// Alpha of a BMP pixel without alpha map, from r + g + b (0..765).
uint8_t vx_alphaFromSum(int sum);
// Nearest-neighbour shrink in place for bpp-byte pixels (KepAttMeretez is bpp 3).
void vx_shrinkImage(uint8_t* pixels, int srcW, int srcH, int dstW, int dstH, int bpp);
