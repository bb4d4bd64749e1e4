// Loading stage: 43 whole engine frames (so Esc and 'q' work and the mascot
// hops) around 40 load steps. Every show model is hidden right after its
// load, so none is drawn here; a missing file only leaves its number empty.
#include "render/particle_drawer.h"
#include "show/loading_stage.h"

#include <cstdint>
#include <initializer_list>

#include "core/frame_clock.h"
#include "core/platform.h"
#include "render/frame.h"
#include "render/overlays.h"
#include "render/post_processing.h"
#include "render/shadows.h"
#include "render/terrain_drawer.h"
#include "resources/glm_loader.h"
#include "resources/landscape.h"
#include "resources/model_settings.h"
#include "resources/resource_tables.h"
#include "resources/texture_cache.h"
#include "show/show_model_numbers.h"
#include "show/show_pictures.h"
#include "show/startup_screen.h"
#include "world/animation.h"
#include "world/cameras.h"
#include "world/instances.h"
#include "world/particles.h"
#include "world/terrain_height.h"

namespace {

// Overlay number of the progress cover. The loading screen's other overlays are 2..13 and 30..32,
// so the cover clashes with none of them, and clearLoadingScreen deletes it by this same number.
constexpr unsigned COVER = 20;
const char* const COVER_PICTURE = "rgba_sotetito.bmp";
const char* const BAND_PICTURE = "rgba_nepmes.bmp";

// One action of a load step. The load scale stays in force until set again.
enum class Op : uint8_t { Scale, Model, Turn, Dof, PlanarShadow, Speed, Texture, EndOfStep };
// One entry of the load script. Only the fields its op reads are meaningful (see the field notes);
// the builders below set the rest to zero or null.
struct Action {
    Op op;
    const char* file;  // Model, Texture
    uint32_t model;    // Model, Turn, Dof, PlanarShadow, Speed
    double a, b, c;    // Scale: a; Turn: angles; Speed: a
};

// Builders that let LOAD_STEPS read as a script. Being constexpr, the table is a plain constant
// array walked in order.
constexpr Action scale(double s) { return {Op::Scale, nullptr, 0, s, 0, 0}; }
constexpr Action model(const char* f, uint32_t m) { return {Op::Model, f, m, 0, 0, 0}; }
constexpr Action turn(uint32_t m, double ax, double ay, double az) { return {Op::Turn, nullptr, m, ax, ay, az}; }
constexpr Action dof(uint32_t m) { return {Op::Dof, nullptr, m, 0, 0, 0}; }
constexpr Action planarShadow(uint32_t m) { return {Op::PlanarShadow, nullptr, m, 0, 0, 0}; }
constexpr Action speed(uint32_t m, double v) { return {Op::Speed, nullptr, m, v, 0, 0}; }
constexpr Action texture(const char* f) { return {Op::Texture, f, 0, 0, 0, 0}; }
constexpr Action endOfStep() { return {Op::EndOfStep, nullptr, 0, 0, 0, 0}; }

// The 40 load steps in order; each ends with the cover moved and a frame.
const Action LOAD_STEPS[] = {
    scale(0.05), model("hos_megy.glm", VX_MODEL_HERO_WALKING), planarShadow(VX_MODEL_HERO_WALKING), endOfStep(),  // 1
    model("hos_terdel.glm", VX_MODEL_HERO_KNEELING), planarShadow(VX_MODEL_HERO_KNEELING), endOfStep(),  // 2
    model("hfelnez.glm", VX_MODEL_HERO_LOOKING_UP), endOfStep(),  // 3
    speed(VX_MODEL_HERO_WALKING, 0.03), speed(VX_MODEL_HERO_LOOKING_UP, 0.0045), scale(1.0),
    model("hajo_k.glm", VX_MODEL_SHIP_LEFT), turn(VX_MODEL_SHIP_LEFT, 0, 90, 0), endOfStep(),  // 4
    model("hajo_k.glm", VX_MODEL_SHIP_LEAD), turn(VX_MODEL_SHIP_LEAD, 0, 90, 0), endOfStep(),  // 5
    model("hajo_k.glm", VX_MODEL_SHIP_RIGHT), turn(VX_MODEL_SHIP_RIGHT, 0, 90, 0), endOfStep(),  // 6
    scale(0.2), model("1szik1.glm", VX_MODEL_ROCK_MAIN_SPIRE), dof(VX_MODEL_ROCK_MAIN_SPIRE), endOfStep(),  // 7
    model("1szik2.glm", VX_MODEL_ROCK_LONE_SPIRE), dof(VX_MODEL_ROCK_LONE_SPIRE),
    turn(VX_MODEL_ROCK_LONE_SPIRE, 0, 180, 0), endOfStep(),  // 8
    model("2szik.glm", VX_MODEL_ROCK_RUBBLE), turn(VX_MODEL_ROCK_RUBBLE, 0, 0, 0), dof(VX_MODEL_ROCK_RUBBLE),
    endOfStep(),  // 9
    scale(0.2), model("3szik.glm", VX_MODEL_ROCK_NEEDLE), scale(1.0), turn(VX_MODEL_ROCK_NEEDLE, 0, 180, 0),
    dof(VX_MODEL_ROCK_NEEDLE), texture("1024b.tga"), endOfStep(),  // 10
    texture("rgba_soveny.bmp"), texture(VX_GREETING_LOGOS[0]), endOfStep(),  // 11
    texture(VX_GREETING_LOGOS[1]), endOfStep(),  // 12
    texture(VX_GREETING_LOGOS[2]), endOfStep(),  // 13
    texture(VX_GREETING_LOGOS[3]), endOfStep(),  // 14
    texture(VX_GREETING_LOGOS[4]), endOfStep(),  // 15
    texture(VX_GREETING_LOGOS[5]), endOfStep(),  // 16
    texture("zoldes.tga"), endOfStep(),  // 17
    texture("ending.tga"), model("futallat.glm", VX_MODEL_ANIMAL_RUNNING), endOfStep(),  // 18
    model("felallat.glm", VX_MODEL_ANIMAL_STANDING), speed(VX_MODEL_ANIMAL_RUNNING, 0.019),
    speed(VX_MODEL_ANIMAL_STANDING, 0.003), planarShadow(VX_MODEL_ANIMAL_RUNNING),
    planarShadow(VX_MODEL_ANIMAL_STANDING), scale(0.15), model("terem.glm", VX_MODEL_HALL), scale(1.0),
    endOfStep(),  // 19
    model("kastely.glm", VX_MODEL_CASTLE), endOfStep(),  // 20
    scale(0.9), model("kezei.glm", VX_MODEL_HANDS), endOfStep(),  // 21
    scale(0.05), model("lebeg.glm", VX_MODEL_FLOATER), endOfStep(),  // 22
    scale(0.15), model("szalagcs.glm", VX_MODEL_RIBBON_TWISTED), endOfStep(),  // 23
    model("szalag.glm", VX_MODEL_RIBBON_WAVING), endOfStep(),  // 24
    scale(1.8), model("elilyen.glm", VX_MODEL_FIGURE_BELOW), endOfStep(),  // 25
    scale(0.06), model("csiporetett.glm", VX_MODEL_DECKHAND_HANGING), endOfStep(),  // 26
    model("fegyemel.glm", VX_MODEL_DECKHAND_SPEAR), endOfStep(),  // 27
    model("hadonaszik.glm", VX_MODEL_GREETER_SMALL), scale(0.1), endOfStep(),  // 28
    model("hadonaszik.glm", VX_MODEL_GREETER_MIDDLE), scale(0.13), endOfStep(),  // 29
    model("hadonaszik.glm", VX_MODEL_GREETER_LARGE), endOfStep(),  // 30
    scale(0.06), texture(VX_CREDIT_IMAGES[0]), endOfStep(),  // 31
    texture(VX_CREDIT_IMAGES[3]), endOfStep(),  // 32
    texture("rgba_fin.bmp"), endOfStep(),  // 33
    texture(VX_CREDIT_IMAGES[5]), endOfStep(),  // 34
    texture("rgba_titl.bmp"), endOfStep(),  // 35
    texture(VX_CREDIT_IMAGES[1]), endOfStep(),  // 36
    texture(VX_CREDIT_IMAGES[2]), endOfStep(),  // 37
    texture(VX_CREDIT_IMAGES[4]), endOfStep(),  // 38
    model("hadonaszika.glm", VX_MODEL_GREETER_NEAR), endOfStep(),  // 39
    model("szalag.glm", VX_MODEL_RIBBON_UNUSED), scale(1.0), endOfStep(),  // 40
};

// Performs one action. The three doubles become floats once, up front, because Turn and Speed take
// floats. Scale only changes atmeretezval, which every later ModellBetolt uses, so order within a
// step matters. In step 10, the needle loads at 0.2 and scale(1.0) resets it before the texture.
// In steps 28 and 29, the new scale takes effect only for the next step's model.
void apply(const Action& a) {
    const float fa = static_cast<float>(a.a), fb = static_cast<float>(a.b), fc = static_cast<float>(a.c);
    switch (a.op) {
    case Op::Scale: atmeretezval = a.a; break;
    // Each model is hidden right after it loads. Without this, every loaded show model would be
    // drawn in the 40 loading frames.
    case Op::Model:
        ModellBetolt(a.file, static_cast<int>(a.model));
        Modelllatszik(a.model, false);  // no show model is drawn while loading
        break;
    case Op::Turn: ModellIve(a.model, fa, fb, fc); break;
    case Op::Dof: ModellDofParam(a.model, true, 1, 1); break;
    case Op::PlanarShadow: RegiArnyek(a.model, true); break;
    case Op::Speed: AnimacioSebessege(a.model, fa); break;
    case Op::Texture: ModellTexturaFelcachel(a.file); break;
    // EndOfStep does nothing here. BetoltesSzakasz counts it, moves the cover and draws a frame.
    case Op::EndOfStep: break;
    }
}

// The progress cover: a dark rectangle whose left edge is at x.
void placeCover(double x) {
    // The cover is re-created at the same number with a new x. It slides right as x grows,
    // uncovering more of the band below it at x 0.15.
    AtfedesCsinal(COVER, static_cast<float>(x), 0.65f, 1.0f, 0.4f, COVER_PICTURE, 1, 1, 1, 1, 2);
}

// Builds the loading screen: overlays 2 and 30..32 from their own pictures, the band at 3, and its
// glow copies at 4..13.
void showLoadingScreen() {
    AtfedesCsinalQ(2, 0.8f, 0.0f, 0.2f, 0.2f, "nyulbazmeg.tga");
    AtfedesCsinal(3, 0.15f, 0.65f, 1.0f, 0.3f, BAND_PICTURE, 1, 1, 1, 1, 2);
    // Ten faint additive copies, each a little larger: a glow around the band.
    for (unsigned k = 1; k <= 10; ++k)
        AtfedesCsinal(3 + k, static_cast<float>(0.15 - 0.002 * k), static_cast<float>(0.65 - 0.001 * k),
                      static_cast<float>(1.0 + 0.001 * k), static_cast<float>(0.3 + 0.001 * k), BAND_PICTURE,
                      1, 1, 1, 0.05f, 0);
    AtfedesCsinalQ(30, 0.35f, 0.65f, 0.3f, 0.3f, "kavrelfel.tga");
    AtfedesCsinalQ(31, 0.0f, -0.07f, 0.21f, 0.3f, "brvologo.tga");
    AtfedesCsinalQ(32, 0.85f, 0.2f, 0.115f, 0.07f, "loadmus.tga");
    placeCover(0.076);
}

// The two loops delete exactly the overlay numbers that showLoadingScreen and placeCover created.
// The mascot model is hidden too, since it was loaded visible before the steps.
void clearLoadingScreen() {
    for (unsigned n = 2; n <= 13; ++n) AtfedesTorol(n);
    for (unsigned n : {COVER, 30u, 31u, 32u}) AtfedesTorol(n);
    Modelllatszik(VX_MODEL_MASCOT, false);
}

// Two smoke columns beside map cell (64, 64), blown along x by their own wind.
void createSmoke() {
    // Both emitters sit beside the world position of map cell (64, 64), 60 units lower in x and 1
    // or 5 units lower in z.
    const float x = static_cast<float>(KonvertMapBolKordinataBaX(64));
    const float z = static_cast<float>(KonvertMapBolKordinataBaY(64));
    const struct { uint32_t n; float dz; } emitters[] = {{1, 1.0f}, {2, 5.0f}};
    for (const auto& e : emitters) {
        // Height is read per emitter at the shared (x, z). createSmoke runs after TajBetolt, so it
        // reads the loaded landscape rather than 0.
        const float h = TalajMagassagaY(x, z);  // 0 without a landscape or off the map
        TexturazottReszecskeLetrehoz(e.n, x - 60.0f, h, z - e.dz, 4, 30, 4, 1, 0.12f, 0.12f, 0.1f, 2,
                                     "fust_vilagos.tga", 10, 16);
        // Each emitter's own wind is set by its number after it is created, so both columns drift
        // along +x.
        ReszecskeSajatSzele[e.n][VX_OWN_WIND_X] = 300.0f;
        ReszecskeSajatSzele[e.n][VX_OWN_WIND_Y] = 0.0f;
        ReszecskeSajatSzele[e.n][VX_OWN_WIND_Z] = 0.0f;
    }
    // Run once, after both emitters exist.
    ReszecskekEloreCachel();
}

}  // namespace

void BetoltesSzakasz() {
    // Frame, stub-text clear, frame: the first frame is drawn with the stub text and the second
    // without it.
    BrvoMindentRenderel();
    engineSzovegStubTorol();
    BrvoMindentRenderel();

    // The camera is placed before the mascot loads. The mascot loads at whatever load scale is in
    // force before step 1's scale(0.05).
    Kamerahelye(0.0f, 3.0f, -20.0f);
    ModellBetolt("nyuf.glm", VX_MODEL_MASCOT);  // at the load scale in force
    AnimacioSebessege(VX_MODEL_MASCOT, 0.3f);
    showLoadingScreen();
    // The first frame shows the loading screen before the music starts. These three frames plus
    // one per step make the 43 frames.
    BrvoMindentRenderel();
    HangfileLejatszik("betoltz.mp3", 1, true);

    // step counts only EndOfStep entries, so it reaches 40 whatever the number of actions per
    // step.
    int step = 0;
    for (const Action& a : LOAD_STEPS) {
        apply(a);
        if (a.op != Op::EndOfStep) continue;
        ++step;
        // Step 1 puts the cover at 0.102 and step 20 at 0.596.
        placeCover(0.076 + 0.026 * step);  // 1.116 after step 40: off the right edge
        BrvoMindentRenderel();
    }

    // The loading overlays and the mascot go first; then the sky, ground texture and landscape
    // "kavrel" load, water reflection is turned off and the smoke is created.
    clearLoadingScreen();
    EgboltTexturaz("panor.tga");
    AltalanosTalajTextura("talaj91.tga");
    TajBetolt("kavrel");
    viztukrozodesvan = 0;
    createSmoke();
    // Set last, once loading is over.
    MinFPS = 2.0f;
}
