// The setup wizard's markup over the real UI globals, at the size a 1280-px
// window gives its views: the frame's geometry, the step switch (two Nexts
// within 80 ms skip a page), Back dimmed and inert on the first step, close
// and Finish, the language grid, the storage rows and their tooltip, the
// colour-scheme cards, the account confirmation and the instance buttons,
// with screenshots of every step in Latte and Mocha.

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "setup_fixture.hpp"
#include "testing/fake_service.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/globals/theme.hpp"
#include "ui/overlays/dialogs/account_add/account_add_bridge.hpp"
#include "ui/services/app_config/language.hpp"
#include "ui/views/game/game_bridge.hpp"
#include "ui/views/settings/settings_bridge.hpp"
#include "ui/views/setup/setup_bridge.hpp"
#include "widget_gallery.hpp"

namespace {

using ui::globals::AccountAddBridge;
using ui::globals::GameViewBridge;
using ui::globals::NavigationState;
using ui::globals::SettingsBridge;
using ui::globals::SetupWizardBridge;
using widget_gallery::ManualClock;
using widget_gallery::Page;

// Fixture for the tests below. It opens the wizard page on demand and records what the markup asks
// of the bridges. The bridges are process-wide singletons that outlive a test, so SetUp hooks them
// to this object and TearDown has to unhook them.
class SetupViewMarkup : public ::testing::Test {
 protected:
  // Puts the shared state into a known start before a page exists. The tests expect changes_ to be
  // exactly 1 after one click, so the setters called here must not add to that count.
  void SetUp() override {
    widget_gallery::app();
    widget_gallery::reset_window_globals();
    auto& nav = NavigationState::get();
    nav.set_current_view(QStringLiteral("setup"));
    nav.set_transition(QStringLiteral("idle"));
    auto& settings = SettingsBridge::get();
    settings.on_settings_changed([this] { ++changes_; });
    settings.set_language(QString());
    settings.set_launcher_dir(QStringLiteral("/home/steve/.local/share/pelmo"));
    settings.set_minecraft_dir(QStringLiteral("/home/steve/.local/share/pelmo/minecraft"));
    // Long on purpose: the storage test needs a path that is cut off in its row, and looks for
    // "pelmo instances" near its end in the tooltip.
    settings.set_instances_dir(QStringLiteral(
        "/home/steve/Games/a folder with a rather long name/and another one below it/and a "
        "third one that makes the path longer than any row of the wizard/pelmo instances and "
        "their game data"));
    auto& wizard = SetupWizardBridge::get();
    wizard.set_storage_configured(false);
    // The handlers only log a word, so no storage is touched and a test can compare both which
    // requests came and in what order.
    wizard.on_save_storage_locations([this] { calls_ << "save"; });
    wizard.on_apply_storage_locations([this] { calls_ << "apply"; });
    wizard.on_browse_storage_location([this](const QString& kind) { calls_ << "browse " + kind; });
    wizard.on_create_release_instance([this] { calls_ << "release"; });
    AccountAddBridge::get().on_cancel_requested([this] { calls_ << "cancel"; });
    // With no account the account step opens on its form; the confirmation test sets this flag
    // itself.
    GameViewBridge::get().set_has_account(false);
  }
  void TearDown() override {
    // The page is destroyed first, so no markup is left to react to the resets that follow.
    page_.reset();
    // The handlers capture this fixture. Left in place, a call from a later test would reach an
    // object that is already gone.
    SettingsBridge::get().on_settings_changed(nullptr);
    auto& wizard = SetupWizardBridge::get();
    wizard.on_save_storage_locations(nullptr);
    wizard.on_apply_storage_locations(nullptr);
    wizard.on_browse_storage_location(nullptr);
    wizard.on_create_release_instance(nullptr);
    // These flags live in the shared bridge. Clearing them here also covers a test that an ASSERT
    // ended early, because TearDown still runs then.
    wizard.set_creating_release(false);
    wizard.set_release_failed(false);
    wizard.set_release_error(QString());
    wizard.set_snapshot_error(QString());
    wizard.set_release_version(QString());
    wizard.set_applying(false);
    wizard.set_snapshot_failed(false);
    wizard.set_finish_stopped(false);
    AccountAddBridge::get().on_cancel_requested(nullptr);
  }

  // Builds the page at the given view size and waits for it to settle. A second call replaces the
  // first page, so item pointers taken before it are dangling afterwards; look the items up again.
  Page& open(int width = 1280, int height = 688) {
    page_ = std::make_unique<Page>(QStringLiteral("SetupViewPage.qml"),
                                   QVariantMap{{QStringLiteral("view_width"), width},
                                               {QStringLiteral("view_height"), height}});
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a method
    // that returns one.
    EXPECT_TRUE(page_->errors().isEmpty()) << page_->errors().toStdString();
    EXPECT_TRUE(page_->show());
    page_->settle();
    return *page_;
  }
  // Looks up an item that has to be there. A null result is recorded as a failure but still
  // returned, so a test that expects an item to be absent calls page_->find directly.
  QQuickItem* find(const char* name) {
    QQuickItem* item = page_->find(name);
    EXPECT_NE(item, nullptr) << name;
    return item;
  }
  QQuickItem* view() { return find("setupView"); }
  // The object that drives the step switch. It is reached as a plain QObject, so its methods and
  // signals are addressed by name.
  QObject* steps() { return view()->property("state_machine").value<QObject*>(); }
  // The item's box in the coordinates of the setup view, so expected numbers can be written as
  // offsets from the view's top left corner.
  QRectF rect(QQuickItem* item) {
    return {item->mapToItem(view(), QPointF(0, 0)), QSizeF(item->width(), item->height())};
  }
  // Rounded to whole pixels in scene coordinates, the form the simulated mouse events take.
  QPoint centre(QQuickItem* item) {
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
  }
  // Sends a mouse click to the window rather than calling the item, so whether the item is enabled
  // and reachable at that point is tested too.
  void click(QQuickItem* item) {
    QTest::mouseClick(&page_->view(), Qt::LeftButton, {}, centre(item));
  }
  // Moves on until `step` is shown, letting each switch run its course.
  void go_to(const char* step) {
    // Only goes forward, and gives up after 8 moves so that a misspelt or unreachable step ends in
    // a failure and not in an endless loop.
    for (int i = 0; i < 8 && view()->property("current_step").toString() != step; ++i) {
      QMetaObject::invokeMethod(steps(), "go_next");
      // Needed between two moves: a Next that arrives while a switch is still running is dropped.
      settle_switch();
    }
    // This ends go_to only. The calling test goes on after a failure here, on whatever step is
    // shown.
    ASSERT_EQ(view()->property("current_step").toString(), step);
  }
  void settle_switch() { setup_fixture::settle_switch(*page_, steps()); }
  // Mocha and Latte shots of what is on screen now, each once every colour
  // has finished following its scheme.
  void shots(const char* step) {
    // The argument becomes part of both file names: "palette" gives setup-palette-mocha.png and
    // setup-palette-latte.png. The first one is simply what is on screen, so the page has to be in
    // Mocha when this is called.
    const std::string name = std::string("setup-") + step;
    ASSERT_TRUE(widget_gallery::picture_at_rest(page_->view()));
    page_->grab().save(widget_gallery::screenshot_path((name + "-mocha.png").c_str()));
    EXPECT_TRUE(widget_gallery::save_light_shot(page_->view(), (name + "-latte.png").c_str()));
  }

  std::unique_ptr<Page> page_;
  // Counts the settings-changed reports, which is how a test tells that a click was stored exactly
  // once.
  int changes_ = 0;
  // Requests in the order they came, such as "cancel" then "save". Tests clear it after walking to
  // a step, since the walk can log requests of its own.
  QStringList calls_;
};

TEST_F(SetupViewMarkup, FrameGeometryAndTheLanguageGrid) {
  open();
  EXPECT_EQ(view()->property("current_step").toString(), "language");
  // 50 px are left free on both sides: 1280 - 2 * 50 = 1180.
  EXPECT_EQ(rect(find("setupHeader")), QRectF(50, 8, 1180, 84));
  EXPECT_EQ(rect(find("closeButton")), QRectF(50 + 1128, 28, 20, 20));
  // Centred, as 93 + 1094 + 93 = 1280. It starts 8 px below the header, whose bottom edge is at 8
  // + 84 = 92.
  EXPECT_EQ(rect(find("setupCard")), QRectF(93, 100, 1094, 512));
  EXPECT_EQ(rect(find("backButton")), QRectF(16, 688 - 56, 200, 40));
  // Back ends at 216 and Next starts 32 px later. Next is 1016 wide and ends at 1264, which leaves
  // the same 16 px margin as on the left.
  EXPECT_EQ(rect(find("nextButton")), QRectF(248, 688 - 56, 1280 - 264, 40));
  EXPECT_EQ(find("nextLabel")->property("text").toString(), "Let's get started!");
  EXPECT_EQ(find("backButton")->opacity(), 0.7);
  EXPECT_FALSE(find("backButton")->isEnabled());

  // C = 1022: two rows of columns as wide as the widest name needs, a block
  // 108 high.
  QQuickItem* grid = find("languageGrid");
  // The card's width less 36 px of padding on both sides: 1094 - 72 = 1022.
  EXPECT_EQ(grid->width(), 1022);
  EXPECT_EQ(grid->height(), 108);
  QQuickItem* polish = find("language_pl_pl");
  // One entry gives the width of a column. With 8 px gaps, n columns fill n * entry + 8 * (n - 1),
  // so n is (1022 + 8) / (entry + 8); six columns, for example, would make an entry about 163.67
  // wide.
  const double entry = find("language_en_us")->width();
  EXPECT_EQ(polish->width(), entry);
  // Polish is in the second row. Starting at 66 in a block 108 high leaves 42 for that row.
  EXPECT_EQ(polish->mapToItem(grid, QPointF(0, 0)).y(), 66);
  // The first row ends at the grid's right edge.
  const int columns = static_cast<int>(std::lround((1022 + 8) / (entry + 8)));
  const auto entries = Page::find_all(grid, QStringLiteral("languageName"));
  // Guards the index below: entries[columns - 1] is the last name of the first row.
  ASSERT_GT(entries.size(), columns - 1);
  // Compared with a tolerance because a column's width need not be a whole number of pixels.
  EXPECT_NEAR(rect(entries[columns - 1]).right() - rect(grid).left(), 1022, 1e-6);
  EXPECT_EQ(rect(find("stepSlot")).topLeft(), QPointF(93 + 36, 100 + 24));
  shots("language");

  // Nothing set, nothing highlighted; a click picks the language and stores it.
  EXPECT_FALSE(find("language_en_us")->property("selected").toBool());
  click(find("language_de_de"));
  EXPECT_EQ(SettingsBridge::get().language(), "de_de");
  EXPECT_EQ(changes_, 1);
  EXPECT_EQ(find("language_de_de")->property("selected").toBool(), true);
  EXPECT_FALSE(find("language_en_us")->property("selected").toBool());
}

// Only a language the setting names is highlighted: an empty setting (the
// system's language) or an unknown code highlights none, whatever language
// the window is in.
TEST_F(SetupViewMarkup, OnlyTheLanguageSetIsHighlighted) {
  open(840, 532);
  // The window is put into Russian while the setting stays empty, so the first check below would
  // catch a highlight that follows the window's language instead of the setting.
  ui::services::app_config::install_locale_table(*page_->engine());
  ui::services::app_config::apply_language("ru_RU");
  page_->settle();
  const auto highlighted = [&] {
    QStringList codes;
    for (const char* code : {"en_us", "zh_cn", "zh_tw", "ja_jp", "ko_kr", "de_de", "fr_fr", "es_es",
                             "pt_br", "ru_ru", "tr_tr", "pl_pl"}) {
      const QString name = QStringLiteral("language_") + QLatin1String(code);
      if (page_->find(name.toLatin1().constData())->property("selected").toBool()) codes << name;
    }
    return codes;
  };
  EXPECT_EQ(highlighted(), QStringList());
  SettingsBridge::get().set_language(QStringLiteral("tr_tr"));
  EXPECT_EQ(highlighted(), QStringList({"language_tr_tr"}));
  SettingsBridge::get().set_language(QStringLiteral("xx_yy"));  // none of the list
  EXPECT_EQ(highlighted(), QStringList());
  SettingsBridge::get().set_language(QString());
  // The applied language is shared state, so it is put back for the tests that follow.
  ui::services::app_config::reset_language_for_tests();
  EXPECT_EQ(highlighted(), QStringList());
}

// Every language's own name shows whole in its entry, at the smallest
// window and at 1280 px, where nine columns cut "Português (Brasil)".
TEST_F(SetupViewMarkup, EveryLanguageNameShowsWhole) {
  for (const int width : {840, 1280}) {
    SCOPED_TRACE(width);
    // A new page for each width; items are looked up afresh after it.
    open(width, 500);
    const auto names = Page::find_all(page_->root(), QStringLiteral("languageName"));
    ASSERT_EQ(names.size(), 12);
    for (QQuickItem* name : names) {
      const std::string text = name->property("text").toString().toStdString();
      EXPECT_FALSE(name->property("truncated").toBool()) << text;
      // Measured as well as asked for: the drawn text has to fit the width its item was given.
      EXPECT_LE(name->property("contentWidth").toDouble(), name->width()) << text;
      const QRectF at = rect(name);
      // A name could be whole and still stick out of the grid, which the two checks above would
      // not notice.
      EXPECT_LE(at.right(), rect(find("languageGrid")).right()) << text;
    }
    page_->grab().save(widget_gallery::screenshot_path(
        QStringLiteral("setup-language-%1.png").arg(width).toLatin1().constData()));
  }
}

TEST_F(SetupViewMarkup, TwoNextsWithinTheSwitchNeverCreateStorage) {
  open();
  // The string form of the signal is used because steps() returns a plain QObject pointer.
  QSignalSpy changed(steps(), SIGNAL(current_stepChanged()));
  click(find("nextButton"));
  // Sent with no wait in between, so it arrives while the first switch is still running.
  click(find("nextButton"));
  // The label changes before the switch has ended: it already names the step that comes after
  // palette.
  EXPECT_EQ(find("nextLabel")->property("text").toString(), "Next (Add account)");
  settle_switch();
  EXPECT_EQ(view()->property("current_step").toString(), "palette");
  EXPECT_EQ(changed.count(), 1);
  // Asks the page directly, since find would report the expected null as a failure.
  EXPECT_EQ(page_->find("storageStep"), nullptr);
  EXPECT_EQ(find("backButton")->opacity(), 1.0);
  EXPECT_TRUE(find("backButton")->isEnabled());
}

TEST_F(SetupViewMarkup, CloseSavesThenGoesToTheGameAndLeavingTheAccountStepCancels) {
  open();
  go_to("add-account");
  calls_.clear();
  click(find("backButton"));
  EXPECT_EQ(calls_, QStringList({"cancel"}));
  settle_switch();
  // Back went one step towards the start, so the account step is reached again by moving forward.
  go_to("add-account");
  calls_.clear();
  click(find("closeArea"));
  // The order counts: the pending account request is cancelled before the storage locations are
  // saved.
  EXPECT_EQ(calls_, QStringList({"cancel", "save"}));
  EXPECT_EQ(NavigationState::get().current_view(), "game");
}

TEST_F(SetupViewMarkup, FinishAppliesWithoutCancellingAndWaitsForTheMoves) {
  open();
  go_to("import-instances");
  EXPECT_EQ(find("nextLabel")->property("text").toString(), "Finish");
  calls_.clear();
  // A controller that starts moving: the wizard stays, Next shows a ring.
  SetupWizardBridge::get().on_apply_storage_locations([this] {
    calls_ << "apply";
    // Set while the apply request is still being handled, so the wizard must look at the flag
    // after the call and not leave at once.
    SetupWizardBridge::get().set_applying(true);
  });
  click(find("nextButton"));
  // Just the one entry: Finish neither cancels an account request nor sends a separate save.
  EXPECT_EQ(calls_, QStringList({"apply"}));
  EXPECT_EQ(NavigationState::get().current_view(), "setup");
  EXPECT_TRUE(find("applyingRing")->isVisible());
  EXPECT_FALSE(find("nextLabel")->isVisible());
  click(find("closeArea"));
  click(find("backButton"));
  EXPECT_EQ(calls_, QStringList({"apply"}));  // inert while moving
  // Still drawn while the data moves.
  const QImage frame = page_->grab();
  EXPECT_FALSE(frame.isNull());
  // The end of the move is what leaves the wizard. The view has changed by the time the setter
  // returns, so no settling is needed.
  SetupWizardBridge::get().set_applying(false);
  EXPECT_EQ(NavigationState::get().current_view(), "game");
}

TEST_F(SetupViewMarkup, StorageRowsShowTheFolderOnOneLineWithTheWholePathAsTooltip) {
  open();
  go_to("storage");
  QQuickItem* launcher = find("storageRow_launcher");
  QQuickItem* instances = find("storageRow_instances");
  // The two rows are two places apart, and a row takes its own height plus 1 px.
  EXPECT_EQ(rect(instances).y() - rect(launcher).y(), 2 * (launcher->height() + 1));
  calls_.clear();
  // The path of a row (a line that fits: no tooltip over it) and a chevron.
  click(Page::find_in(launcher, QStringLiteral("helpText")));
  click(Page::find_in(instances, QStringLiteral("chevron")));
  EXPECT_EQ(calls_, QStringList({"browse launcher", "browse instances"}));

  // The cut-off path of the third row: hovering it puts the whole path in the tooltip.
  QQuickItem* help = Page::find_in(instances, QStringLiteral("helpText"));
  ASSERT_NE(help, nullptr);
  // Makes sure the path really is cut off; with a path that fits, the tooltip check would prove
  // nothing.
  EXPECT_GT(help->implicitWidth(), help->width());
  QTest::mouseMove(&page_->view(), centre(help));
  // Polls for up to ten seconds. The text is read from the shared popup anchor, not from an item
  // of the page.
  ASSERT_TRUE(QTest::qWaitFor(
      [] { return ui::globals::PopupAnchor::get().text().contains("pelmo instances"); }, 10000));
  // The row stays lit while the pointer is on its path.
  EXPECT_TRUE(Page::find_in(instances, QStringLiteral("strip"))->property("hovered").toBool());
  QTest::qWait(400);
  shots("storage");
  // Takes the pointer off the row again.
  QTest::mouseMove(&page_->view(), QPoint(5, 5));
}

TEST_F(SetupViewMarkup, PaletteCardsStoreTheSchemeAndDimWhileFollowing) {
  open();
  go_to("palette");
  QQuickItem* frappe = find("scheme_Frappe");
  click(frappe);
  EXPECT_EQ(SettingsBridge::get().palette(), "Frappe");
  EXPECT_EQ(changes_, 1);
  EXPECT_TRUE(frappe->property("selected").toBool());
  EXPECT_TRUE(ui::globals::Theme::get().palette_picked());
  // Set directly, because shots saves the current look under a Mocha name and Frappe is still
  // active here.
  SettingsBridge::get().set_palette(QStringLiteral("Mocha"));
  page_->settle();
  shots("palette");
  SettingsBridge::get().set_palette_follow_system(true);
  // The card can still be clicked at this point, and the next check shows that the click leaves
  // the stored scheme alone.
  EXPECT_TRUE(frappe->property("disabled").toBool());
  click(frappe);
  EXPECT_EQ(SettingsBridge::get().palette(), "Mocha");  // ignored
  SettingsBridge::get().set_palette_follow_system(false);
}

TEST_F(SetupViewMarkup, AccountFormThenTheConfirmation) {
  open();
  go_to("add-account");
  EXPECT_NE(find("accountForm"), nullptr);
  shots("account-form");
  // A name from a Yggdrasil server is shown as it is: no markup, no picture fetched.
  pelmo_testing::FakeService images;
  auto& game = GameViewBridge::get();
  game.set_account_kind(QStringLiteral("Yggdrasil"));
  // The picture's address points at the local fake service, so treating the name as markup would
  // show up there as a request.
  const QString name = QStringLiteral("<b>x</b><img src=\"%1/a.png\">")
                           .arg(QString::fromStdString(images.base_url()));
  game.set_player_name(name);
  game.set_has_account(true);
  page_->settle();
  // Leaves time for such a request to arrive before the list is expected to be empty.
  QTest::qWait(200);
  EXPECT_EQ(find("profileName")->property("text").toString(), name);
  EXPECT_TRUE(images.requests().empty());
  // The form's item can still be found once there is an account, but it is no longer active.
  EXPECT_EQ(page_->find("accountForm")->property("active").toBool(), false);
  QQuickItem* card = find("profileCard");
  EXPECT_EQ(card->width(), 320);
  EXPECT_EQ(find("profileService")->property("text").toString(), "Yggdrasil (External login)");
  EXPECT_EQ(find("profileService")->property("color").value<QColor>(),
            ui::globals::Theme::get().yellow());
  EXPECT_EQ(find("profileName")->property("textFormat").toInt(), Qt::PlainText);
  game.set_account_kind(QStringLiteral("Offline"));
  game.set_player_name(QStringLiteral("Steve"));
  shots("account-confirmation");
  // The game bridge is shared and TearDown does not touch it, so the account is cleared here.
  game.set_has_account(false);
  game.set_player_name(QString());
  game.set_account_kind(QString());
}

TEST_F(SetupViewMarkup, ImportButtonsFollowTheBridge) {
  open();
  go_to("import-instances");
  auto& wizard = SetupWizardBridge::get();
  QQuickItem* release = find("releaseButton");
  calls_.clear();
  click(release);
  EXPECT_EQ(calls_, QStringList({"release"}));
  shots("import-idle");
  // The handler from SetUp only logs, so the test plays the controller and sets the progress and
  // failure flags itself.
  wizard.set_creating_release(true);
  page_->settle();
  EXPECT_EQ(Page::find_in(release, QStringLiteral("buttonLabel"))->property("text").toString(),
            "Creating...");
  EXPECT_EQ(release->opacity(), 0.7);
  calls_.clear();
  click(release);
  EXPECT_TRUE(calls_.isEmpty());
  shots("import-creating");
  wizard.set_creating_release(false);
  wizard.set_release_failed(true);
  page_->settle();
  EXPECT_EQ(Page::find_in(release, QStringLiteral("buttonLabel"))->property("text").toString(),
            "An error occurred");
  EXPECT_EQ(Page::find_in(release, QStringLiteral("face"))->property("color").value<QColor>(),
            ui::globals::Theme::get().red());
  // The reason shows under the buttons, once even when both kinds failed alike.
  QQuickItem* reason = find("creationError");
  ASSERT_NE(reason, nullptr);
  // The failure flag alone does not show the line; it appears once there is a reason to print.
  EXPECT_FALSE(reason->isVisible());
  const QString why =
      QStringLiteral("Could not reach the server. (Connection failed: Could not resolve host)");
  wizard.set_release_error(why);
  // The same text for both kinds, so printing one line per kind would make the comparison below
  // fail.
  wizard.set_snapshot_error(why);
  page_->settle();
  EXPECT_TRUE(reason->isVisible());
  EXPECT_EQ(reason->property("text").toString(), why);
  shots("import-failed");
}

}  // namespace

// Finish stopped on the import step says which creation failed; left and
// come back to in the smallest window, the step shows its Try again and Skip
// in the card again.
TEST_F(SetupViewMarkup, TheStopNamesWhatFailedAndIsInViewOnReturn) {
  open(840, 532);
  go_to("import-instances");
  auto& wizard = SetupWizardBridge::get();
  // The sentence follows the two failure flags: snapshot alone, then both, then release alone are
  // tried in turn, and the text is read straight after each change.
  wizard.set_release_created(true);
  wizard.set_snapshot_failed(true);
  wizard.set_finish_stopped(true);
  page_->settle();
  QQuickItem* stopped = find("finishStoppedText");
  EXPECT_EQ(stopped->property("text").toString(),
            "The snapshot instance could not be created, so setup is not finished yet.");
  wizard.set_release_failed(true);
  EXPECT_EQ(stopped->property("text").toString(),
            "Neither the release instance nor the snapshot instance could be created, so setup "
            "is not finished yet.");
  wizard.set_snapshot_failed(false);
  EXPECT_EQ(stopped->property("text").toString(),
            "The release instance could not be created, so setup is not finished yet.");

  QQuickItem* card = find("scrollArea");
  // True only if the whole item lies inside the visible scroll area. The item is looked up on
  // every call, and null counts as not in view, because the step is left and entered again in
  // between.
  const auto in_card = [&](const char* name) {
    QQuickItem* item = page_->find(name);
    if (item == nullptr) return false;
    const QRectF shown = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
    return shown.contains(item->mapRectToScene(QRectF(0, 0, item->width(), item->height())));
  };
  QMetaObject::invokeMethod(steps(), "go_back");
  settle_switch();
  QMetaObject::invokeMethod(steps(), "go_next");
  settle_switch();
  ASSERT_EQ(view()->property("current_step").toString(), "import-instances");
  // Repeated until both buttons are in view, as the scroll position may settle later than the
  // switch itself.
  EXPECT_TRUE(page_->settle_until(
      [&] { return in_card("retryFinishButton") && in_card("skipFinishButton"); }));
  shots("import-stopped-return");
  wizard.set_finish_stopped(false);
  // TearDown does not reset this flag, so it is put back here.
  wizard.set_release_created(false);
}

// In French the two creation buttons' labels are longer than the default
// window gives them side by side: each stays inside the step's column (and so
// the card), and shows its whole label.
TEST_F(SetupViewMarkup, CreationButtonsFitTheirColumnInFrench) {
  for (const int width : {840, 1280}) {
    SCOPED_TRACE(width);
    open(width, 532);
    ui::services::app_config::install_locale_table(*page_->engine());
    ui::services::app_config::apply_language("fr_FR");
    // Makes the texts of the page that is already open follow the new language.
    page_->engine()->retranslate();
    go_to("import-instances");
    ASSERT_TRUE(widget_gallery::picture_at_rest(page_->view()));
    const QRectF column = rect(find("stepSlot"));
    for (const char* name : {"importButton", "releaseButton", "snapshotButton"}) {
      SCOPED_TRACE(name);
      QQuickItem* button = find(name);
      const QRectF at = rect(button);
      EXPECT_GE(at.left(), column.left());
      EXPECT_LE(at.right(), column.right());
      QQuickItem* label = Page::find_in(button, QStringLiteral("buttonLabel"));
      EXPECT_FALSE(label->property("truncated").toBool());
      EXPECT_LE(label->property("contentWidth").toDouble(), label->width());
      // The height is checked too, since a label that wraps can fit in width and still be too tall
      // for its item.
      EXPECT_LE(label->property("contentHeight").toDouble(), label->height());
    }
    // Proves that the French text is the one being measured; shorter labels would pass the checks
    // above without showing anything.
    EXPECT_EQ(Page::find_in(find("releaseButton"), QStringLiteral("buttonLabel"))
                  ->property("text")
                  .toString(),
              QString::fromUtf8("Créer une instance avec la dernière version stable"));
    page_->grab().save(widget_gallery::screenshot_path(
        QStringLiteral("setup-import-fr-%1.png").arg(width).toLatin1().constData()));
  }
  // Later tests expect English labels, and the language would otherwise stay French for them.
  ui::services::app_config::reset_language_for_tests();
}
