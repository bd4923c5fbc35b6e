// Each request of a sign-in, a renewal and a profile's pictures ends against
// a server that answers badly on purpose: a trickle of 20 bytes a second after
// a head with its length and a stall end at their deadline, a reset says the
// connection was cut, and a stop closes the connection at once.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <future>
#include <string>

#include "account/microsoft.hpp"
#include "account/yggdrasil.hpp"
#include "account_test_support.hpp"
#include "microsoft_test_support.hpp"
#include "testing/fake_microsoft.hpp"
#include "testing/slow_service.hpp"
#include "testing/wait.hpp"

namespace {

namespace ms = account::microsoft;
namespace ygg = account::yggdrasil;
using pelmo_testing::FakeMicrosoft;
using pelmo_testing::SlowService;
using Kind = shared::HttpError::Kind;

// A reply long enough that at 20 bytes a second it would take minutes.
const std::string kLongReply =
    nlohmann::json{{"Token", "t"}, {"padding", std::string(4000, ' ')}}.dump();

struct Step {
  const char* name;
  std::string shared::Endpoints::*endpoint;
  const char* path;
};

// The chain of a sign-in, one step at a time on the slow server, the others
// on the fake services.
const Step kSteps[] = {
    {"Xbox Live", &shared::Endpoints::xbox_user_auth, "/user/authenticate"},
    {"XSTS", &shared::Endpoints::xbox_xsts, "/xsts/authorize"},
    {"Minecraft login", &shared::Endpoints::minecraft_services, "/authentication/login_with_xbox"},
};

std::optional<shared::HttpError> cause_of(
    const std::expected<account::MicrosoftAccount, account::Error>& result) {
  if (result || !result.error().http_cause()) return std::nullopt;
  return result.error().http_cause();
}

}  // namespace

TEST(AccountDeadlines, EverySignInStepEndsWithItsReason) {
  pelmo_testing::TempHome home;
  FakeMicrosoft fake;
  SlowService slow;
  const struct {
    SlowService::Manner manner;
    Kind kind;
  } manners[] = {{SlowService::Manner::Trickle, Kind::TooSlow},
                 {SlowService::Manner::Stall, Kind::TooSlow},
                 {SlowService::Manner::Reset, Kind::Cut}};
  for (const auto& step : kSteps) {
    for (const auto& m : manners) {
      SCOPED_TRACE(std::string(step.name) + " " + std::to_string(static_cast<int>(m.kind)));
      fake.add_microsoft_token("ms-access");
      auto services = microsoft_test::services_for(fake);
      services.times.sign_in_request = std::chrono::milliseconds(1000);
      services.endpoints.*step.endpoint = slow.base_url();
      slow.answer(step.path, {.manner = m.manner, .body = kLongReply, .reset_after = 10});
      const auto cause = cause_of(ms::authenticate_chain(services, "ms-access", "ms-refresh", {}));
      ASSERT_TRUE(cause);
      EXPECT_EQ(cause->kind, m.kind) << cause->message();
    }
  }

  // The renewal's token request, the first of a refresh.
  auto account =
      account_test::microsoft(FakeMicrosoft::kProfileName, FakeMicrosoft::kProfileId, "mc-old");
  account.refresh_token = "rt";
  account.expires_at = 0;
  auto services = microsoft_test::services_for(fake);
  ASSERT_TRUE(services.stores.save<account::MicrosoftAccount>({account}));
  services.times.sign_in_request = std::chrono::milliseconds(1000);
  services.endpoints.microsoft_login = slow.base_url();
  slow.answer("/consumers/oauth2/v2.0/token",
              {.manner = SlowService::Manner::Trickle, .body = kLongReply});
  const auto cause = cause_of(ms::refresh_account(services, account.profile.uuid));
  ASSERT_TRUE(cause);
  EXPECT_EQ(cause->kind, Kind::TooSlow);
}

// With all the time in the world, a stop (the dialog closed) ends the step,
// and the server sees its connection close.
TEST(AccountDeadlines, AStoppedSignInClosesItsConnection) {
  pelmo_testing::TempHome home;
  FakeMicrosoft fake;
  SlowService slow;
  fake.add_microsoft_token("ms-access");
  auto services = microsoft_test::services_for(fake);
  services.times.sign_in_request = std::chrono::hours(1);
  services.endpoints.xbox_xsts = slow.base_url();
  slow.answer("/xsts/authorize", {.manner = SlowService::Manner::Trickle, .body = kLongReply});
  std::stop_source stop;
  auto ended = std::async(std::launch::async, [&] {
    return ms::authenticate_chain(services, "ms-access", "ms-refresh", {}, stop.get_token());
  });
  ASSERT_TRUE(pelmo_testing::wait_until([&] { return slow.requests("/xsts/authorize") == 1; }));
  stop.request_stop();
  ASSERT_EQ(ended.wait_for(std::chrono::seconds(30)), std::future_status::ready);
  EXPECT_FALSE(ended.get());
  EXPECT_TRUE(slow.wait_abandoned("/xsts/authorize"));
}

// A profile's pictures end together at their deadline: each one still coming
// keeps its address, and the profile is read in time.
TEST(AccountDeadlines, SlowSkinsAndCapesKeepTheirAddresses) {
  SlowService slow;
  for (const char* path : {"/skin.png", "/cape.png"})
    slow.answer(path, {.manner = SlowService::Manner::Trickle, .body = std::string(4000, 'x')});
  const nlohmann::json reply = {
      {"id", FakeMicrosoft::kProfileId},
      {"name", FakeMicrosoft::kProfileName},
      {"skins",
       {{{"id", "s"},
         {"state", "ACTIVE"},
         {"url", slow.url("/skin.png")},
         {"variant", "CLASSIC"},
         {"textureKey", "k"}}}},
      {"capes",
       {{{"id", "c"}, {"state", "ACTIVE"}, {"url", slow.url("/cape.png")}, {"alias", "A"}}}}};
  auto profile = ms::account_profile_step::read_profile(
      account_test::http(), reply, {}, std::chrono::steady_clock::now() + std::chrono::seconds(1));
  ASSERT_TRUE(profile) << profile.error().message();
  ASSERT_EQ(profile->skins.size(), 1u);
  EXPECT_EQ(profile->skins[0].url, slow.url("/skin.png"));
  ASSERT_EQ(profile->capes.size(), 1u);
  EXPECT_EQ(profile->capes[0].url, slow.url("/cape.png"));

  // A Yggdrasil server's textures, the same way.
  ygg::TextureMap textures{{"SKIN", {slow.url("/skin.png"), {}}}};
  const auto fetched = ygg::fetch_textures(account_test::http(), textures, slow.base_url(),
                                           shared::Wait::within(std::chrono::seconds(1)));
  EXPECT_EQ(fetched.at("SKIN").url, slow.url("/skin.png"));
}

// A password sign-in whose server trickles ends at its deadline as too slow
// (the server had the request and was answering), or as a cut.
TEST(AccountDeadlines, APasswordSignInEndsWithItsReason) {
  SlowService slow;
  for (const auto& [manner, kind] : {std::pair{SlowService::Manner::Trickle, Kind::TooSlow},
                                     std::pair{SlowService::Manner::Reset, Kind::Cut}}) {
    slow.answer("/api/authserver/authenticate",
                {.manner = manner, .body = kLongReply, .reset_after = 10});
    auto failed = ygg::sign_in(account_test::http(), slow.url("/api"), "alex", "pw",
                               shared::Wait::within(std::chrono::seconds(1)));
    ASSERT_FALSE(failed);
    ASSERT_TRUE(failed.error().http_cause());
    EXPECT_EQ(failed.error().http_cause()->kind, kind) << failed.error().message();
  }
}
