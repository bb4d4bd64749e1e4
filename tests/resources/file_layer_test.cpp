// File layer: line readers, existence checks, packed assets and their
// unpacking, the unpacked-file queue, whole-file reads and asset lookup.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include "resources/builtin_shaders.h"
#include "resources/file_layer.h"
#include "resources/resource_tables.h"
#include "test_support.h"

namespace {

// gzip stream of bytes (what the packing tool would write).
std::string gzipped(const std::string& bytes) {
    // The zeroed stream lets deflateInit2 use zlib's default allocators; windowBits 15 + 16 asks
    // for a gzip header and trailer rather than a zlib wrapper, so the result starts with the gzip
    // signature the file layer checks for.
    z_stream zs{};
    deflateInit2(&zs, 9, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    // deflateBound is the worst case for this input, and the 32 spare bytes make sure the single
    // Z_FINISH call below can finish the stream in one pass.
    std::string out(deflateBound(&zs, bytes.size()) + 32, '\0');
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    zs.avail_in = static_cast<uInt>(bytes.size());
    zs.next_out = reinterpret_cast<Bytef*>(&out[0]);
    zs.avail_out = static_cast<uInt>(out.size());
    deflate(&zs, Z_FINISH);
    // total_out is what deflate actually wrote, so the buffer is trimmed from its worst-case size
    // to the real stream.
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

// Bytes that do not compress (a simple generator, same every run).
std::string noise(size_t n) {
    std::string s(n, '\0');
    // A fixed seed makes every run write the same bytes, so sizes and failures repeat.
    uint32_t x = 12345;
    for (auto& c : s) {
        x = x * 1103515245u + 12345u;
        // Only the top byte of the linear congruential state is kept, because its low bits repeat
        // with short periods and would compress.
        c = static_cast<char>(x >> 24);
    }
    return s;
}

// Exit status of "gzip -t path" (run without a shell).
int gzipTest(const std::string& path) {
    pid_t pid = fork();
    if (pid == 0) {
        // execlp takes the path as one argument with no shell, so characters in it are not
        // interpreted.
        execlp("gzip", "gzip", "-t", path.c_str(), static_cast<char*>(nullptr));
        // _exit keeps a child whose exec failed from running the parent's exit handlers; 127 marks
        // that gzip could not be started.
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A child killed by a signal reports -1 rather than an exit status.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Names in a folder (temporary leftovers show up here).
std::vector<std::string> listDir(const std::string& dir) {
    std::vector<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d))
            if (strcmp(e->d_name, ".") && strcmp(e->d_name, "..")) names.push_back(e->d_name);
        closedir(d);
    }
    // Sorting removes readdir's order, so the lists compare equal to fixed expected vectors.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> queue() {
    std::vector<std::string> q;
    // The queue is read from index 1 up to and including the count, so index 0 is never part of
    // it.
    for (int i = 1; i <= osszesKicsomagoltFilenev; ++i) q.push_back(KicsomagoltFilenev[i]);
    return q;
}

}  // namespace

// ---- line readers -------------------------------------------------------------

TEST(LineReaders, FileLinesEndAtCrLfOrNulAndReadFFPastTheEnd) {
    vxtest::RunTree tree;
    tree.write("bin/lines.txt", std::string("ab\r\ncd\n", 7));
    tree.write("bin/long.txt", std::string("abcdef\0gh", 9));
    FILE* f = fopen("lines.txt", "rb");
    ASSERT_TRUE(f);
    char buf[8];
    // CR and LF each end a line, so "ab\r\n" gives "ab" and then an empty line; once the file is
    // exhausted every read fills the n = 7 characters with 0xFF.
    const char* expected[] = {"ab", "", "cd", "\xff\xff\xff\xff\xff\xff\xff", "\xff\xff\xff\xff\xff\xff\xff"};
    for (const char* want : expected) {
        brvofgets(buf, 7, f);
        EXPECT_STREQ(buf, want);
    }
    fclose(f);

    // n characters without an end: the rest is the next line; NUL ends a line.
    f = fopen("long.txt", "rb");
    ASSERT_TRUE(f);
    // With n = 4 and no line end among the first four bytes, "abcd" is returned and reading
    // resumes at "ef".
    brvofgets(buf, 4, f);
    EXPECT_STREQ(buf, "abcd");
    brvofgets(buf, 4, f);
    EXPECT_STREQ(buf, "ef");
    brvofgets(buf, 4, f);
    // "gh" ends the file, so the remaining two of the four characters are 0xFF.
    EXPECT_STREQ(buf, "gh\xff\xff");
    strcpy(buf, "xyz");
    // n = 0 still writes the terminating zero, clearing the old "xyz".
    brvofgets(buf, 0, f);
    EXPECT_STREQ(buf, "");
    brvofgets(buf, 4, nullptr);  // no file: buffer untouched
    EXPECT_STREQ(buf, "");
    fclose(f);
}

TEST(LineReaders, TextLinesAdvanceTheSharedPositionAndStopAtTheEnd) {
    const char* text = "ab\r\ncdefg";
    char buf[8];
    // strmpos is shared by every brvosgets call and is not reset by it, so each sequence of reads
    // must start it at 0.
    strmpos = 0;
    struct { int n; const char* want; uint32_t pos; } steps[] = {
        {7, "ab", 3}, {7, "", 4}, {3, "cde", 7}, {7, "fg", 9}, {7, "", 9}, {7, "", 9}, {0, "", 9},
    };
    for (const auto& s : steps) {
        brvosgets(buf, s.n, text);
        EXPECT_STREQ(buf, s.want);
        EXPECT_EQ(strmpos, s.pos);
    }
}

// ---- existence, size, copy ------------------------------------------------------

TEST(FileChecks, ExistenceSizeAndGzipSignature) {
    vxtest::RunTree tree;
    tree.write("bin/plain", "hello");
    tree.write("bin/gz", gzipped("hello"));
    // One byte that matches only the first byte of the gzip signature is not taken as packed.
    tree.write("bin/half", "\x1f");
    tree.write("bin/empty", "");
    mkdir(tree.path("bin/folder").c_str(), 0755);

    // A size of -2 means the size and packing checks are skipped; a missing file has size -1 and
    // is not reported as needing packing.
    struct { const char* name; bool exists; int32_t size; bool needsPacking; } cases[] = {
        {"plain", true, 5, true},
        {"gz", true, static_cast<int32_t>(gzipped("hello").size()), false},
        {"half", true, 1, true},
        {"empty", true, 0, true},
        {"missing", false, -1, false},
        {"folder", false, -2, false},  // a folder is no asset (size not checked)
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileLetezikE(c.name), c.exists) << c.name;
        if (c.size != -2) {
            EXPECT_EQ(filemerete(c.name), c.size) << c.name;
            EXPECT_EQ(FiletLeKellETomoriteni(c.name), c.needsPacking) << c.name;
        }
    }
}

TEST(FileChecks, CopyFileCopiesBytesAndIgnoresMissingSource) {
    vxtest::RunTree tree;
    std::string bytes = noise(40000);
    tree.write("bin/src", bytes);
    tree.write("bin/dst", "old");
    brvo_copy_file("src", "dst");
    EXPECT_EQ(vxtest::readFile(tree.path("bin/dst")), bytes);
    // A missing source leaves the destination exactly as the previous copy left it.
    brvo_copy_file("missing", "dst");
    EXPECT_EQ(vxtest::readFile(tree.path("bin/dst")), bytes);
}

// ---- packed assets ------------------------------------------------------------------

TEST(PackedAssets, PlainFileBesideItsPakWins) {
    vxtest::RunTree tree;
    tree.write("bin/a.glm", "plain");
    tree.write("bin/a.glm.pak", gzipped("packed"));
    // An existing plain file is used as it is: the pak is not unpacked over it and nothing is
    // queued.
    KicsomagolFilenev("a.glm");
    EXPECT_EQ(vxtest::readFile(tree.path("bin/a.glm")), "plain");
    EXPECT_EQ(osszesKicsomagoltFilenev, 0);
    EXPECT_EQ(listDir(tree.path("bin")), (std::vector<std::string>{"a.glm", "a.glm.pak"}));
}

TEST(PackedAssets, GzipPakIsUnpackedBesideItAndListed) {
    vxtest::RunTree tree;
    std::string bytes = noise(100000);
    tree.write("DATA/tex/b.tga.pak", gzipped(bytes));
    // The queue records the name exactly as passed, relative prefix included, while the pak stays
    // beside the unpacked copy.
    KicsomagolFilenev("../DATA/tex/b.tga");
    EXPECT_EQ(vxtest::readFile(tree.path("DATA/tex/b.tga")), bytes);
    EXPECT_EQ(vxtest::readFile(tree.path("DATA/tex/b.tga.pak")), gzipped(bytes));
    EXPECT_EQ(queue(), (std::vector<std::string>{"../DATA/tex/b.tga"}));
    EXPECT_EQ(listDir(tree.path("DATA/tex")), (std::vector<std::string>{"b.tga", "b.tga.pak"}));
}

TEST(PackedAssets, RawPakIsPackedInPlaceThenUnpacked) {
    vxtest::RunTree tree;
    std::string bytes = "raw asset bytes\n" + noise(5000);
    tree.write("bin/c.glm.pak", bytes);
    // The unusual mode shows whether packing in place keeps the pak's permissions.
    chmod(tree.path("bin/c.glm.pak").c_str(), 0640);
    KicsomagolFilenev("c.glm");

    // A pak that is not yet gzip is first compressed in place, and only then unpacked to the plain
    // name.
    EXPECT_EQ(gzipTest(tree.path("bin/c.glm.pak")), 0);
    EXPECT_FALSE(FiletLeKellETomoriteni("c.glm.pak"));
    struct stat st;
    ASSERT_EQ(stat(tree.path("bin/c.glm.pak").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(vxtest::readFile(tree.path("bin/c.glm")), bytes);
    EXPECT_EQ(queue(), (std::vector<std::string>{"c.glm"}));
    EXPECT_EQ(listDir(tree.path("bin")), (std::vector<std::string>{"c.glm", "c.glm.pak"}));
}

TEST(PackedAssets, FailedPackingKeepsTheOnlyCopy) {
    vxtest::RunTree tree;
    std::string bytes = noise(200000);
    tree.write("bin/d.glm.pak", bytes);
    // Writes past 4 KiB fail from here on, so the gzip stream cannot be completed.
    signal(SIGXFSZ, SIG_IGN);
    rlimit lim{4096, 4096};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &lim), 0);
    KicsomagolFilenev("d.glm");
    // The raw pak must survive byte for byte and no temporary file may be left beside it.
    EXPECT_EQ(vxtest::readFile(tree.path("bin/d.glm.pak")), bytes);
    EXPECT_EQ(listDir(tree.path("bin")), (std::vector<std::string>{"d.glm.pak"}));
    EXPECT_EQ(osszesKicsomagoltFilenev, 0);
}

TEST(PackedAssets, DamagedStreamLeavesNoPlainFileBehind) {
    vxtest::RunTree tree;
    std::string gz = gzipped(noise(50000));
    // One stream is cut in half; the other keeps its length but has its 8-byte gzip trailer (CRC32
    // and length) overwritten, so only the final check can catch it.
    struct { const char* name; std::string pak; } cases[] = {
        {"cut", gz.substr(0, gz.size() / 2)},
        {"crc", gz.substr(0, gz.size() - 8) + std::string(8, '\x55')},
    };
    for (const auto& c : cases) {
        tree.write(std::string("bin/") + c.name + ".pak", c.pak);
        KicsomagolFilenev(c.name);
        EXPECT_FALSE(vxtest::fileExists(tree.path(std::string("bin/") + c.name))) << c.name;
    }
    EXPECT_EQ(listDir(tree.path("bin")), (std::vector<std::string>{"crc.pak", "cut.pak"}));
}

TEST(PackedAssets, NamesReachNoShell) {
    vxtest::RunTree tree;
    const char* name = "e;touch pwned;x$(touch pwned2) `touch pwned3`";
    tree.write(std::string("bin/") + name + ".pak", "payload");
    KicsomagolFilenev(name);
    EXPECT_EQ(vxtest::readFile(tree.path(std::string("bin/") + name)), "payload");
    // Only the pak and its unpacked copy exist: none of the commands in the name created a file.
    EXPECT_EQ(listDir(tree.path("bin")).size(), 2u);
}

TEST(PackedAssets, NameThatLeavesNoRoomForTheSuffixIsSkipped) {
    vxtest::RunTree tree;
    // 252 characters plus ".pak" plus the terminating zero need 257 bytes, one more than a
    // 256-byte name holds.
    std::string name(252, 'n');  // name + ".pak" needs 257 bytes
    tree.write("bin/" + std::string(251, 'n') + ".pak", "x");  // what a cut name would hit
    KicsomagolFilenev(name.c_str());
    // The name is refused as a whole: nothing is queued and no file appears beside the prepared
    // one.
    EXPECT_EQ(osszesKicsomagoltFilenev, 0);
    EXPECT_EQ(listDir(tree.path("bin")).size(), 1u);
}

TEST(PackedAssets, QueueOverflowEvictsTheSixteenOldest) {
    vxtest::RunTree tree;
    for (int i = 1; i <= 257; ++i) {
        std::string name = "q" + std::to_string(i);
        tree.write("bin/" + name, "x");
        snprintf(KicsomagoltFilenev[i], 256, "%s", name.c_str());
    }
    // The queue is set one past 256 entries, each backed by a real file, to force the overflow
    // path on the next unpack.
    osszesKicsomagoltFilenev = 257;
    tree.write("bin/new.pak", gzipped("new"));
    KicsomagolFilenev("new");

    // Sixteen entries leave, their files are deleted, the other 241 shift down so q17 becomes
    // entry 1, and the new name is appended as entry 242.
    ASSERT_EQ(osszesKicsomagoltFilenev, 242);
    EXPECT_STREQ(KicsomagoltFilenev[1], "q17");
    EXPECT_STREQ(KicsomagoltFilenev[241], "q257");
    EXPECT_STREQ(KicsomagoltFilenev[242], "new");
    for (int i = 1; i <= 257; ++i)
        EXPECT_EQ(vxtest::fileExists(tree.path("bin/q" + std::to_string(i))), i > 16) << i;
    EXPECT_EQ(vxtest::readFile(tree.path("bin/new")), "new");
}

// ---- whole files -------------------------------------------------------------------------

TEST(WholeFiles, BuiltInShaderTextsAndFiles) {
    vxtest::RunTree tree;
    tree.write("DATA/shd/cell.vs", "void main() {}\n");
    tree.write("DATA/shd/empty.vs", "");
    tree.write("DATA/shd/dof.ps", "not this");
    // The dof and vcells names yield the built-in texts with either separator, even when a file of
    // that name exists; an empty file, a missing file and a folder yield null.
    struct { const char* name; const char* want; } cases[] = {
        {"..\\DATA\\shd\\dof.ps", vx_shaderDofPs},   // built in, file or not
        {"..\\DATA\\shd\\dof.vs", vx_shaderDofVs},
        {"..\\DATA\\shd\\vcells.vs", vx_shaderVcellsVs},
        {"../DATA/shd/vcells.ps", vx_shaderVcellsPs},
        {"..\\DATA\\shd\\cell.vs", "void main() {}\n"},
        {"..\\DATA\\shd\\empty.vs", nullptr},
        {"..\\DATA\\shd\\missing.vs", nullptr},
        {"..\\DATA\\shd", nullptr},
    };
    for (const auto& c : cases) {
        char* text = FileBetolt(c.name);
        if (!c.want) {
            EXPECT_EQ(text, nullptr) << c.name;
        } else {
            ASSERT_NE(text, nullptr) << c.name;
            EXPECT_STREQ(text, c.want) << c.name;
        }
        // The returned text is released with free, and free of null does nothing for the null
        // cases.
        free(text);
    }
}

// ---- lookup ----------------------------------------------------------------------------------

TEST(AssetLookup, NameThenFolderThenEngine) {
    vxtest::RunTree tree;
    mkdir(tree.path("DATA/tex/sub").c_str(), 0755);
    tree.write("bin/here.tga", "1");
    tree.write("DATA/tex/here.tga", "2");
    tree.write("DATA/tex/sub/t.tga", "3");
    tree.write("DATA/engine/sub/t.tga", "4");
    tree.write("DATA/engine/e.tga.pak", gzipped("5"));

    // Lookup tries the name as given from bin/, then the folder plus the name, then DATA/engine;
    // backslashes become slashes, text after a newline is dropped, and an engine pak is unpacked
    // only when unpackEngine is true.
    struct { const char* name; bool unpackEngine; const char* path; } cases[] = {
        {"here.tga", true, "here.tga"},
        {"sub\\t.tga\nignored", true, "../DATA/tex/sub/t.tga"},
        {"e.tga", false, nullptr},
        {"e.tga", true, "../DATA/engine/e.tga"},
        {"none.tga", true, nullptr},
        {"", true, nullptr},  // the bare folder is no asset
    };
    for (const auto& c : cases) {
        char out[VX_PATH];
        bool found = vx_findAsset(out, c.name, "../DATA/tex/", c.unpackEngine);
        EXPECT_EQ(found, c.path != nullptr) << c.name;
        if (c.path) {
            EXPECT_STREQ(out, c.path) << c.name;
        }
    }
}

TEST(AssetLookup, NamesAndPathsThatWouldNotFitAreRefused) {
    char out[VX_PATH];
    std::string n255(255, 'a'), n256(256, 'a');
    // A name of 255 characters fits with its terminating zero and 256 does not; text after a
    // newline does not count toward the length.
    EXPECT_TRUE(vx_assetName(out, n255.c_str()));
    EXPECT_FALSE(vx_assetName(out, n256.c_str()));
    EXPECT_TRUE(vx_assetName(out, (n255 + "\nrest").c_str()));
    // "../DATA/tex/" is 12 characters, so 243 more make 255 and fit, while 244 would need 257
    // bytes with the terminating zero.
    EXPECT_TRUE(vx_joinPath(out, "../DATA/tex/", std::string(243, 'a').c_str()));
    EXPECT_FALSE(vx_joinPath(out, "../DATA/tex/", std::string(244, 'a').c_str()));
    // A refused join leaves the output as an empty string rather than a cut path.
    EXPECT_STREQ(out, "");
}
