// The content search and details flows without the overlay: the request each
// platform gets from one question, the readers of both platforms' replies,
// the release list, the flows against the fake platforms on loopback, and the
// instance folder the flows reach.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <future>
#include <stop_token>
#include <utility>

#include "testing/fake_platforms.hpp"
#include "testing/fixtures.hpp"
#include "testing/http.hpp"
#include "testing/wait.hpp"
#include "ui/common/error_text.hpp"
#include "usecases/instance_content/content.hpp"
#include "usecases/instance_content/details.hpp"
#include "usecases/instance_content/search.hpp"

namespace {

using nlohmann::json;
namespace uc = usecases::instance_content;
namespace mr = content::remote::modrinth;
namespace cf = content::remote::curseforge;

// A reply as the platform's record, the way the flows read it.
template <class T>
T as(const json& reply) {
  // value() throws when the reader returns no record, so a fixture that cannot be read ends the
  // test here instead of comparing an empty record later.
  return content::remote::read_reply<T>(reply).value();
}

// Only the platform and the kind are set. Query, loaders, versions, categories and page keep their
// defaults, so a test that uses this input unchanged also pins what an untouched search sends.
uc::SearchInput mods_input(uc::Platform platform = uc::Platform::Modrinth) {
  uc::SearchInput input;
  input.platform = platform;
  input.kind = uc::Kind::Mods;
  return input;
}

// The flows' services against the fake platforms on loopback.
uc::Services flow_services(const pelmo_testing::FakePlatforms& platforms) {
  uc::Services services;
  // The mirror stands in for both platforms, told apart by path: the tests register replies under
  // /modrinth/v2 and /curseforge/v1 on this one server. The two official APIs are servers of their
  // own, so requests to them can be counted separately.
  services.endpoints.mcim_mirror = platforms.mirror.base_url();
  services.endpoints.modrinth_api = platforms.modrinth.base_url();
  services.endpoints.curseforge_api = platforms.curseforge.base_url();
  // This address is text for building links and differs from the API addresses, so a link made
  // from the wrong endpoint shows up in the comparison.
  services.endpoints.modrinth_web = "https://modrinth.example";
  services.http = pelmo_testing::http();
  return services;
}

}  // namespace

// Each inner list of the facets holds alternatives and the outer list joins them, so fabric or
// quilt, and 1.20.1, and magic. The comparison is on the exact string, so the order of the groups
// is pinned too.
TEST(ContentSearchRequests, ModrinthFacetsOffsetAndQuery) {
  auto input = mods_input();
  input.loaders = {"fabric", "quilt"};
  input.versions = {"1.20.1"};
  input.categories = {"magic"};
  // A query of blanks alone counts as no query, so the parameter is left out rather than sent
  // empty.
  input.query = "  ";
  // Pages count from 1 and hold 20 projects, so page 3 starts at (3 - 1) * 20 = 40.
  input.page = 3;
  auto params = uc::modrinth_params(input);
  EXPECT_FALSE(params.query);
  EXPECT_EQ(*params.facets, R"([["project_type:mod"],["categories:fabric","categories:quilt"],)"
                            R"(["versions:1.20.1"],["categories:magic"]])");
  EXPECT_EQ(*params.offset, 40u);
  EXPECT_EQ(*params.limit, 20u);
  EXPECT_FALSE(params.index);
  // Page 0 lies below the first page. The offset is unsigned, so it has to stop at 0 here rather
  // than wrap round from -20.
  input.page = 0;
  EXPECT_EQ(*uc::modrinth_params(input).offset, 0u);

  // Resource packs send no loader facet; nothing selected sends only the type.
  input.kind = uc::Kind::ResourcePacks;
  // The loaders stay selected while versions and categories are cleared: the missing loader group
  // then comes from the kind and not from an empty selection.
  input.versions.clear();
  input.categories.clear();
  input.page = 1;
  EXPECT_EQ(*uc::modrinth_params(input).facets, R"([["project_type:resourcepack"]])");
}

// The CurseForge query is a JSON object whose list values are themselves strings of JSON text,
// such as "[4,5]". That is why the lists below are compared with strings and not with arrays.
TEST(ContentSearchRequests, CurseForgeQueryKeys) {
  auto input = mods_input(uc::Platform::CurseForge);
  // The whole object is compared, so a filter nobody selected must leave its key out; an extra
  // empty searchFilter or categoryIds would fail here.
  EXPECT_EQ(uc::curseforge_query(input),
            (json{{"gameId", 432}, {"classId", 6}, {"index", 0}, {"pageSize", 20}}));

  input.query = " jei ";
  // Six versions go in and the first four come out in gameVersions, in the order given; 1.19.2 and
  // 1.18.2 are cut.
  input.versions = {"1.21", "1.20.6", "1.20.4", "1.20.1", "1.19.2", "1.18.2"};
  // fabric is 4 and quilt is 5; liteloader gets no number and is left out without spoiling the
  // others.
  input.loaders = {"fabric", "liteloader", "quilt"};
  // CurseForge categories are numbers, so "magic", a Modrinth style name, is skipped and 422 and
  // 434 remain.
  input.categories = {"422", "magic", "434"};
  input.page = 3;
  auto query = uc::curseforge_query(input);
  EXPECT_EQ(query["index"], 40);
  EXPECT_EQ(query["searchFilter"], "jei");
  EXPECT_EQ(query["gameVersions"], R"(["1.21","1.20.6","1.20.4","1.20.1"])");
  EXPECT_EQ(query["modLoaderTypes"], "[4,5]");
  EXPECT_EQ(query["categoryIds"], "[422,434]");
  // Modrinth gets every version.
  input.page = 1;
  // 1.18.2 is the sixth version, one that the CurseForge query above dropped, so finding it shows
  // that the cut at four is not applied to Modrinth.
  EXPECT_NE(uc::modrinth_params(input).facets->find("versions:1.18.2"), std::string::npos);

  // A selection with no usable category still sends the key, as an empty list, unlike the
  // untouched input above, which has no categoryIds at all.
  input.categories = {"magic"};
  input.kind = uc::Kind::ResourcePacks;
  query = uc::curseforge_query(input);
  EXPECT_EQ(query["categoryIds"], "[]");
  EXPECT_EQ(query["classId"], 12);
  // Three loaders are still selected in the input, so it is the kind that removes the key.
  EXPECT_FALSE(query.contains("modLoaderTypes"));
  input.kind = uc::Kind::Modpacks;
  EXPECT_EQ(uc::curseforge_query(input)["classId"], 4471);
}

// A version is split at its dots and each part must be a number as a whole, or it counts as 0:
// "21-pre1" gives 0, not 21, and "a1" gives 0, while "+2" is read as 2.
TEST(ContentSearchRequests, VersionPartsAndLoaderNumbers) {
  EXPECT_EQ(uc::version_parts("1.20.4"), (std::vector<std::uint32_t>{1, 20, 4}));
  EXPECT_EQ(uc::version_parts("1.21-pre1"), (std::vector<std::uint32_t>{1, 0}));
  EXPECT_EQ(uc::version_parts("a1.+2"), (std::vector<std::uint32_t>{0, 2}));
  // The numbers keep the order of the names, so fabric, forge gives 4, 1 and is not sorted.
  EXPECT_EQ(uc::curseforge_loader_types({"fabric", "liteloader", "forge"}),
            (std::vector<int>{4, 1}));
  // Seven names with only four different ones among them give five numbers: repeats are kept, and
  // the list is cut at five.
  EXPECT_EQ(uc::curseforge_loader_types(
                {"forge", "fabric", "quilt", "neoforge", "forge", "fabric", "quilt"})
                .size(),
            5u);
}

TEST(ContentSearchReaders, ModrinthHits) {
  // The categories mix loaders, an ordinary category and a number, and name quilt before fabric.
  // The reader has to pick out the loaders and return them in its own order, fabric first.
  const json hit = {{"project_id", "AANobbMI"},
                    {"slug", "sodium extra"},
                    {"title", "Sodium"},
                    {"author", "jellysquid3"},
                    {"description", "Fast"},
                    {"categories", {"quilt", "fabric", "adventure", 7}},
                    {"icon_url", ""}};
  auto found = uc::found_project(as<mr::SearchHit>(hit), uc::Kind::Mods, "https://modrinth.com");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->id, "AANobbMI");
  // The slug goes into the link percent-encoded, so its space becomes %20, and the "mod" segment
  // comes from the kind because this hit has no project_type.
  EXPECT_EQ(found->link, "https://modrinth.com/mod/sodium%20extra");
  EXPECT_EQ(found->authors, std::vector<std::string>{"jellysquid3"});
  EXPECT_EQ(found->summary, "Fast");
  EXPECT_EQ(found->loaders, (std::vector<std::string>{"fabric", "quilt"}));
  // An empty icon address that is present stays an empty string; only a missing member gives no
  // value, as the bare hit below shows.
  EXPECT_EQ(found->icon_url, std::optional<std::string>(""));
  EXPECT_FALSE(found->game_version);

  EXPECT_TRUE(
      uc::found_project(as<mr::SearchHit>(hit), uc::Kind::ResourcePacks, "x")->loaders.empty());
  // With nothing but an id, the link ends after the type because the slug is empty, and the slash
  // that already ends the base address is not doubled.
  auto bare =
      uc::found_project(as<mr::SearchHit>({{"project_id", "p"}}), uc::Kind::Modpacks, "https://m/");
  EXPECT_EQ(bare->link, "https://m/modpack/");
  // A missing author gives a list with one empty name, not an empty list. The CurseForge reader
  // differs here: without authors its list is empty.
  EXPECT_EQ(bare->authors, std::vector<std::string>{""});
  EXPECT_FALSE(bare->icon_url);
  // When the hit states its own project_type, that wins over the kind searched for, so a modpack
  // search links to /shader/.
  auto typed =
      uc::found_project(as<mr::SearchHit>({{"project_id", "p"}, {"project_type", "shader"}}),
                        uc::Kind::Modpacks, "https://m");
  EXPECT_EQ(typed->link, "https://m/shader/");
  // The id is what the rest of the program refers to a project by, so an empty one, or a number
  // where Modrinth uses text, gives no project at all.
  EXPECT_FALSE(uc::found_project(as<mr::SearchHit>({{"project_id", ""}}), uc::Kind::Mods, "x"));
  EXPECT_FALSE(uc::found_project(as<mr::SearchHit>({{"project_id", 5}}), uc::Kind::Mods, "x"));

  // Of three entries only the full hit survives: one lacks an id and one is no object. Without
  // total_hits the total reads as 0 and is not filled in from the projects found.
  auto reply =
      uc::search_page(as<mr::SearchReply>({{"hits", {hit, {{"title", "no id"}}, "not a hit"}}}),
                      uc::Kind::Mods, "x");
  EXPECT_EQ(reply.projects.size(), 1u);
  EXPECT_EQ(reply.total, 0u);
}

TEST(ContentSearchReaders, CurseForgeRecords) {
  // The second author has an id but no name and must be passed over, leaving A and B in their
  // order.
  const json record = {{"id", 238222},
                       {"name", "JEI"},
                       {"summary", "Items"},
                       {"links", {{"websiteUrl", "https://cf.example/jei"}}},
                       {"authors", {{{"name", "A"}}, {{"id", 3}}, {{"name", "B"}}}},
                       {"logo", {{"url", "https://img.example/jei.png"}}},
                       {"latestFilesIndexes", {{{"gameVersion", "1.20.1"}}}}};
  auto found = uc::found_project(as<cf::Mod>(record));
  ASSERT_TRUE(found);
  EXPECT_EQ(found->id, "238222");
  EXPECT_EQ(found->authors, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(found->link, "https://cf.example/jei");
  EXPECT_EQ(found->game_version, std::optional<std::string>("1.20.1"));
  EXPECT_EQ(*found->icon_url, "https://img.example/jei.png");

  // CurseForge ids are the reverse of Modrinth's: they must be non-negative numbers, and a string
  // of digits is refused. The accepted number is kept as text, 238222 becoming "238222".
  EXPECT_FALSE(uc::found_project(as<cf::Mod>({{"id", "238222"}})));
  EXPECT_FALSE(uc::found_project(as<cf::Mod>({{"id", -4}})));
  auto plain = uc::found_project(as<cf::Mod>({{"id", 1}, {"latestFilesIndexes", json::array()}}));
  EXPECT_FALSE(plain->game_version);
  EXPECT_TRUE(plain->authors.empty());

  // A null total marks the case where the reply has no pagination object. That and a negative
  // count both read as 0, which matters because the total is unsigned and -1 would otherwise
  // become a huge number.
  for (const auto& [total, expected] :
       std::vector<std::pair<json, std::uint64_t>>{{-1, 0}, {json(), 0}, {45, 45}}) {
    json body = {{"data", json::array()}};
    if (!total.is_null()) body["pagination"] = {{"totalCount", total}};
    EXPECT_EQ(uc::search_page(as<cf::SearchReply>(body)).total, expected) << total;
  }
}

TEST(ContentSearchReaders, ReleasesNewestFirstAndTranslations) {
  // Versions are ordered by their numeric parts, so 1.10 comes before 1.9 although it sorts lower
  // as text. The snapshot is dropped and the repeated 1.10 appears once.
  const auto versions =
      uc::release_versions(std::vector<std::pair<std::string, std::string>>{{"1.9", "release"},
                                                                            {"24w01a", "snapshot"},
                                                                            {"1.10", "release"},
                                                                            {"1.8.9", "release"},
                                                                            {"1.10", "release"}});
  EXPECT_EQ(versions, (std::vector<std::string>{"1.10", "1.9", "1.8.9"}));
  // An entry with an empty translation is left out, so looking up the project finds none instead
  // of finding blank text.
  EXPECT_EQ(uc::read_translations(json::array({{{"project_id", "p"}, {"translated", ""}}})).size(),
            0u);
}

TEST(ContentDetailReaders, IdsAndBodies) {
  // The whole text has to be one integer with at most one sign. A trailing blank, a second sign or
  // a fraction gives no value rather than the digits read so far.
  EXPECT_EQ(uc::curseforge_id("+123"), 123);
  EXPECT_EQ(uc::curseforge_id("-4"), -4);
  for (const char* bad : {"abc", "", "+", "12 ", "++1", "1.0"}) {
    EXPECT_EQ(uc::curseforge_id(bad), std::nullopt) << bad;
  }
  EXPECT_EQ(uc::curseforge_body("  <p>x</p>\n"), "<p>x</p>");
  // A style element costs the whole body, including the harmless paragraph before it, not just the
  // element itself.
  EXPECT_EQ(uc::curseforge_body("<p>x</p><style>p{}</style>"), "");
  EXPECT_EQ(uc::curseforge_body("<SCRIPT>x</SCRIPT>"), "<SCRIPT>x</SCRIPT>");
}

TEST(ContentDetailReaders, FollowersAndGalleryPerPlatform) {
  // has_followers tells a count of 0 from a count that was not sent: here 0 is present and is
  // shown, while the project further down without the member reports false. The gallery entry
  // without a url is skipped and the others keep their order.
  const auto modrinth = uc::details_of(as<mr::Project>(
      {{"title", "T"},
       {"followers", 0},
       {"source_url", "https://github.com/o/r"},
       {"gallery",
        {{{"url", "https://i/1.png"}}, {{"title", "no url"}}, {{"url", "https://i/2.png"}}}}}));
  EXPECT_EQ(modrinth.followers, "0");
  EXPECT_TRUE(modrinth.has_followers);
  EXPECT_EQ(modrinth.source_url, "https://github.com/o/r");
  EXPECT_FALSE(modrinth.body_is_html);
  EXPECT_EQ(modrinth.gallery_urls,
            (std::vector<std::string>{"https://i/1.png", "https://i/2.png"}));
  EXPECT_FALSE(uc::details_of(as<mr::Project>({{"title", "T"}})).has_followers);

  // CurseForge details are put together from two replies, the mod record and a separate
  // description, and the body is marked as HTML. The thumbs-up count fills the followers text, yet
  // has_followers stays false.
  const auto curseforge =
      uc::details_of(as<cf::Mod>({{"name", "C"},
                                  {"thumbsUpCount", 0},
                                  {"links", {{"sourceUrl", "https://github.com/o/r"}}}}),
                     as<cf::DescriptionReply>({{"data", "<p>hi</p>"}}));
  EXPECT_EQ(curseforge.followers, "0");
  EXPECT_FALSE(curseforge.has_followers);
  EXPECT_EQ(curseforge.source_url, "https://github.com/o/r");
  EXPECT_EQ(curseforge.body, "<p>hi</p>");
  EXPECT_TRUE(curseforge.body_is_html);
}

// The flows against the fake platforms: a reply that holds no result list is
// the service's own error when it says one, else a bad reply.
TEST(ContentSearchFlow, RepliesWithoutAListAreFailuresOfTheirOwn) {
  pelmo_testing::TempHome home;
  pelmo_testing::FakePlatforms platforms;
  const auto services = flow_services(platforms);

  // One hit with a total of 41 keeps the two apart: the total is the service's count over all
  // pages, not the number of projects on this one.
  platforms.set_modrinth_search(json::array({{{"project_id", "a"}, {"slug", "s"}}}), 41);
  auto page = uc::search(services, mods_input());
  ASSERT_TRUE(page) << page.error().message();
  EXPECT_EQ(page->total, 41u);
  ASSERT_EQ(page->projects.size(), 1u);
  EXPECT_EQ(page->projects[0].link, "https://modrinth.example/mod/s");

  // An object with a description but no hits passes on the service's own words. An array has no
  // such member to read, so the problem names the missing list instead.
  const std::pair<json, uc::Problem> replies[] = {
      {{{"description", "slow down"}}, {uc::Problem::Reason::ServiceError, "slow down"}},
      {json::array(), {uc::Problem::Reason::BadReply, "The reply has no \"hits\" list"}},
  };
  for (const auto& [body, problem] : replies) {
    // This replaces the good search reply set above, and the second round replaces the first, so
    // each search sees only its own body.
    platforms.mirror.serve_json("/modrinth/v2/search", body);
    auto failed = uc::search(services, mods_input());
    ASSERT_FALSE(failed) << body;
    EXPECT_EQ(std::get<uc::Problem>(failed.error().cause), problem) << body;
  }

  // "sodium" would do as a Modrinth slug, but it does not parse as a CurseForge number, so the
  // flow ends with a problem of its own and not a failed request.
  auto details = uc::project_details(services, uc::Platform::CurseForge, "sodium");
  ASSERT_FALSE(details);
  EXPECT_EQ(std::get<uc::Problem>(details.error().cause),
            (uc::Problem{uc::Problem::Reason::NotAProjectId, "not a CurseForge mod id"}));
}

// Through the real client: a member of another type is no value, a hit that is
// no record or has no usable id is passed over, and the rest of the page stays.
TEST(ContentSearchFlow, AnOddMemberCostsOnlyItself) {
  pelmo_testing::TempHome home;
  pelmo_testing::FakePlatforms platforms;
  const auto services = flow_services(platforms);

  // The first hit has a number for a title and a string for its categories but a usable id, so it
  // stays with both empty. The third has its id inside an array, which is no id. total_hits is
  // text, so the total becomes 0 and not 41.
  platforms.mirror.serve_json(
      "/modrinth/v2/search",
      {{"hits",
        {{{"project_id", "a"}, {"title", 7}, {"categories", "fabric"}, {"author", "x"}},
         "not a hit",
         {{"project_id", json::array({"b"})}}}},
       {"total_hits", "41"}});
  auto page = uc::search(services, mods_input());
  ASSERT_TRUE(page) << page.error().message();
  EXPECT_EQ(page->total, 0u);
  ASSERT_EQ(page->projects.size(), 1u);
  EXPECT_EQ(page->projects[0].id, "a");
  EXPECT_EQ(page->projects[0].title, "");
  EXPECT_TRUE(page->projects[0].loaders.empty());
  EXPECT_EQ(page->projects[0].authors, std::vector<std::string>{"x"});

  // 18446744073709551615 is the largest unsigned 64-bit value and does not fit a signed one, and
  // 1.5 is no integer, so both records are passed over. The record with id 7 stays, without the
  // name and logo that have the wrong type.
  platforms.set_curseforge_search(json::array({{{"id", 7}, {"name", {"x"}}, {"logo", "y"}},
                                               {{"id", 18446744073709551615ull}},
                                               {{"id", 1.5}}}),
                                  3);
  auto mods = uc::search(services, mods_input(uc::Platform::CurseForge));
  ASSERT_TRUE(mods) << mods.error().message();
  // The total remains the service's 3 although only one record was usable.
  EXPECT_EQ(mods->total, 3u);
  ASSERT_EQ(mods->projects.size(), 1u);
  EXPECT_EQ(mods->projects[0].id, "7");
  EXPECT_EQ(mods->projects[0].title, "");
  EXPECT_FALSE(mods->projects[0].icon_url);
}

// A search ends by its deadline with the sentence of its own (the overlay
// shows it with Try again), and on both platforms: the mirror that trickles
// does not send CurseForge's search on to the official API as well.
TEST(ContentSearchFlow, ATricklingReplyEndsAtTheSearchDeadline) {
  pelmo_testing::TempHome home;
  pelmo_testing::FakePlatforms platforms;
  auto services = flow_services(platforms);
  // The limit covers the whole search, so bytes that keep arriving do not extend it.
  services.times.search_whole = std::chrono::milliseconds(1500);
  platforms.mirror.handle("GET", "/modrinth/v2/search",
                          [](const auto&) { return pelmo_testing::trickling_reply(); });
  platforms.mirror.handle("GET", "/curseforge/v1/mods/search",
                          [](const auto&) { return pelmo_testing::trickling_reply(); });
  for (const auto platform : {uc::Platform::Modrinth, uc::Platform::CurseForge}) {
    SCOPED_TRACE(static_cast<int>(platform));
    auto failed = uc::search(services, mods_input(platform));
    ASSERT_FALSE(failed);
    EXPECT_EQ(ui::common::failure_of(failed.error()).kind, ui::common::FailureKind::TooSlow)
        << failed.error().message();
  }
  // The failure kind alone would not reveal a second attempt, so the official server's own request
  // count is checked.
  EXPECT_EQ(platforms.curseforge.count("/v1/mods/search"), 0u);
}

// A search that is no longer wanted (a newer one, its page left) stops its
// request at once rather than at its deadline.
TEST(ContentSearchFlow, AStoppedSearchEndsItsRequestAtOnce) {
  pelmo_testing::TempHome home;
  pelmo_testing::FakePlatforms platforms;
  auto services = flow_services(platforms);
  // With an hour to spare, the deadline cannot be what ends the search within the 30 seconds
  // waited below.
  services.times.search_whole = std::chrono::hours(1);
  platforms.mirror.handle("GET", "/modrinth/v2/search",
                          [](const auto&) { return pelmo_testing::trickling_reply(); });
  std::stop_source stop;
  // The async policy forces a thread of its own. A deferred call would not start before get(), and
  // the wait for the request below would never succeed.
  auto searched = std::async(std::launch::async,
                             [&] { return uc::search(services, mods_input(), stop.get_token()); });
  // Stopping before the mirror has seen the request would only test a search that never began;
  // waiting for the count puts the stop in the middle of the reply.
  ASSERT_TRUE(
      pelmo_testing::wait_until([&] { return platforms.mirror.count("/modrinth/v2/search") == 1; },
                                std::chrono::seconds(30)));
  stop.request_stop();
  ASSERT_EQ(searched.wait_for(std::chrono::seconds(30)), std::future_status::ready);
  auto failed = searched.get();
  ASSERT_FALSE(failed);
  // A stop must stay distinguishable from a timeout, since both end the same trickling reply: this
  // one is RequestCancelled, the deadline's is TooSlow.
  EXPECT_EQ(ui::common::failure_of(failed.error()).kind, ui::common::FailureKind::RequestCancelled)
      << failed.error().message();
}

// An instance id is one folder name under the root: any other id reaches no
// file at all, not even one of the instance it seems to name.
TEST(ContentInstanceFolder, AnIdThatIsNoFolderNameReachesNoFiles) {
  namespace fs = std::filesystem;
  pelmo_testing::TempHome home;
  // Only the root is set, because the two calls tested here work on folders and need no endpoint.
  uc::Services services;
  services.instances_root = home.root() / "instances";
  const auto mod = services.instances_root / "a" / "mods" / "x.jar";
  const auto beside = home.root() / "beside.jar";
  pelmo_testing::write_file(mod, "jar");
  pelmo_testing::write_file(beside, "jar");

  // The last two ids do lead to real folders, "../instances/a" to the instance itself, so checking
  // that the path exists or lies under the root would not be enough to refuse them.
  for (const char* id : {"", ".", "..", "a/mods", "../instances/a"}) {
    EXPECT_FALSE(uc::remove_installed_files(services, id, {mod, beside})) << id;
    EXPECT_TRUE(fs::exists(mod)) << id;
    EXPECT_TRUE(fs::exists(beside)) << id;
    auto dir = uc::target_dir(services, id, uc::Kind::Mods);
    ASSERT_FALSE(dir) << id;
    EXPECT_EQ(std::get<uc::Problem>(dir.error().cause).reason, uc::Problem::Reason::Folder) << id;
  }

  // The resourcepacks folder has not been created, and the path is returned all the same.
  const auto packs = uc::target_dir(services, "a", uc::Kind::ResourcePacks);
  ASSERT_TRUE(packs);
  EXPECT_EQ(*packs, services.instances_root / "a" / "resourcepacks");
  // With a valid id the same two paths are told apart: the jar inside the instance is removed, the
  // one outside is left, and the call still succeeds.
  EXPECT_TRUE(uc::remove_installed_files(services, "a", {mod, beside}));
  EXPECT_FALSE(fs::exists(mod));
  EXPECT_TRUE(fs::exists(beside));
}
