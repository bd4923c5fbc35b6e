// The instance settings' option rows, rendered offscreen:
// - the 22 rows from the row model to their first rendered frame, against the
//   same sections and rows written as literal objects in QML (target: under
//   1.3x);
// - turning the instance's own settings off to the next frame, against a write
//   of a form member that no row reads with the rows redrawn whole (Qt redraws
//   only what changed, so a frame without change is no reference) (target:
//   under 2x).
// Prints the times and the ratios.

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>

#include "first_frame.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/rows/option_rows_model.hpp"

using Clock = std::chrono::steady_clock;

namespace {

constexpr int kRounds = 7;

// The same sections and rows as the model gives them, written out as QML
// literals: labels, cards with their outlines and one OptionRow per row.
QByteArray static_rows_qml(ui::rows::OptionRowsModel& model) {
  const auto* rows = model.rows();
  const auto* sections = model.sections();
  const auto row_roles = rows->roleNames();
  const auto section_roles = sections->roleNames();
  auto role = [](const QAbstractItemModel* m, int r, const QHash<int, QByteArray>& roles,
                 const char* name) { return m->data(m->index(r, 0), roles.key(name)); };
  QByteArray out;
  for (int s = 0; s < sections->rowCount(); ++s) {
    const QString label = role(sections, s, section_roles, "label").toString();
    const bool collapsible = role(sections, s, section_roles, "collapsible").toBool();
    out += "Column { width: 552; spacing: 10\n";
    if (!label.isEmpty())
      out += "Text { width: 552; height: 16; leftPadding: 8; text: " +
             QJsonDocument(QJsonArray{label}).toJson(QJsonDocument::Compact).mid(1).chopped(1) +
             "; font.pointSize: 10.125; color: Theme.faded(Theme.foreground, 10) }\n";
    const QByteArray card = "card" + QByteArray::number(s);
    out += "Item { width: 552; height: " + card + ".height\nColumn { id: " + card +
           "; width: 552; spacing: 1\n";
    const int first = role(sections, s, section_roles, "first").toInt();
    const int count = role(sections, s, section_roles, "count").toInt();
    for (int r = first; r < first + count; ++r) {
      QJsonObject object;
      for (auto it = row_roles.begin(); it != row_roles.end(); ++it)
        object.insert(QString::fromUtf8(it.value()),
                      QJsonValue::fromVariant(rows->data(rows->index(r, 0), it.key())));
      out += "OptionRow { width: 552; source: " +
             QJsonDocument(object).toJson(QJsonDocument::Compact) + " }\n";
    }
    out += "}\n";
    if (!collapsible)
      out +=
          "Rectangle { anchors.fill: parent; color: \"transparent\"; radius: 8; "
          "border.width: 1; border.color: Theme.crust }\n";
    out += "} }\n";
  }
  return "import QtQuick\nimport Pelmo\nItem { width: 552; height: 1400\n"
         "Column { width: 552; spacing: 16\n" +
         out + "} }\n";
}

const QByteArray kModelRows =
    "import QtQuick\nimport Pelmo\nItem { width: 552; height: 1400\n"
    "OptionRowList { width: 552; form: InstanceSettingsBridge; list: \"instance\"; "
    "advanced_expanded: true } }\n";

// The time from a form write to the next rendered frame, the write undone between rounds.
double next_frame(QQuickWindow& window, const std::function<void(bool)>& write) {
  double best = 1e9;
  for (int r = 0; r < kRounds; ++r) {
    write(true);
    QCoreApplication::processEvents();
    window.grabWindow();
    const auto start = Clock::now();
    write(false);
    QCoreApplication::processEvents();
    window.grabWindow();
    best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
  QGuiApplication app(argc, argv);
  ui::globals::UiGlobals globals(ui::globals::UiGlobals::Options{.watch_desktop = false});
  auto& form = globals.instance_settings_bridge();
  form.set_enable_instance_specific_settings(true);
  form.set_game_version(QStringLiteral("1.20.1"));
  form.set_max_memory(QStringLiteral("4096"));

  QQmlEngine engine;
  engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
  QQuickWindow window;
  window.resize(600, 1400);
  window.show();

  ui::rows::OptionRowsModel model;
  model.set_list(QStringLiteral("instance"));
  model.set_form(&form);
  const QByteArray literal = static_rows_qml(model);
  // Warm the type caches once for both.
  first_frame(engine, window, literal, kRounds);
  first_frame(engine, window, kModelRows, kRounds);
  const double from_literals = first_frame(engine, window, literal, kRounds);
  const double from_model = first_frame(engine, window, kModelRows, kRounds);

  std::unique_ptr<QObject> page = create_page(engine, window, kModelRows);
  window.grabWindow();
  const double flag_off =
      next_frame(window, [&](bool on) { form.set_enable_instance_specific_settings(on); });
  // Qt redraws only what changed: the reference redraws the rows whole too.
  auto* rows = qobject_cast<QQuickItem*>(page.get());
  const double unrelated = next_frame(window, [&](bool on) {
    form.set_busy(!on);
    rows->setOpacity(on ? 1.0 : 0.999);
  });

  std::printf(
      "22 rows to the first frame from the model: %.3f ms; from literals: %.3f ms; "
      "ratio %.2f (target <= 1.3)\n",
      from_model * 1e3, from_literals * 1e3, from_model / from_literals);
  std::printf(
      "instance settings off to the next frame: %.3f ms; unrelated write with the rows redrawn: "
      "%.3f ms; "
      "ratio %.2f (target <= 2)\n",
      flag_off * 1e3, unrelated * 1e3, flag_off / unrelated);
  return 0;
}
