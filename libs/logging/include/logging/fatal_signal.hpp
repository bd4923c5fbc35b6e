#pragma once
// The last word of a crashing process. After `init`, a fatal signal (SIGSEGV,
// SIGBUS, SIGFPE, SIGILL, SIGABRT) first writes one line naming it to the log,
// in the log's own line format, and then ends the process as the signal would
// have (exit status and core dump unchanged). The handler only uses calls that
// are safe in a signal handler: no allocation, no lock, no formatting library.

#include <string_view>

namespace logging {

// Installs the handlers, once; `target` names the line's target (at most 63
// bytes are kept). Without a log file the line goes to standard error.
void log_fatal_signals(std::string_view target);

}  // namespace logging
