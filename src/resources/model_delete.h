// Model deletion (closing the gap in the polygon pool) and cloning.
#pragma once

#include <cstdint>

// Removes model m from the shared tables; a free number or a second call does nothing.
void ModellTorol(int32_t m);
// Makes dst a clone of src: its own root and settings, src's polygons and vertex buffers.
void ModellKlonoz(uint32_t src, uint32_t dst);
