// The behind-the-eye view test against the renderer's true view volume
// (65 degrees high, 4:3, near plane 0.02, the camera turned about x, then y,
// then by the roll about (0, 1, 1)): at every roll, no box that reaches into
// the view volume may be rejected, and boxes lying well behind the eye still
// are. Many random boxes per roll, from a fixed seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <vector>

#include "app/engine_init.h"
#include "world/visibility.h"

namespace {

using Vec = std::array<double, 3>;

Vec sub(const Vec& a, const Vec& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
double dot(const Vec& a, const Vec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
Vec cross(const Vec& a, const Vec& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// A 3 x 3 rotation, rows first.
struct Mat {
    double m[3][3];
    Vec operator*(const Vec& v) const {
        return {dot({m[0][0], m[0][1], m[0][2]}, v), dot({m[1][0], m[1][1], m[1][2]}, v),
                dot({m[2][0], m[2][1], m[2][2]}, v)};
    }
    Mat operator*(const Mat& b) const {
        Mat c{};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                for (int k = 0; k < 3; ++k) c.m[i][j] += m[i][k] * b.m[k][j];
        return c;
    }
};

// The rotation glRotate makes: `degrees` about the axis (normalised).
Mat glRotation(double degrees, Vec axis) {
    const double len = std::sqrt(dot(axis, axis));
    for (double& a : axis) a /= len;
    const double r = degrees * M_PI / 180.0, c = std::cos(r), s = std::sin(r);
    const double x = axis[0], y = axis[1], z = axis[2];
    return {{{x * x * (1 - c) + c, x * y * (1 - c) - z * s, x * z * (1 - c) + y * s},
             {y * x * (1 - c) + z * s, y * y * (1 - c) + c, y * z * (1 - c) - x * s},
             {x * z * (1 - c) - y * s, y * z * (1 - c) + x * s, z * z * (1 - c) + c}}};
}

// The camera's view volume in eye coordinates: its eight corners, and the
// directions of its edges.
struct ViewVolume {
    std::array<Vec, 8> corners;
    std::array<Vec, 6> edges;
    ViewVolume() {
        const double ty = std::tan(65.0 / 2 * M_PI / 180.0), tx = ty * 4.0 / 3.0;
        int i = 0;
        for (double d : {0.02, 5000.0})
            for (double sx : {-1.0, 1.0})
                for (double sy : {-1.0, 1.0}) corners[i++] = {sx * tx * d, sy * ty * d, -d};
        edges = {{{1, 0, 0}, {0, 1, 0}, {tx, ty, -1}, {-tx, ty, -1}, {tx, -ty, -1}, {-tx, -ty, -1}}};
    }
};

// True when the box (min, max in world coordinates) and the view volume of
// the eye turned by `toEye` share a point: no separating axis among the box
// faces, the volume's faces and the cross products of their edges.
bool onScreen(const ViewVolume& v, const Mat& toEye, const Vec& eye, const float box[6]) {
    std::array<Vec, 8> b;
    for (int i = 0; i < 8; ++i)
        b[i] = toEye * sub({box[i & 1 ? 3 : 0], box[i & 2 ? 4 : 1], box[i & 4 ? 5 : 2]}, eye);
    const std::array<Vec, 3> boxAxes = {toEye * Vec{1, 0, 0}, toEye * Vec{0, 1, 0}, toEye * Vec{0, 0, 1}};
    std::vector<Vec> axes(boxAxes.begin(), boxAxes.end());
    for (size_t i = 0; i < v.edges.size(); ++i) {
        for (size_t j = i + 1; j < v.edges.size(); ++j) axes.push_back(cross(v.edges[i], v.edges[j]));
        for (const Vec& a : boxAxes) axes.push_back(cross(a, v.edges[i]));
    }
    for (const Vec& axis : axes) {
        if (dot(axis, axis) < 1e-18) continue;
        double bLo = INFINITY, bHi = -INFINITY, vLo = INFINITY, vHi = -INFINITY;
        for (const Vec& p : b) bLo = std::min(bLo, dot(p, axis)), bHi = std::max(bHi, dot(p, axis));
        for (const Vec& p : v.corners) vLo = std::min(vLo, dot(p, axis)), vHi = std::max(vHi, dot(p, axis));
        if (bHi < vLo || vHi < bLo) return false;
    }
    return true;
}

}  // namespace

TEST(ViewTest, NeverRejectsABoxOnScreenAtAnyRoll) {
    vx_buildLookupTables();
    const ViewVolume volume;
    // 0 and whole turns: no roll. 11 and 20: the show's. The rest: any roll
    // the command file's camera or a first-person model may set.
    const float rolls[] = {0, 360, -720, 0.5f, 11, 20, 45, 90, 135, 180, 270, 359.5f, -30, 725};
    std::mt19937 random(46);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
    for (float roll : rolls) {
        int seen = 0, rejectedOnScreen = 0, behind = 0, keptBehind = 0;
        float example[6] = {};
        for (int n = 0; n < 20000; ++n) {
            const Vec eye = {uniform(-50, 50), uniform(-20, 20), uniform(-50, 50)};
            // Whole degrees as the show's cameras mostly give them, and any
            // angle, wrapped or not, for the rest.
            float pitch = static_cast<float>(uniform(-100, 100)), yaw = static_cast<float>(uniform(-360, 720));
            if (n % 2) pitch = std::trunc(pitch), yaw = std::trunc(yaw);
            // Boxes around the eye, near ones (straddling the near plane) as
            // often as far ones.
            const Vec dir = {uniform(-1, 1), uniform(-1, 1), uniform(-1, 1)};
            const double len = std::sqrt(dot(dir, dir)), dist = std::exp(uniform(std::log(0.005), std::log(60.0)));
            float box[6];
            for (int i = 0; i < 3; ++i) {
                const double centre = eye[i] + dir[i] / len * dist, half = std::exp(uniform(std::log(0.003), std::log(4.0)));
                box[i] = static_cast<float>(centre - half);
                box[3 + i] = static_cast<float>(centre + half);
            }
            const Mat toEye = glRotation(pitch, {1, 0, 0}) * glRotation(yaw, {0, 1, 0}) * glRotation(roll, {0, 1, 1});
            const int answer = latszikEezaHely(static_cast<float>(eye[0]), static_cast<float>(eye[1]),
                                               static_cast<float>(eye[2]), pitch, yaw, roll, box[0], box[1],
                                               box[2], box[3], box[4], box[5]);
            if (onScreen(volume, toEye, eye, box)) {
                ++seen;
                if (answer == 0 && rejectedOnScreen++ == 0) std::copy(box, box + 6, example);
            }
            // Wholly behind the eye by a clear margin: every corner at a
            // depth below -0.05 times its distance.
            bool wellBehind = true;
            for (int i = 0; i < 8; ++i) {
                const Vec p = toEye * sub({box[i & 1 ? 3 : 0], box[i & 2 ? 4 : 1], box[i & 4 ? 5 : 2]}, eye);
                wellBehind = wellBehind && p[2] > 0.05 * std::sqrt(dot(p, p));
            }
            if (wellBehind) {
                ++behind;
                keptBehind += answer;
            }
        }
        EXPECT_EQ(rejectedOnScreen, 0) << "roll " << roll << ": " << rejectedOnScreen << " of " << seen
                                       << " boxes on screen rejected, for example (" << example[0] << ", "
                                       << example[1] << ", " << example[2] << ")..(" << example[3] << ", "
                                       << example[4] << ", " << example[5] << ")";
        EXPECT_GT(seen, 2000) << "roll " << roll;
        EXPECT_GT(behind, 2000) << "roll " << roll;
        EXPECT_EQ(keptBehind, 0) << "roll " << roll << ": boxes wholly behind the eye kept";
    }
}

// The case that showed the fault: a box level with the eye, to its right.
// Unrolled the camera looks along -z and the box lies behind the eye; rolled
// 90 degrees it looks to the right and down, and the box is on screen.
TEST(ViewTest, RolledCameraSeesTheBoxBesideTheEye) {
    vx_buildLookupTables();
    struct {
        float roll;
        int visible;
    } cases[] = {{0, 0}, {90, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(latszikEezaHely(0, 0, 0, 0, 0, c.roll, 0.9f, -0.7f, 0, 1.1f, -0.5f, 0.2f), c.visible)
            << "roll " << c.roll;
}
