// A 1,000-row Repeater drawn offscreen: one row changed in place through the
// list model against replacing the whole list with a new model (every delegate
// built again), each timed from the change to the rendered frame. Prints both
// times and the ratio.

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <cstdio>
#include <memory>
#include <vector>

#include "best_of.hpp"
#include "ui/models/records.hpp"
#include "ui/models/row_model.hpp"

using ui::models::InstanceListRow;
using ui::models::RowModel;

namespace {

constexpr int kRows = 1000;

std::vector<InstanceListRow> rows(int changed_row, int revision) {
  std::vector<InstanceListRow> list(kRows);
  for (int i = 0; i < kRows; ++i) {
    auto& row = list[static_cast<std::size_t>(i)];
    row.key = QStringLiteral("instance-%1").arg(i);
    row.kind = QStringLiteral("instance");
    row.name = QStringLiteral("Instance %1").arg(i);
    row.version_label = QStringLiteral("1.21.%1").arg(i % 10);
    row.height = 58;
    row.y = static_cast<float>(i) * 58;
    row.visible = true;
  }
  list[static_cast<std::size_t>(changed_row)].name = QStringLiteral("Renamed %1").arg(revision);
  return list;
}

const char* kList = R"(
  import QtQuick
  Item {
    width: 400; height: 600
    Repeater {
      model: rows
      delegate: Rectangle {
        y: model.y
        width: 400; height: model.height
        color: model.selected ? "#313244" : "#1e1e2e"
        Text { x: 12; y: 8; text: model.name; color: "#cdd6f4" }
        Text { x: 12; y: 30; text: model.version_label; color: "#a6adc8" }
      }
    }
  })";

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QQmlEngine engine;
  auto model = std::make_unique<RowModel<InstanceListRow>>(rows(0, 0));
  engine.rootContext()->setContextProperty(QStringLiteral("rows"), model.get());
  QQmlComponent component(&engine);
  component.setData(kList, QUrl::fromLocalFile(QStringLiteral("/bench/list.qml")));
  std::unique_ptr<QObject> root(component.create());
  if (!root) {
    std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
    return 1;
  }
  QQuickWindow window;
  qobject_cast<QQuickItem*>(root.get())->setParentItem(window.contentItem());
  window.resize(400, 600);
  window.show();
  (void)window.grabWindow();

  int revision = 0;
  // One row of the visible part changes; the model applies the list in place.
  double in_place = best_of(5, 20, [&] {
    model->set_rows(rows(3, ++revision));
    (void)window.grabWindow();
  });
  // The same change as a new model: the Repeater drops and builds every delegate.
  std::vector<std::unique_ptr<RowModel<InstanceListRow>>> replaced;
  double reset = best_of(5, 20, [&] {
    replaced.push_back(std::make_unique<RowModel<InstanceListRow>>(rows(3, ++revision)));
    engine.rootContext()->setContextProperty(QStringLiteral("rows"), replaced.back().get());
    (void)window.grabWindow();
  });
  std::printf(
      "one row of %d to the rendered frame: in place %.3f ms, new model %.3f ms, ratio %.3f\n",
      kRows, in_place / 20 * 1000, reset / 20 * 1000, in_place / reset);
  return 0;
}
