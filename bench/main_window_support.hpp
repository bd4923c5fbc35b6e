#pragma once

// The main window as the program opens it, for the benchmarks that time its
// frames: created by the engine, Linux title bar, sized and shown. A window
// that does not load ends the benchmark with the loader's message.

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSize>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "ui/main_window.hpp"

inline std::unique_ptr<ui::MainWindow> open_main_window(QQmlApplicationEngine& engine, QSize size) {
  auto created = ui::MainWindow::create(engine);
  if (!created) {
    std::fprintf(stderr, "%s\n", created.error().c_str());
    std::exit(1);
  }
  auto window = std::move(*created);
  window->set_is_linux(true);
  window->window()->resize(size);
  window->window()->show();
  return window;
}
