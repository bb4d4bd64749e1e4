// Global state of the show subsystem (tables are added as its parts land).
#pragma once

#include <cstdint>
