// The queue of files unpacked from ".pak" assets: the frame function removes
// the oldest one per frame and shutdown removes the rest.
#pragma once

// Deletes the oldest queued file from disk and drops it from the queue;
// nothing when the queue is empty.
void vx_removeOldestUnpacked();
