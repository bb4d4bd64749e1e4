// The show's people: the hooded hero walking (a two-step cycle with planted
// feet), kneeling, looking up and floating; the figures that hang below the
// lead ship; the long thin waving figures of the greetings; the hands that
// reach down; the figure far below. All are poses of skinned rigs.
#include "person.h"
#include "show_models.h"
#include "util.h"

#include <algorithm>
#include <cmath>

namespace cg {

namespace {

constexpr float kSceneWalkSpeed = 1.0f;  // world units per second, as the show moves the walker
constexpr float kWalkScale = 0.05f;      // load scale of the walker
constexpr float kWalkCycle = 5.0f;       // seconds per two steps: nine key frames at speed 0.03

const Palette kHeroColours = {hex(0xd2563a), hex(0x8c2a24), hex(0xf0cf86), hex(0xf2e4c4), hex(0x7a4a2a),
                              hex(0x5e5a4e), hex(0x6a4030), hex(0xf6c8a0), hex(0x4a2e26), hex(0x3a5a8a),
                              hex(0x2a1a22)};

Build heroBuild() { return Build{}; }

// ---- the walk -----------------------------------------------------------------------

struct Walk {
    float stride;  // file units per cycle
    float stance = 0.54f;
    float lift = 4.5f;
};

// Ankle height, forward position and foot pitch of a leg at phase psi of
// its own cycle (0 = mid-stance, the foot under the hip).
struct FootState {
    V3 ankle;
    float pitch;
};

FootState footAt(const Person& p, const Walk& w, float x, float psi) {
    const float A = p.b.ankle, heel = 2.6f, ball = 7.4f;
    float ps = psi - std::floor(psi + 0.5f);  // -0.5 .. 0.5
    float half = w.stance / 2;
    auto stanceState = [&](float q) {
        float za = -w.stride * q;  // the planted foot moves back under the body
        float strikeEnd = -half + 0.06f, offStart = half - 0.15f;
        if (q < strikeEnd) {
            float p0 = -14 * (1 - smoothstepf(-half, strikeEnd, q));
            V3 h = v3(x, 0, za - heel);
            Xform r = rotX(p0);
            return FootState{h + r.applyLinear(v3(0, A, heel)), p0};
        }
        if (q > offStart) {
            float p1 = 30 * smoothstepf(offStart, half, q);
            V3 b = v3(x, 0, za + ball);
            Xform r = rotX(p1);
            return FootState{b + r.applyLinear(v3(0, A, -ball)), p1};
        }
        return FootState{v3(x, A, za), 0};
    };
    if (std::fabs(ps) <= half) return stanceState(ps);
    float u = ps > half ? (ps - half) / (1 - w.stance) : (ps + 1 - half) / (1 - w.stance);
    FootState from = stanceState(half), to = stanceState(-half);
    float e = u - std::sin(2 * kPi * u) / (2 * kPi);
    FootState f;
    f.ankle = from.ankle + (to.ankle - from.ankle) * e;
    f.ankle.y += w.lift * std::pow(std::sin(kPi * u), 1.3f) + 2.0f * std::sin(kPi * u) * (1 - u);
    f.pitch = lerpf(from.pitch, to.pitch, smoothstepf(0.1f, 0.9f, u)) + 12 * std::sin(kPi * u) * (1 - u);
    return f;
}

// The walker at phase phi of its two-step cycle; phi = 0 has the right foot
// under the body and the left one passing it, close to standing.
RigPose walkPose(const Person& p, float phi) {
    Walk w;
    w.stride = kSceneWalkSpeed * kWalkCycle / kWalkScale;
    RigPose pose = restPose(p);
    float c = std::cos(2 * kPi * phi), s = std::sin(2 * kPi * phi);
    FootState feet[2] = {footAt(p, w, p.b.hipX, phi + 0.5f), footAt(p, w, -p.b.hipX, phi)};
    // the pelvis sinks as far as the planted legs need
    float reach = (p.thighLen + p.shinLen) * 0.985f, top = p.b.hip - 1;
    for (const FootState& f : feet) {
        float dz = f.ankle.z, need = reach * reach - dz * dz;
        if (need > 0) top = std::min(top, f.ankle.y + std::sqrt(need));
    }
    pose.offset = v3(0.6f * s, top - (p.b.hip - 1), 0);
    pose.rot[p.pelvis] = rotY(-5 * s) * rotZ(-2.5f * c);
    pose.rot[p.spine] = rotX(3) * rotY(2.5f * s);
    pose.rot[p.chest] = rotY(3 * s) * rotZ(1.5f * c);
    pose.rot[p.neck] = rotX(-2) * rotY(-0.5f * s);
    pose.rot[p.head] = rotX(2 + 1.5f * std::cos(4 * kPi * phi));
    for (int i = 0; i < 2; ++i) {
        float fwd = feet[1 - i].ankle.z / (w.stride * 0.27f);  // the other leg leads this arm
        setArm(pose, p, i, -22 * fwd, 7, 12 + 14 * std::max(0.0f, fwd));
        pose.rot[p.hand[i]] = rotX(-8);
    }
    for (int i = 0; i < 2; ++i) setLeg(pose, p, i, feet[i].ankle, v3(0, 0, 1), feet[i].pitch);
    return pose;
}

// ---- kneeling, looking up, floating -----------------------------------------------

// Kneeling on the right knee, the left foot planted ahead; k = 0 is the
// lasting pose (head a little bowed, hands at rest), k = 1 the height of
// the gesture (looking up ahead, the right hand on the heart).
RigPose kneelPose(const Person& p, float k) {
    RigPose pose = restPose(p);
    float e = smoothstepf(0, 1, k);
    pose.offset = v3(0, 22.5f - p.b.hip, -1.5f);
    pose.rot[p.pelvis] = rotX(4) * rotY(-6);
    pose.rot[p.spine] = rotX(6 - 5 * e);
    pose.rot[p.chest] = rotX(5 - 7 * e) * rotY(3);
    pose.rot[p.neck] = rotX(6 - 8 * e);
    pose.rot[p.head] = rotX(12 - 30 * e) * rotY(4 * e);
    setLeg(pose, p, 0, v3(p.b.hipX + 1.5f, p.b.ankle, 17), v3(0, 1, 0.4f), 0, 8);
    // the right knee on the ground, the shin rising behind it to the ankle,
    // the toes tucked under with the ball of the foot on the ground
    setLeg(pose, p, 1, v3(-p.b.hipX - 0.5f, 7.8f, -19.0f), v3(0, -1, 0.25f), 85);
    // left forearm across the raised knee; right hand from the knee to the heart
    setArm(pose, p, 0, -38, 10, 62, -20);
    pose.rot[p.hand[0]] = rotZ(-10) * rotX(10);
    setArm(pose, p, 1, lerpf(-10, -34, e), lerpf(12, 2, e), lerpf(22, 118, e), lerpf(0, -50, e));
    pose.rot[p.hand[1]] = rotX(lerpf(5, -20, e)) * rotZ(lerpf(0, -40, e));
    return pose;
}

// Standing, head tipped back to the sky; a slow breath and sway by phase a.
RigPose lookUpPose(const Person& p, float a) {
    RigPose pose = restPose(p);
    float s = std::sin(2 * kPi * a), c = std::cos(2 * kPi * a);
    pose.rot[p.pelvis] = rotX(-2) * rotZ(0.6f * s);
    pose.rot[p.spine] = rotX(-3 - 0.8f * c);
    pose.rot[p.chest] = rotX(-4 - 1.2f * c);
    pose.rot[p.neck] = rotX(-8 - 1.0f * c);
    pose.rot[p.head] = rotX(-15 - 2 * c) * rotY(3 * s);
    setArm(pose, p, 0, -6 + 1.5f * s, 16 + 2 * c, 18);
    setArm(pose, p, 1, -4 - 1.5f * s, 14 + 2 * c, 22);
    setLeg(pose, p, 0, v3(p.b.hipX + 1.2f, p.b.ankle, 3.5f), v3(0.15f, 0, 1), 0, 8);
    setLeg(pose, p, 1, v3(-p.b.hipX - 1.2f, p.b.ankle, -2.5f), v3(-0.15f, 0, 1), 0, -10);
    return pose;
}

// Floating: knees drawn up and together, arms open and drifting, the head
// lifted; phase a drifts the limbs a little.
RigPose floatPose(const Person& p, float a) {
    RigPose pose = restPose(p);
    float s = std::sin(2 * kPi * a), c = std::cos(2 * kPi * a);
    pose.rot[p.pelvis] = rotX(14 + 2 * s);
    pose.rot[p.spine] = rotX(4);
    pose.rot[p.chest] = rotX(12 + 2 * c);
    pose.rot[p.neck] = rotX(6);
    pose.rot[p.head] = rotX(8 - 3 * c) * rotY(4 * s);
    setArm(pose, p, 0, -24 + 5 * s, 40 + 6 * c, 40 + 6 * s, -20);
    setArm(pose, p, 1, -24 - 5 * s, 40 - 6 * c, 40 - 6 * s, -20);
    // knees drawn up in front, the feet tucked under the hips
    for (int i = 0; i < 2; ++i) {
        float sx = i == 0 ? 1.0f : -1.0f;
        setLeg(pose, p, i, v3(sx * (p.b.hipX - 0.5f), 37 + 1.5f * (i ? c : -c), -5 + 2 * (i ? s : -s)),
               v3(0, -0.15f, 1), 55);
    }
    return pose;
}


// ---- the figures below the ship ---------------------------------------------------

const Palette kSailorTeal = {hex(0x3e9a94), hex(0x1e5a60), hex(0xf0c878), hex(0xeee2c4), hex(0x6a4028),
                             hex(0x7a6a52), hex(0x5a3828), hex(0xf0c098), hex(0x2a1e1a), hex(0x4a7a3a),
                             hex(0x1a1418), hex(0xe0603c)};
const Palette kSailorOchre = {hex(0xe0a848), hex(0x8a5a20), hex(0x4a8ab8), hex(0xeee2c4), hex(0x5a3420),
                              hex(0x5a6a7a), hex(0x4a3024), hex(0xe8b088), hex(0x6a3a22), hex(0x3a5a8a),
                              hex(0x1a1418), hex(0x5aa0d0)};

// A deckhand: a coat to mid-thigh, a knitted cap and a scarf, 60 units to
// the crown; its rope (a still bone) is added by the pose.
struct Sailor {
    Person p;
    int rope;
};

Sailor buildSailor(const std::string& prefix) {
    // 52 units to the crown (3.1 at the load scale 0.06): the figures hang
    // by a rope well below the hull, so that the shots that sink past the
    // lead ship keep the head in the picture longer
    Build b = Build{}.scaled(0.54f);
    b.hood = false;
    b.hem = b.hip - 7;
    b.flare = 0.5f;
    Sailor s{buildPerson(b, prefix), 0};
    Person& p = s.p;
    const std::string tex = prefix + ".tga";
    float k = b.headR / 6.3f;
    Mesh cap = transformed(sphere(1, 10, 6), translate(v3(0, b.headC + 2.4f * k, 0.2f * k)) * scale(6.1f * k, 5.0f * k, 6.5f * k));
    p.rig.parts.push_back(skinPart("sapka", inRegion(cap, kPropScarf), tex, [&](V3) { return only(p.head); }));
    // scarf: a loop round the neck and an end blown back over the shoulder
    std::vector<V3> loop;
    std::vector<float> radii;
    for (int i = 0; i <= 12; ++i) {
        float a = 2 * kPi * i / 12;
        loop.push_back(v3(4.6f * k * std::sin(a), b.neck - 0.4f + 0.5f * std::cos(a), 4.2f * k * std::cos(a) + 0.3f));
        radii.push_back(1.5f * k);
    }
    Mesh scarf = extrude(loop, radii, 6);
    scarf.append(extrude({v3(2.5f * k, b.neck - 1, -3.5f * k), v3(4 * k, b.neck - 5 * k, -7 * k),
                          v3(5 * k, b.neck - 9 * k, -10 * k), v3(5.5f * k, b.neck - 11 * k, -14 * k)},
                         {1.4f * k, 1.3f * k, 1.1f * k, 0.7f * k}, 5));
    p.rig.parts.push_back(skinPart("sal", inRegion(scarf, kPropScarf), tex, [&](V3) { return only(p.chest); }));
    s.rope = p.rig.skel.add("rope", -1, v3(0, 0, 0));
    return s;
}

// Hanging by both hands (one = false: by the left, the right raising a
// spear); the legs sway by phase a.
RigPose hangPose(const Sailor& s, float a, bool bothHands) {
    const Person& p = s.p;
    RigPose pose = restPose(p);
    pose.rot.resize(p.rig.skel.bones.size());
    float sn = std::sin(2 * kPi * a), cs = std::cos(2 * kPi * a);
    pose.rot[p.pelvis] = rotX(4 * sn);
    pose.rot[p.spine] = rotX(-3);
    pose.rot[p.chest] = rotX(-4);
    pose.rot[p.head] = rotX(bothHands ? -8 : -14) * rotY(bothHands ? 10 : -12);
    // a pull-up: elbows bent, hands together on the rope above the head
    setArm(pose, p, 0, -168, bothHands ? -16 : -8, 58, 0);
    if (bothHands) setArm(pose, p, 1, -168, -16, 58, 0);
    else setArm(pose, p, 1, -150, 28, 18, 60);
    for (int i = 0; i < 2; ++i) {
        float ph = i == 0 ? sn : -sn;
        pose.rot[p.thigh[i]] = rotX(-14 - 10 * ph) * rotZ((i == 0 ? 1 : -1) * 4);
        pose.rot[p.shin[i]] = rotX(24 + 8 * ph + 5 * cs);
        pose.rot[p.foot[i]] = rotX(38);
    }
    return pose;
}

// A rope from between the gripping hands up into the ship.
Mesh ropeThrough(V3 grip, float top, float k) {
    std::vector<V3> path;
    std::vector<float> r;
    for (int i = 0; i <= 4; ++i) {
        float f = i / 4.0f;
        path.push_back(v3(grip.x + 0.6f * std::sin(f * 3), grip.y - 4 * k + (top - grip.y + 4 * k) * f, grip.z));
        r.push_back(0.75f * k);
    }
    return extrude(path, r, 5);
}

// ---- the greeting figures, the hands, the figure below -------------------------

// The greeting figures fill much of the screen, translucent over black,
// under a pulsing glow and tint, and the frame is added into the window
// twice; the near one also flashes to its full colours every 1.2 s. Mid and
// deep saturated colours, so that they show as figures, not white shapes:
// the three waving figures stand in one line from the camera (their sizes
// grow with their distance), so near the camera their robes lie three deep,
// and at the top of the glow's pulse the glow adds about one and a half
// times the picture again. The robe's blue keeps its own channel; its red
// and green, which turn a bright blue white, stay low.
Palette scaledPalette(Palette p, float k) {
    for (Color* c : {&p.robe, &p.robeDark, &p.trim, &p.tunic, &p.belt, &p.trouser, &p.boot, &p.skin, &p.hair, &p.eye,
                     &p.hoodInside, &p.scarf, &p.wood, &p.metal})
        *c = *c * k;
    return p;
}

Palette waverPalette() {
    Palette p = {hex(0x4c52b4), hex(0x2a2c6a), hex(0x9a7a30), hex(0x5a64a8), hex(0x7a4090), hex(0x464684),
                 hex(0x30305a), hex(0x9a6a58), hex(0x3a2a50), hex(0x2a4a80), hex(0x100c1a), hex(0x9a7a38)};
    for (Color* c : {&p.robe, &p.robeDark, &p.tunic, &p.trouser}) *c = *c * rgb(0.55f, 0.55f, 0.95f);
    for (Color* c : {&p.trim, &p.belt, &p.boot, &p.skin, &p.hair, &p.eye, &p.hoodInside, &p.scarf, &p.wood, &p.metal})
        *c = *c * 0.9f;
    return p;
}
const Palette kWaverColours = waverPalette();
const Palette kReacherColours = {hex(0x2a7a66), hex(0x16463e), hex(0x9a7a30), hex(0x4a8074), hex(0x8a4a20),
                                 hex(0x32665c), hex(0x1e423a), hex(0x9a6a52), hex(0x2a2018), hex(0x1a4a3e),
                                 hex(0x0c1214), hex(0x8a6a28)};
const Palette kBelowColours = {hex(0xeee6d6), hex(0xb0a896), hex(0xe0b860), hex(0xf4eee0), hex(0xc89048),
                               hex(0xc8c0b0), hex(0x8a7a6a), hex(0xf0caa8), hex(0x8a5a32), hex(0x4a6a9a),
                               hex(0x2a2228), hex(0xe0b860)};

// The greeting figures' robes glow at the shoulders and fade into the dark
// towards the hem (the robe's region of the clothes texture, the top left
// quarter, runs from the hem at its bottom to the collar at its top): the
// three waving figures stand in one line from the camera and fill the screen
// together when they lean towards it, and there their robes add up.
void fadeRobeTowardsHem(Image& img) {
    const int w = img.w / 2, h = img.h / 2;
    for (int y = 0; y < h; ++y) {
        const float t = 1 - (y + 0.5f) / h;  // 0 at the hem, 1 at the collar
        const float k = 0.45f + 0.55f * smoothstepf(0.3f, 0.9f, t);
        for (int x = 0; x < w; ++x) img.at(x, y) = img.at(x, y) * k;
    }
}

// Long and thin: long limbs, a narrow body, a robe to the ankles.
Build thinBuild(float height) {
    Build b = Build{}.scaled(height / 96);
    b.w = 0.6f;
    b.upperArm *= 1.3f;
    b.foreArm *= 1.3f;
    b.hem = b.ankle + 3 * height / 96;
    b.flare = 0.6f;
    return b;
}

// Arms up in a V, waving from side to side by phase a.
RigPose wavePose(const Person& p, float a) {
    RigPose pose = restPose(p);
    float s = std::sin(2 * kPi * a), c = std::cos(2 * kPi * a);
    pose.rot[p.spine] = rotZ(3 * s);
    pose.rot[p.chest] = rotZ(4 * s) * rotX(-3);
    pose.rot[p.head] = rotZ(-5 * s) * rotX(-6);
    setArm(pose, p, 0, -158 + 6 * c, 30 + 22 * s, 25 - 15 * s);
    setArm(pose, p, 1, -158 - 6 * c, 30 - 22 * s, 25 + 15 * s);
    for (int i = 0; i < 2; ++i) pose.rot[p.hand[i]] = rotZ((i ? -1 : 1) * 25 * s);
    return pose;
}

// Reaching straight up, hands open.
RigPose reachPose(const Person& p) {
    RigPose pose = restPose(p);
    pose.rot[p.chest] = rotX(-6);
    pose.rot[p.neck] = rotX(-8);
    pose.rot[p.head] = rotX(-16);
    setArm(pose, p, 0, -172, 8, 6);
    setArm(pose, p, 1, -170, 12, 10);
    return pose;
}

// Arms opened wide, palms forward: waiting below.
RigPose openArmsPose(const Person& p) {
    RigPose pose = restPose(p);
    pose.rot[p.head] = rotX(-18);
    pose.rot[p.neck] = rotX(-6);
    setArm(pose, p, 0, -28, 58, 18, 30);
    setArm(pose, p, 1, -28, 58, 18, 30);
    setLeg(pose, p, 0, v3(p.b.hipX + 0.05f, p.b.ankle, 0.1f), v3(0, 0, 1), 0, 10);
    setLeg(pose, p, 1, v3(-p.b.hipX - 0.05f, p.b.ankle, -0.1f), v3(0, 0, 1), 0, -10);
    return pose;
}

// Two forearms in sleeves along +z from the origin, the open hands at the
// far end reaching on, palms facing -y.
GlmModel handsModel() {
    const UVRect sleeveR{0, 0.5f, 1, 1}, skinR{0, 0, 1, 0.5f};
    GlmModel m;
    m.keywords = {"nincskorvonal"};
    const char* names[2][2] = {{"kar_bal", "kez_bal"}, {"kar_jobb", "kez_jobb"}};
    for (int i = 0; i < 2; ++i) {
        float sx = i == 0 ? 1.0f : -1.0f, x = sx * 1.25f;
        Mesh arm = extrude({v3(x, 0.1f, -0.4f), v3(x, 0.05f, 2.5f), v3(x * 0.98f, 0, 5.0f), v3(x * 0.97f, 0, 5.9f)},
                           {0.62f, 0.58f, 0.5f, 0.56f}, 8);
        capsTo(arm, 0.5f, 0.02f);
        // palm, four fingers spread a little, a thumb towards the other hand
        Mesh hand = transformed(sphere(1, 10, 6), translate(v3(x, -0.02f, 6.55f)) * scale(0.5f, 0.2f, 0.72f));
        for (int f = 0; f < 4; ++f) {
            float fx = x + sx * (-0.33f + 0.22f * f) * 1.0f, len = f == 0 || f == 3 ? 1.25f : 1.55f;
            float spread = sx * (-6 + 4.5f * f);
            Mesh fing = transformed(capsule(0.13f, len, 6, 4), translate(v3(fx, -0.02f, 6.95f)) * rotY(spread) * rotX(90 + 8));
            hand.append(fing);
        }
        hand.append(transformed(capsule(0.14f, 0.85f, 6, 4),
                                translate(v3(x - sx * 0.42f, -0.04f, 6.35f)) * rotY(-sx * 38) * rotX(90)));
        m.limbs.push_back(meshLimb(names[i][0], inRegion(arm, sleeveR, 256), "kezei.tga"));
        m.limbs.push_back(meshLimb(names[i][1], inRegion(hand, skinR, 256), "kezei.tga"));
    }
    return m;
}

Image handsTexture() {
    Image img(256, 256);
    paintRegion(img, UVRect{0, 0.5f, 1, 1}, [](float s, float t) {
        Color c = fabric(hex(0x9a6ad0), hex(0x5a3a8a), s, t, 4, 77);
        return mix(c, hex(0xf0d090), 1 - smoothstepf(0.04f, 0.1f, std::fabs(t - 0.88f)));
    });
    paintRegion(img, UVRect{0, 0, 1, 0.5f}, [](float s, float t) {
        return hex(0xf4cca8) * (0.94f + 0.08f * fbm(s * 5, t * 5, 2, 78));
    });
    return img;
}

}  // namespace

void generateCharacters(Output& out, std::vector<ModelRecord>& records) {
    Build hb = heroBuild();
    Person hero = buildPerson(hb, "hos");
    out.sceneTga("tex/hos.tga", clothesTexture(hb, kHeroColours, 101));
    out.sceneTga("tex/hos_arc.tga", faceTexture(kHeroColours, 103));
    // People are smooth and seen from afar as well as close by: an outline
    // on every triangle edge would ink them over, so they keep only the
    // cel shading.
    const std::vector<std::string> look = {"nincskorvonal"};

    // the walker: nine frame files of the cycle after the base; the last
    // equals the base
    {
        ModelRecord r;
        r.file = "hos_megy.glm";
        r.base = hero.rig.model(walkPose(hero, 0), look);
        for (int k = 1; k <= 9; ++k)
            r.frames.push_back(k == 9 ? r.base : hero.rig.model(walkPose(hero, k / 9.0f), look));
        writeShowModel(out, records, r);
    }
    // kneeling: the base is the lasting pose; the frames rise into the
    // gesture and hold it
    {
        ModelRecord r;
        r.file = "hos_terdel.glm";
        // the face of the lasting pose sits just in front of the origin,
        // where the close-ups put their camera 0.7 in front of it
        RigPose rest = kneelPose(hero, 0);
        V3 face = hero.rig.posedPoint(rest, hero.head, v3(0, hb.headC + 1, 0.6f + 6.0f));
        r.base = hero.rig.model(rest, look);
        // grounded on the boots and the kneeling knee, not on the robe's
        // hem, which lies on the ground around them: the head sits lower,
        // where the close-ups of the kneeling hero aim their camera
        GlmModel body = r.base;
        body.limbs.erase(std::remove_if(body.limbs.begin(), body.limbs.end(),
                                        [](const GlmLimb& l) { return l.name == "kopeny"; }),
                         body.limbs.end());
        V3 shift = v3(-face.x, -lowestPoint(body), 1.0f - face.z);
        shiftModel(r.base, shift);
        const float k[8] = {0.12f, 0.28f, 0.46f, 0.64f, 0.8f, 0.92f, 1.0f, 1.0f};
        for (float v : k) {
            r.frames.push_back(hero.rig.model(kneelPose(hero, v), look));
            shiftModel(r.frames.back(), shift);
        }
        writeShowModel(out, records, r);
    }
    // looking up: a slow breathing loop of four frame files
    {
        ModelRecord r;
        r.file = "hfelnez.glm";
        r.base = hero.rig.model(lookUpPose(hero, 0), look);
        for (int k = 1; k <= 4; ++k)
            r.frames.push_back(k == 4 ? r.base : hero.rig.model(lookUpPose(hero, k / 4.0f), look));
        writeShowModel(out, records, r);
    }
    // floating, origin at its lowest point; the robe a little shorter, as if
    // the air lifted it
    {
        Build fb = hb;
        fb.hem = 27;  // the robe blown up a little
        Person floater = buildPerson(fb, "hos");
        ModelRecord r;
        r.file = "lebeg.glm";
        GlmModel base = floater.rig.model(floatPose(floater, 0), look);
        float lift = -lowestPoint(base);
        shiftModel(base, v3(0, lift, 0));
        r.base = base;
        for (int k = 1; k <= 4; ++k) {
            GlmModel f = k == 4 ? base : floater.rig.model(floatPose(floater, k / 4.0f), look);
            if (k != 4) shiftModel(f, v3(0, lift, 0));
            r.frames.push_back(f);
        }
        writeShowModel(out, records, r);
    }
    // the two figures that hang below the lead ship by a rope
    for (int v = 0; v < 2; ++v) {
        bool both = v == 0;
        const std::string prefix = both ? "csiporetett" : "fegyemel";
        Sailor s = buildSailor(prefix);
        Person& p = s.p;
        out.sceneTga("tex/" + prefix + ".tga", clothesTexture(p.b, both ? kSailorTeal : kSailorOchre, 200 + v, 256));
        out.sceneTga("tex/" + prefix + "_arc.tga", faceTexture(both ? kSailorTeal : kSailorOchre, 210 + v, 256));
        RigPose rest = hangPose(s, 0, both);
        float k = p.b.headR / 6.3f;
        V3 tip = v3(0, -p.b.handLen * 0.6f, 0);
        V3 gl = p.rig.posedPoint(rest, p.hand[0], p.rig.skel.bones[p.hand[0]].joint + tip);
        V3 gr = p.rig.posedPoint(rest, p.hand[1], p.rig.skel.bones[p.hand[1]].joint + tip);
        V3 grip = both ? (gl + gr) * 0.5f : gl;
        const std::string tex = prefix + ".tga";
        int rope = s.rope;
        p.rig.parts.push_back(skinPart("kotel", inRegion(ropeThrough(grip, 95, k), kPropWood), tex,
                                       [rope](V3) { return only(rope); }));
        if (!both) {
            // a spear along the raised right forearm, the blade above the fist
            int hd = p.hand[1];
            V3 w = p.rig.skel.bones[hd].joint;
            Mesh shaft = extrude({w + v3(0, 26 * k, 0.8f * k), w + v3(0, -3 * k, 0.8f * k), w + v3(0, -30 * k, 0.8f * k)},
                                 {0.7f * k, 0.7f * k, 0.6f * k}, 5);
            Mesh blade = transformed(cone(1.0f, 1.0f, 4),
                                     translate(w + v3(0, -30 * k, 0.8f * k)) * rotX(180) * scale(1.6f * k, 9 * k, 0.6f * k));
            blade.append(transformed(sphere(1, 6, 4), translate(w + v3(0, -29.5f * k, 0.8f * k)) * scale(1.5f * k, 1.0f * k, 1.5f * k)));
            p.rig.parts.push_back(skinPart("nyel", inRegion(shaft, kPropWood), tex, [hd](V3) { return only(hd); }));
            p.rig.parts.push_back(skinPart("penge", inRegion(blade, kPropMetal), tex, [hd](V3) { return only(hd); }));
        }
        ModelRecord r;
        r.file = prefix + ".glm";
        r.front = v3(0, 0, 1);
        GlmModel base = p.rig.model(rest, look);
        float lift = -lowestPoint(base);
        shiftModel(base, v3(0, lift, 0));
        r.base = base;
        for (int f = 1; f <= 4; ++f) {
            GlmModel m = f == 4 ? base : p.rig.model(hangPose(s, f / 4.0f, both), look);
            if (f != 4) shiftModel(m, v3(0, lift, 0));
            r.frames.push_back(m);
        }
        writeShowModel(out, records, r);
    }

    // the waving figures of the greetings: light mid-tones that add up over
    // black; a slow wave of the arms. They are drawn additively, so every
    // surface behind another adds to it: back faces are culled, or a figure
    // seen along its length (the sway tips it towards the camera) stacks
    // front and back of body, cloak and arms and burns out to white.
    // The legs go too: the robe hides them, and drawn additively they would
    // show through it as more layers.
    const std::vector<std::string> greeterLook = {"nincskorvonal", "cullback"};
    auto shell = [](GlmModel m) {
        m.limbs.erase(std::remove_if(m.limbs.begin(), m.limbs.end(),
                                     [](const GlmLimb& l) { return l.name == "lab_bal" || l.name == "lab_jobb"; }),
                      m.limbs.end());
        return m;
    };
    {
        Build b = thinBuild(60);
        Person p = buildPerson(b, "hadonaszik");
        Image clothes = clothesTexture(b, kWaverColours, 301, 256);
        fadeRobeTowardsHem(clothes);
        out.sceneTga("tex/hadonaszik.tga", clothes);
        out.sceneTga("tex/hadonaszik_arc.tga", faceTexture(kWaverColours, 302, 256));
        ModelRecord r;
        r.file = "hadonaszik.glm";
        r.base = shell(p.rig.model(wavePose(p, 0), greeterLook));
        for (int f = 1; f <= 4; ++f)
            r.frames.push_back(f == 4 ? r.base : shell(p.rig.model(wavePose(p, f / 4.0f), greeterLook)));
        writeShowModel(out, records, r);
    }
    {
        Build b = thinBuild(68);
        Person p = buildPerson(b, "hadonaszika");
        out.sceneTga("tex/hadonaszika.tga", clothesTexture(b, kReacherColours, 311, 256));
        out.sceneTga("tex/hadonaszika_arc.tga", faceTexture(kReacherColours, 312, 256));
        ModelRecord r;
        r.file = "hadonaszika.glm";
        r.base = shell(p.rig.model(reachPose(p), greeterLook));
        writeShowModel(out, records, r);
    }
    // the hands reaching down
    {
        out.sceneTga("tex/kezei.tga", handsTexture());
        ModelRecord r;
        r.file = "kezei.glm";
        r.base = handsModel();
        r.front = v3(0, -1, 0.01f);
        writeShowModel(out, records, r);
    }
    // the figure far below: 4 units tall, loaded at 1.8
    {
        Build b = Build{}.scaled(4.0f / 96);
        b.hem = b.ankle + 0.15f;
        Person p = buildPerson(b, "elilyen");
        // drawn unshaded (below), so painted at the brightness a lit face
        // of it would show, not the full colour the light ramp expects
        const Palette below = scaledPalette(kBelowColours, 0.55f);
        out.sceneTga("tex/elilyen.tga", clothesTexture(b, below, 401));
        out.sceneTga("tex/elilyen_arc.tga", faceTexture(below, 402));
        ModelRecord r;
        r.file = "elilyen.glm";
        // Unshaded: in the fall the cel light lies level, so a shaded figure
        // seen from above has its faces lit edge-on and is a dark speck on
        // the black; its own pale colours read against the dark.
        r.base = p.rig.model(openArmsPose(p), {"nincscellshading"});
        shiftModel(r.base, v3(0, -lowestPoint(r.base), 0));
        writeShowModel(out, records, r);
    }
}

}  // namespace cg
