// The percent slider: where a press lands in steps of 5, what a drag, other
// buttons and a press beside the track do, one change per drag (also when the
// slider goes away mid-drag), the glide on a stepped clock, and a value a
// screen reader sets.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>

#include "ui/globals/shared_state.hpp"
#include "ui/widgets/smooth_scroller.hpp"
#include "ui/widgets/widget_rules.hpp"
#include "widget_gallery.hpp"

namespace {

using widget_gallery::Page;

class PercentSlider : public ::testing::Test {
 protected:
  void SetUp() override {
    page_ = std::make_unique<Page>(QStringLiteral("PercentSliderPage.qml"));
    ASSERT_TRUE(page_->errors().isEmpty()) << page_->errors().toStdString();
    ASSERT_TRUE(page_->show());
    page_->settle();
    clicks_ = counter().clicks();
  }
  static ui::globals::InteractionCounter& counter() {
    return ui::globals::InteractionCounter::get();
  }
  QQuickItem* slider() { return page_->find("slider"); }
  QPoint at(double x, double y = 10) { return slider()->mapToScene({x, y}).toPoint(); }
  int value() { return page_->root()->property("value").toInt(); }
  int changes() { return page_->root()->property("changes").toInt(); }
  bool dragging() { return slider()->property("dragging").toBool(); }
  QQuickItem* badge() { return Page::find_in(slider(), QStringLiteral("badgeText")); }

  std::unique_ptr<Page> page_;
  int clicks_ = 0;
};

TEST_F(PercentSlider, PressesLandOnStepsOfFive) {
  // Mouse positions are whole pixels: halves are checked on the rule itself.
  const std::pair<double, int> presses[] = {{0, 0},    {7, 0},    {8, 5},    {151, 50},
                                            {152, 50}, {158, 55}, {300, 100}};
  for (auto [x, expected] : presses) {
    QTest::mouseClick(&page_->view(), Qt::LeftButton, {}, at(x));
    EXPECT_EQ(value(), expected) << x;
  }
  EXPECT_EQ(changes(), 7);
  EXPECT_EQ(counter().clicks() - clicks_, 7);
  const std::pair<double, int> halves[] = {{154.5, 50}, {157.5, 55}, {7.5, 5}, {-3, 0}, {301, 100}};
  for (auto [x, expected] : halves) {
    EXPECT_EQ(ui::widgets::slider_percent_step5(x), expected) << x;
  }
}

TEST_F(PercentSlider, DragsPastTheEndsAndChangesOnceAtRelease) {
  QTest::mousePress(&page_->view(), Qt::LeftButton, {}, at(120));
  EXPECT_EQ(value(), 40);
  EXPECT_TRUE(dragging());
  ASSERT_NE(badge(), nullptr);
  EXPECT_EQ(badge()->property("text").toString(), "40%");
  QTest::mouseMove(&page_->view(), at(-80));
  EXPECT_EQ(value(), 0);
  QTest::mouseMove(&page_->view(), at(420, 40));
  EXPECT_EQ(value(), 100);
  EXPECT_EQ(badge()->property("text").toString(), "100%");
  EXPECT_EQ(changes(), 0);
  QTest::mouseRelease(&page_->view(), Qt::LeftButton, {}, at(420, 40));
  EXPECT_EQ(changes(), 1);
  EXPECT_FALSE(dragging());
  EXPECT_EQ(badge(), nullptr);  // gone at once, while the thumb still glides
  EXPECT_EQ(counter().clicks() - clicks_, 1);
}

TEST_F(PercentSlider, OtherButtonsAndPressesBesideTheTrackDoNothing) {
  for (auto button : {Qt::RightButton, Qt::MiddleButton}) {
    QTest::mouseClick(&page_->view(), button, {}, at(250));
  }
  QTest::mouseClick(&page_->view(), Qt::LeftButton, {}, at(250, 21));  // below the strip
  QTest::mouseClick(&page_->view(), Qt::LeftButton, {}, at(302));      // beside it
  EXPECT_EQ(value(), 40);
  EXPECT_EQ(changes(), 0);
  EXPECT_EQ(counter().clicks(), clicks_);
  // A stored value out of range draws at the nearest end.
  page_->root()->setProperty("value", 150);
  EXPECT_EQ(slider()->property("shown_value").toDouble(), 1.0);
  page_->root()->setProperty("value", -20);
  EXPECT_EQ(slider()->property("shown_value").toDouble(), 0.0);
}

TEST_F(PercentSlider, ACancelOrTheSliderGoingAwayEndsTheDragOnce) {
  QTest::mousePress(&page_->view(), Qt::LeftButton, {}, at(60));
  slider()->setEnabled(false);  // the touch strip loses its grab: a cancel
  EXPECT_EQ(changes(), 1);
  EXPECT_FALSE(dragging());
  QTest::mouseRelease(&page_->view(), Qt::LeftButton, {}, at(60));
  EXPECT_EQ(changes(), 1);
  slider()->setEnabled(true);

  const QPoint ninety = at(90);
  QTest::mousePress(&page_->view(), Qt::LeftButton, {}, ninety);
  EXPECT_EQ(value(), 30);
  page_->root()->setProperty("shown", false);
  QCoreApplication::processEvents();
  EXPECT_EQ(changes(), 2);
  QTest::mouseRelease(&page_->view(), Qt::LeftButton, {}, ninety);
  EXPECT_EQ(changes(), 2);
}

TEST_F(PercentSlider, TheGlideSettlesOnTheClockThenFollowsTheValue) {
  double now = 1000;
  auto* glide = slider()->findChild<ui::widgets::SmoothScroller*>(QStringLiteral("sliderGlide"));
  ASSERT_NE(glide, nullptr);
  glide->set_manual(true);
  glide->set_clock([&now] { return now; });
  QTest::mouseClick(&page_->view(), Qt::LeftButton, {}, at(300));
  EXPECT_EQ(value(), 100);
  EXPECT_TRUE(slider()->property("gliding").toBool());
  EXPECT_DOUBLE_EQ(slider()->property("shown_value").toDouble(), 0.4);  // from where it stood
  int steps = 0;
  while (slider()->property("gliding").toBool() && steps < 100) {
    now += 8;
    glide->step();
    ++steps;
  }
  EXPECT_GT(steps, 20);  // about 0.2 s at 8 ms a tick
  EXPECT_LT(steps, 28);
  EXPECT_EQ(slider()->property("shown_value").toDouble(), 1.0);
  page_->root()->setProperty("value", 20);  // from elsewhere: no glide
  EXPECT_FALSE(slider()->property("gliding").toBool());
  EXPECT_DOUBLE_EQ(slider()->property("shown_value").toDouble(), 0.2);
}

// Tab reaches the slider; each key that moves it is stored as a press and
// release: one move, one change, one interaction.
TEST_F(PercentSlider, KeysMoveItAsAPressAndReleaseDoes) {
  EXPECT_TRUE(slider()->activeFocusOnTab());
  slider()->forceActiveFocus(Qt::TabFocusReason);
  ASSERT_TRUE(slider()->hasActiveFocus());
  QQuickItem* ring = Page::find_in(slider(), QStringLiteral("focusRing"));
  ASSERT_NE(ring, nullptr);
  EXPECT_TRUE(ring->isVisible());
  struct Case {
    Qt::Key key;
    int value;
  };
  int presses = 0;
  for (auto [key, expected] : {Case{Qt::Key_Right, 45},
                               {Qt::Key_Up, 50},
                               {Qt::Key_Left, 45},
                               {Qt::Key_PageUp, 55},
                               {Qt::Key_PageDown, 45},
                               {Qt::Key_End, 100},
                               {Qt::Key_Home, 0},
                               {Qt::Key_Down, 0}}) {
    QTest::keyClick(&page_->view(), key);
    EXPECT_EQ(value(), expected) << key;
    if (key != Qt::Key_Down) ++presses;  // at the end nothing moves, nothing is stored
    EXPECT_EQ(changes(), presses) << key;
  }
  EXPECT_EQ(counter().clicks() - clicks_, presses);
  QTest::keyClick(&page_->view(), Qt::Key_Right, Qt::ControlModifier);
  EXPECT_EQ(value(), 0);
}

// A reader meets a slider of 0 to 100 in steps of 5; a value it sets is
// stored as a press and release there: one move, one change.
TEST_F(PercentSlider, AReaderSetsTheValueAsOnePressAndRelease) {
  QAccessible::setActive(true);
  QAccessibleInterface* node = QAccessible::queryAccessibleInterface(slider());
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->role(), QAccessible::Slider);
  QAccessibleValueInterface* reader = node->valueInterface();
  ASSERT_NE(reader, nullptr);
  EXPECT_EQ(reader->currentValue().toInt(), 40);
  EXPECT_EQ(reader->maximumValue().toInt(), 100);
  EXPECT_EQ(reader->minimumStepSize().toInt(), 5);
  reader->setCurrentValue(63.0);
  EXPECT_EQ(value(), 65);
  EXPECT_EQ(changes(), 1);
  EXPECT_EQ(counter().clicks() - clicks_, 1);
  node->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
  EXPECT_EQ(value(), 60);
  EXPECT_EQ(changes(), 2);
  // A disabled slider takes nothing.
  slider()->setEnabled(false);
  reader->setCurrentValue(10.0);
  EXPECT_EQ(value(), 60);
  QAccessible::setActive(false);
}

}  // namespace
