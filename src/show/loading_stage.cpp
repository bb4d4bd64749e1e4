// Loading stage (placeholder until the module is written).
#include "show/loading_stage.h"

void BetoltesSzakasz() {}
