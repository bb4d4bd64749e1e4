// Overlays: textured 2-D quads in screen-fraction coordinates (origin top
// left, y downwards), moved and faded per frame. Numbers 0..1023; a number
// outside the table is ignored by every function.
#pragma once

#include <cstdint>

// Creates overlay n: position, size, texture by file name, colour, alpha, blend mode; shown, not moving.
void AtfedesCsinal(unsigned n, float x, float y, float w, float h, const char* name, float r, float g,
                   float b, float a, char mode);
// Creates overlay n white, opaque, additive (blend mode 0).
void AtfedesCsinalQ(unsigned n, float x, float y, float w, float h, const char* name);
// Starts a move to (x, y) and a fade to (r, g, b) at speed units per second; -1 keeps a colour target.
void AtfedesIdeMozgat(unsigned n, float x, float y, float speed, float r, float g, float b);
// Puts overlay n at (x, y) at once; a running move ends.
void AtfedesHelye(unsigned n, float x, float y);
// Sets the colour and alpha at once; a running fade ends.
void AtfedesSzine(unsigned n, float r, float g, float b, float a);
// Sets the size.
void AtfedesSzelessege(unsigned n, float w, float h);
// Sets the visible flag (0 hidden).
void AtfedesLatszik(unsigned n, int v);
// Hides overlay n and resets its blend mode to 0; everything else stays.
void AtfedesTorol(unsigned n);
// Hides overlays 0..255 (256..1023 stay).
void MindenAtfedesTorol();
// Alpha := mean of the current red, green and blue.
void enginlvlAtfedesAlfaKompenzalMost(unsigned n);
// Current position and size (0 for a number outside the table).
float AtfedesHelyeX(unsigned n);
float AtfedesHelyeY(unsigned n);
float AtfedesMereteX(unsigned n);
float AtfedesMereteY(unsigned n);
float AtfedesSzelessegeX(unsigned n);
float AtfedesSzelessegeY(unsigned n);

// The per-frame overlay pass. Leaves the 2-D projection and model-view
// pushed and loaded for the text pass; the frame function pops them.
void AtfedesekMegjelenit();

// ---- the overlay table ----------------------------------------------------------------
constexpr int MAX_ATFEDES = 1024;
// Overlay words; x and y are the top-left corner in screen fractions.
constexpr int VX_OVERLAY_X = 0;
constexpr int VX_OVERLAY_Y = 1;
constexpr int VX_OVERLAY_RED = 2;
constexpr int VX_OVERLAY_GREEN = 3;
constexpr int VX_OVERLAY_BLUE = 4;
constexpr int VX_OVERLAY_ALPHA = 5;
constexpr int VX_OVERLAY_TARGET_X = 6;
constexpr int VX_OVERLAY_TARGET_Y = 7;
constexpr int VX_OVERLAY_SPEED = 8;      // of the move and the colour fade, per second
constexpr int VX_OVERLAY_WIDTH = 9;
constexpr int VX_OVERLAY_HEIGHT = 10;
constexpr int VX_OVERLAY_TARGET_RED = 11;
constexpr int VX_OVERLAY_TARGET_GREEN = 12;
constexpr int VX_OVERLAY_TARGET_BLUE = 13;
extern float AtfedesekInf[MAX_ATFEDES][14];
constexpr int VX_OVERLAY_VISIBLE = 0;  // AtfedesekInfS: visible flag
constexpr int VX_OVERLAY_TEXTURE = 1;  // and texture slot, 0 none
extern uint16_t AtfedesekInfS[MAX_ATFEDES][2];
extern uint8_t AtfedesekAttetszoseg[MAX_ATFEDES]; // blend mode 0..5
