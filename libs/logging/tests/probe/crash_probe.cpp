// A process that logs like the launcher and then dies of the signal named by
// its second argument: "segv" (a write to a page it may not touch), "ill" (a trap
// instruction), "abort", or "bus"/"fpe" (sent to itself). With a third
// argument "rotated" it first logs enough for the log file to rotate.

#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "logging/fatal_signal.hpp"
#include "logging/setup.hpp"

// Under AddressSanitizer the fatal signals stay with the program's own handler,
// as in a build without it: that handler is what the probe shows.
extern "C" const char* __asan_default_options() {
  return "handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0:handle_abort=0";
}

int main(int argc, char* argv[]) {
  if (argc < 3) return 2;
  // The test's crashes leave no core files behind.
  rlimit no_core{0, 0};
  setrlimit(RLIMIT_CORE, &no_core);

  logging::init(argv[1]);
  logging::log_fatal_signals("crash_probe");
  logging::info("crash_probe", "about to crash");
  if (argc > 3 && std::string_view(argv[3]) == "rotated") {
    const std::string filler(1000, 'f');
    for (int i = 0; i < 60; ++i) logging::info("crash_probe", "{}", filler);
  }

  const std::string_view how = argv[2];
  if (how == "segv") {
    // A page with no access rather than a null pointer, which the undefined
    // behaviour sanitizer stops before the store faults. Both volatile: the
    // address is read at run time and the store is kept.
    void* page = ::mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (page == MAP_FAILED) return 4;
    volatile int* volatile forbidden = static_cast<int*>(page);
    *forbidden = 1;
  } else if (how == "ill") {
    __builtin_trap();
  } else if (how == "abort") {
    std::abort();
  } else if (how == "bus") {
    raise(SIGBUS);
  } else if (how == "fpe") {
    raise(SIGFPE);
  }
  return 3;
}
