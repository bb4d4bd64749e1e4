// Per-model draw settings around the limb drawer: the culling reset that
// both drawing paths run before and after their triangles.
#include "render/draw_settings.h"

#include <GL/glew.h>

#include "resources/resource_tables.h"

void PolygonkezelesiTechnikaEllenoriz(uint32_t m) {
    glDisable(GL_POLYGON_OFFSET_FILL);
    glCullFace(GL_BACK);
    if (m < static_cast<uint32_t>(MAX_MODELL) && MODELL_CULL_VANE[m]) glEnable(GL_CULL_FACE);
    else glDisable(GL_CULL_FACE);
}
void HaromszogTruformIndit(int32_t) {}
void HaromszogTruformLekapcsol() {}
void transposeMatrix(float*) {}
