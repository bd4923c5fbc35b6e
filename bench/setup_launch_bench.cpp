// The setup wizard's launch-options step, rendered offscreen in a 1000-px
// window: creating the step (the wizard builds it anew at every visit) to its
// first frame, against a page of as many plain rectangles and texts, at the
// same places, with the same texts and shown or hidden as the step's are,
// written as QML literals. Prints the times and the ratio.

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <cstdio>
#include <memory>

#include "first_frame.hpp"
#include "ui/globals/ui_globals.hpp"

namespace {

constexpr int kRounds = 9;

// The step as the wizard holds it: a wizard that shows it, 742 wide.
const QByteArray kStep =
    "import QtQuick\nimport Pelmo\nItem { width: 1000; height: 1400\n"
    "Item { id: wizard; width: 1000; property bool closing: false; "
    "property string step_phase: \"shown\"; property string step_direction: \"left\" }\n"
    "SetupLaunchOptionsStep { x: 36; width: 742; wizard: wizard } }\n";

QByteArray quoted(const QString& text) {
  return QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
}

// One Text per text of the step and one Rectangle per other drawn item, where
// the step shows them.
void plain_items(QQuickItem* item, QQuickItem* page, QByteArray& out, int& count) {
  for (QQuickItem* child : item->childItems()) {
    const QPointF at = child->mapToItem(page, QPointF(0, 0));
    const QByteArray place = QByteArray(child->isVisible() ? "" : "visible: false; ") +
                             "x: " + QByteArray::number(at.x()) +
                             "; y: " + QByteArray::number(at.y()) +
                             "; width: " + QByteArray::number(child->width()) +
                             "; height: " + QByteArray::number(child->height());
    const QByteArray kind = child->metaObject()->className();
    if (kind.startsWith("QQuickText") && !kind.startsWith("QQuickTextInput")) {
      out += "Text { " + place +
             "; font.pixelSize: 13; text: " + quoted(child->property("text").toString()) + " }\n";
      ++count;
    } else if (kind.startsWith("QQuickRectangle") || child->flags() & QQuickItem::ItemHasContents) {
      out += "Rectangle { " + place + "; radius: 4; color: \"#313244\" }\n";
      ++count;
    }
    plain_items(child, page, out, count);
  }
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
  QGuiApplication app(argc, argv);
  ui::globals::UiGlobals globals(ui::globals::UiGlobals::Options{.watch_desktop = false});

  QQmlEngine engine;
  engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
  QQuickWindow window;
  window.resize(1000, 1400);
  window.show();

  QByteArray literal;
  int count = 0;
  {
    auto page = create_page(engine, window, kStep);
    window.grabWindow();
    auto* root = qobject_cast<QQuickItem*>(page.get());
    plain_items(root, root, literal, count);
  }
  literal = "import QtQuick\nItem { width: 1000; height: 1400\n" + literal + "}\n";
  // Warm the type caches once for both.
  first_frame(engine, window, literal, kRounds);
  first_frame(engine, window, kStep, kRounds);
  const double plain = first_frame(engine, window, literal, kRounds);
  const double step = first_frame(engine, window, kStep, kRounds);

  std::printf(
      "launch-options step to the first frame: %.3f ms; %d plain rectangles and texts: %.3f ms; "
      "ratio %.2f\n",
      step * 1e3, count, plain * 1e3, step / plain);
  return 0;
}
