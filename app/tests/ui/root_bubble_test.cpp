// The main window's text bubble: created only while MainWindow.bubble_visible
// holds, placed from the window's members, re-measured when its text changes.

#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

#include "ui/globals/theme.hpp"
#include "ui/main_window.hpp"
#include "widget_gallery.hpp"

namespace {

using widget_gallery::Page;

// Runs the real main window under a hand-moved clock and checks that its bubble item exists only
// while shown, where it sits and how it grows. SetUp builds the window and waits until it is
// exposed; the test then sets members on main_, calls advance so that the change reaches a
// rendered frame, and reads the item back through bubble(). TearDown drops the engine and what it
// owns while main_ still exists, whereas plain member destruction would take main_ first.
class RootBubble : public ::testing::Test {
 protected:
  void SetUp() override {
    widget_gallery::app();
    widget_gallery::reset_window_globals();
    clock_ = std::make_unique<widget_gallery::ManualClock>();
    engine_ = std::make_unique<QQmlApplicationEngine>();
    auto created = ui::MainWindow::create(*engine_);
    ASSERT_TRUE(created) << created.error();
    main_ = std::move(*created);
    main_->set_is_linux(true);
    main_->window()->resize(1000, 700);
    main_->window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main_->window()));
    ASSERT_TRUE(widget_gallery::overlays_made(*main_->window()));
    advance(300);
  }
  void TearDown() override {
    engine_.reset();
    main_.reset();
    clock_.reset();
  }
  // The grabbed image is thrown away: grabWindow is called because it renders a frame at once, so
  // the layout is current when the test reads it.
  void advance(qint64 ms) {
    clock_->advance_by(ms);
    QCoreApplication::processEvents();
    main_->window()->grabWindow();
  }
  QQuickItem* bubble() {
    return Page::find_in(main_->window()->contentItem(), QStringLiteral("rootBubble"));
  }

  std::unique_ptr<widget_gallery::ManualClock> clock_;
  std::unique_ptr<QQmlApplicationEngine> engine_;
  std::unique_ptr<ui::MainWindow> main_;
};

TEST_F(RootBubble, ExistsOnlyWhileVisibleAndKeepsItsRightEdge) {
  EXPECT_EQ(bubble(), nullptr);  // nothing in the program shows it yet
  main_->set_bubble_area_width(1000);
  main_->set_bubble_band_height(44);
  main_->set_bubble_text(QStringLiteral("Copied"));
  main_->set_bubble_visible(true);
  advance(16);
  QQuickItem* box = bubble();
  ASSERT_NE(box, nullptr);
  QQuickItem* text = Page::find_in(box, QStringLiteral("rootBubbleText"));
  const double tw = text->property("implicitWidth").toDouble();
  EXPECT_EQ(box->width(), tw + 12);
  EXPECT_EQ(box->height(), 17);
  // The right edge is half the area's width less 10: 1000 / 2 - 10 = 490. That edge is the fixed
  // one, so a longer text moves x to the left.
  EXPECT_EQ(box->x() + box->width(), 490);
  EXPECT_EQ(box->y(), (44 - 17) / 2.0);
  EXPECT_EQ(text->x(), 6);
  EXPECT_EQ(box->property("radius").toDouble(), 4);
  const auto& theme = ui::globals::Theme::get();
  EXPECT_EQ(box->property("color").value<QColor>(), theme.faded(theme.surface0(), 30));
  EXPECT_EQ(text->property("color").value<QColor>(), theme.faded(theme.foreground(), 40));
  EXPECT_EQ(main_->window()->grabWindow().save(widget_gallery::screenshot_path("root-bubble.png")),
            true);

  main_->set_bubble_text(QStringLiteral("A much longer text in the bubble"));
  advance(16);
  EXPECT_GT(box->width(), tw + 12);
  EXPECT_EQ(box->x() + box->width(), 490);

  // Without text only the side paddings remain, 6 + 6.
  main_->set_bubble_text(QString());
  advance(16);
  EXPECT_EQ(box->width(), 12);

  main_->set_bubble_visible(false);
  advance(16);
  EXPECT_EQ(bubble(), nullptr);
}

}  // namespace
