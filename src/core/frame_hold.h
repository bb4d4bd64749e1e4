// Frame hold for the tests that run the real program: with VEXEL_STOP_EACH_FRAME
// set in its environment, the program stops itself after every picture it
// shows, so the test that started it can grab the screen and let it go on.
#pragma once

// Called after each buffer swap. Without the variable it does nothing; with
// it, it waits until the X server has the picture, then stops the process
// (SIGSTOP) until it is continued (SIGCONT).
void vx_holdShownFrame();
