// Helpers shared by the particle tests: textures written into the run tree,
// a camera for which on-axis particles need no turn to face it, and pixel
// queries on grabbed pictures.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/core_globals.h"
#include "core/view_angles.h"
#include "world/cameras.h"
#include "test_support.h"

namespace vxpart {

using vxtest::tga;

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
