#include "ui/main_window.hpp"

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(PelmoPlugin)

namespace ui {

std::expected<QQuickWindow*, std::string> load_main_window(QQmlApplicationEngine& engine) {
  QStringList warnings;
  QObject::connect(&engine, &QQmlApplicationEngine::warnings, &engine,
                   [&warnings](const QList<QQmlError>& errors) {
                     for (const auto& e : errors) warnings << e.toString();
                   });
  engine.load(QUrl(QString::fromLatin1(kMainWindowUrl)));
  if (engine.rootObjects().isEmpty()) {
    return std::unexpected("the main window markup did not load: " +
                           warnings.join(QStringLiteral("; ")).toStdString());
  }
  auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
  if (window == nullptr) return std::unexpected(std::string("the main window is not a window"));
  return window;
}

}  // namespace ui
