// File writers for the engine's asset formats and the contact sheet PNG.
#include "formats.h"

#include <png.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace cg {

// ---- local helpers -----------------------------------------------------

static void put16(std::string& s, unsigned v) {
    // Little-endian: the low byte goes first, so 0x1234 appends 0x34 then 0x12, and bits above 16
    // are dropped.
    s += static_cast<char>(v & 255);
    s += static_cast<char>((v >> 8) & 255);
}
static void put32(std::string& s, uint32_t v) {
    // Low half first, which gives the four little-endian bytes the TGA and BMP headers hold.
    put16(s, v & 0xFFFF);
    put16(s, v >> 16);
}
static bool isPow2Side(const Image& img) {
    // The side must be square, 4 to 4096, and a power of two: w & (w - 1) clears the lowest set
    // bit, so 128 & 127 is 0 and passes, while 96 & 95 is 64 and fails.
    return img.w == img.h && img.w >= 4 && img.w <= 4096 && (img.w & (img.w - 1)) == 0;
}

// The 54-byte header shared by BMP files and landscape maps.
static std::string bmpHeader(int w, int h, uint32_t dataBytes) {
    std::string s = "BM";
    // The file size is the 14-byte file header plus the 40-byte info header plus the pixel bytes.
    put32(s, 54 + dataBytes);
    put32(s, 0);
    // Offset of the pixel bytes, which start right after the two headers; the 40 that follows is
    // the info header's size.
    put32(s, 54);
    put32(s, 40);
    put32(s, static_cast<uint32_t>(w));
    // A positive height tells BMP readers that rows are stored bottom-up.
    put32(s, static_cast<uint32_t>(h));
    // One plane, 24 bits per pixel, then compression 0 (none).
    put16(s, 1);
    put16(s, 24);
    put32(s, 0);
    put32(s, dataBytes);
    // 2835 pixels per metre (about 72 dpi) both ways; there is no palette, so both colour counts
    // are zero.
    put32(s, 2835);
    put32(s, 2835);
    put32(s, 0);
    put32(s, 0);
    return s;
}

// ---- public functions --------------------------------------------------

// Float channel to byte.
uint8_t toByte(float v) {
    // The negated test also sends NaN to 0. Inside the range, 0.5 becomes 127.5 + 0.5 and
    // truncates to 128.
    if (!(v > 0)) return 0;
    if (v >= 1) return 255;
    return static_cast<uint8_t>(v * 255.0f + 0.5f);
}

// Whole-file write.
bool writeFile(const std::string& path, const std::string& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    // A short write is recorded but the file is still closed; the result is true only if both the
    // write and the close succeed.
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

// TGA type 2, 24 bits, top row first (descriptor bit 5 tells other readers).
bool writeTGA(const std::string& path, const Image& img) {
    if (!isPow2Side(img)) return false;
    // Twelve zero bytes mean no ID field, no colour map and origin 0,0; byte 2 is image type 2,
    // uncompressed true colour.
    std::string s(12, '\0');
    s[2] = 2;
    put16(s, static_cast<unsigned>(img.w));
    put16(s, static_cast<unsigned>(img.h));
    s += static_cast<char>(24);
    // 0x20 sets the top-left origin bit, which matches px's row 0 being the top, so rows go out in
    // storage order.
    s += static_cast<char>(0x20);
    s.reserve(s.size() + img.px.size() * 3);
    for (const Color& c : img.px) {
        // Channels go out blue, green, red.
        s += static_cast<char>(toByte(c.b));
        s += static_cast<char>(toByte(c.g));
        s += static_cast<char>(toByte(c.r));
    }
    return writeFile(path, s);
}

// BMP, bottom row first; power-of-two sides need no row padding.
bool writeBMP(const std::string& path, const Image& img) {
    if (!isPow2Side(img)) return false;
    // BMP rows pad to four bytes only when w * 3 is not a multiple of 4; the smallest side
    // allowed, 4, already gives 12 bytes.
    uint32_t bytes = static_cast<uint32_t>(img.w) * img.h * 3;
    std::string s = bmpHeader(img.w, img.h, bytes);
    // The last image row goes first, as the positive header height requires.
    for (int y = img.h - 1; y >= 0; --y)
        for (int x = 0; x < img.w; ++x) {
            const Color& c = img.at(x, y);
            s += static_cast<char>(toByte(c.b));
            s += static_cast<char>(toByte(c.g));
            s += static_cast<char>(toByte(c.r));
        }
    return writeFile(path, s);
}

// Colour BMP and its grey alpha companion.
bool writeBMPWithAlpha(const std::string& path, const Image& img, const Plane& alpha) {
    // Only the sizes are compared here; writeBMP applies the square power-of-two check.
    if (alpha.w != img.w || alpha.h != img.h) return false;
    Image a(img.w, img.h);
    // alpha.v and a.px share the same row-major layout, so index i is the same pixel in both.
    for (size_t i = 0; i < a.px.size(); ++i) a.px[i] = Color{alpha.v[i], alpha.v[i], alpha.v[i]};
    // The colour file is written first; if it fails, short-circuit evaluation skips the alpha
    // file.
    return writeBMP(path, img) && writeBMP(path + "_alphamap", a);
}

// PNG through libpng; no tIME chunk, so the bytes depend on the pixels only.
bool writePNG(const std::string& path, const Image& img) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports errors by longjmp back to this point. The cleanup frees whichever of png and
    // info exist and closes the file.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    // Any w and h are accepted, unlike the TGA and BMP writers: 8 bits per channel RGB, no
    // interlacing.
    png_set_IHDR(png, info, img.w, img.h, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // One reused row buffer of R, G, B bytes, filled and written top row first.
    std::vector<png_byte> row(static_cast<size_t>(img.w) * 3);
    for (int y = 0; y < img.h; ++y) {
        for (int x = 0; x < img.w; ++x) {
            const Color& c = img.at(x, y);
            row[x * 3] = toByte(c.r);
            row[x * 3 + 1] = toByte(c.g);
            row[x * 3 + 2] = toByte(c.b);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(f) == 0;
}

// Landscape map in column order, no row padding.
bool writeLandscapeMap(const std::string& path, int w, int h,
                       const std::function<MapCell(int x, int z)>& cell) {
    // A grid with a side of zero or less, or beyond these bounds, writes nothing.
    if (w <= 0 || h <= 0 || w > 1024 || h > 1023) return false;
    uint32_t bytes = static_cast<uint32_t>(w) * h * 3;
    // The header records w as the width and h as the height, although the bytes that follow are
    // ordered by column.
    std::string s = bmpHeader(w, h, bytes);
    for (int x = 0; x < w; ++x)
        for (int j = 0; j < h; ++j) {
            // z counts down from h to 1: for h = 10, j = 0 reads cell (x, 10) and j = 9 reads (x,
            // 1). z = 0 is never requested.
            MapCell c = cell(x, h - j);
            // Each cell is exactly three bytes, so a column run is h * 3 bytes with nothing
            // between runs.
            s += static_cast<char>(c.b);
            s += static_cast<char>(c.g);
            s += static_cast<char>(c.r);
        }
    return writeFile(path, s);
}

// Level grid text.
bool writeLevelGrid(const std::string& path, const std::vector<std::vector<std::string>>& rows) {
    std::string s;
    for (const auto& row : rows) {
        for (size_t c = 0; c < row.size(); ++c) {
            // A cell that holds a tab, a line end or a 0xFF byte makes the function return false
            // before any file is opened.
            if (row[c].find_first_of("\t\r\n\xff") != std::string::npos) return false;
            // Tabs go only between cells, and every row, including an empty one, ends in a line
            // feed; no rows gives an empty file.
            if (c) s += '\t';
            s += row[c];
        }
        s += '\n';
    }
    return writeFile(path, s);
}

// Names must not trigger the reader's substring tests.
bool glmNameIsSafe(const std::string& s, bool isTexture) {
    // Matching is by exact substring and case, so a name such as flipper is refused because it
    // holds flip.
    static const char* const kKeywords[] = {
        "cullface", "CULLFACE", "cullback", "CULLBACK", "dof_", "DOF_", "RESCALE", "rueform", "TRUEFORM",
        "incscellshading", "NINCSCELLSHADING", "incskorvonal", "NINCSKORVONAL", "otetblending1",
        "SOTETBLENDING1", "lphablending", "ALPHABLENDING", "irrornormals", "MIRRORNORMALS", "flip", "FLIP",
        "TUKORTEXTUR", "tukortextur", "TUKORESARNYEK", "tukoresarnyek", "_BUMP_", "_MULTI_",
        "// diffuse texture", "_indices[] = {", "_matindices[] = {", "_coords[] = {", "_normals[] = {",
        "_texcoords[] = {"};
    // The length must be 1 to 200 characters.
    if (s.empty() || s.size() > 200) return false;
    for (const char* k : kKeywords)
        if (s.find(k) != std::string::npos) return false;
    // Only letters, digits, underscore, dot and hyphen pass, which also rules out spaces, braces
    // and line breaks.
    for (char c : s) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                  c == '.' || c == '-';
        if (!ok) return false;
    }
    // Only all-lowercase or all-uppercase extensions count, so rock.Tga has no extension by this
    // test.
    bool hasExt = s.find(".tga") != std::string::npos || s.find(".TGA") != std::string::npos ||
                  s.find(".bmp") != std::string::npos || s.find(".BMP") != std::string::npos;
    // A texture must carry an extension and a limb name must not: rock.tga passes as a texture but
    // fails as a name.
    return isTexture ? hasExt : !hasExt;
}

// Model text: keywords, then per limb its keywords, texture line and blocks.
std::string glmText(const GlmModel& m) {
    std::string s = "// vexel model\n";
    for (const std::string& k : m.keywords) s += k + "\n";
    char buf[160];
    for (const GlmLimb& l : m.limbs) {
        // A limb is checked before any of its text is added. A throw discards the whole string, so
        // no partial model is ever returned.
        if (!glmNameIsSafe(l.name, false)) throw std::runtime_error("unsafe limb name: " + l.name);
        if (!l.texture.empty() && !glmNameIsSafe(l.texture, true))
            throw std::runtime_error("unsafe texture name: " + l.texture);
        // The vertex count must be a positive multiple of three: 6 is two triangles, and 7 throws.
        if (l.verts.empty() || l.verts.size() % 3 != 0)
            throw std::runtime_error("limb " + l.name + " is not a list of triangles");
        for (const std::string& k : l.keywords) s += k + "\n";
        if (!l.texture.empty()) s += l.texture + "\n";
        // Each limb gets three arrays named after it: positions, normals and texture coordinates.
        // Each array has one line per vertex, in the same vertex order.
        s += "static float " + l.name + "_coords[] = {\n";
        for (const GlmVertex& v : l.verts) {
            // Values print with four decimals, so 0.00004 prints as 0.0000.
            std::snprintf(buf, sizeof buf, "%.4f, %.4f, %.4f,\n", v.x, v.y, v.z);
            s += buf;
        }
        s += "};\nstatic float " + l.name + "_normals[] = {\n";
        for (const GlmVertex& v : l.verts) {
            std::snprintf(buf, sizeof buf, "%.4f, %.4f, %.4f,\n", v.nx, v.ny, v.nz);
            s += buf;
        }
        s += "};\nstatic float " + l.name + "_texcoords[] = {\n";
        for (const GlmVertex& v : l.verts) {
            std::snprintf(buf, sizeof buf, "%.4f, %.4f,\n", v.s, v.t);
            s += buf;
        }
        s += "};\n";
    }
    return s;
}

// One model file.
bool writeGLM(const std::string& path, const GlmModel& m) { return writeFile(path, glmText(m)); }

// Base file and numbered frame files beside it.
bool writeAnimatedGLM(const std::string& path, const GlmModel& base, const std::vector<GlmModel>& frames) {
    for (const GlmModel& f : frames) {
        // Every frame is checked before anything is written, so a mismatch in the last frame still
        // leaves no files.
        if (f.limbs.size() != base.limbs.size()) throw std::runtime_error("frame limb count differs: " + path);
        for (size_t i = 0; i < f.limbs.size(); ++i) {
            const GlmLimb &a = f.limbs[i], &b = base.limbs[i];
            if (a.verts.size() != b.verts.size()) throw std::runtime_error("frame vertex count differs: " + path);
            // the engine blends limb i of every frame into limb i of the base
            if (a.name != b.name || a.texture != b.texture || a.keywords != b.keywords)
                throw std::runtime_error("frame limb " + a.name + " is not the base's " + b.name + ": " + path);
        }
        // The model-wide keyword lines must also equal the base's.
        if (f.keywords != base.keywords) throw std::runtime_error("frame keywords differ: " + path);
    }
    // The base is written first, then path.0, path.1 and so on. A failed write stops there and
    // leaves the files already written in place.
    if (!writeGLM(path, base)) return false;
    for (size_t i = 0; i < frames.size(); ++i)
        if (!writeGLM(path + "." + std::to_string(i), frames[i])) return false;
    return true;
}

}  // namespace cg
