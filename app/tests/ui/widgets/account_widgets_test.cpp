/*
 * Checks two widgets of the account pages on one gallery page: the padding of the "Copied!" badge,
 * and the colours, tick and clicks of the check box. Both tests create a temporary home, load the
 * page, find items by name and read their inner parts through Qt properties. The check box test
 * drives animations with a manual clock, so a colour is read only after time has been moved on by
 * hand. Mouse position and widget state carry over from one block of that test to the next, so the
 * order of the blocks matters.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "testing/fixtures.hpp"
#include "ui/text/catalogue.hpp"
#include "widget_gallery.hpp"

using widget_gallery::ManualClock;
using widget_gallery::Page;
using widget_gallery::screenshot_path;

namespace {

// Reads a colour by property name. A wrong name gives an invalid colour and not an error.
QColor colour_of(QQuickItem* item, const char* name) {
  return item->property(name).value<QColor>();
}

// Gives null when the box has no such part, which the tests use to tell that the tick is absent.
// Look a part up again after a state change.
QQuickItem* part(QQuickItem* box, const char* name) {
  return Page::find_in(box, QString::fromLatin1(name));
}

// Clicks 9 px in from the item's top left corner, not at its centre, so the target must be larger
// than that.
void click_item(Page& page, QQuickItem* item) {
  QTest::mouseClick(&page.view(), Qt::LeftButton, {}, item->mapToScene(QPointF(9, 9)).toPoint());
}

}  // namespace

TEST(AccountWidgets, CopiedBadgeKeepsItsPaddingAroundTheText) {
  // Declared before the page so that it is destroyed after it.
  pelmo_testing::TempHome home;
  Page page("AccountWidgetsPage.qml");
  ASSERT_TRUE(page.errors().isEmpty()) << page.errors().toStdString();
  ASSERT_TRUE(page.show());
  auto* badge = page.find("copied");
  auto* label = part(badge, "label");
  auto* bubble = part(badge, "bubble");
  EXPECT_EQ(label->property("text").toString(), QStringLiteral("Copied!"));
  EXPECT_EQ(label->x(), 10);
  // 10 px on the left, where the label starts, and 10 on the right.
  EXPECT_DOUBLE_EQ(badge->width(), label->implicitWidth() + 20);
  EXPECT_DOUBLE_EQ(badge->property("preferred_width").toDouble(), badge->width());
  // 4 px above the label and 4 below it.
  EXPECT_DOUBLE_EQ(badge->height(), label->implicitHeight() + 8);
  EXPECT_DOUBLE_EQ(label->y(), 4);
  EXPECT_EQ(bubble->property("radius").toDouble(), 4);
  QColor edge = page.global("Theme")->property("overlay2").value<QColor>();
  // 128 of 255 is about half opaque; the rest of the colour comes from the theme.
  edge.setAlpha(128);
  EXPECT_EQ(bubble->property("border").value<QObject*>()->property("color").value<QColor>(), edge);
  EXPECT_EQ(label->property("font").value<QFont>().pixelSize(), 12);

  // The bubble grows with the translation and keeps its padding.
  const double english = badge->width();
  ASSERT_TRUE(ui::text::install_catalogue(page.engine(), QStringLiteral("ru_RU")));
  page.settle();
  EXPECT_EQ(label->property("text").toString(), QStringLiteral("Скопировано!"));
  EXPECT_GT(badge->width(), english);
  EXPECT_DOUBLE_EQ(badge->width(), label->implicitWidth() + 20);
  (void)ui::text::install_catalogue(page.engine(), QString());
}

TEST(AccountWidgets, CheckBoxColoursTickAndClicks) {
  pelmo_testing::TempHome home;
  Page page("AccountWidgetsPage.qml");
  ASSERT_TRUE(page.errors().isEmpty()) << page.errors().toStdString();
  ASSERT_TRUE(page.show());
  ManualClock clock;
  const QColor accent(QStringLiteral("#7287FD"));
  QObject* theme = page.global("Theme");

  // Unchecked: transparent, the palette's border, no tick; checked: accent and tick.
  auto* off = page.find("boxOff");
  auto* on = page.find("boxOn");
  EXPECT_EQ(colour_of(part(off, "box"), "color").alpha(), 0);
  EXPECT_EQ(
      part(off, "box")->property("border").value<QObject*>()->property("color").value<QColor>(),
      theme->property("overlay0").value<QColor>());
  // The tick is not merely hidden: an unchecked box has no such item at all.
  EXPECT_EQ(part(off, "tick"), nullptr);
  EXPECT_EQ(colour_of(part(on, "box"), "color"), accent);
  ASSERT_NE(part(on, "tick"), nullptr);
  EXPECT_EQ(part(on, "tick")->rotation(), 45);

  // Hover lightens the unchecked border.
  auto* hover = page.find("boxHover");
  QTest::mouseMove(&page.view(), hover->mapToScene(QPointF(9, 9)).toPoint());
  // Long enough for the border's colour change to finish.
  clock.advance_by(200);
  EXPECT_EQ(
      part(hover, "box")->property("border").value<QObject*>()->property("color").value<QColor>(),
      theme->property("subtext0").value<QColor>());

  // A click only reports; the owning host flips the state. The tick shows at once,
  // the fill fades in over 150 ms; unchecking drops the tick at once.
  auto* owned = page.find("boxOwned");
  QSignalSpy toggled(owned, SIGNAL(toggled()));
  auto* plain = page.find("boxOff");
  QSignalSpy plain_toggled(plain, SIGNAL(toggled()));
  click_item(page, plain);
  EXPECT_EQ(plain_toggled.count(), 1);
  // No host flips this box, so it stays unchecked although the click was reported.
  EXPECT_FALSE(plain->property("checked").toBool());
  click_item(page, owned);
  EXPECT_EQ(toggled.count(), 1);
  EXPECT_TRUE(owned->property("checked").toBool());
  EXPECT_NE(part(owned, "tick"), nullptr);
  // 70 ms into a 150 ms fade, so the fill has to be strictly between transparent and opaque.
  clock.advance_by(70);
  const QColor midway = colour_of(part(owned, "box"), "color");
  EXPECT_GT(midway.alpha(), 0);
  EXPECT_LT(midway.alpha(), 255);
  clock.advance_by(200);
  EXPECT_EQ(colour_of(part(owned, "box"), "color"), accent);
  click_item(page, owned);
  // Checked before the clock moves, because the tick goes at once while the fill still has to
  // fade.
  EXPECT_EQ(part(owned, "tick"), nullptr);
  clock.advance_by(200);
  EXPECT_EQ(colour_of(part(owned, "box"), "color").alpha(), 0);

  // Disabled: half opacity, colours kept, no hover and no clicks.
  for (const char* name : {"boxDisabledOn", "boxDisabledOff"}) {
    auto* box = page.find(name);
    // Made anew for each box, so the count covers that box alone.
    QSignalSpy spy(box, SIGNAL(toggled()));
    EXPECT_EQ(part(box, "faded")->opacity(), 0.5);
    QTest::mouseMove(&page.view(), box->mapToScene(QPointF(9, 9)).toPoint());
    clock.advance_by(200);
    click_item(page, box);
    EXPECT_EQ(spy.count(), 0) << name;
  }
  EXPECT_EQ(colour_of(part(page.find("boxDisabledOn"), "box"), "color"), accent);
  EXPECT_EQ(part(page.find("boxDisabledOff"), "box")
                ->property("border")
                .value<QObject*>()
                ->property("color")
                .value<QColor>(),
            theme->property("overlay0").value<QColor>());

  // Moves the pointer back from the disabled boxes so that the screenshots show the hover state.
  QTest::mouseMove(&page.view(), page.find("boxHover")->mapToScene(QPointF(9, 9)).toPoint());
  clock.advance_by(200);
  // Grabbed before the palette changes, since the saved pair needs both looks.
  const QImage mocha = page.grab();
  page.set_palette("Latte");
  // Lets the colours finish changing to Latte before the second grab.
  clock.advance_by(400);
  EXPECT_TRUE(widget_gallery::save_pair(mocha, page.grab(), "account-widgets.png"));
}
