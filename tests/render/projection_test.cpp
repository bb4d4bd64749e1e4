// The 3-D view: projection and camera matrices against a reference built
// from the perspective and rotation formulas, the viewport rules of both set-up
// functions, the clear, and the special-colour setters.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <array>
#include <cmath>

#include "core/core_globals.h"
#include "core/view_angles.h"
#include "render/projection.h"
#include "resources/model_settings.h"
#include "resources/resource_tables.h"
#include "world/cameras.h"
#include "test_support.h"

namespace {

using Mat = std::array<double, 16>;  // column-major, as OpenGL keeps it

Mat identity() {
    Mat m{};
    m[0] = m[5] = m[10] = m[15] = 1.0;
    return m;
}

// Column-major product a * b, element (row, c) at c * 4 + row, so mul(a, b) applies b first, as
// glMultMatrix does.
Mat mul(const Mat& a, const Mat& b) {
    Mat r{};
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row)
            for (int k = 0; k < 4; ++k) r[c * 4 + row] += a[k * 4 + row] * b[c * 4 + k];
    return r;
}

// Rotation by deg degrees about the axis (x, y, z), normalised first.
Mat rotation(double deg, double x, double y, double z) {
    const double len = std::sqrt(x * x + y * y + z * z);
    x /= len, y /= len, z /= len;
    const double a = deg * M_PI / 180.0, c = std::cos(a), s = std::sin(a), t = 1.0 - c;
    Mat m = identity();
    m[0] = t * x * x + c;     m[4] = t * x * y - s * z; m[8] = t * x * z + s * y;
    m[1] = t * x * y + s * z; m[5] = t * y * y + c;     m[9] = t * y * z - s * x;
    m[2] = t * x * z - s * y; m[6] = t * y * z + s * x; m[10] = t * z * z + c;
    return m;
}

Mat translation(double x, double y, double z) {
    Mat m = identity();
    // Column-major keeps the translation in the fourth column, elements 12 to 14.
    m[12] = x, m[13] = y, m[14] = z;
    return m;
}

// Vertical field of view 65 degrees, near 0.02, far 5000.
Mat perspective(double aspect) {
    // f is the cotangent of half the field of view, here 1 / tan(32.5 degrees).
    const double f = 1.0 / std::tan(65.0 / 2.0 * M_PI / 180.0), n = 0.02, fa = 5000.0;
    Mat m{};
    m[0] = f / aspect;
    m[5] = f;
    // Elements 10, 11 and 14 map depth from -0.02 to -5000 onto -1 to 1 and put -z into w.
    m[10] = (fa + n) / (n - fa);
    m[11] = -1.0;
    m[14] = 2.0 * fa * n / (n - fa);
    return m;
}

void expectMatrix(GLenum which, const Mat& want, const char* what) {
    GLfloat got[16];
    glGetFloatv(which, got);
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(got[i], want[i], 1e-5 + 1e-5 * std::fabs(want[i])) << what << " element " << i;
}

GLint viewport[4];
// Reads the current viewport into the file-wide array that the viewport test checks.
void readViewport() { glGetIntegerv(GL_VIEWPORT, viewport); }

class Projection : public ::testing::Test {
protected:
    // Every test starts from an 800 x 600 window, precision 1024 and post-processing allowed. The
    // cases then change these globals as needed.
    void SetUp() override {
        vxtest::ensureGLWindow();
        felbontasx = 800;
        felbontasy = 600;
        RENDERELESPRECIZITAS = 1024;
        LehetHDR = 1;
    }
};

}  // namespace

TEST_F(Projection, MatricesMatchFormulas) {
    struct { float xr, yr, zr; double cx, cy, cz; const char* what; } cases[] = {
        {0, 0, 0, 0, 0, 0, "identity camera"},
        {0, 0, 0, -3.25, 1.5, 12.0, "all angles 0: translation only"},
        {30, 0, 0, 0, 0, 0, "pitch"},
        {0, -45, 0, 0, 0, 0, "yaw"},
        {0, 0, 90, 0, 0, 0, "roll turns about the diagonal (0, 1, 1)"},
        {12.5f, 200, -33, 100.125, -7.75, 0.1, "all three, then the translation"},
    };
    for (const auto& c : cases) {
        xrot = c.xr, yrot = c.yr, zrot = c.zr;
        kamerax = c.cx, kameray = c.cy, kameraz = c.cz;
        // The expected camera rotates about x, then y, then the diagonal (0, 1, 1), then
        // translates. Translation values are rounded to float first: 100.125 and -7.75 survive
        // that exactly, while 0.1 does not.
        Mat mv = mul(mul(mul(rotation(c.xr, 1, 0, 0), rotation(c.yr, 0, 1, 0)),
                         rotation(c.zr, 0, 1, 1)),
                     translation(float(c.cx), float(c.cy), float(c.cz)));
        felkeszit();
        expectMatrix(GL_PROJECTION_MATRIX, perspective(800.0 / 600.0), c.what);
        expectMatrix(GL_MODELVIEW_MATRIX, mv, c.what);
        GLint mode = 0;
        glGetIntegerv(GL_MATRIX_MODE, &mode);
        EXPECT_EQ(mode, GL_MODELVIEW) << c.what;

        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();  // felkeszit_marad must rebuild both from scratch
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        // The extra rotation leaves a nonzero modelview, so a felkeszit_marad that multiplied onto
        // the old matrix instead of loading a fresh one would fail.
        glRotatef(17.0f, 1, 1, 0);
        felkeszit_marad();
        expectMatrix(GL_PROJECTION_MATRIX, perspective(800.0 / 600.0), c.what);
        expectMatrix(GL_MODELVIEW_MATRIX, mv, c.what);
    }
    // The aspect is the window's even when the picture goes to a square.
    felbontasx = 1280;
    felbontasy = 1024;
    xrot = yrot = zrot = 0;
    kamerax = kameray = kameraz = 0;
    felkeszit_marad();
    expectMatrix(GL_PROJECTION_MATRIX, perspective(1280.0 / 1024.0), "1280 x 1024");
}

TEST_F(Projection, DepthAndShadingState) {
    glDepthFunc(GL_ALWAYS);
    glDisable(GL_DEPTH_TEST);
    glShadeModel(GL_FLAT);
    felkeszit();
    GLint func = 0, shade = 0;
    glGetIntegerv(GL_DEPTH_FUNC, &func);
    glGetIntegerv(GL_SHADE_MODEL, &shade);
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_EQ(func, GL_LEQUAL);
    EXPECT_EQ(shade, GL_SMOOTH);
}

TEST_F(Projection, Viewports) {
    // felkeszit uses the whole window unless specialisnemxyminoseglehet forces a 512 square.
    // felkeszit_marad uses a square no larger than RENDERELESPRECIZITAS or the window height (1024
    // x 768 gives 768), or the whole window when LehetHDR is 255.
    struct {
        int32_t w, h, precision; uint8_t hdr, fixedShadow;
        GLint first[2], kept[2];  // felkeszit, felkeszit_marad
    } cases[] = {
        {1280, 1024, 1024, 1, 0, {1280, 1024}, {1024, 1024}},
        {1024, 768, 1024, 0, 0, {1024, 768}, {768, 768}},
        {800, 600, 512, 1, 0, {800, 600}, {512, 512}},
        {800, 600, 128, 0, 0, {800, 600}, {128, 128}},
        {800, 600, 1024, 255, 0, {800, 600}, {800, 600}},  // no post-processing
        {800, 600, 1024, 1, 1, {512, 512}, {512, 512}},    // fixed shadow square
        {800, 600, 1024, 255, 1, {512, 512}, {800, 600}},
    };
    for (const auto& c : cases) {
        felbontasx = c.w, felbontasy = c.h, RENDERELESPRECIZITAS = c.precision;
        LehetHDR = c.hdr;
        specialisnemxyminoseglehet = c.fixedShadow;
        felkeszit();
        readViewport();
        EXPECT_EQ(viewport[0], 0);
        EXPECT_EQ(viewport[1], 0);
        EXPECT_EQ(viewport[2], c.first[0]) << c.w << "x" << c.h << " hdr " << int(c.hdr);
        EXPECT_EQ(viewport[3], c.first[1]) << c.w << "x" << c.h << " hdr " << int(c.hdr);
        felkeszit_marad();
        readViewport();
        EXPECT_EQ(viewport[2], c.kept[0]) << c.w << "x" << c.h << " hdr " << int(c.hdr);
        EXPECT_EQ(viewport[3], c.kept[1]) << c.w << "x" << c.h << " hdr " << int(c.hdr);
    }
}

TEST_F(Projection, OnlyFelkeszitClears) {
    glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
    glViewport(0, 0, 800, 600);
    // The window is blue before the calls, and the clear colour is then set to red, so a red pixel
    // afterwards can only come from a clear done by the code under test.
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    felkeszit_marad();
    auto px = vxtest::readPixelsRGB(10, 10, 1, 1);
    // Still blue: felkeszit_marad sets up the view without clearing.
    EXPECT_EQ(px, (std::vector<uint8_t>{0, 0, 255}));
    felkeszit();
    px = vxtest::readPixelsRGB(10, 10, 1, 1);
    EXPECT_EQ(px, (std::vector<uint8_t>{255, 0, 0}));
}

TEST(ModelTint, SetAndClear) {
    ModellSpecialisSzinezes(217, 0.25f, 0.5f, 1.0f);
    EXPECT_EQ(modellekSpecialisSzinezes[217], 1);
    EXPECT_EQ(modellekSpecialisSzinezesR[217], 0.25f);
    EXPECT_EQ(modellekSpecialisSzinezesG[217], 0.5f);
    EXPECT_EQ(modellekSpecialisSzinezesB[217], 1.0f);
    // Model 3999 is tinted as well, so clearing 217 can be shown to touch only its own entry.
    ModellSpecialisSzinezes(3999, 2.0f, 2.0f, 2.0f);
    ModellSpecialisSzinezesTorol(217);
    EXPECT_EQ(modellekSpecialisSzinezes[217], 0);
    EXPECT_EQ(modellekSpecialisSzinezesR[217], 0.0f);
    EXPECT_EQ(modellekSpecialisSzinezesG[217], 0.0f);
    EXPECT_EQ(modellekSpecialisSzinezesB[217], 0.0f);
    EXPECT_EQ(modellekSpecialisSzinezes[3999], 1) << "other models keep their tint";
}
