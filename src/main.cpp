// The vexel program: start-up runs the engine until shutdown ends the process.
#include "app/startup.h"

int main(int argc, char** argv) { return vx_main(argc, argv); }
