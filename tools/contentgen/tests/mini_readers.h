// Minimal readers for the generator's tests. They are written apart from the
// writers, straight from the file layouts, so that a writer fault is not
// mirrored by its reader.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mini {

std::string slurp(const std::string& path);
bool exists(const std::string& path);
// Removes a folder and everything in it.
void removeTree(const std::string& path);
// Every file under a folder, as paths relative to it, sorted.
std::vector<std::string> listTree(const std::string& dir);
// Files that are not the same in two folders: present in one only, or with
// other bytes; relative paths, sorted. Empty when the trees are equal.
std::vector<std::string> treeDifferences(const std::string& a, const std::string& b);

struct Picture {
    bool ok = false;
    int w = 0, h = 0, bpp = 0;
    std::string header;          // raw header bytes (18 for TGA, 54 for BMP)
    std::vector<uint8_t> rgb;    // top row first, 3 bytes per pixel
    uint8_t r(int x, int y) const { return rgb[(static_cast<size_t>(y) * w + x) * 3]; }
    uint8_t g(int x, int y) const { return rgb[(static_cast<size_t>(y) * w + x) * 3 + 1]; }
    uint8_t b(int x, int y) const { return rgb[(static_cast<size_t>(y) * w + x) * 3 + 2]; }
};
// Uncompressed 24-bit TGA; rows stored top first when descriptor bit 5 is set.
Picture readTGA(const std::string& path);
// 24-bit bottom-up BMP.
Picture readBMP(const std::string& path);

struct Map {
    bool ok = false;
    int w = 0, h = 0;
    uint32_t dataOffset = 0;
    // cell (x, z) for z = 1..h: blue, green, red
    std::vector<uint8_t> cells;  // ((x * (h + 1)) + z) * 3
    uint8_t blue(int x, int z) const { return cells[(static_cast<size_t>(x) * (h + 1) + z) * 3]; }
    uint8_t green(int x, int z) const { return cells[(static_cast<size_t>(x) * (h + 1) + z) * 3 + 1]; }
    uint8_t red(int x, int z) const { return cells[(static_cast<size_t>(x) * (h + 1) + z) * 3 + 2]; }
};
Map readMap(const std::string& path);

struct Limb {
    std::string name, texture;
    std::vector<std::string> lines;  // keyword lines before the texture line
    std::vector<float> coords, normals, texcoords;
};
struct Model {
    bool ok = false;
    std::vector<std::string> headerLines;  // non-texture lines before the first block
    std::vector<Limb> limbs;
};
// Reads limbs as "<name>_coords[] = {" blocks with their preceding texture
// and keyword lines and the following normal and texture-coordinate blocks.
Model readGLM(const std::string& path);

struct Ogg {
    bool ok = false;
    int channels = 0;
    long rate = 0;
    int64_t lastGranule = -1;
    int pages = 0;
    bool lastPageEos = false;
};
Ogg readOgg(const std::string& path);

}  // namespace mini
