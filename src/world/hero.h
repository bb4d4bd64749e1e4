// Hero control: the controllable hero, its walking, turning, side steps,
// jumping, crouching and swimming, the swimming and first-person automata
// that the frame runs, and the setters and the hard-landing query that the
// command file uses. Needs the instance, animation, terrain-height and
// physics operations of the world layer and the input state of the core.
#pragma once

#include <cstddef>
#include <cstdint>

// ---- the rest of the hero record (the fields that cameras and physics also
// read are in world/hero_state.h; the hard-landing threshold and mark,
// fohosmeguthetimagathanagyotesik and afohoseppmostesettnagyot, live with the
// physics step that tests them, and the gravity ygravitacio with physics) ----
constexpr int VIZMODELL_DB = 256;              // entries of the water list

extern float fohossebesseg;                    // walking speed factor [1.4]
extern float fohossebesseganim;                // walk-cycle speed factor [1.0]
extern uint8_t lehettolatni;                   // backward walking outside first person [0]
extern uint8_t oldalragombraoldalralep;        // side inputs step instead of turning [0]
extern uint8_t autotalajkorrekcioFOHOS;        // keep the hero above the terrain [1]
extern uint8_t UGRASlehetosegVANE;             // jumping (and crouching) processed [0]
extern float ugrasero;                         // jump strength [1.0]
extern float ugraslenyomvaido;                 // jump lock, 100 after a jump, -75 a second [0]
extern uint8_t fohosgugolhat;                  // crouching allowed [1]
extern double fohosanim;                       // walk-cycle position in key frames [0]
extern uint32_t VizModellekUszashoz[VIZMODELL_DB];  // water models; the first 0 ends the list
extern uint8_t afohosfejeavizalatt;            // the hero's head is under water [0]
extern uint8_t GLOBALgombraFPSnezetValthato;   // F1 and F2 switch first-person view [0]

// One hero step: walking, turning, the walk cycle, swimming, jumping,
// crouching and the ground clamp, from the held keys and joystick flags.
void FohosIranyit();
// Swimming automaton: the hero swims while it touches a listed water model,
// and the swimming model then stands in for it.
void UszasAutomata();
// First-person automaton: F1 switches first-person view on, F2 off (F2 wins);
// shows the model that suits the view.
void FPSNezetAutomata();
// Allows or forbids switching the view with F1 and F2; when allowing, the
// first-person model becomes `model`.
void AutoFPSnezetMegad(bool allow, uint16_t model);
// Swimming on or off with its swimming model. Enabling copies the first
// `count` entries of `list` (at most 256; the rest of the table becomes 0)
// into the water list, or clears it when `list` is null; disabling keeps the
// water list.
void FohosUszasMegad(bool enable, const uint32_t* list, size_t count, uint16_t model);
// Jumping allowed or not, and the jump strength (a NaN strength is ignored).
void KarakterUgorhat(bool allow, float strength);
// 1 once per hard landing (and clears the mark), else 0.
int MegnezFohosLeesettE();
