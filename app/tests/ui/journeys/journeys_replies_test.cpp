// Journeys where the player moves on while a reply is still on its way: the
// real controllers, the fake services on loopback holding a request until the
// test lets it go. A reply lands only on the page, list, instance or dialog
// run that asked for it.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QTest>

#include <atomic>
#include <functional>

#include "account/stores.hpp"
#include "content/mods/remote/cache.hpp"
#include "content/mods/remote/hash.hpp"
#include "content_fixture.hpp"
#include "context/settings_store.hpp"
#include "held_file.hpp"
#include "install/metadata.hpp"
#include "shared/clock.hpp"
#include "storage/paths.hpp"
#include "support/ui/post.hpp"
#include "testing/fake_yggdrasil.hpp"
#include "testing/http.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/overlays/account_view/account_view_bridge.hpp"
#include "ui/overlays/account_view/controller.hpp"
#include "ui/overlays/content/detail.hpp"
#include "ui/overlays/dialogs/account_add/account_add_bridge.hpp"
#include "ui/overlays/dialogs/account_add/controller.hpp"
#include "ui/overlays/dialogs/create_instance/controller.hpp"
#include "ui/views/game/controller.hpp"
#include "ui/wiring.hpp"
#include "version/manifest.hpp"

namespace {

using namespace content_fixture;
// The overlay's namespace, not the content library's.
namespace content = ui::overlays::content;
namespace fs = std::filesystem;

std::string png(int width, int height) {
  QImage image(width, height, QImage::Format_RGBA8888);
  image.fill(Qt::red);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes.toStdString();
}

// Waits until `post_result` has turned away `count` more late replies.
bool wait_dropped(std::uint64_t before, std::uint64_t count = 1) {
  return QTest::qWaitFor([&] { return support::ui::dropped_results() >= before + count; }, kWait);
}

class ContentJourney : public ContentOverlayFixture {
 protected:
  static std::string mod_jar_bytes(const std::string& id) {
    return pelmo_testing::JarWriter()
        .add("fabric.mod.json",
             json{{"schemaVersion", 1}, {"id", id}, {"version", "1"}, {"name", id}}.dump())
        .bytes();
  }
  static void mod_jar(const fs::path& path, const std::string& id) {
    pelmo_testing::write_file(path, mod_jar_bytes(id));
  }
  // The mods page as the controller left it, saved for review.
  void save_mods_page(const char* name) {
    widget_gallery::Page page(QStringLiteral("ContentPagesPage.qml"),
                              {{"which", QStringLiteral("mods")}});
    ASSERT_TRUE(page.errors().isEmpty()) << page.errors().toStdString();
    ASSERT_TRUE(page.show());
    page.settle();
    EXPECT_TRUE(page.grab().save(widget_gallery::screenshot_path(name)));
  }
  std::optional<ui::models::ContentTileRow> result(const std::string& key) {
    for (const auto& row : bridge().results_rows().rows())
      if (row.key.toStdString() == key) return row;
    return std::nullopt;
  }
  // The results follow the grid's width: wider, the tiles are wider.
  void expect_results_reflow() {
    content::grid::grid_resized(overlay(), 656, 600);
    const float before = bridge().results_rows().rows().front().width;
    content::grid::grid_resized(overlay(), 1300, 600);
    EXPECT_GT(bridge().results_rows().rows().front().width, before);
    content::grid::grid_resized(overlay(), 656, 600);
  }
  // A broken jar makes the mod list ask the mirror about it; that request waits.
  void hold_mod_list(const std::string& instance) {
    fs::create_directories(root_ / instance / "mods");
    mod_jar(root_ / instance / "mods" / "held.jar", "held");
    platforms_.mirror.inject("/modrinth/v2/version_files", {.hold = &held_, .times = 1});
  }
  // The instance's one mod is known to Modrinth, whose icon of it the preview
  // fetches; that request waits.
  void hold_mod_preview(const std::string& instance) {
    fs::create_directories(root_ / instance / "mods");
    const auto jar = root_ / instance / "mods" / "held.jar";
    mod_jar(jar, "held");
    ::content::mods::remote::RemoteCacheEntry entry;
    entry.ts = shared::clock::unix_seconds();
    entry.project_id = "held";
    entry.name = "Held";
    entry.icon_url = platforms_.mirror.url("/icons/held.png");
    const auto cache = ::content::mods::remote::mod_cache_dir(overlay().services.cache_dir);
    fs::create_directories(cache);
    ::content::mods::remote::save_cache(
        cache, ::content::mods::remote::kModrinthCacheFile,
        ::content::mods::remote::RemoteCache{
            {*::content::mods::remote::sha512_file(jar), std::move(entry)}});
    platforms_.mirror.serve("/icons/held.png", png(8, 8));
    platforms_.mirror.inject("/icons/held.png", {.hold = &held_, .times = 1});
  }
  // The page of a project, as the palette opens it, once it has loaded.
  void open_page(const std::string& id, std::string_view kind) {
    controller_->open_project("modrinth", id, kind);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !bridge().detail_loading(); }, kWait));
    ASSERT_EQ(bridge().detail_project_id().toStdString(), id);
  }
  // The install of `id` has ended, whichever page is shown.
  bool install_ended(const std::string& id) {
    return QTest::qWaitFor(
        [&] {
          for (const auto& [subject, run] : state().installs)
            if (subject.project_id == id) return !run.running;
          return false;
        },
        kWait);
  }
  void TearDown() override {
    second_.release();
    ContentOverlayFixture::TearDown();
  }
  // A second request a test holds apart from the first.
  pelmo_testing::Gate second_;
};

// The player starts an install, leaves its page for another project's and the
// install ends there: the other page shows nothing of it, and its own button
// installs its own project. The outcome waits on its project's page.
TEST_F(ContentJourney, AnInstallReportsOnlyOnItsOwnProjectsPage) {
  struct Case {
    const char* name;
    const char* kind;
    bool fails;  // no version suits the instance; else a modpack is saved
  };
  const Case cases[] = {{"a mod that suits nothing", "mods", true},
                        {"a modpack that is saved", "packs", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string a = std::string("a-") + c.kind;
    const std::string b = std::string("b-") + c.kind;
    for (const auto& id : {a, b})
      platforms_.mirror.serve_json("/modrinth/v2/project/" + id, {{"title", id}});
    const std::string pack = "pack bytes";
    const auto url = platforms_.add_file_body(a + ".mrpack", pack);
    platforms_.set_modrinth_versions(
        a, c.fails
               ? json::array()
               : json::array({FakePlatforms::modrinth_version(
                     "v", {}, url, a + ".mrpack", shared::digest::sha512_hex(pack), pack.size())}));
    platforms_.set_modrinth_versions(b, json::array());
    const std::string versions_of_a = "/modrinth/v2/project/" + a + "/version";
    const std::string versions_of_b = "/modrinth/v2/project/" + b + "/version";
    auto& gate = &c == &cases[0] ? held_ : second_;
    platforms_.mirror.inject(versions_of_a, {.hold = &gate, .times = 1});

    open_page(a, c.kind);
    EXPECT_EQ(bridge().detail_kind().toStdString(), c.kind);
    bridge().install_project();
    EXPECT_TRUE(bridge().detail_busy());
    ASSERT_TRUE(gate.wait_arrivals(1));
    bridge().close_detail();
    open_page(b, c.kind);
    EXPECT_FALSE(bridge().detail_busy());

    gate.release();
    ASSERT_TRUE(install_ended(a));
    EXPECT_FALSE(bridge().detail_busy());
    EXPECT_FALSE(bridge().install_failed());
    EXPECT_EQ(bridge().install_error(), QString());
    EXPECT_EQ(bridge().saved_pack_path(), QString());

    // The button on this page installs this page's project.
    bridge().install_project();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !bridge().detail_busy(); }, kWait));
    EXPECT_EQ(platforms_.mirror.count(versions_of_b), 1u);
    EXPECT_EQ(platforms_.mirror.count(versions_of_a), 1u);
    ASSERT_TRUE(bridge().install_failed());
    EXPECT_TRUE(bridge().install_error().startsWith("No version of this project suits"));
    if (c.fails) {
      widget_gallery::Page page(QStringLiteral("ContentDetailsPagePage.qml"));
      ASSERT_TRUE(page.errors().isEmpty()) << page.errors().toStdString();
      ASSERT_TRUE(page.show());
      ASSERT_TRUE(page.settle_until([&] { return page.find("detailsInstallFailure") != nullptr; }));
      EXPECT_EQ(page.find("detailsTitle")->property("text").toString(), "Mod info");
      page.grab().save(widget_gallery::screenshot_path("journey-install-on-its-own-page.png"));
    }

    // Back on the first project's page, its outcome is there, once.
    bridge().close_detail();
    open_page(a, c.kind);
    EXPECT_EQ(bridge().install_failed(), c.fails);
    EXPECT_EQ(bridge().saved_pack_path().toStdString(),
              c.fails ? std::string() : (launcher_ / "modpacks" / (a + ".mrpack")).string());
    bridge().close_detail();
    open_page(a, c.kind);
    EXPECT_FALSE(bridge().install_failed());
    EXPECT_EQ(bridge().saved_pack_path(), QString());
    bridge().close_detail();
  }
}

// The player leaves a list whose search is still running for another whose
// search runs too; the first one's failure does not end the shown one's wait.
TEST_F(ContentJourney, ALateFailureOfAnotherListLeavesTheShownOneLoading) {
  platforms_.set_curseforge_search(json::array({{{"id", 7},
                                                 {"name", "Seven"},
                                                 {"summary", "a mod"},
                                                 {"authors", {{{"name", "someone"}}}}}}),
                                   1);
  platforms_.set_modrinth_search(hits("m", 3), 3);
  platforms_.mirror.inject("/modrinth/v2/search", {.status = 500, .hold = &held_, .times = 1});
  platforms_.mirror.inject("/curseforge/v1/mods/search", {.hold = &second_, .times = 1});
  game().open_content(QStringLiteral("mods"));
  // Each search leaves once its instance's settings are read on the UI thread.
  auto arrived = [](const pelmo_testing::Gate& gate) {
    return QTest::qWaitFor([&] { return gate.arrived() >= 1; }, kWait);
  };
  bridge().select_source(QStringLiteral("modrinth"));
  ASSERT_TRUE(arrived(held_));
  bridge().select_source(QStringLiteral("curseforge"));
  ASSERT_TRUE(arrived(second_));
  EXPECT_TRUE(bridge().results_loading());

  held_.release();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !state().failed_searches.empty(); }, kWait));
  EXPECT_TRUE(bridge().results_loading());
  EXPECT_FALSE(bridge().results_failed());

  second_.release();
  wait_results();
  EXPECT_FALSE(bridge().results_failed());
  EXPECT_EQ(titles(bridge().results_rows()), std::vector<std::string>{"Seven"});
  save_mods_page("journey-search-of-the-shown-list.png");
}

// The shown list failed; the list left behind fails after it. The shown
// list keeps its own reason and its "Try again", which asks it again.
TEST_F(ContentJourney, AListLeftBehindThatFailsKeepsTheShownListsFailure) {
  pelmo_testing::LogCapture log;
  platforms_.mirror.serve_json("/modrinth/v2/search",
                               {{"error", "internal"}, {"description", "Search is down"}}, 500);
  platforms_.mirror.inject("/curseforge/v1/mods/search", {.status = 500, .hold = &held_});
  platforms_.curseforge.inject("/v1/mods/search", {.status = 500});
  game().open_content(QStringLiteral("mods"));
  bridge().select_source(QStringLiteral("curseforge"));
  // The search leaves once the instance's settings are read on the UI thread.
  ASSERT_TRUE(QTest::qWaitFor([&] { return held_.arrived() >= 1; }, kWait));
  bridge().select_source(QStringLiteral("modrinth"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return bridge().results_failed(); }, kWait));
  const QString reason = bridge().results_error();
  EXPECT_TRUE(
      reason.startsWith(QStringLiteral("The server answered with an error. (Search is down")))
      << reason.toStdString();

  held_.release();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return log.count(content::kSearchTarget, "content search failed: ") == 2; }, kWait));
  EXPECT_TRUE(bridge().results_failed());
  EXPECT_EQ(bridge().results_error(), reason);
  EXPECT_FALSE(bridge().results_loading());
  save_mods_page("journey-failure-of-the-shown-list.png");

  // "Try again" asks the shown list, not the one left behind.
  platforms_.set_modrinth_search(hits("m", 3), 3);
  const auto curseforge_asked = platforms_.mirror.count("/curseforge/v1/mods/search");
  bridge().retry_search();
  ASSERT_TRUE(QTest::qWaitFor([&] { return bridge().results_rows().rowCount() == 3; }, kWait));
  EXPECT_FALSE(bridge().results_failed());
  EXPECT_EQ(platforms_.mirror.count("/curseforge/v1/mods/search"), curseforge_asked);
  // The list left behind keeps its own.
  ASSERT_EQ(state().failed_searches.size(), 1u);
  EXPECT_TRUE(state().failed_searches.contains(
      content::search::list_key(content::kKindMods, content::kCurseForge)));
}

TEST_F(ContentJourney, EveryResultPageShowsItsFavourites) {
  platforms_.set_modrinth_search(hits("m", 20), 100);
  game().open_content(QStringLiteral("mods"));
  go_online("modrinth");
  bridge().toggle_favorite(QStringLiteral("m3"));
  ASSERT_TRUE(result("m3")->favorite);

  // Another page, then back to the first from the cache: the heart stays.
  ContentSearchBridge::get().go_to_page(2);
  wait_results();
  EXPECT_TRUE(result("m3")->favorite);
  EXPECT_FALSE(result("m4")->favorite);
  ContentSearchBridge::get().go_to_page(1);
  EXPECT_TRUE(result("m3")->favorite);

  // The click acts on what the heart shows: a shown favourite is removed.
  bridge().toggle_favorite(QStringLiteral("m3"));
  EXPECT_FALSE(result("m3")->favorite);
  auto stored = ::content::favorites::load(launcher_);
  ASSERT_TRUE(stored);
  EXPECT_TRUE(stored->empty());
  bridge().toggle_favorite(QStringLiteral("m1"));
  save_mods_page("journey-favourite-on-page-1.png");
}

TEST_F(ContentJourney, AnInstallKeepsTheOnlineGridAndItsIcons) {
  auto found = hits("m", 3);
  const auto icon = platforms_.mirror.url("/icons/m0.png");
  found[0]["icon_url"] = icon;
  platforms_.mirror.serve("/icons/m0.png", png(8, 8), "image/png");
  platforms_.mirror.inject("/icons/m0.png", {.hold = &held_, .times = 1});
  platforms_.set_modrinth_search(found, 3);
  const std::string body = mod_jar_bytes("m1");
  const auto url = platforms_.add_file_body("m1.jar", body);
  platforms_.set_modrinth_versions(
      "m1", json::array({FakePlatforms::modrinth_version(
                "v", {"1.20.1"}, url, "m1.jar", shared::digest::sha512_hex(body), body.size())}));

  game().open_content(QStringLiteral("mods"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !bridge().mods_loading(); }, kWait));
  go_online("modrinth");
  ASSERT_TRUE(held_.wait_arrivals(1));
  EXPECT_TRUE(result("m0")->icon_loading);

  // The install refreshes the local list behind the browser.
  install({"m1", {}, content::kModrinth, content::kKindMods});
  ASSERT_TRUE(QTest::qWaitFor([&] { return !bridge().mods_loading(); }, kWait));
  ASSERT_EQ(bridge().mods_rows().rowCount(), 1);
  EXPECT_EQ(state().grid_kind, content::kGridResults);
  expect_results_reflow();

  // The icon still on its way reaches its tile.
  held_.release();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !result("m0")->icon_loading; }, kWait));
  EXPECT_EQ(result("m0")->icon.width(), 8);
  save_mods_page("journey-results-after-install.png");

  // Remove on the detail panel does the same.
  state().detail = content::DetailTarget{"m1", {}, content::kModrinth};
  bridge().remove_file();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !bridge().mods_loading(); }, kWait));
  EXPECT_EQ(state().grid_kind, content::kGridResults);
  expect_results_reflow();
}

TEST_F(ContentJourney, ASlowLocalListNeverTakesOverTheOnlineGrid) {
  hold_mod_list("inst");
  platforms_.set_modrinth_search(hits("r", 3), 3);
  game().open_content(QStringLiteral("mods"));
  ASSERT_TRUE(held_.wait_arrivals(1));
  go_online("modrinth");
  ASSERT_EQ(bridge().results_rows().rowCount(), 3);

  held_.release();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !bridge().mods_loading(); }, kWait));
  EXPECT_EQ(state().grid_kind, content::kGridResults);
  EXPECT_EQ(bridge().results_rows().rowCount(), 3);
  expect_results_reflow();
}

TEST_F(ContentJourney, AnotherInstancesLateListLandsNowhere) {
  make_instance("other", "1.20.1", instance::ModLoaderType::Fabric);
  hold_mod_list("inst");
  game().open_content(QStringLiteral("mods"));
  ASSERT_TRUE(held_.wait_arrivals(1));

  // The player picks the other instance and opens its screenshots.
  choose_instance("other");
  game().open_content(QStringLiteral("screenshots"));
  const auto before = support::ui::dropped_results();
  held_.release();
  ASSERT_TRUE(wait_dropped(before));
  EXPECT_EQ(bridge().mods_rows().rowCount(), 0);
  EXPECT_TRUE(state().targets.empty());
}

TEST_F(ContentJourney, SwitchingPlatformEmptiesTheBoxWithTheQuery) {
  platforms_.set_modrinth_search(hits("m", 20), 40);
  platforms_.set_curseforge_search(json::array(), 0);
  auto& search = ContentSearchBridge::get();
  game().open_content(QStringLiteral("mods"));
  go_online("modrinth");
  search.set_query(QStringLiteral("sodium"));
  search.search();
  wait_results();
  EXPECT_EQ(searches(platforms_.mirror, "/modrinth/v2/search").back().query.at("query"), "sodium");

  go_online("curseforge");
  EXPECT_EQ(search.query(), QString());
  EXPECT_FALSE(searches(platforms_.mirror, "/curseforge/v1/mods/search")
                   .back()
                   .query.contains("searchFilter"));

  // The modpacks page too.
  search.set_query(QStringLiteral("skyblock"));
  game().browse_content_online();
  ASSERT_TRUE(QTest::qWaitFor([&] { return bridge().kind() == "packs"; }, kWait));
  wait_results();
  EXPECT_EQ(search.query(), QString());
  EXPECT_FALSE(searches(platforms_.mirror, "/modrinth/v2/search").back().query.contains("query"));

  // What the box shows is what a page asks for.
  search.set_query(QStringLiteral("typed"));
  search.go_to_page(2);
  wait_results();
  EXPECT_EQ(searches(platforms_.mirror, "/modrinth/v2/search").back().query.at("query"), "typed");
}

TEST_F(ContentJourney, PreviewsOfTheInstanceShownNow) {
  make_instance("other", "1.20.1", std::nullopt);
  hold_mod_preview("inst");
  fs::create_directories(root_ / "inst" / "screenshots");
  fs::create_directories(root_ / "other" / "screenshots");
  pelmo_testing::write_file(root_ / "inst" / "screenshots" / "a.png", png(30, 20));
  pelmo_testing::write_file(root_ / "other" / "screenshots" / "b.png", png(16, 16));
  std::vector<ui::models::ContentPreviews> shown;
  auto show = [&shown](ui::models::ContentPreviews previews) { shown.push_back(previews); };

  content::lists::load_previews(overlay(), "inst", show);
  ASSERT_TRUE(held_.wait_arrivals(1));
  content::lists::load_previews(overlay(), "other", show);
  ASSERT_TRUE(QTest::qWaitFor([&] { return shown.size() == 1; }, kWait));
  ASSERT_EQ(shown.front().screenshots.size(), 1u);
  EXPECT_EQ(shown.front().screenshots.front().image.width(), 16);

  const auto before = support::ui::dropped_results();
  held_.release();
  ASSERT_TRUE(wait_dropped(before));
  EXPECT_EQ(shown.size(), 1u);
}

TEST_F(ContentJourney, ADetailAndItsInstalledCheckBelongToTheShownProject) {
  // The first project's page waits; the player opens another one meanwhile.
  platforms_.mirror.serve_json("/modrinth/v2/project/slow", {{"title", "Slow"}});
  platforms_.mirror.serve_json("/modrinth/v2/project/fast", {{"title", "Fast"}});
  platforms_.mirror.inject("/modrinth/v2/project/slow", {.hold = &held_, .times = 1});
  content::detail::open_project(overlay(), content::kModrinth, "slow");
  ASSERT_TRUE(held_.wait_arrivals(1));
  const auto before = support::ui::dropped_results();
  content::detail::open_project(overlay(), content::kModrinth, "fast");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !bridge().detail_loading(); }, kWait));
  EXPECT_EQ(bridge().detail_title(), "Fast");

  // The first page's request ended with the opening of the second: what it
  // still posts is turned away.
  ASSERT_TRUE(wait_dropped(before));
  held_.release();
  EXPECT_EQ(bridge().detail_title(), "Fast");
  EXPECT_EQ(bridge().detail_project_id(), "fast");
}

// --- the add-account dialog ---------------------------------------------------------------

namespace aa = ui::overlays::dialogs::account_add;
using pelmo_testing::FakeYggdrasil;

class AccountJourney : public ::testing::Test {
 protected:
  void SetUp() override {
    widget_gallery::app();
    context::AppContext app;
    app.paths = storage::launcher::build_paths_or_exit();
    app.http = pelmo_testing::http();
    accounts_ = app.paths.accounts_dir;
    const ui::Wiring wiring{nullptr, app};
    // The program's services: a stored account is announced to the views.
    auto services = aa::Services::defaults(wiring, &selection_);
    added_ = selection_.on_account_added([this] { ++accounts_changed_; });
    services.page_language = "en-US";
    // Long enough for a loopback answer, short enough for the test.
    services.whole_sign_in_time = std::chrono::milliseconds(1500);
    controller_ = std::make_unique<aa::AccountAddController>(&window_, std::move(services));
    flags().set_account_add_open(true);
    bridge().reset();
    FakeYggdrasil::Profile alice{std::string(32, 'a'), "Alice", {}, false};
    yggdrasil_.add_user("alice", "pw", {alice});
    other_.serve_json("/auth",
                      {{"meta", {{"serverName", "Other"}, {"feature.non_email_login", true}}},
                       {"skinDomains", {"127.0.0.1"}},
                       {"signaturePublickey",
                        "-----BEGIN PUBLIC "
                        "KEY-----\nMCowBQYDK2VwAyEAGb9ECWmEzf6FQbrBZ9w7lshQhqowtrbLDFw4rXAxZuE=\n"
                        "-----END PUBLIC KEY-----\n"}});
  }
  void TearDown() override {
    held_.release();
    slow_.release();
    bridge().close_requested();
    flags().set_account_add_open(false);
  }
  static ui::globals::AccountAddBridge& bridge() { return ui::globals::AccountAddBridge::get(); }
  static ui::globals::DialogFlags& flags() { return ui::globals::DialogFlags::get(); }
  static bool wait_for(const std::function<bool()>& done) { return QTest::qWaitFor(done, kWait); }
  void type_server(const std::string& address) {
    bridge().set_yggdrasil_server(QString::fromStdString(address));
    bridge().yggdrasil_server_edited();
  }
  void sign_in_as_alice() {
    type_server(yggdrasil_.api_root());
    bridge().set_yggdrasil_username(QStringLiteral("alice"));
    bridge().set_yggdrasil_password(QStringLiteral("pw"));
    bridge().yggdrasil_sign_in();
  }
  std::size_t stored() const {
    auto list = account::stores::Stores(accounts_).load<account::YggdrasilAccount>();
    return list ? list->size() : 0;
  }

  pelmo_testing::TempHome home_;
  version::FreshManifestCopy fresh_manifest_;  // the process keeps one copy
  pelmo_testing::Gate held_;
  pelmo_testing::Gate slow_;
  FakeYggdrasil yggdrasil_;
  pelmo_testing::FakeService other_;
  QObject window_;
  fs::path accounts_;
  ui::services::Selection selection_;
  ui::services::Subscription added_;
  int accounts_changed_ = 0;
  std::unique_ptr<aa::AccountAddController> controller_;
};

TEST_F(AccountJourney, TheAuthServiceLineFollowsTheLookUp) {
  auto& b = bridge();
  type_server(yggdrasil_.api_root());
  ASSERT_TRUE(wait_for([&] { return b.yggdrasil_server_name() == "Fake Yggdrasil"; }));

  // A new address that fails: the line no longer names the old server.
  other_.inject("/auth", {.status = 500, .hold = &held_, .times = 1});
  type_server(other_.url("/auth"));
  EXPECT_TRUE(b.yggdrasil_server_name().isEmpty());
  ASSERT_TRUE(held_.wait_arrivals(1));
  held_.release();
  // The failure says why, under the address.
  ASSERT_TRUE(wait_for([&] { return !b.yggdrasil_server_error().isEmpty(); }));
  EXPECT_TRUE(b.yggdrasil_server_name().isEmpty());

  // An address where nothing listens, typed into the form on screen (which
  // starts empty).
  b.set_method(QStringLiteral("yggdrasil"));
  {
    widget_gallery::Page page("AddAccountEmbeddedPage.qml");
    ASSERT_TRUE(page.errors().isEmpty()) << page.errors().toStdString();
    ASSERT_TRUE(page.show());
    page.settle();
    type_server("http://127.0.0.1:9/api");
    ASSERT_TRUE(wait_for([&] { return !b.yggdrasil_server_error().isEmpty(); }));
    EXPECT_TRUE(b.yggdrasil_server_error().startsWith("Could not reach the server. (Connection"))
        << b.yggdrasil_server_error().toStdString();
    ASSERT_TRUE(page.settle_until([&] {
      auto* line = page.find("serverLookupError");
      return line != nullptr && line->isVisible();
    }));
    EXPECT_EQ(page.find("serverLookupError")->property("text").toString(),
              b.yggdrasil_server_error());
    page.grab().save(widget_gallery::screenshot_path("journey-server-lookup-failed.png"));
  }

  // An address that does not answer in time says so too.
  other_.inject("/auth", {.hold = &slow_, .times = 1});
  type_server(other_.url("/auth") + "?slow");
  EXPECT_TRUE(b.yggdrasil_server_error().isEmpty());
  ASSERT_TRUE(wait_for([&] { return !b.yggdrasil_server_error().isEmpty(); }));
  EXPECT_EQ(b.yggdrasil_server_error(), "The server took too long to answer.");
  slow_.release();

  // The address answers now: the name, and no failure.
  type_server(other_.url("/auth"));
  EXPECT_TRUE(b.yggdrasil_server_error().isEmpty());
  ASSERT_TRUE(wait_for([&] { return b.yggdrasil_server_name() == "Other"; }));
  EXPECT_TRUE(b.yggdrasil_server_error().isEmpty());
}

TEST_F(AccountJourney, ALateLookUpNeverNamesTheNewServer) {
  auto& b = bridge();
  yggdrasil_.service().inject("/api/yggdrasil", {.hold = &held_, .times = 1});
  type_server(yggdrasil_.api_root());
  ASSERT_TRUE(held_.wait_arrivals(1));
  const auto before = support::ui::dropped_results();
  type_server(other_.url("/auth"));
  ASSERT_TRUE(wait_for([&] { return b.yggdrasil_server_name() == "Other"; }));

  // The look-up left behind has ended, though its server still holds it.
  ASSERT_TRUE(wait_dropped(before));
  held_.release();
  EXPECT_EQ(b.yggdrasil_server_name(), "Other");
}

TEST_F(AccountJourney, ASignInThatNeverAnswersEndsInAnErrorAndStoresNothing) {
  auto& b = bridge();
  b.set_method(QStringLiteral("yggdrasil"));
  widget_gallery::Page page("AddAccountEmbeddedPage.qml");
  ASSERT_TRUE(page.errors().isEmpty()) << page.errors().toStdString();
  ASSERT_TRUE(page.show());
  page.settle();
  yggdrasil_.service().inject(yggdrasil_.path("/authserver/authenticate"),
                              {.hold = &held_, .times = 1});
  const auto before = support::ui::dropped_results();
  sign_in_as_alice();
  EXPECT_EQ(b.yggdrasil_state(), "processing");
  ASSERT_TRUE(wait_for([&] { return b.yggdrasil_state() == "error"; }));
  EXPECT_EQ(b.yggdrasil_error(), "The server took too long to answer.");

  // The request itself has ended with the time limit, while its server still
  // holds it; what the server answers after all stores nothing and changes
  // nothing shown.
  ASSERT_TRUE(wait_dropped(before));
  held_.release();
  EXPECT_EQ(b.yggdrasil_state(), "error");
  EXPECT_EQ(stored(), 0u);
  EXPECT_TRUE(flags().account_add_open());
  page.settle();
  page.grab().save(widget_gallery::screenshot_path("journey-sign-in-timed-out.png"));

  // Trying again works.
  b.reset_yggdrasil_form();
  sign_in_as_alice();
  ASSERT_TRUE(wait_for([] { return !flags().account_add_open(); }));
  EXPECT_EQ(stored(), 1u);
}

// The player leaves a sign-in under way: its transfer ends, and the account
// the server would have given is neither stored nor does it close the dialog.
TEST_F(AccountJourney, ASignInLeftForAFreshFormOrAnotherTabChangesNothing) {
  auto& b = bridge();
  const struct {
    const char* name;
    std::function<void()> leave;
    const char* method;
  } cases[] = {
      {"a fresh form", [&] { b.reset_yggdrasil_form(); }, "yggdrasil"},
      {"another tab", [&] { b.select_method(QStringLiteral("offline")); }, "offline"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    pelmo_testing::Gate held;
    yggdrasil_.service().inject(yggdrasil_.path("/authserver/authenticate"),
                                {.hold = &held, .times = 1});
    b.select_method(QStringLiteral("yggdrasil"));
    sign_in_as_alice();
    ASSERT_TRUE(held.wait_arrivals(1));
    const auto before = support::ui::dropped_results();
    c.leave();
    ASSERT_TRUE(wait_dropped(before));  // ended while the server holds it
    held.release();
    EXPECT_EQ(b.method(), QString::fromLatin1(c.method));
    EXPECT_EQ(b.yggdrasil_state(), "form");
    EXPECT_TRUE(b.yggdrasil_error().isEmpty());
    EXPECT_TRUE(flags().account_add_open());
    EXPECT_EQ(stored(), 0u);
    EXPECT_EQ(accounts_changed_, 0);
    b.reset_yggdrasil_form();
  }

  b.select_method(QStringLiteral("yggdrasil"));
  sign_in_as_alice();
  ASSERT_TRUE(wait_for([] { return !flags().account_add_open(); }));
  EXPECT_EQ(stored(), 1u);
}

TEST_F(AccountJourney, AProfileSaveEndingAfterAReopenLeavesTheNewDialogAlone) {
  auto& b = bridge();
  FakeYggdrasil::Profile first{std::string(32, 'b'), "Bob", {}, false};
  FakeYggdrasil::Profile second{std::string(32, 'c'), "Carol", {}, false};
  yggdrasil_.add_user("bob", "pw", {first, second});
  type_server(yggdrasil_.api_root());
  b.set_yggdrasil_username(QStringLiteral("bob"));
  b.set_yggdrasil_password(QStringLiteral("pw"));
  b.yggdrasil_sign_in();
  ASSERT_TRUE(wait_for([&] { return b.yggdrasil_state() == "profiles"; }));
  b.toggle_yggdrasil_profile(0);
  // The store holds the save up while the player closes the dialog and opens
  // it again.
  held_file::Hold held(accounts_ / "yggdrasil-accounts.json");
  b.add_selected_profiles();
  b.close_requested();
  flags().set_account_add_open(true);
  b.reset();
  // What the reopened dialog does meanwhile runs; the save still waits.
  QCoreApplication::processEvents();
  EXPECT_EQ(stored(), 0u);
  EXPECT_EQ(accounts_changed_, 0);

  held.release();
  ASSERT_TRUE(wait_for([&] { return accounts_changed_ == 1; }));
  EXPECT_EQ(stored(), 1u);  // stored all the same, and the lists know it
  EXPECT_TRUE(flags().account_add_open());
  EXPECT_EQ(b.yggdrasil_state(), "form");
  EXPECT_TRUE(b.profiles_error().isEmpty());
}

// The store holds the save up while the player cancels and opens the dialog
// again for another profile.
TEST_F(AccountJourney, AnOfflineSaveEndingAfterAReopenLeavesTheNewDialogAlone) {
  auto& b = bridge();
  const fs::path file = accounts_ / "offline.json";
  held_file::Hold held(file);
  b.select_method(QStringLiteral("offline"));
  b.set_offline_name(QStringLiteral("Steve"));
  b.offline_uuid_edited();
  b.add_offline_account();
  b.cancel_requested();
  flags().set_account_add_open(true);
  b.reset();
  b.select_method(QStringLiteral("offline"));
  b.set_offline_name(QStringLiteral("Alex"));
  b.offline_uuid_edited();
  QCoreApplication::processEvents();
  EXPECT_FALSE(fs::exists(file));
  EXPECT_EQ(accounts_changed_, 0);

  held.release();
  ASSERT_TRUE(wait_for([&] { return accounts_changed_ == 1; }));
  auto offline = account::stores::Stores(accounts_).load<account::OfflineAccount>();
  ASSERT_TRUE(offline);
  ASSERT_EQ(offline->size(), 1u);
  EXPECT_EQ(offline->front().name, "Steve");
  // The new dialog is as the player left it.
  EXPECT_TRUE(flags().account_add_open());
  EXPECT_EQ(b.method(), "offline");
  EXPECT_EQ(b.offline_name(), "Alex");
  EXPECT_TRUE(b.offline_error().isEmpty());

  // Its own save closes it.
  b.add_offline_account();
  ASSERT_TRUE(wait_for([] { return !flags().account_add_open(); }));
  EXPECT_EQ(accounts_changed_, 2);
}

// --- the account view's removal -----------------------------------------------------------

namespace av = ui::overlays::account_view;

// The account view and the game view with its account switcher, over one
// selection; a Yggdrasil server that holds the token's invalidation.
class AccountRemovalJourney : public ::testing::Test {
 protected:
  void SetUp() override {
    widget_gallery::app();
    const auto paths = storage::launcher::build_paths_or_exit();
    fs::create_directories(paths.instances_dir);
    fs::create_directories(paths.launcher_dir);
    alex_.api_root = yggdrasil_.api_root();
    alex_.username = "alex@example.com";
    alex_.access_token = "access";
    alex_.client_token = "client";
    alex_.identifier = *uuid::Uuid::parse("0f0e0d0c-0b0a-4908-8706-050403020100");
    alex_.profile.id = *uuid::Uuid::parse("11112222333344445555666677778888");
    alex_.profile.name = "Alex";
    account::stores::Stores stores(paths.accounts_dir);
    ASSERT_TRUE(stores.save<account::YggdrasilAccount>({alex_}));
    ASSERT_TRUE(stores.save<account::OfflineAccount>({steve_}));
    ASSERT_TRUE(config_->update([&](config::Config& c) { c.current_account = alex_; }));
    game_ = std::make_unique<ui::views::game::GameViewController>(
        ui::views::game::GameViewSetup{.instances_root = paths.instances_dir,
                                       .launcher_dir = paths.launcher_dir,
                                       .accounts_dir = paths.accounts_dir,
                                       .config = config_,
                                       .window = &window_,
                                       .selection = &selection_});
    game_->register_handlers();
    game_->reload();
    view_ = std::make_unique<av::AccountViewController>(
        av::AccountViewSetup{.accounts_dir = paths.accounts_dir,
                             .launcher_dir = paths.launcher_dir,
                             .instances_root = paths.instances_dir,
                             .config = config_,
                             .window = &window_,
                             .http = pelmo_testing::http(),
                             .selection = &selection_});
    view_->register_handlers();
    ASSERT_TRUE(QTest::qWaitFor([&] { return offered(alex_) && offered(steve_); }, kWait));
  }
  void TearDown() override {
    held_.release();
    flags().set_delete_account_open(false);
    ui::globals::AccountViewBridge::get().set_open(false);
  }
  static ui::globals::DialogFlags& flags() { return ui::globals::DialogFlags::get(); }
  static ui::globals::DeleteAccountConfirmBridge& confirm() {
    return ui::globals::DeleteAccountConfirmBridge::get();
  }
  // Whether the account switcher lists the account.
  static bool offered(const account::Account& account) {
    for (const auto& row : ui::globals::GameViewBridge::get().accounts().rows())
      if (row.value.toStdString() == account.key()) return true;
    return false;
  }

  pelmo_testing::TempHome home_;
  version::FreshManifestCopy fresh_manifest_;  // the process keeps one copy
  pelmo_testing::Gate held_;
  FakeYggdrasil yggdrasil_;
  account::YggdrasilAccount alex_;
  account::OfflineAccount steve_{
      "Steve", *uuid::Uuid::parse("a1b2c3d4-0000-4000-8000-000000000002"), std::nullopt};
  QObject window_;
  std::shared_ptr<context::SettingsStore> config_ =
      std::make_shared<context::SettingsStore>(home_.root() / "config.toml");
  ui::services::Selection selection_;
  std::unique_ptr<ui::views::game::GameViewController> game_;
  std::unique_ptr<av::AccountViewController> view_;
};

// The player deletes the Yggdrasil account, does not wait for its slow server
// and asks to delete the other account: the first removal's end leaves that
// confirmation alone, and no list offers the removed account meanwhile.
TEST_F(AccountRemovalJourney, ALateRemovalLeavesAnotherAccountsConfirmationAlone) {
  auto& view = ui::globals::AccountViewBridge::get();
  yggdrasil_.service().inject(yggdrasil_.path("/authserver/invalidate"),
                              {.hold = &held_, .times = 1});
  view_->open();
  ASSERT_EQ(view.player_name(), "Alex");
  view.delete_account_requested();
  confirm().confirm();
  ASSERT_TRUE(held_.wait_arrivals(1));

  // Out of the store: neither the switcher nor the view offers it, nor is it current.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !offered(alex_); }, kWait));
  EXPECT_TRUE(offered(steve_));
  EXPECT_EQ(view.player_name(), "Steve");
  const auto current = config_->get().current_account;
  EXPECT_FALSE(current && current->key() == account::Account(alex_).key());
  EXPECT_TRUE(confirm().busy());

  // "Wait a moment…", then the other account's Delete.
  confirm().cancel();
  view.delete_account_requested();
  ASSERT_TRUE(flags().delete_account_open());
  EXPECT_EQ(confirm().account_name(), "Steve");
  EXPECT_FALSE(confirm().busy());

  const auto before = support::ui::dropped_results();
  held_.release();
  ASSERT_TRUE(wait_dropped(before));
  EXPECT_TRUE(flags().delete_account_open());
  EXPECT_EQ(confirm().account_name(), "Steve");
  EXPECT_FALSE(confirm().busy());
  EXPECT_TRUE(confirm().error().isEmpty());
  EXPECT_FALSE(offered(alex_));

  // That confirmation answers for itself.
  confirm().confirm();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !flags().delete_account_open(); }, kWait));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !offered(steve_); }, kWait));
  EXPECT_FALSE(view.has_account());
}

// --- the create-instance dialog's version list ------------------------------------------

class CreateInstanceJourney : public ::testing::Test {
 protected:
  void SetUp() override {
    widget_gallery::app();
    const json entry = {{"id", "1.21.1"},
                        {"type", "release"},
                        {"url", "http://x/1.21.1.json"},
                        {"time", "2024-08-08T12:24:45+00:00"},
                        {"releaseTime", "2024-08-08T12:24:45+00:00"},
                        {"sha1", std::string(40, '0')},
                        {"complianceLevel", 1}};
    const json manifest = {{"latest", {{"release", "1.21.1"}, {"snapshot", "1.21.1"}}},
                           {"versions", json::array({entry})}};
    // The first refresh fails, the second lists one version; each waits for its gate.
    service_.handle("GET", "/mc/game/version_manifest_v2.json",
                    [this, body = manifest.dump()](const auto&) {
                      if (++asked_ == 1) {
                        first_.hold();
                        return pelmo_testing::Response{500, "down", "text/plain"};
                      }
                      second_.hold();
                      return pelmo_testing::Response{200, body, "application/json"};
                    });
    make_controller();
  }
  void make_controller() {
    shared::Endpoints endpoints;
    endpoints.version_meta = service_.base_url();
    auto http = pelmo_testing::http();
    auto services = ui::overlays::dialogs::create_instance::Services::defaults(endpoints, http);
    services.manifest = [endpoints, http](std::stop_token) {
      return install::fetch_version_manifest(*http, endpoints, {});
    };
    services.reload_and_select = [](QString) {};
    controller_ =
        std::make_unique<ui::overlays::dialogs::create_instance::CreateInstanceController>(
            &window_,
            ui::overlays::dialogs::create_instance::Setup{home_.root() / "instances",
                                                          "https://minecraft.wiki",
                                                          "https://zh.minecraft.wiki", false},
            std::move(services));
  }
  void TearDown() override {
    first_.release();
    second_.release();
  }

  pelmo_testing::TempHome home_;
  version::FreshManifestCopy fresh_manifest_;  // the process keeps one copy
  pelmo_testing::Gate first_;
  pelmo_testing::Gate second_;
  std::atomic<int> asked_{0};
  pelmo_testing::FakeService service_;
  QObject window_;
  std::unique_ptr<ui::overlays::dialogs::create_instance::CreateInstanceController> controller_;
};

TEST_F(CreateInstanceJourney, AnEarlierRefreshsAnswerNeitherEndsNorFailsTheNewerOne) {
  auto& b = ui::globals::CreateInstanceBridge::get();
  b.refresh_versions();
  ASSERT_TRUE(first_.wait_arrivals(1));
  b.refresh_versions();
  ASSERT_TRUE(second_.wait_arrivals(1));

  const auto before = support::ui::dropped_results();
  first_.release();
  ASSERT_TRUE(wait_dropped(before));
  EXPECT_TRUE(b.versions_loading());
  EXPECT_FALSE(b.versions_failed());

  second_.release();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !b.versions_loading(); }, kWait));
  EXPECT_FALSE(b.versions_failed());
  ASSERT_EQ(b.versions().rowCount(), 1);
  EXPECT_EQ(b.versions().rows().front().id, QStringLiteral("1.21.1"));
}

// The dialog's controller ends while its list loads: the late answer changes nothing, and a
// controller made again loads the list anew.
TEST_F(CreateInstanceJourney, AnAnswerAfterTheControllerEndedChangesNothing) {
  auto& b = ui::globals::CreateInstanceBridge::get();
  b.refresh_versions();
  ASSERT_TRUE(first_.wait_arrivals(1));
  controller_.reset();
  const auto before = support::ui::dropped_results();
  first_.release();
  ASSERT_TRUE(wait_dropped(before));
  EXPECT_TRUE(b.versions_loading());
  EXPECT_FALSE(b.versions_failed());
  b.refresh_versions();  // no controller: no handler answers
  EXPECT_EQ(asked_.load(), 1);

  make_controller();
  b.refresh_versions();
  ASSERT_TRUE(second_.wait_arrivals(1));
  second_.release();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !b.versions_loading(); }, kWait));
  EXPECT_EQ(b.versions().rowCount(), 1);
}

// --- "Repair game and launch" ------------------------------------------------------------

class RepairJourney : public ::testing::Test {
 protected:
  void SetUp() override {
    widget_gallery::app();
    fs::create_directories(root_);
    fs::create_directories(home_.root() / "launcher");
    for (const char* id : {"alpha", "beta"}) {
      instance::InstanceConfig config;
      config.name = id;
      config.runtime.minecraft = "1.20.1";
      ASSERT_TRUE(instance::create_instance(root_, config, id));
    }
    controller_ = std::make_unique<ui::views::game::GameViewController>(
        ui::views::game::GameViewSetup{.instances_root = root_,
                                       .launcher_dir = home_.root() / "launcher",
                                       .accounts_dir = home_.root() / "accounts",
                                       .config = config_,
                                       .window = &window_});
    controller_->register_handlers();
    controller_->reload();
    ASSERT_TRUE(QTest::qWaitFor([] { return game().instances().rowCount() >= 2; }, kWait));
    game().select_instance(QStringLiteral("alpha"));
    navigation().set_current_view(QStringLiteral("game"));
  }
  static ui::globals::GameViewBridge& game() { return ui::globals::GameViewBridge::get(); }
  static ui::globals::NavigationState& navigation() { return ui::globals::NavigationState::get(); }

  pelmo_testing::TempHome home_;
  version::FreshManifestCopy fresh_manifest_;  // the process keeps one copy
  fs::path root_ = home_.root() / "instances";
  QObject window_;
  std::shared_ptr<context::SettingsStore> config_ =
      std::make_shared<context::SettingsStore>(home_.root() / "config.toml");
  std::unique_ptr<ui::views::game::GameViewController> controller_;
};

// The lock goes on a worker; by the time it is gone the player may have moved
// on. Only a player still on the game view with that instance is taken to the launch.
TEST_F(RepairJourney, ARepairThatEndsAfterThePlayerMovedOnLaunchesNothing) {
  struct Case {
    const char* name;
    std::function<void()> move_on;
    const char* view;
  };
  const Case cases[] = {
      {"another instance", [] { game().select_instance(QStringLiteral("beta")); }, "game"},
      {"another view", [] { navigation().set_current_view(QStringLiteral("settings")); },
       "settings"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    game().select_instance(QStringLiteral("alpha"));
    navigation().set_current_view(QStringLiteral("game"));
    pelmo_testing::write_file(root_ / "alpha" / ".install.lock", "x");
    const auto before = support::ui::dropped_results();
    // Both happen before the worker's answer is handled.
    game().repair_and_launch();
    c.move_on();
    ASSERT_TRUE(wait_dropped(before));
    EXPECT_FALSE(fs::exists(root_ / "alpha" / ".install.lock"));
    EXPECT_EQ(navigation().current_view(), QString::fromLatin1(c.view));
  }

  // Staying put, the launch follows.
  game().select_instance(QStringLiteral("alpha"));
  navigation().set_current_view(QStringLiteral("game"));
  game().repair_and_launch();
  ASSERT_TRUE(QTest::qWaitFor([] { return navigation().current_view() == "launch"; }, kWait));
  navigation().set_current_view(QStringLiteral("game"));
}

}  // namespace
