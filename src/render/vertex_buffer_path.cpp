// Drawing a limb from its vertex buffer objects. Placeholder body until the
// module is written.
#include "render/vertex_buffer_path.h"

void BrvoRenderVpuff(uint32_t, uint32_t) {}
