/*
 * Runs the real main window on an animation clock that moves only when a test asks. A test sets
 * any flags it needs, calls build(), then alternates click() and advance(), and reads results
 * through find(), state() and the shared globals. Those globals outlive a test, so SetUp and
 * TearDown both return them to the same starting values. The helpers that take the window go
 * through main_, so they need a completed build() first.
 */
#pragma once
// The main window with its dialogs under a test animation clock, shared by
// the dialog tests (the overlay and page-switch timers run on the clock).

#include <gtest/gtest.h>

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QVariantAnimation>
#include <QWheelEvent>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "testing/fixtures.hpp"
#include "ui/main_window.hpp"
#include "ui/text/catalogue.hpp"
#include "widget_gallery.hpp"

// Readable failures.
inline void PrintTo(const QString& s, std::ostream* os) {
  *os << '"' << s.toStdString() << '"';
}
// GoogleTest finds these overloads by argument-dependent lookup, so they stand in the global
// namespace beside the Qt types and not in the unnamed namespace below.
inline void PrintTo(const QPointF& p, std::ostream* os) {
  *os << "(" << p.x() << ", " << p.y() << ")";
}
inline void PrintTo(const QSizeF& z, std::ostream* os) {
  *os << z.width() << " x " << z.height();
}

namespace {

using widget_gallery::Page;
using Globals = ui::globals::UiGlobals;

// Animation time in 1 ms steps, so that the timings can be checked closely.
// An endless animation keeps the driver running: Qt restarts a stopped driver
// from the wall clock, which would make the next step jump.
class FineClock : public QAnimationDriver {
 public:
  // The driver is installed before the endless animation starts, so that animation already runs on
  // this clock and not on Qt's default one.
  FineClock() {
    install();
    keep_running_.setDuration(1000);
    keep_running_.setStartValue(0.0);
    keep_running_.setEndValue(1.0);
    keep_running_.setLoopCount(-1);
    keep_running_.start();
  }
  ~FineClock() override { uninstall(); }
  // Events run before the first step and after each one. A timer that ends at 120 ms of
  // advance_by(300) can therefore start the next animation there, and that one still gets the
  // remaining 180 steps.
  void advance_by(qint64 ms) {
    QCoreApplication::processEvents();
    for (qint64 i = 0; i < ms; ++i) {
      now_ += 1;
      advance();
      QCoreApplication::processEvents();
    }
  }
  // Qt expects the time since the driver's last start, not the total, hence the subtraction.
  qint64 elapsed() const override { return now_ - started_at_; }
  void start() override {
    started_at_ = now_;
    QAnimationDriver::start();
  }

 private:
  qint64 now_ = 0;
  qint64 started_at_ = 0;
  QVariantAnimation keep_running_;
};

// Leaves every dialog closed, the view on "game" and the palette on a fixed choice, whatever the
// previous test did. A flag that a new dialog test raises belongs in this list too, or it leaks
// into the next test.
void reset_globals() {
  auto& g = Globals::require();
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

// Handlers can capture locals of a test body that has ended, so they are replaced with empty ones.
void drop_handlers() {
  auto& g = Globals::require();
  g.window_chrome_bridge().on_drag_requested({});
  g.create_instance_bridge().on_refresh_versions({});
  g.create_instance_bridge().on_select_game_version({});
  g.account_add_bridge().on_reset({});
  g.delete_content_confirm_bridge().on_confirm({});
  g.delete_content_confirm_bridge().on_cancel({});
  g.delete_account_confirm_bridge().on_confirm({});
  g.delete_account_confirm_bridge().on_cancel({});
  g.instance_confirm_bridge().on_confirm({});
  g.instance_confirm_bridge().on_cancel({});
  g.navigation_state().on_view_changed({});
  g.multiplayer_bridge().on_close({});
}

class DialogsTest : public ::testing::Test {
 protected:
  // The clock exists before build() creates the engine, so the window's first animations already
  // run on it.
  void SetUp() override {
    widget_gallery::app();
    reset_globals();
    clock_ = std::make_unique<FineClock>();
  }

  // Built on demand, so that a test can raise flags before the window exists.
  void build(int w = 840, int h = 532) {
    engine_ = std::make_unique<QQmlApplicationEngine>();
    auto created = ui::MainWindow::create(*engine_);
    ASSERT_TRUE(created) << created.error();
    main_ = std::move(*created);
    ASSERT_TRUE(ui::text::install_catalogue(engine_.get(), QStringLiteral("en_US")));
    main_->set_is_linux(true);
    // The flag is read inside the callback, which records what it was at the moment of the request
    // and not afterwards.
    main_->on_restart_requested([this] {
      restart_saw_flag_ = Globals::require().dialog_flags().restart_required();
      ++restarts_;
    });
    window()->resize(w, h);
    window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window()));
    advance(300);
  }

  void TearDown() override {
    (void)ui::text::install_catalogue(nullptr, QString());
    // The clock goes last, so its driver stays installed while the engine and window are
    // destroyed. Handlers are dropped before the globals are reset.
    engine_.reset();
    main_.reset();
    clock_.reset();
    drop_handlers();
    reset_globals();
  }

  QQuickWindow* window() { return main_->window(); }
  QQuickItem* find(const char* name) {
    return Page::find_in(window()->contentItem(), QString::fromLatin1(name));
  }
  QQuickItem* find(QQuickItem* in, const char* name) {
    return Page::find_in(in, QString::fromLatin1(name));
  }
  QObject* machine(QQuickItem* frame) { return frame->property("machine").value<QObject*>(); }
  QString state(QQuickItem* frame) { return frame->property("state_name").toString(); }
  QPointF pos(QQuickItem* item) { return item->mapToScene(QPointF(0, 0)); }
  // Rounded to whole pixels: an item at (10, 20) of size 101 x 40 gives (61, 40).
  QPoint centre(QQuickItem* item) {
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
  }
  // Grabbing the window forces a frame, so pending layout is done before a test reads positions.
  void settle() {
    QCoreApplication::processEvents();
    window()->grabWindow();
  }
  void advance(qint64 ms) {
    if (clock_)
      clock_->advance_by(ms);
    else
      QTest::qWait(static_cast<int>(ms));  // the real clock, for flows with real tasks
    settle();
  }
  // The event goes to the window at that point, so an item lying on top receives the click
  // instead.
  void click(QQuickItem* item) { QTest::mouseClick(window(), Qt::LeftButton, {}, centre(item)); }

  std::unique_ptr<FineClock> clock_;
  std::unique_ptr<QQmlApplicationEngine> engine_;
  std::unique_ptr<ui::MainWindow> main_;
  int restarts_ = 0;
  // Starts as true, so only a request that arrives with the flag down can make it false.
  bool restart_saw_flag_ = true;
};
}  // namespace
