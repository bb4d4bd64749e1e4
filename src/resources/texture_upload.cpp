// Texture upload: a new GL texture from decoded pixels, filtered by kind and
// renderer. The software renderer gets no mipmaps for BMPs, and without
// mipmaps its minification stays GL_LINEAR so the texture is complete.
#include "resources/texture_upload.h"

#include "platform_gl.h"
#include <GL/glu.h>

#include "core/core_globals.h"
#include "resources/resource_tables.h"

// How one kind is uploaded on one kind of renderer.
struct vxTextureFilter {
    GLint components;
    GLenum format;
    bool mipmaps;
    GLint minFilter;
    GLint magFilter;
};

// [kind][0 hardware (or mipmaps forced), 1 software renderer]
static const vxTextureFilter filterTable[4][2] = {
    {{3, GL_RGB, true, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR}, {3, GL_RGB, true, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR}},
    {{4, GL_RGBA, true, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR}, {4, GL_RGBA, true, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR}},
    {{3, GL_RGB, false, GL_LINEAR, GL_LINEAR}, {3, GL_RGB, false, GL_LINEAR, GL_NEAREST}},
    {{4, GL_RGBA, true, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR}, {4, GL_RGBA, false, GL_LINEAR, GL_NEAREST}},
};

uint32_t (*vx_textureMaker)(const uint8_t*, int, vxTextureKind) = vx_makeTexture;

// Creates the texture (see texture_upload.h).
uint32_t vx_makeTexture(const uint8_t* pixels, int side, vxTextureKind kind) {
    if (!pixels || side <= 0 || kind < VX_TEX_TGA || kind > VX_TEX_ALPHA_BMP) return 0;
    int renderer = (szoftveresvideokartya && !BUGFIX_nincsmipmap) ? 1 : 0;
    const vxTextureFilter& f = filterTable[kind][renderer];

    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);  // rows are packed, 3-byte pixels included
    // The filters come first: with a mipmapped minification filter already in
    // force the driver sizes the texture for all its levels at level 0.
    // Under the default filter Mesa stores level 0 alone, moves it into a new
    // texture at level 1 and keeps the old one until the texture is next
    // drawn: a quarter more memory for every texture loaded ahead of its use.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f.minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f.magFilter);
    if (f.mipmaps) {
        gluBuild2DMipmaps(GL_TEXTURE_2D, f.components, side, side, f.format, GL_UNSIGNED_BYTE, pixels);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, f.components, side, side, 0, f.format, GL_UNSIGNED_BYTE, pixels);
    }
    return name;
}
