// The launcher's window standing idle on the game view, against quick_rectangle
// (the one-rectangle Qt Quick program) and quick_text (the same window showing
// one line in the UI's face: the reference of a program that shows text),
// measured the same way in the same run:
// CPU time per second of wall time (per cent of one core) and resident memory,
// with the animated background on (camera flight and pointer parallax, the
// defaults) and off, on Qt Quick's software renderer and on OpenGL (Mesa's
// llvmpipe on the X server), minimised with the background on, and with five
// instances listed (as a player's window holds them). Median of five
// interleaved rounds; prints each figure beside its reference and target: the
// resident memory is held to the text window's (a window that shows text keeps
// its face and its glyphs, which the bare window does not).
//
// Both programs run on an X display with a window manager (the bench starts
// one of its own, on a session bus of its own, when no display is set), from
// a fresh home after set-up. A program is measured once its window is managed
// and a few seconds have passed (the background's two-second wait for OpenGL
// included). Minimising is the window manager's iconify request (xdotool).
//
// A window fully covered by others stops its background as a minimised one
// does (the launcher reads the X server's visibility events, which Qt's xcb
// plug-in leaves unread); the minimised figure stands for both.
//
// Usage: idle_bench [seconds measured per sample, default 4]

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "instance/instances.hpp"
#include "pelmo_build_paths.h"
#include "testing/fixtures.hpp"
#include "x_display.hpp"

extern char** environ;

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

namespace {

constexpr int kRounds = 5;
constexpr auto kLimit = 60s;
constexpr auto kSettle = 4s;           // after the window is managed
constexpr auto kSettleMinimised = 1s;  // after the iconify request
constexpr double kCpuTarget = 15;      // per cent of one core, background on, OpenGL
constexpr double kRssTarget = 1.5;     // times the text window's resident memory
constexpr int kPlayerInstances = 5;

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "idle_bench: %s\n", what.c_str());
  std::exit(1);
}

double median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

enum class Renderer { Software, OpenGl };
const char* to_name(Renderer r) {
  return r == Renderer::Software ? "software" : "OpenGL";
}
// A program under test, with its own environment additions; its output goes
// to a file, so a chatty child never blocks on a full pipe.
class Program {
 public:
  Program(const std::string& binary, Renderer renderer, const fs::path& log) {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
      const std::string_view entry(*e);
      if (entry.starts_with("QT_QUICK_BACKEND=") || entry.starts_with("QT_LOGGING_RULES=")) {
        continue;
      }
      env.emplace_back(entry);
    }
    if (renderer == Renderer::Software) env.emplace_back("QT_QUICK_BACKEND=software");
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::string arg0 = binary;
    char* argv[] = {arg0.data(), nullptr};
    const int rc = posix_spawn(&pid_, binary.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) fail("cannot start " + binary);
    log_ = log;
  }
  ~Program() {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  pid_t pid() const { return pid_; }
  std::string output() const {
    return fs::exists(log_) ? pelmo_testing::read_file(log_) : std::string();
  }

  // The id of the window this process shows, once the window manager lists it.
  std::string wait_for_window() const {
    const auto end = Clock::now() + kLimit;
    while (Clock::now() < end) {
      std::istringstream lines(pelmo_testing::run_command("wmctrl -lp 2>/dev/null").out);
      std::string id, desktop, pid, rest;
      while (lines >> id >> desktop >> pid && std::getline(lines, rest)) {
        if (pid == std::to_string(pid_)) return id;
      }
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) fail("the program ended:\n" + output());
      std::this_thread::sleep_for(50ms);
    }
    fail("no window was managed:\n" + output());
  }

 private:
  pid_t pid_ = -1;
  fs::path log_;
};

// User and system CPU time of the whole process (all threads), in seconds.
double cpu_seconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto close = stat.rfind(')');
  if (close == std::string::npos) fail("no /proc stat for the program");
  std::istringstream fields(stat.substr(close + 2));
  std::string field;
  double utime = 0, stime = 0;
  // Fields 3.. after the name; utime and stime are the 14th and 15th.
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14) utime = std::stod(field);
    if (i == 15) stime = std::stod(field);
  }
  return (utime + stime) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

double rss_mib(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024.0;
  }
  fail("no VmRSS for the program");
}

struct Sample {
  double cpu = 0;  // per cent of one core
  double rss = 0;  // MiB
};

Sample measure(pid_t pid, std::chrono::milliseconds span) {
  const double cpu0 = cpu_seconds(pid);
  const auto t0 = Clock::now();
  std::this_thread::sleep_for(span);
  const double cpu1 = cpu_seconds(pid);
  const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
  return {100.0 * (cpu1 - cpu0) / wall, rss_mib(pid)};
}

// The iconify request, until the window manager marks the window hidden (a
// busy window manager can miss the first request).
void minimise(const std::string& window) {
  std::string state;
  const auto end = Clock::now() + 10s;
  while (Clock::now() < end) {
    if (pelmo_testing::run_command("xdotool windowminimize " + window).status != 0) {
      fail("xdotool could not minimise the window");
    }
    for (int i = 0; i < 20; ++i) {
      state = pelmo_testing::run_command("xprop -id " + window + " _NET_WM_STATE").out;
      if (state.find("_NET_WM_STATE_HIDDEN") != std::string::npos) return;
      std::this_thread::sleep_for(50ms);
    }
  }
  fail("the window manager did not minimise the window: " + state);
}

// A home after set-up: the game view comes first, music is off; `instances`
// instances are listed.
void prepare_launcher_home(const pelmo_testing::TempHome& home, bool background, int instances) {
  const fs::path launcher_dir = home.data_home() / "pelmo";
  fs::create_directories(launcher_dir);
  for (int i = 0; i < instances; ++i) {
    const std::string id = "instance-" + std::to_string(i + 1);
    instance::InstanceConfig config;
    config.name = "Instance " + std::to_string(i + 1);
    config.runtime.minecraft = "1.20.1";
    if (!instance::create_instance(launcher_dir / "instances", config, id)) {
      fail("the instance " + id + " could not be made");
    }
  }
  std::string config = "setup_completed = true\nauto_update = false\n\n[appearance]\n";
  if (!background) config += "background_camera_move = false\nbackground_parallax = false\n";
  config += "\n[music]\nenabled = false\n";
  pelmo_testing::write_file(launcher_dir / "config.toml", config);
}

// The smallest and the largest ratio of one round's figures.
std::pair<double, double> round_ratios(const std::vector<double>& a, const std::vector<double>& b) {
  std::vector<double> ratios;
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) ratios.push_back(a[i] / b[i]);
  const auto [low, high] = std::ranges::minmax_element(ratios);
  return {*low, *high};
}

struct Run {
  Sample shown;
  std::optional<Sample> minimised;
};

Run run_once(const char* binary, Renderer renderer, std::optional<bool> background,
             bool and_minimised, std::chrono::milliseconds span, int instances = 0) {
  pelmo_testing::TempHome home;
  if (background) prepare_launcher_home(home, *background, instances);
  Program program(binary, renderer, home.root() / "stderr.txt");
  const std::string window = program.wait_for_window();
  std::this_thread::sleep_for(kSettle);
  Run run{measure(program.pid(), span), std::nullopt};
  if (and_minimised) {
    minimise(window);
    std::this_thread::sleep_for(kSettleMinimised);
    run.minimised = measure(program.pid(), span);
  }
  return run;
}

struct Series {
  std::vector<double> cpu, rss, minimised_cpu, minimised_rss;
  void add(const Run& run) {
    cpu.push_back(run.shown.cpu);
    rss.push_back(run.shown.rss);
    if (run.minimised) {
      minimised_cpu.push_back(run.minimised->cpu);
      minimised_rss.push_back(run.minimised->rss);
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (!run_on_an_x_display(argc, argv, PELMO_WITH_X_SERVER)) return 1;
  ::setenv("QT_QPA_PLATFORM", "xcb", 1);
  const auto span =
      std::chrono::milliseconds(static_cast<long>(1000 * (argc > 1 ? std::atof(argv[1]) : 4.0)));

  std::map<Renderer, Series> bare, text;
  std::map<std::pair<Renderer, bool>, Series> launcher;
  std::map<Renderer, Series> player;  // background on, five instances
  for (int round = 0; round < kRounds; ++round) {
    for (Renderer r : {Renderer::Software, Renderer::OpenGl}) {
      bare[r].add(run_once(QUICK_RECTANGLE_BINARY, r, std::nullopt, true, span));
      text[r].add(run_once(QUICK_TEXT_BINARY, r, std::nullopt, false, span));
      for (bool background : {true, false}) {
        launcher[{r, background}].add(
            run_once(PELMO_LAUNCHER_BINARY, r, background, background, span));
      }
      player[r].add(run_once(PELMO_LAUNCHER_BINARY, r, true, false, span, kPlayerInstances));
    }
    std::printf("round %d of %d done\n", round + 1, kRounds);
    std::fflush(stdout);
  }

  std::printf("idle on the game view, median of %d rounds of %.1f s each:\n", kRounds,
              span.count() / 1000.0);
  for (Renderer r : {Renderer::Software, Renderer::OpenGl}) {
    const double bare_cpu = median(bare[r].cpu), bare_rss = median(bare[r].rss);
    const double text_rss = median(text[r].rss);
    for (bool background : {true, false}) {
      const Series& s = launcher[{r, background}];
      const double cpu = median(s.cpu), rss = median(s.rss);
      const auto [low, high] = round_ratios(s.rss, text[r].rss);
      std::printf(
          "%s, background %s: CPU %.1f %% of a core (bare window %.1f %%%s), RSS %.0f MiB "
          "(text window %.0f MiB, ratio %.3f, target <= %.2f, rounds %.3f to %.3f; bare window "
          "%.0f MiB, ratio %.3f)\n",
          to_name(r), background ? "on" : "off", cpu, bare_cpu,
          r == Renderer::OpenGl && background ? ", target <= 15 %" : "", rss, text_rss,
          rss / text_rss, kRssTarget, low, high, bare_rss, rss / bare_rss);
      if (background) {
        std::printf(
            "%s, background on, minimised: CPU %.2f %% of a core (bare window %.2f %%, target "
            "0 %%), RSS %.0f MiB\n",
            to_name(r), median(s.minimised_cpu), median(bare[r].minimised_cpu),
            median(s.minimised_rss));
      }
    }
    const double rss = median(player[r].rss);
    const auto [low, high] = round_ratios(player[r].rss, text[r].rss);
    std::printf(
        "%s, background on, %d instances: CPU %.1f %% of a core, RSS %.0f MiB (text window %.0f "
        "MiB, ratio %.3f, target <= %.2f, rounds %.3f to %.3f)\n",
        to_name(r), kPlayerInstances, median(player[r].cpu), rss, text_rss, rss / text_rss,
        kRssTarget, low, high);
  }
  const double gl_cpu = median(launcher[{Renderer::OpenGl, true}].cpu);
  std::printf("OpenGL, background on: CPU %.1f %% against the target %.0f %%, ratio %.2f\n", gl_cpu,
              kCpuTarget, gl_cpu / kCpuTarget);
  return 0;
}
