// The mods page under the software renderer, offscreen: from publishing a
// list of 1,000 installed mods to the first frame that shows it, against a
// list of 10. Tiles far below the window are made when they come near, so the
// ratio should stay far below 100.

#include <QtQml/qqmlextensionplugin.h>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "ui/globals/content_bridges.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/overlays/content/grid.hpp"

Q_IMPORT_QML_PLUGIN(PelmoPlugin)

using Clock = std::chrono::steady_clock;
using ui::globals::ContentOverlayBridge;
using ui::models::ChipRow;
using ui::models::ContentTileRow;

namespace {

constexpr int kRounds = 7;
constexpr int kWidth = 1100;

const char* kPage = R"(
import QtQuick
import Pelmo
Window {
    width: 1100; height: 700; visible: true
    ModsPage { anchors.fill: parent }
})";

std::vector<ContentTileRow> mods(int count, int revision) {
  QImage icon(64, 64, QImage::Format_ARGB32);
  icon.fill(Qt::darkCyan);
  std::vector<ContentTileRow> rows;
  for (int i = 0; i < count; ++i) {
    ContentTileRow row;
    row.key = QStringLiteral("/mods/mod-%1.jar").arg(i);
    row.title = QStringLiteral("Mod %1 r%2").arg(i).arg(revision);
    row.subtitle = QStringLiteral("by someone");
    row.show_subtitle = true;
    row.description = QStringLiteral("A mod that does things");
    row.actions = QStringLiteral("file");
    ChipRow loader;
    loader.kind = QStringLiteral("loader-fabric");
    loader.text = QStringLiteral("Fabric");
    ChipRow version;
    version.kind = QStringLiteral("version");
    version.text = QStringLiteral("1.0");
    row.chips = {QVariant::fromValue(loader), QVariant::fromValue(version)};
    row.icon = icon;
    rows.push_back(std::move(row));
  }
  return rows;
}

// Publishing the rows (laid out for the window) up to the rendered frame.
double first_frame(QQuickWindow& window, int count, int revision) {
  auto& bridge = ContentOverlayBridge::get();
  auto rows = mods(count, revision);
  const int height = ui::overlays::content::grid::layout_tiles(rows, count, kWidth, 75);
  const auto start = Clock::now();
  bridge.mods_rows().set_rows(std::move(rows));
  bridge.set_mods_height(height);
  window.grabWindow();
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  // Back to an empty list between rounds, so each round builds its tiles anew.
  bridge.mods_rows().set_rows({});
  window.grabWindow();
  return seconds;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
  QGuiApplication app(argc, argv);
  ui::globals::UiGlobals globals(ui::globals::UiGlobals::Options{.watch_desktop = false});
  ContentOverlayBridge::get().set_kind(QStringLiteral("mods"));
  QQmlEngine engine;
  engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
  QQmlComponent component(&engine);
  component.setData(kPage, QUrl(QStringLiteral("bench.qml")));
  std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
  if (!window) {
    std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
    return 1;
  }
  window->grabWindow();

  double many = 1e9, few = 1e9;
  for (int r = 0; r < kRounds; ++r) {
    many = std::min(many, first_frame(*window, 1000, r));
    few = std::min(few, first_frame(*window, 10, r));
  }
  std::printf(
      "mods page, first frame after publishing 1,000 mods: %.2f ms; 10 mods: %.2f ms; "
      "ratio %.1f\n",
      many * 1e3, few * 1e3, many / few);
  return 0;
}
