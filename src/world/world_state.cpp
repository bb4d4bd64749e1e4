// Definitions of the world subsystem's global state (see world_state.h).
#include "world/world_state.h"
