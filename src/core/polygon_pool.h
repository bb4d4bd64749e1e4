// The shared polygon pool (allocation at start-up, doubling on demand) and
// the grow-only scratch buffer the limb drawer fills per limb.
#pragma once

#include <cstddef>
#include <cstdint>

// One triangle: three vertices of s, t, nx, ny, nz, x, y, z (GL_T2F_N3F_V3F).
struct tagSOKSZOG {
    float v[24];
};
static_assert(sizeof(tagSOKSZOG) == 96, "a polygon record is 96 bytes");

extern tagSOKSZOG** Modellek;           // MAX_SOKSZOGEK pointers, one record each
extern uint32_t MAX_SOKSZOGEK;          // pool size in records (131250, doubled on demand)
extern uint32_t OsszesBetoltottSokszog; // pool cursor: index of the last record in use

// Allocates the pool with its console progress line; a failure shuts down.
void ModellekMemoriaElokeszul();
// Doubles the pool once when the cursor has passed half of it.
void MegnezModellekMemoria();
// Makes the scratch buffer hold at least n records of 24 bytes (content lost on growth).
void UVremalloc(unsigned long n);

// Allocator used for pool records, tables and the scratch buffer; tests
// replace it to inject failures.
extern void* (*vx_poolMalloc)(size_t);
extern void* (*vx_poolRealloc)(void*, size_t);
// Number of blanks before the memory line's bracket for a megabyte figure.
int vx_memoryLinePadding(unsigned megabytes);
