// Qt Quick Test runner for the UI globals: the globals exist before the first
// engine loads a test file, as in the program.

#include <QtQml/qqmlextensionplugin.h>
#include <QAbstractItemModel>
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQuickTest>

#include <memory>

#include "pelmo_build_paths.h"
#include "ui/globals/ui_globals.hpp"

Q_IMPORT_QML_PLUGIN(PelmoPlugin)

// What the tests ask of a global beyond what QML shows: a member's kind.
class Introspect : public QObject {
  Q_OBJECT
 public:
  // "string", "bool", "int", "float" (floats and lengths), "colour", "image",
  // "list", "model" (a list model of records), "record", "callback", or ""
  // for no such member.
  Q_INVOKABLE QString kind(QObject* global, const QString& member) const {
    const QMetaObject* meta = global->metaObject();
    const int index = meta->indexOfProperty(member.toLatin1().constData());
    if (index < 0) {
      for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod m = meta->method(i);
        if (m.methodType() == QMetaMethod::Method && m.name() == member.toLatin1()) {
          return QStringLiteral("callback");
        }
      }
      return QString();
    }
    const QMetaType type = meta->property(index).metaType();
    if ((type.flags() & QMetaType::PointerToQObject) && type.metaObject() != nullptr &&
        type.metaObject()->inherits(&QAbstractItemModel::staticMetaObject)) {
      return QStringLiteral("model");
    }
    switch (type.id()) {
      case QMetaType::QString:
        return QStringLiteral("string");
      case QMetaType::Bool:
        return QStringLiteral("bool");
      case QMetaType::Int:
        return QStringLiteral("int");
      case QMetaType::Double:
        return QStringLiteral("float");
      case QMetaType::QColor:
        return QStringLiteral("colour");
      case QMetaType::QImage:
        return QStringLiteral("image");
      case QMetaType::QVariantList:
        return QStringLiteral("list");
      case QMetaType::QVariantMap:
        return QStringLiteral("record");
      default:
        return QStringLiteral("other");
    }
  }

  // The colour members of a global, in declaration order.
  Q_INVOKABLE QStringList colour_members(QObject* global) const {
    QStringList out;
    const QMetaObject* meta = global->metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
      if (meta->property(i).metaType().id() == QMetaType::QColor) out << meta->property(i).name();
    }
    return out;
  }

  // The named members of a global, as QML reaches them: its own properties and
  // callbacks (each name once), sorted.
  Q_INVOKABLE QStringList members(QObject* global) const {
    const QMetaObject& base = ui::globals::Global::staticMetaObject;
    const QMetaObject* meta = global->metaObject();
    QStringList out;
    for (int i = base.propertyCount(); i < meta->propertyCount(); ++i)
      out << QString::fromLatin1(meta->property(i).name());
    for (int i = base.methodCount(); i < meta->methodCount(); ++i) {
      const QMetaMethod m = meta->method(i);
      if (m.methodType() == QMetaMethod::Method) out << QString::fromLatin1(m.name());
    }
    out.removeDuplicates();
    out.sort();
    return out;
  }

  // The name of every UI global, in slot order.
  Q_INVOKABLE QStringList globals() const {
    QStringList out;
    for (const ui::globals::Global* global : ui::globals::UiGlobals::require().all()) {
      const QString name = QString::fromLatin1(global->metaObject()->className());
      out << name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
    }
    return out;
  }

  Q_INVOKABLE bool exists(const QString& path) const { return QFileInfo::exists(path); }

  // The colour as #AARRGGBB with its exact bytes.
  Q_INVOKABLE QString argb(const QColor& colour) const {
    return QStringLiteral("#%1").arg(colour.rgba(), 8, 16, QLatin1Char('0')).toUpper();
  }
};

class Setup : public QObject {
  Q_OBJECT
 public slots:
  void applicationAvailable() {
    // A fresh home: nothing the tests do may touch the real one.
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME"}) {
      qputenv(name, QDir(home_.path()).filePath(QString::fromLatin1(name)).toUtf8());
    }
    globals_ = std::make_unique<ui::globals::UiGlobals>();
  }
  void qmlEngineAvailable(QQmlEngine* engine) {
    engine->rootContext()->setContextProperty(QStringLiteral("Introspect"), &introspect_);
    engine->rootContext()->setContextProperty(QStringLiteral("screenshotDir"),
                                              QStringLiteral(PELMO_SCREENSHOT_DIR));
    QDir().mkpath(QStringLiteral(PELMO_SCREENSHOT_DIR));
  }

 private:
  QTemporaryDir home_;
  Introspect introspect_;
  std::unique_ptr<ui::globals::UiGlobals> globals_;
};

QUICK_TEST_MAIN_WITH_SETUP(pelmo_globals, Setup)

#include "main.moc"
