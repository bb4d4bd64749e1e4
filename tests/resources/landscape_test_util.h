// Helpers shared by the landscape and level tests: map files built byte by
// byte (header fields and pixel stream as the tests need them) and a run
// tree with a small polygon pool and no GL.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/core_globals.h"
#include "core/polygon_pool.h"
#include "resources/landscape.h"
#include "resources/resource_tables.h"
#include "test_support.h"
#include "world/level.h"

namespace landtest {

inline void put32(std::string& s, size_t at, uint32_t v) {
    for (int k = 0; k < 4; ++k) s[at + k] = static_cast<char>((v >> (8 * k)) & 0xff);
}

// A map file: the 54-byte header with width, height and data offset, then
// the pixels (blue, green, red each) in stream order.
inline std::string mapFile(int32_t w, int32_t h, const std::vector<uint8_t>& bgr, uint32_t dataOffset = 54) {
    std::string s(54, '\0');
    s[0] = 'B';
    s[1] = 'M';
    put32(s, 2, static_cast<uint32_t>(54 + bgr.size()));
    put32(s, 10, dataOffset);
    put32(s, 14, 40);
    put32(s, 18, static_cast<uint32_t>(w));
    put32(s, 22, static_cast<uint32_t>(h));
    s.append(bgr.begin(), bgr.end());
    return s;
}

// n pixels whose blue byte runs first, first + 1, ... (green and red fixed).
inline std::vector<uint8_t> ramp(int n, int first = 1, uint8_t g = 7, uint8_t r = 9) {
    std::vector<uint8_t> px;
    for (int i = 0; i < n; ++i) {
        px.push_back(static_cast<uint8_t>(first + i));
        px.push_back(g);
        px.push_back(r);
    }
    return px;
}

inline uint8_t* cell(int x, int z) { return talaj[x * TALAJ_MERET + z]; }

class Landscape : public ::testing::Test {
protected:
    void SetUp() override {
        HwVertexM = 0;  // no GL context
        MAX_SOKSZOGEK = 4096;
        vxtest::StdoutCapture quiet;
        ModellekMemoriaElokeszul();
        quiet.take();
    }
    // Writes both maps of landscape `name`.
    void maps(const std::string& name, const std::string& hma1, const std::string& hma2) {
        std::filesystem::create_directories(tree.path("DATA/map/" + name));
        tree.write("DATA/map/" + name + "/hma1.dat", hma1);
        tree.write("DATA/map/" + name + "/hma2.dat", hma2);
    }
    // The tests' tiny level: landscape, level grid and the models it names.
    void copyLevelFixture() { tree.copyLevelFixture(); }

    vxtest::RunTree tree;
};

}  // namespace landtest
