// The GL interface of the Linux build: GL with its extension entry points
// through GLEW (initialised by the capability check).
#pragma once

#include <GL/glew.h>
