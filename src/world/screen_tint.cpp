// Definitions of the screen tint (see screen_tint.h).
#include "world/screen_tint.h"

float renderelessziner = 1.0f, renderelesszineg = 1.0f, renderelesszineb = 1.0f;
float renderelesszinerlesz = 1.0f, renderelesszineglesz = 1.0f, renderelesszineblesz = 1.0f;
float renderelesszinevalt = 1.0f;
