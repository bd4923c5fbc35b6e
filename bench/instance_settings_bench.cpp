// The instance settings overlay rendered offscreen over the real controller and
// a real instance with a 1920 x 1080 background:
// - opening it (the settings button's open: the load, the preview
//   and the first rendered frame), against the same overlay without its option
//   rows (target: under 3x);
// - a frame while the body glides after a wheel step, against a frame that
//   redraws the idle overlay whole (target: under 1.5x). Qt redraws only what
//   changed, so an untouched frame costs next to nothing and is no reference;
//   the idle overlay is redrawn by nudging its opacity.
// Prints the times and the ratios.

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>

#include "context/settings_store.hpp"
#include "instance/instances.hpp"
#include "testing/fixtures.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/overlays/instance_settings/controller.hpp"
#include "ui/overlays/instance_settings/instance_settings_bridge.hpp"
#include "ui/widgets/smooth_scroller.hpp"

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;
namespace is = ui::overlays::instance_settings;

namespace {

constexpr int kRounds = 7;
constexpr int kFrames = 40;

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::exit(1);
}

void wait_for(const std::function<bool()>& done) {
  QDeadlineTimer deadline(60000);
  while (!done()) {
    if (deadline.hasExpired()) fail("timed out");
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
  }
}

void make_instance(const fs::path& root) {
  instance::InstanceConfig config;
  config.name = "Survival";
  config.runtime.minecraft = "1.21.1";
  config.runtime.mod_loader_type = instance::ModLoaderType::Fabric;
  config.runtime.mod_loader_version = "0.16.5";
  config.launch_config.enable_instance_specific_settings = true;
  config.launch_config.max_memory = 4096;
  if (!instance::create_instance(root, config, "survival")) fail("could not create the instance");
  QImage background(1920, 1080, QImage::Format_RGB32);
  for (int y = 0; y < background.height(); ++y)
    for (int x = 0; x < background.width(); ++x)
      background.setPixel(x, y, qRgb(40 + x / 12, 90, 160 - y / 10));
  if (!background.save(QString::fromStdString((root / "survival" / "background").string()), "PNG"))
    fail("could not write the background");
}

QByteArray page_qml(const char* rows) {
  return QByteArray(
             "import QtQuick\nimport Pelmo\n"
             "Item { width: 800; height: 600; visible: InstanceSettingsBridge.open\n"
             "InstanceSettingsOverlay { objectName: \"overlay\"; anchors.fill: parent; "
             "row_list: \"") +
         rows + "\" } }\n";
}

struct Page {
  std::unique_ptr<QObject> root;
  QQuickItem* overlay = nullptr;
};

Page make_page(QQmlEngine& engine, QQuickWindow& window, const char* rows) {
  QQmlComponent component(&engine);
  component.setData(page_qml(rows), QUrl::fromLocalFile(QStringLiteral("/bench/settings.qml")));
  Page page{std::unique_ptr<QObject>(component.create()), nullptr};
  auto* item = qobject_cast<QQuickItem*>(page.root.get());
  if (item == nullptr) fail(qPrintable(component.errorString()));
  item->setParentItem(window.contentItem());
  page.overlay = item->findChild<QQuickItem*>(QStringLiteral("overlay"));
  if (page.overlay == nullptr) fail("no overlay");
  return page;
}

void close_overlay(is::InstanceSettingsController& overlay, QQuickWindow& window) {
  auto& form = ui::globals::InstanceSettingsBridge::get();
  form.close();
  wait_for([&] { return !form.open(); });
  overlay.finish_writes();
  window.grabWindow();
}

// From the request to the first frame that shows the loaded overlay.
double open_time(is::InstanceSettingsController& overlay, QQuickWindow& window) {
  auto& form = ui::globals::InstanceSettingsBridge::get();
  close_overlay(overlay, window);
  const auto start = Clock::now();
  overlay.open();
  wait_for([&] { return form.open(); });
  window.grabWindow();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Mean frame time: `step` runs, then the window renders.
double frame_time(QQuickWindow& window, const std::function<void()>& step) {
  window.grabWindow();
  const auto start = Clock::now();
  for (int i = 0; i < kFrames; ++i) {
    step();
    QCoreApplication::processEvents();
    window.grabWindow();
  }
  return std::chrono::duration<double>(Clock::now() - start).count() / kFrames;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
  QGuiApplication app(argc, argv);
  pelmo_testing::TempHome home;
  const fs::path root = home.root() / "instances";
  make_instance(root);

  ui::globals::UiGlobals globals(ui::globals::UiGlobals::Options{.watch_desktop = false});
  double now = 1000;
  globals.clock_bridge().on_now_ms([&] { return now; });
  globals.clock_bridge().on_recent_input([] { return false; });
  QObject window_guard;
  is::Services services = is::Services::defaults();
  services.refresh_game_view = [] {};
  ui::services::Selection selection;
  selection.set_current_instance("survival");
  is::InstanceSettingsController overlay(
      &window_guard,
      {root, std::make_shared<context::SettingsStore>(home.root() / "config.toml"), &selection},
      std::move(services));

  QQmlEngine engine;
  engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
  QQuickWindow window;
  window.resize(800, 600);
  window.show();

  // Opening, with and without the rows, each page alone in the window.
  double with_rows = 1e9;
  double without_rows = 1e9;
  for (int r = 0; r < kRounds; ++r) {
    for (const char* rows : {"instance", ""}) {
      Page page = make_page(engine, window, rows);
      const double t = open_time(overlay, window);
      (rows[0] != 0 ? with_rows : without_rows) =
          std::min(rows[0] != 0 ? with_rows : without_rows, t);
    }
  }

  // Gliding: the body eases towards the end of the range, one 8 ms step a frame.
  Page page = make_page(engine, window, "instance");
  open_time(overlay, window);
  auto* scroller =
      page.overlay->findChild<ui::widgets::SmoothScroller*>(QStringLiteral("scroller"));
  if (scroller == nullptr) fail("no scroller");
  scroller->set_manual(true);
  double gliding = 1e9;
  double idle = 1e9;
  for (int r = 0; r < kRounds; ++r) {
    scroller->jump_to(0);
    scroller->set_target(scroller->max_position());
    gliding = std::min(gliding, frame_time(window, [&] {
                         now += 8;
                         scroller->step();
                       }));
    bool nudge = false;
    idle = std::min(idle, frame_time(window, [&] {
                      now += 8;
                      nudge = !nudge;
                      page.overlay->setOpacity(nudge ? 0.999 : 1.0);
                    }));
    page.overlay->setOpacity(1.0);
  }
  close_overlay(overlay, window);

  std::printf(
      "opening to the first frame with the rows: %.3f ms; without: %.3f ms; ratio %.2f "
      "(target <= 3)\n",
      with_rows * 1e3, without_rows * 1e3, with_rows / without_rows);
  std::printf(
      "a frame while gliding: %.3f ms; the idle overlay redrawn: %.3f ms; ratio %.2f (target < "
      "1.5); "
      "max scroll %.0f\n",
      gliding * 1e3, idle * 1e3, gliding / idle, scroller->max_position());
  return 0;
}
