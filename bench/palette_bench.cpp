// The command palette, rendered offscreen in the main window:
// - a query edit on the launch page to the next frame, with 2,000 instances
//   against 20 (target: under 4×);
// - the controller's entries for 2,000 instances against a plain substring
//   filter of their names.
// Prints the times and the ratios.

#include <QGuiApplication>
#include <QObject>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "best_of.hpp"
#include "frame_clock.hpp"
#include "main_window_support.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/main_window.hpp"
#include "ui/overlays/command_palette/controller.hpp"

using Clock = std::chrono::steady_clock;
namespace cp = ui::overlays::command_palette;

namespace {

constexpr int kRounds = 5;

std::vector<instance::Instance> fixture(int count) {
  std::vector<instance::Instance> out;
  for (int i = 0; i < count; ++i) {
    instance::Instance item;
    item.id = "instance-" + std::to_string(i);
    item.config.name = "World " + std::to_string(i);
    item.config.runtime.minecraft = "1." + std::to_string(16 + i % 6) + "." + std::to_string(i % 5);
    if (i % 3 == 0) item.config.runtime.mod_loader_type = instance::ModLoaderType::Fabric;
    if (i % 4 == 0) item.last_launched = 1'700'000'000'000ull + static_cast<std::uint64_t>(i);
    out.push_back(std::move(item));
  }
  return out;
}

// From a query edit to the rendered frame, best of the rounds: each round
// types one character after the other of `query`, then clears it.
double edit_to_frame(FrameClock& clock, QQuickWindow* window, cp::CommandPaletteController& palette,
                     int count) {
  auto& bridge = ui::globals::CommandPaletteBridge::get();
  auto& state = palette.state();
  state.instances = fixture(count);
  state.keys = cp::search_keys(state.instances);
  bridge.open_page(QStringLiteral("launch-instance"), QString());
  frame_time(clock, window, 5, [](int) {});
  const QString query = QStringLiteral("world 1");
  double best = 1e9;
  for (int r = 0; r < kRounds; ++r) {
    double total = 0;
    for (int n = 1; n <= query.size(); ++n) {
      const auto start = Clock::now();
      bridge.set_query(query.left(n));
      bridge.query_edited();
      clock.next_frame();
      QCoreApplication::processEvents();
      window->grabWindow();
      total += std::chrono::duration<double>(Clock::now() - start).count();
    }
    best = std::min(best, total / static_cast<double>(query.size()));
    bridge.set_query(QString());
    bridge.query_edited();
    frame_time(clock, window, 2, [](int) {});
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  ui::globals::UiGlobals globals(ui::globals::UiGlobals::Options{.watch_desktop = false});
  globals.settings_bridge().set_palette_follow_system(false);

  // The entries for a query against a plain substring filter of the names.
  const auto instances = fixture(2000);
  const auto keys = cp::search_keys(instances);
  const double rebuild = best_of(kRounds, 20, [&] {
    auto entries = cp::build_entries(cp::kLaunchInstance, "world 1", instances, {}, keys);
    if (entries.empty()) std::exit(1);
  });
  const double plain = best_of(kRounds, 20, [&] {
    std::vector<const instance::Instance*> kept;
    for (const auto& item : instances) {
      std::string name = item.config.name;
      std::transform(name.begin(), name.end(), name.begin(), ::tolower);
      if (name.find("world 1") != std::string::npos) kept.push_back(&item);
    }
    if (kept.empty()) std::exit(1);
  });

  QQmlApplicationEngine engine;
  auto window = open_main_window(engine, QSize(1280, 800));
  QQuickWindow* w = window->window();
  FrameClock clock;
  clock.install();
  clock.keep_running();

  cp::CommandPaletteController palette(w, cp::Services{});
  globals.command_palette_bridge().set_open(true);
  frame_time(clock, w, 20, [](int) {});

  const double small = edit_to_frame(clock, w, palette, 20);
  const double large = edit_to_frame(clock, w, palette, 2000);

  std::printf("query edit to frame with 2000 instances: %.3f ms; with 20: %.3f ms; ratio %.2f\n",
              large * 1e3, small * 1e3, large / small);
  std::printf("entries of 2000 instances: %.3f ms; plain name filter: %.3f ms; ratio %.2f\n",
              rebuild / 20 * 1e3, plain / 20 * 1e3, rebuild / plain);
  return 0;
}
