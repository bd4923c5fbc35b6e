/*
 * Starts a second copy of the running program and then asks this one to quit. restart_launcher
 * reads the executable's path and the original arguments, lets relaunch_program choose between
 * that path and the AppImage file, and passes the result to start_relaunch. Quitting comes last,
 * so a copy that can't be started leaves this process running.
 */
#include "ui/services/app_config/restart.hpp"

#include <QCoreApplication>

#include <cstdlib>
#include <system_error>

#include "logging/log.hpp"
#include "shared/platform.hpp"
#include "shared/process.hpp"

namespace ui::services::app_config {
namespace {

// Whether `path` lies inside `dir` (both absolute and normalised).
bool lies_under(const std::filesystem::path& path, const std::filesystem::path& dir) {
  auto p = path.begin();
  for (auto d = dir.begin(); d != dir.end(); ++d, ++p) {
    if (d->empty()) continue;  // the empty last element of "dir/"
    if (p == path.end() || *p != *d) return false;
  }
  return true;
}

// The arguments this process was started with, the program name left out: as
// the kernel holds them, so no toolkit option has been taken out.
std::expected<std::vector<std::string>, std::string> own_arguments() {
  auto args = shared::platform::own_command_line();
  if (!args) return std::unexpected("cannot read the command line of this process");
  // start_relaunch puts the chosen program in front again, so keeping the old name would pass it
  // on as an extra argument.
  if (!args->empty()) args->erase(args->begin());
  return std::move(*args);
}

}  // namespace

std::filesystem::path relaunch_program(const std::filesystem::path& running, const char* appimage,
                                       const char* appdir) {
  // The environment variables alone don't decide: they may be inherited from another AppImage that
  // started this program, which is why the location of `running` is checked below.
  if (appimage == nullptr || appdir == nullptr || *appdir == '\0') return running;
  std::filesystem::path image(appimage);
  std::error_code ec;
  if (!image.is_absolute() || !std::filesystem::is_regular_file(image, ec)) return running;
  // Resolves symbolic links in the mount path, as the kernel's path of the executable has them
  // resolved too. With `appdir` "/tmp/m" and `running` "/tmp/m/usr/bin/app", the image is chosen;
  // with "/usr/bin/app" it is `running`.
  std::filesystem::path mount = std::filesystem::weakly_canonical(appdir, ec);
  if (ec || !mount.is_absolute()) return running;
  return lies_under(running.lexically_normal(), mount) ? image : running;
}

std::expected<void, Error> start_relaunch(const std::filesystem::path& program,
                                          const std::vector<std::string>& arguments) {
  std::vector<std::string> argv{program.string()};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  auto child = shared::process::spawn(argv, {}, {{kRelaunchVariable, "1"}});
  if (!child) {
    return std::unexpected(
        Error(Error::Kind::Start, "failed to start " + program.string(), child.error().message()));
  }
  shared::process::reap_in_background(child->release());
  return {};
}

void restart_launcher() {
  std::error_code ec;
  // The link names the executable itself, whatever name or relative path the process was started
  // with.
  auto running = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) {
    logging::error(kLogTarget, "failed to restart: {}", ec.message());
    return;
  }
  auto arguments = own_arguments();
  if (!arguments) {
    logging::error(kLogTarget, "failed to restart: {}", arguments.error());
    return;
  }
  auto program = relaunch_program(running, std::getenv("APPIMAGE"), std::getenv("APPDIR"));
  if (auto started = start_relaunch(program, *arguments); !started) {
    logging::error(kLogTarget, "failed to restart: {}", started.error().text());
    return;
  }
  if (QCoreApplication::instance() == nullptr) {
    logging::error(kLogTarget, "failed to stop the running instance: there is no event loop");
    return;
  }
  QCoreApplication::quit();
}

}  // namespace ui::services::app_config
