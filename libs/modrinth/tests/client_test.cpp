// The Modrinth client against fake mirror and official services on loopback.

#include <gtest/gtest.h>

#include "modrinth/client.hpp"
#include "testing/fake_service.hpp"
#include "testing/fixtures.hpp"
#include "testing/http.hpp"

using nlohmann::json;
using pelmo_testing::FakeService;
using pelmo_testing::RecordedRequest;
using pelmo_testing::Response;

namespace {

class ModrinthClient : public ::testing::Test {
 protected:
  pelmo_testing::TempHome home;
  FakeService mirror, official;
  modrinth::Settings settings{mirror.base_url() + "/modrinth", official.base_url() + "/",
                              pelmo_testing::http()};

  void version_files_reply(int status, std::string body, std::string type = "application/json") {
    mirror.handle("POST", "/modrinth/v2/version_files", [=](const RecordedRequest&) {
      return Response{status, body, type};
    });
  }
};

}  // namespace

TEST_F(ModrinthClient, SearchSendsThePresentParametersInOrder) {
  mirror.serve_json("/modrinth/v2/search", {{"total_hits", 0}, {"hits", json::array()}});
  auto reply = modrinth::search(settings, {.query = "sodium extra", .limit = 5});
  ASSERT_TRUE(reply);
  EXPECT_EQ((*reply)["total_hits"], 0);
  EXPECT_EQ(mirror.requests().back().target, "/modrinth/v2/search?query=sodium+extra&limit=5");
  ASSERT_TRUE(modrinth::search(settings, {.query = "a",
                                          .facets = R"([["project_type:mod"]])",
                                          .index = "downloads",
                                          .offset = 20,
                                          .limit = 10}));
  EXPECT_EQ(mirror.requests().back().target,
            "/modrinth/v2/search?query=a&facets=%5B%5B%22project_type%3Amod%22%5D%5D"
            "&index=downloads&offset=20&limit=10");
  ASSERT_TRUE(modrinth::search(settings, {}));
  EXPECT_EQ(mirror.requests().back().target, "/modrinth/v2/search");
  EXPECT_EQ(official.requests().size(), 0u);
}

TEST_F(ModrinthClient, VersionFilesMapsDigestsToVersions) {
  version_files_reply(200, R"({"aaa":{"id":"v1","project_id":"p1"}})");
  auto found = modrinth::version_files(settings, {"aaa", "bbb"}, "sha512");
  ASSERT_TRUE(found) << found.error().message();
  EXPECT_EQ(*found, (std::map<std::string, json>{{"aaa", {{"id", "v1"}, {"project_id", "p1"}}}}));
  const auto sent = mirror.requests().back();
  EXPECT_EQ(sent.method, "POST");
  EXPECT_EQ(json::parse(sent.body), json({{"hashes", {"aaa", "bbb"}}, {"algorithm", "sha512"}}));
  EXPECT_EQ(sent.header("x-api-key"), "");

  for (int status : {400, 404, 429}) {
    version_files_reply(status, R"({"error":"not found"})");
    EXPECT_EQ(modrinth::version_files(settings, {"aaa"}, "sha512"), (std::map<std::string, json>{}))
        << status;
  }
  // No answer to the question: a server error (whatever its body) or a body that is
  // not an object.
  const std::pair<int, std::string> failures[] = {
      {500, "<html>oops</html>"}, {503, R"({"error":"down"})"}, {200, "[]"}, {200, "nope"}};
  for (const auto& [status, body] : failures) {
    version_files_reply(status, body);
    auto failed = modrinth::version_files(settings, {"aaa"}, "sha512");
    ASSERT_FALSE(failed) << status << body;
    EXPECT_EQ(failed.error().kind(), modrinth::Error::Kind::Http);
  }
}

TEST_F(ModrinthClient, ProjectsAndTeamMembers) {
  mirror.serve_json("/modrinth/v2/projects", json::array({{{"id", "AAAA"}}}));
  auto projects = modrinth::projects(settings, {"AAAA", "BBBB"});
  ASSERT_TRUE(projects);
  EXPECT_EQ(mirror.requests().back().query.at("ids"), R"(["AAAA","BBBB"])");

  official.serve_json("/v2/team/a/b/members", json::array());
  official.handle("GET", "/v2/team/t1/members", [](const RecordedRequest&) {
    return Response{404, R"({"error":"not_found"})", "application/json"};
  });
  auto members = modrinth::team_members(settings, "t1");
  ASSERT_TRUE(members);  // the status is not examined
  EXPECT_EQ((*members)["error"], "not_found");
  (void)modrinth::team_members(settings, "a/b");
  EXPECT_EQ(official.requests().back().target, "/v2/team/a%2Fb/members");
  EXPECT_EQ(mirror.count("/modrinth/v2/team/t1/members"), 0u);
}

TEST_F(ModrinthClient, FailuresAreHttpOrUrlErrors) {
  mirror.serve("/modrinth/v2/projects", "<html>", "text/html");
  auto garbled = modrinth::projects(settings, {"A"});
  ASSERT_FALSE(garbled);
  EXPECT_EQ(garbled.error().kind(), modrinth::Error::Kind::Http);

  settings.mirror_base = "http://127.0.0.1:1/modrinth";  // nothing listens there
  auto unreachable = modrinth::version_files(settings, {"a"}, "sha512");
  ASSERT_FALSE(unreachable);
  EXPECT_EQ(unreachable.error().kind(), modrinth::Error::Kind::Http);

  settings.official_base = "http://127.0.0.1:99999/";
  auto bad = modrinth::team_members(settings, "t");
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error().kind(), modrinth::Error::Kind::Url);
  EXPECT_EQ(modrinth::Error::chunk_length_mismatch().message(), "Chunk length mismatch");
}

TEST_F(ModrinthClient, ProjectVersionsSendsTheFiltersAndEncodesTheId) {
  mirror.serve_json("/modrinth/v2/project/a b/version", json::array({{{"id", "v1"}}}));
  auto reply = modrinth::project_versions(
      settings, "a b", {.loaders = R"(["fabric"])", .game_versions = R"(["1.20.1"])"});
  ASSERT_TRUE(reply);
  EXPECT_EQ((*reply)[0]["id"], "v1");
  const auto target = mirror.requests().back().target;
  EXPECT_EQ(target.substr(0, target.find('?')), "/modrinth/v2/project/a%20b/version");
  EXPECT_EQ(mirror.requests().back().query.at("loaders"), R"(["fabric"])");
  EXPECT_EQ(mirror.requests().back().query.at("game_versions"), R"(["1.20.1"])");
  EXPECT_FALSE(mirror.requests().back().query.contains("featured"));
}

TEST_F(ModrinthClient, ProjectReadsOnlySuccessfulRepliesAndTranslationsPost) {
  mirror.serve_json("/modrinth/v2/project/a b", {{"title", "A"}});
  auto found = modrinth::project(settings, "a b");
  ASSERT_TRUE(found) << found.error().message();
  EXPECT_EQ((*found)["title"], "A");
  EXPECT_EQ(mirror.requests().back().target, "/modrinth/v2/project/a%20b");
  // A JSON error page is a failure, not an empty project.
  mirror.serve_json("/modrinth/v2/project/gone", {{"error", "not_found"}}, 404);
  auto gone = modrinth::project(settings, "gone");
  ASSERT_FALSE(gone);
  EXPECT_NE(gone.error().message().find("404"), std::string::npos) << gone.error().message();

  mirror.serve_json("/translate/modrinth", json::array({{{"project_id", "x"}}}));
  auto translated = modrinth::translations(settings, mirror.base_url(), {"x", "y"});
  ASSERT_TRUE(translated) << translated.error().message();
  EXPECT_TRUE(translated->is_array());
  const auto sent = mirror.requests().back();
  EXPECT_EQ(sent.method, "POST");
  EXPECT_EQ(json::parse(sent.body), json({{"project_ids", {"x", "y"}}}));
}
