// An instance whose instance.toml does not load, in the real main window with
// the real game view and instance settings: listed with its reason, its
// header naming what failed, Launch and the settings refusing with a notice,
// and its folder deleted through the usual confirmation. A file that breaks
// after the list was read is told when the settings are asked for.

#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

#include "context/app_context.hpp"
#include "instance/instances.hpp"
#include "storage/paths.hpp"
#include "support/runtime/runtime.hpp"
#include "testing/fixtures.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/main_window.hpp"
#include "ui/overlays/instance_removal/instance_confirm_bridge.hpp"
#include "ui/overlays/instance_settings/instance_settings_bridge.hpp"
#include "ui/views/game/game_bridge.hpp"
#include "ui/wiring.hpp"
#include "widget_gallery.hpp"

namespace {

namespace fs = std::filesystem;
using ui::globals::GameViewBridge;
using widget_gallery::wait_for;

// Searches depth first along the visual tree (childItems, not QObject children), testing an item
// before its children. The first match wins, so a name that several cards share, such as
// "problemText", has to be looked up from the card itself and not from the window's content item.
// Gives nullptr when nothing matches; the starting item must not be null.
QQuickItem* find(QQuickItem* item, const QString& name) {
  if (item->objectName() == name) return item;
  for (auto* child : item->childItems())
    if (auto* found = find(child, name)) return found;
  return nullptr;
}

// Reads the rows the game view bridge holds at this moment, so callers poll it through wait_for.
// An unreadable instance is keyed "broken:" plus its folder name, as in "broken:Old world".
bool listed(const QString& row_key) {
  return std::ranges::any_of(GameViewBridge::get().instances().rows(),
                             [&](const auto& row) { return row.row_key == row_key; });
}

// The press goes to the window at the item's centre in scene coordinates, so whatever lies on top
// there receives it. That is why the tests let the picture come to rest before clicking something
// that moves or fades. A null item fails the test but returns from this helper alone; the caller
// carries on.
void click(QQuickWindow* window, QQuickItem* item) {
  ASSERT_NE(item, nullptr);
  QTest::mouseClick(window, Qt::LeftButton, {},
                    item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
}

// The scene rectangle of an item.
QRectF scene_rect(QQuickItem* item) {
  return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

class BrokenInstance : public ::testing::Test {
 protected:
  void SetUp() override {
    widget_gallery::app();
    // home_ is a member and so already constructed when SetUp builds the paths.
    paths_ = storage::launcher::build_paths_or_exit();
    ASSERT_TRUE(context::prepare_dirs(paths_));
    instance::InstanceConfig config;
    config.name = "Good";
    config.runtime.minecraft = "1.20.1";
    ASSERT_TRUE(instance::create_instance(paths_.instances_dir, config, "good"));
    good_text_ = pelmo_testing::read_file(paths_.instances_dir / "good" / "instance.toml");
    broken_text_ = good_text_;
    // The 23 characters are the length of the searched text "background_darkness = 0". The file
    // stays well-formed TOML and fails on the value 900 alone. If the key were not found, replace
    // would throw std::out_of_range and stop the set-up.
    broken_text_.replace(broken_text_.find("background_darkness = 0"), 23,
                         "background_darkness = 900");
    // The text is a copy of the good instance's file, so "Old world" occurs nowhere in it: a title
    // or notice showing that name took it from the folder.
    pelmo_testing::write_file(paths_.instances_dir / "Old world" / "instance.toml", broken_text_);
    // Gives the folder content besides its instance.toml, so the deletion has to remove nested
    // directories too.
    pelmo_testing::write_file(paths_.instances_dir / "Old world" / "saves" / "w" / "level.dat",
                              "x");
    app_ = context::build_app_context(paths_, shared::Endpoints{}, runtime_);
  }

  // Uses EXPECT because gtest's ASSERT macros need a function returning void. A failed load
  // returns nullptr, which the tests assert on. The controllers are wired before the window is
  // shown, and the waits then cover the listing and the entrance animation.
  QQuickWindow* open_window() {
    engine_ = std::make_unique<QQmlApplicationEngine>();
    auto window = ui::load_main_window(*engine_);
    EXPECT_TRUE(window.has_value());
    if (!window) return nullptr;
    QQuickWindow* w = *window;
    w->resize(1280, 720);
    controllers_ = std::make_unique<ui::Controllers>(
        ui::Wiring{w, *app_},
        std::vector<ui::Area>{ui::Area::Shell, ui::Area::Game, ui::Area::InstanceSettings,
                              ui::Area::InstanceRemoval});
    w->show();
    EXPECT_TRUE(widget_gallery::overlays_made(*w));
    EXPECT_TRUE(wait_for([] { return listed(QStringLiteral("broken:Old world")); }));
    EXPECT_TRUE(widget_gallery::entrance_done(*w));
    return w;
  }

  // Members are destroyed in reverse order: the controllers go before the engine that loaded their
  // window and before the context they refer to, the context before its runtime, and the home
  // last.
  pelmo_testing::TempHome home_;
  support::runtime::Runtime runtime_{2};
  storage::LauncherPaths paths_;
  std::unique_ptr<context::AppContext> app_;
  std::unique_ptr<QQmlApplicationEngine> engine_;
  std::unique_ptr<ui::Controllers> controllers_;
  std::string good_text_, broken_text_;
};

TEST_F(BrokenInstance, IsShownRefusesToRunAndCanBeDeleted) {
  auto& bridge = GameViewBridge::get();
  auto& notices = ui::globals::DataNotices::get();
  QQuickWindow* window = open_window();
  ASSERT_NE(window, nullptr);

  // Its card carries the marker and the start of its reason.
  click(window, find(window->contentItem(), QStringLiteral("card_Old world")));
  ASSERT_TRUE(bridge.current_broken());
  QQuickItem* card = find(window->contentItem(), QStringLiteral("card_Old world"));
  ASSERT_NE(card, nullptr);
  QQuickItem* problem = find(card, QStringLiteral("problemText"));
  ASSERT_NE(problem, nullptr);
  EXPECT_TRUE(problem->isVisible());
  EXPECT_EQ(problem->property("text").toString(), bridge.broken_reason());
  EXPECT_TRUE(bridge.broken_reason().contains(QStringLiteral("`background_darkness` at line")))
      << bridge.broken_reason().toStdString();
  EXPECT_FALSE(find(card, QStringLiteral("lastPlayed"))->isVisible());

  // The header names the folder and gives the whole reason, wrapped above the buttons.
  QQuickItem* title = find(window->contentItem(), QStringLiteral("headerTitle"));
  QQuickItem* reason = find(window->contentItem(), QStringLiteral("brokenReason"));
  QQuickItem* actions = find(window->contentItem(), QStringLiteral("actionsSection"));
  ASSERT_NE(reason, nullptr);
  // Visible alone is not enough, since the text can still be fading in; full opacity marks the end
  // of that.
  ASSERT_TRUE(wait_for([&] { return reason->isVisible() && reason->opacity() == 1; }));
  // The column places its sections when the next frame is prepared, after the
  // reason took its lines.
  ASSERT_TRUE(widget_gallery::picture_at_rest(*window));
  EXPECT_EQ(title->property("text").toString(), QStringLiteral("Old world"));
  EXPECT_EQ(reason->property("text").toString(), bridge.broken_reason());
  EXPECT_LE(reason->width(), 408);
  // More than one line shows that the reason was wrapped at the width limit and not cut to a
  // single line.
  EXPECT_GT(reason->property("lineCount").toInt(), 1);
  // Compared in scene coordinates, which hold whatever parents the two items have.
  EXPECT_LE(scene_rect(reason).bottom(), scene_rect(actions).top());
  EXPECT_FALSE(find(window->contentItem(), QStringLiteral("infoRow"))->isVisible());
  window->grabWindow().save(widget_gallery::screenshot_path("game-broken-instance.png"));

  // Launch does not start: the notice says why.
  click(window, find(window->contentItem(), QStringLiteral("launchButton")));
  EXPECT_EQ(ui::globals::NavigationState::get().current_view(), QStringLiteral("game"));
  ASSERT_TRUE(notices.text().contains(QStringLiteral("“Old world”")));
  EXPECT_TRUE(notices.text().contains(bridge.broken_reason()));
  ASSERT_TRUE(widget_gallery::picture_at_rest(*window));
  window->grabWindow().save(widget_gallery::screenshot_path("game-broken-instance-notice.png"));
  click(window, find(window->contentItem(), QStringLiteral("dataNoticeButton")));
  // The notice has to be gone before the settings are tried, or its old text would satisfy the
  // check for a new one below.
  ASSERT_TRUE(wait_for([&] { return notices.text().isEmpty(); }));

  // The settings do not open on it either.
  click(window, find(window->contentItem(), QStringLiteral("circle_settings")));
  EXPECT_FALSE(ui::globals::InstanceSettingsBridge::get().open());
  EXPECT_FALSE(notices.text().isEmpty());
  notices.dismiss();

  // Its trash asks with the folder's name; confirmed, the folder goes with all it held.
  ASSERT_TRUE(widget_gallery::picture_at_rest(*window));
  click(window, find(window->contentItem(), QStringLiteral("circle_delete")));
  auto& confirm = ui::globals::InstanceConfirmBridge::get();
  ASSERT_TRUE(wait_for([] { return ui::globals::DialogFlags::get().instance_confirm_open(); }));
  EXPECT_TRUE(confirm.unreadable());
  EXPECT_EQ(confirm.instance_name(), QStringLiteral("Old world"));
  EXPECT_EQ(confirm.instance_id(), QStringLiteral("Old world"));
  ASSERT_TRUE(widget_gallery::picture_at_rest(*window));
  window->grabWindow().save(widget_gallery::screenshot_path("game-broken-instance-delete.png"));
  EXPECT_EQ(pelmo_testing::read_file(paths_.instances_dir / "Old world" / "instance.toml"),
            broken_text_);  // asking changed nothing
  // Confirms through the bridge, not by a click. The row may leave the list later, hence the wait;
  // by then the folder must already be gone.
  confirm.confirm();
  ASSERT_TRUE(wait_for([] { return !listed(QStringLiteral("broken:Old world")); }));
  EXPECT_FALSE(fs::exists(paths_.instances_dir / "Old world"));
  EXPECT_EQ(pelmo_testing::read_file(paths_.instances_dir / "good" / "instance.toml"), good_text_);
}

TEST_F(BrokenInstance, AFileThatBreaksAfterTheListingIsToldWhenItsSettingsAreAsked) {
  auto& bridge = GameViewBridge::get();
  QQuickWindow* window = open_window();
  ASSERT_NE(window, nullptr);
  // Selected while its file is still valid, so the bridge holds it as a normal instance when the
  // file changes underneath.
  bridge.select_instance(QStringLiteral("good"));
  ASSERT_TRUE(bridge.has_current_instance());
  // A key without a value is a syntax error, unlike the out-of-range value in the other test.
  pelmo_testing::write_file(paths_.instances_dir / "good" / "instance.toml", "name = ");

  bridge.open_instance_settings();
  auto& notices = ui::globals::DataNotices::get();
  ASSERT_TRUE(wait_for([&] { return !notices.text().isEmpty(); }));
  EXPECT_TRUE(notices.text().contains(QStringLiteral("“good”")));
  EXPECT_FALSE(ui::globals::InstanceSettingsBridge::get().open());
  // The list reads the folder again and marks it.
  ASSERT_TRUE(wait_for([] { return listed(QStringLiteral("broken:good")); }));
  EXPECT_TRUE(bridge.current_broken());
  // Neither the failed opening nor the new listing may rewrite the user's file, for instance with
  // defaults.
  EXPECT_EQ(pelmo_testing::read_file(paths_.instances_dir / "good" / "instance.toml"), "name = ");
  // The notices object is reached through a static get(), so text left in it could show up in a
  // later test of the same process.
  notices.dismiss();
}

}  // namespace
