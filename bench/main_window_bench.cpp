// The main window under the software renderer, offscreen:
// - construction of Main.qml up to its first frame on screen (once the window
//   system has sized and exposed the window) against a bare window holding
//   one rectangle, timed the same way (target: under 3×); the overlays and
//   dialogs the window makes after that frame are not part of it;
// - the time of a 1000 × 600 frame while the background scene animates and
//   delivers a new 1920 × 1080 frame each time, against a bare window animating
//   a rectangle;
// - the time of a frame during the 300 ms theme fade against a steady frame
//   of the same window that repaints as much of it (target: under 1.5×).
// Prints the times and the ratios.

#include <QAnimationDriver>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

#include "frame_clock.hpp"
#include "main_window_support.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/main_window.hpp"

using Clock = std::chrono::steady_clock;

namespace {

constexpr int kRounds = 8;
constexpr int kFrames = 16;  // 16 frames of 16 ms stay inside the 300 ms fade

const char* kBarePage = R"(
import QtQuick
Window {
    width: 1000; height: 600; visible: true
    Rectangle { id: box; width: 200; height: 100; color: "#cba6f7"
        NumberAnimation on x { from: 0; to: 800; duration: 2000; loops: Animation.Infinite } }
})";

struct Bare {
  std::unique_ptr<QQmlEngine> engine = std::make_unique<QQmlEngine>();
  std::unique_ptr<QQuickWindow> window;
};

// A fresh engine each time, as the main window gets: both sides of the start-up
// figure build their engine, compile their markup and render a first frame.
Bare open_bare() {
  Bare bare;
  QQmlComponent component(bare.engine.get());
  component.setData(kBarePage, QUrl(QStringLiteral("bench.qml")));
  bare.window.reset(qobject_cast<QQuickWindow*>(component.create()));
  if (bare.window == nullptr) {
    std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
    std::exit(1);
  }
  return bare;
}

struct Main {
  std::unique_ptr<QQmlApplicationEngine> engine = std::make_unique<QQmlApplicationEngine>();
  std::unique_ptr<ui::MainWindow> window;
};

Main open_main(Overlays overlays = Overlays::made) {
  Main m;
  m.window = open_main_window(*m.engine, QSize(1000, 600), overlays);
  return m;
}

double seconds_since(Clock::time_point start, Clock::time_point end = Clock::now()) {
  return std::chrono::duration<double>(end - start).count();
}

// Runs the events until `window` has put its first frame on screen, and
// returns when it did. A window shown has its size and its exposure from the
// window system's events, which show() only queues: a frame grabbed before
// them lays out nothing at the window's size (its content item is still
// 0 x 0) and times a frame the player never sees.
Clock::time_point first_frame_on_screen(QQuickWindow& window) {
  std::optional<Clock::time_point> swapped;
  const auto connection = QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] {
    if (!swapped) swapped = Clock::now();
  });
  QDeadlineTimer deadline(10000);
  while (!swapped) {
    if (deadline.hasExpired()) {
      std::fprintf(stderr, "the window showed no frame\n");
      std::exit(1);
    }
    QCoreApplication::processEvents();
  }
  QObject::disconnect(connection);
  return *swapped;
}

// Mean time of one frame: `step` runs, the animations advance 16 ms, the scene renders.
double frame_time(QQuickWindow* window, const std::function<void(int)>& step) {
  FrameClock clock;
  clock.install();
  QCoreApplication::processEvents();
  window->grabWindow();
  const auto start = Clock::now();
  for (int i = 0; i < kFrames; ++i) {
    step(i);
    clock.next_frame();
    QCoreApplication::processEvents();
    window->grabWindow();
  }
  const double seconds = seconds_since(start) / kFrames;
  clock.uninstall();
  return seconds;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
  QGuiApplication app(argc, argv);
  ui::globals::UiGlobals globals(ui::globals::UiGlobals::Options{.watch_desktop = false});
  auto& settings = globals.settings_bridge();
  settings.set_palette_follow_system(false);

  double main_first = 1e9, bare_first = 1e9;
  for (int r = 0; r < kRounds; ++r) {
    auto start = Clock::now();
    {
      Main m = open_main(Overlays::later);
      main_first =
          std::min(main_first, seconds_since(start, first_frame_on_screen(*m.window->window())));
      m.engine.reset();
    }
    QCoreApplication::processEvents();
    start = Clock::now();
    {
      Bare bare = open_bare();
      bare_first = std::min(bare_first, seconds_since(start, first_frame_on_screen(*bare.window)));
      bare.window.reset();
    }
    QCoreApplication::processEvents();
  }

  std::vector<QImage> frames;
  for (int i = 0; i < 2; ++i) {
    QImage frame(1920, 1080, QImage::Format_RGB32);
    frame.fill(i == 0 ? QColor("#1e66f5") : QColor("#40a02b"));
    frames.push_back(frame);
  }
  double scene = 1e9, bare_anim = 1e9, fading = 1e9, steady = 1e9;
  for (int r = 0; r < 3; ++r) {
    Main m = open_main();
    auto& bg = globals.background_bridge();
    bg.set_scene_visible(true);
    bg.set_camera_moving(true);
    scene = std::min(scene, frame_time(m.window->window(), [&](int i) {
                       bg.set_world_frame(frames[i % 2].copy());  // a new frame each time
                     }));
    bg.set_camera_moving(false);
    bg.set_world_frame(QImage());

    globals.theme().set_palette_picked(false);
    // The renderer repaints only what changed, and the fade changes every
    // pixel: the steady reference repaints the whole window too, by flickering
    // the darkness layer over it by 0.1 %, with no colour changing.
    steady = std::min(steady, frame_time(m.window->window(), [&](int i) {
                        bg.set_image_darkness(i % 2 == 0 ? 0.001 : 0.0);
                      }));
    bg.set_image_darkness(0);
    globals.theme().set_palette_picked(true);
    fading = std::min(fading, frame_time(m.window->window(), [&](int i) {
                        if (i == 0)
                          settings.set_palette(settings.palette() == QLatin1String("Latte")
                                                   ? QStringLiteral("Mocha")
                                                   : QStringLiteral("Latte"));
                      }));
    globals.theme().set_palette_picked(false);
    m.engine.reset();
    QCoreApplication::processEvents();

    Bare bare = open_bare();
    bare_anim = std::min(bare_anim, frame_time(bare.window.get(), [](int) {}));
    bare.window.reset();
  }

  std::printf("first frame of the main window: %.2f ms; bare window: %.2f ms; ratio %.2f\n",
              main_first * 1e3, bare_first * 1e3, main_first / bare_first);
  std::printf(
      "frame with the animating scene (1920 x 1080 frames): %.3f ms; bare animating window: "
      "%.3f ms; ratio %.2f\n",
      scene * 1e3, bare_anim * 1e3, scene / bare_anim);
  std::printf(
      "frame during the theme fade: %.3f ms; steady whole-window frame: %.3f ms; ratio %.2f\n",
      fading * 1e3, steady * 1e3, fading / steady);
  return 0;
}
