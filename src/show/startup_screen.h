// Start-up screen: diagnostic lines and the boot logo drawn in the window,
// and their fade after each frame.
#pragma once

// Fills the start-up screen and renders it.
void engineSzovegStubInicializal();
// One fade step of the start-up screen while it is shown.
void engineStubKiFade();
