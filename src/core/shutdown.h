// Orderly shutdown: the program's only way out.
#pragma once

// Closes the window, removes temporary files, frees textures and the pool,
// and exits with status 0. Never returns.
[[noreturn]] void Leallit();

// The same shutdown ending with the given status (a failed pool ends with 1).
[[noreturn]] void vx_shutdown(int status);

// Opens a document with the desktop's program (the Windows build only;
// nothing on Linux, which has no such command).
void vx_startDocument(const char* name);
