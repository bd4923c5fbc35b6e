#pragma once

// Test support for the shared widgets: one application per test process (offscreen,
// software renderer, pinned font), gallery pages loaded into a view, a manual
// animation clock, and screenshots saved for review.

#include <QtQml/qqml.h>
#include <QAnimationDriver>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <memory>
#include <string>

#include "ui/globals/ui_globals.hpp"

namespace widget_gallery {

inline QString page_dir() {
  return QStringLiteral(PELMO_WIDGET_PAGES);
}

inline QGuiApplication& app() {
  static int argc = 1;
  static char name[] = "pelmo_widget_tests";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* instance = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    auto* a = new QGuiApplication(argc, argv);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    QGuiApplication::setFont(font);
    // The globals exist before the first engine loads a page, as in the program.
    static ui::globals::UiGlobals globals(ui::globals::UiGlobals::Options{.watch_desktop = false});
    return a;
  }();
  return *instance;
}

// Animation time that moves only when the test says so.
class ManualClock : public QAnimationDriver {
 public:
  ManualClock() { install(); }
  ~ManualClock() override { uninstall(); }
  void advance_by(qint64 ms) {
    // Small steps, like frames, so that behaviours started on the way see time pass;
    // animations start through queued calls, so events run first.
    QCoreApplication::processEvents();
    for (qint64 left = ms; left > 0; left -= 10) {
      QCoreApplication::processEvents();
      now_ += std::min<qint64>(10, left);
      advance();
    }
  }
  // Counted from each start: the animation timer restarts the driver whenever
  // animations resume after all had finished.
  qint64 elapsed() const override { return now_ - started_at_; }
  void start() override {
    started_at_ = now_;
    QAnimationDriver::start();
  }

 private:
  qint64 now_ = 0;
  qint64 started_at_ = 0;
};

class Page {
 public:
  explicit Page(const QString& file, const QVariantMap& properties = {}) {
    view_.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    view_.setResizeMode(QQuickView::SizeViewToRootObject);
    view_.setInitialProperties(properties);
    view_.setSource(QUrl::fromLocalFile(page_dir() + "/" + file));
    for (const auto& e : view_.errors()) errors_ += e.toString() + "\n";
  }

  [[nodiscard]] QString errors() const { return errors_; }
  QQuickView& view() { return view_; }
  QQuickItem* root() { return view_.rootObject(); }
  QQmlEngine* engine() { return view_.engine(); }

  bool show() {
    view_.show();
    return QTest::qWaitForWindowExposed(&view_);
  }

  QQuickItem* find(const char* name) { return find_in(root(), QString::fromLatin1(name)); }

  // Searches the visual tree, where delegates and loaded items live (they are not
  // always QObject children) and from which unloaded items are gone at once.
  static QQuickItem* find_in(QQuickItem* item, const QString& name) {
    if (item == nullptr) return nullptr;
    for (QQuickItem* child : item->childItems()) {
      if (child->objectName() == name) return child;
      if (QQuickItem* found = find_in(child, name)) return found;
    }
    return nullptr;
  }
  static QList<QQuickItem*> find_all(QQuickItem* item, const QString& name) {
    QList<QQuickItem*> out;
    for (QQuickItem* child : item->childItems()) {
      if (child->objectName() == name) out << child;
      out << find_all(child, name);
    }
    return out;
  }

  QObject* global(const char* name) {
    const int id = qmlTypeId("Pelmo", 1, 0, name);
    return id < 0 ? nullptr : engine()->singletonInstance<QObject*>(id);
  }

  QImage grab() {
    QCoreApplication::processEvents();
    return view_.grabWindow();
  }

  // Lets pending layouts (polish) and loaders finish.
  void settle() {
    QCoreApplication::processEvents();
    view_.grabWindow();
  }

  // Item position in the page.
  QPointF pos(QQuickItem* item) { return item->mapToScene(QPointF(0, 0)); }

  void set_palette(const char* name) {
    if (QObject* theme = global("Theme"))
      theme->setProperty("palette_name", QString::fromLatin1(name));
    QCoreApplication::processEvents();
  }

 private:
  bool started_ = (app(), true);  // the application exists before the view
  QQuickView view_;
  QString errors_;
};

inline QString screenshot_path(const char* name) {
  QDir().mkpath(QStringLiteral(PELMO_SCREENSHOT_DIR));
  return QStringLiteral(PELMO_SCREENSHOT_DIR "/") + QString::fromLatin1(name);
}

// Two grabs side by side (Mocha left, Latte right), saved as one picture.
inline bool save_pair(const QImage& left, const QImage& right, const char* name) {
  QImage out(left.width() + right.width(), std::max(left.height(), right.height()),
             QImage::Format_ARGB32);
  out.fill(Qt::transparent);
  QPainter p(&out);
  p.drawImage(0, 0, left);
  p.drawImage(left.width(), 0, right);
  p.end();
  return out.save(screenshot_path(name));
}

}  // namespace widget_gallery
