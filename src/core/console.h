// Console diagnostics and the error log (the clock is in frame_clock.h).
// Every console line follows one shape: a coloured "e_Int: " or "g_Int: "
// prefix, the message, and a bracketed result ("OK" / "HIBA" / "N/A") that
// ends in the same column. All console output goes through this module so
// that it knows whether the previous line is still open.
// Texts are given as ISO-8859-2 bytes and reach the console in its code page
// (Linux ISO-8859-2, Windows code page 852); the few lines given in the
// console's bytes already are written as they are (con_messageAsIs).
#pragma once

#include <cstdio>

// (The console colours, szincsere, have a body per platform: core/platform.h.)

// Appends text to "../INFO/hibakezel.txt" unchanged (created anew at the
// first message of a run, flushed after each message).
void hiba(const char* text);

// minutes * 60 + seconds.
double IdoAttszamit(int minutes, float seconds);

// ---- line convention ---------------------------------------------------------
constexpr int CON_MESSAGE_WIDTH = 66;  // messages with a result are padded to this

// Colour 2 and the prefix ("e_Int: ", "g_Int: " or "g_Int:"), preceded by a
// line break when the previous output left its line open.
void con_prefix(const char* prefix);
// Colour 3 and the message (printf-style, bounded).
void con_message(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// Colour 3 and the message, its bytes written as they are: for the start
// lines given in code page 852 on both platforms, and for the one line that
// stays ISO-8859-2 on Windows too.
void con_messageAsIs(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// Colour 3 and the message padded with blanks to CON_MESSAGE_WIDTH.
void con_messagePadded(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// "  [OK]" or "[HIBA]" so that both brackets end in one column; a line break
// follows when newline is set.
void con_result(bool ok, bool newline = true);
// " [N/A]" for a capability that does not apply to this platform.
void con_notApplicable(bool newline = true);
// " SIKERTELEN", the bell and a line break in colour 5, then back to colour 2.
void con_failed();
// Raw output (printf-style, bounded) that keeps the open-line state.
void con_printf(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// True when the last byte written did not end a line.
bool con_lineOpen();
