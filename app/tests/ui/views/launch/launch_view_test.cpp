// The launch view's markup over LaunchProgressBridge values as the controller
// sets them: the column's geometry, the failed look, the cancel button, the
// translated texts, and screenshots of each state for review.

#include <gtest/gtest.h>

#include <QAccessible>

#include "accessible_tree.hpp"
#include "ui/components/account_avatar/account_avatar.hpp"
#include "ui/components/account_avatar/account_avatar_bridge.hpp"
#include "ui/text/catalogue.hpp"
#include "ui/views/launch/launch_bridge.hpp"
#include "widget_gallery.hpp"

namespace {

using ui::globals::LaunchProgressBridge;
using widget_gallery::Page;

// The launch page is tested here without its controller: a test writes the singleton bridge, opens
// the page on it, then reads geometry, texts and the two callback counters. The bridge outlives a
// test, so SetUp writes the values again and a test changes only what differs.
class LaunchViewMarkup : public ::testing::Test {
 protected:
  void SetUp() override {
    widget_gallery::app();
    ui::globals::AvatarImageBridge::get().on_round_corners(
        [](QImage image, double radius, double size) {
          return ui::components::account_avatar::round_corners(image, static_cast<float>(radius),
                                                               static_cast<float>(size));
        });
    auto& b = bridge();
    // Both callbacks hold this fixture by pointer while the bridge lives on, so TearDown has to
    // take them out again.
    b.on_start_launch([this] { ++starts_; });
    b.on_cancel_launch([this] { ++cancels_; });
    // An attempt as the controller shows it once the instance is read.
    b.set_has_instance(true);
    b.set_instance_name(QStringLiteral("Fabric Pack"));
    b.set_minecraft_version(QStringLiteral("1.20.1"));
    b.set_has_mod_loader(true);
    b.set_loader_name(QStringLiteral("Fabric"));
    b.set_loader_version(QStringLiteral("0.15.11"));
    const account::Account steve = account::OfflineAccount{"Steve", {}, std::nullopt};
    b.set_has_account(true);
    b.set_account_kind(QStringLiteral("Offline"));
    b.set_player_name(QStringLiteral("Steve"));
    b.set_account_avatar(
        ui::components::account_avatar::avatar_for_account(&steve, 48).value_or(QImage()));
    b.set_failed(false);
    b.set_error_message(QString());
    b.set_stage(QStringLiteral("preparing"));
    b.set_stage_subject(QString());
    b.set_done_text(QString());
    b.set_total_text(QString());
    b.set_detail_text(QString());
    b.set_done(0);
    b.set_total(0);
    b.set_indeterminate(true);
    b.set_game_launched(false);
  }
  // The page goes first, so nothing on screen reacts to the clean-up. No page engine is left to
  // pass after that, hence the null engine for the catalogue.
  void TearDown() override {
    page_.reset();
    (void)ui::text::install_catalogue(nullptr, QString());
    bridge().on_start_launch(nullptr);
    bridge().on_cancel_launch(nullptr);
  }

  LaunchProgressBridge& bridge() { return LaunchProgressBridge::get(); }
  // Returning a reference rules out the fatal ASSERT macros, which need a void function, so
  // failures are recorded and the test goes on. The new page is built before the assignment
  // destroys the old one; a test that wants the old one gone first resets page_ itself.
  Page& open() {
    page_ = std::make_unique<Page>(QStringLiteral("LaunchViewPage.qml"));
    EXPECT_TRUE(page_->errors().isEmpty()) << page_->errors().toStdString();
    EXPECT_TRUE(page_->show());
    page_->settle();
    return *page_;
  }
  // Needs an open page. An absent name is recorded as a failure and comes back as null, so a
  // caller that may meet one has to check before using it.
  QQuickItem* find(const char* name) {
    QQuickItem* item = page_->find(name);
    EXPECT_NE(item, nullptr) << name;
    return item;
  }
  QString text(const char* name) { return find(name)->property("text").toString(); }
  // Once the panel's height and colours have come to rest.
  void wait_and_shot(const char* name) {
    ASSERT_TRUE(widget_gallery::picture_at_rest(page_->view()));
    page_->grab().save(widget_gallery::screenshot_path(name));
  }
  // A failure, in the dark and the light scheme.
  void failure_shots(const char* name) {
    // The temporary string lives until the end of the full statement, so the pointer from c_str()
    // stays valid for the whole call.
    wait_and_shot((std::string(name) + ".png").c_str());
    EXPECT_TRUE(
        widget_gallery::save_light_shot(page_->view(), (std::string(name) + "-latte.png").c_str()));
  }
  // Only the top-left corner is mapped; the size is the item's own. The result is right only while
  // neither item is scaled or rotated relative to the other.
  static QRectF rect_in(QQuickItem* item, QQuickItem* in) {
    return QRectF(item->mapToItem(in, QPointF(0, 0)), item->size());
  }

  std::unique_ptr<Page> page_;
  int starts_ = 0;
  int cancels_ = 0;
};

TEST_F(LaunchViewMarkup, PreparingColumnIsCentredAndStartsOnce) {
  open();
  EXPECT_EQ(starts_, 1);  // once per creation
  QQuickItem* column = find("launchContent");
  EXPECT_EQ(column->height(), 344);
  // The column is placed in an area of 1000 x 556: (556 - 344) / 2 is 106, and it sits 16 px above
  // that, at y 90.
  EXPECT_EQ(column->y(), (556 - 344) / 2 - 16);
  EXPECT_EQ(column->x(), std::round((1000 - column->width()) / 2));
  QQuickItem* panel = find("launchStatusPanel");
  // The heights and gaps above the panel add up to 148, so at 58 px high it ends at 206. The
  // cancel button, 30 px high and ending at 344, begins at 314.
  EXPECT_EQ(rect_in(panel, column),
            QRectF((column->width() - 340) / 2, 52 + 16 + 32 + 16 + 16 + 16, 340, 58));
  // Across, 32 + 276 + 32 fills the panel's 340 px. Down, the text takes 16 to 30 and the bar 40
  // to 42, which leaves 16 px below and makes up the 58.
  EXPECT_EQ(rect_in(find("launchStage"), panel), QRectF(32, 16, 276, 14));
  EXPECT_EQ(rect_in(find("launchProgressBar"), panel), QRectF(32, 40, 276, 2));
  QQuickItem* cancel = find("cancelLaunchButton");
  EXPECT_EQ(rect_in(cancel, column).bottomRight().y(), 344);
  EXPECT_EQ(cancel->size(), QSizeF(240, 30));
  EXPECT_EQ(text("launchStage"), "Preparing");
  EXPECT_EQ(text("launchVersion"), "Minecraft 1.20.1");
  EXPECT_EQ(text("launchLoader"), "Fabric 0.15.11");
  EXPECT_EQ(text("launchAccountKind"), "Offline");
  EXPECT_EQ(text("launchPlayerName"), "Steve");
  wait_and_shot("launch-preparing.png");

  // Every text reports what it shows; the cancel control, which looks like a
  // link, is the one button, and a reader's press cancels.
  auto nodes = accessible_tree::nodes(accessible_tree::root(&page_->view()));
  QStringList labels, buttons;
  for (const auto& node : nodes) {
    if (node.role == QAccessible::Button) buttons << node.name;
    if (node.role == QAccessible::StaticText) labels << node.name;
  }
  EXPECT_EQ(buttons, QStringList{QStringLiteral("Cancel launch")});
  QAccessibleInterface* button = accessible_tree::find(accessible_tree::root(&page_->view()),
                                                       QAccessible::Button, "Cancel launch");
  ASSERT_NE(button, nullptr);
  // The counter is read straight after this with no event loop run between, so the press has to
  // reach the callback within the call.
  button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(cancels_, 1);
  // Accessibility is on or off for the whole process, so it is turned off before the next page
  // opens. The labels were copied out above and remain usable.
  QAccessible::setActive(false);
  for (const char* shown : {"Fabric Pack", "Minecraft 1.20.1", "Fabric 0.15.11", "Preparing",
                            "Auth service", "Offline", "Profile name", "Steve", "Cancel launch"}) {
    EXPECT_TRUE(labels.contains(QString::fromUtf8(shown))) << shown;
  }

  // The counter going from 1 to 2 shows that a new page starts a launch by itself, even with the
  // bridge values unchanged.
  page_.reset();
  open();
  EXPECT_EQ(starts_, 2);
}

TEST_F(LaunchViewMarkup, DownloadingShowsCountsAndAFillingBar) {
  bridge().set_has_mod_loader(false);
  bridge().set_stage(QStringLiteral("download-files"));
  bridge().set_done_text(QStringLiteral("12.0 MB"));
  bridge().set_total_text(QStringLiteral("340 MB"));
  bridge().set_done(12);
  bridge().set_total(340);
  bridge().set_indeterminate(false);
  open();
  EXPECT_EQ(text("launchStage"), "Downloading game files 12.0 MB / 340 MB");
  EXPECT_FALSE(find("launchLoader")->isVisible());
  // The version row alone is centred in the column.
  QQuickItem* version = find("launchVersion");
  EXPECT_NEAR(rect_in(version, find("launchContent")).center().x(),
              find("launchContent")->width() / 2, 1);
  wait_and_shot("launch-downloading.png");
}

TEST_F(LaunchViewMarkup, FailedPanelIsRedWithoutBarAndCancelGoesBack) {
  open();
  bridge().set_failed(true);
  bridge().set_stage(QStringLiteral("error"));
  bridge().set_error_message(QStringLiteral("Download failed"));
  // The checks below need the finished layout, and this call waits until the picture is at rest,
  // so it comes before them.
  failure_shots("launch-failed");
  QQuickItem* panel = find("launchStatusPanel");
  // One line of 14 px with 18 px above and below gives 50.
  EXPECT_EQ(panel->height(), 50);
  EXPECT_EQ(panel->property("border").value<QObject*>()->property("width").toInt(), 2);
  EXPECT_FALSE(find("launchProgressBar")->isVisible());
  EXPECT_EQ(rect_in(find("launchStage"), panel).y(), 18);
  // The panel shrinks from 58 to 50 and the column by the same 8, from 344 to 336.
  EXPECT_EQ(find("launchContent")->height(), 336);
  EXPECT_EQ(text("launchStage"), "Error: Download failed");
  QQuickItem* cancel = find("cancelLaunchButton");
  // (120, 15) is the middle of the 240 x 30 button, mapped to scene coordinates because the click
  // is sent to the window.
  QTest::mouseClick(&page_->view(), Qt::LeftButton, {},
                    cancel->mapToScene(QPointF(120, 15)).toPoint());
  EXPECT_EQ(cancels_, 1);
}

// The counted stage keeps both figures in the languages whose sentence is long,
// and a failure's message is read whole however long it is.
TEST_F(LaunchViewMarkup, CountsAndLongFailuresAreReadWhole) {
  open();
  ASSERT_TRUE(ui::text::install_catalogue(page_->engine(), QStringLiteral("de_DE")));
  bridge().set_stage(QStringLiteral("download-files"));
  bridge().set_done_text(QStringLiteral("12.0 MB"));
  bridge().set_total_text(QStringLiteral("340.0 MB"));
  bridge().set_indeterminate(false);
  page_->settle();
  QQuickItem* stage = find("launchStage");
  EXPECT_TRUE(text("launchStage").endsWith("12.0 MB / 340.0 MB"))
      << text("launchStage").toStdString();
  // Too long for the line even in a smaller face: words go from the middle,
  // never the counts at its end.
  EXPECT_GE(stage->property("font").value<QFont>().pixelSize(), 11);
  // The text property holds the full sentence even when the line is elided, so the ending checked
  // above does not show which words stay visible; the elide mode tells that.
  EXPECT_EQ(stage->property("elide").toInt(), Qt::ElideMiddle);
  EXPECT_EQ(stage->height(), 14);
  wait_and_shot("launch-counted-de.png");

  (void)ui::text::install_catalogue(page_->engine(), QString());
  const QString reason = QStringLiteral(
      "Connection failed: Could not resolve host: piston-meta.example.net while fetching "
      "https://piston-meta.example.net/mc/game/version_manifest_v2.json");
  bridge().set_failed(true);
  bridge().set_stage(QStringLiteral("error"));
  bridge().set_error_message(reason);
  // The panel grows by just what the text gains over one 14 px line: a text 42 px high needs a
  // panel of 78. Both heights are read again at each try, as they may still be changing. A single
  // line would meet the equation too, at 50, so the line count is checked next.
  QTRY_VERIFY_WITH_TIMEOUT(find("launchStatusPanel")->height() == 50 + stage->height() - 14, 10000);
  EXPECT_GT(stage->property("lineCount").toInt(), 1);
  EXPECT_FALSE(stage->property("truncated").toBool());
  EXPECT_EQ(text("launchStage"), "Error: " + reason);
  // The text stays inside the panel's border.
  QQuickItem* panel = find("launchStatusPanel");
  EXPECT_LE(rect_in(stage, panel).bottom(), panel->height() - 2);
  failure_shots("launch-failed-long");
}

TEST_F(LaunchViewMarkup, FailureWithoutAnInstanceStillOffersCancel) {
  // Nothing shows before the controller's reset arrives on a first launch.
  bridge().set_has_instance(false);
  bridge().set_instance_name(QString());
  bridge().set_minecraft_version(QString());
  bridge().set_has_mod_loader(false);
  open();
  // With no instance the whole column is hidden, and with it the cancel button; the failure below
  // has to bring both back.
  EXPECT_FALSE(find("launchContent")->isVisible());
  bridge().set_failed(true);
  bridge().set_stage(QStringLiteral("error"));
  bridge().set_error_message(QStringLiteral("currentInstance is null"));
  failure_shots("launch-failed-no-instance");
  EXPECT_TRUE(find("launchContent")->isVisible());
  EXPECT_EQ(text("launchStage"), "Error: currentInstance is null");
  EXPECT_EQ(text("launchTitle"), "");
  EXPECT_EQ(text("launchVersion"), "");
  QQuickItem* cancel = find("cancelLaunchButton");
  QTest::mouseClick(&page_->view(), Qt::LeftButton, {},
                    cancel->mapToScene(QPointF(120, 15)).toPoint());
  EXPECT_EQ(cancels_, 1);
}

TEST_F(LaunchViewMarkup, WithoutAnAccountTheBadgeDimsAndTheValuesEmpty) {
  bridge().set_has_account(false);
  bridge().set_account_kind(QString());
  bridge().set_player_name(QString());
  bridge().set_account_avatar(QImage());
  open();
  EXPECT_EQ(text("launchAccountKind"), "");
  EXPECT_EQ(text("launchPlayerName"), "");
  wait_and_shot("launch-no-account.png");
}

TEST_F(LaunchViewMarkup, LaunchedGameDimsCancelAndIgnoresIt) {
  bridge().set_stage(QStringLiteral("wait-for-launch"));
  bridge().set_game_launched(true);
  open();
  QQuickItem* cancel = find("cancelLaunchButton");
  EXPECT_EQ(cancel->opacity(), 0.5);
  const QPoint centre = cancel->mapToScene(QPointF(120, 15)).toPoint();
  // The pointer is moved onto the button first, so that a hover look would have its cause before
  // the colour is checked below.
  QTest::mouseMove(&page_->view(), centre);
  QTest::mouseClick(&page_->view(), Qt::LeftButton, {}, centre);
  EXPECT_EQ(cancels_, 0);
  // A reader's press does nothing either, and the button reads as disabled.
  QAccessibleInterface* button = accessible_tree::find(accessible_tree::root(&page_->view()),
                                                       QAccessible::Button, "Cancel launch");
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->state().disabled);
  button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(cancels_, 0);
  QAccessible::setActive(false);
  // A hover or press colour may fade in, so the test waits before reading it; read at once, the
  // old colour could still pass.
  QTest::qWait(250);
  EXPECT_EQ(find("cancelLaunchBody")->property("color").value<QColor>(),
            page_->global("Theme")->property("surface0").value<QColor>());
  EXPECT_EQ(text("launchStage"), "Waiting for game process to start");
}

TEST_F(LaunchViewMarkup, GermanAndChineseTexts) {
  open();
  ASSERT_TRUE(ui::text::install_catalogue(page_->engine(), QStringLiteral("de_DE")));
  bridge().set_stage(QStringLiteral("download-java"));
  bridge().set_done_text(QStringLiteral("12.0 MB"));
  bridge().set_total_text(QStringLiteral("40.0 MB"));
  bridge().set_indeterminate(false);
  bridge().set_done(12);
  bridge().set_total(40);
  page_->settle();
  EXPECT_EQ(text("cancelLaunchLabel"), "Start abbrechen");
  wait_and_shot("launch-de.png");

  ASSERT_TRUE(ui::text::install_catalogue(page_->engine(), QStringLiteral("zh_CN")));
  bridge().set_failed(true);
  bridge().set_stage(QStringLiteral("error"));
  bridge().set_error_message(QStringLiteral("No supported java runtime"));
  page_->settle();
  EXPECT_EQ(text("cancelLaunchLabel"), "取消启动");
  // The prefix and its full-width colon are the translation; the message itself is passed through
  // as it was set.
  EXPECT_EQ(text("launchStage"), "错误：No supported java runtime");
  EXPECT_EQ(text("launchVersion"), "Minecraft 1.20.1");  // never translated
  wait_and_shot("launch-zh-cn.png");
}

}  // namespace
