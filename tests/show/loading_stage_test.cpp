// The loading stage: its 43 frames and the progress cover's place in each,
// no show model drawn while loading, every model at its number and load
// scale (one small model written under every file name the stage asks for),
// texture slots taken in load order, the state it leaves for the show with
// the generated content, and completion with every asset missing and with
// an audio driver that cannot be opened.
#include <gtest/gtest.h>

#include <GL/glew.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/engine_init.h"
#include "core/core_globals.h"
#include "core/frame_clock.h"
#include "core/music.h"
#include "core/polygon_pool.h"
#include "render/frame.h"
#include "render/overlays.h"
#include "render/terrain_drawer.h"
#include "resources/resource_tables.h"
#include "resources/texture_cache.h"
#include "show/loading_stage.h"
#include "show/show_model_numbers.h"
#include "show/show_pictures.h"
#include "show/startup_screen.h"
#include "test_support.h"
#include "world/cameras.h"
#include "world/particles.h"
#include "world/terrain_height.h"

namespace {

// Every model load of the stage: file, model number, load scale.
struct ModelLoad {
    const char* file;
    uint32_t model;
    double scale;
};
const ModelLoad kModels[] = {
    {"hos_megy.glm", VX_MODEL_HERO_WALKING, 0.05},         {"hos_terdel.glm", VX_MODEL_HERO_KNEELING, 0.05},
    {"hfelnez.glm", VX_MODEL_HERO_LOOKING_UP, 0.05},       {"hajo_k.glm", VX_MODEL_SHIP_LEFT, 1.0},
    {"hajo_k.glm", VX_MODEL_SHIP_LEAD, 1.0},               {"hajo_k.glm", VX_MODEL_SHIP_RIGHT, 1.0},
    {"1szik1.glm", VX_MODEL_ROCK_MAIN_SPIRE, 0.2},         {"1szik2.glm", VX_MODEL_ROCK_LONE_SPIRE, 0.2},
    {"2szik.glm", VX_MODEL_ROCK_RUBBLE, 0.2},              {"3szik.glm", VX_MODEL_ROCK_NEEDLE, 0.2},
    {"futallat.glm", VX_MODEL_ANIMAL_RUNNING, 1.0},        {"felallat.glm", VX_MODEL_ANIMAL_STANDING, 1.0},
    {"terem.glm", VX_MODEL_HALL, 0.15},                    {"kastely.glm", VX_MODEL_CASTLE, 1.0},
    {"kezei.glm", VX_MODEL_HANDS, 0.9},                    {"lebeg.glm", VX_MODEL_FLOATER, 0.05},
    {"szalagcs.glm", VX_MODEL_RIBBON_TWISTED, 0.15},       {"szalag.glm", VX_MODEL_RIBBON_WAVING, 0.15},
    {"elilyen.glm", VX_MODEL_FIGURE_BELOW, 1.8},           {"csiporetett.glm", VX_MODEL_DECKHAND_HANGING, 0.06},
    {"fegyemel.glm", VX_MODEL_DECKHAND_SPEAR, 0.06},       {"hadonaszik.glm", VX_MODEL_GREETER_SMALL, 0.06},
    {"hadonaszik.glm", VX_MODEL_GREETER_MIDDLE, 0.1},      {"hadonaszik.glm", VX_MODEL_GREETER_LARGE, 0.13},
    {"hadonaszika.glm", VX_MODEL_GREETER_NEAR, 0.06},      {"szalag.glm", VX_MODEL_RIBBON_UNUSED, 0.06},
};
constexpr unsigned kCover = 20;
const unsigned kLoadingOverlays[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 20, 30, 31, 32};

// The textures the stage names itself, in load order (model files name more).
const std::vector<std::string> kStageTextures = {
    "nyulbazmeg.tga", "rgba_nepmes.bmp", "kavrelfel.tga", "brvologo.tga", "loadmus.tga",
    "rgba_sotetito.bmp", "1024b.tga", "rgba_soveny.bmp", VX_GREETING_LOGOS[0], VX_GREETING_LOGOS[1],
    VX_GREETING_LOGOS[2], VX_GREETING_LOGOS[3], VX_GREETING_LOGOS[4], VX_GREETING_LOGOS[5],
    "zoldes.tga", "ending.tga", VX_CREDIT_IMAGES[0], VX_CREDIT_IMAGES[3], "rgba_fin.bmp",
    VX_CREDIT_IMAGES[5], "rgba_titl.bmp", VX_CREDIT_IMAGES[1], VX_CREDIT_IMAGES[2], VX_CREDIT_IMAGES[4],
    "panor.tga", "talaj91.tga", "fust_vilagos.tga"};

// Cache slot holding a name; 0 when the name was never cached.
uint32_t cachedSlot(const std::string& name) {
    for (uint32_t slot = 1; slot <= osszescachelttextura && slot < MAX_TEXTURANEV; ++slot)
        if (name == betoltottexturaknevei[slot]) return slot;
    return 0;
}

// A model of one triangle whose vertices all sit at (10, 20, 30) file units.
const char* const kTriangle =
    "static float body_coords[] = {\n10, 20, 30,\n10, 20, 30,\n10, 20, 30,\n};\n";

// What each frame of the stage saw.
struct FrameSeen {
    bool startupScreen;  // still active
    bool coverShown;
    float coverX;
    std::vector<uint32_t> shownShowModels;  // loaded show models that were visible
};
std::vector<FrameSeen> frames;

void traceFrame(const char* step) {
    const std::string s = step;
    if (s == "frame stamp") {
        FrameSeen f;
        f.startupScreen = EngineEloinitFoStub != 0;
        f.coverShown = AtfedesekInfS[kCover][0] != 0;
        f.coverX = AtfedesekInf[kCover][0];
        for (const ModelLoad& m : kModels)
            if (ModellekTulajdonsagai[m.model][0] == 1 && ModellekTulajdonsagai[m.model][2] != 0)
                f.shownShowModels.push_back(m.model);
        frames.push_back(f);
    }
}

// The recording mixer: what was loaded and played.
std::vector<std::string> mixerCalls;
char fakeStream;
bool fakeOpen() { return true; }
_Mix_Music* fakeLoad(const char* path) {
    mixerCalls.push_back(std::string("load ") + path);
    return reinterpret_cast<_Mix_Music*>(&fakeStream);
}
void fakePlay(_Mix_Music*, int loops) { mixerCalls.push_back("play loops " + std::to_string(loops)); }
void fakeRelease(_Mix_Music*) { mixerCalls.push_back("free"); }

std::string distDir() {
    const char* d = std::getenv("VEXEL_DIST");
    return d ? d : "../dist";
}

const float* firstVertex(uint32_t m) {
    return &Modellek[ModellekLimbTulajdonsagaiO[m][1][3]]->v[0];
}

class LoadingStage : public ::testing::Test {
protected:
    void SetUp() override {
        vxtest::ensureGLWindow();
        glgyarto = reinterpret_cast<const char*>(glGetString(GL_VENDOR));
        glrenderelo = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        vxtest::loadEngineQuietly();  // in the empty run tree
        felbontasx = 800;
        felbontasy = 600;
        sdlMixer_ = vx_mixer;
        vx_mixer = {fakeOpen, fakeLoad, fakePlay, fakeRelease};
        vx_frameTrace = traceFrame;
    }

    // Runs the stage from the generated run tree.
    void runInDist() {
        ASSERT_EQ(chdir((distDir() + "/bin").c_str()), 0) << distDir();
        BetoltesSzakasz();
    }

    vxMixer sdlMixer_;
    vxtest::RunTree tree_;
};

}  // namespace

// Two frames around the start-up screen's removal, then one per place of the
// cover: 0.076 before the first step, 0.102 after it ... 1.116 after step 40.
TEST_F(LoadingStage, RendersFortyThreeFramesWithTheCoverSteppingRight) {
    for (const ModelLoad& m : kModels) tree_.write(std::string("DATA/glm/") + m.file, kTriangle);
    BetoltesSzakasz();

    ASSERT_EQ(frames.size(), 43u);
    EXPECT_TRUE(frames[0].startupScreen);
    EXPECT_FALSE(frames[1].startupScreen);
    EXPECT_FALSE(frames[0].coverShown);
    EXPECT_FALSE(frames[1].coverShown);
    for (int s = 0; s <= 40; ++s) {
        const FrameSeen& f = frames[2 + s];
        EXPECT_TRUE(f.coverShown) << "cover place " << s;
        EXPECT_FLOAT_EQ(f.coverX, static_cast<float>(0.076 + 0.026 * s)) << "cover place " << s;
    }
    for (size_t i = 0; i < frames.size(); ++i)
        EXPECT_TRUE(frames[i].shownShowModels.empty())
            << "frame " << i << " draws show model " << frames[i].shownShowModels[0];
    EXPECT_FLOAT_EQ(frames.back().coverX, 1.116f);
}

// Each number holds the model at the scale in force at its load (the file
// loaded into three numbers takes a new scale after each load), turned,
// shadowed and animated as the show expects.
TEST_F(LoadingStage, LoadsEveryModelAtItsNumberAndScale) {
    for (const ModelLoad& m : kModels) tree_.write(std::string("DATA/glm/") + m.file, kTriangle);
    BetoltesSzakasz();

    for (const ModelLoad& m : kModels) {
        SCOPED_TRACE(std::string(m.file) + " into " + std::to_string(m.model));
        ASSERT_EQ(ModellekTulajdonsagai[m.model][0], 1u);
        EXPECT_EQ(ModellekTulajdonsagai[m.model][2], 0u) << "not hidden";
        const float* v = firstVertex(m.model);
        EXPECT_EQ(v[5], static_cast<float>(10 * m.scale));
        EXPECT_EQ(v[6], static_cast<float>(20 * m.scale));
        EXPECT_EQ(v[7], static_cast<float>(30 * m.scale));
    }
    EXPECT_EQ(atmeretezval, 1.0);

    // Turns are stored as 360 minus the angle.
    const struct { uint32_t m; float yaw; } turns[] = {
        {VX_MODEL_SHIP_LEFT, 90},        {VX_MODEL_SHIP_LEAD, 90},  {VX_MODEL_SHIP_RIGHT, 90},
        {VX_MODEL_ROCK_LONE_SPIRE, 180}, {VX_MODEL_ROCK_RUBBLE, 0}, {VX_MODEL_ROCK_NEEDLE, 180}};
    for (const auto& t : turns) {
        EXPECT_EQ(ModellekLimbTulajdonsagai[t.m][0][3], 360.0f) << t.m;
        EXPECT_EQ(ModellekLimbTulajdonsagai[t.m][0][4], 360.0f - t.yaw) << t.m;
        EXPECT_EQ(ModellekLimbTulajdonsagai[t.m][0][5], 360.0f) << t.m;
    }
    // Planar shadows for the walking hero, the kneeling hero and the two animals only.
    for (const ModelLoad& m : kModels) {
        const bool shadow = m.model == VX_MODEL_HERO_WALKING || m.model == VX_MODEL_HERO_KNEELING ||
                            m.model == VX_MODEL_ANIMAL_RUNNING || m.model == VX_MODEL_ANIMAL_STANDING;
        EXPECT_EQ(ModellnekVanNullabanArnyeka[m.model], shadow ? 1 : 0) << m.model;
    }
    // Animation speeds, set after the loads that would reset them.
    const struct { uint32_t m; float speed; } speeds[] = {
        {VX_MODEL_HERO_WALKING, 0.03f}, {VX_MODEL_HERO_LOOKING_UP, 0.0045f},
        {VX_MODEL_ANIMAL_RUNNING, 0.019f}, {VX_MODEL_ANIMAL_STANDING, 0.003f}};
    for (const auto& s : speeds) EXPECT_EQ(ModellekAnimTart[s.m][1], static_cast<double>(s.speed)) << s.m;
}

// With nothing to load the stage still draws every frame; each texture takes
// the next slot after the engine's own black and white, in load order, and
// keeps it without a picture.
TEST_F(LoadingStage, CompletesWithEveryAssetMissing) {
    BetoltesSzakasz();

    EXPECT_EQ(frames.size(), 43u);
    EXPECT_EQ(MinFPS, 2.0f);
    EXPECT_EQ(atmeretezval, 1.0);
    EXPECT_EQ(EngineEloinitFoStub, 0);
    EXPECT_TRUE(mixerCalls.empty());  // no music file: the slot stays empty
    for (const ModelLoad& m : kModels) {
        EXPECT_EQ(ModellekTulajdonsagai[m.model][0], 0u) << m.model;
        EXPECT_EQ(ModellekTulajdonsagai[m.model][2], 0u) << m.model;
    }

    std::vector<std::string> order = {"fekete.tga", "feher.tga"};  // the engine's own, from engine load
    order.insert(order.end(), kStageTextures.begin(), kStageTextures.end());
    ASSERT_EQ(osszescachelttextura, 16 + order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(betoltottexturaknevei[17 + i], order[i]) << "slot " << 17 + i;
        EXPECT_EQ(texture[17 + i], 0u) << order[i];
    }

    // No landscape: the smoke stands on height 0.
    EXPECT_EQ(VanBetoltottTalaj, 0);
    for (uint32_t n : {1u, 2u}) {
        EXPECT_EQ(Reszecskeki[n], 2);
        EXPECT_EQ(ReszecskekInit[n][2], 0.0f);
    }
}

// The world the show starts from, with the generated content.
TEST_F(LoadingStage, LeavesTheWorldSetUpForTheShow) {
    runInDist();

    EXPECT_EQ(frames.size(), 43u);
    EXPECT_EQ(EngineEloinitFoStub, 0);
    EXPECT_EQ(MinFPS, 2.0f);
    EXPECT_EQ(atmeretezval, 1.0);
    EXPECT_EQ(kamerax, -0.0);
    EXPECT_EQ(kameray, -3.0);
    EXPECT_EQ(kameraz, -20.0);

    // The mascot came and went; the loading screen is hidden but keeps its pictures.
    EXPECT_EQ(ModellekTulajdonsagai[VX_MODEL_MASCOT][0], 1u);
    EXPECT_EQ(ModellekTulajdonsagai[VX_MODEL_MASCOT][2], 0u);
    EXPECT_EQ(ModellekAnimTart[VX_MODEL_MASCOT][1], static_cast<double>(0.3f));
    for (unsigned n : kLoadingOverlays) {
        EXPECT_EQ(AtfedesekInfS[n][0], 0) << "overlay " << n;
        EXPECT_NE(texture[AtfedesekInfS[n][1]], 0u) << "overlay " << n;
    }
    // Show models present in the content are loaded and hidden.
    for (const ModelLoad& m : kModels)
        if (vxtest::fileExists(distDir() + "/DATA/glm/" + m.file)) {
            EXPECT_EQ(ModellekTulajdonsagai[m.model][0], 1u) << m.file;
            EXPECT_EQ(ModellekTulajdonsagai[m.model][2], 0u) << m.file;
        }

    // Every texture the stage names is cached, with its picture where the content has it.
    for (const std::string& name : kStageTextures) {
        const uint32_t slot = cachedSlot(name);
        ASSERT_NE(slot, 0u) << name;
        if (vxtest::fileExists(distDir() + "/DATA/tex/" + name)) {
            EXPECT_NE(texture[slot], 0u) << name;
        }
    }

    // The loading music loops in slot 1.
    EXPECT_EQ(mixerCalls, (std::vector<std::string>{"load ../DATA/aud/betoltz.ogg", "play loops -1"}));
    EXPECT_NE(SDLaudd[1], nullptr);

    // Sky, ground and landscape.
    const uint32_t sky = ModellTexturaFelcachel("panor.tga");
    EXPECT_NE(texture[sky], 0u);
    for (uint32_t m : {3u, 4u, 5u}) EXPECT_EQ(ModellekLimbTulajdonsagaiO[m][1][5], sky) << m;
    EXPECT_EQ(altalanostalajtexturaszama, ModellTexturaFelcachel("talaj91.tga"));
    EXPECT_NE(texture[altalanostalajtexturaszama], 0u);
    EXPECT_EQ(VanBetoltottTalaj, 1);
    EXPECT_EQ(viztukrozodesvan, 0);

    // Two smoke emitters 60 west of cell (64, 64), on the ground there,
    // pre-warmed: every particle has been born at least once.
    const float h = TalajMagassagaY(252.0f, -252.0f);
    const uint32_t smoke = ModellTexturaFelcachel("fust_vilagos.tga");
    const struct { uint32_t n; float z; } emitters[] = {{1, 253.0f}, {2, 257.0f}};
    for (const auto& e : emitters) {
        SCOPED_TRACE("emitter " + std::to_string(e.n));
        EXPECT_EQ(Reszecskeki[e.n], 2);
        EXPECT_EQ(ReszecskekInit[e.n][1], 192.0f);
        EXPECT_EQ(ReszecskekInit[e.n][2], h);
        EXPECT_EQ(ReszecskekInit[e.n][3], e.z);
        EXPECT_EQ(ReszecskekInit[e.n][10], 10.0f);
        EXPECT_EQ(ReszecskekInit[e.n + 1][0], 16.0f);
        EXPECT_EQ(ReszecskekTextr[e.n], smoke);
        EXPECT_EQ(ReszecskeSajatSzele[e.n][0], 300.0f);
        EXPECT_EQ(ReszecskeSajatSzele[e.n][1], 0.0f);
        EXPECT_EQ(ReszecskeSajatSzele[e.n][2], 0.0f);
        for (int p = 0; p < 16; ++p) EXPECT_LT(Reszecskekf[e.n][p][6], 100.0f) << "particle " << p;
    }
}

// No sound device: the stage runs to its end all the same, silently.
TEST_F(LoadingStage, CompletesWhenTheAudioDriverCannotOpen) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    vx_mixer = sdlMixer_;
    runInDist();
    EXPECT_EQ(SDLaudioINIT, 255);
    EXPECT_EQ(SDLaudd[1], nullptr);
    EXPECT_EQ(frames.size(), 43u);
    EXPECT_EQ(MinFPS, 2.0f);
}
