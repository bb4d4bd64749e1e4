// The generated content of the run tree, loaded through the engine's own
// model and texture loaders and its music library: every model loads with
// its limbs, textures and animation frames, every picture becomes a GL
// texture, every picture the show names is there, every piece of music
// loads, and the show's models load at their numbers and scales in the
// sizes the show films.
#include <gtest/gtest.h>

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <SDL/SDL_mixer.h>

#include "core/core_globals.h"
#include "core/platform.h"
#include "core/polygon_pool.h"
#include "resources/glm_loader.h"
#include "resources/resource_tables.h"
#include "resources/texture_cache.h"
#include "resources/texture_files.h"
#include "show/show_model_numbers.h"
#include "show/show_pictures.h"
#include "test_support.h"
#include "world/animation.h"

namespace {

// The run tree the build fills; tests run in build/tests.
std::string distDir() {
    const char* d = std::getenv("VEXEL_DIST");
    return d ? d : "../dist";
}

// Bounds of loaded triangles in model space (world units after the load
// scale): of one limb, or of the whole model when limb is 0.
struct Box {
    float lo[3] = {1e9f, 1e9f, 1e9f}, hi[3] = {-1e9f, -1e9f, -1e9f};
    float size(int a) const { return hi[a] - lo[a]; }
    float mid(int a) const { return (hi[a] + lo[a]) / 2; }
};
Box boundsOf(int m, uint32_t limb = 0) {
    Box b;
    uint32_t l0 = limb ? limb : 1, l1 = limb ? limb : ModellekTulajdonsagai[m][1];
    for (uint32_t l = l0; l <= l1; ++l)
        for (uint64_t p = ModellekLimbTulajdonsagaiO[m][l][3]; p <= ModellekLimbTulajdonsagaiO[m][l][4]; ++p)
            for (int k = 0; k < 3; ++k)
                for (int a = 0; a < 3; ++a) {
                    float v = Modellek[p]->v[8 * k + 5 + a];
                    b.lo[a] = std::min(b.lo[a], v);
                    b.hi[a] = std::max(b.hi[a], v);
                }
    return b;
}

// Limb number of a named limb: the place of its coordinate block in the file.
uint32_t limbNumber(const std::string& file, const std::string& name) {
    std::string text = vxtest::readFile("../DATA/glm/" + file);
    uint32_t n = 0;
    for (size_t at = text.find("_coords[] = {"); at != std::string::npos; at = text.find("_coords[] = {", at + 1)) {
        ++n;
        size_t start = text.rfind(' ', at) + 1;
        if (text.compare(start, at - start, name) == 0) return n;
    }
    ADD_FAILURE() << "no limb " << name << " in " << file;
    return 1;
}

// The show's load table: file, model number, load scale, and the key frames
// the show's playback expects (the base, the frame files, the base again).
struct ShowModel {
    const char* file;
    int model;
    double scale;
    int keyFrames;
};
const ShowModel kShowModels[] = {
    {"hos_megy.glm", VX_MODEL_HERO_WALKING, 0.05, 11},        {"hos_terdel.glm", VX_MODEL_HERO_KNEELING, 0.05, 10},
    {"hfelnez.glm", VX_MODEL_HERO_LOOKING_UP, 0.05, 6},       {"hajo_k.glm", VX_MODEL_SHIP_LEFT, 1.0, 0},
    {"1szik1.glm", VX_MODEL_ROCK_MAIN_SPIRE, 0.2, 0},         {"1szik2.glm", VX_MODEL_ROCK_LONE_SPIRE, 0.2, 0},
    {"2szik.glm", VX_MODEL_ROCK_RUBBLE, 0.2, 0},              {"3szik.glm", VX_MODEL_ROCK_NEEDLE, 0.2, 0},
    {"futallat.glm", VX_MODEL_ANIMAL_RUNNING, 1.0, 10},       {"felallat.glm", VX_MODEL_ANIMAL_STANDING, 1.0, 6},
    {"terem.glm", VX_MODEL_HALL, 0.15, 0},                    {"kastely.glm", VX_MODEL_CASTLE, 1.0, 0},
    {"kezei.glm", VX_MODEL_HANDS, 0.9, 0},                    {"lebeg.glm", VX_MODEL_FLOATER, 0.05, 6},
    {"szalagcs.glm", VX_MODEL_RIBBON_TWISTED, 0.15, 0},       {"szalag.glm", VX_MODEL_RIBBON_WAVING, 0.15, 0},
    {"elilyen.glm", VX_MODEL_FIGURE_BELOW, 1.8, 0},           {"csiporetett.glm", VX_MODEL_DECKHAND_HANGING, 0.06, 6},
    {"fegyemel.glm", VX_MODEL_DECKHAND_SPEAR, 0.06, 6},       {"hadonaszik.glm", VX_MODEL_GREETER_SMALL, 0.06, 6},
    {"hadonaszik.glm", VX_MODEL_GREETER_MIDDLE, 0.1, 6},      {"hadonaszik.glm", VX_MODEL_GREETER_LARGE, 0.13, 6},
    {"hadonaszika.glm", VX_MODEL_GREETER_NEAR, 0.06, 0},      {"szalag.glm", VX_MODEL_RIBBON_UNUSED, 0.06, 0},
};

void loadShowModel(const ShowModel& s) {
    atmeretezval = s.scale;
    ModellBetolt(s.file, s.model);
    atmeretezval = 1.0;
}

// Works from the run tree's bin/ folder, as the program does.
class GeneratedContent : public ::testing::Test {
protected:
    void SetUp() override {
        vxtest::ensureGLWindow();
        ASSERT_EQ(chdir((distDir() + "/bin").c_str()), 0) << distDir();
        HwVertexM = 0;
        vxtest::StdoutCapture quiet;
        ModellekMemoriaElokeszul();
        quiet.take();
    }
};

std::vector<std::string> picturesIn(const std::string& dir) {
    std::vector<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d)) {
            std::string n = e->d_name;
            bool picture = n.find(".tga") != std::string::npos || n.find(".bmp") != std::string::npos;
            if (picture && n.find("_alphamap") == std::string::npos) names.push_back(n);
        }
        closedir(d);
    }
    return names;
}

TEST_F(GeneratedContent, ModelsLoadWithTexturesAndFrames) {
    struct Case {
        const char* name;
        int model;
        uint32_t limbs;
    } cases[] = {
        {"..\\DATA\\engine\\egbolt1.glm", 3, 1},
        {"..\\DATA\\engine\\egbolt2.glm", 4, 1},
        {"..\\DATA\\engine\\egbolt3.glm", 5, 1},
        {"nyuf.glm", VX_MODEL_MASCOT, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModellBetolt(c.name, c.model);
        EXPECT_EQ(ModellekTulajdonsagai[c.model][0], 1u);
        EXPECT_EQ(ModellekTulajdonsagai[c.model][1], c.limbs);
        for (uint32_t l = 1; l <= ModellekTulajdonsagai[c.model][1]; ++l) {
            uint64_t slot = ModellekLimbTulajdonsagaiO[c.model][l][5];
            ASSERT_GT(slot, 16u) << "limb " << l;
            EXPECT_NE(texture[slot], 0u) << "limb " << l << " slot " << slot;
        }
    }
    // the sky pieces are drawn flat, without cel shading or outline
    for (int m = 3; m <= 5; ++m) EXPECT_EQ(ModellekTulajdonsagai[m][3], 1u);
}

TEST_F(GeneratedContent, MascotLoadsItsLoopingFrames) {
    ModellBetolt("nyuf.glm", VX_MODEL_MASCOT);
    EXPECT_EQ(ModellekAnimKulcs[VX_MODEL_MASCOT], 10);  // base, eight frame files, base
    EXPECT_EQ(ModellekAnimTart[VX_MODEL_MASCOT][0], 1.0);
}

TEST_F(GeneratedContent, EveryPictureBecomesATexture) {
    std::vector<std::string> names = picturesIn("../DATA/tex");
    for (const std::string& n : picturesIn("../DATA/engine")) names.push_back(n);
    ASSERT_GE(names.size(), 14u);
    for (const std::string& n : names) {
        uint32_t slot = ModellTexturaFelcachel(n.c_str());
        ASSERT_GT(slot, 16u) << n;
        EXPECT_NE(texture[slot], 0u) << n;
    }
}

TEST_F(GeneratedContent, EveryPictureTheShowNamesLoads) {
    std::vector<std::string> names = {"rgba_titl.bmp", "rgba_soveny.bmp", "rgba_fin.bmp", "ending.tga",
                                      "zoldes.tga",    "fust_tuzes.tga"};
    names.insert(names.end(), VX_CREDIT_IMAGES, VX_CREDIT_IMAGES + 6);
    names.insert(names.end(), VX_GREETING_LOGOS, VX_GREETING_LOGOS + 6);
    for (const std::string& n : names) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(vxtest::fileExists("../DATA/tex/" + n));
        uint32_t slot = ModellTexturaFelcachel(n.c_str());
        ASSERT_GT(slot, 16u);
        EXPECT_NE(texture[slot], 0u);
        if (n.compare(0, 5, "rgba_") != 0) continue;
        // alpha comes from the picture's alphamap: clear and opaque parts,
        // not the sawtooth made from the colour when the map is missing
        vxImage img;
        ASSERT_TRUE(vx_decodeAlphaBmp(("../DATA/tex/" + n).c_str(), img));
        int clear = 0, opaque = 0;
        for (long i = 0; i < static_cast<long>(img.side) * img.side; ++i) {
            clear += img.pixels[i * 4 + 3] == 0;
            opaque += img.pixels[i * 4 + 3] == 255;
        }
        free(img.pixels);
        EXPECT_GT(clear, 0);
        EXPECT_GT(opaque, 0);
    }
}

// The music under the names the loading stage and the show play it by,
// through the engine's player: each ".mp3" name finds its ".ogg" and the
// mixer loads it.
TEST_F(GeneratedContent, EveryPieceOfMusicLoadsUnderItsName) {
    Hanglehet = 1;
    for (const char* name : {"betoltz.mp3", "kavrel.mp3", "outroz.mp3"}) {
        HangfileLejatszik(name, 1, true);
        EXPECT_EQ(SDLaudioINIT, 1) << name;
        EXPECT_NE(SDLaudd[1], nullptr) << name << ": " << Mix_GetError();
    }
}

TEST_F(GeneratedContent, ShowModelsLoadAtTheirNumbersWithTheirTexturesAndKeyFrames) {
    for (const ShowModel& s : kShowModels) {
        SCOPED_TRACE(std::string(s.file) + " as " + std::to_string(s.model));
        loadShowModel(s);
        ASSERT_EQ(ModellekTulajdonsagai[s.model][0], 1u);
        uint32_t limbs = ModellekTulajdonsagai[s.model][1];
        if (s.keyFrames) {
            EXPECT_LT(limbs, 128u);  // animated limbs stop at 127
        }
        EXPECT_EQ(OsszesFrame(s.model), s.keyFrames);
        for (uint32_t l = 1; l <= limbs; ++l) {
            uint64_t slot = ModellekLimbTulajdonsagaiO[s.model][l][5];
            ASSERT_GT(slot, 16u) << "limb " << l;
            EXPECT_NE(texture[slot], 0u) << "limb " << l;
        }
    }
}

// Sizes in world units at the load scale: heights, origins and facing as
// the show's cameras expect them.
TEST_F(GeneratedContent, ShowModelsHaveTheSizesOriginsAndFacingTheShowFilms) {
    using Check = std::function<void(int m, const ShowModel& s)>;
    auto standing = [](float lo, float hi) {
        return [=](int m, const ShowModel&) {
            Box b = boundsOf(m);
            EXPECT_NEAR(b.lo[1], 0.0f, 0.05f) << "stands on its origin";
            EXPECT_GE(b.hi[1], lo);
            EXPECT_LE(b.hi[1], hi);
        };
    };
    // toes in front of the heels: the figure faces +z
    auto toesForward = [](int m, const ShowModel& s) {
        Box boot = boundsOf(m, limbNumber(s.file, "csizma_bal"));
        EXPECT_GT(boot.hi[2] - boot.mid(2), 0.0f);
        EXPECT_GT(boot.hi[2], -2 * boot.lo[2] - 0.01f) << "toes forward";
    };
    auto both = [](Check a, Check b) { return [=](int m, const ShowModel& s) { a(m, s); b(m, s); }; };
    auto rock = [](int m, const ShowModel&) {
        Box b = boundsOf(m);
        EXPECT_GE(b.hi[1], 10.0f);
        EXPECT_LE(b.hi[1], 20.0f);
        EXPECT_LT(b.lo[1], 0.0f) << "set into the ground";
    };
    struct Case { int model; Check check; } cases[] = {
        {VX_MODEL_HERO_WALKING, both(standing(4.5f, 5.1f), [&](int m, const ShowModel& s) {
             toesForward(m, s);
             Box feet = boundsOf(m, limbNumber(s.file, "csizma_jobb"));  // the planted foot, under the body
             EXPECT_LT(std::fabs(feet.mid(0)), 0.5f);
             EXPECT_LT(feet.lo[2], 0.0f);
             EXPECT_GT(feet.hi[2], 0.0f);
         })},
        {VX_MODEL_HERO_KNEELING, [&](int m, const ShowModel& s) {
             // standing on its boots and knee; the robe's hem lies on the ground
             // around them and may reach a little below the origin
             const float boots = std::min(boundsOf(m, limbNumber(s.file, "csizma_bal")).lo[1],
                                          boundsOf(m, limbNumber(s.file, "csizma_jobb")).lo[1]);
             EXPECT_LT(boots, 0.25f);
             EXPECT_GE(boots, -0.05f);
             EXPECT_GT(boundsOf(m).lo[1], -0.5f);
             Box head = boundsOf(m, limbNumber(s.file, "fej"));
             EXPECT_NEAR(head.mid(1), 3.15f, 0.25f) << "head about 3.1 up";
             // the face just in front of the origin: a camera 0.7 in front is near it, not in it
             EXPECT_GT(head.hi[2], -0.1f);
             EXPECT_LT(head.hi[2], 0.35f);
             EXPECT_LT(std::fabs(head.mid(0)), 0.2f);
         }},
        {VX_MODEL_HERO_LOOKING_UP, both(standing(4.4f, 5.0f), toesForward)},
        {VX_MODEL_SHIP_LEFT, [&](int m, const ShowModel& s) {
             Box b = boundsOf(m), hull = boundsOf(m, limbNumber(s.file, "test"));
             EXPECT_LE(b.size(0), 8.0f);
             EXPECT_LE(b.size(2), 8.0f);
             EXPECT_GE(b.size(1), 2.0f);
             EXPECT_LE(b.size(1), 3.0f);
             for (int a = 0; a < 3; ++a) EXPECT_LT(std::fabs(hull.mid(a)), 0.4f) << "hull centred, axis " << a;
             EXPECT_GT(hull.hi[0], 3.5f) << "the bow at +x";
             EXPECT_LT(boundsOf(m, limbNumber(s.file, "szarny")).lo[0], -2.0f) << "wings swept back";
         }},
        {VX_MODEL_ROCK_MAIN_SPIRE, rock},
        {VX_MODEL_ROCK_LONE_SPIRE, rock},
        {VX_MODEL_ROCK_RUBBLE, [&](int m, const ShowModel&) {
             Box b = boundsOf(m), spire = boundsOf(VX_MODEL_ROCK_MAIN_SPIRE);
             EXPECT_GE(b.hi[1], 10.0f);
             EXPECT_LE(b.hi[1], 20.0f);
             // one composition with 207 on their shared cell: round its foot
             for (int a : {0, 2}) {
                 EXPECT_LT(b.lo[a], spire.mid(a));
                 EXPECT_GT(b.hi[a], spire.mid(a));
             }
         }},
        {VX_MODEL_ROCK_NEEDLE, [&](int m, const ShowModel&) {
             Box b = boundsOf(m);
             EXPECT_GE(b.hi[1], 13.0f);  // still ten above ground when sunk by 3
             EXPECT_LE(b.hi[1], 25.0f);  // below the camera flying over at 30
         }},
        {VX_MODEL_ANIMAL_RUNNING, [&](int m, const ShowModel& s) {
             Box b = boundsOf(m), body = boundsOf(m, limbNumber(s.file, "test"));
             float muzzle = boundsOf(m, limbNumber(s.file, "fej")).hi[2];
             EXPECT_GE(muzzle - body.lo[2], 4.5f) << "about 5 from rump to muzzle";
             EXPECT_LE(muzzle - body.lo[2], 6.0f);
             EXPECT_GE(body.hi[1], 2.8f);
             EXPECT_LE(body.hi[1], 3.3f);
             EXPECT_NEAR(b.lo[1], 0.0f, 0.1f) << "a hoof on the ground";
             EXPECT_GT(boundsOf(m, limbNumber(s.file, "fej")).mid(2), 2.0f) << "the head at +z";
         }},
        {VX_MODEL_ANIMAL_STANDING, [&](int m, const ShowModel& s) {
             standing(3.0f, 3.5f)(m, s);
             EXPECT_GT(boundsOf(m, limbNumber(s.file, "fej")).mid(2), 1.5f) << "the head at +z";
         }},
        // the figures hanging below the lead ship are a little smaller than a
        // deckhand (about 3.2 to the cap): the sinking shots keep their heads
        {VX_MODEL_DECKHAND_HANGING, [&](int m, const ShowModel& s) {
             EXPECT_NEAR(boundsOf(m).lo[1], 0.0f, 0.05f) << "origin at the feet";
             EXPECT_NEAR(boundsOf(m, limbNumber(s.file, "sapka")).hi[1], 3.2f, 0.2f);
             EXPECT_NEAR(boundsOf(m, limbNumber(s.file, "kez_bal")).hi[1], 3.6f, 0.2f) << "arms raised";
         }},
        {VX_MODEL_DECKHAND_SPEAR, [&](int m, const ShowModel& s) {
             EXPECT_NEAR(boundsOf(m).lo[1], 0.0f, 0.05f);
             EXPECT_NEAR(boundsOf(m, limbNumber(s.file, "sapka")).hi[1], 3.2f, 0.2f);
             EXPECT_NEAR(boundsOf(m, limbNumber(s.file, "kez_bal")).hi[1], 3.6f, 0.2f);
         }},
        {VX_MODEL_GREETER_SMALL, [&](int m, const ShowModel& s) {
             EXPECT_NEAR(boundsOf(m).lo[1], 0.0f, 0.05f);
             EXPECT_NEAR(boundsOf(m, limbNumber(s.file, "csuklya")).hi[1], 60 * 0.06f, 0.3f) << "60 file units";
             toesForward(m, s);
         }},
        {VX_MODEL_GREETER_NEAR, [&](int m, const ShowModel&) { EXPECT_GE(boundsOf(m).hi[1], 67 * 0.06f); }},
        {VX_MODEL_HANDS, [&](int m, const ShowModel& s) {
             Box b = boundsOf(m);
             EXPECT_GT(b.lo[2], -0.9f);
             EXPECT_LT(b.lo[2], 0.2f);
             EXPECT_GE(b.hi[2], 7.0f);
             EXPECT_LE(b.hi[2], 9.0f);
             for (const char* hand : {"kez_bal", "kez_jobb"}) {
                 Box h = boundsOf(m, limbNumber(s.file, hand));
                 EXPECT_LT(h.size(1), 0.5f * h.size(0)) << hand << ": palm faces +-y";
             }
         }},
        {VX_MODEL_RIBBON_TWISTED, [&](int m, const ShowModel&) {
             Box b = boundsOf(m);
             // the strip begins 8 units below its origin, so that in its one
             // shot its end shows under the hand
             EXPECT_NEAR(b.lo[1], 8 * 0.15f, 0.01f) << "the top end 8 units from the origin";
             EXPECT_NEAR(b.hi[1], (8 + 50) * 0.15f, 0.75f);
             EXPECT_GE(b.size(0), 5 * 0.15f);
             EXPECT_LE(b.size(0), 8 * 0.15f);
         }},
        {VX_MODEL_RIBBON_WAVING, [&](int m, const ShowModel&) {
             Box b = boundsOf(m);
             EXPECT_NEAR(b.lo[1], 8 * 0.15f, 0.01f);
             EXPECT_NEAR(b.hi[1], (8 + 50) * 0.15f, 0.75f);
             EXPECT_GE(b.size(0), 5 * 0.15f);
             EXPECT_LE(b.size(0), 8 * 0.15f);
             EXPECT_GE(ModellekTulajdonsagai[m][1], 20u);
             EXPECT_LE(ModellekTulajdonsagai[m][1], 40u);
         }},
        {VX_MODEL_HALL, [&](int m, const ShowModel& s) {
             Box floor = boundsOf(m, limbNumber(s.file, "padlo"));
             EXPECT_NEAR(floor.hi[1], 0.0f, 0.01f);
             EXPECT_NEAR(floor.lo[1], 0.0f, 0.01f);
             EXPECT_LT(std::fabs(floor.mid(0)), 0.1f);
             EXPECT_LT(std::fabs(floor.mid(2)), 0.1f);
             // nothing but floor within 12 of the axis: inner radius and an open roof
             uint32_t walls = limbNumber(s.file, "fal");
             float nearest = 1e9f;
             for (uint64_t p = ModellekLimbTulajdonsagaiO[m][walls][3]; p <= ModellekLimbTulajdonsagaiO[m][walls][4]; ++p)
                 for (int k = 0; k < 3; ++k)
                     nearest = std::min(nearest, std::hypot(Modellek[p]->v[8 * k + 5], Modellek[p]->v[8 * k + 7]));
             EXPECT_GE(nearest, 12.0f);
         }},
        {VX_MODEL_FLOATER, standing(3.0f, 3.5f)},
        {VX_MODEL_FIGURE_BELOW, standing(6.0f, 8.0f)},
        {VX_MODEL_CASTLE, [&](int m, const ShowModel& s) {
             Box b = boundsOf(m), yard = boundsOf(m, limbNumber(s.file, "gyep"));
             EXPECT_NEAR(yard.hi[1], 0.0f, 0.5f) << "origin at the courtyard";
             EXPECT_LT(std::fabs(yard.mid(0)), 3.0f);
             EXPECT_LT(std::fabs(yard.mid(2)), 3.0f);
             EXPECT_GE(b.hi[1], 70.0f);
             EXPECT_LE(b.hi[1], 90.0f);
             for (int a : {0, 2}) {
                 EXPECT_GE(b.size(a), 60.0f);
                 EXPECT_LE(b.size(a), 100.0f);
             }
             EXPECT_LE(b.lo[1], -30.0f);
             EXPECT_GE(b.lo[1], -60.0f);
         }},
    };
    for (const ShowModel& s : kShowModels) loadShowModel(s);
    for (const Case& c : cases) {
        const ShowModel* s = nullptr;
        for (const ShowModel& t : kShowModels)
            if (t.model == c.model) s = &t;
        ASSERT_NE(s, nullptr);
        SCOPED_TRACE(std::string(s->file) + " as " + std::to_string(c.model));
        c.check(c.model, *s);
    }
}

}  // namespace
