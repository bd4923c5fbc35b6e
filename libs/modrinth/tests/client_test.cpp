// The Modrinth client against fake mirror and official services on loopback.

#include <gtest/gtest.h>

#include <functional>

#include "modrinth/client.hpp"
#include "testing/fake_service.hpp"
#include "testing/fixtures.hpp"
#include "testing/gate.hpp"
#include "testing/http.hpp"

using nlohmann::json;
using pelmo_testing::FakeService;
using pelmo_testing::RecordedRequest;
using pelmo_testing::Response;

namespace {

// Google Test builds a new fixture for each test, so a test may change settings or handlers
// without affecting the next one.
class ModrinthClient : public ::testing::Test {
 protected:
  pelmo_testing::TempHome home;
  // Both fakes must be declared before settings, whose initializer asks them for their base URLs;
  // members are initialized in declaration order.
  FakeService mirror, official;
  modrinth::Settings settings{mirror.base_url() + "/modrinth", official.base_url() + "/",
                              pelmo_testing::http()};

  void version_files_reply(int status, std::string body, std::string type = "application/json") {
    // Captured by value because the handler runs after this function has returned and its
    // parameters are gone. Tests call this helper repeatedly and rely on the latest handler
    // answering.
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
  // The space becomes "+" in a query, and the three unset parameters leave no trace between query
  // and limit.
  EXPECT_EQ(mirror.requests().back().target, "/modrinth/v2/search?query=sodium+extra&limit=5");
  ASSERT_TRUE(modrinth::search(settings, {.query = "a",
                                          .facets = R"([["project_type:mod"]])",
                                          .index = "downloads",
                                          .offset = 20,
                                          .limit = 10}));
  // The facets text is passed on as the caller wrote it, only percent-encoded: "[" as %5B, the
  // quote as %22, ":" as %3A.
  EXPECT_EQ(mirror.requests().back().target,
            "/modrinth/v2/search?query=a&facets=%5B%5B%22project_type%3Amod%22%5D%5D"
            "&index=downloads&offset=20&limit=10");
  // With every field unset the target must end at the path, without a trailing "?".
  ASSERT_TRUE(modrinth::search(settings, {}));
  EXPECT_EQ(mirror.requests().back().target, "/modrinth/v2/search");
  // Counts over all three searches: none may reach the official service.
  EXPECT_EQ(official.requests().size(), 0u);
}

TEST_F(ModrinthClient, VersionFilesMapsDigestsToVersions) {
  version_files_reply(200, R"({"aaa":{"id":"v1","project_id":"p1"}})");
  auto found = modrinth::version_files(settings, {"aaa", "bbb"}, "sha512");
  ASSERT_TRUE(found) << found.error().message();
  // Two digests were asked for and one came back; "bbb" is absent rather than mapped to null.
  EXPECT_EQ(*found, (std::map<std::string, json>{{"aaa", {{"id", "v1"}, {"project_id", "p1"}}}}));
  const auto sent = mirror.requests().back();
  EXPECT_EQ(sent.method, "POST");
  EXPECT_EQ(json::parse(sent.body), json({{"hashes", {"aaa", "bbb"}}, {"algorithm", "sha512"}}));
  EXPECT_EQ(sent.header("x-api-key"), "");

  // 4xx replies mean "nothing found" for this call, even 429, and even though the body is a JSON
  // object that could be mistaken for a map with the digest "error".
  for (int status : {400, 404, 429}) {
    version_files_reply(status, R"({"error":"not found"})");
    EXPECT_EQ(modrinth::version_files(settings, {"aaa"}, "sha512"), (std::map<std::string, json>{}))
        << status;
  }
  // No answer to the question: a server error (whatever its body) or a body that is
  // not an object.
  const std::pair<int, std::string> failures[] = {
      {500, "<html>oops</html>"}, {503, R"({"error":"down"})"}, {200, "[]"}, {200, "nope"}};
  // The cases fail at different steps: 500 and 503 at the status check, "[]" at the object check
  // and "nope" at parsing. All must end in the same kind.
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
  // The ids travel as one query parameter holding a JSON array, not as repeated parameters.
  EXPECT_EQ(mirror.requests().back().query.at("ids"), R"(["AAAA","BBBB"])");

  // The fake is registered under the decoded path, while target below keeps the path as sent. The
  // slash inside the id shows that it stays one segment.
  official.serve_json("/v2/team/a/b/members", json::array());
  auto members = modrinth::team_members(settings, "a/b");
  ASSERT_TRUE(members);
  EXPECT_EQ(*members, json::array());
  EXPECT_EQ(official.requests().back().target, "/v2/team/a%2Fb/members");
  // The mirror must not be asked for team members at all.
  EXPECT_EQ(mirror.count("/modrinth/v2/team/a/b/members"), 0u);
}

// An error status is the server's error, with the message its error reply
// gives, never a document read for members it lacks.
TEST_F(ModrinthClient, AnErrorStatusIsTheServersErrorWithItsMessage) {
  using Call = std::function<std::expected<json, modrinth::Error>()>;
  // Lambdas delay each call until a reply is installed, so all five run against each of the five
  // replies. version_files is left out because it treats 4xx as an answer.
  const std::pair<const char*, Call> calls[] = {
      {"search", [&] { return modrinth::search(settings, {.query = "a"}); }},
      {"versions", [&] { return modrinth::project_versions(settings, "p", {}); }},
      {"projects", [&] { return modrinth::projects(settings, {"p"}); }},
      {"members", [&] { return modrinth::team_members(settings, "t"); }},
      {"project", [&] { return modrinth::project(settings, "p"); }},
  };
  struct Reply {
    int status;
    std::string body;
    std::string says;  // the server's message as the error keeps it
  };
  // The first three rows pin down which field gives the message. For 404 the description wins over
  // "error"; for 429 "error" is all there is; for 500 a blank "error" and a numeric description
  // are passed over in favour of "message".
  const Reply replies[] = {
      {404, R"({"error":"not_found","description":"The requested item(s) were not found"})",
       "The requested item(s) were not found"},
      {429, R"({"error":"ratelimit_error"})", "ratelimit_error"},
      {500, R"({"error":"  ","description":7,"message":"Search is down"})", "Search is down"},
      {502, "<html>Bad gateway</html>", ""},
      {503, R"(["busy"])", ""},
  };
  for (const auto& reply : replies) {
    // Both fakes serve every path, so this test does not show which service a call uses; it checks
    // only how the error is read.
    for (FakeService* service : {&mirror, &official}) {
      for (const char* path :
           {"/modrinth/v2/search", "/modrinth/v2/project/p/version", "/modrinth/v2/projects",
            "/modrinth/v2/project/p", "/v2/team/t/members"}) {
        // Capturing by reference works because replies outlives every call made in the loop.
        service->handle("*", path, [&reply](const RecordedRequest&) {
          return Response{reply.status, reply.body, "application/json"};
        });
      }
    }
    for (const auto& [name, call] : calls) {
      // Names the call and status in any failure message, since the same checks run for 25
      // combinations.
      SCOPED_TRACE(std::string(name) + " " + std::to_string(reply.status));
      auto failed = call();
      ASSERT_FALSE(failed);
      EXPECT_EQ(failed.error().kind(), modrinth::Error::Kind::Http);
      // The cause is present because the error was built from an HttpError, not from a bare
      // string.
      const auto& cause = failed.error().http_cause();
      ASSERT_TRUE(cause);
      EXPECT_EQ(cause->kind, shared::HttpError::Kind::Status);
      EXPECT_EQ(cause->status, reply.status);
      EXPECT_EQ(cause->server_message, reply.says);
      EXPECT_TRUE(failed.error().message().starts_with("HTTP status " +
                                                       std::to_string(reply.status) + " for "))
          << failed.error().message();
    }
  }
}

// A server that takes the request and never answers: the wait ends, as the
// server's silence, not as a server out of reach.
TEST_F(ModrinthClient, AServerThatStopsAnsweringEndsTheWait) {
  // Locals are destroyed in reverse order, so being declared first keeps the gate alive until the
  // fake is gone.
  pelmo_testing::Gate held;  // outlives the fake's threads
  FakeService silent;
  silent.handle("GET", "/modrinth/v2/search", [&](const RecordedRequest&) {
    held.hold();
    return Response{200, "{}", "application/json"};
  });
  shared::HttpClient::Options options{false, "PelmoApps/test"};
  // One second of silence ends the request, well within what a test can wait; the fixture's client
  // is replaced below to get this limit.
  options.idle_time = std::chrono::seconds(1);
  settings.mirror_base = silent.base_url() + "/modrinth";
  settings.http = std::make_shared<shared::HttpClient>(options);
  auto failed = modrinth::search(settings, {.query = "a"});
  ASSERT_FALSE(failed);
  ASSERT_TRUE(failed.error().http_cause());
  EXPECT_EQ(failed.error().http_cause()->kind, shared::HttpError::Kind::NoAnswer);
  // Exactly one arrival shows that the request did reach the server and that the client did not
  // send it again after the silence.
  EXPECT_EQ(held.arrived(), 1);
  // Lets the blocked handler return before the fake is destroyed.
  held.release();
}

TEST_F(ModrinthClient, FailuresAreHttpOrUrlErrors) {
  // A body that cannot be parsed counts as a failed HTTP exchange, so the kind is Http and not
  // Json.
  mirror.serve("/modrinth/v2/projects", "<html>", "text/html");
  auto garbled = modrinth::projects(settings, {"A"});
  ASSERT_FALSE(garbled);
  EXPECT_EQ(garbled.error().kind(), modrinth::Error::Kind::Http);

  // The URL itself is well formed, so this fails while connecting and gives Http.
  settings.mirror_base = "http://127.0.0.1:1/modrinth";  // nothing listens there
  auto unreachable = modrinth::version_files(settings, {"a"}, "sha512");
  ASSERT_FALSE(unreachable);
  EXPECT_EQ(unreachable.error().kind(), modrinth::Error::Kind::Http);

  // Port 99999 is above the limit of 65535, so building the URL fails before anything is sent,
  // which gives Url instead of Http.
  settings.official_base = "http://127.0.0.1:99999/";
  auto bad = modrinth::team_members(settings, "t");
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error().kind(), modrinth::Error::Kind::Url);
  EXPECT_EQ(modrinth::Error::chunk_length_mismatch().message(), "Chunk length mismatch");
}

TEST_F(ModrinthClient, ProjectVersionsSendsTheFiltersAndEncodesTheId) {
  mirror.serve_json("/modrinth/v2/project/a b/version", json::array({{{"id", "v1"}}}));
  // Only two of the four filters are set; the last check of this test relies on featured being
  // left unset.
  auto reply = modrinth::project_versions(
      settings, "a b", {.loaders = R"(["fabric"])", .game_versions = R"(["1.20.1"])"});
  ASSERT_TRUE(reply);
  EXPECT_EQ((*reply)[0]["id"], "v1");
  const auto target = mirror.requests().back().target;
  // Cuts off the query to compare the path alone. A space in a path segment becomes %20, unlike
  // the "+" used in a query.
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
  // The 404 body is a valid JSON object, so only the status check can tell it from a project.
  auto gone = modrinth::project(settings, "gone");
  ASSERT_FALSE(gone);
  EXPECT_NE(gone.error().message().find("404"), std::string::npos) << gone.error().message();

  mirror.serve_json("/translate/modrinth", json::array({{{"project_id", "x"}}}));
  // The root passed here is the bare base URL, without the "/modrinth" that settings.mirror_base
  // carries.
  auto translated = modrinth::translations(settings, mirror.base_url(), {"x", "y"});
  ASSERT_TRUE(translated) << translated.error().message();
  EXPECT_TRUE(translated->is_array());
  const auto sent = mirror.requests().back();
  EXPECT_EQ(sent.method, "POST");
  EXPECT_EQ(json::parse(sent.body), json({{"project_ids", {"x", "y"}}}));
  // A server error with a JSON body is a failure, not an empty list.
  mirror.serve_json("/translate/modrinth", json::array(), 503);
  // The body is an array, just like a successful reply, so the error must come from the status
  // 503.
  auto failed = modrinth::translations(settings, mirror.base_url(), {"x"});
  ASSERT_FALSE(failed);
  EXPECT_NE(failed.error().message().find("503"), std::string::npos) << failed.error().message();
}
