// The composition root: builds the application context, then the window.

#include <QGuiApplication>
#include <QQmlApplicationEngine>

#include <cstdio>
#include <filesystem>

#include "context/app_context.hpp"
#include "logging/setup.hpp"
#include "storage/paths.hpp"
#include "ui/globals/settings_mirror.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/main_window.hpp"
#include "ui/wiring.hpp"

namespace {

void remove_temp_dir(const std::filesystem::path& dir) {
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  if (!ec) logging::info("pelmo_launcher", "Temporary files cleared");
}

}  // namespace

int main(int argc, char* argv[]) {
  // The libraries not yet handed the context read the same process layout.
  const auto& paths = storage::launcher::paths();  // ends the process when there is no home
  if (auto dirs = context::prepare_dirs(paths); !dirs) {
    std::fprintf(stderr, "%s\n", dirs.error().c_str());
    return 1;
  }
  logging::init(paths.logs_dir);
  auto app_context =
      context::build_app_context(paths, shared::Endpoints{}, support::runtime::runtime());

  QGuiApplication app(argc, argv);
  QGuiApplication::setApplicationName(QStringLiteral("pelmo-launcher"));

  // --- UI globals: created before the engine loads the window, destroyed after it.
  ui::globals::UiGlobals ui_globals;
  ui::globals::mirror_settings(app_context->settings->get(), ui_globals.settings_bridge());
  ui_globals.settings_bridge().set_launcher_version(QString::fromStdString(app_context->version));
  // ---

  QQmlApplicationEngine engine;
  auto window = ui::load_main_window(engine);
  if (!window) {
    std::fprintf(stderr, "failed to construct the app UI: %s\n", window.error().c_str());
    return 1;
  }
  ui::wire_controllers({*window, app_context->settings});

  int status = app.exec();
  remove_temp_dir(app_context->paths.temp_dir);
  return status;
}
