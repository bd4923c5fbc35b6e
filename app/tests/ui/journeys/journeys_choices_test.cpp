// Journeys across views in the real main window at its default size, with the
// real controllers over a temporary home and a fake vendor on loopback: a
// launch-menu choice that acts once however often the game view comes back,
// and so do a language picked in the settings and "Add account" picked in
// either account switcher, wizard steps that open at their top and a
// double-clicked Next that does not finish, a first instance that fails and
// is tried again, a Finish that waits
// for that creation before the folders move, and refused numbers that show
// the stored value again.

#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

#include "account/records.hpp"
#include "account/stores.hpp"
#include "choosers.hpp"
#include "config/file.hpp"
#include "context/app_context.hpp"
#include "context/settings_store.hpp"
#include "instance/instances.hpp"
#include "setup_fixture.hpp"
#include "storage/locations.hpp"
#include "storage/paths.hpp"
#include "support/runtime/runtime.hpp"
#include "testing/fake_service.hpp"
#include "testing/fixtures.hpp"
#include "testing/gate.hpp"
#include "ui/globals/settings_mirror.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/main_window.hpp"
#include "ui/overlays/account_view/account_view_bridge.hpp"
#include "ui/overlays/dialogs/account_add/account_add_bridge.hpp"
#include "ui/overlays/dialogs/account_add/controller.hpp"
#include "ui/services/app_config/language.hpp"
#include "ui/shell/window_handlers.hpp"
#include "ui/views/game/game_bridge.hpp"
#include "ui/views/settings/controller.hpp"
#include "ui/views/settings/settings_bridge.hpp"
#include "ui/views/setup/controller.hpp"
#include "ui/views/setup/setup_bridge.hpp"
#include "ui/wiring.hpp"
#include "usecases/storage/activity.hpp"
#include "usecases/storage/pending_move.hpp"
#include "version/manifest.hpp"
#include "widget_gallery.hpp"

// Named, not anonymous: the tests compile in batches, and this file's helpers
// share names with a neighbour's.
namespace journeys_choices_test {

namespace fs = std::filesystem;
using ui::globals::DropdownPopupState;
using ui::globals::GameViewBridge;
using ui::globals::NavigationState;
using ui::globals::SettingsBridge;
using ui::globals::SetupWizardBridge;
using widget_gallery::Page;

bool wait_for(const std::function<bool()>& done) {
  return QTest::qWaitFor(done, 20000);
}

nlohmann::json manifest() {
  return {{"latest", {{"release", "1.21.4"}, {"snapshot", "25w02a"}}},
          {"versions", nlohmann::json::array()}};
}

class Journeys : public ::testing::Test {
 protected:
  void SetUp() override {
    widget_gallery::app();
    widget_gallery::reset_window_globals();
    paths_ = storage::launcher::build_paths_or_exit();
    ASSERT_TRUE(context::prepare_dirs(paths_));
    vendor_.serve_json("/mc/game/version_manifest_v2.json", manifest());
  }
  void TearDown() override {
    engine_.reset();
    end_areas();
    controllers_.reset();
    ui::services::app_config::reset_language_for_tests();  // as the test found it
    auto& wizard = SetupWizardBridge::get();
    wizard.set_creating_release(false);
    wizard.set_release_failed(false);
    wizard.set_release_version(QString());
    wizard.set_release_created(false);
    wizard.set_applying(false);
    GameViewBridge::get().set_has_account(false);
    DropdownPopupState::get().set_open(false);
    ui::globals::DialogFlags::get().set_restart_required(false);
    SettingsBridge::get().set_storage_notice(QString());
  }

  // The program's start-up at the default window size, with the controllers
  // these journeys cross.
  QQuickWindow* start() {
    engine_.reset();
    shared::Endpoints endpoints;
    endpoints.version_meta = vendor_.base_url();
    app_ = context::build_app_context(paths_, endpoints, runtime_);
    if (setup_done_) {
      EXPECT_TRUE(app_->settings->update([](config::Config& settings) {
        settings.setup_completed = true;
        settings.current_account = account::OfflineAccount{"Steve", {}, std::nullopt};
      }));
    }
    const config::Config settings = app_->settings->get();
    engine_ = std::make_unique<QQmlApplicationEngine>();
    ui::services::app_config::install_locale_table(*engine_);
    auto loaded = ui::load_main_window(*engine_);
    EXPECT_TRUE(loaded.has_value());
    if (!loaded) return nullptr;
    window_ = *loaded;
    window_->resize(840, 532);
    auto& bridge = SettingsBridge::get();
    ui::globals::mirror_settings(settings, bridge);
    bridge.set_launcher_dir(QString::fromStdString(paths_.launcher_dir.string()));
    bridge.set_minecraft_dir(QString::fromStdString(paths_.minecraft_dir.string()));
    bridge.set_instances_dir(QString::fromStdString(paths_.instances_dir.string()));
    ui::Wiring wiring{window_, *app_};
    end_areas();
    controllers_.reset();  // one set at a time
    controllers_ = std::make_unique<ui::Controllers>(
        wiring, std::vector<ui::Area>{ui::Area::Shell, ui::Area::AccountAvatar, ui::Area::Game,
                                      ui::Area::AccountView});
    auto& selection = controllers_->selection();
    auto settings_services = ui::views::settings::Services::defaults();
    settings_services.pick_folder = [this](const fs::path&) { return picked_; };
    settings_services.restart = [this] { ++restarts_; };
    settings_ = std::make_unique<ui::views::settings::SettingsController>(
        QPointer<QObject>(window_), ui::views::settings::Setup{app_->settings, app_->paths, false},
        settings_services);
    // The restart prompt's "Restart now" reaches this settings view.
    ui::MainWindow::instance()->on_restart_requested([this] { settings_->restart_requested(); });
    {
      // A Microsoft application of the test's; the browser "opens" and the
      // sign-in waits for its answer.
      auto services = ui::overlays::dialogs::account_add::Services::defaults(wiring, &selection);
      services.client_id = "journey-test-application";
      services.open_url = [](std::string_view) -> std::expected<void, std::string> { return {}; };
      account_add_ = std::make_unique<ui::overlays::dialogs::account_add::AccountAddController>(
          QPointer<QObject>(window_), std::move(services));
    }
    setup_ = std::make_unique<ui::views::setup::SetupController>(
        QPointer<QObject>(window_),
        ui::views::setup::Setup{app_->settings, app_->paths, app_->endpoints, app_->http},
        ui::views::setup::Services{[this](const fs::path&) { return picked_; },
                                   [this] { ++restarts_; },
                                   {},
                                   [&selection] { selection.instances_changed(); },
                                   [this] { return settings_->save_now(); },
                                   {},
                                   setup_fixture::locations_of(*settings_)});
    SetupWizardBridge::get().set_storage_configured(storage::locations::load().initialized);
    NavigationState::get().set_current_view(QStringLiteral("game"));
    NavigationState::get().set_transition(QStringLiteral("idle"));
    ui::shell::open_first_view(settings, NavigationState::get());
    window_->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window_));
    EXPECT_TRUE(widget_gallery::overlays_made(*window_));
    EXPECT_TRUE(at_rest());
    return window_;
  }

  // As the program ends: the areas in the reverse order of their start.
  void end_areas() {
    setup_.reset();
    account_add_.reset();
    settings_.reset();
  }

  // The navigation has come to rest, and so has the wizard's step when the
  // wizard shows.
  bool at_rest() {
    return widget_gallery::settle_until(*window_, [this] {
      const auto& nav = NavigationState::get();
      if (nav.transition() != QLatin1String("idle")) return false;
      if (nav.current_view() != QLatin1String("setup")) return true;
      QQuickItem* view = Page::find_in(window_->contentItem(), QStringLiteral("setupView"));
      QObject* steps = view ? view->property("state_machine").value<QObject*>() : nullptr;
      return steps != nullptr && !steps->property("switch_pending").toBool() &&
             !steps->property("enter_pending").toBool() && setup_fixture::step_at_rest(view);
    });
  }
  QQuickItem* item(const char* name, QQuickItem* in = nullptr) {
    QQuickItem* found = Page::find_in(in ? in : window_->contentItem(), QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  QPoint centre(QQuickItem* target) {
    return target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
  }
  void click(QQuickItem* target) {
    ASSERT_NE(target, nullptr);
    QTest::mouseClick(window_, Qt::LeftButton, {}, centre(target));
  }
  // The shared popup grown open, then a press on `row` in it (a press on a
  // row still clipped away would close it).
  void choose_in_popup(const char* row) {
    ASSERT_TRUE(wait_for([] { return DropdownPopupState::get().open(); }));
    QQuickItem* host = item("popupHost");
    ASSERT_TRUE(widget_gallery::settle_until(*window_, [&] {
      return host->property("popup_height").toDouble() == host->property("full_height").toDouble();
    }));
    click(item(row, host));
  }
  // The game view's sections, which load on their own after the view.
  bool game_view_made() {
    return widget_gallery::settle_until(*window_, [this] {
      QQuickItem* view = Page::find_in(window_->contentItem(), QStringLiteral("gameView"));
      return view != nullptr && view->property("sections_made").toBool();
    });
  }
  void go_to(const char* view) {
    NavigationState::get().navigate(QString::fromLatin1(view));
    ASSERT_TRUE(at_rest());
    ASSERT_EQ(NavigationState::get().current_view(), QLatin1String(view));
  }
  void shot(const char* name) { window_->grabWindow().save(widget_gallery::screenshot_path(name)); }
  // A failure once it has come to rest, in the dark and the light scheme.
  void failure_shots(const std::string& name) {
    ASSERT_TRUE(widget_gallery::picture_at_rest(*window_));
    shot((name + ".png").c_str());
    EXPECT_TRUE(widget_gallery::save_light_shot(*window_, (name + "-latte.png").c_str()));
  }

  // The wizard.
  QQuickItem* wizard() { return item("setupView"); }
  QString step() { return wizard()->property("current_step").toString(); }
  QObject* scroller() { return wizard()->property("scroll_model").value<QObject*>(); }
  double offset() { return wizard()->property("scroll_offset").toDouble(); }
  void next() {
    click(item("nextButton"));
    EXPECT_TRUE(at_rest());
  }
  void next_until(const char* wanted) {
    while (step() != QLatin1String(wanted)) {
      const QString was = step();
      next();
      ASSERT_NE(step(), was) << wanted;
    }
  }
  QQuickItem* box_input(const char* row, const char* box) {
    QQuickItem* r = item(row, item("launchOptionsStep"));
    return r ? Page::find_in(Page::find_in(r, QString::fromLatin1(box)),
                             QStringLiteral("fieldInput"))
             : nullptr;
  }

  pelmo_testing::TempHome home_;
  version::FreshManifestCopy fresh_manifest_;  // the process keeps one copy
  pelmo_testing::Gate manifest_gate_;          // outlives the vendor's handlers
  pelmo_testing::FakeService vendor_;
  support::runtime::Runtime runtime_{2};
  storage::LauncherPaths paths_;
  std::unique_ptr<context::AppContext> app_;
  std::unique_ptr<QQmlApplicationEngine> engine_;
  std::unique_ptr<ui::Controllers> controllers_;
  // The areas the test builds with its own services, ended before the set.
  std::unique_ptr<ui::views::settings::SettingsController> settings_;
  std::unique_ptr<ui::overlays::dialogs::account_add::AccountAddController> account_add_;
  std::unique_ptr<ui::views::setup::SetupController> setup_;
  QQuickWindow* window_ = nullptr;
  std::optional<std::string> picked_;
  bool setup_done_ = false;
  int restarts_ = 0;
};

// "Repair game and launch" chosen once: Cancel and Home bring the game view
// back, and neither starts another repair.
TEST_F(Journeys, ALaunchMenuChoiceActsOnceHoweverOftenTheViewComesBack) {
  setup_done_ = true;
  instance::InstanceConfig alpha{.name = "Survival"};
  alpha.runtime.minecraft = "1.21";
  ASSERT_TRUE(instance::create_instance(paths_.instances_dir, alpha, "alpha"));
  ASSERT_NE(start(), nullptr);
  ASSERT_EQ(NavigationState::get().current_view(), "game");
  auto& game = GameViewBridge::get();
  ASSERT_TRUE(wait_for([&] { return game.instances().rowCount() >= 1; }));
  game.select_instance(QStringLiteral("alpha"));
  ASSERT_TRUE(wait_for([&] { return game.has_current_instance(); }));
  // The view's header, which holds the launch menu and watches its choices,
  // loads on its own after the view: on a busy machine well after the
  // navigation has come to rest.
  auto sections_made = [&] {
    return widget_gallery::settle_until(*window_, [&] {
      QQuickItem* view = Page::find_in(window_->contentItem(), QStringLiteral("gameView"));
      return view != nullptr && view->property("sections_made").toBool();
    });
  };
  ASSERT_TRUE(sections_made());
  // Counts the choices the view acts on; the launch itself is another story.
  int repairs = 0;
  game.on_repair_and_launch([&] {
    ++repairs;
    NavigationState::get().navigate(QStringLiteral("launch"));
  });

  click(item("launchMenuButton"));
  ASSERT_TRUE(wait_for([] { return DropdownPopupState::get().open(); }));
  QQuickItem* repair = Page::find_in(item("popupHost"), QStringLiteral("optionRow0"));
  ASSERT_NE(repair, nullptr);
  // The menu grows open; a press on a row still clipped away would close it.
  QQuickItem* host = item("popupHost");
  ASSERT_TRUE(widget_gallery::settle_until(*window_, [&] {
    return host->property("popup_height").toDouble() == host->property("full_height").toDouble();
  }));
  click(repair);
  EXPECT_EQ(repairs, 1);
  ASSERT_TRUE(at_rest());
  EXPECT_EQ(NavigationState::get().current_view(), "launch");

  // Cancel, then the launch view again and Home: the game view is built
  // anew each time and finds the old choice in the shared popup.
  for (int visit = 0; visit < 3; ++visit) {
    NavigationState::get().navigate(QStringLiteral("game"));
    ASSERT_TRUE(at_rest());
    EXPECT_EQ(NavigationState::get().current_view(), "game") << visit;
    // The old choice would act once the new header watches the menu.
    ASSERT_TRUE(sections_made()) << visit;
    EXPECT_EQ(repairs, 1) << visit;
    if (visit < 2) {
      NavigationState::get().navigate(QStringLiteral("launch"));
      ASSERT_TRUE(at_rest());
    }
  }
  // The header and the toolbar are the view's own children.
  EXPECT_NE(item("instanceHeader"), nullptr);
  EXPECT_NE(item("instanceListToolbar"), nullptr);
  shot("journey-game-view-after-repair.png");
  game.on_repair_and_launch(nullptr);
}

// French picked in the settings' language box, then English in the wizard
// opened from there: the settings made anew after the wizard keep English,
// on screen and in the settings file. Their new box takes no pick made before
// it existed.
TEST_F(Journeys, ALanguagePickedInTheSettingsIsNotPickedAgainByTheNextSettings) {
  setup_done_ = true;
  ASSERT_NE(start(), nullptr);
  const auto stored_language = [&] {
    const auto stored = config::load_from(paths_.config_file);
    return stored ? stored->language.value_or("") : std::string("(unreadable)");
  };
  const auto language_box = [&] {
    QQuickItem* row = nullptr;
    EXPECT_TRUE(widget_gallery::settle_until(*window_, [&] {
      row = Page::find_in(window_->contentItem(), QStringLiteral("row_language"));
      return row != nullptr && row->isVisible();
    }));
    return row ? Page::find_in(row, QStringLiteral("rowDropdown")) : nullptr;
  };
  ASSERT_NO_FATAL_FAILURE(go_to("settings"));
  click(language_box());
  ASSERT_TRUE(wait_for([] { return DropdownPopupState::get().open(); }));
  QQuickItem* french = nullptr;
  for (int i = 0; french == nullptr && i < DropdownPopupState::get().options().count(); ++i) {
    QQuickItem* row = Page::find_in(item("popupHost"), QStringLiteral("optionRow%1").arg(i));
    QQuickItem* label = row ? Page::find_in(row, QStringLiteral("optionLabel")) : nullptr;
    if (label != nullptr && label->property("text").toString() == QStringLiteral("Français"))
      french = row;
  }
  ASSERT_NE(french, nullptr);
  ASSERT_NO_FATAL_FAILURE(choose_in_popup(qPrintable(french->objectName())));
  EXPECT_EQ(SettingsBridge::get().language(), "fr_fr");
  ASSERT_TRUE(wait_for([&] { return stored_language() == "fr_fr"; })) << stored_language();
  // The popup shrinks away (it takes the clicks until then) and the page is
  // laid out in French.
  ASSERT_TRUE(widget_gallery::picture_at_rest(*window_));

  // The wizard from the settings; English there, then closed.
  click(item("row_open_setup_wizard"));
  ASSERT_TRUE(at_rest());
  ASSERT_EQ(NavigationState::get().current_view(), "setup");
  click(item("language_en_us"));
  EXPECT_EQ(SettingsBridge::get().language(), "en_us");
  click(item("closeArea"));
  ASSERT_TRUE(at_rest());
  ASSERT_NE(NavigationState::get().current_view(), "setup");

  ASSERT_NO_FATAL_FAILURE(go_to("settings"));
  QQuickItem* box = language_box();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(SettingsBridge::get().language(), "en_us");
  EXPECT_EQ(Page::find_in(box, QStringLiteral("boxText"))->property("text").toString(), "English");
  ASSERT_TRUE(wait_for([&] { return stored_language() == "en_us"; })) << stored_language();
  shot("journey-settings-after-wizard-language.png");
}

// Where "Add account" is picked: the game view's account button, or the
// account view's switch button.
struct Switcher {
  const char* opener;
  bool in_account_view;
};
void PrintTo(const Switcher& switcher, std::ostream* out) {
  *out << switcher.opener;
}

class SwitcherJourneys : public Journeys, public ::testing::WithParamInterface<Switcher> {};

// "Add account" picked in an account switcher and the dialog cancelled: the
// button or view that opened it, made anew (the game view back from the
// settings, the account view in it opened again), does not open the dialog
// again.
TEST_P(SwitcherJourneys, AnAddAccountPickedInASwitcherOpensTheDialogOnlyThen) {
  const Switcher& c = GetParam();
  setup_done_ = true;
  // The current account is a stored one too: the account view shows it.
  ASSERT_TRUE(account::stores::Stores(paths_.accounts_dir)
                  .save<account::OfflineAccount>({{.name = "Steve"}}));
  ASSERT_NE(start(), nullptr);
  auto& flags = ui::globals::DialogFlags::get();
  auto& account_view = ui::globals::AccountViewBridge::get();
  // As the player opens it: a click on the name in the account's pill.
  const auto open_account_view = [&] {
    click(item("accountLabel"));
    return widget_gallery::settle_until(*window_, [&] {
      QQuickItem* host = Page::find_in(window_->contentItem(), QStringLiteral("accountViewHost"));
      QQuickItem* button = Page::find_in(host, QStringLiteral("switchButton"));
      return button != nullptr && widget_gallery::overlay_page_shown(host);
    });
  };
  ASSERT_TRUE(game_view_made());
  ASSERT_TRUE(widget_gallery::entrance_done(*window_));
  ASSERT_TRUE(wait_for([] { return GameViewBridge::get().has_account(); }));
  if (c.in_account_view) {
    ASSERT_TRUE(open_account_view());
  }
  click(item(c.opener));
  ASSERT_NO_FATAL_FAILURE(choose_in_popup("addAccountTouch"));
  EXPECT_TRUE(flags.account_add_open());
  QQuickItem* frame = item("accountFrame");
  ASSERT_TRUE(widget_gallery::settle_until(*window_, [&] {
    QQuickItem* cancel = Page::find_in(frame, QStringLiteral("browserCancel"));
    return frame->property("shown").toBool() && cancel != nullptr && cancel->isVisible();
  }));
  click(Page::find_in(frame, QStringLiteral("browserCancel")));
  ASSERT_FALSE(flags.account_add_open());
  ASSERT_TRUE(at_rest());

  // The game view keeps its account view while it lives: Settings, then
  // Home, makes both anew.
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    if (c.in_account_view) account_view.close();
    ASSERT_NO_FATAL_FAILURE(go_to("settings"));
    ASSERT_NO_FATAL_FAILURE(go_to("game"));  // Home
    ASSERT_TRUE(game_view_made());
    ASSERT_TRUE(widget_gallery::entrance_done(*window_));
    if (c.in_account_view) {
      ASSERT_TRUE(open_account_view());
    }
    ASSERT_TRUE(widget_gallery::picture_at_rest(*window_));
    EXPECT_FALSE(flags.account_add_open());
  }
  shot(c.in_account_view ? "journey-account-view-after-add-cancelled.png"
                         : "journey-game-view-after-add-cancelled.png");
  account_view.close();
}

INSTANTIATE_TEST_SUITE_P(BothSwitchers, SwitcherJourneys,
                         ::testing::Values(Switcher{"accountChevron", false},
                                           Switcher{"switchButton", true}),
                         [](const ::testing::TestParamInfo<Switcher>& info) {
                           return std::string(info.param.in_account_view ? "InTheAccountView"
                                                                         : "InTheGameView");
                         });

// A new instances folder chosen in the settings and put off with "Later" is
// asked for again at the next start; "Restart now" refuses to move it while
// an install runs, and moves it once nothing does.
TEST_F(Journeys, APutOffStorageMoveWaitsForTheNextStartAndForRunningInstalls) {
  setup_done_ = true;
  instance::InstanceConfig alpha{.name = "Survival"};
  alpha.runtime.minecraft = "1.21";
  ASSERT_TRUE(instance::create_instance(paths_.instances_dir, alpha, "alpha"));
  ASSERT_NE(start(), nullptr);
  const fs::path target = home_.root() / "games" / "instances";
  picked_ = target.string();
  auto& flags = ui::globals::DialogFlags::get();
  SettingsBridge::get().change_storage_location(QStringLiteral("instances"));
  ASSERT_TRUE(wait_for([&] { return flags.restart_required(); }));
  QQuickItem* prompt = item("restartFrame");
  auto button = [&](const char* name) { return Page::find_in(prompt, QString::fromLatin1(name)); };
  // The prompt grows in; its buttons take clicks once it stands still.
  auto prompt_ready = [&] {
    return widget_gallery::settle_until(*window_, [&] {
      return prompt->property("shown").toBool() && prompt->property("appear").toDouble() == 1.0;
    });
  };
  ASSERT_TRUE(prompt_ready());
  shot("journey-storage-restart-prompt.png");
  click(button("cancelButton"));  // "Later"
  EXPECT_FALSE(flags.restart_required());
  ASSERT_TRUE(wait_for(
      [&] { return fs::exists(usecases::storage::pending_move_file(paths_.launcher_dir)); }));
  EXPECT_EQ(restarts_, 0);
  EXPECT_TRUE(fs::exists(paths_.instances_dir / "alpha"));

  // The next start asks again; an install is running meanwhile.
  ASSERT_NE(start(), nullptr);
  ASSERT_TRUE(flags.restart_required());
  prompt = item("restartFrame");
  ASSERT_TRUE(prompt_ready());
  {
    const auto installing =
        usecases::storage::activity().hold(usecases::storage::Activity::Kind::Install);
    click(button("confirmButton"));  // "Restart now"
    EXPECT_TRUE(wait_for([] { return !SettingsBridge::get().storage_notice().isEmpty(); }));
  }
  EXPECT_EQ(restarts_, 0);
  EXPECT_TRUE(fs::exists(paths_.instances_dir / "alpha"));
  SettingsBridge::get().set_storage_notice(QString());

  // Nothing runs now: the start after that moves the folder.
  ASSERT_NE(start(), nullptr);
  ASSERT_TRUE(flags.restart_required());
  prompt = item("restartFrame");
  ASSERT_TRUE(prompt_ready());
  click(button("confirmButton"));
  ASSERT_TRUE(wait_for([&] { return restarts_ == 1; }));
  EXPECT_TRUE(fs::exists(target / "alpha" / "instance.toml"));
  EXPECT_EQ(storage::locations::load().instances, target);
}

// Each step opens at its top and the wheel scrolls it at once; a double click
// on "Next (Import instances)" shows the import step instead of finishing.
TEST_F(Journeys, WizardStepsOpenAtTheTopAndADoubleClickedNextDoesNotFinish) {
  ASSERT_NE(start(), nullptr);
  ASSERT_EQ(NavigationState::get().current_view(), "setup");
  // The launch options are taller than the card: scrolled to their end, then
  // Back and Next again.
  next_until("launch-options");
  ASSERT_GT(wizard()->property("max_scroll").toDouble(), 0);
  QMetaObject::invokeMethod(scroller(), "jump_to", Q_ARG(double, 1e6));
  ASSERT_GT(offset(), 0);
  click(item("backButton"));
  ASSERT_TRUE(at_rest());
  ASSERT_EQ(step(), "java-settings");
  EXPECT_EQ(offset(), 0);
  next();
  ASSERT_EQ(step(), "launch-options");
  EXPECT_EQ(offset(), 0);
  // A wheel notch down moves the page at once.
  const QPoint over = centre(item("setupCard"));
  QWheelEvent wheel(over, window_->mapToGlobal(over), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(window_, &wheel);
  EXPECT_TRUE(wait_for([&] { return offset() > 0; }));

  ASSERT_EQ(item("nextLabel")->property("text").toString(), "Next (Import instances)");
  {
    // Both presses land within the 80 ms the old page takes to leave.
    widget_gallery::ManualClock clock;
    click(item("nextButton"));
    click(item("nextButton"));
    EXPECT_FALSE(SetupWizardBridge::get().applying());
    EXPECT_EQ(NavigationState::get().current_view(), "setup");
    clock.advance_by(400);
  }
  ASSERT_TRUE(at_rest());
  EXPECT_EQ(NavigationState::get().current_view(), "setup");
  EXPECT_EQ(step(), "import-instances");
  EXPECT_EQ(offset(), 0);
  EXPECT_FALSE(app_->settings->get().setup_completed);
  shot("journey-wizard-import-after-double-click.png");
}

// A Microsoft sign-in that failed in the wizard: a click on the Microsoft tab
// tries again, and so does coming back to the step.
TEST_F(Journeys, AFailedMicrosoftSignInCanBeTriedAgainInTheWizard) {
  ASSERT_NE(start(), nullptr);
  next_until("add-account");
  auto& account = ui::globals::AccountAddBridge::get();
  auto fail = [&] {
    account.set_microsoft_error(QStringLiteral("The authorization was declined"));
    account.set_microsoft_state(QStringLiteral("error"));
    ASSERT_TRUE(widget_gallery::settle_until(*window_, [&] {
      QQuickItem* error =
          Page::find_in(window_->contentItem(), QStringLiteral("microsoftErrorText"));
      return error != nullptr && error->isVisible();
    }));
  };
  ASSERT_NO_FATAL_FAILURE(fail());
  failure_shots("journey-wizard-sign-in-failed");
  click(item("tabMicrosoft"));
  EXPECT_EQ(account.microsoft_state(), "auth-code");
  EXPECT_TRUE(account.microsoft_error().isEmpty());

  ASSERT_NO_FATAL_FAILURE(fail());
  click(item("backButton"));
  ASSERT_TRUE(at_rest());
  next();
  ASSERT_EQ(step(), "add-account");
  EXPECT_EQ(account.microsoft_state(), "auth-code");
  shot("journey-wizard-sign-in-again.png");
}

// The first instance fails while the vendor is down: the button keeps its
// short text and the line under it says why; a second click on the red
// button tries again, shows the version it made and clears the reason.
TEST_F(Journeys, AFailedFirstInstanceIsTriedAgainFromTheWizard) {
  vendor_.serve_json("/mc/game/version_manifest_v2.json", {{"error", "down"}}, 500);
  ASSERT_NE(start(), nullptr);
  next_until("import-instances");
  QQuickItem* release = item("releaseButton");
  auto label = [&] {
    return Page::find_in(release, QStringLiteral("buttonLabel"))->property("text").toString();
  };
  click(release);
  ASSERT_TRUE(wait_for([&] { return SetupWizardBridge::get().release_failed(); }));
  EXPECT_TRUE(wait_for([&] { return label() == "An error occurred"; }));
  QQuickItem* reason = item("creationError");
  ASSERT_NE(reason, nullptr);
  EXPECT_TRUE(wait_for([&] { return reason->isVisible(); }));
  EXPECT_TRUE(reason->property("text").toString().startsWith(
      "The server answered with an error. (HTTP status 500 for "))
      << reason->property("text").toString().toStdString();
  failure_shots("journey-wizard-instance-failed");

  vendor_.serve_json("/mc/game/version_manifest_v2.json", manifest());
  click(release);
  ASSERT_TRUE(wait_for([&] { return SetupWizardBridge::get().release_created(); }));
  EXPECT_TRUE(wait_for([&] { return label() == "1.21.4"; }));
  EXPECT_FALSE(SetupWizardBridge::get().release_failed());
  EXPECT_FALSE(reason->isVisible());
  shot("journey-wizard-instance-retried.png");
}

// Finish while the first instance is still written into a folder that is to
// move: the wizard holds still until the creation ends, then the folder moves
// with the new instance in it.
TEST_F(Journeys, FinishWaitsForTheFirstInstanceBeforeTheFoldersMove) {
  pelmo_testing::Fault held;
  held.hold = &manifest_gate_;
  vendor_.inject("/mc/game/version_manifest_v2.json", held);
  ASSERT_NE(start(), nullptr);
  ASSERT_EQ(step(), "language");
  next();
  ASSERT_EQ(step(), "storage");
  const fs::path target = home_.root() / "games" / "instances";
  picked_ = target.string();
  SetupWizardBridge::get().browse_storage_location(QStringLiteral("instances"));
  ASSERT_TRUE(choosers::answered());
  ASSERT_EQ(SettingsBridge::get().instances_dir(), QString::fromStdString(target.string()));
  next_until("import-instances");
  click(item("releaseButton"));
  ASSERT_TRUE(manifest_gate_.wait_arrivals(1));
  click(item("nextButton"));  // Finish
  EXPECT_TRUE(SetupWizardBridge::get().applying());
  ASSERT_TRUE(
      widget_gallery::settle_until(*window_, [&] { return item("applyingRing")->isVisible(); }));
  EXPECT_EQ(restarts_, 0);
  EXPECT_FALSE(fs::exists(target));
  shot("journey-wizard-finish-waits.png");

  manifest_gate_.release();
  ASSERT_TRUE(wait_for([&] { return restarts_ == 1; }));
  auto listed = instance::list_instances(target, instance::InstanceSort::Name);
  ASSERT_TRUE(listed.has_value());
  ASSERT_EQ(listed->size(), 1u);
  EXPECT_EQ((*listed)[0].config.runtime.minecraft, "1.21.4");
  EXPECT_EQ(storage::locations::load().instances, target);
}

// A width of 0 is refused: once the box loses the focus it shows the stored
// width again; the stepper stops at 1 as on the settings page.
TEST_F(Journeys, ARefusedWidthShowsTheStoredOneAndTheStepperStopsAtOne) {
  ASSERT_NE(start(), nullptr);
  next_until("launch-options");
  const QString stored = QString::number(app_->settings->get().launch.width);
  QQuickItem* width = box_input("row_window_size", "widthBox");
  ASSERT_NE(width, nullptr);
  click(width);
  QTest::keyClick(window_, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(window_, Qt::Key_0);
  EXPECT_EQ(SettingsBridge::get().width(), "0");
  EXPECT_EQ(app_->settings->get().launch.width, stored.toULongLong());
  // A click on the card's empty corner: the box loses the focus.
  QQuickItem* card = item("setupCard");
  QTest::mouseClick(window_, Qt::LeftButton, {}, card->mapToScene(QPointF(8, 8)).toPoint());
  EXPECT_TRUE(wait_for([&] { return !width->hasActiveFocus(); }));
  EXPECT_EQ(SettingsBridge::get().width(), stored);
  EXPECT_EQ(width->property("text").toString(), stored);

  // Typed down to 1, then the stepper's lower half: it stays at 1.
  click(width);
  QTest::keyClick(window_, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(window_, Qt::Key_1);
  EXPECT_EQ(app_->settings->get().launch.width, 1u);
  QQuickItem* down =
      Page::find_in(item("widthBox", item("row_window_size", item("launchOptionsStep"))),
                    QStringLiteral("stepDown"));
  ASSERT_NE(down, nullptr);
  click(down);
  EXPECT_EQ(SettingsBridge::get().width(), "1");
  EXPECT_EQ(app_->settings->get().launch.width, 1u);
  shot("journey-wizard-width-floor.png");
}

}  // namespace journeys_choices_test
