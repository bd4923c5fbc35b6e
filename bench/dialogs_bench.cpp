// The window's dialogs and popup menu, rendered by OpenGL on an X display
// (Xvfb with Mesa; the bench starts one of its own when none is set):
// - the mean frame time while a dialog opens and closes (blurred shadow,
//   overshooting pop) against frames of the same window without one
//   (target: under 2×);
// - the mean frame time while the popup menu opens with 30 options against the
//   idle window.
// Also the frame time of a dialog that is shown and still, which tells the
// cost of drawing it apart from its animation.
// Prints the times and the ratios.

#include <QAnimationDriver>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QVariantAnimation>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

#include "frame_clock.hpp"
#include "main_window_support.hpp"
#include "pelmo_build_paths.h"
#include "ui/globals/ui_globals.hpp"
#include "ui/main_window.hpp"

using Clock = std::chrono::steady_clock;

namespace {

constexpr int kRounds = 5;

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("DISPLAY") == nullptr) {
    // An X display of its own, with a window manager.
    const char* script = PELMO_WITH_X_SERVER;
    std::vector<char*> args{const_cast<char*>(script)};
    for (int i = 0; i < argc; ++i) args.push_back(argv[i]);
    args.push_back(nullptr);
    execv(script, args.data());
    std::perror("with-x-server");
    return 1;
  }
  qputenv("QT_QPA_PLATFORM", "xcb");
  qputenv("QSG_RENDER_LOOP", "basic");
  QGuiApplication app(argc, argv);
  ui::globals::UiGlobals globals(ui::globals::UiGlobals::Options{.watch_desktop = false});
  globals.settings_bridge().set_palette_follow_system(false);

  QQmlApplicationEngine engine;
  auto window = open_main_window(engine, QSize(1000, 600));
  FrameClock clock;
  clock.install();
  clock.keep_running();
  QQuickWindow* w = window->window();

  auto& flags = globals.dialog_flags();
  auto& popup = globals.dropdown_popup_state();
  QVariantList options;
  for (int i = 0; i < 30; ++i)
    options << QVariantMap{{"icon", QString()},
                           {"value", QString::number(i)},
                           {"label", QStringLiteral("Option %1").arg(i)}};
  popup.options_model()->assign(options);
  popup.set_anchor_x(200);
  popup.set_anchor_y(60);

  // 40 frames cover the 516 ms opening, 25 the 300 ms leave.
  constexpr int kOpen = 40;
  constexpr int kClose = 25;
  double idle = 1e9, dialog = 1e9, popup_open = 1e9;
  for (int r = 0; r < kRounds; ++r) {
    idle = std::min(idle, frame_time(clock, w, kOpen + kClose, [](int) {}));
    dialog = std::min(dialog, frame_time(clock, w, kOpen + kClose, [&](int i) {
                        if (i == 0) flags.set_restart_required(true);
                        if (i == kOpen) flags.set_restart_required(false);
                      }));
    popup_open = std::min(popup_open, frame_time(clock, w, 16, [&](int i) {
                            if (i == 0) popup.set_open(true);
                          }));
    popup.set_open(false);
    frame_time(clock, w, 16, [](int) {});
  }

  flags.set_restart_required(true);
  frame_time(clock, w, 40, [](int) {});
  const double shown = frame_time(clock, w, 40, [](int) {});
  flags.set_restart_required(false);
  frame_time(clock, w, 40, [](int) {});
  std::printf("frame while a dialog opens and closes: %.3f ms; without one: %.3f ms; ratio %.2f\n",
              dialog * 1e3, idle * 1e3, dialog / idle);
  std::printf("frame with a dialog shown, nothing moving: %.3f ms; ratio %.2f\n", shown * 1e3,
              shown / idle);
  std::printf("frame while the popup opens with 30 options: %.3f ms; idle: %.3f ms; ratio %.2f\n",
              popup_open * 1e3, idle * 1e3, popup_open / idle);
  return 0;
}
