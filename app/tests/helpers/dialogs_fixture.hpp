#pragma once
// The main window with its dialogs under a test animation clock, shared by
// the dialog tests (the overlay and page-switch timers run on the clock).

#include <gtest/gtest.h>

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QWheelEvent>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "testing/fixtures.hpp"
#include "ui/main_window.hpp"
#include "ui/text/catalogue.hpp"
#include "widget_gallery.hpp"

// Readable failures (a QString's printer is testing/printers.hpp's).
inline void PrintTo(const QPointF& p, std::ostream* os) {
  *os << "(" << p.x() << ", " << p.y() << ")";
}
inline void PrintTo(const QSizeF& z, std::ostream* os) {
  *os << z.width() << " x " << z.height();
}

namespace {

using widget_gallery::Page;
using Globals = ui::globals::UiGlobals;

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
  void SetUp() override {
    widget_gallery::app();
    widget_gallery::reset_window_globals();
    clock_ = std::make_unique<widget_gallery::ManualClock>(widget_gallery::ManualClock::Options{
        .step_ms = 1, .keep_running = true, .settle_after = true});
  }

  // Built on demand, so that a test can raise flags before the window exists.
  void build(int w = 840, int h = 532) {
    engine_ = std::make_unique<QQmlApplicationEngine>();
    auto created = ui::MainWindow::create(*engine_);
    ASSERT_TRUE(created) << created.error();
    main_ = std::move(*created);
    ASSERT_TRUE(ui::text::install_catalogue(engine_.get(), QStringLiteral("en_US")));
    main_->set_is_linux(true);
    main_->on_restart_requested([this] {
      restart_saw_flag_ = Globals::require().dialog_flags().restart_required();
      ++restarts_;
    });
    window()->resize(w, h);
    window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window()));
    ASSERT_TRUE(widget_gallery::overlays_made(*window()));
    // The game view's intro runs on the wall clock: its entrance begins once
    // it has passed, and only then does the test's clock move it.
    if (Globals::require().navigation_state().current_view() == QStringLiteral("game")) {
      ASSERT_TRUE(widget_gallery::wait_for(
          [] { return Globals::require().entry_animation_state().entered(); }));
    }
    advance(300);
  }

  void TearDown() override {
    (void)ui::text::install_catalogue(nullptr, QString());
    engine_.reset();
    main_.reset();
    clock_.reset();
    drop_handlers();
    widget_gallery::reset_window_globals();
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
  QPoint centre(QQuickItem* item) {
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
  }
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
  void click(QQuickItem* item) { QTest::mouseClick(window(), Qt::LeftButton, {}, centre(item)); }
  // Steps frame by frame until the panel of `frame` (a ModalFrame) is as high
  // as its body and stays so: a new page's height reaches the panel only
  // through a layout pass, and each step lays out.
  void rest_height(QQuickItem* frame) {
    int still = 0;
    for (int step = 0; step < 300 && still < 2; ++step) {
      advance(16);
      const double body = frame->property("body_height").toDouble();
      const bool at_body = body > 0 && frame->property("content_height").toDouble() == body + 32;
      still = at_body ? still + 1 : 0;
    }
    EXPECT_EQ(still, 2) << "the dialog's height never came to rest";
  }

  // Animation time in 1 ms steps, so that the timings can be checked closely.
  std::unique_ptr<widget_gallery::ManualClock> clock_;
  std::unique_ptr<QQmlApplicationEngine> engine_;
  std::unique_ptr<ui::MainWindow> main_;
  int restarts_ = 0;
  bool restart_saw_flag_ = true;
};
}  // namespace
