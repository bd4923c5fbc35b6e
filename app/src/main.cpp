#include <QGuiApplication>
#include <QQmlApplicationEngine>

#include <cstdio>
#include <cstdlib>

#include "logging/setup.hpp"
#include "ui/main_window.hpp"

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  QGuiApplication::setApplicationName(QStringLiteral("pelmo-launcher"));
  logging::init_stderr();

  QQmlApplicationEngine engine;
  auto window = ui::load_main_window(engine);
  if (!window) {
    std::fprintf(stderr, "failed to construct the app UI: %s\n", window.error().c_str());
    return 1;
  }
  logging::info("shell", "main window shown");
  return app.exec();
}
