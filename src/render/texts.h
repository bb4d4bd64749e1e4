// On-screen texts: the table of text slots and its per-frame drawing.
#pragma once

// The per-frame text pass; leaves the matrix stacks as it found them.
void EgyeniSzovegekFeldolgoz();
