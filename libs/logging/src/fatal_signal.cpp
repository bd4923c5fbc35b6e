#include "logging/fatal_signal.hpp"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <mutex>

#include "logging/setup.hpp"

namespace logging {
namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// Everything the handler reads is prepared at installation.
char g_path[PATH_MAX] = {};  // the live log file; empty: standard error
char g_target[64] = {};
// Opened at installation: the line still lands somewhere when the path cannot
// be opened any more (no descriptor left, the directory gone).
int g_fallback_fd = STDERR_FILENO;
long g_utc_offset = 0;  // seconds east of UTC when installed
struct sigaction g_previous[NSIG] = {};
std::atomic<bool> g_line_written{false};
// A stack overflow leaves no stack to run the handler on.
alignas(16) char g_alternate_stack[64 * 1024];

const char* signal_name(int signal) {
  switch (signal) {
    case SIGSEGV:
      return "SIGSEGV";
    case SIGBUS:
      return "SIGBUS";
    case SIGFPE:
      return "SIGFPE";
    case SIGILL:
      return "SIGILL";
    case SIGABRT:
      return "SIGABRT";
  }
  return "signal";
}

// A fixed-size line builder: text and zero-padded decimals, never past its end.
struct Line {
  char bytes[256];
  std::size_t size = 0;

  void text(const char* s) {
    while (*s != '\0' && size < sizeof bytes) bytes[size++] = *s++;
  }
  void number(long value, int width) {
    char digits[24];
    int n = 0;
    unsigned long rest = value < 0 ? 0UL - static_cast<unsigned long>(value) : value;
    do {
      digits[n++] = static_cast<char>('0' + rest % 10);
      rest /= 10;
    } while (rest != 0 && n < static_cast<int>(sizeof digits));
    while (n < width && n < static_cast<int>(sizeof digits)) digits[n++] = '0';
    if (value < 0 && size < sizeof bytes) bytes[size++] = '-';
    while (n > 0 && size < sizeof bytes) bytes[size++] = digits[--n];
  }
};

// The log line's "[YYYY-MM-DD][HH:MM:SS]" in local time, by arithmetic alone
// (localtime_r takes locks); the offset is the one of the installation.
void stamp(Line& line) {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  long long seconds = static_cast<long long>(now.tv_sec) + g_utc_offset;
  long long days = seconds / 86400;
  long long of_day = seconds % 86400;
  if (of_day < 0) {
    of_day += 86400;
    --days;
  }
  // Civil date from days since 1970-01-01 (proleptic Gregorian).
  const long long z = days + 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const long long doe = z - era * 146097;
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  const long long day = doy - (153 * mp + 2) / 5 + 1;
  const long long month = mp < 10 ? mp + 3 : mp - 9;
  const long long year = yoe + era * 400 + (month <= 2 ? 1 : 0);
  line.text("[");
  line.number(static_cast<long>(year), 4);
  line.text("-");
  line.number(static_cast<long>(month), 2);
  line.text("-");
  line.number(static_cast<long>(day), 2);
  line.text("][");
  line.number(static_cast<long>(of_day / 3600), 2);
  line.text(":");
  line.number(static_cast<long>(of_day / 60 % 60), 2);
  line.text(":");
  line.number(static_cast<long>(of_day % 60), 2);
  line.text("]");
}

void write_all(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
}

void write_line(int signal) {
  const int saved_errno = errno;
  Line line;
  stamp(line);
  line.text("[");
  line.text(g_target);
  line.text("][ERROR] Fatal signal ");
  line.text(signal_name(signal));
  line.text(" (");
  line.number(signal, 1);
  line.text(")\n");
  // By path first: the file may have been rotated since installation.
  int fd = g_path[0] != '\0' ? ::open(g_path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666) : -1;
  write_all(fd >= 0 ? fd : g_fallback_fd, line.bytes, line.size);
  if (fd >= 0) ::close(fd);
  errno = saved_errno;
}

void on_fatal_signal(int signal, siginfo_t* info, void*) {
  // Two threads crashing together leave one line.
  if (!g_line_written.exchange(true)) write_line(signal);
  ::sigaction(signal, &g_previous[signal], nullptr);
  // A fault of the processor happens again when the handler returns, now
  // under the earlier disposition, with its own address and its own core
  // dump; a signal sent by a process (kill, raise, abort) is sent again.
  if (info == nullptr || info->si_code <= 0) ::raise(signal);
}

}  // namespace

void log_fatal_signals(std::string_view target) {
  static std::once_flag once;
  std::call_once(once, [target] {
    std::size_t n = std::min(target.size(), sizeof g_target - 1);
    std::memcpy(g_target, target.data(), n);
    if (auto path = log_file(); path && path->native().size() < sizeof g_path) {
      std::memcpy(g_path, path->c_str(), path->native().size() + 1);
      int fd = ::open(g_path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
      if (fd >= 0) g_fallback_fd = fd;
    }
    std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) != nullptr) g_utc_offset = local.tm_gmtoff;

    stack_t stack{};
    stack.ss_sp = g_alternate_stack;
    stack.ss_size = sizeof g_alternate_stack;
    ::sigaltstack(&stack, nullptr);

    struct sigaction action {};
    action.sa_sigaction = on_fatal_signal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int signal : kFatalSignals) ::sigaction(signal, &action, &g_previous[signal]);
  });
}

}  // namespace logging
