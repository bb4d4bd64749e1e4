// GLSL shader slots: a slot is filled from a vertex and a fragment program
// text (files, or the texts built into the program), compiled and linked
// with the ARB shader-object calls; a slot that holds no program draws with
// the fixed-function pipeline.
#include "render/shaders.h"

#include "platform_gl.h"

#include <cstdio>
#include <cstdlib>

#include "core/console.h"
#include "core/core_globals.h"
#include "resources/file_layer.h"
#include "resources/resource_tables.h"

// ---- state declared in render/shaders.h ----
uint32_t Shaderek[MAX_SHADER][4];

namespace {

// The shader-object entry points, present only with the extensions.
bool shaderCallsPresent() {
    return glCreateShaderObjectARB && glShaderSourceARB && glCompileShaderARB &&
           glCreateProgramObjectARB && glAttachObjectARB && glLinkProgramARB &&
           glGetObjectParameterivARB && glDeleteObjectARB && glUseProgramObjectARB;
}

GLhandleARB compiled(GLenum kind, const char* text, bool& ok) {
    GLhandleARB object = glCreateShaderObjectARB(kind);
    glShaderSourceARB(object, 1, &text, nullptr);
    glCompileShaderARB(object);
    GLint status = 0;
    glGetObjectParameterivARB(object, GL_OBJECT_COMPILE_STATUS_ARB, &status);
    if (!status) ok = false;
    return object;
}

void deleteObject(uint32_t object) {
    if (object) glDeleteObjectARB(static_cast<GLhandleARB>(object));
}

}  // namespace

void ShaderBetolt(uint32_t n, const char* vertexFile, const char* fragmentFile) {
    if (!HwShader || n >= MAX_SHADER || !shaderCallsPresent()) return;
    char* vs = FileBetolt(vertexFile);
    char* fs = FileBetolt(fragmentFile);
    if (!vs || !fs) {  // a missing text leaves the slot as it was
        free(vs);
        free(fs);
        return;
    }

    bool ok = true;
    GLhandleARB vertex = compiled(GL_VERTEX_SHADER_ARB, vs, ok);
    GLhandleARB fragment = compiled(GL_FRAGMENT_SHADER_ARB, fs, ok);
    free(vs);
    free(fs);
    GLhandleARB program = glCreateProgramObjectARB();
    glAttachObjectARB(program, fragment);
    glAttachObjectARB(program, vertex);
    glLinkProgramARB(program);
    GLint linked = 0;
    glGetObjectParameterivARB(program, GL_OBJECT_LINK_STATUS_ARB, &linked);

    // The slot's old objects go whatever the outcome: the slot is refilled.
    deleteObject(Shaderek[n][VX_SHADER_PROGRAM]);
    deleteObject(Shaderek[n][VX_SHADER_VERTEX]);
    deleteObject(Shaderek[n][VX_SHADER_FRAGMENT]);
    Shaderek[n][VX_SHADER_RESERVED] = 0;
    if (ok && linked) {
        Shaderek[n][VX_SHADER_VERTEX] = static_cast<uint32_t>(vertex);
        Shaderek[n][VX_SHADER_FRAGMENT] = static_cast<uint32_t>(fragment);
        Shaderek[n][VX_SHADER_PROGRAM] = static_cast<uint32_t>(program);
        return;
    }
    // A program that does not link would draw nothing; the slot falls back
    // to the fixed-function pipeline instead.
    glDeleteObjectARB(program);
    glDeleteObjectARB(vertex);
    glDeleteObjectARB(fragment);
    Shaderek[n][VX_SHADER_VERTEX] = Shaderek[n][VX_SHADER_FRAGMENT] = Shaderek[n][VX_SHADER_PROGRAM] = 0;
    char line[640];
    snprintf(line, sizeof line, "Shader %u: a linkel\xe9s sikertelen (%.250s, %.250s)\n", n,
             vertexFile ? vertexFile : "", fragmentFile ? fragmentFile : "");
    hiba(line);
}

void BRVO_AlapshaderekBetolt() {
    if (!HwShader) return;
    ShaderBetolt(0, "..\\DATA\\shd\\cell.vs", "..\\DATA\\shd\\cell.ps");
    ShaderBetolt(1, "..\\DATA\\shd\\vcells.vs", "..\\DATA\\shd\\vcells.ps");
    ShaderBetolt(2, "..\\DATA\\shd\\cell5.vs", "..\\DATA\\shd\\cell5.ps");
    ShaderBetolt(3, "..\\DATA\\shd\\h2o.vs", "..\\DATA\\shd\\h2o.ps");
    ShaderBetolt(4, "..\\DATA\\shd\\dof.vs", "..\\DATA\\shd\\dof.ps");
}

void ShaderBekapcsol(int32_t slot) {
    if (!HwShader || slot < 0 || slot >= MAX_SHADER || !glUseProgramObjectARB) return;
    glUseProgramObjectARB(static_cast<GLhandleARB>(Shaderek[slot][VX_SHADER_PROGRAM]));
}

void ShaderLekapcsol() {
    if (!HwShader || !glUseProgramObjectARB) return;
    glUseProgramObjectARB(0);
}

// Model numbers come from "engine.in": numbers outside the table are ignored.
void ModellShade(uint32_t m, int32_t slot) {
    if (m >= static_cast<uint32_t>(MAX_MODELL)) return;
    ModellreShaderAkasztva[m] = slot;
}

// Light model 1 lights through slot 0, 3 and 4 through slot 1, 5 through slot 2.
int32_t vx_lightModelShaderSlot(uint8_t lightModel) {
    switch (lightModel) {
    case 1: return 0;
    case 3:
    case 4: return 1;
    case 5: return 2;
    default: return -1;
    }
}
