// The program as a user gets it: installed into a prefix (`cmake --install`)
// with its desktop entry, icons and AppStream metadata, or unpacked from the
// portable archive (`cpack`). Each test case runs on an X display of its own
// with a window manager and on a private session bus.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "launcher_process.hpp"
#include "testing/fixtures.hpp"
#include "testing/wait.hpp"
#include "update/apply.hpp"
#include "update/staged.hpp"
#include "update_test_support.hpp"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr const char* kAppId = PELMO_APP_ID;

// A sanitizer build loads the sanitizers' runtimes, which a player's build does not.
#ifdef __SANITIZE_ADDRESS__
constexpr const char* kSanitizerRuntimes = " --build-brings libasan8 --build-brings libubsan1";
#else
constexpr const char* kSanitizerRuntimes = "";
#endif

std::string quoted(const fs::path& path) {
  return "'" + path.string() + "'";
}

// Runs `command` and expects it to succeed; its output for the failure message.
std::string must_run(const std::string& command) {
  auto result = pelmo_testing::run_command(command + " 2>&1");
  EXPECT_EQ(result.status, 0) << command << "\n" << result.out;
  return result.out;
}

// The program's dynamic section names no folder to look for libraries in: a
// library beside wherever it was put would be loaded before the system's.
void expect_no_run_path(const fs::path& binary) {
  const std::string dynamic = must_run("readelf -d " + quoted(binary));
  EXPECT_NE(dynamic.find("(NEEDED)"), std::string::npos) << dynamic;
  EXPECT_EQ(dynamic.find("(RUNPATH)"), std::string::npos) << dynamic;
  EXPECT_EQ(dynamic.find("(RPATH)"), std::string::npos) << dynamic;
}

// The id of the launcher's window once the window manager lists it.
std::string wait_for_window() {
  const auto end = std::chrono::steady_clock::now() + 60s;
  while (std::chrono::steady_clock::now() < end) {
    auto found = pelmo_testing::run_command("xdotool search --name '^Pelmo Launcher$' 2>/dev/null");
    if (found.status == 0 && !found.out.empty()) return found.out.substr(0, found.out.find('\n'));
    std::this_thread::sleep_for(100ms);
  }
  return {};
}

// The window shows its icon once its first frame is drawn: by then the
// renderer and everything it loads are in place.
bool wait_for_first_frame(const std::string& window) {
  const auto end = std::chrono::steady_clock::now() + 60s;
  while (std::chrono::steady_clock::now() < end) {
    auto icon = pelmo_testing::run_command("xprop -len 8 -id " + window + " _NET_WM_ICON 2>&1");
    if (icon.status == 0 && icon.out.find("not found") == std::string::npos) return true;
    std::this_thread::sleep_for(100ms);
  }
  return false;
}

// The command that runs `binary` with the build and source trees out of sight:
// an empty folder over each, in a mount namespace of its own (a user namespace
// mapped to root can mount; a second one gives the program its own user back).
std::vector<std::string> without_the_trees(const fs::path& binary) {
  return {"unshare",
          "--user",
          "--map-root-user",
          "--mount",
          "--",
          "sh",
          "-c",
          "mount -t tmpfs -o size=64k tmpfs \"$1\" && mount -t tmpfs -o size=64k tmpfs \"$2\" && "
          "exec unshare --map-user=\"$3\" --map-group=\"$4\" -- \"$5\"",
          "sh",
          PELMO_BUILD_DIR,
          PELMO_SOURCE_DIR,
          std::to_string(::getuid()),
          std::to_string(::getgid()),
          binary.string()};
}

// A sanitized build reads its leak suppressions from the source tree, which
// the program run with the trees out of sight cannot see: it gets a copy in
// `dir`. Without suppressions in the options they stay as they are.
std::optional<std::string> suppressions_in(const fs::path& dir) {
  const char* options = std::getenv("LSAN_OPTIONS");
  if (!options) return std::nullopt;
  std::string value = options;
  const std::string key = "suppressions=";
  const auto at = value.find(key);
  if (at == std::string::npos) return value;
  const auto from = at + key.size();
  const auto end = value.find(':', from);
  const auto length = (end == std::string::npos ? value.size() : end) - from;
  const fs::path copy = dir / "lsan-suppressions.txt";
  std::error_code ec;
  fs::copy_file(value.substr(from, length), copy, fs::copy_options::overwrite_existing, ec);
  if (ec) return value;
  value.replace(from, length, copy.string());
  return value;
}

class InstalledProgram : public ::testing::Test {
 protected:
  fs::path log_file() const { return home_.data_home() / "pelmo/logs/pelmo-launcher.log"; }
  std::string log() const {
    return fs::exists(log_file()) ? pelmo_testing::read_file(log_file()) : std::string();
  }

  // Starts the program to its first frame, keeps what it has mapped by then
  // in `maps` when asked, checks the window's class, and ends it as the
  // session would.
  std::string run_to_window(std::vector<std::string> argv,
                            const std::optional<fs::path>& maps = std::nullopt) {
    launcher_process::Launcher program(std::move(argv), home_.root() / "program.err");
    const std::string window = wait_for_window();
    EXPECT_FALSE(window.empty()) << pelmo_testing::read_file(home_.root() / "program.err");
    std::string wm_class;
    if (!window.empty()) {
      wm_class = must_run("xprop -id " + window + " WM_CLASS");
      if (maps) {
        EXPECT_TRUE(wait_for_first_frame(window));
        // Read, not copied: the kernel gives the file no size.
        pelmo_testing::write_file(
            *maps, pelmo_testing::read_file("/proc/" + std::to_string(program.pid()) + "/maps"));
      }
    }
    program.send(SIGTERM);
    EXPECT_EQ(program.wait(), 0) << pelmo_testing::read_file(home_.root() / "program.err");
    return wm_class;
  }

  pelmo_testing::TempHome home_;
  pelmo_testing::ScopedEnv leak_options_{"LSAN_OPTIONS", suppressions_in(home_.root())};
};

TEST_F(InstalledProgram, InstallsWithAValidEntryIconsAndMetadataAndStartsOnItsOwn) {
  const fs::path destdir = home_.root() / "destdir";
  must_run("DESTDIR=" + quoted(destdir) + " " PELMO_CMAKE " --install " + quoted(PELMO_BUILD_DIR) +
           " --prefix /usr --strip");
  const fs::path prefix = destdir / "usr";
  const fs::path entry = prefix / "share/applications" / (std::string(kAppId) + ".desktop");
  const fs::path metainfo = prefix / "share/metainfo" / (std::string(kAppId) + ".metainfo.xml");
  ASSERT_TRUE(fs::is_regular_file(prefix / "bin/pelmo-launcher"));
  expect_no_run_path(prefix / "bin/pelmo-launcher");
  ASSERT_TRUE(fs::is_regular_file(entry));
  ASSERT_TRUE(fs::is_regular_file(metainfo));
  EXPECT_FALSE(fs::exists(prefix / "bin/update-policy")) << "only the portable archive has one";

  // The validators of the supported system, as they are: not even a warning.
  EXPECT_EQ(must_run("desktop-file-validate " + quoted(entry)), "");
  const std::string text = pelmo_testing::read_file(entry);
  for (const char* line : {"Exec=pelmo-launcher\n", "Categories=Game;\n"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line;
  }
  EXPECT_NE(text.find(std::string("Icon=") + kAppId + "\n"), std::string::npos);
  EXPECT_NE(text.find(std::string("StartupWMClass=") + kAppId + "\n"), std::string::npos);
  must_run("appstreamcli validate --no-net " + quoted(metainfo));

  const fs::path icons = prefix / "share/icons/hicolor";
  EXPECT_TRUE(fs::is_regular_file(icons / "scalable/apps" / (std::string(kAppId) + ".svg")));
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
    const std::string dir = std::to_string(size) + "x" + std::to_string(size);
    const fs::path png = icons / dir / "apps" / (std::string(kAppId) + ".png");
    ASSERT_TRUE(fs::is_regular_file(png)) << png;
    // The PNG header's width and height, big-endian at bytes 16 and 20.
    const std::string bytes = pelmo_testing::read_file(png);
    ASSERT_GT(bytes.size(), 24u);
    auto be32 = [&](std::size_t at) {
      return (static_cast<unsigned char>(bytes[at]) << 24) |
             (static_cast<unsigned char>(bytes[at + 1]) << 16) |
             (static_cast<unsigned char>(bytes[at + 2]) << 8) |
             static_cast<unsigned char>(bytes[at + 3]);
    };
    EXPECT_EQ(be32(16), size);
    EXPECT_EQ(be32(20), size);
  }

  // From the prefix alone, drawn as on a player's desktop (OpenGL, which the
  // software renderer of the other tests leaves unloaded).
  const fs::path binary = prefix / "bin/pelmo-launcher";
  const bool can_hide =
      pelmo_testing::run_command("unshare --user --map-root-user --mount true").status == 0;
  const fs::path maps = home_.root() / "maps";
  std::string wm_class;
  {
    pelmo_testing::ScopedEnv drawn("QT_QUICK_BACKEND", std::nullopt);
    wm_class = run_to_window(
        can_hide ? without_the_trees(binary) : std::vector<std::string>{binary.string()}, maps);
  }
  EXPECT_NE(wm_class.find(std::string("\"") + kAppId + "\""), std::string::npos) << wm_class;
  EXPECT_NE(log().find(std::string("desktop entry: ") + kAppId), std::string::npos) << log();
  EXPECT_NE(log().find("install form: package-managed"), std::string::npos) << log();

  // What it linked, opens by name, imports or had mapped comes with the
  // packages the README tells a player to install.
  ASSERT_NE(pelmo_testing::read_file(maps).find("/libqxcb.so"), std::string::npos);
  must_run("python3 " PELMO_SOURCE_DIR "/scripts/check-runtime-packages --program " +
           quoted(binary) +
           " --qt-plugins " PELMO_QT_PLUGINS " --qt-qml " PELMO_QT_QML " --loaded " + quoted(maps) +
           kSanitizerRuntimes);
  if (!can_hide) GTEST_SKIP() << "no user namespace here to hide the build tree in";
}

TEST_F(InstalledProgram, ThePortableArchiveUnpacksIntoItsFolderAndUpdatesItself) {
  const fs::path packages = home_.root() / "packages";
  must_run(std::string(PELMO_CPACK) + " -G TGZ --config " +
           quoted(fs::path(PELMO_BUILD_DIR) / "CPackConfig.cmake") + " -B " + quoted(packages));
  std::optional<fs::path> archive;
  for (const auto& entry : fs::directory_iterator(packages)) {
    if (entry.path().string().ends_with(".tar.gz")) archive = entry.path();
  }
  ASSERT_TRUE(archive);
  EXPECT_EQ(archive->filename(), "pelmo-launcher-" PELMO_VERSION "-linux-x86_64.tar.gz");
  const std::string folder = "pelmo-launcher-" PELMO_VERSION;
  const std::string listing = must_run("tar -tzf " + quoted(*archive));
  for (std::size_t at = 0; at < listing.size();) {
    const auto end = listing.find('\n', at);
    const std::string name = listing.substr(at, end - at);
    EXPECT_TRUE(name.starts_with(folder + "/")) << name;
    at = end == std::string::npos ? listing.size() : end + 1;
  }
  // Unpacked where a player unpacks it.
  const fs::path downloads = home_.root() / "Downloads";
  fs::create_directories(downloads);
  must_run("tar -xzf " + quoted(*archive) + " -C " + quoted(downloads));
  const fs::path copy = downloads / folder;
  for (const char* name : {"pelmo-launcher", "README.md", "NOTICE"}) {
    EXPECT_TRUE(fs::is_regular_file(copy / name)) << name;
  }
  EXPECT_EQ(pelmo_testing::read_file(copy / "update-policy"), "portable\n");
  expect_no_run_path(copy / "pelmo-launcher");
  const std::string program = pelmo_testing::read_file(copy / "pelmo-launcher");

  // An older copy in that folder takes this very archive as its update, as the
  // self-update stages it (signed, here by a test key) and applies it at exit.
  pelmo_testing::write_file(copy / "pelmo-launcher", "an older build");
  fs::remove(copy / "update-policy");
  const auto keys = update_testing::KeyPair::generate(home_.root() / "keys", "release");
  update::Context context;
  context.launcher_dir = home_.data_home() / "pelmo";
  context.public_key = keys.public_key;
  context.running_version = "0.0.1";
  context.executable = copy / "pelmo-launcher";
  context.env = update_testing::env_table({});
  const fs::path staged = update::staged::updates_dir(context) / archive->filename();
  fs::create_directories(staged.parent_path());
  fs::copy_file(*archive, staged);
  pelmo_testing::write_file(update::staged::signature_path(staged), keys.sign(staged));
  pelmo_testing::write_file(
      update::staged::pending_path(context),
      *update::staged::to_json({PELMO_VERSION, "portable", staged.string(),
                                pelmo_testing::sha256_hex(pelmo_testing::read_file(staged))}));
  auto applied = update::apply::apply_staged(context, update::install::InstallForm::Portable);
  ASSERT_TRUE(applied) << applied.error().message();
  EXPECT_TRUE(*applied);
  EXPECT_EQ(pelmo_testing::read_file(copy / "pelmo-launcher"), program);
  EXPECT_EQ(pelmo_testing::read_file(copy / "update-policy"), "portable\n");

  // The updated copy starts and knows itself as portable.
  run_to_window({(copy / "pelmo-launcher").string()});
  EXPECT_NE(log().find("install form: portable"), std::string::npos) << log();
}

}  // namespace
