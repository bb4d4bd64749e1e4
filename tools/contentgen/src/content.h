// The generated content: each group writes its files under the DATA folder
// and records its pictures for the contact sheet.
#pragma once

#include "formats.h"
#include "image.h"
#include "mesh.h"

#include <string>
#include <vector>

namespace cg {

struct SheetEntry {
    std::string name;
    Image img;
    Plane alpha;  // empty when the picture has no alpha
};

// Output tree and bookkeeping shared by the groups.
struct Output {
    std::string data;  // the DATA folder
    std::vector<SheetEntry> sheet;
    std::vector<std::string> failed;
    std::vector<Image> bands;  // full-width contact sheet bands below the pictures
    // Writers that record failures and add pictures to the sheet. `rel` is
    // relative to the DATA folder, e.g. "tex/feher.tga".
    void tga(const std::string& rel, const Image& img);
    void bmpAlpha(const std::string& rel, const Image& img, const Plane& alpha);
    void glm(const std::string& rel, const GlmModel& m);
    void animated(const std::string& rel, const GlmModel& base, const std::vector<GlmModel>& frames);
    void check(bool ok, const std::string& rel);
    std::string path(const std::string& rel) const { return data + "/" + rel; }
};

// Folders below DATA that the engine reads.
bool makeDataFolders(const std::string& data);

void generateEngineFiles(Output& out);    // sky models, default ground, black, white, boot logo
void generateLandscape(Output& out);      // map/kavrel, talaj91.tga, panor.tga
void generateLoadingScreen(Output& out);  // nyuf.glm and frames, loading pictures, loading music
void generateParticleTextures(Output& out);  // fust_vilagos.tga
void generateWaterFrames(Output& out);    // viz_fr1.tga .. viz_fr8.tga
void generateShowModels(Output& out);     // the show's models, their frames and textures

// The tiny level of the engine's tests (tests/fixtures/level): landscape
// map/<kLevelFixtureName> with its level grid, and the models it names,
// written under `dir`. Not part of the show's DATA.
constexpr const char* kLevelFixtureName = "kispalya";
constexpr int kLevelFixtureW = 12, kLevelFixtureH = 10;
uint8_t levelFixtureHeight(int x, int z);
bool writeLevelFixture(const std::string& dir);

// Landscape height byte and colour of cell (x, z), x 0..255, z 1..256.
uint8_t kavrelHeight(int x, int z);
MapCell kavrelColour(int x, int z);

// Everything on one PNG, small, each with its name; the bands go below.
bool writeContactSheet(const std::string& path, const std::vector<SheetEntry>& entries,
                       const std::vector<Image>& bands = {});

}  // namespace cg
