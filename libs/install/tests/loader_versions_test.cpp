/*
 * Checks how the lists of loader versions are fetched, decoded, ordered and narrowed to one game
 * version, using canned replies from a fake service. The first two tests call the pure sorting and
 * mapping functions; the others go through loader_versions, load_loader_versions or the
 * LoaderVersionLists methods. A LoaderVersionLists object keeps the Forge map and the joined
 * NeoForge list after a successful fetch, so calls that share one Services object also share those
 * answers. Request counts are how the tests tell a kept answer from a new fetch.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "install/loader_versions.hpp"
#include "install_fixtures.hpp"
#include "testing/http.hpp"

using install::Error;
using json = nlohmann::json;

namespace {

using Versions = std::vector<std::string>;

// Builds one complete entry of the Fabric list. The same artifact serves as loader and
// intermediary, since these tests look only at the loader's version.
json fabric_entry(const std::string& version, bool stable) {
  json artifact = {{"separator", "."},
                   {"build", 1},
                   {"maven", "net.fabricmc:fabric-loader:" + version},
                   {"version", version},
                   {"stable", stable}};
  json meta = {{"version", 1},
               {"libraries",
                {{"client", json::array()}, {"common", json::array()}, {"server", json::array()}}},
               {"mainClass", "net.fabricmc.loader.impl.launch.knot.KnotClient"}};
  return {{"loader", artifact}, {"intermediary", artifact}, {"launcherMeta", meta}};
}

// Differs from the Fabric entry in shape: there is no intermediary and no stable flag, and
// mainClass is an object with a client key instead of a plain string.
json quilt_entry(const std::string& version) {
  json meta = {{"version", 1},
               {"libraries",
                {{"client", json::array()}, {"common", json::array()}, {"server", json::array()}}},
               {"mainClass", {{"client", "org.quiltmc.loader.impl.launch.knot.KnotClient"}}}};
  return {{"loader",
           {{"separator", "."}, {"build", 1}, {"maven", "q:" + version}, {"version", version}}},
          {"launcherMeta", meta}};
}

// endpoints is computed from service and home, so it has to be declared after them. lists lives as
// long as the object, which lets a test call list() repeatedly and see what is kept.
struct Services {
  pelmo_testing::TempHome home;
  pelmo_testing::FakeService service;
  shared::Endpoints endpoints = install_testing::make_context(service, home).endpoints;
  install::LoaderVersionLists lists;

  // For calls expected to succeed: a failure is recorded with its message and an empty list is
  // returned, so the test goes on. Tests that expect an error call loader_versions directly.
  Versions list(const std::string& loader, const std::string& game_version) {
    auto versions = install::loader_versions(lists, *pelmo_testing::http(), loader, game_version,
                                             endpoints, {});
    EXPECT_TRUE(versions) << (versions ? "" : versions.error().message());
    return versions ? *versions : Versions{};
  }
};

}  // namespace

TEST(LoaderVersions, ForgeVersionsSortNewestFirstPieceByPiece) {
  const std::vector<std::pair<Versions, Versions>> cases = {
      {{"1.20.1-47.2.0", "1.20.1-47.10.0", "1.20.1-47.2.0.1"},
       {"1.20.1-47.10.0", "1.20.1-47.2.0.1", "1.20.1-47.2.0"}},
      // A text piece sorts above any number at the same place.
      {{"1.20.1-47.2.0", "1.20.1-47.pre", "1.20.1-47.99999999999999999999999"},
       {"1.20.1-47.pre", "1.20.1-47.99999999999999999999999", "1.20.1-47.2.0"}},
      // Equal keys keep their order; empty pieces do not count.
      {{"1.7.10-10.13.4.1614-1.7.10", "1.7.10--10.13.4.1614-1.7.10", "1.7.10-10.13.2.1291"},
       {"1.7.10-10.13.4.1614-1.7.10", "1.7.10--10.13.4.1614-1.7.10", "1.7.10-10.13.2.1291"}},
  };
  // The pair is copied because the sort works in place and cases is const.
  for (auto [input, expected] : cases) {
    install::sort_forge_versions(input);
    EXPECT_EQ(input, expected);
  }
  // A number too large for 64 bits is held at the largest value, 2^64 - 1, instead of wrapping
  // round or becoming text.
  EXPECT_EQ(install::forge_sort_key("1.20.1-99999999999999999999999").back(),
            install::VersionPart(std::uint64_t(18446744073709551615ULL)));
}

TEST(LoaderVersions, NeoforgeVersionsBelongToTheirGameVersion) {
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
      {"21.1.77", "1.21.1"},     {"21.0.167", "1.21"},         {"20.2.3-beta", "1.20.2"},
      {"21.1.1-beta", "1.21.1"}, {"26.1.0.5", "26.1"},         {"26.1.2.7", "26.1.2"},
      {"26.0.0.1", "26"},        {"21.00.5", "1.21.00"},       {"1.20.1-47.1.106", std::nullopt},
      {"20.2.3-", std::nullopt}, {"20.2.3-a.b", std::nullopt}, {"20.2.3-a-b", std::nullopt},
      {"21.1", std::nullopt},    {"21..1", std::nullopt},      {"21.1.x", std::nullopt},
  };
  for (const auto& [version, game] : cases) {
    EXPECT_EQ(install::neoforge_game_version(version), game) << version;
  }
}

TEST(LoaderVersions, FabricListsEveryLoaderInTheOrderReceived) {
  Services s;
  s.service.serve_json("/v2/versions/loader/1.20.1",
                       json::array({fabric_entry("0.15.0", false), fabric_entry("0.14.22", true)}));
  // The unstable 0.15.0 is listed too, and stays first: the stable flag neither filters nor sorts.
  EXPECT_EQ(s.list("Fabric", "1.20.1"), (Versions{"0.15.0", "0.14.22"}));

  // One malformed entry fails the whole list with the client's decoding error.
  json broken = fabric_entry("0.13.0", true);
  // The version text of this entry is intact, yet the list still fails: the whole entry is
  // decoded, not just the part that is shown.
  broken["launcherMeta"].erase("libraries");
  s.service.serve_json("/v2/versions/loader/1.19",
                       json::array({fabric_entry("0.15.0", true), broken}));
  auto failed =
      install::loader_versions(s.lists, *pelmo_testing::http(), "Fabric", "1.19", s.endpoints, {});
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().kind(), Error::Kind::Http);
  EXPECT_NE(failed.error().message().find("libraries"), std::string::npos);
}

TEST(LoaderVersions, QuiltSortsItsVersionTextsDescendingAsPlainText) {
  Services s;
  s.service.serve_json(
      "/v3/versions/loader/1.20.1",
      json::array({quilt_entry("0.10.0"), quilt_entry("0.9.2"), quilt_entry("0.26.1")}));
  // Text order compares character by character: after "0." the 9 beats the 2, which beats the 1.
  // Sorting these by number would put 0.26.1 first.
  EXPECT_EQ(s.list("Quilt", "1.20.1"), (Versions{"0.9.2", "0.26.1", "0.10.0"}));
}

TEST(LoaderVersions, GameVersionsArePercentEncodedInTheAddress) {
  Services s;
  // No route answers: the service's 404 page is not a list.
  auto fabric = install::loader_versions(s.lists, *pelmo_testing::http(), "Fabric", "1.20/../x?y",
                                         s.endpoints, {});
  ASSERT_FALSE(fabric);
  EXPECT_EQ(fabric.error().kind(), Error::Kind::Http);
  EXPECT_FALSE(
      install::loader_versions(s.lists, *pelmo_testing::http(), "Quilt", "..", s.endpoints, {}));
  const auto requests = s.service.requests();
  ASSERT_EQ(requests.size(), 2u);
  // Dots inside a longer segment stay as they are, since the encoded slashes around them no longer
  // separate anything. A segment that is only ".." has its dots encoded as well, because a plain
  // one means the parent directory in a URL.
  EXPECT_EQ(requests[0].target, "/v2/versions/loader/1.20%2F..%2Fx%3Fy");
  EXPECT_EQ(requests[1].target, "/v3/versions/loader/%2E%2E");
}

TEST(LoaderVersions, ForgeMapIsFetchedOnceSortedAndCutToTheForgeVersion) {
  Services s;
  const std::string path = "/net/minecraftforge/forge/maven-metadata.json";
  s.service.serve(path,
                  R"({"1.20.1": ["1.20.1-47.2.0", "1.20.1-47.10.0", "1.20.1-47.2.0.1"],
                      "1.7.10": ["1.7.10-10.13.4.1614-1.7.10", "1.7.10"],
                      "1.7.10": ["1.7.10-10.13.4.1614-1.7.10", "nodash"]})",
                  "application/json");
  // The text up to the first '-' is cut off, so 1.20.1-47.10.0 is listed as 47.10.0 and a later
  // dash, as in 10.13.4.1614-1.7.10, survives.
  EXPECT_EQ(s.list("Forge", "1.20.1"), (Versions{"47.10.0", "47.2.0.1", "47.2.0"}));
  // A repeated key: the later list wins; an entry without '-' becomes empty.
  EXPECT_EQ(s.list("Forge", "1.7.10"), (Versions{"", "10.13.4.1614-1.7.10"}));
  // A game version missing from the map gives an empty list, not an error.
  EXPECT_EQ(s.list("Forge", "1.99"), Versions{});
  EXPECT_EQ(s.service.count(path), 1u);
  auto map = s.lists.forge_version_map(*pelmo_testing::http(), s.endpoints, {});
  ASSERT_TRUE(map);
  // The kept map holds the uncut texts; cutting happens when a list is asked for. That is also why
  // "nodash" sorts first above, as a text piece, before it becomes empty.
  EXPECT_EQ(map->at("1.20.1").front(), "1.20.1-47.10.0");
}

TEST(LoaderVersions, AFailedForgeFetchIsAnHttpErrorAndCachesNothing) {
  Services s;
  const std::string path = "/net/minecraftforge/forge/maven-metadata.json";
  s.service.handle("GET", path, [](const auto&) {
    return pelmo_testing::Response{503, "<html>busy</html>", "text/html", {}};
  });
  auto failed =
      install::loader_versions(s.lists, *pelmo_testing::http(), "Forge", "1.20.1", s.endpoints, {});
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().kind(), Error::Kind::Http);
  // The same lists object asks again after the failure and gets this answer, which brings the
  // count to 2.
  s.service.serve(path, R"({"1.20.1": ["1.20.1-47.2.0"]})", "application/json");
  EXPECT_EQ(s.list("Forge", "1.20.1"), Versions{"47.2.0"});
  EXPECT_EQ(s.service.count(path), 2u);
}

TEST(LoaderVersions, NeoforgeJoinsBothArtifactsOnceAndKeepsTheChosenGameVersion) {
  Services s;
  const std::string forge = "/api/maven/versions/releases/net/neoforged/forge";
  const std::string neoforge = "/api/maven/versions/releases/net/neoforged/neoforge";
  s.service.serve_json(forge, {{"isSnapshot", false}, {"versions", {"1.20.1-47.1.106", "21.1.5"}}});
  s.service.serve_json(neoforge,
                       {{"versions", {"21.0.167", "21.1.1-beta", "21.1.77", "21.1.2-a.b"}}});
  // Nothing is sorted here: the neoforge artifact's versions come first in received order,
  // followed by those of the forge artifact, which puts 21.1.5 last.
  EXPECT_EQ(s.list("Neoforge", "1.21.1"), (Versions{"21.1.1-beta", "21.1.77", "21.1.5"}));
  EXPECT_EQ(s.list("fabric", "1.21"), Versions{"21.0.167"});  // any other name means NeoForge
  auto all = s.lists.neoforge_versions(*pelmo_testing::http(), s.endpoints, {});
  ASSERT_TRUE(all);
  // The kept list is unfiltered, 2 plus 4 versions. It includes 21.1.2-a.b, which belongs to no
  // game version and so appears in no narrowed list.
  EXPECT_EQ(all->size(), 6u);
  EXPECT_EQ(all->front(), "21.0.167");
  EXPECT_EQ(s.service.count(forge), 1u);
  EXPECT_EQ(s.service.count(neoforge), 1u);
}

TEST(LoaderVersions, NeoforgeAnswersWithoutAVersionListFail) {
  Services s;
  const std::string forge = "/api/maven/versions/releases/net/neoforged/forge";
  const std::string neoforge = "/api/maven/versions/releases/net/neoforged/neoforge";
  // The reply is valid JSON, but 7 is not a text, which gives a Json error. A body that cannot be
  // parsed at all, as further down, is the client's decoding error and gives Http.
  s.service.serve_json(forge, {{"versions", {"21.1.5", 7}}});
  s.service.serve_json(neoforge, {{"versions", json::array()}});
  auto failed = s.lists.neoforge_versions(*pelmo_testing::http(), s.endpoints, {});
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().kind(), Error::Kind::Json);
  EXPECT_EQ(s.service.count(neoforge), 0u) << "the second request waits for the first";

  s.service.serve(forge, "not json", "text/plain");
  failed = s.lists.neoforge_versions(*pelmo_testing::http(), s.endpoints, {});
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().kind(), Error::Kind::Http);
}

// The result carries the game version it was loaded for, so whoever receives it can compare that
// with the present choice before showing the list.
TEST(LoaderVersions, AResultOnlyAppliesToTheGameVersionItWasAskedFor) {
  Services s;
  s.service.serve_json("/v2/versions/loader/1.20.1", json::array({fabric_entry("0.15.0", true)}));
  auto result = install::load_loader_versions(s.lists, *pelmo_testing::http(), "Fabric", "1.20.1",
                                              s.endpoints, {});
  EXPECT_EQ(result.loader_name, "Fabric");
  ASSERT_TRUE(result.versions);
  EXPECT_EQ(*result.versions, Versions{"0.15.0"});
  EXPECT_TRUE(result.is_current("1.20.1"));
  EXPECT_FALSE(result.is_current("1.21")) << "a late answer for an earlier choice";
}
