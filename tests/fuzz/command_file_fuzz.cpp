// libFuzzer target: arbitrary bytes as "engine.in", read and performed by the
// command step of an engine that runs in a GL window (under Xvfb) in a
// throw-away run tree. Left out: "LA" (shutdown, which ends the process) and
// "IC" (shader texts compiled and linked by the GL driver: Mesa's software
// renderer reads freed memory inside its linker when two texts do not link,
// which is the driver's fault, not the command file's).
#include <GL/glew.h>
#include <GL/freeglut.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/engine_init.h"
#include "core/polygon_pool.h"
#include "show/command_file.h"

namespace {

std::string treeRoot;

// The run tree goes when the fuzzer ends.
void removeRunTree() {
    std::error_code ec;
    std::filesystem::remove_all(treeRoot, ec);
}

// bin/, DATA/ (with its usual folders) and INFO/ under a fresh folder; the
// working directory becomes bin/, as for the program.
void makeRunTree() {
    char root[] = "/tmp/vexel-fuzz-XXXXXX";
    if (!mkdtemp(root)) std::abort();
    const std::string r = root;
    treeRoot = r;
    std::atexit(removeRunTree);
    for (const char* sub : {"/bin", "/DATA", "/DATA/glm", "/DATA/tex", "/DATA/engine", "/DATA/map",
                            "/DATA/map/palya", "/DATA/aud", "/DATA/shd", "/INFO"})
        mkdir((r + sub).c_str(), 0700);
    if (chdir((r + "/bin").c_str()) != 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    makeRunTree();
    int argc = 1;
    char arg0[] = "vexel-fuzz";
    char* argv[] = {arg0, nullptr};
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowSize(320, 240);
    glutCreateWindow("vexel-fuzz");
    glewExperimental = GL_TRUE;
    glewInit();
    // The engine's console lines are not wanted in the fuzzer's output.
    const int saved = dup(1);
    const int devnull = open("/dev/null", O_WRONLY);
    dup2(devnull, 1);
    ModellekMemoriaElokeszul();
    BrvoLoadEngine();
    fflush(stdout);
    dup2(saved, 1);
    close(devnull);
    close(saved);
    vx_replyOpenSeconds = 0.05;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size >= 2 && ((data[0] == 'L' && data[1] == 'A') || (data[0] == 'I' && data[1] == 'C'))) return 0;
    FILE* f = std::fopen("engine.in", "wb");
    if (!f) std::abort();
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    FileScriptMainLoop();
    // Every command deletes the file it read.
    if (std::fopen("engine.in", "rb")) std::abort();
    mindenkeppensyncel = 1;
    return 0;
}
