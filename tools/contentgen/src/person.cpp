// A skinned person built from proportions: skeleton, limb meshes bound to
// it, clothes and face textures, and posing helpers (arm angles, legs placed
// by their ankles).
#include "person.h"

#include "util.h"

#include <algorithm>
#include <cmath>

namespace cg {

// Regions of the clothes texture.
static const UVRect kRobe{0, 0.5f, 0.5f, 1};
// The six clothing regions tile the upper three quarters of the texture (t 0.25 to 1), and the
// four kProp regions fill the bottom quarter row, so no two regions overlap.
static const UVRect kHood{0.5f, 0.5f, 1, 1};
static const UVRect kSleeve{0, 0.25f, 0.25f, 0.5f};
static const UVRect kTrouser{0.25f, 0.25f, 0.5f, 0.5f};
static const UVRect kBoot{0.5f, 0.25f, 0.75f, 0.5f};
static const UVRect kSkin{0.75f, 0.25f, 1, 0.5f};
const UVRect kPropScarf{0, 0, 0.25f, 0.25f};
const UVRect kPropWood{0.25f, 0, 0.5f, 0.25f};
const UVRect kPropMetal{0.5f, 0, 0.75f, 0.25f};
const UVRect kPropDark{0.75f, 0, 1, 0.25f};

// Retargets only triangles whose three vertices all sit exactly at texture point (0.5, 0.5). Any
// triangle with another coordinate on even one vertex is left unchanged. The exact float
// comparison works because 0.5 is stored exactly.
void capsTo(Mesh& m, float s, float t) {
    for (Tri& tr : m.tris) {
        bool cap = true;
        for (const Vert& v : tr.v) cap = cap && v.s == 0.5f && v.t == 0.5f;
        if (!cap) continue;
        for (Vert& v : tr.v) {
            v.s = s;
            v.t = t;
        }
    }
}

// Only the listed length fields are multiplied, and k is among them. Every offset elsewhere is
// written as n·k, so the whole figure scales in proportion, while w, flare, skirt and hood stay
// unchanged.
Build Build::scaled(float k) const {
    Build r = *this;
    for (float* v : {&r.ankle, &r.knee, &r.hip, &r.waist, &r.chest, &r.shoulderY, &r.neck, &r.headC, &r.headR,
                     &r.hipX, &r.shoulderX, &r.upperArm, &r.foreArm, &r.handLen, &r.hem, &r.k})
        *v *= k;
    return r;
}

Color fabric(Color base, Color dark, float s, float t, float folds, unsigned seed) {
    // The fold stripes run along s and are warped by low-frequency noise n. fold² darkens toward
    // dark by at most 55%, and a fine-noise factor of 0.94 + 0.12·fbm then varies the brightness.
    float n = fbm(s * 6, t * 3, 3, seed, 6);
    float fold = 0.5f + 0.5f * std::sin(2 * kPi * (s * folds + 0.35f * n));
    Color c = mix(base, dark, fold * fold * 0.55f);
    return c * (0.94f + 0.12f * fbm(s * 24, t * 24, 2, seed + 9, 24));
}

// ---- meshes ----------------------------------------------------------------------

namespace {

float sm(float e0, float e1, float x) { return smoothstepf(e0, e1, x); }

// An ellipsoid with its texture seam at the back (s = 0.5 faces +z).
Mesh ellipsoid(V3 c, float rx, float ry, float rz, int seg, int rings) {
    // The unit sphere is rotated before it is scaled, so rx, ry and rz stay along the world axes.
    Mesh m = transformed(sphere(1, seg, rings), rotY(180));
    return transformed(m, translate(c) * scale(rx, ry, rz));
}

// A leg from inside the robe down into the boot.
Mesh legMesh(const Build& b, float x) {
    const float k = b.k, w = b.w * k;
    // The path starts 3k above the hip, inside the robe, and ends 5k above the ankle, inside the
    // boot, so the tube's open ends are hidden. The z values push the knee forward. There is one
    // radius per path point, and 7 is the number of sides.
    std::vector<V3> path = {v3(x, b.hip + 3 * k, 0), v3(x, b.hip - 4 * k, 0.2f * k), v3(x, (b.hip + b.knee) / 2, 0.4f * k),
                            v3(x, b.knee + 3 * k, 0.6f * k), v3(x, b.knee - 3 * k, 0.5f * k),
                            v3(x, (b.knee + b.ankle) / 2 + 3 * k, 0), v3(x, b.ankle + 5 * k, -0.3f * k)};
    std::vector<float> r = {4.3f * w, 4.5f * w, 4.1f * w, 3.6f * w, 3.4f * w, 3.7f * w, 2.8f * w};
    return inRegion(extrude(path, r, 7), kTrouser);
}

// A boot: shaft and foot in one closed surface; the sole on y = 0.
Mesh bootMesh(const Build& b, float x) {
    const float k = b.k, w = b.w * k;
    std::vector<std::vector<V3>> rings;
    V3 X{1, 0, 0}, Y{0, 1, 0}, Z{0, 0, 1};
    // Two shaft rings stand at ankle height, then a heel ring tilted toward -z, then three rings
    // running forward along +z. In each foot ring the centre height equals its vertical radius
    // (2.2k, 1.7k, 1.3k), so its bottom touches y = 0.
    rings.push_back(ring(v3(x, b.ankle + 9 * k, -0.2f * k), X, Z, 3.4f * w, 3.5f * w, 7, -kPi / 2));
    rings.push_back(ring(v3(x, b.ankle + 2.5f * k, -0.4f * k), X, Z, 3.0f * w, 3.5f * w, 7, -kPi / 2));
    V3 tilt = normalize(v3(0, 1, -0.9f));
    rings.push_back(ring(v3(x, b.ankle * 0.45f, 0.4f * k), X, tilt, 3.0f * w, 3.9f * k, 7, -kPi / 2));
    rings.push_back(ring(v3(x, 2.2f * k, 4.2f * k), X, Y, 3.1f * w, 2.2f * k, 7, -kPi / 2));
    rings.push_back(ring(v3(x, 1.7f * k, 7.8f * k), X, Y, 3.0f * w, 1.7f * k, 7, -kPi / 2));
    rings.push_back(ring(v3(x, 1.3f * k, 9.8f * k), X, Y, 2.2f * w, 1.3f * k, 7, -kPi / 2));
    return inRegion(loft(rings, true, true), kBoot);
}

// The robe from the collar to the hem, closed underneath by a shallow cone
// up into it; texture t follows the height, s = 0.5 at the front.
Mesh robeMesh(const Build& b) {
    const float k = b.k, w = b.w * k;
    struct R { float y, rx, rz, zc; };
    // Each entry gives a height, x and z radii in units of w, and a forward offset zc in units of
    // k.
    std::vector<R> rr = {{b.neck + 1.5f * k, 3.8f, 3.8f, 0.3f},
                         {b.neck - 1.8f * k, 8.0f, 5.4f, -0.2f},
                         {b.shoulderY - 0.8f * k, 11.8f, 6.6f, -0.4f},
                         {b.chest + 1 * k, 10.9f, 7.0f, 0},
                         {(b.chest + b.waist) / 2, 9.7f, 6.5f, 0},
                         {b.waist, 9.0f, 6.2f, 0}};
    float top = rr[0].y;
    // A hem more than 4k below the waist counts as long. It gets a hip ring and then about one
    // ring per 10k down to the hem, each widening by flare and moving back. Example: a span of 40k
    // gives 4 steps, and the last one lands exactly on b.hem.
    if (b.hem < b.waist - 4 * k) {
        rr.push_back({b.hip - 2 * k, 10.8f, 8.0f, 0});
        float span = b.hip - 2 * k - b.hem;
        int steps = std::max(1, static_cast<int>(std::round(span / (10 * k))));
        for (int i = 1; i <= steps; ++i) {
            float f = static_cast<float>(i) / steps;
            float y = b.hip - 2 * k - span * f;
            rr.push_back({y, 10.8f + 3.0f * b.flare * f, 8.0f + 4.0f * b.flare * f, -1.6f * f});
        }
    } else {
        rr.push_back({b.hem, 9.6f, 6.7f, 0});
    }
    float hemY = rr.back().y;
    std::vector<std::vector<V3>> rings;
    std::vector<float> t;
    for (const R& r : rr) {
        rings.push_back(ring(v3(0, r.y, r.zc * k), v3(1, 0, 0), v3(0, 0, 1), r.rx * w, r.rz * w, 12, -kPi / 2));
        // t is 0 at the hem and 1 at the collar, the same normalisation clothesTexture uses for
        // beltT.
        t.push_back((r.y - hemY) / (top - hemY));
    }
    // underneath: a step inwards and up
    const R& last = rr.back();
    // The closing ring is 55% of the hem size and 6k up inside it. Its t of 0 gives the underside
    // the hem's trim colour.
    rings.push_back(ring(v3(0, last.y + 6 * k, last.zc * 0.5f * k), v3(1, 0, 0), v3(0, 0, 1), last.rx * w * 0.55f,
                         last.rz * w * 0.55f, 12, -kPi / 2));
    t.push_back(0);
    return inRegion(loft(rings, true, true, t), kRobe);
}

// A sleeve from inside the shoulder to the wrist, widening into a cuff.
Mesh sleeveMesh(const Build& b, float sx) {
    const float k = b.k, w = b.w * k;
    // These three points are the uarm, farm and hand joints of buildPerson, so at rest the sleeve
    // lies along its bones.
    V3 sh = v3(sx * b.shoulderX, b.shoulderY, 0);
    V3 el = v3(sx * (b.shoulderX + 1.6f * k), b.shoulderY - b.upperArm, -0.3f * k);
    V3 wr = v3(sx * (b.shoulderX + 2.6f * k), b.shoulderY - b.upperArm - b.foreArm, 0.4f * k);
    std::vector<V3> path = {sh + v3(-sx * 1.5f * k, 2.5f * k, 0), sh + v3(0, -2 * k, 0), (sh + el) * 0.5f, el,
                            (el + wr) * 0.5f, wr + v3(0, 1.2f * k, 0)};
    std::vector<float> r = {3.6f * w, 4.0f * w, 3.7f * w, 3.3f * w, 3.2f * w, 3.7f * w};
    Mesh m = extrude(path, r, 7);
    // The sentinel -5 lies far outside any region. After inRegion, the s < -0.5 test below finds
    // exactly those cap vertices and points them at the middle of kPropDark.
    capsTo(m, -5, -5);  // marked, then sent to the dark region below
    m = inRegion(m, kSleeve);
    for (Tri& t : m.tris)
        for (Vert& v : t.v)
            if (v.s < -0.5f) {
                v.s = (kPropDark.s0 + kPropDark.s1) / 2;
                v.t = (kPropDark.t0 + kPropDark.t1) / 2;
            }
    return m;
}

// A mitten hand with a thumb, hanging from the wrist, palm facing inwards.
Mesh handMesh(const Build& b, float sx) {
    // Hand sizes scale with handLen/8, while the wrist uses the body's k so that it matches the
    // hand joint. The palm hangs 3.6 units below the wrist. The thumb sits inward (-sx) and
    // forward, tilted by the two rotations.
    const float k = b.handLen / 8;
    V3 wr = v3(sx * (b.shoulderX + 2.6f * b.k), b.shoulderY - b.upperArm - b.foreArm, 0.4f * b.k);
    Mesh m = ellipsoid(wr + v3(0, -3.6f * k, 0.3f * k), 1.5f * k, 4.0f * k, 2.4f * k, 7, 5);
    m.append(transformed(ellipsoid(v3(0, 0, 0), 0.8f * k, 2.2f * k, 0.9f * k, 5, 4),
                         translate(wr + v3(-sx * 0.9f * k, -2.2f * k, 2.0f * k)) * rotX(-25) * rotZ(sx * 20)));
    return inRegion(m, kSkin);
}

// The hood: an inner lip round the face, the outer shell over the head and
// a short peak at the back; its first band is the dark inside.
Mesh hoodMesh(const Build& b) {
    // Table units are scaled by headR/6.3, and heights scale about headC. The rings face along z,
    // so the loft runs from the front lip (z 2.2), out to the brim (z 6), back over the head and
    // to a point at z -11.6. The first band, t 0 to 0.14, is the one clothesTexture paints as the
    // inside.
    float h = b.headC, k = b.headR / 6.3f;
    struct R { float z, y, rx, ry; };
    const R rr[] = {{2.2f, h - 0.3f, 5.9f, 7.3f},   {6.0f, h - 0.9f, 7.3f, 8.8f},  {3.2f, h + 0.3f, 8.3f, 9.6f},
                    {-1.5f, h + 0.5f, 8.6f, 9.9f},  {-5.5f, h - 0.3f, 7.9f, 9.2f}, {-8.6f, h - 1.6f, 5.6f, 7.0f},
                    {-10.6f, h + 0.8f, 2.0f, 2.4f}, {-11.6f, h + 2.6f, 0.3f, 0.3f}};
    const float t[] = {0, 0.14f, 0.3f, 0.45f, 0.6f, 0.76f, 0.92f, 1};
    std::vector<std::vector<V3>> rings;
    std::vector<float> tt;
    for (int i = 0; i < 8; ++i) {
        const R& r = rr[i];
        rings.push_back(ring(v3(0, h + (r.y - h) * k, (r.z + 0.4f) * k), v3(1, 0, 0), v3(0, 1, 0), r.rx * k, r.ry * k,
                             10, -kPi / 2));
        tt.push_back(t[i]);
    }
    return inRegion(loft(rings, true, true, tt), kHood);
}

}  // namespace

// ---- the person --------------------------------------------------------------------

Person buildPerson(const Build& b, const std::string& prefix) {
    Person p;
    p.b = b;
    Skeleton& s = p.rig.skel;
    // s.add takes the parent's index, with -1 for the root, so each parent must be added before
    // its children.
    p.pelvis = s.add("pelvis", -1, v3(0, b.hip, 0));
    p.spine = s.add("spine", p.pelvis, v3(0, (b.hip + b.chest) / 2, 0));
    p.chest = s.add("chest", p.spine, v3(0, b.chest, 0));
    p.neck = s.add("neck", p.chest, v3(0, b.neck, 0));
    p.head = s.add("head", p.neck, v3(0, b.neck + 3.5f * b.k, 0));
    // Index 0 is the left side at +x and index 1 the right side at -x. The arm joints repeat
    // sleeveMesh's points.
    for (int i = 0; i < 2; ++i) {
        float sx = i == 0 ? 1.0f : -1.0f;
        const char* side = i == 0 ? "_l" : "_r";
        p.uarm[i] = s.add(std::string("uarm") + side, p.chest, v3(sx * b.shoulderX, b.shoulderY, 0));
        p.farm[i] = s.add(std::string("farm") + side, p.uarm[i],
                          v3(sx * (b.shoulderX + 1.6f * b.k), b.shoulderY - b.upperArm, -0.3f * b.k));
        p.hand[i] = s.add(std::string("hand") + side, p.farm[i],
                          v3(sx * (b.shoulderX + 2.6f * b.k), b.shoulderY - b.upperArm - b.foreArm, 0.4f * b.k));
        // The thigh joint sits 1 unit below the hip, not 1·k, which is why thighLen subtracts 1.
        p.thigh[i] = s.add(std::string("thigh") + side, p.pelvis, v3(sx * b.hipX, b.hip - 1, 0));
        p.shin[i] = s.add(std::string("shin") + side, p.thigh[i], v3(sx * b.hipX, b.knee, 0));
        p.foot[i] = s.add(std::string("foot") + side, p.shin[i], v3(sx * b.hipX, b.ankle, 0));
    }
    // setLeg uses these lengths to solve the knee and to clamp an ankle that is out of reach.
    p.thighLen = b.hip - 1 - b.knee;
    p.shinLen = b.knee - b.ankle;
    const std::string clothes = prefix + ".tga", face = prefix + "_arc.tga";
    const float k = b.k;

    // legs and boots
    const char* legName[2] = {"lab_bal", "lab_jobb"};
    const char* bootName[2] = {"csizma_bal", "csizma_jobb"};
    for (int i = 0; i < 2; ++i) {
        float sx = i == 0 ? 1.0f : -1.0f;
        int th = p.thigh[i], sh = p.shin[i], ft = p.foot[i], pv = p.pelvis;
        // Above knee+6k, the leg follows the thigh, shading up to 45% toward the pelvis near the
        // hip. Below that, the weight moves from thigh to shin across the knee, and the last
        // stretch above the ankle gives up to a quarter of the shin's share to the foot.
        p.rig.parts.push_back(skinPart(legName[i], legMesh(b, sx * b.hipX), clothes, [=, &b](V3 v) {
            float toShin = sm(b.knee + 6 * k, b.knee - 3 * k, v.y);
            float toPelvis = 0.45f * sm(b.hip - 7 * k, b.hip + 3 * k, v.y);
            if (v.y > b.knee + 6 * k) return blend(th, pv, toPelvis);
            float toFoot = 0.25f * sm(b.ankle + 4 * k, b.ankle, v.y);
            return blend3(th, 1 - toShin, sh, toShin * (1 - toFoot), ft, toShin * toFoot);
        }));
        p.rig.parts.push_back(skinPart(bootName[i], bootMesh(b, sx * b.hipX), clothes, [=, &b](V3 v) {
            // Across the ankle the boot moves from shin to foot. Vertices forward of z = 2k, the
            // foot, can reach full foot weight, while the shaft and heel stop at 85%.
            return blend(sh, ft, sm(b.ankle + 3 * k, b.ankle - 1.5f * k, v.y) * (v.z > 2 * k ? 1.0f : 0.85f));
        }));
    }
    // robe: chest, spine and pelvis up to the hips, then the legs pull the skirt
    {
        int pv = p.pelvis, sp = p.spine, ch = p.chest, tl = p.thigh[0], tr = p.thigh[1];
        int ul = p.uarm[0], ur = p.uarm[1];
        p.rig.parts.push_back(skinPart("kopeny", robeMesh(b), clothes, [=, &b](V3 v) {
            // Robe weights are set in height bands. Above chest-2k the robe follows the chest,
            // except that the shoulders lean up to 35% toward the upper arm on the same side (x >
            // 0 is the left).
            if (v.y >= b.chest - 2 * k) {
                // the shoulders follow the arms a little
                float sh = 0.35f * sm(b.shoulderX * 0.55f, b.shoulderX * 1.1f, std::fabs(v.x)) *
                           sm(b.chest, b.shoulderY - 2 * k, v.y);
                return blend(ch, v.x > 0 ? ul : ur, sh);
            }
            // Between the waist and chest-2k the weight goes from spine to chest. Between hip-2k
            // and the waist it goes from pelvis to spine.
            if (v.y >= b.waist) return blend(sp, ch, sm(b.waist, b.chest - 2 * k, v.y));
            if (v.y >= b.hip - 2 * k) return blend(pv, sp, sm(b.hip - 2 * k, b.waist, v.y));
            // Below the hips, b.skirt sets how much of the skirt the thighs take from the pelvis.
            // left runs across x from -4wk to +4wk, so the centre line splits evenly between the
            // thighs.
            float legs = b.skirt * sm(b.hip - 2 * k, b.hip - 14 * k, v.y);
            float left = sm(-4 * b.w * k, 4 * b.w * k, v.x);
            return blend3(pv, 1 - legs, tl, legs * left, tr, legs * (1 - left));
        }));
    }
    const char* sleeveName[2] = {"kar_bal", "kar_jobb"};
    const char* handName[2] = {"kez_bal", "kez_jobb"};
    for (int i = 0; i < 2; ++i) {
        float sx = i == 0 ? 1.0f : -1.0f;
        int ch = p.chest, ua = p.uarm[i], fa = p.farm[i], hd = p.hand[i];
        float elbowY = b.shoulderY - b.upperArm, wristY = elbowY - b.foreArm;
        p.rig.parts.push_back(skinPart(sleeveName[i], sleeveMesh(b, sx), clothes, [=, &b](V3 v) {
            // Above elbow+4k the sleeve follows the upper arm, with up to half chest near the
            // shoulder. Below that it moves to the forearm across the elbow, and the hand takes up
            // to a quarter near the wrist.
            if (v.y > elbowY + 4 * k) return blend(ua, ch, 0.5f * sm(b.shoulderY - 3 * k, b.shoulderY + 2.5f * k, v.y));
            float toFore = sm(elbowY + 4 * k, elbowY - 3 * k, v.y);
            return blend3(ua, 1 - toFore, fa, toFore, hd, 0.25f * toFore * sm(wristY + 3 * k, wristY, v.y));
        }));
        // Hands follow only their hand bone, with no blending.
        p.rig.parts.push_back(skinPart(handName[i], handMesh(b, sx), clothes, [=](V3) { return only(hd); }));
    }
    // head and hood
    {
        int hd = p.head, nk = p.neck, ch = p.chest;
        float hk = b.headR / 6.3f;
        // The head is centred at headC, pushed forward by 0.6·hk, and a little taller than headR.
        // It is the only part that uses the face texture.
        Mesh head = ellipsoid(v3(0, b.headC, 0.6f * hk), 5.5f * hk, b.headR * 1.05f, 6.0f * hk, 10, 8);
        p.rig.parts.push_back(skinPart("fej", head, face, [=](V3) { return only(hd); }));
        if (b.hood) {
            // The upper hood follows the head. From headC-5k down to headC-10k it drapes onto the
            // neck and chest in equal shares.
            p.rig.parts.push_back(skinPart("csuklya", hoodMesh(b), clothes, [=, &b](V3 v) {
                float drape = sm(b.headC - 5 * k, b.headC - 10 * k, v.y);
                return blend3(hd, 1 - drape, nk, drape * 0.5f, ch, drape * 0.5f);
            }));
        }
    }
    return p;
}

// ---- textures ------------------------------------------------------------------------

Image clothesTexture(const Build& b, const Palette& p, unsigned seed, int size) {
    Image img(size, size);
    // robe: folds, the open front showing the tunic and belt, a trimmed hem
    float top = b.neck + 1.5f * b.k, hemY = b.hem;
    // This is the waist's height in the robe's t. Example: top 150, hem 60 and waist 105 give
    // beltT 0.5.
    float beltT = (b.waist - hemY) / (top - hemY);
    paintRegion(img, kRobe, [&](float s, float t) {
        Color c = fabric(p.robe, p.robeDark, s, t, 9, seed);
        // s = 0.5 is the robe's front, so d is the distance from the centre line. The opening's
        // half-width grows from 0.03 at the collar to 0.105 at the hem.
        float open = 0.03f + 0.075f * (1 - t) * (1 - t);
        float d = std::fabs(s - 0.5f);
        if (d < open) {
            c = fabric(p.tunic, p.tunic * 0.8f, s * 3, t, 4, seed + 3);
            if (std::fabs(t - beltT) < 0.028f) c = p.belt * (0.9f + 0.1f * valueNoise(s * 60, t * 8, seed));
        }
        // A trim stripe about 0.01 wide follows the opening's edge. The band within 0.025 of the
        // hem is fully trim.
        float edge = 1 - sm(0.006f, 0.014f, std::fabs(d - open));
        c = mix(c, p.trim, edge);
        c = mix(c, p.trim, 1 - sm(0.025f, 0.045f, t));
        return c;
    });
    paintRegion(img, kHood, [&](float s, float t) {
        Color c = fabric(p.robe, p.robeDark, s, t, 5, seed + 11);
        // The trim sits at t = 0.14, where the hood's first ring band ends. Below 0.13 the inside
        // colour brightens toward that edge.
        c = mix(c, p.trim, 1 - sm(0.005f, 0.02f, std::fabs(t - 0.14f)));
        return t < 0.13f ? mix(p.hoodInside, p.hoodInside * 1.3f, t / 0.13f) : c;
    });
    paintRegion(img, kSleeve, [&](float s, float t) {
        Color c = fabric(p.robe, p.robeDark, s, t, 3, seed + 21);
        return mix(c, p.trim, 1 - sm(0.05f, 0.09f, 1 - t));
    });
    paintRegion(img, kTrouser, [&](float s, float t) { return fabric(p.trouser, p.trouser * 0.75f, s, t, 2, seed + 31); });
    paintRegion(img, kBoot, [&](float s, float t) {
        Color c = p.boot * (0.9f + 0.2f * fbm(s * 8, t * 8, 3, seed + 41));
        return mix(c, p.boot * 1.35f, 1 - sm(0.03f, 0.08f, t));  // a lighter turned-down top
    });
    paintRegion(img, kSkin, [&](float s, float t) { return p.skin * (0.95f + 0.08f * fbm(s * 5, t * 5, 2, seed)); });
    paintRegion(img, kPropScarf, [&](float s, float t) { return fabric(p.scarf, p.scarf * 0.7f, s, t, 3, seed + 51); });
    paintRegion(img, kPropWood, [&](float s, float t) {
        return p.wood * (0.85f + 0.25f * fbm(s * 3, t * 30, 3, seed + 61));
    });
    paintRegion(img, kPropMetal, [&](float s, float t) { return mix(p.metal, p.metal * 0.7f, fbm(s * 4, t * 4, 2, seed)); });
    // Flat colour for the sleeve caps that sleeveMesh sends here.
    paintRegion(img, kPropDark, [&](float, float) { return p.hoodInside; });
    return img;
}

Image faceTexture(const Palette& p, unsigned seed, int size) {
    Image img(size, size);
    paint(img, [&](float u, float v, int, int) {
        // t is flipped from v. fx is measured from s = 0.5, the front of the head ellipsoid.
        float s = u, t = 1 - v;
        // hair over the back and top, a fringe on the forehead
        float fx = s - 0.5f;
        float front = 1 - sm(0.16f, 0.3f, std::fabs(fx));
        // The hairline wavers around t = 0.7 and drops by 0.05 at the front for a fringe. Outside
        // the front band (|fx| beyond 0.3), hair also covers everything above about t = 0.35.
        float hairLine = 0.7f + 0.05f * std::cos(fx * 40) - 0.05f * front;
        Color c = p.skin * (0.96f + 0.06f * fbm(s * 6, t * 6, 2, seed));
        c = mix(c, hex(0xf2a08a), 0.22f * softEllipse(std::fabs(fx), t, 0.1f, 0.42f, 0.05f, 0.05f, 0.05f));
        float hair = sm(hairLine - 0.02f, hairLine + 0.02f, t) + (1 - front) * sm(0.3f, 0.45f, t) * 0.0f;
        hair = std::max(hair, (1 - front) * sm(0.35f, 0.5f, t));
        c = mix(c, p.hair * (0.85f + 0.3f * fbm(s * 30, t * 4, 2, seed + 5)), clampf(hair, 0, 1));
        // eyes, brows, nose and mouth around s = 0.5
        float ax = std::fabs(fx);
        // Using |fx| draws both eyes, brows and lids from one call, mirrored about the centre
        // line.
        float white = softEllipse(ax, t, 0.072f, 0.545f, 0.038f, 0.03f, 0.01f);
        float iris = softEllipse(ax, t, 0.07f, 0.545f, 0.022f, 0.029f, 0.008f);
        float glint = softEllipse(fx < 0 ? -ax : ax, t, 0.062f, 0.556f, 0.006f, 0.007f, 0.004f);
        float lid = softCapsule(ax, t, 0.036f, 0.568f, 0.108f, 0.572f, 0.0045f, 0.005f);
        float brow = softCapsule(ax, t, 0.035f, 0.615f, 0.11f, 0.625f, 0.008f, 0.008f);
        c = mix(c, hex(0xfdf6ee), white);
        c = mix(c, p.eye, iris);
        // The pupil is a small dark ellipse inside the iris, weighted by iris so it never falls
        // outside it.
        c = mix(c, hex(0x1a1420), iris * softEllipse(ax, t, 0.07f, 0.545f, 0.01f, 0.013f, 0.006f));
        c = mix(c, hex(0xffffff), glint);
        c = mix(c, hex(0x3a2420), std::max(lid, brow * 0.85f));
        float nose = softCapsule(fx, t, 0.012f, 0.52f, 0.016f, 0.455f, 0.006f, 0.01f);
        c = mix(c, p.skin * 0.78f, nose * 0.6f);
        float mouth = softCapsule(ax, t, 0.0f, 0.385f, 0.034f, 0.392f, 0.0045f, 0.006f);
        c = mix(c, hex(0x9a4a40), mouth * 0.85f);
        return c;
    });
    return img;
}

// ---- posing --------------------------------------------------------------------------

RigPose restPose(const Person& p) { return RigPose(p.rig.skel.bones.size()); }

void setArm(RigPose& pose, const Person& p, int side, float swing, float spread, float elbow, float twist) {
    float sx = side == 0 ? 1.0f : -1.0f;
    // The angles are in degrees. The Z and Y terms are mirrored by sx, so equal arguments pose
    // both arms symmetrically. The elbow bends about X.
    pose.rot[p.uarm[side]] = rotX(swing) * rotZ(sx * spread) * rotY(sx * twist);
    pose.rot[p.farm[side]] = rotX(-elbow);
}

void setLeg(RigPose& pose, const Person& p, int side, V3 ankle, V3 kneeFront, float footPitch, float footYaw) {
    // The pose is skinned first to find the hip in world space, so the pelvis must already be set
    // in pose. The leg's own earlier rotations are overwritten.
    std::vector<Xform> skin = p.rig.skinning(pose);
    const Skeleton& s = p.rig.skel;
    V3 hip = skin[p.pelvis].apply(s.bones[p.thigh[side]].joint);
    Xform pelvisRot = pose.rot[p.pelvis];
    V3 d = ankle - hip;
    float dist = length(d);
    float rootDeg, midDeg;
    reachAngles(p.thighLen, p.shinLen, dist, rootDeg, midDeg);
    V3 axis = normalize(d);
    // The knee bends in the plane of the hip-to-ankle line and the part of kneeFront square to it.
    // If kneeFront lies along that line, +z is used.
    V3 perp = kneeFront - axis * dot(kneeFront, axis);
    perp = length(perp) > 1e-6f ? normalize(perp) : V3{0, 0, 1};
    float r = rootDeg * kPi / 180;
    V3 knee = hip + (axis * std::cos(r) + perp * std::sin(r)) * p.thighLen;
    // An ankle beyond thighLen+shinLen is clamped to full reach, so the leg straightens toward it.
    V3 reach = hip + axis * std::min(dist, p.thighLen + p.shinLen);
    Xform thighW = aimDown(knee - hip, perp);
    Xform shinW = aimDown(reach - knee, perp);
    Xform footW = rotY(footYaw) * rotX(footPitch);
    // These are world rotations turned into local ones by the parent's transposed world rotation.
    // The pelvis is the root, so its local rotation is its world rotation.
    pose.rot[p.thigh[side]] = transposed(pelvisRot) * thighW;
    pose.rot[p.shin[side]] = transposed(thighW) * shinW;
    pose.rot[p.foot[side]] = transposed(shinW) * footW;
}

float lowestPoint(const GlmModel& m) {
    // An empty model returns 1e9 here, and highestPoint returns -1e9.
    float lo = 1e9f;
    for (const GlmLimb& l : m.limbs)
        for (const GlmVertex& v : l.verts) lo = std::min(lo, v.y);
    return lo;
}

float highestPoint(const GlmModel& m) {
    float hi = -1e9f;
    for (const GlmLimb& l : m.limbs)
        for (const GlmVertex& v : l.verts) hi = std::max(hi, v.y);
    return hi;
}

void shiftModel(GlmModel& m, V3 d) {
    for (GlmLimb& l : m.limbs)
        for (GlmVertex& v : l.verts) {
            v.x += d.x;
            v.y += d.y;
            v.z += d.z;
        }
}

void scaleModel(GlmModel& m, float k) {
    for (GlmLimb& l : m.limbs)
        for (GlmVertex& v : l.verts) {
            // Scaling is about the origin, so shift afterwards when the feet must stay on y = 0.
            v.x *= k;
            v.y *= k;
            v.z *= k;
        }
}

}  // namespace cg
