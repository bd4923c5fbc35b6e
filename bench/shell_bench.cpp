// The launcher binary as the desktop starts it, from an empty home and on a
// private session bus of its own:
// - start to the first complete view, what the player waits for, against
//   quick_texts, a Qt Quick program that loads the same face and draws as many
//   texts, on an X display: for the wizard's first step with its language
//   grid, whose card fades in and whose bar rises, and for the game view with
//   five instances, whose rows slide in, the first frame of its entrance (the
//   first in which any of its texts is drawn: before the entrance they are
//   all transparent or outside the window) and the frame it comes to rest in
//   (the last before the window draws no more) less the entrance's own length
//   as its design gives it;
// - start to first rendered frame (offscreen) against quick_rectangle, the
//   smallest Qt Quick program (one window, one rectangle);
// - a later copy handing its launch over to the running one, start to exit,
//   against dbus-send making the same ExecuteCallback call.
// Prints the best times and the ratios.
//
// Frames are seen from outside, without a hook in the program: Qt's
// own render-loop timing category ("qt.scenegraph.time.renderloop", switched
// on through QT_LOGGING_RULES) writes one line to standard error each time a
// frame has been rendered and swapped. Both programs are timed by that line.
// A view counts as complete at the first such frame after which the X server's
// picture of the window shows something drawn where each of the view's texts
// stands once it rests; where they stand, and how many texts the view has, is
// read once before the timed runs from the accessibility tree that a screen
// reader reads (the timed runs go without it).

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "instance/config.hpp"
#include "pelmo_build_paths.h"
#include "single_instance/single_instance.hpp"
#include "testing/fixtures.hpp"
#include "testing/screen.hpp"
#include "x_display.hpp"

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

namespace {

constexpr int kRounds = 5;  // a fresh home and bus each
constexpr int kHandoversPerRound = 3;
constexpr std::string_view kFrameLine = "Frame rendered";
constexpr auto kLimit = 60s;

// The children still running, ended when the benchmark gives up.
std::vector<pid_t> running_children;

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "shell_bench: %s\n", what.c_str());
  for (pid_t pid : running_children) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
  }
  std::exit(1);
}

void forget_child(pid_t pid) {
  std::erase(running_children, pid);
}

double seconds(Clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

// A child process; its standard error (or standard output) comes back through a pipe.
class Child {
 public:
  enum class Capture { StandardError, StandardOutput, Nothing };

  Child(std::vector<std::string> argv, Capture capture) {
    int fds[2] = {-1, -1};
    if (capture != Capture::Nothing && ::pipe2(fds, O_CLOEXEC) != 0) fail("pipe failed");
    started_ = Clock::now();
    pid_ = ::fork();
    if (pid_ < 0) fail("fork failed");
    if (pid_ == 0) {
      const int null = ::open("/dev/null", O_RDWR);
      ::dup2(null, STDIN_FILENO);
      ::dup2(capture == Capture::StandardOutput ? fds[1] : null, STDOUT_FILENO);
      ::dup2(capture == Capture::StandardError ? fds[1] : null, STDERR_FILENO);
      std::vector<char*> raw;
      for (auto& a : argv) raw.push_back(a.data());
      raw.push_back(nullptr);
      ::execvp(raw[0], raw.data());
      ::_exit(127);
    }
    running_children.push_back(pid_);
    if (capture != Capture::Nothing) {
      ::close(fds[1]);
      out_ = fds[0];
    }
  }
  ~Child() {
    if (pid_ > 0 && !status_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
      forget_child(pid_);
    }
    if (out_ >= 0) ::close(out_);
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  Clock::time_point started() const { return started_; }
  pid_t pid() const { return pid_; }

  // When the last of the frame lines that arrived within `patience` came;
  // nothing when none did.
  std::optional<Clock::time_point> frames(std::chrono::milliseconds patience) {
    std::optional<Clock::time_point> last;
    for (int wait = static_cast<int>(patience.count());; wait = 0) {
      pollfd p{out_, POLLIN, 0};
      if (::poll(&p, 1, wait) <= 0) return last;
      char chunk[4096];
      const ssize_t n = ::read(out_, chunk, sizeof chunk);
      if (n <= 0) return last;
      const std::size_t before = seen_.size();
      seen_.append(chunk, static_cast<std::size_t>(n));
      if (seen_.find(kFrameLine, before > kFrameLine.size() ? before - kFrameLine.size() : 0) !=
          std::string::npos) {
        last = Clock::now();
      }
      if (seen_.size() > (1u << 20)) seen_.erase(0, seen_.size() - kFrameLine.size());
    }
  }

  // When the first line containing `text` arrived; nothing on end of output or timeout.
  std::optional<Clock::time_point> wait_for_line(std::string_view text) {
    const auto end = Clock::now() + kLimit;
    while (Clock::now() < end) {
      pollfd p{out_, POLLIN, 0};
      if (::poll(&p, 1, 100) <= 0) continue;
      char chunk[4096];
      const ssize_t n = ::read(out_, chunk, sizeof chunk);
      if (n <= 0) return std::nullopt;
      const auto now = Clock::now();
      seen_.append(chunk, static_cast<std::size_t>(n));
      if (seen_.find(text) != std::string::npos) return now;
    }
    return std::nullopt;
  }

  // The first line of the captured output.
  std::string first_line() {
    while (seen_.find('\n') == std::string::npos) {
      char chunk[512];
      const ssize_t n = ::read(out_, chunk, sizeof chunk);
      if (n <= 0) break;
      seen_.append(chunk, static_cast<std::size_t>(n));
    }
    return seen_.substr(0, seen_.find('\n'));
  }

  const std::string& output() const { return seen_; }

  // The exit status (128 + signal when killed); fails the benchmark after the limit.
  int wait() {
    const auto end = Clock::now() + kLimit;
    while (!status_) {
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        exited_ = Clock::now();
        forget_child(pid_);
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      } else if (Clock::now() > end) {
        fail("a child did not end in time");
      } else {
        ::usleep(200);  // fine enough for exit times of milliseconds
      }
    }
    return *status_;
  }
  Clock::duration run_time() const { return exited_ - started_; }

  void stop() {
    if (status_) return;
    ::kill(pid_, SIGTERM);
    wait();
  }

 private:
  pid_t pid_ = -1;
  int out_ = -1;
  Clock::time_point started_;
  Clock::time_point exited_;
  std::optional<int> status_;
  std::string seen_;
};

// A private session bus for one round; DBUS_SESSION_BUS_ADDRESS points at it.
// It starts no service of the machine: a desktop's portal runs before any
// program does, and its start-up is no part of the launcher's.
class PrivateBus {
 public:
  PrivateBus()
      : daemon_({"dbus-daemon", "--config-file=" PRIVATE_SESSION_BUS_CONF, "--nofork",
                 "--print-address=1"},
                Child::Capture::StandardOutput) {
    const std::string address = daemon_.first_line();
    if (address.empty()) fail("dbus-daemon gave no address");
    if (const char* outer = std::getenv("DBUS_SESSION_BUS_ADDRESS")) outer_ = outer;
    ::setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
  }
  ~PrivateBus() {
    if (outer_) {
      ::setenv("DBUS_SESSION_BUS_ADDRESS", outer_->c_str(), 1);
    } else {
      ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
    daemon_.stop();
  }

 private:
  Child daemon_;
  std::optional<std::string> outer_;
};

// Start of `program` to its first rendered frame; the program is then stopped.
double first_frame(const char* program) {
  Child child({program}, Child::Capture::StandardError);
  const auto frame = child.wait_for_line(kFrameLine);
  if (!frame) fail(std::string(program) + " rendered no frame:\n" + child.output());
  const double took = seconds(*frame - child.started());
  child.stop();
  return took;
}

// Start to exit of one hand-over; it must end with status 0.
double handover(std::vector<std::string> argv) {
  Child child(std::move(argv), Child::Capture::Nothing);
  if (const int status = child.wait(); status != 0) {
    fail("the hand-over ended with status " + std::to_string(status));
  }
  return seconds(child.run_time());
}

// --- the first complete view ---------------------------------------------------

using pelmo_testing::screen::Node;
using pelmo_testing::screen::Rect;

// A first view: the texts it shows once complete, and the home it starts from.
struct Scene {
  const char* name;
  std::vector<std::string> texts;
  void (*prepare)(const pelmo_testing::TempHome&);
};

void empty_home(const pelmo_testing::TempHome&) {}

// Set up, with five instances: the game view comes first.
void home_with_five_instances(const pelmo_testing::TempHome& home) {
  const std::filesystem::path launcher_dir = home.data_home() / "pelmo";
  pelmo_testing::write_file(launcher_dir / "config.toml",
                            "setup_completed = true\nauto_update = false\n");
  for (int i = 1; i <= 5; ++i) {
    instance::InstanceConfig config;
    config.name = "Instance " + std::to_string(i);
    config.runtime.minecraft = "1.21";
    const auto text = instance::format_config(config);
    if (!text) fail("cannot write an instance");
    pelmo_testing::write_file(
        launcher_dir / "instances" / ("i" + std::to_string(i)) / "instance.toml", *text);
  }
}

// Where a program's view shows each of its texts once it rests (relative to
// its window), and how many texts it shows in all.
struct Layout {
  std::vector<Rect> areas;
  int texts = 0;
};

const Node* named(const std::vector<Node>& nodes, const std::string& name) {
  for (const Node& n : nodes) {
    if (n.name == name && n.showing && n.extents.w > 0 && n.extents.h > 0) return &n;
  }
  return nullptr;
}

Layout calibrate(pelmo_testing::screen::ScreenReader& reader, std::vector<std::string> argv,
                 const std::string& application, const std::vector<std::string>& texts) {
  Child child(std::move(argv), Child::Capture::Nothing);
  const auto all_shown = [&](const std::vector<Node>& nodes) {
    return std::ranges::all_of(texts,
                               [&](const std::string& t) { return named(nodes, t) != nullptr; });
  };
  const auto end = Clock::now() + kLimit;
  while (!all_shown(reader.snapshot(application))) {
    if (Clock::now() > end) fail(application + " never showed its view's texts");
    std::this_thread::sleep_for(100ms);
  }
  std::this_thread::sleep_for(2s);  // the entrance has ended
  const std::vector<Node> nodes = reader.snapshot(application);
  const Node* window = pelmo_testing::screen::window_node(nodes);
  if (window == nullptr || !all_shown(nodes)) fail(application + "'s view changed as it rested");
  Layout layout;
  for (const std::string& t : texts) {
    Rect r = named(nodes, t)->extents;
    r.x -= window->extents.x;
    r.y -= window->extents.y;
    layout.areas.push_back(r);
  }
  for (const Node& n : nodes) {
    layout.texts += (n.role == "label" || n.role == "heading") && !n.name.empty() && n.showing &&
                    n.extents.inside(window->extents);
  }
  child.stop();
  return layout;
}

// What a first view's frames show, from the program's start.
struct ViewTimes {
  double first_frame = 0;  // the window's first frame, whatever it shows
  double first_shown = 0;  // the first frame in which any area of the layout is drawn
  double complete = 0;     // the first frame after which every area is drawn
  double rest = 0;         // the last frame before the window stays still
};

// A window at rest draws no more frames; this long without one counts as still.
constexpr auto kStill = 600ms;
constexpr auto kRestLimit = 10s;

ViewTimes complete_view(std::vector<std::string> argv, const Layout& layout,
                        pelmo_testing::screen::XScreen& x) {
  Child child(std::move(argv), Child::Capture::StandardError);
  std::optional<Clock::time_point> first_frame, last_frame, first_shown, complete;
  std::optional<std::uint32_t> window;
  bool fresh = false;
  const auto end = Clock::now() + kLimit;
  const auto since_start = [&](Clock::time_point t) { return seconds(t - child.started()); };
  while (Clock::now() < end) {
    if (const auto frame = child.frames(10ms)) {
      if (!first_frame) first_frame = frame;
      last_frame = frame;
      fresh = true;
    }
    if (!last_frame) continue;
    // A view still drawing long after it is complete never rests (its rest is
    // shown as NaN).
    const bool restless = complete && Clock::now() - *complete > kRestLimit;
    if (complete && (restless || Clock::now() - *last_frame > kStill)) {
      const ViewTimes times{since_start(*first_frame), since_start(*first_shown),
                            since_start(*complete),
                            restless ? std::nan("") : since_start(*last_frame)};
      child.stop();
      return times;
    }
    if (complete) continue;
    if (!window) window = x.window_of(child.pid());
    // After each frame, and for a while after the last one: the X server may
    // not have shown a frame yet when its line arrives.
    if (!window || (!fresh && Clock::now() - *last_frame > 250ms)) continue;
    fresh = false;
    const pelmo_testing::screen::Picture picture = x.grab(*window);
    const auto drawn = [&](const Rect& r) { return pelmo_testing::screen::drawn_in(picture, r); };
    if (!first_shown && std::ranges::any_of(layout.areas, drawn)) first_shown = last_frame;
    if (std::ranges::all_of(layout.areas, drawn)) complete = last_frame;
  }
  fail("no complete view at rest within the limit:\n" + child.output());
}

struct ViewFigures {
  ViewTimes launcher{1e9, 1e9, 1e9, 1e9};
  double reference = 1e9;  // the texts do not move: complete is at rest
  int texts = 0;
};

// `reader` serves every scene: the accessibility bus it starts lives on with
// the session bus, in the reader's folder.
ViewFigures time_first_view(pelmo_testing::screen::ScreenReader& reader, const Scene& scene) {
  ViewFigures figures;
  Layout launcher, reference;
  {
    reader.set_enabled(true);
    {
      pelmo_testing::TempHome home;
      scene.prepare(home);
      launcher = calibrate(reader, {PELMO_LAUNCHER_BINARY}, "pelmo-launcher", scene.texts);
    }
    figures.texts = launcher.texts;
    std::vector<std::string> names;
    for (int i = 0; i < launcher.texts; ++i) names.push_back("text " + std::to_string(i));
    const std::string count = std::to_string(launcher.texts);
    {
      pelmo_testing::TempHome home;
      reference = calibrate(reader, {QUICK_TEXTS_BINARY, count}, "quick_texts", names);
    }
    reader.set_enabled(false);  // the timed runs go as most desktops start programs
  }
  pelmo_testing::screen::XScreen x;
  const std::string count = std::to_string(launcher.texts);
  for (int round = 0; round < kRounds; ++round) {
    pelmo_testing::TempHome home;
    scene.prepare(home);
    if (::chdir(home.home().c_str()) != 0) fail("no home directory");
    figures.reference = std::min(figures.reference,
                                 complete_view({QUICK_TEXTS_BINARY, count}, reference, x).complete);
    const ViewTimes times = complete_view({PELMO_LAUNCHER_BINARY}, launcher, x);
    figures.launcher.first_frame = std::min(figures.launcher.first_frame, times.first_frame);
    figures.launcher.first_shown = std::min(figures.launcher.first_shown, times.first_shown);
    figures.launcher.complete = std::min(figures.launcher.complete, times.complete);
    figures.launcher.rest = std::min(figures.launcher.rest, times.rest);
    if (::chdir("/") != 0) fail("chdir / failed");
  }
  return figures;
}

constexpr double kCompleteViewTarget = 3.0;

// The wizard's entrance as its design gives it, from its making: it holds its
// entering pose through the window's first 16 ms, then the header comes down
// over 330 ms, the card 60 ms and the bar 90 ms behind it.
constexpr double kWizardEntrance = 0.016 + 0.090 + 0.330;

// The game view's entrance as its design gives it, from the view's making to
// its last animation's end: the 50 ms intro, then the longest of the bar
// rising (600 ms), the panel (50 + 500 ms), the header's sections (60 +
// 330 ms), the account pair (200 + 200 ms) and the rows, each 300 ms after a
// delay of 165 ms + 30 ms per 58 px of its place. Five instances in one group
// put the last card at 42 + 4 x 58 = 274 px: 165 + 30 x 274 / 58 = 306 ms.
constexpr double kGameViewEntrance = 0.050 + std::max(0.600, 0.306 + 0.300);

}  // namespace

int main(int argc, char** argv) {
  if (!run_on_an_x_display(argc, argv, PELMO_WITH_X_SERVER)) return 1;
  ::setenv("QT_QUICK_BACKEND", "software", 1);
  ::setenv("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop.debug=true", 1);
  ::setenv("QT_FORCE_STDERR_LOGGING", "1", 1);  // never to the journal

  // The first complete views, in the window on the X display.
  ::setenv("QT_QPA_PLATFORM", "xcb", 1);
  const std::array<Scene, 2> scenes = {
      Scene{"wizard, first step",
            // A step's title reads with its place among the steps; an empty
            // home has all seven.
            {"Welcome, step 1 of 7", "Welcome to the first-run setup wizard!", "English",
             "简体中文", "繁體中文", "日本語", "한국어", "Deutsch", "Français", "Español",
             "Português (Brasil)", "Русский", "Let's get started!"},
            empty_home},
      Scene{"game view, five instances",
            {"Instance 1", "Instance 2", "Instance 3", "Instance 4", "Instance 5", "New instance"},
            home_with_five_instances}};
  std::vector<ViewFigures> views;
  pelmo_testing::screen::ScreenReader reader;
  for (const Scene& scene : scenes) views.push_back(time_first_view(reader, scene));

  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);

  const std::string name = single_instance::well_known_name();
  const std::string path = single_instance::object_path();
  const std::string member =
      std::string(single_instance::kInterface) + "." + std::string(single_instance::kMethod);

  double reference_frame = 1e9, launcher_frame = 1e9;
  double reference_handover = 1e9, launcher_handover = 1e9;
  for (int round = 0; round < kRounds; ++round) {
    pelmo_testing::TempHome home;  // HOME, XDG dirs and TMPDIR, fresh each round
    PrivateBus bus;
    if (::chdir(home.home().c_str()) != 0) fail("no home directory");

    reference_frame = std::min(reference_frame, first_frame(QUICK_RECTANGLE_BINARY));

    // The first copy stays up for the hand-overs.
    Child first({PELMO_LAUNCHER_BINARY}, Child::Capture::StandardError);
    const auto frame = first.wait_for_line(kFrameLine);
    if (!frame) fail("the launcher rendered no frame:\n" + first.output());
    launcher_frame = std::min(launcher_frame, seconds(*frame - first.started()));

    for (int i = 0; i < kHandoversPerRound; ++i) {
      reference_handover = std::min(
          reference_handover,
          handover({"dbus-send", "--session", "--print-reply", "--dest=" + name, path, member,
                    "array:string:" PELMO_LAUNCHER_BINARY, "string:" + home.home().string()}));
      launcher_handover = std::min(launcher_handover, handover({PELMO_LAUNCHER_BINARY}));
    }
    first.stop();
    if (::chdir("/") != 0) fail("chdir / failed");
  }

  const auto print_ratio = [](const char* what, double launcher, const ViewFigures& v) {
    std::printf(
        "%s: launcher %.1f ms, %d-text Qt Quick program %.1f ms, ratio %.2f (target <= %.1f)\n",
        what, launcher * 1e3, v.texts, v.reference * 1e3, launcher / v.reference,
        kCompleteViewTarget);
  };
  // Both views enter: what the player waits for is the entrance's beginning,
  // and its rest less the entrance's own length.
  const auto print_entering = [&](const std::string& view, const ViewFigures& v, double entrance) {
    print_ratio((view + ", start to the first frame of its entrance").c_str(),
                v.launcher.first_shown, v);
    std::printf(
        "%s: first frame %.1f ms, every text drawn %.1f ms, at rest %.1f ms; the entrance itself "
        "%.0f ms\n",
        view.c_str(), v.launcher.first_frame * 1e3, v.launcher.complete * 1e3,
        v.launcher.rest * 1e3, entrance * 1e3);
    print_ratio((view + ", start to rest less the entrance").c_str(), v.launcher.rest - entrance,
                v);
  };
  print_entering("wizard, first step", views[0], kWizardEntrance);
  print_entering("game view, five instances", views[1], kGameViewEntrance);
  std::printf("first frame: launcher %.1f ms, one-rectangle Qt Quick program %.1f ms, ratio %.2f\n",
              launcher_frame * 1e3, reference_frame * 1e3, launcher_frame / reference_frame);
  std::printf("hand-over, start to exit: later copy %.1f ms, dbus-send %.1f ms, ratio %.2f\n",
              launcher_handover * 1e3, reference_handover * 1e3,
              launcher_handover / reference_handover);
  return 0;
}
