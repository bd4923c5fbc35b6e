// The instance header and the instance list toolbar inside the game view, with
// the window's shared popup over them: geometry, the launch menu and the two
// drop-downs sharing that popup, the search field, and screenshots for review.

#include <gtest/gtest.h>

#include <QAccessible>

#include <map>

#include "accessible_tree.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/text/catalogue.hpp"
#include "ui/views/game/game_bridge.hpp"
#include "widget_gallery.hpp"

namespace {

using ui::globals::DropdownPopupState;
using ui::globals::GameViewBridge;
using widget_gallery::Page;

// A plain 32 by 32 square of one opaque colour, standing in for a preview picture; nothing here
// rounds its corners.
QImage disc(QColor colour) {
  QImage image(32, 32, QImage::Format_ARGB32);
  image.fill(colour);
  return image;
}

// The bridge and the popup state are singletons that outlive each test, so SetUp puts them back to
// a known start and attaches recorders. A test then adjusts the bridge, calls open() to build the
// page, drives it with real mouse and key events, and compares the recorded calls. A value changed
// after open() is generally followed by page_->settle() before the page is measured.
class HeaderAndToolbar : public ::testing::Test {
 protected:
  void SetUp() override {
    widget_gallery::app();
    auto& b = GameViewBridge::get();
    b.set_has_current_instance(true);
    b.set_instance_name(QStringLiteral("Fabric Pack"));
    b.set_minecraft_version(QStringLiteral("1.20.1"));
    // The loader's name and version are filled in although the flag is off, so a test brings up
    // the loader item by switching this one flag. Play time below works the same way.
    b.set_has_mod_loader(false);
    b.set_loader_name(QStringLiteral("Fabric"));
    b.set_loader_version(QStringLiteral("0.15.11"));
    b.set_has_play_time(false);
    b.set_play_time_unit(QStringLiteral("hours"));
    b.set_play_time_amount(QStringLiteral("1.5"));
    b.set_last_played_kind(QStringLiteral("never"));
    b.set_is_starred(false);
    b.set_content_loading(false);
    b.set_measure_word(QString());
    // The counts mix filled and empty kinds, so a test can tell a row dimmed for its own count
    // from one dimmed for another reason.
    b.set_saves_count(3);
    b.set_mods_count(0);
    b.set_resourcepacks_count(1);
    b.set_screenshots_count(0);
    b.saves_previews().set_rows({});
    b.mods_previews().set_rows({});
    b.resourcepacks_previews().set_rows({});
    b.screenshots_previews().set_rows({});
    b.set_search_text(QString());
    b.store_sort(QStringLiteral("name"));
    b.store_group_mode(QStringLiteral("none"));
    b.set_list_empty(false);
    // The resets run before the recorders are attached, so nothing they might raise can end up in
    // calls_.
    auto& popup = DropdownPopupState::get();
    popup.set_open(false);
    popup.set_owner_id(QString());
    // Every callback the header and the toolbar raise, recorded.
    b.on_launch([this] { calls_.push_back("launch"); });
    b.on_repair_and_launch([this] { calls_.push_back("repair_and_launch"); });
    b.on_open_instance_folder([this] { calls_.push_back("open_instance_folder"); });
    b.on_toggle_starred([this] { calls_.push_back("toggle_starred"); });
    b.on_open_instance_settings([this] { calls_.push_back("open_instance_settings"); });
    // Callbacks with an argument are recorded as the name, a space and the argument, such as
    // "open_content saves". An empty argument leaves the trailing space, so a cleared search reads
    // "search ".
    b.on_open_content([this](const QString& kind) { calls_.push_back("open_content " + kind); });
    b.on_set_sort([this](const QString& id) { calls_.push_back("set_sort " + id); });
    b.on_set_group_mode([this](const QString& id) { calls_.push_back("set_group_mode " + id); });
    b.on_search_changed([this](const QString& text) { calls_.push_back("search " + text); });
  }

  void TearDown() override {
    // The page goes first, so none of its items are left to react while the shared state below is
    // reset.
    page_.reset();
    (void)ui::text::install_catalogue(nullptr, QString());
    // The recorders capture this fixture: none may outlive it.
    auto& b = GameViewBridge::get();
    b.on_launch(nullptr);
    b.on_repair_and_launch(nullptr);
    b.on_open_instance_folder(nullptr);
    b.on_toggle_starred(nullptr);
    b.on_open_instance_settings(nullptr);
    b.on_open_content(nullptr);
    b.on_set_sort(nullptr);
    b.on_set_group_mode(nullptr);
    b.on_search_changed(nullptr);
    DropdownPopupState::get().set_open(false);
  }

  // Builds the page with the given initial properties and returns once its entrance has finished,
  // since geometry read earlier could be caught in mid-animation. The checks are EXPECT because
  // gtest's ASSERT macros return without a value and so cannot be used in a function that returns
  // one; a page that fails to load is therefore reported, and the test runs on.
  Page& open(const QVariantMap& properties = {}) {
    page_ = std::make_unique<Page>(QStringLiteral("GameViewPopupPage.qml"), properties);
    EXPECT_TRUE(page_->errors().isEmpty()) << page_->errors().toStdString();
    EXPECT_TRUE(page_->show());
    EXPECT_TRUE(widget_gallery::entrance_done(page_->view()));
    page_->settle();
    return *page_;
  }

  // A missing item is reported by name, but null is still returned and the test continues. Where a
  // null would be dereferenced next, an ASSERT_NE in the test itself stops it.
  QQuickItem* find(const char* name) {
    QQuickItem* item = page_->find(name);
    EXPECT_NE(item, nullptr) << name;
    return item;
  }
  QQuickItem* header() { return find("instanceHeader"); }
  // An item's rectangle in `in`'s coordinates.
  static QRectF rect_in(QQuickItem* item, QQuickItem* in) {
    // With a null `in`, mapToItem gives scene coordinates, which is how the header's place in the
    // window is read. Only the corner is mapped; the size is the item's own.
    return QRectF(item->mapToItem(in, QPointF(0, 0)), item->size());
  }
  // A negative x, as in the default, means the item's centre: a 128 by 42 button is clicked at
  // (64, 21). Other points are in the item's own coordinates.
  void click(QQuickItem* item, QPointF at = {-1, -1}) {
    if (at.x() < 0) at = QPointF(item->width() / 2, item->height() / 2);
    // The click goes to the window rather than to the item, so whatever lies on top at that point
    // receives it, an open popup included.
    QTest::mouseClick(&page_->view(), Qt::LeftButton, {}, item->mapToScene(at).toPoint());
    // The chevrons' flips and the popup's growth.
    EXPECT_TRUE(widget_gallery::picture_at_rest(page_->view()));
    page_->settle();
  }
  // A row of the shared popup by its position.
  QQuickItem* popup_row(int index) {
    // Searched with find_in and not find() for the row itself, so an index past the last row gives
    // null without a failure. The loop that collects the labels relies on that to end.
    return Page::find_in(find("popupHost"), QStringLiteral("optionRow%1").arg(index));
  }
  // Sends one key click per character to the window, which passes it to the item with focus, so
  // the field has to be clicked first. Each character counts as an edit of its own.
  void type(const char* text) {
    for (const char* c = text; *c != 0; ++c) QTest::keyClick(&page_->view(), *c);
  }
  // A property that doesn't exist also reads as 0, the same as a closed progress, so a renamed
  // property can slip past a check against 0.
  double prop(QQuickItem* item, const char* name) { return item->property(name).toDouble(); }
  // Hands over the recorded calls and leaves the list empty, so each check sees only what happened
  // since the previous one.
  std::vector<QString> take_calls() { return std::exchange(calls_, {}); }
  // The header's neighbourhood (and whatever the popup covers below it).
  void shot_header(const char* name, int below = 24) {
    const QRectF r = rect_in(header(), nullptr);
    // The crop starts 24 px above the header at the window's left edge and ends `below` px under
    // it. A header 300 px high gives a picture 348 px high by default, or 404 px with 80 below.
    page_->grab()
        .copy(QRect(0, int(r.y()) - 24, 560, int(r.height()) + 24 + below))
        .save(widget_gallery::screenshot_path(name));
  }

  // Null until open() runs; the helpers that find, click, type or grab all go through it.
  std::unique_ptr<Page> page_;
  std::vector<QString> calls_;
};

TEST_F(HeaderAndToolbar, HeaderGeometryFollowsItsSections) {
  open();
  QQuickItem* h = header();
  ASSERT_NE(h, nullptr);
  // Four rows of 36 px with 4 px between them and 4 px of padding around: 4 + 4 * 36 + 3 * 4 + 4 =
  // 164. The last row therefore starts at 4 + 3 * 40 = 124.
  EXPECT_EQ(rect_in(find("contentSection"), h).size(), QSizeF(408, 164));
  EXPECT_EQ(rect_in(find("contentSection"), h).x(), 0);
  // The split button is 128 + 2 + 24 = 154 px wide, and the circles follow after 16 px at 170, so
  // the section ends at 170 + 112 = 282. The 32 px circles are centred in its 42 px: (42 - 32) / 2
  // = 5.
  EXPECT_EQ(rect_in(find("actionsSection"), h).size(), QSizeF(282, 42));
  QQuickItem* split = find("launchSplitButton");
  EXPECT_EQ(rect_in(find("launchButton"), split), QRectF(0, 0, 128, 42));
  EXPECT_EQ(rect_in(find("launchMenuButton"), split), QRectF(130, 0, 24, 42));
  EXPECT_EQ(rect_in(find("circleButtons"), find("actionsSection")), QRectF(170, 5, 112, 32));
  QQuickItem* saves = find("savesRow");
  EXPECT_EQ(rect_in(saves, find("contentSection")), QRectF(4, 4, 400, 36));
  EXPECT_EQ(rect_in(find("screenshotsRow"), find("contentSection")), QRectF(4, 124, 400, 36));
  // Title, info row, actions and content stacked 16 px apart.
  const double title = find("titleSection")->height();
  const double info = find("infoSection")->height();
  // Title and info row are measured rather than fixed, because their heights come from the text;
  // the other two sections have set heights.
  EXPECT_EQ(h->height(), title + 16 + info + 16 + 42 + 16 + 164);
  EXPECT_GE(h->width(), 408);

  // A loader widens the info row by a separator and its item; the height stays.
  QQuickItem* row = find("infoRow");
  // The width without loader or play time is the baseline that both additions below are counted
  // from.
  const double vanilla = row->width();
  const double height = h->height();
  GameViewBridge::get().set_has_mod_loader(true);
  page_->settle();
  QQuickItem* loader = find("loaderItem");
  EXPECT_EQ(row->width(), vanilla + 17 + loader->width());
  // QRectF::right() is x plus width, without the one pixel that QRect::right() takes off, so the
  // 17 px is the exact gap.
  EXPECT_EQ(rect_in(loader, row).x(), rect_in(find("versionItem"), row).right() + 17);
  GameViewBridge::get().set_has_play_time(true);
  page_->settle();
  EXPECT_EQ(row->width(), vanilla + 17 + loader->width() + 17 + 24 + find("playTimeItem")->width());
  EXPECT_EQ(h->height(), height);
}

// In the window's smallest view a long name takes two lines at most, cut
// short, so the header stays clear of the top and of the action bar; the
// whole name shows in the tooltip while the pointer rests on it, and a name
// that fits takes none.
TEST_F(HeaderAndToolbar, ALongNameTakesTwoLinesAtMostAndShowsWholeInTheTooltip) {
  const QString name = QStringLiteral("Forge Pack with a rather long instance name here");
  GameViewBridge::get().set_instance_name(name);
  open({{QStringLiteral("view_width"), 840}, {QStringLiteral("view_height"), 488}});
  QQuickItem* title = find("headerTitle");
  EXPECT_TRUE(title->property("truncated").toBool());
  EXPECT_EQ(title->property("lineCount").toInt(), 2);
  const QRectF box = rect_in(header(), nullptr);
  EXPECT_GE(box.top(), 0);
  // The bottom 56 px belong to the action bar, so the header has to end at 432 or above.
  EXPECT_LE(box.bottom(), 488 - 56);
  auto& anchor = ui::globals::PopupAnchor::get();
  // SetUp doesn't reset the tooltip's anchor, so its count may carry over from earlier tests and
  // only the difference is meaningful.
  const int before = anchor.request_count();
  const QPoint at = title->mapToScene(QPointF(20, 20)).toPoint();
  QTest::mouseMove(&page_->view(), at);
  // The second move stays on the title, and the count must still rise by one only: resting or
  // moving on the name asks for the tooltip once.
  QTest::mouseMove(&page_->view(), at + QPoint(10, 0));
  EXPECT_EQ(anchor.request_count(), before + 1);
  EXPECT_EQ(anchor.text(), name);
  EXPECT_TRUE(anchor.hovered());
  // This point lies below 432, the lowest the header may reach, so the pointer has surely left the
  // title.
  QTest::mouseMove(&page_->view(), QPoint(420, 470));
  EXPECT_FALSE(anchor.hovered());

  GameViewBridge::get().set_instance_name(QStringLiteral("Tiny"));
  page_->settle();
  EXPECT_FALSE(title->property("truncated").toBool());
  QTest::mouseMove(&page_->view(), title->mapToScene(QPointF(10, 20)).toPoint());
  // The count hasn't moved since the long name, which shows that hovering over a name that fits
  // makes no request at all.
  EXPECT_EQ(anchor.request_count(), before + 1);
  EXPECT_FALSE(anchor.hovered());
}

TEST_F(HeaderAndToolbar, NoSelectionShowsPlaceholdersAndNothingReacts) {
  // The name, version and counts from SetUp stay in the bridge, so the placeholders must come from
  // this flag alone.
  GameViewBridge::get().set_has_current_instance(false);
  open();
  EXPECT_EQ(find("headerTitle")->property("text").toString(), "no instance selected!");
  EXPECT_EQ(find("versionItem")->property("value").toString(), "--");
  EXPECT_EQ(find("lastPlayedItem")->property("value").toString(), "--");
  EXPECT_DOUBLE_EQ(find("launchButton")->opacity(), 0.6);
  EXPECT_DOUBLE_EQ(find("circleButtons")->opacity(), 0.6);
  // Rows at 60 % inside a block at 60 %: 36 % of their normal look.
  EXPECT_NEAR(find("contentBlock")->opacity() * find("savesRow")->opacity(), 0.36, 1e-6);
  // Both content rows listed here have a count above zero, so it is the missing instance that
  // keeps them from reacting, not an empty folder.
  for (const char* name : {"launchButton", "launchMenuButton", "circle_folder", "circle_star",
                           "circle_settings", "savesRow", "resourcepacksRow"}) {
    click(find(name));
  }
  EXPECT_TRUE(take_calls().empty());
  EXPECT_FALSE(DropdownPopupState::get().open());
  shot_header("header-no-selection.png");
}

TEST_F(HeaderAndToolbar, SelectedFabricInstanceWithPlayTimeAndPreviews) {
  auto& b = GameViewBridge::get();
  b.set_has_mod_loader(true);
  b.set_has_play_time(true);
  b.set_is_starred(true);
  b.set_screenshots_count(2);
  // Each inner list is one row of the preview model, holding a single image.
  b.saves_previews().set_rows(
      {{disc(QColor("#e78284"))}, {disc(QColor("#a6d189"))}, {disc(QColor("#8caaee"))}});
  open();
  EXPECT_EQ(find("loaderItem")->property("caption").toString(), "Fabric version");
  EXPECT_EQ(find("loaderItem")->property("value").toString(), "0.15.11");
  EXPECT_EQ(find("playTimeItem")->property("value").toString(), "1.5 hr");
  EXPECT_EQ(find("lastPlayedItem")->property("value").toString(), "Never played");
  QQuickItem* saves = find("savesRow");
  // Searched inside the saves row, as the strip and the count are looked up by names that aren't
  // specific to one kind of content.
  QQuickItem* strip = Page::find_in(saves, QStringLiteral("previewStrip"));
  QQuickItem* count = Page::find_in(saves, QStringLiteral("contentCount"));
  ASSERT_TRUE(strip && count);
  EXPECT_EQ(strip->width(), 62);
  // The count starts 8 px after the strip and ends 16 px before the row's edge.
  EXPECT_EQ(rect_in(count, saves).x(), rect_in(strip, saves).right() + 8);
  EXPECT_EQ(rect_in(count, saves).right(), 400 - 16);
  // The text is the number, a space and the measure word; with no word set, the space remains.
  EXPECT_EQ(count->property("text").toString(), "3 ");
  // A vanilla pack's Mods row and an empty Screenshots row are dimmed; the rest open.
  EXPECT_DOUBLE_EQ(find("modsRow")->opacity(), 1);
  EXPECT_DOUBLE_EQ(find("screenshotsRow")->opacity(), 1);
  for (const char* name :
       {"circle_folder", "circle_star", "circle_settings", "savesRow", "modsRow", "launchButton"}) {
    click(find(name));
  }
  // The order matters too: the calls must match the sequence of the clicks above, one for each.
  EXPECT_EQ(take_calls(), (std::vector<QString>{"open_instance_folder", "toggle_starred",
                                                "open_instance_settings", "open_content saves",
                                                "open_content mods", "launch"}));
  shot_header("header-fabric.png");

  // Both conditions are withdrawn while the page is open, so the rows have to follow the bridge
  // live and not only at load.
  b.set_has_mod_loader(false);
  b.set_screenshots_count(0);
  page_->settle();
  click(find("modsRow"));
  click(find("screenshotsRow"));
  EXPECT_TRUE(take_calls().empty());
  EXPECT_DOUBLE_EQ(find("modsRow")->opacity(), 0.6);
}

TEST_F(HeaderAndToolbar, ChineseCountsCarryTheMeasureWord) {
  auto& b = GameViewBridge::get();
  b.set_has_mod_loader(true);
  b.set_has_play_time(true);
  open();
  // The catalogue is installed on the page's own engine, so the page has to be open first, and
  // texts already on screen must change.
  ASSERT_TRUE(ui::text::install_catalogue(page_->engine(), QStringLiteral("zh_CN")));
  b.set_measure_word(QStringLiteral("个"));
  page_->settle();
  QQuickItem* count = Page::find_in(find("savesRow"), QStringLiteral("contentCount"));
  EXPECT_EQ(count->property("text").toString(), "3 个");
  shot_header("header-zh-cn.png");
}

TEST_F(HeaderAndToolbar, LaunchMenuOpensUnderTheSplitButtonAndRepairs) {
  open();
  QQuickItem* chevron = find("launchMenuButton");
  QQuickItem* split = find("launchSplitButton");
  auto& popup = DropdownPopupState::get();
  click(chevron);
  ASSERT_TRUE(popup.open());
  EXPECT_EQ(popup.owner_id(), "launch-menu");
  const QPointF corner = split->mapToScene(QPointF(0, 0));
  EXPECT_EQ(popup.anchor_x(), corner.x());
  // The popup hangs 4 px below the 42 px button, hence 46. It lines up with the whole split
  // button, not the chevron, and takes its full width of 154.
  EXPECT_EQ(popup.anchor_y(), corner.y() + 46);
  EXPECT_EQ(popup.width(), 154);
  // Exactly 1 can be expected because click() returns only after the animation has come to rest.
  EXPECT_EQ(prop(header(), "launch_menu_progress"), 1);  // the chevron is flipped
  ASSERT_NE(popup_row(0), nullptr);
  EXPECT_EQ(Page::find_in(popup_row(0), QStringLiteral("optionLabel"))->property("text"),
            "Repair game and launch");
  shot_header("header-launch-menu.png", 80);
  click(chevron);  // the second click closes it
  EXPECT_FALSE(popup.open());
  EXPECT_EQ(prop(header(), "launch_menu_progress"), 0);

  click(chevron);
  click(popup_row(0));
  EXPECT_FALSE(popup.open());
  EXPECT_EQ(take_calls(), std::vector<QString>{"repair_and_launch"});
  // The owner of the last choice is still readable after the popup has closed, so a choice can be
  // matched to the control that asked for it.
  EXPECT_EQ(popup.result_owner(), "launch-menu");
  // The game view ran it on the header's menu_activation, which follows the popup's count.
  EXPECT_EQ(prop(header(), "menu_activation"), popup.result_serial());
}

TEST_F(HeaderAndToolbar, DropdownsShareThePopupAndReportTheirOwnChoices) {
  open();
  QQuickItem* sort = find("sortDropdown");
  QQuickItem* group = find("groupDropdown");
  QQuickItem* toolbar = find("instanceListToolbar");
  // The drop-downs sit 12 px under the search field, at y = 16 + 40 + 12 = 68. Two of 180 px with
  // 8 px between make 368, the same as the 328 px field plus the 40 px button above them.
  EXPECT_EQ(rect_in(sort, toolbar), QRectF(16, 16 + 40 + 12, 180, 25));
  EXPECT_EQ(rect_in(group, toolbar), QRectF(16 + 188, 16 + 40 + 12, 180, 25));
  EXPECT_EQ(rect_in(find("searchField"), toolbar), QRectF(16, 16, 328, 40));
  EXPECT_EQ(rect_in(find("searchButton"), toolbar), QRectF(344, 16, 40, 40));
  EXPECT_EQ(Page::find_in(sort, QStringLiteral("dropdownValue"))->property("text"), "Name");
  EXPECT_EQ(Page::find_in(group, QStringLiteral("dropdownValue"))->property("text"), "Ungrouped");

  auto& popup = DropdownPopupState::get();
  click(sort);
  ASSERT_TRUE(popup.open());
  EXPECT_EQ(popup.owner_id(), "instance-sort");
  EXPECT_EQ(popup.anchor_x(), sort->mapToScene(QPointF(0, 0)).x());
  // The 25 px drop-down plus the same 4 px gap as under the launch button.
  EXPECT_EQ(popup.anchor_y(), sort->mapToScene(QPointF(0, 0)).y() + 29);
  EXPECT_EQ(popup.width(), 180);
  EXPECT_EQ(popup.value(), "name");
  std::vector<QString> labels;
  for (int i = 0; popup_row(i) != nullptr; ++i) {
    labels.push_back(
        Page::find_in(popup_row(i), QStringLiteral("optionLabel"))->property("text").toString());
  }
  EXPECT_EQ(labels, (std::vector<QString>{"Name", "Version", "Play time", "Last played"}));
  EXPECT_EQ(prop(sort, "open_progress"), 1);
  // The crop is the rightmost 420 px of a view 1280 px wide, where the toolbar sits.
  page_->grab()
      .copy(QRect(1280 - 420, 0, 420, 260))
      .save(widget_gallery::screenshot_path("toolbar-sort-open.png"));

  // Group clicked while Sort is open: the popup moves and both chevrons flip.
  click(group);
  EXPECT_TRUE(popup.open());
  EXPECT_EQ(popup.owner_id(), "instance-group");
  EXPECT_EQ(popup.anchor_x(), group->mapToScene(QPointF(0, 0)).x());
  EXPECT_EQ(prop(sort, "open_progress"), 0);
  EXPECT_EQ(prop(group, "open_progress"), 1);
  EXPECT_EQ(Page::find_in(popup_row(0), QStringLiteral("optionLabel"))->property("text"),
            "Ungrouped");
  EXPECT_EQ(Page::find_in(popup_row(1), QStringLiteral("optionLabel"))->property("text"),
            "Mod loader");
  page_->grab()
      .copy(QRect(1280 - 420, 0, 420, 260))
      .save(widget_gallery::screenshot_path("toolbar-group-open.png"));
  // The row reads "Mod loader" but reports the id "loader". This is the only call recorded so far,
  // so opening Sort and moving on to Group chose nothing.
  click(popup_row(1));
  EXPECT_EQ(take_calls(), std::vector<QString>{"set_group_mode loader"});

  // The current sort chosen again is still reported; the launch menu never is.
  click(sort);
  click(popup_row(0));
  EXPECT_EQ(take_calls(), std::vector<QString>{"set_sort name"});
  click(find("launchMenuButton"));
  click(popup_row(0));
  EXPECT_EQ(take_calls(), std::vector<QString>{"repair_and_launch"});
  // Another owner's choice (an account switcher's) reaches neither.
  popup.set_owner_id(QStringLiteral("account-switcher"));
  // "name" is also a valid sort id, so only the check on the owner can keep this choice from being
  // reported as a sort.
  popup.choose(QStringLiteral("name"));
  page_->settle();
  EXPECT_TRUE(take_calls().empty());
}

TEST_F(HeaderAndToolbar, DropdownTextsFollowTheBridge) {
  open();
  auto value = [&](const char* name) {
    return Page::find_in(find(name), QStringLiteral("dropdownValue"))->property("text").toString();
  };
  // An empty or unknown sort key is shown as "Play time". "loader" counts as unknown here because
  // it is a group mode, not a sort.
  const std::map<QString, QString> sorts = {
      {"name", "Name"},          {"version", "Version"}, {"lastplay", "Last played"},
      {"playtime", "Play time"}, {"", "Play time"},      {"loader", "Play time"}};
  for (const auto& [key, text] : sorts) {
    GameViewBridge::get().store_sort(key);
    EXPECT_EQ(value("sortDropdown"), text) << key.toStdString();
  }
  // An unknown group mode falls back to "Ungrouped", so "other" reads the same as "none".
  for (const auto& [key, text] : std::map<QString, QString>{
           {"loader", "Mod loader"}, {"none", "Ungrouped"}, {"other", "Ungrouped"}}) {
    GameViewBridge::get().store_group_mode(key);
    EXPECT_EQ(value("groupDropdown"), text) << key.toStdString();
  }
  // The shown choice is never cut short: each fits its value area.
  for (const char* name : {"sortDropdown", "groupDropdown"}) {
    QQuickItem* text = Page::find_in(find(name), QStringLiteral("dropdownValue"));
    EXPECT_FALSE(text->property("truncated").toBool()) << name;
  }
}

TEST_F(HeaderAndToolbar, SearchFieldRaisesEveryEdit) {
  // Set before open(), so the field has to pick up a filter that was already there when the page
  // was built.
  GameViewBridge::get().set_search_text(QStringLiteral("pack"));
  open();
  QQuickItem* input = find("searchInput");
  QQuickItem* hint = find("searchHint");
  EXPECT_EQ(input->property("text").toString(), "pack");  // the filter in force
  // Readable on the dark palettes too: the text takes the theme's colour.
  EXPECT_EQ(input->property("color").value<QColor>(),
            page_->global("Theme")->property("text").value<QColor>());
  EXPECT_FALSE(hint->isVisible());
  // Typed text starts where the hint stood, not after its width.
  EXPECT_EQ(rect_in(input, find("searchField")).x(), rect_in(hint, find("searchField")).x());
  // The field and the filter are both emptied so that typing starts from nothing. Emptying the
  // field from code must not count as an edit: the list of calls checked below begins with "search
  // a".
  input->setProperty("text", QString());
  GameViewBridge::get().set_search_text(QString());
  page_->settle();
  EXPECT_TRUE(hint->isVisible());

  // The click gives the field the focus that type() depends on.
  click(input);
  type("ab");
  QTest::keyClick(&page_->view(), Qt::Key_Backspace);
  QTest::keyClick(&page_->view(), Qt::Key_Backspace);
  // Deleting the last character is reported as well, with an empty text, which is how the filter
  // gets lifted.
  EXPECT_EQ(take_calls(), (std::vector<QString>{"search a", "search ab", "search a", "search "}));
  // Fills the field again for the accessibility checks below; the calls this raises are dropped.
  type("ab");
  take_calls();

  // Assistive technology reads an enabled, writable field and its text.
  QAccessibleInterface* field = nullptr;
  for (const auto& node : accessible_tree::nodes(accessible_tree::root(&page_->view()))) {
    // Matching on the object as well as the role makes sure it is this field and not some other
    // editable text in the window.
    if (node.role == QAccessible::EditableText && node.node->object() == input) field = node.node;
  }
  ASSERT_NE(field, nullptr);
  EXPECT_FALSE(field->state().disabled);
  EXPECT_FALSE(field->state().readOnly);
  EXPECT_EQ(field->text(QAccessible::Value), "ab");
  EXPECT_EQ(field->text(QAccessible::Name), "Search...");  // named by its hint
  // Accessibility is a switch for the whole process, so it is turned off again for the tests that
  // run later.
  QAccessible::setActive(false);
}

}  // namespace
