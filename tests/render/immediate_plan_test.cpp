// Planning of the immediate path's runs: which triangles are sent, which
// blocks are tested, and which triangles get an outline.
#include <gtest/gtest.h>

#include <set>

#include "render/immediate_draw.h"

namespace {

using Runs = std::vector<vxTriangleRun>;

// Visibility of blocks: every block in view except those listed.
std::function<bool(uint32_t)> hidden(std::set<uint32_t> blocks) {
    return [blocks](uint32_t b) { return blocks.count(b) == 0; };
}

std::string show(const Runs& runs) {
    std::string s;
    for (auto& r : runs) s += "[" + std::to_string(r.first) + "," + std::to_string(r.last) + "]";
    return s;
}

}  // namespace

TEST(ImmediatePlan, RunsTestsAndOutlines) {
    using F = vxVertexFormat;
    struct Case {
        const char* name;
        uint32_t first, last;
        F format;
        std::set<uint32_t> hiddenBlocks;
        Runs fill;
        std::vector<uint8_t> tests;
        Runs outline;
    } cases[] = {
        {"empty range", 5, 4, F::Plain, {}, {}, {}, {}},
        // An odd run starts one triangle earlier; the outline stays in the limb.
        {"three, plain", 10, 12, F::Plain, {}, {{9, 12}}, {1, 1}, {{10, 12}}},
        {"three, cel", 10, 12, F::Cel, {}, {{9, 12}}, {1, 1}, {{10, 12}}},
        {"three, grey", 10, 12, F::Grey, {}, {{9, 12}}, {1, 1}, {{10, 12}}},
        // Two layers send the first triangle before the first test.
        {"three, two layers", 10, 12, F::TwoLayer, {}, {{10, 10}, {11, 12}}, {1, 1}, {{10, 12}}},
        {"one, plain", 10, 10, F::Plain, {}, {{9, 10}}, {1, 1}, {{10, 10}}},
        {"one, two layers", 10, 10, F::TwoLayer, {}, {{10, 10}}, {1}, {{10, 10}}},
        {"two, two layers", 10, 11, F::TwoLayer, {}, {{10, 10}, {10, 11}}, {1, 1}, {{10, 11}}},
        // Nothing lies before record 0.
        {"three at record 0", 0, 2, F::Plain, {}, {{0, 2}}, {1, 1}, {{0, 2}}},
        {"middle block out", 5000, 7499, F::Plain, {6}, {{5000, 5999}, {7000, 7499}}, {1, 0, 1, 1},
         {{5000, 5999}, {7000, 7499}}},
        {"last block out", 5000, 6499, F::Plain, {6}, {{5000, 5999}}, {1, 0}, {{5000, 5999}}},
        {"first block out", 5000, 6499, F::Cel, {5}, {{6000, 6499}}, {0, 1, 1}, {{6000, 6499}}},
        {"all out", 5000, 5499, F::Plain, {5}, {}, {0}, {}},
        // Runs follow the start, not the block edges; the last run is made
        // even by sending 7000 twice, and the outline names it once.
        {"unaligned", 5001, 7499, F::Plain, {}, {{5001, 6000}, {6001, 7000}, {7000, 7499}}, {1, 1, 1, 1},
         {{5001, 7499}}},
    };
    vxImmediatePlan plan;
    for (const Case& c : cases) {
        vx_planImmediate(c.first, c.last, c.format, hidden(c.hiddenBlocks), plan);
        EXPECT_EQ(show(plan.fill), show(c.fill)) << c.name;
        EXPECT_EQ(plan.tests, c.tests) << c.name;
        EXPECT_EQ(show(plan.outline), show(c.outline)) << c.name;
    }
}

// Over every visibility pattern of a limb spanning five blocks: nothing past
// the limb is sent, at most the one triangle before it, and the outline is
// exactly the drawn part of the limb.
TEST(ImmediatePlan, NeverLeavesTheLimb) {
    const uint32_t ranges[][2] = {{2000, 6999}, {2001, 6500}, {2999, 3000}, {1500, 5499}, {0, 4321}};
    vxImmediatePlan plan;
    for (auto& r : ranges) {
        for (uint32_t mask = 0; mask < 256; ++mask) {
            for (vxVertexFormat f : {vxVertexFormat::Plain, vxVertexFormat::TwoLayer}) {
                auto visible = [mask](uint32_t b) { return ((mask >> (b % 8)) & 1) != 0; };
                vx_planImmediate(r[0], r[1], f, visible, plan);
                std::set<uint32_t> drawn;
                for (auto& run : plan.fill) {
                    ASSERT_LE(run.first, run.last);
                    ASSERT_GE(run.first + 1, r[0]) << r[0] << " mask " << mask;
                    ASSERT_LE(run.last, r[1]) << r[0] << " mask " << mask;
                    for (uint32_t i = std::max(run.first, r[0]); i <= run.last; ++i) drawn.insert(i);
                }
                std::set<uint32_t> outlined;
                for (auto& run : plan.outline)
                    for (uint32_t i = run.first; i <= run.last; ++i)
                        ASSERT_TRUE(outlined.insert(i).second) << "outlined twice: " << i;
                ASSERT_EQ(outlined, drawn) << r[0] << " mask " << mask;
                ASSERT_FALSE(plan.tests.empty());
            }
        }
    }
}
