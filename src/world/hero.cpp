// Hero control (the hero step and the per-frame automata; not written yet).
#include "world/hero.h"

// One hero step.
void FohosIranyit() {}
// Swimming automaton.
void UszasAutomata() {}
// First-person view automaton.
void FPSNezetAutomata() {}
