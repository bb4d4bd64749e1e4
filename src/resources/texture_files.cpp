// Texture files: finds a texture through the data folders, decodes TGA
// (uncompressed or run-length encoded, 24 or 32 bits), BMP and alpha BMP, and
// hands the pixels to the upload. Headers are checked before any allocation
// and every read is checked, so a damaged file is simply not loaded.
#include "resources/texture_files.h"


#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/core_globals.h"
#include "core/platform.h"
#include "resources/file_layer.h"
#include "resources/resource_tables.h"
#include "resources/texture_upload.h"

//----------------------------------------------------------------------------
// Local helpers
//----------------------------------------------------------------------------

static uint32_t le32(const uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

static bool validSide(long w, long h) { return w == h && w >= 1 && w <= VX_TEX_MAX_SIDE; }

// The BMP fields we use: data offset, header size, width, height.
struct BmpHeader {
    uint32_t dataOffset;
    int32_t width, height;
};

// Reads the 26-byte BMP header and seeks to the pixel data.
static bool readBmpHeader(FILE* f, BmpHeader& h) {
    uint8_t b[26];
    if (fread(b, 1, sizeof(b), f) != sizeof(b)) return false;
    h.dataOffset = le32(b + 10);
    kepmereta = le32(b + 14);
    h.width = static_cast<int32_t>(le32(b + 18));
    h.height = static_cast<int32_t>(le32(b + 22));
    return fseek(f, static_cast<long>(h.dataOffset), SEEK_SET) == 0;
}

// Swaps the first and third byte of every pixel (BGR <-> RGB).
static void swapRedBlue(uint8_t* p, size_t pixels, int bpp) {
    for (size_t i = 0; i < pixels; ++i, p += bpp) {
        uint8_t t = p[0];
        p[0] = p[2];
        p[2] = t;
    }
}

// Run-length encoded TGA body: packets of raw or repeated pixels until all
// are stored. A packet that would run past the last pixel fails the file.
static bool readTgaRle(FILE* f, uint8_t* dst, size_t total, int bpp) {
    size_t done = 0;
    uint8_t px[4];
    while (done < total) {
        int h = fgetc(f);
        if (h == EOF) return false;
        size_t count = h < 128 ? static_cast<size_t>(h) + 1 : static_cast<size_t>(h) - 127;
        if (count > total - done) return false;
        if (h < 128) {
            if (fread(dst + done * bpp, 1, count * bpp, f) != count * bpp) return false;
            swapRedBlue(dst + done * bpp, count, bpp);
        } else {
            if (fread(px, 1, static_cast<size_t>(bpp), f) != static_cast<size_t>(bpp)) return false;
            swapRedBlue(px, 1, bpp);
            for (size_t i = 0; i < count; ++i) memcpy(dst + (done + i) * bpp, px, static_cast<size_t>(bpp));
        }
        done += count;
    }
    return true;
}

//----------------------------------------------------------------------------
// Decoders
//----------------------------------------------------------------------------

// Alpha of a pixel without alpha map: black (sum <= 6) is clear, then a ramp
// 256 - 4.2 * (12 - sum) kept to its low eight bits (so it wraps past 255).
// 4.2 is the double nearest to it, m / 2^50; the product is evaluated exactly
// in integers so the result does not depend on the floating-point unit.
uint8_t vx_alphaFromSum(int sum) {
    if (sum <= 6) return 0;  // 256 in eight bits
    const int64_t m = 4728779608739021;  // 4.2 == m / 2^50 exactly
    int64_t scaled = (int64_t(256) << 50) - m * (12 - sum);  // > 0 for every sum >= 7
    return static_cast<uint8_t>(scaled >> 50);
}

// Plain BMP (see texture_files.h).
bool vx_decodeBmp(const char* path, vxImage& out) {
    out = {nullptr, 0, 3};
    FILE* f = fopen(path, "rb");
    if (!f) return false;
    BmpHeader h;
    if (!readBmpHeader(f, h) || !validSide(h.width, h.height)) {
        fclose(f);
        return false;
    }
    size_t pixels = static_cast<size_t>(h.width) * static_cast<size_t>(h.width);
    uint8_t* buf = static_cast<uint8_t*>(malloc(pixels * 3));
    if (!buf || fread(buf, 1, pixels * 3, f) != pixels * 3) {
        free(buf);
        fclose(f);
        return false;
    }
    fclose(f);
    swapRedBlue(buf, pixels, 3);
    out = {buf, h.width, 3};
    return true;
}

// Alpha BMP (see texture_files.h).
bool vx_decodeAlphaBmp(const char* path, vxImage& out) {
    out = {nullptr, 0, 4};
    FILE* f = fopen(path, "rb");
    if (!f) return false;
    BmpHeader h;
    if (!readBmpHeader(f, h)) {
        fclose(f);
        return false;
    }
    // The alpha map lies beside the image; only its data offset is read.
    FILE* map = nullptr;
    char mapPath[VX_PATH];
    if (vx_joinPath(mapPath, path, "_alphamap") && FileLetezikE(mapPath)) {
        map = fopen(mapPath, "rb");
        uint8_t mh[14];
        if (!map || fread(mh, 1, sizeof(mh), map) != sizeof(mh) ||
            fseek(map, static_cast<long>(le32(mh + 10)), SEEK_SET) != 0) {
            if (map) fclose(map);
            fclose(f);
            return false;
        }
    }
    bool ok = validSide(h.width, h.height);
    size_t pixels = ok ? static_cast<size_t>(h.width) * static_cast<size_t>(h.width) : 0;
    uint8_t* buf = ok ? static_cast<uint8_t*>(malloc(pixels * 4)) : nullptr;
    ok = buf != nullptr;
    // The image is read a row at a time into the output (the alpha map's
    // row beside it) and spread to four bytes a pixel from the row's end.
    const size_t row = ok ? static_cast<size_t>(h.width) : 0;
    uint8_t* mapRow = ok && map ? static_cast<uint8_t*>(malloc(row * 3)) : nullptr;
    if (map && !mapRow) ok = false;
    for (size_t y = 0; ok && y < row; ++y) {
        uint8_t* p = buf + y * row * 4;
        uint8_t* bgr = p + row;  // the row's last 3/4: spreading never overtakes it
        if (fread(bgr, 1, row * 3, f) != row * 3 || (map && fread(mapRow, 1, row * 3, map) != row * 3)) {
            ok = false;
            break;
        }
        for (size_t x = 0; x < row; ++x) {
            const uint8_t* c = bgr + 3 * x;
            const uint8_t b = c[0], g = c[1], r = c[2];
            const uint8_t* a = mapRow ? mapRow + 3 * x : nullptr;
            p[4 * x + 0] = r;
            p[4 * x + 1] = g;
            p[4 * x + 2] = b;
            p[4 * x + 3] = a ? static_cast<uint8_t>((a[0] + a[1] + a[2]) / 3) : vx_alphaFromSum(b + g + r);
        }
    }
    free(mapRow);
    if (map) fclose(map);
    fclose(f);
    if (!ok) {
        free(buf);
        return false;
    }
    out = {buf, h.width, 4};
    return true;
}

// Reads a TGA into KepPixelek (RGB or RGBA, file row order); 1 on success.
// The header must be one of the two templates, square, 1..4096 a side and
// 24 or 32 bits before anything is allocated.
uint8_t TGAbetolt(const char* path) {
    KepPixelek = nullptr;
    FILE* f = fopen(path, "rb");
    if (!f) return 0;
    bool rle = false;
    if (fread(tgafejlec, 1, 12, f) != 12) {
        fclose(f);
        return 0;
    }
    if (memcmp(tgafejlec, FejlecTTGA, 12) == 0) {
        rle = true;
    } else if (memcmp(tgafejlec, FejlecNTTGA, 12) != 0) {
        fclose(f);
        return 0;
    }
    if (fread(TGAheader, 1, 6, f) != 6) {
        fclose(f);
        return 0;
    }
    TGAwidth = TGAheader[0] | (TGAheader[1] << 8);
    TGAheight = TGAheader[2] | (TGAheader[3] << 8);
    int depth = TGAheader[4];
    if (!validSide(TGAwidth, TGAheight) || (depth != 24 && depth != 32)) {
        fclose(f);
        return 0;
    }
    int bpp = depth / 8;
    size_t pixels = static_cast<size_t>(TGAwidth) * TGAheight;
    uint8_t* buf = static_cast<uint8_t*>(malloc(pixels * bpp));
    if (!buf) {
        fclose(f);
        return 0;
    }
    bool ok;
    if (rle) {
        ok = readTgaRle(f, buf, pixels, bpp);
    } else {
        ok = fread(buf, 1, pixels * bpp, f) == pixels * bpp;
        if (ok) swapRedBlue(buf, pixels, bpp);
    }
    fclose(f);
    if (!ok) {
        free(buf);
        return 0;
    }
    KepPixelek = buf;
    return 1;
}

//----------------------------------------------------------------------------
// Pixel helpers
//----------------------------------------------------------------------------

// Nearest-neighbour shrink in place (see texture_files.h). The target width
// sets both steps; only square images are shrunk here.
void vx_shrinkImage(uint8_t* pixels, int srcW, int srcH, int dstW, int dstH, int bpp) {
    (void)dstH;
    if (!pixels || dstW <= 0 || bpp <= 0) return;
    double sx = static_cast<double>(srcW) / dstW;
    double sy = static_cast<double>(srcH) / dstW;
    for (int y = 0; y < dstW; ++y) {
        for (int x = 0; x < dstW; ++x) {
            size_t src = static_cast<size_t>(static_cast<double>(srcW) * y * sy + x * sx);
            size_t dst = static_cast<size_t>(y) * dstW + x;
            memmove(pixels + dst * bpp, pixels + src * bpp, static_cast<size_t>(bpp));
        }
    }
}

// Shrinks a 3-byte-per-pixel image in place by nearest neighbour.
void KepAttMeretez(uint8_t* pixels, int srcW, int srcH, int dstW, int dstH) {
    vx_shrinkImage(pixels, srcW, srcH, dstW, dstH, 3);
}

// Every byte becomes min(255, byte * factor), truncated.
void TexturaKontraszt(uint8_t* pixels, long count, float factor) {
    if (!pixels) return;
    for (long i = 0; i < count; ++i) {
        float v = pixels[i] * factor;
        pixels[i] = v >= 255.0f ? 255 : static_cast<uint8_t>(v);
    }
}

// Flips a square image vertically in place.
void TexturaTukrozY(uint8_t* pixels, int side, int bytesPerPixel) {
    if (!pixels || side <= 0 || bytesPerPixel <= 0) return;
    size_t row = static_cast<size_t>(side) * bytesPerPixel;
    uint8_t* tmp;
    while (!(tmp = static_cast<uint8_t*>(malloc(row)))) vx_allocationPause();
    for (int i = 0; i < side / 2; ++i) {
        uint8_t* a = pixels + static_cast<size_t>(i) * row;
        uint8_t* b = pixels + static_cast<size_t>(side - 1 - i) * row;
        memcpy(tmp, a, row);
        memcpy(a, b, row);
        memcpy(b, tmp, row);
    }
    free(tmp);
}

//----------------------------------------------------------------------------
// Loading
//----------------------------------------------------------------------------

// On the software renderer large images go down to 32 x 32 to save its time.
static void shrinkForSoftware(vxImage& img) {
    if (szoftveresvideokartya && img.side > 32) {
        vx_shrinkImage(img.pixels, img.side, img.side, 32, 32, img.bpp);
        img.side = 32;
    }
}

// Finds, decodes and uploads a texture file into texture[slot]; the slot is
// left unchanged on any failure.
void TexturaBetolt(const char* name, unsigned slot) {
    if (slot >= static_cast<unsigned>(MAX_TEXTURA)) return;
    char path[VX_PATH];
    if (!vx_findAsset(path, name, "../DATA/tex/", true)) return;

    bool bmp = strstr(path, ".BMP") || strstr(path, ".bmp") || strstr(path, ".Bmp");
    bool alpha = bmp && (strstr(path, "RGBA_") || strstr(path, "Rgba_") || strstr(path, "rgba_"));

    vxImage img;
    vxTextureKind kind;
    if (alpha) {
        if (!vx_decodeAlphaBmp(path, img)) return;
        kind = VX_TEX_ALPHA_BMP;
        if (tdfx_gammacontrol) TexturaKontraszt(img.pixels, static_cast<long>(img.side) * img.side * 4, 2.0f);
    } else if (bmp) {
        if (!vx_decodeBmp(path, img)) return;
        kind = VX_TEX_BMP;
        if (tdfx_gammacontrol) TexturaKontraszt(img.pixels, static_cast<long>(img.side) * img.side * 3, 2.0f);
        shrinkForSoftware(img);
    } else {
        if (!TGAbetolt(path)) return;
        img = {KepPixelek, static_cast<int>(TGAwidth), TGAheader[4] / 8};
        KepPixelek = nullptr;
        kind = img.bpp == 4 ? VX_TEX_TGA_RGBA : VX_TEX_TGA;
        if (tdfx_gammacontrol) TexturaKontraszt(img.pixels, static_cast<long>(img.side) * img.side * img.bpp, 2.0f);
        shrinkForSoftware(img);
        TexturaTukrozY(img.pixels, img.side, img.bpp);  // GL takes the last file row first
    }
    texture[slot] = vx_textureMaker(img.pixels, img.side, kind);
    free(img.pixels);
}
