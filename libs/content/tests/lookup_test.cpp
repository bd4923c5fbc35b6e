// Online identification against fake Modrinth and CurseForge services: the two
// lookups, the mod listing wired to them, and the files of one project.

#include <gtest/gtest.h>

#include "content/mods/remote/hash.hpp"
#include "content/mods/remote/lookup.hpp"
#include "content/mods/remote/project.hpp"
#include "content/remote/curseforge/records.hpp"
#include "content/remote/modrinth/records.hpp"
#include "curseforge/fingerprint.hpp"
#include "shared/http_client.hpp"
#include "support.hpp"
#include "testing/fake_platforms.hpp"
#include "testing/slow_service.hpp"

using content::ModKind;
using content::ModPlatform;
using content_test::fabric_json;
using content_test::jar_with;
using nlohmann::json;
using pelmo_testing::FakePlatforms;
using pelmo_testing::JarWriter;
using namespace content::mods::remote;
namespace fs = std::filesystem;

namespace {

// Start time for every test: lookups stamp it into a record's `ts`, and tests age records by
// adding seconds to the fixture's `now`.
constexpr std::uint64_t kLookupNow = 1'700'000'000;

// Fixture that gives each test its own home folder, log capture and fake services. Members are
// initialised in declaration order and lean on one another: `endpoints` parses what `fake` prints,
// both settings need `endpoints` and `http`, and `cache_dir` needs `launcher_cache`. Moving one
// above what it reads would use an unbuilt object. The usual path is to write a jar, register its
// digest or fingerprint with a fake, run a lookup, then check the result, the cache, the request
// counts and the log.
class Identification : public ::testing::Test {
 protected:
  pelmo_testing::TempHome home;
  content_test::LogCapture log;
  FakePlatforms fake;
  shared::Endpoints endpoints = *shared::parse_endpoints(fake.endpoints_toml());
  // Without the system proxy: every fake is on loopback.
  shared::HttpClientHandle http = shared::make_http_client("test", false);
  modrinth::Settings modrinth_settings = modrinth::Settings::from(endpoints, http);
  curseforge::Settings curseforge_settings =
      curseforge::Settings::from(endpoints, http, "test-key");
  std::uint64_t now = kLookupNow;
  // Captures the fixture, not a value, so a test that advances `now` changes the time seen by
  // every later call, with no settings to rebuild.
  Clock clock = [this] { return now; };
  fs::path instance = home.root() / "instances" / "pack";
  fs::path mods = instance / "mods";
  fs::path launcher_cache = home.root() / "cache";
  // Derived from the folder that `list_mods` and `project_mods` receive, so identities saved or
  // loaded here directly are the ones those calls use.
  fs::path cache_dir = mod_cache_dir(launcher_cache);
  // Filled by the direct lookups and kept between calls within one test. The listing tests do not
  // pass it; they read the cache files under `cache_dir` instead.
  RemoteCache cache;

  struct File {
    fs::path path;
    std::string digest;
    std::uint32_t fingerprint;
  };

  // The jar must be on disk before it is hashed, because both the digest and the fingerprint are
  // computed from the written file. Either hash being absent would make the dereference invalid,
  // so the write has to succeed.
  File add_jar(const std::string& name, const JarWriter& jar) {
    jar.write(mods / name);
    return {mods / name, *sha512_file(mods / name), *curseforge::file_fingerprint(mods / name)};
  }
  File fabric(const std::string& id) {
    return add_jar(id + ".jar", jar_with("fabric.mod.json", fabric_json(id)));
  }

  // Derives every expected value from `version`: "v-a" gives the number "v-a-number" and the URL
  // ending in "v-a.jar". The project is not registered here, so a test can leave it out and get a
  // version whose project is missing.
  void on_modrinth(const File& file, const std::string& project, const std::string& version) {
    fake.add_modrinth(file.digest, {version,
                                    project,
                                    version + "-number",
                                    "https://cdn.example/" + version + ".jar",
                                    {"fabric", "quilt"},
                                    {"1.20.1"}});
  }
  // `team` links the project to its member request: "team-1" is asked for at
  // /v2/team/team-1/members and yields alice and bob.
  void modrinth_project(const std::string& id, const std::string& team) {
    fake.add_modrinth_project({id,
                               "Title " + id,
                               "About " + id,
                               "https://cdn.example/" + id + ".png",
                               team,
                               {"alice", "bob"}});
  }
  // Registers the fingerprint match and its mod together, since a description draws on both: the
  // file gives version id, display name, URL and game versions, the mod gives title, summary, logo
  // and authors.
  void on_curseforge(const File& file, std::int64_t mod_id, std::int64_t file_id) {
    fake.add_curseforge(file.fingerprint, {file_id,
                                           mod_id,
                                           "Display " + std::to_string(file_id),
                                           "https://edge.example/" + std::to_string(file_id),
                                           {"1.20.1", "Fabric"}});
    fake.add_curseforge_mod({mod_id,
                             "Mod " + std::to_string(mod_id),
                             "Summary",
                             "https://logo.example/" + std::to_string(mod_id),
                             {"carol"}});
  }

  LookupResult modrinth(const std::vector<std::string>& digests) {
    return lookup_modrinth(modrinth_settings, digests, cache, {}, clock);
  }
  // Unlike Modrinth, which is asked by digest alone, this lookup also needs each file's path,
  // because the fingerprint is computed from the contents. Results are still keyed by digest.
  LookupResult curseforge(const std::vector<File>& files) {
    std::vector<std::string> digests;
    std::unordered_map<std::string, fs::path> paths;
    for (const auto& f : files) {
      digests.push_back(f.digest);
      paths[f.digest] = f.path;
    }
    return lookup_curseforge(curseforge_settings, digests, paths, cache, {}, clock);
  }
  // Wires both platforms and the test clock into the options that the listing functions take. The
  // clock refers back to the fixture, so the options must not outlive the test.
  ListModsOptions online() {
    return online_lookups(modrinth_settings, curseforge_settings,
                          {{}, shared::kServiceTimes.identification_whole}, clock);
  }

  void SetUp() override { fs::create_directories(cache_dir); }
};

}  // namespace

TEST_F(Identification, ModrinthDescriptionsComeFromVersionProjectAndTeam) {
  // Four cases in one request: two files sharing a project, one whose project is never returned,
  // and one the service has no version for.
  File a = fabric("a"), b = fabric("b"), lost = fabric("lost"), unknown = fabric("unknown");
  on_modrinth(a, "P1", "v-a");
  on_modrinth(b, "P1", "v-b");
  on_modrinth(lost, "GONE", "v-lost");  // the project fetch does not return it
  modrinth_project("P1", "team-1");

  // `ids` tells three outcomes apart: a project id, `nullopt` when the platform answered that it
  // does not know the file, and no key when there was no usable answer. Here `unknown` maps to
  // `nullopt` while `lost` has no key at all.
  auto result = modrinth({a.digest, b.digest, lost.digest, unknown.digest});
  // Without its project the lost file has no answer: a stored id would stay.
  EXPECT_EQ(result.ids,
            (ProjectIds{{a.digest, "P1"}, {b.digest, "P1"}, {unknown.digest, std::nullopt}}));
  ASSERT_EQ(result.found.size(), 2u);
  const RemoteCacheEntry& entry = result.found.at(a.digest);
  RemoteCacheEntry expected;
  expected.ts = kLookupNow;
  expected.platform = ModPlatform::Modrinth;
  expected.project_id = "P1";
  expected.version_id = "v-a";
  expected.name = "Title P1";
  expected.description = "About P1";
  expected.icon_url = "https://cdn.example/P1.png";
  expected.authors = {"alice", "bob"};
  expected.download_url = "https://cdn.example/v-a.jar";
  expected.version_number = "v-a-number";
  expected.loaders = {"fabric", "quilt"};
  expected.game_versions = {"1.20.1"};
  EXPECT_EQ(entry, expected);
  EXPECT_EQ(cache.at(a.digest), expected);
  // Only described files enter the cache, so neither `lost` nor `unknown` leaves a record behind.
  EXPECT_EQ(cache.size(), 2u);
  // One version request, one project request, one member request per identified file.
  EXPECT_EQ(fake.mirror.count("/modrinth/v2/version_files"), 1u);
  EXPECT_EQ(fake.mirror.count("/modrinth/v2/projects"), 1u);
  EXPECT_EQ(fake.modrinth.count("/v2/team/team-1/members"), 2u);
  EXPECT_EQ(log.count("WARN"), 0) << log.text();
}

// The teams of the identified projects are asked side by side under one
// deadline for the whole look-up: a team server that never answers costs
// that deadline once, not one per project, and a stop (the page went) ends
// the look-up at once. What the platform did answer is kept.
TEST_F(Identification, ALookUpEndsAtItsWholeDeadlineOrItsStopHoweverManyTeamsItAsks) {
  pelmo_testing::SlowService teams;
  std::vector<std::string> digests;
  for (int i = 0; i < 20; ++i) {
    const std::string id = "m" + std::to_string(i);
    const File file = fabric(id);
    on_modrinth(file, "P" + id, "v-" + id);
    modrinth_project("P" + id, "team-" + id);
    teams.answer("/v2/team/team-" + id + "/members",
                 {.manner = pelmo_testing::SlowService::Manner::Mute});
    digests.push_back(file.digest);
  }
  // Only the member requests go to the official base in this setup. Versions and projects still
  // come from the mirror, so all 20 files can be identified while every team request hangs.
  modrinth_settings.official_base = teams.base_url() + "/";
  const auto started = std::chrono::steady_clock::now();
  // The two seconds cover the whole lookup. Asked one after another with two seconds each, 20
  // teams would need 40 seconds, well past the 15 allowed below.
  auto result = lookup_modrinth(modrinth_settings, digests, cache,
                                shared::Wait::within(std::chrono::seconds(2)), clock);
  // 20 teams, 8 at a time, each left at the shared deadline.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(15));
  // Missing authors do not cost a file its identity: all 20 are found, with empty author lists and
  // at least one warning per team.
  EXPECT_EQ(result.found.size(), 20u);
  EXPECT_TRUE(result.found.begin()->second.authors.empty());
  EXPECT_GE(log.count("Failed to fetch Modrinth team members: "), 20);

  std::stop_source page;
  page.request_stop();
  // Drops the 20 records of the first run, so the stopped lookup starts from an empty map.
  cache.clear();
  const auto stopped_at = std::chrono::steady_clock::now();
  // The stop is requested before the call and the deadline is five minutes away, so returning
  // within ten seconds can only be due to the stop.
  auto stopped =
      lookup_modrinth(modrinth_settings, digests, cache,
                      shared::Wait::within(std::chrono::minutes(5), page.get_token()), clock);
  EXPECT_LT(std::chrono::steady_clock::now() - stopped_at, std::chrono::seconds(10));
  EXPECT_TRUE(stopped.found.empty());
}

// A field of the wrong type falls back to its empty value without spoiling the rest of the record.
// Each reply below mixes valid and malformed parts to show where that line runs.
TEST_F(Identification, ModrinthRecordsOfOddShapes) {
  File a = fabric("a");
  fake.mirror.handle("*", "/modrinth/v2/version_files", [&](const auto&) {
    json version = {{"id", 5},
                    {"project_id", "P"},
                    {"files", json::array()},
                    {"loaders", {"fabric", 3, "forge"}},
                    {"game_versions", "1.20"}};
    return pelmo_testing::Response{200, json{{a.digest, version}}.dump(), "application/json"};
  });
  fake.mirror.serve_json("/modrinth/v2/projects",
                         json::array({{{"id", "P"}, {"title", nullptr}, {"team", "t"}}}));
  fake.modrinth.serve_json("/v2/team/t/members",
                           json::array({{{"user", {{"username", "ann"}}}}, {{"user", 1}}}));
  auto result = modrinth({a.digest});
  const RemoteCacheEntry& entry = result.found.at(a.digest);
  // The numeric id 5 is not turned into "5"; the version id stays absent.
  EXPECT_EQ(entry.version_id, std::nullopt);
  EXPECT_EQ(entry.name, "");
  // The URL comes from the version's `files`, and that list is empty here.
  EXPECT_EQ(entry.download_url, std::nullopt);
  // Within a list only the bad element is dropped: the 3 goes, and its neighbours keep their
  // order. A plain string where a list belongs, as in `game_versions`, gives an empty list
  // instead.
  EXPECT_EQ(entry.loaders, (std::vector<std::string>{"fabric", "forge"}));
  EXPECT_TRUE(entry.game_versions.empty());
  // The second member's `user` is a number, so that member is skipped and ann is kept.
  EXPECT_EQ(entry.authors, std::vector<std::string>{"ann"});
}

// Walks a failure through each stage in turn: versions, projects, then members. The faults carry
// `times = 1`, so each affects one request and the next call gets past that stage. The later the
// failure, the more of the answer survives.
TEST_F(Identification, ModrinthFailuresKeepWhatTheyCouldNotAsk) {
  File known = fabric("known"), unknown = fabric("unknown");
  on_modrinth(known, "P1", "v1");
  modrinth_project("P1", "team-1");

  // Empty input ends before any request is sent.
  EXPECT_EQ(modrinth({}).ids.size(), 0u);
  EXPECT_EQ(fake.request_count(), 0u);

  // A 4xx is an answer: nothing known, nothing logged.
  fake.mirror.inject("/modrinth/v2/version_files", {.status = 404, .times = 1});
  auto refused = modrinth({known.digest, unknown.digest});
  EXPECT_EQ(refused.ids,
            (ProjectIds{{known.digest, std::nullopt}, {unknown.digest, std::nullopt}}));
  EXPECT_EQ(log.count("WARN"), 0) << log.text();

  // No answer: nothing recorded.
  fake.mirror.inject("/modrinth/v2/version_files", {.status = 500, .times = 1});
  // With the first request failed, neither digest gets a key, not even `nullopt`. That absence is
  // what lets a caller keep an id it stored earlier.
  auto down = modrinth({known.digest, unknown.digest});
  EXPECT_TRUE(down.ids.empty());
  EXPECT_EQ(log.count("Failed to look up mods on Modrinth: "), 1);

  // The versions came back but the projects did not: only the answered digest counts.
  fake.mirror.inject("/modrinth/v2/projects", {.status = 502, .times = 1});
  // `unknown` was already settled by the versions reply, which did not list it. `known` had a
  // version but no project to describe it, so it stays without a key.
  auto half = modrinth({known.digest, unknown.digest});
  EXPECT_EQ(half.ids, (ProjectIds{{unknown.digest, std::nullopt}}));
  EXPECT_EQ(log.count("Failed to fetch Modrinth projects: "), 1);

  // Members are a detail: the file is identified without authors.
  fake.modrinth.inject("/v2/team/team-1/members", {.status = 500, .times = 1});
  auto no_team = modrinth({known.digest});
  EXPECT_EQ(no_team.ids, (ProjectIds{{known.digest, "P1"}}));
  EXPECT_TRUE(no_team.found.at(known.digest).authors.empty());
  EXPECT_EQ(log.count("Failed to fetch Modrinth team members: "), 1);
  // The record is cached even though its authors are missing.
  EXPECT_TRUE(cache.contains(known.digest));
}

TEST_F(Identification, CurseForgeDescriptionsComeFromMatchAndMod) {
  File a = fabric("a"), unknown = fabric("unknown");
  on_curseforge(a, 238222, 4000);
  auto result = curseforge({a, unknown});
  // CurseForge ids are numbers on the wire and decimal strings in the results: 238222 becomes
  // "238222", and file 4000 becomes version id "4000".
  EXPECT_EQ(result.ids, (ProjectIds{{a.digest, "238222"}, {unknown.digest, std::nullopt}}));
  RemoteCacheEntry expected;
  expected.ts = kLookupNow;
  expected.platform = ModPlatform::CurseForge;
  expected.project_id = "238222";
  expected.version_id = "4000";
  expected.name = "Mod 238222";
  expected.description = "Summary";
  expected.icon_url = "https://logo.example/238222";
  expected.authors = {"carol"};
  expected.download_url = "https://edge.example/4000";
  expected.version_number = "Display 4000";
  // "Fabric" stays among the game versions exactly as the service listed it. `loaders` is left
  // unset in `expected`, so the comparison also checks that it is empty.
  expected.game_versions = {"1.20.1", "Fabric"};
  EXPECT_EQ(result.found.at(a.digest), expected);
  EXPECT_EQ(cache.at(a.digest), expected);
  // The first request carries both fingerprints in the order the files were given; this compares
  // JSON arrays, so order counts.
  EXPECT_EQ(json::parse(fake.mirror.requests().front().body),
            json({{"fingerprints", {a.fingerprint, unknown.fingerprint}}}));
  // The mirror answered: the official API saw nothing.
  EXPECT_EQ(fake.curseforge.requests().size(), 0u);

  // No loaders on CurseForge: an unknown loader stays unknown.
  content::ResolvedMod mod;
  apply_remote(mod, expected);
  EXPECT_EQ(mod.loader, ModKind::Unknown);
  EXPECT_EQ(mod.source, ModPlatform::CurseForge);
}

TEST_F(Identification, CurseForgeFingerprintsAndFailures) {
  File first = add_jar("first.jar", jar_with("a.txt", "x"));
  // Same bytes but for whitespace: the same fingerprint, another digest.
  File twin = first;
  // The fingerprint skips whitespace bytes while SHA-512 covers every byte, so appending a space
  // and a newline changes only the digest.
  pelmo_testing::write_file(mods / "twin.jar", pelmo_testing::read_file(first.path) + " \n");
  twin = {mods / "twin.jar", *sha512_file(mods / "twin.jar"), first.fingerprint};
  File broken = fabric("broken");
  on_curseforge(twin, 1, 10);
  on_curseforge(broken, 2, 20);
  // Both the mirror and the official API fail for mod 2, so neither can supply the description of
  // `broken`.
  fake.mirror.inject("/curseforge/v1/mods/2", {.status = 500});
  fake.curseforge.inject("/v1/mods/2", {.status = 500});
  // The path does not exist, so fingerprinting fails. The 0 is a filler that must not show up in
  // the request.
  File unreadable{home.root() / "missing.jar", std::string(128, 'f'), 0};

  // Four files yield two fingerprints: `first` and `twin` share one, which goes to the later
  // digest, and `unreadable` contributes none. Like `broken`, `unreadable` ends up without a key
  // in `ids`, so it is not taken for a file the platform does not know.
  auto result = curseforge({first, twin, broken, unreadable});
  EXPECT_EQ(json::parse(fake.mirror.requests().front().body),
            json({{"fingerprints", {first.fingerprint, broken.fingerprint}}}));
  // The earlier twin is never asked about; the failed mod keeps whatever was known.
  EXPECT_EQ(result.ids, (ProjectIds{{first.digest, std::nullopt}, {twin.digest, "1"}}));
  EXPECT_EQ(log.count("Failed to fingerprint " + unreadable.path.string() + ": "), 1);
  EXPECT_EQ(log.count("Failed to fetch CurseForge mod 2: "), 1);

  // Matches compare the low 32 bits; a reply without the list is no answer.
  fake.mirror.handle("*", "/curseforge/v1/fingerprints/432", [&](const auto&) {
    // Adding 1 << 32 leaves the low 32 bits equal to the file's fingerprint, so the match must
    // still be found. It points to mod 1, registered above for `twin`, so the mod fetch succeeds.
    json file = {{"id", 11}, {"modId", 1}, {"fileFingerprint", (1ull << 32) + broken.fingerprint}};
    return pelmo_testing::Response{
        200, json{{"data", {{"exactMatches", {{{"file", file}}}}}}}.dump(), "application/json"};
  });
  fake.mirror.clear_faults();
  EXPECT_EQ(curseforge({broken}).ids, (ProjectIds{{broken.digest, "1"}}));
  fake.mirror.serve_json("/curseforge/v1/fingerprints/432", {{"data", {{"isCacheBuilt", true}}}});
  EXPECT_TRUE(curseforge({broken}).ids.empty());
}

TEST_F(Identification, TheListingRemembersWhatItLearnedAndKeepsItWhenThePlatformsAreDown) {
  File a = fabric("a"), b = fabric("b");
  on_modrinth(a, "P1", "v1");
  modrinth_project("P1", "team-1");
  on_curseforge(a, 100, 1000);
  on_curseforge(b, 200, 2000);
  on_modrinth(b, "P2", "v2");
  modrinth_project("P2", "team-2");

  // Both lookups run at once; the first to complete decides a file's description.
  auto first = list_mods(instance, launcher_cache, online());
  ASSERT_EQ(first.size(), 2u);
  // Checks only that some platform described each mod, because which lookup finishes first is not
  // fixed.
  for (const auto& mod : first) EXPECT_TRUE(mod.source) << mod.name;
  // The identities do not depend on that race: both platforms' ids are stored for each file.
  const Identities known = load_identities(cache_dir);
  EXPECT_EQ(known.at(a.digest), (IdentityEntry{"P1", "100"}));
  EXPECT_EQ(known.at(b.digest), (IdentityEntry{"P2", "200"}));

  // Known on both platforms and fresh: no request at all, the Modrinth description.
  const std::size_t before = fake.request_count();
  auto second = list_mods(instance, launcher_cache, online());
  EXPECT_EQ(fake.request_count(), before);
  ASSERT_EQ(second.size(), 2u);
  for (const auto& mod : second) EXPECT_EQ(mod.source, ModPlatform::Modrinth) << mod.name;

  // A day later, with both platforms unreachable and a new file: the identities stay.
  File c = fabric("c");
  // Moves the clock to the exact age at which a record stops being fresh, so the old files are
  // asked about again along with the new one.
  now += kRemoteFreshSeconds;
  for (auto* service : {&fake.mirror, &fake.modrinth, &fake.curseforge}) {
    for (const char* path : {"/modrinth/v2/version_files", "/curseforge/v1/fingerprints/432",
                             "/v1/fingerprints/432"}) {
      service->inject(path, {.status = 503});
    }
  }
  auto offline = list_mods(instance, launcher_cache, online());
  // The new file is still listed from its own metadata. It gains no identity, since nobody
  // answered for it, and so the stored identities equal the earlier ones exactly.
  EXPECT_EQ(offline.size(), 3u);
  EXPECT_EQ(load_identities(cache_dir), known);
  EXPECT_GE(log.count("Failed to look up mods on Modrinth: "), 1);
  EXPECT_GE(log.count("Failed to look up mods on CurseForge: "), 1);
}

TEST_F(Identification, ProjectModsFindsTheProjectsFilesAndRefreshesThem) {
  JarWriter outer =
      jar_with("fabric.mod.json", fabric_json("outer", R"(,"jars":[{"file":"in.jar"}])"));
  outer.add("in.jar", jar_with("fabric.mod.json", fabric_json("inner")).bytes());
  File a = add_jar("a.jar", outer);
  // A byte-for-byte copy has the same digest, which is why it adds nothing to the mods found
  // below.
  fs::copy_file(a.path, mods / "copy.jar");
  File other = fabric("other");
  on_modrinth(a, "P1", "v1");
  modrinth_project("P1", "team-1");

  // The project's files are found through stored identities, not by asking the platform, so with
  // none stored the call returns without a request.
  EXPECT_EQ(project_mods(instance, launcher_cache, ModPlatform::Modrinth, "P1", online()).installed,
            false);  // nothing identified yet
  EXPECT_EQ(fake.request_count(), 0u);
  // The first map holds Modrinth ids and the second CurseForge ids, both keyed by digest. `other`
  // belongs to P9 and must stay out of the results for P1.
  save_identities(cache_dir, {{a.digest, "P1"}, {other.digest, "P9"}}, {});

  auto found = project_mods(instance, launcher_cache, ModPlatform::Modrinth, "P1", online());
  EXPECT_TRUE(found.installed);
  ASSERT_EQ(found.mods.size(), 2u);  // one copy: the outer mod and its embedded one
  // The embedded mod has no digest entry of its own here; it takes the same project description as
  // the jar that contains it.
  for (const auto& mod : found.mods) {
    EXPECT_EQ(mod.name, "Title P1");
    EXPECT_EQ(mod.source, ModPlatform::Modrinth);
    EXPECT_EQ(mod.source_id, "P1");
    EXPECT_EQ(mod.version_id, "v1");
  }
  EXPECT_TRUE(found.mods[1].embedded);
  EXPECT_EQ(fake.mirror.count("/modrinth/v2/version_files"), 1u);
  // Only the platform that was asked gets its cache file filled.
  EXPECT_TRUE(load_cache<RemoteCacheEntry>(cache_dir, kModrinthCacheFile).contains(a.digest));
  EXPECT_TRUE(load_cache<RemoteCacheEntry>(cache_dir, kCurseForgeCacheFile).empty());

  // Fresh for a day less a second, then asked again.
  now += kRemoteFreshSeconds - 1;
  project_mods(instance, launcher_cache, ModPlatform::Modrinth, "P1", online());
  EXPECT_EQ(fake.mirror.count("/modrinth/v2/version_files"), 1u);
  // The call one second earlier did not renew the record. Had it reset `ts`, the age would now be
  // 1 second and the count would stay at 1.
  now += 1;
  project_mods(instance, launcher_cache, ModPlatform::Modrinth, "P1", online());
  EXPECT_EQ(fake.mirror.count("/modrinth/v2/version_files"), 2u);
}

TEST_F(Identification, ProjectModsWithDisabledUnknownAndUnreachableFiles) {
  File a = fabric("a");
  // Renaming leaves the contents alone, so the digest in `a` still identifies the file although
  // `a.path` no longer exists.
  fs::rename(a.path, mods / "a.jar.disabled");
  File plain = add_jar("plain.zip", jar_with("readme.txt", "no metadata"));
  save_identities(cache_dir, {{a.digest, "P1"}}, {{plain.digest, "77"}});

  // The platforms are down: local records come back and the identities stay.
  fake.mirror.inject("/modrinth/v2/version_files", {.status = 503});
  auto offline = project_mods(instance, launcher_cache, ModPlatform::Modrinth, "P1", online());
  ASSERT_EQ(offline.mods.size(), 1u);
  EXPECT_EQ(offline.mods[0].name, "a");
  EXPECT_TRUE(offline.mods[0].disabled);
  // A stored id alone does not set the source; that takes a description, and none could be
  // fetched.
  EXPECT_EQ(offline.mods[0].source, std::nullopt);
  EXPECT_EQ(load_identities(cache_dir).at(a.digest).modrinth, "P1");

  // Back, but the project fetch leaves the file's project out: the id stays too.
  fake.mirror.clear_faults();
  // Registers the version but deliberately not project P1, so the lookup gets as far as the
  // projects request and finds nothing there.
  on_modrinth(a, "P1", "v1");
  project_mods(instance, launcher_cache, ModPlatform::Modrinth, "P1", online());
  // The earlier call failed at the versions request, so this single projects request belongs to
  // the second call.
  EXPECT_EQ(fake.mirror.count("/modrinth/v2/projects"), 1u);
  EXPECT_EQ(load_identities(cache_dir).at(a.digest).modrinth, "P1");

  // `installed` follows the identities, not the mods read from the file: plain.zip is known as 77
  // but holds no mod metadata, so the project counts as installed with an empty list.
  auto no_metadata =
      project_mods(instance, launcher_cache, ModPlatform::CurseForge, "77", online());
  EXPECT_TRUE(no_metadata.installed);
  EXPECT_TRUE(no_metadata.mods.empty());
  // Ids are matched per platform: P1 is stored as a Modrinth id, so asking for it on CurseForge
  // finds nothing.
  EXPECT_EQ(
      project_mods(instance, launcher_cache, ModPlatform::CurseForge, "P1", online()).installed,
      false);
}

// A member added to a record and not to the one it fills (or a misspelt rename)
// would drop its value silently; the plans must name every member.
TEST(CopyPlans, EveryMemberIsCopiedOrNamedAsLeft) {
  namespace mr = content::remote::modrinth;
  namespace cf = content::remote::curseforge;
  namespace copy = content::copy;
  using Names = std::vector<std::string>;
  // `unmatched` takes the target type first and the source second, and returns the source members
  // that the plan neither copies nor names as left. An empty list means the plan accounts for all
  // of them.
  EXPECT_EQ((copy::unmatched<RemoteCacheEntry, mr::Version>(kModrinthVersionPlan)), Names{});
  EXPECT_EQ((copy::unmatched<RemoteCacheEntry, mr::Project>(kModrinthProjectPlan)), Names{});
  EXPECT_EQ((copy::unmatched<RemoteCacheEntry, cf::Mod>(kCurseForgeModPlan)), Names{});
  EXPECT_EQ((copy::unmatched<RemoteCacheEntry, cf::File>(kCurseForgeFilePlan)), Names{});
  EXPECT_EQ((copy::unmatched<content::ResolvedMod, RemoteCacheEntry>(kRemotePlan)), Names{});
  // And the check does see a member nothing takes.
  constexpr std::string_view no_left[] = {"ts"};
  // Uses the same renames but admits only `ts` as left, so the six members with no place in
  // `ResolvedMod` are reported. The vectors are compared in order, so reordering these members in
  // the record would also change the expected list.
  EXPECT_EQ(
      (copy::unmatched<content::ResolvedMod, RemoteCacheEntry>(
          {.renames = kRemoteRenames, .left = no_left})),
      (Names{"platform", "project_id", "authors", "download_url", "loaders", "game_versions"}));
}
