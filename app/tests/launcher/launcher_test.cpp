// The real launcher from an empty home: start-up, a later copy handing over,
// and the normal end. Each test case runs on an X display of its own with a
// window manager (so the window can be asked to close as a desktop would) and
// on a private session bus.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "instance/instances.hpp"
#include "launcher_process.hpp"
#include "pelmo_build_paths.h"
#include "storage/paths.hpp"
#include "testing/fixtures.hpp"
#include "testing/wait.hpp"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr const char* kTitle = "Pelmo Launcher";

using launcher_process::Launcher;

bool window_listed() {
  return pelmo_testing::run_command("wmctrl -l 2>/dev/null").out.find(kTitle) != std::string::npos;
}

bool wait_for_window(std::chrono::milliseconds limit = 60s) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (window_listed()) return true;
    std::this_thread::sleep_for(100ms);
  }
  return false;
}

// The id of the window that process `pid` shows, or nothing.
std::optional<std::string> window_of(pid_t pid) {
  const std::string listed = pelmo_testing::run_command("wmctrl -lp 2>/dev/null").out;
  std::istringstream lines(listed);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::string id, desktop, owner;
    fields >> id >> desktop >> owner;
    if (owner == std::to_string(pid)) return id;
  }
  return std::nullopt;
}

// What the window manager does for the window's close button.
void close_window() {
  pelmo_testing::run_command(std::string("wmctrl -c '") + kTitle + "'");
}

class LauncherRun : public ::testing::Test {
 protected:
  fs::path data_dir() const { return home_.data_home() / "pelmo"; }
  fs::path log_file() const { return data_dir() / "logs" / "pelmo-launcher.log"; }
  std::string log() const {
    return fs::exists(log_file()) ? pelmo_testing::read_file(log_file()) : std::string();
  }
  fs::path stderr_file(const char* name) const { return home_.root() / name; }
  // The temporary directories of runs, which exist until each run's end.
  int temp_dirs() const {
    int n = 0;
    for (const auto& entry : fs::directory_iterator(home_.tmp())) {
      n += entry.path().filename().string().starts_with("pelmo-launcher-");
    }
    return n;
  }

  // What the first copy wrote to its standard error (a sanitizer's report).
  std::string first_err() const { return pelmo_testing::read_file(stderr_file("first.err")); }
  // Starts the first copy and waits until its window is up.
  std::unique_ptr<Launcher> start_first() {
    auto launcher = std::make_unique<Launcher>(stderr_file("first.err"), home_.home());
    EXPECT_TRUE(wait_for_window()) << pelmo_testing::read_file(stderr_file("first.err"));
    return launcher;
  }

  pelmo_testing::TempHome home_;
};

TEST_F(LauncherRun, FreshHomeStartsAndEndsCleanly) {
  auto launcher = start_first();
  for (const char* dir : {"music", "logs", "native", "minecraft", "instances"}) {
    EXPECT_TRUE(fs::is_directory(data_dir() / dir)) << dir;
  }
  EXPECT_TRUE(fs::is_directory(home_.home() / ".cache/pelmo-launcher/http"));
  EXPECT_EQ(pelmo_testing::read_file(data_dir() / "minecraft/launcher_profiles.json"),
            storage::minecraft::kLauncherProfiles);
  EXPECT_NE(log().find("[pelmo_launcher][INFO] detected platform: "), std::string::npos) << log();
  EXPECT_EQ(temp_dirs(), 1);

  close_window();
  EXPECT_EQ(launcher->wait(), 0) << first_err();
  EXPECT_NE(log().find("[pelmo_launcher][INFO] Temporary files cleared"), std::string::npos)
      << log();
  EXPECT_EQ(temp_dirs(), 0);
}

TEST_F(LauncherRun, TerminationSignalsEndTheRunAsClosingTheWindowDoes) {
  const std::pair<int, const char*> signals[] = {
      {SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}};
  for (const auto& [signal, name] : signals) {
    SCOPED_TRACE(name);
    auto launcher = start_first();
    EXPECT_EQ(temp_dirs(), 1);
    launcher->send(signal);
    EXPECT_EQ(launcher->wait(), 0) << first_err();
    EXPECT_EQ(temp_dirs(), 0);
    EXPECT_NE(log().find(std::string("[shell][INFO] ") + name + " received; quitting"),
              std::string::npos)
        << log();
  }
  // Each run went through the shut-down steps to the last one.
  const std::string text = log();
  std::size_t cleared = 0;
  for (std::size_t at = 0; (at = text.find("Temporary files cleared", at)) != std::string::npos;
       ++at) {
    ++cleared;
  }
  EXPECT_EQ(cleared, 3u);
}

TEST_F(LauncherRun, AnotherLaunchersProfilesStayUntouched) {
  const fs::path profiles = data_dir() / "minecraft/launcher_profiles.json";
  const std::string theirs =
      "{\"profiles\":{\"abc\":{\"name\":\"Theirs\",\"type\":\"custom\"}},\"version\":3}";
  pelmo_testing::write_file(profiles, theirs);
  auto launcher = start_first();
  close_window();
  EXPECT_EQ(launcher->wait(), 0) << first_err();
  EXPECT_EQ(pelmo_testing::read_file(profiles), theirs);
}

// Temporaries of writes an earlier run never finished (a kill during a pack
// download) are removed at start; a newer one and look-alikes stay.
TEST_F(LauncherRun, StaleTemporariesOfInterruptedWritesAreRemovedAtStart) {
  const std::string digits = "0123456789abcdef";
  const fs::path mods = data_dir() / "instances/Pack/mods";
  const fs::path stale[] = {
      data_dir() / (".config.toml." + digits + ".part"),
      mods / (".big-pack.zip." + digits + ".part"),
      home_.home() / ".cache/pelmo-launcher/http" / (".a1b2." + digits + ".part")};
  const fs::path kept[] = {mods / (".newer.zip." + digits + ".part"),
                           mods / ("big-pack.zip." + digits + ".part"), mods / "big-pack.zip.part"};
  const auto hour_ago = fs::file_time_type::clock::now() - 1h;
  for (const auto& path : stale) {
    pelmo_testing::write_file(path, std::string(1000, 'x'));
    fs::last_write_time(path, hour_ago);
  }
  for (const auto& path : kept) {
    pelmo_testing::write_file(path, "x");
    fs::last_write_time(path, hour_ago);
  }
  // Changed after this run started: a write of its own, or of a copy that runs.
  fs::last_write_time(kept[0], fs::file_time_type::clock::now() + 1h);

  auto launcher = start_first();
  EXPECT_TRUE(pelmo_testing::wait_until([&] {
    return log().find("removed 3 temporary files (3000 bytes) left by interrupted writes") !=
           std::string::npos;
  })) << log();
  for (const auto& path : stale) EXPECT_FALSE(fs::exists(path)) << path;
  for (const auto& path : kept) EXPECT_TRUE(fs::exists(path)) << path;
  close_window();
  EXPECT_EQ(launcher->wait(), 0) << first_err();
}

// A move of the instances that an earlier run left with every entry in the
// new folder, one still under its staging name: the start finishes it before
// anything looks for the instances.
TEST_F(LauncherRun, AMoveLeftHalfDoneIsFinishedBeforeTheWindow) {
  const fs::path packs = home_.root() / "packs";
  pelmo_testing::write_file(packs / "Alpha" / "instance.toml", "name = \"Alpha\"\n");
  pelmo_testing::write_file(packs / ".pelmo-moving-Beta" / "instance.toml", "name = \"Beta\"\n");
  pelmo_testing::write_file(
      data_dir() / "storage_move.json",
      "{\"kind\": \"instances\", \"from\": \"" + (data_dir() / "instances").string() +
          "\", \"to\": \"" + packs.string() +
          "\", \"renamed\": true, \"phase\": \"placing\", \"names\": [\"Alpha\", \"Beta\"], "
          "\"records\": [{\"kind\": \"instances\", \"folder\": \"" +
          packs.string() + "\"}]}");
  auto launcher = start_first();
  EXPECT_EQ(pelmo_testing::read_file(packs / "Beta" / "instance.toml"), "name = \"Beta\"\n");
  EXPECT_FALSE(fs::exists(packs / ".pelmo-moving-Beta"));
  EXPECT_FALSE(fs::exists(data_dir() / "storage_move.json"));
  EXPECT_NE(pelmo_testing::read_file(data_dir() / "locations.toml").find(packs.string()),
            std::string::npos);
  EXPECT_TRUE(!fs::exists(data_dir() / "instances") || fs::is_empty(data_dir() / "instances"));
  // The log, opened after the move was finished, says so.
  EXPECT_NE(log().find("[storage][WARN] finished the interrupted move from " +
                       (data_dir() / "instances").string() + " to " + packs.string()),
            std::string::npos)
      << log();
  close_window();
  EXPECT_EQ(launcher->wait(), 0) << first_err();
}

// FIFOs where the start reads its files: opening one to read would wait for
// a writer that never comes. Each is refused at once, the window comes up,
// and the run ends normally; the settings, only left unread, stay as they
// are, and the put-off move is kept aside.
TEST_F(LauncherRun, PipesInPlaceOfItsFilesDoNotHoldUpTheStart) {
  instance::InstanceConfig config;
  config.name = "Beta";
  config.runtime.minecraft = "1.21";
  auto beta = instance::create_instance(data_dir() / "instances", config);
  ASSERT_TRUE(beta) << beta.error().message();
  const fs::path pipes[] = {data_dir() / "pending_move.json",
                            data_dir() / "storage_move.json",
                            data_dir() / "locations.toml",
                            data_dir() / "config.toml",
                            data_dir() / "accounts" / "microsoft.json",
                            data_dir() / "accounts" / "offline.json",
                            data_dir() / "accounts" / "yggdrasil-accounts.json",
                            data_dir() / "instances" / "Alpha" / "instance.toml",
                            data_dir() / "instances" / *beta / ".cache" / "pelmo-launch.sh"};
  for (const auto& pipe : pipes) {
    fs::create_directories(pipe.parent_path());
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0) << pipe;
  }
  auto launcher = start_first();
  close_window();
  EXPECT_EQ(launcher->wait(), 0) << first_err();
  const auto is_pipe = [](const fs::path& path) {
    struct stat there {};
    return ::lstat(path.c_str(), &there) == 0 && S_ISFIFO(there.st_mode);
  };
  EXPECT_TRUE(is_pipe(data_dir() / "config.toml"));
  // A put-off move that holds none is kept beside itself, out of the next start's way.
  EXPECT_FALSE(fs::exists(fs::symlink_status(data_dir() / "pending_move.json")));
  int kept = 0;
  for (const auto& entry : fs::directory_iterator(data_dir())) {
    kept += entry.path().filename().string().starts_with("pending_move.json.broken-") &&
            is_pipe(entry.path());
  }
  EXPECT_EQ(kept, 1);
}

TEST_F(LauncherRun, UnusableDataDirectoryEndsTheStartBeforeAnyLog) {
  // A regular file where the data directory's parent should be.
  fs::remove_all(home_.data_home());
  pelmo_testing::write_file(home_.data_home(), "not a directory");
  Launcher launcher(stderr_file("blocked.err"), home_.home());
  const auto status = launcher.wait();
  ASSERT_TRUE(status);
  EXPECT_NE(*status, 0);
  const std::string err = pelmo_testing::read_file(stderr_file("blocked.err"));
  EXPECT_TRUE(err.starts_with("Unable to create application data directory: ")) << err;
  bool any_log = false;
  for (const auto& entry : fs::recursive_directory_iterator(home_.root())) {
    any_log |= entry.path().extension() == ".log";
  }
  EXPECT_FALSE(any_log);
}

// A folder chosen in locations.toml that is gone with its drive, or a file:
// the start asks in a window of its own instead of making anything or
// ending at once, and quitting there leaves every file as it was.
TEST_F(LauncherRun, AChosenFolderThatCannotBeUsedIsAskedAboutAndNothingIsMade) {
  const fs::path gone = home_.root() / "unmounted" / "instances";
  const fs::path file = home_.root() / "a-file";
  pelmo_testing::write_file(file, "mine");
  struct Case {
    const char* name;
    std::string locations;
    std::string said;
  };
  const Case cases[] = {
      {"instances folder missing", "initialized = true\ninstances = \"" + gone.string() + "\"\n",
       "The instances folder " + gone.string() + " named in locations.toml does not exist"},
      {"launcher folder a file", "initialized = true\nlauncher = \"" + file.string() + "\"\n",
       "The launcher folder " + file.string() + " named in locations.toml is not a folder"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(data_dir());
    pelmo_testing::write_file(data_dir() / "locations.toml", c.locations);
    Launcher launcher(stderr_file("folder.err"), home_.home());
    const auto err = [&] {
      const fs::path f = stderr_file("folder.err");
      return fs::exists(f) ? pelmo_testing::read_file(f) : std::string();
    };
    ASSERT_TRUE(
        pelmo_testing::wait_until([&] { return err().find(c.said) != std::string::npos; }, 60s))
        << err();
    std::optional<std::string> notice;
    ASSERT_TRUE(pelmo_testing::wait_until(
        [&] { return (notice = window_of(launcher.pid())).has_value(); }, 60s))
        << err();

    pelmo_testing::run_command("wmctrl -i -c " + *notice);
    EXPECT_EQ(launcher.wait(), 1);
    EXPECT_EQ(pelmo_testing::read_file(data_dir() / "locations.toml"), c.locations);
    EXPECT_FALSE(fs::exists(gone.parent_path()));
    EXPECT_EQ(pelmo_testing::read_file(file), "mine");
    // Not even the default folders: only locations.toml is there.
    EXPECT_EQ(std::distance(fs::directory_iterator(data_dir()), fs::directory_iterator()), 1);
    EXPECT_EQ(temp_dirs(), 0);
  }
}

TEST_F(LauncherRun, LaterCopyHandsOverAndEnds) {
  auto first = start_first();
  const fs::path cwd = home_.root() / "somewhere \"quoted\"";
  fs::create_directories(cwd);
  Launcher second(stderr_file("second.err"), cwd, {"--open", "a b"});
  EXPECT_EQ(second.wait(), 0);
  // The first copy logs the hand-over once its watcher has taken it.
  const std::string handed = std::string("[shell][INFO] another launch was handed over: [\"") +
                             PELMO_LAUNCHER_BINARY + "\", \"--open\", \"a b\"] (in " +
                             (home_.root() / "somewhere \\\"quoted\\\"").string() + ")";
  for (int i = 0; i < 100 && log().find(handed) == std::string::npos; ++i) {
    std::this_thread::sleep_for(100ms);
  }
  EXPECT_NE(log().find(handed), std::string::npos) << log();
  EXPECT_NE(log().find("[shell][INFO] another instance is already running"), std::string::npos);
  EXPECT_EQ(log().find("single instance is unavailable"), std::string::npos);

  close_window();
  EXPECT_EQ(first->wait(), 0) << first_err();
}

// Without a session bus the hand-over cannot work: a second copy on the same
// data folder says that another copy runs, writes nothing and ends with a
// failure once its window is closed; the first copy runs on. So also where
// a folder is in the lock file's place: it is moved aside whole, and the lock
// made anew keeps the second copy out all the same.
TEST_F(LauncherRun, SecondCopyWithoutABusSaysSoAndWritesNothing) {
  pelmo_testing::ScopedEnv no_bus("DBUS_SESSION_BUS_ADDRESS",
                                  "unix:path=" + (home_.root() / "no-bus").string());
  for (const bool usable : {true, false}) {
    SCOPED_TRACE(usable ? "a lock file" : "a folder in the lock file's place");
    const fs::path lock = data_dir() / storage::launcher::kLockFile;
    if (!usable) {
      fs::remove_all(lock);
      pelmo_testing::write_file(lock / "kept.txt", "mine");
    }
    auto first = start_first();
    const fs::path config = data_dir() / "config.toml";
    ASSERT_TRUE(pelmo_testing::wait_until([&] { return fs::exists(config); }, 60s));
    const std::string before = pelmo_testing::read_file(config);

    Launcher second(stderr_file("second.err"), home_.home());
    const auto err = [&] {
      const fs::path file = stderr_file("second.err");
      return fs::exists(file) ? pelmo_testing::read_file(file) : std::string();
    };
    const std::string said =
        "Another copy of Pelmo Launcher is running on the data folder " + data_dir().string();
    ASSERT_TRUE(
        pelmo_testing::wait_until([&] { return err().find(said) != std::string::npos; }, 60s))
        << err();
    std::optional<std::string> notice;
    ASSERT_TRUE(pelmo_testing::wait_until(
        [&] { return (notice = window_of(second.pid())).has_value(); }, 60s));
    pelmo_testing::run_command("wmctrl -i -c " + *notice);
    EXPECT_EQ(second.wait(), 1);
    EXPECT_EQ(pelmo_testing::read_file(config), before);

    close_window();
    EXPECT_EQ(first->wait(), 0) << first_err();
    if (!usable) {
      EXPECT_TRUE(fs::is_regular_file(lock));
      std::string kept;
      for (const auto& entry : fs::directory_iterator(data_dir())) {
        if (entry.path().filename().string().starts_with(lock.filename().string() + ".broken-")) {
          kept = pelmo_testing::read_file(entry.path() / "kept.txt");
        }
      }
      EXPECT_EQ(kept, "mine");
    }
  }
}

// A web proxy on loopback that answers nothing: it only notes the first line of
// each request, so a test sees which hosts the launcher tried to reach.
class ProxyWitness {
 public:
  ProxyWitness() {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(fd_, 16) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
      throw std::runtime_error("proxy witness: cannot listen");
    }
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { serve(); });
  }
  ~ProxyWitness() {
    stop_ = true;
    thread_.join();
    ::close(fd_);
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  std::vector<std::string> requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
  }

 private:
  void serve() {
    while (!stop_) {
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, 100) <= 0) continue;
      int client = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
      if (client < 0) continue;
      pollfd c{client, POLLIN, 0};
      char buffer[512] = {};
      if (::poll(&c, 1, 2000) > 0) {
        auto n = ::read(client, buffer, sizeof buffer - 1);
        std::string text(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
        std::lock_guard lock(mutex_);
        requests_.push_back(text.substr(0, text.find("\r\n")));
      }
      ::close(client);
    }
  }

  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  mutable std::mutex mutex_;
  std::vector<std::string> requests_;
};

// The launcher run as an AppImage's program: its binary inside an APPDIR of the
// test's own, the AppImage file beside it, every web request through a witness.
class SelfUpdateRun : public LauncherRun {
 protected:
  SelfUpdateRun() {
    fs::create_directories(binary().parent_path());
    std::error_code ec;
    fs::create_hard_link(PELMO_LAUNCHER_BINARY, binary(), ec);
    if (ec) fs::copy_file(PELMO_LAUNCHER_BINARY, binary());
    pelmo_testing::write_file(appimage(), "running build");
  }
  fs::path appdir() const { return home_.root() / "appdir"; }
  fs::path binary() const { return appdir() / "usr/bin/pelmo-launcher"; }
  fs::path appimage() const { return home_.root() / "Pelmo.AppImage"; }
  fs::path updates() const { return data_dir() / "updates"; }

  // Starts the launcher, leaves it up until `done` holds (for a while, when
  // nothing is awaited), then closes its window.
  void run_once(const std::function<bool()>& done = {}) {
    Launcher launcher(stderr_file("update.err"), home_.home(), {}, binary());
    ASSERT_TRUE(wait_for_window()) << pelmo_testing::read_file(stderr_file("update.err"));
    if (done) {
      EXPECT_TRUE(pelmo_testing::wait_until(done, 60s)) << log();
    } else {
      std::this_thread::sleep_for(3s);  // time for a check that must not come
    }
    close_window();
    EXPECT_EQ(launcher.wait(), 0);
  }
  std::size_t update_requests() const {
    std::size_t n = 0;
    for (const auto& r : proxy_.requests())
      n += r.find("updates.pelmo-launcher.org") != std::string::npos;
    return n;
  }

  ProxyWitness proxy_;
  pelmo_testing::ScopedEnv https_proxy_{"https_proxy", proxy_.url()};
  pelmo_testing::ScopedEnv http_proxy_{"http_proxy", proxy_.url()};
  pelmo_testing::ScopedEnv no_proxy_{"no_proxy", std::nullopt};
  pelmo_testing::ScopedEnv no_proxy_upper_{"NO_PROXY", std::nullopt};
  pelmo_testing::ScopedEnv appimage_env_{"APPIMAGE", appimage().string()};
  pelmo_testing::ScopedEnv appdir_env_{"APPDIR", appdir().string()};
};

// Whatever can write the data folder can write `pending.json` and a file with
// the digest it names; without the release key's signature nothing replaces
// the launcher, and a package-managed install applies nothing at all.
TEST_F(SelfUpdateRun, AStagedFileWithoutTheReleaseSignatureStaysUnapplied) {
  fs::create_directories(updates());
  const fs::path artifact = updates() / "Pelmo-0.1.0.AppImage";
  pelmo_testing::write_file(artifact, "next build");
  const std::string record =
      "{\n  \"version\": \"99.0.0\",\n  \"kind\": \"appimage\",\n"
      "  \"artifact\": \"" +
      artifact.string() + "\",\n  \"sha256\": \"" + pelmo_testing::sha256_hex("next build") +
      "\"\n}";
  pelmo_testing::write_file(updates() / "pending.json", record);
  const std::pair<const char*, const char*> runs[] = {
      {nullptr, "the update signature did not verify"},
      {"package",
       "this update form is not supported yet: this install is managed by a package "
       "manager"},
  };
  for (const auto& [policy, reason] : runs) {
    SCOPED_TRACE(policy ? policy : "appimage");
    pelmo_testing::ScopedEnv form("PELMO_UPDATE_POLICY",
                                  policy ? std::optional<std::string>(policy) : std::nullopt);
    fs::remove(log_file());
    fs::create_directories(data_dir());
    pelmo_testing::write_file(data_dir() / "config.toml", "auto_update = false\n");
    run_once([] { return true; });  // the apply step runs as the window closes
    EXPECT_EQ(pelmo_testing::read_file(appimage()), "running build");
    EXPECT_FALSE(fs::exists(appimage().string() + ".new"));
    EXPECT_EQ(pelmo_testing::read_file(updates() / "pending.json"), record);
    EXPECT_NE(
        log().find(std::string("[pelmo_launcher][ERROR] failed to apply the staged update: ") +
                   reason),
        std::string::npos)
        << log();
  }
}

TEST_F(SelfUpdateRun, NoCheckWithoutAutomaticUpdates) {
  fs::create_directories(data_dir());
  pelmo_testing::write_file(data_dir() / "config.toml", "auto_update = false\n");
  run_once();
  EXPECT_EQ(update_requests(), 0u) << ::testing::PrintToString(proxy_.requests());
  EXPECT_EQ(log().find("failed to apply the staged update"), std::string::npos);
}

TEST_F(SelfUpdateRun, NoCheckForAPackageManagedInstall) {
  pelmo_testing::ScopedEnv policy("PELMO_UPDATE_POLICY", "package");
  run_once();
  EXPECT_EQ(update_requests(), 0u) << ::testing::PrintToString(proxy_.requests());
}

}  // namespace
