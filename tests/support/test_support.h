// Shared helpers for the engine's tests: a throw-away run tree to work in,
// stdout capture, fixture paths, a lazily created GLUT window for tests that
// need a GL context, and PNG read/write for golden-image comparisons.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

#include "png_file.h"

namespace vxtest {

// A temporary run tree (bin/, DATA/{glm,tex,engine,map,aud,shd,config}, INFO/)
// made with mkdtemp; the constructor changes into bin/ so that the engine's
// "../DATA/" and "../INFO/" paths land inside it. The destructor changes
// back and removes the tree; a tree whose test ends the process through
// exit() (the engine's shutdown) is removed as the process exits.
class RunTree {
public:
    RunTree();
    ~RunTree();
    RunTree(const RunTree&) = delete;
    RunTree& operator=(const RunTree&) = delete;

    const std::string& root() const { return root_; }
    // Path of a file relative to the tree's root, e.g. path("DATA/tex/a.tga").
    std::string path(const std::string& rel) const { return root_ + "/" + rel; }
    // Writes bytes to a file relative to the root (folders must exist).
    void write(const std::string& rel, const std::string& bytes) const;
    // Copies a file from tests/fixtures into the tree.
    void copyFixture(const std::string& fixture, const std::string& rel) const;
    // Copies the tests' tiny level (tests/fixtures/level): the landscape
    // "kispalya" with its level grid, and the models the grid names.
    void copyLevelFixture() const;

private:
    std::string root_;
    std::string oldCwd_;
};

// Absolute path of a file under tests/fixtures.
std::string fixturePath(const std::string& name);

// The console text without its ANSI colour sequences, so texts and their
// columns can be compared.
std::string plainText(const std::string& s);

// Reads a whole file; empty string when it cannot be opened.
std::string readFile(const std::string& path);
bool fileExists(const std::string& path);

// Captures everything written to file descriptor 1 (stdout, C and C++
// streams both) between construction and take().
class StdoutCapture {
public:
    StdoutCapture();
    ~StdoutCapture();
    std::string take();

private:
    int savedFd_ = -1;
    std::string tmpPath_;
    bool taken_ = false;
};

// Creates (once per process) an 800 x 600 RGBA double-buffered GLUT window
// with a depth buffer, makes it current and initialises GLEW. Fails the
// calling test when no X display is reachable.
void ensureGLWindow();

// A GL window and a quiet engine: the window (made once), then the polygon
// pool and the engine's own files loaded with their console lines dropped.
// What a test sets before (sizes, GL strings, the clock) is kept.
void loadEngineQuietly();

// The engine as the program has it before the show's content loads: the GL
// window, the fake clock at `clockStep` seconds a frame (set before the
// engine load, which seeds rand from it), the polygon pool and the engine's
// own files, loaded with their console lines captured.
void startEngineOnFakeClock(double clockStep);

// A private Xvfb server with one screen of the given geometry (for example
// "800x600x24"), started with -displayfd; display() is empty when it did not
// start. The destructor stops it.
class PrivateX {
public:
    explicit PrivateX(const char* screen);
    ~PrivateX();
    PrivateX(const PrivateX&) = delete;
    PrivateX& operator=(const PrivateX&) = delete;
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

// An uncompressed 24-bit TGA of size x size pixels, top row first; f(x, y,
// rgb) paints each pixel.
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

// A w x h nearest-filtered RGB texture from top-row-first bytes, made the
// GL texture of the engine's texture slot `slot`.
void slotTexture(uint32_t slot, int w, int h, const std::vector<uint8_t>& rgb);

// Reads back the current read buffer as top-row-first RGB bytes.
std::vector<uint8_t> readPixelsRGB(int x, int y, int w, int h);

// PNG helpers (8-bit RGB, top row first): writePNG, readPNG and
// cropAndShrink, shared with the tools (png_file.h).

// The back buffer of the current window (the test window is never mapped, so
// the software renderer keeps each frame there), top row first.
std::vector<uint8_t> grabBackBuffer(int x, int y, int w, int h);

// Where two RGB pictures of the same size (w pixels wide) differ: the pixels
// whose three channel differences add up to more than `threshold`, counted
// within the rectangle [x0, x1) x [y0, y1) of buffer rows and columns (the
// whole picture when none is given), and the centre of those pixels.
struct PixelRect {
    int x0, y0, x1, y1;
};
struct PixelChange {
    int count = 0;
    double x = 0, y = 0;
};
PixelChange changedPixels(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int w, int threshold);
PixelChange changedPixels(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int w, int threshold,
                          PixelRect within);

// Compares a top-row-first RGB picture with tests/fixtures/golden/<name>.png.
// The software renderer draws bit-identical pictures run to run, so the
// comparison is tight: at most 8 channels may differ by more than 2 and the
// mean difference per channel must stay below 0.2. On a mismatch the test
// fails with where the pictures differ, and the picture and an amplified
// difference are written to <build>/golden-diff/<name>.{actual,diff}.png.
// With VEXEL_UPDATE_GOLDEN=1 the golden picture is rewritten instead and the
// test is marked skipped; look at the picture before committing it.
void expectMatchesGolden(const std::string& name, int w, int h, const std::vector<uint8_t>& rgb);

}  // namespace vxtest
