// Small TGA and BMP files built in memory for the texture tests, so every
// test shows the exact bytes it feeds the loader.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace texfix {

inline void put16(std::string& s, unsigned v) {
    s += static_cast<char>(v & 0xff);
    s += static_cast<char>((v >> 8) & 0xff);
}
inline void put32(std::string& s, uint32_t v) {
    put16(s, v & 0xffff);
    put16(s, v >> 16);
}

// TGA: 12-byte head with the given image type and ID length, then width,
// height, depth, descriptor, then body as given (pixels in file order, BGR(A)).
inline std::string tga(int type, unsigned w, unsigned h, int depth, const std::string& body, int idLength = 0) {
    std::string s;
    s += static_cast<char>(idLength);
    s += '\0';
    s += static_cast<char>(type);
    s += std::string(9, '\0');
    put16(s, w);
    put16(s, h);
    s += static_cast<char>(depth);
    s += '\0';
    return s + body;
}

// Pixels given as RGB(A) triples, written in the file's BGR(A) order.
inline std::string bgr(const std::vector<std::vector<uint8_t>>& rgb) {
    std::string s;
    for (const auto& p : rgb) {
        s += static_cast<char>(p[2]);
        s += static_cast<char>(p[1]);
        s += static_cast<char>(p[0]);
        if (p.size() == 4) s += static_cast<char>(p[3]);
    }
    return s;
}

// BMP: 54-byte header (data at offset 54), then the pixel stream as given.
inline std::string bmp(int32_t w, int32_t h, const std::string& body) {
    std::string s = "BM";
    put32(s, static_cast<uint32_t>(54 + body.size()));
    put32(s, 0);
    put32(s, 54);
    put32(s, 40);
    put32(s, static_cast<uint32_t>(w));
    put32(s, static_cast<uint32_t>(h));
    put16(s, 1);
    put16(s, 24);
    s += std::string(24, '\0');
    return s + body;
}

// side x side RGB pixels whose colour encodes their index (i, 2i, 255 - i).
inline std::vector<std::vector<uint8_t>> indexed(int side) {
    std::vector<std::vector<uint8_t>> px;
    for (int i = 0; i < side * side; ++i)
        px.push_back({static_cast<uint8_t>(i), static_cast<uint8_t>(2 * i), static_cast<uint8_t>(255 - i)});
    return px;
}

// The same pixels as raw RGB bytes.
inline std::vector<uint8_t> flat(const std::vector<std::vector<uint8_t>>& px) {
    std::vector<uint8_t> v;
    for (const auto& p : px) v.insert(v.end(), p.begin(), p.end());
    return v;
}

// Rows of a flat image in reverse order.
inline std::vector<uint8_t> flipped(const std::vector<uint8_t>& v, int side, int bpp) {
    std::vector<uint8_t> out;
    for (int r = side - 1; r >= 0; --r)
        out.insert(out.end(), v.begin() + r * side * bpp, v.begin() + (r + 1) * side * bpp);
    return out;
}

}  // namespace texfix
