// Windows bodies of the services for files another program hands over (the
// command file): yielding the processor while waiting for a file.
#include "core/platform.h"

#include "windows_platform.h"

void vx_yieldProcessor() { Sleep(0); }
