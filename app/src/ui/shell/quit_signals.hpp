#pragma once
// SIGTERM, SIGINT and SIGHUP (a log-out, `kill`, a service manager, Ctrl+C in
// a terminal) end the run the way closing the window does, without its
// questions: the event loop returns and every shut-down step of the program
// entry runs, so an edit still waiting for its write is kept and the
// temporary directory goes. While the data moves to another folder the run
// ends once the move is over, and the window says so meanwhile. A second
// such signal ends the process at once, as if nothing had been installed.

namespace ui::shell {

// Installs the handlers, once; the application object must exist. A signal
// that comes before the event loop runs ends it as soon as it starts.
void quit_on_termination_signals();

}  // namespace ui::shell
