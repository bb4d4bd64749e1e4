// Processor-variant hand-over: may start the build that suits this processor
// and end this one; switched off in this build (NOCPUSETECT).
#pragma once

// Returns only when no hand-over took place.
void AutodetectCpuAndReload();
