// Landscapes and levels: the map stream into the ground grid, maps that
// cannot be read, short and oversized maps, the level grid's cells and
// flags (the tests' tiny level in tests/fixtures/level), unloading and the
// teleport into a level.
#include <zlib.h>

#include <cmath>
#include <cstring>

#include "landscape_test_util.h"
#include "show/command_file.h"
#include "world/cameras.h"
#include "world/hero_state.h"

using landtest::cell;
using landtest::Landscape;
using landtest::mapFile;
using landtest::ramp;

namespace {

// Fills the whole grid with a byte that no map here writes.
void poison() { std::memset(talaj, 0x5a, sizeof(talaj)); }

// Level models back to unloaded, between cases that load into the same numbers.
void forgetLevel() {
    for (uint32_t m = PALYA_ELSO_MODELL; m < 2000; ++m) {
        ModellekTulajdonsagai[m][0] = 0;
        ModellekUtkozesVanE[m] = 0;
    }
    std::memset(teleportModellSzam, 0, sizeof(teleportModellSzam));
    osszeschbetoltott = PALYA_ELSO_MODELL - 1;
}

// The slope angle of a height step d towards the lower neighbour.
float slopeOf(int d) { return static_cast<float>(std::atan(d * 0.5) * 57.29577 / 3.14); }

int teleportEntries() {
    int n = 0;
    for (uint16_t m : teleportModellSzam) n += m != 0;
    return n;
}

}  // namespace

TEST_F(Landscape, MapStreamFillsTheCellsRunByRun) {
    poison();
    // 4 x 4: heights 1..16 in stream order; colours blue 101.., green 7, red 9.
    maps("negyes", mapFile(4, 4, ramp(16)), mapFile(4, 4, ramp(16, 101)));
    TajBetolt("negyes");
    ASSERT_EQ(VanBetoltottTalaj, 1);
    EXPECT_EQ(talajmax, 4);
    EXPECT_EQ(talajmaz, 4);
    const struct {
        int x, z, height;
    } cells[] = {{0, 4, 1}, {0, 3, 2}, {0, 2, 3}, {0, 1, 4}, {1, 4, 5}, {3, 1, 16}};
    for (const auto& c : cells) {
        SCOPED_TRACE(testing::Message() << "cell " << c.x << ", " << c.z);
        EXPECT_EQ(cell(c.x, c.z)[0], c.height);
        EXPECT_EQ(cell(c.x, c.z)[1], 9);                // red
        EXPECT_EQ(cell(c.x, c.z)[2], 7);                // green
        EXPECT_EQ(cell(c.x, c.z)[3], 100 + c.height);  // blue
    }
    // z = 0 is never written, and cells outside the map keep what they held.
    EXPECT_EQ(cell(0, 0)[0], 0x5a);
    EXPECT_EQ(cell(4, 1)[0], 0x5a);
    EXPECT_EQ(cell(0, 5)[0], 0x5a);

    // The water frames are cached by the first landscape of the run only.
    EXPECT_EQ(vizbelettmartoltve, 1);
    for (int k = 1; k <= 8; ++k) EXPECT_GT(viztipus2adatok[k], 16u) << k;
    EXPECT_STREQ(betoltottexturaknevei[viztipus2adatok[8]], "viz_fr8.tga");
    const uint32_t slots = osszescachelttextura;
    TajBetolt("negyes");
    EXPECT_EQ(osszescachelttextura, slots);
}

TEST_F(Landscape, UnreadableLandscapesChangeNothing) {
    const std::string good = mapFile(4, 4, ramp(16));
    maps("jo", good, good);  // a readable landscape, reached only through a bad name below
    const struct {
        const char* what;
        const char* name;
        std::string hma1, hma2;  // "-" = file absent
    } cases[] = {
        {"no hma2", "a", good, "-"},
        {"no hma1", "b", "-", good},
        {"hma1 header cut short", "c", good.substr(0, 25), good},
        {"hma2 header cut short", "d", good, good.substr(0, 13)},
        {"width 0", "e", mapFile(0, 4, ramp(16)), good},
        {"negative height", "f", mapFile(4, -4, ramp(16)), good},
        {"negative width", "g", mapFile(-1, 4, ramp(16)), good},
        {"name leaving the map folder", "../map/jo", good, good},
        {"name with a folder", "jo/..", good, good},
        {"name with a backslash", "..\\jo", good, good},
        {"parent folder", "..", good, good},
        {"empty name", "", good, good},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        poison();
        VanBetoltottTalaj = 0;
        talajmax = talajmaz = 77;
        std::string dir = "DATA/map/" + std::string(c.name);
        if (c.name[0] && !std::strpbrk(c.name, "./\\")) {
            std::filesystem::create_directories(tree.path(dir));
            if (c.hma1 != "-") tree.write(dir + "/hma1.dat", c.hma1);
            if (c.hma2 != "-") tree.write(dir + "/hma2.dat", c.hma2);
        }
        TajBetolt(c.name);
        EXPECT_EQ(VanBetoltottTalaj, 0);
        EXPECT_EQ(talajmax, 77);
        EXPECT_EQ(talajmaz, 77);
        EXPECT_EQ(cell(0, 1)[0], 0x5a);
        EXPECT_EQ(cell(0, 4)[3], 0x5a);
    }
    TajBetolt(nullptr);
    EXPECT_EQ(VanBetoltottTalaj, 0);
}

TEST_F(Landscape, ShortAndOversizedMapsStayInsideTheGrid) {
    const struct {
        const char* what;
        int32_t w, h;
        int pixels;
        uint32_t offset;
        uint16_t extentX, extentZ;
        // expected height bytes: cell x, z, value
        std::vector<std::array<int, 3>> expect;
    } cases[] = {
        {"short file: the rest of the map is 0", 3, 4, 5, 54, 3, 4,
         {{0, 4, 1}, {0, 1, 4}, {1, 4, 5}, {1, 3, 0}, {2, 1, 0}}},
        {"1024 high: the top cell of each run is read past", 2, 1024, 2048, 54, 2, 1023,
         {{0, 1023, 2}, {0, 1, 1024 % 256}, {1, 1023, 1026 % 256}}},
        {"1100 wide: runs past the grid are read past", 1100, 2, 2200, 54, 1024, 2,
         {{1023, 2, (2046 + 1) % 256}, {1023, 1, (2047 + 1) % 256}}},
        {"pixel data beyond the end: all 0", 2, 2, 4, 5000, 2, 2, {{0, 1, 0}, {1, 2, 0}}},
        {"data offset inside the header", 1, 2, 2, 0, 1, 2, {{0, 2, 'B'}, {0, 1, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        poison();
        std::string hma1 = mapFile(c.w, c.h, ramp(c.pixels), c.offset);
        maps("meret", hma1, mapFile(c.w, c.h, ramp(c.pixels)));
        TajBetolt("meret");
        ASSERT_EQ(VanBetoltottTalaj, 1);
        EXPECT_EQ(talajmax, c.extentX);
        EXPECT_EQ(talajmaz, c.extentZ);
        for (const auto& e : c.expect)
            EXPECT_EQ(cell(e[0], e[1])[0], e[2]) << "cell " << e[0] << ", " << e[1];
        VanBetoltottTalaj = 0;
    }
}

TEST_F(Landscape, LevelGridPlacesOneModelPerCell) {
    copyLevelFixture();
    PalyaBetolt("kispalya");
    EXPECT_EQ(VanBetoltottTalaj, 1);
    EXPECT_EQ(talajmax, 12);
    EXPECT_EQ(talajmaz, 10);
    // Rows of the fixture's grid:
    //   3kocka 0oszlop / (empty) 2kocka x 7oszlop / (empty) 1kocka CR junk 3oszlop
    //   (empty) (empty) 4nincsilyen / five empty cells, 0kocka (no final line feed)
    ASSERT_EQ(osszeschbetoltott, 1007u);
    const struct {
        uint32_t m;
        bool loaded, collision;
        int c, r;  // grid column and row
    } models[] = {
        {1001, true, true, 0, 0},  {1002, true, false, 1, 0}, {1003, true, false, 1, 1},
        {1004, true, false, 3, 1}, {1005, true, true, 1, 2},  {1006, false, false, 2, 3},
        {1007, true, false, 5, 4},
    };
    for (const auto& e : models) {
        SCOPED_TRACE(e.m);
        EXPECT_EQ(ModellekTulajdonsagai[e.m][0], e.loaded ? 1u : 0u);
        EXPECT_EQ(ModellekUtkozesVanE[e.m], e.collision ? 1 : 0);
        // Column 0 and row 0 do not enter the teleport table.
        const uint16_t stored = teleportModellSzam[(e.c + 1) * TALAJ_MERET + (e.r + 1)];
        EXPECT_EQ(stored, e.c >= 1 && e.r >= 1 ? e.m : 0u);
    }
    EXPECT_EQ(teleportEntries(), 5);
    // the cube and the pillar are the files the cells name
    EXPECT_EQ(ModellekTulajdonsagai[1001][1], 1u);
    EXPECT_EQ(ModellekLimbTulajdonsagaiO[1001][1][4] - ModellekLimbTulajdonsagaiO[1001][1][3] + 1, 12u);
    EXPECT_EQ(ModellekLimbTulajdonsagaiO[1002][1][4] - ModellekLimbTulajdonsagaiO[1002][1][3] + 1, 24u);
}

TEST_F(Landscape, LevelModelsStandOnTheGroundAndTilt) {
    copyLevelFixture();
    PalyaBetolt("kispalya");
    // The fixture's heights are 128 + 10 x + 4 z for z = 1..10; row 0 (z = 0)
    // is never written, so it is 0 there.
    const struct {
        uint32_t m;
        float x, y, z;       // world position
        bool tilted;
        int stepZ, stepX;    // height steps towards the lower neighbours
    } models[] = {
        {1001, 0, 0, 0, true, 0, 0},       // 3: tilted, no neighbours inside the grid
        {1002, 4, 0, 0, false, 0, 0},      // 0
        {1003, 4, 7, -4, true, -142, -10}, // 2: on the ground, tilted
        {1004, 12, 17, -4, true, -162, -10},
        {1005, 4, 9, -8, false, 0, 0},     // 1
        {1006, 8, 0, -12, true, -4, -10},  // 4: tilted, at height 0
        {1007, 20, 33, -16, false, 0, 0},
    };
    for (const auto& e : models) {
        SCOPED_TRACE(e.m);
        const float* root = ModellekLimbTulajdonsagai[e.m][0];
        EXPECT_FLOAT_EQ(root[0], e.x);
        EXPECT_FLOAT_EQ(root[1], e.y);
        EXPECT_FLOAT_EQ(root[2], -e.z);
        if (!e.tilted) {
            EXPECT_EQ(root[3], 0.0f);
            EXPECT_EQ(root[5], 0.0f);
            continue;
        }
        // turned about x by the slope along z and about z by the slope along x
        auto stored = [](float a) { return 360.0f - (a < 0 ? a + 360.0f : a); };
        EXPECT_NEAR(root[3], stored(slopeOf(e.stepZ)), 1e-3f);
        EXPECT_EQ(root[4], 360.0f);
        EXPECT_NEAR(root[5], stored(slopeOf(e.stepX)), 1e-3f);
    }
}

TEST_F(Landscape, LevelCellsAndRowEnds) {
    copyLevelFixture();
    const struct {
        const char* what;
        std::string grid;
        std::vector<int> collisions;  // per model from 1001; its size is the model count
        std::vector<int> loaded;
        int teleportIndex;  // where model 1001 must be in the teleport table, -1: nowhere
    } cases[] = {
        {"first flag not a digit: placed as digit 0", "xkocka", {0}, {1}, -1},
        {"flag 7 takes the previous non-empty cell's flags", "1kocka\tx\t7kocka\n9oszlop", {1, 1, 1}, {1, 1, 1}, -1},
        {"two-character cell still counts as a column", "\nab\t\t0kocka", {0}, {1}, 3 * TALAJ_MERET + 2},
        {"CR LF row ends", "0kocka\r\n1kocka\r\n", {0, 1}, {1, 1}, -1},
        {"a byte 0xFF ends the grid", "1kocka\xff\t1kocka\n1kocka", {1}, {1}, -1},
        {"a NUL ends the line", std::string("1kocka\0\t1kocka\n0kocka", 21), {1, 0}, {1, 1}, -1},
        {"names that leave the model folder take a number, load nothing",
         "1..\\glm\\kocka\t1../glm/kocka\t1sub/../../glm/kocka", {1, 1, 1}, {0, 0, 0}, -1},
        {"names with dots and subfolders are allowed", "0..kocka\t0./kocka", {0, 0}, {0, 1}, -1},
        {"empty grid", "", {}, {}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        forgetLevel();
        tree.write("DATA/map/kispalya/hma3.dat", c.grid);
        PalyaBetolt("kispalya");
        ASSERT_EQ(osszeschbetoltott, 1000 + c.collisions.size());
        for (size_t k = 0; k < c.collisions.size(); ++k) {
            EXPECT_EQ(ModellekUtkozesVanE[1001 + k], c.collisions[k]) << "model " << 1001 + k;
            EXPECT_EQ(ModellekTulajdonsagai[1001 + k][0], static_cast<uint32_t>(c.loaded[k])) << "model " << 1001 + k;
        }
        if (c.teleportIndex >= 0) {
            EXPECT_EQ(teleportModellSzam[c.teleportIndex], 1001);
        } else {
            EXPECT_EQ(teleportEntries(), 0);
        }
    }
}

TEST_F(Landscape, PackedModelsOfALevelUnpackWithoutAShell) {
    copyLevelFixture();
    // Only a packed copy of the model, under a name full of shell syntax.
    const std::string name = "pakolt;touch feltort;$(touch feltort2)";
    const std::string text = vxtest::readFile(tree.path("DATA/glm/kocka.glm"));
    gzFile gz = gzopen(tree.path("DATA/glm/" + name + ".glm.pak").c_str(), "wb");
    ASSERT_NE(gz, nullptr);
    gzwrite(gz, text.data(), static_cast<unsigned>(text.size()));
    gzclose(gz);
    tree.write("DATA/map/kispalya/hma3.dat", "1" + name);
    PalyaBetolt("kispalya");
    ASSERT_EQ(osszeschbetoltott, 1001u);
    EXPECT_EQ(ModellekTulajdonsagai[1001][0], 1u);
    EXPECT_EQ(ModellekTulajdonsagai[1001][1], 1u);
    EXPECT_FALSE(vxtest::fileExists(tree.path("bin/feltort")));
    EXPECT_FALSE(vxtest::fileExists(tree.path("bin/feltort2")));
}

TEST_F(Landscape, UnloadingAndTeleportingIntoALevel) {
    copyLevelFixture();
    PalyaBetolt("kispalya");
    PalyaBetolt("kispalya");  // without unloading, the second level numbers on
    EXPECT_EQ(osszeschbetoltott, 1014u);

    talajtex[5 * TALAJ_MERET + 5] = 40;
    PalyaTorol();
    EXPECT_EQ(osszeschbetoltott, 1000u);
    for (uint32_t m = 1001; m <= 1014; ++m) EXPECT_EQ(ModellekTulajdonsagai[m][0], 0u) << m;
    EXPECT_EQ(ModellekTulajdonsagai[1000][0], 0u);
    EXPECT_EQ(VanBetoltottTalaj, 0);
    EXPECT_EQ(talajtex[5 * TALAJ_MERET + 5], 0);
    EXPECT_EQ(teleportEntries(), 5);                     // kept by the unload
    EXPECT_EQ(cell(5, 4)[0], 128 + 50 + 16);             // so are heights
    teleportModellSzam[100 * TALAJ_MERET + 100] = 1999;  // a stale entry

    for (uint32_t i = 0; i <= 5; ++i) JelenlegiSor[i] = 7;
    JelenlegiSor[6] = 7;
    ScriptSzamlaloOssz = 5;
    SorOssz = 9;
    Teleport(3, "kispalya", 2, 3);
    EXPECT_EQ(MostPalya, 3u);
    for (uint32_t i = 0; i <= 5; ++i) EXPECT_EQ(JelenlegiSor[i], 0u) << i;
    EXPECT_EQ(JelenlegiSor[6], 7u);  // beyond the running scripts
    EXPECT_EQ(ScriptSzamlaloOssz, 0u);
    EXPECT_EQ(SorOssz, 0u);
    // the named level is loaded again, from 1001, into a cleared table
    EXPECT_EQ(VanBetoltottTalaj, 1);
    EXPECT_EQ(osszeschbetoltott, 1007u);
    EXPECT_EQ(teleportModellSzam[100 * TALAJ_MERET + 100], 0);
    EXPECT_EQ(teleportEntries(), 5);
    // The camera at once 4 above map cell (2, 3), looking at a point 3 above it.
    EXPECT_EQ(kamerax, -4.0);
    EXPECT_EQ(kameray, -4.0);
    EXPECT_EQ(kameraz, -8.0);
    EXPECT_EQ(kameranezx, 4.0);
    EXPECT_EQ(kameranezy, -3.0);
    EXPECT_EQ(kameranezz, -8.0);
    const float* hero = ModellekLimbTulajdonsagai[fohosszam][0];
    EXPECT_EQ(hero[0], 4.0f);
    EXPECT_EQ(hero[1], 0.0f);
    EXPECT_EQ(hero[2], 8.0f);
}

TEST_F(Landscape, ALevelLoadedAndUnloadedAgainAndAgainKeepsThePool) {
    copyLevelFixture();
    vxtest::StdoutCapture quiet;
    const uint32_t empty = OsszesBetoltottSokszog;
    PalyaBetolt("kispalya");
    const uint32_t loaded = OsszesBetoltottSokszog;
    const uint32_t poolSize = MAX_SOKSZOGEK;
    ASSERT_GT(loaded, empty);
    for (int cycle = 1; cycle <= 100; ++cycle) {
        PalyaTorol();
        ASSERT_EQ(OsszesBetoltottSokszog, empty) << "after unload " << cycle;
        PalyaBetolt("kispalya");
        ASSERT_EQ(OsszesBetoltottSokszog, loaded) << "after load " << cycle + 1;
    }
    EXPECT_EQ(MAX_SOKSZOGEK, poolSize);
    // the last load's models read their own records
    EXPECT_EQ(ModellekLimbTulajdonsagaiO[1002][1][4] - ModellekLimbTulajdonsagaiO[1002][1][3] + 1, 24u);
}
