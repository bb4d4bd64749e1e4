// Processor-variant hand-over (placeholder until the module is written).
#include "core/cpu_variant.h"

void AutodetectCpuAndReload() {}
