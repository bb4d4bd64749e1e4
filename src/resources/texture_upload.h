// The one place where decoded texture pixels meet GL: makes a texture from a
// square image and its kind, with the filters and mipmaps of that kind.
#pragma once

#include <cstdint>

// What a decoded image is; decides components, mipmaps and filters.
enum vxTextureKind {
    VX_TEX_TGA,        // RGB, mipmapped
    VX_TEX_TGA_RGBA,   // 32-bit TGA: RGBA, mipmapped like the RGB one
    VX_TEX_BMP,        // RGB, no mipmaps
    VX_TEX_ALPHA_BMP,  // RGBA, mipmapped on hardware renderers
};

// Creates a GL texture from side x side pixels (3 or 4 bytes each, rows as
// given) and returns its name. Needs a current GL context.
uint32_t vx_makeTexture(const uint8_t* pixels, int side, vxTextureKind kind);

// What the texture loader calls to make its textures; vx_makeTexture unless
// a test without a GL context puts a recorder here.
extern uint32_t (*vx_textureMaker)(const uint8_t* pixels, int side, vxTextureKind kind);
