// The remote-controlled program: the engine started as the show's program
// starts it, then driven by another program through the command file
// ("engine.in" / "engine.out" in its bin folder) instead of the show.
#pragma once

// Body of the remote program's main(); the command "LA" ends the process.
int vx_remoteMain(int argc, char** argv);

// The script step of the remote program: performs commands until one call
// says that a frame is due; the per-frame function then draws it.
void vx_commandStep();
