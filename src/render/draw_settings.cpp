// Per-model draw settings: placeholder bodies until the module is written.
#include "render/draw_settings.h"

void HaromszogTruformIndit(int32_t) {}
void HaromszogTruformLekapcsol() {}
void transposeMatrix(float*) {}
