// Linux bodies of the platform functions whose Windows bodies differ
// (those live in src/platform/windows/).
#include "core/shutdown.h"

void vx_startDocument(const char*) {
    // Linux has no "start" command and nothing names a document here.
}
