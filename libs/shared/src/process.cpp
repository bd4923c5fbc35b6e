/*
 * Starts child processes, waits for them and moves bytes through their pipes. spawn plans the
 * three standard streams, launches the program and returns a Child that owns the process id and
 * our pipe ends. A Child still holding its process id when destroyed kills and reaps the process,
 * so a caller that wants it to live on must call release. Output has to be read before
 * Child::wait, which closes the pipes first. The calls that can block on the child are repeated
 * when a signal interrupts them.
 */
#include "shared/process.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <thread>
#include <utility>

#include "shared/utf8.hpp"

extern char** environ;

namespace shared::process {
namespace {

// Owns the spawn set-up: file actions and the signal reset.
struct SpawnSetup {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;

  SpawnSetup() {
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    // Every signal back to its default action (SIG_IGN survives exec otherwise,
    // SIGPIPE above all) and nothing blocked.
    sigset_t defaults, empty;
    sigfillset(&defaults);
    sigemptyset(&empty);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setsigmask(&attributes, &empty);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  }
  ~SpawnSetup() {
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
  }
  // A copy would destroy the same actions and attributes twice.
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;
};

// Sets up one standard stream of the child; our end of a pipe goes to `ours`.
// Both ends are close-on-exec: only the duplicate on `target` reaches the child.
std::expected<void, std::error_code> plan_stream(SpawnSetup& setup, Stdio how, int target,
                                                 UniqueFd& ours, UniqueFd& theirs) {
  // For a value other than Null or Pipe no action is added, and the child keeps the parent's
  // stream.
  if (how == Stdio::Null) {
    posix_spawn_file_actions_addopen(&setup.actions, target, "/dev/null",
                                     target == STDIN_FILENO ? O_RDONLY : O_WRONLY, 0);
  } else if (how == Stdio::Pipe) {
    int fds[2] = {-1, -1};
    if (::pipe2(fds, O_CLOEXEC) != 0) return std::unexpected(last_error());
    // The child reads its standard input and writes the other two, so for input we keep the write
    // end fds[1], otherwise the read end fds[0].
    const bool input = target == STDIN_FILENO;
    ours.reset(input ? fds[1] : fds[0]);
    theirs.reset(input ? fds[0] : fds[1]);
    posix_spawn_file_actions_adddup2(&setup.actions, theirs.get(), target);
  }
  return {};
}

// Inherited entries come first, without those whose name is overridden, so an override never
// stands beside the old value.
std::vector<std::string> child_environment(const EnvOverrides& overrides) {
  std::vector<std::string> env;
  for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
    std::string_view text(*entry);
    std::string_view name = text.substr(0, text.find('='));
    bool replaced = false;
    for (const auto& [key, value] : overrides) replaced = replaced || key == name;
    if (!replaced) env.emplace_back(text);
  }
  for (const auto& [key, value] : overrides) env.push_back(key + "=" + value);
  return env;
}

// The pointers lead into `texts`, which must outlive them unchanged. The null at the end is what
// exec expects.
std::vector<char*> pointers(std::vector<std::string>& texts) {
  std::vector<char*> out;
  for (auto& text : texts) out.push_back(text.data());
  out.push_back(nullptr);
  return out;
}

void reap(pid_t pid) {
  while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace

// Empty when the child was ended by a signal; signal() covers that case.
std::optional<int> ExitStatus::code() const {
  if (WIFEXITED(raw)) return WEXITSTATUS(raw);
  return std::nullopt;
}

std::optional<int> ExitStatus::signal() const {
  if (WIFSIGNALED(raw)) return WTERMSIG(raw);
  return std::nullopt;
}

// A child ended by signal 9 gives "signal: 9 (SIGKILL)". The name is left out where the C library
// has none for the number.
std::string describe(ExitStatus status) {
  if (auto signal = status.signal()) {
    const char* name = sigabbrev_np(*signal);
    return "signal: " + std::to_string(*signal) +
           (name ? " (SIG" + std::string(name) + ")" : std::string());
  }
  return "exit status: " + std::to_string(status.code().value_or(status.raw));
}

Child::Child(pid_t pid, UniqueFd in, UniqueFd out, UniqueFd err)
    : pid_(pid), in_(std::move(in)), out_(std::move(out)), err_(std::move(err)) {}

// The source is left with -1, so its destructor does not kill the process that has moved here.
Child::Child(Child&& other) noexcept
    : pid_(std::exchange(other.pid_, -1)),
      in_(std::move(other.in_)),
      out_(std::move(other.out_)),
      err_(std::move(other.err_)) {}

Child& Child::operator=(Child&& other) noexcept {
  if (this != &other) {
    // The process held so far is ended and reaped before its id is overwritten; otherwise it would
    // be lost as a zombie.
    kill();
    pid_ = std::exchange(other.pid_, -1);
    in_ = std::move(other.in_);
    out_ = std::move(other.out_);
    err_ = std::move(other.err_);
  }
  return *this;
}

Child::~Child() {
  kill();
}

void Child::kill() {
  in_.reset();
  out_.reset();
  err_.reset();
  // The guard matters: kill() with -1 would signal every process we may signal. It also lets this
  // method run again after the process is gone.
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    // SIGKILL cannot be caught, so this wait for the exit status is normally short.
    reap(std::exchange(pid_, -1));
  }
}

// From here on the caller has to reap the process. The pipes stay with this object and close with
// it.
pid_t Child::release() {
  return std::exchange(pid_, -1);
}

std::expected<ExitStatus, std::error_code> Child::wait() {
  // Closing first avoids a deadlock: a child reading its input sees the end, and one writing to a
  // full pipe fails instead of blocking forever.
  in_.reset();
  out_.reset();
  err_.reset();
  if (pid_ <= 0) return std::unexpected(std::make_error_code(std::errc::no_child_process));
  auto status = process::wait(pid_);
  // The id may be reused once reaped, so it is forgotten. After a failed wait it stays, and the
  // destructor still kills the process.
  if (status) pid_ = -1;
  return status;
}

// Never blocks and leaves the pipes open. An empty optional means the child is still running; once
// a status has been returned, a further call reports no_child_process.
std::expected<std::optional<ExitStatus>, std::error_code> Child::try_wait() {
  if (pid_ <= 0) return std::unexpected(std::make_error_code(std::errc::no_child_process));
  for (;;) {
    int raw = 0;
    const pid_t waited = ::waitpid(pid_, &raw, WNOHANG);
    if (waited == pid_) {
      pid_ = -1;
      return ExitStatus{raw};
    }
    if (waited == 0) return std::nullopt;
    if (errno != EINTR) return std::unexpected(last_error());
  }
}

std::expected<Child, std::error_code> spawn(const std::vector<std::string>& argv, Streams streams,
                                            const EnvOverrides& env) {
  if (argv.empty()) return std::unexpected(std::make_error_code(std::errc::invalid_argument));
  std::vector<char*> raw;
  // The pointers lead into argv, which outlives the call; the cast only satisfies the C signature.
  for (const auto& arg : argv) raw.push_back(const_cast<char*>(arg.c_str()));
  raw.push_back(nullptr);

  SpawnSetup setup;
  // The child's ends must stay open until the spawn. They close when this function returns, and
  // without that our reader would never see the end of the output.
  std::array<UniqueFd, 3> ours, theirs;
  const std::array<Stdio, 3> how = {streams.in, streams.out, streams.err};
  // These actions have to be queued before the closefrom below: the child runs them in order, and
  // closefrom shuts the original pipe ends.
  for (int target = 0; target < 3; ++target) {
    if (auto planned = plan_stream(setup, how[target], target, ours[target], theirs[target]);
        !planned) {
      return std::unexpected(planned.error());
    }
  }
  // Descriptors opened without close-on-exec elsewhere in the process stay ours.
  posix_spawn_file_actions_addclosefrom_np(&setup.actions, 3);
  char** environment = environ;
  // Both vectors are declared outside the block because `environment` points into them during the
  // spawn.
  std::vector<std::string> overridden;
  std::vector<char*> overridden_pointers;
  if (!env.empty()) {
    overridden = child_environment(env);
    overridden_pointers = pointers(overridden);
    environment = overridden_pointers.data();
  }
  pid_t pid = -1;
  const int rc =
      ::posix_spawnp(&pid, raw[0], &setup.actions, &setup.attributes, raw.data(), environment);
  // posix_spawnp returns the error number; errno is not where to look.
  if (rc != 0) return std::unexpected(errno_code(rc));
  return Child(pid, std::move(ours[0]), std::move(ours[1]), std::move(ours[2]));
}

std::expected<ExitStatus, std::error_code> wait(pid_t pid) {
  int raw = 0;
  for (;;) {
    if (::waitpid(pid, &raw, 0) == pid) return ExitStatus{raw};
    if (errno != EINTR) return std::unexpected(last_error());
  }
}

// For a process given up with Child::release, so that it leaves no zombie and the caller need not
// wait.
void reap_in_background(pid_t pid) {
  try {
    std::thread([pid] { (void)wait(pid); }).detach();
  } catch (const std::system_error&) {
    // Without a thread it stays a zombie until the launcher exits; harmless.
  }
}

bool write_all(int fd, std::string_view bytes) {
  // SIGPIPE is blocked on this thread while writing; one raised by a reader
  // that has gone is taken off again before the mask is restored.
  sigset_t pipe_only, old;
  sigemptyset(&pipe_only);
  sigaddset(&pipe_only, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipe_only, &old);
  bool ok = true;
  int error = 0;
  // A pipe may take only part of the bytes; the loop goes on with the rest.
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      error = errno;
      break;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  // If the caller had SIGPIPE blocked already, a pending one may be the caller's and is left
  // alone.
  if (error == EPIPE && !sigismember(&old, SIGPIPE)) {
    // A zero timeout only collects a signal already pending, without waiting for one.
    timespec zero{};
    while (::sigtimedwait(&pipe_only, nullptr, &zero) < 0 && errno == EINTR) {
    }
  }
  pthread_sigmask(SIG_SETMASK, &old, nullptr);
  return ok;
}

// Returns at end of file, which on a pipe comes only when every write end is closed. An error
// drops what was read so far.
std::expected<std::string, std::error_code> read_all(int fd) {
  std::string out;
  std::array<char, 4096> buffer;
  while (true) {
    ssize_t n = ::read(fd, buffer.data(), buffer.size());
    if (n == 0) return out;
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::unexpected(last_error());
    }
    out.append(buffer.data(), static_cast<std::size_t>(n));
  }
}

// Calls on_line for each line, blank ones included, without its line end. The view passed is valid
// only during the call, since the buffer is reused.
std::expected<void, std::error_code> read_lines(
    int fd, const std::function<void(std::string_view)>& on_line, std::size_t max_line) {
  std::array<char, 8192> buffer;
  std::string line;
  bool cut = false;  // the current line reached `max_line`; the rest is dropped
  auto emit = [&] {
    if (cut) {
      // Never end on part of a character: drop a sequence the cut left unfinished.
      for (std::size_t back = 1; back <= 3 && back <= line.size(); ++back) {
        const std::size_t start = line.size() - back;
        if ((static_cast<unsigned char>(line[start]) & 0xC0) == 0x80) continue;
        if (utf8::valid_prefix(std::string_view(line).substr(start)).cut) line.resize(start);
        break;
      }
    } else if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    if (!utf8::is_valid(line)) line = utf8::lossy(line);
    on_line(line);
    line.clear();
    cut = false;
  };
  for (;;) {
    const ssize_t n = ::read(fd, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::unexpected(last_error());
    if (n == 0) break;
    for (std::string_view chunk(buffer.data(), static_cast<std::size_t>(n)); !chunk.empty();) {
      const auto end = chunk.find('\n');
      const std::string_view piece = chunk.substr(0, end);
      // The line never grows past max_line, so this cannot wrap below zero. A carriage return
      // counts towards the limit too.
      const std::size_t room = max_line - line.size();
      if (piece.size() > room) cut = true;
      line.append(piece.substr(0, room));
      // No line end in this chunk: the line stays unfinished and the next read continues it.
      if (end == std::string_view::npos) break;
      emit();
      chunk.remove_prefix(end + 1);
    }
  }
  // The last line may lack its line end.
  if (!line.empty()) emit();
  return {};
}

}  // namespace shared::process
