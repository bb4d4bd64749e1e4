// Drawing a limb from its vertex buffer objects: fill pass (cel-shaded,
// two-layer or plain) and outline, one glDrawArrays per pass.
#pragma once

#include <cstdint>

// Draws limb l of model m from the buffers named in its ModellekVideoH record.
void BrvoRenderVpuff(uint32_t m, uint32_t l);
