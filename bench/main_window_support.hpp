#pragma once

// The main window as the program opens it, for the benchmarks that time its
// frames: created by the engine, Linux title bar, sized and shown. A window
// that does not load ends the benchmark with the loader's message. By default
// the call returns once the overlays and dialogs the window makes after its
// first frame are there too; the first-frame figure asks not to wait.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "ui/main_window.hpp"

enum class Overlays { made, later };

inline void wait_for_overlays(ui::MainWindow& main) {
  auto* slot = main.window()->findChild<QQuickItem*>(QStringLiteral("overlaySlot"));
  QDeadlineTimer deadline(10000);
  while (slot == nullptr || slot->property("item").value<QObject*>() == nullptr) {
    if (deadline.hasExpired()) {
      std::fprintf(stderr, "the main window's overlays were not made\n");
      std::exit(1);
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
}

inline std::unique_ptr<ui::MainWindow> open_main_window(QQmlApplicationEngine& engine, QSize size,
                                                        Overlays overlays = Overlays::made) {
  // Made for Linux, as the program makes it here.
  auto created = ui::MainWindow::create(
      engine, {.is_linux = true, .shortcut_label = QStringLiteral("Ctrl+/")});
  if (!created) {
    std::fprintf(stderr, "%s\n", created.error().c_str());
    std::exit(1);
  }
  auto window = std::move(*created);
  window->window()->resize(size);
  window->window()->show();
  if (overlays == Overlays::made) wait_for_overlays(*window);
  return window;
}
