#pragma once
// The main window as the UI benchmarks show it: built in `engine`, as on
// Linux, shown at `width` x `height`. A window that cannot be built ends the
// benchmark.

#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "ui/main_window.hpp"

inline std::unique_ptr<ui::MainWindow> show_main_window(QQmlApplicationEngine& engine, int width,
                                                        int height) {
  auto created = ui::MainWindow::create(engine);
  if (!created) {
    std::fprintf(stderr, "%s\n", created.error().c_str());
    std::exit(1);
  }
  auto window = std::move(*created);
  window->set_is_linux(true);
  window->window()->resize(width, height);
  window->window()->show();
  return window;
}
