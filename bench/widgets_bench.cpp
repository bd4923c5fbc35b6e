// The shared widgets under the software renderer, offscreen:
// - the first rendered frame of the icon gallery (every icon at 20 and 40 px)
//   against a page of as many plain rectangles;
// - the time of a frame with 20 busy rings and 5 indeterminate loading bars
//   against an idle window of the same size.
// Prints the times and the ratios.

#include <QtQml/qqmlextensionplugin.h>
#include <QAnimationDriver>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>

#include "frame_clock.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/widgets/icon_table.hpp"

// Links in the QML module's statically built plugin, which the pages with `import Pelmo` need. The
// macro defines a static object, so it has to stand outside the unnamed namespace and any
// function.
Q_IMPORT_QML_PLUGIN(PelmoPlugin)

using Clock = std::chrono::steady_clock;

namespace {

constexpr int kRounds = 7;
constexpr int kFrames = 60;

// The model runs through the names twice: with 3 names, indices 0 to 2 give them at size 20 and
// indices 3 to 5 give the same ones at 40. The list is empty until the initial properties fill it.
const char* kIconPage = R"(
import QtQuick
import Pelmo
Window {
    width: 1040; height: 600; visible: true
    Flow {
        anchors.fill: parent
        Repeater {
            model: 2 * names.length
            Icon { name: names[index % names.length]; size: index < names.length ? 20 : 40 }
        }
    }
    property var names: []
})";

// Repeats the icon page's window, flow and sizes, so the two pages differ in what is drawn per
// item.
const char* kRectPage = R"(
import QtQuick
Window {
    width: 1040; height: 600; visible: true
    Flow {
        anchors.fill: parent
        Repeater {
            model: 2 * icon_count
            Rectangle { width: index < icon_count ? 20 : 40; height: width; color: "#cdd6f4" }
        }
    }
    property int icon_count: 0
})";

const char* kBusyPage = R"(
import QtQuick
import Pelmo
Window {
    width: 600; height: 300; visible: true
    color: "#1e1e2e"
    Flow {
        anchors.fill: parent
        spacing: 8
        Repeater { model: 20; ProgressRing { size: 32 } }
        Repeater { model: 5; LoadingBar { width: 276; height: 2; indeterminate: true } }
    }
})";

// Has the busy page's size and background, which leaves the animated widgets as the difference
// between the two.
const char* kIdlePage = R"(
import QtQuick
Window {
    width: 600; height: 300; visible: true
    color: "#1e1e2e"
})";

// Creates the page with its properties set before creation completes, so bindings see them from
// the start. The caller owns the window, which outlives the component used to make it. A page that
// does not give a window ends the program with the component's errors.
std::unique_ptr<QQuickWindow> open(QQmlEngine& engine, const char* source,
                                   const QVariantMap& properties) {
  QQmlComponent component(&engine);
  component.setData(source, QUrl(QStringLiteral("bench.qml")));
  auto* window = qobject_cast<QQuickWindow*>(component.createWithInitialProperties(properties));
  if (window == nullptr) {
    std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
    std::exit(1);
  }
  return std::unique_ptr<QQuickWindow>(window);
}

// Creation of the page up to its first rendered frame.
double first_frame(QQmlEngine& engine, const char* source, const QVariantMap& properties) {
  const auto start = Clock::now();
  auto window = open(engine, source, properties);
  // Grabbing renders the scene synchronously, so the clock is read only once the frame exists.
  window->grabWindow();
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  // Destroying the window and running the queued events happen after the time is taken, and before
  // the next page starts its own.
  window.reset();
  QCoreApplication::processEvents();
  return seconds;
}

// Mean time of one frame: the animations advance by one frame, then the scene is
// rendered.
double frame_time(QQmlEngine& engine, const char* source) {
  auto window = open(engine, source, {});
  // An untimed first grab keeps the one-off cost of building the scene out of the mean.
  window->grabWindow();
  FrameClock clock;
  clock.install();
  QCoreApplication::processEvents();
  const auto start = Clock::now();
  for (int i = 0; i < kFrames; ++i) {
    // The order matters: the animations step, the events they queue are handled, and only then is
    // the scene drawn.
    clock.next_frame();
    QCoreApplication::processEvents();
    window->grabWindow();
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count() / kFrames;
  clock.uninstall();
  return seconds;
}

}  // namespace

int main(int argc, char** argv) {
  // Both variables must be set before the application and the first window exist, because Qt
  // chooses its platform plugin and scene graph backend then.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
  QGuiApplication app(argc, argv);
  ui::globals::UiGlobals globals(ui::globals::UiGlobals::Options{.watch_desktop = false});
  QQmlEngine engine;
  engine.addImportPath(QStringLiteral("qrc:/qt/qml"));

  QStringList names;
  for (const auto& e : ui::widgets::icon_table())
    names << QString::fromLatin1(e.name.data(), e.name.size());

  // Starts above any real time, so the first round always replaces it; the minimum then keeps the
  // round least disturbed by other work.
  double icons = 1e9, rects = 1e9, busy = 1e9, idle = 1e9;
  for (int r = 0; r < kRounds; ++r) {
    // Both pages are timed within the same round, so a slow spell of the machine tends to affect
    // both sides of the ratio.
    icons = std::min(icons, first_frame(engine, kIconPage, {{"names", names}}));
    rects = std::min(
        rects, first_frame(engine, kRectPage, {{"icon_count", static_cast<int>(names.size())}}));
  }
  for (int r = 0; r < 3; ++r) {
    busy = std::min(busy, frame_time(engine, kBusyPage));
    idle = std::min(idle, frame_time(engine, kIdlePage));
  }
  std::printf(
      "first frame, %lld icons at 20 and 40 px: %.2f ms; as many rectangles: %.2f ms; ratio %.2f\n",
      static_cast<long long>(2 * names.size()), icons * 1e3, rects * 1e3, icons / rects);
  std::printf(
      "frame with 20 rings and 5 indeterminate bars: %.3f ms; idle window: %.3f ms; ratio %.2f\n",
      busy * 1e3, idle * 1e3, busy / idle);
  return 0;
}
