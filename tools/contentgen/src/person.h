// A skinned person: one skeleton and one set of limb meshes (legs, boots,
// robe, sleeves, hands, head, optional hood and props) built from a few
// proportions, with its clothes texture and face texture painted from a
// palette. Poses set joint angles; legs are placed by their ankles.
#pragma once

#include "rig.h"
#include "show_models.h"

#include <string>

namespace cg {

// Heights and widths in file units of a person standing on y = 0, facing +z.
struct Build {
    float ankle = 4.6f, knee = 27, hip = 50, waist = 57, chest = 68, shoulderY = 77, neck = 81;
    float headC = 88.5f, headR = 6.3f;  // head centre and size
    float hipX = 5.2f, shoulderX = 10.6f;
    float upperArm = 16, foreArm = 15, handLen = 8;
    float k = 1;         // overall size (1: 96 units to the crown)
    float w = 1;         // width of body and limbs, on top of the size
    float hem = 21;      // robe hem; above the hip a short jacket
    float flare = 1;     // how wide the robe opens towards the hem
    float skirt = 1.0f;  // how far the robe below the hips follows the thighs
    bool hood = true;
    // The same person scaled to another height.
    Build scaled(float k) const;
};

struct Palette {
    Color robe, robeDark, trim, tunic, belt, trouser, boot, skin, hair, eye, hoodInside;
    Color scarf = hex(0xc8a050), wood = hex(0xb08850), metal = hex(0xd8dce0);
};

// Regions of the clothes texture for props: a scarf or cap colour, wood
// (rope, shafts), metal, and the dark inside of sleeves and hoods.
extern const UVRect kPropScarf, kPropWood, kPropMetal, kPropDark;

struct Person {
    Build b;
    Rig rig;
    int pelvis, spine, chest, neck, head;
    int uarm[2], farm[2], hand[2], thigh[2], shin[2], foot[2];  // 0 left (+x), 1 right (-x)
    float thighLen, shinLen;
};

// Texture names: "<prefix>.tga" for the clothes, "<prefix>_arc.tga" for the
// head. Extra limbs (props) can be added to rig.parts afterwards.
Person buildPerson(const Build& b, const std::string& prefix);
// The clothes and face pictures of a person, size x size pixels (512 for
// close-ups, 256 for figures only seen from afar).
Image clothesTexture(const Build& b, const Palette& p, unsigned seed, int size = 512);
Image faceTexture(const Palette& p, unsigned seed, int size = 512);

// The standing rest pose.
RigPose restPose(const Person& p);
// Arm angles: swing about x (negative raises the arm forwards), spread
// sideways (positive away from the body), elbow bend (forearm forwards),
// twist of the upper arm about its own length.
void setArm(RigPose& pose, const Person& p, int side, float swing, float spread, float elbow, float twist = 0);
// Places a leg so that its ankle reaches `ankle` (model space), the knee
// pointing towards `kneeFront`, the foot pitched (positive: toes down) and
// turned about the vertical by `footYaw` degrees.
void setLeg(RigPose& pose, const Person& p, int side, V3 ankle, V3 kneeFront, float footPitch, float footYaw = 0);
// The posed height of the lowest vertex and of the highest.
float lowestPoint(const GlmModel& m);
float highestPoint(const GlmModel& m);
// Gives the flat end caps that extrude() makes (every corner at s = t =
// 0.5) the texture point (s, t), e.g. the dark inside of a sleeve.
void capsTo(Mesh& m, float s, float t);
// Moves every vertex of a model by d.
void shiftModel(GlmModel& m, V3 d);
// Scales every vertex of a model by k about the origin.
void scaleModel(GlmModel& m, float k);

// Paint helpers shared by the model groups: fabric with soft folds, and a
// little painted noise.
Color fabric(Color base, Color dark, float s, float t, float folds, unsigned seed);

}  // namespace cg
