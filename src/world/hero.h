// Hero control: the controllable hero, its walking, jumping and swimming,
// and its swimming and first-person automata.
#pragma once

// One hero step.
void FohosIranyit();
// Swimming automaton, run once per frame.
void UszasAutomata();
// First-person view automaton, run once per frame.
void FPSNezetAutomata();
