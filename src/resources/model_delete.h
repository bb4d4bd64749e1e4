// Model deletion (closing the gap in the polygon pool) and cloning.
#pragma once

#include <cstdint>

// Removes model m from the shared tables; a free number or a second call does nothing.
void ModellTorol(int32_t m);
