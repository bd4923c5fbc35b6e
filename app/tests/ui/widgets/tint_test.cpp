// Theme colours written through the Tint attached object: roles and literals,
// fades and alphas, borders, holding hidden items back during a palette fade,
// and animated changes.

#include <gtest/gtest.h>

#include <QColor>
#include <QQuickItem>
#include <QStringList>

#include "manual_clock.hpp"
#include "testing/fixtures.hpp"
#include "ui/globals/theme_palette.hpp"
#include "ui/globals/ui_globals.hpp"
#include "widget_gallery.hpp"

namespace {

using widget_gallery::Page;

QStringList g_warnings;

void collect(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtWarningMsg) g_warnings << message;
}

QColor colour(QQuickItem* item) {
  return item->property("color").value<QColor>();
}

QColor border(QQuickItem* item) {
  return item->property("border").value<QObject*>()->property("color").value<QColor>();
}

QColor faded(const QColor& c, double percent) {
  return QColor::fromRgba(ui::theme::faded(c.rgba(), percent));
}

QColor with_alpha(QColor c, int alpha) {
  c.setAlpha(alpha);
  return c;
}

class TintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    widget_gallery::app();
    g_warnings.clear();
    // The page holds one unknown role on purpose; its warning is collected here.
    widget_gallery::AllowQmlWarnings expected;
    const auto previous = qInstallMessageHandler(collect);
    page_ = std::make_unique<Page>(QStringLiteral("TintPage.qml"));
    qInstallMessageHandler(previous);
    ASSERT_TRUE(page_->errors().isEmpty()) << page_->errors().toStdString();
    ASSERT_TRUE(page_->show());
  }
  void TearDown() override {
    theme().set_fading(false);
    page_.reset();
  }
  ui::globals::Theme& theme() { return ui::globals::UiGlobals::require().theme(); }
  QQuickItem* item(const char* name) {
    QQuickItem* found = page_->find(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
  }

  pelmo_testing::TempHome home_;
  std::unique_ptr<Page> page_;
};

TEST_F(TintTest, RolesLiteralsFadesAndBordersFollowTheTheme) {
  auto check = [&] {
    EXPECT_EQ(colour(item("label")), faded(theme().text(), 10));
    EXPECT_EQ(colour(item("box")), QColor::fromRgba(0x14FFFFFF));
    EXPECT_EQ(border(item("box")), with_alpha(theme().overlay2(), 128));
    // A role and a colour name: the role.
    EXPECT_EQ(colour(item("blue")), theme().blue());
  };
  check();
  EXPECT_EQ(colour(item("animated")), theme().layer1());
  const QColor mocha_text = theme().text();
  page_->set_palette("Latte");
  ASSERT_NE(theme().text(), mocha_text);
  check();

  page_->root()->setProperty("hover", true);
  EXPECT_EQ(colour(item("box")), theme().layer2());
  page_->root()->setProperty("hover", false);
  EXPECT_EQ(colour(item("box")), QColor::fromRgba(0x14FFFFFF));
}

TEST_F(TintTest, AnUnknownNameWarnsAndLeavesTheColour) {
  EXPECT_EQ(colour(item("unknown")), QColor(0x12, 0x34, 0x56));
  EXPECT_TRUE(g_warnings.join('\n').contains(
      QStringLiteral("no colour role or colour named \"no_such_role\"")))
      << g_warnings.join('\n').toStdString();
}

TEST_F(TintTest, HiddenItemsKeepTheirColourWhileThePaletteFades) {
  QQuickItem* hidden = item("hidden");
  const QColor before = colour(hidden);
  ASSERT_EQ(before, theme().base());

  // Shown in the middle of a fade: the colour of that moment.
  theme().set_fading(true);
  theme().set_base(QColor(10, 20, 30));
  EXPECT_EQ(colour(hidden), before);
  EXPECT_EQ(colour(item("label")), faded(theme().text(), 10));
  page_->root()->setProperty("shown", true);
  EXPECT_EQ(colour(hidden), QColor(10, 20, 30));
  theme().set_base(QColor(40, 50, 60));
  EXPECT_EQ(colour(hidden), QColor(40, 50, 60));

  // Hidden through the rest of the fade: the final colour when it ends.
  page_->root()->setProperty("shown", false);
  theme().set_base(QColor(70, 80, 90));
  EXPECT_EQ(colour(hidden), QColor(40, 50, 60));
  theme().set_fading(false);
  EXPECT_EQ(colour(hidden), QColor(70, 80, 90));

  // Outside a fade a hidden item follows at once.
  theme().set_base(QColor(1, 2, 3));
  EXPECT_EQ(colour(hidden), QColor(1, 2, 3));
}

TEST_F(TintTest, ChangesAnimateThroughTheOwnersBehaviour) {
  widget_gallery::ManualClock clock;
  QQuickItem* animated = item("animated");
  const QColor from = theme().layer1();
  page_->root()->setProperty("hover", true);
  clock.advance_by(48);
  const QColor midway = colour(animated);
  EXPECT_NE(midway, from);
  EXPECT_NE(midway, theme().accent());
  clock.advance_by(100);
  EXPECT_EQ(colour(animated), theme().accent());

  // The behaviour stands aside while the palette fades.
  theme().set_fading(true);
  page_->root()->setProperty("hover", false);
  EXPECT_EQ(colour(animated), theme().layer1());
}

// The pointer passes over and off within one frame: the fade toward the hover
// colour has not shown a step yet, and must not run on to its end.
TEST_F(TintTest, AChangeUndoneWithinAFrameEndsWhereItStarted) {
  widget_gallery::ManualClock clock;
  QQuickItem* animated = item("animated");
  struct Case {
    const char* name;
    qint64 before_undo;  // ms into the fade when it is undone
  };
  for (const Case& c : {Case{"same frame", 0}, Case{"mid fade", 48}}) {
    for (const bool rest : {false, true}) {
      page_->root()->setProperty("hover", rest);
      clock.advance_by(150);
      const QColor start = rest ? theme().accent() : theme().layer1();
      ASSERT_EQ(colour(animated), start) << c.name;
      page_->root()->setProperty("hover", !rest);
      clock.advance_by(c.before_undo);
      page_->root()->setProperty("hover", rest);
      clock.advance_by(150);
      EXPECT_EQ(colour(animated), start) << c.name << (rest ? ", from hovered" : ", from rest");
    }
  }
}

}  // namespace
