#include "launch/watcher.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <string>

#include "logging/log.hpp"
#include "process.hpp"
#include "shared/utf8.hpp"

namespace launch {
namespace {

constexpr std::string_view kTarget = "launch";
constexpr std::size_t kBufferSize = 8192;

bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

std::string ascii_lower(std::string_view text) {
  std::string out(text);
  std::ranges::transform(out, out.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

void handle_line(std::string_view raw, const WatcherState& state) {
  const std::string decoded = shared::utf8::lossy(raw);
  const std::string_view line = shared::utf8::trim(decoded);
  logging::debug(kTarget, "[{}] {}", state.pid, line);
  for (const auto& step : steps_for_line(line)) {
    if (step.kind() == LaunchStep::Kind::LwjglFound) {
      logging::info(kTarget, "Found LWJGL version, the game seems to have started successfully.");
    }
    state.reporter->report(step);
    if (step.kind() != LaunchStep::Kind::UserSet) state.start->mark_started();
  }
}

}  // namespace

void GameStart::mark_started() {
  started_.store(true);
  std::lock_guard lock(mutex_);
  changed_.notify_all();
}

void GameStart::mark_exited(std::optional<int> status) {
  std::lock_guard lock(mutex_);
  exited_ = true;
  status_ = status;
  changed_.notify_all();
}

GameStart::WaitResult GameStart::wait(std::chrono::steady_clock::duration limit,
                                      std::stop_token stop) {
  std::unique_lock lock(mutex_);
  changed_.wait_for(lock, stop, limit, [this] { return started_.load() || exited_; });
  if (started_.load()) return {Outcome::Started, std::nullopt};
  if (exited_) return {Outcome::Exited, status_};
  if (stop.stop_requested()) return {Outcome::Stopped, std::nullopt};
  return {Outcome::TimedOut, std::nullopt};
}

std::optional<int> GameStart::wait_for_exit() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return exited_; });
  return status_;
}

std::vector<LaunchStep> steps_for_line(std::string_view line) {
  std::vector<LaunchStep> steps;
  if (contains(line, "Setting user:")) steps.push_back(LaunchStep::user_set());
  if (contains(ascii_lower(line), "lwjgl version")) steps.push_back(LaunchStep::lwjgl_found());
  if (contains(line, "OpenAL initialized")) steps.push_back(LaunchStep::open_al_ready());
  if ((contains(line, "Created") && contains(line, "textures") && contains(line, "-atlas")) ||
      contains(line, "Found animation info")) {
    steps.push_back(LaunchStep::game_started());
  }
  return steps;
}

void watch_game_output(WatcherState state) {
  std::string pending;
  char buffer[kBufferSize];
  for (;;) {
    ssize_t n = ::read(state.stdout_fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;  // the end of the output, or a read failure
    pending.append(buffer, static_cast<std::size_t>(n));
    std::size_t start = 0;
    for (std::size_t end; (end = pending.find('\n', start)) != std::string::npos; start = end + 1) {
      handle_line(std::string_view(pending).substr(start, end - start), state);
    }
    pending.erase(0, start);
  }
  if (!pending.empty()) handle_line(pending, state);
  ::close(state.stdout_fd);

  auto status = process::wait(state.pid);
  if (!status) {
    logging::error(kTarget, "Could not get Minecrafr exit code");
    state.start->mark_exited(std::nullopt);
    return;
  }
  const bool success = WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
  if (success) {
    logging::info(kTarget, "Minecraft exits with error code {}", process::describe_status(*status));
  } else {
    logging::error(kTarget, "Minecraft exits with error code {}",
                   process::describe_status(*status));
  }
  state.start->mark_exited(*status);
}

}  // namespace launch
