// Orderly shutdown: the program's only way out.
#pragma once

// Closes the window, removes temporary files, frees textures and the pool,
// and exits with status 0. Never returns.
[[noreturn]] void Leallit();

// The same shutdown ending with the given status (a failed pool ends with 1).
[[noreturn]] void vx_shutdown(int status);

// Removes the queued unpacked files and deletes the GL textures (the latter
// only once GL is up). Callback route: shutdown is core, the tables it
// empties belong to the resource layer, which defines this function
// (resources/resource_release.cpp).
void vx_releaseResources();

// Frees every pool record and the pointer table. Defined by the pool
// (core/polygon_pool.cpp), which calls shutdown when it cannot grow, so the
// pool's header is not included here.
void vx_releasePolygonPool();

// Opens a document with the desktop's program (the Windows build only;
// nothing on Linux, which has no such command).
void vx_startDocument(const char* name);
