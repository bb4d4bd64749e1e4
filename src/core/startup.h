// Process start-up: working directory, arguments, configuration, display
// mode, callbacks, engine initialisation and the GLUT main loop.
#pragma once

// Body of the program's main(); returns only if the main loop ever ends.
int vx_main(int argc, char** argv);
