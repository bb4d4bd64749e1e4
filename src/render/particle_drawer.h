// The particle pass: every switched-on emitter moved by one frame and drawn,
// plain emitters as streaks and textured ones as camera-facing squares; and
// the pre-warm that fills the air before a scene. (Emitters: world/particles.h.)
#pragma once

// Moves every switched-on emitter's particles by one frame and draws them
// unless simulateOnly is set; depth writes are off while they are drawn.
void ReszecskekFeldolgoz(bool simulateOnly);
// Pre-warm: 180 steps at 3 frames per second without drawing, so the air is
// full when a scene starts; fpss is given back.
void ReszecskekEloreCachel();
