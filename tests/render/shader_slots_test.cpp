// Shader slots: the base shaders with and without the "../DATA/shd/" files,
// file pairs that compile, fail or are half missing, refilling a slot, slot
// numbers outside the table, and machines without hardware shaders.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <algorithm>
#include <string>

#include "core/core_globals.h"
#include "render/shaders.h"
#include "resources/resource_tables.h"
#include "test_support.h"

namespace {

// Minimal GLSL pair used by every good file: the vertex text passes texture coordinate 0 through
// with the fixed transform, and kFragment samples colorMap with it, so the two compile and link
// together.
const char* const kVertex =
    "void main()\n{\n\tgl_TexCoord[0] = gl_MultiTexCoord0;\n\tgl_Position = ftransform();\n}\n";
const char* const kFragment =
    "uniform sampler2D colorMap;\nvoid main()\n{\n\tgl_FragColor = texture2D(colorMap, gl_TexCoord[0].st);\n}\n";
// Reads an identifier that is never declared, so the fragment text fails to compile and the tests
// can follow the failed-link path.
const char* const kBroken = "void main()\n{\n\tgl_FragColor = undeclared;\n}\n";

// Asks the ARB shader-object API for the program's link status, so the result is GL_TRUE only for
// a program that linked.
GLint linked(uint32_t program) {
    GLint ok = 0;
    glGetObjectParameterivARB(program, GL_OBJECT_LINK_STATUS_ARB, &ok);
    return ok;
}

// A value of 0 here means no program is bound, which is the fixed-function pipeline.
GLuint currentProgram() {
    GLint p = -1;
    glGetIntegerv(GL_CURRENT_PROGRAM, &p);
    return static_cast<GLuint>(p);
}

// A slot is four words; the tests read word 3 as the linked program. A slot counts as empty only
// when all four words are zero.
bool slotEmpty(int n) {
    return std::all_of(Shaderek[n], Shaderek[n] + 4, [](uint32_t w) { return w == 0; });
}

class Shaders : public ::testing::Test {
protected:
    void SetUp() override {
        vxtest::ensureGLWindow();
        // The loaders and switches are exercised with hardware shaders reported present; the last
        // test clears this flag itself.
        HwShader = 1;
        ASSERT_TRUE(GLEW_ARB_shader_objects) << "the tests need GLSL";
    }
    vxtest::RunTree tree_;
};

}  // namespace

// With no files under DATA/shd, slots 1 and 4 still get compiled objects in words 0 and 1 and a
// linked program in word 3, while word 2 stays zero. No error log is written.
TEST_F(Shaders, WithoutShaderFilesTheBuiltInSlotsStillLoad) {
    BRVO_AlapshaderekBetolt();
    for (int n : {1, 4}) {
        ASSERT_NE(Shaderek[n][3], 0u) << n;
        EXPECT_NE(Shaderek[n][0], 0u) << n;
        EXPECT_NE(Shaderek[n][1], 0u) << n;
        EXPECT_EQ(Shaderek[n][2], 0u) << n;
        EXPECT_EQ(linked(Shaderek[n][3]), GL_TRUE) << n;
    }
    for (int n : {0, 2, 3}) EXPECT_TRUE(slotEmpty(n)) << n;
    EXPECT_FALSE(vxtest::fileExists(tree_.path("INFO/hibakezel.txt"))) << "nothing to report";
}

// Each name pair fills its own slot: the cell pair fills slot 0 and the h2o pair fills slot 3.
// Slot 2 has no files here and stays empty.
TEST_F(Shaders, FilePairsFillTheirSlotsFromTheDataFolder) {
    tree_.write("DATA/shd/cell.vs", kVertex);
    tree_.write("DATA/shd/cell.ps", kFragment);
    tree_.write("DATA/shd/h2o.vs", kVertex);
    tree_.write("DATA/shd/h2o.ps", kFragment);
    BRVO_AlapshaderekBetolt();
    EXPECT_EQ(linked(Shaderek[0][3]), GL_TRUE);
    EXPECT_EQ(linked(Shaderek[3][3]), GL_TRUE);
    EXPECT_TRUE(slotEmpty(2));
}

TEST_F(Shaders, RefillingReplacesTheSlotAndAFailedLinkFallsBackToFixedFunction) {
    tree_.write("DATA/shd/good.vs", kVertex);
    tree_.write("DATA/shd/good.ps", kFragment);
    tree_.write("DATA/shd/bad.ps", kBroken);
    // The engine is given its own relative paths with backslashes, not the forward-slash paths the
    // tree was written with.
    ShaderBetolt(7, "..\\DATA\\shd\\good.vs", "..\\DATA\\shd\\good.ps");
    const uint32_t first = Shaderek[7][3];
    ASSERT_EQ(linked(first), GL_TRUE);

    ShaderBetolt(7, "..\\DATA\\shd\\good.vs", "..\\DATA\\shd\\good.ps");
    EXPECT_NE(Shaderek[7][3], first);
    // Loading into a filled slot deletes the program it held before storing the new one.
    EXPECT_FALSE(glIsProgram(first)) << "the old program is deleted";

    const uint32_t second = Shaderek[7][3];
    // A failed link empties the whole slot and deletes the previous program. Drawing with this
    // slot then falls back to fixed function.
    ShaderBetolt(7, "..\\DATA\\shd\\good.vs", "..\\DATA\\shd\\bad.ps");
    EXPECT_TRUE(slotEmpty(7));
    EXPECT_FALSE(glIsProgram(second));
    const std::string log = vxtest::readFile(tree_.path("INFO/hibakezel.txt"));
    // The failure must be reported exactly once, as one line naming the slot number and the file
    // that failed.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_NE(log.find("Shader 7"), std::string::npos) << log;
    EXPECT_NE(log.find("bad.ps"), std::string::npos) << log;
    // The failed compile and link must leave no pending GL error behind.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// If either text of the pair is missing, the call returns before touching the slot, so all four
// words and the program survive.
TEST_F(Shaders, AMissingTextLeavesTheSlotAsItWas) {
    tree_.write("DATA/shd/good.vs", kVertex);
    tree_.write("DATA/shd/good.ps", kFragment);
    ShaderBetolt(9, "..\\DATA\\shd\\good.vs", "..\\DATA\\shd\\good.ps");
    uint32_t before[4];
    std::copy(Shaderek[9], Shaderek[9] + 4, before);
    ShaderBetolt(9, "..\\DATA\\shd\\good.vs", "..\\DATA\\shd\\missing.ps");
    ShaderBetolt(9, "..\\DATA\\shd\\missing.vs", "..\\DATA\\shd\\good.ps");
    EXPECT_TRUE(std::equal(before, before + 4, Shaderek[9]));
    EXPECT_TRUE(glIsProgram(before[3]));
}

TEST_F(Shaders, SlotsOutsideTheTableAreIgnored) {
    BRVO_AlapshaderekBetolt();
    // Slot numbers 128 and above are past the table; the sanitizer would catch any write made for
    // them.
    for (uint32_t n : {128u, 1000u, 0xFFFFFFFFu})
        ShaderBetolt(n, "..\\DATA\\shd\\dof.vs", "..\\DATA\\shd\\dof.ps");
    ShaderBekapcsol(4);
    EXPECT_EQ(currentProgram(), Shaderek[4][3]);
    // An out-of-range switch, including a negative one, keeps whatever program is bound at the
    // time.
    for (int32_t slot : {128, -1, 1 << 30}) {
        ShaderBekapcsol(slot);
        EXPECT_EQ(currentProgram(), Shaderek[4][3]) << slot;
    }
    ShaderBekapcsol(0);  // an empty slot: the fixed-function pipeline
    EXPECT_EQ(currentProgram(), 0u);
    ShaderBekapcsol(1);
    // Switching off binds program 0 whatever slot was on.
    ShaderLekapcsol();
    EXPECT_EQ(currentProgram(), 0u);
}

// With HwShader at 0, the base loader fills no slot at all, and the switch calls keep the bound
// program.
TEST_F(Shaders, NothingHappensWithoutHardwareShaders) {
    HwShader = 0;
    BRVO_AlapshaderekBetolt();
    for (int n = 0; n < MAX_SHADER; ++n) ASSERT_TRUE(slotEmpty(n)) << n;
    HwShader = 1;
    BRVO_AlapshaderekBetolt();
    ShaderBekapcsol(1);
    // The flag is cleared only after slot 1 is bound, so the checks show that neither call below
    // changes the binding.
    HwShader = 0;
    ShaderLekapcsol();
    ShaderBekapcsol(4);
    EXPECT_EQ(currentProgram(), Shaderek[1][3]);
}
