// Helpers shared by the particle tests: textures written into the run tree,
// a camera for which on-axis particles need no turn to face it, and pixel
// queries on grabbed pictures.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/core_globals.h"
#include "world/world_state.h"

namespace vxpart {

// A size x size uncompressed 24-bit TGA, top row first, of the colours that
// f(x, y, rgb[3]) fills in.
template <class F>
std::string tga(int size, F f) {
    std::string s(18, '\0');
    s[2] = 2;
    s[12] = static_cast<char>(size & 0xff);
    s[13] = static_cast<char>(size >> 8);
    s[14] = static_cast<char>(size & 0xff);
    s[15] = static_cast<char>(size >> 8);
    s[16] = 24;
    s[17] = 0x20;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            uint8_t c[3] = {0, 0, 0};
            f(x, y, c);
            s += static_cast<char>(c[2]);
            s += static_cast<char>(c[1]);
            s += static_cast<char>(c[0]);
        }
    return s;
}

inline std::string whiteTGA() {
    return tga(16, [](int, int, uint8_t* c) { c[0] = c[1] = c[2] = 255; });
}

// Eye on the z axis at stored z -D - gap, looking along -z at the plane of
// stored z = D: there the facing angle of a particle with x = 0 is exactly 0
// (its x offset is 0 and its z difference, taken against the stored eye z,
// positive), so on-axis squares are drawn unturned by any camera code.
constexpr float kPlaneZ = 500.0f;   // stored z of the particles
constexpr float kGap = 10.0f;       // their distance from the eye
inline void farAxisCamera(float eyeY = 0.0f) {
    kamerax = 0.0;
    kameray = -eyeY;
    kameraz = -(kPlaneZ + kGap);
    xrot = yrot = zrot = 0.0f;
    felbontasx = 800;
    felbontasy = 600;
}

struct Box {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    int w() const { return x1 - x0 + 1; }
    int h() const { return y1 - y0 + 1; }
};

// Bounds of the pixels (top row first, width w) that differ from bg by more
// than `tol` in any channel.
inline Box litBox(const std::vector<uint8_t>& rgb, int w, const uint8_t bg[3], int tol = 2) {
    Box b;
    const int h = static_cast<int>(rgb.size() / 3 / w);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint8_t* p = &rgb[(static_cast<size_t>(y) * w + x) * 3];
            bool lit = false;
            for (int c = 0; c < 3; ++c) lit = lit || std::abs(p[c] - bg[c]) > tol;
            if (!lit) continue;
            if (x < b.x0) b.x0 = x;
            if (y < b.y0) b.y0 = y;
            if (x > b.x1) b.x1 = x;
            if (y > b.y1) b.y1 = y;
        }
    return b;
}

inline const uint8_t* pixel(const std::vector<uint8_t>& rgb, int w, int x, int y) {
    return &rgb[(static_cast<size_t>(y) * w + x) * 3];
}

}  // namespace vxpart
