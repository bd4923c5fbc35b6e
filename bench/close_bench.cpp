// Closing the launcher's window to the end of its process, against the same
// for quick_rectangle, the one-rectangle Qt Quick program. Median of five
// interleaved runs of each, and the ratio. Before each close, the start of the
// process to its window being mapped (listed by the window manager and
// viewable), against the same for quick_rectangle.
//
// Both run on an X display with a window manager (openbox; the bench starts
// one of its own, on a session bus of its own, when no display is set). The
// close is the window manager's close request (`wmctrl -c`): in the launcher it
// takes the same path as the title bar's close button, through the window's
// close rule (its closing handler) to the end of the event loop and the
// shut-down steps.
//
// The launcher starts from a fresh home as a player finds it after set-up: the
// game view with its animated background and music playing (ALSA's file
// plug-in over the null device, so no sound card is needed). A program is
// ready to be closed once its window is managed and shows its content: Qt's
// render-loop timing lines on standard error count the frames (the launcher's
// first one is the empty frame of the window's first exposure, so it waits for
// three), and the launcher's music output has written samples.

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "music/session.hpp"
#include "pelmo_build_paths.h"
#include "testing/audio.hpp"
#include "testing/fixtures.hpp"
#include "x_display.hpp"

extern char** environ;

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

namespace {

constexpr int kRounds = 5;
constexpr auto kLimit = 60s;
constexpr auto kPollPause = 10ms;  // while waiting for the window to be ready
// The threaded render loop writes "frame rendered in", the basic one "Frame rendered with".
constexpr std::string_view kFrameLines[] = {"frame rendered", "Frame rendered"};

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "close_bench: %s\n", what.c_str());
  std::exit(1);
}

double millis(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

double median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

// The display's client list, read straight from the X server: polling it costs
// a round trip, not a process start as wmctrl does.
class Display {
 public:
  Display() : connection_(xcb_connect(nullptr, nullptr)) {
    if (xcb_connection_has_error(connection_)) fail("cannot open the X display");
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    client_list_ = atom("_NET_CLIENT_LIST");
    pid_ = atom("_NET_WM_PID");
  }
  ~Display() { xcb_disconnect(connection_); }
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  // Whether a viewable window of process `pid` is on the window manager's list.
  bool mapped(pid_t pid) {
    for (xcb_window_t window : cardinals<xcb_window_t>(root_, client_list_, XCB_ATOM_WINDOW)) {
      const auto pids = cardinals<std::uint32_t>(window, pid_, XCB_ATOM_CARDINAL);
      if (pids.empty() || pids.front() != static_cast<std::uint32_t>(pid)) continue;
      auto* attributes = xcb_get_window_attributes_reply(
          connection_, xcb_get_window_attributes(connection_, window), nullptr);
      const bool viewable =
          attributes != nullptr && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
      std::free(attributes);
      if (viewable) return true;
    }
    return false;
  }

 private:
  xcb_atom_t atom(const char* name) {
    auto* reply = xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, std::strlen(name), name), nullptr);
    if (reply == nullptr) fail(std::string("no atom ") + name);
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
  }
  template <class T>
  std::vector<T> cardinals(xcb_window_t window, xcb_atom_t property, xcb_atom_t type) {
    auto* reply = xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, property, type, 0, 4096), nullptr);
    std::vector<T> out;
    if (reply != nullptr && reply->format == 32) {
      const auto* values = static_cast<const T*>(xcb_get_property_value(reply));
      out.assign(values, values + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return out;
  }

  xcb_connection_t* connection_;
  xcb_window_t root_ = 0;
  xcb_atom_t client_list_ = 0;
  xcb_atom_t pid_ = 0;
};

// A program under test; standard error goes to a file, so a chatty child never
// blocks on a full pipe.
class Program {
 public:
  Program(const std::string& binary, fs::path log) : log_(std::move(log)) {
    started_ = Clock::now();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log_.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::string arg0 = binary;
    char* argv[] = {arg0.data(), nullptr};
    const int rc = posix_spawn(&pid_, binary.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) fail("cannot start " + binary);
    exit_fd_ = static_cast<int>(::syscall(SYS_pidfd_open, pid_, 0));  // readable once it ends
    if (exit_fd_ < 0) fail("pidfd_open failed");
  }
  ~Program() {
    if (!reaped_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    ::close(exit_fd_);
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  std::string output() const {
    return fs::exists(log_) ? pelmo_testing::read_file(log_) : std::string();
  }
  int frames_rendered() const {
    const std::string seen = output();
    int frames = 0;
    for (auto line : kFrameLines) {
      for (auto at = seen.find(line); at != std::string::npos; at = seen.find(line, at + 1)) {
        ++frames;
      }
    }
    return frames;
  }

  // The id of the window this process shows, once the window manager lists it.
  std::optional<std::string> managed_window() const {
    std::istringstream lines(pelmo_testing::run_command("wmctrl -lp 2>/dev/null").out);
    std::string id, desktop, pid, rest;
    while (lines >> id >> desktop >> pid && std::getline(lines, rest)) {
      if (pid == std::to_string(pid_)) return id;
    }
    return std::nullopt;
  }

  // Start of the process to its window being mapped.
  double mapped_after(Display& display) const {
    const auto end = Clock::now() + kLimit;
    while (!display.mapped(pid_)) {
      if (Clock::now() > end) fail("the window was never mapped:\n" + output());
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return millis(Clock::now() - started_);
  }

  // When the process ended; fails unless it ended with status 0.
  Clock::time_point wait_for_exit() {
    pollfd p{exit_fd_, POLLIN, 0};
    const int ready = ::poll(&p, 1, static_cast<int>(std::chrono::milliseconds(kLimit).count()));
    const auto ended = Clock::now();
    if (ready != 1) fail("the program did not end after its window was closed:\n" + output());
    int status = 0;
    ::waitpid(pid_, &status, 0);
    reaped_ = true;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      fail("the program ended with status " + std::to_string(status) + ":\n" + output());
    }
    return ended;
  }

 private:
  fs::path log_;
  Clock::time_point started_;
  pid_t pid_ = -1;
  int exit_fd_ = -1;
  bool reaped_ = false;
};

// The close request to the ready window, to the end of the process.
double close_to_exit(Program& program, int frames, const std::function<bool()>& ready) {
  std::optional<std::string> window;
  const auto end = Clock::now() + kLimit;
  while (!(window = program.managed_window()) || program.frames_rendered() < frames || !ready()) {
    if (Clock::now() > end) fail("the window did not get ready:\n" + program.output());
    std::this_thread::sleep_for(kPollPause);
  }
  const auto asked = Clock::now();
  if (pelmo_testing::run_command("wmctrl -i -c " + *window).status != 0) fail("wmctrl failed");
  return millis(program.wait_for_exit() - asked);
}

// A home after set-up, with one track playing from the start.
fs::path prepare_launcher_home(const pelmo_testing::TempHome& home) {
  const fs::path launcher_dir = home.data_home() / "pelmo";
  const fs::path music_dir = launcher_dir / "music";
  fs::create_directories(music_dir);
  pelmo_testing::write_file(launcher_dir / "config.toml",
                            "setup_completed = true\nauto_update = false\n\n"
                            "[music]\nenabled = true\nresume_on_startup = true\n");
  const auto track = pelmo_testing::write_clip(music_dir, pelmo_testing::Clip::quiet_200, "a.wav");
  pelmo_testing::write_file(music::session::session_file_path(launcher_dir),
                            music::session::serialize({track.string(), 0.0}));
  const fs::path capture = home.root() / "music.raw";
  pelmo_testing::asoundrc_file_sink(home.home(), capture);
  return capture;
}

bool grew(const fs::path& file) {
  std::error_code ec;
  const auto size = fs::file_size(file, ec);
  return !ec && size > 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (!run_on_an_x_display(argc, argv, PELMO_WITH_X_SERVER)) return 1;
  ::setenv("QT_QPA_PLATFORM", "xcb", 1);
  ::setenv("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop.debug=true", 1);
  ::setenv("QT_FORCE_STDERR_LOGGING", "1", 1);

  Display display;
  std::vector<double> reference, launcher, reference_map, launcher_map;
  for (int round = 0; round < kRounds; ++round) {
    {
      pelmo_testing::TempHome home;
      Program program(QUICK_RECTANGLE_BINARY, home.root() / "stderr.txt");
      reference_map.push_back(program.mapped_after(display));
      reference.push_back(close_to_exit(program, 1, [] { return true; }));
    }
    {
      pelmo_testing::TempHome home;
      const fs::path capture = prepare_launcher_home(home);
      Program program(PELMO_LAUNCHER_BINARY, home.root() / "stderr.txt");
      launcher_map.push_back(program.mapped_after(display));
      launcher.push_back(close_to_exit(program, 3, [&] { return grew(capture); }));
    }
    std::printf(
        "round %d: start to mapped: launcher %.0f ms, one-rectangle Qt Quick program %.0f ms; "
        "close to exit: launcher %.0f ms, one-rectangle Qt Quick program %.0f ms\n",
        round + 1, launcher_map.back(), reference_map.back(), launcher.back(), reference.back());
  }
  const double lm = median(launcher_map), rm = median(reference_map);
  std::printf(
      "start to window mapped, median of %d: launcher %.0f ms, one-rectangle Qt Quick program "
      "%.0f ms, ratio %.2f\n",
      kRounds, lm, rm, lm / rm);
  const double l = median(launcher), r = median(reference);
  std::printf(
      "close to exit, median of %d: launcher %.0f ms, one-rectangle Qt Quick program "
      "%.0f ms, ratio %.2f\n",
      kRounds, l, r, l / r);
  return 0;
}
