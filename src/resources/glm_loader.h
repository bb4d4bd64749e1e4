// The ".glm" model text format: keywords, texture lines, coordinate, normal
// and texture-coordinate blocks, read into the pool and the model tables.
#pragma once

// Reads the named model file into model m (0..3999), and for a model below 600
// the frame files "<path>.0", ".1", ... beside it into its animation slot;
// silent when not found.
void ModellBetolt(const char* name, int m);
