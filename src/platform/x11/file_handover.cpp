// Linux bodies of the services for files another program hands over (the
// command file): yielding the processor while waiting for a file.
#include <sched.h>

#include "core/platform.h"

void vx_yieldProcessor() { sched_yield(); }
