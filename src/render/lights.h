// Point lights: the light table and the per-model set-up of the GL lights.
#pragma once

// Sets up the GL lights for drawing something at world position (x, y, z).
void FenyIttEloallit(float x, float y, float z);
