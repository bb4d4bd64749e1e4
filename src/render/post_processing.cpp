// Post-processing: placeholder bodies until the module is written.
#include "render/post_processing.h"

void brvoUtomuveletGLszakasz(int32_t) {}
void PBufferKepCsere(bool) {}
