// The show's model numbers, named once: the loading stage loads each model
// into its number and the show places, turns, shows and hides it there. The
// numbers are fixed (the show allocates nothing); engine-reserved models
// (grass, sky, probes, levels, fight teams, the scratch model) are not here.
#pragma once

#include <cstdint>

// The loading screen's hopping animal, drawn while the show's models load.
constexpr uint32_t VX_MODEL_MASCOT = 190;

// The hooded hero in three poses: walking, kneeling, standing looking up.
constexpr uint32_t VX_MODEL_HERO_WALKING = 201;
constexpr uint32_t VX_MODEL_HERO_KNEELING = 202;
constexpr uint32_t VX_MODEL_HERO_LOOKING_UP = 203;

// The three ships of the V, first..last: left, lead, right.
constexpr uint32_t VX_MODEL_SHIP_LEFT = 204;
constexpr uint32_t VX_MODEL_SHIP_LEAD = 205;
constexpr uint32_t VX_MODEL_SHIP_RIGHT = 206;
constexpr uint32_t VX_MODEL_SHIPS_FIRST = VX_MODEL_SHIP_LEFT;
constexpr uint32_t VX_MODEL_SHIPS_LAST = VX_MODEL_SHIP_RIGHT;
// The left ship, hidden, is the point the camera works from beside the
// kneeling hero, in the hall and while the hall falls apart.
constexpr uint32_t VX_MODEL_CAMERA_ANCHOR = VX_MODEL_SHIP_LEFT;

// The rocks: the main spire and the rubble at its foot share one cell, a
// lone spire beside them, and the needle the camera skims.
constexpr uint32_t VX_MODEL_ROCK_MAIN_SPIRE = 207;
constexpr uint32_t VX_MODEL_ROCK_RUBBLE = 99;
constexpr uint32_t VX_MODEL_ROCK_LONE_SPIRE = 208;
constexpr uint32_t VX_MODEL_ROCK_NEEDLE = 98;

// The animals: running (with its dust) and standing.
constexpr uint32_t VX_MODEL_ANIMAL_RUNNING = 211;
constexpr uint32_t VX_MODEL_ANIMAL_STANDING = 212;

// The deckhands that hang below the lead ship: by both hands, and by one
// hand raising a spear.
constexpr uint32_t VX_MODEL_DECKHAND_HANGING = 213;
constexpr uint32_t VX_MODEL_DECKHAND_SPEAR = 214;

// The greetings' waving figures: the near one that flashes, and three of one
// file at three load scales, first..last small to large.
constexpr uint32_t VX_MODEL_GREETER_NEAR = 217;
constexpr uint32_t VX_MODEL_GREETER_SMALL = 220;
constexpr uint32_t VX_MODEL_GREETER_MIDDLE = 221;
constexpr uint32_t VX_MODEL_GREETER_LARGE = 222;
constexpr uint32_t VX_MODEL_GREETERS_FIRST = VX_MODEL_GREETER_SMALL;
constexpr uint32_t VX_MODEL_GREETERS_LAST = VX_MODEL_GREETER_LARGE;

// The hands reaching down over the two ribbons: the twisted one and the flat
// one that waves; a second flat ribbon at a small scale is loaded, never shown.
constexpr uint32_t VX_MODEL_HANDS = 231;
constexpr uint32_t VX_MODEL_RIBBON_TWISTED = 233;
constexpr uint32_t VX_MODEL_RIBBON_WAVING = 234;
constexpr uint32_t VX_MODEL_RIBBON_UNUSED = 216;

// The castle on its floating crag.
constexpr uint32_t VX_MODEL_CASTLE = 240;

// The round hall whose floor falls apart, the figure floating in it, and the
// figure far below that the floating one sinks towards.
constexpr uint32_t VX_MODEL_HALL = 230;
constexpr uint32_t VX_MODEL_FLOATER = 232;
constexpr uint32_t VX_MODEL_FIGURE_BELOW = 235;
