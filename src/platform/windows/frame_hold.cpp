// Windows body of the frame hold: the tests that grab the program's frames
// one by one run only the Linux program, so nothing is held here.
#include "core/platform.h"

void vx_holdShownFrame() {}
