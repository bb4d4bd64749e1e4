// Huge pages for the program's large blocks: whether the process should start
// itself once more with glibc's setting that backs large allocations with the
// kernel's transparent huge pages. Kept apart from the platform body so that
// the decision can be tested anywhere.
#pragma once

#include <cstddef>

// Writes to out the GLIBC_TUNABLES value that adds glibc.malloc.hugetlb=1 to
// `current` (null or empty when unset) and returns true, when the kernel's
// huge-page mode text (its "enabled" file, e.g. "always [madvise] never")
// selects madvise, the only mode in which a program must ask for huge pages.
// False, with out untouched, when nothing is to change: another mode (huge
// pages for every program, or for none), a hugetlb setting already present
// (the user's choice is kept), or a value that would not fit in out or is
// longer than 1023 characters.
bool vx_largePageTunables(const char* current, const char* thpMode, char* out, size_t outSize);
