#pragma once
// Loading the compiled main window markup.

#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <expected>
#include <memory>
#include <string>

namespace ui {

inline constexpr const char* kMainWindowUrl = "qrc:/qt/qml/Pelmo/MainWindow.qml";

// Loads the main window into `engine`; the error text names what failed.
std::expected<QQuickWindow*, std::string> load_main_window(QQmlApplicationEngine& engine);

}  // namespace ui
