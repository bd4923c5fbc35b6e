// The CurseForge client against fake mirror and official services on loopback.

#include <gtest/gtest.h>

#include "curseforge/client.hpp"
#include "testing/fake_service.hpp"
#include "testing/fixtures.hpp"
#include "testing/http.hpp"

using nlohmann::json;
using pelmo_testing::FakeService;

namespace {

// Nothing listens on port 1 of the loopback.
constexpr const char* kNobody = "http://127.0.0.1:1";
constexpr const char* kKey = "$2a$10$abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0";

// Runs the client against two local services, so a test can tell from their recorded requests
// which one was asked and what it received.
class CurseForgeClient : public ::testing::Test {
 protected:
  pelmo_testing::TempHome home;
  FakeService mirror, official;
  // Must stay below the two services: members are initialised in declaration order, and this one
  // reads their addresses.
  curseforge::Settings settings{mirror.base_url() + "/curseforge", official.base_url() + "/",
                                std::string(kKey), pelmo_testing::http()};

  void SetUp() override {
    official.serve_json("/v1/mods/42", {{"data", {{"id", 42}, {"name", "Official"}}}});
  }
  // Sets the mirror's reply for mod 42, asks for that mod and returns the resulting JSON as text,
  // whichever service it came from. A failed call is recorded as a test failure and gives "",
  // which json::parse then rejects.
  std::string mirror_reply(const std::string& body, int status = 200) {
    // Captures by copy because the handler stays registered after this function's parameters are
    // gone.
    mirror.handle("*", "/curseforge/v1/mods/42", [=](const pelmo_testing::RecordedRequest&) {
      return pelmo_testing::Response{status, body, "application/json"};
    });
    auto reply = curseforge::get_mod(settings, 42);
    EXPECT_TRUE(reply) << reply.error().message();
    return reply ? reply->dump() : "";
  }
};

}  // namespace

// Sent with status 500, since the client judges the mirror by its body alone.
TEST_F(CurseForgeClient, AUsableMirrorReplyIsTheAnswerWhateverItsStatus) {
  for (const std::string body : {R"({"data":{"id":1}})", R"({"data":false})", R"({"data":0})",
                                 R"({"data":"x"})", R"({"data":[1]})"}) {
    EXPECT_EQ(json::parse(mirror_reply(body, 500)), json::parse(body)) << body;
  }
  // A usable mirror reply must end the lookup, so the official service hears nothing.
  EXPECT_EQ(official.requests().size(), 0u);
  for (const auto& request : mirror.requests()) {
    EXPECT_EQ(request.path, "/curseforge/v1/mods/42");
    EXPECT_EQ(request.header("x-api-key"), "");
  }
}

// Covers both ways to fall through: JSON that has_data() refuses, and a body that does not parse
// and so fails in send_json().
TEST_F(CurseForgeClient, AnUnusableMirrorReplyGoesToTheOfficialApiWithTheKey) {
  for (const std::string body : {R"({"data":[]})", R"({"data":null})", R"({})", R"({"data":""})",
                                 R"({"data":{}})", "[1]", "<html>busy</html>"}) {
    EXPECT_EQ(json::parse(mirror_reply(body)), json({{"data", {{"id", 42}, {"name", "Official"}}}}))
        << body;
  }
  auto sent = official.requests();
  // One official request for each of the seven bodies above.
  ASSERT_EQ(sent.size(), 7u);
  for (const auto& request : sent) {
    EXPECT_EQ(request.path, "/v1/mods/42");
    EXPECT_EQ(request.header("x-api-key"), kKey);
  }
  // The key must stay away from the mirror even when the fallback uses it.
  for (const auto& request : mirror.requests()) EXPECT_EQ(request.header("x-api-key"), "");
}

// With the mirror unreachable, the results below come from the official step alone.
TEST_F(CurseForgeClient, OfficialOutcomesAreReturnedUnchanged) {
  settings.mirror_base = std::string(kNobody) + "/curseforge";
  official.serve_json("/v1/mods/7", {{"error", "bad key"}}, 403);
  auto rejected = curseforge::get_mod(settings, 7);
  // A 403 with a JSON body is a success at this level, and the caller finds the error in the
  // document.
  ASSERT_TRUE(rejected);
  EXPECT_EQ(*rejected, json({{"error", "bad key"}}));

  // The body is not JSON, so parsing fails, which is reported as `Http` like a failed connection.
  official.serve("/v1/mods/8", "<html>", "text/html");
  auto garbled = curseforge::get_mod(settings, 8);
  ASSERT_FALSE(garbled);
  EXPECT_EQ(garbled.error().kind(), curseforge::Error::Kind::Http);

  // Now neither base has a listener, so the error of the second attempt is the one returned.
  settings.official_base = settings.mirror_base;
  auto unreachable = curseforge::get_mod(settings, 42);
  ASSERT_FALSE(unreachable);
  EXPECT_EQ(unreachable.error().kind(), curseforge::Error::Kind::Http);
}

TEST_F(CurseForgeClient, TheKeyDoesNotFollowARedirect) {
  // Holds a usable reply on purpose: if the redirect were followed, get_mod would succeed and the
  // first check below would fail.
  FakeService elsewhere;
  elsewhere.serve_json("/v1/mods/9", {{"data", {{"id", 9}}}});
  official.handle("GET", "/v1/mods/9", [&](const pelmo_testing::RecordedRequest&) {
    return pelmo_testing::Response{
        302, "", "text/plain", {{"Location", elsewhere.url("/v1/mods/9")}}};
  });
  EXPECT_FALSE(curseforge::get_mod(settings, 9));
  // Proves that the request itself, and not just the key, stayed away from the redirect's target.
  EXPECT_EQ(elsewhere.requests().size(), 0u);
}

TEST_F(CurseForgeClient, RequestsOfTheThreeOperations) {
  // Ids are signed, and a negative one must reach the path with its minus sign.
  mirror.serve_json("/curseforge/v1/mods/-5", {{"data", {{"id", -5}}}});
  EXPECT_TRUE(curseforge::get_mod(settings, -5));

  mirror.serve_json("/curseforge/v1/fingerprints/432",
                    {{"data", {{"exactMatches", json::array()}}}});
  ASSERT_TRUE(curseforge::fingerprint_matches(settings, {}));
  // 4294967295 is the largest 32-bit value; it must arrive as a positive number, not as -1.
  ASSERT_TRUE(curseforge::fingerprint_matches(settings, {4294967295u, 1}));
  auto posts = mirror.requests();
  // Entry 0 is the lookup of mod -5; the two fingerprint posts follow as 1 and 2, in call order.
  ASSERT_EQ(posts.size(), 3u);
  EXPECT_EQ(posts[1].method, "POST");
  EXPECT_EQ(json::parse(posts[1].body), json({{"fingerprints", json::array()}}));
  EXPECT_EQ(json::parse(posts[2].body), json({{"fingerprints", {4294967295u, 1}}}));
  EXPECT_EQ(posts[2].header("content-type"), "application/json");
  EXPECT_EQ(posts[2].target, "/curseforge/v1/fingerprints/432");

  mirror.serve_json("/curseforge/v1/mods/search", {{"data", {1}}});
  // One parameter of each sort: a number, text that needs encoding, a null and an array.
  ASSERT_TRUE(curseforge::get_v1(settings, {{"gameId", 432},
                                            {"searchFilter", "jei & more"},
                                            {"categoryIds", nullptr},
                                            {"gameVersions", {"1.20.1"}}}));
  const auto search = mirror.requests().back();
  EXPECT_EQ(search.method, "GET");
  // The null categoryIds is gone, the array arrives as compact JSON text, and the search text is
  // unchanged once decoded.
  EXPECT_EQ(search.query, (std::map<std::string, std::string>{{"gameId", "432"},
                                                              {"gameVersions", R"(["1.20.1"])"},
                                                              {"searchFilter", "jei & more"}}));
}

// Checks has_data() directly, including replies that are not objects: "[1]" and a bare string have
// no member to look up and must give false without throwing.
TEST(CurseForgeData, UsableData) {
  const std::pair<const char*, bool> cases[] = {
      {R"({})", false},
      {R"({"data":null})", false},
      {R"({"data":false})", true},
      {R"({"data":0})", true},
      {R"({"data":""})", false},
      {R"({"data":"x"})", true},
      {R"({"data":[]})", false},
      {R"({"data":[0]})", true},
      {R"({"data":{}})", false},
      {R"({"data":{"a":1}})", true},
      {"[1]", false},
      {"\"data\"", false},
  };
  for (const auto& [text, usable] : cases)
    EXPECT_EQ(curseforge::has_data(json::parse(text)), usable) << text;
}

// Compares with the endpoints' own defaults, so a changed default address does not break the test.
// The absent key must stay absent.
TEST(CurseForgeSettings, FromTheEndpoints) {
  shared::Endpoints endpoints;
  auto settings = curseforge::Settings::from(endpoints, pelmo_testing::http(), std::nullopt);
  EXPECT_EQ(settings.mirror_base, endpoints.mcim_mirror + "/curseforge");
  EXPECT_EQ(settings.official_base, endpoints.curseforge_api + "/");
  EXPECT_EQ(settings.api_key, std::nullopt);
}

// A build configured without a key must send none, not an empty `x-api-key`.
TEST(CurseForgeSettings, ABuildWithoutAKeyHasNone) {
  // Holds for a build whose key setting is empty, which build_api_key() turns into nullopt.
  EXPECT_EQ(curseforge::build_api_key(), std::nullopt);
}
