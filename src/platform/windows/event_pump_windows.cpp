// The frame's key poll of the Windows build: GLUT dispatches nothing while
// the show runs, so the Esc key's state is read once per frame; no other key
// reaches the program then.
#include "core/platform.h"

#include "windows_platform.h"

#include "core/shutdown.h"

SHORT(WINAPI* vx_keyState)(int key) = GetAsyncKeyState;

bool vx_eventSourceOpen() { return true; }

// The highest bit of the state: the key is down now.
void vx_pumpEvents() {
    if (vx_keyState(VK_ESCAPE) & 0x8000) Leallit();
}
