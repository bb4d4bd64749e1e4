// The eye's view angles. Mouse look in the input handlers turns them, so they
// live in core; the world's cameras read and set them every frame.
#pragma once

extern float xrot, yrot, zrot;         // pitch, yaw, roll in degrees
