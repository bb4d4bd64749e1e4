// File writers: 24-bit TGA (top row first), 24-bit BMP with its "_alphamap"
// companion, PNG (contact sheet), the landscape maps hma1/hma2 and the level
// grid hma3, and the .glm model text with keyword and texture lines.
#pragma once

#include "image.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace cg {

// 0..1 float to a byte, rounded and clamped.
uint8_t toByte(float v);

// Uncompressed true-colour TGA, 24 bits, rows stored top first. The image
// must be square with a power-of-two side of at most 4096.
bool writeTGA(const std::string& path, const Image& img);
// 24-bit bottom-up BMP with the standard 54-byte header.
bool writeBMP(const std::string& path, const Image& img);
// BMP plus "<path>_alphamap": a grey BMP whose grey is the alpha (0..1).
bool writeBMPWithAlpha(const std::string& path, const Image& img, const Plane& alpha);
// 8-bit RGB PNG without time stamps.
bool writePNG(const std::string& path, const Image& img);

// Landscape map: a BMP-like header, then W runs of H pixels (blue, green,
// red), run x holding the cells (x, H), (x, H - 1), ..., (x, 1).
struct MapCell {
    uint8_t b = 0, g = 0, r = 0;
};
bool writeLandscapeMap(const std::string& path, int w, int h,
                       const std::function<MapCell(int x, int z)>& cell);
// Level grid: rows of TAB-separated cells, each "<flag digit><model name>"
// or empty, rows ended by a line feed.
bool writeLevelGrid(const std::string& path, const std::vector<std::vector<std::string>>& rows);

// One vertex of a model triangle.
struct GlmVertex {
    float x, y, z, nx, ny, nz, s, t;
};
struct GlmLimb {
    std::string name;                   // block prefix, e.g. "body"
    std::vector<std::string> keywords;  // lines written before the texture line
    std::string texture;                // texture file name (may be empty)
    std::vector<GlmVertex> verts;       // three per triangle
};
struct GlmModel {
    std::vector<std::string> keywords;  // model-wide lines at the top
    std::vector<GlmLimb> limbs;
};

// True when a limb name or texture name is safe in the text format: it holds
// none of the keywords the reader matches anywhere in a line, no texture
// extension (names), no '}' and no blank or shell character.
bool glmNameIsSafe(const std::string& s, bool isTexture);
// The model as .glm text; throws std::runtime_error on an unsafe name or a
// vertex count that is not a multiple of three.
std::string glmText(const GlmModel& m);
bool writeGLM(const std::string& path, const GlmModel& m);
// Writes the base file and frame files "<path>.0", "<path>.1", ...; every
// frame must have the base's limbs (names, textures, keyword lines, vertex
// counts) and keywords, else it throws and writes nothing.
bool writeAnimatedGLM(const std::string& path, const GlmModel& base, const std::vector<GlmModel>& frames);

// Writes bytes to a file; false on failure.
bool writeFile(const std::string& path, const std::string& bytes);

}  // namespace cg
