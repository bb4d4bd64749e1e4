// The engine's file layer: existence and size checks, packed (".pak") assets
// unpacked in-process, the unpacked-file queue, whole-file and line readers.
#pragma once

#include <cstdint>
#include <cstdio>

extern uint32_t strmpos;  // read position of brvosgets

bool FileLetezikE(const char* name);
bool FiletLeKellETomoriteni(const char* name);
void KicsomagolFilenev(const char* name);
void FileCacheTulcsordulasEllenoriz();
void brvo_copy_file(const char* src, const char* dst);
int32_t filemerete(const char* name);
char* FileBetolt(const char* name);
void brvofgets(char* buf, int n, FILE* file);
void brvosgets(char* buf, int n, const char* text);
