// The settings view's Appearance and Audio pages over the real UI globals:
// the scheme strip's geometry and choices, the background image row's two
// states, the darkness slider's badge, the rows the 3D scene's absence
// blocks, the Audio page, and screenshots at 1000 x 700 for review.

#include <gtest/gtest.h>

#include <QTest>

#include <utility>
#include <vector>

#include "ui/components/background/background_bridge.hpp"
#include "ui/globals/desktop_portal.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/globals/theme.hpp"
#include "ui/views/settings/settings_bridge.hpp"
#include "widget_gallery.hpp"

namespace {

using ui::globals::SettingsBridge;
using widget_gallery::Page;

// The pages run over the shared globals, and the callbacks only count: a pick or a removal changes
// no setting here, so a test sets the image itself. Tests compare the counters and the bridge
// values with the numbers SetUp starts from, such as darkness 40.
class AppearanceAudioPages : public ::testing::Test {
 protected:
  void SetUp() override {
    widget_gallery::app();
    widget_gallery::reset_window_globals();
    auto& s = settings();
    s.set_background_image(QString());
    s.set_background_darkness(40);
    s.set_main_volumn(100);
    s.set_main_volumn_background(25);
    s.set_background_camera_move(true);
    s.set_background_parallax(true);
    s.on_settings_changed([this] {
      ++changes_;
      // Stores what palette_picked() says at the moment of the change, one entry per change. This
      // lets a test prove the order: the mark has to be set before the settings hear of it.
      picked_at_change_.push_back(globals().theme().palette_picked());
    });
    s.on_pick_background_image([this] { ++picks_; });
    s.on_remove_background_image([this] { ++removes_; });
  }
  void TearDown() override {
    // Destroying the page can itself raise settings_changed, as when a drag is still going on, so
    // it goes before the callbacks are dropped.
    page_.reset();
    auto& s = settings();
    s.on_settings_changed(nullptr);
    s.on_pick_background_image(nullptr);
    s.on_remove_background_image(nullptr);
    s.set_background_image(QString());
    // Single tests change this and the desktop scheme below, so both are put back for the next
    // test.
    globals().background_bridge().set_sky_only(false);
    globals().system_theme().apply({});
    widget_gallery::reset_window_globals();
  }
  static ui::globals::UiGlobals& globals() { return ui::globals::UiGlobals::require(); }
  static SettingsBridge& settings() { return globals().settings_bridge(); }

  void open(int page) {
    page_ = std::make_unique<Page>(QStringLiteral("SettingsViewPage.qml"));
    ASSERT_TRUE(page_->errors().isEmpty()) << page_->errors().toStdString();
    ASSERT_TRUE(page_->show());
    page_->settle();
    show_page(page);
  }
  // The page's title band 16 px below the viewport's top, at once.
  void show_page(int page) {
    QQuickItem* top = find(("page" + QByteArray::number(page)).constData());
    QQuickItem* content = find("content");
    QObject* scroller = find("settingsView")->property("scroller").value<QObject*>();
    const double y = top->mapToItem(content, QPointF(0, 0)).y() - 16;
    // The method is called by name and argument type, so the scroller needs a jump_to that takes a
    // double. A page top at 900 in the content gives a jump to 884.
    QMetaObject::invokeMethod(scroller, "jump_to", Q_ARG(double, y));
    page_->settle();
  }
  QQuickItem* find(const char* name) {
    QQuickItem* item = page_->find(name);
    EXPECT_NE(item, nullptr) << name;
    return item;
  }
  // Names such as rowSwitch occur in several rows, so the search starts at the row and not at the
  // page.
  QQuickItem* in(const char* row, const char* name) {
    QQuickItem* item = Page::find_in(find(row), QString::fromLatin1(name));
    EXPECT_NE(item, nullptr) << row << " " << name;
    return item;
  }
  void click(QQuickItem* item, QPointF at) {
    ASSERT_NE(item, nullptr);
    QTest::mouseClick(&page_->view(), Qt::LeftButton, {}, item->mapToScene(at).toPoint());
    QCoreApplication::processEvents();
  }
  QQuickItem* card(const char* id) { return find((QByteArray("schemeCard_") + id).constData()); }
  bool marked(const char* id) { return card(id)->property("selected").toBool(); }
  // opacity() is the item's own value and leaves out its parents, so it shows only the dimming set
  // on the preview itself.
  double opacity_of_preview(const char* id) {
    return Page::find_in(card(id), QStringLiteral("previewLayer"))->opacity();
  }
  int clicks() const { return globals().interaction_counter().clicks(); }
  void shot(const char* name) { page_->grab().save(widget_gallery::screenshot_path(name)); }

  std::unique_ptr<Page> page_;
  int changes_ = 0, picks_ = 0, removes_ = 0;
  std::vector<bool> picked_at_change_;
};

TEST_F(AppearanceAudioPages, SchemeStripLaysOutFourCardsAndPicksOne) {
  open(3);
  QQuickItem* strip = find("schemeStripFill")->parentItem();
  QQuickItem* follow = find("row_palette_follow_system");
  EXPECT_EQ(strip->width(), 720);
  EXPECT_EQ(strip->height(), 120);
  // The strip begins one pixel below the end of the row above it.
  EXPECT_EQ(strip->mapToItem(follow, QPointF(0, 0)).y(), follow->height() + 1);
  const char* ids[] = {"Latte", "Frappe", "Macchiato", "Mocha"};
  for (int k = 0; k < 4; ++k) {
    QQuickItem* cell = find((QByteArray("schemeCell_") + ids[k]).constData());
    // The cells begin at 144, 258, 372 and 486, a step of 114 px.
    EXPECT_EQ(cell->mapToItem(strip, QPointF(0, 0)), QPointF(144 + 114 * k, 18)) << ids[k];
    EXPECT_EQ(marked(ids[k]), k == 3) << ids[k];
  }
  EXPECT_EQ(card("Frappe")->property("name").toString(), QStringLiteral("Frappé"));
  shot("settings-appearance.png");

  // A pick stores the id without its accent and marks the card, bumping
  // nothing; the same card again is raised again; a click on a name is no pick.
  const int bumps = clicks();
  click(card("Frappe"), {45, 30});
  EXPECT_EQ(settings().palette(), "Frappe");
  EXPECT_TRUE(marked("Frappe"));
  EXPECT_FALSE(marked("Mocha"));
  click(card("Frappe"), {45, 30});
  EXPECT_EQ(clicks(), bumps);
  click(card("Latte"), {45, 75});
  EXPECT_EQ(settings().palette(), "Frappe");
  // Two entries for three clicks: both clicks on Frappe were raised, the second although nothing
  // changed, and the click on Latte's name was not. Both found the pick already marked.
  EXPECT_EQ(picked_at_change_, (std::vector<bool>{true, true}));
}

TEST_F(AppearanceAudioPages, FollowingADarkDesktopMarksMochaAndDimsTheCards) {
  settings().set_palette(QStringLiteral("Frappe"));
  settings().set_palette_follow_system(true);
  globals().system_theme().apply({.color_scheme = 1});
  open(3);
  EXPECT_TRUE(marked("Mocha"));
  // The marked card is dimmed like the others: while the desktop decides, none of the four can be
  // picked.
  for (const char* id : {"Latte", "Frappe", "Macchiato", "Mocha"})
    EXPECT_EQ(opacity_of_preview(id), 0.6) << id;
  click(card("Latte"), {45, 30});
  EXPECT_EQ(settings().palette(), "Frappe");
  EXPECT_EQ(changes_, 0);
  shot("settings-appearance-follow-dark.png");

  // Off: the mark moves to the stored scheme without a click, and the
  // switch marks the change as the user's before the settings hear of it.
  const int bumps = clicks();
  click(in("row_palette_follow_system", "rowSwitch"), {22, 8});
  EXPECT_FALSE(settings().palette_follow_system());
  EXPECT_TRUE(marked("Frappe"));
  EXPECT_EQ(opacity_of_preview("Frappe"), 1.0);
  EXPECT_EQ(picked_at_change_, std::vector<bool>{true});
  EXPECT_EQ(clicks(), bumps + 1);
}

TEST_F(AppearanceAudioPages, AStoredFrappeWithItsAccentSelectsFrappe) {
  // The accented name is accepted as a stored value and leads to the same card as the plain id.
  settings().set_palette(QStringLiteral("Frappé"));
  open(3);
  EXPECT_TRUE(marked("Frappe"));
  settings().set_palette(QStringLiteral("Latte"));
  page_->settle();
  EXPECT_TRUE(marked("Latte"));
  QTest::qWait(300);  // the rows' own colour and the nav marker come to rest
  shot("settings-appearance-latte.png");
}

TEST_F(AppearanceAudioPages, TheImageRowSwapsChevronAndPillAndFreesTheDarkness) {
  open(3);
  QQuickItem* image = find("row_background_image");
  QQuickItem* darkness = find("row_background_darkness");
  EXPECT_EQ(darkness->opacity(), 0.6);
  QQuickItem* slider = in("row_background_darkness", "percentSlider");
  EXPECT_EQ(Page::find_in(slider, QStringLiteral("sliderBody"))->opacity(), 0.6);
  // The slider runs at 3 px per percent, so x 150 would set 50 if the covered row took the click.
  click(slider, {150, 10});  // covered: nothing moves, nothing is bumped
  EXPECT_EQ(settings().background_darkness(), 40);
  EXPECT_NE(Page::find_in(image, QStringLiteral("chevron")), nullptr);
  click(image, {200, image->height() / 2});
  EXPECT_EQ(picks_, 1);

  settings().set_background_image(QStringLiteral("background_image"));
  page_->settle();
  EXPECT_EQ(Page::find_in(image, QStringLiteral("chevron")), nullptr);
  QQuickItem* pill = in("row_background_image", "removePill");
  EXPECT_EQ(pill->height(), 30);
  EXPECT_GE(image->height(), 50);
  EXPECT_EQ(darkness->opacity(), 1.0);
  // With an image set, the row itself no longer opens the chooser; only the pill acts, so picks_
  // stays at 1.
  click(image, {200, image->height() / 2});
  EXPECT_EQ(picks_, 1);
  shot("settings-appearance-image.png");
  // The handler only counts, so the image stays set and the darkness row stays free for the drag
  // below.
  click(pill, {pill->width() / 2, 15});
  EXPECT_EQ(removes_, 1);

  // The badge over the thumb while dragging: "35%" centred at 105.
  QTest::mousePress(&page_->view(), Qt::LeftButton, {}, slider->mapToScene({105, 10}).toPoint());
  // 105 px at 3 px per percent is 35. The value follows the press at once, while the thumb may
  // still be gliding there, so the badge's place is read only after the wait.
  EXPECT_EQ(settings().background_darkness(), 35);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !slider->property("gliding").toBool(); }, 10000));
  QQuickItem* text = Page::find_in(slider, QStringLiteral("badgeText"));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->property("text").toString(), "35%");
  QQuickItem* badge = text->parentItem();
  EXPECT_NEAR(badge->mapToItem(slider, QPointF(badge->width() / 2, 0)).x(), 105, 0.01);
  EXPECT_EQ(badge->mapToItem(slider, QPointF(0, 0)).y(), -32);
  EXPECT_EQ(in("row_background_darkness", "rowBody")->property("description").toString(), "35%");
  shot("settings-darkness-drag.png");
  QTest::mouseRelease(&page_->view(), Qt::LeftButton, {}, slider->mapToScene({105, 10}).toPoint());
  // The value moved during the drag, but the change is raised once, on release.
  EXPECT_EQ(changes_, 1);
}

TEST_F(AppearanceAudioPages, WithoutTheSceneTheCameraRowIsBlockedAndParallaxIsNot) {
  globals().background_bridge().set_sky_only(true);
  open(3);
  EXPECT_EQ(find("row_background_camera_move")->opacity(), 0.6);
  const int bumps = clicks();
  click(in("row_background_camera_move", "rowSwitch"), {22, 8});
  EXPECT_TRUE(settings().background_camera_move());
  EXPECT_EQ(clicks(), bumps);
  EXPECT_EQ(find("row_background_parallax")->opacity(), 1.0);
  click(in("row_background_parallax", "rowSwitch"), {22, 8});
  EXPECT_FALSE(settings().background_parallax());
  EXPECT_EQ(changes_, 1);
  EXPECT_EQ(picked_at_change_, std::vector<bool>{false});  // not a palette change
  QTest::qWait(400);                                       // the switch's own animation
  shot("settings-appearance-sky-only.png");
}

TEST_F(AppearanceAudioPages, AudioShowsBothVolumes) {
  open(4);
  // An absent row gives an empty text after the recorded failure, so the comparison fails without
  // a null pointer being used.
  const auto description = [&](const char* row) {
    QQuickItem* body = in(row, "rowBody");
    return body ? body->property("description").toString() : QString();
  };
  EXPECT_EQ(description("row_main_volumn"), "100%");
  EXPECT_EQ(description("row_main_volumn_background"), "25%");
  for (const char* row : {"row_music_enabled", "row_resume_on_startup", "row_show_visualizer",
                          "row_pause_on_launch", "row_music_folder", "row_main_volumn"})
    EXPECT_FALSE(in(row, "iconSlot")->isVisible()) << row;
  shot("settings-audio.png");

  // The view closing during a drag still ends it once: the value is saved.
  QQuickItem* slider = in("row_main_volumn_background", "percentSlider");
  // 60 px at 3 px per percent is 20. The button is never released, so nothing has been raised yet.
  QTest::mousePress(&page_->view(), Qt::LeftButton, {}, slider->mapToScene({60, 10}).toPoint());
  EXPECT_EQ(settings().main_volumn_background(), 20);
  EXPECT_EQ(changes_, 0);
  // The callback is still set at this point, so the change that ends the drag is counted; it has
  // to come exactly once.
  page_.reset();
  EXPECT_EQ(changes_, 1);
}

}  // namespace
