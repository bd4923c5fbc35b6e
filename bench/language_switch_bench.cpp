// A run-time language switch with the settings view open, timed from the
// switch to the next rendered frame, against re-applying the language already
// shown (the same catalogue load and re-evaluation of every translated
// binding, but no text changes its width). The switch alternates between
// German and Japanese, so every text changes and every line is laid out anew.
// Prints both times and the ratio.

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "frame_clock.hpp"
#include "main_window_support.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/services/app_config/language.hpp"

namespace {

constexpr int kRounds = 7;
constexpr int kSwitches = 6;

// Mean time of `switches` selections, each followed by the frame that shows it.
double switch_time(FrameClock& clock, QQuickWindow* window, int switches,
                   const std::function<std::string(int)>& language) {
  using Clock = std::chrono::steady_clock;
  QCoreApplication::processEvents();
  window->grabWindow();
  const auto start = Clock::now();
  for (int i = 0; i < switches; ++i) {
    ui::services::app_config::apply_language(language(i));
    clock.next_frame();
    QCoreApplication::processEvents();
    window->grabWindow();
  }
  return std::chrono::duration<double>(Clock::now() - start).count() / switches;
}

template <class F>
double best(F&& f) {
  double out = 1e9;
  for (int r = 0; r < kRounds; ++r) out = std::min(out, f());
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("PELMO_LOG", "error");
  QGuiApplication app(argc, argv);
  ui::globals::UiGlobals globals(ui::globals::UiGlobals::Options{.watch_desktop = false});
  globals.clock_bridge().on_recent_input([] { return false; });

  QQmlApplicationEngine engine;
  ui::services::app_config::install_locale_table(engine);
  auto window = open_main_window(engine, QSize(1280, 720));
  QQuickWindow* w = window->window();
  FrameClock clock;
  clock.install();
  clock.keep_running();
  ui::services::app_config::apply_language("de_DE");
  globals.navigation_state().navigate(QStringLiteral("settings"));
  frame_time(clock, w, 60, [](int) {});
  if (globals.navigation_state().current_view() != QLatin1String("settings")) {
    std::fprintf(stderr, "the settings view did not open\n");
    return 1;
  }

  // Alternating German and Japanese; each round starts from German.
  const double switching = best([&] {
    ui::services::app_config::apply_language("de_DE");
    return switch_time(clock, w, kSwitches,
                       [](int i) { return std::string(i % 2 == 0 ? "ja_JP" : "de_DE"); });
  });
  const double reapplying = best([&] {
    ui::services::app_config::apply_language("de_DE");
    return switch_time(clock, w, kSwitches, [](int) { return std::string("de_DE"); });
  });

  std::printf(
      "language switch with the settings view open, to the next frame: %.3f ms; "
      "re-applying the current language: %.3f ms; ratio %.2f\n",
      switching * 1e3, reapplying * 1e3, switching / reapplying);
  return 0;
}
