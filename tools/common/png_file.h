// PNG files of 8-bit RGB pictures, top row first: the tests' golden pictures
// and the pictures the hand-run tools write.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vxtest {

bool writePNG(const std::string& path, int w, int h, const std::vector<uint8_t>& rgb);
bool readPNG(const std::string& path, int& w, int& h, std::vector<uint8_t>& rgb);

}  // namespace vxtest
