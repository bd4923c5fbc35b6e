#include <QGuiApplication>
#include <QQmlApplicationEngine>

#include <cstdio>
#include <filesystem>

#include "config/file.hpp"
#include "logging/setup.hpp"
#include "shared/http_cache.hpp"
#include "shared/http_client.hpp"
#include "storage/paths.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/main_window.hpp"

namespace {

void remove_temp_dir(const std::filesystem::path& dir) {
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  if (!ec) logging::info("pelmo_launcher", "Temporary files cleared");
}

}  // namespace

int main(int argc, char* argv[]) {
  const auto& paths = storage::launcher::paths();  // ends the process when there is no home
  if (auto dirs = storage::launcher::ensure_dirs(); !dirs) {
    std::fprintf(stderr, "Unable to create application data directory: %s\n",
                 dirs.error().message().c_str());
    return 1;
  }
  logging::init(paths.logs_dir);
  storage::minecraft::write_launcher_profiles();
  std::error_code ec;
  std::filesystem::create_directories(paths.instances_dir, ec);

  QGuiApplication app(argc, argv);
  QGuiApplication::setApplicationName(QStringLiteral("pelmo-launcher"));

  // --- UI globals: created before the engine loads the window, destroyed after it.
  ui::globals::UiGlobals ui_globals;
  // ---

  QQmlApplicationEngine engine;
  auto window = ui::load_main_window(engine);
  if (!window) {
    std::fprintf(stderr, "failed to construct the app UI: %s\n", window.error().c_str());
    return 1;
  }
  auto settings = config::load();
  if (!settings) logging::error("pelmo_launcher", "{}", settings.error().message());
  shared::register_use_system_proxy(settings ? settings->download.use_system_proxy : true);
  shared::register_app_version(PELMO_VERSION);
  shared::http_cache::init(paths.cache_dir);

  int status = app.exec();
  remove_temp_dir(paths.temp_dir);
  return status;
}
