// PNG files of 8-bit RGB pictures, top row first: the tests' golden pictures
// and the pictures the hand-run tools write; and shrinking such a picture.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vxtest {

bool writePNG(const std::string& path, int w, int h, const std::vector<uint8_t>& rgb);
bool readPNG(const std::string& path, int& w, int& h, std::vector<uint8_t>& rgb);

// The w x h region at (x, y) of a top-row-first RGB picture of width
// `stride`, shrunk by `factor` (whole blocks averaged, rounded).
std::vector<uint8_t> cropAndShrink(const std::vector<uint8_t>& rgb, int stride, int x, int y,
                                   int w, int h, int factor);

}  // namespace vxtest
