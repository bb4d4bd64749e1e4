// Global state of the world subsystem (tables are added as its parts land).
#pragma once

#include <cstdint>
