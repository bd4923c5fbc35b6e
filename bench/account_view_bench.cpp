// The account view:
// (a) the activity chart and the recent launches from 100,000 launches,
//     statistics.json read included, against reading the same file alone
//     (target: under 1.5x);
// (b) the sheet's first rendered frame with a year of launches and 20 capes
//     against an account with neither (software renderer, offscreen).
// Prints the times and the ratios.

#include <QtQml/qqmlextensionplugin.h>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "best_of.hpp"
#include "statistics/statistics.hpp"
#include "testing/fixtures.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/overlays/account_view/account_view_bridge.hpp"
#include "ui/overlays/account_view/activity.hpp"

// Times a generated statistics file read on its own against the same read followed by filtering
// and charting, then times a QML window under two data loads. The two halves share no data: the
// first works on entries written to a temporary home, the second on rows that fill puts into the
// one account view bridge. first_frame takes no data itself, so the fill before it decides what is
// measured. A failed step ends the run with status 1.
Q_IMPORT_QML_PLUGIN(PelmoPlugin)

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

namespace {

const char* kSheet = R"(
import QtQuick
import Pelmo
import "qrc:/qt/qml/Pelmo/overlays/account_view"
Window {
    width: 1080; height: 800; visible: true
    AccountView { anchors.fill: parent }
})";

void fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::exit(1);
}

// The clock covers compiling the component, creating its objects and rendering once. Closing the
// window is left out, as the time is taken before the reset; the events that leaves are then
// processed here rather than inside the next measurement.
double first_frame(QQmlEngine& engine) {
  const auto start = Clock::now();
  QQmlComponent component(&engine);
  component.setData(kSheet, QUrl(QStringLiteral("bench.qml")));
  std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
  // Null on a QML error, and also if the root object were not a window.
  if (!window) fail(qPrintable(component.errorString()));
  // Renders synchronously and reads the image back, so the frame is complete when this returns.
  window->grabWindow();
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  window.reset();
  QCoreApplication::processEvents();
  return seconds;
}

void fill(bool busy_account) {
  auto& bridge = ui::globals::AccountViewBridge::get();
  bridge.set_has_account(true);
  bridge.set_player_name(QStringLiteral("Steve"));
  bridge.set_account_kind(QStringLiteral("Microsoft"));
  std::vector<ui::models::ActivityCell> cells;
  std::vector<ui::models::ActivityMonthRow> months;
  std::vector<ui::models::ActivityEntryRow> recent;
  std::vector<ui::models::CapeRow> capes;
  if (busy_account) {
    // 371 cells are 53 full weeks of 7, matching the week count set below: the last, i = 370,
    // lands in week 52, weekday 6.
    for (int i = 0; i < 371; ++i)
      cells.push_back({.week = i / 7, .weekday = i % 7, .level = i % 5});
    for (int m = 0; m < 12; ++m) months.push_back({.month = m + 1, .week = m * 4 + 1});
    for (int i = 0; i < 30; ++i)
      recent.push_back({.when = QStringLiteral("month-day"),
                        .instance = QStringLiteral("World"),
                        .day = 1 + i % 28,
                        .month = 3});
    QImage cape(40, 68, QImage::Format_RGBA8888);
    cape.fill(qRgba(120, 40, 40, 255));
    // The no-cape choice comes on top of the 20 capes, so the model gets 21 rows.
    capes.push_back({.active = false, .no_cape = true});
    for (int i = 0; i < 20; ++i)
      capes.push_back({.id = QString::number(i), .image = cape, .active = i == 0});
  }
  // The bridge outlives each window, so the empty case must overwrite everything the busy one set:
  // zero weeks here and empty row lists below.
  bridge.set_activity_weeks(busy_account ? 53 : 0);
  bridge.activity_cells().set_rows(std::move(cells));
  bridge.activity_months().set_rows(std::move(months));
  // Must come before the next line, which moves the rows out of the vector.
  bridge.set_no_recent_launches(recent.empty());
  bridge.recent_launches().set_rows(std::move(recent));
  bridge.capes().set_rows(std::move(capes));
}

}  // namespace

int main(int argc, char** argv) {
  // Qt picks its platform plugin while the application object is constructed, so this has to be
  // set first.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
  QGuiApplication app(argc, argv);
  pelmo_testing::TempHome home;

  // (a) 100,000 launches of ten accounts over two years, a tenth of them ours.
  using Kind = statistics::AccountRef::Kind;
  const statistics::AccountRef ours{Kind::Offline, "a1b2c3d4-0000-4000-8000-000000000001"};
  const auto now = QDateTime::currentDateTime();
  std::vector<statistics::StatisticsEntry> entries;
  for (int i = 0; i < 100'000; ++i) {
    statistics::AccountRef who = ours;
    if (i % 10 != 0) who.uuid = "a1b2c3d4-0000-4000-8000-00000000000" + std::to_string(i % 10);
    // Launches lie 631 s apart going back from now, wrapping at 730 days (63,072,000 s): i =
    // 99,955 is 63,071,605 s old, while i = 99,956 wraps to 236 s.
    entries.push_back(
        {who, "instance-" + std::to_string(i % 40),
         static_cast<std::uint64_t>(now.toSecsSinceEpoch() - (i * 631) % (730 * 86400))});
  }
  const fs::path root = home.root();
  if (!statistics::write_entries(root, entries)) fail("could not write the statistics");
  const std::map<std::string, std::string> names{{"instance-1", "World"}};
  const QTimeZone zone = QTimeZone::systemTimeZone();
  const double read = best_of(5, 3, [&] {
    if (!statistics::read_entries(root)) fail("could not read");
  });
  // Reads the file again on every repeat, so the ratio includes that cost and the entries can be
  // moved out freely.
  const double chart = best_of(5, 3, [&] {
    auto all = statistics::read_entries(root);
    if (!all) fail("could not read");
    std::vector<statistics::StatisticsEntry> kept;
    for (auto& e : *all)
      if (e.profile == ours) kept.push_back(std::move(e));
    auto built = ui::overlays::account_view::build_chart(kept, names, now, zone);
    if (built.cells.empty()) fail("no chart");
  });
  std::printf(
      "chart and recent launches of 100000 launches: %.2f ms; reading the file: %.2f ms; "
      "ratio %.2f (target < 1.5)\n",
      chart / 3 * 1e3, read / 3 * 1e3, chart / read);

  // (b) the first frame of the sheet.
  ui::globals::UiGlobals globals(ui::globals::UiGlobals::Options{.watch_desktop = false});
  QQmlEngine engine;
  engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
  double full = 1e9, empty = 1e9;
  // The two cases alternate, so a slow spell of the machine touches both, and filling stays
  // outside the timing. Taking the minimum drops slower rounds such as the first, which also loads
  // the QML types into the shared engine.
  for (int r = 0; r < 5; ++r) {
    fill(true);
    full = std::min(full, first_frame(engine));
    fill(false);
    empty = std::min(empty, first_frame(engine));
  }
  std::printf(
      "first frame with a year of launches and 20 capes: %.2f ms; without: %.2f ms; "
      "ratio %.2f\n",
      full * 1e3, empty * 1e3, full / empty);
  return 0;
}
