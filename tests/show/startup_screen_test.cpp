// The start-up screen: its picture (compared with a golden image, with the
// driver's strings fixed so that it does not change with the Mesa version),
// the extension grid and its shift, the GL fact lines, the missing extensions
// on the right, the texture-unit and capability warnings, the instruction
// sets, the two frames it renders, the boot logo, the fade and the removal.
//
// Regenerating the golden picture after an intended change (from the source
// tree, after a build), in one command:
//   VEXEL_UPDATE_GOLDEN=1 VEXEL_FIXTURES=$PWD/tests/fixtures xvfb-run -a -s "-screen 0 800x600x24" build/tests/test_show_startup_screen_test --gtest_filter=StartupScreen.PictureMatchesGolden
// rewrites tests/fixtures/golden/startup_screen.png; look at it before committing.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "app/engine_init.h"
#include "core/core_globals.h"
#include "core/frame_clock.h"
#include "core/music.h"
#include "core/polygon_pool.h"
#include "render/frame.h"
#include "render/overlays.h"
#include "render/texts.h"
#include "show/startup_screen.h"
#include "test_support.h"

namespace {

// Both the resolution written into felbontasx and felbontasy and the golden grab use these, so
// slot 37 reads 800x600 and the picture is compared at the same size.
constexpr int kW = 800, kH = 600;
// A slot n sits on the row y = (n - 11) / 168, so the first cell, slot 43, lands on y = 32/168,
// the row kFirstRow holds.
constexpr unsigned kFirstCell = 43;  // grid cells start at cursor 33
// The top rule is slot 41, so by the same rule it sits at (41 - 11) / 168.
constexpr float kGridTop = 30.0f / 168.0f;
constexpr float kFirstRow = 32.0f / 168.0f;

// slotOf matches these texts byte for byte, so any change in the engine's wording makes a lookup
// return 0.
const std::string kSpare = "SZABAD RENDSZERMEM\xd3RIA M\xc9RETE: ISMERETLEN";
const std::string kVsync = "NEM TALALHAT\xd3 OLYAN EXTENSION, AMIVEL A VSYNCET SZAB\xc1LYOZNI LEHETNE.";
const std::string kVsync2 =
    "ELKEPZELHET\xd5, HOGY AZ ENGINET 60 VAGY 72 FPS-RE LIMIT\xc1LJA AZ ILLESZT\xd5PROGRAM.";
const std::string kLoading = "BET\xd6LT\xc9S...";
const std::string kFirstClosing = "A FELS\xd5 T\xc1" "BL\xc1ZATBAN AZ EXTENSIONLISTA TALALHAT\xd3.";
// Both grid rules carry this text; the bottom one is told apart from the top one only by not being
// slot 41.
const std::string kRule(238, '_');

vxDriverFacts facts;
// Installed as vx_startupDriverFacts, it returns the current facts by value at each call, so a
// field a test changes takes effect at the next buildScreen.
vxDriverFacts fixedFacts() { return facts; }
std::string extensions;  // what facts.extensions points into

void setExtensions(const std::string& list) {
    // Assigning may reallocate the buffer, so the pointer is taken again after every assignment;
    // the string must stay alive while the engine can read facts.extensions.
    extensions = list;
    facts.extensions = extensions.c_str();
}

// A copy of one slot at one moment, so later engine writes do not change what a test compares.
struct Shown {
    unsigned slot;
    std::string text;
    float x, y, r, g, b, a;
    bool shadow;
};

Shown slotAt(unsigned n) {
    // Elements 0 to 5 of the float row are x, y, r, g, b and a; element 1 of the EgyeniSzovegekB
    // row is the shadow flag, element 0 the on flag used by shown().
    const float* f = EgyeniSzovegekFloat[n];
    return {n, EgyeniSzovegekC[n], f[0], f[1], f[2], f[3], f[4], f[5], EgyeniSzovegekB[n][1] != 0};
}

// Every slot that is on, in slot order.
std::vector<Shown> shown() {
    std::vector<Shown> all;
    // A slot counts as shown when element 0 of its EgyeniSzovegekB row is non-zero, whatever its
    // text.
    for (unsigned n = 0; n < static_cast<unsigned>(MAX_SZOVEG); ++n)
        if (EgyeniSzovegekB[n][0]) all.push_back(slotAt(n));
    return all;
}

// The slot showing exactly this text; 0 when none does.
unsigned slotOf(const std::string& text) {
    // The first match in slot order wins; since 0 also means none, a text in slot 0 would look
    // absent, which is why callers check the result against 0.
    for (const Shown& s : shown())
        if (s.text == text) return s.slot;
    return 0;
}

// The messages (slots at x = 0.042) after slot `from` up to and without `to`,
// as (slot - from, text).
std::vector<std::pair<unsigned, std::string>> messagesBetween(unsigned from, unsigned to) {
    std::vector<std::pair<unsigned, std::string>> out;
    // Prefixes and the first grid column sit at x 0.012, so the exact 0.042 test keeps only
    // messages; a message two slots after from gives the pair (2, text).
    for (const Shown& s : shown())
        if (s.slot > from && s.slot < to && s.x == 0.042f) out.emplace_back(s.slot - from, s.text);
    return out;
}

// A clean screen state, then the screen built by the engine.
void buildScreen() {
    // Set back to 1 because removal clears it, and while it is 0 engineSzovegStubInicializal
    // builds nothing, as the fade test shows.
    EngineEloinitFoStub = 1;
    enginefostubhelye = 0;
    // Clearing every slot and overlay flag keeps texts from an earlier case or test out of shown()
    // and slotOf.
    memset(EgyeniSzovegekB, 0, sizeof EgyeniSzovegekB);
    memset(AtfedesekInfS, 0, sizeof AtfedesekInfS);
    engineSzovegStubInicializal();
}

bool sameColour(const Shown& s, float r, float g, float b, float a) {
    // Compares with ==, so it suits colours stored from the same literals; faded colours, which
    // come from arithmetic, are checked with EXPECT_FLOAT_EQ instead.
    return s.r == r && s.g == g && s.b == b && s.a == a;
}

class StartupScreen : public ::testing::Test {
protected:
    void SetUp() override {
        // The window and engine come first; the assignments below then pin every value the
        // screen's lines depend on.
        vxtest::ensureGLWindow();
        vxtest::loadEngineQuietly();
        // This machine's window and capabilities, fixed.
        felbontasx = kW;
        felbontasy = kH;
        RENDERELESPRECIZITAS = 1024;
        LehetHDR = 255;  // straight into the window
        AblakosMod = 1;
        // Eight units give no texture-unit warning, as the first case of the texture-unit test
        // expects.
        texturazokEgymenetben = 8;
        // With all three on, no capability warning appears unless a test turns one off.
        HwVertexM = HwShader = hwShadow = 1;
        // A path with none of the instruction-set markers, which gives the bare " (x86)" line.
        snprintf(exepath, sizeof exepath, "%s", "/opt/vexel/bin/vexel");
        // extensions is null here and set on the next line; vendor, renderer and version end up in
        // the GPU and ICD lines at slots 25 and 27.
        facts = {"Mesa/X.org", "llvmpipe (LLVM 15.0.6, 256 bits)", "4.5 (Compatibility Profile) Mesa 22.3.6",
                 nullptr, true, 16};
        setExtensions(vxtest::readFile(vxtest::fixturePath("startup/llvmpipe_extensions.txt")));
        // Guards against a missing or truncated fixture, which would shrink the grid and make the
        // golden and missing-extension checks meaningless.
        ASSERT_GT(extensions.size(), 1000u);
        // From here on the engine reads the driver strings through fixedFacts, so the screen does
        // not depend on the machine's driver.
        vx_startupDriverFacts = fixedFacts;
        // This build string appears at the end of slot 17.
        vx_buildDate = "Jun 15 2025";
    }

    // The music and logo files the tests write through it are what the engine then finds under
    // ../DATA.
    vxtest::RunTree tree_;
};

}  // namespace

TEST_F(StartupScreen, PictureMatchesGolden) {
    // The back buffer is read right after the build, with no extra frame drawn in between.
    buildScreen();
    vxtest::expectMatchesGolden("startup_screen", kW, kH, vxtest::grabBackBuffer(0, 0, kW, kH));
}

TEST_F(StartupScreen, OpeningLinesFollowTheLineFormat) {
    buildScreen();
    // Slot 13 is the first message, on row (13 - 11) / 168.
    const Shown first = slotAt(13);  // cursor 2
    EXPECT_EQ(first.text, "A MEM\xd3RIAKEZEL\xd5 D\xc9MON ES A GPUINIT SIKERES VOLT!");
    EXPECT_EQ(first.x, 0.042f);
    EXPECT_EQ(first.y, 2.0f / 168.0f);
    EXPECT_TRUE(first.shadow);
    EXPECT_TRUE(sameColour(first, 0.8f, 0.8f, 0.8f, 0.8f));
    // Each message has a prefix in the slot before it: at x 0.012, without shadow and orange (0.6,
    // 0.3, 0.0) unless the message is a warning.
    const Shown prefix = slotAt(12);
    EXPECT_EQ(prefix.text, "e_Int: ");
    EXPECT_EQ(prefix.x, 0.012f);
    EXPECT_FALSE(prefix.shadow);
    EXPECT_TRUE(sameColour(prefix, 0.6f, 0.3f, 0.0f, 0.8f));
    EXPECT_EQ(EgyeniSzovegekTipus[12], 0);

    EXPECT_EQ(slotAt(17).text, "LINUX/WINDOWS, REV 0A, BUILD: Jun 15 2025");
    EXPECT_EQ(slotAt(23).text, "OPENGL32: RGBA:16bit | M\xc9LYS\xc9GPUFFER:OK | DOUBLE BUFFER:OK |");
    EXPECT_EQ(slotAt(23).y, 12.0f / 168.0f) << "a step of 4 leaves an empty line";
    EXPECT_EQ(slotAt(31).text, "A HANG D\xc9MON INICIALIZ\xc1L\xc1SA... K\xc9SZ");
    EXPECT_EQ(slotAt(37).text, "A GRAFIKUS D\xc9MON 800x600 (ABLAKOS) FELBONT\xc1SON.");

    // The windowed flag is read during the build, so slot 37 changes wording at the next build
    // with AblakosMod 0.
    AblakosMod = 0;
    buildScreen();
    EXPECT_EQ(slotAt(37).text, "A GRAFIKUS DAEMON 800x600 (TELJES KEPERNYOS) FELBONTASON.");
}

TEST_F(StartupScreen, GpuAndIcdLinesFollowTheDriverStrings) {
    // Versions starting with "1.0", "1.04" included, give ICD rev 1.0; "1.1.0" and "2.1 ..." give
    // 1.1; a null version gives 1.0 and an empty GL ver. Vendor 3Dlabs with renderer wcgdrv gives
    // a fixed Wildcat name, and a null renderer leaves a trailing space after the vendor.
    const struct {
        const char *vendor, *renderer, *version, *gpu, *icd;
    } cases[] = {
        {"V", "R", "1.0.3", "GPU: V R", "ICD rev: 1.0 | GL ver: 1.0.3"},
        {"V", "R", "1.04", "GPU: V R", "ICD rev: 1.0 | GL ver: 1.04"},
        {"V", "R", "1.1.0", "GPU: V R", "ICD rev: 1.1 | GL ver: 1.1.0"},
        {"V", "R", "2.1 Mesa 7.0", "GPU: V R", "ICD rev: 1.1 | GL ver: 2.1 Mesa 7.0"},
        {"3Dlabs", "wcgdrv", "1.1", "GPU: 3Dlabs Intense3D Wildcat 4110/4210", "ICD rev: 1.1 | GL ver: 1.1"},
        {"V", nullptr, nullptr, "GPU: V ", "ICD rev: 1.0 | GL ver: "},  // no renderer: not a Wildcat
    };
    // Fields go into facts, which fixedFacts hands to the engine at the next build.
    for (const auto& c : cases) {
        facts.vendor = c.vendor;
        facts.renderer = c.renderer;
        facts.version = c.version;
        buildScreen();
        // The GPU and ICD lines are two slots apart.
        const Shown gpu = slotAt(25), icd = slotAt(27);
        EXPECT_EQ(gpu.text, c.gpu);
        EXPECT_TRUE(sameColour(gpu, 1.0f, 1.0f, 0.3f, 0.9f)) << c.gpu;
        EXPECT_EQ(icd.text, c.icd);
    }
}

TEST_F(StartupScreen, ExtensionGridCellsAndShift) {
    std::string many, manyCells;
    // 300 names would need 60 rows of five cells, more than the 41-row limit, so the grid stops at
    // 205 cells.
    for (int i = 0; i < 300; ++i) many += "GL_X_" + std::to_string(1000 + i) + " ";
    // A name keeps the space after it; a trailing space yields one more, empty cell and two spaces
    // in a row a cell holding one space. G is the shift that puts the bottom rule on the last row.
    const struct {
        std::string list;
        std::vector<std::string> cells;  // empty: only count them
        unsigned count;
        unsigned shift;  // G
    } cases[] = {
        {"GL_ARB_one GL_ARB_two ", {"GL_ARB_one ", "GL_ARB_two ", ""}, 3, 5},
        {"n0 n1 n2 n3 n4 n5 n6 n7 n8 n9", {"n0 ", "n1 ", "n2 ", "n3 ", "n4 ", "n5 ", "n6 ", "n7 ", "n8 ", "n9"}, 10, 10},
        {"A  B", {"A ", " ", "B"}, 3, 5},
        {"A " + std::string(251, 'x') + " B", {"A "}, 1, 3},  // a name over 250 characters ends the grid
        {many, {}, 205, 3 * 41 + 4},                           // 41 rows at most
    };
    for (const auto& c : cases) {
        setExtensions(c.list);
        buildScreen();
        // end is the first slot after the cells; it and the next stay off, and the bottom rule is
        // slot end + 2.
        const unsigned end = kFirstCell + c.count;
        for (unsigned i = 0; i < c.count; ++i) {
            const Shown cell = slotAt(kFirstCell + i);
            if (!c.cells.empty()) {
                EXPECT_EQ(cell.text, c.cells[i]) << i;
            }
            // Five columns 0.2 apart and rows two units apart: cell 7 is at x 0.412, y 34/168.
            EXPECT_FLOAT_EQ(cell.x, 0.012f + 0.2f * (i % 5)) << i;
            EXPECT_FLOAT_EQ(cell.y, (32.0f + 2 * (i / 5)) / 168.0f) << i;
            EXPECT_FALSE(cell.shadow);
        }
        EXPECT_EQ(EgyeniSzovegekB[end][0] + EgyeniSzovegekB[end + 1][0], 0) << c.count;
        const Shown top = slotAt(41), bottom = slotAt(end + 2);
        EXPECT_EQ(top.text, kRule);
        EXPECT_EQ(top.y, kGridTop);
        EXPECT_EQ(bottom.text, kRule);
        // For 300 names: end = 43 + 205 = 248, and 248 - 11 + 2 - 127 = 112 = 32 + 2 * 40, the
        // last row times 168. For three cells: end 46, and 46 - 9 - 5 = 32, the first row.
        const float lastRow = (32.0f + 2 * ((c.count - 1) / 5)) / 168.0f;
        EXPECT_FLOAT_EQ(bottom.y, (end - 11 + 2 - c.shift) / 168.0f) << "shift of " << c.count;
        EXPECT_FLOAT_EQ(bottom.y, lastRow) << "the bottom rule sits on the last row";
        // The darkening band spans the two rules.
        EXPECT_EQ(AtfedesekInfS[12][0], 1);
        EXPECT_EQ(AtfedesekAttetszoseg[12], 4);
        EXPECT_EQ(AtfedesHelyeY(12), kGridTop);
        EXPECT_FLOAT_EQ(AtfedesMereteY(12), lastRow - kGridTop);
        EXPECT_EQ(AtfedesMereteX(12), 1.0f);
    }
}

TEST_F(StartupScreen, UsedExtensionsAreGreen) {
    setExtensions("GL_ARB_shadow GL_ARB_shadow_ambient GL_EXT_abgr GL_ARB_multitexture GLX_SGI_swap_control "
                  "GL_ATI_pn_triangles_x ");
    buildScreen();
    // Seven cells: six names and the empty one after the trailing space. GL_ARB_shadow_ambient
    // stays grey beside a green GL_ARB_shadow, while GL_ATI_pn_triangles_x turns green, so these
    // two names are not matched the same way.
    const bool green[] = {true, false, false, true, true, true, false};
    for (unsigned i = 0; i < 7; ++i) {
        const Shown cell = slotAt(kFirstCell + i);
        // Green is r 0.1 with g 1.0, the others grey 0.8; alpha is 0.8 for both.
        EXPECT_EQ(cell.g, green[i] ? 1.0f : 0.8f) << cell.text;
        EXPECT_EQ(cell.r, green[i] ? 0.1f : 0.8f) << cell.text;
        EXPECT_EQ(cell.a, 0.8f);
    }
}

TEST_F(StartupScreen, MissingExtensionsAreListedOnTheRight) {
    // most leaves out depth texture, gamma control, PN triangles and both swap controls; all adds
    // them back, so its case expects nothing missing.
    const std::string most =
        "GL_ARB_multitexture GL_ARB_vertex_buffer_object GL_ARB_vertex_shader GL_ARB_fragment_shader "
        "GL_ARB_shadow GL_ARB_texture_compression ";
    const std::string all = most + "GL_ARB_depth_texture WGL_3DFX_gamma_control GL_ATI_pn_triangles "
                                   "GLX_SGI_swap_control WGL_EXT_swap_control ";
    // In the third case GL_ARB_DEPTH_TEXTURE is expected twice, both with red marks, the other
    // four with yellow ones; every name is shown upper-cased except WGL_EXT_swap_control.
    const struct {
        std::string list;
        bool glxFlag;
        std::vector<std::pair<std::string, bool>> missing;  // shown name, red
    } cases[] = {
        {all, false, {}},
        {std::string(), true, {}},  // the llvmpipe list
        {most, false,
         {{"GL_ARB_DEPTH_TEXTURE", true},
          {"GL_ARB_DEPTH_TEXTURE", true},
          {"WGL_3DFX_GAMMA_CONTROL", false},
          {"GL_ATI_PN_TRIANGLES", false},
          {"GLX_SGI_SWAP_CONTROL", false},
          {"WGL_EXT_swap_control", false}}},
    };
    // Kept because setExtensions overwrites extensions in each case.
    const std::string llvmpipe = extensions;
    for (const auto& c : cases) {
        setExtensions(c.list.empty() ? llvmpipe : c.list);
        // Both the first and third cases have the flag off, so there the list alone decides
        // whether GLX_SGI_SWAP_CONTROL is listed.
        facts.glxSgiSwapControl = c.glxFlag;
        buildScreen();
        std::vector<std::pair<std::string, bool>> missing = c.missing;
        // The fixture case's expected names are given here instead of in the table.
        if (c.list.empty())
            missing = {{"WGL_3DFX_GAMMA_CONTROL", false}, {"GL_ATI_PN_TRIANGLES", false}, {"WGL_EXT_swap_control", false}};

        std::vector<Shown> names, marks;
        for (const Shown& s : shown()) {
            // Missing names sit at x 0.7 and their marks at 0.95, each mark in the slot right
            // after its name.
            if (s.x == 0.7f) names.push_back(s);
            if (s.x == 0.95f) marks.push_back(s);
        }
        ASSERT_EQ(names.size(), missing.size());
        ASSERT_EQ(marks.size(), missing.size());
        // The closing line shares its row with the first missing name; each further name goes
        // 2/168 lower.
        const Shown closing = slotAt(slotOf(kFirstClosing));
        for (size_t i = 0; i < missing.size(); ++i) {
            EXPECT_EQ(names[i].text, missing[i].first);
            EXPECT_EQ(marks[i].slot, names[i].slot + 1);
            EXPECT_EQ(marks[i].text, "HIBA");
            EXPECT_TRUE(names[i].shadow && marks[i].shadow);
            EXPECT_TRUE(sameColour(marks[i], 0.8f, missing[i].second ? 0.0f : 0.8f, 0.0f, 0.8f)) << i;
            EXPECT_FLOAT_EQ(names[i].y, closing.y + 2.0f * i / 168.0f) << "rows beside the left column";
        }
        // The left column goes on from the row of the first missing name.
        float bottomRule = 0;
        // The bottom rule is the rule text in any slot but 41; the closing line comes two rows
        // below it, leaving one blank row.
        for (const Shown& s : shown())
            if (s.text == kRule && s.slot != 41) bottomRule = s.y;
        EXPECT_FLOAT_EQ(closing.y, bottomRule + 4.0f / 168.0f);
    }
}

TEST_F(StartupScreen, TextureUnitsLeaveAnEmptyLineOrAWarning) {
    const std::string none = "NINCS ELEGEND\xd5 TEXTUR\xc1Z\xd3 FUT\xd3SZALAG AZ \xc1RNYEKOK MEGJELEN\xcdT\xc9S\xc9HEZ.";
    const std::string one = "CSAK EGY \xc1RNY\xc9K MEGJELEN\xcdT\xc9S\xc9HEZ VAN SZABAD FUT\xd3SZALAG.";
    const std::string unknown = "A TEXTUR\xc1Z\xd3 FUT\xd3SZALAGOK SZ\xc1M\xc1T NEM LEHETETT LEK\xc9RDEZNI.";
    const std::string off = "A MULTITEXT\xdaR\xc1Z\xc1S LE LETT TILTVA. EZ MIN\xd5SEGROML\xc1SHOZ VEZETHET.";
    using Lines = std::vector<std::pair<unsigned, std::string>>;
    // Eight or six units put the swap-control warning two slots after the free-memory line, five
    // or four put it four slots after with a blank row; three and two warn with one line each, one
    // and zero with two.
    const struct {
        int units;
        Lines after;  // messages after the free-memory line, up to the swap-control warning
        unsigned vsync;
    } cases[] = {
        {8, {}, 2}, {6, {}, 2}, {5, {}, 4}, {4, {}, 4},
        {3, {{4, one}}, 6}, {2, {{4, none}}, 6}, {1, {{4, unknown}, {6, off}}, 8}, {0, {{4, unknown}, {6, off}}, 8},
    };
    for (const auto& c : cases) {
        texturazokEgymenetben = c.units;
        buildScreen();
        // Both slots are found by text, and the gap between them is what each case checks.
        const unsigned spare = slotOf(kSpare), vsync = slotOf(kVsync);
        ASSERT_NE(spare, 0u);
        EXPECT_EQ(vsync - spare, c.vsync) << c.units;
        EXPECT_EQ(messagesBetween(spare, vsync), c.after) << c.units;
        // For one or zero units the first warning's prefix, three slots past the free-memory line,
        // is red (0.6, 0.0, 0.0), while the second warning's prefix stays orange.
        if (c.units <= 1) {
            EXPECT_TRUE(sameColour(slotAt(spare + 3), 0.6f, 0.0f, 0.0f, 0.8f)) << "a red prefix";
            EXPECT_TRUE(sameColour(slotAt(spare + 5), 0.6f, 0.3f, 0.0f, 0.8f));
        }
        // The unit-count line is present in every case, the count written in decimal.
        const std::string count = "EGY MENETBEN FELFESZITHET\xd5 TEXTUR\xc1K SZ\xc1MA: " + std::to_string(c.units);
        EXPECT_NE(slotOf(count), 0u) << c.units;
    }
}

TEST_F(StartupScreen, WarningsFollowTheCapabilities) {
    const std::string vbo = "NINCS VERTEX BUFFER OBJECT T\xc1MOGAT\xc1S. EZ TELJESITM\xc9NYPROBL\xc9MAKAT ID\xc9ZHET EL\xd5.";
    const std::string shadow = "A GPU NEM TAMOGAT EGY, A VETETT\xc1RNYEKOKHOZ SZ\xdbKSEGES EXTENSIONT.";
    const std::string shader1 = "NINCS PIXEL/VERTEX SHADER, VAGY A VERZI\xd3SZAMA KISEBB, MINT 2.0";
    const std::string shader2 = "A GRAFIKUS MOTOR K\xc9PES AZ EFFEKTEKET SHADEREK N\xc9LK\xdcL IS MEGJELEN\xcdTENI";
    const std::string shader3 = "DE ELKEPZELHET\xd5 OLYAN EFFEKT, AMI BE FOGJA LASS\xcdTANI A PROGRAMOT.";
    using Lines = std::vector<std::pair<unsigned, std::string>>;
    const struct {
        // Either swap-control name in the list suppresses the two vsync lines; with every flag at
        // 0 all seven messages appear, two slots apart.
        uint8_t vertexBuffers, shadows, shaders;
        const char* swapName;  // a swap-control name in the extension list, or none
        Lines after;           // messages after the free-memory line, before the last line
    } cases[] = {
        {1, 1, 1, "GLX_SGI_swap_control", {}},
        {1, 1, 1, "WGL_EXT_swap_control", {}},
        {1, 1, 1, nullptr, {{2, kVsync}, {4, kVsync2}}},
        {0, 1, 1, "GLX_SGI_swap_control", {{2, vbo}}},
        {1, 0, 1, "GLX_SGI_swap_control", {{2, shadow}}},
        {0, 0, 0, nullptr,
         {{2, vbo}, {4, shadow}, {6, shader1}, {8, shader2}, {10, shader3}, {12, kVsync}, {14, kVsync2}}},
    };
    for (const auto& c : cases) {
        HwVertexM = c.vertexBuffers;
        hwShadow = c.shadows;
        HwShader = c.shaders;
        // GL_ARB_multitexture is always present; the swap name, if any, follows it.
        setExtensions(std::string("GL_ARB_multitexture ") + (c.swapName ? c.swapName : ""));
        buildScreen();
        const unsigned spare = slotOf(kSpare), loading = slotOf(kLoading);
        ASSERT_NE(loading, 0u);
        const Lines lines = messagesBetween(spare, loading);
        EXPECT_EQ(lines, c.after);
        // The loading line comes four slots after the last message, or after the free-memory line
        // when there is none, leaving a blank row.
        const unsigned last = c.after.empty() ? 0 : c.after.back().first;
        EXPECT_EQ(loading - spare, last + 4) << "the last line follows an empty one";
        for (const auto& l : lines)
            if (l.second == vbo || l.second == shadow || l.second == shader1) {
                EXPECT_TRUE(sameColour(slotAt(spare + l.first - 1), 0.7f, 0.0f, 0.0f, 0.8f)) << l.second;
            }
    }
}

namespace {
uint32_t fakeFree, fakePaging;
// Reports failure, so the free-memory line reads as kSpare and no paging line follows.
bool noMemoryReport(uint32_t&, uint32_t&) { return false; }
// Reports the two values the test set and succeeds.
bool fakeMemoryReport(uint32_t& freeMb, uint32_t& pagingMb) {
    freeMb = fakeFree;
    pagingMb = fakePaging;
    return true;
}
}  // namespace

// The memory lines follow the processor advice, two lines apart; the two
// warnings come at 511 megabytes free and below, both on that one condition.
TEST_F(StartupScreen, MemoryLinesWarnAt511Megabytes) {
    const std::string advice =
        "MINDIG A PROCESSZORODNAK MEGFELEL\xd5 EXE-T VAGY LNX-ET FUTTASD, ELLENKEZ\xd5 ESETBEN A PROGRAM FAGYHAT!";
    const std::string warn1 =
        "FIGYELMEZTET\xc9S: KEV\xc9S A SZABAD MEM\xd3RIA. A PROGRAM FUTTAT\xc1S\xc1HOZ 2 GBYTE MEM\xd3RIA AJ\xc1NLOTT.";
    const std::string warn2 =
        "AMENNYIBEN A VIRTU\xc1LIS MEM\xd3RIA M\xc9RETE KISEBB MINT 1 GBYTE, AJ\xc1NLOTT MEGN\xd6VELNI.";
    auto freeLine = [](const char* mb) { return "SZABAD RENDSZERMEM\xd3RIA M\xc9RETE: " + std::string(mb) + " MBYTE"; };
    auto pagingLine = [](const char* mb) { return "VIRTU\xc1LIS MEM\xd3RIA M\xc9RETE: " + std::string(mb) + " MBYTE"; };
    using Lines = std::vector<std::pair<unsigned, std::string>>;
    // 512 megabytes free gives no warning and 511 gives both, whatever the paging size; a free
    // size of four thousand million is printed in full and warns nothing.
    const struct {
        bool report;
        uint32_t freeMb, pagingMb;
        Lines expected;  // the advice line's message and what follows it, before the loading line
    } cases[] = {
        {false, 0, 0, {{0, advice}, {2, kSpare}}},
        {true, 512, 300, {{0, advice}, {2, freeLine("512")}, {4, pagingLine("300")}}},
        {true, 511, 4096, {{0, advice}, {2, freeLine("511")}, {4, pagingLine("4096")}, {6, warn1}, {8, warn2}}},
        {true, 0, 0, {{0, advice}, {2, freeLine("0")}, {4, pagingLine("0")}, {6, warn1}, {8, warn2}}},
        {true, 4000000000u, 1, {{0, advice}, {2, freeLine("4000000000")}, {4, pagingLine("1")}}},
    };
    setExtensions("GL_ARB_multitexture GLX_SGI_swap_control ");  // no swap-control warning
    for (const auto& c : cases) {
        fakeFree = c.freeMb;
        fakePaging = c.pagingMb;
        vx_startupMemoryReport = c.report ? fakeMemoryReport : noMemoryReport;
        buildScreen();
        const unsigned from = slotOf(advice), loading = slotOf(kLoading);
        ASSERT_NE(from, 0u);
        // Starting one slot before the advice includes the advice at offset 1, which the loop then
        // moves to 0.
        Lines lines = messagesBetween(from - 1, loading);
        for (auto& l : lines) l.first -= 1;
        EXPECT_EQ(lines, c.expected) << c.freeMb;
    }
    // Put back so that later tests get the kSpare line they search for.
    vx_startupMemoryReport = noMemoryReport;
}

TEST_F(StartupScreen, InstructionSetsFollowTheProgramName) {
    // The line is found by its exact text, so the two spaces before "(x86)" matter; a path with no
    // known marker, the lower-case core2duo one included, gives the bare " (x86)".
    const struct {
        const char* path;
        const char* line;
    } cases[] = {
        {"/opt/vexel/bin/vexel", " (x86)"},
        {"./vexel_SSE.exe", "MMX SSE  (x86)"},
        {"./vexel_SSE2.exe", "MMX SSE SSE2  (x86)"},
        {"./vexel_3dnow.exe", "MMX 3DNOW!  (x86)"},
        {"./vexel_Athlon64.exe", "MMX 3DNOW! 3DNOW+!  (x86)"},
        {"./vexel_MMX.exe", "MMX  (x86)"},
        {"./vexel_Pentium4", "MMX SSE SSE2  (x86)"},
        {"./vexel_core2duo.exe", " (x86)"},  // the tests are case-sensitive
    };
    for (const auto& c : cases) {
        snprintf(exepath, sizeof exepath, "%s", c.path);
        buildScreen();
        const unsigned slot = slotOf(c.line);
        EXPECT_NE(slot, 0u) << c.path;
        if (slot) {
            // The instruction-set line is yellow (1.0, 1.0, 0.0).
            EXPECT_TRUE(sameColour(slotAt(slot), 1.0f, 1.0f, 0.0f, 0.8f)) << c.path;
        }
    }
}

// One frame when the sound line is written, one after the last line.
TEST_F(StartupScreen, RendersAFrameAtTheSoundLineAndOneAtTheEnd) {
    // Static because the hook is a captureless lambda, which can reach locals only when they have
    // static storage.
    static std::vector<std::pair<std::string, bool>> frames;  // sound line's text, last line shown
    vx_frameTrace = [](const char* step) {
        // At each swap it records slot 31's text and whether the loading line is on yet.
        if (strcmp(step, "swap") == 0) frames.emplace_back(EgyeniSzovegekC[31], slotOf(kLoading) != 0);
    };
    buildScreen();
    // Cleared before the assertions, so an early ASSERT return does not leave the hook pointing at
    // this test's lambda.
    vx_frameTrace = nullptr;
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].first, "A HANG D\xc9MON INICIALIZ\xc1L\xc1SA...");
    EXPECT_FALSE(frames[0].second);
    EXPECT_EQ(frames[1].first, "A HANG D\xc9MON INICIALIZ\xc1L\xc1SA... K\xc9SZ");
    EXPECT_TRUE(frames[1].second);
}

// The intro music starts after the sound line's frame, once, in slot 1.
TEST_F(StartupScreen, IntroMusicOnlyWhenSwitchedOn) {
    // Static for the same reason: the hooks below are captureless lambdas.
    static std::vector<std::string> calls;
    static int swaps = 0;
    static char stream;
    // Counts swaps so that the load call can record how many frames came before it.
    vx_frameTrace = [](const char* step) { swaps += strcmp(step, "swap") == 0; };
    // Four hooks in order: one reporting success, a loader logging its path and the frame count, a
    // player logging its loop count and a freer logging "free".
    vx_mixer = {[] { return true; },
                [](const char* path) {
                    calls.push_back("load " + std::string(path) + " after frame " + std::to_string(swaps));
                    return reinterpret_cast<_Mix_Music*>(&stream);
                },
                [](_Mix_Music*, int loops) { calls.push_back("play loops " + std::to_string(loops)); },
                [](_Mix_Music*) { calls.push_back("free"); }};
    tree_.write("DATA/aud/initzene.ogg", "music");
    // Sound is on for both runs, so only lehetintrozene decides.
    Hanglehet = 1;
    for (uint8_t on : {0, 1}) {
        calls.clear();
        swaps = 0;
        lehetintrozene = on;
        buildScreen();
        // On: one load after the first frame and one play with loops 1, with no free; off: no call
        // to any of these hooks.
        const std::vector<std::string> expected =
            on ? std::vector<std::string>{"load ../DATA/aud/initzene.ogg after frame 1", "play loops 1"}
               : std::vector<std::string>{};
        EXPECT_EQ(calls, expected) << int(on);
    }
    vx_frameTrace = nullptr;
}

TEST_F(StartupScreen, BootLogoOnlyWhenItsFileExists) {
    buildScreen();
    // Without the logo file overlay 11 stays off.
    EXPECT_EQ(AtfedesekInfS[11][0], 0);

    // A 2 x 2 grey 24-bit TGA.
    std::string tga(18, '\0');
    // Fields of the 18-byte TGA header: image type 2 at offset 2, width and height low bytes at 12
    // and 14, 24 bits per pixel at 16.
    tga[2] = 2;
    tga[12] = 2;
    tga[14] = 2;
    tga[16] = 24;
    // 12 bytes of pixel data: 2 x 2 pixels at 3 bytes each.
    tga += std::string(12, '\x80');
    tree_.write("DATA/engine/initlogo.tga", tga);
    buildScreen();
    // With the file present overlay 11 is on, starts at x 0 and covers the whole width and height,
    // has AtfedesekAttetszoseg 0, and its elements 2 and 5 read 0.5.
    EXPECT_EQ(AtfedesekInfS[11][0], 1);
    EXPECT_NE(AtfedesekInfS[11][1], 0);
    EXPECT_EQ(AtfedesekAttetszoseg[11], 0);
    EXPECT_EQ(AtfedesHelyeX(11), 0.0f);
    EXPECT_EQ(AtfedesMereteX(11), 1.0f);
    EXPECT_EQ(AtfedesMereteY(11), 1.0f);
    EXPECT_EQ(AtfedesekInf[11][2], 0.5f);
    EXPECT_EQ(AtfedesekInf[11][5], 0.5f);
}

// With fpss 32 every step is -0.09375: the band's red (0.4) falls below -0.5
// on the tenth step.
TEST_F(StartupScreen, FadeDarkensWithoutFloorUntilTheScreenGoes) {
    buildScreen();
    // Slots 0 and 511 are switched on to check that neither the fade nor the removal touches them.
    SzovegMegad(0, "slot 0", false, 0, 0, 1, 1, 1, 1, 0);
    SzovegMegad(511, "slot 511", false, 0, 0, 1, 1, 1, 1, 0);
    // At 32 the step is 0.09375, which is 3/32.
    fpss = 32.0;
    const unsigned message = slotOf(kLoading);
    // After nine steps the band's red is 0.4 - 0.84375 = -0.44375, still above -0.5, so the screen
    // stays.
    for (int i = 0; i < 9; ++i) engineStubKiFade();
    const Shown m = slotAt(message);
    // 0.8 - 0.84375 = -0.04375, below zero.
    EXPECT_FLOAT_EQ(m.r, 0.8f - 9 * 0.09375f);
    EXPECT_LT(m.r, 0.0f) << "colours go negative";
    EXPECT_EQ(m.a, 0.0f) << "alpha stops at 0";
    EXPECT_FLOAT_EQ(slotAt(12).g, 0.3f - 9 * 0.09375f) << "prefixes fade too";
    // Slot 5 was off with red 0, yet it fades too.
    EXPECT_FLOAT_EQ(EgyeniSzovegekFloat[5][2], -9 * 0.09375f) << "slots that are off fade too";
    EXPECT_EQ(EgyeniSzovegekFloat[0][2], 1.0f) << "slot 0 is not the screen's";
    EXPECT_EQ(EgyeniSzovegekFloat[511][5], 1.0f) << "slot 511 is not the screen's";
    EXPECT_FLOAT_EQ(AtfedesekInf[12][2], 0.4f - 9 * 0.09375f);
    EXPECT_FLOAT_EQ(AtfedesekInf[12][5], 0.4f - 9 * 0.09375f) << "the band's alpha has no floor";
    EXPECT_EQ(EngineEloinitFoStub, 1);
    EXPECT_EQ(AtfedesekInfS[12][0], 1);

    // The tenth step takes the band's red to -0.5375, below -0.5: the flag clears, overlays 11 and
    // 12 go off and slots 1 to 510 go off.
    engineStubKiFade();
    EXPECT_EQ(EngineEloinitFoStub, 0);
    EXPECT_EQ(AtfedesekInfS[11][0] + AtfedesekInfS[12][0], 0);
    for (unsigned n = 1; n <= 510; ++n) ASSERT_EQ(EgyeniSzovegekB[n][0], 0) << n;
    EXPECT_EQ(EgyeniSzovegekB[0][0] + EgyeniSzovegekB[511][0], 2);

    // Removed for the rest of the run: nothing fades or fills any more.
    const float band = AtfedesekInf[12][2];
    engineStubKiFade();
    EXPECT_EQ(AtfedesekInf[12][2], band);
    engineSzovegStubInicializal();
    EXPECT_EQ(shown().size(), 2u);
}

TEST_F(StartupScreen, RemovalAndABadFrameRate) {
    buildScreen();
    // Zero, negative and infinite rates leave the band at 0.4, so none of them steps the fade.
    for (double rate : {0.0, -1.0, 1.0 / 0.0}) {
        fpss = rate;
        engineStubKiFade();
        EXPECT_EQ(AtfedesekInf[12][2], 0.4f) << rate;
    }
    // Removal clears the flag, overlay 12 and its AtfedesekAttetszoseg, and leaves no slot on.
    engineSzovegStubTorol();
    EXPECT_EQ(EngineEloinitFoStub, 0);
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(AtfedesekInfS[12][0], 0);
    EXPECT_EQ(AtfedesekAttetszoseg[12], 0);
}
