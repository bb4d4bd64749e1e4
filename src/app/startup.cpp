// Process start-up: from the first instruction to the GLUT main loop, in a
// fixed order: working directory, arguments, keyboard grab, polygon pool,
// configuration, display mode, GL strings, callbacks, engine initialisation,
// start-up screen and loading stage.
#include "app/startup.h"

#include "platform_gl.h"
#include <GL/freeglut.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/engine_init.h"
#include "app/main_loop.h"
#include "core/capabilities.h"
#include "core/config_file.h"
#include "core/console.h"
#include "core/core_globals.h"
#include "core/cpu_variant.h"
#include "core/display_mode.h"
#include "core/frame_clock.h"
#include "core/input.h"
#include "core/platform.h"
#include "core/polygon_pool.h"
#include "core/shutdown.h"
#include "resources/file_layer.h"
#include "show/loading_stage.h"
#include "show/startup_screen.h"

namespace {

constexpr int PICTURE_WIDTH = 79;
const int pictureLines[3] = {20, 24, 21};

// One of the three console pictures: a framed band with the engine's name.
void printPicture(int which) {
    static const char fill[3] = {' ', '.', ':'};
    const int lines = pictureLines[which];
    const char* name = "v e x e l";
    const int nameLen = static_cast<int>(strlen(name));
    for (int row = 0; row < lines; ++row) {
        char line[PICTURE_WIDTH + 1];
        const bool edge = row == 0 || row == lines - 1;
        memset(line, edge ? '=' : fill[which], PICTURE_WIDTH);
        line[PICTURE_WIDTH] = '\0';
        if (!edge) line[0] = line[PICTURE_WIDTH - 1] = '|';
        if (row == lines / 2) memcpy(line + (PICTURE_WIDTH - nameLen) / 2, name, nameLen);
        con_printf("%s\n", line);
    }
}

void registerInputCallbacks() {
    glutKeyboardUpFunc(GombElengedg);
    glutJoystickFunc(JoystickIranyithat, 0);
    glutSpecialFunc(GombMegnyom);
    glutSpecialUpFunc(GombElenged);
    if (!BUGFIXMIATT_EGERTELJESENLETILT) {
        glutMotionFunc(EgerMozgat);
        glutMouseFunc(EgerNyomkod);
        glutPassiveMotionFunc(EgerMozgat);
    }
}

}  // namespace

// Argument 1 is compared exactly; argument 0 is kept in exepath.
vxStartArgs vx_parseArguments(int argc, char** argv) {
    vxStartArgs args = {true, false};
    if (argc >= 2 && argv[1]) {
        if (strcmp(argv[1], "CHAIN") == 0) {
            args.chained = true;
            args.picture = false;
        } else if (strcmp(argv[1], "NOLOGO") == 0) {
            args.picture = false;
        }
    }
    snprintf(exepath, sizeof exepath, "%s", argc >= 1 && argv[0] ? argv[0] : "");
    return args;
}

void vx_prepareEngineMemory(const char* mode, int32_t renderSize) {
    ModellekMemoriaElokeszul();
    vx_setModeString(mode);
    RENDERELESPRECIZITAS = renderSize;
    Celllathatosag *= 16.0f;
    KorvonalSzelessegeAlap *= 1.8f;
}

void vx_initGlutAndConfig() {
    con_prefix("e_Int: ");
    con_message("PRE_g_Init... ");
    int glutArgc = 0;
    glutInit(&glutArgc, nullptr);  // GLUT sees none of the program's arguments
    glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE | GLUT_DEPTH);
    vx_life.glutReady = true;

    con_prefix("g_Int: ");
    con_message("Beallitasok alkalmazasa... ");
    vx_readConfig();
    vx_reportGraphicsInterface();
}

void vx_setUpGL() {
    vx_readDriverFacts();
    vx_reportGLVersion();
    vx_reportPixelFormat();

    registerInputCallbacks();
    vx_readScreenSize();

    vx_initExtensionLibrary();  // the swap-control entry point must be known before VSync
    VSync(0);
}

// The start-up sequence up to the start-up screen.
void vx_startEngine(int argc, char** argv) {
    vx_enterOwnFolder();
    vx_consoleCodePageSet();

    szincsere(2);
    srand(vx_clockSeed());
    const int pictureChoice = rand();

    const vxStartArgs args = vx_parseArguments(argc, argv);

    con_printf("\n");
    if (LICENSEDENGINEBUILD_NOLOGO == 0 && args.picture) printPicture(pictureChoice % 3);

    if (!args.chained) AutodetectCpuAndReload();

    con_prefix("e_Int: ");
    // This line is code page 852.
    con_messageAsIs("A grafikus motor elindult (CPU: x86), be\xa0ll\xa1t\xa0sok alkalmaz\xa0sa...");

    vx_openDisplay();
    vx_prepareEngineMemory("1280x1024:32", 1024);
    vx_beforeGlutInit();
    vx_initGlutAndConfig();
    vx_chooseDisplayMode();
    vx_setUpGL();

    glutDisplayFunc(MegjelenitesFunkcio);
    glutIdleFunc(MegjelenitesFunkcio);
    glutKeyboardFunc(GombGepel);

    BrvoLoadEngine();
    engineSzovegStubInicializal();
}

// The program: start-up, the loading stage, then the GLUT main loop, whose
// script step is the show.
int vx_main(int argc, char** argv) {
    vx_startEngine(argc, argv);
    BetoltesSzakasz();
    glutMainLoop();
    return 0;
}
