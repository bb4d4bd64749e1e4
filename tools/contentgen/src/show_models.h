// The show's models: each group writes its .glm files, frame files and
// textures, and records every model for the contact sheet, which draws a
// turntable of each and a strip of its animation frames.
#pragma once

#include "content.h"
#include "rig.h"

#include <string>
#include <vector>

namespace cg {

struct ModelRecord {
    std::string file;  // e.g. "hos_megy.glm"
    GlmModel base;
    std::vector<GlmModel> frames;
    V3 front{0, 0, 1};  // the way the model faces, for the front view
};

// Writes a model (and its frame files when there are any) under glm/ and
// records it.
void writeShowModel(Output& out, std::vector<ModelRecord>& records, const ModelRecord& r);

void generateCharacters(Output& out, std::vector<ModelRecord>& records);  // the hero and the other figures
void generateAnimals(Output& out, std::vector<ModelRecord>& records);     // the running and the standing animal
void generateScenery(Output& out, std::vector<ModelRecord>& records);     // ship, rocks, castle, hall, ribbons

// One band of the contact sheet per model: front, side and three-quarter
// views, then its animation frames, each drawn by the software rasteriser.
std::vector<Image> modelSheetBands(const std::vector<ModelRecord>& records, const std::vector<SheetEntry>& pictures,
                                   int width);

// A texture region: texture coordinates s0..s1, t0..t1 (t = 1 at the top).
struct UVRect {
    float s0, t0, s1, t1;
};
// Maps a mesh's 0..1 texture coordinates into a region, kept a few pixels
// inside it so that filtering does not reach the neighbours.
Mesh inRegion(Mesh m, UVRect r, int texSize = 512);
// Paints a region of a picture from f(s, t) with s, t local 0..1 (t = 1 at
// the region's top).
void paintRegion(Image& img, UVRect r, const std::function<Color(float s, float t)>& f);

}  // namespace cg
