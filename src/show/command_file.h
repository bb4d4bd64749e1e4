// The command-file interface through which another program drives the
// engine: it writes one command into "engine.in", the engine reads, deletes
// and performs it and writes a query's answer into "engine.out". Also the
// line state of the running scripts and its two small steps.
#pragma once

#include <cstdint>

constexpr int MAX_SCRIPT = 64;
extern uint32_t JelenlegiSor[MAX_SCRIPT];  // current line of each running script
extern uint32_t ScriptSzamlaloOssz;        // running scripts minus one (at most 63)
extern uint32_t SorOssz;                   // total lines

extern uint8_t mindenkeppensyncel;  // 1: non-blocking (a frame every 51st call); 0: wait for a command
extern uint32_t osszesframe;        // calls counted in non-blocking mode

// Performs at most one command of "engine.in"; 1 when a frame is due.
int FileScriptMainLoop();
// Script step: every running script moves on by one line; the totals restart.
void SCRIPTRENDSZER_LEP();
// An empty step.
void KONrendszerFeldolgoz();

// Steps of the line-of-fire queries at most: the queries test every model
// at each step, so a step count from the file cannot stall the engine.
constexpr uint32_t VX_COMMAND_MAX_FIRE_STEPS = 10000;

// How long a reply that cannot be put in place as "engine.out" is retried
// (seconds; tests shorten it) before one error line is logged and the
// engine goes on.
extern double vx_replyOpenSeconds;
