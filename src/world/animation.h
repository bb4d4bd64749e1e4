// Key-frame animation playback of the animated models.
#pragma once

// The per-frame playback step.
void MindenMozgasElvegez();
