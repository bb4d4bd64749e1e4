// Helpers shared by the model loader tests: a run tree with a small polygon
// pool and no vertex buffers, .glm text builders and accessors for the
// vertices that a load wrote into the pool.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/core_globals.h"
#include "core/polygon_pool.h"
#include "resources/glm_loader.h"
#include "resources/resource_tables.h"
#include "test_support.h"

namespace glmtest {

// One block of a .glm file: opening line, one data line per entry, closing line.
inline std::string block(const std::string& kind, const std::vector<std::string>& lines) {
    std::string s = "static float part_" + kind + "[] = {\n";
    for (const auto& l : lines) s += l + "\n";
    return s + "};\n";
}

// A limb of one triangle with all three vertices at (x, y, z).
inline std::string triangle(float x = 1, float y = 1, float z = 1) {
    std::string v = std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(z) + ",";
    return block("coords", {v, v, v});
}

// n limbs of one triangle each.
inline std::string limbs(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += triangle();
    return s;
}

class Loader : public ::testing::Test {
protected:
    void SetUp() override {
        HwVertexM = 0;      // no GL context in these tests
        MAX_SOKSZOGEK = 64; // small pool: growth is exercised as well
        vxtest::StdoutCapture quiet;
        ModellekMemoriaElokeszul();
        quiet.take();
    }

    // Writes a model file under DATA/glm/ and loads it into model m.
    void load(const std::string& text, int m, const std::string& name = "t.glm") {
        tree.write("DATA/glm/" + name, text);
        ModellBetolt(name.c_str(), m);
    }

    // Vertex k (s, t, nx, ny, nz, x, y, z) of limb l of model m.
    static const float* vert(int m, int l, int k) {
        uint64_t first = ModellekLimbTulajdonsagaiO[m][l][3];
        return &Modellek[first + k / 3]->v[(k % 3) * 8];
    }
    static uint64_t firstPoly(int m, int l) { return ModellekLimbTulajdonsagaiO[m][l][3]; }
    static uint64_t lastPoly(int m, int l) { return ModellekLimbTulajdonsagaiO[m][l][4]; }
    static float blendOf(int m, int l) { return ModellekLimbTulajdonsagai[m][l][6]; }

    vxtest::RunTree tree;
};

}  // namespace glmtest
