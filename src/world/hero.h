// Hero control: the controllable hero, its swimming and first-person
// automata.
#pragma once

// Swimming automaton, run once per frame.
void UszasAutomata();
// First-person view automaton, run once per frame.
void FPSNezetAutomata();
