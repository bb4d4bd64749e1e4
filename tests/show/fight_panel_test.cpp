// The fight panel of a team of three as it is drawn, against golden
// pictures of the bottom of the screen: sliding in from the right edge and
// settled, through the real overlay and text passes with the generated
// panel pictures of the run tree, the pass called every frame as a game
// would so that the names and numbers follow their bars.
//
// Regenerating the golden pictures after an intended change (from the
// source tree, after a build), in one command:
//   VEXEL_UPDATE_GOLDEN=1 VEXEL_FIXTURES=$PWD/tests/fixtures VEXEL_DIST=$PWD/build/dist xvfb-run -a -s "-screen 0 800x600x24" build/tests/test_show_fight_panel_test
// rewrites tests/fixtures/golden/fight_panel_*.png; look at them before committing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/core_globals.h"
#include "core/frame_clock.h"
#include "render/frame.h"
#include "render/overlays.h"
#include "resources/fight_teams.h"
#include "show/fight_panel.h"
#include "test_support.h"

namespace {

constexpr int kW = 800, kH = 600;
constexpr int kBandTop = 440;  // the golden pictures keep the bottom of the screen

std::string distDir() {
    const char* d = std::getenv("VEXEL_DIST");
    return d ? d : "../dist";
}

class FightPanelPicture : public ::testing::Test {
protected:
    void SetUp() override {
        // the test window is 800 x 600; the run tree has the generated pictures
        ASSERT_EQ(chdir((distDir() + "/bin").c_str()), 0) << distDir();
        vxtest::startEngineOnFakeClock(0.04);
        felbontasx = kW;
        felbontasy = kH;
        RENDERELESPRECIZITAS = 512;
        MinFPS = 2.0f;

        // a team of three, with Hungarian letters in the names
        const struct {
            const char* name;
            int hp, maxHp, mp, maxMp;
        } team[] = {{"Vit\xe9z Kardos", 30, 120, 25, 40}, {"\xcdj\xe1sz R\xe9ka", 80, 80, 10, 60},
                    {"T\xf6rpe \xd6" "d\xf6n", 95, 150, 0, 0}};
        for (int s = 0; s < 3; ++s) {
            snprintf(Csapat_KarakterNeve[0][s], sizeof(Csapat_KarakterNeve[0][s]), "%s", team[s].name);
            Csapat_KarakterMostEletero[0][s] = team[s].hp;
            Csapat_KarakterMaxEletero[0][s] = team[s].maxHp;
            Csapat_KarakterMostMP[0][s] = team[s].mp;
            Csapat_KarakterMaxMP[0][s] = team[s].maxMp;
        }
    }

    // Builds the panel, then draws `frames` frames with a pass after each.
    static std::vector<uint8_t> play(int frames) {
        SpriteokEsIrasokKerpenyoreHelyezInit(0);
        for (int f = 0; f < frames; ++f) {
            BrvoMindentRenderel();
            SpriteokEsIrasokKerpenyoreCiklus(0, false, -1, -1);
        }
        return vxtest::grabBackBuffer(0, 0, kW, kH);
    }

    static void expectGolden(const char* name, const std::vector<uint8_t>& frame) {
        vxtest::expectMatchesGolden(name, kW, kH - kBandTop,
                                    vxtest::cropAndShrink(frame, kW, 0, kBandTop, kW, kH - kBandTop, 1));
    }
};

}  // namespace

TEST_F(FightPanelPicture, SlidingInMatchesGolden) {
    const std::vector<uint8_t> frame = play(40);
    // half way in: the frames have left the right edge but not arrived
    EXPECT_GT(AtfedesHelyeX(121), 0.3f);
    EXPECT_LT(AtfedesHelyeX(121), 0.9f);
    expectGolden("fight_panel_sliding_in", frame);
}

TEST_F(FightPanelPicture, SettledMatchesGolden) {
    const std::vector<uint8_t> frame = play(140);
    for (int r = 0; r < 3; ++r) EXPECT_FLOAT_EQ(AtfedesHelyeX(121 + 20 * r), 0.015f) << r;
    expectGolden("fight_panel_settled", frame);
}
