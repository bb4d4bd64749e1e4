// Loading stage: the loading screen and every asset the show uses.
#pragma once

// Loads the show's assets, drawing a progress bar between them.
void BetoltesSzakasz();
