// The Windows platform layer under wine: console attributes, registry reads,
// the multimedia command texts, the extension table against the real GL of
// wine (llvmpipe underneath), swap control, the gamma ramp, the off-screen
// buffer and the Esc poll.
#include <gtest/gtest.h>

#include "windows_platform.h"

#include <GL/freeglut.h>
#include <mmsystem.h>

#include <cstdio>
#include <cstring>
#include <direct.h>
#include <fstream>
#include <io.h>
#include <sstream>
#include <string>
#include <vector>

#include "app/startup.h"
#include "core/capabilities.h"
#include "core/config_file.h"
#include "core/console.h"
#include "core/core_globals.h"
#include "core/cpu_variant.h"
#include "core/platform.h"
#include "render/post_processing.h"
#include "render/model_pass.h"

namespace {

// ---- console --------------------------------------------------------------------

TEST(Console, ColourCodesMapToTheirAttributes) {
    // Codes 1 to 7 each have an attribute; 0, 8 and -3 lie outside that range and give -1.
    const struct {
        int code, attribute;
    } cases[] = {{1, 0x74}, {2, 0x0F}, {3, 0x07}, {4, 0x08}, {5, 0x0C},
                 {6, 0x02}, {7, 0x01}, {0, -1},   {8, -1},   {-3, -1}};
    for (const auto& c : cases) EXPECT_EQ(vx_consoleAttribute(c.code), c.attribute) << "code " << c.code;

    // Read back where wine gives this process a real console (not when the
    // output is redirected: then the calls fail and the text goes on plain).
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    CONSOLE_SCREEN_BUFFER_INFO info;
    // GetConsoleScreenBufferInfo fails when standard output is redirected, and then the attributes
    // cannot be read back.
    if (!GetConsoleScreenBufferInfo(out, &info)) {
        szincsere(5);  // must not fail or block without a console
        return;
    }
    // Each code is set through szincsere and read back from the console itself, so the table and
    // what reaches the console are checked against each other.
    for (int code = 1; code <= 7; ++code) {
        szincsere(code);
        ASSERT_TRUE(GetConsoleScreenBufferInfo(out, &info));
        // Only the low byte holds the text and background colours; the higher bits of wAttributes
        // carry other flags.
        EXPECT_EQ(info.wAttributes & 0xFF, vx_consoleAttribute(code)) << "code " << code;
    }
    szincsere(9);  // no change
    // 0x01 is the attribute listed for code 7, the last code set before 9.
    EXPECT_EQ(info.wAttributes & 0xFF, 0x01);
    szincsere(3);
}

// Everything run() writes to standard output, as bytes.
std::string captureStdout(void (*run)()) {
    char dir[MAX_PATH], path[MAX_PATH];
    GetTempPathA(sizeof dir, dir);
    // With 0 as its number, GetTempFileNameA picks a unique name and creates the file empty.
    GetTempFileNameA(dir, "vxo", 0, path);
    fflush(stdout);
    // A duplicate of the real standard output descriptor, put back under stdout's number after
    // run().
    const int saved = _dup(_fileno(stdout));
    // freopen points the stdout stream, and so its descriptor, at the file. If it fails, run() is
    // never called and nothing is captured.
    if (!freopen(path, "wb", stdout)) return "";
    run();
    fflush(stdout);
    _dup2(saved, _fileno(stdout));
    _close(saved);
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // The stream is closed before DeleteFileA, because Windows does not delete a file that is
    // still open this way.
    in.close();
    DeleteFileA(path);
    return text.str();
}

// Texts given in ISO-8859-2 reach the console in code page 852; the lines
// given in the console's bytes already pass unchanged.
TEST(Console, TextsReachTheConsoleInCodePage852) {
    const struct {
        const char* iso;
        const char* cp852;
    } letters[] = {{"\xe1\xe9\xed\xf3\xfa", "\xa0\x82\xa1\xa2\xa3"},  // a e i o u acute
                   {"\xf6\xfc\xf5\xfb", "\x94\x81\x8b\xfb"},          // o u diaeresis, double acute
                   {"\xc1\xc9\xcd\xd3\xda", "\xb5\x90\xd6\xe0\xe9"},  // capitals
                   {"\xd6\xdc\xd5\xdb", "\x99\x9a\x8a\xeb"},
                   {"ASCII 0-9 [OK]", "ASCII 0-9 [OK]"}};
    for (const auto& l : letters) {
        std::string text = l.iso;
        // Converted in place with the length unchanged, so the whole string compares with the code
        // page 852 bytes.
        vx_toConsoleCodePage(&text[0], text.size());
        EXPECT_EQ(text, l.cp852) << l.iso;
    }
    // Three routes to the console: con_message converts its text, con_messageAsIs passes it on as
    // given, and con_printf converts what its format makes.
    const std::string out = captureStdout([] {
        con_message("Ablakok bez\xe1r\xe1sa...");
        con_messageAsIs("be\xa0ll\xa1t\xa0sok");
        con_printf("|%s|\n", "gyors\xedt\xe1s");
    });
    // The three texts arrive back to back, so con_message and con_messageAsIs add no line end of
    // their own.
    EXPECT_EQ(out, "Ablakok bez\xa0r\xa0sa...be\xa0ll\xa1t\xa0sok|gyors\xa1t\xa0s|\n");
}

// The console shows the texts in code page 852 while the program runs, and
// gets its own code page back at the end, also when the process simply ends.
TEST(Console, CodePage852WhileRunningTheOwnOneAfter) {
    // Where wine gives the tests no console (output into a pipe) they make
    // one of their own, and leave it again at the end.
    const bool ownConsole = GetConsoleOutputCP() == 0;
    // A process without a console detaches and makes a fresh one, so the code page calls below
    // have a console to act on.
    if (ownConsole) {
        FreeConsole();
        ASSERT_TRUE(AllocConsole()) << "no console for this process";
    }
    // A known starting code page, so the value given back can be checked.
    ASSERT_TRUE(SetConsoleOutputCP(437));
    vx_consoleCodePageSet();
    EXPECT_EQ(GetConsoleOutputCP(), 852u);
    vx_consoleCodePageSet();  // a second start keeps the first one's code page to give back
    vx_consoleCodePageRestore();
    EXPECT_EQ(GetConsoleOutputCP(), 437u);
    vx_consoleCodePageRestore();  // given back once
    EXPECT_EQ(GetConsoleOutputCP(), 437u);

    SetConsoleOutputCP(1252);
    // The child sets code page 852 and leaves through exit(), which runs its exit handlers.
    // _exit(3) skips them and marks a failed set with a status of its own.
    EXPECT_EXIT(
        {
            vx_consoleCodePageSet();
            if (GetConsoleOutputCP() != 852) _exit(3);
            exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    // The child shares this console, so the parent sees the code page the child left behind; 1252
    // means the child's exit gave it back.
    EXPECT_EQ(GetConsoleOutputCP(), 1252u) << "the process that ended gave the code page back";
    if (ownConsole) FreeConsole();
}

// ---- start-up ---------------------------------------------------------------------

TEST(Startup, GraphicsInterfaceLines) {
    const struct {
        uint8_t api;
        const char* line;
    } cases[] = {{0, "API=OpenGL "},
                 {1, "API=Direct3D (experimental/kiserleti) "},
                 {2, "API=3dfx Glide "},
                 {3, "API=Software "},
                 {4, nullptr},
                 {255, nullptr}};
    // A null line is compared as "(none)" on both sides, so one EXPECT_STREQ covers both the texts
    // and the missing ones.
    for (const auto& c : cases) {
        const char* line = vx_graphicsInterfaceLine(c.api);
        EXPECT_STREQ(line ? line : "(none)", c.line ? c.line : "(none)") << int(c.api);
    }
}

// The configuration's interface and display mode, then the interface line's
// effects on the settings.
TEST(Startup, InterfaceEffectsAfterTheConfiguration) {
    char previous[MAX_PATH], tmp[MAX_PATH];
    ASSERT_TRUE(_getcwd(previous, sizeof previous));
    GetTempPathA(sizeof tmp, tmp);
    const std::string root = std::string(tmp) + "vexel-cfg-" + std::to_string(GetCurrentProcessId());
    // root\run is the working directory and root\INFO sits beside it, so "..\\INFO\\config.nfo"
    // lands in this tree; the process id keeps concurrent runs apart.
    for (const char* dir : {"", "\\run", "\\INFO"}) CreateDirectoryA((root + dir).c_str(), nullptr);
    ASSERT_EQ(_chdir((root + "\\run").c_str()), 0);
    const struct {
        const char* config;
        const char* mode;
        uint8_t resolutionSwitch, celShading, postProcessing;
        float outline;
    } cases[] = {
        {"1\n3\n1\n0\n", "1024x768:32", 1, 1, 1, 480.0f},
        {"2\n3\n1\n0\n", "1024x768:32", 0, 0, 255, 480.0f},  // glow and cel shading forbidden
        {"3\n5\n1\n0\n", "1280x960:32", 0, 1, 255, 0.0f},    // no 16-bit mode 5; no outlines
        {"3\n1\n1\n0\n", "800x600:16", 0, 1, 255, 0.0f},
        {"4\n3\n1\n0\n", "320x240:16", 0, 0, 255, 480.0f},   // software
    };
    // Each case writes its own configuration, then resets the mode to "1280x1024:32", which no
    // case expects. The settings go back to fixed values, so a setting the code leaves alone shows
    // its start value in the checks.
    for (const auto& c : cases) {
        FILE* f = fopen("..\\INFO\\config.nfo", "wb");
        ASSERT_TRUE(f);
        fputs(c.config, f);
        fclose(f);
        vx_setModeString("1280x1024:32");
        NINCSFELBONTASALLITAS = 1;
        VanCellShading = 1;
        LehetHDR = 1;
        Celllathatosag = 480.0f;
        szoftveresvideokartya = 0;
        captureStdout([] {
            vx_readConfig();
            vx_reportGraphicsInterface();
        });
        EXPECT_STREQ(felbontaslegyen, c.mode) << c.config;
        EXPECT_EQ(NINCSFELBONTASALLITAS, c.resolutionSwitch) << c.config;
        EXPECT_EQ(VanCellShading, c.celShading) << c.config;
        EXPECT_EQ(LehetHDR, c.postProcessing) << c.config;
        EXPECT_EQ(Celllathatosag, c.outline) << c.config;
    }
    _chdir(previous);
}

// ---- processor-variant hand-over ----------------------------------------------------

// The processor's name comes from the registry, like the registry reader's.
TEST(HandOver, ProcessorNameFromTheRegistry) {
    char fromRegistry[255], name[VX_CPU_NAME];
    RegKulcsMegnez("HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0", "ProcessorNameString", fromRegistry);
    // Filled with 'x' first, so a name left unwritten or unterminated does not compare equal to
    // the registry's.
    memset(name, 'x', sizeof name);
    brvo_cpu_megnez(name);
    EXPECT_STREQ(name, fromRegistry);
    EXPECT_GT(strlen(name), 0u);
}

// A build is started as a process of its own with the argument list
// {file, "CHAIN"} and waited for; this test program plays the build (see main).
TEST(HandOver, StartsTheBuildWithChainAndWaits) {
    char previous[MAX_PATH], tmp[MAX_PATH], self[MAX_PATH];
    ASSERT_TRUE(_getcwd(previous, sizeof previous));
    GetModuleFileNameA(nullptr, self, sizeof self);
    GetTempPathA(sizeof tmp, tmp);
    const std::string dir = std::string(tmp) + "vexel-chain-" + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(dir.c_str(), nullptr);
    ASSERT_EQ(_chdir(dir.c_str()), 0);
    // The copy is this program, whose main writes chain.txt when its first argument is "CHAIN".
    ASSERT_TRUE(CopyFileA(self, "vexel_SSE2.exe", FALSE));
    // An old chain.txt is removed, so only the build started here can produce the line read below.
    DeleteFileA("chain.txt");
    // No vexel_MMX.exe exists in this folder, so nothing can be started.
    EXPECT_FALSE(vx_startBuildAndWait("vexel_MMX.exe")) << "no such build";
    // True although the started program ends with status 3, so the result does not hang on the
    // build's exit status.
    EXPECT_TRUE(vx_startBuildAndWait("vexel_SSE2.exe"));
    std::ifstream seen("chain.txt");  // written by the started build before it ended
    std::string args;
    std::getline(seen, args);
    // main writes each argument followed by '|': argv[0] "vexel_SSE2.exe" and argv[1] "CHAIN" give
    // "vexel_SSE2.exe|CHAIN|".
    EXPECT_EQ(args, "vexel_SSE2.exe|CHAIN|");
    seen.close();
    DeleteFileA("chain.txt");
    DeleteFileA("vexel_SSE2.exe");
    _chdir(previous);
}

// ---- registry ---------------------------------------------------------------------

const char* const CPU_KEY = "HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0";
const char* const TEST_KEY = "Software\\vexel-platform-test";

TEST(Registry, ReadsTheProcessorName) {
    char out[255];
    memset(out, 'x', sizeof out);
    RegKulcsMegnez(CPU_KEY, "ProcessorNameString", out);
    EXPECT_GT(strlen(out), 0u);
    EXPECT_LT(strlen(out), 255u);
}

TEST(Registry, MissingKeyOrValueGivesAnEmptyText) {
    const struct {
        const char* key;
        const char* value;
    } cases[] = {{"HARDWARE\\DESCRIPTION\\System\\NoSuchKey", "ProcessorNameString"},
                 {CPU_KEY, "NoSuchValue"}};
    for (const auto& c : cases) {
        char out[255];
        memset(out, 'x', sizeof out);  // what a failed query used to leave behind
        RegKulcsMegnez(c.key, c.value, out);
        EXPECT_STREQ(out, "") << c.key << " / " << c.value;
    }
}

TEST(Registry, LongValuesAreCutAt254Bytes) {
    HKEY h;
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, TEST_KEY, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &h,
                              nullptr),
              ERROR_SUCCESS);
    // The 300 bytes must come back cut to 254, while the 254 bytes and "short" come back whole.
    const std::string longText(300, 'a'), exact(254, 'b'), shortText = "short";
    for (const std::string* s : {&longText, &exact, &shortText}) {
        // The size counts the terminating zero, as REG_SZ data carries it.
        ASSERT_EQ(RegSetValueExA(h, "Text", 0, REG_SZ, reinterpret_cast<const BYTE*>(s->c_str()),
                                 static_cast<DWORD>(s->size() + 1)),
                  ERROR_SUCCESS);
        // One byte larger than the 255 bytes the reader may use, so out[255] stays a sentinel.
        char out[256];
        memset(out, 'x', sizeof out);
        RegKulcsMegnez(TEST_KEY, "Text", out);
        EXPECT_EQ(std::string(out), s->substr(0, 254));
        EXPECT_EQ(out[255], 'x') << "wrote past the 255 bytes of out";
    }
    RegCloseKey(h);
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, TEST_KEY);
}

// ---- multimedia commands ------------------------------------------------------------

std::vector<std::string> sent;
// Put in place of the MCI call in SetUp, so commands are collected in sent instead of being sent.
void record(const char* command) { sent.push_back(command); }

// A private folder tree: <tmp>/run/ is the working directory, with
// ../DATA/aud/ and ../DATA/engine/ beside it.
class Music : public ::testing::Test {
protected:
    char previous[MAX_PATH] = {};
    std::string root;

    void SetUp() override {
        ASSERT_TRUE(_getcwd(previous, sizeof previous));
        char tmp[MAX_PATH];
        GetTempPathA(sizeof tmp, tmp);
        root = std::string(tmp) + "vexel-mci-" + std::to_string(GetCurrentProcessId());
        for (const char* dir : {"", "\\run", "\\DATA", "\\DATA\\aud", "\\DATA\\engine"})
            CreateDirectoryA((root + dir).c_str(), nullptr);
        // Empty files, because only whether a name exists matters to the commands built; each case
        // below names one of them or a missing one.
        for (const char* f : {"\\run\\here.wav", "\\DATA\\aud\\kavrel.mp3", "\\DATA\\aud\\kavrel.ogg",
                              "\\DATA\\aud\\betoltz.ogg", "\\DATA\\aud\\a.ogg", "\\DATA\\aud\\loud.ogg",
                              "\\DATA\\aud\\theme.MID", "\\DATA\\aud\\song.flac", "\\DATA\\aud\\two words.ogg",
                              "\\DATA\\aud\\q\"uote.mp3", "\\DATA\\engine\\boot.ogg"})
            fclose(fopen((root + f).c_str(), "wb"));
        ASSERT_EQ(_chdir((root + "\\run").c_str()), 0);
        sent.clear();
        vx_mciSend = record;
        // Sound is on for every test of the fixture; NothingIsSentWhenSoundIsOff turns it off
        // itself.
        Hanglehet = 1;
    }
    void TearDown() override { _chdir(previous); }
};

// kavrel.mp3 exists next to kavrel.ogg and is opened as mp3. betoltz.mp3 is missing, and
// betoltz.ogg is opened. a.mp3 and loud.MP3 have no file, so only their close is sent.
TEST_F(Music, CommandTexts) {
    using Texts = std::vector<std::string>;
    // Each case runs one call and lists the exact commands it must send. Every HangfileLejatszik
    // case starts with "close" of its alias, also when nothing is opened afterwards.
    const struct {
        const char* what;
        void (*run)();
        Texts expected;
    } cases[] = {
        {"looped channel from the audio folder", [] { HangfileLejatszik("kavrel.mp3", 3, true); },
         {"close 3", "open ..\\DATA\\aud\\kavrel.mp3 type MPEGVideo alias 3", "play 3 repeat"}},
        {"an mp3 name plays the ogg beside it", [] { HangfileLejatszik("betoltz.mp3", 2, true); },
         {"close 2", "open ..\\DATA\\aud\\betoltz.ogg type MPEGVideo alias 2", "play 2 repeat"}},
        {"five characters keep their ending", [] { HangfileLejatszik("a.mp3", 2, false); }, {"close 2"}},
        {"only a lower-case ending turns", [] { HangfileLejatszik("loud.MP3", 2, false); }, {"close 2"}},
        {"file beside the program, played once", [] { HangfileLejatszik("here.wav", 12, false); },
         {"close 12", "open here.wav type waveaudio alias 12", "play 12"}},
        {"engine folder", [] { HangfileLejatszik("boot.ogg", 0, false); },
         {"close 0", "open ..\\DATA\\engine\\boot.ogg type MPEGVideo alias 0", "play 0"}},
        {"sequencer by name", [] { HangfileLejatszik("theme.MID", 1, false); },
         {"close 1", "open ..\\DATA\\aud\\theme.MID type sequencer alias 1", "play 1"}},
        {"unknown type opens nothing", [] { HangfileLejatszik("song.flac", 2, false); }, {"close 2"}},
        {"missing file opens nothing", [] { HangfileLejatszik("nowhere.mp3", 2, true); }, {"close 2"}},
        {"a blank keeps the path one word", [] { HangfileLejatszik("two words.ogg", 4, false); },
         {"close 4", "open \"..\\DATA\\aud\\two words.ogg\" type MPEGVideo alias 4", "play 4"}},
        {"a quote in the name is refused", [] { HangfileLejatszik("q\"uote.mp3", 4, false); }, {"close 4"}},
        {"music twice under one alias", [] {
             // Both calls use the alias aaa and send no close first.
             ZeneLejatszik("kavrel.mp3");
             // boot.ogg is found in the engine folder, as in the HangfileLejatszik case above.
             ZeneLejatszik("boot.ogg");
         },
         {"open ..\\DATA\\aud\\kavrel.mp3 type MPEGVideo alias aaa", "play aaa",
          "open ..\\DATA\\engine\\boot.ogg type MPEGVideo alias aaa", "play aaa"}},
        {"single commands", [] {
             MMLejatszik("7");
             MMVegtelen("7");
             MMSzunetel("7");
             MMFolytat("7");
             MMTorol("7");
         },
         {"play 7", "play 7 repeat", "pause 7", "resume 7", "close 7"}},
    };
    for (const auto& c : cases) {
        sent.clear();
        c.run();
        EXPECT_EQ(sent, c.expected) << c.what;
    }
    // MMBetolt fails for kavrel.flac, for which no file was made, and succeeds for kavrel.mp3,
    // which exists.
    EXPECT_FALSE(MMBetolt("kavrel.flac", "9"));
    EXPECT_TRUE(MMBetolt("kavrel.mp3", "9"));
}

TEST_F(Music, NothingIsSentWhenSoundIsOff) {
    // With Hanglehet at 0, not even the close that each play call otherwise starts with is sent.
    Hanglehet = 0;
    HangfileLejatszik("kavrel.mp3", 3, true);
    ZeneLejatszik("kavrel.mp3");
    EXPECT_TRUE(sent.empty());
}

// Once through the real interface: an empty file cannot be played, and the
// answer is not examined, so nothing may fail or hang.
TEST_F(Music, RealInterfaceTakesTheCommands) {
    // A lambda without captures converts to the plain function pointer vx_mciSend holds. The
    // answer of the real call is ignored.
    vx_mciSend = [](const char* command) { mciSendStringA(command, nullptr, 0, nullptr); };
    HangfileLejatszik("here.wav", 5, false);
    MMTorol("5");
    SUCCEED();
}

// ---- gamma ramp ---------------------------------------------------------------------

int rampCalls = 0;
uint16_t lastRamp[3][256];
// Put in place of the driver's gamma call: counts the calls and keeps the last ramp.
BOOL WINAPI recordRamp(HDC, LPVOID ramp) {
    ++rampCalls;
    memcpy(lastRamp, ramp, sizeof lastRamp);
    return TRUE;
}

TEST(Gamma, RampValues) {
    uint16_t ramp[256];
    vx_gammaRampFor(0.625, ramp);  // the identity
    // Entry i is i * 257, which spreads 0..255 over the full 16-bit range: 255 * 257 = 65535.
    for (int i = 0; i < 256; ++i) ASSERT_EQ(ramp[i], i * 257) << i;
    vx_gammaRampFor(1.0, ramp);
    EXPECT_EQ(ramp[0], 0);
    EXPECT_EQ(ramp[1], 2052);
    EXPECT_EQ(ramp[128], 42598);
    EXPECT_EQ(ramp[255], 65535);
}

TEST(Gamma, SameValueTwiceSetsTheRampOnce) {
    // The recorder takes the driver call's place and is reset at the end, so later tests do not
    // reach it.
    wglSetDeviceGammaRamp3DFX = recordRamp;
    rampCalls = 0;
    TDFX_setgamma(1.0);
    // The same value as the call before, so no second ramp is set.
    TDFX_setgamma(1.0);
    EXPECT_EQ(rampCalls, 1);
    // Blue row, entry 1: the same 2052 that the 1.0 ramp has in entry 1.
    EXPECT_EQ(lastRamp[2][1], 2052) << "blue gets the same entries";
    TDFX_setgamma(0.625);
    EXPECT_EQ(rampCalls, 2);
    // Red row, entry 1 of the identity ramp: 1 * 257.
    EXPECT_EQ(lastRamp[0][1], 257);
    wglSetDeviceGammaRamp3DFX = nullptr;
}

// ---- the extension table -------------------------------------------------------------

vxWglExtensions everything() {
    // Value-initialised first, so every field not set here, gammaControl among them, is false or
    // zero.
    vxWglExtensions e{};
    e.renderer = "llvmpipe";
    e.multitexture = e.vertexBufferObject = e.vertexShader = e.fragmentShader = true;
    e.pnTrianglesListed = e.pnTrianglesEntryPoint = true;
    e.depthTexture = e.shadow = e.textureCompression = true;
    e.extSwapControl = true;
    e.textureUnits = 8;
    return e;
}

// Flags the decision may clear. Shadow blur starts at 1 so the cases can show it turned off, as
// happens without multitexturing or without the shadow extension.
vxCapabilityFlags startFlags() {
    vxCapabilityFlags f{};
    f.s3tc_van = 1;
    f.ARNYEKSZAMITAS_VAGY_DOF_MIATT_MASIK_TEXTURA_KELL = 1;
    f.arnyek_elmos_vagy_szinezheto = 1;
    f.ShaderFeny = 1;
    return f;
}

TEST(ExtensionTable, FlagsFollowTheDriver) {
    struct Case {
        const char* what;
        void (*change)(vxWglExtensions&);
        uint8_t api, postProcessing;
        uint32_t multitexturing;
        int32_t units;
        uint8_t shader, trueForm, shadow, shadowBlur;
        bool gamma;
    };
    // Gamma control is taken over only in the case with interface 2 and post-processing 255; with
    // interface 0 and post-processing 1 the ramp is left alone.
    const Case cases[] = {
        {"all present", [](vxWglExtensions&) {}, 0, 1, 1, 8, 1, 1, 1, 1, false},
        {"no multitexturing", [](vxWglExtensions& e) { e.multitexture = false; }, 0, 1, 0, 1, 1, 1, 0, 0,
         false},
        {"no fragment shader", [](vxWglExtensions& e) { e.fragmentShader = false; }, 0, 1, 1, 8, 0, 1, 1, 1,
         false},
        {"curved triangles offered but not listed",
         [](vxWglExtensions& e) { e.pnTrianglesListed = false; }, 0, 1, 1, 8, 1, 1, 1, 1, false},
        {"curved triangles listed without entry point",
         [](vxWglExtensions& e) { e.pnTrianglesEntryPoint = false; }, 0, 1, 1, 8, 1, 0, 1, 1, false},
        {"gamma control with glow on: ramp untouched", [](vxWglExtensions& e) { e.gammaControl = true; }, 0, 1,
         1, 8, 1, 1, 1, 1, false},
        {"gamma control without post-processing: taken over",
         [](vxWglExtensions& e) { e.gammaControl = true; }, 2, 255, 1, 8, 1, 1, 1, 1, true},
        {"no shadow extension", [](vxWglExtensions& e) { e.shadow = false; }, 0, 1, 1, 8, 1, 1, 0, 0, false},
    };
    for (const Case& c : cases) {
        // Each case starts from the full set and the same start flags, so it shows the effect of
        // its single change.
        vxWglExtensions e = everything();
        c.change(e);
        vxCapabilityFlags f = startFlags();
        // Starts as the opposite of the expected answer, so the check passes only if the call
        // writes it.
        bool gamma = !c.gamma;
        vx_decideCapabilitiesWindows(e, c.api, 0, c.postProcessing, f, gamma);
        EXPECT_EQ(f.multitexturing, c.multitexturing) << c.what;
        EXPECT_EQ(f.texturazokEgymenetben, c.units) << c.what;
        EXPECT_EQ(f.HwShader, c.shader) << c.what;
        EXPECT_EQ(f.TrueForm, c.trueForm) << c.what;
        EXPECT_EQ(f.hwShadow, c.shadow) << c.what;
        EXPECT_EQ(f.arnyek_elmos_vagy_szinezheto, c.shadowBlur) << c.what;
        EXPECT_EQ(gamma, c.gamma) << c.what;
    }
}

TEST(ExtensionTable, MissingMultitexturingGetsStandIns) {
    vxWglExtensions e = everything();
    e.multitexture = false;
    // Without multitexturing the fetch still leaves both multitexture calls set, so callers need
    // no null check.
    vx_fetchEntryPoints(e);
    ASSERT_NE(glActiveTextureARB, nullptr);
    ASSERT_NE(glMultiTexCoord2fARB, nullptr);
    glActiveTextureARB(GL_TEXTURE1_ARB);  // does nothing, needs no context
    glMultiTexCoord2fARB(GL_TEXTURE1_ARB, 0.5f, 0.5f);
}

// A GLUT window on wine's GL, made once for the tests below.
class WineGL : public ::testing::Test {
protected:
    // The static flag keeps GLUT from being initialised twice in one process when the suite's
    // setup runs again, as with repeated test runs.
    static void SetUpTestSuite() {
        static bool made = false;
        if (made) return;
        made = true;
        int argc = 1;
        char name[] = "platform_windows_test";
        char* argv[] = {name, nullptr};
        glutInit(&argc, argv);
        glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE | GLUT_DEPTH);
        glutInitWindowSize(320, 240);
        glutCreateWindow("vexel platform test");
    }
};

TEST_F(WineGL, RendererIsTheSoftwareRasteriserAndDrawsPixels) {
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    ASSERT_NE(renderer, nullptr) << "no GL underneath wine (32-bit libGL missing?)";
    EXPECT_NE(strstr(renderer, "llvmpipe"), nullptr) << renderer;
    glViewport(0, 0, 320, 240);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // The triangle (-1, -1), (3, -1), (-1, 3) covers the whole square from -1 to 1 that the
    // viewport shows. Its long edge x + y = 2 passes through the corner (1, 1), so every pixel is
    // drawn.
    glBegin(GL_TRIANGLES);
    glColor3ub(255, 128, 0);
    glVertex2f(-1.0f, -1.0f);
    glVertex2f(3.0f, -1.0f);
    glVertex2f(-1.0f, 3.0f);
    glEnd();
    unsigned char px[4] = {};
    glReadPixels(160, 120, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
    // The centre pixel of a flat colour with nothing blended must come back exactly.
    EXPECT_EQ(px[0], 255);
    EXPECT_EQ(px[1], 128);
    EXPECT_EQ(px[2], 0);
}

TEST_F(WineGL, CheckFetchesTheEntryPointsOfWhatIsListed) {
    const vxWglExtensions e = vx_readWglExtensions();
    EXPECT_TRUE(e.multitexture);
    EXPECT_TRUE(e.vertexBufferObject);
    EXPECT_TRUE(e.fragmentShader);
    // Not offered by wine's GL, so the ramp must not be taken over below.
    EXPECT_FALSE(e.gammaControl);
    fuggvenyekbevannaktoltve = 0;
    LehetHDR = 1;
    KulsoFvBetoltes();
    EXPECT_EQ(multitexturing, 1u);
    EXPECT_GE(texturazokEgymenetben, 2);
    // HwVertexM follows szoftveresvideokartya: 0 when it is set, 1 otherwise.
    EXPECT_EQ(HwVertexM, szoftveresvideokartya ? 0 : 1);
    EXPECT_FALSE(vx_gammaRampTakenOver());
    for (const void* p : {(const void*)glActiveTextureARB, (const void*)glClientActiveTextureARB,
                          (const void*)glGenBuffersARB, (const void*)glBindBufferARB,
                          (const void*)glCreateShaderObjectARB, (const void*)glUseProgramObjectARB})
        EXPECT_NE(p, nullptr);
    // The fetched calls reach the driver: a buffer name comes back.
    GLuint name = 0;
    // A fetched call that reaches the driver returns a non-zero buffer name.
    glGenBuffersARB(1, &name);
    EXPECT_NE(name, 0u);
    glDeleteBuffersARB(1, &name);
}

TEST_F(WineGL, SwapIntervalGoesThroughTheExtension) {
    const char* list = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    const bool offered = list && strstr(list, "WGL_EXT_swap_control");
    // Cleared so that VSync must fetch the pointer itself, which it does only when the extension
    // string names WGL_EXT_swap_control.
    wglSwapIntervalEXT = nullptr;
    VSync(0);
    EXPECT_EQ(wglSwapIntervalEXT != nullptr, offered);
    if (!offered) return;
    auto getInterval = reinterpret_cast<PFNWGLGETSWAPINTERVALEXTPROC>(
        reinterpret_cast<void*>(wglGetProcAddress("wglGetSwapIntervalEXT")));
    // wglGetSwapIntervalEXT is optional; when present it must report the 0 just set.
    if (getInterval) {
        EXPECT_EQ(getInterval(), 0);
    }
}

// The curved-triangle entry point as a driver answers it: only a real
// address counts, not the small numbers some drivers give for a missing name.
intptr_t pnAnswer = 0;
// A real function, whose address is the only kind of answer that counts as an entry point.
void APIENTRY somePnTriangles(GLenum, GLint) {}
// Answers the curved-triangle name with pnAnswer and passes every other name on to wine.
PROC WINAPI pnLookup(LPCSTR name) {
    if (strcmp(name, "glPNTrianglesiATI") == 0) return reinterpret_cast<PROC>(reinterpret_cast<void*>(pnAnswer));
    return wglGetProcAddress(name);
}

TEST_F(WineGL, CurvedTrianglesNeedARealEntryPoint) {
    // 0, the small values 1 to 3 and -1 all count as no entry point; only the function's own
    // address gives TrueForm 1.
    const struct {
        intptr_t answer;
        uint8_t trueForm;
    } cases[] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {-1, 0},
                 {reinterpret_cast<intptr_t>(&somePnTriangles), 1}};
    // Every wgl lookup goes through pnLookup until it is put back at the end.
    vx_wglProcAddress = pnLookup;
    for (const auto& c : cases) {
        pnAnswer = c.answer;
        EXPECT_EQ(vx_readWglExtensions().pnTrianglesEntryPoint, c.trueForm == 1) << c.answer;
        fuggvenyekbevannaktoltve = 0;
        LehetHDR = 1;
        const std::string out = captureStdout([] { KulsoFvBetoltes(); });
        EXPECT_EQ(TrueForm, c.trueForm) << c.answer;
        EXPECT_EQ(glPNTrianglesiATI != nullptr, c.trueForm == 1) << c.answer;
        // wine lists no curved triangles: an answer counts as offered but not listed.
        EXPECT_EQ(out.find("nincs jelentve") != std::string::npos, c.trueForm == 1) << c.answer;
    }
    vx_wglProcAddress = wglGetProcAddress;
}

// An off-screen buffer that comes out at another size than asked for: a
// driver of our own around wine's GL, whose buffer is the window itself.
namespace fakeBuffer {
// Counters of calls into the functions below, read by the test after each ElokeszitPBuffer call.
int size = 0, made = 0, destroyed = 0, released = 0;
// A handle that is only passed back to the functions below, never used as memory.
HPBUFFERARB const kBuffer = reinterpret_cast<HPBUFFERARB>(0x5eed);
// The extension string lists exactly the three buffer extensions the lookup answers for.
const char* WINAPI extensions(HDC) { return "WGL_ARB_pbuffer WGL_ARB_pixel_format WGL_ARB_render_texture"; }
HPBUFFERARB WINAPI create(HDC, int, int, int, const int*) {
    ++made;
    return kBuffer;
}
// The buffer's device context is the window's own, so no second surface is involved.
HDC WINAPI bufferDC(HPBUFFERARB) { return wglGetCurrentDC(); }
int WINAPI releaseDC(HPBUFFERARB, HDC) {
    ++released;
    return 1;
}
BOOL WINAPI destroy(HPBUFFERARB) {
    ++destroyed;
    return TRUE;
}
// Every attribute asked for, width and height among them, comes back as size.
BOOL WINAPI query(HPBUFFERARB, int, int* value) {
    *value = size;
    return TRUE;
}
BOOL WINAPI choose(HDC, const int*, const FLOAT*, UINT, int* format, UINT* count) {
    *format = 1;
    *count = 1;
    return TRUE;
}
BOOL WINAPI texImage(HPBUFFERARB, int) { return TRUE; }
BOOL WINAPI attrib(HPBUFFERARB, const int*) { return TRUE; }
template <typename F>
PROC entry(F f) {
    return reinterpret_cast<PROC>(reinterpret_cast<void*>(f));
}
// Only the ten names listed answer; any other name gives null.
PROC WINAPI lookup(LPCSTR name) {
    const struct {
        const char* name;
        PROC entry;
    } entries[] = {{"wglGetExtensionsStringARB", entry(extensions)},
                   {"wglCreatePbufferARB", entry(create)},
                   {"wglGetPbufferDCARB", entry(bufferDC)},
                   {"wglReleasePbufferDCARB", entry(releaseDC)},
                   {"wglDestroyPbufferARB", entry(destroy)},
                   {"wglQueryPbufferARB", entry(query)},
                   {"wglChoosePixelFormatARB", entry(choose)},
                   {"wglBindTexImageARB", entry(texImage)},
                   {"wglReleaseTexImageARB", entry(texImage)},
                   {"wglSetPbufferAttribARB", entry(attrib)}};
    for (const auto& e : entries)
        if (strcmp(name, e.name) == 0) return e.entry;
    return nullptr;
}
}  // namespace fakeBuffer

TEST_F(WineGL, PbufferOfAnotherSizeIsGivenBackAndNeverCountsAsMade) {
    HGLRC before = wglGetCurrentContext();
    vx_wglProcAddress = fakeBuffer::lookup;
    pbufferthasznalnikellazarnyekokhoz = 1;
    // Half the shadow resolution, so the buffer comes out at another size than asked: at 2048, the
    // driver reports 1024.
    fakeBuffer::size = pbuffer_arnyek_felbontasa / 2;
    // Two calls, so the counters show that each call makes, releases and destroys one buffer of
    // its own, and none is kept for the next.
    for (int call = 1; call <= 2; ++call) {
        EXPECT_FALSE(ElokeszitPBuffer()) << "call " << call;
        EXPECT_EQ(fakeBuffer::made, call);
        EXPECT_EQ(fakeBuffer::destroyed, call) << "the buffer of the wrong size is given back";
        EXPECT_EQ(fakeBuffer::released, call);
        EXPECT_EQ(wglGetCurrentContext(), before);
    }
    // Nothing to switch to.
    van_pbuffer = 1;
    const int32_t width = felbontasx;
    PBufferKepCsere(true);
    EXPECT_EQ(felbontasx, width);
    EXPECT_EQ(wglGetCurrentContext(), before);
    van_pbuffer = 0;
    vx_wglProcAddress = wglGetProcAddress;
}

TEST_F(WineGL, PbufferIsMadeAtItsSizeOrRefusedCleanly) {
    HGLRC before = wglGetCurrentContext();
    // With the flag at 0, the buffer is refused before the driver is asked.
    pbufferthasznalnikellazarnyekokhoz = 0;
    EXPECT_FALSE(ElokeszitPBuffer());
    pbufferthasznalnikellazarnyekokhoz = 1;
    const bool made = ElokeszitPBuffer();
    EXPECT_EQ(wglGetCurrentContext(), before) << "the window's context stays current";
    if (!made) return;  // refused: the normal render targets are used
    // A buffer that was made has the shadow resolution 2048.
    EXPECT_EQ(pbuffer_arnyek_felbontasa, 2048);
    van_pbuffer = 1;
    const int32_t width = felbontasx;
    // Switching into the buffer makes its context current and its size the width; switching back
    // restores both.
    PBufferKepCsere(true);
    EXPECT_EQ(felbontasx, 2048);
    EXPECT_NE(wglGetCurrentContext(), before);
    PBufferKepCsere(false);
    EXPECT_EQ(felbontasx, width);
    EXPECT_EQ(wglGetCurrentContext(), before);
    van_pbuffer = 0;
}

// ---- Esc ------------------------------------------------------------------------------

SHORT WINAPI escDown(int key) { return key == VK_ESCAPE ? static_cast<SHORT>(0x8001) : 0; }
SHORT WINAPI escPressedEarlier(int key) { return key == VK_ESCAPE ? 0x0001 : 0; }

TEST(Esc, PolledOncePerFrame) {
    vx_keyState = escPressedEarlier;  // only the "pressed since" bit: not down now
    vx_pumpEvents();
    EXPECT_TRUE(vx_eventSourceOpen());
    vx_keyState = escDown;
    // Esc held down ends the process with status 0, here in the death test's child.
    EXPECT_EXIT(vx_pumpEvents(), ::testing::ExitedWithCode(0), "");
    vx_keyState = GetAsyncKeyState;
    vx_pumpEvents();  // nobody holds Esc on this display
}

// ---- files handed over by another program (the command file) -----------------------

// Only a regular file opens, with its identity; a folder, also one with
// things in it, is a folder and is never removed; a file goes by its name.
TEST(HandedFile, RegularFileOpensAndAFolderIsLeftAlone) {
    const char* name = "vx_handed.in";
    FILE* f = nullptr;
    VxFileIdentity id, again;
    // Leftovers of an earlier run are removed innermost first, because a folder is removed only
    // when it is empty.
    DeleteFileA("vx_handed.in\\sub\\x.txt");
    RemoveDirectoryA("vx_handed.in\\sub");
    RemoveDirectoryA(name);
    DeleteFileA(name);
    EXPECT_EQ(vx_openHandedFile(name, &f, &id), VxHandedFile::absent);
    EXPECT_EQ(f, nullptr);

    FILE* w = fopen(name, "wb");
    ASSERT_NE(w, nullptr);
    fputs("AA\n", w);
    fclose(w);
    ASSERT_EQ(vx_openHandedFile(name, &f, &id), VxHandedFile::opened);
    char line[8] = {};
    ASSERT_NE(fgets(line, sizeof line, f), nullptr);
    fclose(f);
    EXPECT_STREQ(line, "AA\n");
    // Three bytes, because "AA\n" was written in binary mode and the line end stays one byte.
    EXPECT_EQ(id.size, 3u);
    ASSERT_EQ(vx_openHandedFile(name, &f, &again), VxHandedFile::opened);
    fclose(f);
    // Opening the unchanged file again gives an equal identity.
    EXPECT_TRUE(again == id) << "the same file, unchanged";
    EXPECT_TRUE(vx_removeHandedFile(name));
    EXPECT_EQ(GetFileAttributesA(name), INVALID_FILE_ATTRIBUTES);

    ASSERT_TRUE(CreateDirectoryA(name, nullptr));
    ASSERT_TRUE(CreateDirectoryA("vx_handed.in\\sub", nullptr));
    w = fopen("vx_handed.in\\sub\\x.txt", "wb");
    ASSERT_NE(w, nullptr);
    fclose(w);
    EXPECT_EQ(vx_openHandedFile(name, &f, &id), VxHandedFile::folder);
    EXPECT_EQ(f, nullptr);
    // A folder is refused, also one with files in it, and its contents stay.
    EXPECT_FALSE(vx_removeHandedFile(name));
    EXPECT_NE(GetFileAttributesA("vx_handed.in\\sub\\x.txt"), INVALID_FILE_ATTRIBUTES);
    DeleteFileA("vx_handed.in\\sub\\x.txt");
    RemoveDirectoryA("vx_handed.in\\sub");
    RemoveDirectoryA(name);
    EXPECT_TRUE(vx_removeHandedFile(name)) << "nothing there is nothing to remove";
}

}  // namespace

// Started as a build by the hand-over test ("CHAIN" as argument 1), the
// program writes its arguments into chain.txt and ends; otherwise it runs
// the tests.
int main(int argc, char** argv) {
    // The started build's path: when argument 1 is "CHAIN", the program writes its arguments and
    // ends before any test runs.
    if (argc >= 2 && strcmp(argv[1], "CHAIN") == 0) {
        FILE* f = fopen("chain.txt", "wb");
        if (f) {
            for (int i = 0; i < argc; ++i) fprintf(f, "%s|", argv[i]);
            fputs("\n", f);
            fclose(f);
        }
        // Status 3, which the hand-over test still counts as a successful start and wait.
        return 3;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
