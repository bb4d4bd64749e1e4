// Upload of model limbs into GL vertex buffers: three static buffers per limb
// (positions, texture coordinates, normals) built from the limb's pool range,
// rebuilt when the mesh changed in place and deleted with the model.
#include "resources/vertex_upload.h"

#include "platform_gl.h"

#include <cstdint>
#include <cstdlib>

#include "core/core_globals.h"
#include "core/polygon_pool.h"
#include "resources/resource_tables.h"

namespace {

// Floats per polygon in each buffer: positions, texture coordinates, normals.
constexpr uint64_t POS_FLOATS = 9, TEX_FLOATS = 6, NRM_FLOATS = 9;
constexpr uint64_t SCRATCH_FLOATS = POS_FLOATS + TEX_FLOATS + NRM_FLOATS;

// Grow-only scratch holding one limb's three arrays back to back. Models
// streamed every frame upload each limb each frame, so it is kept rather
// than allocated three times per limb.
float* scratch = nullptr;
uint64_t scratchPolys = 0;

// Room for n polygons; false (and no scratch) when the allocation fails.
bool scratchFor(uint64_t n) {
    if (n <= scratchPolys) return true;
    std::free(scratch);
    scratch = nullptr;
    scratchPolys = 0;
    if (n > SIZE_MAX / (SCRATCH_FLOATS * sizeof(float))) return false;
    scratch = static_cast<float*>(vx_poolMalloc(static_cast<size_t>(n * SCRATCH_FLOATS * sizeof(float))));
    if (!scratch) return false;
    scratchPolys = n;
    return true;
}

inline bool validLimb(uint32_t m, uint32_t l) {
    return m < static_cast<uint32_t>(MAX_MODELL) && l < static_cast<uint32_t>(MAX_LIMB);
}

// Generates one buffer into `name` and fills it with `floats` floats.
void makeBuffer(uint32_t& name, const float* data, uint64_t floats) {
    glGenBuffersARB(1, &name);
    glBindBufferARB(GL_ARRAY_BUFFER_ARB, name);
    glBufferDataARB(GL_ARRAY_BUFFER_ARB, static_cast<GLsizeiptrARB>(floats * sizeof(float)), data,
                    GL_STATIC_DRAW_ARB);
}

}  // namespace

void VideokartyabaTolt(uint32_t m, uint32_t l, uint64_t first, uint64_t last) {
    if (!HwVertexM || !validLimb(m, l)) return;
    VideokartyabolTorol(m, l);
    // A clone draws from its source's buffers (the drawer copies their names
    // before each draw); buffers of its own would be lost at that copy.
    if (klonvagyoke[m] != 0) return;
    // Only a range inside the used pool is uploaded; a reversed one holds nothing.
    if (!Modellek || first > last || last > OsszesBetoltottSokszog) return;
    const uint64_t n = last - first + 1;
    if (n > static_cast<uint64_t>(INT32_MAX) / 3) return;  // vertex count must fit a draw call
    if (!scratchFor(n)) return;  // the limb stays unbuffered and is drawn from the pool

    float* pos = scratch;
    float* tex = pos + POS_FLOATS * n;
    float* nrm = tex + TEX_FLOATS * n;
    for (uint64_t i = 0; i < n; ++i) {
        const float* v = Modellek[first + i]->v;
        for (int k = 0; k < 3; ++k) {
            const float* vert = v + 8 * k;
            pos[0] = vert[5], pos[1] = vert[6], pos[2] = vert[7];
            tex[0] = vert[0], tex[1] = vert[1];
            nrm[0] = vert[2], nrm[1] = vert[3], nrm[2] = vert[4];
            pos += 3, tex += 2, nrm += 3;
        }
    }
    tagVPUFF& rec = ModellekVideoH[m][l];
    makeBuffer(rec.w[VX_VBO_POSITIONS], scratch, POS_FLOATS * n);
    makeBuffer(rec.w[VX_VBO_TEXCOORDS], scratch + POS_FLOATS * n, TEX_FLOATS * n);
    makeBuffer(rec.w[VX_VBO_NORMALS], scratch + (POS_FLOATS + TEX_FLOATS) * n, NRM_FLOATS * n);
    // Client arrays drawn later pass plain pointers: leave no buffer bound.
    glBindBufferARB(GL_ARRAY_BUFFER_ARB, 0);
    rec.w[VX_VBO_VERTEX_COUNT] = static_cast<uint32_t>(3 * n);
}

void ModellVidekoratyabaTolt(uint32_t m) {
    if (m >= static_cast<uint32_t>(MAX_MODELL)) return;
    ModellekTulajdonsagai[m][VX_HEADER_BUFFERS_CURRENT] = 1;
    uint32_t limbs = ModellekTulajdonsagai[m][VX_HEADER_LIMB_COUNT];
    if (limbs > static_cast<uint32_t>(MAX_LIMB - 1)) limbs = MAX_LIMB - 1;
    for (uint32_t l = 1; l <= limbs; ++l)
        VideokartyabaTolt(m, l, ModellekLimbTulajdonsagaiO[m][l][VX_LIMB_FIRST_POLY],
                          ModellekLimbTulajdonsagaiO[m][l][VX_LIMB_LAST_POLY]);
}

void ModellVGAujratolt(uint32_t m, uint32_t l) {
    if (!HwVertexM || !validLimb(m, l)) return;
    VideokartyabolTorol(m, l);
    VideokartyabaTolt(m, l, ModellekLimbTulajdonsagaiO[m][l][VX_LIMB_FIRST_POLY],
                      ModellekLimbTulajdonsagaiO[m][l][VX_LIMB_LAST_POLY]);
    ModellekTulajdonsagai[m][VX_HEADER_BUFFERS_CURRENT] = 1;
}

void VideokartyabolTorol(uint32_t m, uint32_t l) {
    if (!HwVertexM || !validLimb(m, l)) return;
    tagVPUFF& rec = ModellekVideoH[m][l];
    // A clone's names are its source's: forgetting them is all it may do.
    if (klonvagyoke[m] == 0) {
        if (rec.w[VX_VBO_VERTEX_COUNT] != 0) glDeleteBuffersARB(3, rec.w);
        // The cel buffer goes too, whether or not the limb held vertices.
        if (rec.w[VX_VBO_CEL_EXISTS] == 1 && rec.w[VX_VBO_CEL] != 0)
            glDeleteBuffersARB(1, &rec.w[VX_VBO_CEL]);
    }
    for (uint32_t& w : rec.w) w = 0;
}
