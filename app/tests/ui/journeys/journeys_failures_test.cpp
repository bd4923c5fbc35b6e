// Journeys where a service fails: the player sees why, in words, instead of
// an empty list, and the retry asks the same question again and then shows
// what came. The real controllers against fake services on loopback that
// refuse, answer with an error status, answer garbage, or do not exist.

#include <gtest/gtest.h>

#include <QTest>

#include <functional>

#include "content_fixture.hpp"
#include "ui/overlays/content/detail.hpp"
#include "ui/text/catalogue.hpp"

namespace {

using namespace content_fixture;
namespace content = ui::overlays::content;

// The page in the dark scheme and, once the switch and the controls' colour
// animations have come to rest (two grabs alike), the light one, side by side.
void save_schemes(widget_gallery::Page& page, const char* name) {
  QImage last;
  auto at_rest = [&] {
    if (ui::globals::Theme::get().fading()) return false;
    QImage now = page.grab();
    const bool same = now == last;
    last = std::move(now);
    return same;
  };
  ASSERT_TRUE(page.settle_until(at_rest));
  const QImage dark = last;
  // Through the settings, as the player switches it: the rows follow too.
  ui::globals::SettingsBridge::get().set_palette(QStringLiteral("Latte"));
  last = QImage();
  ASSERT_TRUE(page.settle_until(at_rest));
  EXPECT_TRUE(widget_gallery::save_pair(dark, last, name));
  ui::globals::SettingsBridge::get().set_palette(QStringLiteral("Mocha"));
  last = QImage();
  ASSERT_TRUE(page.settle_until(at_rest));
}

class FailureJourney : public ContentOverlayFixture {
 protected:
  // The mods page in the dark and the light scheme, side by side.
  void save_mods_page(const char* name) {
    widget_gallery::Page page(QStringLiteral("ContentPagesPage.qml"),
                              {{"which", QStringLiteral("mods")}});
    ASSERT_TRUE(page.errors().isEmpty()) << page.errors().toStdString();
    ASSERT_TRUE(page.show());
    ASSERT_TRUE(page.settle_until([&] { return page.find("failureRetry") != nullptr; }));
    EXPECT_FALSE(page.find("onlineEmpty")->isVisible());
    EXPECT_FALSE(page.find("onlineList")->isVisible());
    save_schemes(page, name);
  }
  QString reason() { return bridge().results_error(); }
};

struct BrokenSearch {
  const char* name;
  // Breaks the search; the test mends it by serving results again.
  std::function<void(FakePlatforms&, content::Services&)> breaks;
  const char* sentence;
  const char* shot;
};

TEST_F(FailureJourney, AFailedSearchSaysWhyAndTriesAgain) {
  const BrokenSearch cases[] = {
      {"refused",
       [](FakePlatforms&, content::Services& svc) {
         // Nothing listens on port 1.
         svc.endpoints.mcim_mirror = "http://127.0.0.1:1";
       },
       "Could not reach the server. (Connection failed", "journey-search-refused.png"},
      {"unknown host",
       [](FakePlatforms&, content::Services& svc) {
         svc.endpoints.mcim_mirror = "http://pelmo-search.invalid";
       },
       "Could not reach the server. (Connection failed", nullptr},
      {"error status",
       [](FakePlatforms& platforms, content::Services&) {
         platforms.mirror.serve_json("/modrinth/v2/search",
                                     {{"error", "internal"}, {"description", "Search is down"}},
                                     500);
       },
       "The server answered with an error. (Search is down)", "journey-search-500.png"},
      {"garbage",
       [](FakePlatforms& platforms, content::Services&) {
         platforms.mirror.handle("*", "/modrinth/v2/search", [](const auto&) {
           return pelmo_testing::Response{200, "<html>busy</html>", "text/html", {}};
         });
       },
       "The server's reply could not be read. (Invalid JSON body", "journey-search-garbage.png"},
  };
  game().open_content(QStringLiteral("mods"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    state().list_searches.clear();  // no cached page answers
    bridge().results_rows().set_rows({});
    const std::string mirror = platforms_.mirror.base_url();
    c.breaks(platforms_, overlay().services);
    go_online("modrinth");
    // The system's resolver answers for the unknown host; on a busy machine
    // that may take a while of its own.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bridge().results_failed(); }, 3 * kWait));
    EXPECT_TRUE(reason().startsWith(QString::fromUtf8(c.sentence))) << reason().toStdString();
    EXPECT_EQ(bridge().results_rows().rowCount(), 0);
    if (c.shot) save_mods_page(c.shot);

    // Mended, the retry asks for the same page and shows it.
    overlay().services.endpoints.mcim_mirror = mirror;
    platforms_.set_modrinth_search(hits("m", 3), 3);
    const auto asked = searches(platforms_.mirror, "/modrinth/v2/search").size();
    bridge().retry_search();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !bridge().results_loading() && bridge().results_rows().rowCount() == 3; },
        kWait));
    EXPECT_FALSE(bridge().results_failed());
    EXPECT_EQ(reason(), QString());
    EXPECT_EQ(searches(platforms_.mirror, "/modrinth/v2/search").size(), asked + 1);
    bridge().select_source(QStringLiteral("local"));
  }
}

// The page that failed is the page the retry asks for; the pager keeps
// showing the page the list had.
TEST_F(FailureJourney, ARetryAsksForThePageThatFailed) {
  platforms_.set_modrinth_search(hits("m", 20), 100);
  game().open_content(QStringLiteral("mods"));
  go_online("modrinth");
  platforms_.mirror.serve_json("/modrinth/v2/search", {{"error", "busy"}}, 503);
  ContentSearchBridge::get().go_to_page(3);
  ASSERT_TRUE(QTest::qWaitFor([&] { return bridge().results_failed(); }, kWait));
  EXPECT_EQ(ContentSearchBridge::get().result_page(), 1);
  platforms_.set_modrinth_search(hits("m", 20), 100);
  bridge().retry_search();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !bridge().results_failed(); }, kWait));
  wait_results();
  EXPECT_EQ(searches(platforms_.mirror, "/modrinth/v2/search").back().query.at("offset"), "40");
  EXPECT_EQ(ContentSearchBridge::get().result_page(), 3);
}

// The version filter's list does not load: the strip says why instead of
// staying empty, and the retry fills it.
TEST_F(FailureJourney, TheVersionFilterSaysWhyItIsEmptyAndTriesAgain) {
  pelmo_testing::FakeService vendor;
  vendor.serve_json("/mc/game/version_manifest_v2.json", {{"error", "down"}}, 500);
  overlay().services.endpoints.version_meta = vendor.base_url();
  platforms_.set_modrinth_search(hits("m", 3), 3);
  game().open_content(QStringLiteral("mods"));
  go_online("modrinth");
  auto& search = ContentSearchBridge::get();
  ASSERT_TRUE(QTest::qWaitFor([&] { return search.versions_failed(); }, kWait));
  EXPECT_EQ(search.versions_error(), "The server answered with an error.");
  EXPECT_EQ(search.version_rows().rowCount(), 0);
  {
    widget_gallery::Page page(QStringLiteral("ContentPagesPage.qml"),
                              {{"which", QStringLiteral("mods")}});
    ASSERT_TRUE(page.show());
    ASSERT_TRUE(page.settle_until([&] { return page.find("failureRetryLine") != nullptr; }));
    save_schemes(page, "journey-version-filter-failed.png");
  }

  json versions = json::array();
  for (const auto& [id, type] : {std::pair{"1.21.4", "release"}, std::pair{"25w02a", "snapshot"},
                                 std::pair{"1.21.3", "release"}}) {
    versions.push_back({{"id", id},
                        {"type", type},
                        {"url", vendor.url("/v.json")},
                        {"time", "2024-12-03T10:12:57+00:00"},
                        {"releaseTime", "2024-12-03T10:12:57+00:00"},
                        {"sha1", std::string(40, '0')},
                        {"complianceLevel", 1}});
  }
  vendor.serve_json(
      "/mc/game/version_manifest_v2.json",
      {{"latest", {{"release", "1.21.4"}, {"snapshot", "25w02a"}}}, {"versions", versions}});
  search.retry_versions();
  ASSERT_TRUE(QTest::qWaitFor([&] { return search.version_rows().rowCount() == 2; }, kWait));
  EXPECT_FALSE(search.versions_failed());
  EXPECT_EQ(search.versions_error(), QString());
  EXPECT_EQ(vendor.count("/mc/game/version_manifest_v2.json"), 2u);
}

// A project whose details fail says why on the details page; the retry
// loads it.
TEST_F(FailureJourney, AFailedProjectSaysWhyAndLoadsOnRetry) {
  platforms_.mirror.serve_json("/modrinth/v2/project/p1", {{"title", "Sodium"}});
  platforms_.mirror.inject("/modrinth/v2/project/p1", {.status = 502, .times = 1});
  content::detail::open_project(overlay(), content::kModrinth, "p1");
  ASSERT_TRUE(QTest::qWaitFor([&] { return bridge().detail_failed(); }, kWait));
  EXPECT_FALSE(bridge().detail_loading());
  EXPECT_TRUE(
      bridge().detail_error().startsWith("The server answered with an error. (HTTP status 502"))
      << bridge().detail_error().toStdString();
  {
    widget_gallery::Page page(QStringLiteral("ContentDetailsPagePage.qml"));
    ASSERT_TRUE(page.errors().isEmpty()) << page.errors().toStdString();
    ASSERT_TRUE(page.show());
    ASSERT_TRUE(page.settle_until([&] { return page.find("failureRetry") != nullptr; }));
    save_schemes(page, "journey-details-failed.png");
  }
  bridge().retry_detail();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return !bridge().detail_loading() && !bridge().detail_failed(); }, kWait));
  EXPECT_EQ(bridge().detail_title(), "Sodium");
  EXPECT_EQ(bridge().detail_error(), QString());
  EXPECT_EQ(platforms_.mirror.count("/modrinth/v2/project/p1"), 2u);
}

// An install that cannot reach the platform says why under the actions; the
// retry installs the file.
TEST_F(FailureJourney, AFailedInstallSaysWhyAndInstallsOnRetry) {
  const std::string body = "jar bytes";
  const auto url = platforms_.add_file_body("m1.jar", body);
  platforms_.set_modrinth_versions(
      "m1", json::array({FakePlatforms::modrinth_version(
                "v", {"1.20.1"}, url, "m1.jar", shared::digest::sha512_hex(body), body.size())}));
  game().open_content(QStringLiteral("mods"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !bridge().mods_loading(); }, kWait));
  const std::string mirror = platforms_.mirror.base_url();
  overlay().services.endpoints.mcim_mirror = "http://127.0.0.1:1";
  install({"m1", {}, content::kModrinth, content::kKindMods});
  ASSERT_TRUE(bridge().install_failed());
  EXPECT_TRUE(bridge().install_error().startsWith("Could not reach the server. (Connection failed"))
      << bridge().install_error().toStdString();
  EXPECT_FALSE(fs::exists(root_ / "inst" / "mods" / "m1.jar"));

  overlay().services.endpoints.mcim_mirror = mirror;
  install({"m1", {}, content::kModrinth, content::kKindMods});
  EXPECT_FALSE(bridge().install_failed());
  EXPECT_EQ(bridge().install_error(), QString());
  EXPECT_EQ(pelmo_testing::read_file(root_ / "inst" / "mods" / "m1.jar"), body);
}

// Remove on the detail panel that leaves a file behind says why, and the
// retry removes it once it can go.
TEST_F(FailureJourney, AFailedRemoveSaysWhyAndRemovesOnRetry) {
  platforms_.mirror.serve_json("/modrinth/v2/project/p1", {{"title", "Sodium"}});
  game().open_content(QStringLiteral("mods"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !bridge().mods_loading(); }, kWait));
  content::detail::open_project(overlay(), content::kModrinth, "p1");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !bridge().detail_loading(); }, kWait));
  // A folder with something in it where the file was: it cannot be removed as one.
  const fs::path stuck = root_ / "inst" / "mods" / "stuck.jar";
  pelmo_testing::write_file(stuck / "inside", "x");
  ::content::ResolvedMod mod;
  mod.path = stuck;
  state().detail->installed_files = {mod};
  bridge().remove_file();
  ASSERT_TRUE(bridge().remove_failed());
  EXPECT_TRUE(bridge().remove_error().startsWith("A file could not be read or written. ("))
      << bridge().remove_error().toStdString();
  EXPECT_TRUE(fs::exists(stuck));
  {
    widget_gallery::Page page(QStringLiteral("ContentDetailsPagePage.qml"));
    ASSERT_TRUE(page.errors().isEmpty()) << page.errors().toStdString();
    ASSERT_TRUE(page.show());
    ASSERT_TRUE(page.settle_until([&] {
      auto* notice = page.find("detailsRemoveFailure");
      return notice != nullptr && notice->isVisible() && page.find("failureRetry") != nullptr;
    }));
    save_schemes(page, "journey-remove-failed.png");
  }

  fs::remove(stuck / "inside");
  state().detail->installed_files = {mod};
  bridge().remove_file();
  EXPECT_FALSE(bridge().remove_failed());
  EXPECT_EQ(bridge().remove_error(), QString());
  EXPECT_FALSE(fs::exists(stuck));

  // Another project starts without the old reason.
  state().remove_failure = ui::common::Failure{ui::common::FailureKind::Io, "x"};
  content::acquire::show_remove_failure(overlay());
  ASSERT_TRUE(bridge().remove_failed());
  content::detail::open_project(overlay(), content::kModrinth, "p1");
  EXPECT_FALSE(bridge().remove_failed());
}

// The failure's words follow a switch of language.
TEST_F(FailureJourney, TheReasonFollowsTheLanguage) {
  overlay().services.endpoints.mcim_mirror = "http://127.0.0.1:1";
  game().open_content(QStringLiteral("mods"));
  go_online("modrinth");
  ASSERT_TRUE(QTest::qWaitFor([&] { return bridge().results_failed(); }, kWait));
  ASSERT_TRUE(ui::text::install_catalogue(nullptr, QStringLiteral("de_DE")));
  EXPECT_TRUE(reason().startsWith("Der Server ist nicht erreichbar. (Connection failed"))
      << reason().toStdString();
  ASSERT_TRUE(ui::text::install_catalogue(nullptr, QString()));
  EXPECT_TRUE(reason().startsWith("Could not reach the server."));
}

}  // namespace
