// The honest reference of a program that shows text: quick_rectangle's window
// with one line in the UI's own face (loaded from its file, as the launcher
// loads it) instead of the rectangle. It runs until it is killed.

#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>

#include "pelmo_build_paths.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const int font = QFontDatabase::addApplicationFont(QStringLiteral(UI_FONT_FILE));
  const QStringList families = QFontDatabase::applicationFontFamilies(font);
  if (families.isEmpty()) return 1;
  QQmlApplicationEngine engine;
  engine.rootContext()->setContextProperty(QStringLiteral("uiFace"), families.first());
  engine.loadData(R"(
import QtQuick
Window {
    width: 1000; height: 600; visible: true
    Text { x: 20; y: 20; font.family: uiFace; font.pixelSize: 16; color: "#cdd6f4"
           text: "no instance selected!" }
})");
  if (engine.rootObjects().isEmpty()) return 1;
  return app.exec();
}
