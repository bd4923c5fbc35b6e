// The account sheet's markup in the game view over the real controller, real
// stores and statistics, the fake Yggdrasil server and a fixed clock, with
// screenshots of each state saved for review.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <filesystem>

#include "account/stores.hpp"
#include "context/settings_store.hpp"
#include "shared/base64.hpp"
#include "statistics/statistics.hpp"
#include "testing/fake_yggdrasil.hpp"
#include "testing/fixtures.hpp"
#include "testing/http.hpp"
#include "ui/components/account_avatar/account_avatar.hpp"
#include "ui/components/account_avatar/account_avatar_bridge.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/overlays/account_view/account_view_bridge.hpp"
#include "ui/overlays/account_view/controller.hpp"
#include "ui/text/catalogue.hpp"
#include "ui/views/game/game_bridge.hpp"
#include "widget_gallery.hpp"

// Named, not anonymous: the tests compile in batches, and this file's helpers
// share names with a neighbour's.
namespace account_view_markup_test {

namespace fs = std::filesystem;
namespace av = ui::overlays::account_view;
namespace avatar = ui::components::account_avatar;
using ui::globals::AccountViewBridge;
using widget_gallery::Page;

// The clock is pinned so that calendar results can be checked as exact numbers. 2 April 2025 is a
// Wednesday, and with weeks that start on Sunday the current week has four days so far, which the
// cell count and the missing Saturday in the chart test depend on.
const QTimeZone kZone("Europe/Berlin");
const QDateTime kNow(QDate(2025, 4, 2), QTime(15, 0), kZone);

// The text must parse, as the value is taken without a check. The fixture passes both dashed and
// undashed forms.
uuid::Uuid id(std::string_view text) {
  return uuid::Uuid::parse(text).value();
}

// Turns an image into the data URL form that a cape's texture takes in the stored profile, so no
// texture has to be downloaded. The base64 text is written without trailing padding, so whatever
// reads these capes has to accept the unpadded form.
std::string png_of(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return "data:image/png;base64," +
         shared::base64::encode(bytes.toStdString(), shared::base64::Padding::None);
}

// Paints a 64 by 32 texture in one colour with a single yellow line at row 4, so that each cape
// can be told from its neighbours in the screenshots and its orientation can be seen.
QImage cape_texture(QRgb colour) {
  QImage image(64, 32, QImage::Format_RGBA8888);
  image.fill(colour);
  for (int x = 0; x < 64; ++x) image.setPixel(x, 4, qRgba(240, 220, 80, 255));
  return image;
}

// SetUp writes three accounts and a year of launches into a temporary home, then builds the
// controller on those directories. A test calls open() first, which creates the page and opens the
// sheet, and only then show_account(), find() or shot(), since these use the page. The bridges are
// process-wide singletons that outlast a test, so SetUp puts back the flags the tests change.
class AccountViewMarkup : public ::testing::Test {
 protected:
  void SetUp() override {
    widget_gallery::app();
    auto& clock = ui::globals::ClockBridge::get();
    // The handler captures this fixture while the bridge outlives it, so every SetUp has to
    // register its own.
    clock.on_now_ms([this] { return now_; });
    clock.on_recent_input([] { return false; });
    // The image operations the program's wiring registers.
    auto& images = ui::globals::AvatarImageBridge::get();
    // The bridge hands over doubles while the avatar functions take floats, hence the casts in
    // both handlers.
    images.on_round_corners([](QImage image, double radius, double size) {
      return avatar::round_corners(image, static_cast<float>(radius), static_cast<float>(size));
    });
    images.on_image_shadow([](QImage image, double blur, double offset, double margin, QColor c) {
      return avatar::image_shadow(image, static_cast<float>(blur), static_cast<float>(offset),
                                  static_cast<float>(margin), c);
    });
    ui::globals::DropdownPopupState::get().set_open(false);
    // Has to start false: two tests take a true value as proof that their click or menu choice
    // raised the dialog.
    ui::globals::DialogFlags::get().set_account_add_open(false);
    AccountViewBridge::get().set_open(false);
    AccountViewBridge::get().set_cape_busy(false);

    account::MicrosoftAccount ms;
    ms.refresh_token = "rt";
    ms.minecraft_access_token = "mc";
    // Expiry counts in seconds, unlike added_at below, which is in milliseconds. 20 * 86400 puts
    // it 20 days after the pinned time, so the token has not expired by the controller's clock,
    // whatever the real date is.
    ms.expires_at = static_cast<std::uint64_t>(kNow.toSecsSinceEpoch()) + 20 * 86400;
    ms.profile.profile_name = "Steve_MS";
    // The same identifier appears with dashes in the statistics entries and in the "microsoft-"
    // key. All three must stay equal, or the launches no longer belong to this account.
    ms.profile.uuid = id("a01e3843e5213998958af459800e4d11");
    for (int i = 0; i < 20; ++i) {
      // Aliases run from "Cape 10" to "Cape 29". With two digits throughout, sorting them as text
      // gives the same order as sorting by number. Only i == 3, "Cape 13", is active. The colour
      // channels stay within a byte: at i = 19 red is 211 and blue is 67.
      ms.profile.capes.push_back({"Cape " + std::to_string(10 + i), "cape-" + std::to_string(i),
                                  i == 3 ? "ACTIVE" : "INACTIVE",
                                  png_of(cape_texture(qRgba(40 + 9 * i, 60, 200 - 7 * i, 255)))});
    }
    ASSERT_TRUE(stores().save<account::MicrosoftAccount>({ms}));
    // The name contains markup on purpose: a label that interpreted rich text would try to show an
    // image instead of these characters.
    ASSERT_TRUE(stores().save<account::OfflineAccount>(
        {{.name = "<img src=x>Alex", .uuid = id("a1b2c3d4-0000-4000-8000-000000000001")}}));
    account::YggdrasilAccount ygg;
    // Points the account at the fake server, from which the sheet later gets the service name
    // "Fake Yggdrasil".
    ygg.api_root = server_.api_root();
    ygg.username = "u";
    ygg.identifier = id("0f0e0d0c-0b0a-4908-8706-050403020100");
    // The account's key is built from this profile id, not from the identifier above: the tests
    // select it as "yggdrasil-11112222-...".
    ygg.profile.id = id("11112222333344445555666677778888");
    ygg.profile.name = "Ygg_Player";
    ygg.added_at = static_cast<std::uint64_t>(kNow.toMSecsSinceEpoch());
    ASSERT_TRUE(stores().save<account::YggdrasilAccount>({ygg}));

    using Kind = statistics::AccountRef::Kind;
    std::vector<statistics::StatisticsEntry> entries;
    for (int day = 0; day < 360; day += 1) {
      // Spreads the launches unevenly, so that the heat map gets different levels. With the % 6 in
      // the loop a day has 0 to 5 launches: day 0 has none, day 1 gives 7 and so 1, day 3 gives 21
      // % 13 = 8 and so 2, day 5 gives 9 and so 3.
      const int times = (day * 7) % 13;
      for (int t = 0; t < times % 6; ++t) {
        // The first launch of a day lies at 14:00, an hour before the pinned time, and each
        // further one ten minutes earlier. With at most five launches the last is at 13:20, so
        // none slips into a neighbouring day.
        entries.push_back({{Kind::Microsoft, "a01e3843-e521-3998-958a-f459800e4d11"},
                           day % 3 == 0 ? "survival" : "creative",
                           static_cast<std::uint64_t>(
                               kNow.addDays(-day).addSecs(-600 * t - 3600).toSecsSinceEpoch())});
      }
    }
    fs::create_directories(launcher_);
    ASSERT_TRUE(statistics::write_entries(launcher_, entries));

    shared::Endpoints endpoints;
    // The controller reads the same accounts directory that stores() writes, so a test can change
    // the accounts and see the result at the next open(). The clock and zone are passed in as
    // well, which keeps the real date out of the chart.
    controller_ = std::make_unique<av::AccountViewController>(
        av::AccountViewSetup{.accounts_dir = home_.root() / "accounts",
                             .launcher_dir = launcher_,
                             .instances_root = home_.root() / "instances",
                             .config = config_,
                             .window = &window_,
                             .endpoints = endpoints,
                             .http = pelmo_testing::http(),
                             .now = [] { return kNow; },
                             .zone = kZone});
    controller_->register_handlers();
  }
  // Runs while the page and the controller still exist, so the sheet is closed before the members
  // are destroyed.
  void TearDown() override { AccountViewBridge::get().set_open(false); }

  // Builds a new object over the same directory at each call; what persists between calls is on
  // disk.
  account::stores::Stores stores() const {
    return account::stores::Stores(home_.root() / "accounts");
  }

  // The page is loaded and shown before the controller opens the sheet, so the markup is there to
  // follow the change. A failed ASSERT here leaves only this helper, not the calling test.
  void open(int width = 1280, int height = 800) {
    page_ = std::make_unique<Page>(QStringLiteral("GameViewPopupPage.qml"),
                                   QVariantMap{{QStringLiteral("view_width"), width},
                                               {QStringLiteral("view_height"), height}});
    ASSERT_TRUE(page_->errors().isEmpty()) << page_->errors().toStdString();
    ASSERT_TRUE(page_->show());
    controller_->open();
    // The activity arrives after open() has returned, and the wait keeps the event loop running so
    // that it can be delivered.
    ASSERT_TRUE(QTest::qWaitFor([] { return AccountViewBridge::get().activity_ready(); }));
    // Positions in the window are only meaningful once the slide has ended; clicks and geometry
    // checks rely on that.
    ASSERT_TRUE(page_->settle_until(  // the sheet slides in
        [&] { return widget_gallery::overlay_page_shown(page_->find("accountViewHost")); }));
  }
  // Takes a key made of the account kind, a dash and the dashed identifier.
  void show_account(const char* key) {
    // Cleared before the selection: the flag is still true from the previous account, and the wait
    // below would otherwise return at once with the old data.
    AccountViewBridge::get().set_activity_ready(false);
    AccountViewBridge::get().select_account(QString::fromLatin1(key));
    ASSERT_TRUE(QTest::qWaitFor([] { return AccountViewBridge::get().activity_ready(); }));
    page_->settle();
  }
  // Yields null for an item that does not exist, which the tests use to check that something is
  // absent. It needs the page that open() creates.
  QQuickItem* find(const char* name) { return page_->find(name); }
  void shot(const char* name) {
    // Gives running animations time to finish, so that the picture shows the state at rest.
    QTest::qWait(300);
    page_->settle();
    page_->grab().save(widget_gallery::screenshot_path(name));
  }

  // Declared first because launcher_ and config_ take their paths from it as they are initialised.
  pelmo_testing::TempHome home_;
  pelmo_testing::FakeYggdrasil server_;
  fs::path launcher_ = home_.root() / "launcher";
  // The setup only needs a window pointer, and a bare QObject serves. It is declared before the
  // controller and so outlives it.
  QObject window_;
  ui::SharedConfig config_ = std::make_shared<context::SettingsStore>(home_.root() / "config.toml");
  std::unique_ptr<av::AccountViewController> controller_;
  // What the clock handler returns. No test moves it, so the interface's clock stands still.
  double now_ = 10000;
  // Declared last and therefore destroyed first, while the controller and its data are still
  // alive.
  std::unique_ptr<Page> page_;
};

// No account is chosen here: after open() the sheet is expected to show the Microsoft account by
// itself, the one with both launches and capes.
TEST_F(AccountViewMarkup, MicrosoftAccountWithChartAndCapes) {
  open();
  auto* view = find("accountView");
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->width(), 1080);
  EXPECT_EQ(view->height(), 800);
  EXPECT_EQ(find("accountViewTitle")->property("text").toString(),
            QStringLiteral("Account details"));
  EXPECT_EQ(find("playerName")->property("text").toString(), QStringLiteral("Steve_MS"));

  // The heat map: a year of cells, 13 px apart, the last column's Saturday
  // missing on a Wednesday; the labels beside Monday, Wednesday and Friday.
  auto cells = Page::find_all(find("chartCanvas"), QStringLiteral("activityCell"));
  // 52 full weeks make 364 cells, and Sunday to Wednesday of the current week add 4.
  EXPECT_EQ(cells.size(), 368);
  QList<qreal> label_y;
  for (auto* label : Page::find_all(find("weekdayColumn"), QStringLiteral("weekdayLabel")))
    label_y << label->y();
  // A row of days starts at 16 + 13 * weekday with Sunday as 0: Monday 29, Wednesday 16 + 39 = 55,
  // Friday 16 + 65 = 81.
  EXPECT_EQ(label_y, (QList<qreal>{29, 55, 81}));
  // In English a month label is the bare number.
  ASSERT_TRUE(ui::text::install_catalogue(page_->engine(), QStringLiteral("en_US")));
  page_->settle();
  auto months = Page::find_all(find("chartCanvas"), QStringLiteral("monthLabel"));
  ASSERT_FALSE(months.isEmpty());
  // The chart's first column starts on Sunday, 31 March 2024, 52 weeks before the current one, so
  // the first month labelled is April.
  EXPECT_EQ(months.front()->property("text").toString(), QStringLiteral("4"));
  // The label shares the cells' 13 px column step, so it stands above the week the model names for
  // it.
  EXPECT_EQ(months.front()->x(), 13 * AccountViewBridge::get().activity_months().rows()[0].week);

  // The tiles: the no-cape tile first, then 20 capes sorted by alias.
  auto tiles = Page::find_all(find("capeTiles"), QStringLiteral("capeTile"));
  EXPECT_EQ(tiles.size(), 21);
  EXPECT_NE(Page::find_in(tiles[0], QStringLiteral("dashedOutline")), nullptr);
  // A positive offset means that the 21 tiles are wider than the strip, so it can be scrolled
  // sideways.
  EXPECT_GT(find("capeStrip")->property("max_offset").toDouble(), 0);
  shot("account-view-microsoft.png");
  (void)ui::text::install_catalogue(page_->engine(), QString());

  // Recent launches keep the player's whole name; only the instance's gives way.
  auto launches = Page::find_all(find("accountView"), QStringLiteral("recentLaunchRow"));
  ASSERT_FALSE(launches.isEmpty());
  for (auto* row : launches) {
    auto* player = Page::find_in(row, QStringLiteral("launchPlayer"));
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->property("text").toString(), QStringLiteral("Steve_MS"));
    // Checked in two ways: the label reports no cut, and it is at least as wide as its text asks
    // for.
    EXPECT_FALSE(player->property("truncated").toBool());
    EXPECT_GE(player->width(), player->implicitWidth());
  }

  // The wheel scrolls the sheet down to the capes; a choice dims the tiles
  // while it runs.
  const QPointF over_sheet = view->mapToScene(QPointF(540, 700));
  // One step of -120 is one notch downwards. Fifteen of them are meant to go past the end, so that
  // the target has to stop at the maximum.
  for (int i = 0; i < 15; ++i) {
    QWheelEvent wheel(over_sheet, page_->view().mapToGlobal(over_sheet.toPoint()), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&page_->view(), &wheel);
  }
  // The target is compared before the animation has ended: it is set at once, and the visible
  // position follows.
  EXPECT_EQ(view->property("scroll_target").toDouble(), view->property("max_scroll").toDouble());
  EXPECT_TRUE(QTest::qWaitFor([&] { return !view->property("animating").toBool(); }, 10000));
  // Set on the bridge directly and not through a real change, so the busy state lasts until the
  // test ends it.
  AccountViewBridge::get().set_cape_busy(true);
  // The opacity moves to 0.4 gradually, so the test waits for the value. tiles[1] is the first
  // real cape, after the no-cape tile.
  EXPECT_TRUE(page_->settle_until([&] { return std::abs(tiles[1]->opacity() - 0.4) < 1e-9; }))
      << tiles[1]->opacity();
  shot("account-view-capes-busy.png");
  AccountViewBridge::get().set_cape_busy(false);

  // A change the service refused: the reason under the strip, in both schemes.
  AccountViewBridge::get().set_cape_error(
      QStringLiteral("Failed to set the active cape: HTTP error 500"));
  page_->settle();
  auto* reason = find("capeError");
  ASSERT_TRUE(reason->isVisible());
  EXPECT_EQ(reason->property("text").toString(),
            QStringLiteral("The cape could not be changed: Failed to set the active cape: HTTP "
                           "error 500"));
  // Both edges are compared in window coordinates, as the two items need not share a parent: the
  // text must start at or below the card's lower edge.
  EXPECT_GE(reason->mapToScene({0, 0}).y(),
            find("capeCard")->mapToScene({0, find("capeCard")->height()}).y());
  shot("account-view-cape-failed.png");
  page_->set_palette("Latte");
  shot("account-view-cape-failed-latte.png");
  page_->set_palette("Mocha");
  AccountViewBridge::get().set_cape_error(QString());
}

// Checks single cells against pixel positions. It replaces the controller's rows with its own, so
// the result does not depend on the launches written in SetUp.
TEST_F(AccountViewMarkup, CellGeometryAndColours) {
  open();
  // Level 4 on the last Saturday of a full year: (52, 6) at (676, 94) in full green.
  auto& cells = AccountViewBridge::get().activity_cells();
  std::vector<ui::models::ActivityCell> rows;
  // 371 cells are 53 full weeks. Index 370 gives week 370 / 7 = 52 and weekday 370 % 7 = 6, the
  // only cell with level 4.
  for (int i = 0; i < 371; ++i)
    rows.push_back({.week = i / 7, .weekday = i % 7, .level = i == 370 ? 4 : 0});
  cells.set_rows(rows);
  page_->settle();
  auto all = Page::find_all(find("chartCanvas"), QStringLiteral("activityCell"));
  ASSERT_EQ(all.size(), 371);
  auto* last = all.back();
  // 13 * 52 = 676 across, and 16 + 13 * 6 = 94 down.
  EXPECT_EQ(last->position(), QPointF(676, 94));
  // 11 px of cell and a 2 px gap make up the 13 px step.
  EXPECT_EQ(last->size(), QSizeF(11, 11));
  // Expected colours are read from the page's own theme, so the test holds for whichever palette
  // is active.
  QObject* theme = page_->global("Theme");
  EXPECT_EQ(last->property("color").value<QColor>(), theme->property("green").value<QColor>());
  QColor level0 = theme->property("overlay0").value<QColor>();
  // 51 of 255 is 20 percent: a day without launches is a faint tint, not an empty spot.
  level0.setAlpha(51);
  EXPECT_EQ(all.front()->property("color").value<QColor>(), level0);
  EXPECT_EQ(all.front()->position(), QPointF(0, 16));
  // The strip's scroll bar, its thumb lifted under the pointer, stays below
  // the last row of days.
  QQuickItem* track = Page::find_in(find("chartStrip"), QStringLiteral("stripTrack"));
  ASSERT_NE(track, nullptr);
  // The last cell ends at 94 + 11 = 105, so the track has to start at 107 or lower to leave 2 px
  // for the lift.
  EXPECT_GE(track->y() - 2, last->y() + last->height());
}

TEST_F(AccountViewMarkup, OtherKindsAndNoAccount) {
  open();
  show_account("yggdrasil-11112222-3333-4444-5555-666677778888");
  // The service name comes from the server separately from the activity, so show_account()
  // returning does not mean it is there yet.
  ASSERT_TRUE(QTest::qWaitFor(
      [] { return AccountViewBridge::get().auth_service() == QStringLiteral("Fake Yggdrasil"); }));
  page_->settle();
  auto* auth = Page::find_in(find("authFact"), QStringLiteral("factText"));
  EXPECT_EQ(auth->property("text").toString(),
            QStringLiteral("Fake Yggdrasil (third-party Yggdrasil)"));
  shot("account-view-yggdrasil.png");

  show_account("offline-a1b2c3d4-0000-4000-8000-000000000001");
  // The item found for the previous account is used again: switching accounts must update this
  // fact in place.
  EXPECT_EQ(auth->property("text").toString(), QStringLiteral("No auth service (offline account)"));
  EXPECT_EQ(
      Page::find_in(find("dateFact"), QStringLiteral("factText"))->property("text").toString(),
      QStringLiteral("Never"));
  // Outside text shows literally.
  EXPECT_EQ(find("playerName")->property("textFormat").toInt(), Qt::PlainText);
  EXPECT_NE(find("noCapesText"), nullptr);
  EXPECT_NE(find("noLaunchesText"), nullptr);
  // Everything fits: nothing to scroll and no scroll bar.
  EXPECT_EQ(find("accountView")->property("max_scroll").toDouble(), 0);
  EXPECT_FALSE(find("scrollTrack")->isVisible());
  shot("account-view-offline.png");

  // Saving an empty list removes that kind's accounts. The open() that follows makes the
  // controller read the stores again.
  ASSERT_TRUE(stores().save<account::MicrosoftAccount>({}));
  ASSERT_TRUE(stores().save<account::OfflineAccount>({}));
  ASSERT_TRUE(stores().save<account::YggdrasilAccount>({}));
  controller_->open();
  page_->settle();
  // The panel must be gone from the page, not merely hidden.
  EXPECT_EQ(find("accountDetailsPanel"), nullptr);
  ASSERT_NE(find("noAccountCard"), nullptr);
  EXPECT_EQ(find("noAccountTitle")->property("text").toString(),
            QStringLiteral("No account selected"));
  shot("account-view-no-account.png");
  QTest::mouseClick(&page_->view(), Qt::LeftButton, {},
                    find("addButton")->mapToScene(QPointF(20, 15)).toPoint());
  EXPECT_TRUE(ui::globals::DialogFlags::get().account_add_open());
}

// Covers the header with a name far too long for it, the switcher's menu, and the sheet in German
// and Japanese.
TEST_F(AccountViewMarkup, SwitcherLongNameAndLanguages) {
  // Saved before open(), and with the same identifier as in SetUp, so the account's key stays
  // valid while its name becomes 60 wide letters.
  ASSERT_TRUE(stores().save<account::OfflineAccount>(
      {{.name = std::string(60, 'W'), .uuid = id("a1b2c3d4-0000-4000-8000-000000000001")}}));
  // The switcher's rows, as the game view lists them, with their faces.
  QImage face(18, 18, QImage::Format_ARGB32);
  face.fill(Qt::darkGreen);
  // The values are the same keys that select_account() takes, which lets the menu mark the current
  // account.
  ui::globals::GameViewBridge::get().accounts().set_rows(
      {{.icon = face,
        .value = "microsoft-a01e3843-e521-3998-958a-f459800e4d11",
        .detail = "Microsoft",
        .label = "Steve_MS"},
       {.icon = face,
        .value = "offline-a1b2c3d4-0000-4000-8000-000000000001",
        .detail = "Offline",
        .label = "WWWW"},
       {.icon = face,
        .value = "yggdrasil-11112222-3333-4444-5555-666677778888",
        .detail = "Yggdrasil",
        .label = "Ygg_Player"}});
  open();
  show_account("offline-a1b2c3d4-0000-4000-8000-000000000001");
  auto* name = find("playerName");
  auto* button = find("switchButton");
  EXPECT_TRUE(name->property("truncated").toBool());
  // The cut name shows whole in the tooltip while the pointer rests on it.
  QTest::mouseMove(&page_->view(), name->mapToScene(QPointF(20, name->height() / 2)).toPoint());
  page_->settle();
  // A cut label still holds its full text in the property; only what is drawn is shortened.
  EXPECT_EQ(ui::globals::PopupAnchor::get().text(), name->property("text").toString());
  EXPECT_TRUE(ui::globals::PopupAnchor::get().hovered());
  // The button follows the name at a distance of 8 px, and the next check makes sure that its
  // right edge, 36 px further, stays inside the header. A long name therefore has to shrink and
  // not push the button out.
  EXPECT_DOUBLE_EQ(button->x(), name->x() + name->width() + 8);
  EXPECT_LE(button->mapToScene(QPointF(36, 0)).x(),
            find("headerBand")->mapToScene(QPointF(1080, 0)).x());

  QTest::mouseClick(&page_->view(), Qt::LeftButton, {},
                    button->mapToScene(QPointF(18, 15)).toPoint());
  page_->settle();
  auto& popup = ui::globals::DropdownPopupState::get();
  ASSERT_TRUE(popup.open());
  EXPECT_EQ(popup.owner_id(), QStringLiteral("account-view-switch"));
  EXPECT_EQ(popup.width(), 240);
  EXPECT_DOUBLE_EQ(popup.anchor_y(), button->mapToScene(QPointF(0, 0)).y() + 34);
  EXPECT_EQ(popup.value(), QStringLiteral("offline-a1b2c3d4-0000-4000-8000-000000000001"));
  // The button sits near the window's right edge: the menu moves left to stay whole.
  auto* menu = find("popupMenu");
  // Makes sure the case is real: at its anchor the 240 px menu would run past the window. Without
  // this the next check could hold for a menu that never had to move.
  EXPECT_GT(popup.anchor_x() + 240, page_->view().width());
  EXPECT_DOUBLE_EQ(menu->mapToScene(QPointF(240, 0)).x(), page_->view().width());
  // Each row shows its account's face, as the game view's switcher does.
  const auto badges = Page::find_all(menu, QStringLiteral("accountBadge"));
  ASSERT_EQ(badges.size(), 3);
  for (auto* badge : badges) EXPECT_TRUE(badge->property("shows_avatar").toBool());
  shot("account-view-switcher.png");

  // "Add account" raises only that.
  QSignalSpy selected(&AccountViewBridge::get(), &AccountViewBridge::account_idChanged);
  // This value is no account key. It must raise the dialog and leave the selected account alone.
  popup.choose(QStringLiteral("__add_account__"));
  page_->settle();
  EXPECT_TRUE(ui::globals::DialogFlags::get().account_add_open());
  EXPECT_EQ(selected.count(), 0);
  // A second click on the button closes the popup it opened.
  QTest::mouseClick(&page_->view(), Qt::LeftButton, {},
                    button->mapToScene(QPointF(18, 15)).toPoint());
  QTest::mouseClick(&page_->view(), Qt::LeftButton, {},
                    button->mapToScene(QPointF(18, 15)).toPoint());
  EXPECT_FALSE(popup.open());

  // Back to the account with launches, so that the screenshots in both languages have a filled
  // chart.
  show_account("microsoft-a01e3843-e521-3998-958a-f459800e4d11");
  ASSERT_TRUE(ui::text::install_catalogue(page_->engine(), QStringLiteral("de_DE")));
  page_->settle();
  shot("account-view-de.png");
  ASSERT_TRUE(ui::text::install_catalogue(page_->engine(), QStringLiteral("ja_JP")));
  page_->settle();
  auto months = Page::find_all(find("chartCanvas"), QStringLiteral("monthLabel"));
  ASSERT_FALSE(months.isEmpty());
  // Where English shows the bare 4, Japanese adds its word for month, so the label has to come
  // from the catalogue.
  EXPECT_EQ(months.front()->property("text").toString(), QStringLiteral("4月"));
  shot("account-view-ja.png");
  (void)ui::text::install_catalogue(page_->engine(), QString());
}

// In the default window the header's facts leave the identifier too little
// room: it is cut short, and shown whole in the tooltip while the pointer
// rests on it.
TEST_F(AccountViewMarkup, ACutIdentifierShowsWholeInItsTooltip) {
  // The page gets 840 by 488, against 1280 by 800 in the other tests.
  open(840, 532 - 44);
  show_account("yggdrasil-11112222-3333-4444-5555-666677778888");
  // The service name takes up room in the same header, so whether the identifier is cut can only
  // be judged after it has arrived.
  ASSERT_TRUE(QTest::qWaitFor(
      [] { return AccountViewBridge::get().auth_service() == QStringLiteral("Fake Yggdrasil"); }));
  page_->settle();
  QQuickItem* uuid = Page::find_in(find("uuidFact"), QStringLiteral("factText"));
  ASSERT_NE(uuid, nullptr);
  const QString whole = AccountViewBridge::get().uuid();
  ASSERT_FALSE(whole.isEmpty());
  EXPECT_EQ(uuid->property("text").toString(), whole);
  // Confirms the precondition: were the identifier to fit, the tooltip checks below would say
  // nothing about a cut one.
  ASSERT_TRUE(uuid->property("truncated").toBool());
  QTest::mouseMove(&page_->view(),
                   uuid->mapToScene(QPointF(uuid->width() / 2, uuid->height() / 2)).toPoint());
  page_->settle();
  auto& anchor = ui::globals::PopupAnchor::get();
  EXPECT_EQ(anchor.text(), whole);
  EXPECT_TRUE(anchor.hovered());
  shot("account-view-uuid-tooltip.png");
}

}  // namespace account_view_markup_test
