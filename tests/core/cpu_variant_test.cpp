// The processor-variant hand-over with the switch on: the choice of build by
// name text and present files, in a temporary folder of stand-in builds
// (shell scripts that record how they were started), run in a death-test
// child because a hand-over ends the process. Also the switch off, and the
// processor's name text itself.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "core/core_globals.h"
#include "core/cpu_variant.h"
#include "core/platform.h"
#include "test_support.h"

namespace {

// What AutodetectCpuAndReload's child exits with when it returned instead.
constexpr int kContinued = 42;

// Text that fakeName reports as the processor name; run() sets it in the parent before the child
// is forked, so the child sees the case's name.
const char* g_name = "";
// Installed as vx_cpuNameSource in SetUp; snprintf bounded by VX_CPU_NAME cuts a longer name to
// VX_CPU_NAME - 1 characters and always terminates the buffer.
void fakeName(char* buffer) { snprintf(buffer, VX_CPU_NAME, "%s", g_name); }

// Builds the exact console line expected for one variant label; a case's expected output is these
// lines joined with nothing between, so the printed text must match byte for byte, escaped bytes
// included.
std::string startLine(const char* cpu) {
    return std::string("e_Int: A grafikus motor elindult (CPU: ") + cpu +
           "), be\xa0ll\xa1t\xa0sok alkalmaz\xa0sa...";
}

// Writes a "#!/bin/sh" script and marks it runnable with mode 0755; the ASSERTs here only leave
// this helper, recording a fatal failure while the calling test goes on.
void writeScript(const std::string& path, const std::string& body) {
    FILE* f = fopen(path.c_str(), "w");
    ASSERT_TRUE(f);
    fprintf(f, "#!/bin/sh\n%s", body.c_str());
    fclose(f);
    ASSERT_EQ(chmod(path.c_str(), 0755), 0);
}

class HandOver : public ::testing::Test {
protected:
    // dir_ is the temporary folder and decoys_ its PATH subfolder; oldCwd_ and oldPath_ hold what
    // TearDown puts back.
    std::string dir_, decoys_, oldCwd_, oldPath_;

    void SetUp() override {
        char cwd[4096];
        ASSERT_TRUE(getcwd(cwd, sizeof cwd));
        oldCwd_ = cwd;
        // mkdtemp overwrites the six X characters in place, so the template has to be a writable
        // array rather than a string literal.
        char tmpl[] = "/tmp/vexel_handover_XXXXXX";
        ASSERT_TRUE(mkdtemp(tmpl));
        dir_ = tmpl;
        decoys_ = dir_ + "/elsewhere";
        ASSERT_EQ(mkdir(decoys_.c_str(), 0755), 0);
        // Builds of the same names along PATH that must never be the ones started.
        for (const char* b : {"vexel_core2duo.exe", "vexel_SSE2.exe", "vexel_SSE.exe", "vexel_MMX.exe",
                              "vexel_Athlon64.exe", "vexel_3dnow.exe"})
            writeScript(decoys_ + "/" + b, "echo \"from PATH\" >> \"" + dir_ + "/started\"\n");
        const char* path = getenv("PATH");
        // An unset PATH is kept as empty text, which TearDown then sets back.
        oldPath_ = path ? path : "";
        setenv("PATH", (decoys_ + ":" + oldPath_).c_str(), 1);
        // From here on the relative names used by the tests (unlink, mkdir, fopen) refer to files
        // in dir_.
        ASSERT_EQ(chdir(dir_.c_str()), 0);
        // Zero switches the hand-over on, and the name source is replaced so the choice depends on
        // g_name rather than on this machine's processor.
        NOCPUSETECT = 0;
        vx_cpuNameSource = fakeName;
    }

    void TearDown() override {
        // PATH and the working directory are restored before the folder is removed, so the next
        // test does not start inside a deleted directory.
        setenv("PATH", oldPath_.c_str(), 1);
        EXPECT_EQ(chdir(oldCwd_.c_str()), 0);
        std::string rm = "rm -rf '" + dir_ + "'";
        EXPECT_EQ(system(rm.c_str()), 0);
    }

    // A stand-in build in the working directory that records its name and
    // arguments, then ends with `status`.
    void standIn(const std::string& name, int status = 0) {
        // The log line is "<name> <argument count>:<arguments>", so "vexel_SSE.exe 1:CHAIN" means
        // the build was started with exactly one argument, CHAIN.
        writeScript(dir_ + "/" + name, "echo \"" + name + " $#:$*\" >> \"" + dir_ + "/started\"\nexit " +
                                           std::to_string(status) + "\n");
    }

    std::string started() const { return vxtest::readFile(dir_ + "/started"); }
    // The console file goes through vxtest::plainText before it is compared with startLine text.
    std::string printed() const { return vxtest::plainText(vxtest::readFile(dir_ + "/console")); }

    // Runs the hand-over in a child with the console going to a file; the
    // child exits with kContinued when the hand-over returns.
    void run(const char* name, int expectedStatus) {
        // g_name is set before EXPECT_EXIT forks, so the fake name source in the child reports
        // this name.
        g_name = name;
        const std::string console = dir_ + "/console";
        // The child sends stdout to the console file through dup2 onto descriptor 1.
        // fflush(nullptr) is needed because _exit does not flush stdio buffers, and without it
        // printed lines could be lost. expectedStatus is 0 when a build should be started and
        // kContinued when AutodetectCpuAndReload is expected to return.
        EXPECT_EXIT(
            {
                const int fd = open(console.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
                dup2(fd, 1);
                close(fd);
                AutodetectCpuAndReload();
                fflush(nullptr);
                _exit(kContinued);
            },
            ::testing::ExitedWithCode(expectedStatus), "")
            << name;
    }
};

}  // namespace

// Table-driven: each case creates its present builds, runs the hand-over, checks the log and the
// console, then deletes its files and the log. All cases share one folder, so that cleanup keeps
// each case from seeing the previous one's builds.
TEST_F(HandOver, ChoosesTheBuildForTheNameText) {
    const char* athlon64 = "AMD Athlon(tm) 64 Processor 3200+";
    const char* pentium3 = "Intel Pentium III processor 1133MHz";
    const char* cyrix = "VIA C3 Ezra 3dnow";
    struct Case {
        const char* what;
        const char* name;
        std::vector<std::string> present;
        // startedBuild is null when the child should come back and exit with kContinued.
        const char* startedBuild;  // null: none
        // lines lists the variant labels expected on the console, in order; the "other maker's
        // 3DNow!" case shows a label can be printed even when no build is started.
        std::vector<const char*> lines;
    } cases[] = {
        {"Athlon 64 with its build", athlon64, {"vexel_Athlon64.exe", "vexel_3dnow.exe"},
         "vexel_Athlon64.exe", {"x86_ATHLON64"}},
        {"Athlon 64 tries its own build only", athlon64, {"vexel_3dnow.exe", "vexel_SSE2.exe"}, nullptr, {}},
        {"Athlon without 64-bit", "AMD Athlon(tm) XP 2400+", {"vexel_Athlon64.exe", "vexel_3dnow.exe"},
         "vexel_3dnow.exe", {"x86_3dnow!"}},
        {"AMD K6", "AMD-K6(tm) 3D processor", {"vexel_3dnow.exe", "vexel_MMX.exe"}, "vexel_3dnow.exe",
         {"x86_k6_3dnow!"}},
        {"Pentium III with the SSE build", pentium3, {"vexel_SSE.exe"}, "vexel_SSE.exe", {"x86_SSE"}},
        {"Pentium III with the MMX build", pentium3, {"vexel_MMX.exe"}, "vexel_MMX.exe", {"x86_MMX"}},
        {"Core2Duo falls to SSE2", "Intel(R) Core2Duo CPU E6600 @ 2.40GHz", {"vexel_SSE2.exe", "vexel_SSE.exe"},
         "vexel_SSE2.exe", {"x86_P4SSE2"}},
        {"Core2Duo with its build", "Intel(R) Core2Duo CPU E6600 @ 2.40GHz",
         {"vexel_core2duo.exe", "vexel_SSE2.exe"}, "vexel_core2duo.exe", {"x86_C2D_64"}},
        {"no substring", "Unknown processor", {"vexel_core2duo.exe", "vexel_SSE2.exe", "vexel_SSE.exe",
         "vexel_MMX.exe", "vexel_Athlon64.exe", "vexel_3dnow.exe"}, nullptr, {}},
        {"other maker's 3DNow! without its build", cyrix, {"vexel_Athlon64.exe"}, nullptr, {"x86_Cyr_3dnow!"}},
        {"other maker's 3DNow! with its build", cyrix, {"vexel_3dnow.exe"}, "vexel_3dnow.exe",
         {"x86_Cyr_3dnow!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& f : c.present) standIn(f);
        // Example: the first Athlon 64 case expects status 0, the log "vexel_Athlon64.exe
        // 1:CHAIN\n" and one startLine("x86_ATHLON64"). The next case, with only the 3dnow and
        // SSE2 builds present, expects exit kContinued, an empty log and nothing printed.
        run(c.name, c.startedBuild ? 0 : kContinued);
        EXPECT_EQ(started(), c.startedBuild ? std::string(c.startedBuild) + " 1:CHAIN\n" : "");
        std::string lines;
        for (const char* l : c.lines) lines += startLine(l);
        EXPECT_EQ(printed(), lines);
        for (const auto& f : c.present) unlink(f.c_str());
        unlink("started");
    }
}

// Only a regular file is a build: a folder of that name is passed over.
TEST_F(HandOver, FolderNamedLikeABuildIsSkipped) {
    ASSERT_EQ(mkdir("vexel_core2duo.exe", 0755), 0);
    standIn("vexel_SSE2.exe");
    run("Intel(R) Core2Duo CPU", 0);
    EXPECT_EQ(started(), "vexel_SSE2.exe 1:CHAIN\n");
}

TEST_F(HandOver, EndsWithStatusZeroWhateverTheBuildReturns) {
    standIn("vexel_SSE.exe", 3);
    run("Intel Pentium III", 0);
    EXPECT_EQ(started(), "vexel_SSE.exe 1:CHAIN\n");

    // A file that cannot be run at all ends the program the same way.
    unlink("started");
    unlink("vexel_SSE.exe");
    FILE* f = fopen("vexel_SSE.exe", "w");
    ASSERT_TRUE(f);
    fclose(f);
    run("Intel Pentium III", 0);
    EXPECT_EQ(started(), "");
}

// Runs in the test process itself because nothing should end it. asked is static so the
// captureless lambda can reach it, and it proves the name source is never consulted. No output and
// no started build are expected either.
TEST_F(HandOver, SwitchedOffDoesNothing) {
    NOCPUSETECT = 1;
    static bool asked;
    asked = false;
    vx_cpuNameSource = [](char* buffer) {
        asked = true;
        fakeName(buffer);
    };
    g_name = "Intel Pentium III";
    standIn("vexel_SSE.exe");
    vxtest::StdoutCapture cap;
    AutodetectCpuAndReload();
    EXPECT_EQ(cap.take(), "");
    EXPECT_FALSE(asked);
    EXPECT_EQ(started(), "");
}

TEST(ProcessorName, ThisMachinesNameText) {
    char name[VX_CPU_NAME];
    // Filling the buffer with 'x' first lets strnlen below show that a terminator was written
    // inside the buffer.
    memset(name, 'x', sizeof name);
    brvo_cpu_megnez(name);
    EXPECT_LT(strnlen(name, sizeof name), static_cast<size_t>(VX_CPU_NAME));
    // The non-empty check depends on the machine the tests run on.
    EXPECT_GT(strlen(name), 0u) << "an x86 processor or its kernel names itself";
}

TEST(ProcessorName, KernelModelNameLine) {
    // A 1500-character model name expects exactly the first VX_CPU_NAME - 1 characters back.
    const std::string longName(1500, 'Q');
    struct {
        std::string cpuinfo, expected;
    } cases[] = {
        {"processor\t: 0\nvendor_id\t: AuthenticAMD\nmodel\t\t: 1\nmodel name\t: AMD Athlon(tm) 64\n"
         "model name\t: second\n",
         "AMD Athlon(tm) 64"},
        {"model name\t: no line end", "no line end"},
        {"model\t\t: 6\nmodel name extra: no\n", ""},
        {"processor\t: 0\n", ""},
        {"model name\t: " + longName + "\n", longName.substr(0, VX_CPU_NAME - 1)},
    };
    // The cases cover these rules: only the first "model name" line is used, a final line without
    // a newline still counts, the keys "model" and "model name extra" do not match, and no match
    // leaves an empty, terminated string rather than the 'x' fill.
    for (const auto& c : cases) {
        std::istringstream in(c.cpuinfo);
        char name[VX_CPU_NAME];
        memset(name, 'x', sizeof name);
        vx_cpuinfoModelName(in, name);
        EXPECT_EQ(std::string(name), c.expected) << c.cpuinfo.substr(0, 60);
    }
}
