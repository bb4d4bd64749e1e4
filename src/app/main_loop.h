// The per-frame main loop: one pass runs the script step, the joystick poll,
// hero and camera control, the F-key latch reset, the frame and the fade of
// the start-up texts. GLUT's display and idle callback runs it.
#pragma once

void MegjelenitesFunkcio();
void MegjelenitesFunkcio_fake();
void FoCiklus();

// The script step the per-frame function runs first: the built-in show,
// which never returns. Tests of the per-frame function put a step here that
// returns.
extern void (*vx_scriptStep)();
