// The create-instance dialog's version chooser, rendered offscreen in the main
// window:
// - the first frame after the list fills with 900 versions against 20
//   (target: under 2×);
// - the mean frame time while the wheel scrolls the 900-version list against
//   the 20-version one (target: under 2×);
// - turning a 900-version manifest into the list's rows against parsing the
//   manifest alone.
// Prints the times and the ratios.

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QWheelEvent>

#include <nlohmann/json.hpp>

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
#include "ui/overlays/dialogs/create_instance/create_instance_rules.hpp"
#include "version/manifest.hpp"

using Clock = std::chrono::steady_clock;
namespace ci = ui::overlays::dialogs::create_instance;

namespace {

// Measures the version list in two ways: as data, by timing a manifest parse with and without
// building rows, and on screen, by filling the list of a real main window through the
// create-instance bridge and rendering it. The on-screen part needs the dialog opened first, since
// the scrolling step looks the list up by object name in the window's item tree. Both on-screen
// measures set their own rows, run for 20 and then 900 versions, and keep the best of kRounds
// rounds.
constexpr int kRounds = 5;

std::string manifest_text(int count) {
  nlohmann::json versions = nlohmann::json::array();
  for (int i = 0; i < count; ++i) {
    // The last two parts come from i, so ids never repeat: 0 gives 1.0.0, 57 gives 1.5.7 and 899
    // gives 1.89.9. With every third entry a snapshot, 900 entries hold 300 snapshots and 600
    // releases.
    const std::string id = "1." + std::to_string(i / 10) + "." + std::to_string(i % 10);
    versions.push_back({{"id", id},
                        {"type", i % 3 == 0 ? "snapshot" : "release"},
                        {"url", "https://example.invalid/v/" + id + ".json"},
                        {"time", "2024-03-14T10:00:00+00:00"},
                        {"releaseTime", "2024-03-14T10:00:00+00:00"},
                        {"sha1", std::string(40, 'a')},
                        {"complianceLevel", 1}});
  }
  // The latest ids match entries 1 and 0, which are a release and a snapshot by the rule above, as
  // long as count is at least 2.
  return nlohmann::json{{"latest", {{"release", "1.0.1"}, {"snapshot", "1.0.0"}}},
                        {"versions", versions}}
      .dump();
}

std::vector<ui::models::CreateInstanceListRow> rows_of(const version::VersionManifest& manifest) {
  std::vector<ui::models::CreateInstanceListRow> rows;
  // The entries pass through the "releases" filter first, so the timing covers listing, filtering
  // and the conversion to QString.
  for (const auto& e : ci::filter_category(ci::version_entries(manifest), "releases"))
    rows.push_back({QString::fromStdString(e.id), QString::fromStdString(e.type), e.date.year,
                    e.date.month, e.date.day});
  return rows;
}

// Makes rows directly, without a manifest, so the on-screen lists hold exactly count rows.
std::vector<ui::models::CreateInstanceListRow> rows(int count) {
  std::vector<ui::models::CreateInstanceListRow> out;
  for (int i = 0; i < count; ++i)
    out.push_back({QStringLiteral("1.%1").arg(i), QStringLiteral("release"), 2024, 3, 14});
  return out;
}

// Depth-first search of the visual tree, the item itself before its children; returns the first
// match or null. The item passed in must not be null.
QQuickItem* find(QQuickItem* item, const char* name) {
  if (item->objectName() == QLatin1String(name)) return item;
  for (auto* child : item->childItems())
    if (auto* found = find(child, name)) return found;
  return nullptr;
}

// The time from filling the list to its first rendered frame.
double first_frame(QQuickWindow* window, ui::globals::CreateInstanceBridge& bridge, int count) {
  double best = 1e9;
  for (int r = 0; r < kRounds; ++r) {
    // Each round starts from an empty list that has already been rendered; otherwise the timed
    // frame would replace old rows instead of filling the list.
    bridge.versions().set_rows({});
    QCoreApplication::processEvents();
    window->grabWindow();
    // Built before the clock starts, so making the rows is not timed, and anew in each round
    // because the list is moved away below.
    auto list = rows(count);
    const auto start = Clock::now();
    bridge.versions().set_rows(std::move(list));
    QCoreApplication::processEvents();
    // Renders the window before returning, so the clock stops after the frame is done; reading the
    // image back is part of the time.
    window->grabWindow();
    best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
  }
  return best;
}

// Mean frame time while the wheel moves the list down and back up.
double scrolling(FrameClock& clock, QQuickWindow* window, ui::globals::CreateInstanceBridge& bridge,
                 int count) {
  bridge.versions().set_rows(rows(count));
  // Lets the new rows go through some frames before the list is looked up and measured.
  frame_time(clock, window, 10, [](int) {});
  auto* list = find(window->contentItem(), "versionList");
  if (list == nullptr) {
    std::fprintf(stderr, "the version list is not shown\n");
    std::exit(1);
  }
  // The middle of the list in scene coordinates, so the wheel event lands on the list and not on
  // something beside it.
  const QPoint at = list->mapToScene(QPointF(list->width() / 2, list->height() / 2)).toPoint();
  double best = 1e9;
  for (int r = 0; r < kRounds; ++r) {
    best = std::min(best, frame_time(clock, window, 60, [&](int i) {
                      // Of 60 frames the first 30 scroll down and the rest up. An event goes out
                      // on every third one: ten notches down at 0, 3 to 27, ten up at 30, 33 to
                      // 57. The deltas cancel out, so a round does not start further down than the
                      // one before.
                      const int delta = (i / 30) == 0 ? -120 : 120;
                      if (i % 3 != 0) return;
                      QWheelEvent wheel(at, window->mapToGlobal(at), QPoint(), QPoint(0, delta),
                                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                      QCoreApplication::sendEvent(window, &wheel);
                    }));
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  // Has to come before the QGuiApplication, which picks its platform plugin when constructed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  ui::globals::UiGlobals globals(ui::globals::UiGlobals::Options{.watch_desktop = false});
  globals.settings_bridge().set_palette_follow_system(false);

  // Rows from the manifest against parsing it alone.
  const std::string text = manifest_text(900);
  const double parse = best_of(kRounds, 20, [&] {
    auto parsed = version::VersionManifest::deserialize(text);
    if (!parsed) std::exit(1);
  });
  // Parses again as well, so the ratio to the time above shows what the rows add: 1.25 would mean
  // a quarter of the parsing time.
  const double to_rows = best_of(kRounds, 20, [&] {
    auto parsed = version::VersionManifest::deserialize(text);
    if (!parsed) std::exit(1);
    auto list = rows_of(*parsed);
    if (list.empty()) std::exit(1);
  });

  QQmlApplicationEngine engine;
  auto window = open_main_window(engine, QSize(1280, 800));
  QQuickWindow* w = window->window();
  FrameClock clock;
  clock.install();
  clock.keep_running();

  // The dialog is opened and given 40 frames before anything is timed, which keeps its opening out
  // of the first measurement.
  globals.dialog_flags().set_create_instance_open(true);
  frame_time(clock, w, 40, [](int) {});
  auto& bridge = globals.create_instance_bridge();

  const double first_20 = first_frame(w, bridge, 20);
  const double first_900 = first_frame(w, bridge, 900);
  const double scroll_20 = scrolling(clock, w, bridge, 20);
  const double scroll_900 = scrolling(clock, w, bridge, 900);

  std::printf("first frame with 900 versions: %.3f ms; with 20: %.3f ms; ratio %.2f\n",
              first_900 * 1e3, first_20 * 1e3, first_900 / first_20);
  std::printf("frame while scrolling 900 versions: %.3f ms; 20: %.3f ms; ratio %.2f\n",
              scroll_900 * 1e3, scroll_20 * 1e3, scroll_900 / scroll_20);
  // These two times cover 20 calls each, hence the division; in the ratio it cancels out.
  std::printf("rows from a 900-version manifest: %.3f ms; parsing alone: %.3f ms; ratio %.2f\n",
              to_rows / 20 * 1e3, parse / 20 * 1e3, to_rows / parse);
  return 0;
}
