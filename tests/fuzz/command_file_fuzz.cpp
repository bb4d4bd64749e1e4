// libFuzzer target: arbitrary bytes as "engine.in", read and performed by the
// command step of an engine started as the program starts it (a 320 x 240 GL
// window under Xvfb, a fake clock, the engine's files loaded) in a run tree
// of the show's real content (the generated DATA, linked into a throw-away
// tree), and one whole frame drawn after each input, so that what a command
// leaves behind (models, textures, levels, particles, lights, overlays,
// texts, cameras) reaches the world and the drawing.
//
// Left out, and why:
// - "LA" shuts the engine down and ends the process.
// - "IC" has shader texts compiled and linked by the GL driver: Mesa's
//   software rasteriser reads freed memory inside its own linker when a
//   vertex and a fragment text that do not link together are linked, a
//   fault of the driver and not of the command file.
// The engine keeps its state from input to input (as a driven engine does),
// so a find may need the inputs before it to show again. At its end the
// target prints the longest input and the longest line it performed.
#include <GL/glew.h>
#include <GL/freeglut.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/engine_init.h"
#include "render/frame.h"
#include "show/command_file.h"
#include "show_program.h"

namespace fs = std::filesystem;

namespace {

std::string treeRoot;

// The longest input and the longest line (the bytes between two line ends:
// LF, CR or NUL) that were performed, so that a run can show it reached past
// the lines' bounds.
size_t longestInput = 0, longestLine = 0;

void measure(const uint8_t* data, size_t size) {
    if (size > longestInput) longestInput = size;
    size_t run = 0;
    for (size_t i = 0; i < size; ++i) {
        const uint8_t c = data[i];
        run = c == '\n' || c == '\r' || c == 0 ? 0 : run + 1;
        if (run > longestLine) longestLine = run;
    }
}

// When the fuzzer ends: the run tree goes, and the two lengths are printed
// and, when VEXEL_FUZZ_REPORT names a file (an absolute path: the target
// works in its run tree), written there as "<longest line> <longest input>".
void atEnd() {
    std::error_code ec;
    fs::remove_all(treeRoot, ec);
    std::fprintf(stderr, "command_file_fuzz: longest input performed %zu bytes, longest line %zu bytes\n",
                 longestInput, longestLine);
    if (const char* report = std::getenv("VEXEL_FUZZ_REPORT")) {
        if (FILE* f = std::fopen(report, "w")) {
            std::fprintf(f, "%zu %zu\n", longestLine, longestInput);
            std::fclose(f);
        }
    }
}

// bin/, INFO/ and the generated DATA/ under a fresh folder, DATA's files
// linked (hard links: the engine replaces or deletes the files it writes
// there, never writes into one) or copied where links cannot be made; the
// working directory becomes bin/, as for the program.
void makeRunTree() {
    const fs::path data = fs::path(VEXEL_DIST) / "DATA";
    if (!fs::is_directory(data / "glm")) {
        std::fprintf(stderr, "command_file_fuzz: no generated content in %s (build the target content)\n",
                     data.c_str());
        std::exit(1);
    }
    char root[] = "/tmp/vexel-fuzz-XXXXXX";
    if (!mkdtemp(root)) std::abort();
    treeRoot = root;
    std::atexit(atEnd);
    const fs::path r = root;
    fs::create_directories(r / "bin");
    fs::create_directories(r / "INFO");
    std::error_code ec;
    fs::copy(data, r / "DATA", fs::copy_options::recursive | fs::copy_options::create_hard_links, ec);
    if (ec) {
        fs::remove_all(r / "DATA");
        fs::copy(data, r / "DATA", fs::copy_options::recursive);
    }
    if (chdir((r / "bin").c_str()) != 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    makeRunTree();
    // The engine's console lines are not wanted in the fuzzer's output.
    const int saved = vxtool_silenceStdout();
    vxtool_openShowWindow(320, 240, 1.0 / 30, "vexel-fuzz");
    BrvoLoadEngine();
    vxtool_restoreStdout(saved);
    vx_replyOpenSeconds = 0.05;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size >= 2 && ((data[0] == 'L' && data[1] == 'A') || (data[0] == 'I' && data[1] == 'C'))) return 0;
    measure(data, size);
    FILE* f = std::fopen("engine.in", "wb");
    if (!f) std::abort();
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    FileScriptMainLoop();
    // Every command deletes the file it read.
    if (FILE* left = std::fopen("engine.in", "rb")) {
        std::fclose(left);
        std::abort();
    }
    mindenkeppensyncel = 1;
    BrvoMindentRenderel();
    return 0;
}
