// Loading stage: the loading screen (hopping mascot, pictures, progress
// cover, loading music) while every model and texture of the show is loaded
// into its fixed number and cache slot; then the sky, ground, landscape and
// two smoke emitters the show starts with.
#pragma once

// Removes the start-up screen, loads the show's assets in 40 steps with one
// frame after each (43 frames in all) and leaves the world set up for the show.
void BetoltesSzakasz();
