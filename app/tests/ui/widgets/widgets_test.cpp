/*
 * Loads QML pages into a real window, drives them with synthetic mouse events and property writes,
 * and checks geometry, properties, signals and pixels. Each test builds its own page, stops if it
 * has load errors, shows it, and then finds the items by name. Tests of animations install a
 * manual clock after the page is shown and advance it by hand, while the tooltip tests wait in
 * real time. The shared singletons, such as the popup state, the click counter and the theme, are
 * reached through the page, and counts in them are compared with a value read beforehand where
 * earlier clicks could matter. Several tests also save a screenshot.
 */
#include <gtest/gtest.h>
#include <QAbstractItemModel>

#include <QPainterPath>
#include <QQmlProperty>
#include <QSignalSpy>

#include <cmath>

#include "icon_names.hpp"
#include "testing/fake_service.hpp"
#include "testing/fixtures.hpp"
#include "widget_gallery.hpp"

using widget_gallery::ManualClock;
using widget_gallery::Page;
using widget_gallery::screenshot_path;

namespace {

// An unknown name gives an invalid QVariant, which converts to 0 or false, so a check against 0
// alone does not show that the property exists.
QVariant prop(QObject* o, const char* name) {
  return o->property(name);
}

// Pixels of an area that differ from the background colour.
int inked(const QImage& img, QRect area, QColor background) {
  // QRect's bottom() and right() are the last row and column inside the area, hence the inclusive
  // loops: a 4 by 4 area counts 16 pixels. The comparison is exact, so a faint antialiased edge
  // counts as inked too.
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (img.pixelColor(x, y) != background) ++n;
  return n;
}

// Takes a point in window coordinates, rounds it to whole pixels and sends press and release
// together.
void click(QQuickView& view, QPointF at) {
  QTest::mouseClick(&view, Qt::LeftButton, {}, at.toPoint());
}

// Gives the item's middle in scene coordinates, which the callers use as window coordinates for
// the mouse.
QPointF centre(Page& /*page*/, QQuickItem* item) {
  return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}

// The pointer comes onto the row's description from the page's empty corner:
// the last test may have left it at that very point, and a move to where the
// pointer already is gives the new window no hover.
void point_at_help_text(Page& page) {
  QTest::mouseMove(&page.view(), QPoint(4, 196));
  QTest::mouseMove(
      &page.view(),
      centre(page, Page::find_in(page.find("owner"), QStringLiteral("helpText"))).toPoint());
}

}  // namespace

TEST(WidgetIcons, GalleryAtBothSizesAndStrokeWidths) {
  // Declared before the page, so it is destroyed after it and the temporary directory lasts as
  // long as the page does.
  pelmo_testing::TempHome home;
  for (int size : {20, 40}) {
    Page page("IconsPage.qml", {{"names", icon_names()}, {"icon_size", size}});
    ASSERT_TRUE(page.errors().isEmpty()) << page.errors().toStdString();
    ASSERT_TRUE(page.show());
    auto* settings = page.find("icon-settings");
    auto* chevron = page.find("icon-chevron-down");
    auto* bell = page.find("icon-bell");
    // The items are used without further checks below, so a missing one has to end the test here.
    ASSERT_TRUE(settings && chevron && bell);
    // Stroke widths are given for a 20 px icon and grow with the size: at 40 the settings icon has
    // 2.5 and the chevron 3.75. The bell's factor is rounded to three decimals, so it is compared
    // with a tolerance.
    EXPECT_FLOAT_EQ(prop(settings, "stroke_width").toFloat(), 1.25f * size / 20);
    EXPECT_FLOAT_EQ(prop(chevron, "stroke_width").toFloat(), 1.875f * size / 20);
    EXPECT_NEAR(prop(bell, "stroke_width").toDouble(), 1.667 * size / 20, 0.001);
    EXPECT_EQ(settings->width(), size);
    const QImage shot = page.grab();
    EXPECT_TRUE(shot.save(screenshot_path(size == 20 ? "icons-20.png" : "icons-40.png")));
  }
}

TEST(WidgetIcons, OutlineOnlyAndUnknownNames) {
  pelmo_testing::TempHome home;
  Page page("IconProbePage.qml");
  ASSERT_TRUE(page.errors().isEmpty()) << page.errors().toStdString();
  ASSERT_TRUE(page.show());
  const QImage shot = page.grab();
  // The page behind the icons is plain black, so an icon that is not drawn leaves exactly zero
  // differing pixels in its area.
  const QColor black(0, 0, 0);
  // "about" has its dot (filled) near the top centre; outline_only drops it.
  const QRect dot_full(10 + 17, 10 + 8, 4, 4);
  // The same spot in the second icon, whose box starts at x 60 instead of 10.
  const QRect dot_outline(60 + 17, 10 + 8, 4, 4);
  // Six of the 16 pixels are enough, so the check does not hang on the exact coverage of the dot's
  // edge.
  EXPECT_GE(inked(shot, dot_full, black), 6);
  EXPECT_EQ(inked(shot, dot_outline, black), 0);
  EXPECT_GT(inked(shot, QRect(60, 10, 40, 40), black), 50);  // the ring is still drawn
  EXPECT_EQ(inked(shot, QRect(110, 10, 40, 40), black), 0);  // wrong case: nothing
  EXPECT_EQ(inked(shot, QRect(150, 10, 40, 40), black), 0);  // filled-only, outline only: nothing
}

TEST(WidgetProgress, RingSweepsAndTurnsWithTheAnimationClock) {
  pelmo_testing::TempHome home;
  Page page("LoadingStatesPage.qml");
  ASSERT_TRUE(page.errors().isEmpty()) << page.errors().toStdString();
  ASSERT_TRUE(page.show());
  ManualClock clock;  // after show(): the window installs its own driver
  auto* ring = page.find("ringDefault");
  ASSERT_NE(ring, nullptr);
  // The same values that ring_sweep() gives for these gaps; here they show that the page's
  // properties reach it.
  EXPECT_FLOAT_EQ(prop(ring, "sweep").toFloat(), 324.0f);
  EXPECT_FLOAT_EQ(prop(page.find("ringGap8"), "sweep").toFloat(), static_cast<float>(88.0 * 3.6));
  EXPECT_EQ(prop(page.find("ringNone"), "sweep").toFloat(), 0.0f);

  // Half of the 1900 ms turn, so the ring stands at 180 degrees.
  clock.advance_by(950);
  EXPECT_NEAR(prop(ring, "spin").toDouble(), 180.0, 0.5);
  // The property alone would not show that anything moves, so the rotation of the item inside the
  // ring is checked as well.
  auto* holder = Page::find_in(ring, QStringLiteral("ringHolder"));
  ASSERT_NE(holder, nullptr);
  EXPECT_NEAR(holder->rotation(), 180.0, 0.5);
  clock.advance_by(950);
  // The remainder lets a finished turn pass whether it reads as 0 or as 360.
  EXPECT_NEAR(std::fmod(prop(ring, "spin").toDouble(), 360.0), 0.0, 0.5);

  // A hidden ring stops asking for frames.
  ring->setVisible(false);
  // Read after hiding, so a last step taken while the ring was being hidden does not matter. A
  // ring still running would turn by about 57 degrees in the next 300 ms.
  const double frozen = prop(ring, "spin").toDouble();
  clock.advance_by(300);
  EXPECT_EQ(prop(ring, "spin").toDouble(), frozen);
}

TEST(WidgetProgress, LoadingBarSegments) {
  pelmo_testing::TempHome home;
  Page page("LoadingStatesPage.qml");
  ASSERT_TRUE(page.errors().isEmpty()) << page.errors().toStdString();
  ASSERT_TRUE(page.show());
  ManualClock clock;  // after show(): the window installs its own driver
  auto* sweep = page.find("barIndeterminate");
  ASSERT_NE(sweep, nullptr);
  const double w = sweep->width();
  // The phase is written directly, so the positions can be checked without the clock. They are
  // shares of the bar's width: at phase 0.5 a bar 276 wide has its segment at 69.
  for (auto [t, x] : {std::pair{0.0, -0.6}, std::pair{0.5, 0.25}, std::pair{1.0, 1.1}}) {
    sweep->setProperty("phase", t);
    EXPECT_NEAR(prop(sweep, "sweep_x").toDouble(), x * w, 1e-6) << t;
  }
  struct Case {
    const char* name;
    double width;
  };
  clock.advance_by(400);  // let the 300 ms width animations settle
  // Both the computed width and the segment's real width are checked. A value past the maximum
  // stops at 276, and a negative one keeps its negative width.
  for (const auto& c : {Case{"barEmpty", 0}, Case{"barHalf", 138}, Case{"barOver", 276},
                        Case{"barNegative", -13.8}}) {
    auto* bar = page.find(c.name);
    ASSERT_NE(bar, nullptr) << c.name;
    EXPECT_NEAR(prop(bar, "progress_width").toDouble(), c.width, 1e-6) << c.name;
    auto* segment = Page::find_in(bar, QStringLiteral("progressSegment"));
    ASSERT_NE(segment, nullptr) << c.name;
    EXPECT_NEAR(segment->width(), c.width, 1e-6) << c.name;
  }
  // Switching the mode swaps the segments.
  auto* half = page.find("barHalf");
  half->setProperty("indeterminate", true);
  QCoreApplication::processEvents();
  // The progress segment can still be found in the other mode; it is hidden, not destroyed.
  EXPECT_FALSE(Page::find_in(half, QStringLiteral("progressSegment"))->isVisible());
  EXPECT_TRUE(Page::find_in(half, QStringLiteral("sweepSegment"))->isVisible());
  // Back to the first mode, with time for the width to settle, so that the screenshot shows the
  // bar half full.
  half->setProperty("indeterminate", false);
  clock.advance_by(400);

  // Only the top two pixels of a tall bar are drawn.
  sweep->setProperty("phase", 0.5);
  const QImage shot = page.grab();
  auto* tall = page.find("barTall");
  const QPointF at = page.pos(tall);
  // The sample six rows down lies below the drawn strip and serves as the background. Row 5 must
  // match it and row 1 must not.
  const QColor base = shot.pixelColor(at.toPoint() + QPoint(200, 6));
  EXPECT_EQ(shot.pixelColor(at.toPoint() + QPoint(10, 5)), base);
  EXPECT_NE(shot.pixelColor(at.toPoint() + QPoint(10, 1)), base);
  // The track shows on both sides of the sweeping segment (x 69 to 207 of 276).
  const QPoint bar_at = page.pos(sweep).toPoint();
  // x 30 and x 230 lie on either side of the segment and must have the same colour, while x 120
  // lies inside it.
  const QColor track = shot.pixelColor(bar_at + QPoint(30, 1));
  EXPECT_NE(track, base);
  EXPECT_EQ(shot.pixelColor(bar_at + QPoint(230, 1)), track);
  EXPECT_EQ(shot.pixelColor(bar_at + QPoint(120, 1)), QColor(0xF0, 0xF0, 0xF0));
  EXPECT_TRUE(shot.save(screenshot_path("loading-states.png")));
}

TEST(WidgetTitleBar, GeometryAt1000And400) {
  pelmo_testing::TempHome home;
  Page page("TitleBarPage.qml");
  ASSERT_TRUE(page.errors().isEmpty()) << page.errors().toStdString();
  ASSERT_TRUE(page.show());
  // A missing item gives -1, which fails the comparison instead of crashing on a null pointer.
  auto x_of = [&](const char* name) {
    auto* item = page.find(name);
    return item == nullptr ? -1.0 : page.pos(item).x();
  };
  EXPECT_EQ(x_of("settingsButton"), 16);
  EXPECT_EQ(x_of("homeButton"), 48);
  auto* field = page.find("commandField");
  ASSERT_NE(field, nullptr);
  // The field takes the middle half of the bar, 250 to 750 of 1000, and the badge ends 10 inside
  // its right edge, at 740.
  EXPECT_EQ(page.pos(field).x(), 250);
  EXPECT_EQ(page.pos(field).x() + field->width(), 750);
  EXPECT_EQ(page.pos(field).y(), 9);
  auto* badge = page.find("shortcutBadge");
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(page.pos(badge).x() + badge->width(), 740);
  EXPECT_EQ(x_of("musicButton"), 886);
  // The button group starts with the minimize button, and the next ones follow 24 apart: 922, 946
  // and 970.
  EXPECT_EQ(x_of("windowButtons"), 922);
  EXPECT_EQ(x_of("minimizeButton"), 922);
  EXPECT_EQ(x_of("maximizeButton"), 946);
  EXPECT_EQ(x_of("closeButton"), 970);
  EXPECT_EQ(page.pos(page.find("closeButton")).y(), 13);
  EXPECT_TRUE(page.grab().save(screenshot_path("title-bar-1000.png")));

  // The new width takes effect in the layout when events are processed, so the sizes are read
  // after that.
  page.root()->setWidth(400);
  QCoreApplication::processEvents();
  // No room is left for the field: it shrinks to nothing at the middle of the bar, x 200, and the
  // badge still ends 10 before that, at 190.
  EXPECT_EQ(field->width(), 0);
  EXPECT_FALSE(field->isVisible());
  EXPECT_EQ(page.pos(badge).x() + badge->width(), 190);
  EXPECT_TRUE(page.grab().save(screenshot_path("title-bar-400.png")));
}

TEST(WidgetTitleBar, NavigationStateAndDoubleClicks) {
  pelmo_testing::TempHome home;
  Page page("TitleBarPage.qml");
  ASSERT_TRUE(page.errors().isEmpty()) << page.errors().toStdString();
  ASSERT_TRUE(page.show());
  ManualClock clock;  // after show(): the window installs its own driver
  auto* bar = page.find("titleBar");
  auto* settings = page.find("settingsButton");
  auto* home_button = page.find("homeButton");
  // Both buttons hold an item of this name, so the search has to start from the button and not
  // from the page.
  auto indicator = [](QQuickItem* b) { return Page::find_in(b, QStringLiteral("indicator")); };
  // Enough for the indicator's width animation to finish; the exact widths below hold only at
  // rest. The page starts on the settings view.
  clock.advance_by(250);
  EXPECT_EQ(indicator(settings)->width(), 14);
  EXPECT_EQ(indicator(home_button)->width(), 0);
  bar->setProperty("current_view", "game");
  clock.advance_by(250);
  EXPECT_EQ(indicator(settings)->width(), 0);
  EXPECT_EQ(indicator(home_button)->width(), 14);
  // A view that belongs to neither button leaves both without an indicator.
  bar->setProperty("current_view", "launch");
  clock.advance_by(250);
  EXPECT_EQ(indicator(home_button)->width(), 0);
  EXPECT_EQ(indicator(settings)->opacity(), 0);

  // Signals declared in QML have no C++ member to point to, so the spies name them as strings.
  QSignalSpy maximize(bar, SIGNAL(maximize_clicked()));
  QSignalSpy settings_clicked(bar, SIGNAL(settings_clicked()));
  QTest::mouseDClick(&page.view(), Qt::LeftButton, {}, centre(page, settings).toPoint());
  QCoreApplication::processEvents();
  // A double click on a button belongs to the button and must not reach the bar behind it, which
  // would maximize the window.
  EXPECT_EQ(maximize.count(), 0);
  EXPECT_GE(settings_clicked.count(), 1);
  QTest::qWait(600);  // past the double-click interval
  // An empty stretch of the bar between the home button and the field, where the double click does
  // reach the bar.
  QTest::mouseDClick(&page.view(), Qt::LeftButton, {}, QPoint(150, 22));
  QCoreApplication::processEvents();
  EXPECT_EQ(maximize.count(), 1);

  QSignalSpy search(bar, SIGNAL(search_clicked()));
  QSignalSpy close(bar, SIGNAL(close_clicked()));
  // Without this pause the next press could still count as part of the double click before it.
  QTest::qWait(600);
  // x 400 lies inside the field, which reaches from 250 to 750.
  click(page.view(), QPointF(400, 22));
  click(page.view(), centre(page, page.find("closeButton")));
  EXPECT_EQ(search.count(), 1);
  EXPECT_EQ(close.count(), 1);

  // Without Linux the window buttons go and music sits 10 from the edge; an empty
  // shortcut drops the badge.
  bar->setProperty("is_linux", false);
  bar->setProperty("shortcut_text", QString());
  QCoreApplication::processEvents();
  // The buttons are gone from the page, not merely hidden, since the search no longer finds them.
  EXPECT_EQ(page.find("closeButton"), nullptr);
  EXPECT_EQ(page.pos(page.find("musicButton")).x(), 1000 - 28 - 10);
  // The holder of the badge stays and can still be found, but it has no item loaded.
  EXPECT_EQ(page.find("shortcutBadge")->property("item").value<QObject*>(), nullptr);
}

TEST(WidgetDropdown, OpensTheSharedPopupAndTakesThePickBack) {
  pelmo_testing::TempHome home;
  Page page("DropdownPage.qml");
  ASSERT_TRUE(page.errors().isEmpty()) << page.errors().toStdString();
  ASSERT_TRUE(page.show());
  ManualClock clock;  // after show(): the window installs its own driver
  // The popup's state is shared by every owner of an option list, so the box has to set all of it
  // when it opens and cannot count on what it finds there.
  QObject* popup = page.global("DropdownPopupState");
  QObject* counter = page.global("InteractionCounter");
  ASSERT_TRUE(popup && counter);
  auto* box = page.find("dropdown");
  ASSERT_NE(box, nullptr);

  // Another option list already had the popup, showing something else.
  popup->setProperty("account_mode", true);
  popup->setProperty("opens_upward", true);
  auto* accounts = popup->property("accounts").value<QAbstractItemModel*>();
  auto* options = popup->property("options").value<QAbstractItemModel*>();
  ASSERT_TRUE(accounts && options);
  // A leftover row in the account list; opening the dropdown must clear it.
  const QVariantList stale{QVariantMap{{"value", "old"}}};
  ASSERT_TRUE(QMetaObject::invokeMethod(accounts, "assign", Q_ARG(QVariantList, stale)));
  ASSERT_EQ(accounts->rowCount(), 1);

  // The counter is shared, so only its change is compared.
  const int clicks = counter->property("clicks").toInt();
  click(page.view(), centre(page, box));
  EXPECT_EQ(counter->property("clicks").toInt(), clicks + 1);
  EXPECT_TRUE(popup->property("open").toBool());
  EXPECT_EQ(popup->property("owner_id").toString(), "settings");
  EXPECT_EQ(popup->property("value").toString(), "en_US");
  EXPECT_EQ(popup->property("anchor_x").toDouble(), 40);
  EXPECT_EQ(popup->property("anchor_y").toDouble(), 24 + 32);
  EXPECT_EQ(popup->property("width").toDouble(), 240);
  EXPECT_FALSE(popup->property("account_mode").toBool());
  EXPECT_FALSE(popup->property("opens_upward").toBool());
  EXPECT_EQ(accounts->rowCount(), 0);  // the other owner's list is cleared
  EXPECT_EQ(options->rowCount(), 5);
  clock.advance_by(250);
  EXPECT_EQ(box->property("open_fraction").toDouble(), 1.0);

  // Rows at 8 + 30 i; labels at x 8 or 30, ending 8 before the row's end.
  auto* list = page.find("optionList");
  ASSERT_NE(list, nullptr);
  page.settle();
  // Five rows of 26 with four gaps of 4 and 16 of padding make 162. Rows therefore start every 30,
  // and the last ends at 8 + 120 + 26 = 154, 8 before the end.
  EXPECT_EQ(list->height(), 26 * 5 + 4 * 4 + 16);
  for (int i = 0; i < 5; ++i) {
    auto* row = Page::find_in(list, QStringLiteral("optionRow%1").arg(i));
    ASSERT_NE(row, nullptr) << i;
    EXPECT_EQ(row->mapToItem(list, QPointF(0, 0)), QPointF(10, 8 + 30 * i)) << i;
    auto* label = Page::find_in(row, QStringLiteral("optionLabel"));
    // Rows 1 and 3 have icons, which push their labels from x 8 to x 30.
    const bool has_icon = i == 1 || i == 3;
    EXPECT_EQ(label->x(), has_icon ? 30 : 8) << i;
    EXPECT_EQ(label->x() + label->width(), row->width() - 8) << i;
  }
  auto* long_label = Page::find_in(Page::find_in(list, QStringLiteral("optionRow3")),
                                   QStringLiteral("optionLabel"));
  EXPECT_TRUE(long_label->property("truncated").toBool());
  EXPECT_TRUE(page.grab().save(screenshot_path("dropdown-open.png")));

  // A second click only closes.
  popup->setProperty("value", "changed elsewhere");
  // The text set just before would be replaced by the box's own value if this click ran the
  // opening steps again.
  click(page.view(), centre(page, box));
  EXPECT_FALSE(popup->property("open").toBool());
  EXPECT_EQ(popup->property("value").toString(), "changed elsewhere");
  clock.advance_by(250);
  EXPECT_EQ(box->property("open_fraction").toDouble(), 0.0);

  // Pick: value is set before changed() is raised; the current row still counts.
  click(page.view(), centre(page, box));
  // Created after the popup is open, so it records just what the pick raises.
  QSignalSpy changed(box, SIGNAL(changed(QString)));
  // The serial rises with each pick. Choosing the current value again leaves the value unchanged,
  // so the value alone could not show that a pick took place.
  const int serial = popup->property("result_serial").toInt();
  auto* row2 = Page::find_in(list, QStringLiteral("optionRow2"));  // en_US, the current value
  click(page.view(), centre(page, row2));
  EXPECT_EQ(popup->property("result_serial").toInt(), serial + 1);
  EXPECT_FALSE(popup->property("open").toBool());
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed.first().first().toString(), "en_US");
  // The page notes the box's value while it handles changed(), which shows the order of the two
  // steps. Here the old and new values are equal, so the pick of de_DE below is the stronger
  // proof.
  EXPECT_EQ(page.root()->property("value_at_change").toString(), "en_US");

  click(page.view(), centre(page, box));
  click(page.view(), centre(page, Page::find_in(list, QStringLiteral("optionRow1"))));
  ASSERT_EQ(changed.count(), 2);
  EXPECT_EQ(changed.last().first().toString(), "de_DE");
  EXPECT_EQ(box->property("value").toString(), "de_DE");
  EXPECT_EQ(page.root()->property("value_at_change").toString(), "de_DE");

  // Another owner's opening turns the chevron back; its picks are not ours.
  click(page.view(), centre(page, box));
  clock.advance_by(250);
  // The popup stays open but belongs to someone else now, and that alone must bring the box back
  // to its closed look.
  popup->setProperty("owner_id", "launch-menu");
  clock.advance_by(250);
  EXPECT_EQ(box->property("open_fraction").toDouble(), 0.0);
  // Owner and value are set before the serial is raised, so whatever reacts to the new serial
  // finds the complete result.
  popup->setProperty("result_owner", "launch-menu");
  popup->setProperty("result_value", "play");
  popup->setProperty("result_serial", popup->property("result_serial").toInt() + 1);
  EXPECT_EQ(changed.count(), 2);
  EXPECT_EQ(box->property("value").toString(), "de_DE");
}

TEST(WidgetDropdown, OptionLabelsShowOutsideTextLiterally) {
  pelmo_testing::TempHome home;
  pelmo_testing::FakeService fake;
  // The content need not be a valid picture, as the test only counts requests for it.
  fake.serve("/a.png", "not really a picture", "image/png");
  Page page("DropdownPage.qml");
  ASSERT_TRUE(page.errors().isEmpty()) << page.errors().toStdString();
  // Read as rich text, this label would show a bold x and fetch the picture from the local
  // service.
  const QString html =
      QStringLiteral("<b>x</b><img src=\"%1\">").arg(QString::fromStdString(fake.url("/a.png")));
  // The list is read, changed and written back as a whole before the page is shown; changing the
  // copy alone would not reach the page.
  QVariantList options = page.root()->property("languages").toList();
  options[4] = QVariantMap{{"icon", ""}, {"value", "html"}, {"label", html}};
  page.root()->setProperty("languages", options);
  ASSERT_TRUE(page.show());
  click(page.view(), centre(page, page.find("dropdown")));
  auto* label = Page::find_in(Page::find_in(page.find("optionList"), QStringLiteral("optionRow4")),
                              QStringLiteral("optionLabel"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->property("text").toString(), html);
  EXPECT_EQ(label->property("textFormat").toInt(), Qt::PlainText);
  // Rendering and then waiting gives a rich text label the chance to send its request, so that a
  // count of 0 means something.
  page.grab();
  QTest::qWait(300);
  EXPECT_EQ(fake.count("/a.png"), 0u);
}

TEST(WidgetSwitches, SwitchAndSegmentedControl) {
  pelmo_testing::TempHome home;
  Page page("SwitchSegmentsPage.qml");
  ASSERT_TRUE(page.errors().isEmpty()) << page.errors().toStdString();
  ASSERT_TRUE(page.show());
  ManualClock clock;  // after show(): the window installs its own driver
  auto* sw = page.find("switchOff");
  QSignalSpy toggled(sw, SIGNAL(toggled()));
  auto* knob = Page::find_in(sw, QStringLiteral("knobHolder"));
  // A point on the switch's track, reused for the second click so that both land on the same spot.
  const QPointF track = sw->mapToScene(QPointF(22, 8));
  click(page.view(), track);
  EXPECT_TRUE(sw->property("checked").toBool());
  // The knob travels from 3 to 19. After 150 ms it must be strictly between the two, which shows
  // that it slides and does not jump; after 350 ms it has arrived.
  clock.advance_by(150);
  EXPECT_GT(knob->x(), 3);
  EXPECT_LT(knob->x(), 19);
  clock.advance_by(200);
  EXPECT_EQ(knob->x(), 19);
  click(page.view(), track);
  clock.advance_by(350);
  EXPECT_FALSE(sw->property("checked").toBool());
  EXPECT_EQ(knob->x(), 3);
  EXPECT_EQ(toggled.count(), 2);

  // The owner's set moves the knob but raises nothing.
  sw->setProperty("checked", true);
  clock.advance_by(350);
  EXPECT_EQ(knob->x(), 19);
  EXPECT_EQ(toggled.count(), 2);

  // Hovered while off: the translucent white track.
  auto* hover = page.find("switchHover");
  QTest::mouseMove(&page.view(), hover->mapToScene(QPointF(22, 8)).toPoint());
  clock.advance_by(350);
  // The value is ARGB: white with an alpha of 0x14, which is 20 of 255.
  EXPECT_EQ(Page::find_in(hover, QStringLiteral("track"))->property("color").value<QColor>(),
            QColor::fromRgba(0x14FFFFFF));

  // Three segments, two dividers; the disabled second one ignores clicks.
  auto* segments = page.find("segments3");
  QSignalSpy changed(segments, SIGNAL(changed(QString)));
  int dividers = 0;
  // Hidden dividers are found too, so just the visible ones are counted.
  for (auto* d : Page::find_all(segments, QStringLiteral("divider"))) dividers += d->isVisible();
  EXPECT_EQ(dividers, 2);
  auto* one = page.find("segments1");
  dividers = 0;
  for (auto* d : Page::find_all(one, QStringLiteral("divider"))) dividers += d->isVisible();
  EXPECT_EQ(dividers, 0);
  auto* second = Page::find_in(segments, QStringLiteral("segment1"));
  EXPECT_DOUBLE_EQ(second->opacity(), 0.4);
  // The click must change neither the value nor the signal count; the control still stands at
  // auto.
  click(page.view(), centre(page, second));
  EXPECT_EQ(changed.count(), 0);
  EXPECT_EQ(segments->property("value").toString(), "auto");
  click(page.view(), centre(page, Page::find_in(segments, QStringLiteral("segment2"))));
  EXPECT_EQ(segments->property("value").toString(), "off");
  // Clicking the segment that is already chosen raises changed() again, which is why the count is
  // 2 with the value still off.
  click(page.view(), centre(page, Page::find_in(segments, QStringLiteral("segment2"))));
  ASSERT_EQ(changed.count(), 2);
  EXPECT_EQ(changed.last().first().toString(), "off");
  // The control is 2 wider than its segments together. The widths depend on the text, so they are
  // added up here and not written as numbers.
  EXPECT_EQ(
      segments->width(), 2 + [&] {
        double w = 0;
        for (int i = 0; i < 3; ++i)
          w += Page::find_in(segments, QStringLiteral("segment%1").arg(i))->width();
        return w;
      }());

  // Moves the pointer off the segments and lets their hover colours fade, then puts it on the
  // switch so that the pictures show that one hovered.
  QTest::mouseMove(&page.view(), QPoint(300, 160));
  clock.advance_by(350);
  segments->setProperty("value", "auto");
  QTest::mouseMove(&page.view(), hover->mapToScene(QPointF(22, 8)).toPoint());
  clock.advance_by(350);
  const QImage mocha = page.grab();
  // The clock runs on after the change of palette so that colour animations are over before the
  // picture is taken. The first palette is set again afterwards.
  page.set_palette("Latte");
  clock.advance_by(350);
  const QImage latte = page.grab();
  page.set_palette("Mocha");
  EXPECT_TRUE(widget_gallery::save_pair(mocha, latte, "switch-segments.png"));
}

TEST(WidgetCards, PillIconTextAndBadges) {
  pelmo_testing::TempHome home;
  QImage preview(180, 120, QImage::Format_ARGB32);
  preview.fill(QColor("#fab387"));
  // The temporary painter is destroyed at the end of this statement, which finishes the painting
  // before the picture is saved. The file ends up with two flat halves.
  QPainter(&preview).fillRect(0, 60, 180, 60, QColor("#94e2d5"));
  const QString preview_file = QString::fromStdString((home.tmp() / "preview.png").string());
  ASSERT_TRUE(preview.save(preview_file));
  QImage avatar(64, 64, QImage::Format_ARGB32);
  avatar.fill(QColor("#a6e3a1"));
  Page page("CardsBadgesPage.qml",
            {{"preview", QUrl::fromLocalFile(preview_file)}, {"avatar", avatar}});
  ASSERT_TRUE(page.errors().isEmpty()) << page.errors().toStdString();
  ASSERT_TRUE(page.show());

  auto* pill = page.find("pill");
  EXPECT_EQ(pill->implicitWidth(), 72);
  EXPECT_EQ(pill->height(), 30);
  // Layout.minimumWidth is an attached property, and its name can be resolved only with the QML
  // context of the item.
  EXPECT_EQ(QQmlProperty::read(pill, "Layout.minimumWidth", qmlContext(pill)).toDouble(), 72);
  EXPECT_EQ(page.find("iconTextEmpty")->width(), 24);
  EXPECT_EQ(page.find("iconTextDividerEmpty")->width(), 37);

  auto* badge = page.find("badgeAvatar");
  auto* image = Page::find_in(badge, QStringLiteral("avatarImage"));
  auto* placeholder = Page::find_in(badge, QStringLiteral("avatarPlaceholder"));
  // No rounding handler: the operation gives an empty picture, so the placeholder shows.
  EXPECT_FALSE(image->isVisible());
  EXPECT_TRUE(placeholder->isVisible());
  // Static, so the handler can write to them without capturing anything, and they still exist if
  // it is called after this test has returned.
  static double seen_radius = 0, seen_side = 0;
  ui::globals::UiGlobals::require().avatar_image_bridge().on_round_corners(
      [](QImage picture, double radius, double side) {
        seen_radius = radius;
        seen_side = side;
        // A plain circular cut stands in for the real operation.
        QImage out(picture.size(), QImage::Format_ARGB32_Premultiplied);
        out.fill(Qt::transparent);
        QPainter painter(&out);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath circle;
        circle.addEllipse(QRectF(out.rect()));
        painter.setClipPath(circle);
        painter.drawImage(0, 0, picture);
        return out;
      });
  QImage other(64, 64, QImage::Format_ARGB32);
  other.fill(QColor("#f38ba8"));
  // A new picture makes the badge run the operation again, now with the handler in place.
  badge->setProperty("avatar", QVariant::fromValue(other));
  QCoreApplication::processEvents();
  // The radius is far beyond 24, half the side, so the corners meet and the picture becomes a
  // circle.
  EXPECT_EQ(seen_radius, 10000);
  EXPECT_EQ(seen_side, 48);
  EXPECT_TRUE(image->isVisible());
  EXPECT_FALSE(placeholder->isVisible());
  EXPECT_EQ(image->position(), QPointF(4, 4));
  EXPECT_EQ(image->size(), QSizeF(48, 48));
  auto* empty = page.find("badgeMicrosoft");
  // Having a handler is not enough: a badge without a picture keeps its placeholder.
  EXPECT_FALSE(Page::find_in(empty, QStringLiteral("avatarImage"))->isVisible());
  EXPECT_TRUE(Page::find_in(empty, QStringLiteral("avatarPlaceholder"))->isVisible());

  QObject* theme = page.global("Theme");
  auto ring = [&](const char* name) {
    return page.find(name)->property("ring_color").value<QColor>();
  };
  // The first three badges take their account's own colour from the theme; the last two take
  // overlay0.
  EXPECT_EQ(ring("badgeMicrosoft"), theme->property("account_microsoft").value<QColor>());
  EXPECT_EQ(ring("badgeYggdrasil"), theme->property("account_yggdrasil").value<QColor>());
  EXPECT_EQ(ring("badgeOffline"), theme->property("account_offline").value<QColor>());
  EXPECT_EQ(ring("badgeLower"), theme->property("overlay0").value<QColor>());
  EXPECT_EQ(ring("badgeHighlighted"), theme->property("overlay0").value<QColor>());

  // A selected, disabled card shows its ring at 60 % and ignores clicks.
  auto* both = page.find("cardBoth");
  QSignalSpy clicked(both, SIGNAL(clicked()));
  EXPECT_TRUE(Page::find_in(both, QStringLiteral("selectionRing"))->isVisible());
  EXPECT_DOUBLE_EQ(Page::find_in(both, QStringLiteral("selectionRing"))->opacity(), 0.6);
  // The spy exists before the click, so a count of 0 shows that the click was ignored.
  click(page.view(), centre(page, both));
  EXPECT_EQ(clicked.count(), 0);
  EXPECT_TRUE(page.grab().save(screenshot_path("cards-badges.png")));
}

// A row that goes away while its tooltip shows takes the tooltip with it.
TEST(WidgetSettingsRows, TheTooltipClosesWithItsOwner) {
  Page page("TooltipOwnerPage.qml");
  ASSERT_TRUE(page.errors().isEmpty()) << page.errors().toStdString();
  ASSERT_TRUE(page.show());
  QObject* anchor = page.global("PopupAnchor");
  QQuickItem* tooltip = page.find("tooltip");
  ASSERT_TRUE(anchor && tooltip);
  point_at_help_text(page);
  // The tooltip appears after a delay in real time, so the test polls for it with a generous
  // limit.
  ASSERT_TRUE(QTest::qWaitFor([&] { return tooltip->isVisible(); }, 10000));
  // The checks follow without processing events, so the tooltip has to close as part of this very
  // change and not on a later timer.
  page.find("holder")->setProperty("active", false);
  EXPECT_FALSE(tooltip->isVisible());
  EXPECT_FALSE(anchor->property("hovered").toBool());
  QTest::qWait(400);  // longer than the tooltip's leave phase
  EXPECT_FALSE(tooltip->isVisible());
}

// A page that opens over the row while the pointer rests on it ends the
// tooltip at once; the tooltip's own panel over the row does not count.
TEST(WidgetSettingsRows, TheTooltipEndsWhenItsOwnerIsCovered) {
  Page page("TooltipOwnerPage.qml");
  ASSERT_TRUE(page.errors().isEmpty()) << page.errors().toStdString();
  ASSERT_TRUE(page.show());
  QObject* anchor = page.global("PopupAnchor");
  QQuickItem* tooltip = page.find("tooltip");
  QQuickItem* panel = page.find("tooltipPanel");
  ASSERT_TRUE(anchor && tooltip && panel);
  point_at_help_text(page);
  ASSERT_TRUE(QTest::qWaitFor([&] { return tooltip->isVisible(); }, 10000));
  // Waits until the panel is fully faded in, because just then does it really stand between the
  // pointer and its row.
  ASSERT_TRUE(QTest::qWaitFor([&] { return panel->opacity() == 1; }, 5000));
  QTest::qWait(100);  // the panel stands over its row, under the pointer
  EXPECT_TRUE(tooltip->isVisible());
  // The token names the row that owns the tooltip, and 0 means that none does. It must be set here
  // for the 0 after covering to prove anything.
  EXPECT_NE(anchor->property("owner_token").toInt(), 0);
  page.find("cover")->setVisible(true);
  // The pointer does not move, so the row has to notice by itself that it was covered.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !tooltip->isVisible(); }, 1000));
  EXPECT_EQ(anchor->property("owner_token").toInt(), 0);
  EXPECT_FALSE(anchor->property("hovered").toBool());
  QTest::qWait(400);  // longer than the tooltip's leave phase
  EXPECT_FALSE(tooltip->isVisible());
}

// A narrow chip at the window's right edge: the tooltip takes its text's
// width, one line, and stands inside the window rather than narrowing.
TEST(WidgetSettingsRows, TheTooltipTakesItsTextsWidthAndMovesInwards) {
  Page page("TooltipOwnerPage.qml");
  ASSERT_TRUE(page.errors().isEmpty()) << page.errors().toStdString();
  ASSERT_TRUE(page.show());
  QQuickItem* panel = page.find("tooltipPanel");
  QQuickItem* text = page.find("tooltipText");
  ASSERT_TRUE(panel && text);
  QTest::mouseMove(&page.view(), centre(page, page.find("chip")).toPoint());
  // The panel's width and place are read once it is fully opaque, after its entry has ended.
  ASSERT_TRUE(QTest::qWaitFor([&] { return panel->opacity() == 1; }, 10000));
  EXPECT_EQ(text->property("text").toString(), QString::fromUtf8("Оптимизация производительности"));
  // The width must come from the text, so it has to be well beyond that of the narrow chip.
  EXPECT_GT(panel->width(), 44 * 3);
  EXPECT_EQ(text->property("lineCount").toInt(), 1);
  // The window is 480 wide and the panel keeps 8 clear on both sides, the margin that
  // tooltip_box() uses.
  EXPECT_LE(page.pos(panel).x() + panel->width(), 480 - 8);
  EXPECT_GE(page.pos(panel).x(), 8);
  EXPECT_TRUE(page.grab().save(screenshot_path("tooltip-chip-edge.png")));
}

TEST(WidgetSettingsRows, TooltipTakeoverAndParts) {
  pelmo_testing::TempHome home;
  QImage picture(56, 56, QImage::Format_ARGB32);
  picture.fill(QColor("#f9e2af"));
  // The page loads the picture by URL from the temporary directory, so the file must be written
  // before the page is built.
  const QString picture_file = QString::fromStdString((home.tmp() / "picture.png").string());
  ASSERT_TRUE(picture.save(picture_file));
  Page page("SettingsRowsPage.qml", {{"picture", QUrl::fromLocalFile(picture_file)}});
  ASSERT_TRUE(page.errors().isEmpty()) << page.errors().toStdString();
  ASSERT_TRUE(page.show());
  QObject* anchor = page.global("PopupAnchor");
  QObject* counter = page.global("InteractionCounter");
  ASSERT_TRUE(anchor && counter);

  auto help = [&](const char* row) {
    return Page::find_in(page.find(row), QStringLiteral("helpText"));
  };
  // A description that fits never sets hovered.
  QTest::mouseMove(&page.view(), centre(page, help("rowFits")).toPoint());
  // A short wait gives a wrong request time to appear before the checks that none was made.
  QTest::qWait(50);
  EXPECT_FALSE(anchor->property("hovered").toBool());
  EXPECT_EQ(anchor->property("request_count").toInt(), 0);
  // A click on a one-line description bumps the counter even when it fits.
  const int clicks = counter->property("clicks").toInt();
  click(page.view(), centre(page, help("rowFits")));
  EXPECT_EQ(counter->property("clicks").toInt(), clicks + 1);

  // Crossing two cut-off descriptions: one request per row, the text follows,
  // and the row crossed last owns the tooltip, also once it is hidden.
  auto owns = [&](const char* row) { return help(row)->parentItem()->property("owns_tooltip"); };
  EXPECT_EQ(owns("rowHelpA"), QVariant(false));
  QTest::mouseMove(&page.view(), centre(page, help("rowHelpA")).toPoint());
  EXPECT_TRUE(QTest::qWaitFor([&] { return anchor->property("hovered").toBool(); }, 10000));
  // The first request raises the count from 0 to 1 and hands out the new count as the row's token.
  EXPECT_EQ(anchor->property("request_count").toInt(), 1);
  EXPECT_EQ(anchor->property("owner_token").toInt(), 1);
  EXPECT_EQ(owns("rowHelpA"), QVariant(true));
  EXPECT_TRUE(anchor->property("text").toString().startsWith("How many files"));
  auto* a = help("rowHelpA");
  // The tooltip is anchored to the description's own line, not to the whole row.
  EXPECT_EQ(anchor->property("x").toDouble(), page.pos(a).x());
  EXPECT_EQ(anchor->property("width").toDouble(), a->width());
  QTest::mouseMove(&page.view(), centre(page, help("rowHelpB")).toPoint());
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return anchor->property("request_count").toInt() >= 2; }, 10000));
  // The wait above accepts two or more, so this exact check catches a row that asked more than
  // once.
  EXPECT_EQ(anchor->property("request_count").toInt(), 2);
  EXPECT_TRUE(anchor->property("text").toString().startsWith("Shows a reminder"));
  EXPECT_TRUE(anchor->property("hovered").toBool());
  EXPECT_EQ(owns("rowHelpA"), QVariant(false));
  EXPECT_EQ(owns("rowHelpB"), QVariant(true));
  // An empty spot of the page. Leaving clears hovered but makes no new request, and the last row
  // stays the owner.
  QTest::mouseMove(&page.view(), QPoint(5, 420));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !anchor->property("hovered").toBool(); }, 10000));
  EXPECT_EQ(anchor->property("request_count").toInt(), 2);
  EXPECT_EQ(owns("rowHelpB"), QVariant(true));

  // A title entry is its text plus 14 wide and 17 high.
  auto* row = page.find("rowPill");
  auto* entry = Page::find_in(row, QStringLiteral("titleEntry"));
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->height(), 17);
  // The entry's last child is its text, whose natural width is the base for the sum.
  EXPECT_DOUBLE_EQ(entry->width(), entry->childItems().last()->implicitWidth() + 14);

  auto* slot_image = Page::find_in(page.find("rowImage"), QStringLiteral("slotImage"));
  ASSERT_NE(slot_image, nullptr);
  EXPECT_EQ(slot_image->x(), 6);
  // The 56 px picture is shown at half its size.
  EXPECT_EQ(slot_image->size(), QSizeF(28, 28));
  auto* slot_icon = Page::find_in(page.find("rowSwitch"), QStringLiteral("slotIcon"));
  ASSERT_NE(slot_icon, nullptr);
  EXPECT_EQ(slot_icon->position(), QPointF(7, 1));
  EXPECT_TRUE(page.grab().save(screenshot_path("settings-rows.png")));
}
