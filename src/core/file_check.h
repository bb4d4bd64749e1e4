// The one file check the core needs (music slots look for their files): does
// a regular, readable file stand at this path. The resource layer's file
// functions build on it.
#pragma once

// True for a regular file that opens for reading.
bool FileLetezikE(const char* name);
