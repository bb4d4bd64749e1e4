// The engine's file layer: existence and size checks, packed (".pak") assets
// unpacked in-process, the unpacked-file queue, whole-file and line readers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "core/file_check.h"

extern uint32_t strmpos;  // read position of brvosgets

constexpr int VX_PATH = 256;  // asset names and the paths built from them

bool FiletLeKellETomoriteni(const char* name);
void KicsomagolFilenev(const char* name);
void FileCacheTulcsordulasEllenoriz();
void brvo_copy_file(const char* src, const char* dst);
int32_t filemerete(const char* name);
char* FileBetolt(const char* name);
void brvofgets(char* buf, int n, FILE* file);
void brvosgets(char* buf, int n, const char* text);

// Copies an asset name for lookup: up to the first newline, every '\' turned
// into '/'. False (out empty) when the name is null or needs more than 255
// characters: such a name is skipped rather than cut to another file's name.
bool vx_assetName(char (&out)[VX_PATH], const char* name);

// A name from outside the program (the command file) that stays inside the
// run tree's data: a relative path without any ".." part, or one that starts
// with "../DATA/" and has no ".." after it ('\' counts as '/'). Absolute
// paths and names that climb out are refused; null is refused.
bool vx_nameStaysInData(const char* name);

// A folder name under a data folder (a landscape, a level): not empty, not
// "." or "..", and no '/' or '\' in it.
bool vx_isFolderName(const char* name);

// out = prefix + name; false (out empty) when the result would not fit.
bool vx_joinPath(char (&out)[VX_PATH], const char* prefix, const char* name);

// Looks an asset up as the model and texture loaders do: the name itself,
// then folder + name, then "../DATA/engine/" + name, each preceded by the
// unpack step (the last one only when unpackEngine is set). The name is
// normalised with vx_assetName first. True with the found path in out.
bool vx_findAsset(char (&out)[VX_PATH], const char* name, const char* folder, bool unpackEngine);
