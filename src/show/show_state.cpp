// Definitions of the show subsystem's global state (see show_state.h).
#include "show/show_state.h"
