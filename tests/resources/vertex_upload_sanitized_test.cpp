// Vertex-buffer upload: what a limb's three buffers hold, the ranges and
// failures that leave a limb unbuffered, clones that must never delete their
// source's buffers, the scratch reused by streamed models, and the loader's
// upload step.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <cstdlib>
#include <vector>

#include "core/core_globals.h"
#include "core/polygon_pool.h"
#include "glm_test_util.h"
#include "resources/model_delete.h"
#include "resources/resource_tables.h"
#include "resources/vertex_upload.h"
#include "test_support.h"

namespace {

constexpr uint32_t kModel = 40;

// Polygon i of the fixture: every float distinct, so a misplaced one shows.
tagSOKSZOG polygon(int i) {
    tagSOKSZOG t{};
    for (int f = 0; f < 24; ++f) t.v[f] = static_cast<float>(100 * i + f);
    return t;
}

// Contents of GL buffer `name`.
std::vector<float> bufferFloats(uint32_t name) {
    GLint bytes = 0;
    glBindBufferARB(GL_ARRAY_BUFFER_ARB, name);
    glGetBufferParameterivARB(GL_ARRAY_BUFFER_ARB, GL_BUFFER_SIZE_ARB, &bytes);
    std::vector<float> out(static_cast<size_t>(bytes) / sizeof(float));
    if (bytes > 0) glGetBufferSubDataARB(GL_ARRAY_BUFFER_ARB, 0, bytes, out.data());
    glBindBufferARB(GL_ARRAY_BUFFER_ARB, 0);
    return out;
}

GLint boundArrayBuffer() {
    GLint b = -1;
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING_ARB, &b);
    return b;
}

bool allZero(const tagVPUFF& r) {
    for (uint32_t w : r.w)
        if (w != 0) return false;
    return true;
}

// A pool of 12 records: 0 unused, 1..10 polygons, cursor at 10.
class Upload : public ::testing::Test {
protected:
    std::vector<tagSOKSZOG> records_;
    std::vector<tagSOKSZOG*> pointers_;

    void SetUp() override {
        vxtest::ensureGLWindow();
        records_.assign(12, tagSOKSZOG{});
        for (int i = 1; i <= 10; ++i) records_[i] = polygon(i);
        for (auto& r : records_) pointers_.push_back(&r);
        Modellek = pointers_.data();
        MAX_SOKSZOGEK = static_cast<uint32_t>(records_.size());
        OsszesBetoltottSokszog = 10;
        HwVertexM = 1;
        ModellekTulajdonsagai[kModel][0] = 1;
    }

    // Limb l of the model covers polygons first..last.
    static void limb(uint32_t m, uint32_t l, uint64_t first, uint64_t last) {
        ModellekLimbTulajdonsagaiO[m][l][3] = first;
        ModellekLimbTulajdonsagaiO[m][l][4] = last;
    }

    // The buffers expected for polygons first..last, in pool order.
    void expectBuffersHold(const tagVPUFF& r, uint64_t first, uint64_t last, const char* what) {
        std::vector<float> pos, tex, nrm;
        for (uint64_t i = first; i <= last; ++i)
            for (int k = 0; k < 3; ++k) {
                const float* v = &records_[i].v[8 * k];
                pos.insert(pos.end(), {v[5], v[6], v[7]});
                tex.insert(tex.end(), {v[0], v[1]});
                nrm.insert(nrm.end(), {v[2], v[3], v[4]});
            }
        EXPECT_EQ(bufferFloats(r.w[0]), pos) << what;
        EXPECT_EQ(bufferFloats(r.w[1]), tex) << what;
        EXPECT_EQ(bufferFloats(r.w[2]), nrm) << what;
        EXPECT_EQ(r.w[3], 3 * (last - first + 1)) << what;
    }
};

TEST_F(Upload, LimbBuffersHoldPositionsTexcoordsAndNormalsInPoolOrder) {
    VideokartyabaTolt(kModel, 1, 4, 4);
    const tagVPUFF one = ModellekVideoH[kModel][1];
    EXPECT_EQ(bufferFloats(one.w[0]).size() * 4, 36u);
    EXPECT_EQ(bufferFloats(one.w[1]).size() * 4, 24u);
    EXPECT_EQ(bufferFloats(one.w[2]).size() * 4, 36u);
    expectBuffersHold(one, 4, 4, "one polygon");
    EXPECT_EQ(boundArrayBuffer(), 0) << "a buffer left bound breaks later client arrays";

    // Uploading again replaces the old buffers.
    VideokartyabaTolt(kModel, 1, 2, 5);
    expectBuffersHold(ModellekVideoH[kModel][1], 2, 5, "four polygons");
    for (int w = 0; w < 3; ++w) EXPECT_FALSE(glIsBufferARB(one.w[w])) << "word " << w;
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(Upload, WholeModelAndSingleLimbReuploads) {
    ModellekTulajdonsagai[kModel][1] = 2;
    limb(kModel, 1, 1, 3);
    limb(kModel, 2, 4, 4);
    limb(kModel, 3, 5, 5);  // beyond the limb count
    ModellVidekoratyabaTolt(kModel);
    EXPECT_EQ(ModellekTulajdonsagai[kModel][9], 1u);
    expectBuffersHold(ModellekVideoH[kModel][1], 1, 3, "limb 1");
    expectBuffersHold(ModellekVideoH[kModel][2], 4, 4, "limb 2");
    EXPECT_TRUE(allZero(ModellekVideoH[kModel][3]));
    EXPECT_TRUE(allZero(ModellekVideoH[kModel][0]));

    // The mesh changes in place; the re-upload follows the limb's own range.
    ModellekTulajdonsagai[kModel][9] = 0;
    records_[4] = polygon(9);
    limb(kModel, 2, 4, 5);
    ModellVGAujratolt(kModel, 2);
    EXPECT_EQ(ModellekTulajdonsagai[kModel][9], 1u);
    expectBuffersHold(ModellekVideoH[kModel][2], 4, 5, "limb 2 again");
}

TEST_F(Upload, DeletingFreesEveryBufferAndZeroesTheRecord) {
    VideokartyabaTolt(kModel, 1, 1, 2);
    tagVPUFF& r = ModellekVideoH[kModel][1];
    glGenBuffersARB(1, &r.w[4]);  // a cel buffer as the drawer makes it
    glBindBufferARB(GL_ARRAY_BUFFER_ARB, r.w[4]);
    glBindBufferARB(GL_ARRAY_BUFFER_ARB, 0);
    r.w[5] = 1;
    const tagVPUFF before = r;
    VideokartyabolTorol(kModel, 1);
    EXPECT_TRUE(allZero(r));
    for (int w : {0, 1, 2, 4}) EXPECT_FALSE(glIsBufferARB(before.w[w])) << "word " << w;

    // A record with vertex count 0 names no buffers of its own: the names in
    // it are only forgotten.
    GLuint other[3];
    glGenBuffersARB(3, other);
    for (GLuint name : other) {
        glBindBufferARB(GL_ARRAY_BUFFER_ARB, name);
        glBufferDataARB(GL_ARRAY_BUFFER_ARB, 4, nullptr, GL_STATIC_DRAW_ARB);
    }
    glBindBufferARB(GL_ARRAY_BUFFER_ARB, 0);
    r = {{other[0], other[1], other[2], 0, 0, 0}};
    VideokartyabolTorol(kModel, 1);
    EXPECT_TRUE(allZero(r));
    for (GLuint name : other) EXPECT_TRUE(glIsBufferARB(name));
}

TEST_F(Upload, WithoutVertexBuffersNothingChangesButTheModelIsMarkedCurrent) {
    VideokartyabaTolt(kModel, 1, 1, 1);
    const tagVPUFF kept = ModellekVideoH[kModel][1];
    HwVertexM = 0;
    ModellekTulajdonsagai[kModel][1] = 2;
    limb(kModel, 2, 2, 2);
    ModellVidekoratyabaTolt(kModel);
    VideokartyabaTolt(kModel, 2, 3, 3);
    ModellVGAujratolt(kModel, 1);
    VideokartyabolTorol(kModel, 1);
    EXPECT_EQ(ModellekTulajdonsagai[kModel][9], 1u);
    EXPECT_EQ(std::vector<uint32_t>(kept.w, kept.w + 6),
              std::vector<uint32_t>(ModellekVideoH[kModel][1].w, ModellekVideoH[kModel][1].w + 6));
    EXPECT_TRUE(allZero(ModellekVideoH[kModel][2]));
    EXPECT_TRUE(glIsBufferARB(kept.w[0]));
}

TEST_F(Upload, RangesOutsideThePoolAndFailedAllocationsLeaveTheLimbUnbuffered) {
    struct {
        const char* name;
        uint64_t first, last;
        bool failMalloc;
    } cases[] = {
        {"first above last", 5, 4, false},
        {"last past the cursor", 9, 11, false},
        {"wraps when counted", 1, UINT64_MAX, false},
        {"huge first", UINT64_MAX, UINT64_MAX, false},
        {"no memory for the scratch", 1, 10, true},
    };
    for (auto& c : cases) {
        VideokartyabaTolt(kModel, 1, 1, 1);  // older buffers that the upload replaces
        const uint32_t old = ModellekVideoH[kModel][1].w[0];
        if (c.failMalloc) vx_poolMalloc = [](size_t) -> void* { return nullptr; };
        VideokartyabaTolt(kModel, 1, c.first, c.last);
        vx_poolMalloc = std::malloc;
        EXPECT_TRUE(allZero(ModellekVideoH[kModel][1])) << c.name;
        EXPECT_FALSE(glIsBufferARB(old)) << c.name;
    }
    // After a failure the next upload gets its scratch again.
    VideokartyabaTolt(kModel, 1, 1, 10);
    expectBuffersHold(ModellekVideoH[kModel][1], 1, 10, "after the failure");

    // Without a pool nothing is read.
    Modellek = nullptr;
    OsszesBetoltottSokszog = 0;
    VideokartyabaTolt(kModel, 1, 0, 0);
    EXPECT_TRUE(allZero(ModellekVideoH[kModel][1]));
}

TEST_F(Upload, StreamingEveryFrameReusesOneScratch) {
    static int allocations;
    allocations = 0;
    vx_poolMalloc = [](size_t n) -> void* {
        ++allocations;
        return std::malloc(n);
    };
    for (int frame = 0; frame < 20; ++frame)
        for (uint32_t l = 1; l <= 3; ++l) {
            VideokartyabolTorol(kModel, l);
            VideokartyabaTolt(kModel, l, l, l + 2);
            VideokartyabolTorol(kModel, l);
        }
    vx_poolMalloc = std::malloc;
    EXPECT_LE(allocations, 1);
}

TEST_F(Upload, ClonesForgetTheirSourcesBuffersAndNeverDeleteThem) {
    const uint32_t clone = 41;
    limb(kModel, 1, 1, 2);
    ModellekTulajdonsagai[kModel][1] = 1;
    ModellVidekoratyabaTolt(kModel);
    const tagVPUFF source = ModellekVideoH[kModel][1];
    auto sourceIntact = [&](const char* what) {
        for (int w = 0; w < 3; ++w) EXPECT_TRUE(glIsBufferARB(source.w[w])) << what << ", word " << w;
        expectBuffersHold(ModellekVideoH[kModel][1], 1, 2, what);
    };

    // Deleting, re-uploading or uploading into a clone only clears its record.
    struct {
        const char* name;
        void (*call)(uint32_t);
    } cases[] = {
        {"delete the limb", [](uint32_t m) { VideokartyabolTorol(m, 1); }},
        {"re-upload the limb", [](uint32_t m) { ModellVGAujratolt(m, 1); }},
        {"upload a range", [](uint32_t m) { VideokartyabaTolt(m, 1, 3, 4); }},
        {"upload the model", [](uint32_t m) { ModellVidekoratyabaTolt(m); }},
    };
    for (auto& c : cases) {
        ModellKlonoz(kModel, clone);
        ASSERT_EQ(ModellekVideoH[clone][1].w[0], source.w[0]);
        c.call(clone);
        EXPECT_TRUE(allZero(ModellekVideoH[clone][1])) << c.name;
        sourceIntact(c.name);
        ModellTorol(static_cast<int32_t>(clone));
    }

    // Deleting the clone as a model leaves the source drawing as before.
    ModellKlonoz(kModel, clone);
    ModellTorol(static_cast<int32_t>(clone));
    EXPECT_TRUE(allZero(ModellekVideoH[clone][1]));
    sourceIntact("clone deleted");
}

// The loader uploads every limb it read, each from its own range.
class LoaderUpload : public glmtest::Loader {
protected:
    void SetUp() override {
        vxtest::ensureGLWindow();
        glmtest::Loader::SetUp();
        HwVertexM = 1;
    }
};

TEST_F(LoaderUpload, ALoadedModelHasBuffersForEveryLimb) {
    load(glmtest::limbs(1), 10, "first.glm");  // the second model starts later in the pool
    load(glmtest::triangle(1, 2, 3) + glmtest::triangle(4, 5, 6) + glmtest::triangle(7, 8, 9), 11);
    EXPECT_EQ(ModellekTulajdonsagai[11][9], 1u);
    for (int l = 1; l <= 3; ++l) {
        const tagVPUFF& r = ModellekVideoH[11][l];
        ASSERT_EQ(r.w[3], 3u) << "limb " << l;
        std::vector<float> pos;
        for (int k = 0; k < 3; ++k) pos.insert(pos.end(), vert(11, l, k) + 5, vert(11, l, k) + 8);
        EXPECT_EQ(bufferFloats(r.w[0]), pos) << "limb " << l;
        EXPECT_EQ(pos[0], 3.0f * l - 2) << "limb " << l;
    }

    // Loading another file into the number replaces its buffers.
    const uint32_t old = ModellekVideoH[11][1].w[0];
    load(glmtest::limbs(1), 11, "other.glm");
    EXPECT_FALSE(glIsBufferARB(old));
    EXPECT_EQ(ModellekVideoH[11][1].w[3], 3u);
    EXPECT_TRUE(allZero(ModellekVideoH[11][2]));
}

}  // namespace
