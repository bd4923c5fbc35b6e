// The account view's controller over real account stores, statistics and
// instances in a temporary home, with the fake Microsoft and Yggdrasil
// services on loopback and a stub `zenity` first on PATH.

#include "ui/overlays/account_view/controller.hpp"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "account/stores.hpp"
#include "choosers.hpp"
#include "context/settings_store.hpp"
#include "instance/instances.hpp"
#include "shared/base64.hpp"
#include "statistics/statistics.hpp"
#include "support/ui/post.hpp"
#include "testing/fake_microsoft.hpp"
#include "testing/fake_yggdrasil.hpp"
#include "testing/fixtures.hpp"
#include "testing/gate.hpp"
#include "testing/http.hpp"
#include "testing/log_capture.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/overlays/account_view/account_view_bridge.hpp"

namespace {

namespace fs = std::filesystem;
namespace av = ui::overlays::account_view;
using pelmo_testing::FakeMicrosoft;
using ui::globals::AccountViewBridge;
using ui::globals::DeleteAccountConfirmBridge;

constexpr std::string_view kTarget = "pelmo_launcher::ui::overlays::account_view";
const QTimeZone kZone("Europe/Berlin");
const QDateTime kNow(QDate(2025, 4, 2), QTime(15, 0), kZone);  // a Wednesday

bool wait_for(const std::function<bool()>& done) {
  return QTest::qWaitFor(done, 10000);
}

// Lets background work that should change nothing have its chance to.
void settle(int ms = 300) {
  QTest::qWait(ms);
}

uuid::Uuid id(std::string_view text) {
  return uuid::Uuid::parse(text).value();
}

std::string png_of(int width, int height, QRgb colour) {
  QImage image(width, height, QImage::Format_RGBA8888);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes.toStdString();
}

std::string data_url(const std::string& bytes,
                     shared::base64::Padding padding = shared::base64::Padding::None) {
  return "data:image/png;base64," + shared::base64::encode(bytes, padding);
}

account::OfflineAccount offline(std::string name, std::string_view uuid,
                                std::optional<std::string> skin = std::nullopt) {
  return {.name = std::move(name), .uuid = id(uuid), .skin = std::move(skin)};
}

account::MicrosoftAccount microsoft(std::string name, std::uint64_t expires_at) {
  account::MicrosoftAccount a;
  a.refresh_token = "rt-0";
  a.minecraft_access_token = "mc-stored";
  a.expires_at = expires_at;
  a.profile.profile_name = std::move(name);
  a.profile.uuid = id(FakeMicrosoft::kProfileId);
  return a;
}

account::YggdrasilAccount yggdrasil(std::string api_root, std::string name,
                                    std::uint64_t added_at_ms) {
  account::YggdrasilAccount a;
  a.api_root = std::move(api_root);
  a.username = "user@example.com";
  a.access_token = "access";
  a.client_token = "client";
  a.identifier = id("0f0e0d0c-0b0a-4908-8706-050403020100");
  a.profile.id = id("11112222333344445555666677778888");
  a.profile.name = std::move(name);
  a.added_at = added_at_ms;
  return a;
}

std::string read_text(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class AccountViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(launcher_);
    fs::create_directories(instances_);
    bin_ = home_.root() / "bin";
    fs::create_directories(bin_);
    // Prints $PELMO_TEST_PICK (or fails without it) and records its arguments.
    pelmo_testing::write_file(
        bin_ / "zenity",
        "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$PELMO_TEST_ARGS\"\n"
        "[ -n \"$PELMO_TEST_PICK\" ] || exit 1\nprintf '%s\\n' \"$PELMO_TEST_PICK\"\n");
    fs::permissions(bin_ / "zenity", fs::perms::owner_all);
    old_path_ = std::getenv("PATH");
    setenv("PATH", (bin_.string() + ":" + old_path_).c_str(), 1);
    setenv("PELMO_TEST_ARGS", (home_.root() / "zenity-args").c_str(), 1);
    AccountViewBridge::get().set_open(false);
  }
  void TearDown() override { setenv("PATH", old_path_.c_str(), 1); }

  void start() {
    shared::Endpoints endpoints;
    endpoints.minecraft_services = microsoft_.base_url();
    controller_ = std::make_unique<av::AccountViewController>(
        av::AccountViewSetup{.accounts_dir = accounts_,
                             .launcher_dir = launcher_,
                             .instances_root = instances_,
                             .config = config_,
                             .window = &window_,
                             .endpoints = endpoints,
                             .http = pelmo_testing::http(),
                             .now = [] { return kNow; },
                             .zone = kZone});
    controller_->register_handlers();
  }

  account::stores::Stores stores() const { return account::stores::Stores(accounts_); }

  void open_and_load() {
    AccountViewBridge::get().set_activity_ready(false);
    controller_->open();
    ASSERT_TRUE(wait_for([] { return AccountViewBridge::get().activity_ready(); }));
  }

  static AccountViewBridge& bridge() { return AccountViewBridge::get(); }

  ui::globals::UiGlobals globals_{ui::globals::UiGlobals::Options{.watch_desktop = false}};
  pelmo_testing::TempHome home_;
  // The stub chooser's answer, this test's own.
  pelmo_testing::ScopedEnv pick_{"PELMO_TEST_PICK", std::nullopt};
  pelmo_testing::ScopedEnv args_{"PELMO_TEST_ARGS",
                                 std::nullopt};  // where it records its arguments
  pelmo_testing::LogCapture log_;
  FakeMicrosoft microsoft_;
  fs::path accounts_ = home_.root() / "accounts";
  fs::path launcher_ = home_.root() / "launcher";
  fs::path instances_ = home_.root() / "instances";
  fs::path bin_;
  std::string old_path_;
  QObject window_;
  ui::SharedConfig config_ = std::make_shared<context::SettingsStore>(home_.root() / "config.toml");
  std::unique_ptr<av::AccountViewController> controller_;
  QAbstractItemModelTester cells_tester_{bridge().activity_cells_model(),
                                         QAbstractItemModelTester::FailureReportingMode::Fatal};
  QAbstractItemModelTester capes_tester_{bridge().capes_model(),
                                         QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(AccountViewTest, EveryCallbackHasAHandler) {
  start();
  EXPECT_TRUE(bridge().missing_handlers().isEmpty())
      << bridge().missing_handlers().join(",").toStdString();
  EXPECT_TRUE(DeleteAccountConfirmBridge::get().missing_handlers().isEmpty());
}

TEST_F(AccountViewTest, ShowsTheCurrentAccountOrTheFirstStoredOne) {
  pelmo_testing::FakeYggdrasil server;
  const auto expiry = static_cast<std::uint64_t>(
      QDateTime(QDate(2025, 5, 10), QTime(0, 30), kZone).toSecsSinceEpoch());
  ASSERT_TRUE(stores().save<account::MicrosoftAccount>({microsoft("Steve_MS", expiry)}));
  ASSERT_TRUE(stores().save<account::OfflineAccount>(
      {offline("Stored_Name", "a1b2c3d4-0000-4000-8000-000000000001")}));
  const auto added = QDateTime(QDate(2025, 4, 2), QTime(9, 0), kZone).toMSecsSinceEpoch();
  ASSERT_TRUE(stores().save<account::YggdrasilAccount>(
      {yggdrasil(server.api_root(), "Ygg_Player", static_cast<std::uint64_t>(added))}));
  // The settings hold their own copy of the offline account: it is the one shown.
  ASSERT_TRUE(config_->update([](config::Config& c) {
    c.current_account = offline("Settings_Copy", "a1b2c3d4-0000-4000-8000-000000000001");
  }));
  start();
  open_and_load();
  EXPECT_TRUE(bridge().open());
  EXPECT_TRUE(bridge().has_account());
  EXPECT_EQ(bridge().player_name(), QStringLiteral("Settings_Copy"));
  EXPECT_EQ(bridge().account_id(), QStringLiteral("offline-a1b2c3d4-0000-4000-8000-000000000001"));
  EXPECT_EQ(bridge().account_kind(), QStringLiteral("Offline"));
  EXPECT_EQ(bridge().added_date_kind(), QStringLiteral("never"));
  EXPECT_EQ(bridge().added_year(), 0);
  EXPECT_TRUE(bridge().is_offline());
  EXPECT_FALSE(bridge().offline_with_skin());
  EXPECT_EQ(bridge().auth_service(), QString());
  EXPECT_EQ(bridge().capes().count(), 0);
  // No skin: the default skin of the UUID, drawn 64 x 128.
  EXPECT_TRUE(bridge().has_skin_preview());
  EXPECT_EQ(bridge().skin_preview().size(), QSize(64, 128));
  EXPECT_FALSE(bridge().skin_saveable());
  EXPECT_EQ(bridge().avatar().size(), QSize(64, 64));

  // Gone from its store: the first stored account, Microsoft first. Its date is
  // the day before the token expires, in the local zone.
  ASSERT_TRUE(stores().save<account::OfflineAccount>({}));
  open_and_load();
  EXPECT_EQ(bridge().player_name(), QStringLiteral("Steve_MS"));
  EXPECT_EQ(bridge().account_kind(), QStringLiteral("Microsoft"));
  EXPECT_EQ(bridge().added_date_kind(), QStringLiteral("year-month-day"));
  EXPECT_EQ(std::tuple(bridge().added_year(), bridge().added_month(), bridge().added_day()),
            std::tuple(2025, 5, 9));
  EXPECT_FALSE(bridge().is_offline());

  // Switching writes the settings and shows the Yggdrasil account with the
  // server's own name once it answers; its date is the day it was added.
  bridge().select_account(QStringLiteral("yggdrasil-11112222-3333-4444-5555-666677778888"));
  EXPECT_EQ(bridge().auth_service(), QStringLiteral("Yggdrasil"));
  ASSERT_TRUE(wait_for([] { return bridge().auth_service() == "Fake Yggdrasil"; }));
  EXPECT_EQ(std::tuple(bridge().added_year(), bridge().added_month(), bridge().added_day()),
            std::tuple(2025, 4, 2));
  EXPECT_NE(read_text(home_.root() / "config.toml").find("Ygg_Player"), std::string::npos);
  EXPECT_EQ(config_->get().current_account->key(),
            "yggdrasil-11112222-3333-4444-5555-666677778888");

  // An unknown key changes nothing.
  bridge().select_account(QStringLiteral("offline-00000000-0000-4000-8000-000000000000"));
  EXPECT_EQ(bridge().player_name(), QStringLiteral("Ygg_Player"));

  // A slow answer for an account that is no longer shown is dropped.
  server.service().inject("/api/yggdrasil", {.delay = std::chrono::milliseconds(300), .times = 1});
  bridge().select_account(QStringLiteral("yggdrasil-11112222-3333-4444-5555-666677778888"));
  bridge().select_account(
      QString::fromStdString(account::Account(microsoft("Steve_MS", expiry)).key()));
  settle(600);
  EXPECT_EQ(bridge().auth_service(), QString());

  // No account at all: the no-account card and a cleared chart.
  ASSERT_TRUE(stores().save<account::MicrosoftAccount>({}));
  ASSERT_TRUE(stores().save<account::YggdrasilAccount>({}));
  controller_->open();
  EXPECT_FALSE(bridge().has_account());
  EXPECT_FALSE(bridge().activity_ready());
  EXPECT_TRUE(bridge().no_recent_launches());
  EXPECT_EQ(bridge().activity_cells().count(), 0);
  EXPECT_EQ(bridge().recent_launches().count(), 0);
}

TEST_F(AccountViewTest, ActivityOfTheShownAccountFromTheStatisticsFile) {
  const auto uuid = "a1b2c3d4-0000-4000-8000-000000000001";
  ASSERT_TRUE(stores().save<account::OfflineAccount>({offline("Alex", uuid)}));
  instance::InstanceConfig config;
  config.name = "Survival World";
  config.runtime.minecraft = "1.20.1";
  ASSERT_TRUE(instance::create_instance(instances_, config, "survival"));
  start();

  // No statistics file: every day at level 0, and the chart is ready.
  open_and_load();
  EXPECT_EQ(bridge().activity_cells().count(), 368);
  EXPECT_EQ(bridge().activity_weeks(), 53);
  EXPECT_EQ(bridge().activity_total(), 0);
  for (const auto& cell : bridge().activity_cells().rows()) ASSERT_EQ(cell.level, 0);
  EXPECT_TRUE(bridge().no_recent_launches());
  EXPECT_EQ(bridge().activity_months().count(), 12);

  using Kind = statistics::AccountRef::Kind;
  auto at = [](QDate day, QTime time) {
    return static_cast<std::uint64_t>(QDateTime(day, time, kZone).toSecsSinceEpoch());
  };
  std::vector<statistics::StatisticsEntry> entries;
  for (int i = 0; i < 3; ++i)
    entries.push_back({{Kind::Offline, uuid}, "survival", at(QDate(2025, 4, 1), QTime(10, i))});
  entries.push_back({{Kind::Offline, uuid}, "deleted", at(QDate(2025, 4, 2), QTime(14, 30))});
  entries.push_back({{Kind::Microsoft, uuid}, "survival", at(QDate(2025, 4, 2), QTime(9, 0))});
  entries.push_back({{Kind::Offline, "a1b2c3d4-0000-4000-8000-000000000002"},
                     "survival",
                     at(QDate(2025, 4, 2), {})});
  ASSERT_TRUE(statistics::write_entries(launcher_, entries));
  open_and_load();
  EXPECT_EQ(bridge().activity_total(), 4);
  const auto cells = bridge().activity_cells().rows();
  EXPECT_EQ(cells[cells.size() - 2].level, 2);  // yesterday, three launches
  EXPECT_EQ(cells.back().level, 1);
  ASSERT_EQ(bridge().recent_launches().count(), 4);
  EXPECT_FALSE(bridge().no_recent_launches());
  const auto recent = bridge().recent_launches().rows();
  EXPECT_EQ(recent[0].instance, QStringLiteral("deleted"));
  EXPECT_EQ(recent[0].when, QStringLiteral("just-now"));
  EXPECT_EQ(recent[1].instance, QStringLiteral("Survival World"));
  EXPECT_EQ(recent[1].when, QStringLiteral("yesterday"));
}

// A Microsoft account whose two capes are stored as pictures, with the
// profile the fake service answers with (its capes served as PNGs).
class AccountViewCapesTest : public AccountViewTest {
 protected:
  void SetUp() override {
    AccountViewTest::SetUp();
    microsoft_.add_refresh_token("rt-0");
    microsoft_.add_minecraft_token("mc-stored");
    const std::string red = png_of(64, 32, qRgba(200, 0, 0, 255));
    const std::string blue = png_of(64, 32, qRgba(0, 0, 200, 255));
    microsoft_.service().serve("/textures/red", red, "image/png");
    microsoft_.service().serve("/textures/blue", blue, "image/png");
    microsoft_.set_profile({{"id", FakeMicrosoft::kProfileId},
                            {"name", "Steve_MS"},
                            {"skins", nlohmann::json::array()},
                            {"capes",
                             {{{"id", "cape-red"},
                               {"state", "ACTIVE"},
                               {"url", microsoft_.texture_url("red")},
                               {"alias", "Red"}},
                              {{"id", "cape-blue"},
                               {"state", "INACTIVE"},
                               {"url", microsoft_.texture_url("blue")},
                               {"alias", "Blue"}}}}});
    auto account =
        microsoft("Steve_MS", static_cast<std::uint64_t>(kNow.toSecsSinceEpoch()) + 30 * 86400);
    account.expires_at = static_cast<std::uint64_t>(QDateTime::currentSecsSinceEpoch()) + 86400;
    account.profile.capes = {{"Red", "cape-red", "ACTIVE", data_url(red)},
                             {"Blue", "cape-blue", "INACTIVE", data_url(blue)},
                             {"Broken", "cape-broken", "INACTIVE", data_url("not a png")},
                             {"Square", "cape-square", "INACTIVE", data_url(png_of(64, 64, 0))}};
    ASSERT_TRUE(stores().save<account::MicrosoftAccount>({account}));
    start();
    open_and_load();
  }

  // (id, active) of every row, the no-cape row as "-".
  std::vector<std::pair<std::string, bool>> rows() const {
    std::vector<std::pair<std::string, bool>> out;
    for (const auto& row : bridge().capes().rows())
      out.emplace_back(row.no_cape ? "-" : row.id.toStdString(), row.active);
    return out;
  }

  std::vector<pelmo_testing::RecordedRequest> cape_requests() {
    std::vector<pelmo_testing::RecordedRequest> out;
    for (auto& r : microsoft_.service().requests())
      if (r.path == "/minecraft/profile/capes/active") out.push_back(r);
    return out;
  }
};

TEST_F(AccountViewCapesTest, RowsChoicesAndFailures) {
  // Sorted by alias; pictures that fail the cape check give no row.
  using Rows = std::vector<std::pair<std::string, bool>>;
  EXPECT_EQ(rows(), (Rows{{"-", false}, {"cape-blue", false}, {"cape-red", true}}));
  EXPECT_EQ(bridge().capes().rows()[1].image.size(), QSize(40, 68));
  EXPECT_TRUE(bridge().capes().rows()[0].image.isNull());

  // The active tile does nothing.
  bridge().select_cape(2);
  EXPECT_FALSE(bridge().cape_busy());
  settle(100);
  EXPECT_TRUE(cape_requests().empty());

  // A choice: busy while it runs, the id sent, the rows rebuilt from the answer.
  bridge().select_cape(1);
  EXPECT_TRUE(bridge().cape_busy());
  ASSERT_TRUE(wait_for([] { return !bridge().cape_busy(); }));
  ASSERT_EQ(cape_requests().size(), 1u);
  EXPECT_EQ(cape_requests()[0].method, "PUT");
  EXPECT_EQ(cape_requests()[0].body, R"({"capeId":"cape-blue"})");
  EXPECT_EQ(rows(), (Rows{{"-", false}, {"cape-blue", true}, {"cape-red", false}}));

  // The no-cape tile hides the cape (a negative index reads row 0).
  bridge().select_cape(-4);
  ASSERT_TRUE(wait_for([] { return !bridge().cape_busy(); }));
  EXPECT_EQ(cape_requests().back().method, "DELETE");
  EXPECT_EQ(rows(), (Rows{{"-", true}, {"cape-blue", false}, {"cape-red", false}}));

  // A refusal: busy ends, the selection stays and the player reads why.
  EXPECT_EQ(bridge().cape_error(), QString());
  microsoft_.service().inject("/minecraft/profile/capes/active", {.status = 500, .times = 1});
  bridge().select_cape(2);
  ASSERT_TRUE(wait_for([] { return !bridge().cape_busy(); }));
  // The table's sentence, then the library's detail.
  EXPECT_TRUE(bridge().cape_error().startsWith("The server answered with an error. ("))
      << bridge().cape_error().toStdString();
  EXPECT_TRUE(bridge().cape_error().contains("500")) << bridge().cape_error().toStdString();
  EXPECT_EQ(log_.count(kTarget, "failed to change the active cape: "), 1u);
  EXPECT_EQ(rows(), (Rows{{"-", true}, {"cape-blue", false}, {"cape-red", false}}));
  // The next try starts without the old reason and, when it works, ends without one.
  bridge().select_cape(2);
  EXPECT_EQ(bridge().cape_error(), QString());
  ASSERT_TRUE(wait_for([] { return !bridge().cape_busy(); }));
  EXPECT_EQ(bridge().cape_error(), QString());
  EXPECT_EQ(rows(), (Rows{{"-", false}, {"cape-blue", false}, {"cape-red", true}}));
  bridge().select_cape(9);  // no such row
  EXPECT_FALSE(bridge().cape_busy());
}

// A cape change that answers after the player turned to another account
// belongs to the first: nothing of it shows on the second.
TEST_F(AccountViewCapesTest, ALateCapeAnswerStaysWithItsAccount) {
  const auto other = offline("Other", "a1b2c3d4-0000-4000-8000-000000000009");
  ASSERT_TRUE(stores().save<account::OfflineAccount>({other}));
  pelmo_testing::Gate held;
  microsoft_.service().inject("/minecraft/profile/capes/active",
                              {.status = 500, .hold = &held, .times = 1});
  bridge().select_cape(1);
  ASSERT_TRUE(held.wait_arrivals(1));
  EXPECT_TRUE(bridge().cape_busy());

  bridge().select_account(QString::fromStdString(account::Account(other).key()));
  EXPECT_EQ(bridge().player_name(), QStringLiteral("Other"));
  EXPECT_FALSE(bridge().cape_busy());
  const auto before = support::ui::dropped_results();
  held.release();
  ASSERT_TRUE(wait_for([&] { return support::ui::dropped_results() > before; }));
  EXPECT_EQ(bridge().cape_error(), QString());
  EXPECT_FALSE(bridge().cape_busy());
  EXPECT_EQ(bridge().player_name(), QStringLiteral("Other"));
}

TEST_F(AccountViewTest, DeletionRemovesTheAccountOrKeepsEverythingWhenItFails) {
  const auto first = offline("First", "a1b2c3d4-0000-4000-8000-000000000001");
  const auto second = offline("Second", "a1b2c3d4-0000-4000-8000-000000000002");
  ASSERT_TRUE(stores().save<account::OfflineAccount>({first, second}));
  ASSERT_TRUE(config_->update([&](config::Config& c) { c.current_account = first; }));
  start();
  open_and_load();
  auto& dialog = DeleteAccountConfirmBridge::get();
  auto& flags = ui::globals::DialogFlags::get();
  bridge().delete_account_requested();
  EXPECT_TRUE(flags.delete_account_open());
  EXPECT_EQ(dialog.account_name(), QStringLiteral("First"));
  EXPECT_EQ(dialog.account_id(), QStringLiteral("offline-a1b2c3d4-0000-4000-8000-000000000001"));
  dialog.confirm();
  EXPECT_TRUE(dialog.busy());
  ASSERT_TRUE(wait_for([&] { return !dialog.busy(); }));
  EXPECT_FALSE(flags.delete_account_open());
  EXPECT_EQ(stores().load<account::OfflineAccount>().value(),
            std::vector<account::OfflineAccount>{second});
  // The next stored account is current and shown.
  EXPECT_EQ(config_->get().current_account, account::Account(second));
  EXPECT_EQ(bridge().player_name(), QStringLiteral("Second"));

  // The store cannot be written (a file where its folder belongs): the dialog
  // stays open and usable with the reason, and the current account stays.
  fs::remove_all(accounts_);
  pelmo_testing::write_file(accounts_, "not a directory");
  bridge().delete_account_requested();
  dialog.confirm();
  ASSERT_TRUE(wait_for([&] { return !dialog.busy(); }));
  EXPECT_TRUE(dialog.error().startsWith("The stored accounts file could not be read or written. ("))
      << dialog.error().toStdString();
  EXPECT_TRUE(log_.contains(kTarget, "failed to delete the account: "));
  EXPECT_TRUE(flags.delete_account_open());
  EXPECT_EQ(config_->get().current_account->key(), account::Account(second).key());
  EXPECT_EQ(bridge().player_name(), QStringLiteral("Second"));
  dialog.cancel();
  EXPECT_FALSE(flags.delete_account_open());
  bridge().delete_account_requested();  // asked again: no old reason
  EXPECT_EQ(dialog.error(), QString());
  dialog.cancel();
}

TEST_F(AccountViewTest, SkinsThroughTheChooser) {
  // A Microsoft skin whose data URL carries "=" padding; "save" writes its bytes.
  std::string skin = png_of(64, 64, qRgba(10, 20, 30, 255));
  if (skin.size() % 3 == 0) skin += '\n';  // a length that Base64 pads
  auto ms = microsoft("Steve_MS", 0);
  ms.profile.skins = {{"s", "ACTIVE", "k", data_url(skin, shared::base64::Padding::Canonical), ""}};
  ASSERT_EQ(ms.profile.skins[0].url.back(), '=');
  ASSERT_TRUE(stores().save<account::MicrosoftAccount>({ms}));
  const auto uuid = "a1b2c3d4-0000-4000-8000-000000000001";
  ASSERT_TRUE(stores().save<account::OfflineAccount>({offline("Alex", uuid)}));
  start();
  open_and_load();
  EXPECT_TRUE(bridge().skin_saveable());
  EXPECT_TRUE(bridge().has_skin_preview());
  const auto target = home_.root() / "saved" / "skin.png";
  fs::create_directories(target.parent_path());
  setenv("PELMO_TEST_PICK", target.c_str(), 1);
  bridge().skin_action(QStringLiteral("save"));
  ASSERT_TRUE(wait_for([&] { return fs::exists(target); }));
  EXPECT_EQ(read_text(target), skin);
  EXPECT_EQ(read_text(home_.root() / "zenity-args"),
            "--file-selection\n--save\n--confirm-overwrite\n--title=Save skin\n"
            "--filename=skin.png\n");
  // "set" and "clear" are for offline accounts only: no chooser for this one.
  fs::remove(home_.root() / "zenity-args");
  bridge().skin_action(QStringLiteral("set"));
  bridge().skin_action(QStringLiteral("paint"));
  EXPECT_FALSE(fs::exists(home_.root() / "zenity-args"));

  // "set" on the offline account stores a JPEG as a PNG data URL, bytes unchanged.
  bridge().select_account(QStringLiteral("offline-a1b2c3d4-0000-4000-8000-000000000001"));
  QImage picture(64, 64, QImage::Format_RGB32);
  picture.fill(qRgb(90, 120, 30));
  const auto jpeg = home_.root() / "skin.jpg";
  ASSERT_TRUE(picture.save(QString::fromStdString(jpeg.string()), "JPG"));
  setenv("PELMO_TEST_PICK", jpeg.c_str(), 1);
  bridge().skin_action(QStringLiteral("set"));
  auto stored_skin = [&] { return stores().load<account::OfflineAccount>().value().at(0).skin; };
  ASSERT_TRUE(wait_for([&] { return stored_skin().has_value(); }));
  EXPECT_EQ(*stored_skin(),
            "data:image/png;base64," +
                shared::base64::encode(read_text(jpeg), shared::base64::Padding::Canonical));
  ASSERT_TRUE(wait_for([] { return bridge().offline_with_skin(); }));
  EXPECT_TRUE(bridge().skin_saveable());

  // A cancelled chooser, a file too large and one that is no picture change nothing.
  unsetenv("PELMO_TEST_PICK");
  bridge().skin_action(QStringLiteral("set"));
  ASSERT_TRUE(choosers::answered());
  const auto big = home_.root() / "big.png";
  pelmo_testing::write_file(big, std::string(3 * 1024 * 1024, 'x'));
  setenv("PELMO_TEST_PICK", big.c_str(), 1);
  bridge().skin_action(QStringLiteral("set"));
  ASSERT_TRUE(choosers::answered());
  EXPECT_TRUE(log_.contains(kTarget, big.string()));
  settle();
  EXPECT_EQ(*stored_skin(),
            "data:image/png;base64," +
                shared::base64::encode(read_text(jpeg), shared::base64::Padding::Canonical));

  // "clear" removes it.
  bridge().skin_action(QStringLiteral("clear"));
  ASSERT_TRUE(wait_for([&] { return !stored_skin().has_value(); }));
  ASSERT_TRUE(wait_for([] { return !bridge().offline_with_skin(); }));
  // Now the preview is the default skin, which is not saveable: "save" asks nothing.
  EXPECT_FALSE(bridge().skin_saveable());
  fs::remove(home_.root() / "zenity-args");
  bridge().skin_action(QStringLiteral("save"));
  EXPECT_FALSE(fs::exists(home_.root() / "zenity-args"));
}

// A skin chosen after the view closed, or while another account shows, is
// dropped: it was asked for the account shown at the time.
TEST_F(AccountViewTest, ASkinChosenForAnAccountNoLongerShownIsDropped) {
  const auto alex = "a1b2c3d4-0000-4000-8000-000000000001";
  const auto bea = "a1b2c3d4-0000-4000-8000-000000000002";
  ASSERT_TRUE(stores().save<account::OfflineAccount>({offline("Alex", alex), offline("Bea", bea)}));
  start();
  open_and_load();
  const QString alex_key = QStringLiteral("offline-") + QString::fromLatin1(alex);
  const QString bea_key = QStringLiteral("offline-") + QString::fromLatin1(bea);
  const auto png = home_.root() / "skin.png";
  pelmo_testing::write_file(png, png_of(64, 64, qRgba(200, 40, 40, 255)));
  auto stored = [&] { return stores().load<account::OfflineAccount>().value(); };
  auto skins = [&] {
    int with = 0;
    for (const auto& a : stored()) with += a.skin.has_value();
    return with;
  };
  choosers::Gated zenity(home_.root() / "gated");

  bridge().select_account(alex_key);
  bridge().skin_action(QStringLiteral("set"));
  ASSERT_TRUE(zenity.wait_runs(1));
  bridge().skin_action(QStringLiteral("set"));  // no second chooser
  bridge().close();
  zenity.answer(png.string());
  ASSERT_TRUE(choosers::answered());
  EXPECT_EQ(zenity.runs(), 1);

  open_and_load();
  bridge().select_account(alex_key);
  bridge().skin_action(QStringLiteral("set"));
  ASSERT_TRUE(zenity.wait_runs(2));
  bridge().select_account(bea_key);
  zenity.answer(png.string());
  ASSERT_TRUE(choosers::answered());
  settle();
  EXPECT_EQ(skins(), 0);

  bridge().skin_action(QStringLiteral("set"));  // for Bea, who shows now
  ASSERT_TRUE(zenity.wait_runs(3));
  zenity.answer(png.string());
  ASSERT_TRUE(wait_for([&] { return skins() == 1; }));
  for (const auto& a : stored()) EXPECT_EQ(a.skin.has_value(), a.name == "Bea") << a.name;
}

}  // namespace
