// Immediate-mode limb drawing: sends a limb's pool triangles with
// glBegin/glEnd in 1000-triangle runs tested against the view, then outlines
// the triangles it drew as black lines.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// How each vertex is sent; exactly one applies per draw.
enum class vxVertexFormat {
    Cel,       // texture on unit 0, cel coordinate on unit 1
    TwoLayer,  // layer 2 on unit 0, layer 1 on unit 1 with t / 1.2
    Plain,     // texture coordinate only
    Grey,      // texture coordinate and a grey vertex colour
};

// Pool triangles first..last, both inclusive.
struct vxTriangleRun {
    uint32_t first, last;
    bool operator==(const vxTriangleRun& o) const { return first == o.first && last == o.last; }
};

// What one immediate draw sends: the fill runs in order (a run may start one
// triangle before the range to keep its length even), the result of every
// block test in order, and the triangles of the range to outline.
struct vxImmediatePlan {
    std::vector<vxTriangleRun> fill;
    std::vector<uint8_t> tests;
    std::vector<vxTriangleRun> outline;
};

// Plans the runs of triangles first..last: after each run the 1000-index block
// holding the next index is tested (blockVisible gets the block number); a
// block out of view is passed over whole. The outline covers exactly the
// triangles drawn inside first..last. An empty range plans nothing.
void vx_planImmediate(uint32_t first, uint32_t last, vxVertexFormat format,
                      const std::function<bool(uint32_t block)>& blockVisible,
                      vxImmediatePlan& plan);

// The immediate path of the limb drawer for the current per-draw globals,
// continuing from the common state the drawer has set. M is the matrix of the
// cel coordinate (column-major).
void vx_drawImmediate(uint32_t first, uint32_t last, const float M[16]);

// ---- block-visibility stack (cleared by engine initialisation) -------------------
extern uint8_t Lathatosagiinfoch[8192];             // immediate path's block-visibility stack
extern int32_t osszeslathatosag;                    // index into the stack
