// The first run in the real main window from an empty home, composed as the
// program composes it: the wizard opens on the language step, German is
// picked, following the desktop's scheme is turned off and Frappé picked, an
// offline account "Steve" is added in the account step, and Next leads
// through to Finish and the game view. The settings file then holds those
// choices and the finished setup, locations.toml is initialised without
// folders, nothing restarts, and a second start opens the game view. A second
// case starts with the locations already chosen.

#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "account/microsoft.hpp"
#include "config/file.hpp"
#include "context/app_context.hpp"
#include "context/settings_store.hpp"
#include "setup_fixture.hpp"
#include "storage/locations.hpp"
#include "storage/paths.hpp"
#include "support/runtime/runtime.hpp"
#include "testing/fake_service.hpp"
#include "testing/fixtures.hpp"
#include "testing/gate.hpp"
#include "testing/slow_service.hpp"
#include "ui/globals/settings_mirror.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/main_window.hpp"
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
#include "version/manifest.hpp"
#include "widget_gallery.hpp"

namespace {

namespace fs = std::filesystem;
using ui::globals::GameViewBridge;
using ui::globals::NavigationState;
using ui::globals::SettingsBridge;
using ui::globals::SetupWizardBridge;

bool wait_for(const std::function<bool()>& done) {
  return QTest::qWaitFor(done, 10000);
}

// Types `text` into the window's focused item, one key per character.
void type_text(QWindow* window, const char* text) {
  for (const char* c = text; *c != '\0'; ++c) QTest::keyClick(window, *c);
}

class SetupEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    widget_gallery::app();
    widget_gallery::reset_window_globals();
    paths_ = storage::launcher::build_paths_or_exit();
    ASSERT_TRUE(context::prepare_dirs(paths_));
  }
  void TearDown() override {
    engine_.reset();
    setup_.reset();
    controllers_.reset();
    ui::services::app_config::reset_language_for_tests();  // as the test found it
    SettingsBridge::get().set_language(QString());
    GameViewBridge::get().set_has_account(false);
  }

  // Start-up as the program runs it, with the controllers the wizard talks to.
  QQuickWindow* start(shared::Endpoints endpoints = {}, QSize size = {1280, 720}) {
    engine_.reset();
    setup_.reset();
    controllers_.reset();
    paths_ = storage::launcher::build_paths_or_exit();
    app_ = context::build_app_context(paths_, std::move(endpoints), runtime_);
    const config::Config settings = app_->settings->get();
    engine_ = std::make_unique<QQmlApplicationEngine>();
    ui::services::app_config::install_locale_table(*engine_);
    auto window = ui::load_main_window(*engine_);
    EXPECT_TRUE(window.has_value());
    if (!window) return nullptr;
    QQuickWindow* w = *window;
    w->resize(size);
    auto& bridge = SettingsBridge::get();
    ui::globals::mirror_settings(settings, bridge);
    bridge.set_launcher_dir(QString::fromStdString(paths_.launcher_dir.string()));
    bridge.set_minecraft_dir(QString::fromStdString(paths_.minecraft_dir.string()));
    bridge.set_instances_dir(QString::fromStdString(paths_.instances_dir.string()));
    ui::Wiring wiring{w, *app_};
    controllers_ = std::make_unique<ui::Controllers>(
        wiring, std::vector<ui::Area>{ui::Area::Shell, ui::Area::AccountAvatar, ui::Area::Settings,
                                      ui::Area::Game, ui::Area::AccountAdd});
    auto& selection = controllers_->selection();
    auto* settings_view = controllers_->settings();
    setup_ = std::make_unique<ui::views::setup::SetupController>(
        QPointer<QObject>(w),
        ui::views::setup::Setup{app_->settings, app_->paths, app_->endpoints, app_->http, times_},
        ui::views::setup::Services{[](const fs::path&) { return std::optional<std::string>(); },
                                   [this] { ++restarts_; },
                                   {},
                                   [&selection] { selection.instances_changed(); },
                                   [settings_view] { return settings_view->save_now(); },
                                   {},
                                   setup_fixture::locations_of(*settings_view)});
    SetupWizardBridge::get().set_storage_configured(storage::locations::load().initialized);
    NavigationState::get().set_current_view(QStringLiteral("game"));
    NavigationState::get().set_transition(QStringLiteral("idle"));
    ui::shell::open_first_view(settings, NavigationState::get());
    w->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
    EXPECT_TRUE(widget_gallery::overlays_made(*w));
    EXPECT_TRUE(at_rest(w));  // the entrance
    return w;
  }
  // The window's navigation has come to rest, and so has the wizard's step
  // when it is the wizard that shows.
  static bool at_rest(QQuickWindow* w) {
    return widget_gallery::settle_until(*w, [w] {
      const auto& nav = NavigationState::get();
      if (nav.transition() != QLatin1String("idle")) return false;
      if (nav.current_view() != QLatin1String("setup")) return true;
      QQuickItem* view =
          widget_gallery::Page::find_in(w->contentItem(), QStringLiteral("setupView"));
      QObject* steps = view ? view->property("state_machine").value<QObject*>() : nullptr;
      return steps != nullptr && !steps->property("switch_pending").toBool() &&
             !steps->property("enter_pending").toBool() && setup_fixture::step_at_rest(view);
    });
  }
  QQuickItem* item(const char* name) {
    QQuickItem* found =
        widget_gallery::Page::find_in(window_->contentItem(), QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  void click(QQuickItem* target) {
    ASSERT_NE(target, nullptr);
    const QPoint at =
        target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
    QTest::mouseClick(window_, Qt::LeftButton, {}, at);
  }
  void next() {
    click(item("nextButton"));
    EXPECT_TRUE(at_rest(window_));  // the switch and the entrance
  }
  QString step() { return item("setupView")->property("current_step").toString(); }
  // Whether `target` lies whole inside the wizard's card as it is scrolled now.
  bool in_card(QQuickItem* target) {
    QQuickItem* card = item("scrollArea");
    const QRectF shown = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
    return shown.contains(target->mapRectToScene(QRectF(0, 0, target->width(), target->height())));
  }
  // The account step's form, filled and sent for an offline "Steve".
  void add_offline_account() {
    auto& account = ui::globals::AccountAddBridge::get();
    account.set_method(QStringLiteral("offline"));
    account.set_offline_name(QStringLiteral("Steve"));
    account.add_offline_account();
    ASSERT_TRUE(wait_for([] { return GameViewBridge::get().has_account(); }));
  }
  // Next up to the last step, then Finish, into the game view.
  void finish() {
    while (step() != "import-instances") {
      const QString was = step();
      next();
      ASSERT_NE(step(), was);
    }
    click(item("nextButton"));
    ASSERT_TRUE(wait_for([] { return NavigationState::get().current_view() == "game"; }));
    EXPECT_TRUE(at_rest(window_));
  }

  pelmo_testing::TempHome home_;
  version::FreshManifestCopy fresh_manifest_;  // the process keeps one copy
  support::runtime::Runtime runtime_{2};
  storage::LauncherPaths paths_;
  std::unique_ptr<context::AppContext> app_;
  std::unique_ptr<QQmlApplicationEngine> engine_;
  std::unique_ptr<ui::Controllers> controllers_;
  std::unique_ptr<ui::views::setup::SetupController> setup_;
  QQuickWindow* window_ = nullptr;
  int restarts_ = 0;
  // The deadlines of the wizard's version list.
  shared::ServiceTimes times_ = shared::kServiceTimes;
};

// A first run chooses the wizard before the window's markup loads, as main()
// does: its header comes down once from above, never drawn in place first nor
// moving back up on its way.
TEST_F(SetupEndToEnd, TheWizardOfAFirstRunComesDownOnceFromAbove) {
  auto& nav = NavigationState::get();
  nav.set_current_view(QStringLiteral("game"));
  nav.set_transition(QStringLiteral("idle"));
  ui::shell::open_first_view(config::Config{}, nav);
  engine_ = std::make_unique<QQmlApplicationEngine>();
  auto window = ui::load_main_window(*engine_);
  ASSERT_TRUE(window.has_value());
  QQuickWindow* w = *window;
  w->resize(1280, 720);
  QQuickItem* header =
      widget_gallery::Page::find_in(w->contentItem(), QStringLiteral("setupHeader"));
  ASSERT_NE(header, nullptr);
  std::vector<double> ys{header->y()};
  const auto frames = QObject::connect(w, &QQuickWindow::afterAnimating, header,
                                       [&ys, header] { ys.push_back(header->y()); });
  w->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  EXPECT_TRUE(widget_gallery::settle_until(
      *w, [&] { return header->y() == 8 && nav.transition() == QLatin1String("idle"); }));
  EXPECT_LT(ys.front(), 8);
  std::string seen;
  for (const double y : ys) seen += std::to_string(static_cast<int>(y)) + " ";
  EXPECT_TRUE(std::ranges::is_sorted(ys)) << seen;
  QObject::disconnect(frames);
  w->hide();
}

TEST_F(SetupEndToEnd, AFirstRunEndsInTheGameViewWithItsChoicesStored) {
  const config::Config defaults = config::load_from(paths_.config_file).value_or(config::Config{});
  window_ = start();
  ASSERT_NE(window_, nullptr);
  EXPECT_EQ(NavigationState::get().current_view(), "setup");
  EXPECT_EQ(step(), "language");
  EXPECT_EQ(item("setupView")->property("steps").toStringList().size(), 7);

  // German: every text shown follows at once.
  const QString before = item("setupSubtitle")->property("text").toString();
  click(item("language_de_de"));
  EXPECT_EQ(SettingsBridge::get().language(), "de_de");
  EXPECT_TRUE(item("language_de_de")->property("selected").toBool());
  EXPECT_EQ(item("setupSubtitle")->property("text").toString(),
            QCoreApplication::translate("SetupView", before.toUtf8().constData()));
  window_->grabWindow().save(widget_gallery::screenshot_path("setup-language-de.png"));

  next();
  EXPECT_EQ(step(), "storage");
  next();
  ASSERT_EQ(step(), "palette");
  // Following the desktop is on at first: the cards take clicks once it is off.
  click(item("followSwitch"));
  EXPECT_FALSE(SettingsBridge::get().palette_follow_system());
  click(item("scheme_Frappe"));
  EXPECT_EQ(SettingsBridge::get().palette(), "Frappe");
  next();
  ASSERT_EQ(step(), "add-account");
  ASSERT_NO_FATAL_FAILURE(add_offline_account());
  EXPECT_TRUE(wait_for([] { return GameViewBridge::get().player_name() == "Steve"; }))
      << GameViewBridge::get().player_name().toStdString();
  EXPECT_NE(item("profileCard"), nullptr);
  ASSERT_NO_FATAL_FAILURE(finish());
  EXPECT_EQ(restarts_, 0);

  const auto stored = config::load_from(paths_.config_file);
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(stored->language.value_or(""), "de_de");
  EXPECT_EQ(stored->appearance.palette, "Frappe");
  EXPECT_TRUE(stored->setup_completed);
  // Nothing else changed but the account the step added.
  config::Config expected = defaults;
  expected.language = "de_de";
  expected.appearance.palette = "Frappe";
  expected.appearance.palette_follow_system = false;
  expected.setup_completed = true;
  expected.current_account = stored->current_account;
  EXPECT_TRUE(stored->current_account.has_value());
  EXPECT_TRUE(*stored == expected);
  EXPECT_EQ(storage::locations::load(), (storage::Locations{true, {}, {}, {}}));

  // The next start opens the game view.
  window_ = start();
  ASSERT_NE(window_, nullptr);
  EXPECT_EQ(NavigationState::get().current_view(), "game");
}

// Finish while the first instance waits on a server that accepts and never
// answers: the bar says what Finish waits for, the title bar leads nowhere
// meanwhile, and Cancel hands the wizard back with nothing written.
TEST_F(SetupEndToEnd, AFinishThatWaitsSaysWhyHoldsTheWindowAndCanBeCancelled) {
  pelmo_testing::Gate silent;  // outlives the vendor's handlers
  pelmo_testing::FakeService vendor;
  vendor.serve_json("/mc/game/version_manifest_v2.json",
                    {{"latest", {{"release", "1.21.4"}, {"snapshot", "25w02a"}}},
                     {"versions", nlohmann::json::array()}});
  pelmo_testing::Fault held;
  held.hold = &silent;
  vendor.inject("/mc/game/version_manifest_v2.json", held);
  shared::Endpoints endpoints;
  endpoints.version_meta = vendor.base_url();
  window_ = start(endpoints, {840, 532});
  ASSERT_NE(window_, nullptr);
  while (step() != "import-instances") {
    const QString was = step();
    next();
    ASSERT_NE(step(), was);
  }
  auto& wizard = SetupWizardBridge::get();
  ASSERT_TRUE(in_card(item("releaseButton")));
  click(item("releaseButton"));
  ASSERT_TRUE(silent.wait_arrivals(1));
  click(item("nextButton"));
  ASSERT_TRUE(wizard.waiting_for_creation());
  EXPECT_TRUE(at_rest(window_));
  EXPECT_TRUE(item("waitingLabel")->isVisible());
  EXPECT_EQ(item("backLabel")->property("text").toString(), "Cancel");
  window_->grabWindow().save(widget_gallery::screenshot_path("setup-finish-waiting.png"));
  click(item("settingsButton"));
  EXPECT_TRUE(at_rest(window_));
  EXPECT_EQ(NavigationState::get().current_view(), "setup");

  click(item("backButton"));
  EXPECT_FALSE(wizard.applying());
  EXPECT_FALSE(wizard.waiting_for_creation());
  EXPECT_TRUE(at_rest(window_));
  EXPECT_EQ(NavigationState::get().current_view(), "setup");
  EXPECT_EQ(step(), "import-instances");
  EXPECT_FALSE(config::load_from(paths_.config_file).value_or(config::Config{}).setup_completed);
  EXPECT_FALSE(storage::locations::load().initialized);
  silent.release();
  ASSERT_TRUE(wait_for([&] { return !wizard.creating_release(); }));
  wizard.set_release_created(false);
  wizard.set_release_version(QString());
}

// When the first instance fails: while Finish waits for it, or before Finish
// is pressed.
enum class FailedWhen { WhileFinishWaits, BeforeFinish };
void PrintTo(FailedWhen when, std::ostream* out) {
  *out << (when == FailedWhen::WhileFinishWaits ? "while Finish waits" : "before Finish");
}

class SetupEndToEndFinish : public SetupEndToEnd,
                            public ::testing::WithParamInterface<FailedWhen> {};

// A first instance whose version list the vendor refuses, failing while
// Finish waits for it or before Finish is pressed: either way the wizard stays
// on the import step, says that setup is not finished and why, in the
// player's words, and offers Try again and Skip, brought into the card's view
// in the smallest window. Try again fails the same way and stops again; Skip
// goes on to the game view.
TEST_P(SetupEndToEndFinish, AFailedFirstInstanceStopsFinishWithItsReasonAndTwoWaysOn) {
  pelmo_testing::Gate held_back;  // outlives the vendor's handlers
  pelmo_testing::FakeService vendor;
  vendor.serve_json("/mc/game/version_manifest_v2.json",
                    {{"latest", {{"release", "1.21.4"}, {"snapshot", "25w02a"}}},
                     {"versions", nlohmann::json::array()}});
  pelmo_testing::Fault refused;
  refused.status = 503;
  refused.hold = &held_back;
  vendor.inject("/mc/game/version_manifest_v2.json", refused);
  shared::Endpoints endpoints;
  endpoints.version_meta = vendor.base_url();
  window_ = start(endpoints, {840, 532});
  ASSERT_NE(window_, nullptr);
  while (step() != "import-instances") {
    const QString was = step();
    next();
    ASSERT_NE(step(), was);
  }
  auto& wizard = SetupWizardBridge::get();
  ASSERT_TRUE(in_card(item("releaseButton")));
  click(item("releaseButton"));
  ASSERT_TRUE(held_back.wait_arrivals(1));
  if (GetParam() == FailedWhen::WhileFinishWaits) {
    click(item("nextButton"));
    ASSERT_TRUE(wizard.waiting_for_creation());
    held_back.release();
  } else {
    held_back.release();
    ASSERT_TRUE(wait_for([&] { return wizard.release_failed() && !wizard.creating_release(); }));
    EXPECT_TRUE(at_rest(window_));
    EXPECT_FALSE(item("finishStoppedText")->isVisible());
    click(item("nextButton"));
  }
  ASSERT_TRUE(wait_for([&] { return wizard.finish_stopped(); }));
  EXPECT_TRUE(at_rest(window_));

  const auto stopped_here = [&] {
    EXPECT_EQ(NavigationState::get().current_view(), "setup");
    EXPECT_EQ(step(), "import-instances");
    EXPECT_FALSE(wizard.applying());
    EXPECT_TRUE(item("finishStoppedText")->isVisible());
    QQuickItem* reason = item("creationError");
    EXPECT_TRUE(reason->isVisible());
    EXPECT_EQ(reason->property("text").toString(), wizard.release_error());
    EXPECT_TRUE(wizard.release_error().startsWith(QStringLiteral("The server")))
        << wizard.release_error().toStdString();
    EXPECT_TRUE(item("retryFinishButton")->isVisible());
    EXPECT_TRUE(item("skipFinishButton")->isVisible());
    for (const char* name : {"finishStoppedText", "retryFinishButton", "skipFinishButton"})
      EXPECT_TRUE(wait_for([&] { return in_card(item(name)); })) << name << " out of view";
    EXPECT_FALSE(config::load_from(paths_.config_file).value_or(config::Config{}).setup_completed);
  };
  stopped_here();
  window_->grabWindow().save(widget_gallery::screenshot_path(
      GetParam() == FailedWhen::WhileFinishWaits ? "setup-finish-stopped.png"
                                                 : "setup-finish-stopped-failed-before.png"));

  // Try again: the vendor refuses once more, and Finish stops once more.
  click(item("retryFinishButton"));
  EXPECT_TRUE(wizard.waiting_for_creation() || held_back.arrived() == 2)
      << "Try again starts the creation anew";
  ASSERT_TRUE(wait_for([&] { return wizard.finish_stopped() && !wizard.creating_release(); }));
  EXPECT_TRUE(at_rest(window_));
  EXPECT_EQ(held_back.arrived(), 2);
  stopped_here();

  click(item("skipFinishButton"));
  ASSERT_TRUE(wait_for([] { return NavigationState::get().current_view() == "game"; }));
  EXPECT_TRUE(at_rest(window_));
  EXPECT_FALSE(wizard.finish_stopped());
  EXPECT_TRUE(config::load_from(paths_.config_file).value_or(config::Config{}).setup_completed);
  EXPECT_EQ(restarts_, 0);
  wizard.set_release_failed(false);
  wizard.set_release_error(QString());
}

// A first instance whose version list never comes: Finish waits no longer
// than the list's deadline, then stops as it does for an offline machine,
// with the reason in the player's words, Try again and Skip.
TEST_F(SetupEndToEnd, AFirstInstanceWhoseVersionListNeverComesStopsFinishAtItsDeadline) {
  pelmo_testing::SlowService vendor;
  vendor.answer("/mc/game/version_manifest_v2.json",
                {.manner = pelmo_testing::SlowService::Manner::Mute});
  shared::Endpoints endpoints;
  endpoints.version_meta = vendor.base_url();
  times_ = shared::ServiceTimes::every(std::chrono::seconds(1));
  window_ = start(endpoints, {840, 532});
  ASSERT_NE(window_, nullptr);
  while (step() != "import-instances") {
    const QString was = step();
    next();
    ASSERT_NE(step(), was);
  }
  auto& wizard = SetupWizardBridge::get();
  click(item("releaseButton"));
  click(item("nextButton"));
  ASSERT_TRUE(wait_for([&] { return wizard.finish_stopped() && !wizard.creating_release(); }));
  EXPECT_EQ(wizard.release_error(), QStringLiteral("The server took too long to answer."));
  EXPECT_TRUE(item("retryFinishButton")->isVisible());
  EXPECT_TRUE(item("skipFinishButton")->isVisible());
  EXPECT_TRUE(vendor.wait_abandoned("/mc/game/version_manifest_v2.json"));
  click(item("skipFinishButton"));
  ASSERT_TRUE(wait_for([] { return NavigationState::get().current_view() == "game"; }));
  wizard.set_release_failed(false);
  wizard.set_release_error(QString());
}

INSTANTIATE_TEST_SUITE_P(BothOrders, SetupEndToEndFinish,
                         ::testing::Values(FailedWhen::WhileFinishWaits, FailedWhen::BeforeFinish),
                         [](const ::testing::TestParamInfo<FailedWhen>& info) {
                           return info.param == FailedWhen::WhileFinishWaits
                                      ? std::string("FailsWhileFinishWaits")
                                      : std::string("FailedBeforeFinish");
                         });

// A build without a Microsoft application of its own: the wizard's Microsoft
// tab and the window's add-account dialog both say why, and the dialog can be
// left with Cancel.
TEST_F(SetupEndToEnd, WithoutAMicrosoftApplicationBothPlacesSayWhy) {
  if (!account::microsoft::is_placeholder_client_id(account::microsoft::build_client_id()))
    GTEST_SKIP() << "this build has a Microsoft application id";
  const QString reason =
      "Login failed: Microsoft sign-in is not set up in this build (no application id)";
  window_ = start();
  ASSERT_NE(window_, nullptr);
  while (step() != "add-account") {
    const QString was = step();
    next();
    ASSERT_NE(step(), was);
  }
  QQuickItem* form = item("accountForm");
  ASSERT_NE(form, nullptr);
  const auto find = [](QQuickItem* in, const char* name) {
    return widget_gallery::Page::find_in(in, QString::fromLatin1(name));
  };
  for (int visit = 0; visit < 2; ++visit) {  // the tab chosen again says the same
    SCOPED_TRACE(visit);
    ASSERT_TRUE(widget_gallery::settle_until(*window_, [&] {
      auto* text = find(form, "microsoftErrorText");
      return text != nullptr && text->isVisible();
    }));
    EXPECT_EQ(find(form, "microsoftErrorText")->property("text").toString(), reason);
    EXPECT_EQ(find(form, "browserSignInPanel"), nullptr);
    EXPECT_FALSE(find(form, "microsoftErrorCancel")->isVisible());  // the wizard has none
    click(find(form, "tabMicrosoft"));
  }
  ASSERT_TRUE(widget_gallery::picture_at_rest(*window_));
  window_->grabWindow().save(widget_gallery::screenshot_path("setup-account-no-microsoft.png"));
  ASSERT_NO_FATAL_FAILURE(add_offline_account());
  ASSERT_NO_FATAL_FAILURE(finish());

  GameViewBridge::get().add_account_requested();
  QQuickItem* frame = item("accountFrame");
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(widget_gallery::settle_until(*window_, [&] {
    auto* cancel = find(frame, "microsoftErrorCancel");
    return frame->property("shown").toBool() && cancel != nullptr && cancel->isVisible();
  }));
  EXPECT_EQ(find(frame, "microsoftErrorText")->property("text").toString(), reason);
  ASSERT_TRUE(widget_gallery::picture_at_rest(*window_));
  window_->grabWindow().save(widget_gallery::screenshot_path("account-add-no-microsoft.png"));
  click(find(frame, "microsoftErrorCancel"));
  EXPECT_FALSE(ui::globals::DialogFlags::get().account_add_open());
}

TEST_F(SetupEndToEnd, ChosenLocationsLeaveTheStorageStepOut) {
  ASSERT_TRUE(storage::locations::save({true, std::nullopt, std::nullopt, std::nullopt}));
  window_ = start();
  ASSERT_NE(window_, nullptr);
  EXPECT_EQ(item("setupView")->property("steps").toStringList().size(), 6);
  next();
  EXPECT_EQ(step(), "palette");
}

// A choice on every step that asks one, launch options among them, typed and
// clicked in the wizard: the settings file holds exactly those choices.
TEST_F(SetupEndToEnd, LaunchOptionsChosenInTheWizardAreWhatTheSettingsHold) {
  const config::Config defaults = config::load_from(paths_.config_file).value_or(config::Config{});
  window_ = start();
  ASSERT_NE(window_, nullptr);
  ASSERT_EQ(step(), "language");
  next();
  next();
  ASSERT_EQ(step(), "palette");
  click(item("followSwitch"));
  click(item("scheme_Frappe"));
  next();
  ASSERT_EQ(step(), "add-account");
  ASSERT_NO_FATAL_FAILURE(add_offline_account());
  next();
  ASSERT_EQ(step(), "java-settings");
  // "Auto-install Java runtime" off (on this machine it starts on).
  QQuickItem* auto_install =
      widget_gallery::Page::find_in(item("javaStep"), QStringLiteral("row_prefer_mojang_java"));
  ASSERT_NE(auto_install, nullptr);
  ASSERT_TRUE(SettingsBridge::get().prefer_mojang_java());
  click(widget_gallery::Page::find_in(auto_install, QStringLiteral("rowSwitch")));
  EXPECT_FALSE(SettingsBridge::get().prefer_mojang_java());
  next();
  ASSERT_EQ(step(), "launch-options");

  // 1280 x 720 typed over the boxes' texts.
  QQuickItem* options = item("launchOptionsStep");
  auto type_over = [&](QQuickItem* input, const char* text) {
    click(input);
    QTest::keyClick(window_, Qt::Key_A, Qt::ControlModifier);
    type_text(window_, text);
  };
  QQuickItem* size_row = widget_gallery::Page::find_in(options, QStringLiteral("row_window_size"));
  ASSERT_NE(size_row, nullptr);
  for (auto [box, text] : {std::pair{"widthBox", "1280"}, std::pair{"heightBox", "720"}}) {
    QQuickItem* input = widget_gallery::Page::find_in(
        widget_gallery::Page::find_in(size_row, QString::fromLatin1(box)),
        QStringLiteral("fieldInput"));
    ASSERT_NE(input, nullptr);
    type_over(input, text);
  }
  EXPECT_EQ(SettingsBridge::get().width(), "1280");
  EXPECT_EQ(SettingsBridge::get().height(), "720");

  // The advanced options: collector "Z" and a JVM argument, scrolled into view.
  QQuickItem* header =
      widget_gallery::Page::find_in(item("advanced_section"), QStringLiteral("collapsibleHeader"));
  ASSERT_NE(header, nullptr);
  click(header);
  EXPECT_TRUE(widget_gallery::settle_until(
      *window_, [&] { return widget_gallery::folding_at_rest(options); }));
  auto* scroller = item("setupView")->property("scroll_model").value<QObject*>();
  QQuickItem* jvm_row =
      widget_gallery::Page::find_in(options, QStringLiteral("row_extra_jvm_args"));
  ASSERT_NE(jvm_row, nullptr);
  QQuickItem* gc_row = widget_gallery::Page::find_in(options, QStringLiteral("row_gc"));
  ASSERT_NE(gc_row, nullptr);
  QMetaObject::invokeMethod(scroller, "jump_to",
                            Q_ARG(double, gc_row->mapToItem(options, QPointF(0, 0)).y()));
  widget_gallery::settle_until(*window_, [] { return true; });
  click(widget_gallery::Page::find_in(gc_row, QStringLiteral("segment1")));
  EXPECT_EQ(SettingsBridge::get().gc(), "Z");
  type_over(widget_gallery::Page::find_in(jvm_row, QStringLiteral("fieldInput")), "-Xss2m");
  EXPECT_EQ(SettingsBridge::get().extra_jvm_args(), "-Xss2m");

  ASSERT_NO_FATAL_FAILURE(finish());

  const auto stored = config::load_from(paths_.config_file);
  ASSERT_TRUE(stored.has_value());
  config::Config expected = defaults;
  expected.appearance.palette = "Frappe";
  expected.appearance.palette_follow_system = false;
  expected.prefer_mojang_java = false;
  expected.launch.width = 1280;
  expected.launch.height = 720;
  expected.launch.gc = config::GcType::Z;
  expected.launch.extra_jvm_args = "-Xss2m";
  expected.setup_completed = true;
  expected.current_account = stored->current_account;
  EXPECT_TRUE(stored->current_account.has_value());
  EXPECT_TRUE(*stored == expected);

  window_ = start();
  ASSERT_NE(window_, nullptr);
  EXPECT_EQ(NavigationState::get().current_view(), "game");
}

}  // namespace

// In the default window the welcome page scrolls; what scrolls past the
// card's top edge is cut there, never drawn over the band above it.
TEST_F(SetupEndToEnd, TheCardCutsWhatScrollsPastItsTopEdge) {
  window_ = start();
  ASSERT_NE(window_, nullptr);
  window_->resize(840, 532);
  ASSERT_TRUE(at_rest(window_));
  ASSERT_EQ(step(), "language");
  QQuickItem* view = item("setupView");
  const double most = view->property("max_scroll").toDouble();
  ASSERT_GT(most, 20);
  QQuickItem* card = item("setupCard");
  const QRect band(card->mapToScene(QPointF(0, -8)).toPoint(), QSize(int(card->width()), 8));
  ASSERT_TRUE(widget_gallery::picture_at_rest(*window_));
  const QImage before = window_->grabWindow().copy(band);
  QObject* scroller = view->property("scroll_model").value<QObject*>();
  ASSERT_TRUE(QMetaObject::invokeMethod(scroller, "jump_to", Q_ARG(double, most)));
  ASSERT_TRUE(widget_gallery::picture_at_rest(*window_));
  QQuickItem* title = item("stepTitle");
  EXPECT_LT(title->mapToScene(QPointF(0, 0)).y(), card->mapToScene(QPointF(0, 0)).y());
  const QImage scrolled = window_->grabWindow();
  scrolled.save(widget_gallery::screenshot_path("setup-language-scrolled.png"));
  EXPECT_EQ(scrolled.copy(band), before);
}
