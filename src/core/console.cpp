// Console colours and line convention and the error log.
#include "core/console.h"

#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstring>
#include <ctime>

#include "core/platform.h"

namespace {

struct ConsoleState {
    bool lineOpen;   // the last byte written was not '\n'
    bool asIs;       // the text is in the console's code page already
    FILE* errorLog;  // "../INFO/hibakezel.txt", opened at the first message
};
ConsoleState con = {false, false, nullptr};

// Writes bytes to stdout, in the console's code page, and remembers whether
// the line is left open.
void conWrite(const char* s, size_t n) {
    if (n == 0) return;
    char buf[1024];
    for (size_t done = 0; done < n;) {
        const size_t k = n - done < sizeof buf ? n - done : sizeof buf;
        memcpy(buf, s + done, k);
        if (!con.asIs) vx_toConsoleCodePage(buf, k);
        fwrite(buf, 1, k, stdout);
        done += k;
    }
    con.lineOpen = s[n - 1] != '\n';
    // A file or pipe gets each line as it ends, not when the buffer fills
    // (a run ended by a signal never flushes the buffer).
    if (memchr(s, '\n', n)) fflush(stdout);
}

void conWrite(const char* s) { conWrite(s, strlen(s)); }

void conVprintf(const char* fmt, va_list ap, int padTo) {
    char buf[1024];
    int n = vsnprintf(buf, sizeof buf, fmt, ap);
    if (n < 0) return;
    size_t len = static_cast<size_t>(n) < sizeof buf ? static_cast<size_t>(n) : sizeof buf - 1;
    conWrite(buf, len);
    for (int i = static_cast<int>(len); i < padTo; ++i) conWrite(" ", 1);
}

}  // namespace

void hiba(const char* text) {
    if (!con.errorLog) {
        con.errorLog = fopen(vx_errorLogPath, "w");
        if (!con.errorLog) return;  // dropped; the next message tries again
    }
    fputs(text, con.errorLog);  // data, never a format
    fflush(con.errorLog);
}

double IdoAttszamit(int minutes, float seconds) {
    return minutes * 60.0 + seconds;
}

void con_prefix(const char* prefix) {
    szincsere(2);
    if (con.lineOpen) conWrite("\n", 1);
    conWrite(prefix);
}

void con_message(const char* fmt, ...) {
    szincsere(3);
    va_list ap;
    va_start(ap, fmt);
    conVprintf(fmt, ap, 0);
    va_end(ap);
}

void con_messageAsIs(const char* fmt, ...) {
    szincsere(3);
    con.asIs = true;
    va_list ap;
    va_start(ap, fmt);
    conVprintf(fmt, ap, 0);
    va_end(ap);
    con.asIs = false;
}

void con_messagePadded(const char* fmt, ...) {
    szincsere(3);
    va_list ap;
    va_start(ap, fmt);
    conVprintf(fmt, ap, CON_MESSAGE_WIDTH);
    va_end(ap);
}

void con_result(bool ok, bool newline) {
    szincsere(2);
    if (ok) {
        conWrite("  [");
        szincsere(6);
        conWrite("OK");
    } else {
        conWrite("[");
        szincsere(5);
        conWrite("HIBA");
    }
    szincsere(2);
    conWrite("]");
    if (newline) conWrite("\n", 1);
}

void con_notApplicable(bool newline) {
    szincsere(2);
    conWrite(" [N/A]");
    if (newline) conWrite("\n", 1);
}

void con_failed() {
    szincsere(5);
    conWrite(" SIKERTELEN\a\n");
    szincsere(2);
}

void con_printf(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    conVprintf(fmt, ap, 0);
    va_end(ap);
}

bool con_lineOpen() { return con.lineOpen; }
