// Music slots: where a name is looked for, the ".mp3" to ".ogg" rule, the
// sound switch, slot reuse and "STOP", through a recording mixer; and one
// real stream through SDL_mixer on the dummy audio driver.
#include <gtest/gtest.h>

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/core_globals.h"
#include "core/music.h"
#include "core/platform.h"
#include "test_support.h"

namespace {

// What the recording mixer saw, in order.
std::vector<std::string> calls;
// opens counts calls to fakeOpen, and openSucceeds decides what it reports.
int opens = 0;
bool openSucceeds = true;
// Distinct fake stream handles; never dereferenced.
char streams[8];
// Handles are addresses inside streams, so play and free log the index (pointer minus streams);
// nextStream wraps modulo 8, giving 0 for the first load and 1 for the second.
int nextStream = 0;

bool fakeOpen() {
    ++opens;
    return openSucceeds;
}
// Always returns a handle, so a case with no calls shows that no candidate path was found before
// any load was attempted.
_Mix_Music* fakeLoad(const char* path) {
    calls.push_back(std::string("load ") + path);
    return reinterpret_cast<_Mix_Music*>(&streams[nextStream++ % 8]);
}
void fakePlay(_Mix_Music* m, int loops) {
    calls.push_back("play " + std::to_string(reinterpret_cast<char*>(m) - streams) + " loops " +
                    std::to_string(loops));
}
void fakeRelease(_Mix_Music* m) { calls.push_back("free " + std::to_string(reinterpret_cast<char*>(m) - streams)); }

// Installs the recording mixer before each test. Going by the cases, a file under "bin" is loaded
// by its bare name and a file under DATA as "../DATA/...".
class Music : public ::testing::Test {
protected:
    void SetUp() override { vx_mixer = {fakeOpen, fakeLoad, fakePlay, fakeRelease}; }
    vxtest::RunTree tree_;
};

}  // namespace

TEST_F(Music, NamesAreLookedForInOrderWithTheOggEnding) {
    struct Case {
        const char* label;
        std::vector<std::string> files;  // relative to the run tree
        const char* name;
        const char* loaded;              // nullptr: nothing found
    } cases[] = {
        {"engine folder last", {"DATA/engine/kavrel.ogg"}, "kavrel.mp3", "load ../DATA/engine/kavrel.ogg"},
        {"music folder before engine", {"DATA/engine/kavrel.ogg", "DATA/aud/kavrel.ogg"}, "kavrel.mp3",
         "load ../DATA/aud/kavrel.ogg"},
        {"working folder first", {"DATA/aud/kavrel.ogg", "bin/kavrel.ogg"}, "kavrel.mp3", "load kavrel.ogg"},
        {"the mp3 itself is not looked for", {"bin/kavrel.mp3"}, "kavrel.mp3", nullptr},
        {"five characters keep their ending", {"bin/a.mp3"}, "a.mp3", "load a.mp3"},
        // in a folder the candidate is long enough to change
        {"five characters in a folder", {"DATA/aud/a.ogg"}, "a.mp3", "load ../DATA/aud/a.ogg"},
        {"six characters change", {"bin/ab.ogg"}, "ab.mp3", "load ab.ogg"},
        {"upper case keeps its ending", {"bin/song.MP3"}, "song.MP3", "load song.MP3"},
        {"a path too long for the buffer is skipped", {}, nullptr, nullptr},
    };
    const std::string longName(250, 'x');
    // Each case expects either a load followed by a play (two calls) or no calls at all. Slot 5 is
    // cleared by hand afterwards so the next case's load is not preceded by a "free" of this
    // case's stream.
    for (const Case& c : cases) {
        calls.clear();
        for (const std::string& f : c.files) tree_.write(f, "ogg");
        // A null name in the table stands for 250 'x' characters, which gives no load.
        HangfileLejatszik(c.name ? c.name : longName.c_str(), 5, false);
        if (c.loaded) {
            ASSERT_EQ(calls.size(), 2u) << c.label;
            EXPECT_EQ(calls[0], c.loaded) << c.label;
        } else {
            EXPECT_TRUE(calls.empty()) << c.label;
        }
        for (const std::string& f : c.files) std::remove(tree_.path(f).c_str());
        SDLaudd[5] = nullptr;
    }
}

TEST_F(Music, SlotReuseLoopingAndStop) {
    tree_.write("DATA/aud/one.ogg", "ogg");
    tree_.write("DATA/aud/two.ogg", "ogg");
    // Trace: looping plays with loops -1, and a slot that is reused first frees its old handle 0.
    // A non-looping play uses loops 1, and "STOP" frees the stream and empties the slot. The
    // device is opened once across all three calls.
    HangfileLejatszik("one.mp3", 3, true);
    HangfileLejatszik("two.mp3", 3, false);
    HangfileLejatszik("STOP", 3, false);
    EXPECT_EQ(calls, (std::vector<std::string>{"load ../DATA/aud/one.ogg", "play 0 loops -1", "free 0",
                                               "load ../DATA/aud/two.ogg", "play 1 loops 1", "free 1"}));
    EXPECT_EQ(SDLaudd[3], nullptr);
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(SDLaudioINIT, 1);

    calls.clear();
    // Slot 64 is out of range and a null name is refused; neither reaches the mixer.
    HangfileLejatszik("one.mp3", 64, true);  // outside the 64 slots
    HangfileLejatszik(nullptr, 2, true);
    EXPECT_TRUE(calls.empty());
}

TEST_F(Music, SoundSwitchAndAFailedDevice) {
    tree_.write("DATA/aud/one.ogg", "ogg");
    // Hanglehet values 0 and 2 both count as sound off and never open the device. With 1 and a
    // failing open, SDLaudioINIT becomes 255 and the second call does not try again.
    for (uint8_t off : {0, 2}) {
        Hanglehet = off;
        HangfileLejatszik("one.mp3", 1, true);
        EXPECT_EQ(opens, 0) << "sound switch " << int(off);
    }
    Hanglehet = 1;
    openSucceeds = false;
    HangfileLejatszik("one.mp3", 1, true);
    HangfileLejatszik("one.mp3", 1, true);
    EXPECT_EQ(opens, 1);  // the failure is remembered for the run
    EXPECT_EQ(SDLaudioINIT, 255);
    EXPECT_TRUE(calls.empty());
}

// The real mixer on SDL's dummy driver (the tests' environment sets it).
TEST(MusicDevice, PlaysAGeneratedStreamAndStopsIt) {
    // VEXEL_DIST must point at the distribution tree holding the generated stream.
    const char* dist = std::getenv("VEXEL_DIST");
    ASSERT_NE(dist, nullptr);
    const std::string name = std::string(dist) + "/DATA/aud/betoltz.mp3";
    HangfileLejatszik(name.c_str(), 1, true);
    ASSERT_EQ(SDLaudioINIT, 1);
    ASSERT_NE(SDLaudd[1], nullptr);
    // Mix_PlayingMusic reports 1 while the stream plays and 0 once "STOP" has freed the slot.
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    HangfileLejatszik("STOP", 1, false);
    EXPECT_EQ(SDLaudd[1], nullptr);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST(MusicDevice, AnUnavailableDriverLeavesTheRunSilent) {
    // Naming a driver SDL does not have makes the device open fail, so SDLaudioINIT becomes 255
    // and slot 1 stays empty.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    const char* dist = std::getenv("VEXEL_DIST");
    ASSERT_NE(dist, nullptr);
    HangfileLejatszik((std::string(dist) + "/DATA/aud/betoltz.mp3").c_str(), 1, true);
    EXPECT_EQ(SDLaudioINIT, 255);
    EXPECT_EQ(SDLaudd[1], nullptr);
}
