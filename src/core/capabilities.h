// Graphics capability check (extension table on the console, capability
// flags) and the buffer-swap interval.
#pragma once

void KulsoFvBetoltes();
void VSync(int interval);
