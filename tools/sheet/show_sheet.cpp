// The show as a viewer sees it, on one page per window size: plays the show
// on a fake clock (fixed seconds per engine frame, so every run draws the
// same frames) in a window of 800 x 600 and of 1024 x 768, keeps the first
// frame at or after every few seconds of show time and writes them, shrunk
// and labelled with their show time and segment, as a contact sheet PNG.
// Run: xvfb-run -a -s "-screen 0 1024x768x24" build/tools/sheet/show_sheet OUTDIR [options]
//   --size WxH     one window size only (default: 800x600, then 1024x768)
//   --every S      seconds of show time between frames (default 6)
//   --from S       first show second (default 0; earlier set-ups run frameless)
//   --to S         last show second (default: the end of the show)
//   --step S       fake-clock seconds per engine frame (default 0.1)
//   --shrink N     thumbnails are the window shrunk N times (default 4)
//   --frames       also write every kept frame at full size
//   --frame-shrink N  ... or shrunk N times (whole blocks averaged)
//   --hashes       also write a digest of every frame shown (not only the
//                  kept ones), to compare two builds' pictures bit for bit
//   --measure      also write, per kept frame, the share of near-white and
//                  near-black pixels and how bright the picture's edges are
// Writes OUTDIR/show-WxH.png (and OUTDIR/WxH-MSSd.png with --frames; M minutes,
// SS seconds, d tenths; with --hashes OUTDIR/hashes-WxH.txt, one line per
// frame: show time, segment, FNV-1a digest of its pixels; with --measure
// OUTDIR/measure-WxH.txt), making OUTDIR when it is missing.
#include <GL/glew.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/core_globals.h"
#include "app/engine_init.h"
#include "render/frame.h"
#include "show/loading_stage.h"
#include "show/show_runner.h"
#include "show/startup_screen.h"
#include "png_file.h"
#include "show_program.h"

namespace {

struct Options {
    std::string out;
    int w = 0, h = 0;  // 0: both sizes
    double every = 6.0, from = 0.0, to = VX_SHOW_END, step = 0.1;
    int shrink = 4;
    bool frames = false;
    int frameShrink = 1;
    bool hashes = false;
    bool measure = false;
};

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
        if (a == "--frames") {
            o.frames = true;
        } else if (a == "--hashes") {
            o.hashes = true;
        } else if (a == "--measure") {
            o.measure = true;
        } else if (a == "--size" && v) {
            if (std::sscanf(v, "%dx%d", &o.w, &o.h) != 2) return false;
            ++i;
        } else if ((a == "--every" || a == "--from" || a == "--to" || a == "--step") && v) {
            double& d = a == "--every" ? o.every : a == "--from" ? o.from : a == "--to" ? o.to : o.step;
            d = std::atof(v);
            ++i;
        } else if (a == "--shrink" && v) {
            o.shrink = std::atoi(v);
            ++i;
        } else if (a == "--frame-shrink" && v) {
            o.frameShrink = std::atoi(v);
            ++i;
        } else if (a[0] != '-' && o.out.empty()) {
            o.out = a;
        } else {
            return false;
        }
    }
    const bool sizeOk = (o.w == 0 && o.h == 0) || (o.w >= 64 && o.h >= 64 && o.w <= 4096 && o.h <= 4096);
    return !o.out.empty() && sizeOk && o.every > 0.0 && o.step > 0.0 && o.from >= 0.0 && o.from < o.to &&
           o.shrink >= 1 && o.shrink <= 16 && o.frameShrink >= 1 && o.frameShrink <= 16;
}

// ---- labels: a 3 x 5 pixel font of the characters a label uses ----------------------
const char* glyph(char c) {
    switch (c) {
    case '0': return "111101101101111";
    case '1': return "010110010010111";
    case '2': return "111001111100111";
    case '3': return "111001111001111";
    case '4': return "101101111001001";
    case '5': return "111100111001111";
    case '6': return "111100111101111";
    case '7': return "111001001001001";
    case '8': return "111101111101111";
    case '9': return "111101111001111";
    case ':': return "000010000010000";
    case '.': return "000000000000010";
    case '#': return "101111101111101";
    default: return "000000000000000";
    }
}

struct Picture {
    int w = 0, h = 0;
    std::vector<uint8_t> rgb;
    uint8_t* at(int x, int y) { return &rgb[(static_cast<size_t>(y) * w + x) * 3]; }
};

void drawText(Picture& p, int x, int y, int scale, const std::string& text) {
    for (const char c : text) {
        const char* g = glyph(c);
        for (int gy = 0; gy < 5; ++gy)
            for (int gx = 0; gx < 3; ++gx)
                if (g[gy * 3 + gx] == '1')
                    for (int dy = 0; dy < scale; ++dy)
                        for (int dx = 0; dx < scale; ++dx) {
                            const int px = x + gx * scale + dx, py = y + gy * scale + dy;
                            if (px >= 0 && py >= 0 && px < p.w && py < p.h) std::memset(p.at(px, py), 255, 3);
                        }
        x += 4 * scale;
    }
}

// "m:ss.s"
std::string showClock(double t) {
    char s[32];
    const int tenths = static_cast<int>(std::floor(t * 10.0 + 0.5));
    std::snprintf(s, sizeof s, "%d:%02d.%d", tenths / 600, tenths / 10 % 60, tenths % 10);
    return s;
}

// ---- measures of a whole frame ---------------------------------------------------------
// Near white: every channel above 94 % (240 of 255); near black: every channel
// below 6 % (15 of 255). Edges: the mean brightness of the outer three rows or
// columns on each side over that of the three just inside them (1.0 = as bright).
struct Measures {
    double white = 0, black = 0, top = 0, bottom = 0, left = 0, right = 0;
};

Measures measure(const std::vector<uint8_t>& rgb, int w, int h) {
    Measures m;
    size_t white = 0, black = 0;
    for (size_t i = 0; i + 2 < rgb.size(); i += 3) {
        const uint8_t r = rgb[i], g = rgb[i + 1], b = rgb[i + 2];
        if (r >= 240 && g >= 240 && b >= 240) ++white;
        if (r <= 15 && g <= 15 && b <= 15) ++black;
    }
    const double n = static_cast<double>(w) * h;
    m.white = white / n;
    m.black = black / n;
    auto band = [&](int x0, int y0, int bw, int bh) {
        double sum = 0;
        for (int y = y0; y < y0 + bh; ++y)
            for (int x = x0; x < x0 + bw; ++x)
                for (int c = 0; c < 3; ++c) sum += rgb[(static_cast<size_t>(y) * w + x) * 3 + c];
        return sum / (3.0 * bw * bh);
    };
    auto ratio = [](double edge, double inside) { return inside > 1.0 ? edge / inside : 1.0; };
    m.top = ratio(band(0, 0, w, 3), band(0, 3, w, 3));
    m.bottom = ratio(band(0, h - 3, w, 3), band(0, h - 6, w, 3));
    m.left = ratio(band(0, 0, 3, h), band(3, 0, 3, h));
    m.right = ratio(band(w - 3, 0, 3, h), band(w - 6, 0, 3, h));
    return m;
}

FILE* measureFile = nullptr;

// ---- the run --------------------------------------------------------------------------
struct Kept {
    double time;
    int segment;
    std::vector<uint8_t> thumb;
};

Options opt;
std::vector<Kept> kept;
double nextMark = 0.0;

// The window's back buffer just before the swap, top row first.
void grab(std::vector<uint8_t>& full) {
    const int w = felbontasx, h = felbontasy;
    full.assign(static_cast<size_t>(w) * h * 3, 0);
    glFinish();
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGB, GL_UNSIGNED_BYTE, full.data());
    // bottom row first -> top row first
    const size_t row = static_cast<size_t>(w) * 3;
    for (int r = 0; r < h / 2; ++r)
        std::swap_ranges(&full[r * row], &full[r * row] + row, &full[(h - 1 - r) * row]);
}

// The grabbed frame shrunk (whole blocks averaged).
std::vector<uint8_t> shrunk(const std::vector<uint8_t>& full) {
    return vxtest::cropAndShrink(full, felbontasx, 0, 0, felbontasx, felbontasy, opt.shrink);
}

uint64_t digest(const std::vector<uint8_t>& bytes) {
    uint64_t h = 1469598103934665603ull;
    for (const uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
    return h;
}

FILE* hashFile = nullptr;

std::string sizeName() { return std::to_string(felbontasx) + "x" + std::to_string(felbontasy); }

void writeSheet() {
    const int tw = felbontasx / opt.shrink, th = felbontasy / opt.shrink;
    const int cols = 10, gap = 4, label = 16;
    const int rows = (static_cast<int>(kept.size()) + cols - 1) / cols;
    Picture sheet;
    sheet.w = cols * (tw + gap) + gap;
    sheet.h = rows * (th + label + gap) + gap;
    sheet.rgb.assign(static_cast<size_t>(sheet.w) * sheet.h * 3, 48);
    for (size_t i = 0; i < kept.size(); ++i) {
        const int x0 = gap + static_cast<int>(i % cols) * (tw + gap);
        const int y0 = gap + static_cast<int>(i / cols) * (th + label + gap);
        drawText(sheet, x0, y0 + 2, 2, showClock(kept[i].time) + " #" + std::to_string(kept[i].segment));
        for (int y = 0; y < th; ++y)
            std::memcpy(sheet.at(x0, y0 + label + y), &kept[i].thumb[static_cast<size_t>(y) * tw * 3], tw * 3);
    }
    const std::string path = opt.out + "/show-" + sizeName() + ".png";
    if (!vxtest::writePNG(path, sheet.w, sheet.h, sheet.rgb)) std::fprintf(stderr, "show_sheet: cannot write %s\n", path.c_str());
    else std::fprintf(stderr, "show_sheet: %s (%zu frames)\n", path.c_str(), kept.size());
}

void frameStep(const char* step) {
    if (std::strcmp(step, "swap") != 0) return;
    const ShowState* s = vx_showRunning();
    const int seg = vx_showSegment();
    if (!s || seg < 1) return;
    const double t = vx_showTime(*s);
    if (t > opt.to) {  // past the last second asked for: the rest is not played
        if (hashFile) std::fclose(hashFile);
        writeSheet();
        std::fflush(nullptr);
        _exit(0);
    }
    std::vector<uint8_t> full;
    if (hashFile && t >= opt.from) {
        grab(full);
        std::fprintf(hashFile, "%s #%d %016llx\n", showClock(t).c_str(), seg,
                     static_cast<unsigned long long>(digest(full)));
    }
    if (t < nextMark) return;
    while (nextMark <= t) nextMark += opt.every;
    if (full.empty()) grab(full);
    kept.push_back({t, seg, shrunk(full)});
    if (measureFile) {
        const Measures m = measure(full, felbontasx, felbontasy);
        std::fprintf(measureFile, "%s #%d  white %5.2f %%  black %5.2f %%  edges top %.2f bottom %.2f left %.2f right %.2f\n",
                     showClock(t).c_str(), seg, m.white * 100, m.black * 100, m.top, m.bottom, m.left, m.right);
        std::fflush(measureFile);
    }
    if (opt.frames) {
        const int tenths = static_cast<int>(std::floor(t * 10.0 + 0.5));
        char name[64];
        std::snprintf(name, sizeof name, "/%s-%d%02d%d.png", sizeName().c_str(), tenths / 600, tenths / 10 % 60, tenths % 10);
        const int n = opt.frameShrink;
        if (n == 1) vxtest::writePNG(opt.out + name, felbontasx, felbontasy, full);
        else
            vxtest::writePNG(opt.out + name, felbontasx / n, felbontasy / n,
                             vxtest::cropAndShrink(full, felbontasx, 0, 0, felbontasx / n * n, felbontasy / n * n, n));
    }
}

void showEnded() {}

int playAt(int w, int h) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // the fake clock runs ahead of any music
    if (!vxtool_enterRunTree("show_sheet")) return 1;
    const int console = vxtool_silenceStdout();
    vxtool_openShowWindow(w, h, opt.step, "show_sheet");
    if (felbontasx != w || felbontasy != h) {
        vxtool_restoreStdout(console);
        std::fprintf(stderr, "show_sheet: the window is %dx%d, not %dx%d (is the X screen large enough?)\n",
                     felbontasx, felbontasy, w, h);
        return 1;
    }
    if (opt.measure) {
        measureFile = std::fopen((opt.out + "/measure-" + sizeName() + ".txt").c_str(), "w");
        if (!measureFile) std::fprintf(stderr, "show_sheet: cannot write the measures in %s\n", opt.out.c_str());
    }
    BrvoLoadEngine();
    engineSzovegStubInicializal();
    BetoltesSzakasz();

    int last = VX_SHOW_SEGMENTS;
    for (int seg = 1; seg <= VX_SHOW_SEGMENTS; ++seg)
        if (VX_SHOW_TIMELINE[seg - 1].end > opt.to) {
            last = seg;
            break;
        }
    nextMark = opt.from;
    if (opt.hashes) {
        const std::string path = opt.out + "/hashes-" + sizeName() + ".txt";
        hashFile = std::fopen(path.c_str(), "w");
        if (!hashFile) std::fprintf(stderr, "show_sheet: cannot write %s\n", path.c_str());
    }
    vx_frameTrace = frameStep;
    vx_showOptions = {opt.from, last, showEnded};
    ScriptMainLoop();
    vx_frameTrace = nullptr;
    if (hashFile) std::fclose(hashFile);
    hashFile = nullptr;
    vxtool_restoreStdout(console);
    writeSheet();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (!parse(argc, argv, opt)) {
        std::fprintf(stderr,
                     "usage: %s OUTDIR [--size WxH] [--every s] [--from s] [--to s] [--step s] [--shrink n] [--frames]"
                     " [--frame-shrink n] [--hashes] [--measure]\n",
                     argv[0]);
        return 2;
    }
    // The output folder is taken as given, relative to where the tool started.
    if (opt.out[0] != '/') {
        char cwd[4096];
        if (!getcwd(cwd, sizeof cwd)) return 1;
        opt.out = std::string(cwd) + "/" + opt.out;
    }
    std::error_code made;
    std::filesystem::create_directories(opt.out, made);
    if (made) {
        std::fprintf(stderr, "show_sheet: cannot make %s: %s\n", opt.out.c_str(), made.message().c_str());
        return 1;
    }
    if (opt.w) return playAt(opt.w, opt.h);
    // The engine's state is global: each size plays in a process of its own.
    static const int sizes[][2] = {{800, 600}, {1024, 768}};
    int status = 0;
    for (const auto& s : sizes) {
        const pid_t pid = fork();
        if (pid < 0) return 1;
        if (pid == 0) _exit(playAt(s[0], s[1]));
        int st = 0;
        waitpid(pid, &st, 0);
        if (!WIFEXITED(st) || WEXITSTATUS(st) != 0) status = 1;
    }
    return status;
}
