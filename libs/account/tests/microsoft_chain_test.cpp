#include <gtest/gtest.h>

#include <fstream>

#include <thread>

#include "account/microsoft.hpp"
#include "account/stores.hpp"
#include "account/yggdrasil.hpp"
#include "account_test_support.hpp"
#include "microsoft_test_support.hpp"
#include "testing/gate.hpp"
#include "testing/log_capture.hpp"

using account::Error;
using account_test::stores;
using microsoft_test::png_data_url;
using microsoft_test::requests_to;
using microsoft_test::services_for;
using pelmo_testing::FakeMicrosoft;
namespace ms = account::microsoft;

namespace {

std::uint64_t unix_now() {
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::seconds>(
                                        std::chrono::system_clock::now().time_since_epoch())
                                        .count());
}

const uuid::Uuid kProfileUuid = account_test::uuid_of(FakeMicrosoft::kProfileId);

// A stored account of the fake's player whose Minecraft token expires at `expires_at`.
account::MicrosoftAccount stored_player(FakeMicrosoft& fake, std::uint64_t expires_at,
                                        std::string refresh_token = "rt-0") {
  auto account =
      account_test::microsoft(FakeMicrosoft::kProfileName, FakeMicrosoft::kProfileId, "mc-stored");
  account.refresh_token = refresh_token;
  account.expires_at = expires_at;
  fake.add_refresh_token(refresh_token);
  fake.add_minecraft_token("mc-stored");
  return account;
}

}  // namespace

TEST(MicrosoftChain, SendsTheExactBodiesAndBuildsTheAccount) {
  pelmo_testing::TempHome home;
  pelmo_testing::LogCapture log;
  FakeMicrosoft fake;
  fake.add_microsoft_token("ms-access-x");
  microsoft_test::Steps steps;
  const auto before = unix_now();
  auto account =
      ms::authenticate_chain(services_for(fake), "ms-access-x", "ms-refresh-x", steps.listener());
  const auto after = unix_now();
  ASSERT_TRUE(account.has_value()) << account.error().message();

  EXPECT_EQ(steps.names(), (std::vector<std::string>{"XboxAuthenticate", "XstsAuthenticate",
                                                     "MinecraftAuthenticate", "GetProfile"}));
  auto xbox = requests_to(fake, "/user/authenticate");
  ASSERT_EQ(xbox.size(), 1u);
  EXPECT_EQ(xbox[0].body,
            R"({"Properties":{"AuthMethod":"RPS","SiteName":"user.auth.xboxlive.com",)"
            R"("RpsTicket":"d=ms-access-x"},"RelyingParty":"http://auth.xboxlive.com",)"
            R"("TokenType":"JWT"})");
  auto xsts = requests_to(fake, "/xsts/authorize");
  ASSERT_EQ(xsts.size(), 1u);
  EXPECT_EQ(xsts[0].body, R"({"Properties":{"SandboxId":"RETAIL","UserTokens":["xbl-1"]},)"
                          R"("RelyingParty":"rp://api.minecraftservices.com/","TokenType":"JWT"})");
  auto login = requests_to(fake, "/authentication/login_with_xbox");
  ASSERT_EQ(login.size(), 1u);
  EXPECT_EQ(login[0].body, R"({"identityToken":"XBL3.0 x=uhs-2535; xsts-2"})");
  for (const auto& request : {xbox[0], xsts[0], login[0]}) {
    EXPECT_EQ(request.header("content-type"), "application/json");
    EXPECT_EQ(request.header("accept"), "application/json");
  }
  auto profile = requests_to(fake, "/minecraft/profile");
  ASSERT_EQ(profile.size(), 1u);
  EXPECT_EQ(profile[0].header("authorization"), "Bearer mc-3");
  EXPECT_EQ(profile[0].header("content-type"), "application/json");

  EXPECT_EQ(account->refresh_token, "ms-refresh-x");
  EXPECT_EQ(account->minecraft_access_token, "mc-3");
  EXPECT_GE(account->expires_at, before + 86400);
  EXPECT_LE(account->expires_at, after + 86400);
  EXPECT_EQ(account->profile.profile_name, FakeMicrosoft::kProfileName);
  EXPECT_EQ(account->profile.uuid, kProfileUuid);
  ASSERT_EQ(account->profile.skins.size(), 1u);
  EXPECT_EQ(account->profile.skins[0].url, png_data_url(FakeMicrosoft::texture_bytes("skin-1")));
  EXPECT_EQ(account->profile.skins[0].texture_key, "7fb6b6a1b2c5");
  ASSERT_EQ(account->profile.capes.size(), 2u);
  for (const auto& cape : account->profile.capes)
    EXPECT_TRUE(cape.url.starts_with("data:image/png;base64,"));

  for (const auto& line : log.lines()) {
    for (const char* secret : {"ms-access-x", "ms-refresh-x", "xbl-1", "xsts-2", "mc-3"}) {
      EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
  }
  EXPECT_TRUE(log.contains("[account::microsoft][INFO] Successfully get game profile"));
}

TEST(MicrosoftChain, AReplyWithoutItsFieldEndsWithTheFieldsName) {
  pelmo_testing::TempHome home;
  struct Case {
    std::string path;
    int status;
    std::string body;
    std::string message;
  };
  const Case cases[] = {
      {"/user/authenticate", 200, R"({"DisplayClaims":{"xui":[{"uhs":"u"}]}})", "xbl Token"},
      {"/user/authenticate", 200, R"({"Token":"t","DisplayClaims":{"xui":[]}})", "xui_uhs"},
      {"/user/authenticate", 200, R"({"Token":"t","DisplayClaims":{"xui":[{"uhs":5}]}})",
       "xui_uhs"},
      {"/xsts/authorize", 401, R"({"Identity":"0","XErr":2148916233,"Message":""})", "Token"},
      {"/authentication/login_with_xbox", 200, R"({"expires_in":86400})", "access_token"},
      {"/authentication/login_with_xbox", 200, R"({"access_token":"a","expires_in":-5})",
       "expires_in"},
      {"/authentication/login_with_xbox", 200, R"({"access_token":"a","expires_in":1.5})",
       "expires_in"},
      {"/minecraft/profile", 200,
       R"({"id":"a01e3843e5213998958af459800e4d11","skins":[],"capes":[]})",
       "missing field `name`"},
  };
  for (const auto& c : cases) {
    FakeMicrosoft fake;
    fake.add_microsoft_token("ms-access-x");
    const char* method = c.path == "/minecraft/profile" ? "GET" : "POST";
    fake.service().handle(method, c.path, [&](const pelmo_testing::RecordedRequest&) {
      return pelmo_testing::Response{c.status, c.body, "application/json", {}};
    });
    auto account = ms::authenticate_chain(services_for(fake), "ms-access-x", "r", {});
    ASSERT_FALSE(account.has_value()) << c.body;
    EXPECT_TRUE(account.error().message().starts_with(c.message))
        << c.body << ": " << account.error().message();
  }

  // A refusal without a body is not JSON: the client's decode error.
  FakeMicrosoft fake;
  auto refused = ms::authenticate_chain(services_for(fake), "unknown-token", "r", {});
  ASSERT_FALSE(refused.has_value());
  EXPECT_EQ(refused.error().kind(), Error::Kind::Http);
  EXPECT_EQ(fake.service().count("/xsts/authorize"), 0u);
}

TEST(MicrosoftProfile, ReadsSkinsAndCapesWithTheirImagesEmbedded) {
  FakeMicrosoft fake;
  fake.service().serve("/textures/four", "abcd");
  fake.service().handle("GET", "/textures/missing", [](const pelmo_testing::RecordedRequest&) {
    return pelmo_testing::Response{404, "<html>Not Found</html>", "text/html", {}};
  });
  nlohmann::json reply = {
      {"id", "a01e3843-e521-3998-958a-f459800e4d11"},
      {"name", "Alex"},
      {"skins",
       {{{"id", "s1"},
         {"state", "ACTIVE"},
         {"url", fake.texture_url("four")},
         {"textureKey", "k"},
         {"variant", "SLIM"}},
        {{"id", "s2"},
         {"state", "INACTIVE"},
         {"url", fake.texture_url("missing")},
         {"textureKey", "k2"},
         {"variant", "CLASSIC"}},
        {{"id", "s3"},
         {"state", "INACTIVE"},
         {"url", "http://127.0.0.1:1/unreachable"},
         {"textureKey", "k3"},
         {"variant", "CLASSIC"}}}},
      {"capes", nlohmann::json::array()},
  };
  auto profile = ms::account_profile_step::read_profile(account_test::http(), reply);
  ASSERT_TRUE(profile.has_value()) << profile.error().message();
  EXPECT_EQ(profile->uuid, kProfileUuid);  // hyphens or not, the same UUID
  ASSERT_EQ(profile->skins.size(), 3u);
  EXPECT_EQ(profile->skins[0].url, "data:image/png;base64,YWJjZA");  // no "=" padding
  EXPECT_EQ(profile->skins[1].url, png_data_url("<html>Not Found</html>"));
  EXPECT_EQ(profile->skins[2].url, "http://127.0.0.1:1/unreachable");
  EXPECT_EQ(profile->skins[0].variant, "SLIM");
  EXPECT_TRUE(profile->capes.empty());

  // An empty profile downloads nothing; one without capes fails after its skins.
  reply["skins"] = nlohmann::json::array();
  auto before = fake.service().requests().size();
  ASSERT_TRUE(ms::account_profile_step::read_profile(account_test::http(), reply).has_value());
  EXPECT_EQ(fake.service().requests().size(), before);
  reply["skins"] = {{{"id", "s1"},
                     {"state", "ACTIVE"},
                     {"url", fake.texture_url("four")},
                     {"textureKey", "k"},
                     {"variant", "SLIM"}}};
  reply.erase("capes");
  auto failed = ms::account_profile_step::read_profile(account_test::http(), reply);
  ASSERT_FALSE(failed.has_value());
  EXPECT_EQ(failed.error().kind(), Error::Kind::Json);
  EXPECT_TRUE(failed.error().message().starts_with("missing field `capes`"));
  EXPECT_EQ(fake.service().count("/textures/four"), 2u);

  for (const auto& [key, value] : {std::pair<std::string, nlohmann::json>{"id", "not-a-uuid"},
                                   {"name", 5},
                                   {"skins", "none"}}) {
    auto broken = reply;
    broken[key] = value;
    auto result = ms::account_profile_step::read_profile(account_test::http(), broken);
    ASSERT_FALSE(result.has_value()) << key;
    EXPECT_EQ(result.error().kind(), Error::Kind::Json) << key;
  }
}

TEST(MicrosoftProfile, ImagesPastTheTextureLimitKeepTheirAddress) {
  struct Case {
    std::size_t size;
    bool embedded;
  };
  const Case cases[] = {{account::yggdrasil::kMaxTextureBytes, true},
                        {account::yggdrasil::kMaxTextureBytes + 1, false},
                        {16 * 1024 * 1024, false}};
  EXPECT_EQ(account::yggdrasil::kMaxTextureBytes, 2u * 1024 * 1024);
  FakeMicrosoft fake;
  for (const auto& c : cases) {
    const std::string name = "image-" + std::to_string(c.size);
    const std::string bytes(c.size, 'p');
    fake.service().serve("/textures/" + name, bytes, "image/png");
    nlohmann::json reply = {
        {"id", FakeMicrosoft::kProfileId},
        {"name", "Alex"},
        {"skins",
         {{{"id", "s"},
           {"state", "ACTIVE"},
           {"url", fake.texture_url(name)},
           {"textureKey", "k"},
           {"variant", "SLIM"}}}},
        {"capes",
         {{{"id", "c"}, {"state", "ACTIVE"}, {"url", fake.texture_url(name)}, {"alias", "c"}}}}};
    auto profile = ms::account_profile_step::read_profile(account_test::http(), reply);
    ASSERT_TRUE(profile.has_value()) << profile.error().message();
    const std::string expected = c.embedded ? png_data_url(bytes) : fake.texture_url(name);
    EXPECT_EQ(profile->skins.at(0).url, expected) << c.size;
    EXPECT_EQ(profile->capes.at(0).url, expected) << c.size;
  }
}

TEST(MicrosoftProfile, OnlyWebAddressesAreFetched) {
  pelmo_testing::TempHome home;
  const auto secret = home.root() / "secret.png";
  std::ofstream(secret) << "not for the profile";
  for (const std::string& url : {"file://" + secret.string(), std::string("ftp://127.0.0.1/x.png"),
                                 std::string("data:text/plain,x")}) {
    nlohmann::json reply = {
        {"id", FakeMicrosoft::kProfileId},
        {"name", "Alex"},
        {"skins",
         {{{"id", "s"}, {"state", "ACTIVE"}, {"url", url}, {"textureKey", "k"}, {"variant", ""}}}},
        {"capes", {{{"id", "c"}, {"state", "ACTIVE"}, {"url", url}, {"alias", "c"}}}}};
    auto profile = ms::account_profile_step::read_profile(account_test::http(), reply);
    ASSERT_TRUE(profile.has_value()) << profile.error().message();
    EXPECT_EQ(profile->skins.at(0).url, url);
    EXPECT_EQ(profile->capes.at(0).url, url);
  }
}

TEST(MicrosoftProfile, FetchesAtMostFourCapesAtOnce) {
  pelmo_testing::Gate gate;
  FakeMicrosoft fake;
  nlohmann::json capes = nlohmann::json::array();
  for (int i = 0; i < 5; ++i) {
    std::string name = "cape-" + std::to_string(i);
    fake.service().handle("GET", "/textures/" + name,
                          [&gate, name](const pelmo_testing::RecordedRequest&) {
                            gate.hold();
                            return pelmo_testing::Response{200, "img-" + name, "image/png", {}};
                          });
    capes.push_back(
        {{"id", name}, {"state", "INACTIVE"}, {"url", fake.texture_url(name)}, {"alias", name}});
  }
  nlohmann::json reply = {{"id", FakeMicrosoft::kProfileId},
                          {"name", "Alex"},
                          {"skins", nlohmann::json::array()},
                          {"capes", capes}};
  std::thread release([&] {
    gate.wait_arrivals(4);
    gate.release();
  });
  auto profile = ms::account_profile_step::read_profile(account_test::http(), reply);
  release.join();
  ASSERT_TRUE(profile.has_value());
  EXPECT_EQ(fake.service().max_in_flight(), 4u);
  ASSERT_EQ(profile->capes.size(), 5u);
  std::set<std::string> urls;
  for (const auto& cape : profile->capes) urls.insert(cape.url);
  for (int i = 0; i < 5; ++i)
    EXPECT_TRUE(urls.contains(png_data_url("img-cape-" + std::to_string(i))));
}

TEST(MicrosoftRefresh, RenewsOnlyWithinTheWindow) {
  EXPECT_FALSE(ms::refresh_due(1000, 1000 + 14400));
  EXPECT_TRUE(ms::refresh_due(1001, 1000 + 14400));
  EXPECT_TRUE(ms::refresh_due(1000, 0));  // an expiry below the window does not wrap

  pelmo_testing::TempHome home;
  pelmo_testing::LogCapture log;
  FakeMicrosoft fake;
  auto fresh = stored_player(fake, unix_now() + 14400 + 600);
  ASSERT_TRUE(stores().save<account::MicrosoftAccount>({fresh}).has_value());
  auto same = ms::refresh_account(services_for(fake), kProfileUuid);
  ASSERT_TRUE(same.has_value());
  EXPECT_EQ(*same, fresh);
  EXPECT_TRUE(fake.service().requests().empty());
  EXPECT_TRUE(log.contains("no need to refresh."));
}

TEST(MicrosoftRefresh, RedeemsTheRefreshTokenAndStoresTheRenewedAccount) {
  pelmo_testing::TempHome home;
  FakeMicrosoft fake;
  auto old = stored_player(fake, unix_now() + 100);
  auto other = account_test::microsoft("Other", "00010203-0405-0607-0809-0a0b0c0d0e0f");
  // The player is stored twice: both entries become the renewed account.
  ASSERT_TRUE(stores().save<account::MicrosoftAccount>({old, other, old}).has_value());
  auto renewed = ms::refresh_account(services_for(fake), kProfileUuid);
  ASSERT_TRUE(renewed.has_value()) << renewed.error().message();

  auto token = requests_to(fake, "/consumers/oauth2/v2.0/token");
  ASSERT_EQ(token.size(), 1u);
  EXPECT_EQ(token[0].body,
            "client_id=c0ffee00-0000-4000-8000-000000000001&grant_type=refresh_token"
            "&refresh_token=rt-0&scope=XboxLive.signin%20offline_access");
  EXPECT_EQ(token[0].header("content-type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(renewed->refresh_token, "ms-refresh-1");
  EXPECT_NE(renewed->minecraft_access_token, "mc-stored");
  EXPECT_GT(renewed->expires_at, unix_now() + 14400);
  auto stored = stores().load<account::MicrosoftAccount>();
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(*stored, (std::vector<account::MicrosoftAccount>{*renewed, other, *renewed}));
}

TEST(MicrosoftRefresh, TheRefreshTokenFollowsNoRedirectToAnotherOrigin) {
  pelmo_testing::TempHome home;
  FakeMicrosoft fake;
  pelmo_testing::FakeService elsewhere;
  fake.service().handle("POST", "/consumers/oauth2/v2.0/token",
                        [&](const pelmo_testing::RecordedRequest&) {
                          return pelmo_testing::Response{
                              308, "", "text/plain", {{"Location", elsewhere.url("/token")}}};
                        });
  ASSERT_TRUE(stores().save<account::MicrosoftAccount>({stored_player(fake, unix_now() + 100)}));
  EXPECT_FALSE(ms::refresh_account(services_for(fake), kProfileUuid));
  EXPECT_TRUE(elsewhere.requests().empty());
}

TEST(MicrosoftRefresh, AFailedChainKeepsTheRotatedRefreshToken) {
  pelmo_testing::TempHome home;
  FakeMicrosoft fake;
  auto old = stored_player(fake, unix_now() + 100);
  ASSERT_TRUE(stores().save<account::MicrosoftAccount>({old}).has_value());
  fake.service().inject("/xsts/authorize", {.status = 503, .times = 1});
  auto failed = ms::refresh_account(services_for(fake), kProfileUuid);
  ASSERT_FALSE(failed.has_value());
  EXPECT_EQ(failed.error().kind(), Error::Kind::Http);

  auto stored = stores().load<account::MicrosoftAccount>();
  ASSERT_TRUE(stored.has_value());
  ASSERT_EQ(stored->size(), 1u);
  auto kept = old;
  kept.refresh_token = "ms-refresh-1";  // new token, old Minecraft token and profile
  EXPECT_EQ((*stored)[0], kept);

  auto retried = ms::refresh_account(services_for(fake), kProfileUuid);
  ASSERT_TRUE(retried.has_value()) << retried.error().message();
  EXPECT_NE(
      requests_to(fake, "/consumers/oauth2/v2.0/token")[1].body.find("refresh_token=ms-refresh-1&"),
      std::string::npos);
}

TEST(MicrosoftRefresh, ReportsTokenReplyFaultsAndUnknownAccounts) {
  pelmo_testing::TempHome home;
  FakeMicrosoft fake;
  auto unknown = ms::refresh_account(services_for(fake),
                                     account_test::uuid_of("00010203-0405-0607-0809-0a0b0c0d0e0f"));
  ASSERT_FALSE(unknown.has_value());
  EXPECT_EQ(unknown.error().message(), "Account not found: 00010203-0405-0607-0809-0a0b0c0d0e0f");

  // The identity platform no longer knows the refresh token: 400 with its error document.
  auto old = stored_player(fake, unix_now() + 100, "rt-0");
  old.refresh_token = "rt-revoked";
  ASSERT_TRUE(stores().save<account::MicrosoftAccount>({old}).has_value());
  auto refused = ms::refresh_account(services_for(fake), kProfileUuid);
  ASSERT_FALSE(refused.has_value());
  EXPECT_EQ(refused.error().kind(), Error::Kind::HttpStatus);
  EXPECT_EQ(refused.error().status(), 400);
  EXPECT_TRUE(refused.error().message().starts_with(
      "HTTP request failed with status 400: {\"error\":\"invalid_grant\""));

  fake.service().handle(
      "POST", "/consumers/oauth2/v2.0/token", [](const pelmo_testing::RecordedRequest&) {
        return pelmo_testing::Response{200, "<html>maintenance</html>", "text/html", {}};
      });
  auto garbled = ms::refresh_account(services_for(fake), kProfileUuid);
  ASSERT_FALSE(garbled.has_value());
  EXPECT_EQ(garbled.error().kind(), Error::Kind::Json);
  fake.service().handle(
      "POST", "/consumers/oauth2/v2.0/token", [](const pelmo_testing::RecordedRequest&) {
        return pelmo_testing::Response{200, R"({"access_token":"a"})", "application/json", {}};
      });
  auto partial = ms::refresh_account(services_for(fake), kProfileUuid);
  ASSERT_FALSE(partial.has_value());
  EXPECT_EQ(partial.error().message(), "refresh_token");
  EXPECT_EQ((*stores().load<account::MicrosoftAccount>())[0], old);  // nothing stored
}

TEST(MicrosoftRefresh, ConcurrentRefreshesOfOneAccountRedeemOnce) {
  pelmo_testing::TempHome home;
  FakeMicrosoft fake;
  ASSERT_TRUE(stores()
                  .save<account::MicrosoftAccount>({stored_player(fake, unix_now() + 100)})
                  .has_value());
  std::vector<std::expected<account::MicrosoftAccount, Error>> results(
      4, std::unexpected(Error(Error::Kind::Other)));
  {
    std::vector<std::jthread> threads;
    for (auto& result : results) {
      threads.emplace_back([&] { result = ms::refresh_account(services_for(fake), kProfileUuid); });
    }
  }
  for (const auto& result : results) {
    ASSERT_TRUE(result.has_value()) << result.error().message();
    EXPECT_EQ(result->refresh_token, "ms-refresh-1");
  }
  EXPECT_EQ(fake.service().count("/consumers/oauth2/v2.0/token"), 1u);
}

TEST(MicrosoftCape, ShowsAndHidesTheCapeAndStoresTheNewProfile) {
  pelmo_testing::TempHome home;
  FakeMicrosoft fake;
  ASSERT_TRUE(stores()
                  .save<account::MicrosoftAccount>({stored_player(fake, unix_now() + 86400)})
                  .has_value());
  auto shown = ms::set_active_cape(services_for(fake), kProfileUuid, "cape-b-id");
  ASSERT_TRUE(shown.has_value()) << shown.error().message();
  auto put = requests_to(fake, "/minecraft/profile/capes/active");
  ASSERT_EQ(put.size(), 1u);
  EXPECT_EQ(put[0].method, "PUT");
  EXPECT_EQ(put[0].body, R"({"capeId":"cape-b-id"})");
  EXPECT_EQ(put[0].header("content-type"), "application/json");
  EXPECT_EQ(put[0].header("authorization"), "Bearer mc-stored");
  auto state_of = [](const account::MicrosoftAccount& a, const std::string& id) {
    for (const auto& cape : a.profile.capes) {
      if (cape.id == id) return cape.state;
    }
    return std::string();
  };
  EXPECT_EQ(state_of(*shown, "cape-b-id"), "ACTIVE");
  EXPECT_EQ(state_of(*shown, "cape-a-id"), "INACTIVE");
  EXPECT_EQ((*stores().load<account::MicrosoftAccount>())[0], *shown);

  auto hidden = ms::set_active_cape(services_for(fake), kProfileUuid, std::nullopt);
  ASSERT_TRUE(hidden.has_value());
  auto del = requests_to(fake, "/minecraft/profile/capes/active");
  ASSERT_EQ(del.size(), 2u);
  EXPECT_EQ(del[1].method, "DELETE");
  EXPECT_TRUE(del[1].body.empty());
  EXPECT_EQ(del[1].header("content-type"), "");
  EXPECT_EQ(del[1].header("authorization"), "Bearer mc-stored");
  EXPECT_EQ(state_of(*hidden, "cape-b-id"), "INACTIVE");
}

TEST(MicrosoftCape, RefusalsAndAFailedProfileRefreshLeaveTheStoredProfile) {
  pelmo_testing::TempHome home;
  FakeMicrosoft fake;
  auto player = stored_player(fake, unix_now() + 86400);
  ASSERT_TRUE(stores().save<account::MicrosoftAccount>({player}).has_value());

  auto refused = ms::set_active_cape(services_for(fake), kProfileUuid, "a\"b");
  ASSERT_FALSE(refused.has_value());
  EXPECT_EQ(requests_to(fake, "/minecraft/profile/capes/active")[0].body, R"({"capeId":"a\"b"})");
  EXPECT_EQ(refused.error().kind(), Error::Kind::HttpStatus);
  EXPECT_NE(refused.error().message().find("profile does not own cape"), std::string::npos);

  fake.service().inject("/minecraft/profile", {.status = 500, .times = 1});
  auto failed = ms::set_active_cape(services_for(fake), kProfileUuid, "cape-b-id");
  ASSERT_FALSE(failed.has_value());
  EXPECT_EQ((*stores().load<account::MicrosoftAccount>())[0], player);

  // 204 with no body is a success.
  fake.service().handle("PUT", "/minecraft/profile/capes/active",
                        [](const pelmo_testing::RecordedRequest&) {
                          return pelmo_testing::Response{204, "", "application/json", {}};
                        });
  EXPECT_TRUE(ms::set_active_cape(services_for(fake), kProfileUuid, "cape-a-id").has_value());
  EXPECT_FALSE(ms::set_active_cape(services_for(fake),
                                   account_test::uuid_of("00010203-0405-0607-0809-0a0b0c0d0e0f"),
                                   "cape-a-id")
                   .has_value());
}
