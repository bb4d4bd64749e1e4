// Broken landscapes and levels under AddressSanitizer and UBSan: headers cut
// at every length, huge and negative sizes, data offsets anywhere, a level
// line of 100 KB, a level naming 2000 models, a script count past its table.
// Nothing is written outside the grid and the tables, nothing is reported.
#include <cstring>

#include "landscape_test_util.h"
#include "show/command_file.h"

using landtest::cell;
using landtest::Landscape;
using landtest::mapFile;
using landtest::ramp;

TEST_F(Landscape, HeadersCutAtEveryLengthLoadNothing) {
    const std::string good = mapFile(4, 4, ramp(16));
    for (size_t n = 0; n < 26; ++n) {
        maps("csonka", good.substr(0, n), good);
        TajBetolt("csonka");
        ASSERT_EQ(VanBetoltottTalaj, 0) << "hma1 of " << n << " bytes";
    }
    for (size_t n = 0; n < 14; ++n) {
        maps("csonka", good, good.substr(0, n));
        TajBetolt("csonka");
        ASSERT_EQ(VanBetoltottTalaj, 0) << "hma2 of " << n << " bytes";
    }
}

TEST_F(Landscape, AnySizeAndOffsetStaysInsideTheGrid) {
    const int32_t sizes[] = {1, 1024, 1025, 0x7fffffff, -1, INT32_MIN};
    const uint32_t offsets[] = {0, 60, 0xffffffffu};
    for (int32_t w : sizes)
        for (int32_t h : sizes)
            for (uint32_t off : offsets) {
                SCOPED_TRACE(testing::Message() << w << " x " << h << " at " << off);
                VanBetoltottTalaj = 0;
                maps("nagy", mapFile(w, h, ramp(300), off), mapFile(w, h, ramp(300), off));
                TajBetolt("nagy");
                const bool valid = w > 0 && h > 0;
                ASSERT_EQ(VanBetoltottTalaj, valid ? 1 : 0);
                if (!valid) continue;
                ASSERT_LE(talajmax, TALAJ_MERET);
                ASSERT_LE(talajmaz, TALAJ_MERET - 1);
            }
}

TEST_F(Landscape, LongLevelLinesAndTooManyModels) {
    copyLevelFixture();
    // One cell of 100 KB, then a line of 50000 tabs ending in a cell, then a
    // name just too long for a model path.
    std::string grid = "1" + std::string(100 * 1024, 'k') + "\n" + std::string(50000, '\t') + "0kocka\n" + "1" +
                       std::string(250, 'n') + "\n";
    tree.write("DATA/map/kispalya/hma3.dat", grid);
    PalyaBetolt("kispalya");
    ASSERT_EQ(osszeschbetoltott, 1003u);
    EXPECT_EQ(ModellekTulajdonsagai[1001][0], 0u);  // no such file: the number is taken
    EXPECT_EQ(ModellekUtkozesVanE[1001], 1);
    EXPECT_EQ(ModellekTulajdonsagai[1002][0], 1u);
    EXPECT_EQ(ModellekUtkozesVanE[1003], 1);

    // A level naming 2000 models places up to model 1999, where the combat
    // sets begin at 2000; cells after that are ignored.
    PalyaTorol();
    grid.clear();
    for (int r = 0; r < 40; ++r) {
        for (int c = 0; c < 50; ++c) grid += (c ? "\t" : "") + std::string("1nincs");
        grid += "\n";
    }
    tree.write("DATA/map/kispalya/hma3.dat", grid);
    ModellekUtkozesVanE[2000] = 0;
    PalyaBetolt("kispalya");
    EXPECT_EQ(osszeschbetoltott, PALYA_UTOLSO_MODELL);
    EXPECT_EQ(ModellekUtkozesVanE[1999], 1);
    EXPECT_EQ(ModellekUtkozesVanE[2000], 0);
    // a further level finds no numbers left
    PalyaBetolt("kispalya");
    EXPECT_EQ(osszeschbetoltott, PALYA_UTOLSO_MODELL);
}

TEST_F(Landscape, TeleportResetsOnlyTheScriptTable) {
    copyLevelFixture();
    for (uint32_t count : {63u, 64u, 1000u, 0xffffffffu}) {
        for (auto& line : JelenlegiSor) line = 5;
        ScriptSzamlaloOssz = count;
        Teleport(1, "kispalya", 1e30f, -1e30f);
        for (uint32_t line : JelenlegiSor) ASSERT_EQ(line, 0u) << count;
        ASSERT_EQ(ScriptSzamlaloOssz, 0u);
    }
    Teleport(2, nullptr, 0, 0);
    EXPECT_EQ(MostPalya, 2u);
    EXPECT_EQ(VanBetoltottTalaj, 0);
}
