// The settings view's Appearance page in the main window, rendered offscreen
// on a clock of 16 ms frames:
// - a frame while the darkness slider is dragged (the value, its badge and the
//   gliding thumb move), against a frame that redraws the idle page whole
//   (target: under 1.5x);
// - a frame during the 300 ms palette fade, against a whole redraw of the
//   steady window, which the fade repaints all of (target: under 1.5x).
// Qt redraws only what changed, so an untouched frame is no reference; the
// idle page is redrawn by nudging the view's opacity. The fade and its
// reference run in pairs, one right after the other, and the median of the
// pairs' ratios is the figure: a shared machine's speed drifts between
// stretches of a few hundred milliseconds. Prints times and ratios.

#include <QGuiApplication>
#include <QMouseEvent>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "frame_clock.hpp"
#include "main_window_support.hpp"
#include "ui/globals/ui_globals.hpp"

namespace {

constexpr int kRounds = 5;
constexpr int kFrames = 40;
constexpr int kFadePairs = 9;
constexpr int kFadeFrames = 19;  // 19 frames of 16 ms: the whole 300 ms fade

QQuickItem* find(QQuickItem* item, const QString& name) {
  for (QQuickItem* child : item->childItems()) {
    if (child->objectName() == name) return child;
    if (QQuickItem* found = find(child, name)) return found;
  }
  return nullptr;
}

void mouse(QQuickWindow* window, QEvent::Type type, QPointF at) {
  const Qt::MouseButtons buttons =
      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, at, window->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
  QCoreApplication::sendEvent(window, &event);
}

template <class F>
double best(F&& f) {
  double out = 1e9;
  for (int r = 0; r < kRounds; ++r) out = std::min(out, f());
  return out;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // The window renders when the benchmark grabs it, once per frame: the
  // platform's own 5 ms update timer would otherwise fire inside the slower
  // frames and render those twice.
  qputenv("QT_QPA_UPDATE_IDLE_TIME", "100000");
  QGuiApplication app(argc, argv);
  ui::globals::UiGlobals globals(ui::globals::UiGlobals::Options{.watch_desktop = false});
  auto& settings = globals.settings_bridge();
  settings.set_palette_follow_system(false);
  settings.set_background_image(QStringLiteral("background_image"));
  settings.set_background_darkness(40);
  globals.clock_bridge().on_recent_input([] { return false; });

  QQmlApplicationEngine engine;
  auto window = open_main_window(engine, QSize(1000, 700));
  QQuickWindow* w = window->window();
  FrameClock clock;
  clock.install();
  clock.keep_running();
  globals.navigation_state().navigate(QStringLiteral("settings"));
  frame_time(clock, w, 60, [](int) {});
  QQuickItem* view = find(w->contentItem(), QStringLiteral("settingsSlot"));
  QQuickItem* slider = view ? find(view, QStringLiteral("percentSlider")) : nullptr;
  if (slider == nullptr) {
    std::fprintf(stderr, "no settings view or darkness slider\n");
    return 1;
  }
  // The Appearance page at the top of the column.
  QQuickItem* page = find(view, QStringLiteral("page3"));
  QQuickItem* content = find(view, QStringLiteral("content"));
  auto* settings_view = view->property("item").value<QObject*>();
  QObject* scroller =
      settings_view ? settings_view->property("scroller").value<QObject*>() : nullptr;
  if (page == nullptr || content == nullptr || scroller == nullptr) {
    std::fprintf(stderr, "no page column\n");
    return 1;
  }
  QMetaObject::invokeMethod(scroller, "jump_to",
                            Q_ARG(double, page->mapToItem(content, QPointF(0, 0)).y() - 16));
  frame_time(clock, w, 10, [](int) {});

  // Whole redraws of the idle view, and of the whole window (the fade
  // repaints all of it).
  const auto redraw = [&](QQuickItem* item) {
    return best([&] {
      return frame_time(clock, w, kFrames, [&](int i) { item->setOpacity(i % 2 ? 1.0 : 0.999); });
    });
  };
  const double idle_frame = redraw(view);
  view->setOpacity(1);
  QQuickItem* root = w->contentItem()->childItems().value(0);

  // A drag back and forth over the track: every frame a new value, the badge
  // moves, the thumb glides.
  const double drag_frame = best([&] {
    mouse(w, QEvent::MouseButtonPress, slider->mapToScene({120, 10}));
    const double t = frame_time(clock, w, kFrames, [&](int i) {
      const double x = 30 + (i * 37) % 240;
      mouse(w, QEvent::MouseMove, slider->mapToScene({x, 10}));
    });
    mouse(w, QEvent::MouseButtonRelease, slider->mapToScene({120, 10}));
    frame_time(clock, w, 30, [](int) {});
    return t;
  });

  // The palette fade, to the other scheme each time, right after a whole
  // redraw of the steady window.
  globals.theme().set_palette_picked(true);
  bool latte = false;
  std::vector<double> fade_frames, steady_frames, ratios;
  for (int r = 0; r < kFadePairs; ++r) {
    const double steady =
        frame_time(clock, w, kFadeFrames, [&](int i) { root->setOpacity(i % 2 ? 1.0 : 0.999); });
    root->setOpacity(1);
    latte = !latte;
    settings.set_palette(latte ? QStringLiteral("Latte") : QStringLiteral("Mocha"));
    const double fade = frame_time(clock, w, kFadeFrames, [](int) {});
    // What the view does after a fade (pages out of sight come back) stays out
    // of the next reference.
    frame_time(clock, w, 15, [](int) {});
    steady_frames.push_back(steady);
    fade_frames.push_back(fade);
    ratios.push_back(fade / steady);
  }
  const double fade_frame = median(fade_frames);
  const double steady_frame = median(steady_frames);

  std::printf(
      "frame while dragging the darkness slider: %.3f ms; idle page redrawn: %.3f ms; "
      "ratio %.2f\n",
      drag_frame * 1e3, idle_frame * 1e3, drag_frame / idle_frame);
  std::printf(
      "frame during the palette fade: %.3f ms; steady window redrawn: %.3f ms; "
      "ratio %.2f (median of %d pairs; %.2f to %.2f)\n",
      fade_frame * 1e3, steady_frame * 1e3, median(ratios), kFadePairs,
      *std::min_element(ratios.begin(), ratios.end()),
      *std::max_element(ratios.begin(), ratios.end()));
  return 0;
}
