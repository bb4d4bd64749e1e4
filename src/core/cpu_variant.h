// Processor-variant hand-over: may start the build that suits this processor
// and end this one; switched off in this build (NOCPUSETECT).
#pragma once

#include <istream>

constexpr int VX_CPU_NAME = 1024;  // name text buffer: 1023 characters and the terminator

// Classifies the processor by its name text and, when a build file for its
// class is present in the working directory, starts it with "CHAIN", waits
// for it and exits with status 0. Returns only when no hand-over took place.
void AutodetectCpuAndReload();

// Where the hand-over takes its name text from: brvo_cpu_megnez, or a test's
// stand-in.
extern void (*vx_cpuNameSource)(char* buffer);


// The value of the first "model name" line of a /proc/cpuinfo text, at most
// 1023 characters and terminated; empty when there is none.
void vx_cpuinfoModelName(std::istream& cpuinfo, char* buffer);
