#pragma once
// Pages written as QML text, created in a window and timed to their first
// rendered frame; a page that does not load ends the benchmark with its errors.

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

// `qml` created as an item of `window`.
inline std::unique_ptr<QObject> create_page(QQmlEngine& engine, QQuickWindow& window,
                                            const QByteArray& qml) {
  QQmlComponent component(&engine);
  component.setData(qml, QUrl::fromLocalFile(QStringLiteral("/bench/page.qml")));
  std::unique_ptr<QObject> object(component.create());
  auto* item = qobject_cast<QQuickItem*>(object.get());
  if (item == nullptr) {
    std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
    std::exit(1);
  }
  item->setParentItem(window.contentItem());
  return object;
}

// The best of `rounds` times from creating `qml` to its first rendered frame.
inline double first_frame(QQmlEngine& engine, QQuickWindow& window, const QByteArray& qml,
                          int rounds) {
  double best = 1e9;
  for (int r = 0; r < rounds; ++r) {
    const auto start = std::chrono::steady_clock::now();
    auto page = create_page(engine, window, qml);
    window.grabWindow();
    best = std::min(
        best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}
