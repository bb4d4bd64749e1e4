// The built-in show (placeholder until the module is written).
#include "show/show_runner.h"

void ScriptMainLoop() {}
