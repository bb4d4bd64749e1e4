// The running and the standing animal: a horse-like beast 5 units long and 3
// at the shoulder on one skinned rig. The gallop puts three strides in the
// eight frame files of a pass, each hoof placed by its ankle; the standing
// one lifts its head from the grass and then only twitches.
#include "person.h"
#include "show_models.h"
#include "util.h"

#include <algorithm>
#include <cmath>

namespace cg {

namespace {

// Texture regions of the coat picture.
const UVRect kCoat{0, 0.5f, 1, 1};
const UVRect kHead{0, 0.25f, 0.5f, 0.5f};
const UVRect kLegs{0.5f, 0.25f, 1, 0.5f};
const UVRect kHair{0, 0, 0.5f, 0.25f};
const UVRect kHoof{0.5f, 0, 0.75f, 0.25f};
const UVRect kEye{0.75f, 0, 1, 0.25f};

struct Leg {
    int upper, lower, pastern;
    V3 top;           // rest joint of the upper bone
    float a, b, c;    // lengths: upper, lower, pastern and hoof
    bool front;
};

struct Beast {
    Rig rig;
    int hips, chest, neck, head, tail;
    Leg legs[4];  // front left, front right, hind left, hind right (left is +x)
};

float sm(float e0, float e1, float x) { return smoothstepf(e0, e1, x); }

// A ring perpendicular to `dir` with its first point towards `down`.
std::vector<V3> ringAcross(V3 c, V3 dir, V3 down, float rSide, float rDown, int n) {
    V3 d = normalize(dir);
    V3 v = normalize(down - d * dot(down, d));
    V3 u = cross(d, v);
    return ring(c, v, u, rDown, rSide, n, 0);
}

Beast buildBeast() {
    Beast bb;
    Skeleton& s = bb.rig.skel;
    bb.hips = s.add("hips", -1, v3(0, 2.35f, -1.2f));
    bb.chest = s.add("chest", bb.hips, v3(0, 2.4f, 0.6f));
    bb.neck = s.add("neck", bb.chest, v3(0, 2.75f, 1.5f));
    bb.head = s.add("head", bb.neck, v3(0, 3.55f, 2.3f));
    bb.tail = s.add("tail", bb.hips, v3(0, 2.7f, -2.2f));
    const char* names[4] = {"el_bal", "el_jobb", "hat_bal", "hat_jobb"};
    for (int i = 0; i < 4; ++i) {
        bool front = i < 2;
        float sx = i % 2 == 0 ? 1.0f : -1.0f;
        Leg& l = bb.legs[i];
        l.front = front;
        l.top = front ? v3(sx * 0.36f, 2.05f, 1.35f) : v3(sx * 0.4f, 2.15f, -1.6f);
        l.a = 1.0f;
        l.b = front ? 0.63f : 0.73f;
        l.c = 0.42f;
        int parent = front ? bb.chest : bb.hips;
        std::string n = names[i];
        l.upper = s.add(n + "_f", parent, l.top);
        l.lower = s.add(n + "_k", l.upper, l.top - v3(0, l.a, 0));
        l.pastern = s.add(n + "_b", l.lower, l.top - v3(0, l.a + l.b, 0));
    }
    const std::string tex = "allat.tga";

    // body: the barrel from the rump to the breast; s = 0 along the belly
    {
        struct R { float z, y, rx, ry; };
        const R rr[] = {{-2.42f, 2.55f, 0.1f, 0.1f},   {-2.3f, 2.52f, 0.42f, 0.46f}, {-1.95f, 2.5f, 0.57f, 0.62f},
                        {-1.4f, 2.48f, 0.59f, 0.62f},  {-0.8f, 2.45f, 0.55f, 0.6f},  {-0.1f, 2.4f, 0.58f, 0.7f},
                        {0.6f, 2.42f, 0.58f, 0.8f},    {1.2f, 2.5f, 0.52f, 0.75f},   {1.62f, 2.5f, 0.4f, 0.58f},
                        {1.9f, 2.45f, 0.22f, 0.36f},   {2.0f, 2.45f, 0.05f, 0.08f}};
        std::vector<std::vector<V3>> rings;
        for (const R& r : rr) rings.push_back(ring(v3(0, r.y, r.z), v3(0, -1, 0), v3(1, 0, 0), r.ry, r.rx, 10, 0));
        Mesh body = inRegion(loft(rings, true, true), kCoat);
        int h = bb.hips, c = bb.chest;
        bb.rig.parts.push_back(skinPart("test", body, tex, [=](V3 v) { return blend(h, c, sm(-0.9f, 0.5f, v.z)); }));
    }
    // neck with the mane along its crest, and the head with its ears
    {
        V3 base = v3(0, 2.6f, 1.25f), top = v3(0, 3.5f, 2.25f), dir = top - base;
        std::vector<std::vector<V3>> rings;
        const float f[] = {0, 0.3f, 0.62f, 0.9f, 1.08f};
        const float rs[] = {0.38f, 0.32f, 0.26f, 0.21f, 0.2f}, rd[] = {0.62f, 0.5f, 0.38f, 0.3f, 0.26f};
        for (int i = 0; i < 5; ++i)
            rings.push_back(ringAcross(base + dir * f[i] + v3(0, 0, 0.06f * f[i]), dir, v3(0, -0.6f, 1), rs[i], rd[i], 8));
        Mesh neck = inRegion(loft(rings, true, true), kCoat);
        int c = bb.chest, n = bb.neck, hd = bb.head;
        bb.rig.parts.push_back(skinPart("nyak", neck, tex, [=](V3 v) {
            return blend3(c, 1 - sm(2.6f, 3.1f, v.y), n, sm(2.6f, 3.1f, v.y) * (1 - sm(3.35f, 3.6f, v.y)), hd,
                          sm(3.35f, 3.6f, v.y));
        }));
        std::vector<V3> crest;
        std::vector<float> cr;
        for (int i = 0; i <= 5; ++i) {
            float t = i / 5.0f;
            V3 p = base + dir * (0.05f + 0.98f * t);
            V3 up = normalize(cross(normalize(dir), v3(1, 0, 0)));
            crest.push_back(p + up * (0.34f - 0.12f * t) + v3(0, 0, -0.06f));
            cr.push_back(0.11f - 0.03f * t);
        }
        Mesh mane = inRegion(transformed(extrude(crest, cr, 5), scale(0.6f, 1, 1)), kHair);
        bb.rig.parts.push_back(skinPart("sorenye", mane, tex, [=](V3 v) {
            return blend3(c, 1 - sm(2.7f, 3.2f, v.y), n, sm(2.7f, 3.2f, v.y) * (1 - sm(3.45f, 3.7f, v.y)), hd,
                          sm(3.45f, 3.7f, v.y));
        }));
        // head: from the poll down to the muzzle
        V3 poll = v3(0, 3.62f, 2.28f), muzzle = v3(0, 3.02f, 3.08f), hdir = muzzle - poll;
        std::vector<std::vector<V3>> hr;
        const float hf[] = {-0.12f, 0.1f, 0.4f, 0.72f, 0.95f, 1.05f};
        const float hs[] = {0.12f, 0.24f, 0.22f, 0.16f, 0.15f, 0.08f}, hdn[] = {0.14f, 0.3f, 0.26f, 0.2f, 0.17f, 0.08f};
        for (int i = 0; i < 6; ++i) hr.push_back(ringAcross(poll + hdir * hf[i], hdir, v3(0, -0.2f, 1), hs[i], hdn[i], 8));
        Mesh head = inRegion(loft(hr, true, true), kHead);
        for (int e = 0; e < 2; ++e) {
            float sx = e == 0 ? 1.0f : -1.0f;
            Mesh ear = transformed(cone(0.07f, 0.3f, 4),
                                   translate(poll + v3(sx * 0.12f, 0.08f, -0.02f)) * rotZ(-sx * 14) * rotX(-12));
            head.append(inRegion(ear, kHair));
            Mesh eye = transformed(sphere(1, 6, 4), translate(poll + hdir * 0.33f + v3(sx * 0.2f, 0.04f, 0)) *
                                                        scale(0.05f, 0.06f, 0.06f));
            head.append(inRegion(eye, kEye));
        }
        bb.rig.parts.push_back(skinPart("fej", head, tex, [=](V3) { return only(hd); }));
    }
    // tail
    {
        int t = bb.tail, h = bb.hips;
        Mesh tail = extrude({v3(0, 2.72f, -2.15f), v3(0, 2.6f, -2.5f), v3(0, 2.2f, -2.75f), v3(0, 1.7f, -2.85f),
                             v3(0, 1.3f, -2.82f)},
                            {0.09f, 0.16f, 0.2f, 0.17f, 0.06f}, 6);
        bb.rig.parts.push_back(skinPart("farok", inRegion(tail, kHair), tex,
                                        [=](V3 v) { return blend(h, t, sm(-2.2f, -2.45f, v.z)); }));
    }
    // legs: a tube down each chain, the hoof dark
    const char* legNames[4] = {"lab_eb", "lab_ej", "lab_hb", "lab_hj"};
    for (int i = 0; i < 4; ++i) {
        const Leg& l = bb.legs[i];
        float kneeY = l.top.y - l.a, fetY = kneeY - l.b;
        V3 t = l.top;
        float back = l.front ? 0.0f : -0.06f;
        std::vector<V3> path = {t + v3(0, 0.35f, 0), t + v3(0, -0.25f, back), t + v3(0, -0.7f, back * 1.5f),
                                v3(t.x, kneeY + 0.05f, t.z), v3(t.x, kneeY - 0.12f, t.z),
                                v3(t.x, fetY + 0.05f, t.z), v3(t.x, fetY - 0.1f, t.z + 0.04f),
                                v3(t.x, 0.17f, t.z + 0.08f)};
        float thick = l.front ? 1.0f : 1.15f;
        std::vector<float> r = {0.3f * thick, 0.27f * thick, 0.2f * thick, 0.13f, 0.11f, 0.09f, 0.1f, 0.085f};
        Mesh leg = inRegion(extrude(path, r, 6), kLegs);
        Mesh hoof = inRegion(lathe({0.12f, 0.135f, 0.13f}, {0.0f, 0.1f, 0.19f}, 6, true, true), kHoof);
        leg.append(transformed(hoof, translate(v3(t.x, 0, t.z + 0.08f))));
        int hip = l.front ? bb.chest : bb.hips, up = l.upper, lo = l.lower, pa = l.pastern;
        float top = l.top.y;
        bb.rig.parts.push_back(skinPart(legNames[i], leg, tex, [=](V3 v) {
            if (v.y > top - 0.35f) return blend(up, hip, 0.6f * sm(top - 0.35f, top + 0.3f, v.y));
            if (v.y > fetY + 0.1f) return blend(up, lo, sm(kneeY + 0.15f, kneeY - 0.1f, v.y));
            return blend(lo, pa, sm(fetY + 0.1f, fetY - 0.05f, v.y));
        }));
    }
    return bb;
}

Image coatTexture() {
    Image img(512, 512);
    const Color coat = hex(0xd07a44), dark = hex(0x8a4424), belly = hex(0xf2c896), hair = hex(0x3e2a22);
    // body: s = 0 (and 1) along the belly, 0.5 along the back
    paintRegion(img, kCoat, [&](float s, float t) {
        float belly01 = 1 - sm(0.1f, 0.24f, std::min(s, 1 - s));
        Color c = mix(coat, dark, 0.35f * sm(0.35f, 0.5f, 0.5f - std::fabs(s - 0.5f)) * 0.0f);
        c = mix(c, dark, 0.3f * (1 - sm(0.0f, 0.12f, std::fabs(s - 0.5f))));  // darker along the spine
        c = mix(c, belly, belly01 * 0.85f);
        float dapple = fbm(s * 10, t * 12, 3, 501, 10);
        return c * (0.9f + 0.18f * dapple);
    });
    paintRegion(img, kHead, [&](float s, float t) {
        float blaze = 1 - sm(0.05f, 0.09f, std::fabs(s - 0.5f));
        Color c = mix(coat, belly, 0.25f * t);
        c = mix(c, hex(0xfaf2e4), blaze * sm(0.15f, 0.3f, t) * (1 - sm(0.85f, 0.95f, t)));
        return mix(c, hex(0x5a3a30), sm(0.88f, 0.97f, t) * 0.7f);  // the dark soft muzzle
    });
    // legs: t runs down the leg; darker below the knee, white socks above the hooves
    paintRegion(img, kLegs, [&](float, float t) {
        Color c = mix(coat, dark, 0.45f * sm(0.4f, 0.6f, t));
        return mix(c, hex(0xf6eedc), sm(0.8f, 0.86f, t) * 0.9f);
    });
    paintRegion(img, kHair, [&](float s, float t) { return hair * (0.8f + 0.45f * fbm(s * 40, t * 3, 2, 502)); });
    paintRegion(img, kHoof, [&](float, float t) { return hex(0x4a3a34) * (0.85f + 0.2f * t); });
    paintRegion(img, kEye, [&](float s, float t) {
        return mix(hex(0x1e1614), hex(0xfff4e0), softEllipse(s, t, 0.42f, 0.62f, 0.08f, 0.08f, 0.05f));
    });
    return img;
}

// ---- posing ---------------------------------------------------------------------

// Puts a leg's hoof on `hoof` (model space), the pastern pitched by `pitch`
// degrees (positive: the hoof tucked back), the middle joint towards
// `front`.
void placeHoof(const Beast& bb, RigPose& pose, int i, V3 hoof, float pitch) {
    const Leg& l = bb.legs[i];
    std::vector<Xform> skin = bb.rig.skinning(pose);
    int parent = bb.rig.skel.bones[l.upper].parent;
    Xform parentRot;
    // world rotation of the parent bone: chest = hips * chest
    parentRot = pose.rot[bb.hips];
    if (parent == bb.chest) parentRot = parentRot * pose.rot[bb.chest];
    V3 top = skin[parent].apply(l.top);
    Xform pasternW = rotX(pitch);
    V3 fetlock = hoof + pasternW.applyLinear(v3(0, l.c, 0));
    V3 d = fetlock - top;
    float dist = length(d), rootDeg, midDeg;
    reachAngles(l.a, l.b, dist, rootDeg, midDeg);
    V3 axis = normalize(d);
    V3 front = l.front ? v3(0, 0, 1) : v3(0, 0, -1);
    V3 perp = normalize(front - axis * dot(front, axis));
    float r = rootDeg * kPi / 180;
    V3 knee = top + (axis * std::cos(r) + perp * std::sin(r)) * l.a;
    V3 reach = top + axis * std::min(dist, l.a + l.b);
    Xform upW = aimDown(knee - top, perp), loW = aimDown(reach - knee, perp);
    pose.rot[l.upper] = transposed(parentRot) * upW;
    pose.rot[l.lower] = transposed(upW) * loW;
    pose.rot[l.pastern] = transposed(loW) * pasternW;
}

struct GallopFoot {
    float touch;  // stride phase of touch-down
    bool front;
};

// Hoof position and pastern pitch at stride phase u.
void gallopHoof(const Leg& l, float touch, float u, float stride, V3& hoof, float& pitch) {
    const float duty = 0.24f, sweep = 2.0f;
    float q = u - touch;
    q -= std::floor(q);
    float zc = l.top.z + (l.front ? 0.25f : 0.1f);
    if (q < duty) {
        float s = q / duty;
        hoof = v3(l.top.x, 0, zc + sweep * (0.5f - s));
        pitch = -25 + 50 * s;  // the pastern rolls over the planted hoof
        return;
    }
    float s = (q - duty) / (1 - duty);
    float e = s - std::sin(2 * kPi * s) / (2 * kPi);
    hoof = v3(l.top.x, 0, zc - sweep * 0.5f + sweep * e);
    float lift = l.front ? 1.0f : 0.7f;
    hoof.y = lift * std::pow(std::sin(kPi * s), 0.8f) * (l.front ? (0.6f + 0.4f * (1 - s)) : (0.6f + 0.4f * s));
    hoof.z += (l.front ? -0.35f : 0.2f) * std::sin(kPi * s);
    pitch = 25 + (l.front ? 95 : 55) * std::sin(kPi * std::pow(s, 0.8f));
    (void)stride;
}

// The gallop at stride phase u: hind left, hind right, front left, front
// right touch down in turn, then all four are off the ground.
RigPose gallopPose(const Beast& bb, float u) {
    RigPose pose(bb.rig.skel.bones.size());
    const float touch[4] = {0.36f, 0.44f, 0.0f, 0.08f};
    V3 hoof[4];
    float pitch[4];
    for (int i = 0; i < 4; ++i) gallopHoof(bb.legs[i], touch[i], u, 14, hoof[i], pitch[i]);
    // heights that the planted legs allow at the front and at the back
    float hf = 0.25f, hr = 0.25f;
    auto need = [&](int i, float& h) {
        const Leg& l = bb.legs[i];
        V3 fet = hoof[i] + rotX(pitch[i]).applyLinear(v3(0, l.c, 0));
        float reach = (l.a + l.b) * 0.97f, dz = fet.z - l.top.z;
        float top = fet.y + std::sqrt(std::max(0.0f, reach * reach - dz * dz));
        h = std::min(h, top - l.top.y);
    };
    for (int i = 0; i < 4; ++i) {
        float q = u - touch[i];
        q -= std::floor(q);
        if (q < 0.24f) need(i, i < 2 ? hf : hr);
    }
    float bob = 0.12f * std::sin(2 * kPi * (u - 0.2f));
    hf = std::min(hf, 0.05f + bob);
    hr = std::min(hr, 0.05f - bob);
    float pitchDeg = std::atan2(hr - hf, 2.95f) * 180 / kPi;
    pose.offset = v3(0, (hf + hr) / 2, 0);
    pose.rot[bb.hips] = rotX(pitchDeg);
    pose.rot[bb.chest] = rotX(3 * std::sin(2 * kPi * (u + 0.1f)));
    float nod = std::sin(2 * kPi * (u + 0.15f));
    pose.rot[bb.neck] = rotX(14 + 8 * nod);
    pose.rot[bb.head] = rotX(10 - 10 * nod);
    pose.rot[bb.tail] = rotX(42 + 10 * std::sin(2 * kPi * u)) * rotY(10 * std::sin(2 * kPi * (u + 0.3f)));
    for (int i = 0; i < 4; ++i) placeHoof(bb, pose, i, hoof[i], pitch[i]);
    return pose;
}

// Standing square; `graze` 1 has the head down at the grass, 0 up and
// alert; small twitches by phase a.
RigPose standPose(const Beast& bb, float graze, float a) {
    RigPose pose(bb.rig.skel.bones.size());
    float s = std::sin(2 * kPi * a);
    pose.rot[bb.neck] = rotX(lerpf(-6, 62, graze)) * rotY(lerpf(-12 * s, 8, graze));
    pose.rot[bb.head] = rotX(lerpf(-8, 28, graze)) * rotY(lerpf(-6, 0, graze) * s);
    pose.rot[bb.tail] = rotX(-8) * rotY(14 * s);
    const float stance[4] = {0.06f, -0.04f, -0.05f, 0.1f};
    for (int i = 0; i < 4; ++i) {
        const Leg& l = bb.legs[i];
        placeHoof(bb, pose, i, v3(l.top.x, 0, l.top.z + stance[i] + (l.front ? 0.05f : 0.12f)), -6);
    }
    if (a > 0) pose.rot[bb.legs[3].pastern] = pose.rot[bb.legs[3].pastern] * rotX(8 * s * s);
    return pose;
}

}  // namespace

void generateAnimals(Output& out, std::vector<ModelRecord>& records) {
    Beast bb = buildBeast();
    out.sceneTga("tex/allat.tga", coatTexture());
    // A smooth body of about a thousand triangles seen from ten units: no
    // outline (it would ink every edge).
    const std::vector<std::string> look = {"nincskorvonal"};
    {
        // three strides in the eight intervals of a pass: key k shows stride
        // phase 3k/8, so the last frame file (k = 8) is the base again
        ModelRecord r;
        r.file = "futallat.glm";
        r.base = bb.rig.model(gallopPose(bb, 0), look);
        for (int k = 1; k <= 8; ++k) {
            float u = std::fmod(3.0f * k / 8.0f, 1.0f);
            r.frames.push_back(k == 8 ? r.base : bb.rig.model(gallopPose(bb, u), look));
        }
        writeShowModel(out, records, r);
    }
    {
        ModelRecord r;
        r.file = "felallat.glm";
        r.base = bb.rig.model(standPose(bb, 1, 0), look);
        const float a[4] = {0.0f, 0.25f, 0.5f, 0.62f};
        for (int k = 0; k < 4; ++k) r.frames.push_back(bb.rig.model(standPose(bb, 0, a[k]), look));
        writeShowModel(out, records, r);
    }
}

}  // namespace cg
