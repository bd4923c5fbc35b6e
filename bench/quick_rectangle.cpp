// The reference of shell_bench's start-up figure: the smallest Qt Quick
// program, one window showing one rectangle. It runs until it is killed.

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  QQmlApplicationEngine engine;
  engine.loadData(R"(
import QtQuick
Window {
    width: 1000; height: 600; visible: true
    Rectangle { width: 200; height: 100; color: "#cba6f7" }
})");
  if (engine.rootObjects().isEmpty()) return 1;
  return app.exec();
}
