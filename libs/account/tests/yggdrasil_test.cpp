/*
 * Runs the Yggdrasil client against a fake server on this machine and the account stores in a
 * temporary home. Tests add users and profiles to the server, call the client, and then look at
 * three things: the answer, the requests the server recorded and what is stored. Sign-in and
 * refresh are followed from the token to the profile and its images, removal from the store to the
 * server. Gates hold a request open, so that a test can act while a transfer is under way. Several
 * tests also search the log lines for passwords and tokens.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fmt/format.h>

#include <deque>
#include <future>
#include <thread>

#include "account/json_form.hpp"
#include "account/removal.hpp"
#include "account/stores.hpp"
#include "account/yggdrasil.hpp"
#include "account_test_support.hpp"
#include "testing/fake_yggdrasil.hpp"
#include "testing/fixtures.hpp"
#include "testing/gate.hpp"
#include "testing/small_disk.hpp"

namespace fs = std::filesystem;
namespace ygg = account::yggdrasil;
namespace api = account::yggdrasil::yggdrasil_user_api;
using account::Error;
using namespace account_test;
using pelmo_testing::FakeYggdrasil;

namespace {

// Decodes standard Base64 (padded) independently of the code under test.
std::string unbase64(const std::string& text) {
  std::string out;
  int bits = 0;
  unsigned acc = 0;
  static const std::string kAlphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  for (char c : text) {
    if (c == '=') break;
    acc = (acc << 6) | static_cast<unsigned>(kAlphabet.find(c));
    if ((bits += 6) >= 8) out.push_back(static_cast<char>((acc >> (bits -= 8)) & 0xff));
  }
  return out;
}

nlohmann::json textures_payload(const account::YggdrasilProfile& profile) {
  // Takes the first property of that name. A profile without a property list makes value() throw,
  // which fails the test; a list without textures gives a null document.
  for (const auto& p : profile.properties.value()) {
    if (p.name == "textures") return nlohmann::json::parse(unbase64(p.value));
  }
  return nullptr;
}

// Starts with the eight-byte PNG signature, whose first byte is not ASCII, so the encoding is
// tried on binary data. The 18 bytes divide by three, which is why the Base64 text expected below
// is 24 characters without padding.
const std::string kSkin = std::string("\x89PNG\r\n\x1a\n", 8) + "skin-bytes";
const std::string kCape = std::string("\x89PNG\r\n\x1a\n", 8) + "cape";

class Yggdrasil : public ::testing::Test {
 protected:
  pelmo_testing::TempHome home;
  pelmo_testing::LogCapture logs;
  // A deque, because references to earlier gates must stay valid while further ones are added.
  std::deque<pelmo_testing::Gate> gates;  // before the server: they outlive its handlers
  FakeYggdrasil server;
  // These URLs hold the port the server got, so they must be declared after it and before the
  // profiles that use them.
  std::string skin_url = server.add_texture("/textures/skin", kSkin);
  std::string cape_url = server.add_texture("/textures/cape", kCape);
  FakeYggdrasil::Profile alex{
      "0f1e2d3c4b5a69788796a5b4c3d2e1f0", "alex", {{"SKIN", skin_url}, {"CAPE", cape_url}}, true};
  FakeYggdrasil::Profile bob{"00000000000040008000000000000002", "Bob", {}, false};

  // value() throws if the store cannot be loaded, so a failed load cannot pass for an empty list.
  std::vector<account::YggdrasilAccount> stored() {
    return stores().load<account::YggdrasilAccount>().value();
  }
  // Compares whole paths, with the operation placed under the API root; an empty operation means
  // the root itself.
  std::vector<pelmo_testing::RecordedRequest> requests_to(const std::string& operation) {
    std::vector<pelmo_testing::RecordedRequest> out;
    for (auto& r : server.service().requests()) {
      if (r.path == server.path(operation)) out.push_back(r);
    }
    return out;
  }
  // No log line at any level may carry a secret.
  void expect_not_logged(const std::vector<std::string>& secrets) {
    for (const auto& line : logs.lines()) {
      for (const auto& secret : secrets) EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
  }
  // A stored account signed in to the fake server as `user`.
  account::YggdrasilAccount signed_in(const std::string& user, const char* identifier) {
    auto auth = api::authenticate(http(), server.api_root(), user, "pw");
    EXPECT_TRUE(auth) << auth.error().message();
    // The same id as alex, so a later refresh of this account fetches the profile that the server
    // holds for alex.
    auto account =
        yggdrasil(user, "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0", identifier, server.api_root());
    account.access_token = auth->access_token;
    account.client_token = auth->client_token;
    return account;
  }
};

TEST_F(Yggdrasil, ServerMetadataIsReadAtTheRootAsGiven) {
  auto info = ygg::yggdrasil_server::fetch_server_info(http(), server.api_root());
  ASSERT_TRUE(info) << info.error().message();
  EXPECT_EQ(info->meta.at("serverName"), "Fake Yggdrasil");
  EXPECT_EQ(info->skin_domains, std::vector<std::string>{"127.0.0.1"});
  EXPECT_EQ(requests_to("").size(), 1u);

  // The landing page is not metadata, and a root that is no URL fails in the client.
  auto landing = ygg::yggdrasil_server::fetch_server_info(http(), server.service().base_url());
  ASSERT_FALSE(landing);
  EXPECT_EQ(landing.error().kind(), Error::Kind::Http);
  EXPECT_NE(landing.error().message().find("Invalid JSON body"), std::string::npos);
  // The root is used as it stands here and the request itself fails, hence Http, where
  // authenticate reports UrlParse for a bad root because it builds a URL from it first.
  auto words = ygg::yggdrasil_server::fetch_server_info(http(), "plain words");
  ASSERT_FALSE(words);
  EXPECT_EQ(words.error().kind(), Error::Kind::Http);
}

TEST_F(Yggdrasil, AuthenticateSendsTheExactRequest) {
  // The last argument is the index of the profile that the server selects. The ä shows below that
  // the body carries plain UTF-8.
  server.add_user("me@example.org", "pässword", {alex}, 0);
  auto auth = api::authenticate(http(), server.api_root(), "me@example.org", "pässword");
  ASSERT_TRUE(auth) << auth.error().message();
  EXPECT_EQ(auth->available_profiles.size(), 1u);
  EXPECT_EQ(auth->selected_profile->name, "alex");
  auto sent = requests_to("/authserver/authenticate");
  ASSERT_EQ(sent.size(), 1u);
  // Compared as text, so the order of the members counts too, and no client token is sent.
  EXPECT_EQ(
      sent[0].body,
      R"({"username":"me@example.org","password":"pässword","agent":{"name":"Minecraft","version":1}})");
  EXPECT_EQ(sent[0].header("content-type"), "application/json");

  // A refusal says why in the server's own words.
  auto refused = api::authenticate(http(), server.api_root(), "me@example.org", "wrong");
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().kind(), Error::Kind::Refused);
  EXPECT_EQ(refused.error().status(), 403);
  EXPECT_EQ(refused.error().message(), "Invalid credentials. Invalid username or password.");

  // A root that is not a URL fails before anything is sent.
  const auto before = server.service().requests().size();
  auto bad = api::authenticate(http(), "auth.example/api", "me", "pw");
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error().kind(), Error::Kind::UrlParse);
  EXPECT_EQ(server.service().requests().size(), before);
  // The token is searched for as well as the password, as both give access to the account.
  expect_not_logged({"pässword", auth->access_token});
}

TEST_F(Yggdrasil, AnswersOutside2xxFailWithTheServersWordsOrTheirStatus) {
  struct Case {
    int status;
    std::string body;
    Error::Kind kind;
    std::string message;
  };
  // The longer errorMessage wins over error, which serves when it stands alone. Texts are cut
  // after 500 characters, so 600 come back as 500 and three dots. A body that is not JSON, or
  // whose message is not text, leaves just the status to report.
  const Case cases[] = {
      {403, R"({"error":"ForbiddenOperationException"})", Error::Kind::Refused,
       "ForbiddenOperationException"},
      {429, R"({"error":"TooManyRequests","errorMessage":"Slow down"})", Error::Kind::Refused,
       "Slow down"},
      {500, R"({"errorMessage":")" + std::string(600, 'x') + R"("})", Error::Kind::Refused,
       std::string(500, 'x') + "..."},
      {502, "<html>Bad gateway</html>", Error::Kind::Http, "HTTP status 502 for "},
      {404, R"({"errorMessage":7})", Error::Kind::Http, "HTTP status 404 for "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    const auto answer = [&](const pelmo_testing::RecordedRequest&) {
      return pelmo_testing::Response{c.status, c.body, "application/json"};
    };
    server.service().handle("POST", server.path("/authserver/authenticate"), answer);
    server.service().handle(
        "GET", server.path("/sessionserver/session/minecraft/profile/" + bob.id), answer);
    // One POST and one GET get the same answer, as the rule must hold for both kinds of call.
    for (auto failed : {api::authenticate(http(), server.api_root(), "me", "pw").error(),
                        api::fetch_profile(http(), server.api_root(), uuid_of(bob.id)).error()}) {
      EXPECT_EQ(failed.kind(), c.kind);
      EXPECT_TRUE(failed.message().starts_with(c.message)) << failed.message();
    }
  }
}

// The password stays with the server it was typed for: a redirect to another
// origin is not followed.
TEST_F(Yggdrasil, APasswordFollowsNoRedirectToAnotherOrigin) {
  // Listens on a port of its own, which alone makes it another origin.
  pelmo_testing::FakeService elsewhere;
  elsewhere.handle("*", "/steal", [](const pelmo_testing::RecordedRequest&) {
    return pelmo_testing::Response{200, "{}", "application/json"};
  });
  server.service().handle("POST", server.path("/authserver/authenticate"),
                          [&](const pelmo_testing::RecordedRequest&) {
                            // A 307 asks the client to repeat the same method and body, so
                            // following it would send the password along.
                            return pelmo_testing::Response{
                                307, "", "text/plain", {{"Location", elsewhere.url("/steal")}}};
                          });
  auto auth = api::authenticate(http(), server.api_root(), "me", "secret-password");
  ASSERT_FALSE(auth);
  // The redirect that was not followed is reported as a plain failed status, with the address
  // first asked.
  EXPECT_EQ(auth.error().message(),
            "HTTP status 307 for " + server.api_root() + "/authserver/authenticate");
  EXPECT_TRUE(elsewhere.requests().empty());
}

TEST_F(Yggdrasil, RootWithASlashPathGetsNoExtraSlash) {
  // This server has its API at the top of the host, so the root given below is the base address
  // and a single slash.
  FakeYggdrasil bare("");
  bare.add_user("u", "pw", {});
  auto auth = api::authenticate(http(), bare.service().base_url() + "/", "u", "pw");
  ASSERT_TRUE(auth) << auth.error().message();
  EXPECT_TRUE(auth->available_profiles.empty());
  // The path must match exactly: a request to //authserver/authenticate would not be counted.
  EXPECT_EQ(bare.service().count("/authserver/authenticate"), 1u);
}

TEST_F(Yggdrasil, SignInOffersEveryProfileWithItsImagesSortedByName) {
  FakeYggdrasil::Profile upper{
      "00000000000040008000000000000003", "B", {{"SKIN", skin_url}}, false};
  // Index 1 selects alex in this order. The answer sorts the profiles, and there index 1 is Bob,
  // so a selection taken by index from the sorted list would show up below.
  server.add_user("me", "secret-pw", {bob, alex, upper}, 1);
  auto result = ygg::sign_in(http(), server.api_root(), "me", "secret-pw");
  ASSERT_TRUE(result) << result.error().message();
  std::vector<std::string> names;
  for (const auto& p : result->profiles) names.push_back(p.profile.name);
  // Capitals come before small letters in byte order, 66 for B and 97 for a, and B comes before
  // the longer Bob.
  EXPECT_EQ(names, (std::vector<std::string>{"B", "Bob", "alex"}));  // byte order

  const auto& chosen = result->profiles[2];
  const std::string skin_data = "data:image/png;base64,iVBORw0KGgpza2luLWJ5dGVz";
  EXPECT_EQ(chosen.textures.at("SKIN").url, skin_data);
  EXPECT_EQ(chosen.textures.at("SKIN").metadata->at("model"), "slim");
  EXPECT_EQ(chosen.textures.at("CAPE").url, "data:image/png;base64,iVBORw0KGgpjYXBl");
  // The property itself carries the images; its other members and signature stay.
  auto payload = textures_payload(chosen.profile);
  EXPECT_EQ(payload["textures"]["SKIN"]["url"], skin_data);
  EXPECT_EQ(payload["profileName"], "alex");
  EXPECT_EQ(payload["timestamp"], 1700000000000);
  EXPECT_TRUE(chosen.profile.properties->at(0).signature->starts_with("c2lnbmVkOj"));
  // The rewritten property must still read the ordinary way, now giving the image itself in place
  // of its address.
  EXPECT_EQ(account::yggdrasil::parse_textures_property(chosen.profile), skin_data);

  ASSERT_TRUE(result->selected);
  EXPECT_EQ(result->selected->profile.name, "alex");
  EXPECT_EQ(result->selected->textures.at("SKIN").url, skin_data);
  EXPECT_TRUE(result->profiles[1].textures.empty());
  EXPECT_FALSE(result->access_token.empty());
  EXPECT_EQ(server.service().count("/textures/skin"), 3u);  // B, alex and the selected alex
  expect_not_logged({"secret-pw", result->access_token});
}

TEST_F(Yggdrasil, SignInFailsWithTheFirstFailure) {
  FakeYggdrasil::Profile gone{"00000000000040008000000000000009", "Gone", {}, false};
  // alex alone would succeed; the second profile is the one that fails, so this shows that sign-in
  // does not return a partial list.
  server.add_user("me", "pw", {alex, gone});
  server.service().handle("GET", server.path("/sessionserver/session/minecraft/profile/" + gone.id),
                          [](const pelmo_testing::RecordedRequest&) {
                            // 204 is a success status, but without a body there is no profile to
                            // read, which is reported as Http.
                            return pelmo_testing::Response{204, "", "text/plain", {}};
                          });
  auto result = ygg::sign_in(http(), server.api_root(), "me", "pw");
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().kind(), Error::Kind::Http);
  EXPECT_EQ(ygg::sign_in(http(), server.api_root(), "me", "nope").error().kind(),
            Error::Kind::Refused);
}

TEST_F(Yggdrasil, ProfilesAreFetchedTenAtATimeInTheOrderOfTheIds) {
  pelmo_testing::Gate gate;
  std::vector<uuid::Uuid> ids;
  for (int i = 0; i < 25; ++i) {
    // Pads the number with zeros to the 32 digits of an id: 1000 becomes 3e8 with 29 zeros in
    // front.
    const std::string id = fmt::format("{:032x}", 1000 + i);
    ids.push_back(uuid_of(id));
    server.service().handle(
        "GET", server.path("/sessionserver/session/minecraft/profile/" + id),
        [&gate, id, i](const pelmo_testing::RecordedRequest&) {
          if (i < 10) gate.hold();  // the first ten wait until the test has counted them
          // Names run against the order of the ids, p24 for the first and p0 for the last, so a
          // result sorted by name would be noticed.
          return pelmo_testing::Response{
              200,
              nlohmann::json{{"id", id}, {"name", "p" + std::to_string(24 - i)}}.dump(),
              "application/json",
              {}};
        });
  }
  // Written by the fetching thread and read here after the join, so it needs no lock.
  std::expected<std::vector<account::YggdrasilProfile>, Error> profiles;
  std::jthread fetch([&] { profiles = api::fetch_profiles(http(), server.api_root(), ids); });
  // Waits until ten requests are held at once. Fetching one after another would never get there,
  // as the first is not answered before the release.
  ASSERT_TRUE(gate.wait_arrivals(10));
  EXPECT_EQ(server.service().requests().size(), 10u);  // none more while ten are open
  gate.release();
  fetch.join();
  ASSERT_TRUE(profiles) << profiles.error().message();
  ASSERT_EQ(profiles->size(), 25u);
  EXPECT_EQ(profiles->front().name, "p24");
  EXPECT_EQ(profiles->back().name, "p0");
  // The limit must hold over the whole run and not just for the first ten.
  EXPECT_LE(server.service().max_in_flight(), 10u);
  // Ten slow answers must not lead to a second request for the same id.
  EXPECT_EQ(requests_to("/sessionserver/session/minecraft/profile/" + fmt::format("{:032x}", 1000))
                .size(),
            1u);

  // A root that cannot take segments fails before any request.
  EXPECT_EQ(api::fetch_profiles(http(), "mailto:x@example.org", ids).error().kind(),
            Error::Kind::CannotBeABase);
  // Still the 25 from before: the bad root is noticed before the first of the ids is asked for.
  EXPECT_EQ(server.service().requests().size(), 25u);
}

TEST_F(Yggdrasil, ValidateIsTrueOnlyFor204AndRefreshSendsTheProfile) {
  server.add_user("me", "pw", {alex}, 0);
  auto auth = api::authenticate(http(), server.api_root(), "me", "pw").value();
  EXPECT_TRUE(
      api::validate(http(), server.api_root(), auth.access_token, auth.client_token).value());
  EXPECT_EQ(requests_to("/authserver/validate").at(0).body,
            R"({"accessToken":")" + auth.access_token + R"(","clientToken":")" + auth.client_token +
                R"("})");
  // Replaces the server's own answer with a success that is not 204. A check for 2xx alone would
  // take the token as valid here.
  server.service().handle("POST", server.path("/authserver/validate"),
                          [](const pelmo_testing::RecordedRequest&) {
                            return pelmo_testing::Response{200, "{}", "application/json", {}};
                          });
  EXPECT_FALSE(
      api::validate(http(), server.api_root(), auth.access_token, auth.client_token).value());

  // Carries a property on purpose: the request below holds just id and name, the id with hyphens.
  account::YggdrasilProfile profile{
      uuid_of(alex.id), "alex", std::vector<account::ProfileProperty>{{"k", "v", std::nullopt}}};
  auto refreshed =
      api::refresh(http(), server.api_root(), auth.access_token, auth.client_token, profile);
  ASSERT_TRUE(refreshed) << refreshed.error().message();
  EXPECT_NE(refreshed->access_token, auth.access_token);
  EXPECT_EQ(
      requests_to("/authserver/refresh").at(0).body,
      R"({"accessToken":")" + auth.access_token + R"(","clientToken":")" + auth.client_token +
          R"(","selectedProfile":{"id":"0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0","name":"alex"}})");
  // Uses the renewed token, because the server dropped the first one when it renewed it. Without a
  // profile the member is sent as null and not left out.
  ASSERT_TRUE(api::refresh(http(), server.api_root(), refreshed->access_token,
                           refreshed->client_token, std::nullopt));
  EXPECT_TRUE(
      requests_to("/authserver/refresh").at(1).body.ends_with(R"("selectedProfile":null})"));
}

TEST_F(Yggdrasil, InlinedTexturesKeepEveryPropertyAndTheirSignatures) {
  server.add_texture("/textures/tiny", "\x01\x02\x03\x04");
  const std::string missing = server.service().url("/textures/missing");
  server.service().handle("GET", "/textures/missing", [](const pelmo_testing::RecordedRequest&) {
    return pelmo_testing::Response{404, "<html>gone</html>", "text/html", {}};
  });
  // One byte above the limit, the smallest size that must not be inlined.
  const std::string huge =
      server.add_texture("/textures/huge", std::string(ygg::kMaxTextureBytes + 1, 'x'));
  // One image that loads, a page with status 404, a host under .invalid, which is reserved and
  // does not resolve, an address that is not HTTP, and an image that is too big.
  FakeYggdrasil::Profile p{alex.id,
                           "alex",
                           {{"SKIN", server.service().url("/textures/tiny")},
                            {"CAPE", missing},
                            {"ELYTRA", "http://nowhere.invalid/e.png"},
                            {"EARS", "file:///etc/passwd"},
                            {"BIG", huge}},
                           false};
  // Four entries, and the answer must have the same four in the same order: one of another name,
  // one good textures value and two that do not read as a texture payload.
  const std::vector<account::ProfileProperty> input = {
      {"other", "unchanged", "sig-other"},
      {"textures", FakeYggdrasil::textures_value(p), "sig-textures"},
      {"textures", "not base64!", "sig-broken"},
      {"textures", "WzEsMl0=", std::nullopt},  // [1,2]: a payload that is no object
  };
  auto output = ygg::inline_textures(http(), input, server.api_root());
  ASSERT_EQ(output.size(), 4u);
  EXPECT_EQ(output[0], input[0]);
  EXPECT_EQ(output[1].signature, "sig-textures");
  const std::string& value = output[1].value;
  // The property's own value is padded, while the image data inside it is not: four bytes become
  // the six characters AQIDBA.
  EXPECT_EQ(value.size() % 4, 0u);  // padded
  auto payload = nlohmann::json::parse(unbase64(value));
  EXPECT_EQ(payload["textures"]["SKIN"]["url"], "data:image/png;base64,AQIDBA");
  // Indexing a json value that is not const adds a missing member as null, so this holds both for
  // an absent and for a null metadata.
  EXPECT_EQ(payload["textures"]["SKIN"]["metadata"], nullptr);
  EXPECT_EQ(payload["textures"]["CAPE"]["url"], "data:image/png;base64,PGh0bWw+Z29uZTwvaHRtbD4");
  // A texture that cannot be fetched keeps its address, and the others are still inlined: one
  // failure does not stop the rest.
  EXPECT_EQ(payload["textures"]["ELYTRA"]["url"], "http://nowhere.invalid/e.png");
  EXPECT_EQ(payload["textures"]["EARS"]["url"], "file:///etc/passwd");
  EXPECT_EQ(payload["textures"]["BIG"]["url"], huge);
  EXPECT_EQ(payload["profileId"], alex.id);
  // An unreadable value is replaced by a payload without textures, while its signature, present or
  // absent, is carried over.
  for (std::size_t i : {2u, 3u}) {
    EXPECT_EQ(unbase64(output[i].value), R"({"textures":{}})");
    EXPECT_EQ(output[i].signature, input[i].signature);
  }
}

TEST_F(Yggdrasil, TexturesComeOnlyFromTheServersHostOrPublicOnes) {
  const std::string port = std::to_string(server.service().port());
  const std::string own = server.add_texture("/textures/own", "own");
  // Every one of these reaches this machine's loopback, where the fake listens.
  const std::string elsewhere[] = {
      "http://localhost:" + port + "/textures/skin",
      "http://0.0.0.0:" + port + "/textures/skin",
      "http://[::ffff:127.0.0.1]:" + port + "/textures/skin",
      "http://[::1]:" + port + "/textures/skin",
      server.service().url("/textures/hop"),  // the server's own host, redirecting
  };
  // Listens on the server's own host, so it may be asked; what it points to is named localhost and
  // may not.
  server.service().handle("GET", "/textures/hop", [&](const pelmo_testing::RecordedRequest&) {
    return pelmo_testing::Response{
        302, "", "text/plain", {{"Location", "http://localhost:" + port + "/textures/skin"}}};
  });
  // The fake's address is loopback too, but OWN is allowed because it has the same host as the API
  // root.
  ygg::TextureMap textures{{"OWN", {own, std::nullopt}}};
  for (std::size_t i = 0; i < std::size(elsewhere); ++i) {
    textures.emplace("T" + std::to_string(i), account::Texture{elsewhere[i], std::nullopt});
  }
  auto fetched = ygg::fetch_textures(http(), textures, server.api_root());
  EXPECT_EQ(fetched.at("OWN").url, "data:image/png;base64,b3du");
  for (std::size_t i = 0; i < std::size(elsewhere); ++i) {
    // A refused texture is left with its address, just like one that fails to load.
    EXPECT_EQ(fetched.at("T" + std::to_string(i)).url, elsewhere[i]);
  }
  // Each refused address would have ended at this path, so zero means that the check came before
  // the request. The redirect was asked for once, and its target was checked again before being
  // followed.
  EXPECT_EQ(server.service().count("/textures/skin"), 0u);
  EXPECT_EQ(server.service().count("/textures/hop"), 1u);
}

TEST_F(Yggdrasil, RefreshTakesAnUnreadableTexturesPropertyAsNoTextures) {
  server.add_user("alex", "pw", {alex}, 0);
  auto account = signed_in("alex", "00000000-0000-4000-8000-00000000000a");
  ASSERT_TRUE(stores().save<account::YggdrasilAccount>({account}));
  // Three stages of failing: not Base64, JSON that is no object, and an object without a textures
  // member.
  const std::string broken[] = {"not base64!", "WzEsMl0=" /* [1,2] */, "e30=" /* {} */};
  for (const auto& value : broken) {
    server.service().serve_json(
        server.path("/sessionserver/session/minecraft/profile/" + alex.id),
        {{"id", alex.id},
         {"name", alex.name},
         {"properties", {{{"name", "textures"}, {"value", value}, {"signature", "sig"}}}}});
    // A token that is still valid would end the refresh before the profile is fetched.
    server.expire_tokens();
    auto refreshed = ygg::refresh_account(http(), stores(), account);
    // The answer has two levels: the outer one tells failure, the inner one is empty if the token
    // was still valid and nothing had to be renewed.
    ASSERT_TRUE(refreshed) << value << ": " << refreshed.error().message();
    ASSERT_TRUE(refreshed->has_value()) << value;
    // The next round needs the token renewed in this one, as the server no longer takes the old
    // one.
    account = **refreshed;
    EXPECT_TRUE(account.textures.empty()) << value;
    // The stored property keeps the value the server sent, though it does not read; just the
    // texture map is empty.
    EXPECT_EQ(stored().at(0).profile.properties->at(0).value, value);
  }
}

TEST_F(Yggdrasil, RefreshLeavesAValidTokenAndTheStoreAlone) {
  server.add_user("alex", "pw", {alex}, 0);
  const auto account = signed_in("alex", "00000000-0000-4000-8000-00000000000a");
  ASSERT_TRUE(stores().save<account::YggdrasilAccount>({account}));
  const fs::path file = home.data_home() / "pelmo/accounts/yggdrasil-accounts.json";
  // Remembers the inode number. A store that was written anew and put in place of the old one
  // would have another, even if its content were the same.
  struct stat before {};
  ASSERT_EQ(::stat(file.c_str(), &before), 0);

  auto refreshed = ygg::refresh_account(http(), stores(), account);
  ASSERT_TRUE(refreshed) << refreshed.error().message();
  // An empty inner value: the token was validated and found good, so there is no new account to
  // hand back.
  EXPECT_FALSE(*refreshed);
  EXPECT_TRUE(requests_to("/authserver/refresh").empty());
  struct stat after {};
  ASSERT_EQ(::stat(file.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);  // not rewritten
}

TEST_F(Yggdrasil, RefreshRenewsAnExpiredTokenAndStoresTheAccountInPlace) {
  server.add_user("alex", "pw", {alex}, 0);
  const auto account = signed_in("alex", "00000000-0000-4000-8000-00000000000a");
  const auto other = yggdrasil("other", "00000000-0000-4000-8000-000000000002",
                               "00000000-0000-4000-8000-00000000000b");
  // The other account stands in front, so the comparison below shows both that it is untouched and
  // that the renewed one keeps its second place.
  ASSERT_TRUE(stores().save<account::YggdrasilAccount>({other, account}));
  server.expire_tokens();

  auto refreshed = ygg::refresh_account(http(), stores(), account);
  ASSERT_TRUE(refreshed) << refreshed.error().message();
  ASSERT_TRUE(*refreshed);
  const auto& fresh = **refreshed;
  EXPECT_EQ(requests_to("/authserver/refresh").size(), 1u);
  EXPECT_NE(fresh.access_token, account.access_token);
  // Identifier, time of adding and user name belong to the local record and must survive the
  // renewal. The store finds the entry to replace by this identity.
  EXPECT_EQ(fresh.identifier, account.identifier);
  EXPECT_EQ(fresh.added_at, account.added_at);
  EXPECT_EQ(fresh.username, account.username);
  EXPECT_TRUE(fresh.profile.properties.has_value());
  EXPECT_EQ(fresh.textures.at("SKIN").url, "data:image/png;base64,iVBORw0KGgpza2luLWJ5dGVz");
  EXPECT_EQ(stored(), (std::vector{other, fresh}));
  expect_not_logged({fresh.access_token, account.access_token});

  // Without a profile in the reply the stored profile's id is the one fetched.
  server.refresh_without_profile(true);
  server.expire_tokens();
  auto again = ygg::refresh_account(http(), stores(), fresh);
  ASSERT_TRUE(again && *again) << (again ? "none" : again.error().message());
  EXPECT_EQ((*again)->profile.id, account.profile.id);

  // Refreshing an account that is no longer stored still answers it.
  ASSERT_TRUE(stores().save<account::YggdrasilAccount>({other}));
  server.expire_tokens();
  auto orphan = ygg::refresh_account(http(), stores(), **again);
  ASSERT_TRUE(orphan && *orphan);
  EXPECT_EQ(stored(), std::vector{other});
}

// The server lets the old token go when it renews it: a profile that cannot be
// fetched afterwards must not lose the new one.
TEST_F(Yggdrasil, ARenewedTokenIsKeptWhenTheProfileCannotBeFetched) {
  server.add_user("alex", "pw", {alex}, 0);
  const auto account = signed_in("alex", "00000000-0000-4000-8000-00000000000a");
  ASSERT_TRUE(stores().save<account::YggdrasilAccount>({account}));
  // The renewal itself still works; it is the profile request after it that gets a 503.
  server.service().serve_json(server.path("/sessionserver/session/minecraft/profile/" + alex.id),
                              {{"error", "ServerError"}}, 503);
  server.expire_tokens();
  auto refreshed = ygg::refresh_account(http(), stores(), account);
  // Counts as a success: the new token is stored with the old profile and textures. Reporting an
  // error instead would leave the store with a token that the server has dropped.
  ASSERT_TRUE(refreshed) << refreshed.error().message();
  ASSERT_TRUE(refreshed->has_value());
  const auto& renewed = **refreshed;
  EXPECT_NE(renewed.access_token, account.access_token);
  EXPECT_EQ(renewed.profile, account.profile);
  EXPECT_EQ(renewed.textures, account.textures);
  EXPECT_EQ(stored(), std::vector{renewed});
}

TEST_F(Yggdrasil, ARefusedRefreshIsAnErrorAndChangesNothing) {
  server.add_user("alex", "pw", {alex}, 0);
  auto account = signed_in("alex", "00000000-0000-4000-8000-00000000000a");
  // A token the server has not issued: validation fails, so a renewal is tried, and that is
  // refused.
  account.access_token = "unknown-token";
  ASSERT_TRUE(stores().save<account::YggdrasilAccount>({account}));
  const std::string before =
      pelmo_testing::read_file(home.data_home() / "pelmo/accounts/yggdrasil-accounts.json");
  auto refreshed = ygg::refresh_account(http(), stores(), account);
  ASSERT_FALSE(refreshed);
  EXPECT_EQ(refreshed.error().kind(), Error::Kind::Refused);
  EXPECT_EQ(refreshed.error().message(), "Invalid token.");
  // Compares the bytes, so even a rewrite with another layout would be seen.
  EXPECT_EQ(pelmo_testing::read_file(home.data_home() / "pelmo/accounts/yggdrasil-accounts.json"),
            before);
}

TEST_F(Yggdrasil, RemovalInvalidatesTheTokenAndDropsEveryCopy) {
  server.add_user("alex", "pw", {alex}, 0);
  const auto account = signed_in("alex", "00000000-0000-4000-8000-00000000000a");
  auto elsewhere = account;  // the same profile on another server, its own identifier
  elsewhere.api_root = "https://other.example/api";
  elsewhere.identifier = uuid_of("00000000-0000-4000-8000-00000000000c");
  // The account is stored twice, with the other server's entry between the copies. Removal goes by
  // identifier, so both copies go and the entry with the same profile id stays.
  ASSERT_TRUE(stores().save<account::YggdrasilAccount>({account, elsewhere, account}));

  ASSERT_TRUE(account::removal::remove_account(http(), stores(), account::Account(account)));
  EXPECT_EQ(stored(), std::vector{elsewhere});
  auto sent = requests_to("/authserver/invalidate");
  // Two entries went, but they share one token, so one request is enough.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].body, R"({"accessToken":")" + account.access_token + R"(","clientToken":")" +
                              account.client_token + R"("})");
  EXPECT_EQ(sent[0].header("content-type"), "application/json");
  EXPECT_TRUE(server.live_tokens().empty());

  // A server that refuses is not judged.
  server.service().handle("POST", server.path("/authserver/invalidate"),
                          [](const pelmo_testing::RecordedRequest&) {
                            return pelmo_testing::Response{403, "{}", "application/json", {}};
                          });
  // The result is still a success: by this time the account has gone from the store, and a refusal
  // could not bring it back.
  EXPECT_TRUE(api::invalidate(http(), server.api_root(), "a", "b"));
}

// A store that cannot be written keeps the account: its token must go on
// working, so the server is not asked to forget it. Once the disk takes
// writes again the removal goes through and the server hears of it.
TEST_F(Yggdrasil, RemovalThatTheStoreRefusesLeavesTheTokenAlive) {
  server.add_user("alex", "pw", {alex}, 0);
  const auto account = signed_in("alex", "00000000-0000-4000-8000-00000000000a");
  // Puts a small file system of its own in place of the store directory, so it can be made
  // read-only. Where it cannot be mounted the test is skipped and not failed.
  pelmo_testing::SmallDisk disk(stores().dir(), 256 * 1024);
  if (!disk.mounted()) GTEST_SKIP() << disk.why_not();
  ASSERT_TRUE(stores().save<account::YggdrasilAccount>({account}));
  ASSERT_TRUE(disk.set_read_only(true));
  // Starts empty, so a callback that was not called can be told from one that heard false. An
  // empty optional does not compare equal to false.
  std::optional<bool> heard;
  auto removed = account::removal::remove_account(
      http(), stores(), account::Account(account),
      [&](const std::expected<void, Error>& outcome) { heard = outcome.has_value(); });
  ASSERT_FALSE(removed);
  EXPECT_EQ(removed.error().kind(), Error::Kind::StoreFile) << removed.error().message();
  EXPECT_EQ(heard, false);
  EXPECT_TRUE(requests_to("/authserver/invalidate").empty());
  // The token is still live and the account still stored, so the user can go on with it and try
  // the removal again.
  EXPECT_EQ(server.live_tokens(), std::vector{account.access_token});
  EXPECT_EQ(stored(), std::vector{account});

  ASSERT_TRUE(disk.set_read_only(false));
  ASSERT_TRUE(account::removal::remove_account(http(), stores(), account::Account(account)));
  EXPECT_TRUE(stored().empty());
  EXPECT_EQ(requests_to("/authserver/invalidate").size(), 1u);
  EXPECT_TRUE(server.live_tokens().empty());
}

// A server that takes the request and never answers: the operation ends at its
// deadline, or when it is stopped, while the server still holds the request.
TEST_F(Yggdrasil, ADeadlineOrAStopEndsTheTransferUnderWay) {
  using namespace std::chrono_literals;
  server.add_user("alex", "pw", {alex}, 0);
  const auto account = signed_in("alex", "00000000-0000-4000-8000-00000000000a");
  using Run = std::function<std::optional<Error>(const shared::Wait&)>;
  // The three calls return different types, so each result is reduced to its error, or to nothing
  // if it succeeded.
  const auto error_of = [](const auto& result) {
    return result ? std::nullopt : std::optional<Error>(result.error());
  };
  // Each path is the first one its operation asks for. A refresh starts by validating the token,
  // so that is the request to hold.
  const struct {
    const char* name;
    std::string path;
    Run run;
  } cases[] = {
      {"refresh", "/authserver/validate",
       [&](const shared::Wait& l) {
         return error_of(ygg::refresh_account(http(), stores(), account, l));
       }},
      {"sign-in", "/authserver/authenticate",
       [&](const shared::Wait& l) {
         return error_of(ygg::sign_in(http(), server.api_root(), "alex", "pw", l));
       }},
      {"server name", "",
       [&](const shared::Wait& l) {
         return error_of(ygg::yggdrasil_server::fetch_server_info(http(), server.api_root(), l));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    {
      auto& held = gates.emplace_back();
      // Holds one request only, so the second half of the round can set up a gate of its own.
      server.service().inject(server.path(c.path), {.hold = &held, .times = 1});
      auto failed = c.run(shared::Wait::within(300ms));
      ASSERT_TRUE(failed);
      // The server had the request: it was slow, not out of reach.
      EXPECT_TRUE(failed->message().starts_with("The reply took too long")) << failed->message();
      EXPECT_EQ(failed->http_cause()->kind, shared::HttpError::Kind::TooSlow);
      EXPECT_EQ(held.arrived(), 1);
      // The client has given up, but the server's handler still waits in the gate and must be let
      // go to finish.
      held.release();
    }
    {
      auto& held = gates.emplace_back();
      server.service().inject(server.path(c.path), {.hold = &held, .times = 1});
      std::stop_source stop;
      // Runs on another thread since it blocks until it is stopped. The empty second value sets no
      // deadline, so just the stop can end it.
      auto ended = std::async(std::launch::async, [&] { return c.run({stop.get_token(), {}}); });
      // Without this wait the stop could come before the request was sent, and the test would not
      // show that a transfer under way is ended.
      ASSERT_TRUE(held.wait_arrivals(1));
      stop.request_stop();
      // A bounded wait tells that the stop was missed before anything reads the result.
      ASSERT_EQ(ended.wait_for(20s), std::future_status::ready);
      auto failed = ended.get();
      ASSERT_TRUE(failed);
      EXPECT_EQ(failed->http_cause()->kind, shared::HttpError::Kind::Cancelled);
      held.release();
    }
  }
  // A deadline already past sends nothing.
  const auto asked = server.service().requests().size();
  auto late = ygg::sign_in(http(), server.api_root(), "alex", "pw", shared::Wait::within(0ms));
  ASSERT_FALSE(late);
  EXPECT_EQ(late.error().message(), "The reply took too long");
  EXPECT_EQ(server.service().requests().size(), asked);
}

// The store's part of a removal is heard at once; the server is told after it.
TEST_F(Yggdrasil, RemovalTellsTheStoreOutcomeBeforeTheServerAnswers) {
  server.add_user("alex", "pw", {alex}, 0);
  const auto account = signed_in("alex", "00000000-0000-4000-8000-00000000000a");
  ASSERT_TRUE(stores().save<account::YggdrasilAccount>({account}));
  auto& held = gates.emplace_back();
  server.service().inject(server.path("/authserver/invalidate"), {.hold = &held, .times = 1});
  // Hands the outcome from the removing thread to this one. A promise takes a value once, so a
  // second call of the callback would throw.
  std::promise<bool> store_outcome;
  auto heard = store_outcome.get_future();
  auto removed = std::async(std::launch::async, [&] {
    return account::removal::remove_account(http(), stores(), account::Account(account),
                                            [&](const std::expected<void, Error>& outcome) {
                                              store_outcome.set_value(outcome.has_value());
                                            });
  });
  // The server is still held at this point, so an outcome that arrives now cannot have waited for
  // its answer.
  ASSERT_EQ(heard.wait_for(std::chrono::seconds(20)), std::future_status::ready);
  EXPECT_TRUE(heard.get());
  EXPECT_TRUE(stored().empty());
  ASSERT_TRUE(held.wait_arrivals(1));
  // Asked after the request has reached the server: the removal is then waiting for the reply, and
  // the zero wait just looks whether it has already returned.
  EXPECT_EQ(removed.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout);
  held.release();
  EXPECT_TRUE(removed.get());
}

TEST_F(Yggdrasil, RemovalWithTheServerDownStillRemovesLocally) {
  std::string down;
  {
    // Takes a port and gives it up again at the end of the block, so the address is well formed
    // but nothing listens there.
    pelmo_testing::FakeService gone;
    down = gone.base_url() + "/api";
  }
  auto account = yggdrasil("alex", "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0",
                           "00000000-0000-4000-8000-00000000000a", down);
  auto broken_root = account;
  // Needs an identifier of its own, or removing the first account would take this one along and
  // its bad root would not be tried.
  broken_root.identifier = uuid_of("00000000-0000-4000-8000-00000000000b");
  broken_root.api_root = "not a url";
  ASSERT_TRUE(stores().save<account::YggdrasilAccount>({account, broken_root}));
  // An unreachable server and a root that is no URL both leave the result a success, since the
  // store's part was done.
  EXPECT_TRUE(ygg::remove_account(http(), stores(), account));
  EXPECT_TRUE(ygg::remove_account(http(), stores(), broken_root));
  EXPECT_TRUE(stored().empty());
  for (const auto& line : logs.lines()) {
    // Errors are ruled out for every line, warnings just for those of the account code. The open
    // bracket without its end also matches longer tags that begin the same way.
    const bool ours = line.find("[account") != std::string::npos;
    EXPECT_FALSE(line.find("[ERROR]") != std::string::npos ||
                 (ours && line.find("[WARN]") != std::string::npos))
        << line;
  }
  expect_not_logged({account.access_token, account.client_token});
}

TEST_F(Yggdrasil, RemovalDispatchesByKind) {
  const auto ms = microsoft("S", "00000000-0000-4000-8000-000000000001");
  const auto off = offline("P", "00000000-0000-4000-8000-000000000002");
  ASSERT_TRUE(stores().save<account::MicrosoftAccount>({ms}));
  ASSERT_TRUE(stores().save<account::OfflineAccount>({off}));
  // The same call removes each kind from its own store; neither of these has a Yggdrasil server to
  // tell.
  ASSERT_TRUE(account::removal::remove_account(http(), stores(), account::Account(ms)));
  ASSERT_TRUE(account::removal::remove_account(http(), stores(), account::Account(off)));
  EXPECT_TRUE(stores().load_for_view().microsoft.empty());
  EXPECT_TRUE(stores().load_for_view().offline.empty());

  // A store that does not read is set aside; the removal goes on on an empty one.
  const auto file = home.data_home() / "pelmo/accounts/offline.json";
  pelmo_testing::write_file(file, "{");
  ASSERT_TRUE(account::removal::remove_account(http(), stores(), account::Account(off)));
  // The store was written again from an empty list, so what stands here is a new file and no
  // longer the broken text.
  EXPECT_EQ(pelmo_testing::read_file(file), "[]");
}

}  // namespace
