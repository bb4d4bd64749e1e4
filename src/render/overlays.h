// Overlays: textured 2-D quads in screen-fraction coordinates, moved and
// faded per frame.
#pragma once

// The per-frame overlay pass. Leaves the 2-D projection and model-view
// pushed and loaded for the text pass; the frame function pops them.
void AtfedesekMegjelenit();
