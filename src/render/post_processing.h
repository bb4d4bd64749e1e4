// Post-processing: blur, depth of field, glow and the composite.
#pragma once

#include <cstdint>

// Sets whether model m may be blurred by depth of field and its two distances.
void ModellDofParam(uint32_t model, bool on, uint8_t focus, uint8_t second);
