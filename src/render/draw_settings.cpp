// Per-model draw settings around the limb drawer. Placeholder bodies until
// the module is written.
#include "render/draw_settings.h"

void PolygonkezelesiTechnikaEllenoriz(uint32_t) {}
void HaromszogTruformIndit(int32_t) {}
void HaromszogTruformLekapcsol() {}
void transposeMatrix(float*) {}
