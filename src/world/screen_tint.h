// The screen tint: the colour the frame is multiplied by and the target it
// fades to. The world darkens it on a hard landing, scripts set it, the
// frame function fades it and draws with it.
#pragma once

extern float renderelessziner, renderelesszineg, renderelesszineb;           // screen tint, current
extern float renderelesszinerlesz, renderelesszineglesz, renderelesszineblesz;  // its target
extern float renderelesszinevalt;        // tint fade speed
