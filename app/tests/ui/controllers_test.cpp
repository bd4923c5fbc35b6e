// The composition of the UI's controllers: every handler of a bridge comes
// from the controller of that bridge's area, the set ends with its owner and
// can be built again in one process; and the selection's notices.

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTest>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "context/app_context.hpp"
#include "instance/instances.hpp"
#include "storage/paths.hpp"
#include "support/runtime/runtime.hpp"
#include "support/ui/post.hpp"
#include "testing/fixtures.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/main_window.hpp"
#include "ui/overlays/account_view/account_view_bridge.hpp"
#include "ui/overlays/content/content_bridge.hpp"
#include "ui/overlays/content/controller.hpp"
#include "ui/overlays/dialogs/multiplayer/multiplayer_bridge.hpp"
#include "ui/overlays/instance_removal/instance_confirm_bridge.hpp"
#include "ui/overlays/instance_settings/instance_settings_bridge.hpp"
#include "ui/services/selection.hpp"
#include "ui/views/game/game_bridge.hpp"
#include "ui/views/settings/settings_bridge.hpp"
#include "ui/views/setup/setup_bridge.hpp"
#include "ui/wiring.hpp"
#include "widget_gallery.hpp"

namespace {

using ui::globals::GameViewBridge;

using widget_gallery::wait_for;

class ControllersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    widget_gallery::app();
    widget_gallery::reset_window_globals();
    paths_ = storage::launcher::build_paths_or_exit();
    ASSERT_TRUE(context::prepare_dirs(paths_));
    instance::InstanceConfig config;
    config.name = "Survival";
    config.runtime.minecraft = "1.20.1";
    ASSERT_TRUE(instance::create_instance(paths_.instances_dir, config, "survival"));
    // No service answers: a refused connection on loopback, never the network.
    shared::Endpoints endpoints;
    for (std::string* base :
         {&endpoints.version_meta, &endpoints.modrinth_api, &endpoints.curseforge_api,
          &endpoints.mcim_mirror, &endpoints.ravlet_download, &endpoints.ravlet_releases})
      *base = "http://127.0.0.1:9";
    app_ = context::build_app_context(paths_, endpoints, runtime_);
    open_window();
  }
  void open_window() {
    engine_ = std::make_unique<QQmlApplicationEngine>();
    auto window = ui::load_main_window(*engine_);
    ASSERT_TRUE(window.has_value());
    window_ = *window;
  }
  void TearDown() override {
    controllers_.reset();
    engine_.reset();
  }

  void build() { controllers_ = std::make_unique<ui::Controllers>(ui::Wiring{window_, *app_}); }
  // Every callback of every global with the area of its handler.
  static std::vector<std::pair<QString, const char*>> handlers() {
    std::vector<std::pair<QString, const char*>> out;
    for (const auto* global : ui::globals::UiGlobals::require().all()) {
      for (const QString& callback : global->callback_names()) {
        out.emplace_back(QString::fromLatin1(global->metaObject()->className()) + "." + callback,
                         global->handler_area(callback));
      }
    }
    return out;
  }

  pelmo_testing::TempHome home_;
  support::runtime::Runtime runtime_{2};
  storage::LauncherPaths paths_;
  std::unique_ptr<context::AppContext> app_;
  std::unique_ptr<QQmlApplicationEngine> engine_;
  QQuickWindow* window_ = nullptr;
  std::unique_ptr<ui::Controllers> controllers_;
};

TEST_F(ControllersTest, EveryHandlerComesFromTheAreaOfItsBridge) {
  build();
  EXPECT_EQ(ui::Controllers::foreign_handlers(), QStringList())
      << ui::Controllers::foreign_handlers().join("\n").toStdString();
  // The game view's buttons that open other areas are the game view's own.
  auto& game = GameViewBridge::get();
  for (const char* callback : {"open_account_view", "open_instance_settings", "open_content",
                               "browse_content_online", "open_multiplayer"}) {
    ASSERT_NE(game.handler_area(callback), nullptr) << callback;
    EXPECT_STREQ(game.handler_area(callback), ui::globals::to_name(ui::Area::Game)) << callback;
  }
}

TEST_F(ControllersTest, TheCheckNamesAHandlerRegisteredOnAnotherAreasBridge) {
  auto& view = ui::globals::AccountViewBridge::get();
  {
    const ui::globals::HandlerArea scope(ui::Area::Game);
    view.on_close([] {});
  }
  EXPECT_TRUE(ui::Controllers::foreign_handlers().contains("AccountViewBridge.close (game)"))
      << ui::Controllers::foreign_handlers().join("\n").toStdString();
  view.drop_handlers_of(ui::globals::to_name(ui::Area::Game));
  EXPECT_FALSE(ui::Controllers::foreign_handlers().contains("AccountViewBridge.close (game)"));
  // One registered outside every area's build is nobody's to drop.
  view.on_close([] {});
  EXPECT_TRUE(ui::Controllers::foreign_handlers().contains("AccountViewBridge.close (no area)"));
  view.on_close(nullptr);
  EXPECT_EQ(ui::Controllers::foreign_handlers(), QStringList());
}

// A write is its area's in the area's own code, in the handlers it
// registered, and in the tasks and UI jobs that code started.
TEST_F(ControllersTest, TheCheckNamesAWriteOnAnotherAreasGlobal) {
  auto& game = GameViewBridge::get();
  {
    const ui::globals::HandlerArea scope(ui::Area::Settings);
    game.set_measure_word(QStringLiteral("x"));
  }
  {
    const ui::globals::HandlerArea scope(ui::Area::Content);
    support::runtime::spawn([window = QPointer<QObject>(window_)](std::stop_token) {
      support::ui::post(window, [] { GameViewBridge::get().saves_previews().set_rows({}); });
    });
  }
  {
    const ui::globals::HandlerArea scope(ui::Area::AccountView);
    ui::globals::AccountViewBridge::get().on_close(
        [] { GameViewBridge::get().set_search_text(QStringLiteral("y")); });
  }
  ui::globals::AccountViewBridge::get().close();
  // Outside every area: the markup's writes, or a test's.
  game.set_player_name(QStringLiteral("Steve"));
  {
    const ui::globals::HandlerArea scope(ui::Area::Game);
    game.set_instance_name(QStringLiteral("own"));
  }
  ASSERT_TRUE(wait_for([] { return ui::Controllers::foreign_writes().size() == 3; }))
      << ui::Controllers::foreign_writes().join("\n").toStdString();
  EXPECT_EQ(ui::Controllers::foreign_writes(),
            QStringList({"GameViewBridge.measure_word (settings)",
                         "GameViewBridge.search_text (account_view)",
                         "GameViewBridge.saves_previews (content)"}));
  ui::globals::AccountViewBridge::get().on_close(nullptr);
}

// What the areas tell one another goes through links and the selection, so
// each writes only its own globals: the game view's first listing and the
// previews the content overlay reads for it, a language chosen in the
// settings view, the wizard's storage step, and the overlays the game view opens.
TEST_F(ControllersTest, NoAreaWritesTheGlobalsOfAnother) {
  const auto screenshots = paths_.instances_dir / "survival" / "screenshots";
  std::filesystem::create_directories(screenshots);
  QImage shot(16, 16, QImage::Format_RGB32);
  shot.fill(Qt::red);
  ASSERT_TRUE(shot.save(QString::fromStdString((screenshots / "a.png").string())));
  build();
  auto& game = GameViewBridge::get();
  ASSERT_TRUE(wait_for([&] { return game.screenshots_previews().count() == 1; }));

  // The settings' Reset and Delete ask through the removal dialog, which
  // saves and closes the settings by their own area's hand.
  auto& form = ui::globals::InstanceSettingsBridge::get();
  auto& confirm = ui::globals::InstanceConfirmBridge::get();
  auto& flags = ui::globals::DialogFlags::get();
  game.open_instance_settings();
  ASSERT_TRUE(wait_for([&] { return form.open(); }));
  for (const bool reset : {true, false}) {
    reset ? form.request_reset() : form.request_delete();
    ASSERT_TRUE(wait_for([&] { return flags.instance_confirm_open(); })) << reset;
    EXPECT_EQ(form.open(), reset);
    confirm.cancel();
  }

  auto& settings = ui::globals::SettingsBridge::get();
  settings.set_language(QStringLiteral("zh_cn"));
  settings.settings_changed();
  EXPECT_EQ(game.measure_word(), QStringLiteral("个"));

  settings.set_instances_dir(QString());
  ui::globals::SetupWizardBridge::get().save_storage_locations();
  EXPECT_EQ(settings.instances_dir(), QString::fromStdString(paths_.instances_dir.string()));

  game.open_content(QStringLiteral("mods"));
  game.open_multiplayer();
  ASSERT_TRUE(wait_for([] { return ui::globals::MultiplayerBridge::get().dialog_open(); }));
  ASSERT_TRUE(wait_for([] { return support::runtime::runtime().in_flight() == 0; }));
  QCoreApplication::processEvents();
  EXPECT_EQ(ui::Controllers::foreign_writes(), QStringList())
      << ui::Controllers::foreign_writes().join("\n").toStdString();
}

TEST_F(ControllersTest, TheSetEndsWithItsOwnerAndIsBuiltAgain) {
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    if (round > 0) open_window();  // as a new start of the program would
    build();
    // The game view's first listing chooses the one instance, and tells the selection.
    auto& selection = controllers_->selection();
    ASSERT_TRUE(wait_for([&] { return selection.current_instance() == "survival"; }));
    // Opening the account view goes from the game view's button to its area.
    GameViewBridge::get().open_account_view();
    EXPECT_TRUE(ui::globals::AccountViewBridge::get().open());
    ui::globals::AccountViewBridge::get().close();
    // And the content button to the content overlay, on the chosen instance.
    GameViewBridge::get().open_content(QStringLiteral("mods"));
    EXPECT_EQ(ui::globals::ContentOverlayBridge::get().kind(), QStringLiteral("mods"));
    ASSERT_NE(controllers_->content(), nullptr);
    EXPECT_EQ(controllers_->content()->overlay().state.instance_id, "survival");
    // So does the multiplayer button: this set's dialog finds no plug-in.
    auto& multiplayer = ui::globals::MultiplayerBridge::get();
    GameViewBridge::get().open_multiplayer();
    ASSERT_TRUE(wait_for([&] { return multiplayer.dialog_open(); }));
    EXPECT_EQ(multiplayer.page(), QStringLiteral("downloadDescription"));
    multiplayer.close();

    controllers_.reset();
    // No handler an area registered outlives it.
    for (const auto& [callback, area] : handlers())
      EXPECT_EQ(area, nullptr) << callback.toStdString();
    EXPECT_EQ(GameViewBridge::get().missing_handlers(), GameViewBridge::get().callback_names());
    engine_.reset();
  }
}

// A reply that comes back after its area has ended does nothing, not even in
// the set built after it; the new set's own reply lands.
TEST_F(ControllersTest, AReplyAfterItsAreaEndedDoesNothing) {
  auto& overlay = ui::globals::InstanceSettingsBridge::get();
  auto selection_of = [this]() -> ui::services::Selection& { return controllers_->selection(); };
  auto all_ended = [] { return support::runtime::runtime().in_flight() == 0; };
  build();
  ASSERT_TRUE(wait_for([&] { return selection_of().current_instance() == "survival"; }));
  // The overlay loads its instance on the pool; the set ends before the load answers.
  GameViewBridge::get().open_instance_settings();
  controllers_.reset();
  build();
  ASSERT_TRUE(wait_for(all_ended));
  QCoreApplication::processEvents();
  EXPECT_FALSE(overlay.open());

  ASSERT_TRUE(wait_for([&] { return selection_of().current_instance() == "survival"; }));
  GameViewBridge::get().open_instance_settings();
  ASSERT_TRUE(wait_for([&] { return overlay.open(); }));
  overlay.close();
  EXPECT_FALSE(overlay.open());
}

TEST(Selection, NoticesReachTheirFollowersInOrderUntilTheyEnd) {
  ui::services::Selection selection;
  std::vector<std::string> heard;
  auto first = selection.on_instances_changed([&](const std::optional<std::string>& select) {
    heard.push_back("a:" + select.value_or(""));
  });
  std::optional<ui::services::Subscription> second;
  second = selection.on_instances_changed([&](const std::optional<std::string>& select) {
    heard.push_back("b:" + select.value_or(""));
    first.reset();  // ends from the next notice on
  });
  selection.instances_changed("new");
  selection.instances_changed();
  EXPECT_EQ(heard, (std::vector<std::string>{"a:new", "b:new", "b:"}));
  second.reset();
  selection.instances_changed();
  EXPECT_EQ(heard.size(), 3u);

  int changes = 0;
  auto chosen = selection.on_current_instance([&] { ++changes; });
  selection.set_current_instance("one");
  selection.set_current_instance("one");  // the same choice tells nobody
  selection.set_current_instance("");
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(selection.current_instance(), "");
}

TEST(Selection, ASubscriptionMayOutliveTheSelection) {
  ui::services::Subscription kept;
  {
    ui::services::Selection selection;
    kept = selection.on_account_added([] {});
  }
  kept.reset();  // nothing left to end
}

}  // namespace
