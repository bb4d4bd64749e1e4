// Hero control (the per-frame automata; not written yet).
#include "world/hero.h"

// Swimming automaton.
void UszasAutomata() {}
// First-person view automaton.
void FPSNezetAutomata() {}
