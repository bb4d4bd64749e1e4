// Textured cubes for whole-frame pictures: written straight into the engine's
// polygon pool and model tables (three limbs: front/back, left/right,
// top/bottom), with checker textures in given texture slots.
#pragma once

#include <GL/glew.h>

#include <cstdint>

#include "resources/resource_tables.h"

namespace vxcube {

// An 8 x 8 checker of two colours as a GL texture in slot `slot`.
inline void checkerTexture(uint32_t slot, const uint8_t a[3], const uint8_t b[3]) {
    uint8_t px[8 * 8 * 3];
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            for (int c = 0; c < 3; ++c) px[(y * 8 + x) * 3 + c] = ((x / 2 + y / 2) & 1) ? a[c] : b[c];
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 8, 8, 0, GL_RGB, GL_UNSIGNED_BYTE, px);
    texture[slot] = name;
}

// Appends one face (two triangles, counter-clockwise from outside) of a cube
// of half edge h with outward normal n.
inline void addFace(float h, float nx, float ny, float nz) {
    float u[3], v[3];  // spanning axes with u x v = n
    if (nx != 0) {
        u[0] = 0; u[1] = 0; u[2] = -nx;
        v[0] = 0; v[1] = 1; v[2] = 0;
    } else if (ny != 0) {
        u[0] = 1; u[1] = 0; u[2] = 0;
        v[0] = 0; v[1] = 0; v[2] = -ny;
    } else {
        u[0] = nz; u[1] = 0; u[2] = 0;
        v[0] = 0; v[1] = 1; v[2] = 0;
    }
    const float corner[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    const int tri[2][3] = {{0, 1, 2}, {0, 2, 3}};
    const float n[3] = {nx, ny, nz};
    for (auto& t : tri) {
        tagSOKSZOG* rec = Modellek[++OsszesBetoltottSokszog];
        for (int k = 0; k < 3; ++k) {
            const float* c = corner[t[k]];
            float* p = &rec->v[8 * k];
            p[0] = (c[0] + 1) / 2;
            p[1] = (c[1] + 1) / 2;
            p[2] = nx;
            p[3] = ny;
            p[4] = nz;
            for (int a = 0; a < 3; ++a) p[5 + a] = h * (n[a] + c[0] * u[a] + c[1] * v[a]);
        }
    }
}

// A visible, loaded, outlined cube model m of half edge h at the stored root
// (x, y, -z), turned by (pitch, yaw); limbs 1 and 2 use texture slot texA,
// limb 3 texB. Drawn by the immediate path (no vertex buffers).
inline void placeCube(uint32_t m, float h, float x, float y, float storedZ, float pitch, float yaw,
                      uint32_t texA, uint32_t texB) {
    ModellekTulajdonsagai[m][0] = 1;
    ModellekTulajdonsagai[m][1] = 3;
    ModellekTulajdonsagai[m][2] = 1;
    ModellekTulajdonsagai[m][3] = 0;
    ModellekTulajdonsagai[m][9] = 0;
    MODELL_CULL_VANE[m] = 2;
    float* root = ModellekLimbTulajdonsagai[m][0];
    root[0] = x;
    root[1] = y;
    root[2] = storedZ;
    root[3] = pitch;
    root[4] = 360.0f - yaw;
    const float normals[3][2][3] = {{{0, 0, 1}, {0, 0, -1}}, {{-1, 0, 0}, {1, 0, 0}}, {{0, 1, 0}, {0, -1, 0}}};
    const uint64_t first = OsszesBetoltottSokszog + 1;
    for (uint32_t l = 1; l <= 3; ++l) {
        uint64_t* w = ModellekLimbTulajdonsagaiO[m][l];
        w[3] = OsszesBetoltottSokszog + 1;
        for (auto& n : normals[l - 1]) addFace(h, n[0], n[1], n[2]);
        w[4] = OsszesBetoltottSokszog;
        w[5] = l == 3 ? texB : texA;
        float* view = SokszogekKiterjedeseREV2[m][l];
        float* box = ModellekUtkozes[m][l];
        for (int a = 0; a < 3; ++a) {
            view[a] = -1.8f * h;
            view[3 + a] = 1.8f * h;
            box[a] = h;
            box[3 + a] = -h;
        }
    }
    ++OsszesBetoltottSokszog;  // the empty record that closes a model
    // Block view boxes wide enough for every cube of a test scene.
    for (uint64_t b = first / SOKSZOG_BLOKK; b <= OsszesBetoltottSokszog / SOKSZOG_BLOKK; ++b)
        for (int a = 0; a < 3; ++a) {
            SokszogekKiterjedese[b][a] = -50.0f;
            SokszogekKiterjedese[b][3 + a] = 50.0f;
        }
}

}  // namespace vxcube
