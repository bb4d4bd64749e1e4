// The fight panel's pictures (the plate, the portrait frame, the time,
// health and magic bars with their backs, icons and captions) and the
// engine tests' fight fixture: eight pose models of three small rigged
// characters. The panel draws every picture additively (blend mode 0) with
// its alpha map and twice over, so each adds about 1.6 x alpha x colour:
// the pictures are painted at about 60% of the brightness they show with.
#include "content.h"

#include "rig.h"
#include "util.h"

#include <algorithm>
#include <cmath>

namespace cg {

namespace {

// What the panel adds to the screen: grey 0.8, alpha above 1 (taken as 1),
// the picture drawn twice.
constexpr float kPanelGain = 1.6f;

// A panel picture in on-screen proportions: x runs 0..A across, y 0..1 down.
struct PanelPicture {
    int S;
    float A;
    Image img;
    Plane alpha;
    PanelPicture(int size, float aspect) : S(size), A(aspect), img(size, size), alpha(size, size) {}
    template <class F>
    void paint(F f) {  // f(x, y, colour&, alpha&)
        for (int py = 0; py < S; ++py)
            for (int px = 0; px < S; ++px) f((px + 0.5f) / S * A, (py + 0.5f) / S, img.at(px, py), alpha.at(px, py));
    }
    // Coverage of a text of cap height h centred on x with its baseline at
    // y, narrowed by the aspect so that it reads right once stretched; the
    // height shrinks until the text is at most w wide.
    Plane text(const char* font, const std::string& s, float h, float w, float x, float y) const {
        float em = h * 1.38f;  // DejaVu's capitals are about 0.73 em high
        float width = textWidth(font, s, em * S, 1.0f / A) / S * A;
        if (width > w) em *= w / width, width = w;
        Plane p(S, S);
        drawText(p, font, s, em * S, (x - width / 2) / A * S, y * S, 1.0f / A);
        return p;
    }
};

// On-screen aspect of a w x h overlay on a 4:3 screen.
float onScreen(float w, float h) { return w / h * 4.0f / 3.0f; }

// Writes a picture with its alpha map and puts it on the sheet as it adds
// to a black screen.
void writePanel(Output& out, const std::string& rel, const PanelPicture& p) {
    out.check(writeBMPWithAlpha(out.path(rel), p.img, p.alpha), rel);
    Image shown(p.S, p.S);
    for (size_t i = 0; i < shown.px.size(); ++i) shown.px[i] = p.img.px[i] * (kPanelGain * p.alpha.v[i]);
    out.sheet.push_back({rel.substr(rel.rfind('/') + 1), shown, Plane(), SheetView{p.A, 0, 0, 1, 1, 1.0f, false}});
}

// Distance from (x, y) to a horizontal capsule from (x0, yc) to (x1, yc).
float capsuleDist(float x, float y, float x0, float x1, float yc) {
    float dx = x < x0 ? x0 - x : (x > x1 ? x - x1 : 0.0f);
    return std::sqrt(dx * dx + (y - yc) * (y - yc));
}

const Color kGold = hex(0xd8a850);

// The plate behind a team: violet glass along the bottom of the screen, a
// gold line along its top edge (shown here for three characters).
void plate(Output& out) {
    PanelPicture p(256, onScreen(1.0f, 0.19f));
    p.paint([&](float x, float y, Color& c, float& a) {
        float grain = fbm(x * 3, y * 4, 3, 811);
        Color glass = mix(hex(0x3a2c5a), hex(0x140e22), y) * (0.85f + 0.3f * grain);
        float line = 1 - smoothstepf(0.008f, 0.02f, std::fabs(y - 0.035f));
        float sheen = (1 - smoothstepf(0.04f, 0.3f, y)) * 0.25f;  // light caught under the line
        c = mix(glass + hex(0x6a5a8a) * sheen, kGold * 0.62f, line);
        a = std::max(0.55f + 0.25f * (1 - y), line);
    });
    writePanel(out, "harcrendszer/rgba_harc1bg.bmp", p);
}

// The trough a bar runs in: a rounded gold rim around a faint wash of the
// bar's colour.
void barBack(Output& out, const char* file, Color tint) {
    PanelPicture p(128, onScreen(0.16f, 0.02f));
    p.paint([&](float x, float y, Color& c, float& a) {
        float d = capsuleDist(x, y, 0.5f, p.A - 0.5f, 0.5f);
        float rim = 1 - smoothstepf(0.05f, 0.12f, std::fabs(d - 0.38f));
        float inside = 1 - smoothstepf(0.36f, 0.42f, d);
        c = mix(tint * 0.16f, kGold * 0.5f, rim);
        a = std::max(rim, inside * 0.8f);
    });
    writePanel(out, file, p);
}

// The bar itself: a glowing band with a highlight along its top. It is
// uniform across, since the panel squeezes it to the value it shows, and
// sits inside its trough, clear above and below.
void barFront(Output& out, const char* file, Color tint) {
    PanelPicture p(128, onScreen(0.14f, 0.02f));
    p.paint([&](float, float y, Color& c, float& a) {
        float band = smoothstepf(0.2f, 0.27f, y) * (1 - smoothstepf(0.73f, 0.8f, y));
        float highlight = 1 - smoothstepf(0.0f, 0.12f, std::fabs(y - 0.36f));
        float shade = 0.65f + 0.35f * (1 - smoothstepf(0.3f, 0.78f, y));
        c = tint * (0.62f * shade) + hex(0xffffff) * (0.3f * highlight);
        a = band;
    });
    writePanel(out, file, p);
}

// The icons left of the bars: an hourglass for time, a heart for health, a
// four-pointed star for magic, each with a soft glow of its colour.
enum class Icon { Hourglass, Heart, Star };
void icon(Output& out, const char* file, Icon kind, Color tint) {
    PanelPicture p(128, onScreen(0.04f, 0.05f));
    const float cx = p.A / 2, cy = 0.5f;
    Plane shape(p.S, p.S);
    paintPlane(shape, [&](float u, float v, int, int) {
        float x = u * p.A - cx, y = v - cy;
        switch (kind) {
        case Icon::Hourglass: {
            float ay = std::fabs(y);
            float glass = ay < 0.33f && std::fabs(x) < 0.04f + 0.22f * (ay / 0.33f) ? 1.0f : 0.0f;
            float caps = std::fabs(ay - 0.36f) < 0.035f && std::fabs(x) < 0.3f ? 1.0f : 0.0f;
            float sand = y > 0.12f && y < 0.33f && std::fabs(x) < 0.2f * (y / 0.33f) ? 0.6f : 0.0f;
            return std::max({glass * 0.75f, caps, sand});
        }
        case Icon::Heart: {
            // two lobes over a point
            float l = softEllipse(x, y, -0.14f, -0.1f, 0.17f, 0.17f, 0.02f);
            float r = softEllipse(x, y, 0.14f, -0.1f, 0.17f, 0.17f, 0.02f);
            float point = y > -0.12f && std::fabs(x) < 0.3f * (1 - (y + 0.12f) / 0.5f) ? 1.0f : 0.0f;
            return std::max({l, r, point});
        }
        case Icon::Star: {
            float ang = std::atan2(y, x), rad = std::sqrt(x * x + y * y);
            float edge = 0.12f + 0.26f * std::pow(std::fabs(std::cos(2 * ang)), 6.0f);
            return 1 - smoothstepf(edge - 0.02f, edge + 0.01f, rad);
        }
        }
        return 0.0f;
    });
    blur(shape, 1, 1);
    Plane glow = shape;
    blur(glow, 8);
    for (size_t i = 0; i < shape.v.size(); ++i) {
        float s = shape.v[i], g = glow.v[i];
        p.img.px[i] = mix(tint * 0.35f, mix(tint, hex(0xffffff), 0.15f) * 0.62f, s);
        p.alpha.v[i] = std::min(1.0f, s + g * 0.6f);
    }
    writePanel(out, file, p);
}

// A caption above the left end of a bar, cream letters whose baseline
// meets the baseline of the number written beside it.
void caption(Output& out, const char* file, const std::string& text) {
    PanelPicture p(128, onScreen(0.04f, 0.04f));
    Plane letters = p.text("DejaVuSans-Bold.ttf", text, 0.42f, p.A * 0.9f, p.A / 2, 0.6f);
    for (size_t i = 0; i < letters.v.size(); ++i) {
        p.img.px[i] = hex(0xf4e6c8) * 0.62f;
        p.alpha.v[i] = letters.v[i];
    }
    writePanel(out, file, p);
}

// The portrait frame beside each name: a gold square with notched corners,
// dark inside. It has no alpha: black adds nothing.
void frame(Output& out) {
    const int S = 64;
    const float A = onScreen(0.05f, 0.056f);
    Image img(S, S);
    for (int py = 0; py < S; ++py)
        for (int px = 0; px < S; ++px) {
            float x = (px + 0.5f) / S * A, y = (py + 0.5f) / S;
            float toEdge = std::min({x, A - x, y, 1 - y});
            float corner = std::min(std::fabs(x - A / 2), std::fabs(y - 0.5f));
            float ring = toEdge > 0.04f && toEdge < 0.12f ? 1.0f : 0.0f;
            float inner = std::fabs(toEdge - 0.17f) < 0.015f ? 0.5f : 0.0f;
            float notch = corner > 0.38f && toEdge < 0.2f && toEdge > 0.1f ? 0.8f : 0.0f;
            float shine = 0.75f + 0.25f * (1 - y);
            img.at(px, py) = kGold * (0.62f * shine * std::max({ring, inner, notch}));
        }
    out.tga("tex/nyekk", img, SheetView{A, 0, 0, 1, 1, kPanelGain, false});
}

// ---- the fight fixture --------------------------------------------------------

// A small figure: a body with a head and two arms, each a part bound to one
// bone, so the poses are plain joint turns.
struct TinyFighter {
    const char* name;  // file name the poses carry, e.g. "harc_normal_kardos.glm"
    float height, width, arm;
};

const TinyFighter kFighters[] = {{"kardos.glm", 10, 4, 5}, {"ijasz.glm", 11, 3, 6}, {"torpe.glm", 7, 5, 4}};

const char* const kPosePrefixes[8] = {"harc_normal_",   "harc_faradt_",   "harc_vedekezik_",  "harc_megtamadva_",
                                      "harc_tamad_",    "harc_osszeesik_", "harc_tamad_tech_", "harc_tamad_varazsol_"};

Rig tinyRig(const TinyFighter& f) {
    Rig rig;
    const float shoulder = f.height * 0.8f;
    int hips = rig.skel.add("hips", -1, v3(0, 0, 0));
    int left = rig.skel.add("left", hips, v3(f.width / 2, shoulder, 0));
    int right = rig.skel.add("right", hips, v3(-f.width / 2, shoulder, 0));
    Mesh body = transformed(box(f.width, f.height * 0.85f, f.width * 0.5f), translate(v3(0, f.height * 0.425f, 0)));
    body.append(transformed(cone(f.width * 0.3f, f.height * 0.2f, 4), translate(v3(0, f.height * 0.85f, 0))));
    auto arm = [&](float side) {
        Mesh m = transformed(cylinder(0.5f, f.arm, 3), rotZ(180));  // hangs down from y = 0
        return transformed(m, translate(v3(side * (f.width / 2 + 0.5f), shoulder, 0)));
    };
    rig.parts.push_back(skinPart("torzs", body, "", [=](V3) { return only(hips); }));
    rig.parts.push_back(skinPart("balkar", arm(1), "", [=](V3) { return only(left); }));
    rig.parts.push_back(skinPart("jobbkar", arm(-1), "", [=](V3) { return only(right); }));
    return rig;
}

// The eight poses in model order: standing, tired, defending, being hit,
// attacking, collapsing, attacking with a technique, attacking with magic.
std::vector<RigPose> tinyPoses(const Rig& rig, const TinyFighter& f) {
    const int hips = 0, left = 1, right = 2;
    std::vector<RigPose> poses(8, RigPose(rig.skel.bones.size()));
    poses[1].set(hips, v3(25, 0, 0));                                                          // bent forward
    poses[2].set(left, v3(-90, 0, -40)), poses[2].set(right, v3(-90, 0, 40));                  // arms across
    poses[3].set(hips, v3(-20, 0, 8));                                                         // thrown back
    poses[4].set(right, v3(-95, 0, 0));                                                        // one arm out
    poses[5].set(hips, v3(80, 0, 0)), poses[5].offset = v3(0, f.width * 0.25f, 0);            // fallen
    poses[6].set(left, v3(-90, 0, 0)), poses[6].set(right, v3(-90, 0, 0));                     // both forward
    poses[7].set(left, v3(0, 0, 160)), poses[7].set(right, v3(0, 0, -160));                    // both raised
    return poses;
}

}  // namespace

void generateFightPanel(Output& out) {
    if (!makeDirs(out.path("harcrendszer"))) {
        out.failed.push_back("harcrendszer/");
        return;
    }
    const Color time = hex(0xf0b838), health = hex(0xe8443c), magic = hex(0x4c8cf4);
    plate(out);
    frame(out);
    barBack(out, "harcrendszer/rgba_idocsik_hatter.bmp", time);
    barFront(out, "harcrendszer/rgba_idocsik_eloter.bmp", time);
    barBack(out, "harcrendszer/rgba_hpcsik_hatter.bmp", health);
    barFront(out, "harcrendszer/rgba_hpcsik_eloter.bmp", health);
    barBack(out, "harcrendszer/rgba_mpcsik_hatter.bmp", magic);
    barFront(out, "harcrendszer/rgba_mpcsik_eloter.bmp", magic);
    icon(out, "harcrendszer/rgba_ipl.bmp", Icon::Hourglass, time);
    icon(out, "harcrendszer/rgba_hpl.bmp", Icon::Heart, health);
    icon(out, "harcrendszer/rgba_mpl.bmp", Icon::Star, magic);
    caption(out, "harcrendszer/rgba_ipiras.bmp", "IDŐ");
    caption(out, "harcrendszer/rgba_hpiras.bmp", "HP");
    caption(out, "harcrendszer/rgba_mpiras.bmp", "MP");
}

std::vector<std::string> fightFixtureNames() {
    std::vector<std::string> names;
    for (const TinyFighter& f : kFighters) names.push_back(f.name);
    return names;
}

bool writeFightFixture(const std::string& dir) {
    if (!makeDirs(dir + "/glm")) return false;
    Output out;
    out.data = dir;
    for (const TinyFighter& f : kFighters) {
        Rig rig = tinyRig(f);
        std::vector<RigPose> poses = tinyPoses(rig, f);
        for (int k = 0; k < 8; ++k) out.glm("glm/" + std::string(kPosePrefixes[k]) + f.name, rig.model(poses[k]));
    }
    return out.failed.empty();
}

}  // namespace cg
