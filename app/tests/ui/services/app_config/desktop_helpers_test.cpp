// The desktop helpers against stand-ins for the desktop's programs: a folder of
// small scripts, alone on PATH, that record their arguments, standard input and
// environment and exit with the status each case chooses.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTimer>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "shared/process.hpp"
#include "test_process.hpp"
#include "testing/fixtures.hpp"
#include "testing/log_capture.hpp"
#include "testing/wait.hpp"
#include "ui/services/app_config/desktop.hpp"
#include "ui/services/app_config/restart.hpp"

namespace fs = std::filesystem;
namespace app_config = ui::services::app_config;
using pelmo_testing::read_file;
using pelmo_testing::write_file;

namespace {

struct Stub {
  std::string name;
  int status = 0;
  std::string output;      // printed on standard output
  bool read_stdin = true;  // false: exits without reading its input
};

// One recorded run of a stub program.
struct Run {
  std::vector<std::string> args;  // without the program name
  std::string input;
  std::string relaunch;  // PELMO_RELAUNCH as the program saw it, "unset" when absent
};

std::vector<std::string> split_nul(const std::string& bytes) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < bytes.size()) {
    auto end = bytes.find('\0', start);
    out.push_back(bytes.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

class StubPath {
 public:
  explicit StubPath(const fs::path& root)
      : bin_(root / "stub-bin"), records_(root / "records"), path_("PATH", bin_.string()) {
    fs::create_directories(bin_);
    fs::create_directories(records_);
  }

  const fs::path& bin() const { return bin_; }

  // Installs (or replaces) a stub program.
  fs::path install(const Stub& stub) {
    write_file(bin_ / (stub.name + ".out"), stub.output);
    std::string rec = (records_ / stub.name).string() + ".$$";
    std::string script = "#!/bin/bash\n";
    script += "rec=\"" + rec + "\"\n";
    script += stub.read_stdin ? "/bin/cat > \"$rec.stdin\"\n" : ": > \"$rec.stdin\"\n";
    script += "printf '%s' \"${PELMO_RELAUNCH-unset}\" > \"$rec.relaunch\"\n";
    script += "/bin/cat \"" + (bin_ / (stub.name + ".out")).string() + "\"\n";
    // The argument record comes last and whole: its presence marks a finished run.
    script += "if [ $# -gt 0 ]; then printf '%s\\0' \"$@\"; fi > \"$rec.tmp\"\n";
    script += "/bin/mv \"$rec.tmp\" \"$rec.argv\"\n";
    script += "exit " + std::to_string(stub.status) + "\n";
    fs::path file = bin_ / stub.name;
    write_file(file, script);
    fs::permissions(file, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    return file;
  }

  std::vector<Run> runs(const std::string& name) const {
    std::vector<Run> out;
    for (const auto& entry : fs::directory_iterator(records_)) {
      auto file = entry.path().filename().string();
      if (!file.starts_with(name + ".") || !file.ends_with(".argv")) continue;
      auto stem = records_ / file.substr(0, file.size() - 5);
      out.push_back({split_nul(read_file(entry.path())), read_file(stem.string() + ".stdin"),
                     read_file(stem.string() + ".relaunch")});
    }
    return out;
  }

  // Waits until `name` has run `count` times (for programs nobody waits for).
  std::vector<Run> wait_runs(const std::string& name, std::size_t count = 1) const {
    pelmo_testing::wait_until([&] { return runs(name).size() >= count; });
    return runs(name);
  }

 private:
  fs::path bin_;
  fs::path records_;
  pelmo_testing::ScopedEnv path_;
};

// Children of this process: still running, or ended and not reaped yet.
int children() {
  int count = 0;
  const std::string parent = std::to_string(::getpid());
  for (const auto& entry : fs::directory_iterator("/proc")) {
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    if (!std::getline(stat, line)) continue;
    auto close = line.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream rest(line.substr(close + 2));
    std::string state, ppid;
    rest >> state >> ppid;
    if (ppid == parent) ++count;
  }
  return count;
}

// Children that nobody waits for are reaped in the background. A stub may
// still be on its way out after it wrote its record, so wait until every
// child has ended and been reaped: one never reaped stays a zombie.
int children_left_at_the_end() {
  pelmo_testing::wait_until([] { return children() == 0; });
  return children();
}

class DesktopHelpers : public ::testing::Test {
 protected:
  pelmo_testing::TempHome home_;
  StubPath stubs_{home_.root()};
  // No desktop portal answers for a missing zenity.
  pelmo_testing::ScopedEnv no_bus_{"DBUS_SESSION_BUS_ADDRESS",
                                   "unix:path=" + (home_.root() / "no-bus").string()};
};

TEST_F(DesktopHelpers, ChoosersPassExactlyTheirArgumentsAndReadTheAnswer) {
  const std::string filter =
      "--file-filter=Select a skin | *.png *.jpg *.jpeg *.webp *.gif *.bmp "
      "*.avif *.svg *.ico";
  struct Case {
    const char* what;
    bool folder;  // else the image chooser for "Select a skin"
    std::optional<Stub> zenity;
    std::optional<std::string> expected;
    std::string told;  // what the log says, empty when nothing went wrong
  };
  const Case cases[] = {
      {"folder chosen", true, Stub{"zenity", 0, "/home/u/My Games \n"}, "/home/u/My Games ", ""},
      {"folder chooser cancelled", true, Stub{"zenity", 1, ""}, std::nullopt, ""},
      {"closed with output", true, Stub{"zenity", 5, "/home/u\n"}, std::nullopt,
       "zenity failed: exit status: 5"},
      {"crashed", true, Stub{"zenity", 255, ""}, std::nullopt, "zenity failed: exit status: 255"},
      {"success but nothing printed", true, Stub{"zenity", 0, "\n"}, std::nullopt, ""},
      {"image chosen", false, Stub{"zenity", 0, "/pics/skin.png\n"}, "/pics/skin.png", ""},
      {"image chooser cancelled", false, Stub{"zenity", 1, ""}, std::nullopt, ""},
      {"not UTF-8", false, Stub{"zenity", 0, "/pics/s\xffkin.png\n"}, "/pics/s\xef\xbf\xbdkin.png",
       ""},
      {"zenity missing", true, std::nullopt, std::nullopt, "zenity is not installed"},
  };
  const fs::path start = "/srv/games/pelmo \xe2\x9c\x93";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(home_.root() / "records");
    fs::create_directories(home_.root() / "records");
    fs::remove(stubs_.bin() / "zenity");
    if (c.zenity) stubs_.install(*c.zenity);

    pelmo_testing::LogCapture logs;
    auto answer =
        c.folder ? app_config::pick_folder(start) : app_config::pick_image_file("Select a skin");
    EXPECT_EQ(answer, c.expected);
    if (c.told.empty()) {
      EXPECT_EQ(logs.count(app_config::kLogTarget, "zenity"), 0u) << logs.text();
    } else {
      EXPECT_TRUE(logs.contains(app_config::kLogTarget, c.told)) << logs.text();
    }
    auto runs = stubs_.runs("zenity");
    ASSERT_EQ(runs.size(), c.zenity ? 1u : 0u);
    if (runs.empty()) continue;
    if (c.folder) {
      EXPECT_THAT(runs[0].args,
                  testing::ElementsAre("--file-selection", "--directory", "--title=Select a folder",
                                       "--filename=/srv/games/pelmo \xe2\x9c\x93/"));
    } else {
      EXPECT_THAT(runs[0].args, testing::ElementsAre("--file-selection", filter));
    }
    EXPECT_EQ(runs[0].input, "");  // standard input is empty
  }
}

TEST_F(DesktopHelpers, OpenerGetsOwnTargetsAndOnlyWebLinksFromOutside) {
  stubs_.install(Stub{"xdg-open", 0, "", false});
  // Refused before anything starts.
  for (const char* outside :
       {"file:///etc/passwd", "javascript:x", "JavaScript:alert(1)", "/etc/passwd", "mailto:a@b.c",
        "-https://example.com", "https://", "https:///path", "http:/example.com",
        "https://exa mple.com", "https://example.com/\n--help", "ftp://example.com/", ""}) {
    SCOPED_TRACE(outside);
    auto opened = app_config::open_web_link(outside);
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.error().kind(), app_config::Error::Kind::Refused);
  }
  auto option = app_config::open_external("--help");
  ASSERT_FALSE(option);
  EXPECT_EQ(option.error().kind(), app_config::Error::Kind::Refused);

  const std::string link = "HTTPS://modrinth.example/mod/x?a=1&b=$(touch${IFS}/tmp/no);";
  ASSERT_TRUE(app_config::open_web_link(link));
  ASSERT_TRUE(app_config::open_external("/home/u/My Games/instances"));
  auto runs = stubs_.wait_runs("xdg-open", 2);
  ASSERT_EQ(runs.size(), 2u);
  std::vector<std::vector<std::string>> args{runs[0].args, runs[1].args};
  EXPECT_THAT(
      args, testing::UnorderedElementsAre(std::vector<std::string>{link},
                                          std::vector<std::string>{"/home/u/My Games/instances"}));

  // Nobody waits for the opener, yet it leaves no zombie behind.
  EXPECT_EQ(children_left_at_the_end(), 0);
}

TEST_F(DesktopHelpers, OpenerMissingOrFailingIsTold) {
  pelmo_testing::LogCapture logs;
  auto opened = app_config::open_external("/home/u");
  ASSERT_FALSE(opened);
  EXPECT_EQ(opened.error().kind(), app_config::Error::Kind::Start);
  EXPECT_THAT(opened.error().text(), testing::StartsWith("failed to start xdg-open: "));
  EXPECT_TRUE(logs.contains(app_config::kLogTarget, "xdg-open is not installed"));

  // Started, then no handler found: known only once it has ended.
  stubs_.install(Stub{"xdg-open", 3, "", false});
  ASSERT_TRUE(app_config::open_external("/home/u"));
  pelmo_testing::wait_until(
      [&] { return logs.contains(app_config::kLogTarget, "xdg-open failed: exit status: 3"); });
  EXPECT_TRUE(logs.contains(app_config::kLogTarget, "xdg-open failed: exit status: 3"));
  EXPECT_EQ(children_left_at_the_end(), 0);
}

TEST_F(DesktopHelpers, RelaunchPassesTheArgumentsAndTheRelaunchFlag) {
  pelmo_testing::ScopedEnv stale("PELMO_RELAUNCH", "0");
  auto program = stubs_.install(Stub{"pelmo-launcher", 0, "", false});
  const std::vector<std::string> args{"a b", "", "--flag", "\xc3\xbc", "$HOME;rm -rf x"};
  ASSERT_TRUE(app_config::start_relaunch(program, args));
  auto runs = stubs_.wait_runs("pelmo-launcher");
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].args, args);
  EXPECT_EQ(runs[0].relaunch, "1");

  // A path through a regular file cannot be started, even by root.
  write_file(home_.root() / "blocker", "");
  auto blocked = app_config::start_relaunch(home_.root() / "blocker/pelmo-launcher", {});
  ASSERT_FALSE(blocked);
  EXPECT_EQ(blocked.error().kind(), app_config::Error::Kind::Start);
}

// Ending the loop ends it for good in its process (no result is posted after).
TEST_F(DesktopHelpers, RestartThatCannotStartKeepsThisCopyRunning) {
  if (!test_process::in_own_process()) return;
  pelmo_testing::LogCapture logs;
  // We run "inside an AppImage" whose image file cannot be executed.
  const fs::path image = home_.home() / "Pelmo.AppImage";
  write_file(image, "not a program");
  fs::permissions(image, fs::perms::owner_read | fs::perms::owner_write);
  pelmo_testing::ScopedEnv appimage("APPIMAGE", image.string());
  pelmo_testing::ScopedEnv appdir("APPDIR",
                                  fs::read_symlink("/proc/self/exe").parent_path().string());
  QTimer::singleShot(0, [] { app_config::restart_launcher(); });
  QTimer::singleShot(300, [] { QCoreApplication::exit(7); });
  EXPECT_EQ(QCoreApplication::exec(), 7);  // the loop went on
  EXPECT_TRUE(logs.contains(std::string(app_config::kLogTarget),
                            "failed to restart: failed to start " + image.string() + ": "));
}

TEST_F(DesktopHelpers, RelaunchFromAnAppImageStartsTheImageFile) {
  const fs::path mount = home_.tmp() / ".mount_pelmoX";
  const fs::path running = mount / "usr/bin/pelmo-launcher";
  const fs::path image = home_.home() / "Pelmo.AppImage";
  fs::create_directories(running.parent_path());
  write_file(running, "");
  write_file(image, "");
  fs::create_directories(home_.home() / "folder.AppImage");
  const std::string mount_text = mount.string();
  const std::string image_text = image.string();
  const std::string sibling = mount_text + "Y";  // a prefix of the text, not of the path
  struct Case {
    const char* what;
    const char* appimage;
    const char* appdir;
    fs::path running;
    fs::path expected;
  };
  const std::string dir_image = (home_.home() / "folder.AppImage").string();
  const std::string slash_mount = mount_text + "/";
  const Case cases[] = {
      {"inside the mount", image_text.c_str(), mount_text.c_str(), running, image},
      {"mount with a final slash", image_text.c_str(), slash_mount.c_str(), running, image},
      {"no APPIMAGE", nullptr, mount_text.c_str(), running, running},
      {"no APPDIR", image_text.c_str(), nullptr, running, running},
      {"empty APPDIR", image_text.c_str(), "", running, running},
      {"relative APPIMAGE", "Pelmo.AppImage", mount_text.c_str(), running, running},
      {"APPIMAGE names a folder", dir_image.c_str(), mount_text.c_str(), running, running},
      {"APPIMAGE missing", "/nonexistent/Pelmo.AppImage", mount_text.c_str(), running, running},
      {"executable outside the mount", image_text.c_str(), sibling.c_str(), running, running},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(app_config::relaunch_program(c.running, c.appimage, c.appdir), c.expected);
  }
}

// Run only by the next test, as the copy that restarts itself (and then as the
// new copy, which records what it was given).
TEST(RestartLauncher, RestartingCopy) {
  const char* record = std::getenv("PELMO_TEST_RESTART_RECORD");
  if (record == nullptr) GTEST_SKIP() << "started by RestartLauncher.StartsANewCopyAndQuits";
  const fs::path dir(record);
  if (const char* relaunch = std::getenv("PELMO_RELAUNCH")) {
    write_file(dir / "relaunch", relaunch);
    // Renamed into place so that the test never reads half of it.
    write_file(dir / "cmdline.tmp", read_file("/proc/self/cmdline"));
    fs::rename(dir / "cmdline.tmp", dir / "cmdline");
    return;
  }
  write_file(dir / "first-cmdline", read_file("/proc/self/cmdline"));
  QTimer::singleShot(0, [] { app_config::restart_launcher(); });
  // Ten seconds only when the restart failed to end the loop.
  QTimer::singleShot(10000, [] { QCoreApplication::exit(3); });
  EXPECT_EQ(QCoreApplication::exec(), 0);
}

TEST(RestartLauncher, StartsANewCopyWithTheSameArgumentsAndQuits) {
  pelmo_testing::TempHome home;
  pelmo_testing::ScopedEnv no_relaunch("PELMO_RELAUNCH", std::nullopt);
  const fs::path record = home.root() / "restart";
  fs::create_directories(record);
  auto self = fs::read_symlink("/proc/self/exe");
  auto first = shared::process::spawn(
      {self.string(), "--gtest_filter=RestartLauncher.RestartingCopy", "an argument", "", "-x"}, {},
      {{"PELMO_TEST_RESTART_RECORD", record.string()},
       {test_process::kOwnProcessVariable, "RestartLauncher.RestartingCopy"}});
  ASSERT_TRUE(first);
  auto code = first->wait();
  ASSERT_TRUE(code);
  EXPECT_EQ(code->code(), 0) << "the first copy's event loop did not end through the restart";

  for (int i = 0; i < 1000 && !fs::exists(record / "cmdline"); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_TRUE(fs::exists(record / "cmdline"));
  EXPECT_EQ(read_file(record / "relaunch"), "1");
  auto first_args = split_nul(read_file(record / "first-cmdline"));
  auto new_args = split_nul(read_file(record / "cmdline"));
  ASSERT_FALSE(new_args.empty());
  EXPECT_EQ(new_args[0], self.string());
  EXPECT_EQ(std::vector(new_args.begin() + 1, new_args.end()),
            std::vector(first_args.begin() + 1, first_args.end()));
  EXPECT_THAT(new_args, testing::Contains(""));  // empty arguments survive
}

// What goes to the trash lands in the home trash, made when missing, with the
// record the file manager puts it back by; never in the working directory.
// Without a trash it stays where it was.
TEST(DesktopTrash, ThingsLandInTheTrashOrStayWhereTheyWere) {
  pelmo_testing::TempHome home;
  const fs::path cwd = home.root() / "cwd";
  fs::create_directories(cwd);
  struct Back {
    fs::path to;
    ~Back() {
      std::error_code ec;
      fs::current_path(to, ec);
    }
  } back{fs::current_path()};
  fs::current_path(cwd);
  const fs::path instance = home.root() / "instance";
  write_file(instance / "saves" / "World" / "level.dat", "world");
  write_file(home.root() / "elsewhere" / "keep.txt", "not the instance's");
  fs::create_directory_symlink(home.root() / "elsewhere", instance / "linked");

  // A data folder that does not exist yet.
  const fs::path data = home.root() / "new" / "data";
  {
    pelmo_testing::ScopedEnv fresh("XDG_DATA_HOME", data.string());
    ASSERT_TRUE(app_config::move_to_trash(instance / "saves"));
    ASSERT_TRUE(app_config::move_to_trash(instance / "linked"));
  }
  EXPECT_FALSE(fs::exists(instance / "saves"));
  EXPECT_EQ(read_file(data / "Trash" / "files" / "saves" / "World" / "level.dat"), "world");
  EXPECT_NE(read_file(data / "Trash" / "info" / "saves.trashinfo")
                .find("Path=" + (instance / "saves").string()),
            std::string::npos);
  // A link goes as a link.
  EXPECT_TRUE(fs::is_symlink(data / "Trash" / "files" / "linked"));
  EXPECT_EQ(read_file(home.root() / "elsewhere" / "keep.txt"), "not the instance's");

  // A data "folder" that is a file: no trash can be made there.
  write_file(instance / "mods" / "a.jar", "jar");
  write_file(home.root() / "not-a-folder", "");
  {
    pelmo_testing::ScopedEnv blocked("XDG_DATA_HOME", (home.root() / "not-a-folder").string());
    EXPECT_FALSE(app_config::move_to_trash(instance / "mods"));
  }
  EXPECT_EQ(read_file(instance / "mods" / "a.jar"), "jar");
  EXPECT_TRUE(fs::is_empty(cwd));
}

}  // namespace
