// The world's part of one engine frame, each step named to the frame's trace
// before it runs: walk orders, physics, the oldest unpacked file, swimming,
// first person, links, glued particles, animation.
#include "world/world_frame.h"

#include "resources/unpacked_queue.h"
#include "world/animation.h"
#include "world/hero.h"
#include "world/instances.h"
#include "world/particles.h"
#include "world/physics.h"
#include "world/walk_orders.h"

// ---- state declared in world/world_frame.h ----
uint8_t utkozesekbe = 1;
uint8_t reszecskekbe = 1;

void vx_worldFrame(vxStepMark mark) {
    const auto step = [mark](const char* name) {
        if (mark) mark(name);
    };
    step("KarakterekMozgatC");
    KarakterekMozgatC();
    if (utkozesekbe) {
        step("MindenUtkozes");
        MindenUtkozes();
    }
    step("unpacked-file removal");
    vx_removeOldestUnpacked();
    step("UszasAutomata");
    UszasAutomata();
    step("FPSNezetAutomata");
    FPSNezetAutomata();
    step("LinkelesAutomata");
    LinkelesAutomata();
    if (reszecskekbe) {
        step("ReszecskeSokszogCiklus");
        ReszecskeSokszogCiklus();
    }
    step("MindenMozgasElvegez");
    MindenMozgasElvegez();
}
