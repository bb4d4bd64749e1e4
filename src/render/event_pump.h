// The frame's X11 event pump: key presses and releases reach the key handlers
// even while GLUT dispatches nothing (the show never returns to GLUT).
#pragma once

void vx_pumpEvents();
