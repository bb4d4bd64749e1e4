// The built-in show: the script step that plays every timed segment.
#pragma once

// The script step of the per-frame function.
void ScriptMainLoop();
