#pragma once

// Test support for the shared widgets: one application per test process (offscreen,
// software renderer, pinned font), UI globals per test, gallery pages loaded into
// a view, a manual animation clock, and screenshots saved for review.

#include <QtQml/qqml.h>
#include <QAnimationDriver>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "manual_clock.hpp"
#include "support/runtime/runtime.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/main_window.hpp"

namespace widget_gallery {

// How far apart two pixels are, in their most different channel.
inline int channel_gap(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                   std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
}

// Runs the event loop until `done` holds; false when it never does within
// the limit (generous: the machines that run the tests are loaded).
inline bool wait_for(const std::function<bool()>& done, int ms = 30000) {
  QDeadlineTimer deadline(ms);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

// Lays `window` out again and again until `done` holds (false when it never
// does within the limit): for animations, which end on their own clock.
template <class F>
bool settle_until(QQuickWindow& window, F done, int ms = 10000) {
  return QTest::qWaitFor(
      [&] {
        QCoreApplication::processEvents();
        window.grabWindow();
        return done();
      },
      ms);
}

// The window's picture has held still for `quiet_ms` while its events ran:
// every animation, and every pause inside one, that had started has ended
// (each is far shorter). For flows on the real clock, once the state that
// starts their animations is in; false when it never holds within the limit.
inline bool picture_at_rest(QQuickWindow& window, int quiet_ms = 300, int ms = 30000) {
  QImage last;
  QElapsedTimer since_change;
  since_change.start();
  return QTest::qWaitFor(
      [&] {
        QCoreApplication::processEvents();
        QImage now = window.grabWindow();
        if (now != last) {
          last = std::move(now);
          since_change.restart();
          return false;
        }
        return since_change.elapsed() >= quiet_ms;
      },
      ms);
}

// The game view's entrance has run: its flag is up and every section has
// slid and faded into place.
inline bool entrance_done(QQuickWindow& window, int ms = 30000) {
  auto& entry = ui::globals::EntryAnimationState::get();
  return QTest::qWaitFor([&] { return entry.entered(); }, ms) && picture_at_rest(window, 300, ms);
}

// The main window's navigation has come to rest: no transition runs, and the
// view it left is gone too (dropped a round of the event loop after the
// transition ends), so that the window holds the current view's items only.
inline bool navigation_at_rest(QQuickWindow& window) {
  if (ui::globals::NavigationState::get().transition() != QLatin1String("idle")) return false;
  int views = 0;
  for (const char* slot : {"settingsSlot", "gameSlot", "launchSlot", "setupSlot", "unknownSlot"}) {
    const auto* loader = window.findChild<QQuickItem*>(QLatin1String(slot));
    if (loader != nullptr && loader->property("item").value<QObject*>() != nullptr) ++views;
  }
  return views <= 1;
}

// No Loader of the window is still making its item. One that makes it in the
// background puts the item's parts in the tree before their bindings have run:
// a field is there, shown, and still without its name.
inline bool loaders_done(QQuickWindow& window) {
  constexpr int kLoading = 2;  // Loader.Loading
  for (const QObject* object : window.findChildren<QObject*>()) {
    if (object->inherits("QQuickLoader") && object->property("status").toInt() == kLoading)
      return false;
  }
  return true;
}

// `runtime` has no work in flight and what its tasks posted has run, twice in
// a row (a posted result may start more work): nothing a task captured is
// still in use then.
inline bool runtime_drained(const support::runtime::Runtime& runtime = support::runtime::runtime(),
                            int ms = 60000) {
  QElapsedTimer waited;
  waited.start();
  for (int still = 0; still < 2;) {
    const int left = std::max<int>(1, ms - static_cast<int>(waited.elapsed()));
    if (!QTest::qWaitFor(
            [&] {
              QCoreApplication::processEvents();
              return runtime.in_flight() == 0;
            },
            left))
      return false;
    QCoreApplication::processEvents();
    still = runtime.in_flight() == 0 ? still + 1 : 0;
  }
  return true;
}

// The gallery pages' folder (its path is kept in widget_gallery.cpp alone).
QString page_dir();

// A warning of the QML engine (a binding loop, a type error, a missing
// property) fails the test that printed it: each one is a fault of the markup.
// A test that shows broken markup on purpose allows them for its scope.
inline std::atomic<int>& qml_warnings_allowed() {
  static std::atomic<int> allowed{0};
  return allowed;
}
struct AllowQmlWarnings {
  AllowQmlWarnings() { ++qml_warnings_allowed(); }
  ~AllowQmlWarnings() { --qml_warnings_allowed(); }
  AllowQmlWarnings(const AllowQmlWarnings&) = delete;
  AllowQmlWarnings& operator=(const AllowQmlWarnings&) = delete;
};
inline bool is_qml_warning(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type != QtWarningMsg && type != QtCriticalMsg) return false;
  const QLatin1String category(context.category != nullptr ? context.category : "");
  if (category == QLatin1String("qml") || category == QLatin1String("js")) return true;
  // Never destroyed: Qt still prints while the process's statics go away.
  static const auto* located = new QRegularExpression(QStringLiteral(R"(\.qml:\d+(:\d+)?: )"));
  return located->match(text).hasMatch();
}
inline void fail_on_qml_warnings() {
  static QtMessageHandler previous = nullptr;
  previous = qInstallMessageHandler(
      [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (qml_warnings_allowed() == 0 && is_qml_warning(type, context, text) &&
            ::testing::UnitTest::GetInstance()->current_test_info() != nullptr)
          ADD_FAILURE() << "QML warning: " << text.toStdString();
        if (previous != nullptr) previous(type, context, text);
      });
}

// The process's one application object (offscreen, software renderer, pinned
// font), made by the shared test environment before the first test.
inline QGuiApplication& application() {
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
    // As the program does, before any markup: the first page an engine loads
    // closes the module to new types, and a later main window needs this one.
    ui::register_main_window_type();
    fail_on_qml_warnings();
    return a;
  }();
  return *instance;
}

// The UI globals the gallery made for the current test; they end with it.
inline std::unique_ptr<ui::globals::UiGlobals>& test_globals() {
  static std::unique_ptr<ui::globals::UiGlobals> globals;
  return globals;
}

// Ends the globals the gallery made for the test that ended, once what its
// windows left to delete later is gone (it may still read them).
inline void end_test_globals() {
  if (!test_globals()) return;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  test_globals().reset();
}

// The application, and UI globals for the current test unless it made its own:
// they exist before the first engine loads a page, as in the program.
inline QGuiApplication& app() {
  QGuiApplication& a = application();
  if (ui::globals::UiGlobals::maybe() == nullptr)
    test_globals() = std::make_unique<ui::globals::UiGlobals>(
        ui::globals::UiGlobals::Options{.watch_desktop = false});
  return a;
}

using ManualClock = test_clock::ManualClock;

// The window's globals as a new window finds them: no dialog, the game view,
// Mocha without high contrast, nothing open.
inline void reset_window_globals() {
  auto& g = ui::globals::UiGlobals::require();
  auto& f = g.dialog_flags();
  for (auto set : {&ui::globals::DialogFlags::set_account_add_open,
                   &ui::globals::DialogFlags::set_delete_account_open,
                   &ui::globals::DialogFlags::set_instance_confirm_open,
                   &ui::globals::DialogFlags::set_delete_content_open,
                   &ui::globals::DialogFlags::set_launch_quit_prompt_open,
                   &ui::globals::DialogFlags::set_create_instance_open,
                   &ui::globals::DialogFlags::set_restart_required,
                   &ui::globals::DialogFlags::set_no_account_notice_open,
                   &ui::globals::DialogFlags::set_no_microsoft_account_notice_open,
                   &ui::globals::DialogFlags::set_account_refresh_notice_open,
                   &ui::globals::DialogFlags::set_no_java_notice_open})
    (f.*set)(false);
  g.launch_progress_bridge().set_task_running(false);
  g.multiplayer_bridge().set_dialog_open(false);
  g.multiplayer_bridge().set_page(QStringLiteral("downloadDescription"));
  g.navigation_state().set_current_view(QStringLiteral("game"));
  g.navigation_state().set_previous_view(QString());
  g.navigation_state().set_return_view(QString());
  g.navigation_state().set_transition(QStringLiteral("idle"));
  g.settings_bridge().set_palette_follow_system(false);
  g.settings_bridge().set_palette(QStringLiteral("Mocha"));
  g.settings_bridge().set_high_contrast_mode(false);
  g.theme().set_palette_picked(false);
  g.dropdown_popup_state().set_open(false);
  g.create_instance_bridge().set_page(QString());
  g.create_instance_bridge().set_loader(QStringLiteral("None"));
  g.delete_content_confirm_bridge().set_busy(false);
  g.delete_account_confirm_bridge().set_busy(false);
  g.instance_confirm_bridge().set_busy(false);
  g.account_add_bridge().set_method(QStringLiteral("microsoft"));
}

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
  // None under an item that is not there (yet).
  static QList<QQuickItem*> find_all(QQuickItem* item, const QString& name) {
    QList<QQuickItem*> out;
    if (item == nullptr) return out;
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

  template <class F>
  bool settle_until(F done, int ms = 10000) {
    return widget_gallery::settle_until(view_, std::move(done), ms);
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

// Every folding section (CollapsibleSection) in `item` has come to rest: its
// body as high as its content, or folded away, and faded fully in or out.
inline bool folding_at_rest(QQuickItem* item) {
  if (item == nullptr) return false;
  for (QQuickItem* body : Page::find_all(item, QStringLiteral("collapsibleBody"))) {
    if (body->childItems().isEmpty()) return false;
    const bool expanded = body->parentItem()->property("expanded").toBool();
    const double target = expanded ? body->childItems().first()->implicitHeight() : 0;
    if (body->height() != target || body->opacity() != (expanded ? 1.0 : 0.0)) return false;
  }
  return true;
}

// The main window's overlays and dialogs, which it makes in the background
// after its first frame, exist (false when they do not appear within the limit).
inline bool overlays_made(QQuickWindow& window, int ms = 10000) {
  return QTest::qWaitFor(
      [&] {
        auto* slot = window.findChild<QQuickItem*>(QStringLiteral("overlaySlot"));
        return slot != nullptr && slot->property("item").value<QObject*>() != nullptr;
      },
      ms);
}

// A page of the game view (OverlayHost) has slid up and faded in.
inline bool overlay_page_shown(QQuickItem* host) {
  return host != nullptr && host->isVisible() && host->property("slide_shown").toDouble() == 0 &&
         host->property("fade_shown").toDouble() == 1.0;
}

// Where a review picture of that name goes (the folder is made first).
QString screenshot_path(const char* name);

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

// `window` in the light scheme, switched through the settings as the player
// switches it, saved to `name` once the fade and every control's own colour
// animation have ended; then the dark scheme again, at rest.
inline bool save_light_shot(QQuickWindow& window, const char* name) {
  auto& g = ui::globals::UiGlobals::require();
  auto at_rest = [&] {
    return QTest::qWaitFor([&] { return !g.theme().fading(); }, 30000) && picture_at_rest(window);
  };
  g.settings_bridge().set_palette(QStringLiteral("Latte"));
  const bool saved = at_rest() && window.grabWindow().save(screenshot_path(name));
  g.settings_bridge().set_palette(QStringLiteral("Mocha"));
  return at_rest() && saved;
}

}  // namespace widget_gallery
