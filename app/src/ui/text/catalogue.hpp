#pragma once
// The compiled translation catalogues and switching between them at run time.

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QQmlEngine;

namespace ui::text {

// A C++ text in the installed catalogue. Call it as
//   translated("Context", QT_TRANSLATE_NOOP("Context", "Source text"))
// (lupdate finds the marker; inside QCoreApplication::translate it does not).
// The disambiguation tells apart one source text that needs several translations.
QString translated(const char* context, const char* source, const char* disambiguation = nullptr);

// The catalogue names, in the order of the language table.
QStringList catalogue_names();

// Installs the catalogue `name` (replacing the one installed before) and
// re-evaluates the engine's bindings; the empty name and "en" select the
// source texts. An unknown name changes nothing and returns false.
bool install_catalogue(QQmlEngine* engine, const QString& name);

// The name of the installed catalogue ("" for the source texts).
QString installed_catalogue();

// Calls `recompute` on the UI thread after every catalogue change, for texts
// that C++ computes; the connection ends with `context`.
void on_language_change(QObject* context, std::function<void()> recompute);

}  // namespace ui::text
