// The remote-controlled vexel program: another program drives the engine
// through "engine.in" and "engine.out" in this program's folder.
#include "app/remote.h"

int main(int argc, char** argv) { return vx_remoteMain(argc, argv); }
