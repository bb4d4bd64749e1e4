// The generated content of the run tree, loaded through the engine's own
// model and texture loaders and its music library: every model loads with
// its limbs, textures and animation frames, every picture becomes a GL
// texture, every picture the show names is there, and every piece of music
// loads.
#include <gtest/gtest.h>

#include <dirent.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <SDL/SDL_mixer.h>

#include "core/core_globals.h"
#include "core/music.h"
#include "core/polygon_pool.h"
#include "resources/glm_loader.h"
#include "resources/resource_tables.h"
#include "resources/texture_cache.h"
#include "resources/texture_files.h"
#include "show/show_pictures.h"
#include "test_support.h"

namespace {

// The run tree the build fills; tests run in build/tests.
std::string distDir() {
    const char* d = std::getenv("VEXEL_DIST");
    return d ? d : "../dist";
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
        {"nyuf.glm", 190, 13},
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
    ModellBetolt("nyuf.glm", 190);
    EXPECT_EQ(ModellekAnimKulcs[190], 10);  // base, eight frame files, base
    EXPECT_EQ(ModellekAnimTart[190][0], 1.0);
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

}  // namespace
