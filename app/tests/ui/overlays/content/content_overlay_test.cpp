// The content overlay's controller without a window: the UI globals offscreen,
// the real instance files in a temporary home, the fake platforms on loopback,
// an argv-recording `xdg-open` on PATH and no session bus.

#include "content_fixture.hpp"

#include <sys/mount.h>

#include <cerrno>
#include <cstring>

#include <atomic>
#include <chrono>
#include <numeric>
#include <thread>
#include <utility>

#include "shared/base64.hpp"
#include "testing/mount_namespace.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/models/image_item.hpp"
#include "usecases/instance_content/details.hpp"

namespace {

using namespace content_fixture;
// The overlay's namespace, not the content library's.
namespace content = ui::overlays::content;
namespace fs = std::filesystem;
namespace nbt = pelmo_testing::nbt;

// Adds nothing to the shared fixture; it gives these tests their own suite name. The instance,
// fake platforms and bridges the tests use come from ContentOverlayFixture and its helpers.
class ContentOverlay : public ContentOverlayFixture {};

TEST_F(ContentOverlay, ModrinthSearchRequestsPagingAndCache) {
  // Twenty hits with a reported total of 100 is what makes the paging checks work: at a limit of
  // 20 per request that is 100 / 20 = 5 pages, although the fake holds just one page of rows.
  platforms_.set_modrinth_search(hits("m", 20), 100);
  game().open_content(QStringLiteral("mods"));
  go_online("modrinth");
  auto sent = searches(platforms_.mirror, "/modrinth/v2/search");
  ASSERT_EQ(sent.size(), 1u);
  // The Fabric 1.20.1 instance pre-sets its loader and version.
  EXPECT_EQ(sent[0].query.at("facets"),
            R"([["project_type:mod"],["categories:fabric"],["versions:1.20.1"]])");
  EXPECT_EQ(sent[0].query.at("offset"), "0");
  EXPECT_EQ(sent[0].query.at("limit"), "20");
  EXPECT_FALSE(sent[0].query.contains("query"));
  EXPECT_EQ(bridge().results_rows().rowCount(), 20);
  EXPECT_EQ(ContentSearchBridge::get().result_page_count(), 5);
  EXPECT_EQ(ContentSearchBridge::get().page_buttons().rowCount(), 5);
  // Results register as projects: a favourite toggle finds them.
  EXPECT_TRUE(std::holds_alternative<content::ProjectTarget>(state().targets.at("m3")));

  // Pages count from 1 while the platform takes an offset, so page 3 must ask for (3 - 1) * 20 =
  // 40. The list of requests is read again afterwards, because the earlier copy in sent does not
  // grow.
  ContentSearchBridge::get().go_to_page(3);
  wait_results();
  sent = searches(platforms_.mirror, "/modrinth/v2/search");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].query.at("offset"), "40");
  EXPECT_EQ(ContentSearchBridge::get().result_page(), 3);

  // Back to page 1: from the cache, without a request.
  ContentSearchBridge::get().go_to_page(0);
  // Page 0 is below the range and is taken as page 1. No wait comes before this check: a cached
  // page has to be in place by the time go_to_page returns, so a loading flag here would mean that
  // a request had started.
  EXPECT_FALSE(bridge().results_loading());
  EXPECT_EQ(searches(platforms_.mirror, "/modrinth/v2/search").size(), 2u);
  EXPECT_EQ(ContentSearchBridge::get().result_page(), 1);
  // Beyond the page count nothing happens.
  ContentSearchBridge::get().go_to_page(9);
  EXPECT_EQ(searches(platforms_.mirror, "/modrinth/v2/search").size(), 2u);
}

TEST_F(ContentOverlay, CurseForgeFallsBackToTheOfficialApiWithTheKey) {
  json data = json::array({{{"id", 238222}, {"name", "JEI"}, {"authors", json::array()}}});
  // The mirror is set to answer without data, and that makes the search go on to the official API.
  // Both servers therefore record a request, and the key may appear in the official one alone; the
  // mirror's copy of the header has to be empty.
  platforms_.set_curseforge_search(data, 1, /*curseforge_mirror_without_data=*/true);
  game().open_content(QStringLiteral("resourcepacks"));
  go_online("curseforge");
  auto official = searches(platforms_.curseforge, "/v1/mods/search");
  ASSERT_EQ(official.size(), 1u);
  EXPECT_EQ(official[0].header("x-api-key"), "test-key");
  EXPECT_TRUE(
      searches(platforms_.mirror, "/curseforge/v1/mods/search")[0].header("x-api-key").empty());
  EXPECT_EQ(official[0].query.at("classId"), "12");
  EXPECT_EQ(official[0].query.at("gameVersions"), R"(["1.20.1"])");
  // Resource packs do not depend on a mod loader, so the Fabric instance pre-sets its game version
  // here and nothing else. The same goes for the filter groups: two for this list, against three
  // for mods in FiltersToggleAndSearchAgain.
  EXPECT_FALSE(official[0].query.contains("modLoaderTypes"));
  EXPECT_EQ(titles(bridge().results_rows()), std::vector<std::string>{"JEI"});
  EXPECT_EQ(ContentSearchBridge::get().version_group_index(), 0);
  EXPECT_EQ(ContentSearchBridge::get().filter_groups().rowCount(), 2);
}

// A platform's list is pre-set from the instance the first time it opens for
// that instance; going back to it starts from cleared filters, not pre-set
// again.
TEST_F(ContentOverlay, APlatformsListIsPresetOncePerInstance) {
  platforms_.set_modrinth_search(hits("m", 2), 2);
  platforms_.set_curseforge_search(
      json::array({{{"id", 238222}, {"name", "JEI"}, {"authors", json::array()}}}), 1);
  game().open_content(QStringLiteral("mods"));
  auto& search = ContentSearchBridge::get();
  // Reads the chips as the page shows them, apart from the selection held in the state. Checking
  // both catches a pre-set that reaches the request but leaves the chip unlit, or the other way
  // round.
  auto chosen = [&] {
    std::vector<std::string> out;
    for (const auto& group : search.filter_groups().rows())
      for (const auto& value : group.values)
        if (value.value<ui::models::FilterValue>().selected)
          out.push_back(value.value<ui::models::FilterValue>().value.toStdString());
    return out;
  };
  const std::vector<std::string> none;
  struct Case {
    const char* source;
    bool preset;
  };
  // The order of the cases is the point. Each platform comes up once before it has been seen for
  // this instance and once after the other one was open, so the expected result goes from pre-set
  // to cleared for both. Swapping rows would change what is being tested.
  for (const auto& c : {Case{"modrinth", true}, Case{"curseforge", true}, Case{"modrinth", false},
                        Case{"curseforge", false}}) {
    SCOPED_TRACE(c.source);
    go_online(c.source);
    const std::vector<std::string> fabric{"fabric"}, version{"1.20.1"};
    EXPECT_EQ(state().selected_loaders, c.preset ? fabric : none);
    EXPECT_EQ(state().selected_versions, c.preset ? version : none);
    EXPECT_EQ(chosen(), c.preset ? fabric : none);  // the loader chip
  }
  // The first and last recorded requests stand for the first and second visit. At least two are
  // needed, or front and back would be the same request and the two facet checks would contradict
  // each other.
  const auto modrinth = searches(platforms_.mirror, "/modrinth/v2/search");
  ASSERT_GE(modrinth.size(), 2u);
  EXPECT_EQ(modrinth.front().query.at("facets"),
            R"([["project_type:mod"],["categories:fabric"],["versions:1.20.1"]])");
  EXPECT_EQ(modrinth.back().query.at("facets"), R"([["project_type:mod"]])");
  const auto curseforge = searches(platforms_.mirror, "/curseforge/v1/mods/search");
  ASSERT_GE(curseforge.size(), 2u);
  EXPECT_EQ(curseforge.front().query.at("gameVersions"), R"(["1.20.1"])");
  EXPECT_TRUE(curseforge.front().query.contains("modLoaderTypes"));
  EXPECT_FALSE(curseforge.back().query.contains("gameVersions"));
  EXPECT_FALSE(curseforge.back().query.contains("modLoaderTypes"));
  EXPECT_EQ(titles(bridge().results_rows()), std::vector<std::string>{"JEI"});
}

TEST_F(ContentOverlay, OnlyTheNewestSearchOfAListIsShown) {
  // The reply repeats the query in its titles, so a row tells which search it came from: a search
  // for "second" gives "second 0" and "second 1". A search without a query gets titles starting
  // with "none".
  platforms_.mirror.handle("GET", "/modrinth/v2/search", [](const RecordedRequest& r) {
    const auto query = r.query.contains("query") ? r.query.at("query") : std::string("none");
    return pelmo_testing::Response{200, json{{"hits", hits(query, 2)}, {"total_hits", 2}}.dump(),
                                   "application/json"};
  });
  game().open_content(QStringLiteral("mods"));
  go_online("modrinth");
  // Set after go_online on purpose. The delay applies to one request, and the search that going
  // online starts would otherwise use it up, leaving the search for "first" as quick as the one
  // that replaces it.
  platforms_.mirror.inject("/modrinth/v2/search",
                           {.delay = std::chrono::milliseconds(800), .times = 1});
  ContentSearchBridge::get().set_query(QStringLiteral("first"));
  ContentSearchBridge::get().search();
  ContentSearchBridge::get().set_query(QStringLiteral("second"));
  ContentSearchBridge::get().search();
  wait_results();
  EXPECT_EQ(titles(bridge().results_rows()).front(), "second 0");
  // The first search was stopped as the second began: whatever of it reached
  // the platform, no reply of it ever shows.
  EXPECT_TRUE(widget_gallery::runtime_drained());
  EXPECT_EQ(titles(bridge().results_rows()).front(), "second 0");
}

TEST_F(ContentOverlay, AReplyAfterOpeningTheLocalListLeavesItAlone) {
  const auto mods = root_ / "inst" / "mods";
  fs::create_directories(mods);
  pelmo_testing::write_file(mods / "broken.jar", "not a zip");
  platforms_.set_modrinth_search(hits("r", 3), 3);
  game().open_content(QStringLiteral("mods"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !bridge().mods_loading(); }, kWait));
  go_online("modrinth");
  platforms_.mirror.inject("/modrinth/v2/search",
                           {.delay = std::chrono::milliseconds(600), .times = 1});
  ContentSearchBridge::get().set_query(QStringLiteral("late"));
  ContentSearchBridge::get().search();
  game().open_content(QStringLiteral("mods"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !bridge().mods_loading(); }, kWait));
  // Both are copies, taken once the local list has settled and before the delayed search can have
  // ended. Comparing the live rows and targets with them later shows any change the late reply
  // makes, even one that keeps the number of rows.
  const auto local_rows = bridge().mods_rows().rows();
  const auto targets = state().targets;
  ASSERT_TRUE(QTest::qWaitFor([&] { return !bridge().results_loading(); }, kWait));
  // The loading flag may drop before other queued work has run, so the event loop gets another 100
  // ms in which a stray update could still land on the local list.
  QTest::qWait(100);
  EXPECT_EQ(bridge().mods_rows().rows(), local_rows);
  EXPECT_EQ(state().targets, targets);
  for (const auto& [key, target] : state().targets) {
    EXPECT_TRUE(std::holds_alternative<content::FileTarget>(target)) << key;
  }
  EXPECT_EQ(state().grid_kind, content::kGridMods);
  // The list was left: its request was stopped, and nothing is cached for it,
  // neither under the key it was asked with nor under the reset one.
  const auto& cache = state().list_searches.at("mods:modrinth").cache;
  EXPECT_FALSE(cache.contains("mods|modrinth|1|late|fabric|1.20.1|"));
  EXPECT_FALSE(cache.contains("mods|modrinth|1||||"));
}

// A reply that trickles in just fast enough for the client's stall guard:
// the search ends at its deadline, says why and offers Try again; a search
// whose page is left, or that a newer one replaces, stops its request.
TEST_F(ContentOverlay, ATricklingSearchEndsWithItsReasonAndStopsWhenLeft) {
  platforms_.set_modrinth_search(hits("m", 2), 2);
  game().open_content(QStringLiteral("mods"));
  go_online("modrinth");
  // Atomic because the test switches it while the fake server may be answering a request on
  // another thread. The handler reads it once per request, so a reply that has begun to trickle
  // goes on trickling after the switch.
  std::atomic<bool> trickling = true;
  platforms_.mirror.handle("GET", "/modrinth/v2/search", [&](const RecordedRequest&) {
    if (!trickling) {
      return pelmo_testing::Response{
          200, json{{"hits", hits("again", 2)}, {"total_hits", 2}}.dump(), "application/json"};
    }
    return pelmo_testing::trickling_reply();
  });
  // Shortened only after go_online, so the opening search keeps its normal limit. The trickling
  // reply never stalls long enough to trip the stall guard, which leaves this 1.5 second limit on
  // the whole search as the thing that ends it.
  overlay().services.times.search_whole = std::chrono::milliseconds(1500);
  ContentSearchBridge::get().set_query(QStringLiteral("slow"));
  ContentSearchBridge::get().search();
  EXPECT_TRUE(bridge().results_loading());
  wait_results();
  EXPECT_TRUE(bridge().results_failed());
  EXPECT_EQ(bridge().results_error(), QStringLiteral("The server took too long to answer."));
  // The server has to recover before the retry. retry_search is given no query, and the new titles
  // starting with "again" show that it asked the platform once more and did not bring back stored
  // rows.
  trickling = false;
  bridge().retry_search();
  wait_results();
  EXPECT_FALSE(bridge().results_failed());
  EXPECT_EQ(titles(bridge().results_rows()).front(), "again 0");

  // With all the time in the world, leaving the page, or a newer search,
  // ends the request at once.
  trickling = true;
  // With an hour allowed, the deadline cannot be what ends these requests within the test's
  // waiting time. If the background work drains at the end of a pass, it is because leaving the
  // page or starting a newer search stopped the request.
  overlay().services.times.search_whole = std::chrono::hours(1);
  for (const bool leave : {false, true}) {
    SCOPED_TRACE(leave ? "the page left" : "a newer search");
    const auto asked = searches(platforms_.mirror, "/modrinth/v2/search").size();
    ContentSearchBridge::get().set_query(QStringLiteral("slow again"));
    ContentSearchBridge::get().search();
    // Waits until the platform has received the request before anything replaces it. Without this
    // the search might be dropped before it was sent, and the pass would say nothing about
    // stopping a request already under way.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return searches(platforms_.mirror, "/modrinth/v2/search").size() == asked + 1; },
        kWait));
    if (leave) {
      game().open_content(QStringLiteral("mods"));
    } else {
      // Switched off just for the replacing search, so that it is answered at once while the
      // earlier reply still trickles. It goes back on after the result is in, ready for the next
      // pass.
      trickling = false;
      ContentSearchBridge::get().set_query(QStringLiteral("quick"));
      ContentSearchBridge::get().search();
      wait_results();
      EXPECT_FALSE(bridge().results_failed());
      trickling = true;
    }
    EXPECT_TRUE(widget_gallery::runtime_drained());
    EXPECT_FALSE(bridge().results_loading());
  }
}

TEST_F(ContentOverlay, AFailedSearchKeepsThePageAndRows) {
  platforms_.set_modrinth_search(hits("m", 20), 100);
  game().open_content(QStringLiteral("mods"));
  go_online("modrinth");
  pelmo_testing::LogCapture logs;
  // Cuts a single reply off after its first bytes, once the first page is already showing. Page 2
  // was asked for, yet the page number has to stay 1 beside its 20 rows, since the two must
  // describe the same list after a failure.
  platforms_.mirror.inject("/modrinth/v2/search", {.truncate_after = 3, .times = 1});
  ContentSearchBridge::get().go_to_page(2);
  wait_results();
  EXPECT_EQ(ContentSearchBridge::get().result_page(), 1);
  EXPECT_EQ(bridge().results_rows().rowCount(), 20);
  EXPECT_TRUE(logs.contains(content::kSearchTarget, "content search failed: "));
}

TEST_F(ContentOverlay, FiltersToggleAndSearchAgain) {
  platforms_.set_modrinth_search(hits("m", 2), 2);
  game().open_content(QStringLiteral("mods"));
  go_online("modrinth");
  auto& search = ContentSearchBridge::get();
  ASSERT_EQ(search.filter_groups().rowCount(), 3);
  // This is a copy of the first group's values, so it does not follow the toggle below. That is
  // why the later check reads the row from the model again.
  auto loader_values = search.filter_groups().row(0)->values;
  EXPECT_TRUE(loader_values[0].value<ui::models::FilterValue>().selected);  // fabric, pre-set
  search.toggle_filter(QStringLiteral("fabric"));
  wait_results();
  EXPECT_FALSE(search.filter_groups().row(0)->values[0].value<ui::models::FilterValue>().selected);
  auto sent = searches(platforms_.mirror, "/modrinth/v2/search");
  EXPECT_EQ(sent.back().query.at("facets"), R"([["project_type:mod"],["versions:1.20.1"]])");

  // Favourites: a toggle stores the kind; with the chip on only favourites show.
  bridge().toggle_favorite(QStringLiteral("m1"));
  // Read back from the launcher's folder, not from the page, which shows that the toggle was
  // stored. The leading :: is needed because plain content means the overlay's namespace in this
  // file. The stored entry holds platform, kind and project id, here modrinth, mods and m1.
  auto stored = ::content::favorites::load(launcher_);
  ASSERT_TRUE(stored);
  ASSERT_EQ(stored->size(), 1u);
  EXPECT_EQ((*stored)[0], (::content::favorites::Favorite{"modrinth", "mods", "m1"}));
  EXPECT_TRUE(bridge().results_rows().row(1)->favorite);
  // The favourites chip goes through the same toggle as the loaders. Titles count from 0, so the
  // favourite m1 is the second row, and with the chip on it is the one row left of the two hits.
  search.toggle_filter(QStringLiteral("favorites"));
  wait_results();
  EXPECT_EQ(titles(bridge().results_rows()), std::vector<std::string>{"m 1"});
}

TEST_F(ContentOverlay, InstallsAModrinthModIntoMods) {
  const std::string body = "a mod jar";
  const auto url = platforms_.add_file_body("sodium.jar", body);
  // Both versions share one address and one digest, so the file name alone tells which was picked.
  // The one for 1.19.2 stands first: an install that took the first entry would write old.jar, and
  // the read of sodium.jar below would fail.
  platforms_.set_modrinth_versions(
      "AANobbMI",
      json::array(
          {FakePlatforms::modrinth_version("old", {"1.19.2"}, url, "old.jar",
                                           shared::digest::sha512_hex(body), body.size()),
           FakePlatforms::modrinth_version("new", {"1.20.1"}, url, "sodium.jar",
                                           shared::digest::sha512_hex(body), body.size())}));
  state().instance_id = "inst";
  // The spy has to exist before the install begins. The progress text is empty again once the
  // install is over, so the numbers shown in between can be seen through the change signals but
  // not by reading the property afterwards.
  QSignalSpy progress(&bridge(), &ContentOverlayBridge::download_textChanged);
  install({"AANobbMI", {}, content::kModrinth, content::kKindMods});
  EXPECT_EQ(pelmo_testing::read_file(root_ / "inst" / "mods" / "sodium.jar"), body);
  auto sent = searches(platforms_.mirror, "/modrinth/v2/project/AANobbMI/version");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].query.at("loaders"), R"(["fabric"])");
  EXPECT_EQ(sent[0].query.at("game_versions"), R"(["1.20.1"])");
  EXPECT_GE(progress.count(), 2);  // the final numbers, then the reset
  EXPECT_EQ(bridge().download_text(), QString());
  EXPECT_EQ(bridge().download_total(), 0.0);
}

TEST_F(ContentOverlay, InstallsACurseForgePackAndAModpack) {
  const std::string pack = "a resource pack";
  const auto real = platforms_.add_file_body("faithful.zip", pack);
  // File 8 is listed with an empty address, as CurseForge does for some files. The install then
  // has to ask the download-url endpoint for it, and the check further down expects exactly one
  // such request. File 7 has its address but is not the one to be installed.
  platforms_.set_curseforge_files(
      42, json::array(
              {FakePlatforms::curseforge_file(7, "other.zip", real, "0", 1, false),
               FakePlatforms::curseforge_file(8, "faithful.zip", "", pelmo_testing::sha1_hex(pack),
                                              pack.size(), true, real)}));
  state().instance_id = "inst";
  install({"42", {}, content::kCurseForge, content::kKindResourcePacks});
  EXPECT_EQ(pelmo_testing::read_file(root_ / "inst" / "resourcepacks" / "faithful.zip"), pack);
  EXPECT_EQ(bridge().saved_pack_path(), QString());  // it is in the instance, where it is used
  auto files = searches(platforms_.mirror, "/curseforge/v1/mods/42/files");
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].query.at("gameVersion"), "1.20.1");
  EXPECT_FALSE(files[0].query.contains("modLoaderType"));
  EXPECT_EQ(searches(platforms_.mirror, "/curseforge/v1/mods/42/files/8/download-url").size(), 1u);

  const std::string modpack = "a modpack";
  const auto pack_url = platforms_.add_file_body("pack.mrpack", modpack);
  // The last argument is the length of the body: "a modpack" has 9 characters. The version names
  // no game version, and the modpack is installed all the same although the instance is on 1.20.1.
  platforms_.set_modrinth_versions(
      "pack", json::array({FakePlatforms::modrinth_version(
                  "v", {}, pack_url, "pack.mrpack", shared::digest::sha512_hex(modpack), 9)}));
  install({"pack", {}, content::kModrinth, content::kKindPacks});
  EXPECT_EQ(pelmo_testing::read_file(launcher_ / "modpacks" / "pack.mrpack"), modpack);
  // A modpack lands outside the instance: the panel says where, and shows it on request.
  EXPECT_EQ(bridge().saved_pack_path().toStdString(),
            (launcher_ / "modpacks" / "pack.mrpack").string());
  bridge().reveal_saved_pack();
  // No file manager answers here: its folder opens.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !argv("xdg-open").empty(); }, kWait));
  EXPECT_EQ(argv("xdg-open"), std::vector<std::string>{(launcher_ / "modpacks").string()});
  // Another project's panel does not carry the notice over.
  bridge().close_detail();
  EXPECT_EQ(bridge().saved_pack_path(), QString());
}

TEST_F(ContentOverlay, RefusesUncheckedOrEscapingFiles) {
  const std::string body = "payload";
  const auto url = platforms_.add_file_body("x.jar", body);
  state().instance_id = "inst";
  pelmo_testing::LogCapture logs;
  struct Case {
    std::string filename, url, digest, error;
  };
  // Each row fails for a different reason: a well-formed digest of 128 hex digits that does not
  // match the body, a name that leaves the mods folder, a missing digest, and an address that is
  // not a web one. The log is captured across all rows, so the messages must differ for a row to
  // prove its own.
  const std::vector<Case> cases = {
      {"x.jar", url, std::string(128, 'a'),
       "failed to download content: Checksum verification failed for "},
      {"../evil.jar", url, shared::digest::sha512_hex(body), "invalid file name"},
      {"x.jar", url, "", "no file digest"},
      {"x.jar", "file:///etc/passwd", shared::digest::sha512_hex(body), "unsupported download url"},
  };
  for (const auto& c : cases) {
    auto version = FakePlatforms::modrinth_version("v", {}, c.url, c.filename, c.digest, 7);
    // An empty digest in the table means the platform sent none, so the field is taken out of the
    // reply. Leaving an empty string there would test a different answer. The size of 7 given
    // above is the length of "payload".
    if (c.digest.empty()) version["files"][0]["hashes"].erase("sha512");
    platforms_.set_modrinth_versions("p", json::array({version}));
    install({"p", {}, content::kModrinth, content::kKindMods});
    EXPECT_TRUE(logs.contains(content::kWiringTarget, c.error)) << c.filename << " " << c.error;
    // The panel shows the reason the log has, after the player's sentence.
    ASSERT_TRUE(bridge().install_failed()) << c.error;
    // The log line for a failed download starts with a general sentence which the panel replaces
    // with its own words. What both share is the rest, so "failed to download content: Checksum
    // verification failed for " is cut down to "Checksum verification failed for ". The other
    // reasons have no such start and are compared whole.
    std::string reason = c.error;
    if (reason.starts_with("failed to download content: "))
      reason.erase(0, std::string_view("failed to download content: ").size());
    EXPECT_TRUE(bridge().install_error().contains(QString::fromStdString(reason)))
        << bridge().install_error().toStdString() << " / " << reason;
    EXPECT_FALSE(fs::exists(root_ / "inst" / "mods" / "x.jar")) << c.error;
    EXPECT_FALSE(fs::exists(root_ / "inst" / "evil.jar"));
  }
  // Nothing but the directory was left behind.
  if (fs::exists(root_ / "inst" / "mods")) {
    EXPECT_TRUE(fs::is_empty(root_ / "inst" / "mods"));
  }
}

TEST_F(ContentOverlay, TwoInstallsOfOneFileKeepItWhole) {
  const std::string body(2'000'000, 'z');
  const auto url = platforms_.add_file_body("big.jar", body);
  platforms_.set_modrinth_versions(
      "big", json::array({FakePlatforms::modrinth_version(
                 "v", {}, url, "big.jar", shared::digest::sha512_hex(body), body.size())}));
  state().instance_id = "inst";
  // install_project works on the project whose panel is open, so the panel's target is set by hand
  // here. The two calls follow each other with no turn of the event loop between them, and the two
  // million bytes give the downloads time to overlap.
  state().detail = content::DetailTarget{"big", {}, content::kModrinth, 0};
  bridge().install_project();
  bridge().install_project();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !bridge().detail_busy(); }, kWait));
  // detail_busy does not tell that both downloads ran. Two requests for the file show that the
  // second install fetched its own copy, which makes the single whole file at the end worth
  // checking.
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return platforms_.mirror.count("/files/big.jar") == 2; }, kWait));
  // The older install may still be writing its own copy; once it is done the
  // folder holds the one file.
  const auto entries = [&] {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(root_ / "inst" / "mods")) ++n;
    return n;
  };
  EXPECT_TRUE(QTest::qWaitFor([&] { return entries() == 1; }, kWait)) << entries();
  EXPECT_EQ(pelmo_testing::read_file(root_ / "inst" / "mods" / "big.jar"), body);
}

TEST_F(ContentOverlay, AnUnchangedProgressSnapshotIsNotReported) {
  // The server waits before answering, so the 100 ms ticks see the same
  // snapshot several times; only changes may reach the UI thread.
  const std::string body = "slow mod";
  const auto url = platforms_.add_file_body("slow.jar", body);
  platforms_.mirror.inject("/files/slow.jar",
                           pelmo_testing::Fault{.delay = std::chrono::milliseconds(600)});
  platforms_.set_modrinth_versions(
      "slow", json::array({FakePlatforms::modrinth_version(
                  "v", {}, url, "slow.jar", shared::digest::sha512_hex(body), body.size())}));
  std::vector<download::ProgressSnapshot> reported;
  // Calls the use case directly, without the bridge, so the callback receives each report itself.
  // Through the bridge, a repeated snapshot would set the same text again and could go unnoticed.
  auto outcome = usecases::instance_content::install_project(
      overlay().services,
      {usecases::instance_content::Platform::Modrinth, "slow",
       usecases::instance_content::Kind::Mods},
      "inst", [&](const download::ProgressSnapshot& snapshot) { reported.push_back(snapshot); },
      {});
  ASSERT_TRUE(outcome) << outcome.error().message();
  EXPECT_EQ(pelmo_testing::read_file(root_ / "inst" / "mods" / "slow.jar"), body);
  ASSERT_FALSE(reported.empty());
  // The 600 ms wait spans about six ticks of 100 ms. Reporting on every tick would give more than
  // three entries, while reporting changes alone leaves room for a start, a step and the end. The
  // loop below then checks that no two neighbours are equal.
  EXPECT_LE(reported.size(), 3u);  // at least five ticks passed while nothing moved
  for (std::size_t i = 1; i < reported.size(); ++i) EXPECT_NE(reported[i], reported[i - 1]);
  EXPECT_EQ(reported.back().downloaded_bytes, body.size());
}

TEST_F(ContentOverlay, SavesListDeleteByFolderKey) {
  const auto saves = root_ / "inst" / "saves";
  // The numbers after the name are the game type and whether commands are allowed, then the spawn
  // point. The folders alpha and Alpha differ in case alone, and one world's name looks like a
  // path to the victim folder made below. Together they show whether deleting goes by folder or by
  // displayed name.
  for (const auto& [folder, level] : std::vector<std::pair<std::string, std::string>>{
           {"beta", world_level("", 5, 0, {1, 2})},
           {"alpha", world_level("../../victim", 1, 1, {10, 64, -20})},
           {"Alpha", world_level("Survival", 3, 0, {0, 0, 0})}}) {
    pelmo_testing::write_file(saves / folder / "level.dat", level);
  }
  pelmo_testing::write_file(root_ / "victim" / "keep", "x");
  game().open_content(QStringLiteral("saves"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !bridge().saves_loading(); }, kWait));
  // The order agrees with the folder names by byte value: Alpha, alpha, beta. Sorted by title,
  // "../../victim" would come first, as a dot sorts before a capital S. The world in beta has an
  // empty name, so its folder name is shown.
  EXPECT_EQ(titles(bridge().saves_rows()),
            (std::vector<std::string>{"Survival", "../../victim", "beta"}));
  const auto alpha = *bridge().saves_rows().row(1);
  EXPECT_EQ(std::pair(alpha.spawn_x, alpha.spawn_z), std::pair(10, -20));
  QStringList kinds;
  for (const auto& chip : alpha.chips) kinds << chip.value<ui::models::ChipRow>().kind;
  EXPECT_EQ(kinds, (QStringList{"game-mode-creative", "command-enabled", "last-played"}));
  EXPECT_EQ(bridge().saves_rows().row(0)->chips[0].value<ui::models::ChipRow>().kind,
            "game-mode-spectator");
  EXPECT_EQ(bridge().saves_rows().row(2)->chips.size(), 1);  // game type 5: last played only
  EXPECT_EQ(bridge().saves_rows().row(2)->spawn_x, 0);       // two coordinates: no spawn

  // A folder the list does not show is refused; the world goes by its folder name.
  auto& confirm = ui::globals::DeleteContentConfirmBridge::get();
  // The first argument is the name to display and the second the key that selects the world. Here
  // the key is no listed folder, so confirming must not start any work. The second request shows
  // the same name with the key alpha, and that one goes ahead.
  bridge().delete_requested(QStringLiteral("../../victim"), QStringLiteral("../../victim"));
  EXPECT_TRUE(ui::globals::DialogFlags::get().delete_content_open());
  confirm.confirm();
  EXPECT_FALSE(confirm.busy());
  bridge().delete_requested(QStringLiteral("../../victim"), QStringLiteral("alpha"));
  EXPECT_EQ(confirm.file_name(), "../../victim");
  EXPECT_EQ(confirm.file_path(), "alpha");
  confirm.confirm();
  EXPECT_TRUE(confirm.busy());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !confirm.busy(); }, kWait));
  EXPECT_FALSE(ui::globals::DialogFlags::get().delete_content_open());
  EXPECT_FALSE(fs::exists(saves / "alpha"));
  EXPECT_TRUE(fs::exists(saves / "Alpha"));
  EXPECT_TRUE(fs::exists(root_ / "victim" / "keep"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return bridge().saves_rows().rowCount() == 2; }, kWait));

  // Expanding a world: by key, upward when its bottom passes the window height - 160.
  // Two columns: beta sits beside the first world, its bottom at 64.
  content::wiring::set_active_save(QStringLiteral("beta"), 160 + 64);
  EXPECT_TRUE(bridge().saves_rows().row(1)->expanded);
  EXPECT_FALSE(bridge().saves_rows().row(0)->expanded);
  EXPECT_FALSE(bridge().saves_rows().row(1)->expand_up);
  // The second argument is the window height. At 224 the limit is 224 - 160 = 64 and the bottom at
  // 64 just fits, so the world opens downward. At 223 the limit is 63, the bottom passes it, and
  // the world opens upward.
  content::wiring::set_active_save(QStringLiteral("beta"), 160 + 63);
  EXPECT_TRUE(bridge().saves_rows().row(1)->expand_up);
  content::wiring::set_active_save(QString(), 1000);
  EXPECT_FALSE(bridge().saves_rows().row(1)->expanded);
}

// A world shared into the saves by a bind mount, and one that holds one:
// deleted from the page, the shared files stay whole and the question names
// what was left.
TEST_F(ContentOverlay, AWorldThatIsOrHoldsAMountIsLeftWholeAndNamed) {
  std::string why;
  const auto body = [&](const fs::path& home) {
    const auto saves = root_ / "inst" / "saves";
    const fs::path shared = home / "shared-world";
    pelmo_testing::write_file(shared / "level.dat", world_level("Shared", 0, 0, {0, 64, 0}));
    pelmo_testing::write_file(saves / "Own" / "level.dat", world_level("Own", 0, 0, {0, 64, 0}));
    fs::create_directories(saves / "Shared");
    fs::create_directories(saves / "Own" / "datapacks" / "shared");
    // Covers both ways a mount can matter: Shared is itself the mount point, while Own has one two
    // levels down. The two folders must exist before this loop, because a bind mount needs a
    // directory to sit on.
    for (const fs::path& at : {saves / "Shared", saves / "Own" / "datapacks" / "shared"}) {
      ASSERT_EQ(::mount(shared.c_str(), at.c_str(), nullptr, MS_BIND, nullptr), 0)
          << at << ": " << std::strerror(errno);
    }
    game().open_content(QStringLiteral("saves"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !bridge().saves_loading(); }, kWait));
    auto& confirm = ui::globals::DeleteContentConfirmBridge::get();
    const struct {
      const char* folder;
      const char* words;
    } cases[] = {
        {"Shared", "Left whole, as another disk or mount is there: Shared."},
        {"Own", "Left whole, as another disk or mount is there: Own/datapacks/shared."},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(c.folder);
      bridge().delete_requested(QString::fromUtf8(c.folder), QString::fromUtf8(c.folder));
      confirm.confirm();
      ASSERT_TRUE(QTest::qWaitFor([&] { return !confirm.busy(); }, kWait));
      // A deletion that left something behind keeps its question open, so that the player can read
      // what stayed. cancel closes it before the next case, which starts with a question of its
      // own.
      EXPECT_TRUE(ui::globals::DialogFlags::get().delete_content_open());
      EXPECT_EQ(confirm.error().toStdString(), c.words);
      EXPECT_EQ(pelmo_testing::read_file(shared / "level.dat"),
                world_level("Shared", 0, 0, {0, 64, 0}));
      confirm.cancel();
    }
    // The world's own files went, the game's listing first.
    EXPECT_FALSE(fs::exists(saves / "Own" / "level.dat"));
  };
  // Bind mounts need a mount namespace that the process may change, which some systems do not
  // allow. When the helper cannot run the body it returns false with the reason in why, and the
  // test is skipped, not failed.
  if (!pelmo_testing::in_mount_namespace(home_.root(), body, why)) GTEST_SKIP() << why;
  EXPECT_TRUE(fs::exists(home_.root() / "shared-world" / "level.dat"));
}

TEST_F(ContentOverlay, PacksListAndModTrashAskFirst) {
  const auto packs = root_ / "inst" / "resourcepacks";
  auto pack = [&](const std::string& name, json meta) {
    pelmo_testing::write_file(packs / name / "pack.mcmeta", json{{"pack", meta}}.dump());
  };
  // The four packs cover the forms of the format chip. From [34, 0] to [46, 1] gives 34-46, with
  // the minor numbers dropped; equal ends give 46; a missing upper end gives 46+; and a bare
  // number where a list is expected gives no chip. The description may be text or an object.
  pack("a", {{"min_format", {34, 0}}, {"max_format", {46, 1}}, {"description", "A"}});
  pack("b", {{"min_format", {46}}, {"max_format", {46}}, {"description", {{"text", "x"}}}});
  pack("c", {{"min_format", {46}}});
  pack("d", {{"min_format", 46}});
  game().open_content(QStringLiteral("resourcepacks"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !bridge().packs_loading(); }, kWait));
  std::map<std::string, std::string> versions;
  for (const auto& row : bridge().packs_rows().rows()) {
    versions[row.title.toStdString()] =
        row.chips.isEmpty() ? "" : row.chips[0].value<ui::models::ChipRow>().text.toStdString();
    EXPECT_FALSE(row.icon_loading);
    EXPECT_FALSE(row.icon.isNull());  // the placeholder
  }
  EXPECT_EQ(versions, (std::map<std::string, std::string>{
                          {"a", "34-46"}, {"b", "46"}, {"c", "46+"}, {"d", ""}}));

  // The trash of a pack asks first; confirmed, it removes that pack whole, and
  // nothing outside the list.
  auto& confirm = ui::globals::DeleteContentConfirmBridge::get();
  auto& flags = ui::globals::DialogFlags::get();
  const auto outside = home_.root() / "outside.zip";
  pelmo_testing::write_file(outside, "keep");
  const QString pack_a = QString::fromStdString((packs / "a").string());
  bridge().delete_requested(QStringLiteral("a"), pack_a);
  EXPECT_TRUE(flags.delete_content_open());
  EXPECT_EQ(confirm.kind(), "file");
  EXPECT_EQ(confirm.file_name(), "a");
  confirm.cancel();
  EXPECT_FALSE(flags.delete_content_open());
  EXPECT_TRUE(fs::exists(packs / "a"));  // asking removes nothing
  // The key is a real path to an existing file, but not one the list holds. The request must stop
  // at that check, before anything touches the disk, so confirm is never busy and the file is
  // still there at the end.
  bridge().delete_requested(QStringLiteral("x"), QString::fromStdString(outside.string()));
  confirm.confirm();
  EXPECT_FALSE(confirm.busy());  // not a file of the list: refused at once
  bridge().delete_requested(QStringLiteral("a"), pack_a);
  confirm.confirm();
  EXPECT_TRUE(confirm.busy());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !confirm.busy(); }, kWait));
  EXPECT_FALSE(flags.delete_content_open());
  ASSERT_TRUE(QTest::qWaitFor([&] { return bridge().packs_rows().rowCount() == 3; }, kWait));
  EXPECT_FALSE(fs::exists(packs / "a"));
  EXPECT_TRUE(fs::exists(outside));

  // Mods: only that jar goes. One that vanished meanwhile cannot be removed:
  // the question stays open with the reason.
  const auto mods = root_ / "inst" / "mods";
  fs::create_directories(mods);
  for (const char* id : {"one", "two"}) {
    pelmo_testing::JarWriter()
        .add("fabric.mod.json",
             json{{"schemaVersion", 1}, {"id", id}, {"version", "1.0"}, {"name", id}}.dump())
        .write(mods / (std::string(id) + ".jar"));
  }
  game().open_content(QStringLiteral("mods"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !bridge().mods_loading(); }, kWait));
  // Removed behind the list's back, after it was read. The row is still known, so the request
  // passes the check against the list and fails later, at the file itself. That takes time, so
  // here the test waits for confirm to finish, unlike with the refused path above.
  fs::remove(mods / "two.jar");
  bridge().delete_requested(QStringLiteral("two"),
                            QString::fromStdString((mods / "two.jar").string()));
  confirm.confirm();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !confirm.busy(); }, kWait));
  EXPECT_TRUE(flags.delete_content_open());
  EXPECT_FALSE(confirm.error().isEmpty());
  bridge().delete_requested(QStringLiteral("one"),
                            QString::fromStdString((mods / "one.jar").string()));
  EXPECT_EQ(confirm.error(), QString());  // a new question has no old reason
  confirm.confirm();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !fs::exists(mods / "one.jar"); }, kWait));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !confirm.busy(); }, kWait));
  EXPECT_FALSE(flags.delete_content_open());
}

TEST_F(ContentOverlay, LinksAndRevealsGoToTheirProgramsAsOneArgument) {
  // None of these may reach the opener: two schemes that are not web links, a text that a program
  // would read as an option, and a web address with a space in it. The proof comes later, when the
  // recorded list holds the two accepted links and nothing else.
  for (const char* url :
       {"file:///etc/passwd", "javascript:alert(1)", "-x", "https://a.example/p q"}) {
    bridge().open_url(QString::fromLatin1(url));
  }
  bridge().open_url(QStringLiteral("https://modrinth.example/mod/x"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !argv("xdg-open").empty(); }, kWait));
  // The opener starts in call order: once a later link has opened, any
  // refused one would have been started before it.
  const auto opened_after = [&](std::size_t count) {
    bridge().open_url(QStringLiteral("https://after.example/"));
    return QTest::qWaitFor(
        [&] {
          return argv("xdg-open").size() > count &&
                 argv("xdg-open").back() == "https://after.example/";
        },
        kWait);
  };
  ASSERT_TRUE(opened_after(1));
  EXPECT_EQ(argv("xdg-open"),
            (std::vector<std::string>{"https://modrinth.example/mod/x", "https://after.example/"}));

  const auto saves = root_ / "inst" / "saves";
  // The folder name holds a space and characters with a meaning in web addresses, such as # and %.
  // The world must still be found by this key, and the path must arrive as one piece.
  pelmo_testing::write_file(saves / "a b,#%?" / "level.dat", world_level("W", 0, 0, {0, 0, 0}));
  game().open_content(QStringLiteral("saves"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !bridge().saves_loading(); }, kWait));
  bridge().reveal_file(QStringLiteral("a b,#%?"));
  bridge().reveal_file(QStringLiteral("not listed"));
  // No file manager answers here: the folder holding the world opens.
  ASSERT_TRUE(QTest::qWaitFor([&] { return argv("xdg-open").size() >= 3; }, kWait));
  ASSERT_TRUE(opened_after(3));
  EXPECT_EQ(argv("xdg-open"),
            (std::vector<std::string>{"https://modrinth.example/mod/x", "https://after.example/",
                                      saves.string(), "https://after.example/"}));

  // Without xdg-open the window says what is missing.
  pelmo_testing::ScopedEnv no_programs("PATH", (home_.root() / "empty").string());
  while (ui::globals::DataNotices::get().count() > 0) ui::globals::DataNotices::get().dismiss();
  bridge().reveal_file(QStringLiteral("a b,#%?"));
  EXPECT_TRUE(QTest::qWaitFor(
      [] {
        return ui::globals::DataNotices::get().text() ==
               QLatin1String("Nothing could be opened: xdg-open is not installed.");
      },
      kWait));
  ui::globals::DataNotices::get().dismiss();
}

TEST_F(ContentOverlay, GridAppliesInPlaceAndIconsLoadSixteenAtATime) {
  pelmo_testing::FakeService icons;
  QImage image(4, 4, QImage::Format_RGBA8888);
  image.fill(Qt::red);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  std::vector<content::ContentEntry> entries;
  for (int i = 0; i < 40; ++i) {
    const std::string path = "/icon" + std::to_string(i) + ".png";
    icons.serve(path, png.toStdString(), "image/png");
    // Each reply is held back for 150 ms so that the fetches overlap. Without the wait they could
    // finish one by one, and the highest number in flight would say nothing about the limit. The
    // check for at least 2 makes sure they really ran side by side.
    icons.inject(path, {.delay = std::chrono::milliseconds(150)});
    content::ContentEntry entry;
    entry.key = "k" + std::to_string(i);
    entry.title = "t";
    entry.icon_url = icons.url(path);
    entries.push_back(entry);
  }
  // Two entries of one address make one fetch.
  entries[1].icon_url = entries[0].icon_url;
  auto& model = bridge().results_rows();
  state().grid_kind = content::kGridResults;
  content::grid::apply_list(overlay(), content::kGridResults, entries);
  EXPECT_TRUE(model.row(0)->icon_loading);
  EXPECT_TRUE(model.row(0)->icon.isNull());
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        return std::ranges::none_of(model.rows(), [](const auto& r) { return r.icon_loading; });
      },
      20000));
  EXPECT_LE(icons.max_in_flight(), 16u);
  EXPECT_GE(icons.max_in_flight(), 2u);
  EXPECT_EQ(icons.count("/icon1.png"), 0u);
  EXPECT_EQ(model.row(1)->icon.pixelColor(0, 0), QColor(Qt::red));

  // Same length again: rows overwritten in place, cached icons at once.
  QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
  QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
  entries[0].title = "changed";
  content::grid::apply_list(overlay(), content::kGridResults, entries);
  EXPECT_EQ(reset.count(), 0);
  EXPECT_EQ(inserted.count(), 0);
  EXPECT_GE(changed.count(), 1);
  EXPECT_FALSE(model.row(0)->icon_loading);
  EXPECT_EQ(model.row(5)->height, 75.0f);
  EXPECT_EQ(model.row(1)->x, 306.0f);
}

TEST_F(ContentOverlay, IconsAndInstanceSwitch) {
  auto png_url = [](QColor colour) {
    QImage image(2, 2, QImage::Format_RGBA8888);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return "data:image/png;base64," + bytes.toBase64().toStdString();
  };
  const auto padded = png_url(Qt::blue);
  // Base64 pads its end with = signs, and some sources leave them out. The two forms must decode
  // alike, as must the one with spaces around the data. In that case 22 is the length of
  // "data:image/png;base64,", the part before the data.
  auto unpadded = padded;
  while (unpadded.back() == '=') unpadded.pop_back();
  const content::icon::HttpCache none;
  EXPECT_TRUE(content::icon::load_icon(padded, none));
  EXPECT_TRUE(content::icon::load_icon("data:image/png;base64,  " + padded.substr(22) + " ", none));
  EXPECT_TRUE(content::icon::load_icon(unpadded, none));
  EXPECT_FALSE(content::icon::load_icon("data:text/plain,hello", none));
  EXPECT_FALSE(content::icon::load_icon("data:image/png;base64", none));
  EXPECT_FALSE(content::icon::load_icon("", none));
  EXPECT_FALSE(content::icon::load_icon("/etc/hostname", none));

  // The 500-entry rule and the instance switch; keys of this run only.
  static int run = 0;
  const std::string prefix = "https://x/" + std::to_string(++run) + "/";
  // How full the cache is at the start depends on the tests that ran before, so the loop fills it
  // up to 500 and does not count on adding 500 itself. The bound of 1000 stops it if the size
  // never gets there.
  for (int i = 0; i < 1000 && content::icon::cache_size(content::icon::Cache::Icons) < 500; ++i) {
    content::icon::icon_image({prefix + std::to_string(i), {0, 0, 0, 255}, 1, 1});
  }
  ASSERT_EQ(content::icon::cache_size(content::icon::Cache::Icons), 500u);
  // At 500 entries the next new icon empties the cache before it goes in, so the size falls to 1
  // and does not become 501. The blue icon then makes 2.
  content::icon::icon_image({prefix + "one-more", {0, 0, 0, 255}, 1, 1});
  EXPECT_EQ(content::icon::cache_size(content::icon::Cache::Icons), 1u);
  content::icon::icon_image(*content::icon::load_icon(padded, none));
  EXPECT_EQ(content::icon::cache_size(content::icon::Cache::Icons), 2u);
  state().instance_id = "inst";
  choose_instance("other");
  // The state still names inst while other is chosen, and that difference is what sync_instance
  // acts on. The icon held as a data URL goes, as it came from the instance's files, while the one
  // with a web address stays: 2 becomes 1.
  content::icon::sync_instance(overlay());
  EXPECT_EQ(content::icon::cache_size(content::icon::Cache::Icons), 1u);
  EXPECT_TRUE(content::icon::cached_icon(QString::fromStdString(prefix + "one-more")));
  EXPECT_EQ(state().instance_id, "other");
  ASSERT_TRUE(content::icon::placeholder_icon(std::nullopt));
  EXPECT_EQ(content::icon::placeholder_icon(std::nullopt)->size(), QSize(120, 120));
}

TEST_F(ContentOverlay, ScreenshotsSelectionClamps) {
  const auto shots = root_ / "inst" / "screenshots";
  for (const char* name : {"1.png", "2.png", "3.png"}) {
    QImage image(8, 4, QImage::Format_RGBA8888);
    image.fill(Qt::green);
    fs::create_directories(shots);
    image.save(QString::fromStdString((shots / name).string()));
  }
  pelmo_testing::write_file(shots / "4.png", "not a picture");
  game().open_content(QStringLiteral("screenshots"));
  EXPECT_TRUE(bridge().screenshots_loading());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !bridge().screenshots_loading(); }, kWait));
  // The file that is no picture keeps its place in the strip, marked.
  ASSERT_EQ(bridge().entries().rowCount(), 4);
  EXPECT_EQ(bridge().entries().row(0)->aspect, 2.0f);
  EXPECT_TRUE(bridge().entries().row(3)->unreadable);
  // With four entries the valid positions are 0 to 3, so 7 ends at 3 and -2 at 0. Stepping back
  // from the first entry stays there and does not wrap round to the last.
  bridge().select_entry(7);
  EXPECT_EQ(bridge().selected_index(), 3);
  bridge().select_entry(-2);
  EXPECT_EQ(bridge().selected_index(), 0);
  bridge().select_previous();
  EXPECT_EQ(bridge().selected_index(), 0);
  bridge().select_next();
  EXPECT_EQ(bridge().selected_index(), 1);
}

// The strip gets small copies; only the selected picture is held whole, and a
// later selection's picture replaces it once read.
TEST_F(ContentOverlay, ScreenshotsStripCopiesAndTheWholeSelectedPicture) {
  const auto shots = root_ / "inst" / "screenshots";
  fs::create_directories(shots);
  QImage wide(1920, 1080, QImage::Format_RGB32);
  wide.fill(Qt::blue);
  wide.save(QString::fromStdString((shots / "a.png").string()));
  QImage small(100, 50, QImage::Format_RGB32);
  small.fill(Qt::red);
  small.save(QString::fromStdString((shots / "b.jpg").string()));
  game().open_content(QStringLiteral("screenshots"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !bridge().screenshots_loading(); }, kWait));
  ASSERT_EQ(bridge().entries().rowCount(), 2);
  // The copy is 240 high, and 1920 * 240 / 1080 = 426.7 rounds to 427. The aspect is checked
  // against the original size, since 427 / 240 would be slightly off after the rounding.
  EXPECT_EQ(bridge().entries().row(0)->image.size(), QSize(427, 240));
  EXPECT_FLOAT_EQ(bridge().entries().row(0)->aspect, 1920.0f / 1080.0f);
  EXPECT_EQ(bridge().entries().row(1)->image.size(), QSize(100, 50));  // never enlarged
  EXPECT_EQ(bridge().selected_entry().size(), QSize(1920, 1080));
  bridge().select_next();
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return bridge().selected_entry().size() == QSize(100, 50); }, kWait));

  // Opening again starts from an empty list, so nothing old shows meanwhile.
  game().open_content(QStringLiteral("screenshots"));
  // Checked without a wait: the old entries must be gone as soon as open_content returns, before
  // the new reading has had a chance to finish.
  EXPECT_EQ(bridge().entries().rowCount(), 0);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !bridge().screenshots_loading(); }, kWait));
  EXPECT_EQ(bridge().selected_index(), 0);
  EXPECT_EQ(bridge().selected_entry().size(), QSize(1920, 1080));

  struct Case {
    int w, h, tw, th;
  };
  // The extremes keep each side at 1 or more. A 10 by 4000 strip scales to 10 * 240 / 4000 = 0.6
  // wide and becomes 1, and an empty picture becomes 1 by 1. Pictures no higher than 240 keep
  // their size.
  for (const auto& c : {Case{1920, 1080, 427, 240}, Case{100, 50, 100, 50},
                        Case{240, 240, 240, 240}, Case{10, 4000, 1, 240}, Case{0, 0, 1, 1}}) {
    EXPECT_EQ(content::lists::thumbnail_size(c.w, c.h), std::pair(c.tw, c.th)) << c.w << "x" << c.h;
  }
}

}  // namespace

namespace {

TEST_F(ContentOverlay, AModRowHoldsItsIconOnlyWhileATileShowsIt) {
  const auto mods = root_ / "inst" / "mods";
  const std::vector<std::pair<std::string, QColor>> files = {
      {"a", Qt::red}, {"b", Qt::green}, {"c", Qt::blue}};
  for (const auto& [id, colour] : files) {
    QImage image(4, 4, QImage::Format_RGBA8888);
    image.fill(colour);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    pelmo_testing::JarWriter()
        .add("fabric.mod.json",
             json{{"schemaVersion", 1}, {"id", id}, {"version", "1.0"}, {"icon", "i.png"}}.dump())
        .add("i.png", png.toStdString())
        .write(mods / (id + ".jar"));
  }
  auto key = [&](const std::string& id) {
    return QString::fromStdString((mods / (id + ".jar")).string());
  };
  auto& model = bridge().mods_rows();
  // Returns a copy looked up by key, so each call shows the row as it is at that moment. Holding
  // on to a row across a wait would compare old data.
  auto row = [&](const std::string& id) {
    for (const auto& r : model.rows()) {
      if (r.key == key(id)) return r;
    }
    ADD_FAILURE() << "no row " << id;
    return ui::models::ContentTileRow{};
  };
  // The tile of "a" is near the view; the others are not.
  auto tile_a = std::make_unique<ui::models::ImageItem>();
  tile_a->set_hold(key("a"));
  auto listed = [&] {
    return !bridge().mods_loading() && model.rowCount() == 3 &&
           std::ranges::none_of(model.rows(), &ui::models::ContentTileRow::icon_loading);
  };
  game().open_content(QStringLiteral("mods"));
  ASSERT_TRUE(QTest::qWaitFor(listed, kWait));
  ASSERT_FALSE(row("a").icon.isNull());
  EXPECT_EQ(row("a").icon.pixelColor(0, 0), QColor(Qt::red));
  EXPECT_TRUE(row("b").icon.isNull());
  EXPECT_TRUE(row("c").icon.isNull());

  // Scrolled on: "b" comes near and reads its icon from its file; "a" goes.
  ui::models::ImageItem tile_b;
  tile_b.set_hold(key("b"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !row("b").icon.isNull(); }, kWait));
  EXPECT_EQ(row("b").icon.pixelColor(0, 0), QColor(Qt::green));
  // Destroying the tile gives up its hold, and the row has to let go of the picture at once, with
  // no wait in between. It must not count as loading either, because nothing is fetching an icon
  // for it.
  tile_a.reset();
  EXPECT_TRUE(row("a").icon.isNull());
  EXPECT_FALSE(row("a").icon_loading);
  // And back: the same icon again.
  tile_a = std::make_unique<ui::models::ImageItem>();
  tile_a->set_hold(key("a"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !row("a").icon.isNull(); }, kWait));
  EXPECT_EQ(row("a").icon.pixelColor(0, 0), QColor(Qt::red));
  EXPECT_TRUE(row("c").icon.isNull());

  // Listed again, the icons come from the mod caches' image files.
  game().open_content(QStringLiteral("saves"));
  game().open_content(QStringLiteral("mods"));
  ASSERT_TRUE(QTest::qWaitFor(listed, kWait));
  ASSERT_FALSE(row("a").icon.isNull());
  EXPECT_EQ(row("a").icon.pixelColor(0, 0), QColor(Qt::red));
  // One tile can hold one key at a time, so this moves the hold from b to c, as when a view uses a
  // tile again for another row. The icon of c has not been shown before and has to be read now.
  tile_b.set_hold(key("c"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !row("c").icon.isNull(); }, kWait));
  EXPECT_EQ(row("c").icon.pixelColor(0, 0), QColor(Qt::blue));

  // A reference to a mod file's icon names only files this process listed.
  EXPECT_FALSE(content::icon::fetch_icon("local-icon:999999", {}));
  EXPECT_FALSE(content::icon::fetch_icon("local-icon:" + (mods / "a.jar").string(), {}));
  EXPECT_FALSE(content::icon::fetch_icon("local-icon:0", {}));
  const fs::path picture = mods / "cached.png";
  pelmo_testing::write_file(picture, "the picture's bytes");
  EXPECT_EQ(content::icon::fetch_icon(content::icon::cached_icon_file(picture), {}),
            "the picture's bytes");
}

// A long list shows its rows batch by batch while the rest is read and the
// platforms are still asked; it ends as the whole list in its order. The
// batches go by the load's ticket: those of a load the player left are dropped.
TEST_F(ContentOverlay, ALongModListShowsItsRowsInBatchesBeforeItEnds) {
  auto write_mods = [&](const std::string& instance, int count) {
    for (int i = 0; i < count; ++i) {
      const std::string id = instance + "-" + std::to_string(i);
      pelmo_testing::JarWriter()
          .add("fabric.mod.json",
               json{{"schemaVersion", 1}, {"id", id}, {"name", id}, {"version", "1.0"}}.dump())
          .write(root_ / instance / "mods" / (id + ".jar"));
    }
  };
  write_mods("inst", 300);
  make_instance("other", "1.20.1", instance::ModLoaderType::Fabric);
  write_mods("other", 5);
  // The platforms' answers wait: the listing cannot end before they come.
  for (auto* service : {&platforms_.mirror, &platforms_.modrinth}) {
    for (const char* path : {"/modrinth/v2/version_files", "/v2/version_files"})
      service->inject(path, {.hold = &held_});
  }
  auto& model = bridge().mods_rows();
  std::vector<int> inserted;
  // Notes the size of each insertion; rows first to last make last - first + 1. More than one
  // entry shows that the rows came in batches, and a sum of 300 shows that none was inserted
  // twice.
  QObject::connect(
      &model, &QAbstractItemModel::rowsInserted, &model,
      [&](const QModelIndex&, int first, int last) { inserted.push_back(last - first + 1); });
  const auto fill = state().grid_fills[content::kGridMods].current();
  game().open_content(QStringLiteral("mods"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return model.rowCount() == 300; }, kWait));
  // Every file is read and the platforms are being asked: the rows show all
  // the same, and the list still counts as loading.
  ASSERT_TRUE(held_.wait_arrivals(1));
  QCoreApplication::processEvents();
  EXPECT_EQ(model.rowCount(), 300);
  EXPECT_TRUE(bridge().mods_loading());
  EXPECT_GT(inserted.size(), 1u);
  EXPECT_EQ(std::accumulate(inserted.begin(), inserted.end(), 0), 300);
  // The whole list replaces the batches' rows in place, in the listing's order.
  const auto during = state().grid_fills[content::kGridMods].current();
  held_.release();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return state().grid_fills[content::kGridMods].current() != during; }, kWait));
  EXPECT_GT(during, fill);
  std::vector<std::string> expected;
  // Asked for after the release, as this call looks the files up on the platforms too and would
  // wait on them otherwise. Embedded mods are left out because they have no row of their own.
  for (const auto& mod : usecases::instance_content::list_mods(overlay().services, "inst", {}))
    if (!mod.embedded) expected.push_back(mod.name);
  EXPECT_EQ(titles(model), expected);
  EXPECT_EQ(model.rowCount(), 300);
  for (const auto& row : model.rows())
    EXPECT_TRUE(state().targets.contains(row.key.toStdString())) << row.key.toStdString();

  // Listed again, and left for another instance before a batch of it arrives:
  // the load left behind is stopped, or its batches come and are dropped; not
  // one of its rows shows.
  bool left_shown = false;
  bool switched = false;
  // Looks at the rows at the moment they are inserted, since a wrong row that is soon replaced
  // would be missed by a check at the end. Rows of the first instance begin with "inst-", and they
  // count only once switched is set.
  QObject::connect(&model, &QAbstractItemModel::rowsInserted, &model,
                   [&](const QModelIndex&, int first, int last) {
                     const auto now = titles(model);
                     for (int i = first; switched && i <= last && i < int(now.size()); ++i)
                       left_shown = left_shown || now[i].starts_with("inst-");
                   });
  game().open_content(QStringLiteral("mods"));
  choose_instance("other");
  switched = true;
  game().open_content(QStringLiteral("mods"));
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return !bridge().mods_loading() && model.rowCount() == 5; }, kWait));
  EXPECT_FALSE(left_shown);
  EXPECT_TRUE(widget_gallery::runtime_drained());
  expected.clear();
  for (const auto& mod : usecases::instance_content::list_mods(overlay().services, "other", {}))
    expected.push_back(mod.name);
  EXPECT_EQ(titles(model), expected);
}

TEST_F(ContentOverlay, PreviewsTakeTheFirstFiveOfEachList) {
  QImage image(2, 2, QImage::Format_RGBA8888);
  image.fill(Qt::yellow);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  const auto saves = root_ / "inst" / "saves";
  // Created from g down to a, so that an order taken from creation would show up. The first five
  // by name are a to e; b has no icon and still uses up a place, which leaves four pictures.
  for (const char* name : {"g", "f", "e", "d", "c", "b", "a"}) {
    pelmo_testing::write_file(saves / name / "level.dat", world_level(name, 0, 0, {0, 0, 0}));
    if (std::string(name) != "b")
      pelmo_testing::write_file(saves / name / "icon.png", png.toStdString());
  }
  const auto shots = root_ / "inst" / "screenshots";
  for (const char* name : {"1.png", "2.png", "3.png", "4.png", "5.png", "6.png"}) {
    pelmo_testing::write_file(
        shots / name, std::string(name) == "2.png" ? std::string("broken") : png.toStdString());
  }
  // Mods without an icon do not count as one of the five; an icon that does not
  // decode does.
  const auto mods = root_ / "inst" / "mods";
  // Of the nine mods, m0 to m2 have no icon and m8 has one that cannot be decoded. That leaves six
  // with an icon, one more than a strip takes.
  for (int i = 0; i < 9; ++i) {
    const std::string id = "m" + std::to_string(i);
    json meta{{"schemaVersion", 1}, {"id", id}, {"version", "1.0"}};
    pelmo_testing::JarWriter jar;
    if (i >= 3) {
      meta["icon"] = "i.png";
      jar.add("i.png", i == 8 ? std::string("broken") : png.toStdString());
    }
    jar.add("fabric.mod.json", meta.dump()).write(mods / (id + ".jar"));
  }
  auto set = content::lists::collect_previews(overlay().services, "inst");
  ASSERT_EQ(set.saves.size(), 4u);  // a, c, d, e: b counts as one of the five
  // Keyed by a digest of the icon's data URL, not by the whole image in text.
  EXPECT_EQ(set.saves[1].key.size(), 5u + 64u);
  EXPECT_TRUE(set.saves[1].key.starts_with("data:"));
  EXPECT_EQ(set.screenshots.size(), 4u);
  EXPECT_NE(set.screenshots.back().key.find("5.png"), std::string::npos);
  // The first five icons of the full listing; the broken one shows nothing.
  std::vector<std::string> expected;
  std::size_t tried = 0;
  for (const auto& mod : usecases::instance_content::list_mods(overlay().services, "inst", {})) {
    // The order of the two tests matters: tried goes up only for mods that have an icon, so the
    // others use up no place. The broken icon is counted here and then left out on the next line,
    // the way the strip treats it.
    if (!mod.icon || tried++ >= 5) continue;
    if (*mod.icon != shared::base64::png_data_url("broken"))
      expected.push_back(content::icon::cache_key(*mod.icon));
  }
  std::vector<std::string> shown;
  for (const auto& pixels : set.mods) shown.push_back(pixels.key);
  EXPECT_EQ(shown, expected);
  // Whether m8 is among the first five depends on the listing's order. If it is, four pictures
  // show, otherwise five, so at least four holds for both.
  EXPECT_GE(shown.size(), 4u);
  EXPECT_TRUE(set.packs.empty());

  // The same strips reach the one they are loaded for.
  std::optional<ui::models::ContentPreviews> strips;
  // Goes through the overlay, which hands the strips over by callback once they are collected. The
  // optional stays empty until then, so waiting for a value also shows that the callback was
  // called.
  content::lists::load_previews(overlay(), "inst",
                                [&](ui::models::ContentPreviews previews) { strips = previews; });
  ASSERT_TRUE(QTest::qWaitFor([&] { return strips.has_value(); }, kWait));
  EXPECT_EQ(strips->saves.size(), 4u);
  EXPECT_EQ(strips->screenshots.size(), 4u);
}

}  // namespace
