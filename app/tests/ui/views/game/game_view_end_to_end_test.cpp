// The game view in the real main window over real instance directories: the
// list grouped and re-sorted with its rows sliding, a card click that selects
// and centres, a restart that restores the view, and Launch, which installs
// the tiny game from a fake vendor on loopback, runs it on the real JVM and
// comes back to the list.

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>
#include <set>
#include <string>

#include "account/stores.hpp"
#include "context/app_context.hpp"
#include "context/settings_store.hpp"
#include "instance/instances.hpp"
#include "storage/paths.hpp"
#include "support/runtime/runtime.hpp"
#include "testing/fake_game_server.hpp"
#include "testing/fixtures.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/main_window.hpp"
#include "ui/overlays/account_view/account_view_bridge.hpp"
#include "ui/overlays/account_view/controller.hpp"
#include "ui/views/game/controller.hpp"
#include "ui/views/game/game_bridge.hpp"
#include "ui/views/launch/launch_bridge.hpp"
#include "ui/wiring.hpp"
#include "version/manifest.hpp"
#include "widget_gallery.hpp"

// Named, not anonymous: the tests compile in batches, and this file's helpers
// share names with a neighbour's.
namespace game_view_end_to_end_test {

namespace fs = std::filesystem;
using pelmo_testing::FakeGameServer;
using ui::globals::GameViewBridge;

using widget_gallery::wait_for;

QQuickItem* find(QQuickItem* item, const QString& name) {
  if (item->objectName() == name) return item;
  for (auto* child : item->childItems())
    if (auto* found = find(child, name)) return found;
  return nullptr;
}

// The instance keys of the list, top to bottom, and the group headers as "#key".
QStringList listed() {
  QStringList out;
  for (const auto& row : GameViewBridge::get().instances().rows()) {
    out << (row.kind == QLatin1String("group") ? QStringLiteral("#") + row.key : row.key);
  }
  return out;
}

class GameViewEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    widget_gallery::app();
    paths_ = storage::launcher::build_paths_or_exit();
    ASSERT_TRUE(context::prepare_dirs(paths_));
    create("fabric-pack", "Zinc", instance::ModLoaderType::Fabric, false);
    create("forge-pack", "Copper", instance::ModLoaderType::Forge, false);
    create("tiny", "Tiny", std::nullopt, true);
    shared::Endpoints endpoints;
    endpoints.version_meta = endpoints.libraries = endpoints.assets = endpoints.authlib_injector =
        endpoints.version_objects = server_.base_url();
    app_ = context::build_app_context(paths_, endpoints, runtime_);
    ASSERT_TRUE(app_->settings->update([](config::Config& settings) {
      settings.current_account = account::OfflineAccount{"Steve", {}, std::nullopt};
      settings.launch.auto_memory = false;
      settings.launch.max_memory = 256;
    }));
  }

  void create(const char* id, const char* name, std::optional<instance::ModLoaderType> loader,
              bool starred) {
    instance::InstanceConfig config;
    config.name = name;
    config.runtime.minecraft = FakeGameServer::kVersionId;
    config.runtime.mod_loader_type = loader;
    if (loader) config.runtime.mod_loader_version = "1.0.0";
    if (starred) config.group = std::vector<std::string>{"starred"};
    ASSERT_TRUE(instance::create_instance(paths_.instances_dir, config, id));
  }

  // A window as the program builds it, with the controllers this view talks to.
  QQuickWindow* open_window() {
    engine_ = std::make_unique<QQmlApplicationEngine>();
    auto window = ui::load_main_window(*engine_);
    EXPECT_TRUE(window.has_value());
    if (!window) return nullptr;
    QQuickWindow* w = *window;
    w->resize(1280, 720);
    controllers_.reset();
    controllers_ = std::make_unique<ui::Controllers>(
        ui::Wiring{w, *app_},
        std::vector<ui::Area>{ui::Area::Shell, ui::Area::AccountAvatar, ui::Area::Game,
                              ui::Area::Launch, ui::Area::AccountView});
    w->show();
    EXPECT_TRUE(widget_gallery::overlays_made(*w));
    EXPECT_TRUE(wait_for([] { return GameViewBridge::get().instances().rowCount() >= 4; }));
    EXPECT_TRUE(widget_gallery::entrance_done(*w));
    return w;
  }

  pelmo_testing::TempHome home_;
  version::FreshManifestCopy fresh_manifest_;  // the process keeps one copy
  FakeGameServer server_;
  support::runtime::Runtime runtime_{2};
  storage::LauncherPaths paths_;
  std::unique_ptr<context::AppContext> app_;
  std::unique_ptr<QQmlApplicationEngine> engine_;
  std::unique_ptr<ui::Controllers> controllers_;
};

TEST_F(GameViewEndToEnd, ListsSortsSelectsRestoresAndLaunches) {
  auto& bridge = GameViewBridge::get();
  QQuickWindow* window = open_window();
  ASSERT_NE(window, nullptr);
  // The starred instance is listed under its own group and again in the list.
  EXPECT_TRUE(listed().startsWith(QStringLiteral("#starred"))) << listed().join(' ').toStdString();
  EXPECT_EQ(listed().count(QStringLiteral("tiny")), 2);

  {
    // Sorted by name and grouped by loader: the rows move, sliding to their
    // places (on a clock of the test's, so that the slide is seen however busy
    // the machine is).
    widget_gallery::ManualClock clock;
    bridge.set_sort(QStringLiteral("name"));
    // The new order comes from listing the folder again on the runtime; the
    // bridge shows the sort once that listing is in.
    ASSERT_TRUE(wait_for([&] { return bridge.sort() == QLatin1String("name"); }));
    bridge.set_group_mode(QStringLiteral("loader"));
    // Rows new to the list are revealed a moment after they are added.
    ASSERT_TRUE(wait_for([&] {
      return std::ranges::all_of(bridge.instances().rows(),
                                 [](const auto& row) { return row.visible; });
    }));
    QStringList order = listed();
    EXPECT_LT(order.indexOf(QStringLiteral("#fabric")),
              order.indexOf(QStringLiteral("fabric-pack")));
    EXPECT_LT(order.indexOf(QStringLiteral("#forge")), order.indexOf(QStringLiteral("forge-pack")));
    QQuickItem* zinc = find(window->contentItem(), QStringLiteral("entry_instance_fabric-pack"));
    ASSERT_NE(zinc, nullptr);
    const double goal = [&] {
      for (const auto& row : bridge.instances().rows())
        if (row.key == QLatin1String("fabric-pack") && row.kind != QLatin1String("group"))
          return double(row.y);
      return -1.0;
    }();
    clock.advance_by(60);
    window->grabWindow();
    EXPECT_NE(zinc->y(), goal) << "the row jumped instead of sliding";
    clock.advance_by(2000);
    window->grabWindow();
    EXPECT_EQ(zinc->y(), goal);
  }

  // A click on a card selects it and brings it to the middle of the list.
  QQuickItem* copper = find(window->contentItem(), QStringLiteral("card_forge-pack"));
  ASSERT_NE(copper, nullptr);
  QPointF at = copper->mapToScene(QPointF(copper->width() / 2, copper->height() / 2));
  QTest::mouseClick(window, Qt::LeftButton, {}, at.toPoint());
  EXPECT_EQ(bridge.current_instance_id(), QStringLiteral("forge-pack"));
  QQuickItem* view = find(window->contentItem(), QStringLiteral("gameView"));
  ASSERT_NE(view, nullptr);
  const double centred =
      std::clamp(bridge.list_scroll_target() + bridge.list_scroll_offset() / 2 - view->height() / 2,
                 0.0, std::max(bridge.list_content_height() - view->height(), 0.0));
  EXPECT_TRUE(wait_for(
      [&] { return std::abs(view->property("list_scroll").toDouble() - centred) <= 0.5; }, 30000));

  // A restart: a new window and controller read the saved view back.
  engine_.reset();
  bridge.store_sort(QStringLiteral("playtime"));
  bridge.store_group_mode(QStringLiteral("none"));
  bridge.set_current_instance_id({});
  window = open_window();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(bridge.sort(), QStringLiteral("name"));
  EXPECT_EQ(bridge.group_mode(), QStringLiteral("loader"));
  EXPECT_EQ(bridge.current_instance_id(), QStringLiteral("forge-pack"));

  // Launch: the launch view installs and starts the tiny game, then the list returns.
  QQuickItem* tiny = find(window->contentItem(), QStringLiteral("card_tiny"));
  ASSERT_NE(tiny, nullptr);
  at = tiny->mapToScene(QPointF(tiny->width() / 2, tiny->height() / 2));
  QTest::mouseClick(window, Qt::LeftButton, {}, at.toPoint());
  ASSERT_EQ(bridge.current_instance_id(), QStringLiteral("tiny"));
  auto& navigation = ui::globals::NavigationState::get();
  QQuickItem* launch = find(window->contentItem(), QStringLiteral("launchButton"));
  ASSERT_NE(launch, nullptr);
  QTest::mouseClick(
      window, Qt::LeftButton, {},
      launch->mapToScene(QPointF(launch->width() / 2, launch->height() / 2)).toPoint());
  EXPECT_EQ(navigation.current_view(), QStringLiteral("launch"));
  ASSERT_TRUE(wait_for([&] { return navigation.current_view() == QLatin1String("game"); }, 180000))
      << ui::globals::LaunchProgressBridge::get().error_message().toStdString();
  EXPECT_FALSE(ui::globals::LaunchProgressBridge::get().failed());
  EXPECT_TRUE(fs::exists(paths_.instances_dir / "tiny" / ".install.lock"));
  EXPECT_TRUE(wait_for([] { return GameViewBridge::get().instances().rowCount() >= 4; }));
}

TEST_F(GameViewEndToEnd, AnAddedAccountReachesTheSwitcherAndTheOpenAccountView) {
  ASSERT_NE(open_window(), nullptr);
  auto& game = GameViewBridge::get();
  auto& account_view = ui::globals::AccountViewBridge::get();
  game.open_account_view();
  EXPECT_FALSE(account_view.has_account());

  const account::stores::Stores stores(paths_.accounts_dir);
  ASSERT_TRUE(stores.ensure_dir());
  ASSERT_TRUE(stores.add(account::OfflineAccount{"Alex", {}, std::nullopt}));
  controllers_->selection().account_added();

  EXPECT_TRUE(wait_for([&] {
    return std::ranges::any_of(game.accounts().rows(),
                               [](const auto& row) { return row.label == "Alex"; });
  }));
  EXPECT_TRUE(account_view.has_account());
}

// With accounts stored there is always a current one: settings that hold none
// take the first stored one, and deleting the current one makes the next current.
TEST_F(GameViewEndToEnd, StoredAccountsAlwaysHaveACurrentOne) {
  ASSERT_TRUE(app_->settings->update([](config::Config& s) { s.current_account.reset(); }));
  const account::OfflineAccount alex{"Alex", uuid::Uuid::random_v4(), std::nullopt};
  const account::OfflineAccount bob{"Bob", uuid::Uuid::random_v4(), std::nullopt};
  ASSERT_TRUE(
      account::stores::Stores(paths_.accounts_dir).save<account::OfflineAccount>({alex, bob}));
  ASSERT_NE(open_window(), nullptr);
  auto& game = GameViewBridge::get();
  ASSERT_TRUE(wait_for([&] { return game.has_account(); }));
  EXPECT_EQ(game.player_name(), "Alex");
  EXPECT_EQ(game.accounts().rowCount(), 2);
  context::SettingsStore saved(app_->settings->file());
  ASSERT_TRUE(saved.load());
  EXPECT_EQ(saved.get().current_account, account::Account(alex));

  game.open_account_view();
  auto& confirm = ui::globals::DeleteAccountConfirmBridge::get();
  ui::globals::AccountViewBridge::get().delete_account_requested();
  ASSERT_EQ(confirm.account_name(), "Alex");
  confirm.confirm();
  ASSERT_TRUE(wait_for([&] { return game.player_name() == "Bob"; }));
  EXPECT_TRUE(game.has_account());
  EXPECT_EQ(app_->settings->get().current_account, account::Account(bob));
  EXPECT_TRUE(wait_for([&] { return game.accounts().rowCount() == 1; }));
}

// A store file that does not read is kept beside itself and the window says
// where; what was stored beside it is still there.
TEST_F(GameViewEndToEnd, ABrokenAccountStoreIsKeptAndTheWindowSaysWhere) {
  const std::string broken = R"([{"name": "Alex", "uuid": )";
  const account::OfflineAccount current{"Steve", {}, std::nullopt};
  fs::create_directories(paths_.accounts_dir);
  pelmo_testing::write_file(paths_.accounts_dir / "offline.json", broken);
  auto* window = open_window();
  ASSERT_NE(window, nullptr);
  auto& notices = ui::globals::DataNotices::get();
  ASSERT_TRUE(wait_for([&] { return !notices.text().isEmpty(); }));
  std::vector<fs::path> kept;
  for (const auto& entry : fs::directory_iterator(paths_.accounts_dir)) {
    if (entry.path().filename().string().starts_with("offline.json.broken-"))
      kept.push_back(entry.path());
  }
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(pelmo_testing::read_file(kept[0]), broken);
  const QString text = notices.text();
  EXPECT_TRUE(
      text.startsWith("The stored accounts in " +
                      QString::fromStdString((paths_.accounts_dir / "offline.json").string()) +
                      " could not be read (parse error"))
      << text.toStdString();
  EXPECT_TRUE(
      text.endsWith("The file was kept as " + QString::fromStdString(kept[0].string()) + "."))
      << text.toStdString();
  EXPECT_FALSE(text.contains("Alex"));  // nothing of the file's own text
  ASSERT_TRUE(wait_for([&] { return find(window->contentItem(), "dataNoticeText") != nullptr; }));
  EXPECT_EQ(find(window->contentItem(), "dataNoticeText")->property("text").toString(), text);
  // The settings' account, of a store set aside, stays current.
  EXPECT_EQ(app_->settings->get().current_account, account::Account(current));
  EXPECT_EQ(GameViewBridge::get().player_name(), "Steve");
}

// A store behind a link to a drive that is not plugged in: the window says
// so as of a damaged one, and the link stays as the player made it.
TEST_F(GameViewEndToEnd, AnAccountStoreBehindALinkThatLeadsNowhereIsToldOfAndKept) {
  const fs::path store = paths_.accounts_dir / "offline.json";
  const fs::path unplugged = paths_.launcher_dir.parent_path() / "unplugged" / "offline.json";
  fs::create_directories(paths_.accounts_dir);
  fs::create_symlink(unplugged, store);
  auto& notices = ui::globals::DataNotices::get();
  while (notices.count() > 0) notices.dismiss();  // those of an earlier case in this process
  auto* window = open_window();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(wait_for([&] { return !notices.text().isEmpty(); }));
  EXPECT_EQ(notices.text().toStdString(),
            "The stored accounts in " + store.string() + " could not be read (the link to " +
                unplugged.string() +
                " cannot be followed: No such file or directory (os error 2)). The file is a link "
                "and stays as it is; no account is saved there until it can be read.");
  EXPECT_EQ(fs::read_symlink(store), unplugged);
  // Beside it only the lock file that its changes take.
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(paths_.accounts_dir))
    names.insert(entry.path().filename().string());
  EXPECT_EQ(names, (std::set<std::string>{"offline.json", "offline.json.lock"}));
}

}  // namespace game_view_end_to_end_test
