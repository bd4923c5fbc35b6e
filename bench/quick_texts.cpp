// The reference of a first complete view: quick_text's window with as many
// texts as the view it stands for (the count is the first argument), each a
// line in the UI's own face (loaded from its file, as the launcher loads it),
// laid out in rows and named for a screen reader. It runs until it is killed.

#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>

#include <cstdlib>

#include "pelmo_build_paths.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const int count = argc > 1 ? std::atoi(argv[1]) : 1;
  const int font = QFontDatabase::addApplicationFont(QStringLiteral(UI_FONT_FILE));
  const QStringList families = QFontDatabase::applicationFontFamilies(font);
  if (families.isEmpty() || count < 1) return 1;
  QQmlApplicationEngine engine;
  engine.rootContext()->setContextProperty(QStringLiteral("uiFace"), families.first());
  engine.rootContext()->setContextProperty(QStringLiteral("textCount"), count);
  engine.loadData(R"(
import QtQuick
Window {
    width: 840; height: 532; visible: true; color: "#1e1e2e"
    Repeater {
        model: textCount
        Text {
            required property int index
            x: 16 + (index % 4) * 200; y: 16 + Math.floor(index / 4) * 24
            font.family: uiFace; font.pixelSize: 13; color: "#cdd6f4"
            text: "text " + index
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
})");
  if (engine.rootObjects().isEmpty()) return 1;
  return app.exec();
}
