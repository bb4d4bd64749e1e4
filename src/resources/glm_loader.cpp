// The ".glm" model loader: reads the text format line by line into a model
// number, filling the model header, the limb records and the polygon pool,
// then reads the model's numbered frame files the same way, and hands
// textures, vertex buffers, frames and view boxes to their modules.
#include "resources/glm_loader.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "core/core_globals.h"
#include "core/polygon_pool.h"
#include "resources/animation_frames.h"
#include "resources/file_layer.h"
#include "resources/model_delete.h"
#include "resources/model_events.h"
#include "resources/model_settings.h"
#include "resources/resource_tables.h"
#include "resources/texture_cache.h"
#include "resources/vertex_upload.h"

namespace {

constexpr int LINE_CHARS = 254;     // characters per read; a longer line is read in pieces
constexpr int MAX_FIELDS = 8;       // fields of a data line that count
constexpr int MAX_FILE_LIMBS = 254; // limbs a model file may supply (1..254)
constexpr int CHECK_EVERY = 20002;  // data lines between pool capacity checks
constexpr int SCRATCH_MODEL = 3999;  // frame files are read into this model
// Frame files are read while the frame count is below this: files 0..8 at most,
// so that the closing base frame is frame 11 at the latest.
constexpr uint32_t FRAME_FILES_BELOW = 10;
// Exponents past these give the same float (infinity or zero) for any value the
// digits can make, so clamping them only saves the loop.
constexpr int EXP_MAX = 40;
constexpr int EXP_MIN = -100;

// Settings that keyword lines change for the rest of one file.
struct LoadState {
    double R = 1.0;   // scale
    double RY = 1.0;  // extra y scale
    double ZF = 1.0;  // z position factor
    double MX = 1.0, MY = 1.0, MZ = 1.0;  // normal factors
    int l = 0;        // current limb (0 before the first coordinate block)
    int lastVerts = 0;  // vertex lines of limb l's coordinate block
};

// Line source that stops at the end of the file instead of padding the line.
// The file is read a block at a time; taking the characters one by one from
// the stream (a locked call each) cost more than the parsing.
struct LineReader {
    FILE* f;
    char buf[LINE_CHARS + 2];
    unsigned char block[1 << 16];
    size_t pos = 0, len = 0;

    // The next character of the file, or EOF.
    int get() {
        if (pos == len) {
            len = std::fread(block, 1, sizeof block, f);
            pos = 0;
            if (len == 0) return EOF;
        }
        return block[pos++];
    }
    // The next character without taking it, or EOF.
    int peek() {
        const int c = get();
        if (c != EOF) --pos;
        return c;
    }

    // Reads one line of at most LINE_CHARS characters; CR, LF, CR LF or NUL
    // end it and are consumed. False at the end of the file with nothing read.
    bool next() {
        int n = 0;
        int c = 0;
        while (n < LINE_CHARS) {
            c = get();
            if (c == EOF) {
                buf[n] = '\0';
                return n > 0;
            }
            if (c == '\r') {
                if (peek() == '\n') get();
                break;
            }
            if (c == '\n' || c == '\0') break;
            buf[n++] = static_cast<char>(c);
        }
        buf[n] = '\0';
        return true;
    }
};

// One number of a data field: sign from any '-' before the digits, digits
// accumulated in single precision, an optional exponent, trailing text ignored.
float parseNumber(const char* s, const char* end) {
    bool negative = false;
    while (s < end && !(*s >= '0' && *s <= '9') && *s != '.') {
        if (*s == '-') negative = true;
        ++s;
    }
    if (s >= end) return 0.0f;

    float value = 0.0f;
    int exponent = 0;
    while (s < end && *s >= '0' && *s <= '9') value = value * 10.0f + static_cast<float>(*s++ - '0');
    if (s < end && *s == '.') {
        ++s;
        while (s < end && *s >= '0' && *s <= '9') {
            value = value * 10.0f + static_cast<float>(*s++ - '0');
            --exponent;
        }
    }
    if (s < end && (*s == 'e' || *s == 'E')) {
        ++s;
        bool expNegative = false;
        if (s < end && (*s == '+' || *s == '-')) expNegative = (*s++ == '-');
        int e = 0;
        while (s < end && *s >= '0' && *s <= '9') {
            if (e < 100000) e = e * 10 + (*s - '0');
            ++s;
        }
        exponent += expNegative ? -e : e;
    }
    if (exponent > EXP_MAX) exponent = EXP_MAX;
    if (exponent < EXP_MIN) exponent = EXP_MIN;
    for (; exponent > 0; --exponent) value = static_cast<float>(value * 10.0);
    for (; exponent < 0; ++exponent) value = static_cast<float>(value * 0.1);
    return negative ? -value : value;
}

// Splits a data line at every ',' and reads the first `count` fields; a
// missing field reads as 0.
void readFields(const char* line, float* out, int count) {
    for (int i = 0; i < count; ++i) out[i] = 0.0f;
    const char* start = line;
    for (int i = 0; i < MAX_FIELDS && i < count; ++i) {
        const char* comma = std::strchr(start, ',');
        const char* end = comma ? comma : start + std::strlen(start);
        out[i] = parseNumber(start, end);
        if (!comma) break;
        start = comma + 1;
    }
}

bool has(const char* line, const char* word) { return std::strstr(line, word) != nullptr; }

bool hasAny(const char* line, const char* a, const char* b, const char* c = nullptr) {
    return has(line, a) || has(line, b) || (c && has(line, c));
}

// A value keyword matches only where no further digit follows it, so that
// "RESCALEY_0,95" is not also read as "RESCALEY_0,9".
bool hasExact(const char* line, const char* word) {
    size_t len = std::strlen(word);
    for (const char* p = std::strstr(line, word); p; p = std::strstr(p + 1, word)) {
        char after = p[len];
        if (!(after >= '0' && after <= '9')) return true;
    }
    return false;
}

// Makes pool record r exist, growing the pool while the cursor stands before
// it; false when the pool cannot reach it.
bool poolHas(uint32_t r) {
    while (r >= MAX_SOKSZOGEK) {
        uint32_t before = MAX_SOKSZOGEK;
        MegnezModellekMemoria();
        if (MAX_SOKSZOGEK == before) return false;
    }
    return true;
}

// Reads and drops lines up to the block's closing line or the end of the file.
void skipBlock(LineReader& in) {
    while (in.next())
        if (std::strchr(in.buf, '}')) return;
}

// Keyword lines: culling, depth of field, scale, tessellation, outline mode,
// the next limb's blend value, normal mirroring and z flip.
void applyKeywords(const char* line, int m, LoadState& st) {
    if (hasAny(line, "cullface", "CULLFACE")) MODELL_CULL_VANE[m] = 1;
    if (hasAny(line, "cullback", "CULLBACK")) MODELL_CULL_VANE[m] = 2;

    static const struct { const char* a; const char* b; uint8_t focus, second; } dof[] = {
        {"dof_generic", "DOF_GENERIC", 10, 30},     {"dof_small", "DOF_SMALL", 8, 20},
        {"dof_big", "DOF_BIG", 20, 40},             {"dof_large", "DOF_LARGE", 40, 70},
        {"dof_altalanos", "DOF_ALTALANOS", 10, 30}, {"dof_kicsi", "DOF_KICSI", 8, 20},
        {"dof_nagy", "DOF_NAGY", 20, 40},           {"dof_orias", "DOF_ORIAS", 40, 70},
    };
    for (const auto& d : dof)
        if (hasAny(line, d.a, d.b)) ModellDofParam(m, true, d.focus, d.second);

    if (has(line, "RESCALE")) {
        static const struct { const char* word; double value; } rescale[] = {
            {"RESCALE_0,001", 0.001}, {"RESCALE_0,01", 0.01}, {"RESCALE_0,02", 0.02},
            {"RESCALE_0,03", 0.03},   {"RESCALE_0,04", 0.04}, {"RESCALE_0,05", 0.05},
            {"RESCALE_0,06", 0.06},   {"RESCALE_0,07", 0.07}, {"RESCALE_0,08", 0.08},
            {"RESCALE_0,09", 0.09},   {"RESCALE_0,1", 0.1},   {"RESCALE_0,11", 0.11},
            {"RESCALE_0,2", 0.2},     {"RESCALE_0,3", 0.3},   {"RESCALE_0,4", 0.4},
            {"RESCALE_0,6", 0.6},     {"RESCALE_0,7", 0.7},   {"RESCALE_0,8", 0.8},
            {"RESCALE_0,9", 0.9},     {"RESCALE_1,1", 1.1},   {"RESCALE_1,2", 1.2},
            {"RESCALE_1,4", 1.4},     {"RESCALE_1,6", 1.6},   {"RESCALE_1,8", 1.8},
            {"RESCALE_2,0", 2.0},     {"RESCALE_2,5", 2.5},   {"RESCALE_3,0", 3.0},
            {"RESCALE_4,0", 4.0},     {"RESCALE_5,0", 5.0},   {"RESCALE_6,0", 6.0},
            {"RESCALE_8,0", 8.0},
        };
        for (const auto& r : rescale)
            if (hasExact(line, r.word)) st.R = r.value;
        static const struct { const char* word; double value; } rescaleY[] = {
            {"RESCALEY_0,95", 0.95}, {"RESCALEY_0,9", 0.9}, {"RESCALEY_1,05", 1.05}, {"RESCALEY_1,1", 1.1},
        };
        for (const auto& r : rescaleY)
            if (hasExact(line, r.word)) st.RY = r.value;
    }

    if (hasAny(line, "TRUEFORM1", "Trueform1", "trueform1")) ModellTrueformLehet[m] = 1;
    if (hasAny(line, "TRUEFORM2", "Trueform2", "trueform2")) ModellTrueformLehet[m] = 2;
    uint32_t& outline = ModellekTulajdonsagai[m][VX_HEADER_OUTLINE_MODE];
    if (hasAny(line, "nincscellshading", "Nincscellshading", "NINCSCELLSHADING")) outline = 1;
    if (hasAny(line, "nincskorvonal", "Nincskorvonal", "NINCSKORVONAL")) outline = 2;

    // Blend values belong to the limb whose coordinate block comes next; a
    // longer spelling later in the table overrides the plain one it contains.
    static const struct { const char* a; const char* b; const char* c; float value; } blend[] = {
        {"sotetblending1", "Sotetblending1", "SOTETBLENDING1", -0.5f},
        {"alphablending", "Alphablending", "ALPHABLENDING", 0.5f},
        {"alphablendingm", "AlphablendingM", "ALPHABLENDINGM", 0.11f},
        {"alphablending1", "Alphablending1", "ALPHABLENDING1", 0.15f},
        {"alphablending2", "Alphablending2", "ALPHABLENDING2", 0.35f},
        {"alphablending3", "Alphablending3", "ALPHABLENDING3", 0.75f},
        {"alphablendingl", "AlphablendingL", "ALPHABLENDINGl", 0.99f},
    };
    for (const auto& b : blend)
        if (hasAny(line, b.a, b.b, b.c)) ModellekLimbTulajdonsagai[m][st.l + 1][VX_LIMB_BLEND] = b.value;

    if (hasAny(line, "mirrornormals", "Mirrornormals", "MIRRORNORMALS")) st.MX = st.MY = st.MZ = -1.0;
    if (hasAny(line, "zflip", "Zflip", "ZFLIP")) {
        st.MZ = -st.MZ;
        st.ZF = -st.ZF;
    }
}

// Texture lines and mirror-texture keywords; returns true when the line named
// a layer-1 or layer-2 texture (the diffuse comment is then not read).
bool applyTextureLine(const char* line, int m, const LoadState& st) {
    bool namedLayer = false;
    if (hasAny(line, ".BMP", ".bmp") || hasAny(line, ".tga", ".TGA")) {
        uint32_t slot = ModellTexturaFelcachel(line);
        if (has(line, "_BUMP_")) {
            BumpTextura[m] = slot;
            BumpmapModellLehete[m] = 1;
        } else if (has(line, "_MULTI_")) {
            ModellekLimbTulajdonsagaiO[m][st.l + 1][VX_LIMB_LAYER2_SLOT] = slot;
            namedLayer = true;
        } else {
            ModellekLimbTulajdonsagaiO[m][st.l + 1][VX_LIMB_LAYER1_SLOT] = slot;
            namedLayer = true;
        }
    }
    // Slots 1 and 2 are the engine's own render-target textures.
    uint64_t* next = ModellekLimbTulajdonsagaiO[m][st.l + 1];
    if (hasAny(line, "TUKORTEXTURA", "tukortextura"))
        next[VX_LIMB_LAYER1_SLOT] = ARNYEKSZAMITAS_VAGY_DOF_MIATT_MASIK_TEXTURA_KELL ? 2 : 1;
    if (hasAny(line, "TUKORTEXTURB", "tukortexturb"))
        next[VX_LIMB_LAYER2_SLOT] = ARNYEKSZAMITAS_VAGY_DOF_MIATT_MASIK_TEXTURA_KELL ? 2 : 1;
    if (hasAny(line, "TUKORESARNYEKTEXTURA", "tukoresarnyektextura")) next[VX_LIMB_LAYER1_SLOT] = 2;
    if (hasAny(line, "TUKORESARNYEKTEXTURB", "tukoresarnyektexturb")) next[VX_LIMB_LAYER2_SLOT] = 2;
    return namedLayer;
}

// "// diffuse texture" comment: the quoted name, lower-cased, with ".tga"
// added, becomes the current limb's layer-1 texture.
void applyDiffuseComment(const char* line, int m, const LoadState& st) {
    if (!has(line, "// diffuse texture")) return;
    const char* open = std::strchr(line, '"');
    if (!open) return;
    const char* close = std::strchr(open + 1, '"');
    if (!close || close == open + 1 || close - line > 253) return;
    char name[LINE_CHARS + 8];
    int n = 0;
    for (const char* p = open + 1; p < close; ++p) {
        char c = *p;
        name[n++] = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    name[n] = '\0';
    char file[sizeof name + 4];
    snprintf(file, sizeof file, "%s.tga", name);
    ModellekLimbTulajdonsagaiO[m][st.l][VX_LIMB_LAYER1_SLOT] = ModellTexturaFelcachel(file);
}

// A coordinate block: one vertex per line, three per record, from the record
// after the cursor on. The cursor follows the records written.
void readCoordBlock(LineReader& in, int m, LoadState& st) {
    int l = ++st.l;
    MegnezModellekMemoria();
    const uint32_t first = OsszesBetoltottSokszog + 1;
    float* box = ModellekUtkozes[m][l];
    int verts = 0;
    bool full = false;  // the pool could not grow: keep reading, store nothing
    int counter = 0;
    while (in.next()) {
        if (std::strchr(in.buf, '}')) break;
        if (++counter > CHECK_EVERY - 1) {
            counter = 0;
            MegnezModellekMemoria();
        }
        if (full) continue;
        uint32_t r = first + static_cast<uint32_t>(verts / 3);
        int slot = verts % 3;
        if (slot == 0) {
            if (!poolHas(r)) {
                full = true;
                continue;
            }
            std::memset(Modellek[r], 0, sizeof(tagSOKSZOG));
            OsszesBetoltottSokszog = r;
        }
        float f[3];
        readFields(in.buf, f, 3);
        float x = static_cast<float>(f[0] * atmeretezval * atmeretezvalx * st.R + athelyezvalx);
        float y = static_cast<float>(f[1] * atmeretezval * atmeretezvaly * st.R * st.RY + athelyezvaly);
        float z = static_cast<float>(f[2] * atmeretezval * atmeretezvalz * st.R * st.ZF + athelyezvalz);
        float* v = &Modellek[r]->v[slot * 8];
        v[5] = x;
        v[6] = y;
        v[7] = z;
        const float p[3] = {x, y, z};
        for (int k = 0; k < 3; ++k) {
            if (verts == 0 || p[k] > box[VX_BOX_MAX_X + k]) box[VX_BOX_MAX_X + k] = p[k];
            if (verts == 0 || p[k] < box[VX_BOX_MIN_X + k]) box[VX_BOX_MIN_X + k] = p[k];
        }
        ++verts;
    }

    // A block without vertices still owns one (empty) record.
    uint32_t records = verts ? static_cast<uint32_t>((verts + 2) / 3) : 1;
    if (!verts && poolHas(first)) std::memset(Modellek[first], 0, sizeof(tagSOKSZOG));
    uint32_t last = first + records - 1;
    OsszesBetoltottSokszog = last;
    st.lastVerts = verts;

    ModellekTulajdonsagai[m][VX_HEADER_LOADED] = 1;
    ModellekTulajdonsagai[m][VX_HEADER_LIMB_COUNT] = static_cast<uint32_t>(l);
    ModellekTulajdonsagai[m][VX_HEADER_VISIBLE] = 1;
    uint64_t* o = ModellekLimbTulajdonsagaiO[m][l];
    o[0] = 0;
    o[1] = 1;
    o[2] = 0;
    o[8] = 0;
    o[VX_LIMB_FIRST_POLY] = first;
    o[VX_LIMB_LAST_POLY] = last;
    for (int k = 0; k < 6; ++k) ModellekLimbTulajdonsagai[m][l][k] = 0.0f;
}

// A normal or texture-coordinate block: fills the vertices of the limb read
// last, in the same order. Before any coordinate block there is no limb to fill.
void readAttributeBlock(LineReader& in, int m, const LoadState& st, bool normals) {
    if (st.l == 0) {
        skipBlock(in);
        return;
    }
    const uint64_t* o = ModellekLimbTulajdonsagaiO[m][st.l];
    if (!normals && o[VX_LIMB_LAYER1_SLOT] == 0)
        ModellekLimbTulajdonsagaiO[m][st.l][VX_LIMB_LAYER1_SLOT] =
            ModellekLimbTulajdonsagaiO[m][1][VX_LIMB_LAYER1_SLOT];
    const uint32_t first = static_cast<uint32_t>(o[VX_LIMB_FIRST_POLY]);
    int k = 0;
    while (in.next()) {
        if (std::strchr(in.buf, '}')) break;
        if (k >= st.lastVerts) continue;
        float f[3];
        readFields(in.buf, f, normals ? 3 : 2);
        float* v = &Modellek[first + k / 3]->v[(k % 3) * 8];
        if (normals) {
            v[2] = static_cast<float>(f[0] * mirrornormalsx * st.MX);
            v[3] = static_cast<float>(f[1] * mirrornormalsy * st.MY);
            v[4] = static_cast<float>(f[2] * mirrornormalsz * st.MZ);
        } else {
            v[0] = static_cast<float>(f[0] * atmeretezU);
            v[1] = static_cast<float>(f[1] * atmeretezV);
        }
        ++k;
    }
}

// ---- animation frames -------------------------------------------------------------
// The base file and its numbered frame files ("<path>.0", ".1", ...) are each
// read into the scratch model, stored as a frame of the model's animation
// slot, and the scratch model deleted.

// "<base>.<n>"; false when the name does not fit (then there is no such file).
bool framePath(char (&out)[VX_PATH], const char* base, uint32_t n) {
    int len = snprintf(out, sizeof out, "%s.%u", base, n);
    return len > 0 && len < static_cast<int>(sizeof out);
}

// Reads `file` into the scratch model and stores it as frame n of slot m;
// false when the file did not load as a model.
bool storeFrame(uint32_t m, const char* file, uint32_t n) {
    ModellTorol(SCRATCH_MODEL);  // never mistake an older scratch load for this file
    ModellBetolt(file, SCRATCH_MODEL);
    const bool loaded = ModellekTulajdonsagai[SCRATCH_MODEL][VX_HEADER_LOADED] == 1;
    if (loaded) ModellAnimacioPufferel(m, SCRATCH_MODEL, n);
    ModellTorol(SCRATCH_MODEL);
    return loaded;
}

// Frames: 1 the base, 2.. the frame files 0, 1, ..., the last the base again,
// so a loop starts and ends in the base pose. Runs only for a base that loaded.
void loadAnimationFrames(uint32_t m, const char* basePath) {
    if (m >= static_cast<uint32_t>(MAX_ANIM_MODELL) || !basePath) return;
    if (ModellekTulajdonsagai[m][VX_HEADER_LOADED] != 1) return;
    AnimTorol(m);
    ModellekAnimKulcs[m] = 0;

    // Frame files are opened directly: not searched for elsewhere, not unpacked.
    char frame[VX_PATH];
    if (!framePath(frame, basePath, 0) || !FileLetezikE(frame)) return;

    uint32_t k = 1;
    if (!storeFrame(m, basePath, k)) {
        AnimTorol(m);
        return;
    }
    ModellekAnimTart[m][VX_ANIM_POSITION] = 1.0;
    ModellekAnimTart[m][VX_ANIM_SPEED] = 0.01;

    // A frame file that does not load ends the list.
    while (k < FRAME_FILES_BELOW && framePath(frame, basePath, k - 1) && FileLetezikE(frame)) {
        if (!storeFrame(m, frame, k + 1)) break;
        ++k;
    }

    if (!storeFrame(m, basePath, ++k)) {
        AnimTorol(m);
        return;
    }
    ModellekAnimKulcs[m] = static_cast<uint8_t>(k);
}

}  // namespace

// Reads the named model file into model m; silent when no file is found.
void ModellBetolt(const char* name, int m) {
    if (!name || m < 0 || m >= MAX_MODELL || !Modellek) return;
    MegnezModellekMemoria();

    // The name as given, then the model folder (both after unpacking a packed
    // copy), then the engine folder. Only a regular file counts: a folder
    // opens on Linux too and would wipe the model it was asked to replace.
    char path[VX_PATH];
    if (!vx_findAsset(path, name, "../DATA/glm/", false)) return;
    FILE* f = fopen(path, "rb");
    if (!f) return;

    if (ModellekTulajdonsagai[m][VX_HEADER_LOADED] > 0) ModellTorol(m);
    ModellekTulajdonsagai[m][VX_HEADER_BUFFERS_CURRENT] = 0;
    // Deletion keeps limb records and the outline mode; a new file must not
    // inherit the old model's textures, blend values or outline mode. The root's
    // position and rotation (limb 0, words 0..5) stay.
    ModellekTulajdonsagai[m][VX_HEADER_OUTLINE_MODE] = 0;
    for (int l = 0; l < MAX_LIMB; ++l) {
        for (int k = VX_LIMB_LAYER1_SLOT; k <= VX_LIMB_LAYER2_SLOT; ++k)
            ModellekLimbTulajdonsagaiO[m][l][k] = 0;
        for (int k = (l == 0 ? 6 : 5); k <= 7; ++k) ModellekLimbTulajdonsagai[m][l][k] = 0.0f;
    }

    // One zeroed record separates every model from the one before it.
    if (poolHas(OsszesBetoltottSokszog + 1)) {
        ++OsszesBetoltottSokszog;
        std::memset(Modellek[OsszesBetoltottSokszog], 0, sizeof(tagSOKSZOG));
    }

    LoadState st;
    const std::unique_ptr<LineReader> reader(new LineReader{f, {}, {}});  // 64 KB: off the stack
    LineReader& in = *reader;
    while (in.next()) {
        const char* line = in.buf;
        bool opensCoords = has(line, "_coords[] = {");
        // A model has at most 254 limbs: a 255th block and all after it are ignored.
        if (opensCoords && st.l >= MAX_FILE_LIMBS) break;
        applyKeywords(line, m, st);
        bool namedLayer = applyTextureLine(line, m, st);
        if (!namedLayer) applyDiffuseComment(line, m, st);

        if (has(line, "_indices[] = {") || has(line, "_matindices[] = {")) {
            skipBlock(in);
        } else if (opensCoords) {
            readCoordBlock(in, m, st);
        } else if (has(line, "_normals[] = {")) {
            readAttributeBlock(in, m, st, true);
        } else if (has(line, "_texcoords[] = {")) {
            readAttributeBlock(in, m, st, false);
        }
    }

    if (HwVertexM == 1) ModellVidekoratyabaTolt(m);
    fclose(f);

    if (m == SCRATCH_MODEL) return;
    if (m < MAX_ANIM_MODELL) loadAnimationFrames(static_cast<uint32_t>(m), path);
    ModellLathatosagUjraszamolKonkret(m);
    if (m < MAX_ANIM_MODELL && ModellekAnimKulcs[m] > 0) ModellMozgas(m, 1.0, true);
}
