// Drawing a limb from its vertex buffer objects: one glDrawArrays for the fill
// pass (cel-shaded, two-layer or plain) and one for the outline. The limb
// drawer has set culling, layer 1 on unit 0, depth test, blend and colour.
#include "render/vertex_buffer_path.h"

#include "platform_gl.h"

#include "core/core_globals.h"
#include "render/draw_inputs.h"
#include "render/draw_settings.h"
#include "render/shaders.h"
#include "resources/resource_tables.h"

namespace {

// Points an attribute at offset 0 of `buffer`; the buffer is bound right
// before the pointer call, which is what the pointer refers to.
void texCoordsFrom(uint32_t buffer, GLint size) {
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glBindBufferARB(GL_ARRAY_BUFFER_ARB, buffer);
    glTexCoordPointer(size, GL_FLOAT, 0, nullptr);
}

void verticesFrom(uint32_t buffer) {
    glEnableClientState(GL_VERTEX_ARRAY);
    glBindBufferARB(GL_ARRAY_BUFFER_ARB, buffer);
    glVertexPointer(3, GL_FLOAT, 0, nullptr);
}

void normalsFrom(uint32_t buffer) {
    glEnableClientState(GL_NORMAL_ARRAY);
    glBindBufferARB(GL_ARRAY_BUFFER_ARB, buffer);
    glNormalPointer(GL_FLOAT, 0, nullptr);
}

void unit(GLenum u) {
    glActiveTextureARB(u);
    glClientActiveTextureARB(u);
}

// Arrays off on both units, 1-D and 2-D texturing off on units 1 and 0; unit
// 0 is active and client-active afterwards.
void texturingOff() {
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    unit(GL_TEXTURE1_ARB);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisable(GL_TEXTURE_1D);
    glDisable(GL_TEXTURE_2D);
    unit(GL_TEXTURE0_ARB);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisable(GL_TEXTURE_1D);
    glDisable(GL_TEXTURE_2D);
}

// Per-pixel lighting program of the light model: 1 slot 0, 3 and 4 slot 1,
// 5 slot 2, others none.
int32_t lightingSlot(uint8_t model) {
    switch (model) {
    case 1: return 0;
    case 3:
    case 4: return 1;
    case 5: return 2;
    default: return -1;
    }
}

}  // namespace

void BrvoRenderVpuff(uint32_t m, uint32_t l) {
    if (m >= static_cast<uint32_t>(MAX_MODELL) || l >= static_cast<uint32_t>(MAX_LIMB)) return;
    tagVPUFF& rec = ModellekVideoH[m][l];
    const GLsizei count = static_cast<GLsizei>(rec.w[VX_VBO_VERTEX_COUNT]);
    // Every pass reads positions and texture coordinates; with a name of 0 the
    // pointers would be read as client memory at address 0.
    if (count <= 0 || rec.w[VX_VBO_POSITIONS] == 0 || rec.w[VX_VBO_TEXCOORDS] == 0) return;
    const int32_t shader = ModellreShaderAkasztva[m];

    // Set-up.
    glDepthFunc(TMPmostazonoszujrair == 1 || Alphablendelj == 1 ? GL_LEQUAL : GL_LESS);
    if (shader > 0) ShaderBekapcsol(static_cast<uint32_t>(shader));
    if (ShaderFeny == 1) rec.w[VX_VBO_CEL_EXISTS] = 1;  // the normals stand in for the cel buffer
    PolygonkezelesiTechnikaEllenoriz(m);
    vx_shadowPolygonOffset(GL_BACK);

    // Fill pass. The cel pass needs its shade buffer (the cel coordinates, or
    // the normals under shader lighting); a limb without it is drawn with its
    // texture alone.
    const uint32_t shadeBuffer = ShaderFeny == 1 ? rec.w[VX_VBO_NORMALS] : rec.w[VX_VBO_CEL];
    if (VanCellShading == 1 && MostCellShadingLehet == 1 && rec.w[VX_VBO_CEL_EXISTS] == 1 &&
        shadeBuffer != 0) {
        if (ShaderFeny == 1) {
            const int32_t slot = lightingSlot(fenymodell);
            if (slot >= 0) ShaderBekapcsol(static_cast<uint32_t>(slot));
        }
        unit(GL_TEXTURE0_ARB);
        texCoordsFrom(rec.w[VX_VBO_TEXCOORDS], 2);
        if (ShaderFeny == 1) {
            normalsFrom(rec.w[VX_VBO_NORMALS]);
        } else {
            unit(GL_TEXTURE1_ARB);
            glEnable(GL_TEXTURE_1D);
            glBindTexture(GL_TEXTURE_1D, shaderTexture[0]);
            texCoordsFrom(rec.w[VX_VBO_CEL], 1);
        }
        verticesFrom(rec.w[VX_VBO_POSITIONS]);
        glDrawArrays(GL_TRIANGLES, 0, count);
        texturingOff();
        ShaderLekapcsol();
    } else if (IttMultiTexturazasVan != 1) {
        // Layer 1 stays on unit 0 as the drawer bound it.
        unit(GL_TEXTURE0_ARB);
        verticesFrom(rec.w[VX_VBO_POSITIONS]);
        texCoordsFrom(rec.w[VX_VBO_TEXCOORDS], 2);
        glDrawArrays(GL_TRIANGLES, 0, count);
        glDisableClientState(GL_VERTEX_ARRAY);
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    } else {
        // Layer 2 on unit 0, layer 1 on unit 1, both with the limb's (s, t).
        unit(GL_TEXTURE0_ARB);
        texCoordsFrom(rec.w[VX_VBO_TEXCOORDS], 2);
        glBindTexture(GL_TEXTURE_2D, vx_textureName(texturareteg2));
        regitexr1 = 0;  // unit 0 no longer holds layer 1
        unit(GL_TEXTURE1_ARB);
        texCoordsFrom(rec.w[VX_VBO_TEXCOORDS], 2);
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, vx_textureName(texturareteg1));
        verticesFrom(rec.w[VX_VBO_POSITIONS]);
        glDrawArrays(GL_TRIANGLES, 0, count);
        texturingOff();
    }

    // Outline pass: the whole limb as black lines. A model's own program
    // would colour the lines, so it is switched off first.
    if (vx_outlineDue()) {
        if (shader > 0) ShaderLekapcsol();
        glEnable(GL_CULL_FACE);
        unit(GL_TEXTURE1_ARB);
        glDisable(GL_TEXTURE_1D);
        glDisable(GL_TEXTURE_2D);
        unit(GL_TEXTURE0_ARB);
        glDisable(GL_TEXTURE_1D);
        glDisable(GL_TEXTURE_2D);
        vx_outlineLineState();
        verticesFrom(rec.w[VX_VBO_POSITIONS]);
        texCoordsFrom(rec.w[VX_VBO_TEXCOORDS], 2);
        glDrawArrays(GL_TRIANGLES, 0, count);
        glDisableClientState(GL_VERTEX_ARRAY);
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        glDepthFunc(GL_LESS);
        glCullFace(GL_BACK);
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        glDisable(GL_BLEND);
    }

    // Finish.
    if (shader > 0) ShaderLekapcsol();
    PolygonkezelesiTechnikaEllenoriz(m);
    glBindBufferARB(GL_ARRAY_BUFFER_ARB, 0);
}
