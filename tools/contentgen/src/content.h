// The generated content: each group writes its files under the DATA folder
// and records its pictures for the contact sheet.
#pragma once

#include "formats.h"
#include "image.h"
#include "mesh.h"

#include <string>
#include <utility>
#include <vector>

namespace cg {

// How the show draws a picture, for the contact sheet: overlays stretch the
// square texture to their on-screen shape and often show only part of it,
// and every overlay is drawn twice.
struct SheetView {
    float aspect = 1;                       // on-screen width / height of the whole texture
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;   // the part that shows (v = 0 at the top)
    float gain = 1;                         // additive pictures: 2, the colour added twice
    bool twice = false;                     // alpha pictures: coverage 1 - (1 - a)^2
};

struct SheetEntry {
    std::string name;
    Image img;
    Plane alpha;  // empty when the picture has no alpha
    SheetView view = SheetView();
};

// The engine draws the 3-D scene into a texture and composites it over the
// screen twice, added, with the glow of the last frames on top: at the show's
// tint of 1 a pixel reaches the screen at about 2.5 to 3 times its rendered
// value. Scene textures are therefore written at this fraction of the
// brightness they are painted with, so the finished frame shows them at
// about their painted colour instead of white. Overlays are drawn after the
// composite and particles should burn brighter than the scene: neither is
// scaled.
inline constexpr float kSceneExposure = 0.55f;

// Output tree and bookkeeping shared by the groups.
struct Output {
    std::string data;  // the DATA folder
    std::vector<SheetEntry> sheet;
    // pictures written beside the contact sheet: file name and picture
    std::vector<std::pair<std::string, Image>> plots;
    std::vector<std::string> failed;
    std::vector<Image> bands;  // full-width contact sheet bands below the pictures
    // Writers that record failures and add pictures to the sheet. `rel` is
    // relative to the DATA folder, e.g. "tex/feher.tga".
    void tga(const std::string& rel, const Image& img, const SheetView& view = SheetView());
    // A texture of the 3-D scene (model, ground, sky, water): written at
    // kSceneExposure of its painted brightness, shown on the sheet as painted.
    void sceneTga(const std::string& rel, const Image& img);
    void bmpAlpha(const std::string& rel, const Image& img, const Plane& alpha, const SheetView& view = SheetView());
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
void generateShowPictures(Output& out);   // title, credits, greeting logos, frames, final and ending pictures, skies, fire
void generateShowMusic(Output& out);      // kavrel.ogg and outroz.ogg, with plots of kavrel
void generateParticleTextures(Output& out);  // fust_vilagos.tga
void generateRenderTarget(Output& out);   // 1024b.tga, the picture-in-picture target
void generateWaterFrames(Output& out);    // viz_fr1.tga .. viz_fr8.tga
void generateShowModels(Output& out);     // the show's models, their frames and textures
void generateFightPanel(Output& out);     // harcrendszer/: the fight panel's pictures; tex/nyekk

// The tiny level of the engine's tests (tests/fixtures/level): landscape
// map/<kLevelFixtureName> with its level grid, and the models it names,
// written under `dir`. Not part of the show's DATA.
constexpr const char* kLevelFixtureName = "kispalya";
constexpr int kLevelFixtureW = 12, kLevelFixtureH = 10;
uint8_t levelFixtureHeight(int x, int z);
bool writeLevelFixture(const std::string& dir);

// The engine tests' fight fixture (tests/fixtures/fight): the eight pose
// models of three small rigged characters under `dir`/glm, named
// "harc_<pose>_<name>" for each of the names below. Not part of the show's DATA.
std::vector<std::string> fightFixtureNames();
bool writeFightFixture(const std::string& dir);

// Landscape height byte and colour of cell (x, z), x 0..255, z 1..256.
uint8_t kavrelHeight(int x, int z);
MapCell kavrelColour(int x, int z);

// Everything on one PNG, small, each with its name; the bands go below.
bool writeContactSheet(const std::string& path, const std::vector<SheetEntry>& entries,
                       const std::vector<Image>& bands = {});

}  // namespace cg
