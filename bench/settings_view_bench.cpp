// The settings view in the main window, rendered offscreen on a clock of 16 ms
// frames, with its real controller on a temporary home:
// - opening the view (every page and row of the settings table) to its first
//   frame, against opening a view with nothing in it (target: under 3x);
// - a frame while the page column glides from the top to the end, against a
//   frame that redraws the idle view whole (target: under 1.5x);
// - 100 keystrokes into a settings text field (each copied into the settings
//   and applied, then drawn), against the same keystrokes into a bare text
//   input.
// Qt redraws only what changed, so an untouched frame is no reference; the
// idle view is redrawn by nudging its opacity. Prints times and ratios.

#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "context/settings_store.hpp"
#include "frame_clock.hpp"
#include "main_window_support.hpp"
#include "ui/globals/settings_mirror.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/views/settings/controller.hpp"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRounds = 5;
constexpr int kKeys = 100;

QQuickItem* find(QQuickItem* item, const QString& name) {
  for (QQuickItem* child : item->childItems()) {
    if (child->objectName() == name) return child;
    if (QQuickItem* found = find(child, name)) return found;
  }
  return nullptr;
}

template <class F>
double best(F&& f) {
  double out = 1e9;
  for (int r = 0; r < kRounds; ++r) out = std::min(out, f());
  return out;
}

// From the navigation to the first frame that shows the view, or with
// `frames` 2 to the next one: an entering view is transparent in its first
// frame and makes its content right after it.
double open_view(FrameClock& clock, QQuickWindow* w, ui::globals::NavigationState& nav,
                 const QString& view, int frames = 1) {
  return best([&] {
    nav.navigate(QStringLiteral("game"));
    frame_time(clock, w, 40, [](int) {});
    const auto start = Clock::now();
    nav.navigate(view);
    for (int f = 0; f < frames; ++f) {
      QCoreApplication::processEvents();
      w->grabWindow();
    }
    const double t = std::chrono::duration<double>(Clock::now() - start).count();
    frame_time(clock, w, 40, [](int) {});
    return t;
  });
}

// Mean time of a keystroke into the focused item to the frame that shows it.
double keystrokes(QQuickWindow* w, QQuickItem* input) {
  return best([&] {
    input->setProperty("text", QString());
    w->requestActivate();
    input->forceActiveFocus();
    QCoreApplication::processEvents();
    if (!input->hasActiveFocus()) {
      std::fprintf(stderr, "the input takes no focus\n");
      std::exit(1);
    }
    w->grabWindow();
    const auto start = Clock::now();
    for (int i = 0; i < kKeys; ++i) {
      const QString key(QChar(u'a' + i % 26));
      QKeyEvent press(QEvent::KeyPress, Qt::Key_A + i % 26, Qt::NoModifier, key);
      QCoreApplication::sendEvent(w, &press);
      QKeyEvent release(QEvent::KeyRelease, Qt::Key_A + i % 26, Qt::NoModifier, key);
      QCoreApplication::sendEvent(w, &release);
      QCoreApplication::processEvents();
      w->grabWindow();
    }
    return std::chrono::duration<double>(Clock::now() - start).count() / kKeys;
  });
}

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir home;
  qputenv("HOME", QFile::encodeName(home.path()));
  qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + QStringLiteral("/data")));
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  ui::globals::UiGlobals globals(ui::globals::UiGlobals::Options{.watch_desktop = false});
  globals.clock_bridge().on_recent_input([] { return false; });
  // The scroller's clock moves with the frames: 16 ms each.
  double now_ms = 0;
  globals.clock_bridge().on_now_ms([&now_ms] { return now_ms; });

  // The controller on a temporary launcher folder; saves go through its timer.
  namespace fs = std::filesystem;
  const fs::path root = fs::path(home.path().toStdString()) / "data" / "pelmo";
  storage::LauncherPaths paths;
  paths.launcher_dir = root;
  paths.music_dir = root / "music";
  paths.logs_dir = root / "logs";
  paths.minecraft_dir = root / "minecraft";
  paths.instances_dir = root / "instances";
  fs::create_directories(paths.instances_dir);
  auto store = std::make_shared<context::SettingsStore>(root / "config.toml", config::Config{});
  (void)store->load();
  ui::globals::mirror_settings(store->get(), globals.settings_bridge());
  namespace sv = ui::views::settings;
  sv::Services services = sv::Services::defaults();
  services.scan_java = [] { return std::vector<java_discovery::JavaInstallation>{}; };
  services.apply_background = [] {};
  services.apply_music = [] {};
  services.apply_language = [](const std::string&) {};
  services.restart = [] {};

  QQmlApplicationEngine engine;
  auto window = open_main_window(engine, QSize(1000, 700));
  QQuickWindow* w = window->window();
  sv::SettingsController controller(w, {store, paths, false}, std::move(services));
  FrameClock clock;
  clock.install();
  clock.keep_running();
  auto& nav = globals.navigation_state();

  const double empty_open = open_view(clock, w, nav, QStringLiteral("nothing-here"));
  const double settings_open = open_view(clock, w, nav, QStringLiteral("settings"));
  const double empty_second = open_view(clock, w, nav, QStringLiteral("nothing-here"), 2);
  const double settings_second = open_view(clock, w, nav, QStringLiteral("settings"), 2);

  QQuickItem* view = find(w->contentItem(), QStringLiteral("settingsSlot"));
  auto* settings_view = view ? view->property("item").value<QObject*>() : nullptr;
  QObject* scroller =
      settings_view ? settings_view->property("scroller").value<QObject*>() : nullptr;
  QQuickItem* row = view ? find(view, QStringLiteral("row_extra_jvm_args")) : nullptr;
  QQuickItem* field = row ? find(row, QStringLiteral("fieldInput")) : nullptr;
  if (scroller == nullptr || field == nullptr) {
    std::fprintf(stderr, "no settings view, scroller or JVM argument field\n");
    return 1;
  }

  const double idle_frame = best([&] {
    return frame_time(clock, w, 40, [&](int i) { view->setOpacity(i % 2 ? 1.0 : 0.999); });
  });
  view->setOpacity(1);

  // Top to end and back: each round glides the whole column, one scroll step
  // per frame.
  bool at_top = true;
  const double glide_frame = best([&] {
    const double end = scroller->property("max_position").toDouble();
    QMetaObject::invokeMethod(scroller, "jump_to", Q_ARG(double, at_top ? 0.0 : end));
    frame_time(clock, w, 5, [](int) {});
    scroller->setProperty("target", at_top ? end : 0.0);
    at_top = !at_top;
    return frame_time(clock, w, 40, [&](int) {
      now_ms += 16;
      QMetaObject::invokeMethod(scroller, "step");
    });
  });
  const double travelled = scroller->property("position").toDouble();

  // The advanced options open and the field in view, as when the user types into it.
  for (QQuickItem* up = row; up != nullptr; up = up->parentItem()) {
    if (up->property("expanded").isValid() && up->property("body").isValid()) {
      up->setProperty("expanded", true);
      break;
    }
  }
  frame_time(clock, w, 20, [](int) {});
  QQuickItem* content = find(view, QStringLiteral("content"));
  QMetaObject::invokeMethod(scroller, "jump_to",
                            Q_ARG(double, row->mapToItem(content, QPointF(0, 0)).y() - 200));
  frame_time(clock, w, 5, [](int) {});
  const double field_key = keystrokes(w, field);
  const auto typed = globals.settings_bridge().extra_jvm_args().size();
  QQmlComponent bare(&engine);
  bare.setData(
      "import QtQuick\nTextInput { x: 300; y: 300; width: 244; height: 26; "
      "font.pixelSize: 13 }\n",
      QUrl());
  std::unique_ptr<QObject> object(bare.create());
  auto* input = qobject_cast<QQuickItem*>(object.get());
  if (input == nullptr) {
    std::fprintf(stderr, "%s\n", qPrintable(bare.errorString()));
    return 1;
  }
  input->setParentItem(w->contentItem());
  const double bare_key = keystrokes(w, input);
  (void)controller.finish_writes();

  std::printf(
      "settings view to its first frame: %.3f ms; an empty view: %.3f ms; ratio %.2f (target <= "
      "3)\n",
      settings_open * 1e3, empty_open * 1e3, settings_open / empty_open);
  std::printf(
      "to the second frame, the first with content: %.3f ms; an empty view: %.3f ms; ratio "
      "%.2f\n",
      settings_second * 1e3, empty_second * 1e3, settings_second / empty_second);
  std::printf(
      "frame while gliding top to end (%.0f px): %.3f ms; idle view redrawn: %.3f ms; "
      "ratio %.2f (target <= 1.5)\n",
      travelled, glide_frame * 1e3, idle_frame * 1e3, glide_frame / idle_frame);
  std::printf(
      "keystroke into a settings field (%lld characters kept): %.3f ms; into a bare text input: "
      "%.3f ms; "
      "ratio %.2f\n",
      static_cast<long long>(typed), field_key * 1e3, bare_key * 1e3, field_key / bare_key);
  return 0;
}
