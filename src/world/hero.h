// Hero control: the player-steered model, its walking, jumping and swimming.
#pragma once

// One hero step.
void FohosIranyit();
