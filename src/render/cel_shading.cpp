// Cel coordinates of vertices and triangles: the turned, clamped normal
// against the cel light direction, with the cast-shadow grid's darkening and
// stamping when the grid is on.
#include "render/cel_shading.h"

#include <algorithm>

#include "render/draw_inputs.h"
#include "render/shadows.h"
#include "resources/resource_tables.h"

void vx_celComponents(const float M[16], const float n[3], float abc[3]) {
    abc[0] = M[0] * n[0] + M[4] * n[1] + M[8] * n[2];
    abc[1] = M[1] * n[0] + M[5] * n[1] + M[9] * n[2];
    abc[2] = M[2] * n[0] + M[6] * n[1] + M[10] * n[2];
    for (int i = 0; i < 3; ++i) abc[i] = std::min(0.99f, std::max(0.05f, abc[i]));
}

void vx_celTriangle(const tagSOKSZOG& t, const float M[16], uint32_t m, float out[3]) {
    // World points of the grid: the stored root (x, y, -z) plus the vertex.
    const bool gridOn = VetettArnyekLehete != 0;
    if (gridOn && ModellnekVanArnyeka[m])
        SokszogArnyekHozzaad(egeszeltolasx + t.v[5], egeszeltolasy + t.v[6], egeszeltolasz + t.v[7],
                             0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    // Without the grid a "receives without cel shading" model is cel-shaded
    // like any other.
    const bool receives = gridOn && ModellnekVanFelfogokepessege[m];
    const bool shadowOnly = gridOn && ModellnekCsakFelfogokepessegeVanCelljeNincs[m];
    for (int k = 0; k < 3; ++k) {
        const float* vert = &t.v[8 * k];
        float f = 1.0f;
        if (receives)
            f = vx_arnyekTerkepTenyezo(egeszeltolasx + vert[5], egeszeltolasy + vert[6],
                                       egeszeltolasz + vert[7]);
        if (shadowOnly) {
            out[k] = f;
            continue;
        }
        float abc[3];
        vx_celComponents(M, vert + 2, abc);
        out[k] = abc[0] * FenySzoge[0] + abc[1] * FenySzoge[1] + abc[2] * FenySzoge[2] * f;
    }
}
