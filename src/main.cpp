// The vexel program: start-up runs the engine until shutdown ends the process.
#include "core/startup.h"

int main(int argc, char** argv) { return vx_main(argc, argv); }
