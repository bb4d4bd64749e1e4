// Model deletion (closing the gap in the polygon pool) and cloning.
// Not written yet: the body below is empty.
#include "resources/model_delete.h"

void ModellTorol(int32_t) {}
