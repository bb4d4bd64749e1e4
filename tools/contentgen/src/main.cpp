// contentgen: writes every generated asset under the given DATA folder and,
// when a second path is given, the contact sheet PNG there and the music's
// plots beside it.
// Usage: contentgen <DATA folder> [contact sheet.png]
//        contentgen --level-fixture <folder>   (the engine tests' tiny level)
//        contentgen --fight-fixture <folder>   (the engine tests' fighters)
//        contentgen --inputs   (the files it reads, one a line, for the build)
#include "content.h"
#include "synth.h"

#include <cstdio>
#include <cstring>
#include <exception>

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--level-fixture") == 0) {
        if (cg::writeLevelFixture(argv[2])) return 0;
        std::fprintf(stderr, "contentgen: could not write the level fixture under %s\n", argv[2]);
        return 1;
    }
    if (argc == 3 && std::strcmp(argv[1], "--fight-fixture") == 0) {
        if (cg::writeFightFixture(argv[2])) return 0;
        std::fprintf(stderr, "contentgen: could not write the fight fixture under %s\n", argv[2]);
        return 1;
    }
    if (argc == 2 && std::strcmp(argv[1], "--inputs") == 0) {
        for (const cg::FontFile& f : cg::fontFiles()) std::printf("%s/%s\n", cg::fontFolder.c_str(), f.name);
        std::printf("%s\n", cg::SynthSetup().soundfont.c_str());
        return 0;
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <DATA folder> [contact_sheet.png]\n       %s --level-fixture <folder>\n       %s --fight-fixture <folder>\n       %s --inputs\n", argv[0], argv[0], argv[0], argv[0]);
        return 2;
    }
    cg::Output out;
    out.data = argv[1];
    if (!cg::makeDataFolders(out.data)) {
        std::fprintf(stderr, "contentgen: cannot create the folders under %s\n", out.data.c_str());
        return 1;
    }
    try {
        cg::generateEngineFiles(out);
        cg::generateLandscape(out);
        cg::generateLoadingScreen(out);
        cg::generateParticleTextures(out);
        cg::generateWaterFrames(out);
        cg::generateRenderTarget(out);
        cg::generateShowPictures(out);
        cg::generateShowMusic(out);
        cg::generateShowModels(out);
        cg::generateFightPanel(out);
        if (argc >= 3 && !cg::writeContactSheet(argv[2], out.sheet, out.bands)) out.failed.push_back(argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "contentgen: %s\n", e.what());
        return 1;
    }
    if (argc >= 3) {
        // plots go into the contact sheet's folder
        std::string sheet = argv[2];
        std::string dir = sheet.find('/') == std::string::npos ? "" : sheet.substr(0, sheet.rfind('/') + 1);
        for (const auto& p : out.plots)
            if (!cg::writePNG(dir + p.first, p.second)) out.failed.push_back(dir + p.first);
    }
    for (const std::string& f : out.failed) std::fprintf(stderr, "contentgen: could not write %s\n", f.c_str());
    return out.failed.empty() ? 0 : 1;
}
