// The program entry as far as termination signals and the settings' delayed
// write go: the launcher's own signal handling and settings controller, one
// edit made just before the event loop starts (its write 400 ms away), and the
// same shut-down step for it once the loop has returned. Prints "ready" when
// the edit waits; with PROBE_HANG_AT_EXIT set, prints "exiting" after the loop
// and hangs there, as a stuck shut-down step would. With PROBE_LAUNCHING set,
// the real main window shows the launch view of a running attempt, closes as
// the program entry lets it, and "asked" is printed if the quit question opens.
// With PROBE_MOVING set, the real main window shows the notice of a move of
// the data that runs until the window is told that the run ends with it: then
// the notice's text is printed ("notice: ...") and the move ends.
//
//   pelmo_quit_probe <config.toml>

#include <unistd.h>

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QObject>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "context/settings_store.hpp"
#include "ui/globals/settings_mirror.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/main_window.hpp"
#include "ui/shell/quit_signals.hpp"
#include "ui/shell/window_handlers.hpp"
#include "ui/views/launch/launch_bridge.hpp"
#include "ui/views/settings/controller.hpp"
#include "ui/views/settings/settings_bridge.hpp"
#include "usecases/storage/activity.hpp"

namespace {

QQuickItem* item_named(QQuickItem* root, const QString& name) {
  if (root == nullptr || root->objectName() == name) return root;
  for (QQuickItem* child : root->childItems()) {
    if (QQuickItem* found = item_named(child, name)) return found;
  }
  return nullptr;
}

void say(const std::string& line) {
  std::puts(line.c_str());
  std::fflush(stdout);
}

}  // namespace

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
  QQmlApplicationEngine engine;
  if (std::getenv("PROBE_LAUNCHING") != nullptr) {
    auto loaded = ui::load_main_window(engine);
    if (!loaded) return 4;
    QQuickWindow& shown = **loaded;
    ui::shell::quit_when_close_accepted(shown);
    globals.navigation_state().navigate(QStringLiteral("launch"));
    globals.launch_progress_bridge().set_task_running(true);
    QObject::connect(&globals.dialog_flags(),
                     &ui::globals::DialogFlags::launch_quit_prompt_openChanged, &window,
                     [&globals] {
                       if (!globals.dialog_flags().launch_quit_prompt_open()) return;
                       std::puts("asked");
                       std::fflush(stdout);
                     });
    shown.show();
  }
  std::shared_ptr<const void> moving;  // a move of the data under way
  if (std::getenv("PROBE_MOVING") != nullptr) {
    auto loaded = ui::load_main_window(engine);
    if (!loaded) return 4;
    QQuickWindow& shown = **loaded;
    moving = usecases::storage::moves().hold();
    bridge.set_storage_busy(true);
    QObject::connect(
        &globals.dialog_flags(), &ui::globals::DialogFlags::close_after_moveChanged, &window, [&] {
          if (!globals.dialog_flags().close_after_move()) return;
          // Once the bindings have followed.
          QMetaObject::invokeMethod(
              &window,
              [&] {
                QQuickItem* notice = item_named(shown.contentItem(), "storageNotice");
                say("notice: " +
                    (notice ? notice->property("message").toString() : QStringLiteral("none"))
                        .toStdString());
                moving.reset();
              },
              Qt::QueuedConnection);
        });
    shown.show();
    // "ready" once the notice is up.
    const QDeadlineTimer limit(60000);
    while (item_named(shown.contentItem(), "storageNotice") == nullptr && !limit.hasExpired()) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
  }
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
