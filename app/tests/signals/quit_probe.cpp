// The program entry as far as termination signals and the settings' delayed
// write go: the launcher's own signal handling and settings controller, one
// edit made just before the event loop starts (its write 400 ms away), and the
// same shut-down step for it once the loop has returned. Prints "ready" when
// the edit waits; with PROBE_HANG_AT_EXIT set, prints "exiting" after the loop
// and hangs there, as a stuck shut-down step would.
//
//   pelmo_quit_probe <config.toml>

#include <unistd.h>

#include <QGuiApplication>
#include <QObject>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "context/settings_store.hpp"
#include "ui/globals/settings_bridge.hpp"
#include "ui/globals/settings_mirror.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/shell/quit_signals.hpp"
#include "ui/views/settings/settings_controller.hpp"

int main(int argc, char* argv[]) {
  if (argc < 2) return 2;
  QGuiApplication app(argc, argv);
  ui::shell::quit_on_termination_signals();
  ui::globals::UiGlobals globals(ui::globals::UiGlobals::Options{.watch_desktop = false});

  auto store = std::make_shared<context::SettingsStore>(argv[1]);
  if (!store->load()) return 3;
  auto& bridge = globals.settings_bridge();
  ui::globals::mirror_settings(store->get(), bridge);
  QObject window;  // stands in for the main window the controller belongs to
  ui::views::settings::SettingsController settings(&window, {store, {}, false},
                                                   ui::views::settings::Services::defaults());
  bridge.set_max_memory(QStringLiteral("4096"));
  bridge.settings_changed();
  std::puts("ready");
  std::fflush(stdout);

  const int status = QGuiApplication::exec();
  if (std::getenv("PROBE_HANG_AT_EXIT") != nullptr) {
    std::puts("exiting");
    std::fflush(stdout);
    for (;;) ::pause();
  }
  (void)settings.finish_writes();
  return status;
}
