// Process start-up (in progress: allocates the pool and shuts down).
#include "core/startup.h"

#include "core/polygon_pool.h"
#include "core/shutdown.h"

int vx_main(int, char**) {
    ModellekMemoriaElokeszul();
    Leallit();
}
