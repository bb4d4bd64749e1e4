// Minimal readers for the generator's tests (see mini_readers.h).
#include "mini_readers.h"

#include <dirent.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

namespace mini {

// Builds the value from the last byte down: bytes 0x34 0x12 give 0x1234.
static uint32_t le(const std::string& s, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(s[at + i]);
    return v;
}

// A file that cannot be opened yields an empty string, which the readers below reject through
// their size checks.
std::string slurp(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

bool exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

static int removeEntry(const char* path, const struct stat*, int, struct FTW*) { return ::remove(path); }

// FTW_DEPTH visits a folder's entries before the folder itself, so each folder is empty when
// remove reaches it. FTW_PHYS removes symbolic links without following them.
void removeTree(const std::string& path) { nftw(path.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS); }

static void listInto(const std::string& dir, const std::string& rel, std::vector<std::string>& out) {
    DIR* d = opendir(dir.c_str());
    if (!d) return;
    while (dirent* e = readdir(d)) {
        std::string n = e->d_name;
        if (n == "." || n == "..") continue;
        std::string full = dir + "/" + n, r = rel.empty() ? n : rel + "/" + n;
        if (e->d_type == DT_DIR) listInto(full, r, out);
        else out.push_back(r);
    }
    closedir(d);
}

std::vector<std::string> listTree(const std::string& dir) {
    std::vector<std::string> out;
    listInto(dir, "", out);
    // readdir order is unspecified, so sorting makes listings comparable and gives std::set_union
    // the sorted input it needs.
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::string> treeDifferences(const std::string& a, const std::string& b) {
    std::vector<std::string> inA = listTree(a), inB = listTree(b), all, out;
    // Each path in either tree appears once. A path missing on one side fails exists and is
    // reported as a difference.
    std::set_union(inA.begin(), inA.end(), inB.begin(), inB.end(), std::back_inserter(all));
    for (const std::string& f : all)
        if (!exists(a + "/" + f) || !exists(b + "/" + f) || slurp(a + "/" + f) != slurp(b + "/" + f)) out.push_back(f);
    return out;
}

// One file row of blue, green, red pixels from s[at] into picture row y as RGB.
static void storeRow(Picture& p, int y, const std::string& s, size_t at) {
    for (int x = 0; x < p.w; ++x) {
        size_t src = at + static_cast<size_t>(x) * 3;
        size_t dst = (static_cast<size_t>(y) * p.w + x) * 3;
        p.rgb[dst] = static_cast<uint8_t>(s[src + 2]);
        p.rgb[dst + 1] = static_cast<uint8_t>(s[src + 1]);
        p.rgb[dst + 2] = static_cast<uint8_t>(s[src]);
    }
}

Picture readTGA(const std::string& path) {
    Picture p;
    std::string s = slurp(path);
    if (s.size() < 18) return p;
    p.header = s.substr(0, 18);
    p.w = static_cast<int>(le(s, 12, 2));
    p.h = static_cast<int>(le(s, 14, 2));
    p.bpp = static_cast<uint8_t>(s[16]);
    // Descriptor bit 0x20 marks top row first. Otherwise the first stored row is the bottom one.
    bool topFirst = (static_cast<uint8_t>(s[17]) & 0x20) != 0;
    size_t need = 18 + static_cast<size_t>(p.w) * p.h * 3;
    // Only type 2 at 24 bits is accepted, and the file must be exactly header plus pixels, so an
    // ID field or any trailing bytes makes it fail.
    if (s[2] != 2 || p.bpp != 24 || s.size() != need) return p;
    p.rgb.resize(static_cast<size_t>(p.w) * p.h * 3);
    for (int row = 0; row < p.h; ++row)
        storeRow(p, topFirst ? row : p.h - 1 - row, s, 18 + static_cast<size_t>(row) * p.w * 3);
    p.ok = true;
    return p;
}

Picture readBMP(const std::string& path) {
    Picture p;
    std::string s = slurp(path);
    // The 54 bytes are the 14-byte file header plus the 40-byte info header.
    if (s.size() < 54 || s[0] != 'B' || s[1] != 'M') return p;
    p.header = s.substr(0, 54);
    uint32_t off = le(s, 10, 4);
    p.w = static_cast<int>(le(s, 18, 4));
    p.h = static_cast<int>(le(s, 22, 4));
    p.bpp = static_cast<int>(le(s, 28, 2));
    // Rows are padded to a multiple of 4 bytes: width 5 needs 15 bytes and is stored in 16.
    size_t rowBytes = (static_cast<size_t>(p.w) * 3 + 3) / 4 * 4;
    // Unlike readTGA, this accepts extra bytes after the pixels.
    if (p.bpp != 24 || s.size() < off + rowBytes * p.h) return p;
    p.rgb.resize(static_cast<size_t>(p.w) * p.h * 3);
    for (int row = 0; row < p.h; ++row) storeRow(p, p.h - 1 - row, s, off + row * rowBytes);
    p.ok = true;
    return p;
}

Map readMap(const std::string& path) {
    Map m;
    std::string s = slurp(path);
    if (s.size() < 54) return m;
    m.dataOffset = le(s, 10, 4);
    m.w = static_cast<int>(le(s, 18, 4));
    m.h = static_cast<int>(le(s, 22, 4));
    if (m.w <= 0 || m.h <= 0 || s.size() != m.dataOffset + static_cast<size_t>(m.w) * m.h * 3) return m;
    // One spare row per column lets z from 1 to h serve directly as the index. Row z = 0 stays
    // zero.
    m.cells.assign(static_cast<size_t>(m.w) * (m.h + 1) * 3, 0);
    for (size_t n = 0; n < static_cast<size_t>(m.w) * m.h; ++n) {
        // With h = 4, n = 0 is (0, 4), n = 3 is (0, 1) and n = 4 is (1, 4), so each column is read
        // from z = h down to 1.
        int x = static_cast<int>(n / m.h), z = m.h - static_cast<int>(n % m.h);
        for (int k = 0; k < 3; ++k)
            m.cells[(static_cast<size_t>(x) * (m.h + 1) + z) * 3 + k] = static_cast<uint8_t>(s[m.dataOffset + n * 3 + k]);
    }
    m.ok = true;
    return m;
}

// Numbers of a data line: fields split at ',', parsed with strtof.
static void parseFields(const std::string& line, std::vector<float>& out, int count) {
    size_t pos = 0;
    for (int i = 0; i < count; ++i) {
        size_t comma = line.find(',', pos);
        std::string field = line.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos);
        out.push_back(std::strtof(field.c_str(), nullptr));
        if (comma == std::string::npos) break;
        pos = comma + 1;
    }
}

Model readGLM(const std::string& path) {
    Model m;
    std::ifstream f(path);
    if (!f) return m;
    std::string line;
    std::vector<std::string> pending;
    std::string pendingTex;
    std::vector<float>* block = nullptr;
    int fields = 0;
    bool seenLimb = false;
    while (std::getline(f, line)) {
        if (block) {
            // Numbers on a line that holds '}' are not read.
            if (line.find('}') != std::string::npos) { block = nullptr; continue; }
            parseFields(line, *block, fields);
            continue;
        }
        size_t at;
        if ((at = line.find("_coords[] = {")) != std::string::npos) {
            Limb l;
            size_t start = line.rfind(' ', at);
            l.name = line.substr(start == std::string::npos ? 0 : start + 1, at - (start == std::string::npos ? 0 : start + 1));
            l.texture = pendingTex;
            l.lines = pending;
            pending.clear();
            pendingTex.clear();
            m.limbs.push_back(l);
            // This pointer into m.limbs stays valid because no limb is added while a block is
            // open.
            block = &m.limbs.back().coords;
            fields = 3;
            seenLimb = true;
        } else if (line.find("_normals[] = {") != std::string::npos && !m.limbs.empty()) {
            block = &m.limbs.back().normals;
            fields = 3;
        } else if (line.find("_texcoords[] = {") != std::string::npos && !m.limbs.empty()) {
            block = &m.limbs.back().texcoords;
            fields = 2;
        } else if (line.find(".tga") != std::string::npos || line.find(".bmp") != std::string::npos) {
            pendingTex = line;
        } else {
            // Lines before the first limb become header lines and also join the first limb's
            // lines.
            if (!seenLimb) m.headerLines.push_back(line);
            pending.push_back(line);
        }
    }
    m.ok = true;
    return m;
}

Ogg readOgg(const std::string& path) {
    Ogg o;
    std::string s = slurp(path);
    size_t pos = 0;
    bool first = true;
    while (pos + 27 <= s.size()) {
        // After "OggS", byte 5 holds the header type, bytes 6 to 13 the little-endian granule
        // position and byte 26 the segment count. That many lacing bytes follow, and their sum is
        // the body length.
        if (s.compare(pos, 4, "OggS") != 0) return o;
        uint8_t type = static_cast<uint8_t>(s[pos + 5]);
        int64_t granule = 0;
        for (int i = 7; i >= 0; --i) granule = (granule << 8) | static_cast<uint8_t>(s[pos + 6 + i]);
        int segs = static_cast<uint8_t>(s[pos + 26]);
        if (pos + 27 + segs > s.size()) return o;
        size_t body = 0;
        for (int i = 0; i < segs; ++i) body += static_cast<uint8_t>(s[pos + 27 + i]);
        size_t bodyAt = pos + 27 + segs;
        if (bodyAt + body > s.size()) return o;
        // The identification header carries the packet type, "vorbis", a 4-byte version, channels
        // at byte 11 and the rate at bytes 12 to 15.
        if (first) {
            // identification header: type 1, "vorbis", version, channels, rate
            if (body < 16 || s[bodyAt] != 1 || s.compare(bodyAt + 1, 6, "vorbis") != 0) return o;
            o.channels = static_cast<uint8_t>(s[bodyAt + 11]);
            o.rate = static_cast<long>(le(s, bodyAt + 12, 4));
            first = false;
        }
        // A granule of -1 marks a page on which no packet ends.
        if (granule != -1) o.lastGranule = granule;
        // This is overwritten on every page, so it ends as the last page's flag.
        o.lastPageEos = (type & 4) != 0;
        ++o.pages;
        pos = bodyAt + body;
    }
    // The pages must cover the whole file with nothing left over.
    o.ok = pos == s.size() && o.pages > 0;
    return o;
}

}  // namespace mini
